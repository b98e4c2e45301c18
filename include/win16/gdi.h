// GDI: device contexts, pens, brushes, fonts, bitmaps, regions, lines, fills, text and blits.
//
// Every call behaves as Windows 3.1's. Coordinates and counts are the 16-bit ints of the
// interface; where Windows took a far pointer to a record or a string, these calls take the
// host pointer (an application resolves its far pointers first). The display is one screen of
// 32 bits per pixel; memory DCs draw into bitmaps, monochrome or of the screen's format.
//
// What a host or a test needs beyond Windows (bitmaps from pixel data or PNG files, screen and
// bitmap captures, PNG files, the system colours, live-object counts) is in host.h, the call
// trace in gdi_trace.h.
#pragma once

#include "win16/far.h"
#include "win16/syscolors.h"
#include "win16/types.h"

#include <cstddef>
#include <optional>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Records

#pragma pack(push, 1)
struct LOGPEN {
    UINT lopnStyle;     //  0
    POINT lopnWidth;    //  2  x is the width; y is not used
    COLORREF lopnColor; //  6
};

struct LOGBRUSH {
    UINT lbStyle;     //  0
    COLORREF lbColor; //  2
    int16_t lbHatch;  //  6
};

constexpr int LF_FACESIZE = 32;

struct LOGFONT {
    int16_t lfHeight;             //  0  > 0 cell height, < 0 character height, 0 default
    int16_t lfWidth;              //  2  average character width, 0 = natural
    int16_t lfEscapement;         //  4
    int16_t lfOrientation;        //  6
    int16_t lfWeight;             //  8
    BYTE lfItalic;                // 10
    BYTE lfUnderline;             // 11
    BYTE lfStrikeOut;             // 12
    BYTE lfCharSet;               // 13
    BYTE lfOutPrecision;          // 14
    BYTE lfClipPrecision;         // 15
    BYTE lfQuality;               // 16
    BYTE lfPitchAndFamily;        // 17
    char lfFaceName[LF_FACESIZE]; // 18
};

struct BITMAP {
    int16_t bmType;       //  0  always 0
    int16_t bmWidth;      //  2
    int16_t bmHeight;     //  4
    int16_t bmWidthBytes; //  6  bytes per row, even
    BYTE bmPlanes;        //  8
    BYTE bmBitsPixel;     //  9
    LPVOID bmBits;        // 10  null: the bits are the device's
};

struct TEXTMETRIC {
    int16_t tmHeight;           //  0  tmAscent + tmDescent
    int16_t tmAscent;           //  2
    int16_t tmDescent;          //  4
    int16_t tmInternalLeading;  //  6
    int16_t tmExternalLeading;  //  8
    int16_t tmAveCharWidth;     // 10
    int16_t tmMaxCharWidth;     // 12
    int16_t tmWeight;           // 14
    BYTE tmItalic;              // 16
    BYTE tmUnderlined;          // 17
    BYTE tmStruckOut;           // 18
    BYTE tmFirstChar;           // 19
    BYTE tmLastChar;            // 20
    BYTE tmDefaultChar;         // 21
    BYTE tmBreakChar;           // 22
    BYTE tmPitchAndFamily;      // 23  bit 0 set = variable pitch
    BYTE tmCharSet;             // 24
    int16_t tmOverhang;         // 25
    int16_t tmDigitizedAspectX; // 27
    int16_t tmDigitizedAspectY; // 29
};
#pragma pack(pop)

static_assert(std::is_standard_layout_v<LOGPEN> && std::is_trivially_copyable_v<LOGPEN>);
static_assert(win16::LayoutIs<sizeof(LOGPEN), 10>());
static_assert(win16::LayoutIs<offsetof(LOGPEN, lopnStyle), 0>());
static_assert(win16::LayoutIs<offsetof(LOGPEN, lopnWidth), 2>());
static_assert(win16::LayoutIs<offsetof(LOGPEN, lopnColor), 6>());

static_assert(std::is_standard_layout_v<LOGBRUSH> && std::is_trivially_copyable_v<LOGBRUSH>);
static_assert(win16::LayoutIs<sizeof(LOGBRUSH), 8>());
static_assert(win16::LayoutIs<offsetof(LOGBRUSH, lbStyle), 0>());
static_assert(win16::LayoutIs<offsetof(LOGBRUSH, lbColor), 2>());
static_assert(win16::LayoutIs<offsetof(LOGBRUSH, lbHatch), 6>());

