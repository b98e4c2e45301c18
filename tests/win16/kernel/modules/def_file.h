// A reader of module-definition files for tests: what a .def file declares, to compare with what
// LoadLibrary and GetProcAddress find. It is written apart from the build's reader
// (cmake/Win16ModuleDef.cmake), so that each checks the other.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace module_tests {

struct DefExport {
    std::string name;
    uint32_t ordinal = 0;
    bool by_ordinal_only = false; // NONAME
};

struct DefFile {
    std::string name;
    std::string description;
    uint32_t heap_bytes = 0;
    std::vector<DefExport> exports;
};

inline std::string UpperCase(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// The file's statements; what the reader does not understand it leaves out, so a test that
// compares against the platform sees the difference.
inline DefFile ReadDefFile(const std::string& path)
{
    static const std::set<std::string> kStatements = {
        "NAME", "LIBRARY", "DESCRIPTION", "HEAPSIZE", "EXPORTS",  "EXETYPE",  "STUB",
        "CODE", "DATA",    "STACKSIZE",   "PROTMODE", "REALMODE", "SEGMENTS", "IMPORTS"};
    DefFile def;
    std::ifstream in(path);
    bool in_exports = false;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line.substr(0, line.find(';')));
        std::string word;
        if (!(words >> word))
            continue;
        const std::string keyword = UpperCase(word);
        if (kStatements.count(keyword)) {
            in_exports = keyword == "EXPORTS";
            if (keyword == "DESCRIPTION") {
                const auto open = line.find_first_of("'\"");
                if (open == std::string::npos)
                    continue;
                const auto close = line.find(line[open], open + 1);
                def.description = line.substr(open + 1, close - open - 1);
                continue;
            }
            if ((keyword == "NAME" || keyword == "LIBRARY") && words >> word)
                def.name = UpperCase(word);
            if (keyword == "HEAPSIZE" && words >> word)
                def.heap_bytes = static_cast<uint32_t>(std::stoul(word, nullptr, 0));
            if (!in_exports || !(words >> word))
                continue;
        } else if (!in_exports) {
            continue;
        }
        DefExport e;
        e.name = word.substr(0, word.find('='));
        std::string ordinal;
        while (words >> word) {
            if (word == "@")
                words >> ordinal;
            else if (word[0] == '@')
                ordinal = word.substr(1);
            else if (UpperCase(word) == "NONAME")
                e.by_ordinal_only = true;
        }
        e.ordinal = static_cast<uint32_t>(std::stoul(ordinal));
        def.exports.push_back(e);
    }
    return def;
}

} // namespace module_tests
