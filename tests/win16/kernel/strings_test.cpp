// lstrlen, lstrcpy, lstrcat, lstrcmp and lstrcmpi on far and host strings.
#include "far_blocks.h"
#include "win16/kernel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kernel_test::FarBlocks;

using StringsTest = FarBlocks;
using StringsDeathTest = FarBlocks;

// Runs each string function on far strings, which live in segments, and on ordinary host pointers,
// and expects the same answers from both. The fixture's String, Block and Unterminated make the
// far strings, and Host gives the host view of one, so a test can inspect what was written.
// Results come first, then the comparison table, then the death tests, which match the text of the
// fault. Both suites are aliases of one fixture; googletest runs suites whose names end in
// DeathTest before the others.
TEST_F(StringsTest, LengthCountsTheBytesBeforeTheZero)
{
    for (const char* text : {"", "a", "hello", "tab\there", "\xC9t\xE9"}) {
        const std::string_view s(text);
        EXPECT_EQ(lstrlen(String(s)), static_cast<int16_t>(s.size())) << "far " << text;
        EXPECT_EQ(lstrlen(text), static_cast<int16_t>(s.size())) << "host " << text;
    }
    EXPECT_EQ(lstrlen(Block("abc", 40)), 3) << "bytes after the zero do not count";
    EXPECT_EQ(lstrlen(LPCSTR(0)), 0);
    EXPECT_EQ(lstrlen(static_cast<const char*>(nullptr)), 0);
}

TEST_F(StringsTest, LengthsAboveThirtyTwoKilobytesWrapAsTheSixteenBitIntDoes)
{
    const std::string long_text(40000, 'x');
    // The result is a signed 16-bit int, so 40000 comes back as -25536.
    EXPECT_EQ(lstrlen(String(long_text)), 40000 - 65536);
    const std::string longest(0xFFFF, 'y');
    EXPECT_EQ(lstrlen(String(longest)), -1) << "a 64 KB segment holds 65535 bytes and the zero";
}

TEST_F(StringsTest, CopyReturnsTheDestinationAndFitsItsSegmentExactly)
{
    // Six bytes hold "hello" and its zero with none to spare.
    const LPSTR dst = Block("", 6);
    EXPECT_EQ(lstrcpy(dst, "hello"), dst);
    EXPECT_STREQ(Host(dst), "hello");
    EXPECT_EQ(lstrcpy(dst, String("far")), dst);
    EXPECT_STREQ(Host(dst), "far");
    // "far" and its zero cover bytes 0 to 3, so byte 4 is still the last letter of the earlier
    // "hello".
    EXPECT_EQ(Host(dst)[4], 'o') << "only the string and its zero are written";
    EXPECT_EQ(lstrcpy(dst, static_cast<const char*>(nullptr)), dst);
    EXPECT_STREQ(Host(dst), "") << "a null source copies as the empty string";

    char host[8] = "xxxxxxx";
    EXPECT_EQ(lstrcpy(host, String("abc")), host);
    EXPECT_STREQ(host, "abc");
}

TEST_F(StringsTest, CopyBetweenOverlappingStringsOfOneSegment)
{
    const LPSTR block = String("abcdef");
    lstrcpy(block, block + 2);
    EXPECT_STREQ(Host(block), "cdef");
    // Source and destination overlap with the destination one byte higher. A plain ascending copy
    // would overwrite each source byte, and at last the zero, before reading it, and would never
    // find the end.
    lstrcpy(block + 1, block);
    EXPECT_STREQ(Host(block), "ccdef");
}

TEST_F(StringsTest, ConcatenateAppendsAndFitsItsSegmentExactly)
{
    const LPSTR dst = Block("con", 10);
    EXPECT_EQ(lstrcat(dst, "cat"), dst);
    EXPECT_EQ(lstrcat(dst, String("en")), dst);
    EXPECT_EQ(lstrcat(dst, ""), dst);
    EXPECT_STREQ(Host(dst), "concaten");
    // "concaten" has 8 letters; one more makes 9, and the zero takes the tenth and last byte.
    lstrcat(dst, "a");
    EXPECT_EQ(lstrlen(dst), 9) << "the zero is the last byte of the block";

    char host[16] = "host";
    EXPECT_EQ(lstrcat(host, String(" and far")), host);
    EXPECT_STREQ(host, "host and far");
}

