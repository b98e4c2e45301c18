// The exports given a window that is not a grid: none at all, a grid already destroyed, the
// application's own window, a button, the grid's heading bars and its edit window, and an edit
// control whose answer to the grid's record query (WM_USER is also EM_GETSEL) reads as the far
// address of another grid's record. Each answers as for no grid, sends the window none of the
// grid's messages, changes no grid, shows no message box and leaves nothing behind.
#include "gr1620/support/grid_test.h"

#include <gmock/gmock.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace grid_tests {
namespace {

// Crosses window makers with export calls and runs each pair through one parameterised test body.
// The fixture prepares a live grid with two linked bars, a button and some text. At run time the
// case's maker picks or creates the window under test, and the case's call hands it to one export.
// Resources and the live grid's record are captured between those two steps, so what the maker
// creates belongs to the baseline and only the export's effects are compared. A second test reuses
// the fixture to start a drag whose source is no window.
class BadWindowFixture : public GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        grid_ = CreateGrid(kChildGrid | WS_VSCROLL | WS_HSCROLL, 240, 120);
        SendMessage(grid_, TBM_SETCOLCOUNT, 3, 0);
        SendMessage(grid_, TBM_SETROWCOUNT, 0, 20);
        col_bar_ =
            CreateWindow(gr1620::kTableClassName, "", WS_CHILD | WS_VISIBLE | TBS_HEADING, 10, 150,
                         240, 20, parent_, WordToHandle<HMENU>(91), app_, LPVOID(0));
        row_bar_ = CreateWindow(gr1620::kTableClassName, "",
                                WS_CHILD | WS_VISIBLE | TBS_HEADING | TBS_ROWHEADING, 260, 10, 40,
                                120, parent_, WordToHandle<HMENU>(92), app_, LPVOID(0));
        // The word parameter picks the slot, 0 for the column bar and 1 for the row bar, so both
        // bars belong to a live grid when a case passes one as the window.
        SendMessage(grid_, TBM_LINKHEADING, 0, HandleToWord(col_bar_));
        SendMessage(grid_, TBM_LINKHEADING, 1, HandleToWord(row_bar_));
        button_ = CreateWindow("BUTTON", "OK", WS_CHILD | WS_VISIBLE, 320, 10, 60, 24, parent_,
                               WordToHandle<HMENU>(93), app_, LPVOID(0));
        text_ = win16::InstanceBuffer<char>(app_, "bad window text", 8);
        lstrcpy(text_, "text");
        items_ = win16::InstanceBuffer<LPSTR>(app_, "bad window items", 1);
        // The drag call takes an array of string pointers with a count. This is an array of one,
        // and its entry points into text_, which therefore has to be filled and stay valid for as
        // long as items_ is used.
        items_.Get(1)[0] = text_;
        desktop_.Pump();
    }

    // An EDIT control whose selection, as EM_GETSEL packs it, is the far address of the grid's
    // record: a record query sent to it answers that address.
    HWND EditAnsweringTheGridsAddress()
    {
        // EM_GETSEL replies with the selection start in the low word and the end in the high word,
        // the same layout as a far address. A record at selector 0x1237, offset 0x0010 needs a
        // selection from 16 to 4663, which reads back as 0x12370010.
        const win16::FarPtr<TABLEREC> record = RecordAddress(grid_);
        const WORD start = record.Offset();
        const WORD end = record.Selector();
        const HWND edit = CreateWindow("EDIT", "", WS_CHILD | WS_VISIBLE, 320, 40, 60, 20, parent_,
                                       WordToHandle<HMENU>(94), app_, LPVOID(0));
        // A limit of zero asks for the largest the control allows. The default could cut the text
        // short of the position needed.
        SendMessage(edit, EM_LIMITTEXT, 0, 0);
        // A selection cannot reach past the end of the text, so the text is as long as the larger
        // of the two words.
        const std::string text(std::max(start, end), 'x');
        const LPSTR far_text =
            win16::InstanceBuffer<char>(app_, "long edit text", static_cast<WORD>(text.size() + 1));
        lstrcpy(far_text, text.c_str());
        SendMessage(edit, WM_SETTEXT, 0, AsLong(far_text.Address()));
        // The 16-bit form of EM_SETSEL takes both ends packed in the long parameter, start low and
        // end high.
        SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(start, end));
        // Checks the precondition of the case: without this reply the window would be just another
        // control that is not a grid.
        EXPECT_EQ(AsDword(SendMessage(edit, WM_USER, TBQ_RECORD, 0)), record.Address())
            << "the edit control answers the query with the other grid's record";
        return edit;
    }

    HWND grid_{};
    HWND col_bar_{};
    HWND row_bar_{};
    HWND button_{};
    LPSTR text_{0};
    win16::FarPtr<LPSTR> items_{0};
};

// Declared ahead because the function types below name the class, while the class itself derives
// from an interface over BadWindowCase, which holds those functions.
class BadWindowTest;
using WindowMaker = std::function<HWND(BadWindowTest&)>;
using ExportCall = std::function<int16_t(BadWindowTest&, HWND)>;

