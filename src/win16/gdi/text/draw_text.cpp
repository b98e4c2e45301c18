// DrawText: formatted text in a rectangle.
//
// The text is cut into lines at line breaks (CR LF, LF or CR each count as one) unless
// DT_SINGLELINE, and with DT_WORDBREAK also at spaces where a line would pass the rectangle's
// right edge; a word longer than the whole width stays on a line of its own, unbroken. Lines are
// tmHeight apart from the top, each aligned left, centred or right; a single line may instead be
// centred vertically or put at the bottom. "&x" underlines x and "&&" is "&" unless
// DT_NOPREFIX. DT_EXPANDTABS sets tab stops every eight average character widths. The text is
// clipped to the rectangle unless DT_NOCLIP; DT_CALCRECT only measures. The DC's colours and
// background mode apply; its text alignment and current position do not.
#include "win16/gdi/dc/call_trace.h"
#include "win16/gdi/text/text_runs.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using namespace win16::gdi;

namespace {

constexpr int32_t kTabColumns = 8;

// A line as it is drawn: its bytes with the prefixes taken out, the advance of each byte (tabs
// expanded), and which bytes are underlined.
struct Line {
    std::string text;
    std::vector<int16_t> advances;
    std::vector<size_t> underlined;
    int32_t width = 0;
};

struct Paragraph {
    std::string text;
    std::vector<bool> underlined;
};

std::vector<std::string_view> SplitAtBreaks(std::string_view text, UINT format)
{
    std::vector<std::string_view> paragraphs;
    if (format & DT_SINGLELINE) {
        paragraphs.push_back(text);
        return paragraphs;
    }
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        paragraphs.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // A break at the very end does not start another line.
    if (start < text.size() || paragraphs.empty())
        paragraphs.push_back(text.substr(start));
    return paragraphs;
}

Paragraph TakePrefixes(std::string_view text, UINT format)
{
    Paragraph p;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool prefix = !(format & DT_NOPREFIX) && text[i] == '&';
        if (!prefix) {
            p.text += text[i];
            p.underlined.push_back(false);
            continue;
        }
        if (i + 1 >= text.size())
            break; // a lone '&' at the end shows nothing
        ++i;
        p.text += text[i];
        p.underlined.push_back(text[i] != '&');
    }
    return p;
}

// The advances of a stretch of a paragraph, with tab stops counted from its start.
std::vector<int16_t> AdvancesOf(FontInstance& font, std::string_view text, UINT format)
{
    const int32_t tab = kTabColumns * std::max<int32_t>(1, font.Metrics().ave_char_width);
    std::vector<int16_t> advances;
    int32_t x = 0;
    for (char c : text) {
        int32_t a = font.Advance(static_cast<uint8_t>(c));
        if (c == '\t' && (format & DT_EXPANDTABS))
            a = tab - x % tab;
        advances.push_back(static_cast<int16_t>(a));
        x += a;
    }
    return advances;
}

Line MakeLine(FontInstance& font, const Paragraph& p, size_t begin, size_t end, UINT format)
{
    Line line;
    line.text = p.text.substr(begin, end - begin);
    line.advances = AdvancesOf(font, line.text, format);
    for (size_t i = begin; i < end; ++i) {
        if (p.underlined[i])
            line.underlined.push_back(i - begin);
    }
    for (int16_t a : line.advances)
        line.width += a;
    return line;
}

// Greedy breaking at spaces: as many words as fit, and at least one.
void WrapParagraph(FontInstance& font, const Paragraph& p, int32_t max_width, UINT format,
                   std::vector<Line>& lines)
{
    const std::string& text = p.text;
    const std::vector<int16_t> advances = AdvancesOf(font, text, format);
    constexpr size_t kNone = std::string::npos;
    size_t start = 0;
    while (true) {
        size_t last_space = kNone; // a line could end before it
        int32_t width = 0;         // of text[start, i)
        size_t i = start;
        for (; i < text.size(); ++i) {
            if (text[i] == ' ') {
                if (width > max_width && last_space != kNone)
                    break;
                last_space = i;
                if (width > max_width)
                    break; // one word wider than the line: it stays whole
            }
            width += advances[i];
        }
        const bool rest_fits = i == text.size() && (width <= max_width || last_space == kNone);
        const size_t end = rest_fits ? text.size() : last_space;
        size_t line_end = end;
        while (line_end > start && text[line_end - 1] == ' ')
            --line_end;
        lines.push_back(MakeLine(font, p, start, line_end, format));
        start = end;
        while (start < text.size() && text[start] == ' ')
            ++start;
        if (start >= text.size())
            return;
    }
}

