// Rows, columns, counts and sizes out of every range, to the messages and the exports that take
// them: each answers as the grid's rules say (a setter out of range answers the current value and
// changes nothing; counts and positions are clamped), and the grid then keeps its record's
// invariants, paints, scrolls and takes keys as before.
#include "gr1620/support/grid_test.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace grid_tests {
namespace {

// Puts extreme values into a small grid through three tables of cases: window messages, exported
// functions, and windows linked as heading bars. BadArgumentFixture makes a new grid for each
// case, the test body makes the one call under test and compares its answer, and UseAgain then
// drives the same grid as an application would. The queue is pumped between the call and the later
// checks, so that work the call left posted is done by then. Many expected answers are simply the
// state that SetUp leaves, so a change to the row count, column count or width here changes what
// the tables mean.
constexpr int32_t kRows = 20;
constexpr int16_t kCols = 3;
constexpr int16_t kWidth = 60;
constexpr int32_t kMaxRow = std::numeric_limits<int32_t>::max();
constexpr int32_t kMinRow = std::numeric_limits<int32_t>::min();
// A WPARAM is 16 bits here, so -1 travels as 0xFFFF and a receiver that reads it as signed gets -1
// back.
constexpr WPARAM kMinusOne = 0xFFFF;

class BadArgumentFixture : public GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        // Both scroll bars are asked for because UseAgain sends WM_HSCROLL and WM_VSCROLL.
        grid_ = CreateGrid(kChildGrid | WS_VSCROLL | WS_HSCROLL, 240, 120);
        SendMessage(grid_, TBM_SETCOLCOUNT, kCols, 0);
        for (WPARAM c = 0; c < kCols; ++c)
            SendMessage(grid_, TBM_SETCOLWIDTH, c, kWidth);
        // The row count is 32 bits wide and goes in lParam; the column count above fits the 16-bit
        // wParam.
        SendMessage(grid_, TBM_SETROWCOUNT, 0, kRows);
        on_notification_ = [this](const Received& r, TBNOTIFY& nb) {
            if (r.code == TBN_GETCELL) {
                lstrcpy(nb.lpszText, "cell");
                ++cells_;
            }
        };
        // The messages of the setup are dealt with here, so that a case starts from a settled
        // grid.
        desktop_.Pump();
        cells_ = 0;
    }

    // What the application does next: the grid repaints (asking for its cells), scrolls and
    // moves, and its record stays whole.
    void UseAgain()
    {
        // Checked before anything else is done to the grid, so that a record broken by the call
        // itself is told apart from one broken by the later use.
        ExpectRecordInvariants(Record(grid_));
        InvalidateRect(grid_, nullptr, TRUE);
        // UpdateWindow sends WM_PAINT at once instead of leaving it to the queue, so the grid
        // paints with the record as the call left it, before a key or a scroll can change it.
        UpdateWindow(grid_);
        // Keys go to the window with the focus, so this must come before the loop.
        SetFocus(grid_);
        for (const BYTE vk : {VK_DOWN, VK_NEXT, VK_RIGHT, VK_UP, VK_LEFT})
            desktop_.Key(vk);
        SendMessage(grid_, WM_HSCROLL, SB_LINERIGHT, 0);
        SendMessage(grid_, WM_VSCROLL, SB_PAGEDOWN, 0);
        desktop_.Pump();
        ExpectRecordInvariants(Record(grid_));
    }

    // Made anew by SetUp for each case. NoBarLinkTest destroys it in the test body, after which
    // UseAgain must not be called.
    HWND grid_{};
    int cells_ = 0;
};

struct MessageCase {
    const char* name;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
    std::optional<int32_t> result; // none where the answer is the grid's state, checked below
    // Looks at the record after the queue has been pumped; null where the answer alone tells
    // enough.
    std::function<void(const TABLEREC&)> check;
};

void RowsAre(const TABLEREC& rec, int32_t rows)
{
    // The unary plus makes a temporary value, so the macro's reference parameters bind to that and
    // not to the record's field.
    EXPECT_EQ(+rec.lRowCount, rows);
}

