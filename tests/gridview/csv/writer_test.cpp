// Writing CSV: quoting, and copies with replaced records that never overwrite a file.
#include "gridview/csv/writer.h"

#include "gridview/csv/mapped_file.h"

#include "gridview/scratch_folder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

struct QuoteCase {
    const char* name;
    std::string field;
    std::string written;
};

// A field that needs quoting is wrapped in quotes, and each quote inside it is doubled. A leading
// space calls for quotes, an inner one does not. The byte order mark's literal is split before the
// a because a is a hex digit and would otherwise be read as part of the \xBF escape.
const QuoteCase kQuoteCases[] = {
    {"plain", "abc", "abc"},
    {"empty", "", ""},
    {"comma", "a,b", "\"a,b\""},
    {"quote", "say \"hi\"", "\"say \"\"hi\"\"\""},
    {"line_feed", "a\nb", "\"a\nb\""},
    {"carriage_return", "a\rb", "\"a\rb\""},
    {"leading_space", " a", "\" a\""},
    {"inner_space", "a b", "a b"},
    {"byte_order_mark",
     "\xEF\xBB\xBF"
     "a",
     "\"\xEF\xBB\xBF"
     "a\""},
};

class QuoteTest : public testing::TestWithParam<QuoteCase> {};

TEST_P(QuoteTest, QuotesWhereTheGrammarNeedsIt)
{
    EXPECT_EQ(csv::QuoteField(GetParam().field), GetParam().written);
}

TEST_P(QuoteTest, ReadsBackAsTheField)
{
    // The second field shows that the separator is still found after the quoted text, and that an
    // empty first field keeps its place, as in ",end".
    const std::string record = csv::JoinFields({GetParam().field, "end"});
    std::vector<std::string> fields;
    csv::ScanRecord(record, 0, &fields);
    EXPECT_EQ(fields, (std::vector<std::string>{GetParam().field, "end"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, QuoteTest, testing::ValuesIn(kQuoteCases),
                         [](const auto& c) { return std::string(c.param.name); });

class WriteCopyTest : public testing::Test {
protected:
    // GoogleTest makes a new fixture object for each test, so every test has an empty folder of
    // its own, removed when the object is destroyed.
    gridview_test::ScratchFolder dir_;
};

TEST_F(WriteCopyTest, KeepsUnchangedRecordsByteForByteAndJoinsReplacedOnes)
{
    const std::string data = "name,note\r\nAda,\"x, y\"\r\nBob,plain\nCy,last";
    csv::RecordIndex index(data);
    index.Reach(100);
    // Keys are record numbers with the header as 0, so Ada's and Cy's records are replaced.
    const std::map<int64_t, std::vector<std::string>> replaced = {{1, {"Ada", "said \"no\""}},
                                                                  {3, {"Cy", "a,b"}}};
    const std::string out = dir_ / "copy.csv";
    // The callback answers the new fields of a record, or nullptr to keep its bytes as they are.
    // The pointers lead into replaced, which outlives the call.
    const csv::WriteResult result = csv::WriteCopy(index, out, [&](int64_t r) {
        const auto it = replaced.find(r);
        return it == replaced.end() ? nullptr : &it->second;
    });
    ASSERT_TRUE(result.written) << result.error;
    // A replaced record keeps its own line break: Ada's is still "\r\n", and Cy's, last in the
    // data without one, gets none. Bob's "\n" is not evened out to match the others.
    EXPECT_EQ(dir_.Read(out), "name,note\r\nAda,\"said \"\"no\"\"\"\r\nBob,plain\nCy,\"a,b\"");
}

TEST_F(WriteCopyTest, KeepsTheByteOrderMarkAndARecordEmptiedAtTheEnd)
{
    const std::string data = "\xEF\xBB\xBFname\nAda\nBob";
    csv::RecordIndex index(data);
    index.Reach(100);
    // One empty field would normally be written as nothing. In the last record, which has no line
    // break, that would leave the copy ending after "Ada\n" and the record would be lost, so it is
    // written as a pair of quotes and reads back as the third record.
    const std::vector<std::string> emptied = {""};
    const std::string out = dir_ / "copy.csv";
    ASSERT_TRUE(
        csv::WriteCopy(index, out, [&](int64_t r) { return r == 2 ? &emptied : nullptr; }).written);
    const std::string copy = dir_.Read(out);
    EXPECT_EQ(copy, "\xEF\xBB\xBFname\nAda\n\"\"");
    csv::RecordIndex read_back(copy);
    EXPECT_EQ(read_back.Reach(100), 3);
    std::vector<std::string> fields;
    read_back.Record(2, &fields);
    EXPECT_EQ(fields, emptied);
}

TEST_F(WriteCopyTest, NeverWritesOverAnExistingFile)
{
    const std::string out = dir_.Write("exists.csv", "precious");
    const std::string data = "a\n";
    csv::RecordIndex index(data);
    index.Reach(10);
    // Nothing is replaced here, so the existing file alone makes the copy fail. The last check
    // proves that it was not emptied before the failure was noticed.
    const csv::WriteResult result = csv::WriteCopy(index, out, [](int64_t) { return nullptr; });
    EXPECT_FALSE(result.written);
    EXPECT_NE(result.error.find("cannot create it"), std::string::npos) << result.error;
    EXPECT_EQ(dir_.Read(out), "precious");
}

TEST_F(WriteCopyTest, MappedFileOpensRegularFilesOnly)
{
    const csv::MappedFile mapped = csv::MappedFile::Open(dir_.Write("data.csv", "a,b\n"));
    ASSERT_TRUE(mapped.IsOpen()) << mapped.Error();
    EXPECT_EQ(mapped.Bytes(), "a,b\n");

    // An empty file opens with no bytes and is not an error, so callers must ask IsOpen() and not
    // judge by Bytes().
    const csv::MappedFile empty = csv::MappedFile::Open(dir_.Write("empty.csv", ""));
    EXPECT_TRUE(empty.IsOpen());
    EXPECT_TRUE(empty.Bytes().empty());

    // A folder exists but is refused with a message of its own, different from the one for a path
    // that is not there.
    EXPECT_EQ(csv::MappedFile::Open(dir_.Path().string()).Error(), "it is not a regular file");
    const csv::MappedFile missing = csv::MappedFile::Open(dir_ / "missing.csv");
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_NE(missing.Error().find("cannot open it"), std::string::npos) << missing.Error();
}

} // namespace
