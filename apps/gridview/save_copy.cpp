/*
 * Picks an unused name beside the input, has the CSV table write itself there with the edits, and
 * reports the outcome in a message box. With the generated table it does nothing.
 */
#include "gridview/save_copy.h"

#include <filesystem>

namespace gridview {

std::string NewCopyPath(const std::string& input)
{
    const std::filesystem::path path(input);
    const std::string stem = (path.parent_path() / path.stem()).string() + "-edited";
    // An input named "data" gives "data-edited.csv".
    const std::string extension = path.has_extension() ? path.extension().string() : ".csv";
    std::string candidate = stem + extension;
    std::error_code ec;
    // The first try has no number, so counting starts at 2. With ec, exists does not throw: an
    // error reads as "not there" and ends the search.
    for (int n = 2; std::filesystem::exists(candidate, ec); ++n)
        candidate = stem + "-" + std::to_string(n) + extension;
    return candidate;
}

void SaveEditsToNewFile(App& app)
{
    if (!app.csv)
        return;
    if (app.table.EditCount() == 0) {
        MessageBox(app.main, "There are no edits to save.", "GridView", MB_OK | MB_ICONASTERISK);
        return;
    }
    const std::string path = NewCopyPath(app.csv_path);
    const csv::WriteResult result = app.csv->SaveCopy(path, app.table);
    const std::string text = result.written ? "The file with its edits is saved as " + path + "."
                                            : path + " cannot be written: " + result.error + ".";
    MessageBox(app.main, text.c_str(), "GridView",
               MB_OK | (result.written ? MB_ICONASTERISK : MB_ICONHAND));
}

} // namespace gridview
