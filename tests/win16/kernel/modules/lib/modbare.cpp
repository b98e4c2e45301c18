// MODBARE: see modbare.h.
#include "modbare.h"

int16_t MODBARE_ANSWER()
{
    return 42;
}
