// GR1620: the grid control's interface for applications.
//
// The library module "GR1620" registers the window class "TAVGR1620" (tables and their heading
// bars) and the edit class "TAV_Edit". Applications steer a grid with the TBM_ messages below and
// the TB_ exports, and hear from it through WM_COMMAND notifications whose details travel in the
// one TBNOTIFY block of the library. The records here are byte-exact: applications read and write
// them through far addresses, so every field sits at a fixed byte and the layout is asserted.
//
// Contents:
//   1. Module, classes and window styles
//   2. Messages to a grid (TBM_) and the WM_USER queries (TBQ_)
//   3. Notifications to the parent (TBN_) and their block values
//   4. The records: TABLEREC, TBNOTIFY, TBCELLRECT, TBLINK, HEADREC
//   5. The edit class: TEM_, TEN_, TES_, TEK_, TEC_ and EDITREC
//   6. Exported functions
#pragma once

#include "win16/far.h"
#include "win16/types.h"
#include "win16/windows.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace gr1620 {

// The first private message number, the platform's WM_USER. The grid's numbers are written as
// offsets from it, as the interface counts them.
inline constexpr UINT kWmUser = WM_USER;

// =============================================================================================
// 1. Module, classes and window styles

inline constexpr char kModuleName[] = "GR1620";
inline constexpr char kModuleDescription[] = "GR16-20.DLL";
// Not a global class: an application that creates grids under its own instance calls
// TB_INITTABLE with that instance first.
inline constexpr char kTableClassName[] = "TAVGR1620";
inline constexpr char kEditClassName[] = "TAV_Edit";

// Control id of every grid's in-cell edit window (a child of the grid).
inline constexpr UINT kEditWindowId = 123;
// Timer of the tracking mode (TBM_SETTRACKING) and its period.
inline constexpr UINT kTrackingTimerId = 143;
inline constexpr UINT kTrackingPeriodMs = 100;

} // namespace gr1620

// Window kinds of the "TAVGR1620" class, in the low word of the window style. A window without
// TBS_HEADING is a table; a table ignores TBS_BUTTONFACE and TBS_ROWHEADING.
inline constexpr DWORD TBS_HEADING = 0x0010;    // a heading bar: column bar unless TBS_ROWHEADING
inline constexpr DWORD TBS_BUTTONFACE = 0x0020; // heading bar in button-face colours, raised frames
inline constexpr DWORD TBS_ROWHEADING = 0x0040; // with TBS_HEADING: a row-heading bar

// =============================================================================================
// 2. Messages to a grid
//
// Results are 32 bits: 16-bit signed values sign-extended, handles zero-extended, rows 32-bit.
// Where a setter is given a value outside its range it answers the current value and changes
// nothing. Numbers from kWmUser + 110 to + 202 that are not listed go to DefWindowProc.

// Dimensions and metrics
inline constexpr UINT TBM_SETROWCOUNT = gr1620::kWmUser + 110;     // lParam rows (<0: query)
inline constexpr UINT TBM_SETCOLCOUNT = gr1620::kWmUser + 111;     // wParam columns
inline constexpr UINT TBM_SETCOLWIDTH = gr1620::kWmUser + 112;     // wParam column, lParam 0..1023
inline constexpr UINT TBM_SETROWPADDING = gr1620::kWmUser + 118;   // wParam pixels above the font
inline constexpr UINT TBM_GETCOLWIDTH = gr1620::kWmUser + 128;     // wParam column
inline constexpr UINT TBM_GETAVECHARWIDTH = gr1620::kWmUser + 131; // of the grid's font
inline constexpr UINT TBM_GETTEXTWIDTH = gr1620::kWmUser + 132;    // lParam far string
inline constexpr UINT TBM_GETROWCOUNT = gr1620::kWmUser + 133;
inline constexpr UINT TBM_GETCOLCOUNT = gr1620::kWmUser + 134;
inline constexpr UINT TBM_GETFONT = gr1620::kWmUser + 136;          // as WM_GETFONT
inline constexpr UINT TBM_SETCOLWIDTHCHARS = gr1620::kWmUser + 137; // lParam average characters
inline constexpr UINT TBM_GETDC = gr1620::kWmUser + 138;            // caller releases it
inline constexpr UINT TBM_SETROWHEIGHT = gr1620::kWmUser + 144;     // wParam pixels
inline constexpr UINT TBM_GETVISIBLEROWS = gr1620::kWmUser + 145;
inline constexpr UINT TBM_GETROWHEIGHT = gr1620::kWmUser + 154;
inline constexpr UINT TBM_ADDROWS = gr1620::kWmUser + 165;        // lParam signed delta
inline constexpr UINT TBM_SETCOLCAPACITY = gr1620::kWmUser + 169; // wParam 1..32000, else query