static_assert(std::is_standard_layout_v<LOGFONT> && std::is_trivially_copyable_v<LOGFONT>);
static_assert(win16::LayoutIs<sizeof(LOGFONT), 50>());
static_assert(win16::LayoutIs<offsetof(LOGFONT, lfHeight), 0>());
static_assert(win16::LayoutIs<offsetof(LOGFONT, lfWidth), 2>());
static_assert(win16::LayoutIs<offsetof(LOGFONT, lfEscapement), 4>());
static_assert(win16::LayoutIs<offsetof(LOGFONT, lfOrientation), 6>());
static_assert(win16::LayoutIs<offsetof(LOGFONT, lfWeight), 8>());
static_assert(win16::LayoutIs<offsetof(LOGFONT, lfItalic), 10>());
static_assert(win16::LayoutIs<offsetof(LOGFONT, lfUnderline), 11>());
static_assert(win16::LayoutIs<offsetof(LOGFONT, lfStrikeOut), 12>());
static_assert(win16::LayoutIs<offsetof(LOGFONT, lfCharSet), 13>());
static_assert(win16::LayoutIs<offsetof(LOGFONT, lfOutPrecision), 14>());
static_assert(win16::LayoutIs<offsetof(LOGFONT, lfClipPrecision), 15>());
static_assert(win16::LayoutIs<offsetof(LOGFONT, lfQuality), 16>());
static_assert(win16::LayoutIs<offsetof(LOGFONT, lfPitchAndFamily), 17>());
static_assert(win16::LayoutIs<offsetof(LOGFONT, lfFaceName), 18>());

static_assert(std::is_standard_layout_v<BITMAP> && std::is_trivially_copyable_v<BITMAP>);
static_assert(win16::LayoutIs<sizeof(BITMAP), 14>());
static_assert(win16::LayoutIs<offsetof(BITMAP, bmType), 0>());
static_assert(win16::LayoutIs<offsetof(BITMAP, bmWidth), 2>());
static_assert(win16::LayoutIs<offsetof(BITMAP, bmHeight), 4>());
static_assert(win16::LayoutIs<offsetof(BITMAP, bmWidthBytes), 6>());
static_assert(win16::LayoutIs<offsetof(BITMAP, bmPlanes), 8>());
static_assert(win16::LayoutIs<offsetof(BITMAP, bmBitsPixel), 9>());
static_assert(win16::LayoutIs<offsetof(BITMAP, bmBits), 10>());

static_assert(std::is_standard_layout_v<TEXTMETRIC> && std::is_trivially_copyable_v<TEXTMETRIC>);
static_assert(win16::LayoutIs<sizeof(TEXTMETRIC), 31>());
static_assert(win16::LayoutIs<offsetof(TEXTMETRIC, tmHeight), 0>());
static_assert(win16::LayoutIs<offsetof(TEXTMETRIC, tmAscent), 2>());
static_assert(win16::LayoutIs<offsetof(TEXTMETRIC, tmDescent), 4>());
static_assert(win16::LayoutIs<offsetof(TEXTMETRIC, tmInternalLeading), 6>());
static_assert(win16::LayoutIs<offsetof(TEXTMETRIC, tmExternalLeading), 8>());
static_assert(win16::LayoutIs<offsetof(TEXTMETRIC, tmAveCharWidth), 10>());
static_assert(win16::LayoutIs<offsetof(TEXTMETRIC, tmMaxCharWidth), 12>());
static_assert(win16::LayoutIs<offsetof(TEXTMETRIC, tmWeight), 14>());
static_assert(win16::LayoutIs<offsetof(TEXTMETRIC, tmItalic), 16>());
static_assert(win16::LayoutIs<offsetof(TEXTMETRIC, tmUnderlined), 17>());
static_assert(win16::LayoutIs<offsetof(TEXTMETRIC, tmStruckOut), 18>());
static_assert(win16::LayoutIs<offsetof(TEXTMETRIC, tmFirstChar), 19>());
static_assert(win16::LayoutIs<offsetof(TEXTMETRIC, tmLastChar), 20>());
static_assert(win16::LayoutIs<offsetof(TEXTMETRIC, tmDefaultChar), 21>());
static_assert(win16::LayoutIs<offsetof(TEXTMETRIC, tmBreakChar), 22>());
static_assert(win16::LayoutIs<offsetof(TEXTMETRIC, tmPitchAndFamily), 23>());
static_assert(win16::LayoutIs<offsetof(TEXTMETRIC, tmCharSet), 24>());
static_assert(win16::LayoutIs<offsetof(TEXTMETRIC, tmOverhang), 25>());
static_assert(win16::LayoutIs<offsetof(TEXTMETRIC, tmDigitizedAspectX), 27>());
static_assert(win16::LayoutIs<offsetof(TEXTMETRIC, tmDigitizedAspectY), 29>());

