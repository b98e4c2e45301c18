// The two notification senders and the key-state word: see notify.h.
#include "gr1620/frame/notify.h"

#include "gr1620/frame/library_data.h"

#include "win16/user.h"

#include <algorithm>
#include <cstring>

namespace gr1620::frame {
namespace {

bool IsDown(BYTE vk)
{
    return (GetAsyncKeyState(vk) & 0x8000) != 0;
}

} // namespace

void Notify(const TABLEREC& rec, const TBNOTIFY& nb)
{
    // FIXME: while fCacheOn is set, TBN_GETCELL is to go through the cell cache, which prefills
    // the block from its store; the library has no cell cache yet, so every code goes straight
    // to the parent.
    SendNotification(rec, nb.wCode);
}

void SendNotification(const TABLEREC& rec, UINT code)
{
    SendMessage(rec.hwndParent, WM_COMMAND, rec.nCtrlId,
                MAKELPARAM(HandleToWord(rec.hwndTable), code));
}

void WriteNotifyText(TBNOTIFY& nb, std::string_view text)
{
    nb.lpszText = NotifyTextAddress();
    text = text.substr(0, std::min(text.find('\0'), size_t{kNotifyTextSize - 1}));
    char* buffer = nb.lpszText.Get(kNotifyTextSize, "notification text");
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
}

int16_t KeyStateWord()
{
    int16_t keys = 0;
    if (IsDown(VK_CONTROL))
        keys |= kKeyStateCtrl;
    if (IsDown(VK_SHIFT))
        keys |= kKeyStateShift;
    return keys;
}

} // namespace gr1620::frame