// Where a value is refused, the expected answer is the one SetUp left: 20 rows, a width of 60, row
// and column 0, a capacity of 200 columns. Where it is clamped, the answer is the limit: 20 +
// kMaxRow does not fit 32 bits and stops at kMaxRow, while 20 + kMinRow is below zero and gives 0
// rows with the current row at -1. The size setters take what they get and answer it as a signed
// 16-bit number, so 0x8000 comes back as -0x8000.
const MessageCase kMessages[] = {
    // Rows.
    {"RowCountNegativeIsAQuery", TBM_SETROWCOUNT, 0, -5, kRows,
     [](const TABLEREC& rec) { RowsAre(rec, kRows); }},
    {"RowCountLargest", TBM_SETROWCOUNT, 0, kMaxRow, kMaxRow,
     [](const TABLEREC& rec) { EXPECT_EQ(+rec.lMaxTopRow, kMaxRow - rec.nVisibleRows); }},
    {"AddRowsPastTheLargestStopsThere", TBM_ADDROWS, 0, kMaxRow, kMaxRow, nullptr},
    {"AddRowsBelowNoneLeavesNone", TBM_ADDROWS, 0, kMinRow, 0,
     [](const TABLEREC& rec) { EXPECT_EQ(+rec.lCurRow, -1); }},
    {"CurrentRowNegative", TBM_SETCURROW, 0, -5, 0, nullptr},
    {"CurrentRowLowest", TBM_SETCURROW, 0, kMinRow, 0, nullptr},
    {"CurrentRowPastTheEndChangesNothing", TBM_SETCURROW, 0, kMaxRow, 0, nullptr},
    {"CurrentRowJustPastTheEndChangesNothing", TBM_SETCURROW, 0, kRows, 0, nullptr},
    {"TopRowNegativeIsAQuery", TBM_SETTOPROW, 0, -1, 0, nullptr},
    {"TopRowPastTheEndChangesNothing", TBM_SETTOPROW, 0, kMaxRow, 0, nullptr},
    {"RedrawRowNegative", TBM_REDRAWROW, 0, -1, 0, nullptr},
    {"RedrawRowLargest", TBM_REDRAWROW, 0, kMaxRow, 0, nullptr},
    {"RedrawCellFarOff", TBM_REDRAWCELL, 0x7FFF, kMaxRow, 0, nullptr},
    {"RedrawCellLowest", TBM_REDRAWCELL, 0x8000, kMinRow, 0, nullptr},
    // Columns.
    {"ColumnCountNegative", TBM_SETCOLCOUNT, kMinusOne, 0, std::nullopt,
     [](const TABLEREC& rec) { EXPECT_LE(+rec.nColCount, +rec.nColCapacity); }},
    {"ColumnCountPastTheCapacity", TBM_SETCOLCOUNT, 0x7FFF, 0, 200, nullptr},
    {"WidthOfColumnMinusOne", TBM_SETCOLWIDTH, kMinusOne, 50, -1, nullptr},
    {"WidthOfColumnAtTheCapacity", TBM_SETCOLWIDTH, 200, 50, -1, nullptr},
    {"WidthTooWideIsAQuery", TBM_SETCOLWIDTH, 0, 1024, kWidth, nullptr},
    {"WidthNegativeIsAQuery", TBM_SETCOLWIDTH, 0, -1, kWidth, nullptr},
    {"WidthLargestIsAQuery", TBM_SETCOLWIDTH, 0, std::numeric_limits<int32_t>::max(), kWidth,
     nullptr},
    {"GetWidthOfColumnMinusOne", TBM_GETCOLWIDTH, kMinusOne, 0, -1, nullptr},
    {"GetWidthOfColumnAtTheCapacity", TBM_GETCOLWIDTH, 200, 0, -1, nullptr},
    {"WidthInCharactersPastTheCapacity", TBM_SETCOLWIDTHCHARS, 0, 200, kWidth, nullptr},
    {"WidthInCharactersNegative", TBM_SETCOLWIDTHCHARS, 0, -3, kWidth, nullptr},
    {"WidthInCharactersOfColumnMinusOne", TBM_SETCOLWIDTHCHARS, kMinusOne, 3, -1, nullptr},
    {"CurrentColumnMinusOneChangesNothing", TBM_SETCURCOL, kMinusOne, 0, 0, nullptr},
    {"CurrentColumnPastTheEndChangesNothing", TBM_SETCURCOL, 0x7FFF, 0, 0, nullptr},
    {"CapacityZeroIsAQuery", TBM_SETCOLCAPACITY, 0, 0, 200, nullptr},
    {"CapacityPastTheLargestIsAQuery", TBM_SETCOLCAPACITY, 32001, 0, 200, nullptr},
    {"CapacityMinusOneIsAQuery", TBM_SETCOLCAPACITY, kMinusOne, 0, 200, nullptr},
    {"CapacityBelowTheColumns", TBM_SETCOLCAPACITY, 1, 0, 1,
     [](const TABLEREC& rec) { EXPECT_EQ(+rec.nColCount, 1); }},
    // Sizes.
    {"RowHeightZero", TBM_SETROWHEIGHT, 0, 0, 0, nullptr},
    {"RowHeightNegative", TBM_SETROWHEIGHT, kMinusOne, 0, -1, nullptr},
    {"RowHeightLargest", TBM_SETROWHEIGHT, 0x7FFF, 0, 0x7FFF, nullptr},
    {"RowPaddingNegative", TBM_SETROWPADDING, 0x8000, 0, -0x8000, nullptr},
    {"RowPaddingLargest", TBM_SETROWPADDING, 0x7FFF, 0, 0x7FFF, nullptr},
    {"TextMarginNegative", TBM_SETTEXTMARGIN, 0x8000, 0, -0x8000, nullptr},
    {"TextMarginLargest", TBM_SETTEXTMARGIN, 0x7FFF, 0, 0x7FFF, nullptr},
    {"FrameDepthLargest", TBM_SETFRAMEDEPTH, 0x7FFF, 0, 0x7FFF, nullptr},
    {"FrameDepthNegative", TBM_SETFRAMEDEPTH, kMinusOne, 0, -1, nullptr},
    {"LinePenOfNoKind", TBM_SETLINEPEN, 7, 0, -1, nullptr},
    // Windows that are not what the message expects.
    {"NotifyWindowThatIsNone", TBM_SETNOTIFYWND, 0x7777, 0, 0x7777, nullptr},
    {"HeadingThatIsNoWindow", TBM_LINKHEADING, 0, 0x7777, 0, nullptr},
    {"QueryOfNoKind", WM_USER, 'z', 0, 0, nullptr},
};

