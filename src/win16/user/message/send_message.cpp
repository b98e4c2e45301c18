// SendMessage, CallWindowProc, and the delivery every message goes through.
//
// One task: SendMessage is always a direct call of the window procedure, on the one stack. A
// task of Windows 3.1 ran out of stack long before a few thousand sends nested in each other
// (two windows that answer each message by sending one back); here the nesting is bounded, and a
// send beyond the bound is a fault that names the message and the window, where the host stack
// would overflow without a word.
//
// A procedure in the code of a library that has been freed no longer exists: calling it is a
// fault that names the library.
#include "win16/kernel/module_table.h"
#include "win16/user/class/class_table.h"
#include "win16/user/message/delivery.h"
#include "win16/user/window/window.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace win16::user {
namespace {

int send_depth = 0;

class SendDepth {
public:
    SendDepth() { ++send_depth; }
    ~SendDepth() { --send_depth; }
    SendDepth(const SendDepth&) = delete;
    SendDepth& operator=(const SendDepth&) = delete;
};

[[noreturn]] void DeliveryFault(const std::string& what, UINT message, HWND hwnd)
{
    const Window* w = LookupWindow(hwnd);
    std::fprintf(stderr, "win16: %s: message %04X to window %04X (class \"%s\")\n", what.c_str(),
                 message, HandleToWord(hwnd), w && w->class_ ? w->class_->name_.c_str() : "?");
    std::fflush(stderr);
    std::abort();
}

void CheckProcExists(WNDPROC proc, UINT message, HWND hwnd)
{
    const std::string* library = kernel::FreedLibraryOfCode(reinterpret_cast<const void*>(proc));
    if (!library)
        return;
    DeliveryFault("the window procedure of the freed library " + *library + " was called", message,
                  hwnd);
}

} // namespace

std::vector<harness::MessageSpy*>& SpyList::Spies()
{
    static std::vector<harness::MessageSpy*> spies;
    return spies;
}

void SpyList::Add(harness::MessageSpy* spy)
{
    Spies().push_back(spy);
}

void SpyList::Remove(harness::MessageSpy* spy)
{
    std::erase(Spies(), spy);
}

std::vector<SpyList::Entry> SpyList::Received(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    std::vector<Entry> entries;
    for (harness::MessageSpy* spy : Spies())
        entries.push_back({spy, spy->Received(hwnd, message, wParam, lParam)});
    return entries;
}

void SpyList::Returned(const std::vector<Entry>& entries, LRESULT result)
{
    const auto& spies = Spies();
    for (const Entry& e : entries) {
        if (std::find(spies.begin(), spies.end(), e.spy) != spies.end())
            e.spy->Returned(e.index, result);
    }
}

LRESULT DeliverMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const Window* w = LookupWindow(hwnd);
    if (!w || !w->proc_)
        return 0;
    const WNDPROC proc = w->proc_;
    CheckProcExists(proc, message, hwnd);
    if (send_depth >= kMaxSendDepth)
        DeliveryFault("stack overflow: SendMessage nested more than " +
                          std::to_string(kMaxSendDepth) + " deep",
                      message, hwnd);
    const SendDepth depth;
    if (SpyList::Spies().empty())
        return proc(hwnd, message, wParam, lParam);
    const auto entries = SpyList::Received(hwnd, message, wParam, lParam);
    const LRESULT result = proc(hwnd, message, wParam, lParam);
    SpyList::Returned(entries, result);
    return result;
}

} // namespace win16::user

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return win16::user::DeliverMessage(hwnd, message, wParam, lParam);
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!proc)
        return 0;
    win16::user::CheckProcExists(proc, message, hwnd);
    return proc(hwnd, message, wParam, lParam);
}
