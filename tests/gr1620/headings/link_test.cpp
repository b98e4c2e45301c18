// Linking bars to tables, the hook, drop and edit-window messages, the appearance messages, and
// the bars drawn beside their table.
#include "gr1620/headings/heading_test.h"

#include "win16/host.h"

#include <cstring>
#include <string>
#include <vector>

namespace grid_tests {
namespace {

using LinkTest = HeadingTest;

// Checks both ends of the link between a table and its heading bars, then the messages by which a
// table passes work on or changes its looks. MakeGrid starts each of its tests with both bars
// linked: the table keeps the bar's window, which TBM_GETHEADING answers, and the bar's record
// points to the table's record in lpTable. That pointer has to be cleared when either side is
// replaced or destroyed, since the bar reads the table through it when painting. Forwarding is
// watched with message spies, and stored settings are read straight from the records.
TEST_F(LinkTest, ABarReplacedByAnotherIsUnlinked)
{
    MakeGrid(10);
    const HWND second = MakeBar(TBS_HEADING, 0, 300, 200, 20, 95);
    EXPECT_EQ(SendMessage(grid_, TBM_LINKHEADING, 0, HandleToWord(second)), 0);
    EXPECT_TRUE(Heading(col_bar_).lpTable.IsNull()) << "no pointer into the table's record is kept";
    EXPECT_EQ(Heading(second).lpTable.Address(), RecordAddress(grid_).Address());
    EXPECT_EQ(SendMessage(grid_, TBM_GETHEADING, 0, 0), HandleToWord(second));
}

TEST_F(LinkTest, ATablesEndUnlinksBothBarsWhichNoLongerReadItsRecord)
{
    MakeGrid(10);
    // The bars are children of the parent and not of the table, so they outlive it. The table
    // therefore has to clear their pointers before its record is freed.
    DestroyWindow(grid_);
    EXPECT_TRUE(Heading(col_bar_).lpTable.IsNull());
    EXPECT_TRUE(Heading(row_bar_).lpTable.IsNull());
    // A record freed under a bar would be a protection fault here.
    RepaintBar(col_bar_);
    RepaintBar(row_bar_);
    EXPECT_TRUE(received_.empty()) << "an unlinked bar has no table to ask for its headings";
}

TEST_F(LinkTest, ATablesEndLeavesABarAnotherTableTookOver)
{
    MakeGrid(10);
    const HWND other = CreateGrid(kChildGrid, 200, 100, 96);
    SendMessage(other, TBM_SETROWCOUNT, 0, 5);
    // The link moves to the other table while the first one still lives and once had this bar.
    // When the first is destroyed below, it must unlink only a bar that still points to it: the
    // column bar loses its pointer and the row bar keeps the new one.
    SendMessage(other, TBM_LINKHEADING, 5, HandleToWord(row_bar_)); // 5: the row role
    EXPECT_EQ(SendMessage(other, TBM_GETHEADING, 1, 0), HandleToWord(row_bar_));
    DestroyWindow(grid_);
    EXPECT_EQ(Heading(row_bar_).lpTable.Address(), RecordAddress(other).Address());
    EXPECT_TRUE(Heading(col_bar_).lpTable.IsNull());
    received_.clear();
    RepaintBar(row_bar_);
    EXPECT_FALSE(From(row_bar_, TBN_GETCELL).empty());
}

TEST_F(LinkTest, AWindowThatIsNoBarJustReceivesTheLink)
{
    MakeGrid(10);
    const HWND other = CreateGrid(kChildGrid, 200, 100, 96);
    EXPECT_EQ(SendMessage(grid_, TBM_LINKHEADING, 1, HandleToWord(other)), 0);
    EXPECT_EQ(SendMessage(grid_, TBM_GETHEADING, 1, 0), HandleToWord(other));
    // A scroll is a moment when a table has something to tell its row-heading bar. The window
    // named as that bar is another table with a record of a different kind, so its record is
    // checked for damage afterwards.
    SendMessage(grid_, WM_VSCROLL, SB_LINEDOWN, 0);
    ExpectRecordInvariants(Record(other));
    DestroyWindow(grid_);
    EXPECT_TRUE(IsWindow(other));
}

// Fault found by fuzzing: a table named as its own column-heading bar, or two tables named as
// each other's, passed TBM_ENABLECOLRESIZE round until the stack ran out.
TEST_F(LinkTest, TablesNamedAsColumnBarsAreNotToldOfColumnResizing)
{
    MakeGrid(10);
    const HWND other = CreateGrid(kChildGrid, 200, 100, 96);
    // The two tables now name each other, which makes a ring. A message passed on without asking
    // what kind of window gets it would go round in it.
    SendMessage(other, TBM_LINKHEADING, 0, HandleToWord(grid_));
    SendMessage(grid_, TBM_LINKHEADING, 0, HandleToWord(other));
    harness::MessageSpy spy;
    EXPECT_EQ(SendMessage(grid_, TBM_ENABLECOLRESIZE, 1, 0), 0);
    EXPECT_EQ(spy.Count(TBM_ENABLECOLRESIZE), 1u) << "the one sent, passed on to no table";

    // The shortest ring is a table that names itself. Clearing the spy first keeps the earlier
    // message out of the count.
    SendMessage(other, TBM_LINKHEADING, 0, HandleToWord(other));
    spy.Clear();
    EXPECT_EQ(SendMessage(other, TBM_ENABLECOLRESIZE, 1, 0), 0);
    EXPECT_EQ(spy.Count(TBM_ENABLECOLRESIZE), 1u);

    // With a real bar back in place the message has to go through again, so the check on the kind
    // of window must not block everything.
    SendMessage(grid_, TBM_LINKHEADING, 0, HandleToWord(col_bar_));
    spy.Clear();
    SendMessage(grid_, TBM_ENABLECOLRESIZE, 1, 0);
    EXPECT_EQ(spy.Messages(col_bar_).size(), 1u) << "a column-heading bar is still told";
    EXPECT_EQ(+Heading(col_bar_).fAllowResize, 1);
}

TEST_F(LinkTest, ABarGivenATablesStyleIsNeverReadAsATable)
{
    MakeGrid(10);
    const uint32_t blocks = win16::GlobalLiveBlocks();
    const LONG style = GetWindowLong(col_bar_, GWL_STYLE);
    // Any program can change a window's style after creation, so the style cannot tell what the
    // record behind the window is. Without TBS_HEADING the bar answers 0 to table questions rather
    // than reading its smaller-purpose record as a table's, and with the style back it passes
    // questions on again.
    SetWindowLong(col_bar_, GWL_STYLE, style & ~LONG{TBS_HEADING});
    EXPECT_EQ(SendMessage(col_bar_, TBM_GETROWCOUNT, 0, 0), 0);
    EXPECT_EQ(SendMessage(col_bar_, WM_USER, TBQ_RECORD, 0), 0);
    SetWindowLong(col_bar_, GWL_STYLE, style);
    EXPECT_EQ(SendMessage(col_bar_, TBM_GETCOLCOUNT, 0, 0), 3);
    // The style is taken away once more so that the bar is destroyed in that state. The block
    // count shows that its record is still freed, exactly one block fewer than before.
    SetWindowLong(col_bar_, GWL_STYLE, style & ~LONG{TBS_HEADING});
    DestroyWindow(col_bar_);
    EXPECT_EQ(win16::GlobalLiveBlocks(), blocks - 1) << "the bar's record went with it";
}

TEST_F(LinkTest, TheHookDropAndEditWindowMessages)
{
    MakeGrid(10);
    // The two switches read the same value differently: the hook goes on for exactly 1, so 2 is
    // off, while accepting drops goes on for anything but 0.
    EXPECT_EQ(SendMessage(grid_, TBM_SETHOOK, 2, 0), 0);
    EXPECT_EQ(SendMessage(grid_, TBM_SETACCEPTDROPS, 2, 0), 1);
    EXPECT_EQ(SendMessage(grid_, WM_USER, TBQ_ACCEPTSDROPS, 0), 1);
    const LRESULT edit = SendMessage(grid_, TBM_GETEDITWND, 0, 0);
    EXPECT_NE(edit, 0);
    EXPECT_EQ(SendMessage(grid_, TBM_GETEDITWND2, 0, 0), edit);
    // The text travels as a far address in lParam, so it has to lie in memory of the application's
    // instance and not in an ordinary local array.
    const LPSTR text = win16::InstanceBuffer<char>(app_, "test edit text", 32);
    lstrcpy(text, "12.50");
    SendMessage(grid_, TBM_SETEDITTEXT, 0, AsLong(text.Address()));
    const LPSTR back = win16::InstanceBuffer<char>(app_, "test edit back", 32);
    const LRESULT answer = SendMessage(grid_, TBM_GETEDITTEXT, 32, AsLong(back.Address()));
    EXPECT_STREQ(back.Get(6), "12.50");
    // The same request is put to the edit window directly, with the same size. Equal answers show
    // that the table hands the result through and does not make up one of its own.
    EXPECT_EQ(answer, SendMessage(WordToHandle<HWND>(LOWORD(AsDword(edit))), WM_GETTEXT, 32,
                                  AsLong(back.Address())))
        << "the edit window's own answer";
}

TEST_F(LinkTest, AfterSetNotifyWndCellRequestsGoToTheNewWindow)
{
    MakeGrid(10);
    harness::WindowClass listener_class(app_, "Listener");
    int requests = 0;
    listener_class.SetHandler([&](HWND, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        // A notification arrives as WM_COMMAND with its code in the high word of lParam. The
        // handler counts and returns no value, which leaves the message to its usual handling.
        if (msg == WM_COMMAND && HIWORD(AsDword(lParam)) == TBN_GETCELL)
            ++requests;
        return std::nullopt;
    });
    const HWND listener =
        CreateWindow("Listener", "", WS_CHILD, 0, 0, 1, 1, parent_, HMENU{}, app_, LPVOID(0));
    EXPECT_EQ(SendMessage(grid_, TBM_SETNOTIFYWND, HandleToWord(listener), 0),
              HandleToWord(listener));
    InvalidateRect(grid_, nullptr, FALSE);
    RepaintBar(col_bar_);
    desktop_.Pump();
    // The bar alone asks for three headings, so more than three shows that the table's own cell
    // requests go to the new window as well. The bar was given no window of its own; it follows
    // its table's.
    EXPECT_GT(requests, 3);
    EXPECT_TRUE(ReceivedOf(TBN_GETCELL).empty());
    DestroyWindow(listener);
}

// TBM_ENABLECOLRESIZE tells the column-heading bar 1 for any value but 0, with lParam 0, and
// answers 0 itself.
struct ColResizeCase {
    const char* name;
    WPARAM value;
    WPARAM told;
};

const ColResizeCase kColResizes[] = {
    {"Off", 0, 0},
    {"On", 1, 1},
    {"AnyOtherValueIsOn", 5, 1},
    {"TheWholeWordIsOn", 0xFFFF, 1},
};

class ColResizeTest : public HeadingTest, public testing::WithParamInterface<ColResizeCase> {};

TEST_P(ColResizeTest, TellsTheColumnBarOneOrZero)
{
    MakeGrid(10);
    harness::MessageSpy spy(col_bar_);
    // The lParam of 0x1234 is there to be dropped: the bar must get 0 in its place. The spy
    // listens to the bar only and starts after MakeGrid, so what it holds comes from this one
    // message.
    EXPECT_EQ(SendMessage(grid_, TBM_ENABLECOLRESIZE, GetParam().value, 0x1234), 0);
    const std::vector<harness::SpiedMessage> told = spy.Of(TBM_ENABLECOLRESIZE);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].wParam, GetParam().told);
    EXPECT_EQ(told[0].lParam, 0);
    EXPECT_EQ(+Heading(col_bar_).fAllowResize, static_cast<int16_t>(GetParam().told));
}