// Position, selection and repaint
inline constexpr UINT TBM_SETCURROW = gr1620::kWmUser + 113;   // lParam row
inline constexpr UINT TBM_SETCURCOL = gr1620::kWmUser + 114;   // wParam column
inline constexpr UINT TBM_GETCURROW = gr1620::kWmUser + 115;   // -1 without rows
inline constexpr UINT TBM_GETCURCOL = gr1620::kWmUser + 127;   // -1 without columns
inline constexpr UINT TBM_GETCELLRECT = gr1620::kWmUser + 130; // lParam far TBCELLRECT
inline constexpr UINT TBM_SETROWSELECT = gr1620::kWmUser + 146;
inline constexpr UINT TBM_SETDRAGSELECT = gr1620::kWmUser + 148;
inline constexpr UINT TBM_SETTOPROW = gr1620::kWmUser + 149; // lParam row (<0: query)
inline constexpr UINT TBM_GETTOPROW = gr1620::kWmUser + 150;
inline constexpr UINT TBM_SETREDRAW = gr1620::kWmUser + 151;
inline constexpr UINT TBM_REDRAWROW = gr1620::kWmUser + 157; // lParam row
inline constexpr UINT TBM_GETHITX = gr1620::kWmUser + 158;
inline constexpr UINT TBM_GETHITY = gr1620::kWmUser + 159;
inline constexpr UINT TBM_REDRAWCELL = gr1620::kWmUser + 161; // wParam column, lParam row
inline constexpr UINT TBM_SETPROPVSCROLL = gr1620::kWmUser + 168;
inline constexpr UINT TBM_SETTHUMBTRACK = gr1620::kWmUser + 170;
inline constexpr UINT TBM_SETFITLASTCOL = gr1620::kWmUser + 171;
inline constexpr UINT TBM_SETTRACKING = gr1620::kWmUser + 172;
inline constexpr UINT TBM_CLEARCURROW = gr1620::kWmUser + 173;

// Appearance
inline constexpr UINT TBM_SETVERTLINES = gr1620::kWmUser + 140;
inline constexpr UINT TBM_SETHIGHLIGHT = gr1620::kWmUser + 142;
inline constexpr UINT TBM_SETHORZLINES = gr1620::kWmUser + 143;
inline constexpr UINT TBM_SETFRAMEDEPTH = gr1620::kWmUser + 147;
inline constexpr UINT TBM_SETTEXTMARGIN = gr1620::kWmUser + 152;
inline constexpr UINT TBM_SETLINEPEN = gr1620::kWmUser + 153; // wParam 0 vertical, 1 horizontal
inline constexpr UINT TBM_SETSTRETCHLASTCOL = gr1620::kWmUser + 155;
inline constexpr UINT TBM_DRAWRAISEDFRAME = gr1620::kWmUser + 162; // wParam HDC, lParam far RECT
inline constexpr UINT TBM_DRAWSUNKENFRAME = gr1620::kWmUser + 163; // wParam HDC, lParam far RECT
inline constexpr UINT TBM_SETBKCOLOR = gr1620::kWmUser + 166;      // lParam COLORREF
inline constexpr UINT TBM_SETTEXTCOLOR = gr1620::kWmUser + 167;    // lParam COLORREF
inline constexpr UINT TBM_SETCLIPMARGIN = gr1620::kWmUser + 174;
inline constexpr UINT TBM_SETMULTILINEHEADINGS = gr1620::kWmUser + 175;
inline constexpr UINT TBM_SETSHADOWCOLOR = gr1620::kWmUser + 176; // lParam COLORREF
inline constexpr UINT TBM_SETLIGHTCOLOR = gr1620::kWmUser + 177;  // lParam COLORREF

// Links, hook and the edit window
inline constexpr UINT TBM_ENABLECOLRESIZE = gr1620::kWmUser + 116;
inline constexpr UINT TBM_LINKHEADING = gr1620::kWmUser + 119; // wParam 0 column bar, else row bar
inline constexpr UINT TBM_GETHEADING = gr1620::kWmUser + 135;  // wParam as TBM_LINKHEADING
inline constexpr UINT TBM_SETACCEPTDROPS = gr1620::kWmUser + 156;
inline constexpr UINT TBM_GETEDITWND = gr1620::kWmUser + 160;
inline constexpr UINT TBM_SETNOTIFYWND = gr1620::kWmUser + 164; // wParam window
inline constexpr UINT TBM_SETHOOK = gr1620::kWmUser + 190;      // wParam 1 on, anything else off
inline constexpr UINT TBM_GETEDITWND2 = gr1620::kWmUser + 200;  // the same answer as TBM_GETEDITWND
inline constexpr UINT TBM_GETEDITTEXT = gr1620::kWmUser + 201;  // wParam size, lParam far buffer
inline constexpr UINT TBM_SETEDITTEXT = gr1620::kWmUser + 202;  // lParam far string

// Record and notification-block queries
inline constexpr UINT TBM_GETNOTIFYBLOCK = gr1620::kWmUser + 141; // as TBQ_NOTIFYBLOCK

// Asked of the window under the cursor during a drag between grids; a grid answers fAcceptDrops.
// Below kWmUser, unlike every other number of the grid.
inline constexpr UINT TBM_QUERYDROP = 0x0069;

// The query family: message kWmUser itself, the question in wParam, lParam unused. Any other
// wParam answers 0. TBQ_LINK is answered only by heading bars.
inline constexpr WPARAM TBQ_LINK = 'e';         // lParam far TBLINK, or 0 to unlink
inline constexpr WPARAM TBQ_RECORD = 'f';       // far address of the TABLEREC
inline constexpr WPARAM TBQ_NOTIFYBLOCK = 'g';  // far address of the TBNOTIFY
inline constexpr WPARAM TBQ_ISTABLE = 'h';      // 1 from a table, 0 from a heading bar
inline constexpr WPARAM TBQ_ACCEPTSDROPS = 'i'; // fAcceptDrops, as TBM_QUERYDROP

