// Delivery of messages to window procedures, and the observers told of it (the host interface's
// counterpart of the message hooks).
#include "win16/user/message/delivery.h"

#include "win16/user/host/host_interface.h"
#include "win16/user/window/window.h"

#include <algorithm>
#include <vector>

namespace win16::user {
namespace {

using host::DeliveryObserver;

std::vector<DeliveryObserver*>& Observers()
{
    static std::vector<DeliveryObserver*> observers;
    return observers;
}

struct Told {
    DeliveryObserver* observer;
    std::size_t token;
};

// The observers of the moment are told; the list may change while the procedure runs.
std::vector<Told> TellDelivering(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    std::vector<Told> told;
    for (DeliveryObserver* observer : std::vector<DeliveryObserver*>(Observers()))
        told.push_back({observer, observer->Delivering(hwnd, message, wParam, lParam)});
    return told;
}

void TellReturned(const std::vector<Told>& told, LRESULT result)
{
    const auto& observers = Observers();
    for (const Told& t : told) {
        if (std::find(observers.begin(), observers.end(), t.observer) != observers.end())
            t.observer->Returned(t.token, result);
    }
}

} // namespace

LRESULT DeliverMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const Window* w = LookupWindow(hwnd);
    if (!w || !w->proc_)
        return 0;
    const WNDPROC proc = w->proc_;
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
    user::Observers().push_back(observer);
}

void RemoveDeliveryObserver(DeliveryObserver* observer)
{
    std::erase(user::Observers(), observer);
}

} // namespace win16::host
