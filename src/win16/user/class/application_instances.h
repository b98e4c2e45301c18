// Application instances, and the module that window classes belong to.
//
// An application instance is a module table instance (its handle is the selector of its own
// data segment). The local classes of an instance belong to its module, so every instance of a
// program shares them, and they end when the module ends.
#pragma once

#include "win16/types.h"

#include <string>

namespace win16::user {

// A new instance of the application module `module_name`; the desktop ends it.
HINSTANCE CreateApplicationInstance(const char* module_name);
// The module an instance belongs to, as a key for class lookup: the module name, "" for a null
// instance, or a name made from the handle for a handle that names no instance.
std::string ModuleOfInstance(HINSTANCE instance);

} // namespace win16::user