// =============================================================================================
// 3. Notifications to the parent
//
// Every notification is WM_COMMAND sent to the notification window (the parent unless
// TBM_SETNOTIFYWND chose another): wParam = the notifier's control id, lParam = MAKELONG(notifier
// window, code). The details are in the TBNOTIFY block; for every code but TBN_HOOK, wCode holds
// the code too. Parents tell notifications apart by HIWORD(lParam): under TBN_HOOK, wCode holds a
// message number, and message numbers share values with codes.

inline constexpr UINT TBN_GETCELL = gr1620::kWmUser + 120; // a cell's contents are needed
inline constexpr UINT TBN_ROWCHANGED = gr1620::kWmUser + 121;
inline constexpr UINT TBN_COLCHANGED = gr1620::kWmUser + 122;
inline constexpr UINT TBN_KEY = gr1620::kWmUser + 124;     // wData char, or -virtual key
inline constexpr UINT TBN_LBUTTON = gr1620::kWmUser + 126; // lData 1 pressed, 0 released
inline constexpr UINT TBN_RBUTTON = gr1620::kWmUser + 127;
inline constexpr UINT TBN_LDBLCLK = gr1620::kWmUser + 128;
inline constexpr UINT TBN_ENTER = gr1620::kWmUser + 129;
inline constexpr UINT TBN_CLICKCURRENT = gr1620::kWmUser + 130;
inline constexpr UINT TBN_SETFOCUS = gr1620::kWmUser + 131;
inline constexpr UINT TBN_KILLFOCUS = gr1620::kWmUser + 132;
inline constexpr UINT TBN_CELLCHANGED = gr1620::kWmUser + 133;
inline constexpr UINT TBN_DROP = gr1620::kWmUser + 134; // wData items, lData far LPSTR array
inline constexpr UINT TBN_BEGINCOLSIZE = gr1620::kWmUser + 135; // answer wData 0 to refuse
inline constexpr UINT TBN_CHILDCOMMAND = gr1620::kWmUser + 136; // wData child id, lData its code
inline constexpr UINT TBN_TOPROWCHANGED = gr1620::kWmUser + 137;
inline constexpr UINT TBN_LEFTCOLCHANGED = gr1620::kWmUser + 138;
inline constexpr UINT TBN_ENDCOLSIZE = gr1620::kWmUser + 139; // wData final width
inline constexpr UINT TBN_PASTEND = gr1620::kWmUser + 140;    // wData rows beyond, lData count
inline constexpr UINT TBN_PASTTOP = gr1620::kWmUser + 141;    // wData rows above 0, lData count
inline constexpr UINT TBN_COLSIZING = gr1620::kWmUser + 142;  // answer wData: width applied
inline constexpr UINT TBN_TRACK = gr1620::kWmUser + 143;
inline constexpr UINT TBN_EDITEXIT = gr1620::kWmUser + 150; // wData TEK_ code
inline constexpr UINT TBN_EDITCHANGE = gr1620::kWmUser + 151;
inline constexpr UINT TBN_EDITDONE = gr1620::kWmUser + 152; // the edit text at lpszText
inline constexpr UINT TBN_EDITSETFOCUS = gr1620::kWmUser + 153;
inline constexpr UINT TBN_HOOK = gr1620::kWmUser + 192; // wCode/wData/lData: msg/wParam/lParam

namespace gr1620 {

// The key-state word that several notifications carry in wData.
inline constexpr int16_t kKeyStateCtrl = 0x0001;
inline constexpr int16_t kKeyStateShift = 0x0002;

// Decoration bits of a cell answer (TBNOTIFY::wCellFlags).
inline constexpr UINT kCellRaised = 0x0001;     // raised frame; wins over kCellSunken
inline constexpr UINT kCellSunken = 0x0002;     // sunken frame
inline constexpr UINT kCellBoxChecked = 0x0004; // a check box marked with a cross
inline constexpr UINT kCellBoxEmpty = 0x0008;   // an empty check box (after a marked one)

// The library-wide text buffer that TBNOTIFY::lpszText designates after a table is created.
inline constexpr uint32_t kNotifyTextSize = 512;

// A grid's answer to the shell's drop-object message: "deliver the files as WM_DROPFILES".
inline constexpr LRESULT kDropFileAnswer = 0x454C4946; // the bytes 'F' 'I' 'L' 'E'

} // namespace gr1620

// =============================================================================================
// 4. The records
//
// Little-endian, packed, every field at the byte in its comment. Rows are int32_t and columns
// int16_t; -1 in a row or column field means none. Far pointers are selector:offset values.

#pragma pack(push, 1)

