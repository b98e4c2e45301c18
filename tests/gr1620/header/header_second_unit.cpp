// A second translation unit that includes the grid's header on its own: the header's constants
// must link from several units without duplicate definitions and name one object each.
#include "gr1620.h"

const char* SecondUnitTableClassName()
{
    return gr1620::kTableClassName;
}
