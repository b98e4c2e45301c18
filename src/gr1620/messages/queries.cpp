// The WM_USER queries and TBM_GETNOTIFYBLOCK: see queries.h.
#include "gr1620/messages/queries.h"

#include "gr1620/core/library_data.h"
#include "gr1620/core/record.h"

#include "win16/user.h"

namespace gr1620::messages {

LRESULT OnQuery(const TABLEREC& rec, HWND hwnd, WPARAM question)
{
    switch (question) {
    // Read back from the window rather than formed from rec, so the caller gets the very value
    // stored there.
    case TBQ_RECORD: return GetWindowLong(hwnd, core::kRecordLong);
    case TBQ_NOTIFYBLOCK: return OnGetNotifyBlock();
    case TBQ_ISTABLE: return 1;
    // A stored 0xFFFF is answered as -1, not 65535.
    case TBQ_ACCEPTSDROPS: return LRESULT{rec.fAcceptDrops}; // sign-extended
    default: return 0;
    }
}

LRESULT OnGetNotifyBlock()
{
    // Depends on no window or record, so OnQuery can forward here without arguments.
    return AsLong(core::NotifyBlockAddress().Address());
}

} // namespace gr1620::messages
