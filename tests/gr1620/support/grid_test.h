// What the grid's tests share: a fixture that is an application using the grid library, and the
// record's invariants.
//
// The fixture makes a headless desktop, an application instance with a parent window class,
// loads GR1620 with LoadLibrary (so LibMain runs and the library's data segment exists), and
// registers the grid class for the application with TB_INITTABLE. It reaches the library as an
// application does: the exports through GetProcAddress, the record and the notification block
// through the far addresses the grid hands out. Some test programs also link the library's code
// (gr1620_internal) to test its internal rules; the fixture never calls that copy's exports.
#pragma once

#include "gr1620.h"

#include "win16/gdi.h"
#include "win16/gdi_trace.h"
#include "win16/harness.h"
#include "win16/kernel.h"
#include "win16/module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace grid_tests {

constexpr WORD kGridId = 77;
constexpr DWORD kChildGrid = WS_CHILD | WS_VISIBLE | WS_BORDER;

// Names parameterised cases by their `name` field.
struct CaseName {
    template <class P> std::string operator()(const testing::TestParamInfo<P>& param) const
    {
        return param.param.name;
    }
};

// A window's scroll-bar range, read in one piece for an expectation.
struct BarRange {
    int16_t min = 0;
    int16_t max = 0;
    friend bool operator==(const BarRange&, const BarRange&) = default;
    friend void PrintTo(const BarRange& r, std::ostream* os) { *os << r.min << " to " << r.max; }
};

inline BarRange RangeOf(HWND hwnd, int16_t bar)
{
    BarRange range{-1, -1};
    GetScrollRange(hwnd, bar, &range.min, &range.max);
    return range;
}

// A notification as the parent received it, with the block as it was when the parent got it.
struct Received {
    WORD id = 0;
    HWND control{};
    WORD code = 0;
    TBNOTIFY block{};
};

class GridTest : public testing::Test {
protected:
    GridTest() : app_(desktop_.CreateInstance("GRIDAPP")), parent_class_(app_, "GridParent") {}

    void SetUp() override
    {
        library_ = LoadLibrary("GR1620.DLL");
        ASSERT_GE(HandleToWord(library_), HINSTANCE_ERROR) << "GR1620 does not load";
        init_table_ = Export<decltype(TB_INITTABLE)>("TB_INITTABLE");
        ASSERT_NE(init_table_, nullptr);
        ASSERT_EQ(init_table_(app_), 1);
        parent_class_.SetHandler(
            [this](HWND, UINT msg, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
                if (msg != WM_COMMAND)
                    return std::nullopt;
                OnCommand(wParam, lParam);
                return 0;
            });
        parent_ = CreateWindow("GridParent", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 600, 440,
                               HWND{}, HMENU{}, app_, LPVOID(0));
        ASSERT_TRUE(IsWindow(parent_));
    }

    void TearDown() override
    {
        // The grids go before the library whose procedure they run.
        if (IsWindow(parent_))
            DestroyWindow(parent_);
        FreeLibrary(library_);
    }

    // An export of the loaded module, by name or (with MAKEINTRESOURCE) by ordinal.
    template <class F> F* Export(const char* name) const
    {
        return reinterpret_cast<F*>(GetProcAddress(library_, name));
    }

    HWND CreateGrid(DWORD style = kChildGrid, int16_t cx = 200, int16_t cy = 100, WORD id = kGridId)
    {
        const HWND grid = CreateWindow(gr1620::kTableClassName, "", style, 10, 10, cx, cy, parent_,
                                       WordToHandle<HMENU>(id), app_, LPVOID(0));
        if (!IsNullHandle(grid) && block_.IsNull())
            block_ = BlockAddress(grid);
        return grid;
    }

    static win16::FarPtr<TABLEREC> RecordAddress(HWND grid)
    {
        return win16::FarPtr<TABLEREC>(AsDword(SendMessage(grid, WM_USER, TBQ_RECORD, 0)));
    }
    static TABLEREC& Record(HWND grid) { return *RecordAddress(grid).Get(1, "test: table record"); }
    static win16::FarPtr<TBNOTIFY> BlockAddress(HWND grid)
    {
        return win16::FarPtr<TBNOTIFY>(AsDword(SendMessage(grid, WM_USER, TBQ_NOTIFYBLOCK, 0)));
    }
    TBNOTIFY& Block() const { return *block_.Get(1, "test: notification block"); }

    static int16_t WindowHeight(HWND hwnd)
    {
        RECT rc{};
        GetWindowRect(hwnd, &rc);
        return static_cast<int16_t>(rc.bottom - rc.top);
    }
    static int16_t ClientHeight(HWND hwnd)
    {
        RECT rc{};
        GetClientRect(hwnd, &rc);
        return rc.bottom;
    }
    // tmHeight of a font (0 = the system font), measured as an application would.
    static int16_t FontHeight(HFONT font)
    {
        const HDC hdc = GetDC(HWND{});
        if (!IsNullHandle(font))
            SelectObject(hdc, font);
        TEXTMETRIC tm{};
        GetTextMetrics(hdc, &tm);
        ReleaseDC(HWND{}, hdc);
        return tm.tmHeight;
    }

