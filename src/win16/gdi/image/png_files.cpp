// PNG files: images written and read with libpng, and bitmaps loaded from PNG files.
#include "win16/gdi.h"
#include "win16/host.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace win16::gdi {
namespace {

// unique_ptr calls its deleter only for a non-null pointer, so a failed fopen never reaches
// fclose.
struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// libpng reports errors by longjmp; these wrappers keep that inside one function each, with no
// C++ objects alive across the jump that need destroying.
bool WriteRows(FILE* f, const Image& image, std::vector<png_bytep>& rows)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Covers both failures, since `info` is also null when `png` is. The destroy call accepts a
    // null `png`.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // An error in any libpng call below lands here. The file stays open, because the caller's File
    // owns it.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, f);
    // Three 8-bit samples per pixel without padding is the layout WritePng packs its rows in, so
    // the two must change together.
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
                 static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool ReadRows(FILE* f, Image& image)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    // Volatile: it changes after setjmp and is read again after the jump.
    png_bytep volatile buffer = nullptr;
    // An error can arrive before the row buffer exists. It is still null then, and png_free
    // ignores null.
    if (setjmp(png_jmpbuf(png))) {
        png_free(png, buffer);
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, f);
    png_read_info(png, info);
    // Every format becomes 8-bit RGBA.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Adds a fourth byte to images without alpha, so that the loop below can step four bytes per
    // pixel for either sort.
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    // Must follow the png_set calls and precede png_get_rowbytes, which otherwise would report the
    // row size of the file's own format and make the buffer too small.
    png_read_update_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    // Sizes a bitmap can take, and no more than 16 M pixels whatever the file says.
    if (w == 0 || h == 0 || w > 32767 || h > 32767 || uint64_t{w} * h > (uint64_t{1} << 24))
        png_error(png, "size out of range");
    image.width = static_cast<int32_t>(w);
    image.height = static_cast<int32_t>(h);
    const size_t row_bytes = png_get_rowbytes(png, info);
    // png_malloc raises a libpng error instead of returning null, so no check is needed here.
    buffer = static_cast<png_bytep>(png_malloc(png, row_bytes));
    // The pixels belong to the caller's Image, so a jump from here on skips no destructor in this
    // function. After a failure the Image may be partly filled, and ReadPng drops it.
    image.pixels.resize(static_cast<size_t>(w) * h);
    for (png_uint_32 y = 0; y < h; ++y) {
        png_read_row(png, buffer, nullptr);
        for (png_uint_32 x = 0; x < w; ++x) {
            const png_bytep p = buffer + static_cast<size_t>(x) * 4;
            // Alpha is dropped without blending, so a transparent pixel keeps its stored colour.
            image.pixels[static_cast<size_t>(y) * w + x] = RGB(p[0], p[1], p[2]);
        }
    }
    png_free(png, buffer);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

} // namespace

bool WritePng(const Image& image, const char* path)
{
    // The loops below trust the pixel count to match the dimensions. Checking before fopen also
    // means that a bad image does not truncate an existing file.
    if (!path || image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height)
        return false;
    std::vector<png_byte> bytes(image.pixels.size() * 3);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        bytes[i * 3] = GetRValue(image.pixels[i]);
        bytes[i * 3 + 1] = GetGValue(image.pixels[i]);
        bytes[i * 3 + 2] = GetBValue(image.pixels[i]);
    }
    // Pointers into `bytes`, which must not be resized afterwards. In an image 2 pixels wide, row
    // 3 starts at byte 3 * 2 * 3 = 18. Both vectors live in this function, outside the reach of
    // the jump in WriteRows.
    std::vector<png_bytep> rows(static_cast<size_t>(image.height));
    for (int32_t y = 0; y < image.height; ++y)
        rows[static_cast<size_t>(y)] = bytes.data() + static_cast<size_t>(y) * image.width * 3;
    File f(std::fopen(path, "wb"));
    return f && WriteRows(f.get(), image, rows);
}

std::optional<Image> ReadPng(const char* path)
{
    File f(path ? std::fopen(path, "rb") : nullptr);
    Image image;
    if (!f || !ReadRows(f.get(), image))
        return std::nullopt;
    return image;
}

HBITMAP LoadBitmapFromPng(const char* path)
{
    const std::optional<Image> image = ReadPng(path);
    if (!image)
        return HBITMAP{};
    // The casts lose nothing, because ReadRows refuses a width or height above 32767.
    return CreateBitmapFromPixels(static_cast<int16_t>(image->width),
                                  static_cast<int16_t>(image->height), image->pixels.data());
}

} // namespace win16::gdi
