// The GDI call trace: what was drawn where, as the application asked for it.
//
// While tracing is on for a DC (or for all DCs), every GDI call an application makes on it is
// recorded with its arguments, in order: drawing calls, attribute changes, selections, clipping,
// saving and restoring. Calls that GDI makes on its own behalf (TextOut drawing through
// ExtTextOut, DrawText drawing its lines) are not recorded separately. Coordinates are those the
// application passed, in the DC's coordinates.
#pragma once

#include "win16/types.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace win16::gdi {

struct TraceArg {
    const char* name; // a literal: "x", "y", "options", "rop", ...
    LONG value;
};

struct TraceRecord {
    HDC hdc{};
    const char* call = ""; // "ExtTextOut", "LineTo", ...
    std::vector<TraceArg> args;
    std::optional<RECT> rect; // the call's rectangle: lprc, the blit's destination, ...
    std::string text;         // the bytes of a text call

    // The argument of that name, if the call has one.
    std::optional<LONG> Arg(std::string_view name) const;
};

// Records the calls on one DC (until it is deleted), or stops.
void EnableTrace(HDC hdc, bool on = true);
// Records the calls on every DC, present and future, or stops.
void EnableTraceAll(bool on = true);
const std::vector<TraceRecord>& TraceRecords();
std::vector<TraceRecord> TakeTrace();
void ClearTrace();

} // namespace win16::gdi
