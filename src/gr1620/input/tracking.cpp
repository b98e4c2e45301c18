// The tracking mode of a table: see mouse.h.
//
// While fTracking is 1 the grid holds the mouse capture, so that it hears of the mouse anywhere
// on the screen, and timer 143 ticks every 100 ms; each tick reports the cell under the cursor
// (TBN_TRACK, lData 1). Mouse moves report nothing meanwhile. The first button release ends it
// with one last TBN_TRACK (lData 0); TBM_SETTRACKING with another value, or the loss of the
// focus, ends it silently.
#include "gr1620/input/hit.h"
#include "gr1620/input/mouse.h"

#include "win16/user.h"

namespace gr1620::input {

void StopTracking(TABLEREC& rec, int16_t mode)
{
    rec.fTracking = mode;
    ReleaseCapture();
    KillTimer(rec.hwndTable, kTrackingTimerId);
}

LRESULT OnSetTracking(TABLEREC& rec, WPARAM mode)
{
    if (mode == 1) {
        rec.fTracking = 1;
        SetCapture(rec.hwndTable);
        KillTimer(rec.hwndTable, kTrackingTimerId);
        SetTimer(rec.hwndTable, kTrackingTimerId, kTrackingPeriodMs, nullptr);
    } else {
        StopTracking(rec, SignedWord(mode));
    }
    return rec.fTracking;
}

LRESULT OnTimer(TABLEREC& rec, TBNOTIFY& nb)
{
    if (rec.fTracking != 1)
        return 0;
    POINT pt{};
    GetCursorPos(&pt);
    ScreenToClient(rec.hwndTable, &pt);
    NotifyMouse(rec, nb, TBN_TRACK, HitOnly(rec, nb, pt), 1);
    return 0;
}

} // namespace gr1620::input
