// GetDlgItem, GetNextDlgTabItem, GetNextDlgGroupItem: the controls of a window in the order the
// keyboard visits them.
//
// The order is the z-order of the window's children, which is the order they were made in (a
// new child goes below its siblings, as a dialog's controls do). Only children that are shown
// and enabled can take the focus. Tab visits those with WS_TABSTOP, all around; the arrow keys
// visit a group, the run of children from one with WS_GROUP up to the next one with it (the
// first child always starts a group), all around the group.
#include "win16/user/window/window.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace win16::user {
namespace {

// The index among hDlg's children of hCtl, or of the child that holds it.
std::optional<std::size_t> IndexOf(const std::vector<HWND>& children, HWND hCtl)
{
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (IsSelfOrDescendant(children[i], hCtl))
            return i;
    }
    return std::nullopt;
}

bool CanTakeFocus(HWND hwnd)
{
    const Window* w = LookupWindow(hwnd);
    return w && IsShown(*w) && !(w->style_ & WS_DISABLED);
}

DWORD StyleOf(HWND hwnd)
{
    const Window* w = LookupWindow(hwnd);
    return w ? w->style_ : 0;
}

// A copy: the caller may send messages that change the window tree.
std::vector<HWND> ChildrenOf(HWND hDlg)
{
    const Window* w = LookupWindow(hDlg);
    return w ? w->children_ : std::vector<HWND>{};
}

} // namespace
} // namespace win16::user

using namespace win16::user;

HWND GetDlgItem(HWND hDlg, int16_t id)
{
    for (HWND child : ChildrenOf(hDlg)) {
        if (const Window* c = LookupWindow(child); c && c->id_ == static_cast<WORD>(id))
            return child;
    }
    return HWND{};
}

// From no control (or one outside hDlg) the first tab stop is next and the last one previous.
// A lone tab stop is its own next one.
HWND GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL previous)
{
    const std::vector<HWND> children = ChildrenOf(hDlg);
    const std::size_t n = children.size();
    const std::optional<std::size_t> start = IndexOf(children, hCtl);
    for (std::size_t step = 1; step <= n; ++step) {
        std::size_t i;
        if (start)
            i = previous ? (*start + n - step) % n : (*start + step) % n;
        else
            i = previous ? n - step : step - 1;
        if (CanTakeFocus(children[i]) && (StyleOf(children[i]) & WS_TABSTOP))
            return children[i];
    }
    return HWND{};
}

// From no control the search starts at the first. A group with no other control that can take
// the focus answers the control itself.
HWND GetNextDlgGroupItem(HWND hDlg, HWND hCtl, BOOL previous)
{
    const std::vector<HWND> children = ChildrenOf(hDlg);
    if (children.empty())
        return HWND{};
    const std::size_t at = IndexOf(children, hCtl).value_or(0);
    std::size_t first = at;
    while (first > 0 && !(StyleOf(children[first]) & WS_GROUP))
        --first;
    std::size_t end = at + 1;
    while (end < children.size() && !(StyleOf(children[end]) & WS_GROUP))
        ++end;
    const std::size_t size = end - first;
    for (std::size_t step = 1; step < size; ++step) {
        const std::size_t offset = at - first;
        const std::size_t i = first + (previous ? (offset + size - step) : (offset + step)) % size;
        if (CanTakeFocus(children[i]))
            return children[i];
    }
    return children[at];
}