// The per-grid record, 170 bytes of global memory locked for the window's life. Its far address
// comes from TBQ_RECORD; applications, the exports and the heading bars read it directly.
struct TABLEREC {
    HFONT hFont;                        //   0  0 = the system font
    int16_t nRowHeight;                 //   2  nTextHeight + nRowPadding unless set
    int16_t nTextHeight;                //   4  tmHeight of hFont
    int16_t nSnapRowHeight;             //   6  nRowHeight at the last height snap; 0 = none
    int16_t cyRequested;                //   8  window height a caller last asked for
    int16_t reserved10;                 //  10  not used, zero
    int16_t fHasFocus;                  //  12
    int16_t fHighlightCurrent;          //  14  current row or cell in highlight colours
    int16_t fRowSelect;                 //  16  whole-row selection
    int16_t nVisibleRows;               //  18  whole rows in the client area
    UINT nCtrlId;                       //  20  wParam of every notification
    int32_t lCurRow;                    //  22  -1 = none
    int32_t lPaintedCurRow;             //  26  lCurRow at the last completed paint
    int32_t lRowCount;                  //  30
    int32_t lTopRow;                    //  34  first visible row, -1 = none
    int32_t lPaintedTopRow;             //  38  lTopRow at the last completed paint
    int16_t reserved42;                 //  42  not used, zero
    int32_t lMaxTopRow;                 //  44  lRowCount - nVisibleRows, never below 0
    int16_t fPropVScroll;               //  48  1: proportional thumb; 0: three positions
    int16_t nColCount;                  //  50  at most nColCapacity
    win16::FarPtr<int16_t> lpColWidths; //  52  nColCapacity widths and one spare entry
    int16_t nColCapacity;               //  56
    int16_t nLeftCol;                   //  58  first visible column, -1 = none
    int16_t nPaintedLeftCol;            //  60  nLeftCol at the last completed paint
    int16_t nCurCol;                    //  62  -1 = none
    int16_t nPaintedCurCol;             //  64  nCurCol at the last completed paint
    int16_t nRowPadding;                //  66
    int16_t fVertLines;                 //  68  0 or 1, also the gap between columns
    int16_t fHorzLines;                 //  70
    HWND hwndColHeading;                //  72  0 = none
    HWND hwndRowHeading;                //  74  0 = none
    HWND hwndParent;                    //  76  receives the notifications
    HWND hwndTable;                     //  78  the grid itself
    HWND hwndEdit;                      //  80  in-cell edit window, 0 if none
    RECT rcClient;                      //  82
    int16_t fDragSelect;                //  90
    int16_t fRedraw;                    //  92  0: painting suspended
    int16_t cxTextMargin;               //  94
    int16_t fClipMargin;                //  96
    int16_t fMultiLineHeadings;         //  98
    HPEN hpenHorzLines;                 // 100  0 = the DC's pen; the application's
    HPEN hpenVertLines;                 // 102  0 = the DC's pen; the application's
    BYTE reserved104[8];                // 104  not used, zero
    int16_t fHookMessages;              // 112  every message but WM_NCCREATE to the parent first
    int16_t fStretchLastCol;            // 114
    win16::FarPtr<BYTE> lpCache;        // 116  the cell-cache block
    int16_t fCacheOn;                   // 120
    HGLOBAL hCache;                     // 122
    int16_t nCacheKB;                   // 124
    int16_t nCacheSlots;                // 126
    int16_t nCacheNext;                 // 128
    int16_t nEditCol;                   // 130  the cell being edited
    int32_t lEditRow;                   // 132
    int16_t fAcceptDrops;               // 136
    int16_t xInCell;                    // 138  last hit, from the cell's left; -1 = none
    int16_t yInCell;                    // 140  last hit, from the row's top; -1 = none
    RECT rcHitCell;                     // 142  the last hit cell
    HPEN hpenShadow;                    // 150  frame pens, the grid's own
    HPEN hpenLight;                     // 152
    int16_t nFrameDepth;                // 154
    COLORREF rgbBack;                   // 156
    COLORREF rgbText;                   // 160
    int16_t fThumbTrack;                // 164
    int16_t fFitLastCol;                // 166
    int16_t fTracking;                  // 168  capture held, timer reporting the cell
};

// The notification block: one for the whole library, in its data segment. Its far address comes
// from TBQ_NOTIFYBLOCK or TBM_GETNOTIFYBLOCK. A notification's fields are valid until the
// parent's handling of it returns; fields a notification does not set keep their last values.
struct TBNOTIFY {
    UINT wCode;           //   0  the code; under TBN_HOOK the message
    int16_t wData;        //   2  under TBN_HOOK the wParam
    int32_t lData;        //   4  under TBN_HOOK the lParam
    int16_t nCol;         //   8
    int32_t lRow;         //  10
    COLORREF rgbCellText; //  14  cell answer: text colour
    COLORREF rgbCellBack; //  18  cell answer: background colour
    UINT wAlign;          //  22  TA_LEFT, TA_RIGHT or TA_CENTER
    LPSTR lpszText;       //  24  the text of the notification or answer
    UINT wCellFlags;      //  28  gr1620::kCell... bits
    HBITMAP hBitmap;      //  30  drawn at the cell's left, 0 = none
    int16_t fOwnerDrawn;  //  32  the parent drew the cell into hdcCell
    HDC hdcCell;          //  34  the DC being painted
    RECT rcCell;          //  36  client coordinates of the grid
    int16_t xHit;         //  44  mouse: x from the hit cell's left
    int16_t yHit;         //  46  mouse: y from the hit row's top
};

// Filled by TBM_GETCELLRECT in the caller's memory.
struct TBCELLRECT {
    UINT wCol;           //   0  in
    int32_t lRow;        //   2  in
    int16_t left;        //   6  out, client coordinates
    int16_t top;         //   8  out
    int16_t right;       //  10  out
    int16_t bottom;      //  12  out
    int16_t nVisibility; //  14  out: gr1620::kCellRect... below
};

