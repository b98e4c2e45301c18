/*
 * Creates application instances and records the non-null ones in one process-wide list, which
 * FreeApplicationInstances walks to destroy them and then empties, so a second call destroys
 * nothing twice. ModuleOfInstance turns an instance handle into the string by which classes are
 * matched to their module.
 */
#include "win16/user/class/application_instances.h"

#include "win16/kernel/module_table.h"
#include "win16/module.h"
#include "win16/user/desktop/desktop_lifetime.h"

#include <cstdio>
#include <vector>

namespace win16::user {
namespace {

// Room in an application's data segment for the buffers whose far addresses it hands out.
constexpr WORD kApplicationHeapBytes = 0x4000;

std::vector<HINSTANCE>& Instances()
{
    static std::vector<HINSTANCE> instances;
    return instances;
}

} // namespace

HINSTANCE CreateApplicationInstance(const char* module_name)
{
    const HINSTANCE instance = win16::CreateApplicationInstance(module_name, kApplicationHeapBytes);
    if (!IsNullHandle(instance))
        Instances().push_back(instance);
    return instance;
}

std::string ModuleOfInstance(HINSTANCE instance)
{
    if (IsNullHandle(instance))
        return "";
    if (const kernel::Instance* found = kernel::FindInstance(HandleToWord(instance)))
        return found->module.name;
    // A handle without an instance still gets a key of its own: 0x012F gives "#012F".
    char name[16];
    std::snprintf(name, sizeof name, "#%04X", HandleToWord(instance));
    return name;
}

void FreeApplicationInstances()
{
    for (HINSTANCE instance : Instances())
        win16::DestroyApplicationInstance(instance);
    Instances().clear();
}

} // namespace win16::user
