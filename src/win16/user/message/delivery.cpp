// Delivery of messages to window procedures, and the observers told of it (the host interface's
// counterpart of the message hooks).
//
// A task of Windows 3.1 ran out of stack long before a few thousand sends nested in each other
// (two windows that answer each message by sending one back); here the nesting is bounded, and a
// send beyond the bound is a fault that names the message and the window, where the host stack
// would overflow without a word. A procedure in the code of a library that has been freed no
// longer exists: calling it is a fault that names the library.
#include "win16/user/message/delivery.h"

#include "win16/kernel/diagnostics.h"
#include "win16/kernel/module_table.h"
#include "win16/user/class/class_table.h"
#include "win16/user/host/host_interface.h"
#include "win16/user/window/window.h"

#include <algorithm>
#include <vector>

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

const char* ClassNameOf(HWND hwnd)
{
    const Window* w = LookupWindow(hwnd);
    return w && w->class_ ? w->class_->name_.c_str() : "?";
}

using host::DeliveryObserver;

// Each registration has its own number: an observer that goes and a new one that comes at the
// same address are two observers.
struct Registration {
    DeliveryObserver* observer;
    uint64_t number;
};

std::vector<Registration>& Observers()
{
    static std::vector<Registration> observers;
    return observers;
}

uint64_t next_registration = 0;

struct Told {
    Registration registration;
    std::size_t token;
};

// The observers of the moment are told; the list may change while the procedure runs.
std::vector<Told> TellDelivering(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    std::vector<Told> told;
    for (const Registration& r : std::vector<Registration>(Observers()))
        told.push_back({r, r.observer->Delivering(hwnd, message, wParam, lParam)});
    return told;
}

void TellReturned(const std::vector<Told>& told, LRESULT result)
{
    const auto& observers = Observers();
    for (const Told& t : told) {
        const auto still = std::find_if(observers.begin(), observers.end(), [&](const auto& r) {
            return r.number == t.registration.number;
        });
        if (still != observers.end())
            t.registration.observer->Returned(t.token, result);
    }
}

} // namespace

void CheckProcExists(WNDPROC proc, UINT message, HWND hwnd)
{
    const std::string* library = kernel::FreedLibraryOfCode(reinterpret_cast<const void*>(proc));
    if (library)
        Fatal("the window procedure of the freed library %s was called: message %04X to window "
              "%04X (class \"%s\")",
              library->c_str(), message, HandleToWord(hwnd), ClassNameOf(hwnd));
}

LRESULT DeliverMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const Window* w = LookupWindow(hwnd);
    if (!w || !w->proc_)
        return 0;
    const WNDPROC proc = w->proc_;
    CheckProcExists(proc, message, hwnd);
    if (send_depth >= kMaxSendDepth)
        Fatal("stack overflow: SendMessage nested more than %d deep: message %04X to window %04X "
              "(class \"%s\")",
              kMaxSendDepth, message, HandleToWord(hwnd), ClassNameOf(hwnd));
    const SendDepth depth;
    if (Observers().empty())
        return proc(hwnd, message, wParam, lParam);
    const std::vector<Told> told = TellDelivering(hwnd, message, wParam, lParam);
    const LRESULT result = proc(hwnd, message, wParam, lParam);
    TellReturned(told, result);
    return result;
}

} // namespace win16::user

namespace win16::host {

void AddDeliveryObserver(DeliveryObserver* observer)
{
    user::Observers().push_back({observer, user::next_registration++});
}

void RemoveDeliveryObserver(DeliveryObserver* observer)
{
    std::erase_if(user::Observers(),
                  [observer](const user::Registration& r) { return r.observer == observer; });
}

} // namespace win16::host
