// MODFAIL: see modfail.h.
#include "modfail.h"

#include "win16/far.h"

#include <cstdio>
#include <cstdlib>

// Answers 0 from LibMain, which makes LoadLibrary fail, and aborts if WEP follows.
int16_t LibMain(HINSTANCE, WORD, WORD, LPSTR)
{
    return 0;
}

int16_t WEP(int16_t)
{
    std::fputs("MODFAIL: WEP ran although LibMain refused the load\n", stderr);
    std::abort();
}
