// GetWindowLong, SetWindowLong, GetWindowWord, SetWindowWord.
//
// The negative offsets name the window's own fields; offsets from 0 address its zeroed extra
// bytes. Set... answers the old value. What the application cannot safely change is refused
// (answers 0, changes nothing): an offset outside the extra bytes, a procedure value that names
// no procedure, the parent of a child window, an owner that is no window. The WS_CHILD bit of
// GWL_STYLE stays as the window was created: it decides the window's place in the tree.
#include "win16/user/window/extra_bytes.h"
#include "win16/user/window/window.h"

using namespace win16::user;

LONG GetWindowLong(HWND hwnd, int16_t offset)
{
    const Window* w = LookupWindow(hwnd);
    if (!w)
        return 0;
    switch (offset) {
    case GWL_WNDPROC: return win16::WndProcToLong(w->proc_);
    case GWL_STYLE: return AsLong(w->style_);
    case GWL_EXSTYLE: return AsLong(w->ex_style_);
    default: return ReadExtra<LONG>(w->extra_, offset);
    }
}

LONG SetWindowLong(HWND hwnd, int16_t offset, LONG value)
{
    Window* w = LookupWindow(hwnd);
    if (!w)
        return 0;
    const LONG old = GetWindowLong(hwnd, offset);
    switch (offset) {
    case GWL_WNDPROC: {
        const WNDPROC proc = win16::LongToWndProc(value);
        if (!proc)
            return 0;
        w->proc_ = proc;
        return old;
    }
    case GWL_STYLE: w->style_ = (AsDword(value) & ~WS_CHILD) | (w->style_ & WS_CHILD); return old;
    case GWL_EXSTYLE: w->ex_style_ = AsDword(value); return old;
    default: return WriteExtra<LONG>(w->extra_, offset, value);
    }
}

WORD GetWindowWord(HWND hwnd, int16_t offset)
{
    const Window* w = LookupWindow(hwnd);
    if (!w)
        return 0;
    switch (offset) {
    case GWW_HINSTANCE: return HandleToWord(w->instance_);
    case GWW_HWNDPARENT: return HandleToWord(GetParent(hwnd));
    case GWW_ID: return w->id_;
    default: return ReadExtra<WORD>(w->extra_, offset);
    }
}

WORD SetWindowWord(HWND hwnd, int16_t offset, WORD value)
{
    Window* w = LookupWindow(hwnd);
    if (!w)
        return 0;
    const WORD old = GetWindowWord(hwnd, offset);
    switch (offset) {
    case GWW_HINSTANCE: w->instance_ = WordToHandle<HINSTANCE>(value); return old;
    case GWW_ID: w->id_ = value; return old;
    case GWW_HWNDPARENT: {
        const HWND owner = WordToHandle<HWND>(value);
        if (w->IsChild() || (!IsNullHandle(owner) && !LookupWindow(owner)))
            return 0;
        w->owner_ = TopLevelOf(owner);
        return old;
    }
    default: return WriteExtra<WORD>(w->extra_, offset, value);
    }
}
