// Application instances and the buffers carved out of instances' data segments.
//
// An instance's heap is a bump allocator: buffers are carved in order and live as long as the
// instance, so a far address handed out once stays valid until the instance ends, and then
// faults. Buffers with a name are remembered, so that code which asks for "its" buffer again
// gets the same far address.
#include "win16/kernel/module_table.h"

#include <algorithm>

namespace {

using namespace win16;
using namespace win16::kernel;

constexpr uint32_t kBufferAlignment = 16;

LPVOID CarveBuffer(Instance& instance, const char* name, WORD bytes)
{
    const uint32_t offset =
        (instance.heap_used + kBufferAlignment - 1) / kBufferAlignment * kBufferAlignment;
    // Even an empty buffer has an address inside the segment.
    const uint32_t end = offset + std::max<uint32_t>(bytes, 1);
    if (end > instance.data.bytes().size())
        return LPVOID(0);
    instance.heap_used = end;
    if (name)
        instance.buffers.push_back({name, static_cast<WORD>(offset), bytes});
    return LPVOID(MakeFar(InstanceHandle(instance), static_cast<WORD>(offset)));
}

} // namespace

namespace win16 {

HINSTANCE CreateApplicationInstance(const char* module_name, WORD heap_bytes)
{
    const auto name = module_name ? ModuleNameFromFile(module_name) : std::nullopt;
    if (!name || heap_bytes > kMaxHeapBytes)
        return HINSTANCE{};
    Module* module = FindModuleByName(*name);
    if (module && (module->kind != ModuleKind::Application || module->usage == kMaxUsage))
        return HINSTANCE{};
    if (!module)
        module = AddModule(*name, ModuleKind::Application);
    Instance* instance = module ? AddInstance(*module, heap_bytes) : nullptr;
    if (!instance) {
        if (module && module->usage == 0)
            DetachModule(*module);
        return HINSTANCE{};
    }
    ++module->usage;
    return WordToHandle<HINSTANCE>(InstanceHandle(*instance));
}

bool DestroyApplicationInstance(HINSTANCE handle)
{
    Instance* instance = FindInstance(HandleToWord(handle));
    if (!instance || instance->module.kind != ModuleKind::Application)
        return false;
    Module& module = instance->module;
    DetachInstance(*instance);
    if (--module.usage == 0)
        DetachModule(module);
    return true;
}

std::span<BYTE> InstanceData(HINSTANCE handle)
{
    const Instance* instance = FindInstance(HandleToWord(handle));
    return instance ? instance->data.bytes() : std::span<BYTE>();
}

LPVOID InstanceBuffer(HINSTANCE handle, const char* name, WORD bytes)
{
    Instance* instance = FindInstance(HandleToWord(handle));
    if (!instance)
        return LPVOID(0);
    const auto& buffers = instance->buffers;
    const auto named =
        std::find_if(buffers.begin(), buffers.end(),
                     [&](const InstanceBufferRecord& b) { return name && b.name == name; });
    if (named == buffers.end())
        return CarveBuffer(*instance, name, bytes);
    return bytes <= named->size ? LPVOID(MakeFar(HandleToWord(handle), named->offset)) : LPVOID(0);
}

} // namespace win16
