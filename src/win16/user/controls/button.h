// The "Button" class: push buttons (BS_PUSHBUTTON, BS_DEFPUSHBUTTON).
//
// A press of the left button captures the mouse and takes the focus; the button shows pressed
// while the pointer stays over it, and a release over it sends BN_CLICKED to the parent (a
// release elsewhere sends nothing). Space does the same from the keyboard: the button shows
// pressed while the key is down, and its release clicks. The other button styles behave as push
// buttons.
//
//   button_proc.cpp    the window procedure and the pressed state
//   button_paint.cpp   the raised face, the pressed face, the text and the focus rectangle
#pragma once

#include "win16/user.h"
#include "win16/user/controls/controls.h"

#include <cstddef>

namespace win16::user {

#pragma pack(push, 1)
struct ButtonRecord {
    WORD state; // 0  BST_PUSHED, BST_FOCUS, kButtonMouseDown, kButtonSpaceDown
    HFONT font; // 2  null: the system font
};
#pragma pack(pop)

static_assert(std::is_trivially_copyable_v<ButtonRecord>);
static_assert(LayoutIs<sizeof(ButtonRecord), 4>());
static_assert(LayoutIs<offsetof(ButtonRecord, state), 0>());
static_assert(LayoutIs<offsetof(ButtonRecord, font), 2>());

// The left button went down over the button and is still held.
constexpr WORD kButtonMouseDown = 0x0040;
// Space went down while the button had the focus and is still held.
constexpr WORD kButtonSpaceDown = 0x0080;

bool IsDefaultButton(HWND hwnd);
void PaintButton(HWND hwnd, HDC hdc);
void RedrawButton(HWND hwnd);

} // namespace win16::user
