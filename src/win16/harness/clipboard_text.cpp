// The clipboard's text as a test reads and sets it: see ClipboardText in win16/harness.h.
#include "win16/harness.h"

#include "win16/kernel.h"

#include <cstring>

namespace harness {

std::optional<std::string> ClipboardText()
{
    if (!OpenClipboard(HWND{}))
        return std::nullopt;
    std::optional<std::string> text;
    const HGLOBAL block = HandleCast<HGLOBAL>(GetClipboardData(CF_TEXT));
    const LPVOID data = GlobalLock(block);
    if (!data.IsNull()) {
        // A block need not end in a zero: the text ends with the block at the latest.
        const DWORD size = win16::FirstSegmentSize(block);
        const auto* chars = static_cast<const char*>(data.Get(size, "clipboard text"));
        text.emplace(chars, strnlen(chars, size));
        GlobalUnlock(block);
    }
    CloseClipboard();
    return text;
}

bool SetClipboardText(std::string_view text)
{
    const auto bytes = static_cast<DWORD>(text.size() + 1);
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    if (IsNullHandle(block))
        return false;
    std::memcpy(GlobalLock(block).Get(bytes, "clipboard text"), text.data(), text.size());
    GlobalUnlock(block);
    if (!OpenClipboard(HWND{})) {
        GlobalFree(block);
        return false;
    }
    EmptyClipboard();
    const bool set = !IsNullHandle(SetClipboardData(CF_TEXT, block));
    if (!set)
        GlobalFree(block);
    CloseClipboard();
    return set;
}

} // namespace harness
