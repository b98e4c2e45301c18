// The module table: every module the platform knows, the instances of each, and their segments.
//
// The table is the only owner of modules and instances. Everyone else holds handles and resolves
// them again after any call that can re-enter (LibMain and WEP may load and free libraries).
#pragma once

#include "win16/module.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace win16::kernel {

// A zeroed segment with a selector of its own, freed with the object.
class Segment {
public:
    Segment(uint32_t size, std::string owner);
    ~Segment();
    Segment(const Segment&) = delete;
    Segment& operator=(const Segment&) = delete;

    // 0 when the selector table is full.
    WORD selector() const { return selector_; }
    std::span<BYTE> bytes() const { return {memory_.get(), size_}; }

private:
    std::string owner_; // named in fault diagnostics, so it lives as long as the selector
    std::unique_ptr<BYTE[]> memory_;
    uint32_t size_;
    WORD selector_;
};

enum class ModuleKind { System, Library, Application };

// Usage counts stop here, so that GetModuleUsage's 16-bit signed answer stays true.
constexpr uint16_t kMaxUsage = 0x7FFF;

struct Module;

struct InstanceBufferRecord {
    std::string name;
    WORD offset;
    WORD size;
};

struct Instance {
    Instance(Module& owner, WORD heap_bytes);

    Module& module;
    Segment data;
    uint32_t heap_used = kInstanceHeaderBytes;
    std::vector<InstanceBufferRecord> buffers;
};

struct Module {
    Module(std::string module_name, ModuleKind module_kind);

    std::string name;      // upper case
    std::string file_stem; // the file name without extension, upper case, when not the name
    ModuleKind kind;
    Segment database; // its selector is the module handle
    uint16_t usage = 0;
    bool unloading = false;        // in WEP: still its segment, no longer found by name
    void* shared_object = nullptr; // libraries: the dlopen handle
    const ModuleDefinition* definition = nullptr; // libraries: their exports, LibMain, WEP
};

// The module name a file name stands for: path and extension stripped, upper case. Nothing
// when what remains is empty or holds anything but letters, digits and '_'.
std::optional<std::string> ModuleNameFromFile(std::string_view file);

// Lookups. A handle is a module handle or an instance handle; a library being unloaded is
// found by handle only.
Module* FindModuleByName(std::string_view module_name);
Module* FindModule(WORD handle);
Instance* FindInstance(WORD handle);
// The instance of a library or a system module; the first of an application's.
Instance* FirstInstanceOf(const Module& module);
WORD InstanceHandle(const Instance& instance);
WORD ModuleHandle(const Module& module);

// A new module with no instance yet; null when selectors run out.
Module* AddModule(std::string name, ModuleKind kind);
// A new instance of a module; null when selectors run out.
Instance* AddInstance(Module& module, WORD heap_bytes);
// Takes an instance out of the table; it dies with the returned owner.
std::unique_ptr<Instance> DetachInstance(Instance& instance);
// Takes a module out of the table, and its instances with it.
struct DetachedModule {
    std::unique_ptr<Module> module;
    std::vector<std::unique_ptr<Instance>> instances;
};
DetachedModule DetachModule(Module& module);

// Told the name of every module that leaves the table, before it goes: USER drops the module's
// window classes, whose procedures may lie in code that is about to be unloaded.
using ModuleEndObserver = void (*)(const std::string& module_name);
void ObserveModuleEnd(ModuleEndObserver observer);

// The library whose code held `code` and has been freed since, or null while `code` lies in no
// freed library's code (or in code that a later load mapped there again). A procedure of a freed
// library no longer exists: calling it would jump into unloaded code.
const std::string* FreedLibraryOfCode(const void* code);

} // namespace win16::kernel
