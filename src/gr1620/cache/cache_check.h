// A check of a grid's cell cache against its invariants, for tests to call after every step
// (cell_cache.cpp explains the layout and why the invariants hold).
#pragma once

#include "gr1620.h"

#include <string>

namespace gr1620::cache {

// The first invariant the record's cache breaks, in words; empty when all hold:
// - without a cache every cache field of the record is 0;
// - with one, nCacheKB is 1 to 31, nCacheSlots is 17 × nCacheKB, hCache is a block of
//   nCacheKB kilobytes that lpCache designates from its start, and nCacheNext lies in the ring
//   (0 to nCacheSlots);
// - every entry that is not free describes a whole answer: its text ends within the data area,
//   the length written in its header is the text's, the slots the text needs end within the
//   ring, and the entries of the slots it runs on into are free;
// - the bytes of each kilobyte beyond the 952 that index and slots use are still zero.
std::string CheckCacheIndex(const TABLEREC& rec);

} // namespace gr1620::cache