// Holds functions rather than handles: the cases are built when the tests are registered, before
// any fixture or window exists, so the window can only be made inside the running test.
struct BadWindowCase {
    std::string name;
    WindowMaker window;
    ExportCall call;
    int16_t result;
};

// Every kind of window with every export that takes a grid.
class BadWindowTest : public BadWindowFixture, public testing::WithParamInterface<BadWindowCase> {
public:
    // Eight windows times twelve exports give 96 cases. Each name joins the two parts, as in
    // NoWindow_SetupTable, and must stay unique because it becomes part of the test's name.
    static std::vector<BadWindowCase> All()
    {
        std::vector<BadWindowCase> all;
        for (const auto& [window_name, window] : Windows())
            for (const auto& [export_name, call, result] : Exports())
                all.push_back({std::string(window_name) + "_" + export_name, window, call, result});
        return all;
    }

private:
    struct WindowCase {
        const char* name;
        WindowMaker make;
    };
    struct ExportCase {
        const char* name;
        ExportCall call;
        int16_t result;
    };

    // F is the function type taken with decltype from the export's declaration, so the arguments
    // at each call are checked by the compiler. The check is an EXPECT because ASSERT can only be
    // used in a function returning void.
    template <class F> static F* Find(BadWindowTest& t, const char* name)
    {
        F* f = t.Export<F>(name);
        EXPECT_NE(f, nullptr) << name;
        return f;
    }

    static std::vector<WindowCase> Windows()
    {
        return {
            {"NoWindow", [](BadWindowTest&) { return HWND{}; }},
            {"DestroyedGrid",
             [](BadWindowTest& t) {
                 // The handle is returned after the window is gone, so the export gets a value
                 // that is not null yet names no window.
                 const HWND gone = t.CreateGrid(kChildGrid, 100, 60, kGridId + 1);
                 DestroyWindow(gone);
                 return gone;
             }},
            {"ApplicationWindow", [](BadWindowTest& t) { return t.parent_; }},
            {"Button", [](BadWindowTest& t) { return t.button_; }},
            {"ColumnBar", [](BadWindowTest& t) { return t.col_bar_; }},
            {"RowBar", [](BadWindowTest& t) { return t.row_bar_; }},
            {"GridsEditWindow",
             [](BadWindowTest& t) {
                 // The reply is a long value with the window handle in its low word.
                 return WordToHandle<HWND>(
                     LOWORD(AsDword(SendMessage(t.grid_, TBM_GETEDITWND, 0, 0))));
             }},
            {"EditAnsweringTheGridsAddress",
             [](BadWindowTest& t) { return t.EditAnsweringTheGridsAddress(); }},
        };
    }

    static std::vector<ExportCase> Exports()
    {
        return {
            {"SetupTable",
             [](BadWindowTest& t, HWND hwnd) {
                 // The bars are real, and the 5 rows and 2 columns differ from the 20 and 3 of the
                 // live grid, so the call does not merely ask for what that grid already has.
                 return Find<decltype(TB_SETUPTABLE)>(t, "TB_SETUPTABLE")(
                     hwnd, t.col_bar_, t.row_bar_, 5, 2, win16::FarPtr<const int16_t>(0), 1, TRUE);
             },
             1},
            {"FitToWindow",
             [](BadWindowTest& t, HWND hwnd) {
                 return Find<decltype(TB_FITTOWINDOW)>(t, "TB_FITTOWINDOW")(hwnd, 0);
             },
             0},
            {"BestFit",
             [](BadWindowTest& t, HWND hwnd) {
                 return Find<decltype(TB_BESTFIT)>(t, "TB_BESTFIT")(hwnd, 2, 0, nullptr);
             },
             0},
            {"RedrawTable",
             [](BadWindowTest& t, HWND hwnd) {
                 return Find<decltype(TB_REDRAWTABLE)>(t, "TB_REDRAWTABLE")(hwnd);
             },
             1},
            {"FitHeadingToTable",
             [](BadWindowTest& t, HWND hwnd) {
                 return Find<decltype(TB_FITHEADINGTOTABLE)>(t, "TB_FITHEADINGTOTABLE")(hwnd, 0, 2);
             },
             0},
            {"StartEdit",
             [](BadWindowTest& t, HWND hwnd) {
                 return Find<decltype(TB_STARTEDIT)>(t, "TB_STARTEDIT")(hwnd, t.text_, LPCSTR(0),
                                                                        LPCSTR(0), 'a');
             },
             0},
            {"StartEditEx",
             [](BadWindowTest& t, HWND hwnd) {
                 return Find<decltype(TB_STARTEDITEX)>(t, "TB_STARTEDITEX")(
                     hwnd, t.text_, LPCSTR(0), LPCSTR(0), 0, 1, 2);
             },
             0},
            {"EndEdit",
             [](BadWindowTest& t, HWND hwnd) {
                 return Find<decltype(TB_ENDEDIT)>(t, "TB_ENDEDIT")(hwnd);
             },
             1},
            {"SetEditClass",
             [](BadWindowTest& t, HWND hwnd) {
                 return Find<decltype(TB_SETEDITCLASS)>(t, "TB_SETEDITCLASS")(hwnd, t.Edit());
             },
             0},
            {"SetEditClassEx",
             [](BadWindowTest& t, HWND hwnd) {
                 return Find<decltype(TB_SETEDITCLASSEX)>(t, "TB_SETEDITCLASSEX")(hwnd, t.Edit(),
                                                                                  WS_CHILD);
             },
             0},
            {"StartCache",
             [](BadWindowTest& t, HWND hwnd) {
                 return Find<decltype(TB_STARTCACHE)>(t, "TB_STARTCACHE")(hwnd, 4);
             },
             0},
            {"RefreshCache",
             [](BadWindowTest& t, HWND hwnd) {
                 return Find<decltype(TB_REFRESHCACHE)>(t, "TB_REFRESHCACHE")(hwnd);
             },
             1},
        };
    }

