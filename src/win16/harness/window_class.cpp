// harness::WindowClass: a class whose behaviour a test writes as a handler.
#include "win16/harness.h"

#include "win16/kernel/diagnostics.h"

#include <algorithm>
#include <map>

namespace harness {
namespace {

// By the name as registered, which is what GetClassName answers for every window of the class.
std::map<std::string, WindowClass*>& Registry()
{
    static std::map<std::string, WindowClass*> registry;
    return registry;
}

// Class names are one name whatever their case.
bool IsRegistered(const char* name)
{
    return std::any_of(Registry().begin(), Registry().end(),
                       [&](const auto& entry) { return lstrcmpi(entry.first.c_str(), name) == 0; });
}

} // namespace

WindowClass::WindowClass(HINSTANCE instance, const char* name, UINT style, int16_t window_extra,
                         HCURSOR cursor, HBRUSH background)
    : instance_(instance), name_(name)
{
    if (IsRegistered(name))
        win16::Fatal("harness: two WindowClass objects named \"%s\"", name);
    Registry().emplace(name_, this);
    WNDCLASS wc{};
    wc.style = style;
    wc.lpfnWndProc = Procedure;
    wc.cbWndExtra = window_extra;
    wc.hInstance = instance;
    wc.hCursor = cursor;
    wc.hbrBackground = background;
    wc.lpszClassName = name_.c_str();
    atom_ = RegisterClass(&wc);
}

WindowClass::~WindowClass()
{
    UnregisterClass(name_.c_str(), instance_);
    Registry().erase(name_);
}

LRESULT WindowClass::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    char name[256];
    GetClassName(hwnd, name, sizeof name);
    const auto it = Registry().find(name);
    if (it != Registry().end() && it->second->handler_) {
        // A copy: the handler may replace itself.
        const Handler handler = it->second->handler_;
        if (const std::optional<LRESULT> answer = handler(hwnd, message, wParam, lParam))
            return *answer;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace harness
