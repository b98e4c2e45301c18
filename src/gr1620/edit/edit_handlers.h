// The handlers of EditWndProc, by the file that owns them. Each works on the record of its own
// window, found by the procedure before the call.
#pragma once

#include "gr1620.h"

#include "win16/types.h"

namespace gr1620::edit {

// edit_create.cpp: the record's life and the font.
LRESULT OnNcCreate(HWND hwnd);
LRESULT OnCreate(EDITREC& rec, HWND hwnd);
LRESULT OnNcDestroy(HWND hwnd);
LRESULT OnSetFont(EDITREC& rec, HWND hwnd, WPARAM font);

// edit_text.cpp: the text, the prompt and the mask.
LRESULT OnSetText(EDITREC& rec, HWND hwnd, LPARAM text);
LRESULT OnSetPrompt(EDITREC& rec, HWND hwnd, LPARAM prompt);
LRESULT OnSetMask(EDITREC& rec, HWND hwnd, LPARAM mask);
// WM_GETTEXT, TEM_GETPROMPT and TEM_GETMASK: the whole string or nothing.
LRESULT CopyOut(const char* string, WPARAM size, LPARAM buffer);

// edit_focus.cpp
LRESULT OnSetFocus(EDITREC& rec, HWND hwnd);
LRESULT OnKillFocus(EDITREC& rec, HWND hwnd);

// edit_paint.cpp: painting, the caret's place, and what painting uses.
LRESULT OnPaint(EDITREC& rec, HWND hwnd);
void PlaceCaret(const EDITREC& rec, HWND hwnd);
LRESULT OnSetMargin(EDITREC& rec, WPARAM pixels);
LRESULT OnSetTextColor(EDITREC& rec, LPARAM colour);
LRESULT OnSetBkColor(EDITREC& rec, LPARAM colour);

// edit_keys.cpp: the keyboard and the selection it makes.
enum class Extend : uint8_t { No, Yes };
void UpdateSelection(EDITREC& rec, Extend extend);
LRESULT OnGetDlgCode(const EDITREC& rec, WPARAM vk);
LRESULT OnKeyDown(EDITREC& rec, HWND hwnd, WPARAM vk, LPARAM lParam);
LRESULT OnChar(EDITREC& rec, HWND hwnd, WPARAM c);
LRESULT OnGetExitKey(const EDITREC& rec);

// edit_mouse.cpp
LRESULT OnSetCursor();
LRESULT OnMouseMove(EDITREC& rec, HWND hwnd, LPARAM lParam);
LRESULT OnLButtonDown(EDITREC& rec, HWND hwnd);
LRESULT OnLButtonUp(EDITREC& rec);
LRESULT OnMouseActivate(EDITREC& rec, HWND hwnd);

} // namespace gr1620::edit
