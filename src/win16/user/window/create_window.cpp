// CreateWindow and CreateWindowEx.
//
// The sequence, with the window's rectangle set before the first message:
//   WM_GETMINMAXINFO  top-level and sizable windows (overlapped and sizable ones are then kept
//                     within the tracking limits)
//   WM_NCCREATE       0 refuses the window: WM_NCDESTROY follows and CreateWindow answers 0
//   WM_NCCALCSIZE     the client area
//   WM_CREATE         -1 refuses the window: it is destroyed (WM_DESTROY, WM_NCDESTROY)
//   WM_SIZE, WM_MOVE  child windows now; top-level windows at their first ShowWindow
//   WM_PARENTNOTIFY   to the parent of a child, unless WS_EX_NOPARENTNOTIFY
//   minimizing or maximizing, with WS_MINIMIZE or WS_MAXIMIZE
//   ShowWindow        with WS_VISIBLE
// The window may be destroyed by any handler on the way; CreateWindow then answers 0.
#include "win16/user/class/class_table.h"
#include "win16/user/message/far_memory.h"
#include "win16/user/position/geometry_questions.h"
#include "win16/user/position/nonclient_area.h"
#include "win16/user/window/placement.h"
#include "win16/user/window/window.h"
#include "win16/user/window/window_life.h"

namespace win16::user {
namespace {

constexpr int16_t kCascadeSteps = 8;

struct Placement {
    int16_t x, y, cx, cy;
};

// CW_USEDEFAULT: overlapped windows cascade from the top left corner by one caption and frame
// per existing top-level window, with three quarters of the screen as their size; other windows
// take 0.
Placement DefaultPlacement(DWORD style, Placement p)
{
    const bool overlapped = !(style & (WS_CHILD | WS_POPUP));
    if (overlapped && p.x == CW_USEDEFAULT) {
        const auto n = static_cast<int16_t>(DesktopWindowRecord().children_.size() % kCascadeSteps);
        const auto step =
            static_cast<int16_t>(GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME));
        p.x = p.y = static_cast<int16_t>(n * step);
    }
    if (overlapped && p.cx == CW_USEDEFAULT) {
        p.cx = static_cast<int16_t>(GetSystemMetrics(SM_CXSCREEN) * 3 / 4);
        p.cy = static_cast<int16_t>(GetSystemMetrics(SM_CYSCREEN) * 3 / 4);
    }
    for (int16_t* v : {&p.x, &p.y, &p.cx, &p.cy}) {
        if (*v == CW_USEDEFAULT)
            *v = 0;
    }
    return p;
}

void SetWindowBox(Window& w, const Placement& p)
{
    const Window& parent = ParentRecord(w);
    const int32_t left = parent.client_box_.left + p.x;
    const int32_t top = parent.client_box_.top + p.y;
    w.window_box_ = {left, top, left + std::max<int16_t>(p.cx, 0),
                     top + std::max<int16_t>(p.cy, 0)};
    w.client_box_ = w.window_box_;
}

Window* NewWindow(WindowClass& cls, DWORD ex_style, DWORD style, HWND parent, HMENU menu,
                  HINSTANCE instance)
{
    Window& w = NewWindowRecord();
    w.class_ = &cls;
    ++cls.windows_;
    w.proc_ = cls.proc_;
    // Minimized and maximized are states a window enters once it exists.
    w.style_ = style & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
    w.ex_style_ = ex_style;
    w.id_ = HandleToWord(menu);
    w.instance_ = instance;
    w.extra_.assign(static_cast<std::size_t>(cls.window_extra_), 0);
    if (style & WS_CHILD) {
        LinkWindow(w, parent, ZPlace::Bottom);
    } else {
        w.owner_ = TopLevelOf(parent);
        LinkWindow(w, DesktopHandle(), ZPlace::Top);
    }
    return &w;
}

// The window refused at WM_NCCREATE: it never existed for the application beyond that.
HWND Refuse(HWND hwnd)
{
    SendMessage(hwnd, WM_NCDESTROY, 0, 0);
    FreeWindowRecord(hwnd);
    return HWND{};
}

} // namespace
} // namespace win16::user

using namespace win16::user;

