// The "Edit" class and its window procedure.
//
// The procedure only routes. Focus: WM_SETFOCUS makes the caret (the border's width, one line
// high), puts it at the caret position and shows it, then EN_SETFOCUS; WM_KILLFOCUS ends a
// mouse selection, destroys the caret, then EN_KILLFOCUS. The selection is drawn only while the
// control has the focus unless the style has ES_NOHIDESEL. Numbers from WM_USER on that are not
// edit messages go to DefWindowProc.
#include "win16/gdi.h"
#include "win16/user/controls/edit.h"
#include "win16/user/message/far_memory.h"

#include <algorithm>
#include <cstring>

namespace win16::user {
namespace {

LRESULT OnCreate(HWND hwnd)
{
    EditRecord r{};
    r.limit = kDefaultEditLimit;
    r.password = '*';
    StoreRecord(hwnd, r);
    return 0;
}

LRESULT OnSetText(HWND hwnd, LPARAM lParam)
{
    DefWindowProc(hwnd, WM_SETTEXT, 0, lParam);
    ResetText(hwnd);
    return TRUE;
}

void RedrawIfSelection(HWND hwnd)
{
    const std::optional<EditRecord> r = LoadEdit(hwnd);
    if (r && HasSelection(*r) && !(EditStyle(hwnd) & ES_NOHIDESEL))
        RedrawEdit(hwnd);
}

// Sets or clears the focus flag; the record as it is then.
std::optional<EditRecord> MarkFocus(HWND hwnd, bool focused)
{
    std::optional<EditRecord> r = LoadEdit(hwnd);
    if (!r)
        return r;
    r->flags = static_cast<WORD>(focused ? r->flags | kEditFocused : r->flags & ~kEditFocused);
    StoreRecord(hwnd, *r);
    return r;
}

LRESULT OnSetFocus(HWND hwnd)
{
    const std::optional<EditRecord> r = MarkFocus(hwnd, true);
    if (!r)
        return 0;
    CreateCaret(hwnd, HBITMAP{}, 0, LayOut(hwnd, *r).line_height);
    PlaceCaret(hwnd);
    ShowCaret(hwnd);
    RedrawIfSelection(hwnd);
    if (IsWindow(hwnd))
        NotifyParent(hwnd, EN_SETFOCUS);
    return 0;
}

LRESULT OnKillFocus(HWND hwnd)
{
    OnEditButtonUp(hwnd);
    MarkFocus(hwnd, false);
    DestroyCaret();
    RedrawIfSelection(hwnd);
    if (IsWindow(hwnd))
        NotifyParent(hwnd, EN_KILLFOCUS);
    return 0;
}

// Anything that changes the layout: the caret is kept in view and the control drawn anew.
LRESULT Relayout(HWND hwnd)
{
    std::optional<EditRecord> r = LoadEdit(hwnd);
    if (!r)
        return 0;
    ScrollToCaret(hwnd, *r);
    StoreRecord(hwnd, *r);
    InvalidateRect(hwnd, nullptr, TRUE);
    PlaceCaret(hwnd);
    return 0;
}

// A new font makes a caret of its height.
LRESULT OnSetFont(HWND hwnd, WPARAM font, LPARAM redraw)
{
    if (!SetControlFont<EditRecord>(hwnd, font))
        return 0;
    const EditRecord r = *LoadEdit(hwnd);
    if (r.flags & kEditFocused) {
        CreateCaret(hwnd, HBITMAP{}, 0, LayOut(hwnd, r).line_height);
        ShowCaret(hwnd);
    }
    Relayout(hwnd);
    if (LOWORD(AsDword(redraw)))
        UpdateWindow(hwnd);
    return 0;
}

LRESULT OnGetSel(HWND hwnd)
{
    const std::optional<EditRecord> r = LoadEdit(hwnd);
    return r ? MAKELRESULT(static_cast<WORD>(SelectionStart(*r)),
                           static_cast<WORD>(SelectionEnd(*r)))
             : 0;
}

// Start and end are unsigned words; past the text they mean its end. A start of -1 removes the
// selection and leaves the caret where it is.
LRESULT OnSetSel(HWND hwnd, LPARAM lParam)
{
    const std::optional<EditRecord> r = LoadEdit(hwnd);
    if (!r)
        return 0;
    const WORD start = LOWORD(AsDword(lParam));
    const WORD end = HIWORD(AsDword(lParam));
    if (start == 0xFFFF) {
        SetSelection(hwnd, r->caret, r->caret);
        return TRUE;
    }
    const auto n = static_cast<WORD>(EditText(hwnd).size());
    SetSelection(hwnd, static_cast<int16_t>(std::min(start, n)),
                 static_cast<int16_t>(std::min(end, n)));
    return TRUE;
}

LRESULT OnReplaceSel(HWND hwnd, LPARAM lParam)
{
    ReplaceSelection(hwnd, ReadFarString(AsDword(lParam), "EM_REPLACESEL text"));
    return 0;
}

LRESULT OnLimitText(HWND hwnd, WPARAM cch)
{
    std::optional<EditRecord> r = LoadEdit(hwnd);
    if (!r)
        return 0;
    r->limit =
        cch == 0 ? kMaxEditLimit : static_cast<int16_t>(std::min<WPARAM>(cch, kMaxEditLimit));
    StoreRecord(hwnd, *r);
    return 0;
}

LRESULT OnGetModify(HWND hwnd)
{
    const std::optional<EditRecord> r = LoadEdit(hwnd);
    return r && (r->flags & kEditModified) ? TRUE : FALSE;
}

LRESULT OnSetModify(HWND hwnd, WPARAM modified)
{
    std::optional<EditRecord> r = LoadEdit(hwnd);
    if (!r)
        return 0;
    r->flags = static_cast<WORD>(modified ? r->flags | kEditModified : r->flags & ~kEditModified);
    StoreRecord(hwnd, *r);
    return 0;
}

// EM_GETLINE: the buffer's first word gives its size; the line is copied without a zero.
LRESULT OnGetLine(HWND hwnd, LPARAM lParam)
{
    const std::string text = EditText(hwnd);
    const FarPtr<WORD> size_word(AsDword(lParam));
    if (size_word.IsNull())
        return 0;
    const WORD size = *size_word;
    const std::size_t n = std::min<std::size_t>(text.size(), size);
    if (n == 0)
        return 0;
    char* buffer = FarPtr<char>(AsDword(lParam)).Get(static_cast<uint32_t>(n), "EM_GETLINE buffer");
    // EM_GETLINE copies the line without a terminating zero, as Windows does.
    std::memcpy(buffer, text.data(), n); // NOLINT(bugprone-not-null-terminated-result)
    return static_cast<LRESULT>(n);
}

LRESULT OnGetRect(HWND hwnd, LPARAM lParam)
{
    const std::optional<EditRecord> r = LoadEdit(hwnd);
    if (r && lParam != 0)
        *FarPtr<RECT>(AsDword(lParam)).Get(1, "EM_GETRECT rectangle") = LayOut(hwnd, *r).format;
    return 0;
}

LRESULT OnSetPasswordChar(HWND hwnd, WPARAM ch)
{
    std::optional<EditRecord> r = LoadEdit(hwnd);
    if (!r)
        return 0;
    r->password = static_cast<BYTE>(ch);
    StoreRecord(hwnd, *r);
    const DWORD style = EditStyle(hwnd);
    SetWindowLong(hwnd, GWL_STYLE, AsLong(ch ? style | ES_PASSWORD : style & ~ES_PASSWORD));
    return Relayout(hwnd);
}

LRESULT OnGetPasswordChar(HWND hwnd)
{
    const std::optional<EditRecord> r = LoadEdit(hwnd);
    return r && (EditStyle(hwnd) & ES_PASSWORD) ? r->password : 0;
}

LRESULT OnSetReadOnly(HWND hwnd, WPARAM read_only)
{
    const DWORD style = EditStyle(hwnd);
    SetWindowLong(hwnd, GWL_STYLE, AsLong(read_only ? style | ES_READONLY : style & ~ES_READONLY));
    return TRUE;
}

LRESULT LineLength(HWND hwnd)
{
    return static_cast<LRESULT>(EditText(hwnd).size());
}

LRESULT LineIndex(WPARAM line)
{
    return line == 0 || SignedWord(line) == -1 ? 0 : -1;
}

constexpr LRESULT kDialogCode = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;

LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: return OnCreate(hwnd);
    case WM_SETTEXT: return OnSetText(hwnd, lParam);
    case WM_SETFOCUS: return OnSetFocus(hwnd);
    case WM_KILLFOCUS: return OnKillFocus(hwnd);
    case WM_PAINT: return PaintControl(hwnd, PaintEdit);
    case WM_ERASEBKGND: return TRUE; // painting fills the whole client area
    case WM_SIZE: return Relayout(hwnd);
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, TRUE); return 0;
    case WM_SETFONT: return OnSetFont(hwnd, wParam, lParam);
    case WM_GETFONT: return ControlFont<EditRecord>(hwnd);
    case WM_GETDLGCODE: return kDialogCode;
    case WM_KEYDOWN: return OnEditKeyDown(hwnd, wParam);
    case WM_CHAR: return OnEditChar(hwnd, wParam);
    case WM_LBUTTONDOWN: return OnEditButtonDown(hwnd, wParam, lParam);
    case WM_LBUTTONDBLCLK: return OnEditDoubleClick(hwnd, lParam);
    case WM_MOUSEMOVE: return OnEditMouseMove(hwnd, lParam);
    case WM_LBUTTONUP: return OnEditButtonUp(hwnd);
    case WM_CUT: return CutSelection(hwnd);
    case WM_COPY: return CopySelection(hwnd);
    case WM_PASTE: return Paste(hwnd);
    case WM_CLEAR: return ClearSelection(hwnd);
    case EM_GETSEL: return OnGetSel(hwnd);
    case EM_SETSEL: return OnSetSel(hwnd, lParam);
    case EM_GETRECT: return OnGetRect(hwnd, lParam);
    case EM_GETMODIFY: return OnGetModify(hwnd);
    case EM_SETMODIFY: return OnSetModify(hwnd, wParam);
    case EM_GETLINECOUNT: return 1;
    case EM_LINEINDEX: return LineIndex(wParam);
    case EM_LINELENGTH: return LineLength(hwnd);
    case EM_LINEFROMCHAR:
    case EM_GETFIRSTVISIBLELINE: return 0;
    case EM_REPLACESEL: return OnReplaceSel(hwnd, lParam);
    case EM_GETLINE: return OnGetLine(hwnd, lParam);
    case EM_LIMITTEXT: return OnLimitText(hwnd, wParam);
    case EM_SETPASSWORDCHAR: return OnSetPasswordChar(hwnd, wParam);
    case EM_GETPASSWORDCHAR: return OnGetPasswordChar(hwnd);
    case EM_SETREADONLY: return OnSetReadOnly(hwnd, wParam);
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace

void RegisterEditClass()
{
    RegisterControlClass("Edit", EditProc, sizeof(EditRecord), IDC_IBEAM);
}

} // namespace win16::user
