// Which repaint a window was asked for, without painting it.
//
// The grid asks for a repaint in one of two forms: full (the window is invalidated, then
// painted) or quick (WM_PAINT sent while nothing is invalid). A PaintProbe subclasses a window
// and stands in for its painting: each WM_PAINT is recorded with its form (Full when the window
// had an update region, Quick when it had none), then validated. For a table it also brings the
// painted fields up to the record, as a completed paint does, so that what the grid compares
// against is what the screen would show. The window's own WM_PAINT never runs, so a test of the
// movers hears nothing from the painter.
#pragma once

#include "gr1620.h"

#include "win16/user.h"

#include <algorithm>
#include <ostream>
#include <vector>

namespace grid_tests {

enum class PaintForm { Full, Quick };

inline void PrintTo(PaintForm form, std::ostream* os)
{
    *os << (form == PaintForm::Full ? "Full" : "Quick");
}

class PaintProbe {
public:
    // `table`: the record of a table window, whose painted fields each paint brings up to date.
    explicit PaintProbe(HWND hwnd, TABLEREC* table = nullptr) : hwnd_(hwnd), table_(table)
    {
        Probes().push_back(this);
        previous_ = SubclassWindow(hwnd, Procedure);
    }
    ~PaintProbe()
    {
        if (IsWindow(hwnd_))
            SubclassWindow(hwnd_, previous_);
        std::erase(Probes(), this);
    }
    PaintProbe(const PaintProbe&) = delete;
    PaintProbe& operator=(const PaintProbe&) = delete;

    const std::vector<PaintForm>& Paints() const { return paints_; }
    void Clear() { paints_.clear(); }

private:
    static std::vector<PaintProbe*>& Probes()
    {
        static std::vector<PaintProbe*> probes;
        return probes;
    }

    static LRESULT Procedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
    {
        const auto it = std::find_if(Probes().begin(), Probes().end(),
                                     [hwnd](const PaintProbe* p) { return p->hwnd_ == hwnd; });
        if (it == Probes().end())
            return DefWindowProc(hwnd, msg, wParam, lParam);
        PaintProbe& probe = **it;
        if (msg != WM_PAINT)
            return CallWindowProc(probe.previous_, hwnd, msg, wParam, lParam);
        probe.paints_.push_back(GetUpdateRect(hwnd, nullptr, FALSE) ? PaintForm::Full
                                                                    : PaintForm::Quick);
        ValidateRect(hwnd, nullptr);
        if (TABLEREC* rec = probe.table_) {
            rec->lPaintedCurRow = rec->lCurRow;
            rec->lPaintedTopRow = rec->lTopRow;
            rec->nPaintedCurCol = rec->nCurCol;
            rec->nPaintedLeftCol = rec->nLeftCol;
        }
        return 0;
    }

    HWND hwnd_;
    TABLEREC* table_;
    WNDPROC previous_ = nullptr;
    std::vector<PaintForm> paints_;
};

} // namespace grid_tests
