// The standard controls, "Edit" and "Button": USER's own window classes, and what they share.
//
// A control keeps its state in its window's extra bytes (a record of its own, read and written
// whole), so the state goes with the window and a handler that calls out to the parent reads it
// again afterwards: the parent may change the control, or destroy it, from inside a
// notification.
#pragma once

#include "win16/user.h"
#include "win16/user/window/window.h"

#include <cstring>
#include <optional>

namespace win16::user {

// Registers the standard classes, once for the life of the process.
void RegisterStandardControls();
void RegisterEditClass();
void RegisterButtonClass();

// A class of USER's own for a control: double clicks, the record in the extra bytes, a system
// cursor, no background brush (the control paints all of its client area).
void RegisterControlClass(const char* name, WNDPROC proc, int16_t record_bytes, WORD cursor);

// WM_COMMAND to the control's parent: its id in wParam, MAKELONG(control, code) in lParam.
void NotifyParent(HWND control, WORD code);

// A control's record in its extra bytes; nothing for a window without room for one.
template <class Record> std::optional<Record> LoadRecord(HWND hwnd)
{
    const Window* w = LookupWindow(hwnd);
    if (!w || w->extra_.size() < sizeof(Record))
        return std::nullopt;
    Record record;
    std::memcpy(&record, w->extra_.data(), sizeof record);
    return record;
}

template <class Record> void StoreRecord(HWND hwnd, const Record& record)
{
    Window* w = LookupWindow(hwnd);
    if (w && w->extra_.size() >= sizeof(Record))
        std::memcpy(w->extra_.data(), &record, sizeof record);
}

// WM_GETFONT and the first half of WM_SETFONT for a record with a `font` field: the font the
// control draws with (0: the system font), and storing a new one (false without a record).
template <class Record> LRESULT ControlFont(HWND hwnd)
{
    const std::optional<Record> r = LoadRecord<Record>(hwnd);
    return r ? HandleToWord(r->font) : 0;
}

template <class Record> bool SetControlFont(HWND hwnd, WPARAM font)
{
    std::optional<Record> r = LoadRecord<Record>(hwnd);
    if (!r)
        return false;
    r->font = WordToHandle<HFONT>(font);
    StoreRecord(hwnd, *r);
    return true;
}

// WM_PAINT for a control that draws all of itself with `paint`.
LRESULT PaintControl(HWND hwnd, void (*paint)(HWND, HDC));

// A DC on a control's client area (GetDC's, or one it is handed) with the control's font
// selected: the system font when the font is null. The old font goes back when it ends.
class ControlDC {
public:
    ControlDC(HWND hwnd, HFONT font);
    ControlDC(HWND hwnd, HDC hdc, HFONT font);
    ~ControlDC();
    ControlDC(const ControlDC&) = delete;
    ControlDC& operator=(const ControlDC&) = delete;

    HDC hdc() const { return hdc_; }

private:
    HWND hwnd_;
    HDC hdc_;
    bool owned_;
    HFONT old_font_{};
};

} // namespace win16::user
