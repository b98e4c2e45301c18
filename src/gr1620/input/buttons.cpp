// The mouse buttons of a table: see mouse.h.
#include "gr1620/input/hit.h"
#include "gr1620/input/mouse.h"

#include "win16/user.h"

namespace gr1620::input {
namespace {

HitCell CurrentCell(const TABLEREC& rec)
{
    return {rec.lCurRow, rec.nCurCol};
}

// A release of either button: tracking ends with TBN_TRACK, otherwise `code` reports the cell
// under the mouse, which need not be the current cell.
void Release(TABLEREC& rec, TBNOTIFY& nb, LPARAM lParam, UINT code)
{
    const POINT pt = MousePoint(lParam);
    if (rec.fTracking) {
        StopTracking(rec, 0);
        NotifyMouse(rec, nb, TBN_TRACK, HitOnly(rec, nb, pt), 0);
        return;
    }
    ReleaseCapture();
    NotifyMouse(rec, nb, code, HitOnly(rec, nb, pt), 0);
}

} // namespace

LRESULT OnLButtonDown(TABLEREC& rec, TBNOTIFY& nb, LPARAM lParam)
{
    // Taken before the hit, so that a press beside the cells still holds the mouse until the
    // release, which then reports that no cell was hit.
    SetCapture(rec.hwndTable);
    switch (HitAndMove(rec, MousePoint(lParam))) {
    case Hit::None: break;
    case Hit::Shown: NotifyMouse(rec, nb, TBN_CLICKCURRENT, CurrentCell(rec), 1); break;
    case Hit::Moved:
        if (NotifyMouse(rec, nb, TBN_LBUTTON, CurrentCell(rec), 1))
            RepaintCurrentCell(rec);
        break;
    }
    return 0;
}

LRESULT OnLButtonUp(TABLEREC& rec, TBNOTIFY& nb, LPARAM lParam)
{
    Release(rec, nb, lParam, TBN_LBUTTON);
    return 0;
}

LRESULT OnLButtonDblClk(TABLEREC& rec, TBNOTIFY& nb, LPARAM lParam)
{
    NotifyMouse(rec, nb, TBN_LDBLCLK, HitOnly(rec, nb, MousePoint(lParam)), 1);
    return 0;
}

LRESULT OnRButtonDown(TABLEREC& rec, TBNOTIFY& nb, LPARAM lParam)
{
    const Hit hit = HitAndMove(rec, MousePoint(lParam));
    if (hit == Hit::None || !NotifyMouse(rec, nb, TBN_RBUTTON, CurrentCell(rec), 1))
        return 0;
    if (hit == Hit::Moved)
        RepaintCurrentCell(rec);
    return 0;
}

LRESULT OnRButtonUp(TABLEREC& rec, TBNOTIFY& nb, LPARAM lParam)
{
    Release(rec, nb, lParam, TBN_RBUTTON);
    return 0;
}

} // namespace gr1620::input
