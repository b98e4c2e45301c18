// win16::shell::DropFiles: the file manager's side of a drop.
//
// The windows asked are the deepest shown, enabled window under the point and then its
// ancestors up to its top-level window, each with a DROPSTRUCT naming it as the sink and the
// point in its client coordinates. The first that answers WM_QUERYDROPOBJECT with nonzero is
// the target; nothing happens when none does. The names travel in far memory for the messages;
// the drop handle that WM_DROPFILES carries is a block of its own, the receiver's to free.
#include "win16/shell/drop_block.h"

#include "win16/host.h"
#include "win16/user/message/far_memory.h"
#include "win16/user/window/window.h"

#include <cstring>

namespace win16::shell {
namespace {

using user::Window;

// Points the record at a window; answers whether the point lies outside its client area.
bool Aim(DROPSTRUCT& ds, const Window& w, POINT screen)
{
    ds.hwndSink = w.hwnd_;
    ds.ptDrop = {TruncateToInt16(screen.x - w.client_box_.left),
                 TruncateToInt16(screen.y - w.client_box_.top)};
    return !user::BoxHolds(w.client_box_, screen.x, screen.y);
}

} // namespace

bool DropFiles(POINT screen, const std::vector<std::string>& paths)
{
    if (paths.empty())
        return false;
    const std::string names = PackedNames(paths);
    if (names.size() + sizeof(DropHeader) > kMaxSegmentSize)
        return false;
    const user::FarScratch far_names(static_cast<uint32_t>(names.size()), "dropped names");
    std::memcpy(far_names.Host(), names.data(), names.size());
    const user::FarScratch far_record(sizeof(DROPSTRUCT), "DROPSTRUCT");
    DROPSTRUCT& ds = far_record.As<DROPSTRUCT>();
    ds.wFmt = paths.size() > 1 ? DOF_MULTIPLE : DOF_DOCUMENT;
    ds.dwData = far_names.Far();

    HWND sink{};
    bool non_client = false;
    for (HWND h = user::WindowAtPoint(user::DesktopHandle(), screen); !IsNullHandle(h);) {
        const Window* w = user::LookupWindow(h);
        non_client = Aim(ds, *w, screen);
        const HWND next = w->IsChild() ? w->parent_ : HWND{};
        if (SendMessage(h, WM_QUERYDROPOBJECT, non_client ? 1 : 0, AsLong(far_record.Far()))) {
            sink = h;
            break;
        }
        if (!IsWindow(h) || !IsWindow(next))
            return false;
        h = next;
    }
    const Window* w = user::LookupWindow(sink);
    if (!w)
        return false;
    non_client = Aim(ds, *w, screen);
    const POINT pt = ds.ptDrop;
    if (AsDword(SendMessage(sink, WM_DROPOBJECT, 0, AsLong(far_record.Far()))) != DRAG_FILE ||
        !IsWindow(sink))
        return false;
    const HDROP drop = MakeDrop(paths, pt, non_client);
    if (IsNullHandle(drop))
        return false;
    if (!PostMessage(sink, WM_DROPFILES, HandleToWord(drop), 0)) {
        DragFinish(drop);
        return false;
    }
    return true;
}

} // namespace win16::shell
