// TB_STARTEDIT and TB_STARTEDITEX: the edit window laid over the current cell, filled and given
// the focus. See cell_edit.h for the course of an edit.
//
// Every message to the grid or to its edit window can come back to the parent (a paint's
// notifications, the edit window's commands), and the parent may then destroy the grid or
// replace its edit window: after each one the start goes on only while the grid lives and keeps
// the edit window the start began with; a replacement window is left as its replacement made it.
#include "gr1620/edit/cell_edit.h"

#include "gr1620/core/far_text.h"
#include "gr1620/core/library_data.h"
#include "gr1620/core/notify.h"
#include "gr1620/core/record.h"
#include "gr1620/edit/edit_window.h"

#include "win16/user.h"

namespace gr1620::edit {
namespace {

constexpr int16_t kStarted = 1;
constexpr int16_t kNotStarted = 0;

// A string the caller handed in, or the empty string for a null pointer or one that designates
// no string within its segment.
LPCSTR GivenText(LPCSTR s)
{
    return core::FarStringInSegment(s) ? s : core::EmptyTextAddress();
}

bool IsPrintable(UINT ch)
{
    return ch >= 0x20 && ch <= 0x7E;
}

class EditStart {
public:
    EditStart(TABLEREC& rec, TBNOTIFY& nb, HWND edit)
        : rec_(rec), nb_(nb), hwnd_(rec.hwndTable), edit_(edit)
    {
    }

    bool Live() const { return core::IsLive(hwnd_, rec_); }
    // The grid lives and still has the edit window the start began with.
    bool Same() const { return Live() && UsableEditWindow(rec_) == edit_; }

    // A running edit is committed; the edit window keeps the focus, at zero size in the grid's
    // corner, so that this causes no EN_KILLFOCUS.
    bool CommitRunningEdit()
    {
        if (!IsEditing(rec_))
            return true;
        if (!SendEditDone(rec_, nb_, edit_) || !Same())
            return false;
        SetWindowPos(edit_, hwnd_, 0, 0, 0, 0, SWP_NOZORDER);
        if (!Same())
            return false;
        ValidateRect(hwnd_, nullptr);
        return true;
    }

    // The cell moves while fHighlightCurrent is 0; it is 1 afterwards, whatever it was.
    bool MoveToCell(int16_t col, int32_t row)
    {
        rec_.fHighlightCurrent = 0;
        if (col >= 0)
            SendMessage(hwnd_, TBM_SETCURCOL, static_cast<WPARAM>(col), 0);
        if (row >= 0 && Live())
            SendMessage(hwnd_, TBM_SETCURROW, 0, row);
        if (!Live())
            return false;
        rec_.fHighlightCurrent = 1;
        return Same();
    }

    // The current cell's rectangle as the grid answers TBM_GETCELLRECT, when the cell is on the
    // screen; with horizontal lines one pixel shorter, so that the line below the cell stays
    // visible. The record for the answer lies in the library's data segment, shared by all grids:
    // it is read as soon as the grid answers.
    bool PlaceOnCurrentCell()
    {
        const int16_t col = SignedWord(LOWORD(AsDword(SendMessage(hwnd_, TBM_GETCURCOL, 0, 0))));
        if (!Same())
            return false;
        const int32_t row = SendMessage(hwnd_, TBM_GETCURROW, 0, 0);
        if (!Same())
            return false;
        const win16::FarPtr<TBCELLRECT> address = core::CellRectAddress();
        TBCELLRECT& asked = *address.Get(1, "cell rectangle");
        asked = TBCELLRECT{};
        asked.wCol = static_cast<UINT>(col);
        asked.lRow = row;
        asked.nVisibility = 0;
        SendMessage(hwnd_, TBM_GETCELLRECT, 0, AsLong(address.Address()));
        if (!Same())
            return false;
        const TBCELLRECT cell = *address.Get(1, "cell rectangle");
        if (cell.nVisibility == 0 || row == -1 || col == -1)
            return false;
        const int16_t bottom = static_cast<int16_t>(cell.bottom - (rec_.fHorzLines != 0 ? 1 : 0));
        rect_ = {cell.left, cell.top, cell.right, bottom};
        rec_.lEditRow = row;
        rec_.nEditCol = col;
        return true;
    }