std::vector<Line> LayOut(FontInstance& font, std::string_view text, const RECT& rc, UINT format)
{
    std::vector<Line> lines;
    const bool wrap = (format & DT_WORDBREAK) && !(format & DT_SINGLELINE);
    for (std::string_view paragraph_text : SplitAtBreaks(text, format)) {
        const Paragraph p = TakePrefixes(paragraph_text, format);
        if (wrap)
            WrapParagraph(font, p, rc.right - rc.left, format, lines);
        else
            lines.push_back(MakeLine(font, p, 0, p.text.size(), format));
    }
    return lines;
}

int32_t LineLeft(const RECT& rc, const Line& line, UINT format)
{
    if (format & DT_CENTER)
        return rc.left + (rc.right - rc.left - line.width) / 2;
    if (format & DT_RIGHT)
        return rc.right - line.width;
    return rc.left;
}

void DrawLines(DC& dc, const std::vector<Line>& lines, const RECT& rc, UINT format,
               int32_t line_height)
{
    FontObject& font_object = dc.FontObj();
    FontInstance& font = RealizeFont(font_object);
    TextPaint paint = TextPaintOf(dc);
    if (!(format & DT_NOCLIP))
        paint.limit = dc.ToDevice(BoxFromRect(rc));
    int32_t top = rc.top;
    if ((format & DT_SINGLELINE) && (format & DT_VCENTER))
        top = rc.top + (rc.bottom - rc.top - line_height) / 2;
    else if ((format & DT_SINGLELINE) && (format & DT_BOTTOM))
        top = rc.bottom - line_height;
    for (const Line& line : lines) {
        const int32_t left = dc.DeviceX(LineLeft(rc, line, format));
        const int32_t device_top = dc.DeviceY(top);
        PaintRun(dc, font_object, line.text, line.advances.data(), left, device_top, paint);
        for (size_t i : line.underlined) {
            int32_t x = left;
            for (size_t k = 0; k < i; ++k)
                x += line.advances[k];
            PaintUnderline(dc, font, x, x + line.advances[i], device_top, paint);
        }
        top += line_height;
    }
}

} // namespace

int16_t DrawText(HDC hdc, const char* text, int16_t count, RECT* rc, UINT format)
{
    DC* dc = FindDC(hdc);
    if (!dc || !rc || (count != 0 && !text))
        return 0;
    const size_t length = count < 0 ? std::strlen(text) : static_cast<size_t>(count);
    const std::string_view run(text ? text : "", length);
    if (Tracing(*dc))
        Record(*dc, "DrawText", {{"format", format}, {"count", count}}, rc, run);
    if (run.empty()) {
        if (format & DT_CALCRECT)
            *rc = {rc->left, rc->top, rc->left, rc->top};
        return 0;
    }
    FontInstance& font = dc->Font();
    const FaceMetrics& m = font.Metrics();
    const int32_t line_height = m.height + ((format & DT_EXTERNALLEADING) ? m.external_leading : 0);
    const std::vector<Line> lines = LayOut(font, run, *rc, format);
    const int32_t height = static_cast<int32_t>(lines.size()) * line_height;
    if (format & DT_CALCRECT) {
        // One line: the rectangle shrinks or grows to it. Several: the width stays, the bottom
        // follows the last line.
        if (lines.size() == 1)
            rc->right = TruncateToInt16(rc->left + lines.front().width);
        rc->bottom = TruncateToInt16(rc->top + height);
        return TruncateToInt16(height);
    }
    DrawLines(*dc, lines, *rc, format, line_height);
    return TruncateToInt16(height);
}
