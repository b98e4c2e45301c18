// Messages to a grid, its column-heading bar, its row-heading bar and its in-cell edit window,
// interleaved with the user's input through the desktop's input queue, the clock, and paints.
//
// A message is any number of the grid's range (WM_USER + 110 to + 202, those no message names
// included), the WM_USER queries, the edit class's TEM_ messages, numbers beyond them, or one of
// the standard messages a grid or an edit window handles, with any wParam and lParam, except
// that a message that takes a far pointer is always given a valid one: a block of its own for
// each such message, filled with a guard byte, so that afterwards nothing outside what the
// message may write has changed (a buffer beyond the size it was given, a string it was only to
// read, a record beyond its end). A message that hands out a DC has it released again.
//
// The parent answers every notification from the input: cell requests with texts of any length
// in the library's buffer or its own blocks, colours, flags, bitmaps, owner-drawn cells; the
// message hook by passing, swallowing or rewriting the message (never into one that takes a
// pointer, nor swallowing a paint, which the parent would then have to validate); and now and
// then it sends the grid a message, repaints it or destroys it while it answers. Some runs write
// the record's plain fields as an application may.
//
// After every step the record keeps what must hold whatever the messages were (the column count
// within the capacity, the width array valid for the capacity and its spare, the grid's own
// handle, the client rectangle and the largest first row while the parent has not rewritten
// messages or the record), the edit window's record its invariants, the cache its index. After
// the run every window is destroyed and the global blocks, GDI objects and DCs must be back
// where they were before the library was loaded (GridApp).
//
// Input: the grid's styles and dimensions, then steps (one byte each, and their operands) until
// the input ends; notifications read their answers from the same input as they arrive.
#include "far_block.h"
#include "fuzz_input.h"
#include "grid_app.h"

#include "gr1620/cache/cache_check.h"
#include "gr1620/core/far_text.h"
#include "gr1620/support/edit_support.h"

#include "win16/shell.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using fuzz::FarBlock;
using fuzz::FuzzInput;
using fuzz::GridApp;

constexpr WORD kTableId = 77;
constexpr WORD kColumnBarId = 78;
constexpr WORD kRowBarId = 79;
constexpr WORD kOtherId = 80;
constexpr int kMaxDepth = 2;
constexpr int kMostMeasuredRows = 300;
constexpr uint8_t kGuard = 0xC3;

// How a message's parameters are made.
enum class Arg : uint8_t {
    Plain,      // any wParam and lParam
    String,     // lParam: a far string the message reads
    Buffer,     // wParam: a size, lParam: a far buffer of at least that many bytes
    FrameRect,  // wParam: a DC, lParam: a far RECT
    CellRect,   // lParam: a far TBCELLRECT
    WindowPos,  // lParam: a far WINDOWPOS
    MinMaxInfo, // lParam: a far MINMAXINFO
    CalcRect,   // wParam 0, lParam: a far RECT
    Window,     // wParam: a window
    LowWindow,  // lParam's low word: a window
    Font,       // wParam: a font
    Dc,         // wParam: a DC
    Pen,        // lParam's low word: a pen
    Query,      // wParam: a TBQ_ question; 'e' with a far TBLINK or 0
    Command,    // wParam: an id, lParam: a window and a notification code
    ReturnsDc,  // the answer is a DC the caller releases
};

struct MessageKind {
    UINT msg;
    Arg arg;
};

constexpr MessageKind kStandardMessages[] = {
    {WM_SIZE, Arg::Plain},
    {WM_SETFOCUS, Arg::Window},
    {WM_KILLFOCUS, Arg::Window},
    {WM_ENABLE, Arg::Plain},
    {WM_SETTEXT, Arg::String},
    {WM_GETTEXT, Arg::Buffer},
    {WM_GETTEXTLENGTH, Arg::Plain},
    {WM_PAINT, Arg::Plain},
    {WM_ERASEBKGND, Arg::Dc},
    {WM_SHOWWINDOW, Arg::Plain},
    {WM_SETCURSOR, Arg::Plain},
    {WM_MOUSEACTIVATE, Arg::Plain},
    {WM_GETMINMAXINFO, Arg::MinMaxInfo},
    {WM_SETFONT, Arg::Font},
    {WM_GETFONT, Arg::Plain},
    {WM_WINDOWPOSCHANGING, Arg::WindowPos},
    {WM_WINDOWPOSCHANGED, Arg::WindowPos},
    {WM_NCCALCSIZE, Arg::CalcRect},
    {WM_NCHITTEST, Arg::Plain},
    {WM_GETDLGCODE, Arg::Plain},
    {WM_KEYDOWN, Arg::Plain},
    {WM_KEYUP, Arg::Plain},
    {WM_CHAR, Arg::Plain},
    {WM_SYSKEYDOWN, Arg::Plain},
    {WM_SYSKEYUP, Arg::Plain},
    {WM_COMMAND, Arg::Command},
    {WM_TIMER, Arg::Plain},
    {WM_HSCROLL, Arg::Plain},
    {WM_VSCROLL, Arg::Plain},
    {WM_MOUSEMOVE, Arg::Plain},
    {WM_LBUTTONDOWN, Arg::Plain},
    {WM_LBUTTONUP, Arg::Plain},
    {WM_LBUTTONDBLCLK, Arg::Plain},
    {WM_RBUTTONDOWN, Arg::Plain},
    {WM_RBUTTONUP, Arg::Plain},
    {WM_RBUTTONDBLCLK, Arg::Plain},
    {TBM_QUERYDROP, Arg::Plain},
    {0x022A, Arg::Plain}, // the shell's drop-object message
    {0x022B, Arg::Plain}, // the shell's drop query
    {WM_USER, Arg::Query},
};

