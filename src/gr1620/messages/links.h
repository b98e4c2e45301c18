// The link, hook and edit-window messages: how a grid meets the windows around it.
//
//   heading bars   TBM_LINKHEADING, TBM_GETHEADING, TBM_ENABLECOLRESIZE
//   notifications  TBM_SETNOTIFYWND, TBM_SETHOOK
//   drops          TBM_SETACCEPTDROPS
//   edit window    TBM_GETEDITWND (also WM_USER+200), TBM_GETEDITTEXT, TBM_SETEDITTEXT
//
// Results are 32 bits: handles zero-extended, switches as stored, the edit window's answers
// unchanged.
#pragma once

#include "gr1620.h"

#include "win16/types.h"

namespace gr1620::messages {

LRESULT OnLinkHeading(TABLEREC& rec, WPARAM which, LPARAM bar);
LRESULT OnGetHeading(const TABLEREC& rec, WPARAM which);
LRESULT OnEnableColResize(const TABLEREC& rec, WPARAM on);

LRESULT OnSetNotifyWnd(TABLEREC& rec, WPARAM window);
LRESULT OnSetHook(TABLEREC& rec, WPARAM on);
LRESULT OnSetAcceptDrops(TABLEREC& rec, WPARAM on);

LRESULT OnGetEditWnd(const TABLEREC& rec);
LRESULT OnGetEditText(const TABLEREC& rec, WPARAM size, LPARAM buffer);
LRESULT OnSetEditText(const TABLEREC& rec, WPARAM wParam, LPARAM text);

} // namespace gr1620::messages
