// The object table, the stock objects, and the calls that work on any object: GetStockObject,
// DeleteObject and GetObject.
#include "win16/gdi/object/object_table.h"

#include "win16/gdi/dc/dc.h"
#include "win16/gdi/image/bitmaps.h"
#include "win16/gdi/text/fonts.h"
#include "win16/host.h"
#include "win16/kernel/diagnostics.h"

#include <array>
#include <cstring>
#include <vector>

namespace win16::gdi {
namespace {

constexpr WORD kFirstHandle = 0x0100;
constexpr WORD kHandleStep = 4;
// (65536 - 256) / 4 = 16320 slots. The last one, index 16319, has handle 0xFFFC, so each handle
// fits in a WORD.
constexpr size_t kMaxSlots = (0x10000 - kFirstHandle) / kHandleStep;
// Stock indices run from 0 to SYSTEM_FIXED_FONT. Those that CreateStockObjects does not fill stay
// 0, and GetStockObject returns a null handle for them.
constexpr int16_t kStockCount = SYSTEM_FIXED_FONT + 1;

WORD HandleFromIndex(size_t index)
{
    // Index 3 gives 0x0100 + 3 * 4 = 0x010C; Table::IndexOf is the inverse.
    return static_cast<WORD>(kFirstHandle + index * kHandleStep);
}

// Freed slots, oldest first, in a ring as large as the table: taking and giving back a slot
// never allocates.
class FreeSlots {
public:
    bool empty() const { return count_ == 0; }
    size_t front() const { return ring_[head_]; }
    void pop_front()
    {
        // The caller must check empty() first, as nothing here stops the count from dropping below
        // zero.
        head_ = (head_ + 1) % kMaxSlots;
        --count_;
    }
    void push_back(size_t index)
    {
        // The first slot given back sizes the whole ring, and later calls reuse that memory. An
        // index is at most 16319, so 16 bits hold it.
        if (ring_.empty())
            ring_.resize(kMaxSlots);
        // Wraps past the end: with head 16318 and three entries, the next goes to 16321 % 16320 =
        // 1. The ring cannot overflow, since a slot is pushed only when its object is removed.
        ring_[(head_ + count_) % kMaxSlots] = static_cast<uint16_t>(index);
        ++count_;
    }

private:
    std::vector<uint16_t> ring_;
    size_t head_ = 0;
    size_t count_ = 0;
};

// A slot's position determines its handle, so slots are never moved or erased. A freed slot stays
// in the vector as a null pointer.
struct Table {
    std::vector<std::unique_ptr<GdiObject>> slots;
    FreeSlots free_slots;
    uint32_t live_objects = 0;
    uint32_t live_dcs = 0;
    std::array<WORD, kStockCount> stock{};
    HBITMAP default_bitmap{};
    bool stock_made = false;

    std::optional<size_t> IndexOf(WORD handle) const
    {
        // The first test keeps the subtraction from going negative, the second refuses values
        // between two handles: 0x0108 is index 2, but 0x0102 names nothing.
        if (handle < kFirstHandle || (handle - kFirstHandle) % kHandleStep != 0)
            return std::nullopt;
        const size_t index = (handle - kFirstHandle) / kHandleStep;
        if (index >= slots.size() || !slots[index])
            return std::nullopt;
        return index;
    }

