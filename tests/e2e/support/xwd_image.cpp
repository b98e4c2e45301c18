// The format: a header of 25 big-endian 32-bit fields (its size first, so a window name may
// follow it), then `ncolors` 12-byte colour entries, then the rows of the image, each
// `bytes_per_line` long, with pixels of `bits_per_pixel` in the image's byte order.
#include "xwd_image.h"

#include <bit>
#include <cstdint>

namespace e2e {
namespace {

// Decodes a dump in three steps: the header fields are read into an array indexed by these names,
// the format and sizes are checked against the bytes at hand, and then each pixel is assembled and
// its channels are cut out by the header's masks. The checks must stay ahead of the pixel loop,
// which indexes the bytes without looking at their length.
enum Field {
    kHeaderSize,
    kFileVersion,
    kPixmapFormat,
    kPixmapDepth,
    kWidth,
    kHeight,
    kXOffset,
    kByteOrder,
    kBitmapUnit,
    kBitmapBitOrder,
    kBitmapPad,
    kBitsPerPixel,
    kBytesPerLine,
    kVisualClass,
    kRedMask,
    kGreenMask,
    kBlueMask,
    kBitsPerRgb,
    kColormapEntries,
    // The count of entries present in the dump, which decides where the pixels start.
    kColors,
    // The last five fields have no name here but still count towards the shortest header accepted.
    kFieldCount = 25
};
constexpr uint32_t kZPixmap = 2;
constexpr uint32_t kTrueColor = 4;
constexpr uint32_t kColorEntryBytes = 12;

// The caller ensures four bytes from `at` on; 00 00 00 64 gives 100. The cast to unsigned char
// keeps bytes from 0x80 up from being sign-extended.
uint32_t BigEndian(std::string_view bytes, std::size_t at)
{
    uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// An X channel of a pixel value scaled to 8 bits.
BYTE ChannelOf(uint32_t value, uint32_t mask)
{
    if (!mask)
        return 0;
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    const uint32_t raw = (value & mask) >> shift;
    // Wide channels keep their top 8 bits; narrow ones are stretched so that full stays full. With
    // mask 0xF800 the shift is 11 and there are 5 bits: 31 becomes 255 and 16 becomes 131.
    return static_cast<BYTE>(bits >= 8 ? raw >> (bits - 8) : raw * 255 / ((1u << bits) - 1));
}

} // namespace

std::optional<win16::gdi::Image> ReadXwd(std::string_view bytes, std::string* why)
{
    if (bytes.size() < kFieldCount * 4) {
        *why = "shorter than an XWD header";
        return std::nullopt;
    }
    uint32_t h[kFieldCount];
    for (int i = 0; i < kFieldCount; ++i)
        h[i] = BigEndian(bytes, static_cast<std::size_t>(i) * 4);
    const uint32_t bpp = h[kBitsPerPixel];
    // In true colour the pixel value itself holds the channels, so the colour entries can be
    // skipped unread.
    if (h[kFileVersion] != 7 || h[kPixmapFormat] != kZPixmap || h[kVisualClass] != kTrueColor ||
        (bpp != 16 && bpp != 24 && bpp != 32)) {
        *why = "not a true-colour Z-pixmap dump of 16, 24 or 32 bits a pixel";
        return std::nullopt;
    }
    // A header of 110 bytes with 256 colours puts the pixels at 110 + 3072 = 3182.
    const std::size_t data =
        std::size_t{h[kHeaderSize]} + std::size_t{h[kColors]} * kColorEntryBytes;
    const std::size_t line = h[kBytesPerLine];
    // The min makes the remainder 0 when the data would start past the end, where a plain
    // subtraction would wrap to a huge size.
    if (line * h[kHeight] > bytes.size() - std::min(bytes.size(), data) ||
        line < std::size_t{h[kWidth]} * bpp / 8) {
        *why = "the image data is cut short";
        return std::nullopt;
    }
    win16::gdi::Image image;
    image.width = static_cast<int32_t>(h[kWidth]);
    image.height = static_cast<int32_t>(h[kHeight]);
    image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);
    const bool msb_first = h[kByteOrder] == 1;
    const std::size_t step = bpp / 8;
    for (int32_t y = 0; y < image.height; ++y) {
        for (int32_t x = 0; x < image.width; ++x) {
            // Rows are found by `line`, not by the width, so padding at the end of a row is passed
            // over.
            const std::size_t at = data + static_cast<std::size_t>(y) * line + x * step;
            uint32_t v = 0;
            for (std::size_t i = 0; i < step; ++i) {
                const uint32_t b = static_cast<unsigned char>(bytes[at + i]);
                // The bytes 12 34 give 0x1234 with the most significant first, otherwise 0x3412.
                v |= msb_first ? b << (8 * (step - 1 - i)) : b << (8 * i);
            }
            image.pixels.push_back(RGB(ChannelOf(v, h[kRedMask]), ChannelOf(v, h[kGreenMask]),
                                       ChannelOf(v, h[kBlueMask])));
        }
    }
    return image;
}

} // namespace e2e