// The grid's and the edit class's messages whose parameters are not plain; every other number
// of their ranges is.
constexpr MessageKind kPointerMessages[] = {
    {TBM_GETTEXTWIDTH, Arg::String},
    {TBM_GETCELLRECT, Arg::CellRect},
    {TBM_DRAWRAISEDFRAME, Arg::FrameRect},
    {TBM_DRAWSUNKENFRAME, Arg::FrameRect},
    {TBM_GETEDITTEXT, Arg::Buffer},
    {TBM_SETEDITTEXT, Arg::String},
    {TBM_SETLINEPEN, Arg::Pen},
    {TBM_SETNOTIFYWND, Arg::Window},
    {TBM_LINKHEADING, Arg::LowWindow},
    {TBM_GETDC, Arg::ReturnsDc},
    {TEM_SETPROMPT, Arg::String},
    {TEM_GETPROMPT, Arg::Buffer},
    {TEM_GETMASK, Arg::Buffer},
    {TEM_SETMASK, Arg::String},
};

constexpr UINT kGridFirst = gr1620::kWmUser + 110;
constexpr UINT kGridLast = gr1620::kWmUser + 202;
constexpr UINT kEditFirst = TEM_SETPROMPT;
constexpr UINT kEditLast = TEM_SETBKCOLOR;

Arg ArgOf(UINT msg)
{
    for (const MessageKind& k : kPointerMessages)
        if (k.msg == msg)
            return k.arg;
    for (const MessageKind& k : kStandardMessages)
        if (k.msg == msg)
            return k.arg;
    return Arg::Plain;
}

// Keys a user presses: the ones the grid and the edit window act on, and some they do not.
constexpr BYTE kKeys[] = {VK_LEFT,   VK_RIGHT,  VK_UP,  VK_DOWN,   VK_PRIOR,  VK_NEXT,
                          VK_HOME,   VK_END,    VK_TAB, VK_RETURN, VK_ESCAPE, VK_BACK,
                          VK_INSERT, VK_DELETE, VK_F1,  VK_F2,     VK_F9,     VK_F10,
                          VK_SPACE,  'A',       'Z',    '0',       '9',       VK_CAPITAL};
constexpr BYTE kModifiers[] = {VK_SHIFT, VK_CONTROL, VK_MENU};
constexpr char kTypeable[] = "abcXYZ019 .,/-:()\t\r\b\x1b";

enum class Kind : uint8_t { Table, ColumnBar, RowBar, Edit };

class Run {
public:
    explicit Run(FuzzInput& in) : in_(in)
    {
        current_ = this;
        app_.OnNotification([this](WORD, HWND, WORD code) { OnNotification(code); });
        app_.OnMessage([](HWND, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
            if (msg != WM_DROPFILES)
                return std::nullopt;
            DragFinish(WordToHandle<HDROP>(wParam)); // the parent takes a drop the grid refused
            return 0;
        });
        DragAcceptFiles(app_.Parent(), TRUE);
        MakeObjects();
        MakeWindows();
    }

    ~Run()
    {
        if (IsWindow(app_.Parent()))
            DestroyWindow(app_.Parent());
        for (HGDIOBJ object : objects_)
            DeleteObject(object);
    }

    void Step()
    {
        if (!IsWindow(table_) && in_.OneIn(4))
            MakeTable();
        switch (in_.Byte() % 16) {
        case 0: Input(); break;
        case 1: Input(); break;
        case 2: desktop().Advance(static_cast<DWORD>(in_.Range(0, 700))); break;
        case 3: Paint(); break;
        case 4: Export(); break;
        case 5: WriteRecord(); break;
        default: SendRandomMessage(); break;
        }
        desktop().Pump();
        Check();
    }

private:
    harness::Desktop& desktop() { return app_.Desktop(); }

    // --- the application's objects and windows ----------------------------------------------

