// Choosing the display a program's desktop runs on (win16/display.h).
#include "win16/display.h"

#include "win16/backend/headless.h"
#include "win16/backend/x11/x11_backend.h"
#include "win16/user/desktop/desktop_lifetime.h"

namespace win16::display {

Started Start(const Options& options)
{
    Started started;
    std::unique_ptr<backend::Backend> device;
    if (options.headless) {
        started.why = "a headless desktop was asked for";
    } else {
        backend::x11::Options x11;
        // Width and height fall back separately: 800 by 0 opens 800 wide at the default height.
        x11.width = options.width > 0 ? options.width : user::kDefaultDesktopWidth;
        x11.height = options.height > 0 ? options.height : user::kDefaultDesktopHeight;
        x11.title = options.title ? options.title : "win16";
        x11.without_shared_memory = !options.shared_memory;
        device = backend::x11::Open(x11, &started.why);
    }
    // The kind must be settled before the fallback fills device, because afterwards the pointer is
    // non-null either way. A null result from Open is therefore no failure of Start; the desktop
    // runs headless instead.
    if (device)
        started.kind = Kind::X11;
    else
        device = std::make_unique<backend::HeadlessBackend>();
    // Ownership of the device passes to the desktop here.
    user::StartDesktop(options.width, options.height, std::move(device));
    return started;
}

void End()
{
    user::EndDesktop();
}

} // namespace win16::display
