// The message box of a display: a captioned popup in the window colour, centred on the screen,
// with the type's icon at the top left, the text beside it (broken into lines no wider than half
// the screen) and the type's push buttons in a row below, centred; the MB_DEFBUTTONn button is
// the default push button and has the focus.
//
// The box is modal: its owner's top-level window (or, for MB_TASKMODAL without an owner, every
// other top-level window) is disabled while it is shown, and the box runs its own message loop
// with the dialog keys (IsDialogMessage), so Tab moves between the buttons, Return presses the
// focused or default one, a button's mnemonic presses it, and Escape, Alt+F4 or the system
// menu's close answer IDCANCEL where there is a Cancel button (Escape does nothing where there
// is none, as does closing a box that has more than an OK button). Other windows go on
// receiving their messages meanwhile. A box with an icon sounds its beep as it comes up. When a
// button is chosen the box goes, the disabled windows are enabled again and the owner is
// activated.
#include "win16/user/dialog/message_box_window.h"

#include "win16/gdi.h"
#include "win16/user/class/class_table.h"
#include "win16/user/desktop/desktop_lifetime.h"
#include "win16/user/window/window.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace win16::user {
namespace {

constexpr char kClassName[] = "#32770";
constexpr int16_t kMargin = 12;
constexpr int16_t kIconSize = 32;
constexpr int16_t kButtonWidth = 72;
constexpr int16_t kButtonHeight = 26;
constexpr int16_t kButtonGap = 10;

const char* ButtonText(int16_t id)
{
    switch (id) {
    case IDOK: return "OK";
    case IDCANCEL: return "Cancel";
    case IDABORT: return "&Abort";
    case IDRETRY: return "&Retry";
    case IDIGNORE: return "&Ignore";
    case IDYES: return "&Yes";
    default: return "&No";
    }
}

// What the box's procedure needs while the loop runs; one box is open at a time per loop, and a
// box opened from inside another's loop stacks on it.
struct OpenBox {
    HWND hwnd{};
    std::string text;
    UINT type = 0;
    RECT text_rect{};
    int16_t answer = 0;
    bool ended = false;
};

std::vector<OpenBox*>& OpenBoxes()
{
    static std::vector<OpenBox*> boxes;
    return boxes;
}

OpenBox* BoxOf(HWND hwnd)
{
    for (OpenBox* box : OpenBoxes()) {
        if (box->hwnd == hwnd)
            return box;
    }
    return nullptr;
}

bool HasButton(UINT type, int16_t id)
{
    const ButtonSet& set = ButtonsOf(type);
    return std::find(set.ids.begin(), set.ids.begin() + set.count, id) !=
           set.ids.begin() + set.count;
}

// The answer closing the box gives: Cancel where there is one, OK where it is alone.
int16_t CloseAnswer(UINT type)
{
    if (HasButton(type, IDCANCEL))
        return IDCANCEL;
    return (type & MB_TYPEMASK) == MB_OK || ButtonsOf(type).count == 1 ? IDOK : 0;
}

// A filled circle of `diameter` at (x, y), row by row.
void FillCircle(HDC hdc, int16_t x, int16_t y, int16_t diameter, COLORREF color)
{
    const HBRUSH brush = CreateSolidBrush(color);
    const double r = diameter / 2.0;
    for (int16_t row = 0; row < diameter; ++row) {
        const double dy = row + 0.5 - r;
        const auto half =
            static_cast<int16_t>(std::lround(std::sqrt(std::max(0.0, r * r - dy * dy))));
        const RECT line{static_cast<int16_t>(x + r - half), static_cast<int16_t>(y + row),
                        static_cast<int16_t>(x + r + half), static_cast<int16_t>(y + row + 1)};
        FillRect(hdc, &line, brush);
    }
    DeleteObject(brush);
}

// The type's icon: a sign in a disc, the stop sign red, the question white, the exclamation
// yellow, the information blue.
void PaintIcon(HDC hdc, UINT type)
{
    struct Look {
        COLORREF disc;
        COLORREF sign;
        const char* text;
    };
    Look look{};
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: look = {RGB(255, 0, 0), RGB(255, 255, 255), "X"}; break;
    case MB_ICONQUESTION: look = {RGB(255, 255, 255), RGB(0, 0, 128), "?"}; break;
    case MB_ICONEXCLAMATION: look = {RGB(255, 255, 0), RGB(0, 0, 0), "!"}; break;
    case MB_ICONASTERISK: look = {RGB(0, 0, 255), RGB(255, 255, 255), "i"}; break;
    default: return;
    }
    FillCircle(hdc, kMargin, kMargin, kIconSize, RGB(0, 0, 0));
    FillCircle(hdc, kMargin + 1, kMargin + 1, kIconSize - 2, look.disc);
    RECT rc{kMargin, kMargin, kMargin + kIconSize, kMargin + kIconSize};
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, look.sign);
    DrawText(hdc, look.text, 1, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

bool HasIcon(UINT type)
{
    const UINT icon = type & MB_ICONMASK;
    return icon == MB_ICONHAND || icon == MB_ICONQUESTION || icon == MB_ICONEXCLAMATION ||
           icon == MB_ICONASTERISK;
}

void OnPaint(HWND hwnd)
{
    PAINTSTRUCT ps;
    const HDC hdc = BeginPaint(hwnd, &ps);
    if (const OpenBox* box = BoxOf(hwnd)) {
        PaintIcon(hdc, box->type);
        RECT rc = box->text_rect;
        SetBkMode(hdc, TRANSPARENT);
        SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
        DrawText(hdc, box->text.c_str(), static_cast<int16_t>(box->text.size()), &rc,
                 DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
    }
    EndPaint(hwnd, &ps);
}

void End(HWND hwnd, int16_t answer)
{
    if (OpenBox* box = BoxOf(hwnd); box && answer) {
        box->answer = answer;
        box->ended = true;
    }
}

LRESULT BoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: OnPaint(hwnd); return 0;
    case WM_COMMAND: {
        const auto id = static_cast<int16_t>(wParam);
        const OpenBox* box = BoxOf(hwnd);
        if (box && HasButton(box->type, id))
            End(hwnd, id);
        return 0;
    }
    case WM_CLOSE:
        if (const OpenBox* box = BoxOf(hwnd))
            End(hwnd, CloseAnswer(box->type));
        return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// The text's rectangle, measured with the system font, no wider than half the screen.
RECT MeasureText(const std::string& text, int16_t left)
{
    const HDC hdc = GetDC(HWND{});
    RECT rc{left, kMargin,
            TruncateToInt16(left + std::max<int16_t>(TruncateToInt16(DesktopWidth() / 2), 64)),
            kMargin};
    DrawText(hdc, text.c_str(), static_cast<int16_t>(text.size()), &rc,
             DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
    ReleaseDC(HWND{}, hdc);
    return rc;
}

// The windows the box keeps from input while it is shown.
std::vector<HWND> DisableOthers(HWND owner, UINT type)
{
    std::vector<HWND> disabled;
    std::vector<HWND> candidates;
    if (!IsNullHandle(owner))
        candidates.push_back(TopLevelOf(owner));
    else if (type & (MB_TASKMODAL | MB_SYSTEMMODAL))
        candidates = DesktopWindowRecord().children_;
    for (HWND h : candidates) {
        if (IsWindow(h) && IsWindowEnabled(h) && !EnableWindow(h, FALSE))
            disabled.push_back(h);
    }
    return disabled;
}

HWND CreateBox(OpenBox& box, HWND owner, const char* caption, int16_t default_answer)
{
    RegisterPopupClass(kClassName, BoxProc, COLOR_WINDOW);
    const int16_t text_left =
        TruncateToInt16(HasIcon(box.type) ? kMargin * 2 + kIconSize : kMargin);
    box.text_rect = MeasureText(box.text, text_left);
    const ButtonSet& set = ButtonsOf(box.type);
    const auto count = static_cast<int16_t>(set.count);
    const int16_t row_width = TruncateToInt16(count * kButtonWidth + (count - 1) * kButtonGap);
    const int16_t content_bottom = std::max<int16_t>(
        box.text_rect.bottom, TruncateToInt16(HasIcon(box.type) ? kMargin + kIconSize : 0));
    const int16_t client_w = std::max<int16_t>(TruncateToInt16(box.text_rect.right + kMargin),
                                               TruncateToInt16(row_width + 2 * kMargin));
    const int16_t buttons_top = TruncateToInt16(content_bottom + kMargin);
    const int16_t client_h = TruncateToInt16(buttons_top + kButtonHeight + kMargin);
    const int16_t w = TruncateToInt16(client_w + 2 * GetSystemMetrics(SM_CXBORDER));
    const int16_t h =
        TruncateToInt16(client_h + GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYBORDER));
    const HWND hwnd = CreateWindow(kClassName, caption, WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                   static_cast<int16_t>((DesktopWidth() - w) / 2),
                                   static_cast<int16_t>((DesktopHeight() - h) / 2), w, h, owner,
                                   HMENU{}, HINSTANCE{}, LPVOID(0));
    if (IsNullHandle(hwnd))
        return hwnd;
    box.hwnd = hwnd;
    HWND focus{};
    int16_t x = TruncateToInt16((client_w - row_width) / 2);
    for (std::size_t i = 0; i < set.count;
         ++i, x = TruncateToInt16(x + kButtonWidth + kButtonGap)) {
        const int16_t id = set.ids[i];
        const DWORD kind = id == default_answer ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        const HWND button =
            CreateWindow("Button", ButtonText(id), WS_CHILD | WS_VISIBLE | WS_TABSTOP | kind, x,
                         buttons_top, kButtonWidth, kButtonHeight, hwnd,
                         WordToHandle<HMENU>(static_cast<WORD>(id)), HINSTANCE{}, LPVOID(0));
        if (id == default_answer)
            focus = button;
    }
    ShowWindow(hwnd, SW_SHOWNORMAL);
    SetFocus(focus);
    return hwnd;
}

void RunLoop(OpenBox& box)
{
    MSG msg;
    while (!box.ended && IsWindow(box.hwnd)) {
        if (!GetMessage(&msg, HWND{}, 0, 0)) {
            PostQuitMessage(SignedWord(msg.wParam));
            return;
        }
        // Escape where there is no Cancel button does nothing.
        const bool escape =
            (msg.message == WM_KEYDOWN || msg.message == WM_KEYUP) && msg.wParam == VK_ESCAPE;
        if (escape && !HasButton(box.type, IDCANCEL) && IsSelfOrDescendant(box.hwnd, msg.hwnd))
            continue;
        if (IsDialogMessage(box.hwnd, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

} // namespace

int16_t RunMessageBoxWindow(HWND owner, const char* text, const char* caption, UINT type,
                            int16_t default_answer)
{
    OpenBox box;
    box.text = text;
    box.type = type;
    OpenBoxes().push_back(&box);
    const std::vector<HWND> disabled = DisableOthers(owner, type);
    if (!IsNullHandle(CreateBox(box, owner, caption, default_answer))) {
        if (HasIcon(type))
            MessageBeep(type & MB_ICONMASK);
        RunLoop(box);
    }
    std::erase(OpenBoxes(), &box);
    for (HWND h : disabled)
        EnableWindow(h, TRUE);
    if (IsWindow(box.hwnd))
        DestroyWindow(box.hwnd);
    if (IsWindow(owner) && IsWindowVisible(TopLevelOf(owner)))
        SetActiveWindow(TopLevelOf(owner));
    return box.answer;
}

} // namespace win16::user
