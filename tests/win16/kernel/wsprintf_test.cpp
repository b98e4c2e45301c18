// wsprintf: conversions, flags, 16- and 32-bit arguments, far strings and the 1024-byte bound.
#include "far_blocks.h"
#include "win16/kernel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using kernel_test::FarBlocks;
using win16::kWsprintfLimit;
using win16::WsprintfArg;

// Feeds format strings and arguments to the formatter and checks the stored text, the returned
// count and the bytes after the zero. Two tables go through Format, which calls FormatWsprintf
// directly with an argument array: one covers conversions, the other the bound. The remaining
// tests call the variadic wsprintf to see how real argument types, far strings and far outputs
// reach it, and the death tests match its faults. Host outputs are filled with this marker byte
// beforehand, so a stray store can be told from an untouched byte.
constexpr char kUntouched = '\x7F';

// An output buffer larger than wsprintf may use, so that a store past the bound shows.
struct Output {
    char bytes[kWsprintfLimit + 64];
    Output() { std::fill(std::begin(bytes), std::end(bytes), kUntouched); }
};

struct FormatCase {
    const char* name;
    const char* format;
    // The list may be shorter or longer than the format asks for; both are tested.
    std::vector<WsprintfArg> args;
    const char* expected;
};

// Passes the arguments as an array with its length, so the formatter can tell when they run out.
int16_t Format(Output& out, const char* format, const std::vector<WsprintfArg>& args)
{
    return win16::FormatWsprintf(out.bytes, format, args.data(), args.size());
}

