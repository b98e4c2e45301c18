// One record of CSV data: where it ends, where the next starts, its fields and its problem.
#include "gridview/csv/records.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using csv::Problem;

// Both offsets are in bytes from the start of data. They differ by the length of the line end: 0
// at the end of the data, 1 for "\n" or "\r", 2 for "\r\n".
struct RecordCase {
    const char* name;
    std::string data;
    std::vector<std::string> fields;
    std::size_t end;  // of the first record's text
    std::size_t next; // where the second record starts
    Problem problem;
};

// In quoted_comma the quotes sit at 0 and 4, c at 6 and the line feed at 7, so end is 7 and next
// is 8. Malformed records still yield fields: text after a closing quote is appended to the field,
// and an invalid byte reads as "?". Data with a NUL byte is built with an explicit length, since a
// plain literal would stop at the NUL. In first_problem_is_kept the NUL is still replaced,
// although the earlier problem is the one reported.
const RecordCase kRecordCases[] = {
    {"plain_fields", "a,b,c\nd", {"a", "b", "c"}, 5, 6, Problem::None},
    {"ends_with_lf", "x,y\n", {"x", "y"}, 3, 4, Problem::None},
    {"ends_with_cr", "x,y\rz", {"x", "y"}, 3, 4, Problem::None},
    {"ends_with_crlf", "x,y\r\nz", {"x", "y"}, 3, 5, Problem::None},
    {"cr_at_the_very_end", "x\r", {"x"}, 1, 2, Problem::None},
    {"last_line_without_end", "x,y", {"x", "y"}, 3, 3, Problem::None},
    {"empty_fields", ",,", {"", "", ""}, 2, 2, Problem::None},
    {"blank_line_is_one_empty_field", "\nnext", {""}, 0, 1, Problem::None},
    {"quoted_comma", "\"a,b\",c\n", {"a,b", "c"}, 7, 8, Problem::None},
    {"doubled_quotes", "\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}, 14, 14, Problem::None},
    {"quoted_empty", "\"\",x", {"", "x"}, 4, 4, Problem::None},
    {"only_doubled_quotes", "\"\"\"\"", {"\""}, 4, 4, Problem::None},
    {"line_breaks_inside_quotes",
     "\"one\r\ntwo\nthree\",4\nz",
     {"one\r\ntwo\nthree", "4"},
     18,
     19,
     Problem::None},
    {"quote_inside_an_unquoted_field_is_text", "ab\"c,d", {"ab\"c", "d"}, 6, 6, Problem::None},
    {"spaces_are_kept", " a , b ", {" a ", " b "}, 7, 7, Problem::None},
    {"tab_is_text", "a\tb", {"a\tb"}, 3, 3, Problem::None},
    {"high_bytes_are_text", "caf\xE9,\xFC", {"caf\xE9", "\xFC"}, 6, 6, Problem::None},
    {"unterminated_quote_takes_the_rest",
     "\"open,x\ny,z",
     {"open,x\ny,z"},
     11,
     11,
     Problem::UnterminatedQuote},
    {"text_after_a_closing_quote", "\"ab\"cd,e\n", {"abcd", "e"}, 8, 9, Problem::TextAfterQuote},
    {"nul_byte_reads_as_question_mark",
     std::string("a\0b,c\n", 6),
     {"a?b", "c"},
     5,
     6,
     Problem::InvalidByte},
    {"control_byte_in_quotes", "\"a\x01\"", {"a?"}, 4, 4, Problem::InvalidByte},
    {"delete_byte", "a\x7F", {"a?"}, 2, 2, Problem::InvalidByte},
    {"first_problem_is_kept",
     std::string("\"a\"b,\0", 6),
     {"ab", "?"},
     6,
     6,
     Problem::TextAfterQuote},
};

class RecordTest : public testing::TestWithParam<RecordCase> {};

TEST_P(RecordTest, ReadsItsFieldsAndFindsItsEnd)
{
    const RecordCase& c = GetParam();
    // The vector starts out filled to prove that ScanRecord replaces its contents instead of
    // appending to them.
    std::vector<std::string> fields{"left over"};
    const csv::ScannedRecord record = csv::ScanRecord(c.data, 0, &fields);
    EXPECT_THAT(fields, testing::ElementsAreArray(c.fields));
    EXPECT_EQ(record.end, c.end);
    EXPECT_EQ(record.next, c.next);
    EXPECT_EQ(record.problem, c.problem) << csv::Describe(record.problem);
}

// Callers that only look for record boundaries can leave out the fields. Both forms must agree on
// end and next, or an index built with one would not fit records read with the other.
TEST_P(RecordTest, FindsTheSameEndWithoutFields)
{
    const RecordCase& c = GetParam();
    const csv::ScannedRecord record = csv::ScanRecord(c.data, 0);
    EXPECT_EQ(record.end, c.end);
    EXPECT_EQ(record.next, c.next);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordTest, testing::ValuesIn(kRecordCases),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(Record, StartsWhereItIsAsked)
{
    const std::string data = "a,b\n\"c\nd\",e\r\nf";
    std::vector<std::string> fields;
    // Offset 4 is just past "a,b\n". The quoted record covers bytes 4 to 10 and its "\r\n" bytes
    // 11 and 12, so the next one starts at 13. Feeding next back in as the start is how a caller
    // walks through the data.
    const csv::ScannedRecord second = csv::ScanRecord(data, 4, &fields);
    EXPECT_THAT(fields, testing::ElementsAre("c\nd", "e"));
    EXPECT_EQ(second.next, 13u);
    const csv::ScannedRecord third = csv::ScanRecord(data, second.next, &fields);
    EXPECT_THAT(fields, testing::ElementsAre("f"));
    // After the last record next equals the data's size, which is where such a walk ends.
    EXPECT_EQ(third.next, data.size());
}

TEST(Record, EveryProblemHasASentence)
{
    // The list is written by hand, so a further Problem is checked only once it is added here. The
    // text compared with is the one that stands for a value without a sentence of its own.
    for (const Problem p :
         {Problem::None, Problem::UnterminatedQuote, Problem::TextAfterQuote, Problem::InvalidByte})
        EXPECT_STRNE(csv::Describe(p), "an unknown problem");
}

} // namespace
