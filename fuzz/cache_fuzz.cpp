// The cell cache under random traffic from a parent that answers anything: any cache size, any
// column and row, highlighted cells and the edit start's text requests, texts of any length in
// the library's buffer, in blocks of the parent's own (without a zero too) or at no valid
// address, owner-drawn answers, answers that leave the block as the cache filled it, and
// parents that break the rules while they answer: a second request from inside the first, a
// TB_REFRESHCACHE, a repaint, the grid destroyed, the block's request fields changed. The record
// is the application's too: some runs write the cache's fields of the record (restored later).
//
// The requests are the table's own: the library's notification sender, as the painter calls it
// (the library's code linked into this program, on the loaded module's record and block), and
// the module's painter itself for repaints.
//
// A model of the ring, from the cache's documented rules, says which cell each slot's answer
// belongs to. Every request must be served exactly when the model holds the cell, with the
// model's answer (the colours only for a request with wData 0, a text of 256 characters or more
// as the empty string, a text that does not fit where lpszText points as the empty string, and
// nothing written past the served text's zero); every answer the rules store must move
// nCacheNext as the model does; after every step CheckCacheIndex must find the index whole.
// While the application has the record's cache fields written over, only the sanitizers and the
// platform's checks watch; a TB_REFRESHCACHE after their restoration brings the model back.
//
// Input: the cache size, then steps until the input ends; the parent reads its answers and what
// it does while answering from the same input, as each notification arrives.
#include "far_block.h"
#include "fuzz_input.h"
#include "grid_app.h"

#include "gr1620/cache/cache_check.h"
#include "gr1620/core/far_text.h"
#include "gr1620/core/notify.h"
#include "gr1620/support/cell_requests.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using fuzz::FarBlock;
using fuzz::FuzzInput;
using fuzz::GridApp;

constexpr int kMaxDepth = 2;
constexpr size_t kServedLimit = 256;
constexpr int32_t kRowCount = 30;
constexpr WORD kColCount = 6;

// A stored answer, as the model remembers it.
struct Stored {
    int16_t col = 0;
    int32_t row = 0;
    std::string text;
    COLORREF text_colour = 0, back_colour = 0;
    UINT align = 0, flags = 0;
    WORD bitmap = 0;
};

// What a request of ours preset, for checks the parent makes when it arrives.
struct Request {
    int16_t wData = 0;
    COLORREF text_colour = 0, back_colour = 0;
};

class Run {
public:
    explicit Run(FuzzInput& in) : in_(in)
    {
        app_.OnNotification([this](WORD, HWND, WORD code) { OnNotification(code); });
        NewGrid();
    }

    ~Run() { Restore(); }

    void Step()
    {
        if (IsNullHandle(grid_) || !IsWindow(grid_))
            NewGrid();
        switch (in_.Byte() % 12) {
        case 0: Refresh(); break;
        case 1:
            if (!tampered_) // over a cleared fCacheOn it would make a second block
                StartAgain();
            break;
        case 2: Repaint(); break;
        case 3: Tamper(); break;
        case 4: Restore(); break;
        case 5: RequestEditText(); break;
        default: RequestCell(); break;
        }
        Check("a step");
    }

private:
    // --- the grid and its cache -------------------------------------------------------------

    void NewGrid()
    {
        grid_ =
            app_.CreateGridWindow(WS_CHILD | WS_VISIBLE | WS_BORDER, RECT{10, 10, 250, 130}, 77);
        if (IsNullHandle(grid_))
            fuzz::Fail("no grid is made");
        library_text_ = app_.Block().lpszText;
        SendMessage(grid_, TBM_SETROWCOUNT, 0, kRowCount);
        SendMessage(grid_, TBM_SETCOLCOUNT, kColCount, 0);
        tampered_ = false;
        const auto start = app_.Export<decltype(TB_STARTCACHE)>("TB_STARTCACHE");
        const int16_t made = start(grid_, static_cast<int16_t>(in_.Word()));
        if (made != 1)
            fuzz::Fail("TB_STARTCACHE answered %d for a grid without a cache", made);
        index_.assign(static_cast<size_t>(Rec().nCacheSlots), std::nullopt);
        expected_next_ = 0;
    }

    TABLEREC& Rec() const
    {
        TABLEREC* rec = GridApp::Record(grid_);
        if (!rec)
            fuzz::Fail("the grid has no record");
        return *rec;
    }