// Each parameter gets its own fixture object and SetUp, so an extreme value that the grid accepts,
// such as a row height of 0x7FFF, does not reach the next case.
class BadMessageTest : public BadArgumentFixture,
                       public testing::WithParamInterface<MessageCase> {};

TEST_P(BadMessageTest, AnswersByTheRulesAndTheGridGoesOn)
{
    const MessageCase& c = GetParam();
    const LRESULT result = SendMessage(grid_, c.msg, c.wParam, c.lParam);
    if (c.result) {
        EXPECT_EQ(result, *c.result);
    }
    desktop_.Pump();
    // A null in the table becomes an empty std::function, which throws when called, hence the
    // test.
    if (c.check)
        c.check(Record(grid_));
    UseAgain();
}

INSTANTIATE_TEST_SUITE_P(Cases, BadMessageTest, testing::ValuesIn(kMessages), CaseName());

// The exports' counts and positions out of range, on a grid.
struct ExportCase {
    const char* name;
    // Takes the base fixture because the test class is defined after this struct, which is its
    // parameter type; Test() casts back.
    std::function<int16_t(BadArgumentFixture&)> call;
    int16_t result;
};

class BadExportArgumentTest : public BadArgumentFixture,
                              public testing::WithParamInterface<ExportCase> {
public:
    // An ASSERT macro needs a function that returns void, so a failed lookup is recorded with the
    // export's name and the pointer is returned as it is.
    template <class F> F* Find(const char* name) const
    {
        F* f = Export<F>(name);
        EXPECT_NE(f, nullptr) << name;
        return f;
    }
    // The case lambdas stand outside the class and cannot reach the protected grid_.
    HWND Grid() const { return grid_; }
    // A far string that designates nothing: its selector was freed.
    LPCSTR Freed()
    {
        const HGLOBAL block = GlobalAlloc(GMEM_FIXED, 16);
        // The address has to be taken while the block still exists; afterwards only the number is
        // kept.
        const LPCSTR gone(GlobalLock(block).Address());
        GlobalUnlock(block);
        GlobalFree(block);
        return gone;
    }
    // A string with no terminating zero before its segment ends.
    LPCSTR Unterminated()
    {
        const HGLOBAL block = GlobalAlloc(GMEM_FIXED, 16);
        // The block must outlive the call that reads it, so it is freed in TearDown and not here.
        kept_.push_back(block);
        const LPSTR text(GlobalLock(block).Address());
        // All 16 bytes are filled, so a search for the terminating zero finds none in the block.
        std::memset(text.Get(16), 'x', 16);
        return text;
    }
    void TearDown() override
    {
        // By now the test body, UseAgain included, has finished with the strings.
        for (const HGLOBAL block : kept_)
            GlobalFree(block);
        BadArgumentFixture::TearDown();
    }

private:
    std::vector<HGLOBAL> kept_;
};

