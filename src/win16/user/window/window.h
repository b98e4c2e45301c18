// The window record, the window table and the window tree.
//
// Ownership. The window table is the only owner of window records. Everyone else holds HWNDs
// and resolves them again (LookupWindow) after any call that can re-enter the application —
// anything that sends a message — because the application may destroy the window, or any other,
// from inside its handler. A Window& is valid only until the next such call.
//
// The tree. Every window but the desktop has a parent in the tree: top-level windows hang under
// the desktop window, child windows (WS_CHILD) under their parent. `children_` is in z-order,
// topmost first. A top-level window's owner (the parent argument of CreateWindow for a popup or
// an overlapped window) is kept apart from the tree, as GetParent reports it.
//
// Coordinates. `window_box_` and `client_box_` are in screen coordinates, so that hit testing,
// clipping and painting need no walk up the tree; moving a window moves its descendants' boxes
// with it. The update region is in the window's client coordinates, clipped to the client area.
#pragma once

#include "win16/gdi/region/region.h"
#include "win16/user.h"

#include <optional>
#include <string>
#include <vector>

namespace win16::user {

struct WindowClass;

// The range and position of a standard scroll bar.
struct ScrollBarState {
    int16_t min = 0;
    int16_t max = 0;
    int16_t pos = 0;
};

// The screen under a shown window of a CS_SAVEBITS class, as it was when the window was shown.
struct SavedBits {
    gdi::Box box;                 // the window's place, in screen coordinates
    std::vector<uint32_t> pixels; // the screen rows of box within the screen, top row first
};

struct Window {
    HWND hwnd_{};
    WindowClass* class_ = nullptr; // a class with windows cannot be unregistered
    WNDPROC proc_ = nullptr;
    DWORD style_ = 0;
    DWORD ex_style_ = 0;
    WORD id_ = 0; // CreateWindow's hMenu: the control id of a child
    HINSTANCE instance_{};
    HWND parent_{}; // in the tree; the desktop for a top-level window
    HWND owner_{};  // top-level windows only
    std::vector<HWND> children_;
    gdi::Box window_box_;
    gdi::Box client_box_;
    std::string text_;
    std::vector<uint8_t> extra_;
    gdi::Region update_;
    bool erase_pending_ = false;
    // The frame needs drawing: BeginPaint sends WM_NCPAINT first, and the window gets WM_PAINT.
    bool ncpaint_pending_ = false;
    // A top-level window gets its first WM_SIZE and WM_MOVE at its first showing.
    bool size_move_pending_ = false;
    bool destroying_ = false;
    // The standard scroll bars, indexed by SB_HORZ and SB_VERT; DefWindowProc(WM_NCCREATE)
    // gives them their first range.
    ScrollBarState scroll_[2];
    // While WM_WINDOWPOSCHANGED is sent: a frame change resized the client area under
    // SWP_NOSIZE, so WM_SIZE follows all the same.
    bool frame_resized_client_ = false;
    // While minimized or maximized: the window box to go back to, in the parent's client
    // coordinates, and whether an icon goes back to maximized.
    std::optional<gdi::Box> normal_box_;
    bool restores_maximized_ = false;
    std::optional<SavedBits> saved_under_;

    bool IsChild() const { return (style_ & WS_CHILD) != 0; }
    int32_t ClientWidth() const { return client_box_.right - client_box_.left; }
    int32_t ClientHeight() const { return client_box_.bottom - client_box_.top; }
};

inline bool BoxHolds(const gdi::Box& b, int32_t x, int32_t y)
{
    return x >= b.left && x < b.right && y >= b.top && y < b.bottom;
}

// --- the table (window_table.cpp)

// The window a handle names, or null (the desktop window included).
Window* LookupWindow(HWND hwnd);
// A new record with a fresh handle, not yet in the tree.
Window& NewWindowRecord();
// Removes the record from the tree and frees it; its handle is invalid afterwards.
void FreeWindowRecord(HWND hwnd);
// The desktop window, made on first use with the desktop's size.
Window& DesktopWindowRecord();
HWND DesktopHandle();
// The desktop window if it has been made (null otherwise): for teardown, which must not make one.
Window* ExistingDesktopWindow();
bool IsDesktop(HWND hwnd);
// Drops every record, the desktop window included, without messages.
void ClearWindowTable();

// --- the tree (window_tree.cpp)

// Links w under parent: at the top of the z-order, or at the bottom.
enum class ZPlace { Top, Bottom };
void LinkWindow(Window& w, HWND parent, ZPlace place);
void UnlinkWindow(Window& w);
// Moves w within its siblings to just below `after` (HWND_TOP: first; HWND_BOTTOM: last).
void PlaceInZOrder(Window& w, HWND after);
// The window a window's coordinates are relative to: its tree parent (the desktop for
// top-level windows).
Window& ParentRecord(const Window& w);
// w and every descendant, parents before children, in z-order.
std::vector<HWND> Subtree(HWND hwnd);
// Whether `hwnd` is `ancestor` or lies below it in the tree.
bool IsSelfOrDescendant(HWND ancestor, HWND hwnd);
HWND TopLevelOf(HWND hwnd);
// WS_VISIBLE on the window and every ancestor.
bool IsShown(const Window& w);
// Moves the boxes of w and all its descendants by (dx, dy).
void OffsetSubtree(Window& w, int32_t dx, int32_t dy);
// The deepest visible, enabled window whose window box holds the screen point, searching the
// children of `root` (the desktop: every window); windows in `skip` are passed over, as if
// transparent. Null when the point is over no such window.
HWND WindowAtPoint(HWND root, POINT screen, const std::vector<HWND>& skip = {});

} // namespace win16::user
