// MessageBox and MessageBeep. The backend shows the box: a headless desktop records it and
// answers at once, a display runs a real modal box.
#include "win16/backend/backend.h"
#include "win16/user.h"

#include <array>

namespace win16::user {
namespace {

struct ButtonSet {
    std::array<int16_t, 3> ids;
    std::size_t count;
};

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
    const std::size_t kind = type & MB_TYPEMASK;
    const ButtonSet& set = kButtonSets[kind < kButtonSets.size() ? kind : 0];
    const std::size_t which = (type & MB_DEFMASK) >> 8;
    return set.ids[which < set.count ? which : 0];
}

} // namespace
} // namespace win16::user

int16_t MessageBox(HWND owner, const char* text, const char* caption, UINT type)
{
    const HWND valid_owner = IsWindow(owner) ? owner : HWND{};
    return win16::backend::Current().ShowMessageBox(valid_owner, text ? text : "",
                                                    caption ? caption : "Error", type,
                                                    win16::user::DefaultAnswer(type));
}

// A beep is the display's business; the headless desktop is silent.
void MessageBeep(UINT) {}