INSTANTIATE_TEST_SUITE_P(Values, ColResizeTest, testing::ValuesIn(kColResizes), CaseName());

TEST_F(LinkTest, ColumnResizingWithoutAColumnBarTellsNoOne)
{
    // CreateGrid alone links no bars, unlike MakeGrid. The spy names no window, so it would also
    // count a copy sent to any other one.
    const HWND grid = CreateGrid();
    harness::MessageSpy spy;
    EXPECT_EQ(SendMessage(grid, TBM_ENABLECOLRESIZE, 1, 0), 0);
    EXPECT_EQ(spy.Count(TBM_ENABLECOLRESIZE), 1u) << "only the message to the grid";
}

// The hook is switched by the message that it then shows: switching it on is not seen, every
// message after is, the one that switches it off included, and nothing after that.
TEST_F(LinkTest, TheHookShowsTheMessageThatSwitchesItOff)
{
    MakeGrid(10);
    const auto hooked = [this] {
        std::vector<UINT> messages;
        for (const Received& r : ReceivedOf(TBN_HOOK))
            messages.push_back(r.block.wCode);
        return messages;
    };
    EXPECT_EQ(SendMessage(grid_, TBM_SETHOOK, 1, 0), 1);
    EXPECT_TRUE(hooked().empty());
    EXPECT_EQ(SendMessage(grid_, TBM_GETROWCOUNT, 0, 0), 10);
    EXPECT_EQ(SendMessage(grid_, TBM_SETHOOK, 0, 0), 0);
    SendMessage(grid_, TBM_GETCOLCOUNT, 0, 0);
    // Three messages follow the switching on. The row count is shown, the message that switches
    // off is shown because the hook is still on when it arrives, and the column count comes too
    // late.
    EXPECT_EQ(hooked(), (std::vector<UINT>{TBM_GETROWCOUNT, TBM_SETHOOK}));
    EXPECT_EQ(ReceivedOf(TBN_HOOK).back().block.wData, 0) << "wData is the message's wParam";
}