    void Count(const GdiObject& o, int delta)
    {
        // Stock objects are left out, so both counters start at zero and cover only what was added
        // later.
        if (o.stock)
            return;
        uint32_t& counter = o.kind == ObjectKind::DC ? live_dcs : live_objects;
        // A delta of -1 becomes the largest uint32_t, and adding that wraps around to one less.
        counter += static_cast<uint32_t>(delta);
    }
};

Table& Objects()
{
    static Table table;
    return table;
}

WORD AddStock(std::unique_ptr<GdiObject> object)
{
    // The flag must be set before AddObject, which reads it to choose the table accessor and to
    // leave the object out of the counts.
    object->stock = true;
    return AddObject(std::move(object));
}

WORD StockBrushOf(UINT style, COLORREF color)
{
    auto brush = std::make_unique<BrushObject>();
    brush->log = {style, color, 0};
    return AddStock(std::move(brush));
}

WORD StockPenOf(UINT style, COLORREF color)
{
    auto pen = std::make_unique<PenObject>();
    pen->log = {style, {1, 0}, color};
    return AddStock(std::move(pen));
}

WORD StockFontOf(int16_t index)
{
    auto font = std::make_unique<FontObject>();
    font->log = StockFontLog(index);
    return AddStock(std::move(font));
}

void CreateStockObjects(Table& t)
{
    t.stock[WHITE_BRUSH] = StockBrushOf(BS_SOLID, RGB(255, 255, 255));
    t.stock[LTGRAY_BRUSH] = StockBrushOf(BS_SOLID, RGB(192, 192, 192));
    t.stock[GRAY_BRUSH] = StockBrushOf(BS_SOLID, RGB(128, 128, 128));
    t.stock[DKGRAY_BRUSH] = StockBrushOf(BS_SOLID, RGB(64, 64, 64));
    t.stock[BLACK_BRUSH] = StockBrushOf(BS_SOLID, RGB(0, 0, 0));
    t.stock[NULL_BRUSH] = StockBrushOf(BS_NULL, 0);
    t.stock[WHITE_PEN] = StockPenOf(PS_SOLID, RGB(255, 255, 255));
    t.stock[BLACK_PEN] = StockPenOf(PS_SOLID, RGB(0, 0, 0));
    t.stock[NULL_PEN] = StockPenOf(PS_NULL, 0);
    for (int16_t font : {OEM_FIXED_FONT, ANSI_FIXED_FONT, ANSI_VAR_FONT, SYSTEM_FONT,
                         DEVICE_DEFAULT_FONT, SYSTEM_FIXED_FONT})
        t.stock[font] = StockFontOf(font);
    auto bitmap = std::make_unique<BitmapObject>();
    bitmap->surface.width = 1;
    bitmap->surface.height = 1;
    bitmap->surface.monochrome = true;
    bitmap->surface.pixels.assign(1, kBlackPixel);
    // Kept outside the `stock` array, so GetStockObject cannot return it, yet it carries the stock
    // flag and DeleteObject leaves it alone.
    t.default_bitmap = WordToHandle<HBITMAP>(AddStock(std::move(bitmap)));
}

// The table with its stock objects, which take the first handles.
Table& InitializedObjects()
{
    Table& t = Objects();
    if (!t.stock_made) {
        // Set before the objects are made, so that a lookup during their creation finds the table
        // instead of starting the creation again.
        t.stock_made = true;
        // Handles are taken from fresh slots until the table is full: room for all of them at
        // once keeps the growth out of the drawing that makes and releases DCs.
        t.slots.reserve(kMaxSlots);
        CreateStockObjects(t);
    }
    return t;
}

// The record GetObject copies, as bytes.
struct ObjectRecord {
    const void* bytes = nullptr;
    int16_t size = 0;
};

// Pens, brushes and fonts return a pointer into the object itself. A bitmap stores no BITMAP, so
// one is built in `bitmap_record`, which must outlive the returned record.
ObjectRecord RecordOf(const GdiObject& o, BITMAP& bitmap_record)
{
    switch (o.kind) {
    case ObjectKind::Pen: return {&static_cast<const PenObject&>(o).log, sizeof(LOGPEN)};
    case ObjectKind::Brush: return {&static_cast<const BrushObject&>(o).log, sizeof(LOGBRUSH)};
    case ObjectKind::Font: return {&static_cast<const FontObject&>(o).log, sizeof(LOGFONT)};
    case ObjectKind::Bitmap: {
        const Surface& s = static_cast<const BitmapObject&>(o).surface;
        bitmap_record = {};
        bitmap_record.bmWidth = TruncateToInt16(s.width);
        bitmap_record.bmHeight = TruncateToInt16(s.height);
        // Monochrome rows are padded to 16 bits: a width of 17 gives (17 + 15) / 16 * 2 = 4 bytes.
        bitmap_record.bmWidthBytes = TruncateToInt16(BitmapRowBytes(s));
        bitmap_record.bmPlanes = 1;
        bitmap_record.bmBitsPixel = s.monochrome ? 1 : 32;
        bitmap_record.bmBits = LPVOID(0);
        return {&bitmap_record, sizeof(BITMAP)};
    }
    // These kinds have no record, and the null `bytes` makes GetObject return 0.
    case ObjectKind::Region:
    case ObjectKind::DC: break;
    }
    return {};
}

} // namespace

WORD AddObject(std::unique_ptr<GdiObject> object)
{
    // Stock objects are added while InitializedObjects is still running, so they take the bare
    // table; other objects make sure the stock objects come first.
    Table& t = object->stock ? Objects() : InitializedObjects();
    size_t index;
    // A fresh slot is preferred while one is left. After that the slot freed longest ago is
    // reused, which delays the moment a stale handle names a new object.
    if (t.slots.size() < kMaxSlots) {
        index = t.slots.size();
        t.slots.emplace_back();
    } else if (!t.free_slots.empty()) {
        index = t.free_slots.front();
        t.free_slots.pop_front();
    } else {
        return 0;
    }
    // Counted before the move, which leaves `object` null.
    t.Count(*object, +1);
    t.slots[index] = std::move(object);
    return HandleFromIndex(index);
}

GdiObject* FindObject(WORD handle)
{
    // The result stays valid until the object is removed, even when others are added, because the
    // slots hold pointers and not the objects themselves.
    Table& t = InitializedObjects();
    const std::optional<size_t> index = t.IndexOf(handle);
    return index ? t.slots[*index].get() : nullptr;
}

std::unique_ptr<GdiObject> RemoveObject(WORD handle)
{
    Table& t = InitializedObjects();
    const std::optional<size_t> index = t.IndexOf(handle);
    if (!index)
        return nullptr;
    // The move empties the slot, so the handle fails from here on. Ownership passes to the caller,
    // and a caller that ignores the result destroys the object.
    std::unique_ptr<GdiObject> object = std::move(t.slots[*index]);
    t.Count(*object, -1);
    t.free_slots.push_back(*index);
    return object;
}

void ForEachObject(ObjectKind kind, const std::function<void(WORD, GdiObject&)>& f)
{
    Table& t = InitializedObjects();
    // The size is read again on each pass, so `f` may add objects; a matching one in a fresh slot
    // is visited too.
    for (size_t i = 0; i < t.slots.size(); ++i) {
        if (t.slots[i] && t.slots[i]->kind == kind)
            f(HandleFromIndex(i), *t.slots[i]);
    }
}

HBITMAP DefaultBitmap()
{
    return InitializedObjects().default_bitmap;
}

HPEN StockPen(int16_t index)
{
    return HandleCast<HPEN>(GetStockObject(index));
}
HBRUSH StockBrush(int16_t index)
{
    return HandleCast<HBRUSH>(GetStockObject(index));
}
HFONT StockFont(int16_t index)
{
    return HandleCast<HFONT>(GetStockObject(index));
}

uint32_t LiveObjectCount()
{
    return InitializedObjects().live_objects;
}
uint32_t LiveDCCount()
{
    return InitializedObjects().live_dcs;
}

} // namespace win16::gdi

