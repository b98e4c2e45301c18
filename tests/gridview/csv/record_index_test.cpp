// The index of records: it knows only the records someone asked for, and reads them right.
#include "gridview/csv/record_index.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The records of data, read through the index.
std::vector<std::vector<std::string>> AllRecords(const std::string& data)
{
    csv::RecordIndex index(data);
    // 1000 is more than any case holds, so Known() is then the full count. A case with more
    // records would be cut off here.
    index.Reach(1000);
    std::vector<std::vector<std::string>> out;
    for (int64_t r = 0; r < index.Known(); ++r) {
        std::vector<std::string> fields;
        index.Record(r, &fields);
        out.push_back(fields);
    }
    return out;
}

using Records = std::vector<std::vector<std::string>>;

struct IndexCase {
    const char* name;
    std::string data;
    Records records;
};

// A line end closes a record but does not open another, so "a\nb\n" holds two records and not
// three. Empty data has no record at all, while a lone "\n" has one with a single empty field.
// "\r\n" counts as one line end, but "\n\r" counts as two and leaves a blank record between them.
const IndexCase kIndexCases[] = {
    {"empty_file", "", {}},
    {"one_line_without_end", "a,b", {{"a", "b"}}},
    {"lf_lines", "a\nb\n", {{"a"}, {"b"}}},
    {"cr_lines", "a\rb\r", {{"a"}, {"b"}}},
    {"crlf_lines", "a\r\nb\r\n", {{"a"}, {"b"}}},
    {"mixed_line_ends", "a\nb\r\nc\rd", {{"a"}, {"b"}, {"c"}, {"d"}}},
    {"blank_line_between", "a\n\nb", {{"a"}, {""}, {"b"}}},
    {"lf_cr_is_two_line_ends", "a\n\rb", {{"a"}, {""}, {"b"}}},
    {"quoted_line_break_stays_in_its_record", "\"x\ny\",1\nz,2\n", {{"x\ny", "1"}, {"z", "2"}}},
    {"byte_order_mark_is_skipped",
     "\xEF\xBB\xBFname,age\nAda,36",
     {{"name", "age"}, {"Ada", "36"}}},
    {"only_a_line_end", "\n", {{""}}},
};

class IndexTest : public testing::TestWithParam<IndexCase> {};

TEST_P(IndexTest, ReadsEveryRecord)
{
    EXPECT_EQ(AllRecords(GetParam().data), GetParam().records);
}

// The case's name becomes part of the test's name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, IndexTest, testing::ValuesIn(kIndexCases),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(RecordIndex, KnowsNothingUntilAskedAndScansOnlyAsFarAsAsked)
{
    std::string data;
    for (int i = 0; i < 1000; ++i)
        data += "row" + std::to_string(i) + ",x\n";
    csv::RecordIndex index(data);
    EXPECT_EQ(index.Known(), 0);
    EXPECT_EQ(index.BytesScanned(), 0u);
    EXPECT_EQ(index.Reach(3), 3);
    // Each of these rows takes 7 bytes, so exactly 21 bytes are scanned: the scan stops at the
    // start of record 3 without reading ahead.
    EXPECT_EQ(index.BytesScanned(), std::string("row0,x\nrow1,x\nrow2,x\n").size());
    EXPECT_FALSE(index.Complete());
    // Reach answers how many records are known, which can be more than were asked for, as here, or
    // fewer when the data ends first, as with 5000 below.
    EXPECT_EQ(index.Reach(2), 3) << "asking for fewer scans nothing";
    EXPECT_EQ(index.Reach(5000), 1000);
    EXPECT_TRUE(index.Complete());
}