// The edit-window messages hand the caller's wParam and lParam to the edit window unchanged and
// answer what it answers; the text margin goes to it as TEM_SETMARGIN with lParam 0.
TEST_F(LinkTest, TheEditWindowGetsTheCallersValues)
{
    MakeGrid(10);
    const HWND edit = WordToHandle<HWND>(LOWORD(AsDword(SendMessage(grid_, TBM_GETEDITWND, 0, 0))));
    const LPSTR text = win16::InstanceBuffer<char>(app_, "test edit text", 32);
    lstrcpy(text, "12.50");
    const LPSTR back = win16::InstanceBuffer<char>(app_, "test edit back", 32);
    harness::MessageSpy spy(edit);

    // The elements of a braced list are evaluated from left to right, so the three messages go out
    // in this order. The indexes used below rely on that.
    const std::vector<LRESULT> answers = {
        SendMessage(grid_, TBM_SETEDITTEXT, 9, AsLong(text.Address())),
        // 3 bytes are too few for the text: the edit window's refusal comes back as it is.
        SendMessage(grid_, TBM_GETEDITTEXT, 3, AsLong(back.Address())),
        SendMessage(grid_, TBM_GETEDITTEXT, 32, AsLong(back.Address())),
    };
    EXPECT_EQ(SendMessage(grid_, TBM_SETTEXTMARGIN, 6, 0), 6);

    std::vector<harness::SpiedMessage> got;
    // The spy sees all that reaches the edit window, and setting a text may cause more traffic
    // there. Keeping the three kinds under test makes the count of four and the positions
    // reliable.
    for (const harness::SpiedMessage& m : spy.Messages()) {
        if (m.message == WM_SETTEXT || m.message == WM_GETTEXT || m.message == TEM_SETMARGIN)
            got.push_back(m);
    }
    ASSERT_EQ(got.size(), 4u);
    const auto expect = [&](std::size_t i, UINT msg, WPARAM wParam, LPARAM lParam) {
        EXPECT_EQ(got[i].message, msg) << i;
        EXPECT_EQ(got[i].wParam, wParam) << i;
        EXPECT_EQ(got[i].lParam, lParam) << i;
        // The fourth message, the margin, has no entry in answers, because its answer was checked
        // when it was sent.
        if (i < answers.size()) {
            EXPECT_EQ(answers[i], got[i].result) << "the edit window's answer, unchanged: " << i;
        }
    };
    expect(0, WM_SETTEXT, 9, AsLong(text.Address()));
    expect(1, WM_GETTEXT, 3, AsLong(back.Address()));
    expect(2, WM_GETTEXT, 32, AsLong(back.Address()));
    expect(3, TEM_SETMARGIN, 6, 0);
    EXPECT_NE(answers[1], answers[2]) << "the size reached the edit window";
    EXPECT_STREQ(back.Get(6), "12.50");
    const auto edit_rec = win16::FarPtr<EDITREC>(AsDword(GetWindowLong(edit, 4)));
    // The margin is kept twice, in the edit window's record and in the table's. They have to
    // agree, or the text would shift when an edit opens over its cell.
    EXPECT_EQ(+edit_rec.Get(1, "test: edit record")->cxMargin, 6);
    EXPECT_EQ(+rec_->cxTextMargin, 6);
}