using namespace win16::gdi;

HGDIOBJ GetStockObject(int16_t index)
{
    Table& t = InitializedObjects();
    if (index < 0 || index >= kStockCount)
        return HGDIOBJ{};
    return WordToHandle<HGDIOBJ>(t.stock[index]);
}

BOOL DeleteObject(HGDIOBJ obj)
{
    const WORD handle = HandleToWord(obj);
    GdiObject* o = FindObject(handle);
    // A DC is not deleted through this call, so its handle fails like an unknown one.
    if (!o || o->kind == ObjectKind::DC)
        return FALSE;
    // Deleting a stock object reports success and does nothing. The test precedes the selection
    // check, so a stock object that is in use raises no error report.
    if (o->stock)
        return TRUE;
    // Saved states count as well: a pen replaced after SaveDC cannot be deleted while that state
    // could still bring it back.
    if (IsSelectedInAnyDC(handle)) {
        win16::ReportApplicationError("DeleteObject(%04X): the object is still selected into a DC",
                                      handle);
        return FALSE;
    }
    // The returned pointer is discarded, which destroys the object here.
    RemoveObject(handle);
    return TRUE;
}

BOOL DeleteObject(HPEN obj)
{
    return DeleteObject(HandleCast<HGDIOBJ>(obj));
}
BOOL DeleteObject(HBRUSH obj)
{
    return DeleteObject(HandleCast<HGDIOBJ>(obj));
}
BOOL DeleteObject(HFONT obj)
{
    return DeleteObject(HandleCast<HGDIOBJ>(obj));
}
BOOL DeleteObject(HBITMAP obj)
{
    return DeleteObject(HandleCast<HGDIOBJ>(obj));
}
BOOL DeleteObject(HRGN obj)
{
    return DeleteObject(HandleCast<HGDIOBJ>(obj));
}

int16_t GetObject(HGDIOBJ obj, int16_t cb, void* buffer)
{
    const GdiObject* o = FindObject(HandleToWord(obj));
    if (!o)
        return 0;
    BITMAP bitmap_record;
    const ObjectRecord record = RecordOf(*o, bitmap_record);
    if (!record.bytes)
        return 0;
    // A null buffer asks for the size the record needs, and `cb` is not looked at.
    if (!buffer)
        return record.size;
    if (cb <= 0)
        return 0;
    // A short buffer gets the beginning of the record: with `cb` = 4, four bytes are copied and 4
    // is returned.
    const int16_t n = std::min(cb, record.size);
    std::memcpy(buffer, record.bytes, static_cast<size_t>(n));
    return n;
}

// The typed forms only convert the handle. What is copied depends on the kind of the object found,
// not on the handle type the caller used.
int16_t GetObject(HPEN obj, int16_t cb, void* buffer)
{
    return GetObject(HandleCast<HGDIOBJ>(obj), cb, buffer);
}
int16_t GetObject(HBRUSH obj, int16_t cb, void* buffer)
{
    return GetObject(HandleCast<HGDIOBJ>(obj), cb, buffer);
}
int16_t GetObject(HFONT obj, int16_t cb, void* buffer)
{
    return GetObject(HandleCast<HGDIOBJ>(obj), cb, buffer);
}
int16_t GetObject(HBITMAP obj, int16_t cb, void* buffer)
{
    return GetObject(HandleCast<HGDIOBJ>(obj), cb, buffer);
}
