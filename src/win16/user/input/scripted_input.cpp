// Input a program schedules on its own headless desktop (host.h): handed to the headless
// backend's devices, which report it to the system input queue when it falls due.
#include "win16/host.h"

#include "win16/backend/headless.h"

namespace win16::user {
namespace {

backend::HardwareEvent::Kind HardwareKind(DeviceEvent::Kind kind)
{
    switch (kind) {
    case DeviceEvent::Kind::ButtonDown: return backend::HardwareEvent::Kind::ButtonDown;
    case DeviceEvent::Kind::ButtonUp: return backend::HardwareEvent::Kind::ButtonUp;
    case DeviceEvent::Kind::KeyDown: return backend::HardwareEvent::Kind::KeyDown;
    case DeviceEvent::Kind::KeyUp: return backend::HardwareEvent::Kind::KeyUp;
    case DeviceEvent::Kind::MouseMove: break;
    }
    return backend::HardwareEvent::Kind::MouseMove;
}

} // namespace

bool IsHeadlessDesktop()
{
    return backend::CurrentHeadless() != nullptr;
}

bool ScheduleDeviceEvent(const DeviceEvent& event)
{
    backend::HeadlessBackend* headless = backend::CurrentHeadless();
    if (!headless)
        return false;
    headless->Schedule({HardwareKind(event.kind), event.vk, event.pt, event.time});
    return true;
}

bool HasScheduledInput()
{
    const backend::HeadlessBackend* headless = backend::CurrentHeadless();
    return headless && headless->HasScheduledInput();
}

} // namespace win16::user
