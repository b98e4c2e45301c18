// The X window's copy of the screen: an XImage as large as the desktop, in the server's pixel
// format, held in memory shared with the server (MIT-SHM) when the server offers it and the
// connection is local, in plain client memory otherwise.
//
// Painted rectangles are copied into the image and sent to the window from there, so the image
// always holds the whole screen as last shown: an exposed part of the window is sent again from
// it without asking USER for anything.
#pragma once

#include "win16/backend/backend.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include <memory>

namespace win16::backend::x11 {

class ScreenImage {
public:
    // Null when the server's default visual is not a true-colour one. `shared` tries shared
    // memory first.
    static std::unique_ptr<ScreenImage> Create(Display* display, int16_t width, int16_t height,
                                               bool shared);
    ~ScreenImage();
    ScreenImage(const ScreenImage&) = delete;
    ScreenImage& operator=(const ScreenImage&) = delete;

    int16_t Width() const { return width_; }
    int16_t Height() const { return height_; }
    bool Shared() const { return shared_; }

    // Copies a rectangle of the frame (clipped to both) into the image.
    void Copy(const Frame& frame, const RECT& rc);
    // Sends a rectangle of the image to the window.
    void Put(Drawable window, GC gc, const RECT& rc);
    // Waits until the server has read what was sent, so the shared memory may be written again.
    void Finish();

private:
    ScreenImage(Display* display, int16_t width, int16_t height);
    bool AttachShared();
    bool CreatePlain();
    void ConvertRow(const uint32_t* from, int32_t x, int32_t y, int32_t count);

    Display* display_;
    int16_t width_;
    int16_t height_;
    XImage* image_ = nullptr;
    XShmSegmentInfo segment_{};
    bool shared_ = false;
    bool native_format_ = false; // the server's pixels are 0x00rrggbb words of this machine
    int red_shift_ = 0, green_shift_ = 0, blue_shift_ = 0;
    int red_bits_ = 0, green_bits_ = 0, blue_bits_ = 0;
};

// The rectangle of `rc` inside a width x height area (empty when outside it).
RECT ClipToArea(const RECT& rc, int32_t width, int32_t height);

} // namespace win16::backend::x11