    // Notifications of this code, in order.
    std::vector<Received> ReceivedOf(WORD code) const
    {
        std::vector<Received> of;
        std::copy_if(received_.begin(), received_.end(), std::back_inserter(of),
                     [code](const Received& r) { return r.code == code; });
        return of;
    }

    // The GDI calls that `paint` makes.
    static std::vector<win16::gdi::TraceRecord> Traced(const std::function<void()>& paint)
    {
        win16::gdi::ClearTrace();
        win16::gdi::EnableTraceAll(true);
        paint();
        win16::gdi::EnableTraceAll(false);
        return win16::gdi::TakeTrace();
    }
    static std::vector<win16::gdi::TraceRecord>
    CallsOf(const std::vector<win16::gdi::TraceRecord>& trace, const char* call)
    {
        std::vector<win16::gdi::TraceRecord> of;
        std::copy_if(
            trace.begin(), trace.end(), std::back_inserter(of),
            [call](const win16::gdi::TraceRecord& r) { return std::string(r.call) == call; });
        return of;
    }

    harness::Desktop desktop_{640, 480};
    HINSTANCE app_{};
    harness::WindowClass parent_class_;
    HINSTANCE library_{};
    decltype(TB_INITTABLE)* init_table_ = nullptr;
    HWND parent_{};
    win16::FarPtr<TBNOTIFY> block_{0};
    std::vector<Received> received_;
    // Runs inside the parent's handling of each notification, after it is recorded; it may
    // write answers into the block or call into the grid.
    std::function<void(const Received&, TBNOTIFY&)> on_notification_;

private:
    void OnCommand(WPARAM wParam, LPARAM lParam)
    {
        Received r;
        r.id = wParam;
        r.control = WordToHandle<HWND>(LOWORD(AsDword(lParam)));
        r.code = HIWORD(AsDword(lParam));
        if (!block_.IsNull())
            r.block = Block();
        received_.push_back(r);
        if (on_notification_ && !block_.IsNull())
            on_notification_(r, Block());
    }
};

// Takes every free selector, so that the next GlobalAlloc fails, and gives them back one at a
// time or all at once (at the latest when it goes).
class SelectorFiller {
public:
    SelectorFiller()
    {
        for (;;) {
            const HGLOBAL h = GlobalAlloc(GMEM_FIXED, 1);
            if (IsNullHandle(h))
                break;
            blocks_.push_back(h);
        }
    }
    ~SelectorFiller() { GiveBackAll(); }
    SelectorFiller(const SelectorFiller&) = delete;
    SelectorFiller& operator=(const SelectorFiller&) = delete;

    std::size_t Count() const { return blocks_.size(); }
    void GiveBackOne()
    {
        if (blocks_.empty())
            return;
        GlobalFree(blocks_.back());
        blocks_.pop_back();
    }
    void GiveBackAll()
    {
        while (!blocks_.empty())
            GiveBackOne();
    }

private:
    std::vector<HGLOBAL> blocks_;
};

// The invariants a table's record keeps between messages, for a record read through its far
// address. Packed fields are copied (unary +) before they reach a matcher.
inline void ExpectRecordInvariants(const TABLEREC& rec)
{
    SCOPED_TRACE("record invariants");
    ASSERT_TRUE(IsWindow(rec.hwndTable));
    EXPECT_GE(+rec.nColCount, 0);
    EXPECT_LE(+rec.nColCount, +rec.nColCapacity);
    EXPECT_TRUE(rec.lpColWidths.IsValid(static_cast<uint32_t>(rec.nColCapacity) + 1))
        << "the width array holds nColCapacity entries and the spare";
    if (rec.lRowCount == 0) {
        const bool none = rec.lCurRow == -1 && rec.lTopRow == -1;
        const bool fresh = rec.lCurRow == 0 && rec.lTopRow == 0;
        EXPECT_TRUE(none || fresh)
            << "rows 0, current " << +rec.lCurRow << ", top " << +rec.lTopRow;
    } else {
        EXPECT_TRUE(rec.lCurRow >= 0 && rec.lCurRow < rec.lRowCount) << +rec.lCurRow;
        EXPECT_TRUE(rec.lTopRow >= 0 && rec.lTopRow < rec.lRowCount) << +rec.lTopRow;
    }
    RECT client{};
    GetClientRect(rec.hwndTable, &client);
    EXPECT_TRUE(rec.rcClient == client) << "rcClient is the client rectangle";
    EXPECT_EQ(+rec.nVisibleRows, rec.rcClient.bottom / std::max<int>(rec.nRowHeight, 1));
    EXPECT_EQ(+rec.lMaxTopRow, std::max<int64_t>(0, int64_t{rec.lRowCount} - rec.nVisibleRows));
    EXPECT_EQ(+rec.reserved10, 0);
    EXPECT_EQ(+rec.reserved42, 0);
    EXPECT_TRUE(std::all_of(std::begin(rec.reserved104), std::end(rec.reserved104),
                            [](BYTE b) { return b == 0; }));
    LOGPEN pen{};
    EXPECT_EQ(GetObject(rec.hpenShadow, sizeof pen, &pen), sizeof pen) << "hpenShadow is a pen";
    EXPECT_EQ(GetObject(rec.hpenLight, sizeof pen, &pen), sizeof pen) << "hpenLight is a pen";
}

} // namespace grid_tests
