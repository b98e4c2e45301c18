// The switches of scrolling and selection: see position.h. None of them repaints but
// TBM_SETREDRAW turned on; the others take effect with the next paint, move or scroll.
#include "gr1620.h"

#include "gr1620/core/scroll_bars.h"
#include "gr1620/messages/position.h"

namespace gr1620::messages {

LRESULT OnSetRowSelect(TABLEREC& rec, WPARAM on)
{
    rec.fRowSelect = SignedWord(on);
    return rec.fRowSelect;
}

LRESULT OnSetDragSelect(TABLEREC& rec, WPARAM on)
{
    rec.fDragSelect = SignedWord(on);
    return rec.fDragSelect;
}

LRESULT OnSetRedraw(TABLEREC& rec, WPARAM on)
{
    const int16_t redraw = on != 0 ? 1 : 0;
    rec.fRedraw = redraw;
    // Painting resumes with everything, as TB_REDRAWTABLE repaints a grid: the grid and the bars
    // it names for TBM_GETHEADING. Those questions pass the hook, so the parent may run meanwhile;
    // the answer is the switch as it was set.
    if (redraw)
        TB_REDRAWTABLE(rec.hwndTable);
    return redraw;
}

LRESULT OnSetPropVScroll(TABLEREC& rec, WPARAM on)
{
    rec.fPropVScroll = SignedWord(on);
    core::RefreshVerticalBar(rec);
    return 1;
}

LRESULT OnSetThumbTrack(TABLEREC& rec, WPARAM on)
{
    rec.fThumbTrack = SignedWord(on);
    return rec.fThumbTrack;
}

LRESULT OnSetFitLastCol(TABLEREC& rec, WPARAM on)
{
    const int16_t fit = SignedWord(on);
    rec.fFitLastCol = fit;
    // Showing or hiding the bar re-enters the table; the answer is the switch as it was set.
    core::SetHorizontalRange(rec, 0, TruncateToInt16(rec.nColCount - 1));
    return fit;
}

} // namespace gr1620::messages