// What a table hands a heading bar with TBQ_LINK; the bar copies both pointers.
struct TBLINK {
    win16::FarPtr<TABLEREC> lpTable;  //   0
    win16::FarPtr<TBNOTIFY> lpNotify; //   4
};

// A heading bar's own record, reached through its window long 4.
struct HEADREC {
    win16::FarPtr<TBNOTIFY> lpNotify; //   0  from the link
    win16::FarPtr<TABLEREC> lpTable;  //   4  0 = not linked
    HFONT hFont;                      //   8  0 = the system font
    int16_t nTextHeight;              //  10
    int16_t nResizeState;             //  12  column bar: 0 idle, 1 armed, 2 dragging
    int16_t nResizeCol;               //  14  column bar
    int16_t xResizeEdge;              //  16  column bar
    int16_t cxResizeStart;            //  18  column bar
    int16_t fAllowResize;             //  20  column bar
    int16_t fButtonFace;              //  22  TBS_BUTTONFACE
    int16_t nFrameDepth;              //  24
    int16_t fVertLines;               //  26  column bar
    int16_t fHorzLines;               //  28  row bar
    UINT nCtrlId;                     //  30
    int32_t lPaintedTopRow;           //  32  row bar
    HWND hwndBar;                     //  36
    COLORREF rgbTextCur;              //  38  row bar: working colours of a paint
    COLORREF rgbBackCur;              //  42
    COLORREF rgbBack;                 //  46
    COLORREF rgbText;                 //  50
};

#pragma pack(pop)

namespace gr1620 {

// TBCELLRECT::nVisibility.
inline constexpr int16_t kCellRectOffScreen = 0; // the row is off screen; the rectangle is zero
inline constexpr int16_t kCellRectWhole = 1;     // ends left of the client's right edge
inline constexpr int16_t kCellRectClipped = 2;   // begins before the right edge, ends past it

} // namespace gr1620

static_assert(std::is_standard_layout_v<TABLEREC> && std::is_trivially_copyable_v<TABLEREC>);
static_assert(win16::LayoutIs<sizeof(TABLEREC), 170>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, hFont), 0>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, nRowHeight), 2>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, nTextHeight), 4>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, nSnapRowHeight), 6>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, cyRequested), 8>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, reserved10), 10>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, fHasFocus), 12>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, fHighlightCurrent), 14>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, fRowSelect), 16>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, nVisibleRows), 18>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, nCtrlId), 20>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, lCurRow), 22>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, lPaintedCurRow), 26>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, lRowCount), 30>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, lTopRow), 34>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, lPaintedTopRow), 38>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, reserved42), 42>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, lMaxTopRow), 44>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, fPropVScroll), 48>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, nColCount), 50>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, lpColWidths), 52>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, nColCapacity), 56>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, nLeftCol), 58>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, nPaintedLeftCol), 60>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, nCurCol), 62>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, nPaintedCurCol), 64>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, nRowPadding), 66>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, fVertLines), 68>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, fHorzLines), 70>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, hwndColHeading), 72>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, hwndRowHeading), 74>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, hwndParent), 76>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, hwndTable), 78>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, hwndEdit), 80>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, rcClient), 82>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, fDragSelect), 90>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, fRedraw), 92>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, cxTextMargin), 94>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, fClipMargin), 96>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, fMultiLineHeadings), 98>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, hpenHorzLines), 100>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, hpenVertLines), 102>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, reserved104), 104>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, fHookMessages), 112>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, fStretchLastCol), 114>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, lpCache), 116>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, fCacheOn), 120>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, hCache), 122>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, nCacheKB), 124>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, nCacheSlots), 126>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, nCacheNext), 128>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, nEditCol), 130>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, lEditRow), 132>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, fAcceptDrops), 136>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, xInCell), 138>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, yInCell), 140>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, rcHitCell), 142>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, hpenShadow), 150>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, hpenLight), 152>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, nFrameDepth), 154>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, rgbBack), 156>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, rgbText), 160>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, fThumbTrack), 164>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, fFitLastCol), 166>());
static_assert(win16::LayoutIs<offsetof(TABLEREC, fTracking), 168>());

static_assert(std::is_standard_layout_v<TBNOTIFY> && std::is_trivially_copyable_v<TBNOTIFY>);
static_assert(win16::LayoutIs<sizeof(TBNOTIFY), 48>());
static_assert(win16::LayoutIs<offsetof(TBNOTIFY, wCode), 0>());
static_assert(win16::LayoutIs<offsetof(TBNOTIFY, wData), 2>());
static_assert(win16::LayoutIs<offsetof(TBNOTIFY, lData), 4>());
static_assert(win16::LayoutIs<offsetof(TBNOTIFY, nCol), 8>());
static_assert(win16::LayoutIs<offsetof(TBNOTIFY, lRow), 10>());
static_assert(win16::LayoutIs<offsetof(TBNOTIFY, rgbCellText), 14>());
static_assert(win16::LayoutIs<offsetof(TBNOTIFY, rgbCellBack), 18>());
static_assert(win16::LayoutIs<offsetof(TBNOTIFY, wAlign), 22>());
static_assert(win16::LayoutIs<offsetof(TBNOTIFY, lpszText), 24>());
static_assert(win16::LayoutIs<offsetof(TBNOTIFY, wCellFlags), 28>());
static_assert(win16::LayoutIs<offsetof(TBNOTIFY, hBitmap), 30>());
static_assert(win16::LayoutIs<offsetof(TBNOTIFY, fOwnerDrawn), 32>());
static_assert(win16::LayoutIs<offsetof(TBNOTIFY, hdcCell), 34>());
static_assert(win16::LayoutIs<offsetof(TBNOTIFY, rcCell), 36>());
static_assert(win16::LayoutIs<offsetof(TBNOTIFY, xHit), 44>());
static_assert(win16::LayoutIs<offsetof(TBNOTIFY, yHit), 46>());