    bool GridAlive() const { return !IsNullHandle(grid_) && IsWindow(grid_); }

    void Refresh()
    {
        const auto refresh = app_.Export<decltype(TB_REFRESHCACHE)>("TB_REFRESHCACHE");
        if (refresh(grid_) != 1)
            fuzz::Fail("TB_REFRESHCACHE did not answer 1");
        if (!tampered_)
            std::fill(index_.begin(), index_.end(), std::nullopt);
    }

    void StartAgain()
    {
        const auto start = app_.Export<decltype(TB_STARTCACHE)>("TB_STARTCACHE");
        const int16_t answer = start(grid_, static_cast<int16_t>(in_.Word()));
        if (answer != -1)
            fuzz::Fail("a second TB_STARTCACHE answered %d", answer);
    }

    void Repaint()
    {
        if (in_.OneIn(2)) {
            const auto col = static_cast<WPARAM>(in_.Range(-1, kColCount));
            SendMessage(grid_, TBM_REDRAWCELL, col, in_.Range(-1, kRowCount));
        } else {
            InvalidateRect(grid_, nullptr, FALSE);
        }
        UpdateWindow(grid_);
    }

    // The application writes the record's cache fields; Restore puts them back.
    void Tamper()
    {
        TABLEREC& rec = Rec();
        if (!tampered_)
            saved_ = rec;
        tampered_ = true;
        switch (in_.Byte() % 4) {
        case 0: rec.nCacheNext = static_cast<int16_t>(in_.Word()); break;
        case 1: rec.nCacheSlots = static_cast<int16_t>(in_.Word()); break;
        case 2: rec.fCacheOn = static_cast<int16_t>(in_.Range(0, 2)); break;
        default:
            decoy_ = std::make_unique<FarBlock>(static_cast<uint32_t>(in_.Range(1, 0x8000)), 0);
            rec.lpCache = win16::FarPtr<BYTE>(decoy_->At(0).Address());
            break;
        }
    }

    void Restore()
    {
        if (!tampered_ || !GridAlive())
            return;
        TABLEREC& rec = Rec();
        rec.lpCache = saved_.lpCache;
        rec.fCacheOn = saved_.fCacheOn;
        rec.hCache = saved_.hCache;
        rec.nCacheKB = saved_.nCacheKB;
        rec.nCacheSlots = saved_.nCacheSlots;
        rec.nCacheNext = 0;
        tampered_ = false;
        expected_next_ = 0;
        Refresh();
    }

    void Check(const char* after) const
    {
        if (tampered_ || !GridAlive())
            return;
        const std::string fault = gr1620::cache::CheckCacheIndex(Rec());
        if (!fault.empty())
            fuzz::Fail("after %s the cache's index is broken: %s", after, fault.c_str());
        if (Rec().nCacheNext != expected_next_)
            fuzz::Fail("after %s nCacheNext is %d, the ring gives %d", after, Rec().nCacheNext,
                       expected_next_);
    }

    // --- requests ---------------------------------------------------------------------------

    int16_t PickCol() { return static_cast<int16_t>(in_.OneIn(8) ? in_.Word() : in_.Range(-1, 7)); }
    int32_t PickRow()
    {
        return in_.OneIn(8) ? static_cast<int32_t>(in_.Long()) : in_.Range(-1, 40);
    }

    // A table cell's request as the painter sends it.
    void RequestCell()
    {
        const TABLEREC& rec = Rec();
        const auto highlighted = static_cast<int16_t>(in_.OneIn(4) ? in_.Range(1, 2) : 0);
        const int16_t col = PickCol();
        const int32_t row = PickRow();
        const HDC hdc = GetDC(grid_);
        grid_tests::PresetCellRequest(app_.Block(), rec, col, row, highlighted, hdc,
                                      RECT{0, 0, 60, 18});
        const TBNOTIFY& nb = app_.Block();
        Send(Request{highlighted, nb.rgbCellText, nb.rgbCellBack});
        ReleaseDC(grid_, hdc);
    }

    // The edit start's request for a cell's text.
    void RequestEditText()
    {
        const int16_t col = PickCol();
        const int32_t row = PickRow();
        grid_tests::PresetEditTextRequest(app_.Block(), col, row);
        const TBNOTIFY& nb = app_.Block();
        Send(Request{1, nb.rgbCellText, nb.rgbCellBack});
    }

    void Send(const Request& r)
    {
        requests_.push_back(r);
        Snapshot();
        gr1620::core::Notify(Rec(), app_.Block());
        requests_.pop_back();
    }

