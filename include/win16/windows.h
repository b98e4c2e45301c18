// The one header an application includes, as it included the SDK's: KERNEL, USER, GDI and SHELL
// with their types. What a host needs beyond Windows is in host.h, the headless desktop for
// tests in harness.h, and a loadable library's module protocol in module.h.
#pragma once

#include "win16/far.h"
#include "win16/gdi.h"
#include "win16/kernel.h"
#include "win16/shell.h"
#include "win16/syscolors.h"
#include "win16/types.h"
#include "win16/user.h"
