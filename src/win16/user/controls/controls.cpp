// What the standard controls share: registration, notifications, records and DCs.
#include "win16/user/controls/controls.h"

#include "win16/gdi.h"
#include "win16/user/class/class_table.h"

namespace win16::user {

void RegisterStandardControls()
{
    // The initialiser of a function-local static runs once, so later calls register nothing again.
    static const bool registered = [] {
        RegisterEditClass();
        RegisterButtonClass();
        return true;
    }();
    (void)registered;
}

void RegisterControlClass(const char* name, WNDPROC proc, int16_t record_bytes, WORD cursor)
{
    WNDCLASS wc{};
    wc.style = CS_DBLCLKS | CS_GLOBALCLASS;
    wc.lpfnWndProc = proc;
    wc.cbWndExtra = record_bytes;
    wc.hCursor = LoadCursor(HINSTANCE{}, cursor);
    wc.lpszClassName = name;
    RegisterSystemClass(wc);
}

void NotifyParent(HWND control, WORD code)
{
    const HWND parent = GetParent(control);
    if (IsNullHandle(parent))
        return;
    SendMessage(parent, WM_COMMAND, GetWindowWord(control, GWW_ID),
                MAKELPARAM(HandleToWord(control), code));
}

LRESULT PaintControl(HWND hwnd, void (*paint)(HWND, HDC))
{
    PAINTSTRUCT ps;
    // BeginPaint validates the update region; without it WM_PAINT would keep coming.
    const HDC hdc = BeginPaint(hwnd, &ps);
    paint(hwnd, hdc);
    EndPaint(hwnd, &ps);
    return 0;
}

ControlDC::ControlDC(HWND hwnd, HFONT font) : ControlDC(hwnd, GetDC(hwnd), font)
{
    // The constructor delegated to marks the DC as borrowed. This one took it from GetDC, so the
    // mark is set afterwards and the destructor releases it.
    owned_ = true;
}

ControlDC::ControlDC(HWND hwnd, HDC hdc, HFONT font) : hwnd_(hwnd), hdc_(hdc), owned_(false)
{
    const HFONT chosen = IsNullHandle(font) ? HandleCast<HFONT>(GetStockObject(SYSTEM_FONT)) : font;
    old_font_ = SelectObject(hdc_, chosen);
}

ControlDC::~ControlDC()
{
    // Null means that no font was replaced, so there is nothing to put back. The old font returns
    // before the release, while the DC may still be used.
    if (!IsNullHandle(old_font_))
        SelectObject(hdc_, old_font_);
    if (owned_)
        ReleaseDC(hwnd_, hdc_);
}

} // namespace win16::user