struct SwitchCase {
    const char* name;
    UINT msg;
    WPARAM value;
    LRESULT answer;
};

// Three rules are mixed here. Some values are stored as given and answered as signed words, so
// 0xFFFF gives -1 and 0xFFFE gives -2. Stretching turns anything but 0 into 1. The clip margin and
// the multi-line headings accept exactly 1, so 2 switches them off.
const SwitchCase kSwitches[] = {
    {"VertLinesStoreAsGiven", TBM_SETVERTLINES, 3, 3},
    {"HighlightStoresAsGiven", TBM_SETHIGHLIGHT, 0xFFFF, -1},
    {"HorzLinesStoreAsGiven", TBM_SETHORZLINES, 1, 1},
    {"StretchOnWhenNotZero", TBM_SETSTRETCHLASTCOL, 2, 1},
    {"StretchOff", TBM_SETSTRETCHLASTCOL, 0, 0},
    {"ClipMarginOnlyForOne", TBM_SETCLIPMARGIN, 2, 0},
    {"ClipMarginOne", TBM_SETCLIPMARGIN, 1, 1},
    {"MultiLineOnlyForOne", TBM_SETMULTILINEHEADINGS, 2, 0},
    {"FrameDepthSignExtended", TBM_SETFRAMEDEPTH, 0xFFFE, -2},
    {"TextMargin", TBM_SETTEXTMARGIN, 5, 5},
};

