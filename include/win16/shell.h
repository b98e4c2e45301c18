// SHELL: files dropped on windows.
//
// A window that takes dropped files says so with DragAcceptFiles (the WS_EX_ACCEPTFILES style).
// When the user drops files from the file manager on it, the window receives WM_DROPFILES with
// a drop handle in wParam: DragQueryFile reads the names (full paths, in the order they were
// dragged), DragQueryPoint the point of the drop, and DragFinish frees the handle, which belongs
// to the receiver until then.
//
// The file manager finds its target through two messages of USER: it asks the window under the
// pointer with WM_QUERYDROPOBJECT whether it takes the drop, and tells the window that does with
// WM_DROPOBJECT; an answer of DRAG_FILE to the latter asks for WM_DROPFILES. DefWindowProc
// answers both for a window with WS_EX_ACCEPTFILES, which is how DragAcceptFiles works; a window
// may answer them itself instead.
#pragma once

#include "win16/types.h"
#include "win16/user.h"

#include <cstddef>
#include <string>
#include <vector>

// WM_DROPOBJECT answers: post WM_DROPFILES ("FILE" in memory order), print the files ("PRNT").
constexpr DWORD DRAG_FILE = 0x454C4946;
constexpr DWORD DRAG_PRINT = 0x544E5250;

// DROPSTRUCT wFmt: what is dragged.
constexpr WORD DOF_EXECUTABLE = 0x8001;
constexpr WORD DOF_DOCUMENT = 0x8002;
constexpr WORD DOF_DIRECTORY = 0x8003;
constexpr WORD DOF_MULTIPLE = 0x8004;

#pragma pack(push, 1)
// What lParam of WM_QUERYDROPOBJECT and WM_DROPOBJECT points at (wParam of the query is
// nonzero when the point lies outside the client area of the window asked).
struct DROPSTRUCT {
    HWND hwndSource;     //  0  the window the drag comes from; 0 for the file manager
    HWND hwndSink;       //  2  the window asked
    WORD wFmt;           //  4  DOF_DOCUMENT for one file, DOF_MULTIPLE for several
    DWORD dwData;        //  6  far pointer to the names: each with its zero, an empty one last
    POINT ptDrop;        // 10  the point, client coordinates of hwndSink
    DWORD dwControlData; // 14  0
};
#pragma pack(pop)

static_assert(std::is_standard_layout_v<DROPSTRUCT> && std::is_trivially_copyable_v<DROPSTRUCT>);
static_assert(win16::LayoutIs<sizeof(DROPSTRUCT), 18>());
static_assert(win16::LayoutIs<offsetof(DROPSTRUCT, hwndSource), 0>());
static_assert(win16::LayoutIs<offsetof(DROPSTRUCT, hwndSink), 2>());
static_assert(win16::LayoutIs<offsetof(DROPSTRUCT, wFmt), 4>());
static_assert(win16::LayoutIs<offsetof(DROPSTRUCT, dwData), 6>());
static_assert(win16::LayoutIs<offsetof(DROPSTRUCT, ptDrop), 10>());
static_assert(win16::LayoutIs<offsetof(DROPSTRUCT, dwControlData), 14>());

void DragAcceptFiles(HWND hwnd, BOOL accept);
// index 0xFFFF: the number of files. A null buffer: the length of name `index`, without its
// zero. Otherwise at most cb - 1 bytes of the name and a zero are copied, and the bytes copied
// are the answer. 0 for an index past the last file or a handle that is no drop.
UINT DragQueryFile(HDROP drop, UINT index, char* buffer, UINT cb);
// The drop point in the client coordinates of the window dropped on; TRUE when it lies in the
// client area.
BOOL DragQueryPoint(HDROP drop, POINT* pt);
void DragFinish(HDROP drop);
