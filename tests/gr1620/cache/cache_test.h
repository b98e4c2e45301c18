// What the cell cache's tests share: a grid whose parent answers cell requests from a table of
// answers, and requests made the way the table's painter and edit start make them.
//
// The requests go through the notification sender of the library's code (linked as
// gr1620_internal) with the record and the block of the loaded module, both reached by their
// far addresses: exactly the path a table's own TBN_GETCELL takes.
#pragma once

#include "gr1620/support/cell_requests.h"
#include "gr1620/support/grid_test.h"

#include "gr1620/cache/cache_check.h"
#include "gr1620/core/notify.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace grid_tests {

// One cell's answer as the parent gives it.
struct CellAnswer {
    std::string text;
    COLORREF text_colour = RGB(1, 2, 3);
    COLORREF back_colour = RGB(4, 5, 6);
    UINT align = 0;
    UINT flags = 0;
    WORD bitmap = 0;
    int16_t owner_drawn = 0;
};

// A TBN_GETCELL as the parent saw it, before it answered.
struct SeenRequest {
    TBNOTIFY block{};
    std::string text; // at lpszText
};

class CacheTest : public GridTest {
protected:
    using Cell = std::pair<int16_t, int32_t>; // column, row

    static constexpr COLORREF kHighlightText = kRequestHighlightText;
    static constexpr COLORREF kHighlightBack = kRequestHighlightBack;

    void SetUp() override
    {
        GridTest::SetUp();
        start_cache_ = Export<decltype(TB_STARTCACHE)>("TB_STARTCACHE");
        refresh_cache_ = Export<decltype(TB_REFRESHCACHE)>("TB_REFRESHCACHE");
        ASSERT_NE(start_cache_, nullptr);
        ASSERT_NE(refresh_cache_, nullptr);
        grid_ = CreateGrid();
        ASSERT_TRUE(IsWindow(grid_));
        library_text_ = Block().lpszText;
        on_notification_ = [this](const Received& r, TBNOTIFY& nb) {
            if (r.code == TBN_GETCELL)
                Answer(nb);
        };
    }

    TABLEREC& Rec() const { return Record(grid_); }

    // A table cell's request as the painter sends it. Answers what the parent saw.
    SeenRequest RequestCell(int16_t col, int32_t row, int16_t highlighted = 0)
    {
        const HDC hdc = GetDC(grid_);
        PresetCellRequest(Block(), Rec(), col, row, highlighted, hdc,
                          RECT{static_cast<int16_t>(col * 60), static_cast<int16_t>(row * 18),
                               static_cast<int16_t>(col * 60 + 60),
                               static_cast<int16_t>(row * 18 + 18)});
        const SeenRequest seen = Send();
        ReleaseDC(grid_, hdc);
        return seen;
    }

    // The edit start's request for a cell's text.
    SeenRequest RequestEditText(int16_t col, int32_t row)
    {
        PresetEditTextRequest(Block(), col, row);
        return Send();
    }

    // Whether the cell's answer came from the cache (lData 1 when the parent saw it).
    bool Served(int16_t col, int32_t row) { return RequestCell(col, row).block.lData == 1; }

    void ExpectCacheInvariants() const { EXPECT_EQ(gr1620::cache::CheckCacheIndex(Rec()), ""); }

    static std::string TextAt(LPCSTR text)
    {
        return text.IsNull() ? std::string("(null)") : std::string(text.Get(1, "test: text"));
    }

    decltype(TB_STARTCACHE)* start_cache_ = nullptr;
    decltype(TB_REFRESHCACHE)* refresh_cache_ = nullptr;
    HWND grid_{};
    LPSTR library_text_{0};
    // What the parent answers, by cell; a cell without an entry is left as the block holds it.
    std::map<Cell, CellAnswer> answers_;
    // Where the parent puts its texts: the library's text buffer unless a test gives another.
    LPSTR answer_text_{0};
    std::vector<SeenRequest> seen_;
    // What the parent does after it has answered, for parents that break the rules.
    std::function<void(TBNOTIFY&)> after_answer_;

private:
    SeenRequest Send()
    {
        const size_t before = seen_.size();
        gr1620::core::Notify(Rec(), Block());
        EXPECT_EQ(seen_.size(), before + 1) << "the parent is asked once per request";
        return seen_.size() > before ? seen_.back() : SeenRequest{};
    }

    void Answer(TBNOTIFY& nb)
    {
        seen_.push_back({nb, TextAt(nb.lpszText)});
        const Cell cell(+nb.nCol, +nb.lRow); // packed fields, copied
        const auto it = answers_.find(cell);
        if (it != answers_.end())
            Write(it->second, nb);
        if (after_answer_)
            after_answer_(nb);
    }

    void Write(const CellAnswer& a, TBNOTIFY& nb)
    {
        nb.lpszText = answer_text_.IsNull() ? library_text_ : answer_text_;
        char* text = nb.lpszText.Get(static_cast<uint32_t>(a.text.size() + 1), "test: answer");
        std::copy(a.text.c_str(), a.text.c_str() + a.text.size() + 1, text);
        nb.rgbCellText = a.text_colour;
        nb.rgbCellBack = a.back_colour;
        nb.wAlign = a.align;
        nb.wCellFlags = a.flags;
        nb.hBitmap = WordToHandle<HBITMAP>(a.bitmap);
        nb.fOwnerDrawn = a.owner_drawn;
    }
};

} // namespace grid_tests
