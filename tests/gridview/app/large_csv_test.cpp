// A CSV file of 5,000,000 lines opens at once: showing its first screen indexes the rows the
// screen shows and reads the bytes they hold, not the file.
#include "session_fixture.h"

#include <cstdio>

namespace gridview_test {
namespace {

constexpr int kLines = 5000000;

TEST_F(SessionTest, FiveMillionLinesShowTheirFirstScreenIndexingOnlyWhatItShows)
{
    const std::filesystem::path path = dir_ / "large.csv";
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("id,label\n", f);
        for (int i = 1; i < kLines; ++i)
            std::fprintf(f, "%d,r%d\n", i, i % 97);
        std::fclose(f);
    }
    const auto file_bytes = std::filesystem::file_size(path);
    gridview::Options options;
    options.csv_path = path.string();
    const gridview::App& app = Start(options);

    const int32_t visible = VisibleRows();
    EXPECT_GE(app.csv->KnownRows(), visible);
    EXPECT_LE(app.csv->KnownRows(), visible + 1);
    EXPECT_LT(app.csv->Index().BytesScanned(), file_bytes / 10000)
        << app.csv->Index().BytesScanned() << " of " << file_bytes << " bytes read";
    EXPECT_FALSE(app.csv->AllKnown());
}

} // namespace
} // namespace gridview_test
