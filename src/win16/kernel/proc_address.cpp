// GetProcAddress: a library's exports by name or by ordinal.
#include "win16/kernel/module_table.h"

#include <algorithm>
#include <cctype>
#include <span>

namespace {

using namespace win16::kernel;

bool SameName(std::string_view a, std::string_view b)
{
    // The size test comes first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

// A name whose high word is 0 is an ordinal (MAKEINTRESOURCE); ordinal 0 names nothing.
FARPROC FindExport(WORD handle, const char* name)
{
    const Module* module = FindModule(handle);
    // The loader sets a definition for libraries only, so system modules and applications export
    // nothing here.
    if (!module || !module->definition)
        return nullptr;
    const std::span exports(module->definition->exports, module->definition->export_count);
    const bool by_ordinal = IS_INTRESOURCE(name);
    // MAKEINTRESOURCE(5) is a pointer of value 5, giving ordinal 5. A null name counts as ordinal
    // 0, so it matches nothing and is never read as a string.
    const WORD ordinal =
        by_ordinal ? LOWORD(static_cast<DWORD>(reinterpret_cast<uintptr_t>(name))) : 0;
    for (const win16::ModuleExport& e : exports) {
        // An export without a name can be reached by its ordinal only. The first match in table
        // order wins.
        const bool match =
            by_ordinal ? ordinal != 0 && e.ordinal == ordinal : e.name && SameName(e.name, name);
        if (match)
            return e.proc;
    }
    return nullptr;
}

} // namespace

FARPROC GetProcAddress(HMODULE module, const char* name)
{
    return FindExport(HandleToWord(module), name);
}
FARPROC GetProcAddress(HINSTANCE instance, const char* name)
{
    return FindExport(HandleToWord(instance), name);
}