// ---------------------------------------------------------------------------------------------
// Constants

// Stock objects.
constexpr int16_t WHITE_BRUSH = 0;
constexpr int16_t LTGRAY_BRUSH = 1;
constexpr int16_t GRAY_BRUSH = 2;
constexpr int16_t DKGRAY_BRUSH = 3;
constexpr int16_t BLACK_BRUSH = 4;
constexpr int16_t NULL_BRUSH = 5;
constexpr int16_t HOLLOW_BRUSH = NULL_BRUSH;
constexpr int16_t WHITE_PEN = 6;
constexpr int16_t BLACK_PEN = 7;
constexpr int16_t NULL_PEN = 8;
constexpr int16_t OEM_FIXED_FONT = 10;
constexpr int16_t ANSI_FIXED_FONT = 11;
constexpr int16_t ANSI_VAR_FONT = 12;
constexpr int16_t SYSTEM_FONT = 13;
constexpr int16_t DEVICE_DEFAULT_FONT = 14;
constexpr int16_t DEFAULT_PALETTE = 15;
constexpr int16_t SYSTEM_FIXED_FONT = 16;

// Pen styles. The dashed styles draw one-pixel lines; their gaps take the background colour
// in OPAQUE mode.
constexpr UINT PS_SOLID = 0;
constexpr UINT PS_DASH = 1;
constexpr UINT PS_DOT = 2;
constexpr UINT PS_DASHDOT = 3;
constexpr UINT PS_DASHDOTDOT = 4;
constexpr UINT PS_NULL = 5;
constexpr UINT PS_INSIDEFRAME = 6;

// Brush styles.
constexpr UINT BS_SOLID = 0;
constexpr UINT BS_NULL = 1;
constexpr UINT BS_HOLLOW = BS_NULL;

// Background modes.
constexpr int16_t TRANSPARENT = 1;
constexpr int16_t OPAQUE = 2;

// Text alignment: the reference point of TextOut and ExtTextOut.
constexpr UINT TA_NOUPDATECP = 0;
constexpr UINT TA_UPDATECP = 1;
constexpr UINT TA_LEFT = 0;
constexpr UINT TA_RIGHT = 2;
constexpr UINT TA_CENTER = 6;
constexpr UINT TA_TOP = 0;
constexpr UINT TA_BOTTOM = 8;
constexpr UINT TA_BASELINE = 24;

// ExtTextOut options.
constexpr UINT ETO_GRAYED = 1;
constexpr UINT ETO_OPAQUE = 2;
constexpr UINT ETO_CLIPPED = 4;

// DrawText formats.
constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_EXPANDTABS = 0x0040;
constexpr UINT DT_TABSTOP = 0x0080;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_EXTERNALLEADING = 0x0200;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;
constexpr UINT DT_INTERNAL = 0x1000;

// Ternary raster operations of BitBlt, StretchBlt and PatBlt.
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCPAINT = 0x00EE0086;
constexpr DWORD SRCAND = 0x008800C6;
constexpr DWORD SRCINVERT = 0x00660046;
constexpr DWORD SRCERASE = 0x00440328;
constexpr DWORD NOTSRCCOPY = 0x00330008;
constexpr DWORD NOTSRCERASE = 0x001100A6;
constexpr DWORD MERGECOPY = 0x00C000CA;
constexpr DWORD MERGEPAINT = 0x00BB0226;
constexpr DWORD PATCOPY = 0x00F00021;
constexpr DWORD PATPAINT = 0x00FB0A09;
constexpr DWORD PATINVERT = 0x005A0049;
constexpr DWORD DSTINVERT = 0x00550009;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;