    // The segment lpszText designates, from it to the segment's end: the prefill may write the
    // served text and its zero there, and nothing more.
    void Snapshot()
    {
        const LPSTR text = app_.Block().lpszText;
        const uint32_t available = win16::FarBytesAvailable(text.Address());
        snapshot_address_ = text.Address();
        snapshot_.assign(available ? text.Get(available, "fuzz: text") : "", available);
    }

    // --- the parent -------------------------------------------------------------------------

    void OnNotification(WORD code)
    {
        if (code == TBN_GETCELL)
            OnGetCell();
        Snapshot();
    }

    void OnGetCell()
    {
        TBNOTIFY& nb = app_.Block();
        const Request* mine = nullptr;
        if (!requests_.empty() && ours_.size() < requests_.size()) {
            ours_.push_back(true);
            mine = &requests_.back();
        }
        const int16_t col = nb.nCol;
        const int32_t row = nb.lRow;
        const int16_t requested_data = mine ? mine->wData : nb.wData;
        const HWND grid = grid_;
        const bool modelled = !tampered_;
        const bool miss = ExpectServed(nb, mine, col, row);
        Snapshot(); // what a request made meanwhile may write over
        ++depth_;
        if (depth_ <= kMaxDepth)
            Meanwhile();
        --depth_;
        if (mine)
            ours_.pop_back();
        if (IsNullHandle(grid) || !IsWindow(grid) || grid != grid_)
            return; // the grid went, its cache with it
        Answer(nb);
        if (!modelled || tampered_ || !miss)
            return;
        const bool holds = nb.wCode == TBN_GETCELL && nb.nCol == col && nb.lRow == row;
        if (nb.fOwnerDrawn == 1 || requested_data != 0 || !holds)
            return;
        StoreInModel(nb, col, row);
    }

    // What the cache did before the parent was asked: served the cell's stored answer exactly
    // when the model holds one, or asked without one. Answers whether it was a miss.
    bool ExpectServed(const TBNOTIFY& nb, const Request* mine, int16_t col, int32_t row) const
    {
        if (tampered_)
            return false;
        const auto found = std::find_if(index_.begin(), index_.end(), [&](const auto& s) {
            return s && s->col == col && s->row == row;
        });
        if (found == index_.end()) {
            if (nb.lData != 0)
                fuzz::Fail("cell (%d, %d) was served, but the ring holds no answer for it", col,
                           row);
            return true;
        }
        const Stored& s = **found;
        if (nb.lData != 1)
            fuzz::Fail("cell (%d, %d) was asked without its stored answer (slot %td)", col, row,
                       found - index_.begin());
        if (nb.wAlign != s.align || nb.wCellFlags != s.flags ||
            HandleToWord(nb.hBitmap) != s.bitmap)
            fuzz::Fail("cell (%d, %d) was served another alignment, flags or bitmap", col, row);
        const bool stored_colours = mine ? mine->wData == 0 : nb.wData == 0;
        if (stored_colours && (nb.rgbCellText != s.text_colour || nb.rgbCellBack != s.back_colour))
            fuzz::Fail("cell (%d, %d) was served other colours", col, row);
        if (mine && !stored_colours &&
            (nb.rgbCellText != mine->text_colour || nb.rgbCellBack != mine->back_colour))
            fuzz::Fail("cell (%d, %d): the request's own colours were not kept", col, row);
        ExpectServedText(nb, s);
        return false;
    }

    void ExpectServedText(const TBNOTIFY& nb, const Stored& s) const
    {
        if (nb.lpszText.Address() != snapshot_address_)
            fuzz::Fail("the prefill moved lpszText");
        const size_t available = snapshot_.size();
        const std::string served = s.text.size() < kServedLimit ? s.text : "";
        const std::string expected = served.size() < available ? served : "";
        if (available == 0)
            return; // nowhere to write: nothing is
        const char* now = nb.lpszText.Get(static_cast<uint32_t>(available), "fuzz: served text");
        if (std::memcmp(now, expected.c_str(), expected.size() + 1) != 0)
            fuzz::Fail("cell (%d, %d) was served the text \"%.*s\", not \"%s\"", s.col, s.row,
                       static_cast<int>(strnlen(now, available)), now, expected.c_str());
        if (std::memcmp(now + expected.size() + 1, snapshot_.data() + expected.size() + 1,
                        available - expected.size() - 1) != 0)
            fuzz::Fail("the served text of cell (%d, %d) was written past its zero", s.col, s.row);
    }

