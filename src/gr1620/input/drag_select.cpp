// WM_MOUSEMOVE of a table: the drag selection and its automatic scrolling. See mouse.h.
//
// Inside the window, the current cell follows the mouse. Outside it, the grid scrolls one row
// (above or below) or one column (left or right) at a time with the movers, inside this handler,
// for as long as no message for the grid waits: the next mouse move, the release or anything
// else for the grid ends the loop, and the next move outside starts it again. At the ends of the
// rows every step tells the parent (TBN_PASTTOP, TBN_PASTEND), from inside the loop.
#include "gr1620/core/record.h"
#include "gr1620/input/hit.h"
#include "gr1620/input/mouse.h"
#include "gr1620/input/movers.h"

#include "win16/user.h"

namespace gr1620::input {
namespace {

enum class Toward { Up, Down, Left, Right };

void Step(TABLEREC& rec, TBNOTIFY& nb, Toward toward)
{
    switch (toward) {
    case Toward::Up: MoveRow(rec, nb, SB_LINEUP, 0, RowMode::Keyboard); break;
    case Toward::Down: MoveRow(rec, nb, SB_LINEDOWN, 0, RowMode::Keyboard); break;
    case Toward::Left: MoveColumn(rec, SB_LINELEFT, 0, ColumnMode::Cell); break;
    case Toward::Right: MoveColumn(rec, SB_LINERIGHT, 0, ColumnMode::Cell); break;
    }
}

void ScrollWhileIdle(TABLEREC& rec, TBNOTIFY& nb, Toward toward)
{
    const HWND hwnd = rec.hwndTable;
    MSG msg{};
    while (!PeekMessage(&msg, hwnd, 0, 0, PM_NOREMOVE)) {
        Step(rec, nb, toward);
        if (!core::IsLive(hwnd, rec))
            return;
    }
}

} // namespace

LRESULT OnMouseMove(TABLEREC& rec, TBNOTIFY& nb, WPARAM keys, LPARAM lParam)
{
    // Exactly the left button: Shift, Ctrl or another button held leaves the selection alone.
    if (!rec.fDragSelect || rec.fTracking || keys != MK_LBUTTON)
        return 0;
    const POINT pt = MousePoint(lParam);
    if (pt.y < 0)
        ScrollWhileIdle(rec, nb, Toward::Up);
    else if (pt.y > rec.rcClient.bottom)
        ScrollWhileIdle(rec, nb, Toward::Down);
    else if (pt.x < 0)
        ScrollWhileIdle(rec, nb, Toward::Left);
    else if (pt.x > rec.rcClient.right)
        ScrollWhileIdle(rec, nb, Toward::Right);
    else if (HitAndMove(rec, pt) == Hit::Moved)
        RepaintCurrentCell(rec);
    return 0;
}

} // namespace gr1620::input
