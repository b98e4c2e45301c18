// The "TAV_Edit" window: its class and registration, its record at creation, the text, prompt
// and mask messages with their no-partial-copy rule, the other TEM_ messages, the focus with its
// notifications, and its life with a parent that destroys it.
#include "edit_window_test.h"

#include "win16/kernel.h"

namespace edit_tests {
namespace {

using grid_tests::CaseName;

// Both instances prepared by the fixture are looked up, because a window class belongs to the
// instance that registered it. A class registered only for the application would pass for app_ and
// fail for library_.
TEST_F(EditWindowTest, TheClassIsRegisteredWithTheGridClass)
{
    for (const HINSTANCE instance : {app_, library_}) {
        WNDCLASS wc{};
        ASSERT_TRUE(GetClassInfo(instance, gr1620::kEditClassName, &wc));
        EXPECT_EQ(wc.style, CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS);
        EXPECT_EQ(wc.cbClsExtra, 0);
        // Ten extra bytes hold the record's handle as a long at 0, its far address as a long at 4,
        // and an unused word at 8. TheWindowLongsHoldTheLockedRecord checks that layout, so change
        // the two together.
        EXPECT_EQ(wc.cbWndExtra, 10);
        EXPECT_EQ(wc.hInstance, instance);
        EXPECT_EQ(wc.hIcon, HICON{});
        EXPECT_EQ(wc.hCursor, LoadCursor(HINSTANCE{}, IDC_ARROW));
        // With no background brush, default erasing has nothing to paint with, so the window has
        // to fill its own background with the record's colour.
        EXPECT_EQ(wc.hbrBackground, HBRUSH{});
        EXPECT_EQ(wc.lpszMenuName, nullptr);
    }
    // An instance that has the grid class already gets neither class again.
    const HINSTANCE other = desktop_.CreateInstance("OTHERAPP");
    // A fresh instance must not see the class until init_table_ has run for it. The lookup before
    // the call matters: without it, a class visible to any instance would pass the lookup after
    // the call.
    WNDCLASS wc{};
    EXPECT_FALSE(GetClassInfo(other, gr1620::kEditClassName, &wc));
    EXPECT_EQ(init_table_(other), 1);
    EXPECT_TRUE(GetClassInfo(other, gr1620::kEditClassName, &wc));
}

TEST_F(EditWindowTest, EveryGridHasAnEditWindowOfTheClass)
{
    const HWND grid = CreateGrid();
    // The edit window is found through the grid's own record, so the grid must have stored the
    // handle by the time its creation returns.
    const HWND edit = Record(grid).hwndEdit;
    ASSERT_TRUE(IsWindow(edit));
    char name[32] = {};
    GetClassName(edit, name, sizeof name);
    // The name is spelled out here while the other tests use kEditClassName, so changing the
    // constant by accident fails on this line.
    EXPECT_STREQ(name, "TAV_Edit");
    EXPECT_EQ(+Rec(edit).nCtrlId, gr1620::kEditWindowId);
    // A grid's edit window takes Return and Tab for itself. A window made directly from the class
    // starts with both flags at 0, as the defaults test shows, so the grid's window must get them
    // some other way than from the class defaults.
    EXPECT_EQ(+Rec(edit).fWantReturn, 1);
    EXPECT_EQ(+Rec(edit).fWantTab, 1);
}

TEST_F(EditWindowTest, ANewWindowHasTheRecordsDefaults)
{
    const HWND edit = CreateEdit(TES_SELECTONFOCUS);
    ASSERT_TRUE(IsWindow(edit));
    // The reference points into the record's locked block and is good only while the window lives.
    // The unary plus in the checks below makes a temporary value of a field, so the macros do not
    // bind a reference to the field itself.
    const EDITREC& rec = Rec(edit);
    EXPECT_EQ(rec.hwnd, edit);
    EXPECT_EQ(+rec.nCtrlId, kEditId);
    EXPECT_EQ(rec.hFont, HFONT{});
    EXPECT_EQ(+rec.nTextHeight, FontHeight(HFONT{}));
    EXPECT_GT(+rec.nAveCharWidth, 0);
    EXPECT_EQ(+rec.nCaret, 0);
    EXPECT_EQ(+rec.nPaintedCaret, 0);
    EXPECT_EQ(+rec.nSelAnchor, 0);
    EXPECT_EQ(+rec.nSelStart, 0);
    // The selection positions start at 0, but a focus that selects nothing leaves nSelStart at -1.
    // fSelection is 0 in both states, so that flag, not the positions, tells whether something is
    // selected.
    EXPECT_EQ(+rec.nSelEnd, 0);
    EXPECT_EQ(+rec.fSelection, 0);
    // The limit follows the mask: the default mask has ten places, hence ten characters.
    EXPECT_EQ(+rec.nMaxLen, 10);
    EXPECT_STREQ(rec.szMask, "aaaaaaaaaa");
    EXPECT_STREQ(rec.szText, "");
    EXPECT_STREQ(rec.szPrompt, "");
    EXPECT_EQ(+rec.fPrompt, 0);
    EXPECT_EQ(+rec.fWantReturn, 0);
    EXPECT_EQ(+rec.fWantTab, 0);
    EXPECT_EQ(+rec.nExitKey, 0);
    EXPECT_EQ(+rec.fChanged, 0);
    EXPECT_EQ(+rec.cxMargin, 1);
    EXPECT_EQ(+rec.rgbText, GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(+rec.rgbBack, GetSysColor(COLOR_WINDOW));
    ExpectInvariants(rec);
}

TEST_F(EditWindowTest, TheWindowNameIsIgnoredAndTheTitleStaysEmpty)
{
    // CreateEdit always passes an empty name, so this test creates its window directly to give it
    // one.
    const HWND edit = CreateWindow(gr1620::kEditClassName, "Title", WS_CHILD, 0, 0, 100, 20,
                                   parent_, WordToHandle<HMENU>(kEditId), app_, LPVOID(0));
    ASSERT_TRUE(IsWindow(edit));
    EXPECT_EQ(Text(edit), "");
    SetText(edit, "abc");
    EXPECT_EQ(Text(edit), "abc");
    // WM_SETTEXT stores the text in the record and not in the window's title, so the length is 0
    // although the text is "abc". A caller cannot size a buffer for WM_GETTEXT this way.
    EXPECT_EQ(SendMessage(edit, WM_GETTEXTLENGTH, 0, 0), 0) << "the title's length";
    EXPECT_EQ(GetWindowTextLength(edit), 0);
}

TEST_F(EditWindowTest, ANewWindowTakesTenCharacters)
{
    const HWND edit = FocusedEdit();
    // Eleven characters are typed into ten places: the last one, k, is dropped, and the caret
    // stops at 10.
    desktop_.Type("abcdefghijk");
    EXPECT_EQ(Text(edit), "abcdefghij");
    EXPECT_EQ(+Rec(edit).nCaret, 10);
    ExpectInvariants(Rec(edit));
}

TEST_F(EditWindowTest, SetTextCutsToTheMaskRetypesAndDoesNotNotify)
{
    const HWND edit = CreateEdit();
    EXPECT_EQ(SetMask(edit, "nn/nn/nnnn"), 1);
    // Forgetting what the parent has heard so far leaves only notifications caused by the
    // WM_SETTEXT below.
    received_.clear();
    // The ten digits are copied first and then run through the mask, which inserts its slashes:
    // 12, /, 03, /, 1995 fills the ten places with eight digits, and the last two 9s find no room.
    EXPECT_EQ(SetText(edit, "1203199599"), 1);
    EXPECT_EQ(Text(edit), "12/03/1995") << "ten characters were copied, then retyped";
    EXPECT_EQ(+Rec(edit).nCaret, 10);
    EXPECT_EQ(+Rec(edit).fSelection, 0);
    EXPECT_TRUE(CodesFrom(edit).empty()) << "no EN_CHANGE";
    ExpectInvariants(Rec(edit));
}

TEST_F(EditWindowTest, SetTextKeepsNoCodeAbove0x7F)
{
    const HWND edit = CreateEdit();
    // The literal is split because a hex escape takes in every hex digit after it: written in one
    // piece, \x80 followed by a would be read as the single escape \x80a.
    SetText(edit, "\x80"
                  "a\xE9"
                  "b\xFF");
    EXPECT_EQ(Text(edit), "ab");
}

TEST_F(EditWindowTest, ANullTextIsTheEmptyText)
{
    const HWND edit = CreateEdit();
    SetText(edit, "abc");
    // An lParam of 0 is a null far pointer. It is accepted with the answer 1 and empties the text,
    // just as an empty string would.
    EXPECT_EQ(SendMessage(edit, WM_SETTEXT, 0, 0), 1);
    EXPECT_EQ(Text(edit), "");
}

TEST_F(EditWindowTest, TheCallersStringIsNotChanged)
{
    const HWND edit = CreateEdit();
    SendMessage(edit, TEM_SETMASK, 0, Far("LLL"));
    // The address is kept, and SetText is not used, so that the same buffer can be read again
    // afterwards. Far reuses one buffer, so the mask message must be finished before the text is
    // placed there.
    const LPARAM text = Far("abcdef");
    SendMessage(edit, WM_SETTEXT, 0, text);
    // Seven bytes are the six letters and their zero. The window cut the text to three places and
    // made it upper case, so it must have worked on its own copy.
    EXPECT_STREQ(LPCSTR(AsDword(text)).Get(7), "abcdef");
    EXPECT_EQ(Text(edit), "ABC");
}

TEST_F(EditWindowTest, ASetMaskShortensTheTextAndLeavesTheCaretAtItsEnd)
{
    const HWND edit = CreateEdit();
    SetText(edit, "abcdefgh");
    // The caret stood after the eighth character. With four places left it has to move back to 4,
    // or it would lie beyond the end of the text.
    EXPECT_EQ(SetMask(edit, "aaaa"), 1);
    EXPECT_EQ(Text(edit), "abcd");
    EXPECT_EQ(+Rec(edit).nMaxLen, 4);
    EXPECT_EQ(+Rec(edit).nCaret, 4);
    ExpectInvariants(Rec(edit));
}

// The getters copy the whole string with its zero, or nothing.
struct GetCase {
    const char* name;
    UINT message;
    UINT setter; // 0: WM_SETTEXT
};

const GetCase kGetCases[] = {
    {"Text", WM_GETTEXT, WM_SETTEXT},
    {"Prompt", TEM_GETPROMPT, TEM_SETPROMPT},
    {"Mask", TEM_GETMASK, TEM_SETMASK},
};

class GetTest : public EditWindowTest, public testing::WithParamInterface<GetCase> {};

TEST_P(GetTest, ABufferAsLongAsTheStringGetsNothing)
{
    const HWND edit = CreateEdit();
    SendMessage(edit, GetParam().setter, 0, Far("abcd"));
    const LPSTR out = OutBuffer();
    char* host = out.Get(8);
    // Eight bytes are seven letters and the zero, so a single byte copied by a refused request
    // would show in the comparison.
    std::memcpy(host, "zzzzzzz", 8);
    // "abcd" needs five bytes with its zero: sizes 4 and 0 are refused, and 5 is the smallest that
    // works.
    EXPECT_EQ(SendMessage(edit, GetParam().message, 4, AsLong(out.Address())), 0);
    EXPECT_STREQ(host, "zzzzzzz") << "no partial copy";
    EXPECT_EQ(SendMessage(edit, GetParam().message, 0, AsLong(out.Address())), 0);
    EXPECT_EQ(SendMessage(edit, GetParam().message, 5, AsLong(out.Address())), 1);
    EXPECT_STREQ(host, "abcd");
    // Taken as a signed 16-bit number, 0xFFFF would be -1 and refused as too small.
    EXPECT_EQ(SendMessage(edit, GetParam().message, 0xFFFF, AsLong(out.Address())), 1)
        << "the size is unsigned";
}

INSTANTIATE_TEST_SUITE_P(Getters, GetTest, testing::ValuesIn(kGetCases), CaseName());

// Prompts and masks of more than 256 characters are refused and change nothing.
struct LongCase {
    const char* name;
    UINT setter;
    UINT getter;
};

const LongCase kLongCases[] = {
    {"Prompt", TEM_SETPROMPT, TEM_GETPROMPT},
    {"Mask", TEM_SETMASK, TEM_GETMASK},
};

class LongTest : public EditWindowTest, public testing::WithParamInterface<LongCase> {};

TEST_P(LongTest, MoreThan256CharactersAreRefused)
{
    const HWND edit = CreateEdit();
    // A short value goes in first so that the refused one can be seen to leave it in place. The
    // lengths 257 and 256 then test both sides of the limit.
    ASSERT_EQ(SendMessage(edit, GetParam().setter, 0, Far("aaa")), 1);
    EXPECT_EQ(SendMessage(edit, GetParam().setter, 0, Far(std::string(257, 'a'))), 0);
    const LPSTR out = OutBuffer();
    ASSERT_EQ(SendMessage(edit, GetParam().getter, kFarBufferSize, AsLong(out.Address())), 1);
    EXPECT_STREQ(out.Get(4), "aaa");
    EXPECT_EQ(SendMessage(edit, GetParam().setter, 0, Far(std::string(256, 'a'))), 1);
    ASSERT_EQ(SendMessage(edit, GetParam().getter, kFarBufferSize, AsLong(out.Address())), 1);
    EXPECT_EQ(std::string(out.Get(257)), std::string(256, 'a'));
    ExpectInvariants(Rec(edit));
}

INSTANTIATE_TEST_SUITE_P(Setters, LongTest, testing::ValuesIn(kLongCases), CaseName());

TEST_F(EditWindowTest, APromptSetsFPromptAndAnEmptyOneClearsIt)
{
    const HWND edit = CreateEdit();
    EXPECT_EQ(SetPrompt(edit, "dd/mm/yyyy"), 1);
    EXPECT_EQ(+Rec(edit).fPrompt, 1);
    EXPECT_EQ(SetPrompt(edit, ""), 1);
    EXPECT_EQ(+Rec(edit).fPrompt, 0);
}

TEST_F(EditWindowTest, MarginAndColoursAnswerTheirNewValues)
{
    const HWND edit = CreateEdit();
    // The margin travels in a 16-bit parameter, where -3 is 0xFFFD. The answer must carry the sign
    // into the wider result and not come back as 65533.
    EXPECT_EQ(SendMessage(edit, TEM_SETMARGIN, static_cast<WPARAM>(-3), 0), -3) << "sign-extended";
    EXPECT_EQ(+Rec(edit).cxMargin, -3);
    EXPECT_EQ(SendMessage(edit, TEM_SETMARGIN, 4, 0), 4);
    EXPECT_EQ(SendMessage(edit, TEM_SETTEXTCOLOR, 0, AsLong(RGB(200, 0, 0))),
              AsLong(RGB(200, 0, 0)));
    EXPECT_EQ(+Rec(edit).rgbText, RGB(200, 0, 0));
    EXPECT_EQ(SendMessage(edit, TEM_SETBKCOLOR, 0, AsLong(RGB(0, 9, 0))), AsLong(RGB(0, 9, 0)));
    EXPECT_EQ(+Rec(edit).rgbBack, RGB(0, 9, 0));
    // The value is written straight into the record, so the negative answer is tested without
    // depending on any key.
    Rec(edit).nExitKey = -2;
    EXPECT_EQ(SendMessage(edit, TEM_GETEXITKEY, 0, 0), -2) << "sign-extended";
}

// Which messages repaint: the text, the prompt and the mask invalidate the window with erasing,
// a font without; the margin, the colours and the queries leave it to the application, and so
// does a refused mask.
struct InvalidateCase {
    const char* name;
    UINT msg;
    WPARAM wParam;
    const char* text; // lParam: a far copy of it; null for lParam 0
    bool invalidates;
    bool erases;
};

const InvalidateCase kInvalidateCases[] = {
    {"SetText", WM_SETTEXT, 0, "abc", true, true},
    {"SetPrompt", TEM_SETPROMPT, 0, "__", true, true},
    {"SetMask", TEM_SETMASK, 0, "nn", true, true},
    {"SetFont", WM_SETFONT, 0, nullptr, true, false},
    {"SetMargin", TEM_SETMARGIN, 4, nullptr, false, false},
    {"SetTextColor", TEM_SETTEXTCOLOR, 0, nullptr, false, false},
    {"SetBkColor", TEM_SETBKCOLOR, 0, nullptr, false, false},
    {"GetExitKey", TEM_GETEXITKEY, 0, nullptr, false, false},
    {"RefusedMask", TEM_SETMASK, 0, "", false, false},
};

class InvalidateTest : public EditWindowTest, public testing::WithParamInterface<InvalidateCase> {};

TEST_P(InvalidateTest, OnlyWhereTheMessageSaysSo)
{
    const InvalidateCase& c = GetParam();
    const HWND edit = CreateEdit();
    desktop_.Pump();
    // A new window has an update region of its own. It is painted and then validated here, so that
    // a region found later can only come from the message under test.
    ValidateRect(edit, nullptr);
    // An empty text in the table stands for a refused mask, since a mask of 257 characters is one
    // over the limit. Far copies the string into the data segment before the temporary is gone.
    const std::string refused(257, 'n');
    const LPARAM lParam =
        c.text == nullptr ? 0 : Far(std::string_view(c.text).empty() ? refused : c.text);
    SendMessage(edit, c.msg, c.wParam, lParam);
    // GetUpdateRect with TRUE sends WM_ERASEBKGND when the region is marked for erasing. The spy
    // must therefore be in place before that call, and its count tells the two kinds of
    // invalidation apart.
    harness::MessageSpy spy(edit);
    EXPECT_EQ(GetUpdateRect(edit, nullptr, TRUE) != 0, c.invalidates);
    EXPECT_EQ(spy.Count(WM_ERASEBKGND), c.erases ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Messages, InvalidateTest, testing::ValuesIn(kInvalidateCases), CaseName());

TEST_F(EditWindowTest, AFontGivesItsMetrics)
{
    const HWND edit = CreateEdit();
    const HFONT font =
        CreateFont(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Sans");
    EXPECT_EQ(SendMessage(edit, WM_SETFONT, HandleToWord(font), 0), 0);
    EXPECT_EQ(Rec(edit).hFont, font);
    EXPECT_EQ(+Rec(edit).nTextHeight, FontHeight(font));
    const HDC hdc = GetDC(edit);
    const HFONT previous = SelectObject(hdc, font);
    TEXTMETRIC tm{};
    GetTextMetrics(hdc, &tm);
    SelectObject(hdc, previous);
    ReleaseDC(edit, hdc);
    // This is a precondition of the next check: with equal widths, a record that held the maximum
    // width by mistake would pass too.
    ASSERT_NE(tm.tmAveCharWidth, tm.tmMaxCharWidth) << "a font that tells the two apart";
    EXPECT_EQ(+Rec(edit).nAveCharWidth, tm.tmAveCharWidth);
    // The window goes first, because GetObject succeeding afterwards shows that it did not delete
    // the font it was given. The test then deletes the font itself.
    DestroyWindow(edit);
    LOGFONT lf{};
    EXPECT_GT(GetObject(font, sizeof lf, &lf), 0) << "the font stays the application's";
    DeleteObject(font);
}

// -------------------------------------------------------------------------------------------
// Focus.

TEST_F(EditWindowTest, FocusMakesAndDestroysTheCaretAndTellsTheParent)
{
    const HWND edit = CreateEdit();
    const HWND other = CreateEdit(0, 160, 24, kEditId + 1);
    SetFocus(edit);
    POINT caret{};
    GetCaretPos(&caret);
    EXPECT_EQ(caret.x, 1) << "after the margin";
    EXPECT_EQ(caret.y, 1);
    SetFocus(other);
    EXPECT_EQ(CodesFrom(edit), (std::vector<WORD>{EN_SETFOCUS, EN_KILLFOCUS}));
}

TEST_F(EditWindowTest, SelectOnFocusSelectsANonEmptyText)
{
    const HWND edit = CreateEdit(TES_SELECTONFOCUS);
    SetText(edit, "ab");
    // No messages are pumped after this call, so the painted caret position of 2 shows that the
    // repaint happened while the focus was being handled.
    SetFocus(edit);
    const EDITREC& rec = Rec(edit);
    EXPECT_EQ(+rec.fSelection, 1);
    EXPECT_EQ(+rec.nSelStart, 0);
    EXPECT_EQ(+rec.nSelEnd, 2);
    EXPECT_EQ(+rec.nCaret, 2);
    EXPECT_EQ(+rec.nPaintedCaret, 2) << "painted at once";
    ExpectInvariants(rec);
    SetFocus(HWND{});
    EXPECT_EQ(+rec.fSelection, 0) << "losing the focus drops the selection";
}

TEST_F(EditWindowTest, SelectOnFocusSelectsNothingInAnEmptyText)
{
    const HWND edit = CreateEdit(TES_SELECTONFOCUS);
    SetFocus(edit);
    EXPECT_EQ(+Rec(edit).fSelection, 0);
    // Position 0 is a valid start, so -1 marks that there is none.
    EXPECT_EQ(+Rec(edit).nSelStart, -1);
}

TEST_F(EditWindowTest, WithoutTheStyleFocusSelectsNothing)
{
    const HWND edit = CreateEdit();
    SetText(edit, "ab");
    SetFocus(edit);
    EXPECT_EQ(+Rec(edit).fSelection, 0);
    EXPECT_EQ(+Rec(edit).nCaret, 2);
}

// -------------------------------------------------------------------------------------------
// Life: the record, a refused creation, and parents that destroy the window mid-message.

TEST_F(EditWindowTest, TheWindowLongsHoldTheLockedRecord)
{
    const HWND edit = CreateEdit();
    const DWORD record = AsDword(GetWindowLong(edit, 4));
    // The long at 4 is a selector and an offset. The offset is 0 because the record starts its
    // global block, which lets the selector alone lead back to the block's handle.
    EXPECT_EQ(win16::OffsetOf(record), 0);
    const DWORD handle = AsDword(GetWindowLong(edit, 0));
    EXPECT_EQ(HIWORD(handle), 0);
    const HGLOBAL block = WordToHandle<HGLOBAL>(LOWORD(handle));
    EXPECT_EQ(GlobalHandle(win16::SelectorOf(record)), block);
    // The block stays locked while no message is being handled, so the far address in long 4
    // remains usable between messages. The fixture's Rec depends on that.
    EXPECT_EQ(win16::GlobalLockCount(block), 1);
    // The size may be rounded up by the allocator, so it is only compared as a lower bound.
    EXPECT_GE(GlobalSize(block), sizeof(EDITREC));
    EXPECT_EQ(GetWindowWord(edit, 8), 0) << "the last two extra bytes are not used";
}

TEST_F(EditWindowTest, NothingIsLeftAfterTheWindowIsDestroyed)
{
    // The resources are counted before the window exists, and the blocks once it does. The first
    // comparison pins the loss to one block, and the second shows that nothing else the window
    // took remains.
    const harness::Resources before = harness::Resources::Now();
    const HWND edit = FocusedEdit("abc");
    const uint32_t blocks = win16::GlobalLiveBlocks();
    DestroyWindow(edit);
    EXPECT_EQ(win16::GlobalLiveBlocks(), blocks - 1) << "the record";
    EXPECT_EQ(harness::Resources::Now(), before);
}

TEST_F(EditWindowTest, WithoutMemoryForTheRecordTheWindowIsRefused)
{
    // The filler uses up the selectors, so the record's allocation fails. The count is checked to
    // be sure that it really took some.
    grid_tests::SelectorFiller filler;
    ASSERT_GT(filler.Count(), 100u);
    const uint32_t blocks = win16::GlobalLiveBlocks();
    // The spy is tied to no window because the refused one never gives the test a handle.
    // WM_NCCREATE must answer 0, which ends the creation before WM_CREATE is sent.
    harness::MessageSpy spy;
    EXPECT_TRUE(IsNullHandle(CreateEdit()));
    EXPECT_EQ(win16::GlobalLiveBlocks(), blocks);
    ASSERT_FALSE(spy.Of(WM_NCCREATE).empty());
    EXPECT_EQ(spy.Of(WM_NCCREATE)[0].result, 0);
    EXPECT_EQ(spy.Count(WM_CREATE), 0u);
    // Once the selectors are back, the same call succeeds, so the refusal came from the shortage
    // and left no lasting damage.
    filler.GiveBackAll();
    const HWND edit = CreateEdit();
    ASSERT_TRUE(IsWindow(edit));
    ExpectInvariants(Rec(edit));
}

TEST_F(EditWindowTest, AClassMadeFromItWithoutRoomForTheRecordIsRefused)
{
    WNDCLASS wc{};
    ASSERT_TRUE(GetClassInfo(app_, gr1620::kEditClassName, &wc));
    // The copied class keeps the window procedure but has two extra bytes, too few for the longs
    // at 0 and 4. Creation must fail and leave the number of global blocks as it was.
    wc.cbWndExtra = 2;
    wc.lpszClassName = "SmallEdit";
    ASSERT_NE(RegisterClass(&wc), 0);
    const uint32_t blocks = win16::GlobalLiveBlocks();
    EXPECT_TRUE(IsNullHandle(CreateWindow("SmallEdit", "", WS_CHILD, 0, 0, 50, 20, parent_,
                                          WordToHandle<HMENU>(kEditId), app_, LPVOID(0))));
    EXPECT_EQ(win16::GlobalLiveBlocks(), blocks) << "the record was not left behind";
    UnregisterClass("SmallEdit", app_);
}

// Each notification comes when the window has done its part: the parent that reads the window
// then finds the work done.
struct NotifiedAfterCase {
    const char* name;
    WORD code;
    DWORD style;
    std::function<void(harness::Desktop&, HWND)> act;
    std::function<void(HWND, const EDITREC&)> expect; // run while the parent handles the code
};

const NotifiedAfterCase kNotifiedAfterCases[] = {
    {"SetFocusAfterTheSelectionIsPainted", EN_SETFOCUS, TES_SELECTONFOCUS,
     [](harness::Desktop&, HWND e) { SetFocus(e); },
     [](HWND, const EDITREC& rec) {
         EXPECT_EQ(+rec.fSelection, 1);
         EXPECT_EQ(+rec.nSelEnd, 2);
         EXPECT_EQ(+rec.nPaintedCaret, 2);
     }},
    {"KillFocusAfterTheSelectionIsDropped", EN_KILLFOCUS, TES_SELECTONFOCUS,
     [](harness::Desktop&, HWND e) {
         SetFocus(e);
         SetFocus(HWND{});
     },
     [](HWND, const EDITREC& rec) {
         EXPECT_EQ(+rec.fSelection, 0);
         EXPECT_EQ(+rec.nSelStart, -1);
     }},
    {"ChangeAfterTheTextChangedAndTheWindowIsInvalid", EN_CHANGE, 0,
     [](harness::Desktop& d, HWND e) {
         SetFocus(e);
         // Painting first makes the window valid. Otherwise the region left from its creation
         // would satisfy the check for an invalid window, even if typing had invalidated nothing.
         d.Pump();
         d.Type("a");
     },
     [](HWND e, const EDITREC& rec) {
         EXPECT_STREQ(rec.szText, "xya");
         EXPECT_NE(GetUpdateRect(e, nullptr, FALSE), 0);
     }},
    {"ExitKeyAfterTheKeyIsStored", TEN_EXITKEY, 0,
     [](harness::Desktop& d, HWND e) {
         SetFocus(e);
         d.Key(VK_F7);
     },
     [](HWND e, const EDITREC&) { EXPECT_EQ(SendMessage(e, TEM_GETEXITKEY, 0, 0), TEK_F7); }},
};

class NotifiedAfterTest : public EditWindowTest,
                          public testing::WithParamInterface<NotifiedAfterCase> {};

TEST_P(NotifiedAfterTest, TheParentFindsTheWorkDone)
{
    const NotifiedAfterCase& c = GetParam();
    const HWND edit = CreateEdit(c.style);
    SetText(edit, "xy");
    // The count proves that the expectations ran, as they sit inside the handler and would
    // otherwise be skipped silently. It also catches a notification sent twice.
    int heard = 0;
    on_notification_ = [&](const grid_tests::Received& r, TBNOTIFY&) {
        // The grid created below has an edit window of its own, so the sender is compared as well
        // as the code.
        if (r.control == edit && r.code == c.code) {
            ++heard;
            c.expect(edit, Rec(edit));
        }
    };
    // The notification block exists once a grid does.
    CreateGrid();
    c.act(desktop_, edit);
    EXPECT_EQ(heard, 1);
    on_notification_ = nullptr; // the window's end would notify after this frame
}

INSTANTIATE_TEST_SUITE_P(Notifications, NotifiedAfterTest, testing::ValuesIn(kNotifiedAfterCases),
                         CaseName());

// A parent that destroys the window when it hears from it: the window touches its record no
// more (the sanitizers would see it).
struct DestroyCase {
    const char* name;
    WORD code;
    DWORD style;
    std::function<void(harness::Desktop&, HWND)> act;
};

const DestroyCase kDestroyCases[] = {
    {"OnSetFocus", EN_SETFOCUS, TES_SELECTONFOCUS, [](harness::Desktop&, HWND e) { SetFocus(e); }},
    {"OnKillFocus", EN_KILLFOCUS, 0,
     [](harness::Desktop&, HWND e) {
         SetFocus(e);
         SetFocus(HWND{});
     }},
    {"OnChange", EN_CHANGE, 0,
     [](harness::Desktop& d, HWND e) {
         SetFocus(e);
         d.Type("a");
     }},
    {"OnExitKey", TEN_EXITKEY, 0,
     [](harness::Desktop& d, HWND e) {
         SetFocus(e);
         d.Key(VK_ESCAPE);
     }},
    {"OnPastedChange", EN_CHANGE, 0,
     [](harness::Desktop& d, HWND e) {
         SetFocus(e);
         // Shift with Insert pastes the clipboard text, so this change comes from a paste and not
         // from a typed character.
         d.KeyDown(VK_SHIFT);
         d.Key(VK_INSERT);
         d.KeyUp(VK_SHIFT);
     }},
};

class DestroyTest : public EditWindowTest, public testing::WithParamInterface<DestroyCase> {};

TEST_P(DestroyTest, TheWindowStopsWhereItWasDestroyed)
{
    const HWND edit = CreateEdit(GetParam().style);
    SetText(edit, "xy");
    SetClipboard("pasted");
    bool destroyed = false;
    on_notification_ = [&](const grid_tests::Received& r, TBNOTIFY&) {
        // The IsWindow test keeps the handler from destroying the window again if the same code
        // arrives once it is gone.
        if (r.control == edit && r.code == GetParam().code && IsWindow(edit)) {
            DestroyWindow(edit);
            destroyed = true;
        }
    };
    // The notification block exists once a grid does.
    CreateGrid();
    // The count is taken with both the grid and the edit window alive, so exactly one block fewer
    // at the end is the edit window's record.
    const harness::Resources with_grid = harness::Resources::Now();
    GetParam().act(desktop_, edit);
    // Messages still queued are handled after the destruction, so work left over for the dead
    // window would show up here.
    desktop_.Pump();
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(IsWindow(edit));
    EXPECT_EQ(harness::Resources::Now().global_blocks, with_grid.global_blocks - 1)
        << "the record was freed once";
}

INSTANTIATE_TEST_SUITE_P(Notifications, DestroyTest, testing::ValuesIn(kDestroyCases), CaseName());

} // namespace
} // namespace edit_tests
