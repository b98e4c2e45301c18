// A fragment of statements inside a function of the application.
#include "tests/docs/contexts/application.h"

namespace snippet {

BOOL Fragment()
{
    // SNIPPET
    return TRUE;
}

} // namespace snippet
