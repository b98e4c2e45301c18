// The GDI object table: pens, brushes, fonts, bitmaps, regions and DCs behind 16-bit handles.
//
// The table is the only owner of the objects; everyone else holds handles and looks them up
// again when needed. Handles start above the values 1 to 21 that stand for system-colour
// brushes (COLOR_x + 1), step by 4, and a freed handle is reused only when no fresh one is left,
// so a stale handle keeps failing for as long as possible instead of naming a new object.
#pragma once

#include "win16/gdi.h"
#include "win16/gdi/raster/surface.h"
#include "win16/gdi/region/region.h"

#include <functional>
#include <memory>

namespace win16::gdi {

class FontInstance;

enum class ObjectKind : uint8_t { Pen, Brush, Font, Bitmap, Region, DC };

struct GdiObject {
    explicit GdiObject(ObjectKind k) : kind(k) {}
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    virtual ~GdiObject() = default;

    const ObjectKind kind;
    bool stock = false; // never deleted
};

template <ObjectKind K> struct ObjectOf : GdiObject {
    static constexpr ObjectKind kKind = K;
    ObjectOf() : GdiObject(K) {}
};

struct PenObject final : ObjectOf<ObjectKind::Pen> {
    LOGPEN log{};
};

struct BrushObject final : ObjectOf<ObjectKind::Brush> {
    LOGBRUSH log{};
};

struct FontObject final : ObjectOf<ObjectKind::Font> {
    LOGFONT log{};
    FontInstance* instance = nullptr; // realized at first use; shared, never owned
};

struct BitmapObject final : ObjectOf<ObjectKind::Bitmap> {
    Surface surface;
};

struct RegionObject final : ObjectOf<ObjectKind::Region> {
    Region region;
};

// Adds an object; 0 when the table is full.
WORD AddObject(std::unique_ptr<GdiObject> object);
GdiObject* FindObject(WORD handle);
std::unique_ptr<GdiObject> RemoveObject(WORD handle);
void ForEachObject(ObjectKind kind, const std::function<void(WORD, GdiObject&)>& f);

template <class T> T* Find(WORD handle)
{
    GdiObject* o = FindObject(handle);
    return o && o->kind == T::kKind ? static_cast<T*>(o) : nullptr;
}
template <class T, Handle H> T* Find(H handle)
{
    return Find<T>(HandleToWord(handle));
}

template <Handle H, class T> H AddTyped(std::unique_ptr<T> object)
{
    return WordToHandle<H>(AddObject(std::move(object)));
}

// The region of a region object; null for a handle that names none.
inline Region* RegionOf(HRGN rgn)
{
    RegionObject* r = Find<RegionObject>(rgn);
    return r ? &r->region : nullptr;
}

// The 1 x 1 monochrome bitmap that every new memory DC holds.
HBITMAP DefaultBitmap();
HPEN StockPen(int16_t index);
HBRUSH StockBrush(int16_t index);
HFONT StockFont(int16_t index);

} // namespace win16::gdi
