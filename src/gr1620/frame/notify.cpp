// The two notification senders and the key-state word: see notify.h.
#include "gr1620/frame/notify.h"

#include "win16/user.h"

namespace gr1620::frame {
namespace {

bool IsDown(BYTE vk)
{
    return (GetAsyncKeyState(vk) & 0x8000) != 0;
}

} // namespace

void Notify(const TABLEREC& rec, TBNOTIFY& nb)
{
    if (rec.fCacheOn != 0 && nb.wCode == TBN_GETCELL)
        cache::ServeFromCache(rec, nb);
    else
        SendNotification(rec, nb.wCode);
}

void SendNotification(const TABLEREC& rec, UINT code)
{
    SendMessage(rec.hwndParent, WM_COMMAND, rec.nCtrlId,
                MAKELPARAM(HandleToWord(rec.hwndTable), code));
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
