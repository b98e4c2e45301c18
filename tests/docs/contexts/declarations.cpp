// A fragment at namespace scope: declarations of the grid's interface as a document quotes them.
#include "tests/docs/contexts/application.h"

namespace fragment {
using namespace snippet;

// SNIPPET

} // namespace fragment
