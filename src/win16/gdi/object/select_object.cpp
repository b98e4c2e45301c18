// SelectObject: pens, brushes, fonts and bitmaps into DCs, and regions as the clip.
#include "win16/gdi/dc/call_trace.h"
#include "win16/gdi/dc/dc.h"

namespace win16::gdi {
namespace {

// Swaps the DC's object of one kind for `obj` when `obj` is an object of that kind.
template <class Object, Handle H> H Swap(HDC hdc, H obj, H DCState::*field)
{
    DC* dc = FindDC(hdc);
    if (!dc || !Find<Object>(obj))
        return H{};
    if (Tracing(*dc))
        Record(*dc, "SelectObject", {{"object", HandleToWord(obj)}});
    const H previous = dc->state.*field;
    dc->state.*field = obj;
    return previous;
}

} // namespace
} // namespace win16::gdi

using namespace win16::gdi;

HPEN SelectObject(HDC hdc, HPEN pen)
{
    return Swap<PenObject>(hdc, pen, &DCState::pen);
}
HBRUSH SelectObject(HDC hdc, HBRUSH brush)
{
    return Swap<BrushObject>(hdc, brush, &DCState::brush);
}
HFONT SelectObject(HDC hdc, HFONT font)
{
    return Swap<FontObject>(hdc, font, &DCState::font);
}

HBITMAP SelectObject(HDC hdc, HBITMAP bitmap)
{
    DC* dc = FindDC(hdc);
    BitmapObject* b = Find<BitmapObject>(bitmap);
    if (!dc || !b || dc->dc_kind != DCKind::Memory)
        return HBITMAP{};
    // A bitmap is in one DC at a time; the default bitmap of new memory DCs is shared.
    if (const DC* holder = DCHoldingBitmap(bitmap); holder && holder != dc && !b->stock)
        return HBITMAP{};
    if (Tracing(*dc))
        Record(*dc, "SelectObject", {{"object", HandleToWord(bitmap)}});
    const HBITMAP previous = dc->state.bitmap;
    dc->state.bitmap = bitmap;
    RetargetMemoryDC(*dc);
    return previous;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ obj)
{
    const GdiObject* o = FindObject(HandleToWord(obj));
    if (!o)
        return HGDIOBJ{};
    switch (o->kind) {
    case ObjectKind::Pen: return HandleCast<HGDIOBJ>(SelectObject(hdc, HandleCast<HPEN>(obj)));
    case ObjectKind::Brush: return HandleCast<HGDIOBJ>(SelectObject(hdc, HandleCast<HBRUSH>(obj)));
    case ObjectKind::Font: return HandleCast<HGDIOBJ>(SelectObject(hdc, HandleCast<HFONT>(obj)));
    case ObjectKind::Bitmap:
        return HandleCast<HGDIOBJ>(SelectObject(hdc, HandleCast<HBITMAP>(obj)));
    case ObjectKind::Region:
        // Windows answers with the region's complexity in place of a handle.
        return WordToHandle<HGDIOBJ>(static_cast<WORD>(SelectClipRgn(hdc, HandleCast<HRGN>(obj))));
    case ObjectKind::DC: break;
    }
    return HGDIOBJ{};
}
