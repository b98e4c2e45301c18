/*
 * Shows the desktop in a single X window. Open checks the display and creates the window, then
 * hands both to an X11Backend, whose destructor releases them. Input, resizes and requests to
 * close wait in input_, resize_ and end_session_ until the Take methods remove them. Present
 * copies painted pixels into a kept screen image and sends them to the window, and Refresh sends
 * part of that image again without needing a new frame.
 */
#include "win16/backend/x11/x11_display.h"

#include <X11/XKBlib.h>
#include <X11/Xutil.h>

#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace win16::backend::x11 {
namespace {

// A poll never sleeps longer than this, so that a display that goes quiet is looked at again.
constexpr int kLongestWait = 500;

Window CreateDesktopWindow(Display* display, const Options& options)
{
    const int screen = DefaultScreen(display);
    XSetWindowAttributes attributes{};
    // No background: the server never clears what the image shows.
    attributes.background_pixmap = None;
    // On a resize the server keeps the old contents at the top left instead of discarding them.
    attributes.bit_gravity = NorthWestGravity;
    attributes.event_mask = ExposureMask | KeyPressMask | KeyReleaseMask | ButtonPressMask |
                            ButtonReleaseMask | PointerMotionMask | StructureNotifyMask |
                            FocusChangeMask | PropertyChangeMask;
    const Window window = XCreateWindow(
        display, RootWindow(display, screen), 0, 0, static_cast<unsigned>(options.width),
        static_cast<unsigned>(options.height), 0, CopyFromParent, InputOutput, CopyFromParent,
        CWBackPixmap | CWBitGravity | CWEventMask, &attributes);
    XStoreName(display, window, options.title.c_str());
    XClassHint hint{const_cast<char*>("win16"), const_cast<char*>("Win16")};
    XSetClassHint(display, window, &hint);
    XSizeHints* size = XAllocSizeHints();
    size->flags = PPosition | PMinSize;
    size->min_width = 160;
    size->min_height = 120;
    XSetWMNormalHints(display, window, size);
    XFree(size);
    return window;
}

// A cursor's image as an X cursor: X shows black and white only, so an inverting pixel is shown
// black.
Cursor MakeCursor(Display* display, Window window, const CursorImage* image)
{
    constexpr int kSize = CursorImage::kSize;
    constexpr int kRowBytes = kSize / 8;
    // X bitmaps put the leftmost pixel in the low bit.
    std::array<unsigned char, std::size_t{kSize} * kRowBytes> source{}, mask{};
    // A null image skips the loop and leaves the mask all zero, which makes a fully transparent
    // cursor: that is how the cursor is hidden.
    for (int i = 0; image && i < kSize * kRowBytes; ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            // Bit 0 stands for the leftmost pixel here, so it is read from bit 7 of the platform's
            // byte and written to bit 0 of X's.
            const bool and_bit = (image->and_mask[i] >> (7 - bit)) & 1;
            const bool xor_bit = (image->xor_mask[i] >> (7 - bit)) & 1;
            // The mask bit makes a pixel opaque and the source bit makes it white. AND 0 gives
            // opaque black or white by XOR; AND 1 with XOR 0 stays transparent; AND 1 with XOR 1
            // sets only the mask, hence black.
            if (!and_bit || xor_bit)
                mask[i] |= static_cast<unsigned char>(1 << bit);
            if (!and_bit && xor_bit)
                source[i] |= static_cast<unsigned char>(1 << bit);
        }
    }
    const Pixmap src = XCreateBitmapFromData(
        display, window, reinterpret_cast<const char*>(source.data()), kSize, kSize);
    const Pixmap msk = XCreateBitmapFromData(
        display, window, reinterpret_cast<const char*>(mask.data()), kSize, kSize);
    XColor white{}, black{};
    white.red = white.green = white.blue = 0xFFFF;
    white.flags = black.flags = DoRed | DoGreen | DoBlue;
    // X rejects a hotspot outside the bitmap, so it is clamped to 0..31.
    const unsigned hx =
        image ? static_cast<unsigned>(std::clamp<int>(image->hotspot.x, 0, kSize - 1)) : 0;
    const unsigned hy =
        image ? static_cast<unsigned>(std::clamp<int>(image->hotspot.y, 0, kSize - 1)) : 0;
    const Cursor cursor = XCreatePixmapCursor(display, src, msk, &white, &black, hx, hy);
    // The pixmaps may go at once; the cursor does not depend on them after its creation.
    XFreePixmap(display, src);
    XFreePixmap(display, msk);
    return cursor;
}

} // namespace

// On failure `why` is filled in, so it must point to a string; on success it is left untouched.
std::unique_ptr<Backend> Open(const Options& options, std::string* why)
{
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) {
        *why = "DISPLAY is not set";
        return nullptr;
    }
    Display* display = XOpenDisplay(name);
    if (!display) {
        *why = std::string("cannot open display ") + name;
        return nullptr;
    }
    if (DefaultVisual(display, DefaultScreen(display))->c_class != TrueColor) {
        // No X11Backend owns the connection yet, so it has to be closed here.
        XCloseDisplay(display);
        *why = std::string("display ") + name + " has no true-colour visual";
        return nullptr;
    }
    const Window window = CreateDesktopWindow(display, options);
    return std::make_unique<X11Backend>(display, window, options);
}