using Fixture = BadArgumentFixture;
BadExportArgumentTest& Test(Fixture& f)
{
    // The cast is not checked at run time. It holds because the cases of kExports are called only
    // from BadExportArgumentTest, with *this.
    return static_cast<BadExportArgumentTest&>(f);
}

// An answer of 0 means refused, which here only the two counts outside the range of TB_FITTOWINDOW
// get; the other cases expect 1, however odd their arguments.
const ExportCase kExports[] = {
    {"FitToWindowNegative",
     [](Fixture& f) {
         // The decltype gives Find the signature from the header's declaration, so the compiler
         // checks the arguments although the function is looked up by name.
         return Test(f).Find<decltype(TB_FITTOWINDOW)>("TB_FITTOWINDOW")(Test(f).Grid(), -1);
     },
     0},
    {"FitToWindowPastTheLargest",
     [](Fixture& f) {
         // One more than the capacity of 200 columns.
         return Test(f).Find<decltype(TB_FITTOWINDOW)>("TB_FITTOWINDOW")(Test(f).Grid(), 201);
     },
     0},
    {"FitToWindowMoreThanTheColumns",
     [](Fixture& f) {
         // Above the 3 columns in use but within the capacity of 200, so it is accepted, unlike
         // 201.
         return Test(f).Find<decltype(TB_FITTOWINDOW)>("TB_FITTOWINDOW")(Test(f).Grid(), 150);
     },
     1},
    {"BestFitNegativeRows",
     [](Fixture& f) {
         return Test(f).Find<decltype(TB_BESTFIT)>("TB_BESTFIT")(Test(f).Grid(), 0, -5, nullptr);
     },
     1},
    {"BestFitLargestRowsAndExtra",
     [](Fixture& f) {
         // Both arguments are the largest of their type: adding 1 to either already leaves its
         // range.
         return Test(f).Find<decltype(TB_BESTFIT)>("TB_BESTFIT")(Test(f).Grid(), 0x7FFF, kMaxRow,
                                                                 nullptr);
     },
     1},
    {"BestFitNegativeExtra",
     [](Fixture& f) {
         // The lowest 16-bit value, whose negation does not fit 16 bits.
         return Test(f).Find<decltype(TB_BESTFIT)>("TB_BESTFIT")(Test(f).Grid(), -0x8000, 3,
                                                                 nullptr);
     },
     1},
    {"FitHeadingOfNoKind",
     [](Fixture& f) {
         return Test(f).Find<decltype(TB_FITHEADINGTOTABLE)>("TB_FITHEADINGTOTABLE")(Test(f).Grid(),
                                                                                     7, 0x7FFF);
     },
     1},
    {"CacheOfNoSize",
     [](Fixture& f) {
         return Test(f).Find<decltype(TB_STARTCACHE)>("TB_STARTCACHE")(Test(f).Grid(), -5);
     },
     1},
    {"CacheOfTheLargestSize",
     [](Fixture& f) {
         return Test(f).Find<decltype(TB_STARTCACHE)>("TB_STARTCACHE")(Test(f).Grid(), 0x7FFF);
     },
     1},
    {"EditAtACellPastTheEnd",
     [](Fixture& f) {
         return Test(f).Find<decltype(TB_STARTEDITEX)>("TB_STARTEDITEX")(
             Test(f).Grid(), LPCSTR(0), LPCSTR(0), LPCSTR(0), 0, 0x7FFF, kMaxRow);
     },
     1},
    {"EditOfStringsThatDesignateNothing",
     [](Fixture& f) {
         return Test(f).Find<decltype(TB_STARTEDIT)>("TB_STARTEDIT")(
             Test(f).Grid(), Test(f).Freed(), Test(f).Unterminated(), Test(f).Freed(), 0xFFFF);
     },
     1},
    {"SetupWithNegativeCountsAndNoWidths",
     [](Fixture& f) {
         return Test(f).Find<decltype(TB_SETUPTABLE)>("TB_SETUPTABLE")(
             Test(f).Grid(), HWND{}, HWND{}, kMinRow, -1, win16::FarPtr<const int16_t>(0), -1,
             TRUE);
     },
     1},
    {"SetupWithWidthsThatDesignateNothing",
     [](Fixture& f) {
         // The freed address again, now as a pointer to 16-bit widths. The count of 2 passed with
         // it says that there are widths to read.
         const win16::FarPtr<const int16_t> widths(Test(f).Freed().Address());
         return Test(f).Find<decltype(TB_SETUPTABLE)>("TB_SETUPTABLE")(
             Test(f).Grid(), HWND{}, HWND{}, 10, 0x7FFF, widths, 2, FALSE);
     },
     1},
};

