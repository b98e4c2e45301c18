/*
 * Reads the command line once from left to right over the defaults in Options, and stops with a
 * message at the first argument it cannot use. When an option is repeated, the later value
 * replaces the earlier one.
 */
#include "gridview/options.h"

#include <charconv>
#include <limits>
#include <string_view>

namespace gridview {
namespace {

std::optional<int32_t> ParseRows(std::string_view text)
{
    int64_t rows = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), rows);
    // The whole text must be a number: "12x" stops before the end and an empty text is an error.
    // 2147483648 fits the 64-bit variable but fails the range test, so the cast below cannot lose
    // digits.
    if (ec != std::errc() || end != text.data() + text.size() || rows < 1 ||
        rows > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(rows);
}

} // namespace

const char* Usage()
{
    return "usage: gridview [--rows N] [--headless] [--out DIR] [FILE.csv]\n"
           "  --rows N     rows of the generated table, 1 to 2147483647 (default 1000000)\n"
           "  --headless   play the tour on the headless desktop even with a display\n"
           "  --out DIR    where the tour writes its screenshots and log (default out/demo)\n"
           "  FILE.csv     show a CSV file instead; its first line names the columns\n";
}

std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string* error)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An option at the very end has no value, so "--rows" alone matches no branch and is
        // reported as an unexpected argument.
        const bool has_value = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            // Help only sets a flag; parsing goes on, and a bad argument after it still fails.
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--rows" && has_value) {
            // The increment consumes the value, so the loop does not read it again as a file name.
            const std::optional<int32_t> rows = ParseRows(argv[++i]);
            if (!rows) {
                *error = std::string("--rows takes a number from 1 to 2147483647, not ") + argv[i];
                return std::nullopt;
            }
            options.rows = *rows;
        } else if (arg == "--out" && has_value) {
            options.out_dir = argv[++i];
        } else if (!arg.starts_with("-") && options.csv_path.empty()) {
            // Taken only while no file is named; a second name falls to the error below.
            options.csv_path = arg;
        } else {
            *error = "unexpected argument " + std::string(arg);
            return std::nullopt;
        }
    }
    return options;
}

} // namespace gridview
