// OpenClipboard, CloseClipboard, EmptyClipboard, SetClipboardData, GetClipboardData,
// IsClipboardFormatAvailable, GetClipboardOwner.
//
// Ownership of the data. A handle given to SetClipboardData belongs to the clipboard from then
// on: a global block for most formats, a GDI object for the bitmap and palette formats. The
// clipboard frees it when the format is set again, when the clipboard is emptied and when the
// desktop ends; GetClipboardData lends it out, for reading while the clipboard is open.
//
// Text is kept in the form it was given. Asking for CF_OEMTEXT when only CF_TEXT is held (or the
// other way round) converts the text into a new block, which the clipboard keeps beside the
// original.
//
// The host's clipboard. New text on the platform's clipboard goes to the backend when the
// clipboard is closed, so that other programs of the host can paste it. Text another program put
// on the host's clipboard since then replaces the platform's content when an application next
// opens the clipboard or asks what it holds: the owner is told (WM_DESTROYCLIPBOARD), and the
// clipboard, owned by nobody, holds that text as CF_TEXT.
#include "win16/user/clipboard/clipboard.h"

#include "win16/backend/backend.h"
#include "win16/gdi.h"
#include "win16/user/clipboard/host_clipboard.h"
#include "win16/user/clipboard/oem_text.h"
#include "win16/user/desktop/desktop_lifetime.h"
#include "win16/user/message/far_memory.h"
#include "win16/user/window/window.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace win16::user {
namespace {

struct ClipboardData {
    UINT format = 0;
    HANDLE handle{};
    bool converted = false; // made from the other text format
};

struct Clipboard {
    bool open = false;
    HWND opener{}; // may be null: the clipboard is open for the task
    HWND owner{};
    std::vector<ClipboardData> data; // in the order the formats were set
    bool text_changed = false;       // since it was opened: for the host's clipboard
};

Clipboard& Board()
{
    static Clipboard board;
    return board;
}

bool IsGdiFormat(UINT format)
{
    return format == CF_BITMAP || format == CF_DSPBITMAP || format == CF_PALETTE ||
           (format >= CF_GDIOBJFIRST && format <= CF_GDIOBJLAST);
}

void Free(const ClipboardData& d)
{
    if (IsGdiFormat(d.format))
        DeleteObject(HandleCast<HGDIOBJ>(d.handle));
    else
        GlobalFree(HandleCast<HGLOBAL>(d.handle));
}

void FreeAll()
{
    for (const ClipboardData& d : Board().data)
        Free(d);
    Board().data.clear();
}

ClipboardData* Find(UINT format)
{
    auto& data = Board().data;
    const auto it = std::find_if(data.begin(), data.end(),
                                 [format](const ClipboardData& d) { return d.format == format; });
    return it == data.end() ? nullptr : &*it;
}

bool IsTextFormat(UINT format)
{
    return format == CF_TEXT || format == CF_OEMTEXT;
}

UINT OtherTextFormat(UINT format)
{
    return format == CF_TEXT ? CF_OEMTEXT : CF_TEXT;
}

// The text of one of the two text formats made from the other, kept with the rest.
HANDLE ConvertedText(UINT format)
{
    const ClipboardData* source = Find(OtherTextFormat(format));
    if (!source)
        return HANDLE{};
    const std::string text = ReadBlockText(HandleCast<HGLOBAL>(source->handle));
    const HANDLE made = HandleCast<HANDLE>(
        NewTextBlock(format == CF_TEXT ? OemToAnsiText(text) : AnsiToOemText(text)));
    if (!IsNullHandle(made))
        Board().data.push_back({format, made, true});
    return made;
}

bool IsValidData(UINT format, HANDLE handle)
{
    if (IsGdiFormat(format))
        return GetObject(HandleCast<HGDIOBJ>(handle), 0, nullptr) != 0;
    return GlobalSize(HandleCast<HGLOBAL>(handle)) != 0;
}

// The text held, in CF_TEXT's form, if there is any.
std::optional<std::string> HeldText()
{
    if (const ClipboardData* text = Find(CF_TEXT))
        return ReadBlockText(HandleCast<HGLOBAL>(text->handle));
    if (const ClipboardData* oem = Find(CF_OEMTEXT))
        return OemToAnsiText(ReadBlockText(HandleCast<HGLOBAL>(oem->handle)));
    return std::nullopt;
}

void PublishText()
{
    if (!std::exchange(Board().text_changed, false))
        return;
    if (const std::optional<std::string> text = HeldText())
        backend::Current().PublishClipboardText(HostTextFromAnsi(*text));
}

void TakeHostClipboard()
{
    const std::optional<std::string> text = backend::Current().TakeHostClipboardText();
    if (!text)
        return;
    const HANDLE block = HandleCast<HANDLE>(NewTextBlock(AnsiFromHostText(*text)));
    if (IsNullHandle(block))
        return;
    const HWND old_owner = Board().owner;
    if (!IsNullHandle(old_owner))
        SendMessage(old_owner, WM_DESTROYCLIPBOARD, 0, 0);
    FreeAll();
    Board().owner = HWND{};
    Board().data.push_back({CF_TEXT, block, false});
}

} // namespace

