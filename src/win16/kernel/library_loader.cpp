// LoadLibrary and FreeLibrary: libraries as shared objects, their initialisation and their exit.
//
// A library's file is lib<module name in lower case>.so in one of the platform's library
// folders: the folder of the running program, then those of WIN16_LIBRARY_PATH (separated by
// ':'). Only the module name, never a path from the caller, picks the file.
//
// The first load opens the file, reads the definition it publishes, gives the library its data
// segment and calls LibMain once with the instance handle; later loads only count. The last
// FreeLibrary calls WEP(WEP_FREE_DLL) while the data segment still exists (the module is found by
// handle then, no longer by name, and further frees are ignored), then takes the module out of
// the table, freeing its segment, and closes the file.
//
// LibMain and WEP may load and free libraries, this one included, so the library's code is kept
// mapped until they return, and the module is looked up again by handle afterwards.
//
// The code of a freed library is remembered by its name until a later load maps code there
// again, so that a procedure left behind (a window class registered under another instance) is
// known for what it is rather than called.
#include "win16/kernel/diagnostics.h"
#include "win16/kernel/module_table.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace win16::kernel {
namespace {

constexpr WORD kOutOfMemory = 0;
constexpr WORD kFileNotFound = 2;
constexpr WORD kInvalidFile = 11;
constexpr WORD kInvalidLibrary = 20;

HINSTANCE Error(WORD code)
{
    return WordToHandle<HINSTANCE>(code);
}

std::vector<std::filesystem::path> LibraryFolders()
{
    std::vector<std::filesystem::path> folders;
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        folders.push_back(program.parent_path());
    const char* list = std::getenv("WIN16_LIBRARY_PATH");
    for (std::string_view rest = list ? list : ""; !rest.empty();) {
        const auto colon = rest.find(':');
        if (const auto folder = rest.substr(0, colon); !folder.empty())
            folders.emplace_back(folder);
        rest.remove_prefix(colon == std::string_view::npos ? rest.size() : colon + 1);
    }
    return folders;
}

// The library file of a module, or an empty path when no folder holds one.
std::filesystem::path FindLibraryFile(const std::string& module_name)
{
    std::string file = "lib" + module_name + ".so";
    std::transform(file.begin(), file.end(), file.begin(), [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    for (const auto& folder : LibraryFolders()) {
        std::error_code error;
        if (auto path = folder / file; std::filesystem::is_regular_file(path, error))
            return path;
    }
    return {};
}

// The definition a shared object publishes, if it is a library built for this platform.
const ModuleDefinition* ReadDefinition(void* shared_object)
{
    using DefinitionProc = const ModuleDefinition* (*)();
    void* symbol = dlsym(shared_object, kModuleDefinitionSymbol);
    const ModuleDefinition* definition =
        symbol ? reinterpret_cast<DefinitionProc>(symbol)() : nullptr;
    return definition && definition->protocol == kModuleProtocol ? definition : nullptr;
}

// Whether a definition describes the module its file name says, with a segment that fits.
bool IsValidLibrary(const ModuleDefinition& definition, const std::string& module_name)
{
    const auto name = definition.name ? ModuleNameFromFile(definition.name) : std::nullopt;
    return name == module_name && definition.heap_bytes <= kMaxHeapBytes;
}

// An executable segment of a shared object, as mapped.
struct CodeRange {
    uintptr_t begin;
    uintptr_t end;
    bool Holds(uintptr_t address) const { return address >= begin && address < end; }
    bool Overlaps(const CodeRange& other) const { return begin < other.end && other.begin < end; }
};

struct FreedCode {
    std::string library;
    CodeRange range;
};

std::vector<FreedCode>& FreedCodeList()
{
    static std::vector<FreedCode> freed;
    return freed;
}

// The executable segments of the mapped shared object that holds `address`.
std::vector<CodeRange> CodeRangesOf(const void* address)
{
    struct Search {
        uintptr_t address;
        std::vector<CodeRange> ranges;
    } search{reinterpret_cast<uintptr_t>(address), {}};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto& s = *static_cast<Search*>(data);
            std::vector<CodeRange> code;
            bool holds = false;
            for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                if (segment.p_type != PT_LOAD)
                    continue;
                const CodeRange range{info->dlpi_addr + segment.p_vaddr,
                                      info->dlpi_addr + segment.p_vaddr + segment.p_memsz};
                holds = holds || range.Holds(s.address);
                if (segment.p_flags & PF_X)
                    code.push_back(range);
            }
            if (!holds)
                return 0;
            s.ranges = std::move(code);
            return 1;
        },
        &search);
    return search.ranges;
}

