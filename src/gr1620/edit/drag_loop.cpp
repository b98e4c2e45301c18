// TB_DRAGSTART and its modal loop: strings dragged from a window onto a grid.
//
// The source window holds the mouse capture while the loop runs, so every mouse message comes to
// it, in the source's client coordinates, until the left button is released anywhere. At each
// move the window under the mouse is tested: a window whose class name begins "TAVGR" and which
// answers TBM_QUERYDROP with a nonzero value takes the drop, and shows the caller's drag cursor;
// anything else shows USER's refusal cursor. The release drops on the window the last move
// found; there is no cancel key.
//
// The loop keeps the system alive: other windows' messages are translated and dispatched, so
// they paint, time out and answer the query. Of the source's own messages it uses the mouse
// moves and the release and discards the rest, but for WM_PAINT: a paint is not taken from the
// queue until the window's update region is validated, so a discarded paint would be found
// again at every look and the release would never come. The source's paints are dispatched, and
// a source that leaves its region invalid is validated.
//
// A source that is destroyed, or loses the capture to another window, can no longer see the
// release: the drag ends there, dropped nowhere.
#include "gr1620.h"

#include "gr1620/core/far_text.h"
#include "gr1620/core/record.h"
#include "gr1620/edit/drag_drop.h"

#include "win16/kernel.h"
#include "win16/user.h"

#include <string_view>

namespace gr1620::edit {
namespace {

constexpr std::string_view kGridClassPrefix = "TAVGR";
constexpr int16_t kClassNameBuffer = 50;
constexpr WORD kRefusalCursor = 100;
constexpr int16_t kFarCoordinate = 32000; // mouse coordinates above this count as -1

struct DragCursors {
    HCURSOR drag;
    HCURSOR refusal;
};

int16_t MouseCoordinate(WORD w)
{
    const int16_t v = SignedWord(w);
    return v > kFarCoordinate ? int16_t{-1} : v;
}

bool HasGridClass(HWND hwnd)
{
    char name[kClassNameBuffer]{};
    GetClassName(hwnd, name, kClassNameBuffer);
    name[kGridClassPrefix.size()] = '\0';
    return lstrcmp(name, kGridClassPrefix.data()) == 0;
}

bool AcceptsDrop(HWND hwnd)
{
    return !IsNullHandle(hwnd) && HasGridClass(hwnd) && SendMessage(hwnd, TBM_QUERYDROP, 0, 0) != 0;
}

// The target under the mouse of a move the source received, with its cursor shown.
HWND TargetOfMove(HWND source, LPARAM lParam, const DragCursors& cursors)
{
    POINT pt{MouseCoordinate(LOWORD(AsDword(lParam))), MouseCoordinate(HIWORD(AsDword(lParam)))};
    ClientToScreen(source, &pt);
    const HWND under = WindowFromPoint(pt);
    if (AcceptsDrop(under)) {
        SetCursor(cursors.drag);
        return under;
    }
    SetCursor(cursors.refusal);
    return HWND{};
}

bool SourceHoldsMouse(HWND source)
{
    return IsWindow(source) && GetCapture() == source;
}

void Dispatch(const MSG& msg, HWND source)
{
    TranslateMessage(&msg);
    DispatchMessage(&msg);
    if (msg.message == WM_PAINT && msg.hwnd == source && GetUpdateRect(source, nullptr, FALSE))
        ValidateRect(source, nullptr);
}

// The window under the mouse at the release that takes the drop, or 0.
HWND DragLoop(HWND source, HCURSOR drag_cursor)
{
    const HCURSOR previous = GetCursor();
    SetCapture(source);
    const DragCursors cursors{drag_cursor, LoadCursor(GetModuleHandle("USER.EXE"), kRefusalCursor)};
    SetCursor(cursors.drag);
    HWND target{};
    MSG msg{};
    while (SourceHoldsMouse(source)) {
        if (!PeekMessage(&msg, HWND{}, 0, 0, PM_REMOVE))
            continue;
        if (msg.hwnd != source || msg.message == WM_PAINT) {
            Dispatch(msg, source);
        } else if (msg.message == WM_MOUSEMOVE) {
            target = TargetOfMove(source, msg.lParam, cursors);
        } else if (msg.message == WM_LBUTTONUP) {
            ReleaseCapture();
            SetCursor(previous);
            return target;
        }
    }
    SetCursor(previous);
    return HWND{};
}

// The first item of the caller's list, as far as it can be read; empty when there is none.
std::string_view FirstItem(win16::FarPtr<LPSTR> items, int16_t count)
{
    if (count < 1 || !items.IsValid())
        return {};
    return core::FarStringInSegment(*items).value_or(std::string_view{});
}

} // namespace
} // namespace gr1620::edit

int16_t TB_DRAGSTART(HWND hwndSource, HCURSOR hcurDrag, win16::FarPtr<LPSTR> lplpszItems,
                     int16_t nItems)
{
    using namespace gr1620;
    const HWND target = edit::DragLoop(hwndSource, hcurDrag);
    if (IsNullHandle(target))
        return 0;
    const TABLEREC* rec = core::GridRecord(target);
    if (!rec)
        return 0;
    TBNOTIFY* nb = core::GridNotifyBlock(target);
    if (!nb || !core::IsLive(target, *rec))
        return 0;
    // No items, or a count below 0, are reported as a drop of none: nothing is read of the list.
    const int16_t count = nItems > 0 ? nItems : int16_t{0};
    edit::NotifyDrop(*rec, *nb, lplpszItems, count, edit::FirstItem(lplpszItems, count));
    return 1;
}
