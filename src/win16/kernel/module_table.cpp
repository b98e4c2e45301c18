// The module table, the system modules, and the calls that look modules up.
#include "win16/kernel/module_table.h"

#include <algorithm>
#include <cctype>

namespace win16::kernel {
namespace {

// The system modules, loaded from the start and never unloaded. KERNEL's file is KRNL386.EXE,
// so that name finds it too.
struct SystemModule {
    const char* name;
    // Empty when the module answers to its own name only; FindModuleByName skips empty stems.
    const char* file_stem;
};
constexpr SystemModule kSystemModules[] = {
    {"KERNEL", "KRNL386"},
    {"USER", ""},
    {"GDI", ""},
    {"SHELL", ""},
};

struct ModuleTable {
    std::vector<std::unique_ptr<Module>> modules;
    std::vector<std::unique_ptr<Instance>> instances;

    ModuleTable()
    {
        // This runs inside the first call of Table(), so it adds through the members directly;
        // calling Table() from here would re-enter the static's initialisation.
        for (const SystemModule& s : kSystemModules) {
            Module* m = Add(s.name, ModuleKind::System);
            m->file_stem = s.file_stem;
            // A count of 1 is the floor for system modules: FreeLibrary lowers theirs only while
            // it is above 1, so it never reaches the unload path.
            m->usage = 1;
            // With no heap bytes the data segment ends where heap_used starts, so CarveBuffer
            // finds no room in it.
            Add(*m, 0);
        }
    }

    // Without a selector the new module dies here and the table is unchanged. The vector holds
    // owners rather than objects, so a returned pointer stays valid when the vector grows.
    Module* Add(std::string name, ModuleKind kind)
    {
        auto m = std::make_unique<Module>(std::move(name), kind);
        if (!m->database.selector())
            return nullptr;
        return modules.emplace_back(std::move(m)).get();
    }