TEST_F(StringsTest, HostStringsInsideASegmentAreTheFarStringsThere)
{
    const LPSTR block = Block("inside", 32);
    // The pointer is a host address that lies inside a segment, so writing through it must show in
    // the far string.
    char* host = const_cast<char*>(Host(block));
    EXPECT_EQ(lstrlen(host), 6);
    lstrcat(host, "!");
    EXPECT_STREQ(Host(block), "inside!");
    EXPECT_EQ(lstrcmp(host, block), 0);
}

// Expected signs of lstrcmp and lstrcmpi.
struct CompareCase {
    const char* name;
    const char* a;
    const char* b;
    // The values are compared exactly, so the functions have to return -1, 0 or 1 and not just a
    // number of the right sign.
    int exact;       // lstrcmp
    int ignore_case; // lstrcmpi
};

// Letters are compared first without case, and case breaks a tie, lower case first. "Abc" against
// "abd" gives -1 because c before d outranks the earlier A; "aB" against "Ab" ties on letters, so
// the first case difference decides. "_" is 0x5F, between the two cases in byte order, and sorts
// before "A" because letters rank by their small form, 0x61 here. 0xD7 and 0xF7 differ by 0x20 as
// a case pair would, yet stay different when case is ignored.
const CompareCase kCompareCases[] = {
    {"identical", "grid", "grid", 0, 0},
    {"both_empty", "", "", 0, 0},
    {"empty_first", "", "a", -1, -1},
    {"prefix_first", "row", "rows", -1, -1},
    {"last_byte_decides", "abc", "abd", -1, -1},
    {"letters_before_case", "a", "B", -1, -1},
    {"letters_before_case_upper", "B", "a", 1, 1},
    {"lower_case_first", "a", "A", -1, 0},
    {"first_case_difference_decides", "aB", "Ab", -1, 0},
    {"letters_outrank_an_earlier_case", "Abc", "abd", -1, -1},
    {"punctuation_between_cases_sorts_before_letters", "_", "A", -1, -1},
    {"digits_before_letters", "9", "a", -1, -1},
    {"bytes_are_unsigned", "\x80", "z", 1, 1},
    {"accented_capital_and_small", "\xC9t\xE9", "\xE9T\xC9", 1, 0},              // Été / éTÉ
    {"accented_after_plain_letters", "\xE9", "f", 1, 1},                         // é / f
    {"cp1252_letters_above_0x80", "\x8A\x8C\x8E\x9F", "\x9A\x9C\x9E\xFF", 1, 0}, // ŠŒŽŸ / šœžÿ
    {"multiplication_sign_is_no_letter", "\xD7", "\xF7", -1, -1},                // × / ÷
    {"sharp_s_has_no_capital", "\xDF", "s", 1, 1},                               // ß / s
};

// FarBlocks already brings in testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class CompareTest : public FarBlocks, public testing::WithParamInterface<CompareCase> {};

TEST_P(CompareTest, FarAndHostFormsAgreeAndAreAntisymmetric)
{
    const CompareCase& c = GetParam();
    const LPSTR fa = String(c.a);
    const LPSTR fb = String(c.b);
    EXPECT_EQ(lstrcmp(c.a, c.b), c.exact);
    EXPECT_EQ(lstrcmp(fa, fb), c.exact);
    EXPECT_EQ(lstrcmp(fa, c.b), c.exact);
    // Swapping the operands must flip the sign, which also puts the far string in second place.
    EXPECT_EQ(lstrcmp(c.b, fa), -c.exact);
    EXPECT_EQ(lstrcmpi(c.a, c.b), c.ignore_case);
    EXPECT_EQ(lstrcmpi(fa, fb), c.ignore_case);
    EXPECT_EQ(lstrcmpi(fb, c.a), -c.ignore_case);
}

