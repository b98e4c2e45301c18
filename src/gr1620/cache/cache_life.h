// A grid's cell cache from TB_STARTCACHE to the grid's destruction: made once, emptied by
// TB_REFRESHCACHE any number of times, freed with the grid. The exports are declared in
// gr1620.h; cell_cache.cpp tells how the block is laid out and used.
#pragma once

#include "gr1620.h"

namespace gr1620::cache {

// At the grid's WM_NCDESTROY: unlocks and frees the block, and the record has no cache.
void FreeCache(TABLEREC& rec);

} // namespace gr1620::cache
