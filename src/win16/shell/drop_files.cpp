// DragAcceptFiles, DragQueryFile, DragQueryPoint, DragFinish, and the drop blocks they read.
//
// A drop handle is a global block (drop_block.h). Reading one never trusts it: the header and
// the names are read within the block's size, and a name without its zero before the end of
// the block is not counted.
#include "win16/shell/drop_block.h"

#include "win16/kernel.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace win16::shell {
namespace {

constexpr UINT kCountQuery = 0xFFFF;

struct Drop {
    DropHeader header{};
    UINT count = 0;   // names walked: all of them, or up to the one asked for
    std::string name; // the name asked for, when the drop has it
};

// The header, and the names walked up to the one at `wanted` (kCountQuery: all). A drop of many
// files is asked for each name in turn, so nothing is copied but the name asked for.
std::optional<Drop> ReadDrop(HDROP handle, UINT wanted)
{
    const HGLOBAL block = HandleCast<HGLOBAL>(handle);
    // Offsets in the block are words: it is read through its first selector.
    const DWORD size = win16::FirstSegmentSize(block);
    if (size < sizeof(DropHeader))
        return std::nullopt;
    const LPVOID far = GlobalLock(block);
    if (far.IsNull())
        return std::nullopt;
    const char* bytes = static_cast<const char*>(far.Get(size, "drop block"));
    Drop drop;
    std::memcpy(&drop.header, bytes, sizeof drop.header);
    for (DWORD at = drop.header.first_name; at < size;) {
        const char* name = bytes + at;
        const std::size_t length = strnlen(name, size - at);
        if (length == 0 || length == size - at)
            break;
        if (drop.count++ == wanted) {
            drop.name.assign(name, length);
            break;
        }
        at += static_cast<DWORD>(length + 1);
    }
    GlobalUnlock(block);
    return drop;
}

} // namespace

std::string PackedNames(const std::vector<std::string>& paths)
{
    std::string packed;
    for (const std::string& path : paths) {
        packed += path;
        packed += '\0';
    }
    packed += '\0';
    return packed;
}

HDROP MakeDrop(const std::vector<std::string>& paths, POINT pt, bool non_client)
{
    const std::string names = PackedNames(paths);
    const std::size_t bytes = sizeof(DropHeader) + names.size();
    if (bytes > kMaxSegmentSize)
        return HDROP{};
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, static_cast<DWORD>(bytes));
    const LPVOID far = GlobalLock(block);
    if (far.IsNull())
        return HDROP{};
    char* p = static_cast<char*>(far.Get(static_cast<uint32_t>(bytes), "drop block"));
    const DropHeader header{sizeof(DropHeader), pt, static_cast<WORD>(non_client ? 1 : 0)};
    std::memcpy(p, &header, sizeof header);
    // The names end in their own zeros: each name's, and the list's after the last.
    // NOLINTNEXTLINE(bugprone-not-null-terminated-result)
    std::memcpy(p + sizeof header, names.data(), names.size());
    GlobalUnlock(block);
    return HandleCast<HDROP>(block);
}

} // namespace win16::shell

using namespace win16::shell;

void DragAcceptFiles(HWND hwnd, BOOL accept)
{
    if (!IsWindow(hwnd))
        return;
    const DWORD ex_style = AsDword(GetWindowLong(hwnd, GWL_EXSTYLE));
    SetWindowLong(hwnd, GWL_EXSTYLE,
                  AsLong(accept ? ex_style | WS_EX_ACCEPTFILES : ex_style & ~WS_EX_ACCEPTFILES));
}

UINT DragQueryFile(HDROP drop, UINT index, char* buffer, UINT cb)
{
    const std::optional<Drop> d = ReadDrop(drop, index);
    if (!d)
        return 0;
    if (index == kCountQuery)
        return d->count;
    if (index >= d->count)
        return 0;
    const std::string& name = d->name;
    if (!buffer)
        return static_cast<UINT>(name.size());
    if (cb == 0)
        return 0;
    const std::size_t n = std::min<std::size_t>(name.size(), cb - 1u);
    std::memcpy(buffer, name.data(), n);
    buffer[n] = '\0';
    return static_cast<UINT>(n);
}

BOOL DragQueryPoint(HDROP drop, POINT* pt)
{
    const std::optional<Drop> d = ReadDrop(drop, 0);
    if (!d)
        return FALSE;
    if (pt)
        *pt = d->header.pt;
    return d->header.non_client ? FALSE : TRUE;
}

void DragFinish(HDROP drop)
{
    GlobalFree(HandleCast<HGLOBAL>(drop));
}
