// DestroyWindow.
//
// In order: the windows a top-level window owns are destroyed, each as a DestroyWindow of its
// own; the parent of a child hears of it (WM_PARENTNOTIFY); the window is hidden; if it
// was active another window is activated; if it or a descendant has the focus, the focus moves
// to its parent (a child's) or nowhere; capture is released, timers are killed, queued
// messages dropped, a caret it owns destroyed and the clipboard let go; WM_DESTROY goes to the
// window and then to its descendants, parents first, while all of them still exist;
// WM_NCDESTROY goes to the descendants first and the window last, each record freed right
// after its WM_NCDESTROY. Every window of the subtree is marked as being destroyed before any
// message, so a handler's DestroyWindow on one of them answers FALSE instead of destroying it
// twice. Handles are resolved again after every message: a handler may destroy other windows
// meanwhile.
#include "win16/user/clipboard/clipboard.h"
#include "win16/user/input/focus.h"
#include "win16/user/input/system_queue.h"
#include "win16/user/message/application_queue.h"
#include "win16/user/message/timers.h"
#include "win16/user/paint/caret.h"
#include "win16/user/paint/window_dcs.h"
#include "win16/user/window/window.h"
#include "win16/user/window/window_life.h"

namespace win16::user {
namespace {

void AppendPostOrder(HWND hwnd, std::vector<HWND>& out)
{
    const Window* w = LookupWindow(hwnd);
    if (!w)
        return;
    for (HWND child : std::vector<HWND>(w->children_))
        AppendPostOrder(child, out);
    out.push_back(hwnd);
}

void ForgetQueued(HWND root)
{
    for (HWND h : Subtree(root))
        KillTimersOf(h);
    FlushPostedMessages(root);
    FlushInputMessages(root);
    ReleaseCaptureIn(root);
    DestroyCaretIn(root);
    ForgetClipboardWindowsIn(root);
    ReleaseOwnDCsIn(root);
}

void Hide(HWND hwnd)
{
    SendMessage(hwnd, WM_SHOWWINDOW, FALSE, 0);
    if (IsWindow(hwnd))
        SetWindowPos(hwnd, HWND{}, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Frees a record after its WM_NCDESTROY. A child created during the destruction (after the
// subtree was listed) goes with it.
void Free(HWND hwnd)
{
    const Window* w = LookupWindow(hwnd);
    if (!w)
        return;
    for (HWND late : std::vector<HWND>(w->children_)) {
        if (const Window* c = LookupWindow(late); c && !c->destroying_)
            DestroyWindowTree(late, ParentNotify::No);
    }
    ForgetQueued(hwnd);
    FreeWindowRecord(hwnd);
}

// The top-level windows `owner` owns go before it, as in Windows: an owned window (a popup made
// with a parent handle) would otherwise outlive its owner with everything it holds.
void DestroyOwnedWindows(HWND owner)
{
    for (HWND top : std::vector<HWND>(DesktopWindowRecord().children_)) {
        const Window* w = LookupWindow(top);
        if (w && w->owner_ == owner && !w->destroying_)
            DestroyWindowTree(top, ParentNotify::No);
    }
}

} // namespace

void DestroyWindowTree(HWND hwnd, ParentNotify notify)
{
    // Windows already being destroyed belong to an outer DestroyWindow that has sent (or will
    // send) their WM_DESTROY.
    std::vector<HWND> fresh;
    for (HWND h : Subtree(hwnd)) {
        Window* v = LookupWindow(h);
        if (!v->destroying_)
            fresh.push_back(h);
        v->destroying_ = true;
    }
    // Marked first, so that an owned window's handlers cannot destroy the owner a second time.
    if (!LookupWindow(hwnd)->IsChild())
        DestroyOwnedWindows(hwnd);
    const Window* w = LookupWindow(hwnd);
    if (notify == ParentNotify::Yes && w->IsChild() && !(w->ex_style_ & WS_EX_NOPARENTNOTIFY))
        SendMessage(w->parent_, WM_PARENTNOTIFY, WM_DESTROY,
                    MAKELPARAM(HandleToWord(hwnd), w->id_));
    if (const Window* v = LookupWindow(hwnd); v && (v->style_ & WS_VISIBLE))
        Hide(hwnd);
    ActivateAnotherThan(hwnd);
    MoveFocusOutOf(hwnd);
    ForgetQueued(hwnd);

    for (HWND h : fresh)
        SendMessage(h, WM_DESTROY, 0, 0);
    std::vector<HWND> post_order;
    AppendPostOrder(hwnd, post_order);
    for (HWND h : post_order) {
        SendMessage(h, WM_NCDESTROY, 0, 0);
        Free(h);
    }
}

} // namespace win16::user

using namespace win16::user;

BOOL DestroyWindow(HWND hwnd)
{
    const Window* w = LookupWindow(hwnd);
    if (!w || w->destroying_ || IsDesktop(hwnd))
        return FALSE;
    DestroyWindowTree(hwnd, ParentNotify::Yes);
    return TRUE;
}
