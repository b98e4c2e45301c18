// Modules as the platform loads them: how a shared object declares itself a Windows library,
// and the data segments of instances.
//
// A loadable library is a shared object, lib<module name in lower case>.so, that exports one C
// symbol, Win16ModuleDefinition, returning its ModuleDefinition: the module's name and
// description, its export table (name, ordinal, function), its initialisation procedure LibMain,
// its exit procedure WEP and the size of the local heap in its data segment. LoadLibrary finds the
// symbol, gives the library a data segment and calls LibMain once; the last FreeLibrary calls
// WEP and unloads it.
//
// A library does not write the definition by hand: win16_add_module (cmake/Win16Module.cmake)
// generates it from the library's module-definition file (NAME or LIBRARY, DESCRIPTION,
// HEAPSIZE, EXPORTS name[=function] @ordinal). The exported functions are ordinary C++ functions
// declared in the library's header; WEP is one of them, exported like the others. LibMain, when
// the library has one, is `int16_t LibMain(HINSTANCE, WORD, WORD, LPSTR)` at global scope; a
// library without it loads with nothing to initialise. WIN16_DECLARE_MODULE below is the one line
// that publishes a definition.
//
// Every instance (of a library, an application or a system module) has a data segment of its
// own, whose selector is the instance handle, as in Windows. Its first kInstanceHeaderBytes bytes
// are reserved and zero (Windows keeps its instance data there); the rest is the heap, from which
// InstanceBuffer carves the buffers whose far addresses the instance hands out.
#pragma once

#include "win16/far.h"
#include "win16/kernel.h"
#include "win16/types.h"

#include <cstdint>
#include <span>
#include <type_traits>

namespace win16 {

// LibMain(hInstance, wDataSeg, cbHeapSize, lpszCmdLine): nonzero accepts the load.
using LibMainProc = int16_t (*)(HINSTANCE, WORD, WORD, LPSTR);
// WEP(nExitType) with WEP_FREE_DLL or WEP_SYSTEM_EXIT; returns 1.
using WepProc = int16_t (*)(int16_t);

struct ModuleExport {
    const char* name; // null for an export reachable by ordinal only (NONAME)
    WORD ordinal;
    FARPROC proc;
};

// Raised whenever ModuleDefinition changes, so that a library built against other headers is
// refused instead of misread.
constexpr uint32_t kModuleProtocol = 1;

struct ModuleDefinition {
    uint32_t protocol;       // kModuleProtocol of the headers the library was built with
    const char* name;        // the module name, in upper case
    const char* description; // DESCRIPTION
    const ModuleExport* exports;
    uint32_t export_count;
    LibMainProc lib_main; // null: the library needs no initialisation
    WepProc wep;          // null: the library has no exit procedure
    WORD heap_bytes;      // HEAPSIZE: the data segment's bytes after its reserved header
};

constexpr WORD kInstanceHeaderBytes = 16;
constexpr WORD kMaxHeapBytes = kMaxSegmentSize - kInstanceHeaderBytes;
constexpr const char kModuleDefinitionSymbol[] = "Win16ModuleDefinition";

// An exported function as the export table holds it; GetProcAddress's caller converts it back
// to the function's own type.
template <class F>
requires std::is_function_v<F> FARPROC ExportAddress(F* f)
{
    return reinterpret_cast<FARPROC>(f);
}

} // namespace win16

// Publishes a library's definition (an object of static storage duration). Used once per
// library; the generated module source does it.
#define WIN16_DECLARE_MODULE(definition)                                                           \
    extern "C" [[gnu::visibility("default")]] const ::win16::ModuleDefinition*                     \
    Win16ModuleDefinition()                                                                        \
    {                                                                                              \
        return &(definition);                                                                      \
    }

namespace win16 {

// ---------------------------------------------------------------------------------------------
// Application instances: a program that uses the platform (the demo, a test) is an application
// module with one or more instances.

// A new instance of the application module `module_name` (reduced as LoadLibrary reduces a file
// name, so "GRIDVIEW.EXE" names GRIDVIEW) whose data segment has `heap_bytes` for buffers. A
// second instance of a module shares the module, whose usage counts its instances, and has a
// data segment of its own. 0 when the name is not a module name, names a library or a system
// module, or heap_bytes exceeds kMaxHeapBytes.
HINSTANCE CreateApplicationInstance(const char* module_name, WORD heap_bytes);
// Ends an application instance: its data segment is freed, so far pointers into it fault, and
// the module goes with its last instance. False for a handle that names no application
// instance.
bool DestroyApplicationInstance(HINSTANCE instance);

// The host bytes of any instance's data segment (empty for an invalid handle). They stay in
// place until the instance ends.
std::span<BYTE> InstanceData(HINSTANCE instance);

// The buffer called `name` in an instance's data segment: carved from the heap at the first
// request (zeroed, aligned to 16 bytes), and the same buffer for a later request of no more
// bytes. A null name carves a new unnamed buffer every time. Null when the heap has no room,
// when a later request asks for more than the first, or for an invalid handle.
LPVOID InstanceBuffer(HINSTANCE instance, const char* name, WORD bytes);

// The typed form: `count` objects of T.
template <class T>
requires std::is_trivially_copyable_v<T> FarPtr<T> InstanceBuffer(HINSTANCE instance,
                                                                  const char* name, WORD count = 1)
{
    const uint32_t bytes = uint32_t{count} * sizeof(T);
    if (bytes > 0xFFFF)
        return FarPtr<T>(0);
    return FarPtr<T>(InstanceBuffer(instance, name, static_cast<WORD>(bytes)).Address());
}

} // namespace win16
