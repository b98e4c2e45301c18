// MODTEST: see modtest.h.
#include "modtest.h"

#include "win16/module.h"

namespace {

// Keeps the instance and the hook in plain variables, and what the tests inspect in a named buffer
// of the data segment. LibMain has to store the instance first, because State() finds the buffer
// through it; later calls get the same bytes by name.
HINSTANCE library_instance;
ModTestWepHook wep_hook = nullptr;

win16::FarPtr<ModTestState> State()
{
    return win16::InstanceBuffer<ModTestState>(library_instance, "state");
}

} // namespace

int16_t LibMain(HINSTANCE hInstance, WORD wDataSeg, WORD cbHeapSize, LPSTR lpszCmdLine)
{
    library_instance = hInstance;
    const win16::FarPtr<ModTestState> state = State();
    // Without room for the state the load is refused, so later calls can dereference it unchecked.
    if (!state)
        return 0;
    ++state->lib_main_calls;
    state->instance = HandleToWord(hInstance);
    state->data_segment = wDataSeg;
    state->heap_bytes = cbHeapSize;
    state->command_line = lpszCmdLine.Address();
    return 1;
}

int16_t WEP(int16_t nExitType)
{
    if (wep_hook)
        wep_hook(nExitType, State().Address());
    return 1;
}

DWORD MODTEST_STATE()
{
    return State().Address();
}

int16_t MODTEST_ADD(int16_t a, int16_t b)
{
    ++State()->add_calls;
    return TruncateToInt16(a + b);
}

void MODTEST_SETWEPHOOK(ModTestWepHook hook)
{
    wep_hook = hook;
}

int16_t MODTEST_HIDDEN()
{
    return 7;
}

int16_t ModTestTwice(int16_t n)
{
    return TruncateToInt16(n * 2);
}
