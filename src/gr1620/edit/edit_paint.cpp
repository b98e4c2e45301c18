// Painting an edit window, placing its caret, and the margin and colours painting uses.
//
// WM_PAINT paints through GetDC rather than BeginPaint, so that it works as well when the window
// sends it to itself (focus changes do) as when it comes from an update region, which it
// validates first. Character by character:
//   OnPaint
//     the margin strip, in the background colour
//     each position i up to the longer of the text and, with a prompt, the prompt:
//       colours: the selection's highlight; a prompt character in the grey text colour
//       the cell from the previous cell's right edge to the width of the first i + 1 displayed
//       characters, filled and drawn with ETO_OPAQUE, top to bottom of the client area
//     the rest of the client area, in the background colour
//     the caret, when the window has the focus (PlaceCaret)
#include "gr1620/edit/edit_dc.h"
#include "gr1620/edit/edit_handlers.h"
#include "gr1620/edit/mask.h"

#include "gr1620/core/library_data.h"

#include "win16/syscolors.h"
#include "win16/user.h"

#include <algorithm>
#include <cstring>

namespace gr1620::edit {
namespace {

// Fills a rectangle with the DC's background colour.
void FillBack(HDC hdc, const RECT& rc)
{
    ExtTextOut(hdc, rc.left, rc.top, ETO_OPAQUE, &rc, "", 0, nullptr);
}

// How many positions are painted: the text, or the prompt where it is longer.
int16_t PaintedLength(const EDITREC& rec, int16_t text_length)
{
    if (!rec.fPrompt)
        return text_length;
    return std::max(text_length, static_cast<int16_t>(std::strlen(rec.szPrompt)));
}

// Sets the colours of position i; true when they differ from the window's own.
bool ColourPosition(const EDITREC& rec, HDC hdc, int16_t i, int16_t text_length)
{
    bool changed = false;
    if (rec.fSelection && rec.nSelStart <= i && i < rec.nSelEnd) {
        SetBkColor(hdc, GetSysColor(COLOR_HIGHLIGHT));
        SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        changed = true;
    }
    if (ShowsPrompt(rec, i, text_length)) {
        SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
        changed = true;
    }
    return changed;
}

// The characters, one cell each; the right edge of the last cell.
int16_t PaintCharacters(const EDITREC& rec, const EditDC& dc, const RECT& client, int16_t y)
{
    const int16_t length = TextLength(rec);
    const int16_t n = PaintedLength(rec, length);
    // The displayed string, prompt characters in place, for measuring the cells.
    char* shown = core::Library().szScratch;
    int16_t left = rec.cxMargin;
    for (int16_t i = 0; i < n; ++i) {
        const bool recoloured = ColourPosition(rec, dc, i, length);
        shown[i] = ShownChar(rec, i, length);
        const int16_t right =
            TruncateToInt16(rec.cxMargin + dc.Width(shown, TruncateToInt16(i + 1)));
        const RECT cell{left, client.top, right, client.bottom};
        ExtTextOut(dc, left, y, ETO_OPAQUE, &cell, shown + i, 1, nullptr);
        if (recoloured) {
            SetTextColor(dc, rec.rgbText);
            SetBkColor(dc, rec.rgbBack);
        }
        left = right;
    }
    return left;
}

} // namespace

LRESULT OnPaint(EDITREC& rec, HWND hwnd)
{
    ValidateRect(hwnd, nullptr);
    HideCaret(hwnd);
    {
        const EditDC dc(hwnd, rec.hFont);
        SetTextColor(dc, rec.rgbText);
        SetBkColor(dc, rec.rgbBack);
        RECT client{};
        GetClientRect(hwnd, &client);
        FillBack(dc, {0, client.top, rec.cxMargin, client.bottom});
        // Centred vertically, the division truncating toward zero.
        const auto y = static_cast<int16_t>(client.bottom - (rec.nTextHeight + client.bottom) / 2);
        const int16_t end = PaintCharacters(rec, dc, client, y);
        FillBack(dc, {end, client.top, client.right, client.bottom});
    }
    if (GetFocus() == hwnd)
        PlaceCaret(rec, hwnd);
    ShowCaret(hwnd);
    rec.nPaintedCaret = rec.nCaret;
    return 0;
}

// The caret follows the stored text, not the displayed string with its prompt characters.
void PlaceCaret(const EDITREC& rec, HWND hwnd)
{
    const EditDC dc(hwnd, rec.hFont);
    SetCaretPos(static_cast<int16_t>(rec.cxMargin + dc.Width(rec.szText, rec.nCaret)), 1);
}

LRESULT OnSetMargin(EDITREC& rec, WPARAM pixels)
{
    rec.cxMargin = SignedWord(pixels);
    return rec.cxMargin;
}

LRESULT OnSetTextColor(EDITREC& rec, LPARAM colour)
{
    rec.rgbText = AsDword(colour);
    return AsLong(rec.rgbText);
}

LRESULT OnSetBkColor(EDITREC& rec, LPARAM colour)
{
    rec.rgbBack = AsDword(colour);
    return AsLong(rec.rgbBack);
}

} // namespace gr1620::edit
