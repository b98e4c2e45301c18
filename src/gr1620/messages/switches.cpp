// The switches of scrolling and selection: see position.h. None of them repaints but
// TBM_SETREDRAW turned on; the others take effect with the next paint, move or scroll.
#include "gr1620/core/scroll_bars.h"
#include "gr1620/messages/invalidation.h"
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
    rec.fRedraw = on != 0 ? 1 : 0;
    // Painting resumes with everything: the grid and its heading bars are repainted in full.
    if (rec.fRedraw) {
        InvalidateTable(rec, WithHeading::Columns);
        InvalidateTable(rec, WithHeading::Rows);
    }
    return rec.fRedraw;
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
