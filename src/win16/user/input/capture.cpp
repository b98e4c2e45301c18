// SetCapture, ReleaseCapture, GetCapture: one capture system-wide. While a window has the
// capture, every mouse event goes to it as a client message in its client coordinates, with no
// hit testing, no WM_SETCURSOR and no WM_MOUSEACTIVATE. Nothing is sent when it changes.
#include "win16/user/desktop/desktop_lifetime.h"
#include "win16/user/input/focus.h"
#include "win16/user/window/window.h"

namespace win16::user {
namespace {

HWND& Capture()
{
    static HWND capture{};
    return capture;
}

} // namespace

void ReleaseCaptureIn(HWND root)
{
    if (IsSelfOrDescendant(root, Capture()))
        Capture() = HWND{};
}

void ResetCapture()
{
    Capture() = HWND{};
}

} // namespace win16::user

using namespace win16::user;

HWND SetCapture(HWND hwnd)
{
    if (!IsNullHandle(hwnd) && (!LookupWindow(hwnd) || IsDesktop(hwnd)))
        return HWND{};
    const HWND old = GetCapture();
    Capture() = hwnd;
    return old;
}

void ReleaseCapture()
{
    Capture() = HWND{};
}

HWND GetCapture()
{
    const HWND capture = Capture();
    return IsWindow(capture) ? capture : HWND{};
}
