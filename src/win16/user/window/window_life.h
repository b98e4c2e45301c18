// Steps of a window's life that several calls share.
#pragma once

#include "win16/user.h"

namespace win16::user {

enum class ParentNotify { Yes, No };

// The whole of DestroyWindow for a window that exists and is not being destroyed yet; a window
// refused by WM_CREATE is destroyed without telling its parent, which never heard of it.
void DestroyWindowTree(HWND hwnd, ParentNotify notify);
// WM_SIZE (the window's state, client size) then WM_MOVE (client origin in the parent's client
// coordinates), as a window gets them when it first takes its place.
void SendSizeAndMove(HWND hwnd);
// The current WM_SIZE and WM_MOVE parameters of a window.
LPARAM SizeParam(HWND hwnd);
LPARAM MoveParam(HWND hwnd);

} // namespace win16::user