// Expected texts follow from the low bits and the field rules. 0x12345 under %d keeps 0x2345,
// which is 9029, and 0x141 under %c keeps 0x41, "A". Width includes sign and prefix: -42 in %05d
// is -0042, and 255 in %#06x is 0x00ff. A %c of zero stores nothing, not even its padding. An
// unknown letter takes no argument, so the 7 in "%q%d" goes to %d.
const FormatCase kFormatCases[] = {
    {"plain_text", "no conversions", {}, "no conversions"},
    {"percent", "100%%", {}, "100%"},
    // Without l an argument is its low 16 bits.
    {"d_of_ffff_is_minus_one", "%d", {0xFFFF}, "-1"},
    {"d_negative", "%d", {-1234}, "-1234"},
    {"d_lowest", "%d", {0x8000}, "-32768"},
    {"d_truncates_to_16_bits", "%d", {0x12345}, "9029"},
    {"i_is_d", "%i", {-7}, "-7"},
    {"u_of_minus_one", "%u", {-1}, "65535"},
    {"x_truncates_to_16_bits", "%x", {0xABCDEF}, "cdef"},
    {"X_upper_case", "%X", {0xBEEF}, "BEEF"},
    // With l it is 32 bits.
    {"ld_negative", "%ld", {-100000}, "-100000"},
    {"ld_lowest", "%ld", {0x80000000u}, "-2147483648"},
    {"li_is_ld", "%li", {70000}, "70000"},
    {"lu_of_minus_one", "%lu", {-1}, "4294967295"},
    {"lx", "%lx", {0xDEADBEEFu}, "deadbeef"},
    {"lX", "%lX", {0xDEADBEEFu}, "DEADBEEF"},
    {"ld_truncates_to_32_bits", "%ld", {int64_t{0x100000005}}, "5"},
    // Flags, width and precision.
    {"width_right_justifies", "[%5d]", {42}, "[   42]"},
    {"minus_left_justifies", "[%-5d]", {42}, "[42   ]"},
    {"zero_fills", "[%05d]", {42}, "[00042]"},
    {"zero_fills_after_the_sign", "[%05d]", {-42}, "[-0042]"},
    {"minus_wins_over_zero", "[%-05d]", {42}, "[42   ]"},
    {"width_never_truncates", "%2d", {12345}, "12345"},
    {"hash_prefixes_hex", "%#x %#X", {255, 255}, "0xff 0XFF"},
    {"hash_prefixes_zero_too", "%#x", {0}, "0x0"},
    {"hash_zero_fills_after_prefix", "%#06x", {255}, "0x00ff"},
    {"hash_ignored_for_decimal", "%#d", {5}, "5"},
    {"precision_is_least_digits", "%.3d", {7}, "007"},
    {"precision_zero_still_one_digit", "%.0d", {0}, "0"},
    {"precision_and_width", "[%6.3d]", {-7}, "[  -007]"},
    {"precision_of_lx", "%.8lX", {0xABCu}, "00000ABC"},
    // Characters.
    {"c", "%c%c", {'o', 'k'}, "ok"},
    {"c_takes_the_low_byte", "%c", {0x141}, "A"},
    {"c_of_zero_is_ignored", "[%c][%3c]", {0, 0}, "[][]"},
    {"c_width", "[%3c][%-3c]", {'x', 'y'}, "[  x][y  ]"},
    // Strings.
    {"s", "%s %s", {"$", "1.00"}, "$ 1.00"},
    {"s_width", "[%5s][%-5s]", {"ab", "cd"}, "[   ab][cd   ]"},
    {"s_zero_fills", "[%05s]", {"ab"}, "[000ab]"},
    {"s_precision_cuts", "[%.2s][%5.1s]", {"abc", "xyz"}, "[ab][    x]"},
    {"s_precision_zero", "[%.0s]", {"abc"}, "[]"},
    {"s_null", "%s", {nullptr}, "(null)"},
    {"s_null_cut_by_precision", "%.3s", {nullptr}, "(nu"},
    {"s_of_number_zero_is_null", "%s", {0}, "(null)"},
    {"ls_is_s", "%ls", {"long"}, "long"},
    // Anything else after % is copied without the %, and takes no argument.
    {"unknown_type_copied", "%q%d", {7}, "q7"},
    {"unknown_type_drops_its_flags", "[%-05.2q]", {}, "[q]"},
    {"h_is_no_size", "%hd", {5}, "hd"},
    {"percent_after_flags", "%5%", {}, "%"},
    {"star_is_no_width", "%*d", {5}, "*d"},
    {"percent_at_the_end", "end%", {}, "end"},
    {"flags_to_the_end", "end%-08.3l", {}, "end"},
    // Arguments in order; missing ones read 0, extra ones are ignored.
    {"in_order", "%d-%u-%x-%s-%c", {1, 2, 3, "four", '5'}, "1-2-3-four-5"},
    {"missing_reads_zero", "%d %d", {1}, "1 0"},
    {"extra_ignored", "%d", {1, 2}, "1"},
};

class FormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, StoresTheExpansionAndCountsItsBytes)
{
    const FormatCase& c = GetParam();
    Output out;
    const int16_t n = Format(out, c.format, c.args);
    EXPECT_STREQ(out.bytes, c.expected);
    // The count leaves out the zero.
    EXPECT_EQ(n, static_cast<int16_t>(std::strlen(c.expected)));
    // The text fills bytes 0 to n-1 and the zero is byte n, so n + 1 is the first that must still
    // hold the marker.
    EXPECT_EQ(out.bytes[n + 1], kUntouched) << "nothing after the zero";
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatTest, testing::ValuesIn(kFormatCases),
                         [](const testing::TestParamInfo<FormatCase>& p) {
                             return std::string(p.param.name);
                         });

// The output stops at 1024 bytes, the zero after them; the count is what was stored.
struct BoundCase {
    const char* name;
    // These are std::string because the long formats and results are built by repetition.
    std::string format;
    std::vector<WsprintfArg> args;
    std::string expected; // the first 1024 bytes of the expansion
};

// The table below stores c_str() pointers into these two strings, so they must be defined before
// it and live as long as it does.
const std::string kText1000(1000, 't');
const std::string kText1500(1500, 'u');