// Binary raster operations of pens and brush interiors (SetROP2).
constexpr int16_t R2_BLACK = 1;
constexpr int16_t R2_NOTMERGEPEN = 2;
constexpr int16_t R2_MASKNOTPEN = 3;
constexpr int16_t R2_NOTCOPYPEN = 4;
constexpr int16_t R2_MASKPENNOT = 5;
constexpr int16_t R2_NOT = 6;
constexpr int16_t R2_XORPEN = 7;
constexpr int16_t R2_NOTMASKPEN = 8;
constexpr int16_t R2_MASKPEN = 9;
constexpr int16_t R2_NOTXORPEN = 10;
constexpr int16_t R2_NOP = 11;
constexpr int16_t R2_MERGENOTPEN = 12;
constexpr int16_t R2_COPYPEN = 13;
constexpr int16_t R2_MERGEPENNOT = 14;
constexpr int16_t R2_MERGEPEN = 15;
constexpr int16_t R2_WHITE = 16;

// StretchBlt modes.
constexpr int16_t BLACKONWHITE = 1;
constexpr int16_t WHITEONBLACK = 2;
constexpr int16_t COLORONCOLOR = 3;
constexpr int16_t STRETCH_ANDSCANS = 1;
constexpr int16_t STRETCH_ORSCANS = 2;
constexpr int16_t STRETCH_DELETESCANS = 3;

// Region complexity and CombineRgn modes.
constexpr int16_t ERROR = 0;
constexpr int16_t NULLREGION = 1;
constexpr int16_t SIMPLEREGION = 2;
constexpr int16_t COMPLEXREGION = 3;
constexpr int16_t RGN_AND = 1;
constexpr int16_t RGN_OR = 2;
constexpr int16_t RGN_XOR = 3;
constexpr int16_t RGN_DIFF = 4;
constexpr int16_t RGN_COPY = 5;

// Fonts.
constexpr int16_t FW_DONTCARE = 0;
constexpr int16_t FW_THIN = 100;
constexpr int16_t FW_EXTRALIGHT = 200;
constexpr int16_t FW_LIGHT = 300;
constexpr int16_t FW_NORMAL = 400;
constexpr int16_t FW_MEDIUM = 500;
constexpr int16_t FW_SEMIBOLD = 600;
constexpr int16_t FW_BOLD = 700;
constexpr int16_t FW_EXTRABOLD = 800;
constexpr int16_t FW_HEAVY = 900;
constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr BYTE SYMBOL_CHARSET = 2;
constexpr BYTE OEM_CHARSET = 255;
constexpr BYTE OUT_DEFAULT_PRECIS = 0;
constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
constexpr BYTE DEFAULT_QUALITY = 0;
constexpr BYTE DRAFT_QUALITY = 1;
constexpr BYTE PROOF_QUALITY = 2;
constexpr BYTE DEFAULT_PITCH = 0;
constexpr BYTE FIXED_PITCH = 1;
constexpr BYTE VARIABLE_PITCH = 2;
constexpr BYTE FF_DONTCARE = 0x00;
constexpr BYTE FF_ROMAN = 0x10;
constexpr BYTE FF_SWISS = 0x20;
constexpr BYTE FF_MODERN = 0x30;
constexpr BYTE FF_SCRIPT = 0x40;
constexpr BYTE FF_DECORATIVE = 0x50;
// tmPitchAndFamily bits. TMPF_FIXED_PITCH set means the font is of variable pitch.
constexpr BYTE TMPF_FIXED_PITCH = 0x01;
constexpr BYTE TMPF_VECTOR = 0x02;
constexpr BYTE TMPF_TRUETYPE = 0x04;

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// ---------------------------------------------------------------------------------------------
// Objects

HPEN CreatePen(int16_t style, int16_t width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN* lp);
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateBrushIndirect(const LOGBRUSH* lb);
HFONT CreateFont(int16_t height, int16_t width, int16_t escapement, int16_t orientation,
                 int16_t weight, BYTE italic, BYTE underline, BYTE strike_out, BYTE charset,
                 BYTE out_precision, BYTE clip_precision, BYTE quality, BYTE pitch_and_family,
                 const char* face_name);
