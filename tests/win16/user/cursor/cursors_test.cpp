// The system cursors: their handles, SetCursor and the cursor position.
#include "win16/user/user_fixture.h"

namespace user_test {
namespace {

// Loading by number and by MAKEINTRESOURCE must give the same handle, while an unknown id or a
// name gives a null one.
TEST(CursorTest, SystemCursorsHaveStableDistinctHandles)
{
    harness::Desktop desktop(100, 100);
    const WORD ids[] = {IDC_ARROW, IDC_IBEAM, IDC_WAIT, IDC_CROSS, IDC_SIZEWE, IDC_SIZENS};
    std::vector<HCURSOR> handles;
    for (WORD id : ids) {
        const HCURSOR h = LoadCursor(HINSTANCE{}, id);
        EXPECT_NE(h, HCURSOR{}) << id;
        EXPECT_EQ(LoadCursor(HINSTANCE{}, MAKEINTRESOURCE(id)), h)
            << "loading again answers the same";
        handles.push_back(h);
    }
    // Sorting brings equal handles next to each other, so adjacent_find finds a duplicate anywhere
    // in the list.
    std::sort(handles.begin(), handles.end());
    EXPECT_EQ(std::adjacent_find(handles.begin(), handles.end()), handles.end());
    EXPECT_EQ(LoadCursor(HINSTANCE{}, WORD{1234}), HCURSOR{});
    EXPECT_EQ(LoadCursor(HINSTANCE{}, "NAMED"), HCURSOR{});
}

TEST(CursorTest, SetCursorAnswersThePreviousOneAndCursorPositionStaysOnTheScreen)
{
    harness::Desktop desktop(100, 80);
    const HCURSOR arrow = LoadCursor(HINSTANCE{}, IDC_ARROW);
    const HCURSOR beam = LoadCursor(HINSTANCE{}, IDC_IBEAM);
    // The arrow is the cursor in place before the first SetCursor.
    EXPECT_EQ(GetCursor(), arrow);
    EXPECT_EQ(SetCursor(beam), arrow);
    EXPECT_EQ(SetCursor(HCURSOR{}), beam);
    EXPECT_EQ(GetCursor(), HCURSOR{}) << "hidden";
    SetCursorPos(30, 40);
    POINT pt;
    GetCursorPos(&pt);
    EXPECT_EQ(pt, (POINT{30, 40}));
    // Each coordinate is clamped on its own. On a screen of 100 by 80, -5 becomes 0 and 500
    // becomes 79, the last row.
    SetCursorPos(-5, 500);
    GetCursorPos(&pt);
    EXPECT_EQ(pt, (POINT{0, 79}));
    // A null pointer must be accepted without a crash.
    GetCursorPos(nullptr);
}

} // namespace
} // namespace user_test
