// The gridview program as make demo runs it: the headless tour writes a screenshot of the
// desktop's size after each step and the log of notifications, and says where they are; a bad
// command line or an unreadable file gets a message and an exit code, not a crash.
#include "gridview/scratch_folder.h"

#include "win16/host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

namespace {

struct ProgramRun {
    int exit_code = -1;
    std::string output; // stdout and stderr
};

ProgramRun RunGridview(const std::string& arguments)
{
    const std::string command = std::string(GRIDVIEW_PROGRAM) + " " + arguments + " 2>&1";
    ProgramRun run;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe))
        run.output += buffer;
    const int status = pclose(pipe);
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class ProgramTest : public testing::Test {
protected:
    gridview_test::ScratchFolder dir_;
};

TEST_F(ProgramTest, HeadlessTourWritesAScreenshotOfTheDesktopPerStepAndTheLog)
{
    const ProgramRun run = RunGridview("--headless --rows 1000 --out " + dir_.Path().string());
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_THAT(run.output, testing::HasSubstr("screenshots are in " + dir_.Path().string() + "/"));

    const std::string text = dir_.Read(dir_ / "notifications.log");
    int width = 0, height = 0;
    const auto size_at = text.find("desktop of ");
    ASSERT_NE(size_at, std::string::npos) << text;
    ASSERT_EQ(std::sscanf(text.c_str() + size_at, "desktop of %d x %d", &width, &height), 2);
    EXPECT_THAT(text, testing::HasSubstr("table TBN_GETCELL"));
    EXPECT_THAT(text, testing::HasSubstr("tour step 1, start"));

    // Every screenshot the program names ("01-start.png, 02-...") is there, at the desktop's
    // size, and its step is noted in the log.
    const auto list = run.output.find(" (");
    ASSERT_NE(list, std::string::npos) << run.output;
    std::stringstream names(run.output.substr(list + 2, run.output.find(')') - list - 2));
    int screenshots = 0;
    for (std::string name; std::getline(names >> std::ws, name, ',');) {
        ++screenshots;
        const std::string png = dir_ / name;
        const std::optional<win16::gdi::Image> image = win16::gdi::ReadPng(png.c_str());
        ASSERT_TRUE(image) << png << " is missing or not a PNG";
        EXPECT_EQ(image->width, width) << png;
        EXPECT_EQ(image->height, height) << png;
        EXPECT_THAT(text, testing::HasSubstr("screenshot " + name)) << "the log notes it";
    }
    EXPECT_GE(screenshots, 5);
}

struct RefusalCase {
    const char* name;
    const char* arguments;
    int exit_code;
    const char* says;
};

const RefusalCase kRefusalCases[] = {
    {"rows_zero", "--rows 0", 2, "--rows takes a number from 1 to 2147483647, not 0"},
    {"rows_too_many", "--rows 2147483648", 2, "--rows takes a number"},
    {"rows_not_a_number", "--rows many", 2, "--rows takes a number"},
    {"unknown_option", "--colour", 2, "unexpected argument --colour"},
    {"missing_file", "--headless /nonexistent/data.csv", 1,
     "/nonexistent/data.csv cannot be shown: cannot open it"},
};

class ProgramRefusalTest : public ProgramTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(ProgramRefusalTest, SaysWhyAndExitsWithItsCode)
{
    const ProgramRun run =
        RunGridview(std::string(GetParam().arguments) + " --out " + dir_.Path().string());
    EXPECT_EQ(run.exit_code, GetParam().exit_code) << run.output;
    EXPECT_THAT(run.output, testing::HasSubstr(GetParam().says));
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgramRefusalTest, testing::ValuesIn(kRefusalCases),
                         [](const auto& c) { return std::string(c.param.name); });

} // namespace
