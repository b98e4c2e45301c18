/*
 * A map keyed by the handle's 16-bit value ties each instance block to its upper-case module name;
 * creation adds an entry, lookup reads it, and FreeApplicationInstances frees the blocks and
 * empties the map together.
 */
#include "win16/user/instances.h"

#include "win16/kernel.h"
#include "win16/user/desktop.h"
#include "win16/user/names.h"

#include <cstdio>
#include <map>

namespace win16::user {
namespace {

constexpr DWORD kInstanceDataBytes = 16;

std::map<WORD, std::string>& Instances()
{
    static std::map<WORD, std::string> instances;
    return instances;
}

} // namespace

HINSTANCE CreateApplicationInstance(const char* module_name)
{
    const HGLOBAL block = GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, kInstanceDataBytes);
    if (IsNullHandle(block))
        return HINSTANCE{};
    Instances()[HandleToWord(block)] = UpperCaseName(module_name ? module_name : "");
    return HandleCast<HINSTANCE>(block);
}

std::string ModuleOfInstance(HINSTANCE instance)
{
    if (IsNullHandle(instance))
        return "";
    const auto it = Instances().find(HandleToWord(instance));
    if (it != Instances().end())
        return it->second;
    // An unregistered handle 0x01A7 gives "#01A7", so two unknown handles never share a key.
    char name[16];
    std::snprintf(name, sizeof name, "#%04X", HandleToWord(instance));
    return name;
}

void FreeApplicationInstances()
{
    for (const auto& [handle, name] : Instances())
        GlobalFree(WordToHandle<HGLOBAL>(handle));
    // Entries left behind would name freed blocks, and a second call would free them again.
    Instances().clear();
}

} // namespace win16::user
