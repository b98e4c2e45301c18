// CreateCaret, DestroyCaret, HideCaret, ShowCaret, SetCaretPos, GetCaretPos, the blink time.
//
// The caret is drawn straight into the screen by inverting its rectangle (every pixel for a
// solid caret, every other one for a grey caret, the bitmap's bits for a bitmap caret), clipped
// to what the owner's client area shows. Each changed pixel is remembered, relative to the
// owner's client origin, with the value it had and the value the caret gave it. Removing the
// caret puts back the old value only where the pixel still holds the caret's: a pixel that was
// painted over while the caret showed keeps its new value, so no stale inversion is left behind.
// If the owner's bits move with it, the remembered pixels move with them.
#include "win16/user/paint/caret.h"

#include "win16/backend/backend.h"
#include "win16/gdi.h"
#include "win16/gdi/raster/colors.h"
#include "win16/gdi/raster/surface.h"
#include "win16/host.h"
#include "win16/user/desktop/desktop_lifetime.h"
#include "win16/user/paint/visible_region.h"
#include "win16/user/window/window.h"

#include <vector>

namespace win16::user {
namespace {

constexpr UINT kDefaultBlinkTime = 530;
constexpr int16_t kMaxHideCount = 0x7FFF;

struct ChangedPixel {
    int32_t dx, dy; // from the owner's client origin
    uint32_t original;
    uint32_t written;
};

struct Caret {
    HWND owner{};
    WORD serial = 0;
    int16_t width = 0;
    int16_t height = 0;
    POINT pos{};
    bool gray = false;
    std::vector<uint32_t> bits; // a bitmap caret's XOR values, row by row; empty otherwise
    int16_t hide_count = 1;
    DWORD phase_start = 0; // the caret is on from here for one blink time, off for the next
    bool drawn = false;
    std::vector<ChangedPixel> changed;
};

struct CaretSystem {
    Caret caret;
    UINT blink_time = kDefaultBlinkTime;
    WORD last_serial = 0;
};

CaretSystem& System()
{
    static CaretSystem system;
    return system;
}

Caret& TheCaret()
{
    return System().caret;
}

DWORD Now()
{
    return backend::Current().Now();
}

bool IsVisible(const Caret& c)
{
    const Window* w = LookupWindow(c.owner);
    return w && c.hide_count == 0 && IsShown(*w);
}

bool IsOnAt(const Caret& c, DWORD now)
{
    return ((now - c.phase_start) / System().blink_time) % 2 == 0;
}

uint32_t InversionAt(const Caret& c, int32_t x, int32_t y)
{
    if (!c.bits.empty())
        return c.bits[static_cast<std::size_t>(y) * c.width + x];
    if (c.gray)
        return (x + y) % 2 == 0 ? gdi::kPixelMask : 0;
    return gdi::kPixelMask;
}

void Draw(Caret& c)
{
    const Window* w = LookupWindow(c.owner);
    if (!w || c.drawn)
        return;
    c.drawn = true;
    const int32_t ox = w->client_box_.left, oy = w->client_box_.top;
    const gdi::Box box{ox + c.pos.x, oy + c.pos.y, ox + c.pos.x + c.width, oy + c.pos.y + c.height};
    gdi::Surface& screen = gdi::ScreenSurface();
    gdi::Region area = VisibleRegion(*w, Area::Client);
    area.Intersect(box).Intersect(screen.Bounds());
    area.ForEachBox([&](const gdi::Box& b) {
        for (int32_t y = b.top; y < b.bottom; ++y) {
            for (int32_t x = b.left; x < b.right; ++x) {
                const uint32_t mask = InversionAt(c, x - box.left, y - box.top);
                if (mask == 0)
                    continue;
                uint32_t& pixel = screen.At(x, y);
                const uint32_t original = pixel;
                pixel = (original ^ mask) & gdi::kPixelMask;
                c.changed.push_back({x - ox, y - oy, original, pixel});
            }
        }
        gdi::MarkDirty(screen, b);
    });
}

void Erase(Caret& c)
{
    if (!c.drawn)
        return;
    c.drawn = false;
    const Window* w = LookupWindow(c.owner);
    if (w) {
        const int32_t ox = w->client_box_.left, oy = w->client_box_.top;
        gdi::Surface& screen = gdi::ScreenSurface();
        const gdi::Region visible = VisibleRegion(*w, Area::Client);
        gdi::Box touched;
        for (const ChangedPixel& p : c.changed) {
            const int32_t x = ox + p.dx, y = oy + p.dy;
            if (!screen.Contains(x, y) || !visible.Contains(x, y) || screen.At(x, y) != p.written)
                continue;
            screen.At(x, y) = p.original;
            touched = gdi::BoundsOf(touched, {x, y, x + 1, y + 1});
        }
        gdi::MarkDirty(screen, touched);
    }
    c.changed.clear();
}

// The caret is on at once after it shows or moves, and blinks from there.
void Restart(Caret& c)
{
    c.phase_start = Now();
    if (IsVisible(c))
        Draw(c);
}

bool Owns(const Caret& c, HWND hwnd)
{
    return !IsNullHandle(c.owner) && (IsNullHandle(hwnd) || hwnd == c.owner);
}

// The bitmap's pixels as the values they invert the screen by; empty for a handle that names
// no bitmap.
std::vector<uint32_t> InversionBits(HBITMAP bitmap, int16_t* width, int16_t* height)
{
    const gdi::Image image = gdi::CaptureBitmap(bitmap);
    std::vector<uint32_t> bits;
    for (COLORREF color : image.pixels)
        bits.push_back(gdi::PixelFromColor(color));
    if (!bits.empty()) {
        *width = static_cast<int16_t>(image.width);
        *height = static_cast<int16_t>(image.height);
    }
    return bits;
}

} // namespace

void BlinkCaret(DWORD now)
{
    Caret& c = TheCaret();
    const bool on = IsVisible(c) && IsOnAt(c, now);
    if (on && !c.drawn)
        Draw(c);
    else if (!on && c.drawn)
        Erase(c);
}

std::optional<DWORD> NextCaretBlink(DWORD now)
{
    const Caret& c = TheCaret();
    if (!IsVisible(c))
        return std::nullopt;
    const DWORD blink = System().blink_time;
    return c.phase_start + ((now - c.phase_start) / blink + 1) * blink;
}

WORD HideCaretForPaint(HWND hwnd)
{
    Caret& c = TheCaret();
    if (IsNullHandle(hwnd) || c.owner != hwnd)
        return 0;
    HideCaret(hwnd);
    return c.serial;
}

void ShowCaretAfterPaint(WORD token)
{
    const Caret& c = TheCaret();
    if (token != 0 && token == c.serial)
        ShowCaret(c.owner);
}

void DestroyCaretIn(HWND root)
{
    if (IsSelfOrDescendant(root, TheCaret().owner))
        DestroyCaret();
}

void ResetCaret()
{
    System() = {};
}

} // namespace win16::user