HWND CreateWindowEx(DWORD ex_style, const char* class_name, const char* window_name, DWORD style,
                    int16_t x, int16_t y, int16_t cx, int16_t cy, HWND parent, HMENU menu,
                    HINSTANCE instance, LPVOID param)
{
    WindowClass* cls = FindClass(instance, class_name);
    const Window* parent_record = LookupWindow(parent);
    if (!cls || ((style & WS_CHILD) && !parent_record) || (!IsNullHandle(parent) && !parent_record))
        return HWND{};
    Placement p = DefaultPlacement(style, {x, y, cx, cy});
    Window* w = NewWindow(*cls, ex_style, style, parent, menu, instance);
    const HWND hwnd = w->hwnd_;
    SetWindowBox(*w, p);

    const win16::user::FarString far_name(window_name ? window_name : "", "window name");
    const win16::user::FarString far_class(class_name, "class name");
    const FarScratch scratch(sizeof(CREATESTRUCT), "CREATESTRUCT");
    auto& cs = scratch.As<CREATESTRUCT>();
    cs.lpCreateParams = param;
    cs.hInstance = instance;
    cs.hMenu = menu;
    cs.hwndParent = parent;
    cs.style = AsLong(style);
    cs.lpszName = LPCSTR(window_name ? far_name.Far() : 0);
    cs.lpszClass = LPCSTR(far_class.Far());
    cs.dwExStyle = ex_style;

    if (WantsMinMaxInfo(style)) {
        const MINMAXINFO info = AskMinMaxInfo(hwnd);
        if (!IsWindow(hwnd))
            return HWND{};
        if (IsTrackSized(style)) {
            p.cx = static_cast<int16_t>(
                ClampTrack(p.cx, info.ptMinTrackSize.x, info.ptMaxTrackSize.x));
            p.cy = static_cast<int16_t>(
                ClampTrack(p.cy, info.ptMinTrackSize.y, info.ptMaxTrackSize.y));
            SetWindowBox(*LookupWindow(hwnd), p);
        }
    }
    cs.x = p.x;
    cs.y = p.y;
    cs.cx = p.cx;
    cs.cy = p.cy;

    if (SendMessage(hwnd, WM_NCCREATE, 0, AsLong(scratch.Far())) == 0)
        return IsWindow(hwnd) ? Refuse(hwnd) : HWND{};
    w = LookupWindow(hwnd);
    if (!w)
        return HWND{};
    const auto client = AskClientBox(hwnd, w->window_box_, nullptr);
    if (!client)
        return HWND{};
    LookupWindow(hwnd)->client_box_ = *client;

    if (SendMessage(hwnd, WM_CREATE, 0, AsLong(scratch.Far())) == -1) {
        if (IsWindow(hwnd))
            DestroyWindowTree(hwnd, ParentNotify::No);
        return HWND{};
    }
    w = LookupWindow(hwnd);
    if (!w)
        return HWND{};
    if (w->IsChild()) {
        SendSizeAndMove(hwnd);
        if (IsWindow(hwnd) && !(ex_style & WS_EX_NOPARENTNOTIFY))
            SendMessage(parent, WM_PARENTNOTIFY, WM_CREATE,
                        MAKELPARAM(HandleToWord(hwnd), HandleToWord(menu)));
    } else {
        w->size_move_pending_ = true;
    }
    const Visibility visibility = (style & WS_VISIBLE) ? Visibility::Show : Visibility::AsIs;
    if ((style & WS_MINIMIZE) && IsWindow(hwnd))
        Minimize(hwnd, Activation::Activate, visibility);
    else if ((style & WS_MAXIMIZE) && IsWindow(hwnd))
        Maximize(hwnd, Activation::Activate, visibility);
    if ((style & WS_VISIBLE) && IsWindow(hwnd))
        ShowWindow(hwnd, SW_SHOW);
    return IsWindow(hwnd) ? hwnd : HWND{};
}

HWND CreateWindow(const char* class_name, const char* window_name, DWORD style, int16_t x,
                  int16_t y, int16_t cx, int16_t cy, HWND parent, HMENU menu, HINSTANCE instance,
                  LPVOID param)
{
    return CreateWindowEx(0, class_name, window_name, style, x, y, cx, cy, parent, menu, instance,
                          param);
}
