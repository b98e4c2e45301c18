// Focus, activation and drop acceptance of a table: the focus notifications (not for the table's
// own children), the click that focuses before it selects, the focus frame taken off the screen
// in the colours it was drawn in and only where the library knows it is, the end of tracking,
// and the answers to a drag in progress.
#include "gr1620/paint/paint_test.h"

#include "win16/harness.h"
#include "win16/shell.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace grid_tests {
namespace {

// Public, for the cases' set-up steps.
class FocusTest : public PaintTest {
public:
    // A painted grid of 100 rows and three columns of 100 with (2, 1) current, beside an edit
    // control that holds the focus; both are tab stops.
    HWND MakeFocusGrid(int32_t rows = 100)
    {
        other_ = CreateWindow("EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 200, 100, 20,
                              parent_, WordToHandle<HMENU>(5), app_, LPVOID(0));
        SetFocus(other_);
        grid_ = MakeGrid(rows, 3, {100, 100, 100});
        SetWindowLong(grid_, GWL_STYLE, GetWindowLong(grid_, GWL_STYLE) | WS_TABSTOP);
        rec_ = &Record(grid_);
        rec_->lCurRow = 2;
        rec_->nCurCol = 1;
        FullPaint(grid_);
        desktop_.Pump();
        received_.clear();
        return grid_;
    }

    // The grid gets the focus and paints its frame.
    void FocusAndPaint()
    {
        SetFocus(grid_);
        desktop_.Pump();
        ASSERT_TRUE(gr1620::core::FocusOf(grid_)) << "the paint drew the frame";
        received_.clear();
    }

    std::vector<WORD> FocusCodes() const
    {
        std::vector<WORD> codes;
        for (const Received& r : received_) {
            if (r.code == TBN_SETFOCUS || r.code == TBN_KILLFOCUS)
                codes.push_back(r.code);
        }
        return codes;
    }

    bool IsInvalid() const { return GetUpdateRect(grid_, nullptr, FALSE) != 0; }

