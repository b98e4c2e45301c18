// The clipboard as window destruction sees it.
#pragma once

#include "win16/user.h"

namespace win16::user {

// The windows of root's subtree are being destroyed: one of them that owns the clipboard owns it
// no more (its data stays), and one that has it open closes it.
void ForgetClipboardWindowsIn(HWND root);

} // namespace win16::user
