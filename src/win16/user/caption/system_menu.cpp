// The system menu: the popup a press on the system-menu box opens (SC_MOUSEMENU), or Alt+Space
// (SC_KEYMENU), or a click on an icon.
//
// The menu drops down from the system-menu box (up from an icon, or wherever the screen leaves
// room), a bordered popup in the menu colours that does not take the activation:
//
//     Restore | Move | Size | Minimize | Maximize | ---- | Close  Alt+F4
//
// Items that do not apply to the window now are grey and cannot be chosen: Restore unless it is
// minimized or maximized, Move while maximized, Size without a sizing frame or while minimized
// or maximized, Minimize and Maximize without their box or in their state already, Close for a
// CS_NOCLOSE class. Choosing an item sends WM_SYSCOMMAND with its command (lParam 0, as from
// the keyboard: Move and Size then start with the pointer on the window) once the menu is gone.
//
// The menu's loop holds the capture. Opened by a press, the item under the held button is
// highlighted and the release on an enabled item chooses it; a release on the box, where the
// press was, leaves the menu open to be clicked. Up and Down move the highlight (opened from the
// keyboard, it starts on the first item), Return chooses, an underlined letter chooses its item,
// and Escape, Alt, or a press outside the menu close it. A second press on the box within the
// double-click time chooses Close, so a double click on the box closes the window; on an icon it
// chooses Restore.
#include "win16/user/caption/caption.h"