// The memory an index holds follows the records it was asked for, whatever the data's size, and
// is less than a start per record.
TEST(RecordIndex, HoldsMemoryForTheRecordsReachedNotForTheData)
{
    std::string small;
    std::string large;
    // The first 1000 rows go to small and the other 99,000 to large. Once small is put in front of
    // large, both begin with the same bytes, so reaching 500 records does the same work in each
    // and the held sizes can be compared exactly.
    for (int i = 0; i < 100000; ++i)
        (i < 1000 ? small : large) += "row" + std::to_string(i) + ",x\n";
    large = small + large;
    csv::RecordIndex of_small(small);
    csv::RecordIndex of_large(large);
    EXPECT_EQ(of_large.HeldBytes(), 0u);
    of_small.Reach(500);
    of_large.Reach(500);
    EXPECT_GT(of_large.HeldBytes(), 0u);
    EXPECT_EQ(of_large.HeldBytes(), of_small.HeldBytes());
    const std::size_t at_500 = of_large.HeldBytes();
    of_large.Reach(100000);
    EXPECT_GT(of_large.HeldBytes(), at_500);
    // With a std::size_t of 8 bytes the limit is 50,000 bytes, half a byte per record, so keeping
    // the start of each record would fail by far.
    EXPECT_LT(of_large.HeldBytes(), 100000 * sizeof(std::size_t) / 16);
}

// Records between the ones whose starts are kept are found in any order: forwards, backwards,
// across and inside the kept ones' blocks, and again.
TEST(RecordIndex, FindsEveryRecordInAnyOrder)
{
    constexpr int kRecords = 1000;
    std::string data;
    // Every third record, from record 0 on, holds a line break inside quotes and ends with "\r\n".
    // A lookup that took each line break for a record's end would go wrong at once.
    for (int i = 0; i < kRecords; ++i)
        data += "row" + std::to_string(i) + (i % 3 ? ",x\n" : ",\"quoted\nline\"\r\n");
    csv::RecordIndex index(data);
    ASSERT_EQ(index.Reach(kRecords), kRecords);
    const auto expected = [](int i) {
        return "row" + std::to_string(i) + (i % 3 ? ",x\n" : ",\"quoted\nline\"\r\n");
    };
    std::vector<int> order;
    // Backwards from 999 in steps of 7 down to 5, then forwards from 0 in steps of 13 up to 988.
    for (int i = kRecords - 1; i >= 0; i -= 7)
        order.push_back(i);
    for (int i = 0; i < kRecords; i += 13)
        order.push_back(i);
    // Neighbours on both sides of 64 and 128, the first and the last record, and one record asked
    // for twice in a row.
    for (int i : {63, 64, 65, 0, 999, 128, 127, 500, 500})
        order.push_back(i);
    for (int i : order)
        EXPECT_EQ(index.Bytes(i), expected(i)) << "record " << i;
    EXPECT_EQ(index.LineOf(2), 4) << "the quoted line break counts as a line";
}

TEST(RecordIndex, BytesAndLineBreakOfARecord)
{
    const std::string data = "a\r\n\"b\nc\"\nd";
    csv::RecordIndex index(data);
    ASSERT_EQ(index.Reach(10), 3);
    // A record's bytes include the line break that ends it, so the bytes of all records joined
    // give the data back. LineBreak is only that ending, never a break inside quotes, and is empty
    // for a last record without one.
    EXPECT_EQ(index.Bytes(0), "a\r\n");
    EXPECT_EQ(index.LineBreak(0), "\r\n");
    EXPECT_EQ(index.Bytes(1), "\"b\nc\"\n");
    EXPECT_EQ(index.LineBreak(1), "\n");
    EXPECT_EQ(index.Bytes(2), "d");
    EXPECT_EQ(index.LineBreak(2), "");
}

TEST(RecordIndex, LineOfARecordCountsTheLineBreaksInsideQuotes)
{
    const std::string data = "h\r\n\"two\nlines\"\rx\r\ny";
    csv::RecordIndex index(data);
    ASSERT_EQ(index.Reach(10), 4);
    EXPECT_EQ(index.LineOf(0), 1);
    EXPECT_EQ(index.LineOf(1), 2);
    EXPECT_EQ(index.LineOf(2), 4);
    EXPECT_EQ(index.LineOf(3), 5);
}

} // namespace