    using PaintTest::CreateGrid;
    using PaintTest::desktop_;
    HWND other_{};
    HWND grid_{};
    TABLEREC* rec_ = nullptr;
};

TEST_F(FocusTest, TabbingInAndOutTellsTheParentWithTheCurrentCell)
{
    MakeFocusGrid();
    desktop_.SetMessageFilter([this](MSG* msg) { return IsDialogMessage(parent_, msg) != 0; });

    desktop_.Key(VK_TAB);
    ASSERT_EQ(GetFocus(), grid_);
    const std::vector<Received> set = ReceivedOf(TBN_SETFOCUS);
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(+set[0].block.lRow, 2);
    EXPECT_EQ(+set[0].block.nCol, 1);
    EXPECT_EQ(+rec_->fHasFocus, 1);

    desktop_.Key(VK_TAB);
    desktop_.SetMessageFilter(nullptr);
    ASSERT_EQ(GetFocus(), other_);
    const std::vector<Received> killed = ReceivedOf(TBN_KILLFOCUS);
    ASSERT_EQ(killed.size(), 1u);
    EXPECT_EQ(+killed[0].block.lRow, 2);
    EXPECT_EQ(+killed[0].block.nCol, 1);
    EXPECT_EQ(+rec_->fHasFocus, 0);
    ExpectNoFocusFrameLeft(grid_);
}

// The focus notifications fill the code and the current cell only: wData and lData reach the
// parent as the previous notification left them.
TEST_F(FocusTest, TheFocusNotificationsLeaveWDataAndLDataAlone)
{
    MakeFocusGrid();
    TBNOTIFY& nb = Block();
    nb.wData = 1234;
    nb.lData = 0x00ABCDEF;
    SetFocus(grid_);
    SetFocus(other_);
    const std::vector<WORD> codes = FocusCodes();
    ASSERT_EQ(codes, (std::vector<WORD>{TBN_SETFOCUS, TBN_KILLFOCUS}));
    for (const Received& r : received_) {
        if (r.code != TBN_SETFOCUS && r.code != TBN_KILLFOCUS)
            continue;
        EXPECT_EQ(+r.block.wData, 1234) << "code " << r.code;
        EXPECT_EQ(+r.block.lData, 0x00ABCDEF) << "code " << r.code;
        EXPECT_EQ(+r.block.lRow, 2);
        EXPECT_EQ(+r.block.nCol, 1);
    }
}

TEST_F(FocusTest, FocusMovingToTheTablesOwnChildAndBackTellsNothing)
{
    MakeFocusGrid();
    FocusAndPaint();
    const HWND child = CreateWindow("EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 18, grid_,
                                    WordToHandle<HMENU>(9), app_, LPVOID(0));
    SetFocus(child);
    EXPECT_EQ(+rec_->fHasFocus, 0);
    SetFocus(grid_);
    EXPECT_EQ(+rec_->fHasFocus, 1);
    EXPECT_TRUE(FocusCodes().empty());
}

TEST_F(FocusTest, AClickFocusesTheGridBeforeTheButtonArrives)
{
    MakeFocusGrid();
    harness::MessageSpy spy(grid_);
    POINT pt{150, 5};
    ClientToScreen(grid_, &pt);
    desktop_.Click(pt);
    EXPECT_EQ(GetFocus(), grid_);
    const std::vector<std::string> names = spy.Names();
    const auto focus = std::find(names.begin(), names.end(), "WM_SETFOCUS");
    const auto press = std::find(names.begin(), names.end(), "WM_LBUTTONDOWN");
    ASSERT_NE(focus, names.end());
    ASSERT_NE(press, names.end());
    EXPECT_LT(focus, press);
    EXPECT_EQ(+rec_->lCurRow, 0);
    EXPECT_EQ(+rec_->nCurCol, 1);
}

// The picture of the reference page: a click on a cell of an unfocused grid focuses it, makes the
// cell current and frames it.
TEST_F(FocusTest, AClickFramesTheClickedCell)
{
    MakeFocusGrid();
    POINT pt{250, 60};
    ClientToScreen(grid_, &pt);
    desktop_.Click(pt);
    const std::optional<RECT> frame = gr1620::core::FocusOf(grid_);
    ASSERT_TRUE(frame);
    EXPECT_EQ(*frame, (RECT{201, 54, 300, 72})) << "row 3, column 2, up to the client edge";
    EXPECT_NE(Pixel(grid_, 201, 60), Pixel(grid_, 202, 60)) << "the dotted left edge";
    RECT area{};
    GetWindowRect(grid_, &area);
    const std::string path = testing::TempDir() + "mouse-focus.png";
    EXPECT_TRUE(desktop_.WritePng(path.c_str(), area));
}

TEST_F(FocusTest, LosingTheFocusErasesTheFrameInTheTablesColours)
{
    MakeFocusGrid();
    rec_->rgbBack = RGB(255, 255, 192);
    rec_->rgbText = RGB(0, 96, 0);
    FullPaint(grid_);
    FocusAndPaint();
    const std::vector<win16::gdi::TraceRecord> trace = Traced([this] { SetFocus(other_); });
    EXPECT_EQ(CallsOf(trace, "DrawFocusRect").size(), 1u);
    EXPECT_FALSE(gr1620::core::FocusOf(grid_));
    EXPECT_FALSE(IsInvalid()) << "nothing is invalidated";
    ExpectNoFocusFrameLeft(grid_);
}

TEST_F(FocusTest, AGridWithoutRowsLosesTheFocusWithoutDrawing)
{
    MakeFocusGrid(0);
    SetFocus(grid_);
    desktop_.Pump();
    // The parent takes the focus: it draws nothing of its own then.
    const std::vector<win16::gdi::TraceRecord> trace = Traced([this] { SetFocus(parent_); });
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(FocusCodes(), std::vector<WORD>({TBN_SETFOCUS, TBN_KILLFOCUS}));
}

// The paint that WM_SETFOCUS asked for never came: there is no frame to take off.
struct UnpaintedCase {
    const char* name;
    std::function<void(FocusTest&)> before;
};

class UnpaintedFocusTest : public FocusTest, public testing::WithParamInterface<UnpaintedCase> {};

TEST_P(UnpaintedFocusTest, LosingItLeavesNoFrame)
{
    MakeFocusGrid();
    if (GetParam().before)
        GetParam().before(*this);
    SetFocus(grid_);
    SetFocus(other_);
    EXPECT_FALSE(gr1620::core::FocusOf(grid_));
    desktop_.Pump();
    ExpectNoFocusFrameLeft(grid_);
}

const UnpaintedCase kUnpainted[] = {
    {"AFirstFocus", nullptr},
    {"AfterAFocusedPaintAndALoss",
     [](FocusTest& t) {
         t.FocusAndPaint();
         SetFocus(t.other_);
     }},
    {"WhileAnotherGridShowsItsFrame",
     [](FocusTest& t) {
         const HWND second = t.CreateGrid(kChildGrid, 200, 60);
         SendMessage(second, TBM_SETCOLCOUNT, 2, 0);
         SendMessage(second, TBM_SETROWCOUNT, 0, 5);
         SetFocus(second);
         t.desktop_.Pump();
     }},
};

INSTANTIATE_TEST_SUITE_P(Focus, UnpaintedFocusTest, testing::ValuesIn(kUnpainted), CaseName());

// TBM_CLEARCURROW repaints the former current row without a current cell: its frame is painted
// over, and the library must not erase it again when the focus goes.
struct ClearCase {
    const char* name;
    int16_t row_select;
};

class ClearCurRowTest : public FocusTest, public testing::WithParamInterface<ClearCase> {};

TEST_P(ClearCurRowTest, TheFrameGoesWithTheRow)
{
    MakeFocusGrid();
    rec_->fRowSelect = GetParam().row_select;
    FullPaint(grid_);
    FocusAndPaint();

    EXPECT_EQ(SendMessage(grid_, TBM_CLEARCURROW, 0, 0), 1);

    EXPECT_EQ(+rec_->lCurRow, -1);
    for (const RowCol& cell : Requested())
        EXPECT_EQ(cell.row, 2) << "only the former current row is repainted";
    EXPECT_EQ(Requested().size(), 3u);
    EXPECT_FALSE(gr1620::core::FocusOf(grid_));
    SetFocus(other_);
    ExpectNoFocusFrameLeft(grid_);
}

const ClearCase kClears[] = {{"OneCell", 0}, {"WholeRowSelection", 1}};

INSTANTIATE_TEST_SUITE_P(Modes, ClearCurRowTest, testing::ValuesIn(kClears), CaseName());

TEST_F(FocusTest, LosingTheFocusEndsTrackingSilently)
{
    MakeFocusGrid();
    FocusAndPaint();
    SendMessage(grid_, TBM_SETTRACKING, 1, 0);
    SetFocus(other_);
    EXPECT_EQ(+rec_->fTracking, 0);
    EXPECT_EQ(GetCapture(), HWND{});
    desktop_.Advance(300);
    EXPECT_TRUE(ReceivedOf(TBN_TRACK).empty());
}

TEST_F(FocusTest, ANewGridAnswersTheDropQuestions)
{
    MakeFocusGrid();
    EXPECT_EQ(SendMessage(grid_, TBM_QUERYDROP, 0, 0), 0);
    EXPECT_EQ(SendMessage(grid_, WM_QUERYDROPOBJECT, 0, 0), 0);
    EXPECT_EQ(AsDword(SendMessage(grid_, WM_DROPOBJECT, 0, 0)), DRAG_FILE);
    SendMessage(grid_, TBM_SETACCEPTDROPS, 1, 0);
    EXPECT_EQ(SendMessage(grid_, TBM_QUERYDROP, 0, 0), 1);
    EXPECT_EQ(SendMessage(grid_, WM_QUERYDROPOBJECT, 0, 0), 1);
    EXPECT_EQ(AsDword(SendMessage(grid_, WM_DROPOBJECT, 0, 0)), DRAG_FILE);
}

TEST_F(FocusTest, TheDropAnswersAreFAcceptDropsSignExtended)
{
    MakeFocusGrid();
    rec_->fAcceptDrops = -1; // written into the record by the application
    EXPECT_EQ(SendMessage(grid_, TBM_QUERYDROP, 0, 0), -1);
    EXPECT_EQ(SendMessage(grid_, WM_QUERYDROPOBJECT, 0, 0), -1);
    EXPECT_EQ(SendMessage(grid_, WM_USER, TBQ_ACCEPTSDROPS, 0), -1);
    rec_->fAcceptDrops = 0;
    EXPECT_EQ(AsDword(SendMessage(grid_, WM_DROPOBJECT, 0, 0)), DRAG_FILE);
}

TEST_F(FocusTest, TheShellDropsFilesOnlyOnAGridThatAcceptsThem)
{
    MakeFocusGrid();
    POINT pt{150, 40};
    ClientToScreen(grid_, &pt);
    EXPECT_FALSE(desktop_.DropFiles(pt, {"C:\\A.TXT"}));
    EXPECT_TRUE(ReceivedOf(TBN_DROP).empty());

    SendMessage(grid_, TBM_SETACCEPTDROPS, 1, 0);
    EXPECT_TRUE(desktop_.DropFiles(pt, {"C:\\A.TXT", "C:\\B.TXT"}));
    const std::vector<Received> dropped = ReceivedOf(TBN_DROP);
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(+dropped[0].block.wData, 2);
    EXPECT_EQ(+dropped[0].block.lRow, 2);
    EXPECT_EQ(+dropped[0].block.nCol, 1);
}

TEST_F(FocusTest, AParentThatDestroysTheGridOnTheFocusNotificationIsSurvived)
{
    MakeFocusGrid();
    on_notification_ = [this](const Received& r, TBNOTIFY&) {
        if (r.code == TBN_SETFOCUS || r.code == TBN_KILLFOCUS)
            DestroyWindow(grid_);
    };
    SetFocus(grid_);
    EXPECT_FALSE(IsWindow(grid_));
    desktop_.Pump();
}

TEST_F(FocusTest, AParentThatDestroysTheGridWhenAClickFocusesItIsSurvived)
{
    MakeFocusGrid();
    on_notification_ = [this](const Received& r, TBNOTIFY&) {
        if (r.code == TBN_SETFOCUS)
            DestroyWindow(grid_);
    };
    POINT pt{150, 5};
    ClientToScreen(grid_, &pt);
    desktop_.Click(pt);
    EXPECT_FALSE(IsWindow(grid_));
    EXPECT_TRUE(ReceivedOf(TBN_LBUTTON).empty());
}

} // namespace
} // namespace grid_tests