    void StoreInModel(const TBNOTIFY& nb, int16_t col, int32_t row)
    {
        const std::optional<std::string_view> text = gr1620::core::FarStringInSegment(nb.lpszText);
        const auto slots = static_cast<int32_t>(index_.size());
        if (!text)
            return;
        const auto n = static_cast<int32_t>((text->size() + 67) / 50);
        if (n > slots)
            return;
        int32_t at = Rec().nCacheNext;
        if (at < 0 || at + n > slots)
            at = 0;
        // The answer of cell (-1, -1) is written, but under the free entry's key.
        if (col == -1 && row == -1)
            index_[static_cast<size_t>(at)].reset();
        else
            index_[static_cast<size_t>(at)] = Stored{
                col,       row,           std::string(*text),      nb.rgbCellText, nb.rgbCellBack,
                nb.wAlign, nb.wCellFlags, HandleToWord(nb.hBitmap)};
        for (int32_t k = at + 1; k < at + n; ++k)
            index_[static_cast<size_t>(k)].reset();
        expected_next_ = static_cast<int16_t>(at + n);
    }

    // What the parent does before it answers: usually nothing.
    void Meanwhile()
    {
        switch (in_.Byte() % 16) {
        case 0: RequestCell(); break;
        case 1: Refresh(); break;
        case 2: Repaint(); break;
        case 3:
            Restore(); // the application puts its record right before the grid goes
            DestroyWindow(grid_);
            break;
        default: break;
        }
    }

    // The parent's answer, written over whatever the block holds.
    void Answer(TBNOTIFY& nb)
    {
        if (in_.OneIn(8))
            return; // the prefilled or preset block is the answer
        nb.lpszText = AnswerText();
        nb.rgbCellText = in_.Long();
        nb.rgbCellBack = in_.Long();
        nb.wAlign = in_.Word();
        nb.wCellFlags = in_.Word();
        nb.hBitmap = WordToHandle<HBITMAP>(in_.Word());
        nb.fOwnerDrawn = static_cast<int16_t>(in_.OneIn(4) ? in_.Word() : in_.Range(0, 2));
        if (in_.OneIn(16))
            nb.nCol = static_cast<int16_t>(nb.nCol + 1);
        if (in_.OneIn(32))
            nb.wCode = TBN_ROWCHANGED;
    }

    // Where the parent's text is: the library's buffer, a block of its own (its zero sometimes
    // missing), or no valid address at all.
    LPSTR AnswerText()
    {
        const uint8_t where = in_.Byte() % 8;
        if (where == 0)
            return LPSTR(0);
        if (where == 1)
            return LPSTR(win16::MakeFar(0x1233, 0)); // a selector that names nothing
        const auto length =
            static_cast<size_t>(in_.OneIn(4) ? in_.Range(0, 1100) : in_.Range(0, 40));
        const char c = static_cast<char>('a' + in_.Byte() % 26);
        if (where < 5) {
            const size_t fitting = std::min<size_t>(length, gr1620::kNotifyTextSize - 1);
            char* buffer = library_text_.Get(gr1620::kNotifyTextSize, "fuzz: library text");
            std::memset(buffer, c, fitting);
            buffer[fitting] = 0;
            return library_text_;
        }
        const bool terminated = !in_.OneIn(8);
        const auto spare = static_cast<uint32_t>(in_.Range(0, 20));
        own_.push_back(std::make_unique<FarBlock>(
            static_cast<uint32_t>(length) + (terminated ? 1 : 0) + spare + (length == 0), c));
        if (terminated)
            own_.back()->Host()[length] = 0;
        return own_.back()->At(0);
    }

    FuzzInput& in_;
    GridApp app_;
    HWND grid_{};
    LPSTR library_text_{0};
    std::vector<std::optional<Stored>>
        index_; // the model's ring: the answer beginning at each slot
    int16_t expected_next_ = 0;
    bool tampered_ = false;
    TABLEREC saved_{};
    std::unique_ptr<FarBlock> decoy_;
    std::vector<std::unique_ptr<FarBlock>> own_;
    std::vector<Request> requests_;
    std::vector<bool> ours_;
    int depth_ = 0;
    DWORD snapshot_address_ = 0;
    std::string snapshot_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    Run run(in);
    while (!in.Empty())
        run.Step();
    return 0;
}
