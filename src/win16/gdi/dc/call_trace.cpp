// The call trace: records of the calls made on traced DCs, in order.
#include "win16/gdi/dc/call_trace.h"

#include <cstring>

namespace win16::gdi {
namespace {

struct TraceLog {
    std::vector<TraceRecord> records;
    bool all = false;
};

// Built on first use, so it is ready whenever the first DC asks TracingAll.
TraceLog& Log()
{
    static TraceLog log;
    return log;
}

} // namespace

std::optional<LONG> TraceRecord::Arg(std::string_view name) const
{
    for (const TraceArg& a : args) {
        if (name == a.name)
            return a.value;
    }
    return std::nullopt;
}

bool TracingAll()
{
    return Log().all;
}

// Does not look at dc.traced; callers ask Tracing first.
void Record(const DC& dc, const char* call, std::initializer_list<TraceArg> args, const RECT* rect,
            std::string_view text)
{
    TraceRecord r;
    r.hdc = dc.handle;
    r.call = call;
    r.args = args;
    if (rect)
        r.rect = *rect;
    r.text = text;
    Log().records.push_back(std::move(r));
}

void EnableTrace(HDC hdc, bool on)
{
    if (DC* dc = FindDC(hdc))
        dc->traced = on;
}

void EnableTraceAll(bool on)
{
    Log().all = on;
    // The flag covers DCs made later, through AddDC; this loop covers those that exist. Turning it
    // off also stops DCs that EnableTrace had switched on singly.
    ForEachObject(ObjectKind::DC, [on](WORD, GdiObject& o) { static_cast<DC&>(o).traced = on; });
}

// Refers to the live log, so later records or a TakeTrace change what it shows.
const std::vector<TraceRecord>& TraceRecords()
{
    return Log().records;
}

std::vector<TraceRecord> TakeTrace()
{
    std::vector<TraceRecord> out;
    // Swapping hands over the records without copying and leaves the log empty.
    out.swap(Log().records);
    return out;
}

void ClearTrace()
{
    Log().records.clear();
}

} // namespace win16::gdi
