// The fixture of the edit window's tests: an application that has registered the grid's classes
// with TB_INITTABLE and makes "TAV_Edit" windows on its parent window, reaching each window's
// record through its window long 4 and passing strings through its own data segment.
#pragma once

#include "gr1620/support/edit_support.h"
#include "gr1620/support/grid_test.h"

#include "win16/module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace edit_tests {

constexpr WORD kEditId = 55;
constexpr int16_t kEditX = 20;
constexpr int16_t kEditY = 40;
constexpr WORD kFarBufferSize = 1024;

inline void ExpectInvariants(const EDITREC& rec)
{
    const char* broken = BrokenEditInvariant(rec);
    EXPECT_EQ(broken, nullptr) << broken << " (text \"" << Text(rec) << "\")";
}

class EditWindowTest : public grid_tests::GridTest {
protected:
    HWND CreateEdit(DWORD style = 0, int16_t cx = 160, int16_t cy = 24, WORD id = kEditId)
    {
        return CreateWindow(gr1620::kEditClassName, "", WS_CHILD | WS_VISIBLE | style, kEditX,
                            kEditY, cx, cy, parent_, WordToHandle<HMENU>(id), app_, LPVOID(0));
    }
    // A visible edit window with the focus and this text, painted.
    HWND FocusedEdit(std::string_view text = {}, DWORD style = 0)
    {
        const HWND edit = CreateEdit(style);
        SetText(edit, text);
        SetFocus(edit);
        desktop_.Pump();
        return edit;
    }

    static EDITREC& Rec(HWND edit)
    {
        return *win16::FarPtr<EDITREC>(AsDword(GetWindowLong(edit, 4))).Get(1, "test: edit record");
    }

    // A far copy of s in the application's data segment; the one buffer is reused.
    LPARAM Far(std::string_view s) const
    {
        const LPSTR buffer = win16::InstanceBuffer<char>(app_, "test text", kFarBufferSize);
        char* host = buffer.Get(kFarBufferSize, "test text");
        std::memset(host, 0, kFarBufferSize);
        std::copy_n(s.begin(), std::min<std::size_t>(s.size(), kFarBufferSize - 1), host);
        return AsLong(buffer.Address());
    }
    LPSTR OutBuffer() const
    {
        return win16::InstanceBuffer<char>(app_, "test out", kFarBufferSize);
    }

    LRESULT SetText(HWND edit, std::string_view s) const
    {
        return SendMessage(edit, WM_SETTEXT, 0, Far(s));
    }
    LRESULT SetMask(HWND edit, std::string_view s) const
    {
        return SendMessage(edit, TEM_SETMASK, 0, Far(s));
    }
    LRESULT SetPrompt(HWND edit, std::string_view s) const
    {
        return SendMessage(edit, TEM_SETPROMPT, 0, Far(s));
    }
    // The text through WM_GETTEXT, with room to spare.
    std::string Text(HWND edit) const
    {
        const LPSTR out = OutBuffer();
        EXPECT_EQ(SendMessage(edit, WM_GETTEXT, kFarBufferSize, AsLong(out.Address())), 1);
        return out.Get(kFarBufferSize, "test out");
    }

    // The screen point at client x, halfway down the window.
    static POINT At(HWND edit, int16_t x)
    {
        RECT client{};
        GetClientRect(edit, &client);
        POINT pt{x, static_cast<int16_t>(client.bottom / 2)};
        ClientToScreen(edit, &pt);
        return pt;
    }
    // The client x of the boundary after `prefix`, in the system font and the default margin.
    static int16_t BoundaryX(HWND edit, std::string_view prefix)
    {
        const HDC hdc = GetDC(edit);
        const auto width =
            LOWORD(GetTextExtent(hdc, prefix.data(), static_cast<int16_t>(prefix.size())));
        ReleaseDC(edit, hdc);
        return static_cast<int16_t>(1 + width);
    }

    // The codes of the notifications the parent received from this edit window, in order.
    std::vector<WORD> CodesFrom(HWND edit) const
    {
        std::vector<WORD> codes;
        for (const grid_tests::Received& r : received_) {
            if (r.control == edit) {
                EXPECT_EQ(r.id, kEditId) << "wParam is the control id";
                codes.push_back(r.code);
            }
        }
        return codes;
    }

    static std::string Clipboard() { return harness::ClipboardText().value_or("<none>"); }
    static void SetClipboard(std::string_view text) { harness::SetClipboardText(text); }
};

} // namespace edit_tests
