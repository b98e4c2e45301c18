// ReadDroppedFiles and the table's WM_DROPFILES: the files of a shell drop as TBN_DROP.
//
// The full path names go one after the other, each with its zero, into one global block, and
// their far addresses, in the shell's order, into another; both are freed as soon as the parent
// has handled the notification. The names of one drop must fit in a block that 16-bit offsets
// address, below 64 KB: the files whose names fit are reported, in order, and the first that
// does not fit ends the list, so the parent never finds a name cut short.
//
// A drop that reports no files is reported with no names: wData 0, lData 0 and the empty text.
// So is a drop whose blocks cannot be had: nothing is written through a block that is not
// there.
#include "gr1620/edit/drag_drop.h"

#include "win16/kernel.h"
#include "win16/shell.h"

#include <cstdint>

namespace gr1620::edit {
namespace {

constexpr UINT kFileCount = 0xFFFF;
constexpr DWORD kMaxBlockBytes = 0xFFFF;
constexpr DWORD kFarPointerBytes = 4;

// A locked GMEM_FIXED | GMEM_ZEROINIT block, unlocked and freed when it goes.
class DropBlock {
public:
    explicit DropBlock(DWORD bytes) : block_(GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, bytes))
    {
        if (!IsNullHandle(block_))
            far_ = GlobalLock(block_).Address();
    }
    ~DropBlock()
    {
        if (IsNullHandle(block_))
            return;
        if (far_ != 0)
            GlobalUnlock(block_);
        GlobalFree(block_);
    }
    DropBlock(const DropBlock&) = delete;
    DropBlock& operator=(const DropBlock&) = delete;

    DWORD Far() const { return far_; }

private:
    HGLOBAL block_;
    DWORD far_ = 0;
};

// How many of the drop's files are reported, and the bytes their names take, zeros included.
struct NameSpan {
    UINT files = 0;
    DWORD bytes = 0;
};

NameSpan NamesThatFit(HDROP drop)
{
    const UINT files = DragQueryFile(drop, kFileCount, nullptr, 0);
    NameSpan span;
    for (UINT i = 0; i < files; ++i) {
        const DWORD bytes = DWORD{DragQueryFile(drop, i, nullptr, 0)} + 1;
        const bool fits = span.bytes + bytes <= kMaxBlockBytes &&
                          (span.files + 1) * kFarPointerBytes <= kMaxBlockBytes;
        if (!fits)
            break;
        span.bytes += bytes;
        ++span.files;
    }
    return span;
}

} // namespace

void ReadDroppedFiles(const TABLEREC& rec, TBNOTIFY& nb, HDROP drop)
{
    const NameSpan span = NamesThatFit(drop);
    if (span.files == 0) {
        NotifyDrop(rec, nb, win16::FarPtr<LPSTR>(0), 0, {});
        return;
    }
    const DropBlock names(span.bytes);
    const DropBlock list(span.files * kFarPointerBytes);
    if (names.Far() == 0 || list.Far() == 0) {
        NotifyDrop(rec, nb, win16::FarPtr<LPSTR>(0), 0, {});
        return;
    }
    char* text = static_cast<char*>(win16::ResolveFar(names.Far(), span.bytes, "dropped names"));
    LPSTR* entries = win16::FarPtr<LPSTR>(list.Far()).Get(span.files, "dropped name list");
    DWORD offset = 0;
    for (UINT i = 0; i < span.files; ++i) {
        const UINT copied = DragQueryFile(drop, i, text + offset, span.bytes - offset);
        entries[i] = LPSTR(names.Far() + offset);
        offset += copied + 1;
    }
    NotifyDrop(rec, nb, win16::FarPtr<LPSTR>(list.Far()), static_cast<int16_t>(span.files),
               std::string_view(text));
}

LRESULT OnDropFiles(const TABLEREC& rec, TBNOTIFY& nb, WPARAM drop)
{
    const HDROP hDrop = WordToHandle<HDROP>(drop);
    ReadDroppedFiles(rec, nb, hDrop);
    if (!IsNullHandle(hDrop)) // a null handle holds nothing to give back
        DragFinish(hDrop);
    return 0;
}

} // namespace gr1620::edit
