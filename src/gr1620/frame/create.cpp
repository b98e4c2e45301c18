// WM_NCCREATE and WM_CREATE of a table: its blocks, then its defaults, in the order below.
#include "gr1620/core/geometry.h"
#include "gr1620/core/library_data.h"
#include "gr1620/core/record.h"
#include "gr1620/edit/edit_window.h"
#include "gr1620/frame/lifecycle.h"

#include "win16/gdi.h"
#include "win16/kernel.h"
#include "win16/user.h"

#include <algorithm>

namespace gr1620::frame {
namespace {

constexpr COLORREF kLightPenColour = RGB(255, 255, 255);

void FreeBlock(HGLOBAL block)
{
    if (!IsNullHandle(block))
        GlobalFree(block);
}

// WM_CREATE step 1: positions, flags and links.
void SetDefaults(TABLEREC& rec, HWND hwnd)
{
    rec.lCurRow = 0;
    rec.lPaintedCurRow = -1;
    rec.lRowCount = 0;
    rec.lTopRow = 0;
    rec.lPaintedTopRow = -1;
    rec.reserved42 = 0;
    rec.fPropVScroll = 1;
    rec.nColCount = 0;
    rec.nLeftCol = 0;
    rec.hwndColHeading = HWND{};
    rec.nRowPadding = 2;
    rec.hwndParent = GetParent(hwnd);
    rec.fVertLines = 1;
    rec.fHorzLines = 0;
    rec.hwndTable = hwnd;
    rec.fHighlightCurrent = 1;
    rec.fRowSelect = 0;
    rec.fDragSelect = 1;
    rec.fRedraw = 1;
    rec.cxTextMargin = 2;
    rec.fClipMargin = 0;
    rec.fStretchLastCol = 0;
    rec.fCacheOn = 0;
    rec.fAcceptDrops = 0;
    rec.xInCell = -1;
    rec.yInCell = -1;
}

// WM_CREATE step 2: the frame pens and the colours of the moment.
void SetAppearance(TABLEREC& rec)
{
    // A WM_CREATE sent again replaces the pens of the first instead of losing them.
    DeleteFramePens(rec);
    rec.hpenShadow = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    rec.hpenLight = CreatePen(PS_SOLID, 1, kLightPenColour);
    rec.nFrameDepth = 2;
    rec.rgbBack = GetSysColor(COLOR_WINDOW);
    rec.rgbText = GetSysColor(COLOR_WINDOWTEXT);
    rec.fThumbTrack = 0;
    rec.fFitLastCol = 0;
    rec.fTracking = 0;
    rec.fMultiLineHeadings = 0;
}

// WM_CREATE step 3: every usable width; the spare entry after them stays 0.
void FillColWidths(const TABLEREC& rec)
{
    const int16_t capacity = std::max<int16_t>(rec.nColCapacity, 0);
    int16_t* widths = rec.lpColWidths.Get(static_cast<uint32_t>(capacity), "column widths");
    std::fill_n(widths, capacity, core::kDefaultColWidth);
}

} // namespace

LRESULT OnNcCreate(HWND hwnd, TBNOTIFY& nb)
{
    // A second WM_NCCREATE (sent by an application, or made by a hook's rewrite) keeps the
    // record the window has, and points the text back at the library's buffer as the first did.
    if (core::RecordOf(hwnd)) {
        nb.lpszText = core::NotifyTextAddress();
        return 1;
    }
    const HGLOBAL record_block = GlobalAlloc(GHND, sizeof(TABLEREC));
    const HGLOBAL widths_block = GlobalAlloc(GHND, core::ColWidthsBytes(core::kDefaultColCapacity));
    if (IsNullHandle(record_block) || IsNullHandle(widths_block)) {
        // Without its blocks the window cannot be a table: refuse it, keeping nothing.
        FreeBlock(record_block);
        FreeBlock(widths_block);
        return 0;
    }
    SetWindowLong(hwnd, core::kRecordHandleLong, HandleToWord(record_block));
    const win16::FarPtr<TABLEREC> record(GlobalLock(record_block).Address());
    SetWindowLong(hwnd, core::kRecordLong, AsLong(record.Address()));
    core::CacheRecord(hwnd, record);
    nb.lpszText = core::NotifyTextAddress();

    TABLEREC& rec = *record;
    rec.lpColWidths = win16::FarPtr<int16_t>(GlobalLock(widths_block).Address());
    SetWindowLong(hwnd, core::kColWidthsHandleLong, HandleToWord(widths_block));
    rec.nColCapacity = core::kDefaultColCapacity;
    rec.hFont = HFONT{};
    rec.hpenHorzLines = HPEN{};
    rec.hpenVertLines = HPEN{};
    return 1;
}

LRESULT OnCreate(TABLEREC& rec, HWND hwnd)
{
    SetDefaults(rec, hwnd);
    SetAppearance(rec);
    FillColWidths(rec);
    rec.nCtrlId = GetWindowWord(hwnd, GWW_ID);
    SetRowHeightFromFont(rec, hwnd);
    core::ReapplyWindowSize(hwnd);
    if (!core::IsLive(hwnd, rec))
        return 0;
    // A second WM_CREATE keeps the edit window the first made (found by its id, whatever
    // hwndEdit holds by now): another would leave the first orphaned beside it.
    const HWND kept = GetDlgItem(hwnd, kEditWindowId);
    const HWND edit = IsNullHandle(kept) ? edit::CreateEditWindow(hwnd) : kept;
    if (core::IsLive(hwnd, rec))
        rec.hwndEdit = edit;
    return 0;
}

} // namespace gr1620::frame
