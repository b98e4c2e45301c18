// A window with standard scroll bars whose procedure records every WM_VSCROLL and WM_HSCROLL
// and, like an application, moves the thumb to follow them.
//
// The window is 300 x 200 at the screen's origin, with a border. Its vertical bar is the column
// x = 283..299 and the rows y = 0..199 (its outline lies on the border); the up arrow takes rows
// 0..16, the down arrow 183..199, and the thumb, 17 rows, starts at row 16 + round(offset) where
// the offset runs from 0 at the minimum to kTravel = 151 at the maximum.
#pragma once

#include "win16/user/user_fixture.h"

#include <cstdlib>

namespace user_test {

struct ScrollMessage {
    UINT message = 0;
    WPARAM code = 0;
    WORD pos = 0;
    WORD high = 0;
    DWORD at = 0; // milliseconds after the press that started the test's script
    friend bool operator==(const ScrollMessage&, const ScrollMessage&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const ScrollMessage& m)
{
    return os << harness::MessageName(m.message) << "(" << m.code << ", " << m.pos << ", " << m.high
              << ") at " << m.at;
}

class ScrollBarTest : public UserTest {
protected:
    static constexpr int16_t kWidth = 300;
    static constexpr int16_t kHeight = 200;
    static constexpr int16_t kBarX = 291; // the middle of the vertical bar
    static constexpr int16_t kBarY = 191; // the middle of the horizontal bar
    static constexpr int16_t kArrow = 17;
    static constexpr int16_t kThumb = 17;
    static constexpr int16_t kTravel = kHeight - 2 * kArrow + 2 - kThumb;
    static constexpr POINT kUpArrow{kBarX, 8};
    static constexpr POINT kDownArrow{kBarX, kHeight - 9};

    void SetUp() override
    {
        frame_class_.SetHandler(
            [this](HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
                if (msg != WM_VSCROLL && msg != WM_HSCROLL)
                    return std::nullopt;
                scrolls_.push_back({msg, wParam, LOWORD(AsDword(lParam)), HIWORD(AsDword(lParam)),
                                    GetTickCount() - start_});
                if (follow_)
                    Follow(hwnd, msg == WM_VSCROLL ? SB_VERT : SB_HORZ, wParam,
                           SignedWord(LOWORD(AsDword(lParam))));
                if (on_scroll_)
                    on_scroll_(hwnd, wParam);
                return 0;
            });
    }

    HWND Bars(DWORD bars = WS_VSCROLL, DWORD frame = WS_BORDER)
    {
        hwnd_ = Frame(WS_POPUP | WS_VISIBLE | frame | bars, 0, 0, kWidth, kHeight);
        desktop_.Pump();
        return hwnd_;
    }

    // Plays a script from now, timing the recorded messages from its start.
    void Play(const harness::Script& script)
    {
        scrolls_.clear();
        start_ = desktop_.Now();
        desktop_.Play(script);
    }

    // The recorded codes, in order.
    std::vector<WPARAM> Codes() const
    {
        std::vector<WPARAM> codes;
        for (const ScrollMessage& m : scrolls_)
            codes.push_back(m.code);
        return codes;
    }

    // The first row of the thumb for a position of the default range 0..100, as the fixture's
    // geometry places it.
    static int16_t ThumbTop(int16_t pos, int16_t min = 0, int16_t max = 100)
    {
        const int32_t span = max - min;
        return static_cast<int16_t>(kArrow - 1 + (2 * (pos - min) * kTravel + span) / (2 * span));
    }

    HWND hwnd_{};
    std::vector<ScrollMessage> scrolls_;
    bool follow_ = true;
    std::function<void(HWND, WPARAM)> on_scroll_;
    DWORD start_ = 0;

private:
    // What an application does with the codes: a line is 1, a page 10, the thumb says where.
    static void Follow(HWND hwnd, int16_t bar, WPARAM code, int16_t thumb)
    {
        int16_t pos = GetScrollPos(hwnd, bar);
        switch (code) {
        case SB_LINEUP: pos -= 1; break;
        case SB_LINEDOWN: pos += 1; break;
        case SB_PAGEUP: pos -= 10; break;
        case SB_PAGEDOWN: pos += 10; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: pos = thumb; break;
        default: return;
        }
        SetScrollPos(hwnd, bar, pos, TRUE);
    }
};

} // namespace user_test
