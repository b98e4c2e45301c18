// GetClassWord, SetClassWord, GetClassLong, SetClassLong.
//
// Changing a class changes it for every window of the class: the cursor and the background
// brush are read from the class whenever they are needed. A new procedure is used by windows
// created afterwards. The sizes of the extra bytes and the owning module cannot be changed:
// such a write answers 0 and changes nothing.
#include "win16/user/class/class_table.h"
#include "win16/user/window/extra_bytes.h"
#include "win16/user/window/window.h"

namespace win16::user {
namespace {

WindowClass* ClassOf(HWND hwnd)
{
    Window* w = LookupWindow(hwnd);
    return w ? w->class_ : nullptr;
}

} // namespace
} // namespace win16::user

using namespace win16::user;

WORD GetClassWord(HWND hwnd, int16_t offset)
{
    const WindowClass* c = ClassOf(hwnd);
    if (!c)
        return 0;
    switch (offset) {
    case GCW_HBRBACKGROUND: return HandleToWord(c->background_);
    case GCW_HCURSOR: return HandleToWord(c->cursor_);
    case GCW_HICON: return HandleToWord(c->icon_);
    case GCW_HMODULE: return HandleToWord(c->instance_);
    case GCW_CBWNDEXTRA: return static_cast<WORD>(c->window_extra_);
    case GCW_CBCLSEXTRA: return static_cast<WORD>(c->extra_.size());
    case GCW_STYLE: return c->style_;
    default: return ReadExtra<WORD>(c->extra_, offset);
    }
}

WORD SetClassWord(HWND hwnd, int16_t offset, WORD value)
{
    WindowClass* c = ClassOf(hwnd);
    if (!c)
        return 0;
    const WORD old = GetClassWord(hwnd, offset);
    switch (offset) {
    case GCW_HBRBACKGROUND: c->background_ = WordToHandle<HBRUSH>(value); return old;
    case GCW_HCURSOR: c->cursor_ = WordToHandle<HCURSOR>(value); return old;
    case GCW_HICON: c->icon_ = WordToHandle<HICON>(value); return old;
    case GCW_STYLE: c->style_ = value; return old;
    case GCW_HMODULE:
    case GCW_CBWNDEXTRA:
    case GCW_CBCLSEXTRA: return 0;
    default: return WriteExtra<WORD>(c->extra_, offset, value);
    }
}

LONG GetClassLong(HWND hwnd, int16_t offset)
{
    const WindowClass* c = ClassOf(hwnd);
    if (!c)
        return 0;
    if (offset == GCL_WNDPROC)
        return win16::WndProcToLong(c->proc_);
    return ReadExtra<LONG>(c->extra_, offset);
}

LONG SetClassLong(HWND hwnd, int16_t offset, LONG value)
{
    WindowClass* c = ClassOf(hwnd);
    if (!c)
        return 0;
    if (offset == GCL_WNDPROC) {
        const WNDPROC proc = win16::LongToWndProc(value);
        if (!proc)
            return 0;
        const LONG old = win16::WndProcToLong(c->proc_);
        c->proc_ = proc;
        return old;
    }
    return WriteExtra<LONG>(c->extra_, offset, value);
}
