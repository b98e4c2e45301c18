// MODTEST, the library the module tests load: it records its initialisation in its data segment
// and reports its exit through a hook the test sets, so that tests can see when the platform
// runs them.
#pragma once

#include "win16/far.h"
#include "win16/types.h"

#include <cstddef>

// What LibMain saw, in the library's data segment: the buffer "state", reachable through
// MODTEST_STATE.
#pragma pack(push, 1)
struct ModTestState {
    WORD lib_main_calls; //  0 runs of LibMain with this data segment
    WORD instance;       //  2 its hInstance
    WORD data_segment;   //  4 its wDataSeg
    WORD heap_bytes;     //  6 its cbHeapSize
    DWORD command_line;  //  8 its lpszCmdLine
    WORD add_calls;      // 12 calls of MODTEST_ADD
};
#pragma pack(pop)
static_assert(win16::LayoutIs<sizeof(ModTestState), 14>());
static_assert(win16::LayoutIs<offsetof(ModTestState, lib_main_calls), 0>());
static_assert(win16::LayoutIs<offsetof(ModTestState, instance), 2>());
static_assert(win16::LayoutIs<offsetof(ModTestState, data_segment), 4>());
static_assert(win16::LayoutIs<offsetof(ModTestState, heap_bytes), 6>());
static_assert(win16::LayoutIs<offsetof(ModTestState, command_line), 8>());
static_assert(win16::LayoutIs<offsetof(ModTestState, add_calls), 12>());

// Called by WEP with its exit type and the far address of the state, while the data segment
// still exists.
using ModTestWepHook = void (*)(int16_t exit_type, DWORD state);

int16_t WEP(int16_t nExitType);
DWORD MODTEST_STATE();
int16_t MODTEST_ADD(int16_t a, int16_t b);
void MODTEST_SETWEPHOOK(ModTestWepHook hook);
int16_t MODTEST_HIDDEN();
int16_t ModTestTwice(int16_t n);