static_assert(std::is_standard_layout_v<TBCELLRECT> && std::is_trivially_copyable_v<TBCELLRECT>);
static_assert(win16::LayoutIs<sizeof(TBCELLRECT), 16>());
static_assert(win16::LayoutIs<offsetof(TBCELLRECT, wCol), 0>());
static_assert(win16::LayoutIs<offsetof(TBCELLRECT, lRow), 2>());
static_assert(win16::LayoutIs<offsetof(TBCELLRECT, left), 6>());
static_assert(win16::LayoutIs<offsetof(TBCELLRECT, top), 8>());
static_assert(win16::LayoutIs<offsetof(TBCELLRECT, right), 10>());
static_assert(win16::LayoutIs<offsetof(TBCELLRECT, bottom), 12>());
static_assert(win16::LayoutIs<offsetof(TBCELLRECT, nVisibility), 14>());

static_assert(std::is_standard_layout_v<TBLINK> && std::is_trivially_copyable_v<TBLINK>);
static_assert(win16::LayoutIs<sizeof(TBLINK), 8>());
static_assert(win16::LayoutIs<offsetof(TBLINK, lpTable), 0>());
static_assert(win16::LayoutIs<offsetof(TBLINK, lpNotify), 4>());

static_assert(std::is_standard_layout_v<HEADREC> && std::is_trivially_copyable_v<HEADREC>);
static_assert(win16::LayoutIs<sizeof(HEADREC), 54>());
static_assert(win16::LayoutIs<offsetof(HEADREC, lpNotify), 0>());
static_assert(win16::LayoutIs<offsetof(HEADREC, lpTable), 4>());
static_assert(win16::LayoutIs<offsetof(HEADREC, hFont), 8>());
static_assert(win16::LayoutIs<offsetof(HEADREC, nTextHeight), 10>());
static_assert(win16::LayoutIs<offsetof(HEADREC, nResizeState), 12>());
static_assert(win16::LayoutIs<offsetof(HEADREC, nResizeCol), 14>());
static_assert(win16::LayoutIs<offsetof(HEADREC, xResizeEdge), 16>());
static_assert(win16::LayoutIs<offsetof(HEADREC, cxResizeStart), 18>());
static_assert(win16::LayoutIs<offsetof(HEADREC, fAllowResize), 20>());
static_assert(win16::LayoutIs<offsetof(HEADREC, fButtonFace), 22>());
static_assert(win16::LayoutIs<offsetof(HEADREC, nFrameDepth), 24>());
static_assert(win16::LayoutIs<offsetof(HEADREC, fVertLines), 26>());
static_assert(win16::LayoutIs<offsetof(HEADREC, fHorzLines), 28>());
static_assert(win16::LayoutIs<offsetof(HEADREC, nCtrlId), 30>());
static_assert(win16::LayoutIs<offsetof(HEADREC, lPaintedTopRow), 32>());
static_assert(win16::LayoutIs<offsetof(HEADREC, hwndBar), 36>());
static_assert(win16::LayoutIs<offsetof(HEADREC, rgbTextCur), 38>());
static_assert(win16::LayoutIs<offsetof(HEADREC, rgbBackCur), 42>());
static_assert(win16::LayoutIs<offsetof(HEADREC, rgbBack), 46>());
static_assert(win16::LayoutIs<offsetof(HEADREC, rgbText), 50>());

// =============================================================================================
// 5. The edit class "TAV_Edit"
//
// A single-line edit whose text is shaped by an input mask (the mask's length is the maximum
// length), with a grey prompt where nothing is typed yet, and navigation keys reported to the
// parent as exit keys instead of being used in the text.

// Messages to an edit window. Only the two setters marked so invalidate the window.
inline constexpr UINT TEM_SETPROMPT = gr1620::kWmUser + 100;    // lParam far string; invalidates
inline constexpr UINT TEM_GETPROMPT = gr1620::kWmUser + 101;    // wParam size, lParam far buffer
inline constexpr UINT TEM_GETMASK = gr1620::kWmUser + 102;      // wParam size, lParam far buffer
inline constexpr UINT TEM_SETMASK = gr1620::kWmUser + 103;      // lParam far string; invalidates
inline constexpr UINT TEM_GETEXITKEY = gr1620::kWmUser + 104;   // the last TEK_ code
inline constexpr UINT TEM_SETMARGIN = gr1620::kWmUser + 105;    // wParam pixels left of the text
inline constexpr UINT TEM_SETTEXTCOLOR = gr1620::kWmUser + 106; // lParam COLORREF
inline constexpr UINT TEM_SETBKCOLOR = gr1620::kWmUser + 107;   // lParam COLORREF

// Notification code of an edit window, beside EN_SETFOCUS, EN_KILLFOCUS and EN_CHANGE: an exit
// key was pressed; TEM_GETEXITKEY tells which.
inline constexpr UINT TEN_EXITKEY = 100;

