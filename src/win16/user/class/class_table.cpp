// RegisterClass, UnregisterClass, GetClassInfo, GetClassName, and the class lookup.
#include "win16/user/class/class_table.h"

#include "win16/kernel/module_table.h"
#include "win16/user/class/application_instances.h"
#include "win16/user/class/name_key.h"
#include "win16/user/controls/controls.h"
#include "win16/user/desktop/desktop_lifetime.h"
#include "win16/user/message/far_memory.h"
#include "win16/user/window/window.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

namespace win16::user {

// Declared ahead because Table() hands it to the module table as an observer.
void DropModuleClasses(const std::string& module);

namespace {

constexpr std::size_t kMaxClassName = 255; // the longest atom name
constexpr ATOM kFirstAtom = 0xC000;        // string atoms

// The classes are held by pointer, so a WindowClass keeps its address while the vectors grow or
// lose other entries; callers of FindClass and window records rely on that.
struct ClassTable {
    std::vector<std::unique_ptr<WindowClass>> application;
    std::vector<std::unique_ptr<WindowClass>> system;
    std::map<std::string, ATOM> atoms; // upper-case name -> atom, for the life of the process
};

ClassTable& Table()
{
    // The initialiser runs once, on first use, so the observer is registered a single time and
    // before any class is stored.
    static ClassTable table = [] {
        kernel::ObserveModuleEnd(&DropModuleClasses);
        return ClassTable{};
    }();
    return table;
}

std::string Key(const char* name)
{
    return UpperCaseName(name);
}

bool SameName(const WindowClass& c, const std::string& key)
{
    return Key(c.name_.c_str()) == key;
}

ATOM AtomFor(const std::string& key)
{
    auto& atoms = Table().atoms;
    // The size is read before the insertion: the first name gets 0xC000, the second 0xC001. A
    // known name keeps its atom, and since unregistering a class removes nothing here, registering
    // that name again gives the same number.
    const auto [it, inserted] =
        atoms.try_emplace(key, static_cast<ATOM>(kFirstAtom + atoms.size()));
    return it->second;
}

// Returns the first class of the given scope and name; a null `module` matches every module. `key`
// must already be upper case, because SameName folds only the class's own name.
WindowClass* Find(const std::vector<std::unique_ptr<WindowClass>>& list, const std::string& key,
                  WindowClass::Scope scope, const std::string* module)
{
    for (const auto& c : list) {
        if (c->scope_ == scope && SameName(*c, key) && (!module || c->module_ == *module))
            return c.get();
    }
    return nullptr;
}

// The null and empty checks come before strlen reads the name. Negative extra sizes are refused
// because MakeClass casts cbClsExtra to size_t, where -1 would become an enormous length.
bool IsValidDescription(const WNDCLASS* wc)
{
    return wc && wc->lpfnWndProc && wc->lpszClassName && wc->lpszClassName[0] &&
           std::strlen(wc->lpszClassName) <= kMaxClassName && wc->cbClsExtra >= 0 &&
           wc->cbWndExtra >= 0;
}

// Copies the name and menu name, so the caller's strings need not outlive the call, and zeroes the
// class extra bytes. module_ stays empty; RegisterClass fills it in afterwards.
std::unique_ptr<WindowClass> MakeClass(const WNDCLASS& wc, WindowClass::Scope scope)
{
    auto c = std::make_unique<WindowClass>();
    c->name_ = wc.lpszClassName;
    c->atom_ = AtomFor(Key(wc.lpszClassName));
    c->scope_ = scope;
    c->style_ = wc.style;
    c->proc_ = wc.lpfnWndProc;
    c->window_extra_ = wc.cbWndExtra;
    c->instance_ = wc.hInstance;
    c->icon_ = wc.hIcon;
    c->cursor_ = wc.hCursor;
    c->background_ = wc.hbrBackground;
    c->menu_name_ = wc.lpszMenuName ? wc.lpszMenuName : "";
    c->extra_.assign(static_cast<std::size_t>(wc.cbClsExtra), 0);
    return c;
}

LRESULT DesktopProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace

WindowClass* FindClass(HINSTANCE instance, const char* name)
{
    // Comes before the search so that the controls' classes can be found by the very first lookup.
    RegisterStandardControls();
    if (!name)
        return nullptr;
    const std::string key = Key(name);
    const std::string module = ModuleOfInstance(instance);
    ClassTable& t = Table();
    // A local class hides a global or system one of the same name, but only for instances of its
    // own module.
    if (WindowClass* c = Find(t.application, key, WindowClass::Scope::Local, &module))
        return c;
    if (WindowClass* c = Find(t.application, key, WindowClass::Scope::ApplicationGlobal, nullptr))
        return c;
    return Find(t.system, key, WindowClass::Scope::System, nullptr);
}

WindowClass* RegisterSystemClass(const WNDCLASS& wc)
{
    if (!IsValidDescription(&wc))
        return nullptr;
    auto& system = Table().system;
    // A taken name leaves the existing class untouched, which lets RegisterPopupClass be called
    // each time a popup opens.
    if (Find(system, Key(wc.lpszClassName), WindowClass::Scope::System, nullptr))
        return nullptr;
    system.push_back(MakeClass(wc, WindowClass::Scope::System));
    return system.back().get();
}

void RegisterPopupClass(const char* name, WNDPROC proc, int16_t background_color)
{
    WNDCLASS wc{};
    // CS_GLOBALCLASS is only recorded as style here; the scope is System, set by
    // RegisterSystemClass.
    wc.style = CS_GLOBALCLASS | CS_SAVEBITS;
    wc.lpfnWndProc = proc;
    wc.hCursor = LoadCursor(HINSTANCE{}, IDC_ARROW);
    wc.hbrBackground = SysColorBrushValue(background_color);
    wc.lpszClassName = name;
    RegisterSystemClass(wc);
}

WindowClass& DesktopClass()
{
    // Held apart from Table(), so FindClass does not return it by name and clearing the table does
    // not affect it.
    static WindowClass desktop = [] {
        WindowClass c;
        c.name_ = "#32769";
        c.atom_ = 32769;
        c.scope_ = WindowClass::Scope::System;
        c.proc_ = DesktopProc;
        return c;
    }();
    return desktop;
}

// Drops local and global classes without looking at windows_, so their windows must be gone before
// the call. System classes and atoms stay.
void UnregisterApplicationClasses()
{
    Table().application.clear();
}

// A module's local classes end with it. A class that still has windows stays, so that their
// records never point at a freed class.
void DropModuleClasses(const std::string& module)
{
    std::erase_if(Table().application, [&](const std::unique_ptr<WindowClass>& c) {
        return c->scope_ == WindowClass::Scope::Local && c->module_ == module && c->windows_ == 0;
    });
}

} // namespace win16::user

using namespace win16::user;

ATOM RegisterClass(const WNDCLASS* wc)
{
    // A class belongs to the module of its instance: a handle that names no live instance (or
    // module), a freed library's among them, has none to give it.
    if (!IsValidDescription(wc) || !win16::kernel::FindModule(HandleToWord(wc->hInstance)))
        return 0;
    const bool global = (wc->style & CS_GLOBALCLASS) != 0;
    const auto scope = global ? WindowClass::Scope::ApplicationGlobal : WindowClass::Scope::Local;
    const std::string module = ModuleOfInstance(wc->hInstance);
    auto& application = Table().application;
    // A local name clashes only within its own module, a global one with any module's global
    // class. A local and a global class may share a name, since the scopes are searched
    // separately.
    if (Find(application, Key(wc->lpszClassName), scope, global ? nullptr : &module))
        return 0;
    auto c = MakeClass(*wc, scope);
    // Set for global classes too, because UnregisterClass matches on the module whatever the
    // scope.
    c->module_ = module;
    application.push_back(std::move(c));
    return application.back()->atom_;
}

BOOL UnregisterClass(const char* class_name, HINSTANCE instance)
{
    if (!class_name)
        return FALSE;
    const std::string key = Key(class_name);
    const std::string module = ModuleOfInstance(instance);
    auto& application = Table().application;
    // Only classes registered by the caller's module match, and system classes are not searched.
    // If the module has both a local and a global class of this name, the one registered first is
    // taken.
    const auto it = std::find_if(application.begin(), application.end(), [&](const auto& c) {
        return SameName(*c, key) && c->module_ == module;
    });
    // Window records point at their class, so it cannot be erased while windows_ is above zero.
    if (it == application.end() || (*it)->windows_ > 0)
        return FALSE;
    application.erase(it);
    return TRUE;
}

BOOL GetClassInfo(HINSTANCE instance, const char* class_name, WNDCLASS* wc)
{
    const WindowClass* c = FindClass(instance, class_name);
    if (!c || !wc)
        return FALSE;
    *wc = {};
    wc->style = c->style_;
    wc->lpfnWndProc = c->proc_;
    wc->cbClsExtra = static_cast<int16_t>(c->extra_.size());
    wc->cbWndExtra = c->window_extra_;
    wc->hInstance = c->instance_;
    wc->hIcon = c->icon_;
    wc->hCursor = c->cursor_;
    wc->hbrBackground = c->background_;
    // MakeClass stored a null menu name as "", so empty turns back into null. This pointer and the
    // class name point into the class record and are valid only while the class stays registered.
    wc->lpszMenuName = c->menu_name_.empty() ? nullptr : c->menu_name_.c_str();
    wc->lpszClassName = c->name_.c_str();
    return TRUE;
}

int16_t GetClassName(HWND hwnd, char* buffer, int16_t cch)
{
    const Window* w = LookupWindow(hwnd);
    // An unknown window returns 0 and leaves the buffer as it was.
    return w ? CopyTruncated(w->class_->name_, buffer, cch) : int16_t{0};
}