X11Backend::X11Backend(Display* display, Window window, const Options& options)
    : display_(display), window_(window), gc_(XCreateGC(display, window, 0, nullptr)),
      wm_protocols_(XInternAtom(display, "WM_PROTOCOLS", False)),
      wm_delete_(XInternAtom(display, "WM_DELETE_WINDOW", False)), options_(options),
      clipboard_(display, window), window_size_{options.width, options.height}
{
    // With WM_DELETE_WINDOW registered, the window manager sends a message when the user closes
    // the window, rather than cutting the connection.
    XSetWMProtocols(display_, window_, &wm_delete_, 1);
    Bool supported = False;
    // True only if the server also reports support; otherwise auto-repeat of a held key shows up
    // as pairs of release and press.
    detectable_repeat_ = XkbSetDetectableAutoRepeat(display_, True, &supported) && supported;
    XMapWindow(display_, window_);
    XFlush(display_);
}

X11Backend::~X11Backend()
{
    // The image was created on this display, so it is released while the connection is still open;
    // closing the display comes last for the same reason.
    image_.reset();
    if (cursor_ != None)
        XFreeCursor(display_, cursor_);
    XFreeGC(display_, gc_);
    XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
}

std::optional<HardwareEvent> X11Backend::TakeDueInput()
{
    if (input_.empty())
        ReadEvents();
    if (input_.empty())
        return std::nullopt;
    const HardwareEvent event = input_.front();
    input_.pop_front();
    return event;
}

// A display can always bring input, so a poll never stalls: it waits for the server's events
// until the next timer is due.
std::optional<Stall> X11Backend::IdlePoll(std::optional<DWORD> next_timer)
{
    // Events that Xlib has already read from the socket do not make it readable, so the poll below
    // could sleep while they wait.
    ReadEvents();
    if (!input_.empty() || resize_ || end_session_)
        return std::nullopt;
    int wait = kLongestWait;
    if (next_timer) {
        const DWORD now = Now();
        // At time 1000, a timer at 1200 gives a wait of 200 ms, one at 5000 is capped to 500, and
        // one already due gives 0.
        wait = *next_timer <= now ? 0 : static_cast<int>(std::min<DWORD>(*next_timer - now, wait));
    }
    pollfd fd{ConnectionNumber(display_), POLLIN, 0};
    // The result does not matter: after an event, a timeout or a signal the message loop simply
    // looks at its queue again.
    poll(&fd, 1, wait);
    return std::nullopt;
}

void X11Backend::Present(const Frame& frame)
{
    if (frame.width <= 0 || frame.height <= 0)
        return;
    bool whole = false;
    if (!image_ || image_->Width() != frame.width || image_->Height() != frame.height) {
        image_.reset();
        image_ = ScreenImage::Create(display_, frame.width, frame.height,
                                     !options_.without_shared_memory);
        // A new image holds none of the earlier pixels, so the painted rectangles alone would not
        // fill it.
        whole = true;
    }
    // The frame is dropped when no image could be made; image_ stays empty, so the next Present
    // tries again.
    if (!image_)
        return;
    if (frame.width != window_size_.cx || frame.height != window_size_.cy) {
        XResizeWindow(display_, window_, static_cast<unsigned>(frame.width),
                      static_cast<unsigned>(frame.height));
        // Recorded at once, so that the next frame of this size does not ask for the resize again.
        window_size_ = {frame.width, frame.height};
    }
    const RECT all{0, 0, frame.width, frame.height};
    if (whole) {
        image_->Copy(frame, all);
        image_->Put(window_, gc_, all);
    } else {
        // All copying comes before the first Put: with shared memory the server may still be
        // reading the image after a request is issued.
        for (const RECT& rc : frame.painted)
            image_->Copy(frame, rc);
        for (const RECT& rc : frame.painted)
            image_->Put(window_, gc_, rc);
    }
    image_->Finish();
}

void X11Backend::Refresh(const RECT& rc)
{
    if (!image_)
        return;
    image_->Put(window_, gc_, rc);
    image_->Finish();
}

void X11Backend::Beep()
{
    XBell(display_, 0);
    XFlush(display_);
}

void X11Backend::ShowCursor(const CursorImage* image)
{
    const Cursor made = MakeCursor(display_, window_, image);
    // The new cursor is in place before the old one is freed. A hidden cursor is defined too,
    // since a window without one shows its parent's.
    XDefineCursor(display_, window_, made);
    if (cursor_ != None)
        XFreeCursor(display_, cursor_);
    cursor_ = made;
    XFlush(display_);
}

void X11Backend::MoveCursor(POINT pt)
{
    XWarpPointer(display_, None, window_, 0, 0, 0, 0, pt.x, pt.y);
    XFlush(display_);
    // The server reports a warp as an ordinary pointer motion; the target is recorded along with
    // the new mouse position.
    warped_to_ = pt;
    mouse_ = pt;
}

std::optional<SIZE> X11Backend::TakeDesktopResize()
{
    // Reading first catches a resize that has just arrived. TakeEndSessionRequest does not read,
    // and returns only what earlier reads have found.
    ReadEvents();
    return std::exchange(resize_, std::nullopt);
}

bool X11Backend::TakeEndSessionRequest()
{
    return std::exchange(end_session_, false);
}

void X11Backend::PublishClipboardText(const std::string& text)
{
    clipboard_.Publish(text, last_time_);
    XFlush(display_);
}

std::optional<std::string> X11Backend::TakeHostClipboardText()
{
    return clipboard_.TakeForeignText(last_time_);
}

} // namespace win16::backend::x11