// Each expansion is cut at 1024 bytes wherever that falls. 2100 percent signs make 1050, of which
// 1024 stay. %2000d puts 1999 spaces before its digit, so the digit is lost, while %02000d keeps
// the minus and 1023 zeros. Two strings of 1000 around a bar leave 1024 - 1000 - 1 = 23 bytes for
// the second. The widths of eleven nines do not fit in 32 bits and must still act as very large
// ones.
const BoundCase kBoundCases[] = {
    {"text_of_exactly_1024", std::string(1024, 'a'), {}, std::string(1024, 'a')},
    {"text_of_1023", std::string(1023, 'a'), {}, std::string(1023, 'a')},
    {"text_of_1025_is_cut", std::string(1025, 'b'), {}, std::string(1024, 'b')},
    {"percent_pairs_count_once", std::string(2100, '%'), {}, std::string(1024, '%')},
    {"wide_field_cut_before_its_digit", "%2000d", {5}, std::string(1024, ' ')},
    {"left_field_cut_in_its_padding", "%-2000d", {5}, "5" + std::string(1023, ' ')},
    {"zero_fill_cut", "%02000d", {-5}, "-" + std::string(1023, '0')},
    {"huge_width_saturates", "%99999999999d", {5}, std::string(1024, ' ')},
    {"huge_precision_saturates", "%.99999999999d", {5}, std::string(1024, '0')},
    {"long_string_cut", "%s", {kText1500.c_str()}, kText1500.substr(0, 1024)},
    {"strings_cut_in_the_second",
     "%s|%s",
     {kText1000.c_str(), kText1000.c_str()},
     kText1000 + "|" + kText1000.substr(0, 23)},
    {"conversion_after_the_bound_is_dropped",
     std::string(1024, 'c') + "%d",
     {12345},
     std::string(1024, 'c')},
};

class BoundTest : public testing::TestWithParam<BoundCase> {};

TEST_P(BoundTest, StoresAtMost1024BytesAndTheZero)
{
    const BoundCase& c = GetParam();
    Output out;
    const int16_t n = Format(out, c.format.c_str(), c.args);
    EXPECT_EQ(n, static_cast<int16_t>(c.expected.size()));
    // The length is given explicitly, so the stored bytes are compared without relying on the
    // zero, which is checked next.
    EXPECT_EQ(std::string(out.bytes, static_cast<size_t>(n)), c.expected);
    EXPECT_EQ(out.bytes[n], '\0');
    // For a full 1024-byte result the zero is at index 1024, and the 63 bytes after it are
    // checked; shorter results leave more.
    for (size_t i = static_cast<size_t>(n) + 1; i < sizeof out.bytes; ++i)
        ASSERT_EQ(out.bytes[i], kUntouched) << "byte " << i << " written past the zero";
}

INSTANTIATE_TEST_SUITE_P(Cases, BoundTest, testing::ValuesIn(kBoundCases),
                         [](const testing::TestParamInfo<BoundCase>& p) {
                             return std::string(p.param.name);
                         });

using WsprintfTest = FarBlocks;
using WsprintfDeathTest = FarBlocks;

// A scoped enum does not convert to an integer by itself, so wsprintf has to accept one
// explicitly.
enum class Colour : uint16_t { Red = 3 };

TEST_F(WsprintfTest, VariadicFormTakesTheTypesApplicationsPass)
{
    Output out;
    const long big = 100000;
    const unsigned short word = 0xFFFF;
    const char* host = "host";
    char mutable_host[] = "buffer";
    // The same word prints as 65535 under %u and -1 under %d, the enum as 3, and the window handle
    // 0x1234 as 4660.
    EXPECT_EQ(wsprintf(out.bytes, "%ld %u %d %s %s %d %d", big, word, word, host, mutable_host,
                       Colour::Red, WordToHandle<HWND>(0x1234)),
              34);
    EXPECT_STREQ(out.bytes, "100000 65535 -1 host buffer 3 4660");
    EXPECT_EQ(wsprintf(out.bytes, "plain"), 5);
    EXPECT_STREQ(out.bytes, "plain");
}