// Window style bits of the edit class.
inline constexpr DWORD TES_WANTRETURN = 0x0100;    // Return reaches the window as an exit key
inline constexpr DWORD TES_WANTTAB = 0x0200;       // Tab reaches the window as an exit key
inline constexpr DWORD TES_SELECTONFOCUS = 0x0400; // gaining the focus selects the whole text

// Exit keys, as TEM_GETEXITKEY answers and TBN_EDITEXIT passes on in wData. 9 and 10 are unused.
inline constexpr int16_t TEK_ENTER = 1;
inline constexpr int16_t TEK_TAB = 2;
inline constexpr int16_t TEK_BACKTAB = 3; // Shift+Tab
inline constexpr int16_t TEK_UP = 4;
inline constexpr int16_t TEK_DOWN = 5;
inline constexpr int16_t TEK_PGUP = 6;
inline constexpr int16_t TEK_PGDN = 7;
inline constexpr int16_t TEK_ESCAPE = 8;
inline constexpr int16_t TEK_F1 = 11; // F1 to F9 are TEK_F1 to TEK_F1 + 8
inline constexpr int16_t TEK_F2 = 12;
inline constexpr int16_t TEK_F3 = 13;
inline constexpr int16_t TEK_F4 = 14;
inline constexpr int16_t TEK_F5 = 15;
inline constexpr int16_t TEK_F6 = 16;
inline constexpr int16_t TEK_F7 = 17;
inline constexpr int16_t TEK_F8 = 18;
inline constexpr int16_t TEK_F9 = 19;

// Pseudo-characters of WM_CHAR: the negated virtual keys of Insert and Delete, as 16 bits.
inline constexpr WPARAM TEC_PASTE = 0xFFD3;  // -VK_INSERT: paste the clipboard's text
inline constexpr WPARAM TEC_DELETE = 0xFFD2; // -VK_DELETE: delete (cut with Shift)

namespace gr1620 {
// Sizes of the edit record's text buffers: 256 characters and the zero.
inline constexpr int16_t kEditTextSize = 257;
} // namespace gr1620

#pragma pack(push, 1)

// An edit window's record, reached through its window long 4.
struct EDITREC {
    HWND hwnd;                            //   0
    UINT nCtrlId;                         //   2  wParam of the notifications
    HFONT hFont;                          //   4  0 = the system font
    int16_t nTextHeight;                  //   6
    int16_t nCaret;                       //   8  0 to the text length
    int16_t nPaintedCaret;                //  10  nCaret at the last paint
    int16_t nSelAnchor;                   //  12  fixed end of the selection
    int16_t nSelStart;                    //  14  -1 = no selection
    int16_t nSelEnd;                      //  16  after the last selected position
    int16_t fSelection;                   //  18
    int16_t nMaxLen;                      //  20  the length of szMask
    char szText[gr1620::kEditTextSize];   //  22  zero after the terminating zero
    char szMask[gr1620::kEditTextSize];   // 279
    char szPrompt[gr1620::kEditTextSize]; // 536
    int16_t fPrompt;                      // 793  szPrompt is not empty
    int16_t nAveCharWidth;                // 795
    int16_t fWantReturn;                  // 797  TES_WANTRETURN
    int16_t fWantTab;                     // 799  TES_WANTTAB
    int16_t nExitKey;                     // 801  TEK_ code of the last exit key
    int16_t fChanged;                     // 803  the text changed in this WM_CHAR
    int16_t cxMargin;                     // 805
    COLORREF rgbText;                     // 807
    COLORREF rgbBack;                     // 811
};

#pragma pack(pop)

static_assert(std::is_standard_layout_v<EDITREC> && std::is_trivially_copyable_v<EDITREC>);
static_assert(win16::LayoutIs<sizeof(EDITREC), 815>());
static_assert(win16::LayoutIs<offsetof(EDITREC, hwnd), 0>());
static_assert(win16::LayoutIs<offsetof(EDITREC, nCtrlId), 2>());
static_assert(win16::LayoutIs<offsetof(EDITREC, hFont), 4>());
static_assert(win16::LayoutIs<offsetof(EDITREC, nTextHeight), 6>());
static_assert(win16::LayoutIs<offsetof(EDITREC, nCaret), 8>());
static_assert(win16::LayoutIs<offsetof(EDITREC, nPaintedCaret), 10>());
static_assert(win16::LayoutIs<offsetof(EDITREC, nSelAnchor), 12>());
static_assert(win16::LayoutIs<offsetof(EDITREC, nSelStart), 14>());
static_assert(win16::LayoutIs<offsetof(EDITREC, nSelEnd), 16>());
static_assert(win16::LayoutIs<offsetof(EDITREC, fSelection), 18>());
static_assert(win16::LayoutIs<offsetof(EDITREC, nMaxLen), 20>());
static_assert(win16::LayoutIs<offsetof(EDITREC, szText), 22>());
static_assert(win16::LayoutIs<offsetof(EDITREC, szMask), 279>());
static_assert(win16::LayoutIs<offsetof(EDITREC, szPrompt), 536>());
static_assert(win16::LayoutIs<offsetof(EDITREC, fPrompt), 793>());
static_assert(win16::LayoutIs<offsetof(EDITREC, nAveCharWidth), 795>());
static_assert(win16::LayoutIs<offsetof(EDITREC, fWantReturn), 797>());
static_assert(win16::LayoutIs<offsetof(EDITREC, fWantTab), 799>());
static_assert(win16::LayoutIs<offsetof(EDITREC, nExitKey), 801>());
static_assert(win16::LayoutIs<offsetof(EDITREC, fChanged), 803>());
static_assert(win16::LayoutIs<offsetof(EDITREC, cxMargin), 805>());
static_assert(win16::LayoutIs<offsetof(EDITREC, rgbText), 807>());
static_assert(win16::LayoutIs<offsetof(EDITREC, rgbBack), 811>());

