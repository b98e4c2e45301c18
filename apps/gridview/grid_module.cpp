/*
 * Loads the grid library and fills a table of function pointers from it, all or nothing: one
 * absent export makes Load fail. The module owns the library handle and frees it when destroyed,
 * so pointers copied from Exports() must not be called after that.
 */
#include "gridview/grid_module.h"

#include "win16/windows.h"

namespace gridview {
namespace {

// An export by name, converted back to the type the header gives it.
template <class F> void Find(HINSTANCE library, const char* name, F& out, std::string* missing)
{
    // The cast takes its type from the field passed as `out`, so name and field must belong
    // together; the compiler cannot check the pairing.
    out = reinterpret_cast<F>(GetProcAddress(library, name));
    if (!out)
        *missing += std::string(missing->empty() ? "" : ", ") + name;
}

} // namespace

std::unique_ptr<GridModule> GridModule::Load(std::string* error)
{
    const HINSTANCE library = LoadLibrary("GR1620.DLL");
    // LoadLibrary reports failure as a value below HINSTANCE_ERROR, not only as null.
    if (HandleToWord(library) < HINSTANCE_ERROR) {
        *error = "the grid module GR1620 does not load (error " +
                 std::to_string(HandleToWord(library)) +
                 "): libgr1620.so belongs in the program's folder or in a folder of "
                 "WIN16_LIBRARY_PATH";
        return nullptr;
    }
    // Owned from here on, so the early return for missing exports also frees the library.
    std::unique_ptr<GridModule> module(new GridModule(library));
    GridExports& e = module->exports_;
    std::string missing;
    Find(library, "TB_INITTABLE", e.init_table, &missing);
    Find(library, "TB_CURRENCYTOSTRING", e.currency_to_string, &missing);
    Find(library, "TB_DATETOSTRING", e.date_to_string, &missing);
    Find(library, "TB_STARTCACHE", e.start_cache, &missing);
    Find(library, "TB_REFRESHCACHE", e.refresh_cache, &missing);
    Find(library, "TB_BESTFIT", e.best_fit, &missing);
    Find(library, "TB_DRAGSTART", e.drag_start, &missing);
    Find(library, "TB_REDRAWTABLE", e.redraw_table, &missing);
    Find(library, "TB_STARTEDIT", e.start_edit, &missing);
    Find(library, "TB_STARTEDITEX", e.start_edit_ex, &missing);
    Find(library, "TB_ENDEDIT", e.end_edit, &missing);
    Find(library, "TB_SETEDITCLASSEX", e.set_edit_class_ex, &missing);
    if (!missing.empty()) {
        *error = "the grid module GR1620 lacks " + missing;
        return nullptr;
    }
    return module;
}

GridModule::~GridModule()
{
    FreeLibrary(library_);
}

} // namespace gridview
