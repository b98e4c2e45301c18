// The table's scroll-bar messages: see scrolling.h.
#include "gr1620/input/scrolling.h"

#include "gr1620/input/movers.h"

#include "win16/user.h"

namespace gr1620::input {
namespace {

// Hands scroll-bar messages to the movers in view mode, so that the view moves while the current
// cell stays where it is.
int16_t ThumbOf(LPARAM lParam)
{
    return SignedWord(LOWORD(AsDword(lParam)));
}

} // namespace

LRESULT OnVScroll(TABLEREC& rec, TBNOTIFY& nb, WPARAM code, LPARAM lParam)
{
    if (rec.lRowCount >= 1)
        MoveRow(rec, nb, code, ThumbOf(lParam), RowMode::View);
    return 0;
}

LRESULT OnHScroll(TABLEREC& rec, WPARAM code, LPARAM lParam)
{
    // The style is read at each message; without a horizontal scroll bar the columns stay put.
    if (AsDword(GetWindowLong(rec.hwndTable, GWL_STYLE)) & WS_HSCROLL)
        MoveColumn(rec, code, ThumbOf(lParam), ColumnMode::View);
    return 0;
}

} // namespace gr1620::input
