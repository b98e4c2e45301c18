// StartHeadlessDesktop (host.h): a program's own headless desktop, of the size it asks for.
#include "win16/host.h"

#include "win16/backend/headless.h"
#include "win16/user/desktop/desktop_lifetime.h"

namespace win16::user {

void StartHeadlessDesktop(int16_t width, int16_t height)
{
    StartDesktop(width, height, std::make_unique<backend::HeadlessBackend>());
}

} // namespace win16::user
