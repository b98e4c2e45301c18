/*
 * Keeps the one installed backend in a function-local static, built on first use; Current() fills
 * an empty slot with a headless backend before dereferencing it.
 */
#include "win16/backend/backend.h"

#include "win16/backend/headless.h"

namespace win16::backend {
namespace {

std::unique_ptr<Backend>& Installed()
{
    static std::unique_ptr<Backend> backend;
    return backend;
}

} // namespace

Backend& Current()
{
    auto& backend = Installed();
    if (!backend)
        backend = std::make_unique<HeadlessBackend>();
    return *backend;
}

// Destroys the previous backend, so references obtained earlier from Current() dangle.
void Install(std::unique_ptr<Backend> backend)
{
    Installed() = std::move(backend);
}

HeadlessBackend* CurrentHeadless()
{
    return dynamic_cast<HeadlessBackend*>(&Current());
}

} // namespace win16::backend
