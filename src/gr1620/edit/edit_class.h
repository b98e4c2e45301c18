// The edit class "TAV_Edit": a single-line edit whose text is shaped by an input mask (mask.h),
// with a grey prompt where nothing is typed yet and navigation keys reported to the parent as
// exit keys. The grid registers it beside its own class for every instance.
#pragma once

#include "win16/types.h"

namespace gr1620::edit {

// Registers "TAV_Edit" for the instance; RegisterClass's answer (0 when it is registered already
// for that instance, or cannot be).
ATOM RegisterEditClass(HINSTANCE instance);

LRESULT EditWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

} // namespace gr1620::edit