TEST_F(WsprintfTest, FarStringsAsArgumentsFormatAndOutput)
{
    const LPSTR name = String("grid");
    const LPSTR fmt = String("[%s|%-6s|%.2s]");
    const LPSTR out = Block("", 64);
    // The fields take 4, 6 and 2 bytes; two brackets and two bars bring the count to 16.
    EXPECT_EQ(wsprintf(out, fmt, name, LPCSTR(name), name), 16);
    EXPECT_STREQ(Host(out), "[grid|grid  |gr]");

    Output host_out;
    wsprintf(host_out.bytes, "%s", name.Address());
    EXPECT_STREQ(host_out.bytes, "grid") << "a number for %s is a far address";
    wsprintf(host_out.bytes, "%lX", name);
    char address[16];
    // %X without a width prints no leading zeros, which matches what %lX gives.
    std::snprintf(address, sizeof address, "%X", name.Address());
    EXPECT_STREQ(host_out.bytes, address) << "a far string for %lX gives its address";
    wsprintf(host_out.bytes, "%lX", Host(name));
    EXPECT_STREQ(host_out.bytes, address) << "so does a host string inside its segment";
    // A literal lies in no segment and so has no far address to print.
    wsprintf(host_out.bytes, "%lX", "outside");
    EXPECT_STREQ(host_out.bytes, "0");
}

TEST_F(WsprintfTest, PrecisionReadsNoFurtherThanItNeeds)
{
    Output out;
    // The four letters fill their segment without a zero. Precision 4 is met by then, so no fifth
    // byte is read; %.5s on the same text faults in the death tests below.
    EXPECT_EQ(wsprintf(out.bytes, "%.4s", Unterminated("abcd")), 4);
    EXPECT_STREQ(out.bytes, "abcd");
}

TEST_F(WsprintfTest, FarOutputNeedsOnlyTheBytesStored)
{
    // Six bytes are enough for "hello" and its zero: the output is checked for what is stored, not
    // for the 1024 bytes it could reach.
    EXPECT_EQ(wsprintf(Block("", 6), "%s", "hello"), 5);
    // The largest output is 1024 bytes plus the zero, so this block is filled to its last byte.
    const LPSTR full = Block("", kWsprintfLimit + 1);
    EXPECT_EQ(wsprintf(full, "%2000s", "x"), kWsprintfLimit);
    EXPECT_EQ(lstrlen(full), kWsprintfLimit);
}

TEST_F(WsprintfDeathTest, OutputPastTheEndOfItsSegmentFaultsBeforeWriting)
{
    EXPECT_DEATH(wsprintf(Block("", 5), "%s", "hello"),
                 "General protection fault: wsprintf output: 6 bytes at .*:0000 \\(limit 0004");
    EXPECT_DEATH(wsprintf(LPSTR(0), "x"),
                 "wsprintf output: 2 bytes at 0000:0000 \\(null selector\\)");
    char* inside = const_cast<char*>(Host(Block("", 3)));
    // "1000" and its zero make 5 bytes for a block of 3. The message gives the full size, so the
    // length of the output is known when the fault is raised.
    EXPECT_DEATH(wsprintf(inside, "%d", 1000), "wsprintf output: 5 bytes .*\\(limit 0002");
}

TEST_F(WsprintfDeathTest, BadStringArgumentsFault)
{
    Output out;
    EXPECT_DEATH(wsprintf(out.bytes, "%s", Unterminated("abcd")),
                 "wsprintf %s argument \\(no zero before the end of its segment\\): 5 bytes");
    EXPECT_DEATH(wsprintf(out.bytes, "%.5s", Unterminated("abcd")),
                 "wsprintf %s argument \\(no zero");
    // The number is taken as a far address, selector 7FF7 and offset 0000, and the fault names it
    // in that form.
    EXPECT_DEATH(wsprintf(out.bytes, "%s", 0x7FF70000),
                 "wsprintf %s argument: 1 byte at 7FF7:0000 \\(invalid selector\\)");
    // The format must be terminated too: "%d" is a complete conversion, but no zero follows it in
    // its segment.
    EXPECT_DEATH(wsprintf(out.bytes, Unterminated("%d")), "wsprintf format \\(no zero");
}

} // namespace
