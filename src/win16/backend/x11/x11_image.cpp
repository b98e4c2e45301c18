/*
 * Turns 0x00rrggbb frame pixels into the server's format and sends rectangles of them to a window.
 * Create tries shared memory if asked, falls back to plain memory, and then reads the channel
 * masks that decide whether Copy moves whole rows or converts each pixel. A paint goes through
 * Copy, Put and Finish in that order; with shared memory the server reads the pixels in its own
 * time, so Finish has to come before the next Copy. The shared_ flag also decides how the
 * destructor gives the memory back.
 */
#include "win16/backend/x11/x11_image.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

namespace win16::backend::x11 {
namespace {

// Errors of the attach are the server's answer "not for this connection" (a remote display):
// caught here, and the plain image is used instead.
bool g_attach_failed = false;

// Xlib's default handler ends the program on a protocol error; this one only notes it for
// AttachShared to read after its XSync.
int OnAttachError(Display*, XErrorEvent*)
{
    g_attach_failed = true;
    return 0;
}

// The lowest set bit is the shift: 0xFF00 gives 8. An empty mask would otherwise count the full
// width of the type, an invalid shift.
int ShiftOf(unsigned long mask)
{
    return mask ? std::countr_zero(mask) : 0;
}

// Counts the set bits as the channel's width, so 0xF800 gives 5.
int BitsOf(unsigned long mask)
{
    return std::popcount(mask);
}

// An 8-bit channel scaled to a channel of `bits`.
unsigned long Channel(uint32_t value, int bits, int shift)
{
    // For a 5-bit channel at shift 11, 0xFF becomes 31 and then 0xF800; for a 10-bit one it
    // becomes 1020 before shifting.
    const unsigned long scaled = bits >= 8 ? value << (bits - 8) : value >> (8 - bits);
    return scaled << shift;
}

} // namespace

// Clamps each edge, so {-10, 5, 50, 300} in a 40 x 200 area gives {0, 5, 40, 200}. Empty or
// inverted results become all zeros, so callers never see a negative width or height.
RECT ClipToArea(const RECT& rc, int32_t width, int32_t height)
{
    const auto clamp = [](int32_t v, int32_t hi) {
        return static_cast<int16_t>(std::clamp<int32_t>(v, 0, hi));
    };
    RECT out{clamp(rc.left, width), clamp(rc.top, height), clamp(rc.right, width),
             clamp(rc.bottom, height)};
    if (out.right <= out.left || out.bottom <= out.top)
        return {};
    return out;
}

ScreenImage::ScreenImage(Display* display, int16_t width, int16_t height)
    : display_(display), width_(width), height_(height)
{
}

std::unique_ptr<ScreenImage> ScreenImage::Create(Display* display, int16_t width, int16_t height,
                                                 bool shared)
{
    Visual* visual = DefaultVisual(display, DefaultScreen(display));
    if (visual->c_class != TrueColor || width <= 0 || height <= 0)
        return nullptr;
    std::unique_ptr<ScreenImage> image(new ScreenImage(display, width, height));
    // A failed AttachShared leaves image_ null, so CreatePlain starts afresh. If both fail, the
    // destructor copes with the null image.
    if (!(shared && image->AttachShared()) && !image->CreatePlain())
        return nullptr;
    XImage* x = image->image_;
    image->red_shift_ = ShiftOf(x->red_mask);
    image->green_shift_ = ShiftOf(x->green_mask);
    image->blue_shift_ = ShiftOf(x->blue_mask);
    image->red_bits_ = BitsOf(x->red_mask);
    image->green_bits_ = BitsOf(x->green_mask);
    image->blue_bits_ = BitsOf(x->blue_mask);
    const int host_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    // All of these must hold for memcpy to be right: the same word size, the same byte order and
    // the same channel places as the frame.
    image->native_format_ = x->bits_per_pixel == 32 && x->byte_order == host_order &&
                            x->red_mask == 0xFF0000 && x->green_mask == 0xFF00 &&
                            x->blue_mask == 0xFF;
    return image;
}

bool ScreenImage::AttachShared()
{
    int major = 0, minor = 0;
    Bool pixmaps = False;
    if (!XShmQueryVersion(display_, &major, &minor, &pixmaps))
        return false;
    const int screen = DefaultScreen(display_);
    image_ =
        XShmCreateImage(display_, DefaultVisual(display_, screen),
                        static_cast<unsigned>(DefaultDepth(display_, screen)), ZPixmap, nullptr,
                        &segment_, static_cast<unsigned>(width_), static_cast<unsigned>(height_));
    if (!image_)
        return false;
    // Sized from bytes_per_line, which includes the padding Xlib puts at the end of a row.
    const std::size_t bytes = static_cast<std::size_t>(image_->bytes_per_line) * height_;
    segment_.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (segment_.shmid < 0) {
        XDestroyImage(image_);
        image_ = nullptr;
        return false;
    }
    // shmat reports failure as -1, not null, hence the comparisons below.
    segment_.shmaddr = image_->data = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
    segment_.readOnly = False;
    g_attach_failed = false;
    // Flushes out errors of earlier requests while the previous handler is still installed, so
    // they are not taken for a failed attach.
    XSync(display_, False);
    const auto previous = XSetErrorHandler(OnAttachError);
    const bool attached =
        segment_.shmaddr != reinterpret_cast<char*>(-1) && XShmAttach(display_, &segment_);
    // Waits for the server's answer to the attach: an error must arrive before the previous
    // handler returns and before the segment is marked for removal.
    XSync(display_, False);
    XSetErrorHandler(previous);
    // Marked for removal now, the segment goes when both sides have detached, even on a crash.
    shmctl(segment_.shmid, IPC_RMID, nullptr);
    if (!attached || g_attach_failed) {
        if (segment_.shmaddr != reinterpret_cast<char*>(-1))
            shmdt(segment_.shmaddr);
        // Cleared so that destroying the image cannot touch memory that is already detached.
        image_->data = nullptr;
        XDestroyImage(image_);
        image_ = nullptr;
        return false;
    }
    shared_ = true;
    return true;
}

bool ScreenImage::CreatePlain()
{
    const int screen = DefaultScreen(display_);
    // Passing 0 for the bytes per line lets Xlib work it out from the 32-bit row padding; the
    // buffer is allocated from that result.
    image_ =
        XCreateImage(display_, DefaultVisual(display_, screen),
                     static_cast<unsigned>(DefaultDepth(display_, screen)), ZPixmap, 0, nullptr,
                     static_cast<unsigned>(width_), static_cast<unsigned>(height_), 32, 0);
    if (!image_)
        return false;
    // XDestroyImage frees the data with free().
    image_->data =
        static_cast<char*>(std::calloc(static_cast<std::size_t>(image_->bytes_per_line), height_));
    if (!image_->data) {
        XDestroyImage(image_);
        image_ = nullptr;
        return false;
    }
    return true;
}

ScreenImage::~ScreenImage()
{
    if (!image_)
        return;
    // The server detaches first, and XSync makes sure it has done so before the client's mapping
    // goes.
    if (shared_) {
        XShmDetach(display_, &segment_);
        XSync(display_, False);
        shmdt(segment_.shmaddr);
        image_->data = nullptr;
    }
    XDestroyImage(image_);
}

// `from` already points at the first pixel to convert, while x and y are places in the image.
// XPutPixel deals with the image's depth and byte order.
void ScreenImage::ConvertRow(const uint32_t* from, int32_t x, int32_t y, int32_t count)
{
    for (int32_t i = 0; i < count; ++i) {
        const uint32_t p = from[i];
        const unsigned long value = Channel((p >> 16) & 0xFF, red_bits_, red_shift_) |
                                    Channel((p >> 8) & 0xFF, green_bits_, green_shift_) |
                                    Channel(p & 0xFF, blue_bits_, blue_shift_);
        XPutPixel(image_, x + i, y, value);
    }
}

void ScreenImage::Copy(const Frame& frame, const RECT& rc)
{
    // Clipped to the frame and then to the image, as their sizes may differ. An empty result has
    // equal top and bottom, so the loop does not run.
    const RECT r = ClipToArea(ClipToArea(rc, frame.width, frame.height), width_, height_);
    const int32_t count = r.right - r.left;
    for (int32_t y = r.top; y < r.bottom; ++y) {
        // The stride counts bytes, so the row is found through a char pointer.
        const auto* row =
            reinterpret_cast<const uint32_t*>(reinterpret_cast<const char*>(frame.pixels) +
                                              static_cast<std::ptrdiff_t>(y) * frame.stride);
        if (native_format_) {
            char* to = image_->data + static_cast<std::ptrdiff_t>(y) * image_->bytes_per_line;
            std::memcpy(to + static_cast<std::ptrdiff_t>(r.left) * 4, row + r.left,
                        static_cast<std::size_t>(count) * 4);
        } else {
            ConvertRow(row + r.left, r.left, y, count);
        }
    }
}

void ScreenImage::Put(Drawable window, GC gc, const RECT& rc)
{
    const RECT r = ClipToArea(rc, width_, height_);
    const auto w = static_cast<unsigned>(r.right - r.left);
    const auto h = static_cast<unsigned>(r.bottom - r.top);
    if (!w || !h)
        return;
    // The final False asks for no completion event; Finish waits with a round trip instead.
    if (shared_)
        XShmPutImage(display_, window, gc, image_, r.left, r.top, r.left, r.top, w, h, False);
    else
        XPutImage(display_, window, gc, image_, r.left, r.top, r.left, r.top, w, h);
}

void ScreenImage::Finish()
{
    // XPutImage has already copied its pixels into the request, so plain memory needs only a
    // flush.
    if (shared_)
        XSync(display_, False);
    else
        XFlush(display_);
}

} // namespace win16::backend::x11
