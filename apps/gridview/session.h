// One run of gridview, made from its options: the grid module, the table it shows, the far
// strings and icons its cells need, the notification log and the main window. The window goes
// first when the session ends, the module last, since the grids' procedure lives in it.
#pragma once

#include "gridview/app.h"
#include "gridview/far_strings.h"
#include "gridview/grid_module.h"
#include "gridview/icons.h"
#include "gridview/notification_log.h"
#include "gridview/options.h"
#include "gridview/table.h"

#include <memory>
#include <string>

namespace gridview {

class Session {
public:
    // Loads the grid, opens the table the options name, and shows the main window; notifications
    // are logged to `log_path` unless it is empty. Null, with a sentence for the user in `error`,
    // when any of it fails.
    static std::unique_ptr<Session> Start(HINSTANCE instance, const Options& options,
                                          const std::string& log_path, std::string* error);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    App& app() { return *app_; }

private:
    Session() = default;

    std::unique_ptr<GridModule> module_;
    std::unique_ptr<TableModel> model_;
    std::unique_ptr<Table> table_;
    std::unique_ptr<FarStrings> strings_;
    std::unique_ptr<Icons> icons_;
    HFONT font_{};
    std::unique_ptr<NotificationLog> log_;
    std::unique_ptr<App> app_;
};

} // namespace gridview