// =============================================================================================
// 6. Exported functions
//
// Reachable by name and by ordinal (the ordinal is in each comment). Integers are 16 bits unless
// a width is given; strings and buffers are far pointers into the caller's memory. Each export
// that works on a grid reaches its record through TBQ_RECORD.

namespace gr1620 {

// The progress callback of TB_BESTFIT: the row after the one just measured and the end row (one
// past the last to measure). It answers kBestFitCancel, kBestFitStop, or anything else to go on.
using BestFitProgressProc = int16_t (*)(int32_t lRowDone, int32_t lRowEnd);
inline constexpr int16_t kBestFitCancel = 1; // nothing is changed
inline constexpr int16_t kBestFitStop = 2;   // size the columns from the rows measured so far

// The format word of TB_DATETOSTRING: with kDateFourDigitYear the order is format & 15, without
// it the whole word is the order and the year has two digits. Any other order: the year alone.
inline constexpr int16_t kDateFourDigitYear = 0x0010;
inline constexpr int16_t kDateDayMonthYear = 1;     // DD sep MM sep year
inline constexpr int16_t kDateMonthDayYear = 2;     // MM sep DD sep year
inline constexpr int16_t kDateDayMonYear = 3;       // DD sep Mon sep year
inline constexpr int16_t kDateMonDayYear = 4;       // Mon sep DD sep year
inline constexpr int16_t kDateDayMonthNameYear = 5; // "05 January, 1996" with sep ","
inline constexpr int16_t kDateMonthNameDayYear = 6; // "January 05, 1996" with sep ","

} // namespace gr1620

extern "C" {

// Frame: the class's window procedure, registration for an instance, and the exit procedure.
LRESULT MAINTABLEPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam); // @1
BOOL TB_INITTABLE(HINSTANCE hInstance);                                   // @2; 1 = registered
int16_t WEP(int16_t nExitType);                                           // @15; 1

// Layout.
int16_t TB_SETUPTABLE(HWND hwndGrid, HWND hwndColHeading, HWND hwndRowHeading, int32_t lRowCount,
                      int16_t nColCount, win16::FarPtr<const int16_t> lpColWidths,
                      int16_t nRowPadding, BOOL fColResize); // @3; 1
int16_t TB_EXTENDTEXT(win16::FarPtr<TBNOTIFY> lpNotify, UINT wAlign, COLORREF rgbText,
                      COLORREF rgbBack);              // @4; 1
int16_t TB_FITTOWINDOW(HWND hwndGrid, int16_t nCols); // @5; 0 = refused
int16_t TB_BESTFIT(HWND hwndGrid, int16_t nExtra, int32_t lRows,
                   gr1620::BestFitProgressProc lpfnProgress);              // @6; 0 = no change
int16_t TB_REDRAWTABLE(HWND hwndGrid);                                     // @7; 1
int16_t TB_FITHEADINGTOTABLE(HWND hwndGrid, int16_t nWhich, int16_t nGap); // @10

// Formatting. Neither is told the size of its output buffer.
int16_t TB_CURRENCYTOSTRING(LPSTR lpszOut, double dAmount, BOOL fGroup,
                            LPCSTR lpszSymbol); // @8; 1
int16_t TB_DATETOSTRING(LPSTR lpszOut, int16_t nDay, int16_t nMonth, int16_t nYear, LPCSTR lpszSep,
                        int16_t nFormat); // @9; 1

// Cell editing. A null text, mask or prompt stands for an empty string.
int16_t TB_STARTEDIT(HWND hwndGrid, LPCSTR lpszText, LPCSTR lpszMask, LPCSTR lpszPrompt,
                     UINT wChar); // @11; 1 = started
int16_t TB_STARTEDITEX(HWND hwndGrid, LPCSTR lpszText, LPCSTR lpszMask, LPCSTR lpszPrompt,
                       UINT wChar, int16_t nCol, int32_t lRow);            // @12; 1 = started
int16_t TB_ENDEDIT(HWND hwndGrid);                                         // @13; 1
int16_t TB_SETEDITCLASS(HWND hwndGrid, LPCSTR lpszClass);                  // @18; 1 = made
int16_t TB_SETEDITCLASSEX(HWND hwndGrid, LPCSTR lpszClass, DWORD dwStyle); // @100; 1 = made

// Drag between grids: runs a modal loop until the left button is released.
int16_t TB_DRAGSTART(HWND hwndSource, HCURSOR hcurDrag, win16::FarPtr<LPSTR> lplpszItems,
                     int16_t nItems); // @14; 1 = dropped

// Cell cache.
int16_t TB_STARTCACHE(HWND hwndGrid, int16_t nKB); // @16; 1 made, 0 no memory, -1 already
int16_t TB_REFRESHCACHE(HWND hwndGrid);            // @17; 1

} // extern "C"