class AppearanceSwitchTest : public HeadingTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(AppearanceSwitchTest, AnswersByItsRule)
{
    MakeGrid(10);
    EXPECT_EQ(SendMessage(grid_, GetParam().msg, GetParam().value, 0), GetParam().answer);
    ExpectRecordInvariants(*rec_);
}

INSTANTIATE_TEST_SUITE_P(Switches, AppearanceSwitchTest, testing::ValuesIn(kSwitches), CaseName());

// Every appearance setter stores its field by its rule and repaints only what its rule names:
// the line switches the table, the highlight the table and its row-heading bar, the others
// nothing (they show at the next paint).
enum class Repaint { Nothing, Table, TableAndRowBar };

// GetObject answers the number of bytes it filled in, which is 0 for a handle that is no longer an
// object. The -1 then returned cannot be mistaken for a colour, since an RGB value has its top
// byte clear.
int32_t PenColour(HPEN pen)
{
    LOGPEN logpen{};
    return GetObject(pen, sizeof logpen, &logpen) == sizeof logpen
               ? static_cast<int32_t>(logpen.lopnColor)
               : -1;
}

struct SetterCase {
    const char* name;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT answer;
    // Reads the one field the message should have changed, widened to 32 bits so that flags,
    // lengths, handles and colours fit one table.
    int32_t (*field)(const TABLEREC&);
    int32_t stored;
    Repaint repaint;
};

constexpr LPARAM kColour = RGB(10, 20, 30);
// A pen handle in the low word, with bits above it that are not part of it.
constexpr LPARAM kPenParam = 0x7FFF9234;

