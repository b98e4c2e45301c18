// The edit control on the screen: where its characters are, which of them are shown, how it
// paints, and where the caret goes.
//
// The text sits on one line in the format rectangle: the client area less a one-pixel margin
// at each side, one line high and centred in the client area's height. `first` is the first
// character shown; the view scrolls by whole characters to keep the caret in sight. Colours
// come from the parent through WM_CTLCOLOR (CTLCOLOR_EDIT); the selection shows in the
// highlight colours while the control has the focus, or always with ES_NOHIDESEL.
#include "win16/gdi.h"
#include "win16/user/controls/edit.h"

#include <algorithm>
#include <array>

namespace win16::user {
namespace {

constexpr int16_t kMargin = 1;

// The characters as the control shows them: with ES_PASSWORD, the password character for each.
std::string Shown(HWND hwnd, const EditRecord& r, std::string text)
{
    if ((EditStyle(hwnd) & ES_PASSWORD) && r.password)
        std::fill(text.begin(), text.end(), static_cast<char>(r.password));
    return text;
}

std::string Shown(HWND hwnd, const EditRecord& r)
{
    return Shown(hwnd, r, EditText(hwnd));
}

// The x of every character boundary; each character's width is measured once.
std::vector<int32_t> Boundaries(HDC hdc, const std::string& shown)
{
    std::array<int32_t, 256> widths;
    widths.fill(-1);
    std::vector<int32_t> x;
    x.reserve(shown.size() + 1);
    x.push_back(0);
    for (const char c : shown) {
        int32_t& w = widths[static_cast<unsigned char>(c)];
        if (w < 0)
            w = LOWORD(GetTextExtent(hdc, &c, 1));
        x.push_back(x.back() + w);
    }
    return x;
}

// The brush the parent chooses for the background, the DC's colours set with it; the window's
// colours when the parent leaves them unset.
HBRUSH BackgroundBrush(HWND hwnd, HDC hdc)
{
    const HWND parent = GetParent(hwnd);
    const LRESULT brush = IsNullHandle(parent)
                              ? 0
                              : SendMessage(parent, WM_CTLCOLOR, HandleToWord(hdc),
                                            MAKELPARAM(HandleToWord(hwnd), CTLCOLOR_EDIT));
    if (brush != 0)
        return WordToHandle<HBRUSH>(LOWORD(AsDword(brush)));
    SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(hdc, GetSysColor(COLOR_WINDOW));
    return SysColorBrushValue(COLOR_WINDOW);
}

int16_t Clamp16(int32_t v)
{
    return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX));
}

} // namespace

EditLayout LayOut(HWND hwnd, const EditRecord& r)
{
    EditLayout l;
    RECT client{};
    GetClientRect(hwnd, &client);
    const ControlDC dc(hwnd, r.font);
    TEXTMETRIC tm{};
    GetTextMetrics(dc.hdc(), &tm);
    l.line_height = tm.tmHeight;
    const auto top = static_cast<int16_t>(std::max(0, (client.bottom - tm.tmHeight) / 2));
    l.format = {kMargin, top, std::max(kMargin, static_cast<int16_t>(client.right - kMargin)),
                static_cast<int16_t>(top + tm.tmHeight)};

    l.x = Boundaries(dc.hdc(), Shown(hwnd, r));
    return l;
}

bool FitsInWidth(HWND hwnd, const EditRecord& r, const std::string& text)
{
    const int16_t width = LayOut(hwnd, r).Width();
    const ControlDC dc(hwnd, r.font);
    return Boundaries(dc.hdc(), Shown(hwnd, r, text)).back() < width;
}

void ScrollToCaret(HWND hwnd, EditRecord& r)
{
    const EditLayout l = LayOut(hwnd, r);
    const auto n = static_cast<int16_t>(l.x.size() - 1);
    const int32_t room = std::max(0, l.Width() - 1); // the caret needs its pixel
    r.caret = std::clamp<int16_t>(r.caret, 0, n);
    r.anchor = std::clamp<int16_t>(r.anchor, 0, n);
    r.first = std::clamp<int16_t>(r.first, 0, r.caret);
    while (r.first < r.caret && l.x[r.caret] - l.x[r.first] > room)
        ++r.first;
    while (r.first > 0 && l.x[n] - l.x[r.first - 1] <= room)
        --r.first;
}

int16_t BoundaryAt(HWND hwnd, const EditRecord& r, int16_t x)
{
    const EditLayout l = LayOut(hwnd, r);
    const int32_t target = x - l.format.left + l.x[static_cast<std::size_t>(r.first)];
    const auto after = std::lower_bound(l.x.begin(), l.x.end(), target);
    if (after == l.x.end())
        return static_cast<int16_t>(l.x.size() - 1);
    if (after != l.x.begin() && target - *(after - 1) < *after - target)
        return static_cast<int16_t>(after - 1 - l.x.begin());
    return static_cast<int16_t>(after - l.x.begin());
}

void PaintEdit(HWND hwnd, HDC hdc)
{
    const std::optional<EditRecord> r = LoadEdit(hwnd);
    if (!r)
        return;
    const EditLayout l = LayOut(hwnd, *r);
    const std::string shown = Shown(hwnd, *r);
    const DWORD style = EditStyle(hwnd);
    const bool show_selection = (r->flags & kEditFocused) || (style & ES_NOHIDESEL);
    const ControlDC dc(hwnd, hdc, r->font);
    const HBRUSH brush = BackgroundBrush(hwnd, hdc);
    if (!IsWindow(hwnd))
        return;
    RECT client{};
    GetClientRect(hwnd, &client);
    FillRect(hdc, &client, brush);

    const int16_t n = static_cast<int16_t>(shown.size());
    int16_t last = r->first;
    while (last < n && l.ClientX(last, r->first) < l.format.right)
        ++last;
    if (!IsWindowEnabled(hwnd))
        SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    SetBkMode(hdc, TRANSPARENT);
    ExtTextOut(hdc, l.format.left, l.format.top, ETO_CLIPPED, &l.format, shown.data() + r->first,
               static_cast<UINT>(last - r->first), nullptr);

    const int16_t lo = std::max(SelectionStart(*r), r->first);
    const int16_t hi = std::min(SelectionEnd(*r), last);
    if (!show_selection || lo >= hi)
        return;
    const int16_t left = Clamp16(l.ClientX(lo, r->first));
    const RECT selected{left, l.format.top,
                        std::min(Clamp16(l.ClientX(hi, r->first)), l.format.right),
                        l.format.bottom};
    SetBkMode(hdc, OPAQUE);
    SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    SetBkColor(hdc, GetSysColor(COLOR_HIGHLIGHT));
    ExtTextOut(hdc, left, l.format.top, ETO_OPAQUE | ETO_CLIPPED, &selected, shown.data() + lo,
               static_cast<UINT>(hi - lo), nullptr);
}

void RedrawEdit(HWND hwnd)
{
    HideCaret(hwnd);
    const HDC hdc = GetDC(hwnd);
    PaintEdit(hwnd, hdc);
    ReleaseDC(hwnd, hdc);
    if (!IsWindow(hwnd))
        return;
    PlaceCaret(hwnd);
    ShowCaret(hwnd);
}

void PlaceCaret(HWND hwnd)
{
    const std::optional<EditRecord> r = LoadEdit(hwnd);
    if (!r || !(r->flags & kEditFocused))
        return;
    const EditLayout l = LayOut(hwnd, *r);
    const int32_t x = std::min<int32_t>(l.ClientX(r->caret, r->first), l.format.right - 1);
    SetCaretPos(Clamp16(x), l.format.top);
}

} // namespace win16::user
