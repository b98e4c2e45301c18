// Window words, window extra bytes, subclassing, window text.
#include "win16/user/user_fixture.h"

namespace user_test {
namespace {

// Fixture for a child window whose class reserves ten extra bytes, at offsets 0 to 9. The class
// object stays in the fixture so that tests can give it a message handler.
class WindowWordsTest : public UserTest {
protected:
    void SetUp() override
    {
        // Registered first, because CreateWindow below looks the class up by name.
        extra_ = std::make_unique<harness::WindowClass>(app_, "Extra", 0, 10);
        parent_ = Frame();
        // For a child window the menu argument carries the control ID, so 42 is what GWW_ID reads
        // back.
        hwnd_ = CreateWindow("Extra", "", WS_CHILD | WS_BORDER, 0, 0, 10, 10, parent_, HMENU{42},
                             app_, LPVOID(0));
    }

    std::unique_ptr<harness::WindowClass> extra_;
    HWND parent_{}, hwnd_{};
};

// A value fits when its offset is not negative and offset plus size is at most 10. At offset 8 a
// long would end at 12 and is refused, while a word ends at exactly 10 and is kept.
struct ExtraCase {
    const char* name;
    int16_t offset;
    bool fits_long;
    bool fits_word;
};

class ExtraBytesTest : public WindowWordsTest, public testing::WithParamInterface<ExtraCase> {};

TEST_P(ExtraBytesTest, ValuesInsideTheExtraBytesAreKeptOthersAnswerZeroAndWriteNothing)
{
    const ExtraCase& c = GetParam();
    // The setters answer the previous value. That is 0 here either way: fresh bytes are zero, and
    // a refused offset also answers 0.
    EXPECT_EQ(SetWindowLong(hwnd_, c.offset, 0x11223344), 0);
    EXPECT_EQ(GetWindowLong(hwnd_, c.offset), c.fits_long ? 0x11223344 : 0);
    // The word overlays the low half of the long just stored, hence 0x3344. The expectation hangs
    // on fits_long, since at offset 8 the long was refused and the word finds zero there.
    EXPECT_EQ(SetWindowWord(hwnd_, c.offset, 0xBEEF), c.fits_long ? 0x3344 : 0);
    EXPECT_EQ(GetWindowWord(hwnd_, c.offset), c.fits_word ? 0xBEEF : 0);
    // Looks for stray writes away from the target. Offset 0 checks words 4, 6 and 8; offset 1000
    // checks all five words.
    for (int16_t other = 0; other < 10; other = static_cast<int16_t>(other + 2)) {
        if (other < c.offset - 2 || other >= c.offset + 4) {
            EXPECT_EQ(GetWindowWord(hwnd_, other), 0) << "word " << other << " untouched";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Offsets, ExtraBytesTest,
                         testing::Values(ExtraCase{"First", 0, true, true},
                                         ExtraCase{"LastLong", 6, true, true},
                                         ExtraCase{"LongOverrunsWordFits", 8, false, true},
                                         ExtraCase{"PastTheEnd", 10, false, false},
                                         ExtraCase{"FarPast", 1000, false, false},
                                         ExtraCase{"Negative", -2, false, false}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(WindowWordsTest, NegativeOffsetsNameTheWindowsOwnFields)
{
    EXPECT_EQ(AsDword(GetWindowLong(hwnd_, GWL_STYLE)), WS_CHILD | WS_BORDER);
    EXPECT_EQ(GetWindowLong(hwnd_, GWL_EXSTYLE), 0);
    EXPECT_EQ(GetWindowWord(hwnd_, GWW_ID), 42);
    EXPECT_EQ(GetWindowWord(hwnd_, GWW_HINSTANCE), HandleToWord(app_));
    EXPECT_EQ(GetWindowWord(hwnd_, GWW_HWNDPARENT), HandleToWord(parent_));
    // GetWindowLong gives a 32-bit number, so it has to be turned back into a procedure before it
    // can be compared with a function.
    EXPECT_EQ(win16::LongToWndProc(GetWindowLong(hwnd_, GWL_WNDPROC)),
              harness::WindowClass::Procedure);
    EXPECT_EQ(SetWindowWord(hwnd_, GWW_ID, 43), 42);
    EXPECT_EQ(GetWindowWord(hwnd_, GWW_ID), 43);
}

TEST_F(WindowWordsTest, StyleChangesKeepTheChildBit)
{
    // The new style leaves out both WS_CHILD and WS_BORDER. Only the border goes away; the child
    // bit is put back.
    EXPECT_EQ(AsDword(SetWindowLong(hwnd_, GWL_STYLE, AsLong(WS_POPUP | WS_VSCROLL))),
              WS_CHILD | WS_BORDER);
    EXPECT_EQ(AsDword(GetWindowLong(hwnd_, GWL_STYLE)), WS_CHILD | WS_POPUP | WS_VSCROLL);
    EXPECT_EQ(GetParent(hwnd_), parent_);
    EXPECT_EQ(SetWindowWord(hwnd_, GWW_HWNDPARENT, 0), 0) << "a child's parent stays";
    EXPECT_EQ(GetParent(hwnd_), parent_);
}

// Kept at namespace scope because a window procedure is a plain function and cannot capture test
// locals.
int g_subclassed = 0;
WNDPROC g_previous = nullptr;
LRESULT Subclass(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_USER)
        ++g_subclassed;
    return CallWindowProc(g_previous, hwnd, msg, wParam, lParam);
}

TEST_F(WindowWordsTest, SubclassingReplacesTheProcedureAndChainsToTheOldOne)
{
    int original = 0;
    // The handler holds a reference to a local but touches it only for WM_USER, so no WM_USER may
    // reach the window after the test body ends.
    extra_->SetHandler([&](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_USER) {
            ++original;
            return 5;
        }
        return std::nullopt;
    });
    g_subclassed = 0;
    // Subclass forwards through g_previous, so it must be set before the next message arrives.
    g_previous = SubclassWindow(hwnd_, Subclass);
    EXPECT_EQ(g_previous, harness::WindowClass::Procedure);
    harness::MessageSpy spy(hwnd_);
    // The 5 comes from the original handler and passes back unchanged through Subclass.
    EXPECT_EQ(SendMessage(hwnd_, WM_USER, 0, 0), 5);
    EXPECT_EQ(g_subclassed, 1);
    EXPECT_EQ(original, 1);
    EXPECT_EQ(spy.Count(WM_USER), 1u) << "CallWindowProc is not a second delivery";
    // A refused procedure answers 0 and leaves Subclass installed, which the next check confirms.
    EXPECT_EQ(SetWindowLong(hwnd_, GWL_WNDPROC, 0x12345678), 0) << "no procedure has that value";
    EXPECT_EQ(win16::LongToWndProc(GetWindowLong(hwnd_, GWL_WNDPROC)), Subclass);
}

TEST_F(WindowWordsTest, WindowTextTravelsThroughMessages)
{
    SetWindowText(hwnd_, "Hello grid");
    EXPECT_EQ(GetWindowTextLength(hwnd_), 10);
    // Room for five characters and the terminator, so "Hello grid" is cut to "Hello".
    char small[6];
    EXPECT_EQ(GetWindowText(hwnd_, small, sizeof small), 5);
    EXPECT_STREQ(small, "Hello");
    char none[4] = "abc";
    EXPECT_EQ(GetWindowText(hwnd_, none, 0), 0);
    EXPECT_STREQ(none, "abc") << "nothing written into a zero-length buffer";
    SetWindowText(hwnd_, nullptr);
    EXPECT_EQ(GetWindowTextLength(hwnd_), 0);
}

TEST_F(WindowWordsTest, GetTextReadsNoFurtherThanTheBufferWhateverTheWindowAnswers)
{
    // This window misbehaves on purpose: it fills the whole buffer without a terminator and claims
    // 30000 characters.
    extra_->SetHandler([](HWND, UINT msg, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
        if (msg == WM_GETTEXT) {
            char* p = win16::FarPtr<char>(AsDword(lParam)).Get(wParam);
            for (WPARAM i = 0; i < wParam; ++i)
                p[i] = 'z'; // no zero at all
            return 30000;
        }
        return std::nullopt;
    });
    char buffer[8];
    // The answer is held to the buffer, not to the claimed length: eight bytes give seven
    // characters and a terminator.
    EXPECT_EQ(GetWindowText(hwnd_, buffer, sizeof buffer), 7);
    EXPECT_STREQ(buffer, "zzzzzzz");
}

TEST(WindowTextDeathTest, SetTextFromAStringThatRunsOffItsSegmentFaults)
{
    harness::Desktop desktop(100, 100);
    const HINSTANCE app = desktop.CreateInstance("APP");
    harness::WindowClass cls(app, "Plain");
    const HWND hwnd =
        CreateWindow("Plain", "", WS_POPUP, 0, 0, 10, 10, HWND{}, HMENU{}, app, LPVOID(0));
    const HGLOBAL block = GlobalAlloc(GMEM_FIXED, 4);
    char* bytes = static_cast<char*>(win16::ResolveFar(GlobalLock(block).Address(), 4, "test"));
    // With no zero in the block, a search for the end of the text must run past it.
    for (int i = 0; i < 4; ++i)
        bytes[i] = 'x';
    // EXPECT_DEATH runs the statement in a child process, so the fault ends only that process and
    // the block is still freed here.
    EXPECT_DEATH(SendMessage(hwnd, WM_SETTEXT, 0, AsLong(GlobalLock(block).Address())),
                 "General protection fault: WM_SETTEXT text");
    GlobalFree(block);
}

} // namespace
} // namespace user_test
