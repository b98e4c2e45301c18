/*
 * Composes the status text afresh at each paint from the grid's current record, the edits and the
 * App's note, then draws it in a strip along the bottom of the client area. No text is kept, so a
 * change shows once InvalidateStatusLine has marked the strip and the main window repaints.
 */
#include "gridview/status_line.h"

#include <string>

namespace gridview {
namespace {

std::string StatusText(const App& app)
{
    // The grid answers the query with a far pointer packed into the message result; a null one
    // leaves the line empty.
    const win16::FarPtr<TABLEREC> record(
        AsDword(SendMessage(app.table_grid, WM_USER, TBQ_RECORD, 0)));
    if (record.IsNull())
        return {};
    const TABLEREC& rec = *record;
    const int32_t row = rec.lCurRow;
    const int16_t col = rec.nCurCol;
    const int32_t rows = rec.lRowCount;
    // Rows count from 0 in the grid and from 1 for the user. The sum is made in 64 bits so that
    // adding 1 cannot overflow.
    std::string text = row < 0 ? std::string("No rows")
                               : "Row " + Grouped(int64_t{row} + 1) + " of " + Grouped(rows);
    if (app.csv && !app.csv->AllKnown())
        text += " so far";
    if (col >= 0 && col < app.table.ColumnCount())
        text += "   " + app.table.ColumnAt(col).title;
    if (const std::size_t edits = app.table.EditCount(); edits > 0)
        text += "   " + Grouped(static_cast<int64_t>(edits)) + (edits == 1 ? " edit" : " edits");
    // A note takes the place of the F2 hint, which is shown for CSV files only.
    if (!app.status_note.empty())
        text += "   " + app.status_note;
    else if (app.csv)
        text += "   F2 saves the edits to a new file";
    return text;
}

} // namespace

std::string Grouped(int64_t n)
{
    const std::string digits = std::to_string(n < 0 ? -n : n);
    std::string out = n < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits left are a multiple of three: in 1234567, before
        // index 1 (six left) and index 4 (three left).
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

RECT StatusLineRect(HWND main)
{
    RECT rc;
    GetClientRect(main, &rc);
    rc.top = static_cast<int16_t>(rc.bottom - kStatusLineHeight);
    return rc;
}

void PaintStatusLine(const App& app, HDC hdc, const RECT& rc)
{
    const HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    FillRect(hdc, &rc, face);
    // The brush is made for each paint, so it must be deleted each time or GDI objects pile up.
    DeleteObject(face);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(COLOR_BTNTEXT));
    RECT text = rc;
    text.left = static_cast<int16_t>(text.left + 6);
    const std::string status = StatusText(app);
    // DT_NOPREFIX keeps an ampersand in a column title as a character instead of an underline
    // mark.
    DrawText(hdc, status.c_str(), -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void InvalidateStatusLine(const App& app)
{
    const RECT rc = StatusLineRect(app.main);
    // FALSE skips erasing the background, since PaintStatusLine fills the whole strip itself.
    InvalidateRect(app.main, &rc, FALSE);
}

} // namespace gridview
