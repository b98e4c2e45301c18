// The DC records: creation, the clip, the selected font, and memory DCs (CreateCompatibleDC,
// DeleteDC).
#include "win16/gdi/dc/dc.h"

#include "win16/gdi/dc/call_trace.h"

#include <algorithm>
#include <memory>

namespace win16::gdi {
namespace {

// Released DCs, kept to be made again: the window manager makes and releases a DC for every
// GetDC and BeginPaint, and a paint should not cost an allocation. As many as there are common
// window DCs, plus the screen's.
constexpr size_t kSpareDCs = 6;

std::vector<std::unique_ptr<DC>>& SpareDCs()
{
    static std::vector<std::unique_ptr<DC>> spare;
    return spare;
}

// A DC as made new, from the spares when there is one.
std::unique_ptr<DC> FreshDC()
{
    std::vector<std::unique_ptr<DC>>& spare = SpareDCs();
    if (spare.empty())
        return std::make_unique<DC>();
    std::unique_ptr<DC> dc = std::move(spare.back());
    spare.pop_back();
    // Rebuilding the object in place reuses its memory while clearing the saved states, clip and
    // flags of its former use.
    std::destroy_at(dc.get());
    std::construct_at(dc.get());
    return dc;
}

// The live DCs, so that questions about selections look at DCs only, not the whole table.
std::vector<HDC>& LiveDCs()
{
    static std::vector<HDC> dcs;
    return dcs;
}

// Leaves the bitmap unset; CreateCompatibleDC selects one for memory DCs.
DCState DefaultState()
{
    DCState s;
    s.pen = StockPen(BLACK_PEN);
    s.brush = StockBrush(WHITE_BRUSH);
    s.font = StockFont(SYSTEM_FONT);
    return s;
}

bool StateHolds(const DCState& s, WORD handle)
{
    return HandleToWord(s.pen) == handle || HandleToWord(s.brush) == handle ||
           HandleToWord(s.font) == handle || HandleToWord(s.bitmap) == handle;
}

} // namespace

// Intersects the target's bounds with the visible region, the paint region and the application's
// clip, and keeps the result until InvalidateClip. Screen DCs also rebuild it when the screen
// generation has moved on. The returned reference shows the new region after a rebuild.
const Region& DC::Clip()
{
    if (target->is_screen && screen_generation_ != ScreenGeneration()) {
        screen_generation_ = ScreenGeneration();
        clip_valid_ = false;
    }
    if (clip_valid_)
        return clip_;
    clip_ = Region(target->Bounds());
    if (visible)
        clip_.Intersect(*visible);
    if (paint)
        clip_.Intersect(*paint);
    if (state.clip) {
        // The application's clip is stored relative to the DC's origin, so a copy is shifted: with
        // the origin at x 100, an edge at 10 lands at 110.
        Region app = *state.clip;
        clip_.Intersect(app.Offset(origin.x, origin.y));
    }
    clip_valid_ = true;
    return clip_;
}

FontObject& DC::FontObj()
{
    // A font handle that no longer resolves falls back to the system font, so callers always get
    // an object.
    if (FontObject* f = Find<FontObject>(state.font))
        return *f;
    return *Find<FontObject>(StockFont(SYSTEM_FONT));
}

FontInstance& DC::Font()
{
    return RealizeFont(FontObj());
}

DC* FindDC(HDC hdc)
{
    return Find<DC>(hdc);
}

HDC AddDC(DCKind kind, Surface* target)
{
    std::unique_ptr<DC> dc = FreshDC();
    dc->dc_kind = kind;
    dc->target = target;
    dc->state = DefaultState();
    // The object table takes ownership below, so this pointer is kept to finish the setup. If no
    // handle could be made, it must not be used.
    DC* raw = dc.get();
    const HDC hdc = AddTyped<HDC>(std::move(dc));
    if (IsNullHandle(hdc))
        return hdc;
    raw->handle = hdc;
    raw->traced = TracingAll();
    LiveDCs().push_back(hdc);
    return hdc;
}

void RemoveDC(HDC hdc)
{
    std::vector<HDC>& dcs = LiveDCs();
    // The handle leaves the live list before its object goes, which lets the searches below use
    // FindDC's result without a null test.
    dcs.erase(std::remove(dcs.begin(), dcs.end(), hdc), dcs.end());
    std::unique_ptr<GdiObject> object = RemoveObject(HandleToWord(hdc));
    std::vector<std::unique_ptr<DC>>& spare = SpareDCs();
    if (object && object->kind == ObjectKind::DC && spare.size() < kSpareDCs) {
        // Room is reserved before release() gives up ownership, so adding the entry cannot fail
        // and leak the DC. Once the spares are full, the DC is simply freed.
        spare.reserve(kSpareDCs);
        spare.emplace_back(static_cast<DC*>(object.release()));
    }
}

bool IsSelectedInAnyDC(WORD handle)
{
    for (HDC hdc : LiveDCs()) {
        const DC* dc = FindDC(hdc);
        if (StateHolds(dc->state, handle))
            return true;
        // Saved states count too, since restoring one would select the object again.
        for (const DCState& s : dc->saved) {
            if (StateHolds(s, handle))
                return true;
        }
    }
    return false;
}

DC* DCHoldingBitmap(HBITMAP bitmap)
{
    for (HDC hdc : LiveDCs()) {
        DC* dc = FindDC(hdc);
        if (dc->state.bitmap == bitmap)
            return dc;
        for (const DCState& s : dc->saved) {
            if (s.bitmap == bitmap)
                return dc;
        }
    }
    return nullptr;
}

// Call this once state.bitmap names the new bitmap. The DC then points into that bitmap object,
// which must stay alive while it is the target.
void RetargetMemoryDC(DC& dc)
{
    BitmapObject* bitmap = Find<BitmapObject>(dc.state.bitmap);
    dc.target = &bitmap->surface;
    dc.InvalidateClip();
}

int16_t RegionComplexity(const Region& r)
{
    if (r.IsEmpty())
        return NULLREGION;
    int n = 0;
    // pixman takes a non-const pointer although it only reads. Cutting a hole in the middle of a
    // rectangle leaves 4 rectangles, hence COMPLEXREGION.
    pixman_region32_rectangles(const_cast<pixman_region32_t*>(r.Raw()), &n);
    return n == 1 ? SIMPLEREGION : COMPLEXREGION;
}

} // namespace win16::gdi

using namespace win16::gdi;

HDC CreateCompatibleDC(HDC hdc)
{
    // A null handle is accepted; only a non-null one that names no DC is refused.
    if (!IsNullHandle(hdc) && !FindDC(hdc))
        return HDC{};
    const HBITMAP bitmap = DefaultBitmap();
    const HDC memory = AddDC(DCKind::Memory, &Find<BitmapObject>(bitmap)->surface);
    if (DC* dc = FindDC(memory))
        dc->state.bitmap = bitmap;
    return memory;
}

BOOL DeleteDC(HDC hdc)
{
    const DC* dc = FindDC(hdc);
    // Screen and window DCs are not the caller's to delete; they are refused and stay live.
    if (!dc || dc->dc_kind == DCKind::Screen || dc->dc_kind == DCKind::Window)
        return FALSE;
    RemoveDC(hdc);
    return TRUE;
}