TEST_P(BadExportArgumentTest, AnswersByTheRulesAndTheGridGoesOn)
{
    const ExportCase& c = GetParam();
    EXPECT_EQ(c.call(*this), c.result);
    desktop_.Pump();
    UseAgain();
    // Comes last so that a message box raised during the later use fails the case as well as one
    // raised by the call.
    EXPECT_TRUE(desktop_.MessageBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, BadExportArgumentTest, testing::ValuesIn(kExports), CaseName());

// TBM_LINKHEADING naming a window that is no heading bar: the window is sent the link query and
// whatever it answers, the grid goes on, and so does the window, before and after the grid goes.
struct LinkCase {
    const char* name;
    WPARAM which;
    // A function and not a handle, because the table is built before any fixture has made its
    // windows.
    std::function<HWND(HWND grid, HWND parent, HINSTANCE app)> window;
};

const LinkCase kLinks[] = {
    {"ApplicationWindowAsColumnBar", 0, [](HWND, HWND parent, HINSTANCE) { return parent; }},
    {"TheGridItselfAsColumnBar", 0, [](HWND grid, HWND, HINSTANCE) { return grid; }},
    {"TheGridItselfAsRowBar", 1, [](HWND grid, HWND, HINSTANCE) { return grid; }},
    {"AnotherGridAsRowBar", 1,
     [](HWND, HWND parent, HINSTANCE app) {
         const HWND other = CreateWindow(gr1620::kTableClassName, "", kChildGrid, 300, 10, 200, 100,
                                         parent, WordToHandle<HMENU>(kGridId + 1), app, LPVOID(0));
         // Columns and rows make this a working grid, with cells to paint and to click when the
         // test turns to it at the end.
         SendMessage(other, TBM_SETCOLCOUNT, 2, 0);
         SendMessage(other, TBM_SETROWCOUNT, 0, 5);
         return other;
     }},
    {"ButtonAsColumnBar", 0,
     [](HWND, HWND parent, HINSTANCE app) {
         return CreateWindow("BUTTON", "OK", WS_CHILD | WS_VISIBLE, 300, 150, 60, 24, parent,
                             WordToHandle<HMENU>(95), app, LPVOID(0));
     }},
};

class NoBarLinkTest : public BadArgumentFixture, public testing::WithParamInterface<LinkCase> {};

TEST_P(NoBarLinkTest, TheGridAndTheWindowGoOn)
{
    const LinkCase& c = GetParam();
    const HWND window = c.window(grid_, parent_, app_);
    // The handle travels as a 16-bit word in lParam. The answer is 0 for every window in the
    // table, whatever its class.
    EXPECT_EQ(SendMessage(grid_, TBM_LINKHEADING, c.which, HandleToWord(window)), 0);
    desktop_.Pump();
    UseAgain();
    // Column 0 goes from 60 to 90 and the current row to the last, 20 - 1 = 19, while the window
    // is still named as a bar, so both changes run with the link request already made.
    SendMessage(grid_, TBM_SETCOLWIDTH, 0, 90);
    SendMessage(grid_, TBM_SETCURROW, 0, kRows - 1);
    desktop_.Pump();
    ExpectRecordInvariants(Record(grid_));
    // A grid linked to itself leaves no second window to look at once it is destroyed.
    if (window == grid_)
        return;
    DestroyWindow(grid_);
    desktop_.Pump();
    // An ASSERT, since the steps below would otherwise go to a handle that is no longer a window.
    ASSERT_TRUE(IsWindow(window)) << "the linked window outlives the grid";
    InvalidateRect(window, nullptr, TRUE);
    UpdateWindow(window);
    // The window is painted and clicked with the grid gone, so anything it still does on the
    // grid's behalf happens inside the test.
    SendMessage(window, WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5));
    // Pairs with the press above: a button captures the mouse on the press and lets it go on the
    // release.
    SendMessage(window, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    desktop_.Pump();
}

INSTANTIATE_TEST_SUITE_P(Cases, NoBarLinkTest, testing::ValuesIn(kLinks), CaseName());

} // namespace
} // namespace grid_tests