HFONT CreateFontIndirect(const LOGFONT* lf);
// Monochrome (1 plane, 1 bit) or of the screen's format (1 plane, 32 bits: bytes blue, green,
// red, unused). `bits` rows are padded to an even number of bytes; null leaves the bitmap
// black. Other formats are refused (0).
HBITMAP CreateBitmap(int16_t width, int16_t height, UINT planes, UINT bits_per_pixel,
                     const void* bits);
// Of the format of the DC's surface: the screen's, or that of the bitmap selected into a memory
// DC (monochrome for a new one). A zero width or height gives a 1 x 1 monochrome bitmap.
HBITMAP CreateCompatibleBitmap(HDC hdc, int16_t width, int16_t height);

HGDIOBJ GetStockObject(int16_t index);
// Nonzero on success; stock objects are left alone (nonzero); an object selected into a DC is
// not deleted (0).
BOOL DeleteObject(HGDIOBJ obj);
BOOL DeleteObject(HPEN obj);
BOOL DeleteObject(HBRUSH obj);
BOOL DeleteObject(HFONT obj);
BOOL DeleteObject(HBITMAP obj);
BOOL DeleteObject(HRGN obj);
// Copies up to `cb` bytes of the object's record (LOGPEN, LOGBRUSH, LOGFONT or BITMAP) and
// returns the count; a null buffer returns the record's size.
int16_t GetObject(HGDIOBJ obj, int16_t cb, void* buffer);
int16_t GetObject(HPEN obj, int16_t cb, void* buffer);
int16_t GetObject(HBRUSH obj, int16_t cb, void* buffer);
int16_t GetObject(HFONT obj, int16_t cb, void* buffer);
int16_t GetObject(HBITMAP obj, int16_t cb, void* buffer);

// Returns the previous object of the same kind, or 0. Bitmaps go only into memory DCs, and into
// one DC at a time. Selecting a region (HGDIOBJ form) sets the clip region and returns its
// complexity.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ obj);
HPEN SelectObject(HDC hdc, HPEN pen);
HBRUSH SelectObject(HDC hdc, HBRUSH brush);
HFONT SelectObject(HDC hdc, HFONT font);
HBITMAP SelectObject(HDC hdc, HBITMAP bitmap);

// ---------------------------------------------------------------------------------------------
// Regions

HRGN CreateRectRgn(int16_t left, int16_t top, int16_t right, int16_t bottom);
HRGN CreateRectRgnIndirect(const RECT* rc);
void SetRectRgn(HRGN rgn, int16_t left, int16_t top, int16_t right, int16_t bottom);
int16_t CombineRgn(HRGN dest, HRGN src1, HRGN src2, int16_t mode);
int16_t OffsetRgn(HRGN rgn, int16_t dx, int16_t dy);
int16_t GetRgnBox(HRGN rgn, RECT* rc);
BOOL PtInRegion(HRGN rgn, int16_t x, int16_t y);
BOOL EqualRgn(HRGN a, HRGN b);

// ---------------------------------------------------------------------------------------------
// Device contexts

// A memory DC compatible with `hdc` (0 = the screen), holding a 1 x 1 monochrome bitmap.
HDC CreateCompatibleDC(HDC hdc);
// "DISPLAY" gives a DC on the whole screen; other drivers are refused.
HDC CreateDC(const char* driver, const char* device, const char* output, const void* init_data);
BOOL DeleteDC(HDC hdc);
// GetDC(0) gives a DC on the whole screen; ReleaseDC returns 1 for a DC from GetDC.
HDC GetDC(HWND hwnd);
int16_t ReleaseDC(HWND hwnd, HDC hdc);

// SaveDC returns the new depth of the saved-state stack (0 on error). RestoreDC with -1
// restores the last saved state, with a positive level the state that SaveDC numbered so.
int16_t SaveDC(HDC hdc);
BOOL RestoreDC(HDC hdc, int16_t saved);

