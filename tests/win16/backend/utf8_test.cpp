// UTF-8, as the host's clipboard holds text: code points in and out, malformed input, and the
// Latin-1 of the X selection's STRING target.
#include "win16/backend/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using win16::backend::AppendUtf8;
using win16::backend::DecodeUtf8;

// Checks the UTF-8 and Latin-1 converters on short literals. Decode walks a string with
// DecodeUtf8, which moves the index itself; it must move on even over malformed bytes, or the loop
// would never end.
std::vector<char32_t> Decode(const std::string& s)
{
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();)
        out.push_back(DecodeUtf8(s, i));
    return out;
}

TEST(Utf8Test, EveryLengthRoundTrips)
{
    // One code point for each encoded length, from one byte to four.
    for (const char32_t c : {U'A', U'\u00E9', U'\u20AC', U'\U0001F600'}) {
        std::string s;
        AppendUtf8(s, c);
        EXPECT_EQ(Decode(s), std::vector<char32_t>{c}) << static_cast<uint32_t>(c);
    }
    std::string euro;
    AppendUtf8(euro, U'\u20AC');
    EXPECT_EQ(euro, "\xE2\x82\xAC");
}

TEST(Utf8Test, MalformedSequencesBecomeReplacementCharacters)
{
    // The literal is split because 'a' is a hex digit and would otherwise be read as part of the
    // \x80 escape.
    EXPECT_EQ(Decode("\x80"
                     "a"),
              (std::vector<char32_t>{0xFFFD, U'a'}))
        << "a stray continuation";
    EXPECT_EQ(Decode("\xC3"), (std::vector<char32_t>{0xFFFD})) << "cut short at the end";
    // Two bytes of a three-byte sequence give one replacement, and the 'b' that broke it is kept.
    EXPECT_EQ(Decode("\xE2\x82"
                     "b"),
              (std::vector<char32_t>{0xFFFD, U'b'}));
    EXPECT_EQ(Decode("\xFF"), (std::vector<char32_t>{0xFFFD}));
}

TEST(Latin1Test, SelectionStringsConvertBothWays)
{
    using win16::backend::Latin1FromUtf8;
    using win16::backend::Utf8FromLatin1;
    EXPECT_EQ(Utf8FromLatin1("caf\xE9"), "caf\xC3\xA9");
    EXPECT_EQ(Latin1FromUtf8("caf\xC3\xA9"), "caf\xE9");
    EXPECT_EQ(Latin1FromUtf8("\xE2\x82\xAC"), "?") << "Latin-1 has no euro sign";
}

} // namespace