    LPCSTR Edit()
    {
        // The result points into a buffer obtained for app_, not into a local array, so it can be
        // returned to the caller.
        const LPSTR name = win16::InstanceBuffer<char>(app_, "edit class name", 8);
        lstrcpy(name, "EDIT");
        return name;
    }
};

// The bytes of a record, to compare before and after.
std::vector<BYTE> Bytes(const TABLEREC& rec)
{
    // A copy is needed: a reference to the live record would show any change on both sides of the
    // comparison.
    std::vector<BYTE> bytes(sizeof rec);
    std::memcpy(bytes.data(), &rec, sizeof rec);
    return bytes;
}

bool IsGridMessage(UINT msg)
{
    // Both ends of the range count. The record query, WM_USER itself, lies below it, so a window
    // that is merely asked for its record does not fail the test, while TBM_QUERYDROP is matched
    // by name.
    return msg == TBM_QUERYDROP || (msg >= gr1620::kWmUser + 110 && msg <= gr1620::kWmUser + 202);
}

TEST_P(BadWindowTest, AnswersAsForNoGridAndTouchesNothing)
{
    const BadWindowCase& c = GetParam();
    const HWND hwnd = c.window(*this);
    desktop_.Pump();
    // Taken after the maker has run and its messages are drained, so a window or text buffer
    // created for the case is not mistaken for something the export left behind.
    const harness::Resources before = harness::Resources::Now();
    const std::vector<BYTE> grid_before = Bytes(Record(grid_));
    // Starts listening only now, because makers send messages of their own, such as TBM_GETEDITWND
    // to the live grid.
    harness::MessageSpy spy;

    EXPECT_EQ(c.call(*this, hwnd), c.result);
    // Lets messages the export may have posted arrive before the checks look at the spy and the
    // record.
    desktop_.Pump();

    // With no window there is no recipient to watch, so the null handle is excluded and the list
    // stays empty.
    std::vector<std::string> sent;
    for (const harness::SpiedMessage& m : spy.Messages())
        if (!IsNullHandle(hwnd) && m.hwnd == hwnd && IsGridMessage(m.message))
            sent.push_back(harness::MessageName(m.message));
    EXPECT_THAT(sent, testing::IsEmpty()) << "none of the grid's messages went to the window";
    EXPECT_TRUE(Bytes(Record(grid_)) == grid_before) << "the grid is unchanged";
    EXPECT_TRUE(desktop_.MessageBoxes().empty());
    EXPECT_EQ(harness::Resources::Now(), before);
    ExpectRecordInvariants(Record(grid_));
}

INSTANTIATE_TEST_SUITE_P(Cases, BadWindowTest, testing::ValuesIn(BadWindowTest::All()), CaseName());

// A drag from no window, or from one already destroyed, can never see its release: it ends at
// once, dropped nowhere, and leaves no capture behind.
struct DragSourceCase {
    const char* name;
    bool destroyed; // a grid destroyed before the drag, else no window at all
};

const DragSourceCase kDragSources[] = {{"NoWindow", false}, {"DestroyedGrid", true}};

class BadDragSourceTest : public BadWindowFixture,
                          public testing::WithParamInterface<DragSourceCase> {};

TEST_P(BadDragSourceTest, EndsAtOnceDroppingNothing)
{
    // Stays null for the NoWindow case.
    HWND source{};
    if (GetParam().destroyed) {
        source = CreateGrid(kChildGrid, 100, 60, kGridId + 1);
        DestroyWindow(source);
    }
    // The live grid accepts drops, so an empty TBN_DROP list below cannot be put down to the grid
    // refusing them.
    SendMessage(grid_, TBM_SETACCEPTDROPS, 1, 0);
    const auto drag_start = Export<decltype(TB_DRAGSTART)>("TB_DRAGSTART");
    ASSERT_NE(drag_start, nullptr);
    // No mouse input is scripted here, so a drag loop that waited for a release would not get one
    // from this test.
    EXPECT_EQ(drag_start(source, LoadCursor(HINSTANCE{}, IDC_CROSS), items_, 1), 0);
    EXPECT_TRUE(IsNullHandle(GetCapture()));
    EXPECT_TRUE(ReceivedOf(TBN_DROP).empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, BadDragSourceTest, testing::ValuesIn(kDragSources), CaseName());

} // namespace
} // namespace grid_tests