COLORREF SetTextColor(HDC hdc, COLORREF color);
COLORREF GetTextColor(HDC hdc);
COLORREF SetBkColor(HDC hdc, COLORREF color);
COLORREF GetBkColor(HDC hdc);
int16_t SetBkMode(HDC hdc, int16_t mode);
int16_t GetBkMode(HDC hdc);
UINT SetTextAlign(HDC hdc, UINT align);
UINT GetTextAlign(HDC hdc);
int16_t SetROP2(HDC hdc, int16_t rop2);
int16_t GetROP2(HDC hdc);
int16_t SetStretchBltMode(HDC hdc, int16_t mode);
int16_t GetStretchBltMode(HDC hdc);

// Clipping, in the DC's coordinates. Each returns the complexity of the resulting clip.
int16_t SelectClipRgn(HDC hdc, HRGN rgn);
int16_t IntersectClipRect(HDC hdc, int16_t left, int16_t top, int16_t right, int16_t bottom);
int16_t ExcludeClipRect(HDC hdc, int16_t left, int16_t top, int16_t right, int16_t bottom);
int16_t GetClipBox(HDC hdc, RECT* rc);

// ---------------------------------------------------------------------------------------------
// Lines and fills

// The previous position, x in the low word and y in the high word.
DWORD MoveTo(HDC hdc, int16_t x, int16_t y);
BOOL MoveToEx(HDC hdc, int16_t x, int16_t y, POINT* previous);
DWORD GetCurrentPosition(HDC hdc);
BOOL GetCurrentPositionEx(HDC hdc, POINT* position);
// Draws with the current pen from the current position to (x, y), leaving out (x, y) itself,
// which becomes the current position.
BOOL LineTo(HDC hdc, int16_t x, int16_t y);
// The frame with the pen, the inside with the brush; right and bottom are exclusive.
BOOL Rectangle(HDC hdc, int16_t left, int16_t top, int16_t right, int16_t bottom);
// Fills [left, right) x [top, bottom). `brush` may be COLOR_x + 1 for a system colour.
int16_t FillRect(HDC hdc, const RECT* rc, HBRUSH brush);
int16_t FrameRect(HDC hdc, const RECT* rc, HBRUSH brush);
void InvertRect(HDC hdc, const RECT* rc);
BOOL PatBlt(HDC hdc, int16_t x, int16_t y, int16_t width, int16_t height, DWORD rop);
// XORs a dotted one-pixel frame inside rc; drawing it again removes it.
void DrawFocusRect(HDC hdc, const RECT* rc);

COLORREF GetPixel(HDC hdc, int16_t x, int16_t y);
COLORREF SetPixel(HDC hdc, int16_t x, int16_t y, COLORREF color);

// ---------------------------------------------------------------------------------------------
// Text. Strings are bytes of the Windows ANSI code page.

BOOL ExtTextOut(HDC hdc, int16_t x, int16_t y, UINT options, const RECT* rc, const char* text,
                UINT count, const int16_t* dx);
BOOL TextOut(HDC hdc, int16_t x, int16_t y, const char* text, int16_t count);
// Returns the height of the text drawn; `count` -1 means a zero-terminated string.
int16_t DrawText(HDC hdc, const char* text, int16_t count, RECT* rc, UINT format);
// Width in the low word, height in the high word.
DWORD GetTextExtent(HDC hdc, const char* text, int16_t count);
BOOL GetTextExtentPoint(HDC hdc, const char* text, int16_t count, SIZE* size);
BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* tm);
int16_t GetTextFace(HDC hdc, int16_t count, char* face_name);

// ---------------------------------------------------------------------------------------------
// Blits and scrolling

BOOL BitBlt(HDC dest, int16_t x, int16_t y, int16_t width, int16_t height, HDC src, int16_t x_src,
            int16_t y_src, DWORD rop);
BOOL StretchBlt(HDC dest, int16_t x, int16_t y, int16_t width, int16_t height, HDC src,
                int16_t x_src, int16_t y_src, int16_t width_src, int16_t height_src, DWORD rop);
// Moves the pixels of `scroll` (null: the whole DC) by (dx, dy), writing only inside `clip`
// (null: no limit beyond the DC's clip) and the DC's clip. The uncovered part keeps its old pixels
// and is reported through `update_rgn` and `update_rect` when they are given.
BOOL ScrollDC(HDC hdc, int16_t dx, int16_t dy, const RECT* scroll, const RECT* clip,
              HRGN update_rgn, RECT* update_rect);
