// A fragment of cases in the parent's handling of a grid's WM_COMMAND: `nb` is the library's
// notification block.
#include "tests/docs/contexts/application.h"

namespace snippet {

LRESULT OnGridCommand(WPARAM id, LPARAM lParam)
{
    TBNOTIFY& nb = *notify_block;
    switch (HIWORD(AsDword(lParam))) {
        // SNIPPET
    default: break;
    }
    (void)id;
    return 0;
}

} // namespace snippet