    // A message to the edit window; false when the grid or its edit window did not survive it.
    bool ToEdit(UINT msg, WPARAM wParam, LPARAM lParam)
    {
        SendMessage(edit_, msg, wParam, lParam);
        return Same();
    }

    bool FillEditWindow(LPCSTR text, LPCSTR mask, LPCSTR prompt)
    {
        if (!ToEdit(WM_SETFONT, HandleToWord(rec_.hFont), 0) ||
            !ToEdit(TEM_SETMASK, 0, AsLong(mask.Address())) ||
            !ToEdit(TEM_SETPROMPT, 0, AsLong(prompt.Address())))
            return false;
        const LPCSTR edited = TextToEdit(text);
        return Same() && ToEdit(WM_SETTEXT, 0, AsLong(edited.Address()));
    }

    // Shown over the cell; a starting character is posted, so that it arrives after the text and
    // the focus and is typed at the caret.
    bool Show(UINT wChar)
    {
        SetWindowPos(edit_, HWND{}, rect_.left, rect_.top,
                     static_cast<int16_t>(rect_.right - rect_.left),
                     static_cast<int16_t>(rect_.bottom - rect_.top), SWP_NOZORDER);
        if (!Same())
            return false;
        ShowWindow(edit_, SW_SHOW);
        if (!Same())
            return false;
        if (IsPrintable(wChar))
            PostMessage(edit_, WM_CHAR, wChar, 0);
        ValidateRect(hwnd_, nullptr);
        return true;
    }

    // The edit window handles a focus gain even when it had the focus already (an edit moving on
    // to another cell), so that its caret is rebuilt at the new place.
    void Focus()
    {
        SetFocus(edit_);
        if (Same())
            SendMessage(edit_, WM_SETFOCUS, HandleToWord(edit_), 0);
    }

private:
    // The caller's text, or, when it is empty, the cell's text as the parent answers a cell
    // request that is served from the cell cache but never stored there (wData 1).
    LPCSTR TextToEdit(LPCSTR text)
    {
        if (!core::FarStringInSegment(text)->empty())
            return text;
        nb_.wCellFlags = 0;
        nb_.wAlign = 0;
        nb_.fOwnerDrawn = 0;
        nb_.hdcCell = HDC{};
        nb_.hBitmap = HBITMAP{};
        nb_.wCode = TBN_GETCELL;
        nb_.nCol = rec_.nEditCol;
        nb_.lRow = rec_.lEditRow;
        nb_.wData = 1;
        nb_.lData = 0;
        core::Notify(rec_, nb_);
        // A parent may leave lpszText on a string of its own; one that designates none gives an
        // empty text. The caller checks the grid's liveness before the text is used.
        return Live() ? GivenText(nb_.lpszText) : text;
    }

    TABLEREC& rec_;
    TBNOTIFY& nb_;
    HWND hwnd_;
    HWND edit_;
    RECT rect_{};
};

} // namespace
} // namespace gr1620::edit

int16_t TB_STARTEDITEX(HWND hwndGrid, LPCSTR lpszText, LPCSTR lpszMask, LPCSTR lpszPrompt,
                       UINT wChar, int16_t nCol, int32_t lRow)
{
    using namespace gr1620;
    using edit::kNotStarted;
    const LPCSTR text = edit::GivenText(lpszText);
    const LPCSTR mask = edit::GivenText(lpszMask);
    const LPCSTR prompt = edit::GivenText(lpszPrompt);
    TABLEREC* rec = core::GridRecord(hwndGrid);
    // Without a usable edit window (none could be made, or a replacement failed) nothing is
    // started, and nothing moves.
    const HWND edit = rec ? edit::UsableEditWindow(*rec) : HWND{};
    if (IsNullHandle(edit))
        return kNotStarted;
    edit::EditStart start(*rec, core::Library().notify, edit);
    if (!start.CommitRunningEdit() || !start.MoveToCell(nCol, lRow) ||
        !start.PlaceOnCurrentCell() || !start.FillEditWindow(text, mask, prompt) ||
        !start.Show(wChar))
        return kNotStarted;
    start.Focus();
    return edit::kStarted;
}

int16_t TB_STARTEDIT(HWND hwndGrid, LPCSTR lpszText, LPCSTR lpszMask, LPCSTR lpszPrompt, UINT wChar)
{
    return TB_STARTEDITEX(hwndGrid, lpszText, lpszMask, lpszPrompt, wChar, -1, -1);
}