    void MakeObjects()
    {
        objects_.push_back(HGDIOBJ(
            HandleToWord(CreateFont(static_cast<int16_t>(in_.Range(-30, 40)), 0, 0, 0, FW_BOLD, 0,
                                    0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Courier"))));
        objects_.push_back(HGDIOBJ(
            HandleToWord(CreateFont(static_cast<int16_t>(in_.Range(-12, 60)), 0, 0, 0, FW_NORMAL, 1,
                                    0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Helv"))));
        fonts_ = {objects_[0], objects_[1], GetStockObject(SYSTEM_FONT),
                  GetStockObject(ANSI_FIXED_FONT)};
        objects_.push_back(HGDIOBJ(HandleToWord(CreatePen(PS_SOLID, 1, RGB(200, 0, 0)))));
        objects_.push_back(HGDIOBJ(HandleToWord(CreatePen(PS_DOT, 1, RGB(0, 0, 200)))));
        pens_ = {objects_[2], objects_[3]};
        objects_.push_back(HGDIOBJ(HandleToWord(CreateBitmap(12, 10, 1, 1, nullptr))));
        bitmap_ = WordToHandle<HBITMAP>(HandleToWord(objects_.back()));
    }

    void MakeWindows()
    {
        const uint8_t bars = in_.Byte();
        const DWORD face = (bars & 4) ? TBS_BUTTONFACE : 0;
        column_bar_ = app_.CreateGridWindow(WS_CHILD | WS_VISIBLE | TBS_HEADING | face,
                                            RECT{40, 10, 440, 30}, kColumnBarId);
        row_bar_ =
            app_.CreateGridWindow(WS_CHILD | WS_VISIBLE | TBS_HEADING | TBS_ROWHEADING | face,
                                  RECT{10, 30, 40, 330}, kRowBarId);
        link_bars_ = (bars & 3) != 0;
        MakeTable();
        // A second table, to drag onto.
        other_ = app_.CreateGridWindow(WS_CHILD | WS_VISIBLE | WS_BORDER, RECT{450, 30, 610, 330},
                                       kOtherId);
        SendMessage(other_, TBM_SETROWCOUNT, 0, in_.Range(0, 40));
        SendMessage(other_, TBM_SETCOLCOUNT, static_cast<WPARAM>(in_.Range(0, 4)), 0);
        SendMessage(other_, TBM_SETACCEPTDROPS, in_.Byte() % 2, 0);
    }

    HWND PickTable() { return in_.OneIn(4) ? other_ : table_; }

    void MakeTable()
    {
        static constexpr DWORD kStyles[] = {WS_BORDER, WS_VSCROLL, WS_HSCROLL, WS_CLIPCHILDREN};
        DWORD style = WS_CHILD | WS_VISIBLE;
        const uint8_t bits = in_.Byte();
        for (size_t i = 0; i < std::size(kStyles); ++i)
            if (bits & (1 << i))
                style |= kStyles[i];
        const auto cx = static_cast<int16_t>(in_.Range(0, 500));
        const auto cy = static_cast<int16_t>(in_.Range(0, 400));
        table_ = app_.CreateGridWindow(
            style, RECT{40, 30, static_cast<int16_t>(40 + cx), static_cast<int16_t>(30 + cy)},
            kTableId);
        if (IsNullHandle(table_))
            return;
        if (library_text_.IsNull())
            library_text_ = app_.Block().lpszText;
        if (link_bars_) {
            SendMessage(table_, TBM_LINKHEADING, 0, HandleToWord(column_bar_));
            SendMessage(table_, TBM_LINKHEADING, 1, HandleToWord(row_bar_));
        }
        SendMessage(table_, TBM_SETROWCOUNT, 0, in_.OneIn(8) ? in_.Long() : in_.Range(0, 300));
        SendMessage(table_, TBM_SETCOLCOUNT, static_cast<WPARAM>(in_.Range(0, 12)), 0);
    }

    // The table's edit window, from its record (a message would pass the hook first).
    HWND Edit() const
    {
        const TABLEREC* rec = GridApp::Record(table_);
        char name[16] = {};
        if (!rec || !IsWindow(rec->hwndEdit) || !GetClassName(rec->hwndEdit, name, sizeof name) ||
            std::string_view(name) != gr1620::kEditClassName)
            return HWND{};
        return rec->hwndEdit;
    }

    HWND PickWindow(FuzzInput& in) const
    {
        switch (in.Byte() % 8) {
        case 0: return HWND{};
        case 1: return WordToHandle<HWND>(in.Word());
        case 2: return column_bar_;
        case 3: return row_bar_;
        case 4: return Edit();
        case 5: return app_.Parent();
        case 6: return other_;
        default: return table_;
        }
    }

    // --- messages ---------------------------------------------------------------------------

    void SendRandomMessage()
    {
        HWND target;
        Kind kind;
        switch (in_.Byte() % 8) {
        case 0: target = column_bar_, kind = Kind::ColumnBar; break;
        case 1: target = row_bar_, kind = Kind::RowBar; break;
        case 2:
        case 3: target = Edit(), kind = Kind::Edit; break;
        case 4: target = other_, kind = Kind::Table; break;
        default: target = table_, kind = Kind::Table; break;
        }
        if (IsNullHandle(target) || !IsWindow(target))
            return;
        Send(target, PickMessage(kind));
    }

    UINT PickMessage(Kind kind)
    {
        const uint8_t range = in_.Byte() % 8;
        if (range < 3)
            return kind == Kind::Edit ? static_cast<UINT>(in_.Range(kEditFirst, kEditLast))
                                      : static_cast<UINT>(in_.Range(kGridFirst, kGridLast));
        if (range == 3)
            return static_cast<UINT>(in_.Range(WM_USER, 0x7FFF));
        return in_.Pick(kStandardMessages).msg;
    }

    // The message with parameters made for it, checked afterwards.
    void Send(HWND target, UINT msg)
    {
        const Arg arg = ArgOf(msg);
        WPARAM wParam = static_cast<WPARAM>(in_.OneIn(2) ? in_.Range(-2, 40) : in_.Word());
        LPARAM lParam = static_cast<LPARAM>(in_.OneIn(2) ? in_.Range(-2, 400) : in_.Long());
        std::unique_ptr<FarBlock> block;
        uint32_t offset = 0, writable = 0; // the bytes of the block the message may write
        HDC dc{};
        switch (arg) {
        case Arg::Plain: break;
        case Arg::String: {
            const std::string text = in_.Bytes(static_cast<size_t>(in_.Range(0, 300)));
            block = std::make_unique<FarBlock>(static_cast<uint32_t>(text.size()) + 1 +
                                                   static_cast<uint32_t>(in_.Range(0, 8)),
                                               kGuard);
            block->Put(0, text.substr(0, text.find('\0')));
            lParam = AsLong(block->At(0).Address());
            break;
        }
        case Arg::Buffer:
            offset = static_cast<uint32_t>(in_.Range(0, 8));
            block = std::make_unique<FarBlock>(offset + static_cast<uint32_t>(in_.Range(1, 600)),
                                               kGuard);
            writable =
                static_cast<uint32_t>(in_.Range(0, static_cast<int32_t>(block->Size() - offset)));
            wParam = static_cast<WPARAM>(writable);
            lParam = AsLong(block->At(offset).Address());
            break;
        case Arg::FrameRect:
        case Arg::CalcRect:
        case Arg::CellRect:
        case Arg::WindowPos:
        case Arg::MinMaxInfo: {
            const uint32_t size = RecordSize(arg);
            writable = arg == Arg::FrameRect ? 0 : size;
            block =
                std::make_unique<FarBlock>(size + static_cast<uint32_t>(in_.Range(0, 16)), kGuard);
            const std::string fields = in_.Bytes(size);
            std::copy(fields.begin(), fields.end(), block->Host());
            if (arg == Arg::WindowPos)
                reinterpret_cast<WINDOWPOS*>(block->Host())->hwnd = target;
            lParam = AsLong(block->At(0).Address());
            if (arg == Arg::CalcRect)
                wParam = 0;
            if (arg == Arg::FrameRect)
                wParam = PickDc(target, dc);
            break;
        }
        case Arg::Dc: wParam = PickDc(target, dc); break;
        case Arg::Window: wParam = HandleToWord(PickWindow(in_)); break;
        case Arg::LowWindow: {
            const HWND window = PickWindow(in_);
            lParam = MAKELONG(HandleToWord(window), in_.Word());
            break;
        }
        case Arg::Font:
            wParam = in_.OneIn(4) ? in_.Word()
                                  : HandleToWord(in_.Pick(std::span<const HGDIOBJ>(fonts_)));
            break;
        case Arg::Pen:
            lParam =
                in_.OneIn(4) ? in_.Word() : HandleToWord(in_.Pick(std::span<const HGDIOBJ>(pens_)));
            break;
        case Arg::Query: {
            static constexpr WPARAM kQuestions[] = {TBQ_LINK,    TBQ_RECORD,       TBQ_NOTIFYBLOCK,
                                                    TBQ_ISTABLE, TBQ_ACCEPTSDROPS, 'j'};
            wParam = in_.OneIn(8) ? in_.Word() : in_.Pick(kQuestions);
            if (wParam == TBQ_LINK)
                lParam = Link(block);
            break;
        }
        case Arg::Command: {
            static constexpr WORD kCodes[] = {EN_SETFOCUS, EN_KILLFOCUS, EN_CHANGE,
                                              EN_MAXTEXT,  TEN_EXITKEY,  BN_CLICKED};
            wParam = in_.OneIn(2) ? gr1620::kEditWindowId : in_.Word();
            const WORD code = in_.OneIn(4) ? in_.Word() : in_.Pick(kCodes);
            lParam = MAKELONG(HandleToWord(in_.OneIn(2) ? Edit() : PickWindow(in_)), code);
            break;
        }
        case Arg::ReturnsDc: break;
        }
        if (msg == WM_CHAR && in_.OneIn(4))
            wParam = in_.OneIn(2) ? TEC_PASTE : TEC_DELETE;

        if (msg == WM_WINDOWPOSCHANGING)
            size_asked_ = true;
        // A table scrolls a drag outside it until a message for it waits. A mouse message the
        // application makes up may start that loop, and one sent from inside a notification may
        // take the mouse from a loop already running, so that the user's release goes elsewhere:
        // a message waiting for each table ends such loops.
        if ((msg >= WM_MOUSEFIRST && msg <= WM_RBUTTONDBLCLK) || depth_ > 0)
            for (const HWND table : {table_, other_})
                PostMessage(table, WM_NULL, 0, 0);
        const std::string before = block ? std::string(block->Host(), block->Size()) : "";
        const LRESULT result = SendMessage(target, msg, wParam, lParam);
        if (arg == Arg::ReturnsDc && result != 0)
            ReleaseDC(target, WordToHandle<HDC>(LOWORD(AsDword(result))));
        if (!IsNullHandle(dc))
            ReleaseDC(target, dc);
        if (block)
            ExpectUntouched(*block, before, offset, writable, msg);
    }

    static uint32_t RecordSize(Arg arg)
    {
        switch (arg) {
        case Arg::CellRect: return sizeof(TBCELLRECT);
        case Arg::WindowPos: return sizeof(WINDOWPOS);
        case Arg::MinMaxInfo: return sizeof(MINMAXINFO);
        default: return sizeof(RECT);
        }
    }

    // A DC of the window (released after the message), none, or any handle.
    WPARAM PickDc(HWND target, HDC& got)
    {
        switch (in_.Byte() % 4) {
        case 0: return 0;
        case 1: return in_.Word();
        default: got = GetDC(target); return HandleToWord(got);
        }
    }

    // A TBLINK of the table, or 0 to unlink.
    LPARAM Link(std::unique_ptr<FarBlock>& block)
    {
        if (!IsWindow(table_) || in_.OneIn(4) || !GridApp::Record(table_))
            return 0;
        block = std::make_unique<FarBlock>(sizeof(TBLINK), kGuard);
        auto* link = reinterpret_cast<TBLINK*>(block->Host());
        link->lpTable = win16::FarPtr<TABLEREC>(AsDword(GetWindowLong(table_, 4)));
        link->lpNotify = app_.BlockAddress();
        return AsLong(block->At(0).Address());
    }

    // Only the bytes from `offset` to `offset + writable` may have changed.
    static void ExpectUntouched(const FarBlock& block, const std::string& before, uint32_t offset,
                                uint32_t writable, UINT msg)
    {
        for (uint32_t i = 0; i < block.Size(); ++i) {
            if (i >= offset && i < offset + writable)
                continue;
            if (block.Host()[i] != before[i])
                fuzz::Fail("message %s wrote byte %u of a block it could write %u bytes of at %u",
                           harness::MessageName(msg).c_str(), i, writable, offset);
        }
    }

    // --- the user, the clock and paints ----------------------------------------------------

    // A point on or around one of the windows, within the parent's client area: the parent's
    // frame is the platform's (its system menu would wait for a user to close it).
    POINT PickPoint()
    {
        RECT rc{};
        const HWND over = PickWindow(in_);
        if (IsWindow(over) && over != app_.Parent())
            GetWindowRect(over, &rc);
        RECT client{};
        GetClientRect(app_.Parent(), &client);
        POINT corner{0, 0};
        ClientToScreen(app_.Parent(), &corner);
        if (rc.right <= rc.left || rc.bottom <= rc.top)
            rc = RECT{corner.x, corner.y, static_cast<int16_t>(corner.x + client.right),
                      static_cast<int16_t>(corner.y + client.bottom)};
        const int32_t x = in_.Range(rc.left - 2, rc.right + 1);
        const int32_t y = in_.Range(rc.top - 2, rc.bottom + 1);
        return POINT{
            static_cast<int16_t>(std::clamp<int32_t>(x, corner.x, corner.x + client.right - 1)),
            static_cast<int16_t>(std::clamp<int32_t>(y, corner.y, corner.y + client.bottom - 1))};
    }

    harness::Button PickButton()
    {
        return in_.OneIn(4) ? harness::Button::Right : harness::Button::Left;
    }

    // One script: every press it makes is released in it, so that no loop of the application
    // waits for a release that never comes.
    void Input()
    {
        harness::Script script;
        std::vector<BYTE> held;
        for (int32_t steps = in_.Range(1, 6); steps > 0; --steps) {
            switch (in_.Byte() % 9) {
            case 0: script.Move(PickPoint()); break;
            case 1: {
                const POINT at = PickPoint();
                script.Click(at, PickButton());
                break;
            }
            case 2: script.DoubleClick(PickPoint()); break;
            case 3: {
                const POINT from = PickPoint();
                const POINT to = PickPoint();
                const harness::Button button = PickButton();
                script.Drag(from, to, button, static_cast<int16_t>(in_.Range(1, 8)));
                break;
            }
            case 4: {
                const POINT at = PickPoint();
                const harness::Button button = PickButton();
                script.Press(at, button).Wait(static_cast<DWORD>(in_.Range(0, 1500)));
                script.Release(in_.OneIn(2) ? at : PickPoint(), button);
                break;
            }
            case 5: {
                const BYTE modifier = in_.Pick(kModifiers);
                script.KeyDown(modifier);
                held.push_back(modifier);
                break;
            }
            case 6: {
                std::string text;
                for (int32_t n = in_.Range(1, 8); n > 0; --n)
                    text += kTypeable[in_.Byte() % (sizeof kTypeable - 1)];
                script.Type(text);
                break;
            }
            case 7: script.Wait(static_cast<DWORD>(in_.Range(0, 600))); break;
            default: script.Key(in_.Pick(kKeys)); break;
            }
        }
        for (BYTE key : held)
            script.KeyUp(key);
        // Alt and the space bar open the parent's system menu, which waits for a key to close it.
        if (std::find(held.begin(), held.end(), VK_MENU) != held.end())
            script.Key(VK_ESCAPE);
        if (in_.OneIn(8)) {
            desktop().Play(script);
            desktop().DropFiles(PickPoint(), {"C:\\DATA\\ONE.TXT", "C:\\TWO.CSV"});
            return;
        }
        desktop().Play(script);
    }

    void Paint()
    {
        const HWND hwnd = PickWindow(in_);
        if (in_.OneIn(2)) {
            RECT rc{};
            const std::string fields = in_.Bytes(sizeof rc);
            std::copy(fields.begin(), fields.end(), reinterpret_cast<char*>(&rc));
            InvalidateRect(hwnd, &rc, in_.Byte() & 1);
        } else {
            InvalidateRect(hwnd, nullptr, in_.Byte() & 1);
        }
        if (in_.OneIn(2))
            UpdateWindow(hwnd);
    }

    // The exports that work on grids, with valid far arguments.
    void Export()
    {
        const HWND hwnd = in_.OneIn(8) ? PickWindow(in_) : PickTable();
        switch (in_.Byte() % 14) {
        case 0: {
            const auto kb = static_cast<int16_t>(in_.Word());
            Call<decltype(TB_STARTCACHE)>("TB_STARTCACHE", hwnd, kb);
            break;
        }
        case 1: Call<decltype(TB_REFRESHCACHE)>("TB_REFRESHCACHE", hwnd); break;
        case 2: Call<decltype(TB_REDRAWTABLE)>("TB_REDRAWTABLE", hwnd); break;
        case 3: StartEdit(hwnd, in_.OneIn(2)); break;
        case 4: Call<decltype(TB_ENDEDIT)>("TB_ENDEDIT", hwnd); break;
        case 5: SetEditClass(hwnd); break;
        case 6: SetUpTable(hwnd); break;
        case 7: {
            const auto cols = static_cast<int16_t>(in_.OneIn(4) ? in_.Word() : in_.Range(-1, 12));
            Call<decltype(TB_FITTOWINDOW)>("TB_FITTOWINDOW", hwnd, cols);
            break;
        }
        case 8: BestFit(hwnd); break;
        case 9: {
            const auto which = static_cast<int16_t>(in_.Range(-1, 2));
            const auto gap = static_cast<int16_t>(in_.OneIn(4) ? in_.Word() : in_.Range(0, 20));
            Call<decltype(TB_FITHEADINGTOTABLE)>("TB_FITHEADINGTOTABLE", hwnd, which, gap);
            break;
        }
        case 10:
            // Not from inside a notification: one sent while the platform turns a mouse event
            // into a message (the focus a click gives) reaches a loop that can get no input.
            if (depth_ == 0)
                DragStart(hwnd);
            break;
        default: {
            const HWND other = PickTable();
            if (IsWindow(other) && in_.OneIn(2))
                SendMessage(other, TBM_SETACCEPTDROPS, in_.Byte() % 3, 0);
            break;
        }
        }
    }

    template <class F, class... Args> void Call(const char* name, Args... args)
    {
        if (const auto f = app_.Export<F>(name))
            f(args...);
    }

    // The far arguments of one export, alive until it returns (which may be after other exports,
    // called while it runs, have come and gone).
    using CallBlocks = std::vector<std::unique_ptr<FarBlock>>;

    // A far string for an export, null one time in eight.
    LPCSTR CallString(CallBlocks& blocks, std::string_view text)
    {
        if (in_.OneIn(8))
            return LPCSTR(0);
        blocks.push_back(
            std::make_unique<FarBlock>(static_cast<uint32_t>(text.size()) + 1, kGuard));
        blocks.back()->Put(0, text);
        return blocks.back()->At(0);
    }

    std::string InputText(size_t most)
    {
        const std::string text =
            in_.Bytes(static_cast<size_t>(in_.Range(0, static_cast<int32_t>(most))));
        return text.substr(0, text.find('\0'));
    }

    void StartEdit(HWND hwnd, bool at_cell)
    {
        CallBlocks blocks;
        static constexpr std::string_view kMasks[] = {"nn/nn/nnnn", "aaaaaaaaaa", "LL-nnn",
                                                      "NNNN.NN",    "bBlLaA",     ""};
        const LPCSTR text = CallString(blocks, InputText(40));
        const LPCSTR mask =
            CallString(blocks, in_.OneIn(4) ? InputText(300) : std::string(in_.Pick(kMasks)));
        const LPCSTR prompt = CallString(blocks, InputText(20));
        const UINT key = in_.OneIn(2) ? in_.Word() : static_cast<UINT>(in_.Range(0, 0x7E));
        if (!at_cell) {
            Call<decltype(TB_STARTEDIT)>("TB_STARTEDIT", hwnd, text, mask, prompt, key);
            return;
        }
        const auto col = static_cast<int16_t>(in_.OneIn(4) ? in_.Word() : in_.Range(-1, 12));
        const int32_t row = in_.OneIn(4) ? static_cast<int32_t>(in_.Long()) : in_.Range(-1, 300);
        Call<decltype(TB_STARTEDITEX)>("TB_STARTEDITEX", hwnd, text, mask, prompt, key, col, row);
    }

    void SetEditClass(HWND hwnd)
    {
        CallBlocks blocks;
        static constexpr std::string_view kClasses[] = {gr1620::kEditClassName, "Edit",
                                                        "NoSuchClass"};
        const LPCSTR name =
            CallString(blocks, in_.OneIn(4) ? InputText(60) : std::string(in_.Pick(kClasses)));
        if (in_.OneIn(2)) {
            Call<decltype(TB_SETEDITCLASS)>("TB_SETEDITCLASS", hwnd, name);
            return;
        }
        const DWORD style = in_.OneIn(2) ? in_.Long() : in_.Word();
        Call<decltype(TB_SETEDITCLASSEX)>("TB_SETEDITCLASSEX", hwnd, name, style);
    }

    void SetUpTable(HWND hwnd)
    {
        CallBlocks blocks;
        const HWND column_bar = in_.OneIn(4) ? PickWindow(in_) : column_bar_;
        const HWND row_bar = in_.OneIn(4) ? PickWindow(in_) : row_bar_;
        const int32_t rows = in_.OneIn(4) ? static_cast<int32_t>(in_.Long()) : in_.Range(-1, 500);
        const auto cols = static_cast<int16_t>(in_.OneIn(8) ? in_.Word() : in_.Range(-1, 14));
        // The widths end where their block does, which may be before the count.
        win16::FarPtr<const int16_t> widths(0);
        if (!in_.OneIn(8)) {
            const auto entries = static_cast<uint32_t>(in_.Range(1, std::max<int32_t>(cols, 1)));
            blocks.push_back(std::make_unique<FarBlock>(2 * entries, 0));
            const std::string bytes = in_.Bytes(2 * entries);
            std::copy(bytes.begin(), bytes.end(), blocks.back()->Host());
            widths = win16::FarPtr<const int16_t>(blocks.back()->At(0).Address());
        }
        const auto padding = static_cast<int16_t>(in_.Range(-3, 20));
        const auto resize = static_cast<BOOL>(in_.Range(-1, 2));
        Call<decltype(TB_SETUPTABLE)>("TB_SETUPTABLE", hwnd, column_bar, row_bar, rows, cols,
                                      widths, padding, resize);
    }

    void BestFit(HWND hwnd)
    {
        const auto extra = static_cast<int16_t>(in_.Range(-20, 40));
        const int32_t rows = in_.OneIn(4) ? static_cast<int32_t>(in_.Long()) : in_.Range(-2, 200);
        progress_calls_ = 0;
        const bool with_progress = rows == 0 || !in_.OneIn(4);
        // Without a progress procedure only a short measure: all rows may be two thousand million.
        const int32_t measured = with_progress ? rows : std::clamp(rows, 1, 200);
        Call<decltype(TB_BESTFIT)>("TB_BESTFIT", hwnd, extra, measured,
                                   with_progress ? &Run::Progress : nullptr);
    }

    // TB_BESTFIT's progress procedure: goes on, stops or cancels as the input says, and stops
    // after a few hundred rows whatever it says.
    static int16_t Progress(int32_t, int32_t)
    {
        Run& run = *current_;
        if (++run.progress_calls_ > kMostMeasuredRows)
            return gr1620::kBestFitStop;
        switch (run.in_.Byte() % 16) {
        case 0: return gr1620::kBestFitCancel;
        case 1: return gr1620::kBestFitStop;
        default: return 0;
        }
    }

    // TB_DRAGSTART from a window with items, its release scheduled: the drag loop waits for it.
    void DragStart(HWND source)
    {
        if (dragging_)
            return;
        CallBlocks blocks;
        const auto count = static_cast<int16_t>(in_.Range(-1, 4));
        win16::FarPtr<LPSTR> items(0);
        if (count > 0 && !in_.OneIn(8)) {
            std::vector<LPSTR> pointers;
            for (int16_t i = 0; i < count; ++i)
                pointers.push_back(LPSTR(CallString(blocks, InputText(30)).Address()));
            blocks.push_back(std::make_unique<FarBlock>(
                static_cast<uint32_t>(sizeof(LPSTR) * pointers.size()), 0));
            std::copy(pointers.begin(), pointers.end(),
                      reinterpret_cast<LPSTR*>(blocks.back()->Host()));
            items = win16::FarPtr<LPSTR>(blocks.back()->At(0).Address());
        }
        const HCURSOR cursor =
            in_.OneIn(4) ? WordToHandle<HCURSOR>(in_.Word()) : LoadCursor(HINSTANCE{}, IDC_ARROW);
        harness::Script script;
        for (int32_t moves = in_.Range(0, 4); moves > 0; --moves)
            script.Wait(static_cast<DWORD>(in_.Range(1, 100))).Move(PickPoint());
        script.Wait(static_cast<DWORD>(in_.Range(1, 100))).Release(PickPoint());
        desktop().Schedule(script);
        dragging_ = true;
        drag_list_ = items.Address();
        drag_count_ = count;
        Call<decltype(TB_DRAGSTART)>("TB_DRAGSTART", source, cursor, items, count);
        dragging_ = false;
    }

    // The application writes a plain field of the record. The column count, the width array
    // and its capacity are not among them: the grid reads the widths through them. Nor are the
    // cache's fields, which the cache's own target writes, nor the frame pens, which the grid
    // deletes.
    void WriteRecord()
    {
        TABLEREC* rec = GridApp::Record(table_);
        if (!rec)
            return;
        const auto offset = static_cast<size_t>(in_.Range(0, sizeof(TABLEREC) - 1));
        const auto within = [offset](size_t from, size_t to) {
            return offset >= from && offset < to;
        };
        if (within(offsetof(TABLEREC, nColCount), offsetof(TABLEREC, nLeftCol)) ||
            within(offsetof(TABLEREC, lpCache), offsetof(TABLEREC, nEditCol)) ||
            within(offsetof(TABLEREC, hpenShadow), offsetof(TABLEREC, nFrameDepth)))
            return;
        reinterpret_cast<BYTE*>(rec)[offset] = in_.Byte();
        record_written_ = true;
    }

    // --- the parent -------------------------------------------------------------------------

    void OnNotification(WORD code)
    {
        // Once the input has ended the parent does nothing more: reads of 0 would make every
        // rare action certain, a repaint from inside each paint among them.
        if (in_.Empty())
            return;
        if (code == TBN_HOOK) {
            OnHook();
            return;
        }
        if (code == TBN_GETCELL)
            AnswerCell();
        if (depth_ < kMaxDepth)
            React(code);
        if (depth_ < kMaxDepth && in_.OneIn(16)) {
            ++depth_;
            Meanwhile();
            --depth_;
        }
    }

    // What a parent does while it handles a notification: it sends a message, repaints,
    // destroys the table, or asks for the cache to be emptied.
    void Meanwhile()
    {
        switch (in_.Byte() % 8) {
        case 0:
            if (in_.OneIn(4))
                DestroyWindow(table_);
            break;
        case 1: Paint(); break;
        case 2: Export(); break;
        default: SendRandomMessage(); break;
        }
    }

    // What applications do with the notifications: start and end edits, drag, refuse or size
    // a column resize, add rows past the end, read the dropped items.
    void React(WORD code)
    {
        TBNOTIFY& nb = app_.Block();
        ++depth_;
        switch (code) {
        case TBN_KEY:
        case TBN_LDBLCLK:
        case TBN_CLICKCURRENT:
            if (in_.OneIn(4))
                StartEdit(table_, in_.OneIn(2));
            break;
        case TBN_EDITEXIT:
            if (in_.OneIn(2))
                Call<decltype(TB_ENDEDIT)>("TB_ENDEDIT", table_);
            break;
        case TBN_LBUTTON:
            if (nb.lData == 1 && in_.OneIn(8))
                DragStart(table_);
            break;
        case TBN_BEGINCOLSIZE:
            if (in_.OneIn(4))
                nb.wData = 0;
            break;
        case TBN_COLSIZING:
            if (in_.OneIn(4))
                nb.wData = static_cast<int16_t>(in_.Range(-5, 400));
            break;
        case TBN_PASTEND:
            if (in_.OneIn(4))
                SendMessage(table_, TBM_ADDROWS, 0, in_.Range(1, 10));
            break;
        case TBN_DROP: ReadDrop(nb); break;
        default: break;
        }
        --depth_;
    }

    // The dropped items: during our TB_DRAGSTART, the list and the count it was given (a count
    // below 0 as none), passed on as they are; else files, wData far strings whose pointers lie
    // at lData.
    void ReadDrop(const TBNOTIFY& nb) const
    {
        if (dragging_) {
            if (AsDword(nb.lData) != drag_list_ || nb.wData != std::max<int16_t>(drag_count_, 0))
                fuzz::Fail("TBN_DROP: %d items at %08X, but %d were dragged at %08X", nb.wData,
                           AsDword(nb.lData), drag_count_, drag_list_);
            return;
        }
        if (nb.wData <= 0)
            return;
        const win16::FarPtr<LPSTR> items(AsDword(nb.lData));
        if (!items.IsValid(static_cast<uint32_t>(nb.wData)))
            fuzz::Fail("TBN_DROP: %d items are not at %08X", nb.wData, AsDword(nb.lData));
        for (int16_t i = 0; i < nb.wData; ++i) {
            const LPSTR item = *(items + i);
            if (!gr1620::core::FarStringInSegment(item))
                fuzz::Fail("TBN_DROP: file %d at %08X is no string", i, item.Address());
        }
    }

    void OnHook()
    {
        TBNOTIFY& nb = app_.Block();
        const UINT msg = nb.wCode;
        const bool plain = ArgOf(msg) == Arg::Plain && msg != WM_PAINT && msg != WM_NULL;
        const uint8_t choice = in_.Byte() % 16;
        if (!plain || choice > 2 || !KnownToUs(msg))
            return;
        rewritten_ = true;
        if (choice == 0) {
            nb.wCode = WM_NULL;
            return;
        }
        UINT to = PickMessage(Kind::Table);
        if (ArgOf(to) != Arg::Plain || to == WM_PAINT)
            to = TBM_GETROWCOUNT;
        nb.wCode = to;
        nb.wData = static_cast<int16_t>(in_.Word());
        nb.lData = static_cast<int32_t>(in_.Long());
    }

    // Messages the target itself sends: the only ones the hook may swallow or rewrite, so that
    // the window's own lifecycle and sizing stay as the platform sent them.
    static bool KnownToUs(UINT msg)
    {
        const bool standard =
            std::any_of(std::begin(kStandardMessages), std::end(kStandardMessages),
                        [msg](const MessageKind& k) { return k.msg == msg; });
        return standard || msg >= WM_USER;
    }

    void AnswerCell()
    {
        TBNOTIFY& nb = app_.Block();
        if (in_.OneIn(2))
            return; // the block as the grid preset it
        const uint8_t what = in_.Byte();
        if (what & 1) {
            const size_t length =
                static_cast<size_t>(in_.OneIn(8) ? in_.Range(0, 600) : in_.Range(0, 30));
            const char c = static_cast<char>(' ' + in_.Byte() % 95);
            if (in_.OneIn(4) || library_text_.IsNull()) {
                // A few blocks of the parent's own at a time; the grid may still point at one
                // that went, and must find no text there.
                auto& text = texts_[next_text_++ % texts_.size()];
                text = std::make_unique<FarBlock>(static_cast<uint32_t>(length) + 1, c);
                text->Host()[length] = 0;
                nb.lpszText = text->At(0);
            } else {
                const size_t fitting = std::min<size_t>(length, gr1620::kNotifyTextSize - 1);
                char* buffer = library_text_.Get(gr1620::kNotifyTextSize, "fuzz: library text");
                std::fill_n(buffer, fitting, c);
                buffer[fitting] = 0;
                nb.lpszText = library_text_;
            }
        }
        if (what & 2) {
            nb.rgbCellText = in_.Long();
            nb.rgbCellBack = in_.Long();
        }
        if (what & 4)
            nb.wAlign = in_.OneIn(2) ? in_.Word() : in_.Pick(kAligns);
        if (what & 8)
            nb.wCellFlags = in_.Word();
        if (what & 16)
            nb.hBitmap = in_.OneIn(2) ? bitmap_ : WordToHandle<HBITMAP>(in_.Word());
        if (what & 32) {
            nb.fOwnerDrawn = static_cast<int16_t>(in_.Range(0, 2));
            if (nb.fOwnerDrawn == 1 && !IsNullHandle(nb.hdcCell))
                FillRect(nb.hdcCell, &nb.rcCell,
                         WordToHandle<HBRUSH>(HandleToWord(GetStockObject(GRAY_BRUSH))));
        }
        if (what & 64) {
            const std::string fields = in_.Bytes(sizeof(RECT));
            std::copy(fields.begin(), fields.end(), reinterpret_cast<char*>(&nb.rcCell));
        }
    }

    static constexpr UINT kAligns[] = {TA_LEFT, TA_RIGHT, TA_CENTER};

    // --- checks -----------------------------------------------------------------------------

    void Check() const
    {
        for (const HWND table : {table_, other_})
            if (const TABLEREC* rec = GridApp::Record(table))
                CheckTable(*rec, table);
        const HWND edit = Edit();
        if (!IsNullHandle(edit) && IsWindow(edit)) {
            const win16::FarPtr<EDITREC> address(AsDword(GetWindowLong(edit, 4)));
            if (address.IsValid())
                if (const char* broken = edit_tests::BrokenEditInvariant(*address.Get()))
                    fuzz::Fail("the edit window's record: %s", broken);
        }
    }

    void CheckTable(const TABLEREC& rec, HWND table) const
    {
        if (rec.nColCount < 0 || rec.nColCount > rec.nColCapacity)
            fuzz::Fail("nColCount %d is outside the capacity %d", rec.nColCount, rec.nColCapacity);
        if (!rec.lpColWidths.IsValid(static_cast<uint32_t>(rec.nColCapacity) + 1))
            fuzz::Fail("the width array does not hold %d widths and the spare", rec.nColCapacity);
        if (record_written_)
            return;
        if (rec.hwndTable != table)
            fuzz::Fail("hwndTable is not the table");
        const std::string cache = gr1620::cache::CheckCacheIndex(rec);
        if (!cache.empty())
            fuzz::Fail("the cache's index: %s", cache.c_str());
        if (rewritten_)
            return;
        RECT client{};
        GetClientRect(table, &client);
        if (!(rec.rcClient == client))
            fuzz::Fail("rcClient is not the client rectangle");
        if (size_asked_)
            return;
        const int32_t max_top = std::max<int32_t>(0, rec.lRowCount - rec.nVisibleRows);
        if (rec.lMaxTopRow != max_top)
            fuzz::Fail("lMaxTopRow is %d, not %d (%d rows, %d visible)", rec.lMaxTopRow, max_top,
                       rec.lRowCount, rec.nVisibleRows);
    }

    FuzzInput& in_;
    GridApp app_;
    std::vector<HGDIOBJ> objects_; // the application's, deleted after the windows
    std::vector<HGDIOBJ> fonts_;
    std::vector<HGDIOBJ> pens_;
    HBITMAP bitmap_{};
    HWND table_{};
    HWND other_{};
    HWND column_bar_{};
    HWND row_bar_{};
    bool link_bars_ = false;
    // For the rest of the run, since any table may have been concerned:
    bool record_written_ = false; // the application wrote the record
    bool rewritten_ = false;      // the hook swallowed or rewrote a message
    // A table was sent a WM_WINDOWPOSCHANGING of its own: it counts the rows of the height
    // asked for, which no WM_SIZE follows.
    bool size_asked_ = false;
    int depth_ = 0;
    LPSTR library_text_{0}; // where lpszText points when the first table is made
    bool dragging_ = false;
    DWORD drag_list_ = 0; // what the TB_DRAGSTART in progress was given
    int16_t drag_count_ = 0;
    int progress_calls_ = 0;
    static inline Run* current_ = nullptr; // for TB_BESTFIT's progress procedure
    std::array<std::unique_ptr<FarBlock>, 8> texts_;
    size_t next_text_ = 0;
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