// The rows also carry values that must be ignored: 7 in wParam for the colours, and high bits
// above a pen handle. The handle 0x9234 comes back positive although its top bit is set, whereas
// the margin 0xFFFD is a signed word and gives -3. The value 0xFFFF is on for stretching but off
// for multi-line headings.
const SetterCase kSetters[] = {
    {"VertLines", TBM_SETVERTLINES, 2, 0, 2,
     [](const TABLEREC& r) { return int32_t{r.fVertLines}; }, 2, Repaint::Table},
    {"VertLinesOff", TBM_SETVERTLINES, 0, 0, 0,
     [](const TABLEREC& r) { return int32_t{r.fVertLines}; }, 0, Repaint::Table},
    {"HorzLines", TBM_SETHORZLINES, 3, 0, 3,
     [](const TABLEREC& r) { return int32_t{r.fHorzLines}; }, 3, Repaint::Table},
    {"HighlightOff", TBM_SETHIGHLIGHT, 0, 0, 0,
     [](const TABLEREC& r) { return int32_t{r.fHighlightCurrent}; }, 0, Repaint::TableAndRowBar},
    {"FrameDepth", TBM_SETFRAMEDEPTH, 5, 0, 5,
     [](const TABLEREC& r) { return int32_t{r.nFrameDepth}; }, 5, Repaint::Nothing},
    {"TextMargin", TBM_SETTEXTMARGIN, 0xFFFD, 0, -3,
     [](const TABLEREC& r) { return int32_t{r.cxTextMargin}; }, -3, Repaint::Nothing},
    {"VerticalLinePen", TBM_SETLINEPEN, 0, kPenParam, 0x9234,
     [](const TABLEREC& r) { return int32_t{HandleToWord(r.hpenVertLines)}; }, 0x9234,
     Repaint::Nothing},
    {"HorizontalLinePen", TBM_SETLINEPEN, 1, kPenParam, 0x9234,
     [](const TABLEREC& r) { return int32_t{HandleToWord(r.hpenHorzLines)}; }, 0x9234,
     Repaint::Nothing},
    {"StretchLastCol", TBM_SETSTRETCHLASTCOL, 0xFFFF, 0, 1,
     [](const TABLEREC& r) { return int32_t{r.fStretchLastCol}; }, 1, Repaint::Nothing},
    {"BkColor", TBM_SETBKCOLOR, 7, kColour, kColour,
     [](const TABLEREC& r) { return static_cast<int32_t>(r.rgbBack); }, kColour, Repaint::Nothing},
    {"TextColor", TBM_SETTEXTCOLOR, 7, kColour, kColour,
     [](const TABLEREC& r) { return static_cast<int32_t>(r.rgbText); }, kColour, Repaint::Nothing},
    {"ClipMargin", TBM_SETCLIPMARGIN, 1, 0, 1,
     [](const TABLEREC& r) { return int32_t{r.fClipMargin}; }, 1, Repaint::Nothing},
    {"MultiLineHeadings", TBM_SETMULTILINEHEADINGS, 1, 0, 1,
     [](const TABLEREC& r) { return int32_t{r.fMultiLineHeadings}; }, 1, Repaint::Nothing},
    {"MultiLineHeadingsMinusOneIsOff", TBM_SETMULTILINEHEADINGS, 0xFFFF, 0, 0,
     [](const TABLEREC& r) { return int32_t{r.fMultiLineHeadings}; }, 0, Repaint::Nothing},
    {"ShadowColor", TBM_SETSHADOWCOLOR, 7, kColour, kColour,
     [](const TABLEREC& r) { return PenColour(r.hpenShadow); }, kColour, Repaint::Nothing},
    {"LightColor", TBM_SETLIGHTCOLOR, 7, kColour, kColour,
     [](const TABLEREC& r) { return PenColour(r.hpenLight); }, kColour, Repaint::Nothing},
};

class AppearanceSetterTest : public HeadingTest, public testing::WithParamInterface<SetterCase> {};

TEST_P(AppearanceSetterTest, StoresItsFieldAndRepaintsOnlyWhatItsRuleNames)
{
    const SetterCase& c = GetParam();
    MakeGrid(10);
    EXPECT_EQ(SendMessage(grid_, c.msg, c.wParam, c.lParam), c.answer);
    EXPECT_EQ(c.field(*rec_), c.stored);
    // MakeGrid has painted all three windows, so an update region found now was made by this one
    // message. With no rectangle to fill, GetUpdateRect just tells whether there is one.
    EXPECT_EQ(GetUpdateRect(grid_, nullptr, FALSE) != 0, c.repaint != Repaint::Nothing);
    EXPECT_EQ(GetUpdateRect(row_bar_, nullptr, FALSE) != 0, c.repaint == Repaint::TableAndRowBar);
    EXPECT_FALSE(GetUpdateRect(col_bar_, nullptr, FALSE));
    EXPECT_TRUE(received_.empty()) << "no notification";
}

INSTANTIATE_TEST_SUITE_P(Setters, AppearanceSetterTest, testing::ValuesIn(kSetters), CaseName());

using AppearanceTest = HeadingTest;

TEST_F(AppearanceTest, OnlyTheLineAndHighlightSwitchesInvalidate)
{
    MakeGrid(10);
    SendMessage(grid_, TBM_SETBKCOLOR, 0, RGB(1, 1, 1));
    EXPECT_FALSE(GetUpdateRect(grid_, nullptr, FALSE));
    SendMessage(grid_, TBM_SETHIGHLIGHT, 0, 0);
    EXPECT_TRUE(GetUpdateRect(grid_, nullptr, FALSE));
    EXPECT_TRUE(GetUpdateRect(row_bar_, nullptr, FALSE));
}

