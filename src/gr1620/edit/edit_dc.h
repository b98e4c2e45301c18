// A window DC of an edit window with its font selected, for measuring and painting; the previous
// font is selected back and the DC released when it goes.
#pragma once

#include "win16/gdi.h"
#include "win16/user.h"

namespace gr1620::edit {

class EditDC {
public:
    // hFont 0: the DC's own font, the system font.
    EditDC(HWND hwnd, HFONT font) : hwnd_(hwnd), hdc_(GetDC(hwnd))
    {
        if (!IsNullHandle(font) && !IsNullHandle(hdc_))
            previous_ = SelectObject(hdc_, font);
    }
    ~EditDC()
    {
        if (IsNullHandle(hdc_))
            return;
        if (!IsNullHandle(previous_))
            SelectObject(hdc_, previous_);
        ReleaseDC(hwnd_, hdc_);
    }
    EditDC(const EditDC&) = delete;
    EditDC& operator=(const EditDC&) = delete;

    operator HDC() const { return hdc_; }

    // The width of the first `count` characters of text.
    int16_t Width(const char* text, int16_t count) const
    {
        SIZE size{};
        if (count > 0)
            GetTextExtentPoint(hdc_, text, count, &size);
        return size.cx;
    }

private:
    HWND hwnd_;
    HDC hdc_;
    HFONT previous_{};
};

} // namespace gr1620::edit
