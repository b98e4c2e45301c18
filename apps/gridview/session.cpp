/*
 * Builds a session in order of need, from the grid module through the data and the drawing aids to
 * the App and its window. A failed step returns null, and the half-built Session then releases
 * what it already holds, so its destructor must cope with parts that were never made.
 */
#include "gridview/session.h"

#include "gridview/csv_table.h"
#include "gridview/main_window.h"
#include "gridview/synthetic_table.h"

namespace gridview {

std::unique_ptr<Session> Session::Start(HINSTANCE instance, const Options& options,
                                        const std::string& log_path, std::string* error)
{
    std::unique_ptr<Session> s(new Session);
    s->module_ = GridModule::Load(error);
    if (!s->module_)
        return nullptr;
    // A second, non-owning view of the model; it stays null for the generated table, and that is
    // how other code tells the two apart.
    CsvTable* csv = nullptr;
    if (options.csv_path.empty()) {
        s->model_ = std::make_unique<SyntheticTable>(options.rows);
    } else {
        std::unique_ptr<CsvTable> file = CsvTable::Open(options.csv_path, error);
        if (!file)
            return nullptr;
        // Taken before the move, after which the object is known only as a TableModel.
        csv = file.get();
        s->model_ = std::move(file);
    }
    if (!log_path.empty()) {
        s->log_ = NotificationLog::Create(log_path, error);
        if (!s->log_)
            return nullptr;
    }
    s->table_ = std::make_unique<Table>(*s->model_);
    s->strings_ = std::make_unique<FarStrings>();
    s->icons_ = std::make_unique<Icons>();
    const GridExports& grid = s->module_->Exports();
    const CellContext cells{grid, s->strings_->Keep("-"), s->strings_->Keep("$"), *s->icons_};
    // A small face, as applications of the time used in their grids rather than the bold
    // system font.
    s->font_ = CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Sans");
    // The log and csv pointers in App are borrowed; the session owns both objects and must outlive
    // their use.
    s->app_.reset(new App{.instance = instance,
                          .grid = grid,
                          .table = *s->table_,
                          .csv = csv,
                          .csv_path = options.csv_path,
                          .cells = cells,
                          .strings = *s->strings_,
                          .log = s->log_.get(),
                          .font = s->font_});
    // Registration is tried first, and when it fails no window is attempted.
    if (!RegisterMainWindow(*s->app_) || !IsWindow(CreateMainWindow(*s->app_))) {
        *error = "the main window cannot be created";
        return nullptr;
    }
    return s;
}

Session::~Session()
{
    // The App is null after an early failure, and the window is already gone when the user closed
    // it. It is destroyed here, while the App its procedure uses still exists; the members follow
    // in reverse order of declaration.
    if (app_ && IsWindow(app_->main))
        DestroyWindow(app_->main);
    DeleteObject(font_);
}

} // namespace gridview