    Instance* Add(Module& module, WORD heap_bytes)
    {
        auto instance = std::make_unique<Instance>(module, heap_bytes);
        if (!instance->data.selector())
            return nullptr;
        return instances.emplace_back(std::move(instance)).get();
    }
};

ModuleTable& Table()
{
    // Never destroyed: at exit, libraries still loaded keep their segments, and no selector is
    // freed after the selector table itself has gone.
    static ModuleTable* table = new ModuleTable;
    return *table;
}

// Finds the item by address, so it must be in owners. Moving the owner out before the erase keeps
// the object alive until the caller drops the result.
template <class T> std::unique_ptr<T> Take(std::vector<std::unique_ptr<T>>& owners, const T& item)
{
    auto it =
        std::find_if(owners.begin(), owners.end(), [&](const auto& p) { return p.get() == &item; });
    std::unique_ptr<T> taken = std::move(*it);
    owners.erase(it);
    return taken;
}

bool IsModuleNameChar(char c)
{
    // The cast matters: isalnum is undefined for a negative char other than EOF.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

} // namespace

// The members are initialised in their declared order, so the owner string and the memory exist
// before AllocSelector is given pointers to them. A size of 0 or above one segment leaves the
// selector 0.
Segment::Segment(uint32_t size, std::string owner)
    : owner_(std::move(owner)), memory_(std::make_unique<BYTE[]>(size)), size_(size),
      selector_(AllocSelector(memory_.get(), size, owner_.c_str()))
{
}

Segment::~Segment()
{
    // This body runs before the members are destroyed, so the selector is gone before the memory
    // and the owner name it points to.
    if (selector_)
        FreeSelector(selector_);
}

Instance::Instance(Module& owner, WORD heap_bytes)
    : module(owner),
      data(uint32_t{kInstanceHeaderBytes} + heap_bytes, "data segment of " + owner.name)
{
}

// The module database begins with its signature, as in Windows.
Module::Module(std::string module_name, ModuleKind module_kind)
    : name(std::move(module_name)), kind(module_kind), database(2, "module database of " + name)
{
    if (database.selector()) {
        database.bytes()[0] = 'N';
        database.bytes()[1] = 'E';
    }
}

std::optional<std::string> ModuleNameFromFile(std::string_view file)
{
    // For example, "C:\WIN\krnl386.exe" is cut to "krnl386.exe", then to "krnl386", and answers
    // "KRNL386". Only the last extension goes, so "a.b.dll" leaves "a.b", which the character test
    // refuses.
    if (const auto separator = file.find_last_of("\\/:"); separator != std::string_view::npos)
        file.remove_prefix(separator + 1);
    if (const auto dot = file.rfind('.'); dot != std::string_view::npos)
        file = file.substr(0, dot);
    if (file.empty() || !std::all_of(file.begin(), file.end(), IsModuleNameChar))
        return std::nullopt;
    std::string name(file);
    std::transform(name.begin(), name.end(), name.begin(), [](char c) {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    });
    return name;
}

Module* FindModuleByName(std::string_view module_name)
{
    for (const auto& m : Table().modules) {
        // The comparison is exact, so callers pass the upper-case form that ModuleNameFromFile
        // gives. Skipping a module in its WEP makes LoadLibrary load afresh instead of counting a
        // use of one about to go.
        if (!m->unloading &&
            (m->name == module_name || (!m->file_stem.empty() && m->file_stem == module_name)))
            return m.get();
    }
    return nullptr;
}

Instance* FindInstance(WORD handle)
{
    for (const auto& i : Table().instances) {
        if (handle && i->data.selector() == handle)
            return i.get();
    }
    return nullptr;
}

Module* FindModule(WORD handle)
{
    // Module and instance handles are live selectors of one table, so they cannot coincide and the
    // order of the two searches does not change the answer. Modules being unloaded are found too,
    // which lets FreeLibrary see their flag.
    for (const auto& m : Table().modules) {
        if (handle && m->database.selector() == handle)
            return m.get();
    }
    Instance* instance = FindInstance(handle);
    return instance ? &instance->module : nullptr;
}

Instance* FirstInstanceOf(const Module& module)
{
    for (const auto& i : Table().instances) {
        if (&i->module == &module)
            return i.get();
    }
    return nullptr;
}

WORD InstanceHandle(const Instance& instance)
{
    return instance.data.selector();
}
WORD ModuleHandle(const Module& module)
{
    return module.database.selector();
}

Module* AddModule(std::string name, ModuleKind kind)
{
    return Table().Add(std::move(name), kind);
}
Instance* AddInstance(Module& module, WORD heap_bytes)
{
    return Table().Add(module, heap_bytes);
}

std::unique_ptr<Instance> DetachInstance(Instance& instance)
{
    // A caller that ignores the result destroys the instance at once, and its data selector with
    // it.
    return Take(Table().instances, instance);
}

namespace {

std::vector<ModuleEndObserver>& EndObservers()
{
    static std::vector<ModuleEndObserver> observers;
    return observers;
}

} // namespace

void ObserveModuleEnd(ModuleEndObserver observer)
{
    auto& observers = EndObservers();
    if (std::find(observers.begin(), observers.end(), observer) == observers.end())
        observers.push_back(observer);
}

DetachedModule DetachModule(Module& module)
{
    // Observers run first, while the module and its instances can still be looked up.
    for (ModuleEndObserver observer : EndObservers())
        observer(module.name);
    // Members are destroyed in reverse order, so the instances go before the module that their
    // references name.
    DetachedModule detached;
    // Each pass removes the instance it found, so the loop ends when the module has none left.
    while (Instance* instance = FirstInstanceOf(module))
        detached.instances.push_back(DetachInstance(*instance));
    detached.module = Take(Table().modules, module);
    return detached;
}

} // namespace win16::kernel

using namespace win16::kernel;

HMODULE GetModuleHandle(const char* name)
{
    const auto module_name = name ? ModuleNameFromFile(name) : std::nullopt;
    const Module* m = module_name ? FindModuleByName(*module_name) : nullptr;
    return m ? WordToHandle<HMODULE>(ModuleHandle(*m)) : HMODULE{};
}

HMODULE GetModuleOfInstance(HINSTANCE instance)
{
    const Module* m = FindModule(HandleToWord(instance));
    return m ? WordToHandle<HMODULE>(ModuleHandle(*m)) : HMODULE{};
}

int16_t GetModuleUsage(HMODULE module)
{
    const Module* m = FindModule(HandleToWord(module));
    // Counting stops at kMaxUsage, 0x7FFF, so the cast never turns a count negative.
    return m ? static_cast<int16_t>(m->usage) : int16_t{0};
}

int16_t GetModuleUsage(HINSTANCE instance)
{
    // The value is still an instance handle after the cast; FindModule resolves either kind.
    return GetModuleUsage(HandleCast<HMODULE>(instance));
}
