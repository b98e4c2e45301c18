// Delivery of messages to window procedures, and the spies that watch it.
#pragma once

#include "win16/harness.h"
#include "win16/user.h"

#include <vector>

namespace win16::user {

// How many deliveries may be in progress, each inside the one before; the next is a fault.
constexpr int kMaxSendDepth = 1000;

// Calls hwnd's procedure as SendMessage and DispatchMessage do, telling the spies. 0 when hwnd
// names no window. Nothing of the window is touched after the procedure returns: it may have
// destroyed itself. A delivery nested deeper than kMaxSendDepth, or to a procedure of a freed
// library, stops the program with a diagnostic.
LRESULT DeliverMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The spies that watch deliveries. A spy adds itself when it is made and removes itself when it
// goes; spies made or removed while a message is being delivered are handled safely.
class SpyList {
public:
    static void Add(harness::MessageSpy* spy);
    static void Remove(harness::MessageSpy* spy);

private:
    friend LRESULT DeliverMessage(HWND, UINT, WPARAM, LPARAM);
    struct Entry {
        harness::MessageSpy* spy;
        std::size_t index;
    };
    static std::vector<Entry> Received(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static void Returned(const std::vector<Entry>& entries, LRESULT result);
    static std::vector<harness::MessageSpy*>& Spies();
};

} // namespace win16::user
