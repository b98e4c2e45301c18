// Recording GDI calls into the trace (see win16/gdi_trace.h).
#pragma once

#include "win16/gdi/dc/dc.h"
#include "win16/gdi_trace.h"

#include <initializer_list>
#include <string_view>

namespace win16::gdi {

// Whether every DC, present and future, is traced.
bool TracingAll();
inline bool Tracing(const DC& dc)
{
    return dc.traced;
}

void Record(const DC& dc, const char* call, std::initializer_list<TraceArg> args,
            const RECT* rect = nullptr, std::string_view text = {});

} // namespace win16::gdi
