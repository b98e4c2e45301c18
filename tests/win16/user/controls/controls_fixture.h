// A desktop with a white parent window for the standard controls, and helpers to make them and
// to reach them with the mouse and the keyboard.
#pragma once

#include "win16/gdi.h"
#include "win16/harness.h"
#include "win16/user.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace controls_test {

using harness::Notification;
using testing::ElementsAre;

// Builds a desktop, an application instance, a window class and a visible parent, and gives the
// control tests ways to create children and look at the result. Positions go in as client
// coordinates and are turned into screen coordinates by At, which both mouse input and pixel
// reading use. Pixels come from the screen itself, so painting has to be finished before they are
// read. The members depend on one another in the order they are declared, and that order must be
// kept.
class ControlsTest : public testing::Test {
protected:
    harness::Desktop desktop_{320, 240};
    HINSTANCE app_ = desktop_.CreateInstance("APP");
    harness::WindowClass parent_class_{app_, "Parent", 0, 0, {}, SysColorBrushValue(COLOR_WINDOW)};
    HWND parent_ = CreateWindow("Parent", "", WS_POPUP | WS_VISIBLE, 0, 0, 320, 240, HWND{},
                                HMENU{}, app_, LPVOID(0));

    // For a child window the menu argument carries the control's id. The pump lets the new control
    // paint, so a test can read its pixels straight away.
    HWND Control(const char* cls, const char* text, DWORD style, int16_t x, int16_t y, int16_t cx,
                 int16_t cy, WORD id)
    {
        const HWND h = CreateWindow(cls, text, WS_CHILD | WS_VISIBLE | style, x, y, cx, cy, parent_,
                                    WordToHandle<HMENU>(id), app_, LPVOID(0));
        desktop_.Pump();
        return h;
    }
    // By default this covers y 10 to 34 and Button covers 50 to 80, so one of each fits without
    // overlap.
    HWND Edit(WORD id, DWORD style = WS_BORDER | ES_AUTOHSCROLL, const char* text = "",
              int16_t x = 10, int16_t y = 10, int16_t cx = 150, int16_t cy = 24)
    {
        return Control("Edit", text, style, x, y, cx, cy, id);
    }
    HWND Button(WORD id, const char* text = "OK", DWORD style = BS_PUSHBUTTON, int16_t x = 10,
                int16_t y = 50, int16_t cx = 80, int16_t cy = 30)
    {
        return Control("Button", text, style, x, y, cx, cy, id);
    }

    static POINT At(HWND hwnd, int16_t x, int16_t y)
    {
        POINT pt{x, y};
        ClientToScreen(hwnd, &pt);
        return pt;
    }
    // A client area starts at 0, 0, so half of right and bottom is the middle: 40, 15 for the
    // default button, which is 50, 65 on the screen.
    static POINT Centre(HWND hwnd)
    {
        RECT rc;
        GetClientRect(hwnd, &rc);
        return At(hwnd, static_cast<int16_t>(rc.right / 2), static_cast<int16_t>(rc.bottom / 2));
    }
    // Text longer than 511 characters is cut to fit the buffer with its NUL.
    static std::string Text(HWND hwnd)
    {
        char buffer[512];
        GetWindowText(hwnd, buffer, sizeof buffer);
        return buffer;
    }
    // A window lying on top is what gets read, not the one beneath it.
    static COLORREF Pixel(HWND hwnd, int16_t x, int16_t y)
    {
        const POINT pt = At(hwnd, x, y);
        return win16::gdi::ScreenPixel(pt.x, pt.y);
    }
    // How many pixels of the window, or of a rectangle of its client area, have the colour.
    static int CountColour(HWND hwnd, COLORREF colour)
    {
        RECT rc;
        GetWindowRect(hwnd, &rc);
        return CountColourOnScreen(rc, colour);
    }
    // Right and bottom are exclusive, so a rectangle from 4, 4 to 76, 26 covers 72 by 22 pixels.
    static int CountColour(HWND hwnd, RECT client, COLORREF colour)
    {
        const POINT a = At(hwnd, client.left, client.top);
        const POINT b = At(hwnd, client.right, client.bottom);
        return CountColourOnScreen({a.x, a.y, b.x, b.y}, colour);
    }
    static int CountColourOnScreen(const RECT& rc, COLORREF colour)
    {
        const win16::gdi::Image image = win16::gdi::CaptureScreen(rc);
        return static_cast<int>(std::count(image.pixels.begin(), image.pixels.end(), colour));
    }
    // The message packs the start into the low word and the end into the high word.
    static std::pair<WORD, WORD> Selection(HWND edit)
    {
        const DWORD sel = AsDword(SendMessage(edit, EM_GETSEL, 0, 0));
        return {LOWORD(sel), HIWORD(sel)};
    }
    // The modifier stays down across the repeats and is released at the end of the same script, so
    // it cannot leak into later input.
    void TypeWith(BYTE modifier, BYTE vk, int times = 1)
    {
        harness::Script s;
        s.KeyDown(modifier);
        for (int i = 0; i < times; ++i)
            s.Key(vk);
        s.KeyUp(modifier);
        desktop_.Play(s);
    }
};

inline Notification Note(WORD id, HWND control, WORD code)
{
    return {id, control, code};
}

} // namespace controls_test

namespace harness {
// Has to be in the namespace of Notification, where argument-dependent lookup finds it when a
// failed match is printed. The switch back to decimal keeps the hex format from affecting later
// output.
inline std::ostream& operator<<(std::ostream& os, const Notification& n)
{
    return os << "{id " << n.id << ", control " << HandleToWord(n.control) << ", code 0x"
              << std::hex << n.code << std::dec << "}";
}
} // namespace harness
