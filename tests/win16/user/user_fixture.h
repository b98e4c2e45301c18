// A desktop with one application instance and two window classes whose behaviour each test
// writes inline, for the USER tests.
#pragma once

#include "win16/harness.h"
#include "win16/user.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace user_test {

using harness::Handler;
using testing::ElementsAre;
using testing::ElementsAreArray;

class UserTest : public testing::Test {
protected:
    harness::Desktop desktop_{640, 480};
    HINSTANCE app_ = desktop_.CreateInstance("APP");
    harness::WindowClass frame_class_{app_, "Frame"};
    harness::WindowClass child_class_{app_, "Child"};

    // A top-level window at (x, y) of the screen.
    HWND Frame(DWORD style = WS_POPUP | WS_VISIBLE, int16_t x = 0, int16_t y = 0, int16_t cx = 300,
               int16_t cy = 200, const char* title = "Frame")
    {
        return CreateWindow("Frame", title, style, x, y, cx, cy, HWND{}, HMENU{}, app_, LPVOID(0));
    }
    // A child at (x, y) of the parent's client area, with a control id.
    HWND Child(HWND parent, int16_t x, int16_t y, int16_t cx, int16_t cy, WORD id = 1,
               DWORD style = WS_CHILD | WS_VISIBLE)
    {
        return CreateWindow("Child", "", style, x, y, cx, cy, parent, WordToHandle<HMENU>(id), app_,
                            LPVOID(0));
    }
};

// MSG is packed as Windows lays it out, so its LONG and DWORD fields may sit at odd offsets;
// expectations read them from this copy rather than binding references to them.
struct MessageFields {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};

inline MessageFields Fields(const MSG& m)
{
    return {m.hwnd, m.message, m.wParam, m.lParam, m.time, m.pt};
}

inline RECT WindowRect(HWND hwnd)
{
    RECT rc;
    GetWindowRect(hwnd, &rc);
    return rc;
}

inline RECT ClientRect(HWND hwnd)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    return rc;
}

inline POINT ScreenPoint(HWND hwnd, int16_t x, int16_t y)
{
    POINT pt{x, y};
    ClientToScreen(hwnd, &pt);
    return pt;
}

// The WM_SYSCOMMAND codes a spy saw, in order.
inline std::vector<WPARAM> SysCommands(const harness::MessageSpy& spy)
{
    std::vector<WPARAM> out;
    for (const harness::SpiedMessage& m : spy.Of(WM_SYSCOMMAND))
        out.push_back(m.wParam);
    return out;
}

// The messages of one window, by name, leaving out those that are noise for a sequence.
inline std::vector<std::string> NamesWithout(const harness::MessageSpy& spy, HWND hwnd,
                                             std::initializer_list<UINT> ignored)
{
    std::vector<std::string> out;
    for (const harness::SpiedMessage& m : spy.Messages(hwnd)) {
        if (std::find(ignored.begin(), ignored.end(), m.message) == ignored.end())
            out.push_back(harness::MessageName(m.message));
    }
    return out;
}

} // namespace user_test

// RECT and POINT print readably in failure messages.
inline std::ostream& operator<<(std::ostream& os, const RECT& rc)
{
    return os << "{" << rc.left << ", " << rc.top << ", " << rc.right << ", " << rc.bottom << "}";
}
inline std::ostream& operator<<(std::ostream& os, const POINT& pt)
{
    return os << "(" << pt.x << ", " << pt.y << ")";
}
