// MODFAIL: a library whose LibMain refuses every load. Its WEP must then never run: it stops
// the program if it does.
#pragma once

#include "win16/types.h"

int16_t WEP(int16_t nExitType);
