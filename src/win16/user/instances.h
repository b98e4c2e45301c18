// Application instances.
//
// This is the seam for the module table: until modules exist, an application instance is a
// small global block whose selector is the instance handle (as an instance handle is the
// selector of the instance's data segment), registered with its module name for this desktop.
// The classes of an instance belong to its module; the module work replaces these two
// functions.
#pragma once

#include "win16/types.h"

#include <string>

namespace win16::user {

HINSTANCE CreateApplicationInstance(const char* module_name);
// The module an instance belongs to, as a key for class lookup: the module name in upper case,
// "" for a null instance, or a name made from the handle for an instance this registry does not
// know.
std::string ModuleOfInstance(HINSTANCE instance);

} // namespace win16::user