INSTANTIATE_TEST_SUITE_P(Cases, CompareTest, testing::ValuesIn(kCompareCases),
                         [](const testing::TestParamInfo<CompareCase>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(StringsTest, NullComparesAsTheEmptyString)
{
    EXPECT_EQ(lstrcmp(LPCSTR(0), ""), 0);
    // Null stands for the empty string, which sorts before any other text.
    EXPECT_EQ(lstrcmp(static_cast<const char*>(nullptr), "a"), -1);
    EXPECT_EQ(lstrcmpi(String("A"), LPCSTR(0)), 1);
}

// Every access runs through the segment check: these stop with a general-protection fault
// naming the access, never reading or writing past the segment.
TEST_F(StringsDeathTest, SourcesWithoutAZeroInTheirSegmentFault)
{
    // The segment is exactly the four letters, limit 0003. Looking for the zero needs a fifth
    // byte, hence "5 bytes" from offset 0 and "3 bytes" from offset 2.
    const LPSTR open = Unterminated("abcd");
    EXPECT_DEATH(lstrlen(open),
                 "General protection fault: lstrlen \\(no zero before the end of its segment\\): "
                 "5 bytes at .*:0000 \\(limit 0003");
    EXPECT_DEATH(lstrlen(open + 2), "lstrlen .*3 bytes at .*:0002 \\(limit 0003");
    EXPECT_DEATH(lstrcpy(Block("", 100), open), "lstrcpy source \\(no zero");
    EXPECT_DEATH(lstrcat(Block("", 100), open), "lstrcat source \\(no zero");
    EXPECT_DEATH(lstrcat(open, "x"), "lstrcat destination \\(no zero");
    EXPECT_DEATH(lstrcmp("abcd", open), "lstrcmp string \\(no zero");
    // The first letters already differ, yet the fault is expected: the string must be terminated
    // even when the comparison could be settled earlier.
    EXPECT_DEATH(lstrcmpi(open, "z"), "lstrcmpi string \\(no zero");
    EXPECT_DEATH(lstrlen(Host(open)), "lstrlen \\(no zero")
        << "a host string inside the segment is checked";
}

TEST_F(StringsDeathTest, CopiesPastTheEndOfTheDestinationFault)
{
    const LPSTR small = Block("", 5);
    // EXPECT_DEATH runs its statement in a child process, so the small block is unchanged here and
    // can be used again below. A block of 5 bytes has limit 4, and "hello" with its zero needs 6.
    EXPECT_DEATH(lstrcpy(small, "hello"),
                 "General protection fault: lstrcpy destination: 6 bytes at .*:0000 "
                 "\\(limit 0004, segment global block\\)");
    EXPECT_DEATH(lstrcpy(small + 3, "ab"), "lstrcpy destination: 3 bytes at .*:0003 \\(limit 0004");
    const LPSTR partial = Block("abc", 5);
    // The count covers the whole result from the start of the destination: 3 letters, 2 more and
    // the zero make 6.
    EXPECT_DEATH(lstrcat(partial, "de"), "lstrcat destination: 6 bytes at .*:0000 \\(limit 0004");
    char* inside = const_cast<char*>(Host(small));
    EXPECT_DEATH(lstrcpy(inside, "hello"), "lstrcpy destination: 6 bytes")
        << "a host destination inside a segment";
}

TEST_F(StringsDeathTest, NullDestinationsAndDeadSelectorsFault)
{
    // A null source reads as the empty string, but a null destination has nowhere to store and
    // faults.
    EXPECT_DEATH(lstrcpy(LPSTR(0), "x"),
                 "lstrcpy destination: 2 bytes at 0000:0000 \\(null selector\\)");
    EXPECT_DEATH(lstrcpy(static_cast<char*>(nullptr), "x"),
                 "lstrcpy destination: 2 bytes at 0000:0000");
    const HGLOBAL h = GlobalAlloc(GHND, 16);
    // The far address is kept as a plain value, so it outlives the block and names a dead selector
    // once GlobalFree has run.
    const LPSTR freed(GlobalLock(h).Address());
    GlobalFree(h);
    EXPECT_DEATH(lstrlen(freed), "lstrlen: 1 byte at .*:0000 \\(invalid selector\\)");
    EXPECT_DEATH(lstrcpy(freed, "x"), "lstrcpy destination: 2 bytes at .*\\(invalid selector\\)");
}

} // namespace
