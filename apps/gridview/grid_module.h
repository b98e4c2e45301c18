// The grid library as gridview reaches it: loaded by LoadLibrary, its exports found through
// GetProcAddress, as any application of the grid does. Nothing of the library is linked in.
#pragma once

#include "gr1620.h"

#include <memory>
#include <string>

namespace gridview {

// The exports gridview calls, typed as the header declares them.
struct GridExports {
    decltype(&TB_INITTABLE) init_table = nullptr;
    decltype(&TB_CURRENCYTOSTRING) currency_to_string = nullptr;
    decltype(&TB_DATETOSTRING) date_to_string = nullptr;
    decltype(&TB_STARTCACHE) start_cache = nullptr;
    decltype(&TB_REFRESHCACHE) refresh_cache = nullptr;
    decltype(&TB_BESTFIT) best_fit = nullptr;
    decltype(&TB_DRAGSTART) drag_start = nullptr;
    decltype(&TB_REDRAWTABLE) redraw_table = nullptr;
    decltype(&TB_STARTEDIT) start_edit = nullptr;
    decltype(&TB_STARTEDITEX) start_edit_ex = nullptr;
    decltype(&TB_ENDEDIT) end_edit = nullptr;
    decltype(&TB_SETEDITCLASSEX) set_edit_class_ex = nullptr;
};

class GridModule {
public:
    // Loads GR1620 and finds its exports; null, with the reason in `error`, when the module
    // cannot be loaded or lacks one of them.
    static std::unique_ptr<GridModule> Load(std::string* error);
    ~GridModule();
    GridModule(const GridModule&) = delete;
    GridModule& operator=(const GridModule&) = delete;

    const GridExports& Exports() const { return exports_; }

private:
    explicit GridModule(HINSTANCE library) : library_(library) {}

    HINSTANCE library_;
    GridExports exports_;
};

} // namespace gridview