#include "win16/gdi.h"
#include "win16/user/class/class_table.h"
#include "win16/user/desktop/desktop_lifetime.h"
#include "win16/user/input/capture_loop.h"
#include "win16/user/window/window.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace win16::user {
namespace {

constexpr char kClassName[] = "#32768";
constexpr int16_t kSeparatorHeight = 8;
constexpr int16_t kLeftPad = 16;
constexpr int16_t kAcceleratorGap = 24;
constexpr int16_t kRightPad = 8;

struct MenuItem {
    const char* label; // null: a separator
    const char* accelerator;
    WPARAM command;
};

constexpr MenuItem kItems[] = {
    {"&Restore", "", SC_RESTORE},   {"&Move", "", SC_MOVE},         {"&Size", "", SC_SIZE},
    {"Mi&nimize", "", SC_MINIMIZE}, {"Ma&ximize", "", SC_MAXIMIZE}, {nullptr, "", 0},
    {"&Close", "Alt+F4", SC_CLOSE},
};
constexpr int kItemCount = static_cast<int>(std::size(kItems));

bool Applies(const Window& w, WPARAM command)
{
    const bool iconic = (w.style_ & WS_MINIMIZE) != 0;
    const bool zoomed = (w.style_ & WS_MAXIMIZE) != 0;
    switch (command) {
    case SC_RESTORE: return iconic || zoomed;
    case SC_MOVE: return !zoomed;
    case SC_SIZE: return (w.style_ & WS_THICKFRAME) && !iconic && !zoomed;
    case SC_MINIMIZE: return (w.style_ & WS_MINIMIZEBOX) && !iconic;
    case SC_MAXIMIZE: return (w.style_ & WS_MAXIMIZEBOX) && !zoomed;
    case SC_CLOSE: return !(w.class_->style_ & CS_NOCLOSE);
    default: return false;
    }
}

int16_t ItemHeight(const MenuItem& item)
{
    return item.label ? GetSystemMetrics(SM_CYMENU) : kSeparatorHeight;
}

// The open menu, for its window's painting.
struct OpenMenu {
    HWND owner{};
    HWND popup{};
    int highlighted = -1;
    std::array<bool, kItemCount> enabled{};
};

OpenMenu*& Open()
{
    static OpenMenu* open = nullptr;
    return open;
}

void PaintItem(HDC hdc, const OpenMenu& menu, int i, int16_t top, int16_t width)
{
    const MenuItem& item = kItems[i];
    const RECT row{0, top, width, static_cast<int16_t>(top + ItemHeight(item))};
    if (!item.label) {
        const RECT line{4, static_cast<int16_t>(top + kSeparatorHeight / 2),
                        static_cast<int16_t>(width - 4),
                        static_cast<int16_t>(top + kSeparatorHeight / 2 + 1)};
        FillRect(hdc, &line, SysColorBrushValue(COLOR_MENUTEXT));
        return;
    }
    const bool lit = i == menu.highlighted;
    FillRect(hdc, &row, SysColorBrushValue(lit ? COLOR_HIGHLIGHT : COLOR_MENU));
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(!menu.enabled[i] ? COLOR_GRAYTEXT
                                  : lit            ? COLOR_HIGHLIGHTTEXT
                                                   : COLOR_MENUTEXT));
    RECT text{kLeftPad, row.top, static_cast<int16_t>(width - kRightPad), row.bottom};
    DrawText(hdc, item.label, -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    DrawText(hdc, item.accelerator, -1, &text, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

LRESULT MenuProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return DefWindowProc(hwnd, message, wParam, lParam);
    PAINTSTRUCT ps;
    const HDC hdc = BeginPaint(hwnd, &ps);
    if (const OpenMenu* menu = Open(); menu && menu->popup == hwnd) {
        RECT client;
        GetClientRect(hwnd, &client);
        int16_t top = 0;
        for (int i = 0; i < kItemCount; ++i) {
            PaintItem(hdc, *menu, i, top, client.right);
            top = static_cast<int16_t>(top + ItemHeight(kItems[i]));
        }
    }
    EndPaint(hwnd, &ps);
    return 0;
}

SIZE MenuSize()
{
    const HDC hdc = GetDC(HWND{});
    int16_t labels = 0, accelerators = 0, height = 0;
    for (const MenuItem& item : kItems) {
        height = static_cast<int16_t>(height + ItemHeight(item));
        if (!item.label)
            continue;
        RECT rc{0, 0, 0, 0};
        DrawText(hdc, item.label, -1, &rc, DT_CALCRECT | DT_SINGLELINE);
        labels = std::max(labels, rc.right);
        const DWORD extent = GetTextExtent(hdc, item.accelerator,
                                           static_cast<int16_t>(std::strlen(item.accelerator)));
        accelerators = std::max<int16_t>(accelerators, static_cast<int16_t>(LOWORD(extent)));
    }
    ReleaseDC(HWND{}, hdc);
    const int16_t border = TruncateToInt16(int64_t{2} * GetSystemMetrics(SM_CXBORDER));
    return {static_cast<int16_t>(kLeftPad + labels + kAcceleratorGap + accelerators + kRightPad +
                                 border),
            static_cast<int16_t>(height + border)};
}

// Below the system-menu box, or above an icon; kept on the screen.
POINT MenuPlace(const Window& w, SIZE size)
{
    int32_t left = w.window_box_.left, top = w.window_box_.bottom;
    if (const std::optional<CaptionLayout> layout = LayoutCaption(w)) {
        left = layout->bar.left;
        top = layout->bar.bottom + 1;
    } else if (w.style_ & WS_MINIMIZE) {
        top = w.window_box_.top - size.cy;
    }
    if (top + size.cy > DesktopHeight())
        top = w.window_box_.top - size.cy;
    left = std::clamp<int32_t>(left, 0, std::max(0, DesktopWidth() - size.cx));
    top = std::clamp<int32_t>(top, 0, std::max(0, DesktopHeight() - size.cy));
    return {TruncateToInt16(left), TruncateToInt16(top)};
}

HWND CreatePopup(const Window& w)
{
    RegisterPopupClass(kClassName, MenuProc, COLOR_MENU);
    const SIZE size = MenuSize();
    const POINT at = MenuPlace(w, size);
    const HWND popup = CreateWindow(kClassName, "", WS_POPUP | WS_BORDER, at.x, at.y, size.cx,
                                    size.cy, w.hwnd_, HMENU{}, HINSTANCE{}, LPVOID(0));
    if (!IsNullHandle(popup))
        SetWindowPos(popup, HWND_TOP, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
    return popup;
}

class MenuTracker {
public:
    MenuTracker(OpenMenu& menu, MenuOpening opening)
        : menu_(menu), held_(opening == MenuOpening::ByPress), opened_at_(GetMessageTime())
    {
        if (opening == MenuOpening::ByKey)
            Step(+1);
    }

    // The command chosen, or 0.
    WPARAM Run()
    {
        RunCaptureLoop(menu_.popup, [this](const MSG& msg) { return OnMessage(msg); });
        return chosen_;
    }

private:
    LoopStep OnMessage(const MSG& msg)
    {
        if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST)
            return OnMouse(msg);
        switch (msg.message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN: TranslateMessage(&msg); return OnKey(msg.wParam);
        case WM_CHAR:
        case WM_SYSCHAR: return OnCharacter(static_cast<char>(msg.wParam));
        case WM_KEYUP:
        case WM_SYSKEYUP: return LoopStep::Taken;
        default: return LoopStep::Pass;
        }
    }

    LoopStep OnMouse(const MSG& msg)
    {
        const int item = ItemAt(msg.pt);
        const bool inside = InMenu(msg.pt);
        switch (msg.message) {
        case WM_MOUSEMOVE:
            if (inside || held_)
                Highlight(item);
            return LoopStep::Taken;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            if (inside) {
                held_ = true;
                Highlight(item);
                return LoopStep::Taken;
            }
            if (OnOpener(msg.pt) &&
                static_cast<DWORD>(msg.time) - opened_at_ <= GetDoubleClickTime())
                chosen_ = DoubleClickCommand();
            return LoopStep::Done;
        case WM_LBUTTONUP:
            if (item >= 0 && menu_.enabled[item])
                return Choose(item);
            if (held_ && !inside && !OnOpener(msg.pt))
                return LoopStep::Done;
            held_ = false;
            return LoopStep::Taken;
        default: return LoopStep::Taken;
        }
    }

    LoopStep OnKey(WPARAM vk)
    {
        switch (vk) {
        case VK_UP: Step(-1); return LoopStep::Taken;
        case VK_DOWN: Step(+1); return LoopStep::Taken;
        case VK_RETURN:
            if (menu_.highlighted >= 0 && menu_.enabled[menu_.highlighted])
                return Choose(menu_.highlighted);
            return LoopStep::Taken;
        case VK_ESCAPE:
        case VK_MENU: return LoopStep::Done;
        default: return LoopStep::Taken;
        }
    }

    // The item whose underlined letter was typed.
    LoopStep OnCharacter(char ch)
    {
        const int wanted = std::toupper(static_cast<unsigned char>(ch));
        for (int i = 0; i < kItemCount; ++i) {
            const char* amp = kItems[i].label ? std::strchr(kItems[i].label, '&') : nullptr;
            if (amp && std::toupper(static_cast<unsigned char>(amp[1])) == wanted &&
                menu_.enabled[i])
                return Choose(i);
        }
        MessageBeep(0);
        return LoopStep::Taken;
    }

    LoopStep Choose(int item)
    {
        chosen_ = kItems[item].command;
        return LoopStep::Done;
    }

    // The next item up or down that is not a separator, all around.
    void Step(int direction)
    {
        int i = menu_.highlighted;
        for (int n = 0; n < kItemCount; ++n) {
            i = (i + direction + kItemCount) % kItemCount;
            if (kItems[i].label) {
                Highlight(i);
                return;
            }
        }
    }

    void Highlight(int item)
    {
        if (item == menu_.highlighted)
            return;
        menu_.highlighted = item;
        InvalidateRect(menu_.popup, nullptr, FALSE);
        UpdateWindow(menu_.popup);
    }

    bool InMenu(POINT pt) const
    {
        const Window* w = LookupWindow(menu_.popup);
        return w && BoxHolds(w->client_box_, pt.x, pt.y);
    }

    // What the menu was opened from: the system-menu box, or the icon.
    bool OnOpener(POINT pt) const
    {
        const Window* w = LookupWindow(menu_.owner);
        if (!w)
            return false;
        if (w->style_ & WS_MINIMIZE)
            return BoxHolds(w->window_box_, pt.x, pt.y);
        const std::optional<CaptionLayout> layout = LayoutCaption(*w);
        return layout && layout->system_menu && BoxHolds(*layout->system_menu, pt.x, pt.y);
    }

    // A double click on the system-menu box closes the window; on an icon it restores it.
    WPARAM DoubleClickCommand() const
    {
        const Window* w = LookupWindow(menu_.owner);
        const WPARAM command = (w && (w->style_ & WS_MINIMIZE)) ? SC_RESTORE : SC_CLOSE;
        return w && Applies(*w, command) ? command : 0;
    }

    // The item under a screen point; -1 off the items or on a separator.
    int ItemAt(POINT pt) const
    {
        const Window* w = LookupWindow(menu_.popup);
        if (!w || !BoxHolds(w->client_box_, pt.x, pt.y))
            return -1;
        int32_t top = w->client_box_.top;
        for (int i = 0; i < kItemCount; ++i) {
            const int32_t bottom = top + ItemHeight(kItems[i]);
            if (pt.y < bottom)
                return kItems[i].label ? i : -1;
            top = bottom;
        }
        return -1;
    }

    OpenMenu& menu_;
    bool held_;
    DWORD opened_at_;
    WPARAM chosen_ = 0;
};

} // namespace

void TrackSystemMenu(HWND hwnd, MenuOpening opening)
{
    const Window* w = LookupWindow(hwnd);
    if (!w || !(w->style_ & WS_SYSMENU) || Open())
        return;
    OpenMenu menu;
    menu.owner = hwnd;
    for (int i = 0; i < kItemCount; ++i)
        menu.enabled[i] = kItems[i].label && Applies(*w, kItems[i].command);
    Open() = &menu;
    menu.popup = CreatePopup(*w);
    WPARAM chosen = 0;
    if (!IsNullHandle(menu.popup)) {
        SetCapture(menu.popup);
        chosen = MenuTracker(menu, opening).Run();
        if (GetCapture() == menu.popup)
            ReleaseCapture();
        DestroyWindow(menu.popup);
    }
    Open() = nullptr;
    if (chosen && IsWindow(hwnd))
        SendMessage(hwnd, WM_SYSCOMMAND, chosen, 0);
}

} // namespace win16::user
