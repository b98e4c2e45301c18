// The platform side of editing: see edit_services.h.
#include "gr1620/edit/edit_services.h"

#include "gr1620/core/library_data.h"

#include "win16/kernel.h"
#include "win16/user.h"

#include <algorithm>
#include <cstring>

namespace gr1620::edit {
namespace {

constexpr WORD kKeyDownBit = 0x8000;

// A text on the clipboard as CF_TEXT, in a block of its own that the clipboard then owns. The
// clipboard is not emptied: what it holds in other formats stays.
void PutTextOnClipboard(const char* text)
{
    const DWORD bytes = static_cast<DWORD>(std::strlen(text)) + 1;
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    if (IsNullHandle(block))
        return;
    std::memcpy(GlobalLock(block).Get(bytes, "clipboard text"), text, bytes);
    GlobalUnlock(block);
    if (!OpenClipboard(GetFocus())) {
        GlobalFree(block);
        return;
    }
    // A refused block stays the caller's.
    if (IsNullHandle(SetClipboardData(CF_TEXT, block)))
        GlobalFree(block);
    CloseClipboard();
}

class PlatformServices final : public EditServices {
public:
    char* Scratch() override { return core::Library().szScratch; }
    bool ShiftDown() override { return IsKeyDown(VK_SHIFT); }
    void Copy(const char* text) override { PutTextOnClipboard(text); }
    void Paste(char* buffer) override { PasteText(buffer); }
};

} // namespace

EditServices& WindowServices()
{
    static PlatformServices services;
    return services;
}

bool IsKeyDown(int16_t vk)
{
    return (static_cast<WORD>(GetAsyncKeyState(vk)) & kKeyDownBit) != 0;
}

void PasteText(char* buffer)
{
    buffer[0] = 0;
    if (!OpenClipboard(GetFocus()))
        return;
    const HGLOBAL data = HandleCast<HGLOBAL>(GetClipboardData(CF_TEXT));
    const LPVOID text = GlobalLock(data);
    if (!text.IsNull()) {
        // The block need not end in a zero: the copy stays inside it.
        const auto size = std::min<DWORD>(GlobalSize(data), kPasteLimit);
        const auto* source = static_cast<const char*>(text.Get(size, "clipboard text"));
        const std::size_t n = strnlen(source, size);
        std::memcpy(buffer, source, n);
        buffer[n] = 0;
        GlobalUnlock(data);
    }
    CloseClipboard();
}

} // namespace gr1620::edit