TEST_F(AppearanceTest, LinePensAndTheirWrongRole)
{
    MakeGrid(10);
    const HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    EXPECT_EQ(SendMessage(grid_, TBM_SETLINEPEN, 1, HandleToWord(pen)), HandleToWord(pen));
    // Role 1 is the pen of the horizontal lines. Role 2 does not exist: it answers -1, and the
    // lines below show that it changed neither pen, the vertical one still being null.
    EXPECT_EQ(SendMessage(grid_, TBM_SETLINEPEN, 2, 0), -1);
    EXPECT_EQ(rec_->hpenHorzLines, pen);
    EXPECT_TRUE(IsNullHandle(rec_->hpenVertLines));
    // A line pen is borrowed from the application. After the table has gone GetObject still knows
    // the pen, so it is the test that has to delete it.
    DestroyWindow(grid_);
    LOGPEN logpen{};
    EXPECT_EQ(GetObject(pen, sizeof logpen, &logpen), sizeof logpen)
        << "the application's pen stays";
    DeleteObject(pen);
}

TEST_F(AppearanceTest, AShadowColourReplacesThePenAndAnswersTheColour)
{
    MakeGrid(10);
    // The old handle is kept so that its fate can be checked. Frame pens are the table's own,
    // unlike line pens, so the replaced one has to be deleted or every colour change would leak a
    // pen.
    const HPEN old = rec_->hpenShadow;
    EXPECT_EQ(SendMessage(grid_, TBM_SETSHADOWCOLOR, 0, RGB(0, 0, 200)), RGB(0, 0, 200));
    LOGPEN logpen{};
    EXPECT_EQ(GetObject(old, sizeof logpen, &logpen), 0) << "the old pen is deleted";
    ASSERT_EQ(GetObject(rec_->hpenShadow, sizeof logpen, &logpen), sizeof logpen);
    EXPECT_EQ(+logpen.lopnColor, RGB(0, 0, 200));
}

TEST_F(AppearanceTest, WithoutANewPenTheOldOneStays)
{
    MakeGrid(10);
    const HPEN old = rec_->hpenLight;
    std::vector<HPEN> filler;
    // Pens are made until CreatePen fails, so that the table cannot get one either. It must then
    // keep the old pen, which means that the new one has to be made before the old one is deleted.
    // The answer is the colour asked for all the same, so it does not tell the caller of the
    // failure.
    for (;;) {
        const HPEN p = CreatePen(PS_SOLID, 1, 0);
        if (IsNullHandle(p))
            break;
        filler.push_back(p);
    }
    EXPECT_EQ(SendMessage(grid_, TBM_SETLIGHTCOLOR, 0, RGB(0, 9, 0)), RGB(0, 9, 0));
    EXPECT_EQ(rec_->hpenLight, old);
    for (const HPEN p : filler)
        DeleteObject(p);
}

