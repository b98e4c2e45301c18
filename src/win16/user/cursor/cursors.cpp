// LoadCursor, SetCursor, GetCursor, GetCursorPos, SetCursorPos, and the cursors' shapes.
//
// USER's cursors have fixed handles: the system cursors, loaded with a null instance, and
// USER's own cursor resource, the refusal cursor, loaded with USER's module or instance handle.
// Loading one again answers the same handle, and they are never destroyed. A display draws the
// current cursor from its shape; USER keeps which cursor is current and where it is.
// SetCursorPos moves the cursor without a mouse message: WM_MOUSEMOVE comes only from the mouse.
#include "win16/backend/backend.h"
#include "win16/host.h"
#include "win16/user/cursor/cursor_shapes.h"
#include "win16/user/desktop/desktop_lifetime.h"
#include "win16/user/input/system_queue.h"

#include <array>

namespace win16::user {
namespace {

// Each cursor's handle follows from its place here.
struct CursorEntry {
    bool user_resource; // a resource of USER's module, not a system cursor
    WORD id;
};
constexpr std::array<CursorEntry, 12> kCursors = {{
    {false, IDC_ARROW},
    {false, IDC_IBEAM},
    {false, IDC_WAIT},
    {false, IDC_CROSS},
    {false, IDC_UPARROW},
    {false, IDC_SIZE},
    {false, IDC_ICON},
    {false, IDC_SIZENWSE},
    {false, IDC_SIZENESW},
    {false, IDC_SIZEWE},
    {false, IDC_SIZENS},
    {true, kRefusalCursor},
}};
constexpr WORD kFirstCursorHandle = 0x0F02;

constexpr HCURSOR HandleOf(std::size_t index)
{
    return WordToHandle<HCURSOR>(static_cast<WORD>(kFirstCursorHandle + 2 * index));
}

std::optional<std::size_t> IndexOf(HCURSOR cursor)
{
    for (std::size_t i = 0; i < kCursors.size(); ++i) {
        if (HandleOf(i) == cursor)
            return i;
    }
    return std::nullopt;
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

std::optional<CursorShape> CursorImage(HCURSOR cursor)
{
    static const auto shapes = [] {
        std::array<std::optional<CursorShape>, kCursors.size()> all;
        for (std::size_t i = 0; i < kCursors.size(); ++i)
            all[i] = DrawCursorShape(kCursors[i].id);
        return all;
    }();
    const auto index = IndexOf(cursor);
    return index ? shapes[*index] : std::nullopt;
}

} // namespace win16::user

using namespace win16::user;

HCURSOR LoadCursor(HINSTANCE instance, const char* name)
{
    if (!IS_INTRESOURCE(name))
        return HCURSOR{};
    const bool user_resource = !IsNullHandle(instance);
    if (user_resource && GetModuleOfInstance(instance) != GetModuleHandle("USER"))
        return HCURSOR{};
    const auto id = static_cast<WORD>(reinterpret_cast<uintptr_t>(name));
    for (std::size_t i = 0; i < kCursors.size(); ++i) {
        if (kCursors[i].user_resource == user_resource && kCursors[i].id == id)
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

// A display's pointer goes there too, so that the next move of the mouse starts from it.
void SetCursorPos(int16_t x, int16_t y)
{
    SetCursorPosition({x, y});
    if (auto& device = win16::backend::Current(); device.HasDisplay())
        device.MoveCursor(win16::user::CursorPosition());
}
