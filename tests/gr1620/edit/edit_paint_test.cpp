// What the edit window shows, read from the screen: the text in its colours, prompt characters in
// the grey text colour where nothing is typed, the selection highlighted, the margin, and the
// text centred vertically. Glyphs are drawn without smoothing, so a cell holds exactly the colours
// of its text and its background.
#include "edit_window_test.h"

#include <map>

namespace edit_tests {
namespace {

constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);

using Histogram = std::map<COLORREF, int>;

class EditPaintTest : public EditWindowTest {
protected:
    // The colours of a rectangle of the edit window's client area, with their pixel counts.
    Histogram Colours(HWND edit, const RECT& rc) const
    {
        POINT origin{0, 0};
        ClientToScreen(edit, &origin);
        Histogram colours;
        for (int16_t y = rc.top; y < rc.bottom; ++y) {
            for (int16_t x = rc.left; x < rc.right; ++x)
                ++colours[desktop_.Pixel(static_cast<int16_t>(origin.x + x),
                                         static_cast<int16_t>(origin.y + y))];
        }
        return colours;
    }

    // The cell of position i of the displayed string, top to bottom of the client area.
    static RECT Cell(HWND edit, std::string_view shown, std::size_t i, int16_t margin = 1)
    {
        RECT client{};
        GetClientRect(edit, &client);
        const HDC hdc = GetDC(edit);
        const auto left = LOWORD(GetTextExtent(hdc, shown.data(), static_cast<int16_t>(i)));
        const auto right = LOWORD(GetTextExtent(hdc, shown.data(), static_cast<int16_t>(i + 1)));
        ReleaseDC(edit, hdc);
        return {static_cast<int16_t>(margin + left), 0, static_cast<int16_t>(margin + right),
                client.bottom};
    }
    // From the right edge of the last cell to the client's right edge.
    static RECT Rest(HWND edit, std::string_view shown, int16_t margin = 1)
    {
        RECT client{};
        GetClientRect(edit, &client);
        RECT rc = Cell(edit, shown, shown.size() - 1, margin);
        rc.left = rc.right;
        rc.right = client.right;
        return rc;
    }

    // Every pixel is one of these colours, and the first one (a cell's glyph) is there.
    static void ExpectCell(const Histogram& colours, COLORREF glyph, COLORREF back)
    {
        for (const auto& [colour, count] : colours)
            EXPECT_TRUE(colour == glyph || colour == back)
                << "colour " << std::hex << colour << " in " << std::dec << count << " pixels";
        EXPECT_GT(colours.count(glyph) ? colours.at(glyph) : 0, 0) << "the glyph is drawn";
    }
    static void ExpectOnly(const Histogram& colours, COLORREF back)
    {
        EXPECT_EQ(colours.size(), 1u);
        EXPECT_TRUE(colours.count(back)) << std::hex << back;
    }
};

TEST_F(EditPaintTest, ThePromptShowsGreyAfterTheText)
{
    const HWND edit = CreateEdit();
    SetMask(edit, "nn/nn/nnnn");
    SetPrompt(edit, "dd/mm/yyyy");
    SetText(edit, "12");
    desktop_.Pump();
    const std::string_view shown = "12/mm/yyyy";
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    const COLORREF back = GetSysColor(COLOR_WINDOW);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "position " << i);
        ExpectCell(Colours(edit, Cell(edit, shown, i)), i < 2 ? text : grey, back);
    }
    ExpectOnly(Colours(edit, Rest(edit, shown)), back);
    SCOPED_TRACE("the margin");
    ExpectOnly(Colours(edit, {0, 0, 1, 24}), back);
}

TEST_F(EditPaintTest, ATypedSpaceShowsThePromptCharacterAndTheCaretFollowsTheText)
{
    const HWND edit = FocusedEdit();
    SetPrompt(edit, "WWWWWWWWWW");
    desktop_.Type("1 3");
    HideCaret(edit);
    const std::string_view shown = "1W3WWWWWWW";
    const COLORREF back = GetSysColor(COLOR_WINDOW);
    ExpectCell(Colours(edit, Cell(edit, shown, 0)), GetSysColor(COLOR_WINDOWTEXT), back);
    ExpectCell(Colours(edit, Cell(edit, shown, 1)), GetSysColor(COLOR_GRAYTEXT), back);
    ExpectCell(Colours(edit, Cell(edit, shown, 2)), GetSysColor(COLOR_WINDOWTEXT), back);
    ExpectCell(Colours(edit, Cell(edit, shown, 3)), GetSysColor(COLOR_GRAYTEXT), back);
    POINT caret{};
    GetCaretPos(&caret);
    EXPECT_EQ(caret.x, BoundaryX(edit, "1 3")) << "after the stored text, not the shown one";
}

TEST_F(EditPaintTest, TheSelectionIsHighlighted)
{
    const HWND edit = FocusedEdit("abcd", TES_SELECTONFOCUS);
    HideCaret(edit);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(testing::Message() << "position " << i);
        ExpectCell(Colours(edit, Cell(edit, "abcd", i)), GetSysColor(COLOR_HIGHLIGHTTEXT),
                   GetSysColor(COLOR_HIGHLIGHT));
    }
    ExpectOnly(Colours(edit, Rest(edit, "abcd")), GetSysColor(COLOR_WINDOW));
}