// Code that a load maps again is no longer a freed library's.
void ForgetFreedCode(const std::vector<CodeRange>& mapped)
{
    std::erase_if(FreedCodeList(), [&](const FreedCode& f) {
        return std::any_of(mapped.begin(), mapped.end(),
                           [&](const CodeRange& r) { return r.Overlaps(f.range); });
    });
}

enum class Exit { RunWep, SkipWep };

void Unload(Module& module, Exit exit)
{
    module.unloading = true;
    if (exit == Exit::RunWep && module.definition->wep)
        module.definition->wep(WEP_FREE_DLL);
    void* shared_object = module.shared_object;
    const std::vector<CodeRange> code = CodeRangesOf(module.definition);
    const std::string name = module.name;
    DetachModule(module);
    dlclose(shared_object);
    for (const CodeRange& range : code)
        FreedCodeList().push_back({name, range});
}

HINSTANCE CountUse(Module& module)
{
    if (module.kind == ModuleKind::Application)
        return Error(kInvalidFile);
    if (module.usage == kMaxUsage)
        return Error(kOutOfMemory);
    ++module.usage;
    return WordToHandle<HINSTANCE>(InstanceHandle(*FirstInstanceOf(module)));
}

// Runs LibMain; the library stays loaded only if it accepts.
HINSTANCE Initialise(const std::filesystem::path& path, const ModuleDefinition& definition,
                     WORD instance)
{
    if (!definition.lib_main)
        return WordToHandle<HINSTANCE>(instance);
    void* pin = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    // The command line is empty: the reserved first bytes of the data segment are zero.
    const LPSTR command_line(MakeFar(instance, 0));
    const bool accepted = definition.lib_main(WordToHandle<HINSTANCE>(instance), instance,
                                              definition.heap_bytes, command_line) != 0;
    Module* loaded = FindModule(instance);
    const bool still_loaded = loaded && loaded->definition == &definition;
    if (!accepted && still_loaded)
        Unload(*loaded, Exit::SkipWep);
    dlclose(pin);
    return accepted && still_loaded ? WordToHandle<HINSTANCE>(instance) : Error(kInvalidLibrary);
}

HINSTANCE LoadFromFile(const std::string& module_name)
{
    const auto path = FindLibraryFile(module_name);
    if (path.empty())
        return Error(kFileNotFound);
    void* shared_object = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!shared_object) {
        ReportApplicationError("LoadLibrary(%s): %s", module_name.c_str(), dlerror());
        return Error(kInvalidFile);
    }
    const ModuleDefinition* definition = ReadDefinition(shared_object);
    if (definition)
        ForgetFreedCode(CodeRangesOf(definition));
    if (!definition || !IsValidLibrary(*definition, module_name)) {
        dlclose(shared_object);
        return Error(definition ? kInvalidLibrary : kInvalidFile);
    }
    Module* module = AddModule(module_name, ModuleKind::Library);
    Instance* instance = module ? AddInstance(*module, definition->heap_bytes) : nullptr;
    if (!instance) {
        if (module)
            DetachModule(*module);
        dlclose(shared_object);
        return Error(kOutOfMemory);
    }
    module->shared_object = shared_object;
    module->definition = definition;
    module->usage = 1;
    return Initialise(path, *definition, InstanceHandle(*instance));
}

} // namespace

const std::string* FreedLibraryOfCode(const void* code)
{
    const auto address = reinterpret_cast<uintptr_t>(code);
    for (const FreedCode& f : FreedCodeList()) {
        if (f.range.Holds(address))
            return &f.library;
    }
    return nullptr;
}

} // namespace win16::kernel

using namespace win16::kernel;

HINSTANCE LoadLibrary(const char* file)
{
    const auto module_name = file ? ModuleNameFromFile(file) : std::nullopt;
    if (!module_name)
        return Error(kFileNotFound);
    if (Module* loaded = FindModuleByName(*module_name))
        return CountUse(*loaded);
    return LoadFromFile(*module_name);
}

void FreeLibrary(HINSTANCE instance)
{
    Module* module = FindModule(HandleToWord(instance));
    if (!module || module->unloading || module->kind == ModuleKind::Application)
        return;
    if (module->kind == ModuleKind::System) {
        if (module->usage > 1)
            --module->usage;
        return;
    }
    if (--module->usage == 0)
        Unload(*module, Exit::RunWep);
}