TEST_F(AppearanceTest, FramesForTheApplication)
{
    MakeGrid(10);
    const auto rc = win16::InstanceBuffer<RECT>(app_, "test frame");
    *rc.Get() = RECT{10, 10, 30, 30};
    const HDC hdc = GetDC(parent_);
    EXPECT_EQ(SendMessage(grid_, TBM_DRAWRAISEDFRAME, HandleToWord(hdc), AsLong(rc.Address())), 1);
    EXPECT_EQ(PixelOf(parent_, 11, 11), RGB(255, 255, 255));
    EXPECT_EQ(PixelOf(parent_, 28, 28), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(SendMessage(grid_, TBM_DRAWSUNKENFRAME, HandleToWord(hdc), AsLong(rc.Address())), 1);
    // The same rectangle is drawn over, so the point at its upper left turning from white to the
    // shadow colour shows that the two pens have changed places.
    EXPECT_EQ(PixelOf(parent_, 11, 11), GetSysColor(COLOR_BTNSHADOW));
    // A fresh rectangle is used for depth 0, since the first one already has lines in it. The
    // message still answers 1 although nothing is drawn.
    SendMessage(grid_, TBM_SETFRAMEDEPTH, 0, 0);
    *rc.Get() = RECT{40, 10, 60, 30};
    const COLORREF before = PixelOf(parent_, 40, 10);
    EXPECT_EQ(SendMessage(grid_, TBM_DRAWRAISEDFRAME, HandleToWord(hdc), AsLong(rc.Address())), 1);
    EXPECT_EQ(PixelOf(parent_, 40, 10), before) << "depth 0 draws no line";
    ReleaseDC(parent_, hdc);
}

// A frame drawn for the application leaves the DC as it found it: its own pen selected again,
// its colours untouched.
// The frame pens that new colours make are the grid's own: none is left behind when it goes.
TEST_F(AppearanceTest, ReplacedFramePensGoWithTheGrid)
{
    // Counted before the grid exists, so that its first pair of frame pens is included. Three
    // rounds replace both pens each time, and the count must be the same again once the grid is
    // destroyed.
    const harness::Resources before = harness::Resources::Now();
    const HWND grid = CreateGrid();
    for (BYTE i = 1; i <= 3; ++i) {
        SendMessage(grid, TBM_SETSHADOWCOLOR, 0, RGB(i, 0, 0));
        SendMessage(grid, TBM_SETLIGHTCOLOR, 0, RGB(0, i, 0));
    }
    DestroyWindow(grid);
    EXPECT_EQ(harness::Resources::Now().gdi_objects, before.gdi_objects);
}

TEST_F(AppearanceTest, AFrameGivesTheDCItsPenBack)
{
    MakeGrid(10);
    const auto rc = win16::InstanceBuffer<RECT>(app_, "test frame");
    *rc.Get() = RECT{10, 10, 30, 30};
    const HDC hdc = GetDC(parent_);
    const HPEN own = CreatePen(PS_SOLID, 1, RGB(0, 200, 0));
    SelectObject(hdc, own);
    SetTextColor(hdc, RGB(1, 2, 3));
    SetBkColor(hdc, RGB(4, 5, 6));
    for (const UINT msg : {TBM_DRAWRAISEDFRAME, TBM_DRAWSUNKENFRAME}) {
        SendMessage(grid_, msg, HandleToWord(hdc), AsLong(rc.Address()));
        EXPECT_EQ(GetTextColor(hdc), RGB(1, 2, 3)) << msg;
        EXPECT_EQ(GetBkColor(hdc), RGB(4, 5, 6)) << msg;
        // SelectObject answers the object that was selected before. Getting the test's own pen
        // back from this call proves that it was in the DC when the message returned, and it
        // leaves the DC ready for the next round.
        EXPECT_EQ(SelectObject(hdc, own), own) << msg;
    }
    ReleaseDC(parent_, hdc);
    // The pen is deleted after the DC is released, because a pen must not be deleted while it is
    // selected into a DC.
    DeleteObject(own);
}

TEST_F(AppearanceTest, HeadingBoundariesLieOnTheTablesColumnBoundaries)
{
    MakeGrid(10);
    InvalidateRect(grid_, nullptr, TRUE);
    desktop_.Pump();
    const int16_t table_y = 5;
    const int16_t bar_y = kBarHeight - 3;
    int16_t boundary = 0;
    // The running sum gives 70, 160 and 220. Bar and table have the same left edge, so one client
    // x has to be a line in both; a difference of one pixel in either calculation would break the
    // line between heading and column.
    for (const int16_t w : kWidths) {
        boundary = static_cast<int16_t>(boundary + w);
        EXPECT_EQ(PixelOf(col_bar_, boundary, bar_y), RGB(0, 0, 0)) << "bar at " << boundary;
        EXPECT_EQ(PixelOf(grid_, boundary, table_y), RGB(0, 0, 0)) << "table at " << boundary;
        // Two pixels to the left the bar must not be black, which rules out a passing test on a
        // bar that is black all over.
        EXPECT_NE(PixelOf(col_bar_, boundary - 2, bar_y), RGB(0, 0, 0));
    }
    POINT origin{0, 0};
    ClientToScreen(parent_, &origin);
    const RECT area{origin.x, origin.y, static_cast<int16_t>(origin.x + 380),
                    static_cast<int16_t>(origin.y + kTop + 4 * kRowHeight)};
    // The picture takes in both bars and the table's first four rows, for looking at by eye. The
    // test itself asks no more than that it could be written.
    const std::string path = testing::TempDir() + "heading-bars.png";
    EXPECT_TRUE(desktop_.WritePng(path.c_str(), area));
}

} // namespace
} // namespace grid_tests
