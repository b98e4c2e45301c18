// The diagnostic sink: faults stop with one line, checks of the platform's invariants are always
// on, and application errors that Windows let pass are reported once per kind.
#include "win16/kernel.h"
#include "win16/kernel/diagnostics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using testing::HasSubstr;

// Checks the text that fatal stops, failed checks and application error reports write to the error
// stream. Cases that end the process run as death tests in a child process; the others capture the
// stream or look at side effects.
TEST(DiagnosticsDeathTest, AFaultStopsWithItsOneLine)
{
    EXPECT_DEATH(win16::Fatal("out of %s for %u bytes", "memory", 12u),
                 "^win16: out of memory for 12 bytes\n$");
}

TEST(DiagnosticsDeathTest, AFailedCheckNamesItsConditionAndWhere)
{
    const int depth = 3;
    // The directory before the file name depends on the build, so the pattern leaves it open.
    EXPECT_DEATH(WIN16_CHECK(depth == 0, "depth %d left", depth),
                 "win16: internal check failed: depth 3 left \\(depth == 0, "
                 ".*diagnostics_test.cpp:[0-9]+\\)");
}

TEST(DiagnosticsTest, AHoldingCheckCostsNothingButItsCondition)
{
    int evaluated = 0;
    // A macro that repeated its condition would increment twice and fail the comparison below.
    WIN16_CHECK(++evaluated == 1, "evaluated once");
    EXPECT_EQ(evaluated, 1);
}

TEST(DiagnosticsTest, AnApplicationErrorIsReportedOncePerKind)
{
    testing::internal::CaptureStderr();
    win16::ReportApplicationError("ReportOnce(%d): first kind", 1);
    // The format string makes the kind, not the finished text: this call differs only in its
    // number and stays silent.
    win16::ReportApplicationError("ReportOnce(%d): first kind", 2);
    win16::ReportApplicationError("ReportOnce(%d): second kind", 3);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "win16: application error (reported once): ReportOnce(1): first kind\n"
              "win16: application error (reported once): ReportOnce(3): second kind\n");
}

TEST(DiagnosticsTest, FreeingABlockTwiceIsReportedAndAnsweredAsWindowsDid)
{
    const HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 16);
    ASSERT_FALSE(IsNullHandle(h));
    EXPECT_EQ(GlobalFree(h), HGLOBAL{});
    // Capture starts after the valid free. The report appears only if this process hasn't already
    // reported the same kind.
    testing::internal::CaptureStderr();
    EXPECT_EQ(GlobalFree(h), h) << "the handle names no block any more";
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("application error (reported once): GlobalFree("));
}

} // namespace
