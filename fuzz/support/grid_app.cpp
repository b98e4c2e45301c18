// The fuzz targets' grid application: see grid_app.h.
#include "grid_app.h"

#include "fuzz_input.h"

#include <dlfcn.h>

#include <filesystem>

namespace fuzz {
namespace {

// Opens the module's file once for the process, beside the program, where LoadLibrary looks.
void PinGridModule()
{
    // Runs at the first GridApp only. The handle is never closed, and that open reference keeps
    // the code mapped.
    static void* const pinned = [] {
        const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        void* handle = dlopen((folder / "libgr1620.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            Fail("cannot open the grid module: %s", dlerror());
        return handle;
    }();
    (void)pinned;
}

} // namespace

// Members are initialised in declaration order: desktop_ and app_ must stay declared before
// parent_class_, which is built from app_.
GridApp::GridApp() : app_(desktop_.CreateInstance("FUZZAPP")), parent_class_(app_, "FuzzParent")
{
    PinGridModule();
    parent_class_.SetHandler([this](HWND hwnd, UINT msg, WPARAM wParam,
                                    LPARAM lParam) -> std::optional<LRESULT> {
        // Without a handler_, WM_COMMAND goes on to other_ like any other message.
        if (msg == WM_COMMAND && handler_) {
            handler_(wParam, WordToHandle<HWND>(LOWORD(AsDword(lParam))), HIWORD(AsDword(lParam)));
            return 0;
        }
        return other_ ? other_(hwnd, msg, wParam, lParam) : std::nullopt;
    });
    // Taken once the desktop and the parent class exist but before the library loads, so that only
    // what comes after this line has to be given back.
    before_ = harness::Resources::Now();
    library_ = LoadLibrary("GR1620.DLL");
    // A LoadLibrary result below HINSTANCE_ERROR is an error code, not a module.
    if (HandleToWord(library_) < HINSTANCE_ERROR)
        Fail("GR1620 does not load (%u)", HandleToWord(library_));
    const auto init_table = Export<decltype(TB_INITTABLE)>("TB_INITTABLE");
    if (!init_table || init_table(app_) != 1)
        Fail("TB_INITTABLE does not register the class");
    parent_ = CreateWindow("FuzzParent", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 620, 460,
                           HWND{}, HMENU{}, app_, LPVOID(0));
    if (!IsWindow(parent_))
        Fail("the parent window is not made");
}

GridApp::~GridApp()
{
    // DestroyWindow sends messages to the parent; they must not reach callbacks whose captured
    // objects may already be gone.
    handler_ = nullptr;
    other_ = nullptr;
    if (IsWindow(parent_))
        DestroyWindow(parent_);
    // Only after the windows are destroyed, because the grids' window procedure lives in the
    // library.
    FreeLibrary(library_);
    // desktop_ and parent_class_ are destroyed after this body, so they are still alive here, as
    // they were for before_.
    const harness::Resources after = harness::Resources::Now();
    if (!(after == before_))
        Fail("resources not back after the run: global blocks %u -> %u (%llu -> %llu bytes), GDI "
             "objects %u -> %u, DCs %u -> %u",
             before_.global_blocks, after.global_blocks,
             static_cast<unsigned long long>(before_.global_bytes),
             static_cast<unsigned long long>(after.global_bytes), before_.gdi_objects,
             after.gdi_objects, before_.device_contexts, after.device_contexts);
}

HWND GridApp::CreateGridWindow(DWORD style, RECT rc, WORD id)
{
    // The corners in rc become a position and a size: left 10 and right 110 give x 10 and width
    // 100.
    const HWND hwnd =
        CreateWindow(gr1620::kTableClassName, "", style, rc.left, rc.top, rc.right - rc.left,
                     rc.bottom - rc.top, parent_, WordToHandle<HMENU>(id), app_, LPVOID(0));
    // Heading bars answer 0 to TBQ_ISTABLE, so the address comes from the first table. The library
    // has one block, so later windows are not asked.
    if (!IsNullHandle(hwnd) && block_.IsNull() && SendMessage(hwnd, WM_USER, TBQ_ISTABLE, 0) == 1)
        block_ = win16::FarPtr<TBNOTIFY>(AsDword(SendMessage(hwnd, WM_USER, TBQ_NOTIFYBLOCK, 0)));
    return hwnd;
}

TABLEREC* GridApp::Record(HWND table)
{
    if (!IsWindow(table))
        return nullptr;
    const win16::FarPtr<TABLEREC> rec(AsDword(GetWindowLong(table, 4)));
    return rec.IsValid() ? rec.Get(1, "fuzz: table record") : nullptr;
}

TBNOTIFY& GridApp::Block() const
{
    // Still null while only heading bars have been made.
    if (block_.IsNull())
        Fail("no grid has handed out the notification block");
    return *block_.Get(1, "fuzz: notification block");
}

} // namespace fuzz
