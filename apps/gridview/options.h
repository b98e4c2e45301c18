// gridview's command line:
//
//   gridview [--rows N] [--headless] [--out DIR] [FILE.csv]
//
//   --rows N     rows of the generated table, 1 to 2,147,483,647 (1,000,000 by default)
//   --headless   play the tour on the headless desktop even where a display is available
//   --out DIR    where the tour writes its screenshots and its log (out/demo by default)
//   FILE.csv     show this file instead of the generated table
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace gridview {

struct Options {
    int32_t rows = 1000000;
    bool headless = false;
    std::string out_dir = "out/demo";
    std::string csv_path; // empty: the generated table
    bool help = false;
};

// The options of a command line; nothing, with the reason in `error`, for one gridview does not
// understand.
std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string* error);
const char* Usage();

} // namespace gridview