// A selected blank under a prompt keeps the selection's background and shows the prompt's
// character in the grey text colour.
TEST_F(EditPaintTest, ASelectedPromptCharacterIsGreyOnTheHighlight)
{
    const HWND edit = CreateEdit(TES_SELECTONFOCUS);
    SetPrompt(edit, "_____");
    SetText(edit, "a b");
    SetFocus(edit);
    desktop_.Pump();
    HideCaret(edit);
    ASSERT_EQ(+Rec(edit).nSelEnd, 3);
    const std::string_view shown = "a_b__";
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    ExpectCell(Colours(edit, Cell(edit, shown, 0)), GetSysColor(COLOR_HIGHLIGHTTEXT), highlight);
    ExpectCell(Colours(edit, Cell(edit, shown, 1)), GetSysColor(COLOR_GRAYTEXT), highlight);
    ExpectCell(Colours(edit, Cell(edit, shown, 3)), GetSysColor(COLOR_GRAYTEXT),
               GetSysColor(COLOR_WINDOW));
}

TEST_F(EditPaintTest, TheWindowsColoursReturnAfterSelectedAndPromptCharacters)
{
    const HWND edit = CreateEdit();
    SendMessage(edit, TEM_SETTEXTCOLOR, 0, AsLong(kRed));
    SendMessage(edit, TEM_SETBKCOLOR, 0, AsLong(kYellow));
    SetPrompt(edit, "_____");
    SetText(edit, "a b");
    SetFocus(edit);
    desktop_.Key(VK_HOME);
    desktop_.KeyDown(VK_SHIFT);
    desktop_.Key(VK_RIGHT);
    desktop_.KeyUp(VK_SHIFT);
    ASSERT_EQ(+Rec(edit).nSelEnd, 1);
    HideCaret(edit);
    const std::string_view shown = "a_b__";
    const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    ExpectCell(Colours(edit, Cell(edit, shown, 0)), GetSysColor(COLOR_HIGHLIGHTTEXT),
               GetSysColor(COLOR_HIGHLIGHT));
    ExpectCell(Colours(edit, Cell(edit, shown, 1)), grey, kYellow);
    ExpectCell(Colours(edit, Cell(edit, shown, 2)), kRed, kYellow);
    ExpectCell(Colours(edit, Cell(edit, shown, 3)), grey, kYellow);
    ExpectOnly(Colours(edit, Rest(edit, shown)), kYellow);
    SCOPED_TRACE("the margin");
    ExpectOnly(Colours(edit, {0, 0, 1, 24}), kYellow);
}

TEST_F(EditPaintTest, TheMarginMovesTheTextAndTheCaret)
{
    const HWND edit = FocusedEdit("W");
    SendMessage(edit, TEM_SETMARGIN, 10, 0);
    InvalidateRect(edit, nullptr, FALSE);
    desktop_.Pump();
    HideCaret(edit);
    const COLORREF back = GetSysColor(COLOR_WINDOW);
    ExpectOnly(Colours(edit, {0, 0, 10, 24}), back);
    ExpectCell(Colours(edit, Cell(edit, "W", 0, 10)), GetSysColor(COLOR_WINDOWTEXT), back);
    POINT caret{};
    GetCaretPos(&caret);
    EXPECT_EQ(caret.x, BoundaryX(edit, "W") + 9);
}

TEST_F(EditPaintTest, TheTextIsCentredVertically)
{
    const HWND edit = CreateEdit(0, 160, 30);
    SetText(edit, "Wg|");
    desktop_.Pump();
    const int16_t height = FontHeight(HFONT{});
    const auto top = static_cast<int16_t>(30 - (height + 30) / 2);
    const COLORREF back = GetSysColor(COLOR_WINDOW);
    ExpectOnly(Colours(edit, {0, 0, 160, top}), back);
    ExpectOnly(Colours(edit, {0, static_cast<int16_t>(top + height), 160, 30}), back);
    ExpectCell(Colours(edit, {0, top, 160, static_cast<int16_t>(top + height)}),
               GetSysColor(COLOR_WINDOWTEXT), back);
}

// The caret of a focused window is a one-pixel bar after the margin, one pixel short of the
// client area at the top and at the bottom: it inverts exactly those pixels.
TEST_F(EditPaintTest, TheCaretIsAOnePixelBarInsideTheClientArea)
{
    const HWND edit = FocusedEdit();
    const COLORREF back = GetSysColor(COLOR_WINDOW);
    const COLORREF inverted = back ^ 0x00FFFFFF;
    EXPECT_EQ(Colours(edit, {1, 1, 2, 23}), (Histogram{{inverted, 22}})) << "the bar";
    ExpectOnly(Colours(edit, {1, 0, 2, 1}), back);
    ExpectOnly(Colours(edit, {1, 23, 2, 24}), back);
    ExpectOnly(Colours(edit, {0, 0, 1, 24}), back);
    ExpectOnly(Colours(edit, {2, 0, 160, 24}), back);
}

} // namespace
} // namespace edit_tests
