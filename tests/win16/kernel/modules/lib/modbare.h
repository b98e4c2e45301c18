// MODBARE: a library with nothing to initialise, one export, and a folder of its own, so that
// only WIN16_LIBRARY_PATH finds it.
#pragma once

#include "win16/types.h"

int16_t MODBARE_ANSWER();
