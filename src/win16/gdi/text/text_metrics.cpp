// Measuring text: GetTextExtent, GetTextExtentPoint, GetTextMetrics, GetTextFace.
#include "win16/gdi/text/text_runs.h"

#include <algorithm>
#include <cstring>

using namespace win16::gdi;

BOOL GetTextExtentPoint(HDC hdc, const char* text, int16_t count, SIZE* size)
{
    DC* dc = FindDC(hdc);
    if (!dc || !size || (count > 0 && !text))
        return FALSE;
    FontInstance& font = dc->Font();
    // A negative count is treated as 0, and a null pointer is accepted with it; the extent is then
    // 0 wide but still a full cell high.
    const std::string_view run(text ? text : "", static_cast<size_t>(std::max<int16_t>(count, 0)));
    size->cx = TruncateToInt16(RunWidth(font, run, nullptr));
    size->cy = font.Metrics().height;
    return TRUE;
}

// Packs the width in the low word and the height in the high word; 0 reports failure.
DWORD GetTextExtent(HDC hdc, const char* text, int16_t count)
{
    SIZE size{0, 0};
    if (!GetTextExtentPoint(hdc, text, count, &size))
        return 0;
    return MAKELONG(static_cast<WORD>(size.cx), static_cast<WORD>(size.cy));
}

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* tm)
{
    DC* dc = FindDC(hdc);
    if (!dc || !tm)
        return FALSE;
    *tm = TextMetricsOf(dc->FontObj());
    return TRUE;
}

int16_t GetTextFace(HDC hdc, int16_t count, char* face_name)
{
    DC* dc = FindDC(hdc);
    if (!dc || !face_name || count <= 0)
        return 0;
    const std::string& name = dc->Font().FaceName();
    // One byte is kept for the terminator, and the returned length excludes it: a count of 5 on
    // "DejaVu Sans" copies "Deja" and returns 4.
    const size_t n = std::min(name.size(), static_cast<size_t>(count - 1));
    std::memcpy(face_name, name.data(), n);
    face_name[n] = '\0';
    return static_cast<int16_t>(n);
}