using namespace win16::user;

// A new caret replaces any other. A width or height of 0 (or less) takes the window border's;
// a bitmap gives its own size, and a handle that names no bitmap makes a solid caret.
void CreateCaret(HWND hwnd, HBITMAP bitmap, int16_t width, int16_t height)
{
    if (!IsWindow(hwnd))
        return;
    DestroyCaret();
    CaretSystem& s = System();
    Caret& c = s.caret;
    c = Caret{};
    c.owner = hwnd;
    if (++s.last_serial == 0)
        ++s.last_serial;
    c.serial = s.last_serial;
    c.width = width > 0 ? width : GetSystemMetrics(SM_CXBORDER);
    c.height = height > 0 ? height : GetSystemMetrics(SM_CYBORDER);
    c.gray = bitmap == win16::kGrayCaret;
    if (!IsNullHandle(bitmap) && !c.gray)
        c.bits = InversionBits(bitmap, &c.width, &c.height);
}

void DestroyCaret()
{
    Caret& c = TheCaret();
    Erase(c);
    c = Caret{};
}

void HideCaret(HWND hwnd)
{
    Caret& c = TheCaret();
    if (!Owns(c, hwnd))
        return;
    Erase(c);
    if (c.hide_count < kMaxHideCount)
        ++c.hide_count;
}

void ShowCaret(HWND hwnd)
{
    Caret& c = TheCaret();
    if (!Owns(c, hwnd) || c.hide_count == 0)
        return;
    if (--c.hide_count == 0)
        Restart(c);
}

void SetCaretPos(int16_t x, int16_t y)
{
    Caret& c = TheCaret();
    if (IsNullHandle(c.owner))
        return;
    Erase(c);
    c.pos = {x, y};
    Restart(c);
}

void GetCaretPos(POINT* pt)
{
    if (pt)
        *pt = TheCaret().pos;
}

UINT GetCaretBlinkTime()
{
    return System().blink_time;
}

// A blink time of 0 would never end a phase; it is ignored.
void SetCaretBlinkTime(UINT ms)
{
    if (ms == 0)
        return;
    System().blink_time = ms;
    Caret& c = TheCaret();
    Erase(c);
    Restart(c);
}
