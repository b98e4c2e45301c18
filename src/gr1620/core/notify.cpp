// The two notification senders and the key-state word: see notify.h.
#include "gr1620/core/notify.h"

#include "gr1620/core/library_data.h"
#include "gr1620/core/record.h"

#include "win16/user.h"

#include <algorithm>
#include <cstring>

namespace gr1620::core {
namespace {

bool IsDown(BYTE vk)
{
    return (GetAsyncKeyState(vk) & 0x8000) != 0;
}

} // namespace

// The notification window, unless that is the table itself (TBM_SETNOTIFYWND given the table, or
// hwndParent written so): a table that notified itself would hear its own notification as a
// command and notify again without end, so its parent is told instead.
HWND NotificationWindow(const TABLEREC& rec)
{
    if (IsLive(rec.hwndParent, rec))
        return GetParent(rec.hwndParent);
    return rec.hwndParent;
}

void Notify(const TABLEREC& rec, TBNOTIFY& nb)
{
    if (rec.fCacheOn != 0 && nb.wCode == TBN_GETCELL)
        cache::ServeFromCache(rec, nb);
    else
        SendNotification(rec, nb.wCode);
}

void SendNotification(const TABLEREC& rec, UINT code)
{
    SendMessage(NotificationWindow(rec), WM_COMMAND, rec.nCtrlId,
                MAKELPARAM(HandleToWord(rec.hwndTable), code));
}

void WriteNotifyText(TBNOTIFY& nb, std::string_view text)
{
    nb.lpszText = NotifyTextAddress();
    text = text.substr(0, std::min(text.find('\0'), size_t{kNotifyTextSize - 1}));
    char* buffer = nb.lpszText.Get(kNotifyTextSize, "notification text");
    text.copy(buffer, text.size()); // an empty view may have no data to copy from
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

} // namespace gr1620::core
