// The library's data segment: see library_data.h.
#include "gr1620/core/library_data.h"

#include "win16/module.h"

namespace gr1620::core {
namespace {

// The first buffer of a heap starts at its beginning, so the heap must hold the whole record.
static_assert(sizeof(LibraryData) <= GR1620_HEAPSIZE,
              "HEAPSIZE in include/gr1620.def is too small for the library's data");

constexpr char kLibraryDataName[] = "GR1620 library data";

// Where LibMain carved the record: the one value the library keeps outside its data segment.
win16::FarPtr<LibraryData> library_data;

DWORD FieldAddress(std::size_t offset)
{
    return win16::MakeFar(library_data.Selector(),
                          TruncateToWord(library_data.Offset() + static_cast<int64_t>(offset)));
}

} // namespace

bool AttachLibraryData(HINSTANCE library)
{
    library_data = win16::InstanceBuffer<LibraryData>(library, kLibraryDataName);
    return !library_data.IsNull();
}

LibraryData& Library()
{
    return *library_data.Get(1, kLibraryDataName);
}

win16::FarPtr<TBNOTIFY> NotifyBlockAddress()
{
    return win16::FarPtr<TBNOTIFY>(FieldAddress(offsetof(LibraryData, notify)));
}

win16::FarPtr<TBLINK> LinkAddress()
{
    return win16::FarPtr<TBLINK>(FieldAddress(offsetof(LibraryData, link)));
}

LPSTR NotifyTextAddress()
{
    return LPSTR(FieldAddress(offsetof(LibraryData, notify_text)));
}

LPCSTR EmptyTextAddress()
{
    return LPCSTR(FieldAddress(offsetof(LibraryData, szEmpty)));
}

win16::FarPtr<TBCELLRECT> CellRectAddress()
{
    return win16::FarPtr<TBCELLRECT>(FieldAddress(offsetof(LibraryData, cell_rect)));
}

} // namespace gr1620::core
