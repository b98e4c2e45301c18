// LoadCursor, SetCursor, GetCursor, GetCursorPos, SetCursorPos.
//
// The system cursors have fixed handles: loading one again answers the same handle, and they
// are never destroyed. The cursor's shape on the screen belongs to the display; USER keeps
// which cursor is current and where it is. SetCursorPos moves the cursor without a mouse
// message: WM_MOUSEMOVE comes only from the mouse.
#include "win16/user/desktop.h"
#include "win16/user/input.h"

#include <array>

namespace win16::user {
namespace {

constexpr std::array<WORD, 11> kSystemCursors = {
    IDC_ARROW, IDC_IBEAM,    IDC_WAIT,     IDC_CROSS,  IDC_UPARROW, IDC_SIZE,
    IDC_ICON,  IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZEWE, IDC_SIZENS,
};
constexpr WORD kFirstCursorHandle = 0x0F02;

constexpr HCURSOR HandleOf(std::size_t index)
{
    return WordToHandle<HCURSOR>(static_cast<WORD>(kFirstCursorHandle + 2 * index));
}

HCURSOR& Current()
{
    static HCURSOR cursor = HandleOf(0);
    return cursor;
}

} // namespace

void ResetCursors()
{
    Current() = HandleOf(0);
}

} // namespace win16::user

using namespace win16::user;

HCURSOR LoadCursor(HINSTANCE instance, const char* name)
{
    if (!IsNullHandle(instance) || !IS_INTRESOURCE(name))
        return HCURSOR{};
    const auto id = static_cast<WORD>(reinterpret_cast<uintptr_t>(name));
    for (std::size_t i = 0; i < kSystemCursors.size(); ++i) {
        if (kSystemCursors[i] == id)
            return HandleOf(i);
    }
    return HCURSOR{};
}

HCURSOR SetCursor(HCURSOR cursor)
{
    const HCURSOR old = Current();
    Current() = cursor;
    return old;
}

HCURSOR GetCursor()
{
    return Current();
}

void GetCursorPos(POINT* pt)
{
    if (pt)
        *pt = CursorPosition();
}

void SetCursorPos(int16_t x, int16_t y)
{
    SetCursorPosition({x, y});
}