void ForgetClipboardWindowsIn(HWND root)
{
    Clipboard& b = Board();
    if (IsSelfOrDescendant(root, b.owner))
        b.owner = HWND{};
    if (b.open && !IsNullHandle(b.opener) && IsSelfOrDescendant(root, b.opener)) {
        b.open = false;
        b.opener = HWND{};
    }
}

void ResetClipboard()
{
    FreeAll();
    Board() = {};
}

} // namespace win16::user

using namespace win16::user;

// Another window's open clipboard refuses; the window that has it open may open it again.
BOOL OpenClipboard(HWND hwnd)
{
    Clipboard& b = Board();
    if (!IsNullHandle(hwnd) && !IsWindow(hwnd))
        return FALSE;
    if (b.open && b.opener != hwnd)
        return FALSE;
    b.open = true;
    b.opener = hwnd;
    TakeHostClipboard();
    return TRUE;
}

BOOL CloseClipboard()
{
    Clipboard& b = Board();
    if (!b.open)
        return FALSE;
    b.open = false;
    b.opener = HWND{};
    PublishText();
    return TRUE;
}

// The owner hears that its data goes before the blocks are freed; the opener owns the empty
// clipboard.
BOOL EmptyClipboard()
{
    if (!Board().open)
        return FALSE;
    const HWND old_owner = Board().owner;
    if (!IsNullHandle(old_owner))
        SendMessage(old_owner, WM_DESTROYCLIPBOARD, 0, 0);
    FreeAll();
    Clipboard& b = Board();
    b.owner = b.open ? b.opener : HWND{};
    b.text_changed = true;
    return TRUE;
}

// The clipboard must be open; it need not have been emptied. A null handle (rendering on
// request, which this clipboard does not do) or one that names no block is refused, and the
// caller keeps what it passed.
HANDLE SetClipboardData(UINT format, HANDLE data)
{
    if (!Board().open || format == 0 || IsNullHandle(data) || !IsValidData(format, data))
        return HANDLE{};
    if (ClipboardData* held = Find(format)) {
        if (held->handle != data)
            Free(*held);
        *held = {format, data, false};
    } else {
        Board().data.push_back({format, data, false});
    }
    if (IsTextFormat(format))
        Board().text_changed = true;
    // New text replaces what was converted from the old text.
    std::erase_if(Board().data, [&](const ClipboardData& d) {
        if (!d.converted || !IsTextFormat(format) || d.format == format)
            return false;
        Free(d);
        return true;
    });
    return data;
}

HANDLE GetClipboardData(UINT format)
{
    if (!Board().open)
        return HANDLE{};
    if (const ClipboardData* held = Find(format))
        return held->handle;
    return IsTextFormat(format) ? ConvertedText(format) : HANDLE{};
}

BOOL IsClipboardFormatAvailable(UINT format)
{
    TakeHostClipboard();
    if (Find(format))
        return TRUE;
    return IsTextFormat(format) && Find(OtherTextFormat(format)) ? TRUE : FALSE;
}

HWND GetClipboardOwner()
{
    const HWND owner = Board().owner;
    return IsWindow(owner) ? owner : HWND{};
}
