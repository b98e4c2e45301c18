// What a host of the platform asks beyond the calls of Windows: the test harness, a display's
// main program, a tool that takes screenshots. An application written as for Windows 3.1 needs
// only windows.h; these calls are for the program around it.
//
//   GDI      the system colours behind GetSysColor, bitmaps from pixels and PNG files, the screen
//            and bitmaps as images, PNG files, live objects and DCs for leak checks; the call
//            trace is in gdi_trace.h
//   USER     the cursors' images, for a display to draw the cursor over the screen; input that a
//            program plays on its own headless desktop
//   SHELL    files dropped as the file manager drops them
//   KERNEL   live global blocks and lock counts, for leak checks
#pragma once

#include "win16/gdi_trace.h"
#include "win16/types.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------------------------
// GDI

namespace win16::gdi {

// The colour of a system colour index (COLOR_x), 0 for an index out of range. The Windows 3.1
// default scheme until SetSysColorValue changes it.
COLORREF SysColor(int16_t index);
void SetSysColorValue(int16_t index, COLORREF color);
void ResetSysColors();

// A colour bitmap of the screen's format from `width` x `height` COLORREFs, row by row from the
// top. 0 for a size out of range or no pixels.
HBITMAP CreateBitmapFromPixels(int16_t width, int16_t height, const COLORREF* pixels);
// A colour bitmap from a PNG file (transparency is dropped); 0 when the file cannot be read.
HBITMAP LoadBitmapFromPng(const char* path);

// Pixels as COLORREFs, row by row from the top.
struct Image {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<COLORREF> pixels;

    COLORREF At(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// The screen inside `area`, clipped to the screen.
Image CaptureScreen(const RECT& area);
Image CaptureScreen();
// The pixels of a bitmap; empty for an invalid handle.
Image CaptureBitmap(HBITMAP bitmap);
// One screen pixel; CLR_INVALID outside the screen.
COLORREF ScreenPixel(int32_t x, int32_t y);

bool WritePng(const Image& image, const char* path);
std::optional<Image> ReadPng(const char* path);

// Objects alive, stock objects not counted; DCs alive.
uint32_t LiveObjectCount();
uint32_t LiveDCCount();

} // namespace win16::gdi

// ---------------------------------------------------------------------------------------------
// USER: cursor shapes, for a display to draw the current cursor and for screenshots.

namespace win16::user {

// A cursor's image as a display combines it with the screen: where the AND bit is 0 the pixel
// is replaced, where it is 1 the pixel is kept; then the XOR bit inverts it. So AND 0 / XOR 0 is
// black, AND 0 / XOR 1 white, AND 1 / XOR 0 transparent and AND 1 / XOR 1 the screen inverted.
// Rows run top to bottom, kRowBytes bytes each, the leftmost pixel in the high bit.
struct CursorShape {
    static constexpr int16_t kSize = 32;
    static constexpr int16_t kRowBytes = kSize / 8;
    enum class Pixel : uint8_t { Transparent, Black, White, Inverted };

    POINT hotspot{};
    uint8_t and_mask[kSize * kRowBytes];
    uint8_t xor_mask[kSize * kRowBytes];

    // The pixel at (x, y) of the image (transparent outside it).
    Pixel At(int16_t x, int16_t y) const;
};

// The shape of a cursor LoadCursor gave; nothing for a handle that names no cursor.
std::optional<CursorShape> CursorImage(HCURSOR cursor);

// Input a program plays on its own headless desktop, as a scripted tour does without a test
// harness: each event is reported by the desktop's devices when the clock (GetTickCount's)
// reaches its time, and message loops take it through the system input queue as they take a
// user's. While events are ahead, a loop that finds its queue empty lets the virtual clock run
// on to them. A desktop with a display has a user's devices, and refuses scripted input.
struct DeviceEvent {
    enum class Kind : uint8_t { MouseMove, ButtonDown, ButtonUp, KeyDown, KeyUp };
    Kind kind = Kind::MouseMove;
    BYTE vk = 0; // the key, or VK_LBUTTON / VK_RBUTTON / VK_MBUTTON for a button
    POINT pt{};  // where the mouse is, in screen coordinates (mouse events)
    DWORD time = 0;
};

// Whether the desktop is headless: a virtual clock, and devices that report scripted input only.
bool IsHeadlessDesktop();
// Schedules an event after those of its time or earlier; false on a desktop with a display.
bool ScheduleDeviceEvent(const DeviceEvent& event);
// Whether scheduled events are still to be reported.
bool HasScheduledInput();

} // namespace win16::user

// ---------------------------------------------------------------------------------------------
// SHELL

namespace win16::shell {

// Drops files at a screen point as the file manager does: WM_QUERYDROPOBJECT goes to the deepest
// window under the point and then to its ancestors, until one answers nonzero; that window gets
// WM_DROPOBJECT, and WM_DROPFILES is posted to it with a new drop handle when it answers
// DRAG_FILE. Answers whether WM_DROPFILES was posted. The names together must fit one 64 KB
// block.
bool DropFiles(POINT screen, const std::vector<std::string>& paths);

} // namespace win16::shell

// ---------------------------------------------------------------------------------------------
// KERNEL

namespace win16 {

// Live global blocks and their bytes, for leak checks.
uint32_t GlobalLiveBlocks();
uint64_t GlobalLiveBytes();
// The lock count of a block (0 for an invalid handle).
uint16_t GlobalLockCount(HGLOBAL h);

} // namespace win16
