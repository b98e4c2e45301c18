// A CSV file as gridview's table: its columns, its rows as far as they are reached, the problems
// it reports, and the copy with the edits.
#include "gridview/csv_table.h"

#include "gridview/scratch_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using gridview::CsvTable;

// Checks a CSV file as a table that is read on demand: opening takes the header record, Reach
// extends the known rows, and Value reads a cell, giving an empty string where there is none. Each
// table is opened from bytes written to a scratch folder, so refusals and saved copies involve
// real files. A problem in the data does not fail a read; it is held until TakeProblem hands it
// over.
class CsvTableTest : public testing::Test {
protected:
    std::unique_ptr<CsvTable> Open(const std::string& bytes)
    {
        std::string error;
        std::unique_ptr<CsvTable> table = CsvTable::Open(dir_.Write("t.csv", bytes), &error);
        // EXPECT and not ASSERT, which returns without a value and so cannot stand in a function
        // that returns one.
        EXPECT_TRUE(table) << error;
        return table;
    }

    gridview_test::ScratchFolder dir_;
};

struct RefusalCase {
    const char* name;
    const char* file;  // under the test's folder; null for the folder itself
    const char* bytes; // null: the file is not made
    const char* reason;
};

const RefusalCase kRefusalCases[] = {
    {"missing_file", "missing.csv", nullptr, "cannot be shown: cannot open it: No such file"},
    {"empty_file", "empty.csv", "", "is empty: it has no record to name the columns."},
    {"a_folder", nullptr, nullptr, "cannot be shown: it is not a regular file."},
};

class CsvRefusalTest : public CsvTableTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(CsvRefusalTest, SaysWhyInASentenceNamingTheFile)
{
    const RefusalCase& c = GetParam();
    std::string path = c.file ? dir_ / c.file : dir_.Path().string();
    // Tests the pointer, not the length: the empty file is still written, while a null leaves the
    // path without a file.
    if (c.bytes)
        path = dir_.Write(c.file, c.bytes);
    std::string error;
    EXPECT_EQ(CsvTable::Open(path, &error), nullptr);
    EXPECT_THAT(error, testing::StartsWith(path + " "));
    EXPECT_THAT(error, testing::HasSubstr(c.reason));
}

INSTANTIATE_TEST_SUITE_P(Cases, CsvRefusalTest, testing::ValuesIn(kRefusalCases),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(CsvTableTest, FirstRecordNamesTheColumns)
{
    const auto table = Open("id,\"name, full\",x\n1,Ada,y\n");
    ASSERT_EQ(table->Columns().size(), 3u);
    EXPECT_EQ(table->Columns()[1].title, "name, full");
    EXPECT_EQ(table->Columns()[1].kind, gridview::ColumnKind::Text);
    EXPECT_EQ(table->KnownRows(), 0) << "opening reads the first record only";
}

TEST_F(CsvTableTest, ColumnsStopAtWhatAGridHasRoomFor)
{
    std::string header = "c0";
    for (int i = 1; i < 250; ++i)
        header += ",c" + std::to_string(i);
    EXPECT_EQ(Open(header + "\n")->Columns().size(), CsvTable::kMaxColumns);
}

TEST_F(CsvTableTest, RowsAreReachedOnRequestAndShortRowsHaveEmptyCells)
{
    const auto table = Open("a,b\n1,2\n3\n5,6,7\n");
    // Reach gives the number of rows known afterwards: 2 here, but 3 when asked for 10, as the
    // file ends there.
    EXPECT_EQ(table->Reach(2), 2);
    EXPECT_FALSE(table->AllKnown());
    // Column first, then row, both from 0 and without the header record.
    EXPECT_EQ(table->Value(1, 0), "2");
    EXPECT_EQ(table->Value(1, 1), "") << "row 1 has one field";
    EXPECT_EQ(table->Value(0, 5), "") << "a row not reached reads empty";
    EXPECT_EQ(table->Reach(10), 3);
    EXPECT_TRUE(table->AllKnown());
    EXPECT_EQ(table->Value(2, 2), "7");
}

TEST_F(CsvTableTest, FirstProblemIsReportedOnceWithItsLine)
{
    const auto table = Open("a,b\n1,2\n\"x\ny\"z,3\n\"open\n");
    table->Reach(10);
    // Reaching rows does not yet report faults inside them; reading a cell of the faulty row does.
    EXPECT_FALSE(table->TakeProblem());
    table->Value(0, 1);
    EXPECT_EQ(table->TakeProblem(), "line 3: text follows the closing quote of a field.");
    table->Value(0, 2);
    EXPECT_FALSE(table->TakeProblem()) << "one problem is enough to tell";
    EXPECT_EQ(table->Value(0, 1), "x\nyz");
}

TEST_F(CsvTableTest, CopyHoldsTheEditsAndTheRestAsItWas)
{
    const std::string original = "name,amount\r\nAda,1\r\nBob,2\r\nCy,3";
    const auto table = Open(original);
    // Asks for one row only, so the edits and the copy below must also work for rows not asked
    // for.
    table->Reach(1);
    gridview::Table edited(*table);
    edited.Store(1, 0, "10, more");
    edited.Store(0, 2, "Cyd");
    edited.Store(3, 2, "extra");
    const std::string out = dir_ / "copy.csv";
    const csv::WriteResult result = table->SaveCopy(out, edited);
    ASSERT_TRUE(result.written) << result.error;
    // The comma brings quotes, the edit in column 3 puts an empty field before it, and the last
    // row still has no line end.
    EXPECT_EQ(dir_.Read(out), "name,amount\r\nAda,\"10, more\"\r\nBob,2\r\nCyd,3,,extra");
    EXPECT_EQ(dir_.Read(dir_ / "t.csv"), original) << "the input is never written";
    EXPECT_FALSE(table->SaveCopy(out, edited).written) << "nor is a file that exists";
}

} // namespace
