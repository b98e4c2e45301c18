// AnswerText and FillWithColour: the text of a cell answer, and a fill through the text path. See
// drawing.h.
#include "gr1620/core/drawing.h"

#include "win16/far.h"
#include "win16/gdi.h"

#include <algorithm>
#include <cstring>

namespace gr1620::core {

std::string_view AnswerText(const TBNOTIFY& nb)
{
    const DWORD address = nb.lpszText.Address();
    // ExtTextOut counts in 16 bits.
    const uint32_t available = std::min<uint32_t>(win16::FarBytesAvailable(address), 0xFFFF);
    if (available == 0)
        return {};
    const char* text = static_cast<const char*>(win16::ResolveFar(address, available, "cell text"));
    const void* end = std::memchr(text, 0, available);
    return {text, end ? static_cast<size_t>(static_cast<const char*>(end) - text) : available};
}

void FillWithColour(HDC hdc, const RECT& rc, COLORREF colour)
{
    const COLORREF previous = SetBkColor(hdc, colour);
    ExtTextOut(hdc, rc.left, rc.top, ETO_OPAQUE | ETO_CLIPPED, &rc, "", 0, nullptr);
    SetBkColor(hdc, previous);
}

} // namespace gr1620::core
