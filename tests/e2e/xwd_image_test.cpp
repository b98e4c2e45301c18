// The XWD reader of the end-to-end test, on dumps made here: it must not pass a comparison by
// reading pixels wrong.
#include "support/xwd_image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds small XWD dumps in memory and holds what the reader returns against pixels known
// beforehand. Dump writes the header through PutBig, which appends a word high byte first whatever
// order the pixels take, then adds the name, the colour entry and the padded rows. One test reads
// a good dump in both pixel orders. The other hands over a stub, a dump cut short and one with
// another visual class, and expects each to be refused.
void PutBig(std::string& s, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        s += static_cast<char>((v >> shift) & 0xFF);
}

// A dump of `pixels` (0x00rrggbb) at 32 bits a pixel in the given byte order, with a window name
// after the header and one colour entry, as xwd writes them.
std::string Dump(int width, int height, const std::vector<uint32_t>& pixels, bool msb_first,
                 uint32_t bytes_per_line)
{
    const std::string name = "root";
    // The 25 words below take 100 bytes; the name and its closing zero bring the header to 105,
    // where the colour entry begins. A wrong size here would shift the pixels for a reader that
    // goes by it.
    const uint32_t header = 100 + static_cast<uint32_t>(name.size()) + 1;
    std::string s;
    const uint32_t fields[25] = {header,
                                 7,
                                 2,
                                 24,
                                 static_cast<uint32_t>(width),
                                 static_cast<uint32_t>(height),
                                 0,
                                 msb_first ? 1u : 0u,
                                 32,
                                 0,
                                 32,
                                 32,
                                 bytes_per_line,
                                 4,
                                 0xFF0000,
                                 0xFF00,
                                 0xFF,
                                 8,
                                 256,
                                 1,
                                 static_cast<uint32_t>(width),
                                 static_cast<uint32_t>(height),
                                 0,
                                 0,
                                 0};
    for (uint32_t f : fields)
        PutBig(s, f);
    s += name;
    s += '\0';
    s += std::string(12, '\0'); // the colour entry
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            const uint32_t p = pixels[static_cast<std::size_t>(y * width + x)];
            for (int i = 0; i < 4; ++i) {
                // For 0x123456 the shifts 24, 16, 8, 0 give the bytes 00 12 34 56; the other order
                // gives 56 34 12 00.
                const int shift = msb_first ? 24 - 8 * i : 8 * i;
                row += static_cast<char>((p >> shift) & 0xFF);
            }
        }
        // Zeros fill the row up to its stated length; a length below 4 * width would cut pixels
        // off instead.
        row.resize(bytes_per_line, '\0');
        s += row;
    }
    return s;
}

TEST(XwdImageTest, ReadsPixelsInEitherByteOrderWithPaddedRows)
{
    const std::vector<uint32_t> pixels = {0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0xFFFFFF, 0};
    for (const bool msb : {false, true}) {
        std::string why;
        // Three pixels take 12 of the 16 bytes, so a reader that ignored the padding would start
        // the second row 4 bytes early.
        const auto image = e2e::ReadXwd(Dump(3, 2, pixels, msb, 16), &why);
        ASSERT_TRUE(image) << why;
        EXPECT_EQ(image->width, 3);
        EXPECT_EQ(image->height, 2);
        EXPECT_EQ(image->At(0, 0), RGB(255, 0, 0)) << msb;
        EXPECT_EQ(image->At(1, 0), RGB(0, 255, 0));
        EXPECT_EQ(image->At(2, 0), RGB(0, 0, 255));
        EXPECT_EQ(image->At(0, 1), RGB(0x12, 0x34, 0x56));
        EXPECT_EQ(image->At(1, 1), RGB(255, 255, 255));
        EXPECT_EQ(image->At(2, 1), RGB(0, 0, 0));
    }
}

TEST(XwdImageTest, RefusesWhatItCannotRead)
{
    std::string why;
    EXPECT_FALSE(e2e::ReadXwd("short", &why));
    const std::string whole = Dump(2, 2, {1, 2, 3, 4}, false, 8);
    // The whole dump is 105 + 12 + 2 * 8 = 133 bytes; without the last one the second row is
    // incomplete.
    EXPECT_FALSE(e2e::ReadXwd(whole.substr(0, whole.size() - 1), &why)) << "cut short";
    std::string paletted = whole;
    // Header words are stored high byte first, so the small value of word 13 sits in its last
    // byte, at offset 55.
    paletted[13 * 4 + 3] = 3; // visual class PseudoColor
    EXPECT_FALSE(e2e::ReadXwd(paletted, &why));
}

} // namespace
