// MessageBox and MessageBeep. On a display USER shows a real modal box (message_box_window.cpp);
// a backend without one answers the box itself (the headless desktop records it and answers at
// once).
#include "win16/backend/backend.h"
#include "win16/user.h"
#include "win16/user/dialog/message_box_window.h"

namespace win16::user {
namespace {

constexpr std::array<ButtonSet, 6> kButtonSets = {{
    {{IDOK, 0, 0}, 1},                 // MB_OK
    {{IDOK, IDCANCEL, 0}, 2},          // MB_OKCANCEL
    {{IDABORT, IDRETRY, IDIGNORE}, 3}, // MB_ABORTRETRYIGNORE
    {{IDYES, IDNO, IDCANCEL}, 3},      // MB_YESNOCANCEL
    {{IDYES, IDNO, 0}, 2},             // MB_YESNO
    {{IDRETRY, IDCANCEL, 0}, 2},       // MB_RETRYCANCEL
}};

// The button a message box of this type answers with when the user just presses Enter: the
// MB_DEFBUTTONn button of its set (the first when there is no such button).
int16_t DefaultAnswer(UINT type)
{
    const ButtonSet& set = ButtonsOf(type);
    const std::size_t which = (type & MB_DEFMASK) >> 8;
    return set.ids[which < set.count ? which : 0];
}

} // namespace

// An unknown type shows the OK button alone.
const ButtonSet& ButtonsOf(UINT type)
{
    const std::size_t kind = type & MB_TYPEMASK;
    return kButtonSets[kind < kButtonSets.size() ? kind : 0];
}

} // namespace win16::user

using namespace win16::user;

int16_t MessageBox(HWND owner, const char* text, const char* caption, UINT type)
{
    const HWND valid_owner = IsWindow(owner) ? owner : HWND{};
    auto& device = win16::backend::Current();
    const char* shown_text = text ? text : "";
    const char* shown_caption = caption ? caption : "Error";
    const int16_t default_answer = DefaultAnswer(type);
    if (device.DrawsMessageBoxes())
        return RunMessageBoxWindow(valid_owner, shown_text, shown_caption, type, default_answer);
    return device.ShowMessageBox(valid_owner, shown_text, shown_caption, type, default_answer);
}

// A beep is the display's business; the headless desktop is silent.
void MessageBeep(UINT)
{
    if (auto& device = win16::backend::Current(); device.HasDisplay())
        device.Beep();
}
