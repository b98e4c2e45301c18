// The call trace: which calls are recorded, on which DCs, with which arguments.
#include "win16/gdi/gdi_fixture.h"

namespace {

using namespace gdi_test;
using TraceTest = GdiTest;

// Turns tracing on for one DC or for all, makes a few calls, and compares the records in call
// order. TraceRecords refers to the log as it stands, while TakeTrace hands the records over and
// leaves the log empty. The fixture clears the log and switches off tracing for all DCs before
// each test, so the counts start at zero.
TEST_F(TraceTest, OnlyTracedDCsAreRecorded)
{
    HDC other = GetDC(HWND{});
    win16::gdi::EnableTrace(hdc_);
    MoveToEx(other, 1, 1, nullptr);
    LineTo(other, 5, 1);
    MoveToEx(hdc_, 2, 3, nullptr);
    LineTo(hdc_, 9, 3);
    const auto& trace = win16::gdi::TraceRecords();
    ASSERT_EQ(trace.size(), 2u);
    EXPECT_EQ(trace[0].hdc, hdc_);
    // MoveToEx is recorded under the name MoveTo.
    EXPECT_STREQ(trace[0].call, "MoveTo");
    EXPECT_STREQ(trace[1].call, "LineTo");
    EXPECT_EQ(trace[1].Arg("x"), 9);
    // The record holds the line's start as well, here the x set by the MoveToEx before it.
    EXPECT_EQ(trace[1].Arg("from_x"), 2);
    EXPECT_EQ(trace[1].Arg("nonexistent"), std::nullopt);
    win16::gdi::EnableTrace(hdc_, false);
    LineTo(hdc_, 1, 1);
    // Turning tracing off stops new records but keeps the old ones.
    EXPECT_EQ(win16::gdi::TraceRecords().size(), 2u);
    ReleaseDC(HWND{}, other);
}

TEST_F(TraceTest, TracingEveryDCReachesDCsMadeLater)
{
    win16::gdi::EnableTraceAll();
    HDC memory = CreateCompatibleDC(hdc_);
    SetBkColor(memory, kRed);
    const RECT rc = Rect(1, 2, 3, 4);
    FillRect(memory, &rc, HandleCast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    const std::vector<win16::gdi::TraceRecord> trace = win16::gdi::TakeTrace();
    // Making the DC leaves no record; only the two calls on it do.
    ASSERT_EQ(trace.size(), 2u);
    EXPECT_STREQ(trace[0].call, "SetBkColor");
    EXPECT_EQ(trace[0].Arg("value"), static_cast<LONG>(kRed));
    EXPECT_STREQ(trace[1].call, "FillRect");
    EXPECT_EQ(*trace[1].rect, rc);
    EXPECT_TRUE(win16::gdi::TraceRecords().empty()) << "taken";
    DeleteDC(memory);
}

TEST_F(TraceTest, CallsGdiMakesForItselfAreNotRecorded)
{
    win16::gdi::EnableTrace(hdc_);
    RECT rc = Rect(0, 0, 60, 40);
    DrawText(hdc_, "two\nlines", -1, &rc, DT_LEFT);
    TextOut(hdc_, 0, 0, "one", 3);
    const auto& trace = win16::gdi::TraceRecords();
    // Two lines of text still give one DrawText record, with the string as the caller passed it.
    ASSERT_EQ(trace.size(), 2u);
    EXPECT_STREQ(trace[0].call, "DrawText");
    EXPECT_EQ(trace[0].text, "two\nlines");
    EXPECT_EQ(*trace[0].rect, rc);
    EXPECT_STREQ(trace[1].call, "TextOut");
    EXPECT_EQ(trace[1].text, "one");
}

TEST_F(TraceTest, SelectionsClippingAndStatesAreRecorded)
{
    win16::gdi::EnableTrace(hdc_);
    HPEN pen = CreatePen(PS_SOLID, 1, kRed);
    HPEN old = SelectObject(hdc_, pen);
    SaveDC(hdc_);
    IntersectClipRect(hdc_, 1, 2, 3, 4);
    RestoreDC(hdc_, -1);
    SelectObject(hdc_, old);
    DeleteObject(pen);
    const auto& trace = win16::gdi::TraceRecords();
    // CreatePen and DeleteObject take no DC and are not recorded; the fifth record is the
    // selection of the old pen.
    ASSERT_EQ(trace.size(), 5u);
    EXPECT_STREQ(trace[0].call, "SelectObject");
    EXPECT_EQ(trace[0].Arg("object"), HandleToWord(pen));
    EXPECT_STREQ(trace[1].call, "SaveDC");
    EXPECT_STREQ(trace[2].call, "IntersectClipRect");
    EXPECT_EQ(*trace[2].rect, Rect(1, 2, 3, 4));
    EXPECT_STREQ(trace[3].call, "RestoreDC");
    EXPECT_EQ(trace[3].Arg("saved"), -1);
}

} // namespace
