// The host interface over USER's own parts. Delivery observers live with delivery
// (message/delivery.cpp).
#include "win16/user/host/host_interface.h"

#include "win16/user/class/application_instances.h"
#include "win16/user/desktop/desktop_lifetime.h"
#include "win16/user/input/key_state.h"
#include "win16/user/input/translate_message.h"
#include "win16/user/message/application_queue.h"
#include "win16/user/message/timers.h"

namespace win16::host {

void StartDesktop(int16_t width, int16_t height, std::unique_ptr<backend::Backend> backend)
{
    // The backend is move-only, so the caller's pointer is empty once this is called.
    user::StartDesktop(width, height, std::move(backend));
}

void EndDesktop()
{
    user::EndDesktop();
}

int16_t DesktopWidth()
{
    return user::DesktopWidth();
}

int16_t DesktopHeight()
{
    return user::DesktopHeight();
}

HINSTANCE CreateDesktopInstance(const char* module_name)
{
    return user::CreateApplicationInstance(module_name);
}

bool TakeMessage(MSG* msg)
{
    // The null window and the 0, 0 range filter nothing out, so a message for any window
    // qualifies; true takes it off the queue.
    return user::RetrieveMessage(msg, HWND{}, 0, 0, true);
}

std::optional<DWORD> NextTimerDue()
{
    return user::NextTimerDue();
}

bool IsKeyToggled(BYTE vk)
{
    return user::IsAsyncToggled(vk);
}

std::optional<char> CharacterOf(BYTE vk, bool shift)
{
    // Only Shift varies; the two fixed false arguments stand for Caps Lock and Ctrl, so the answer
    // doesn't depend on the current keyboard state.
    return user::CharacterOf(vk, shift, false, false);
}

} // namespace win16::host
