// SendMessage, CallWindowProc, and the delivery every message goes through.
//
// One task: SendMessage is always a direct call of the window procedure.
#include "win16/user/message/delivery.h"
#include "win16/user/window/window.h"

#include <algorithm>

namespace win16::user {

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
    return proc ? proc(hwnd, message, wParam, lParam) : 0;
}
