// Module-definition files: the grid's own, and what the build's generator makes of good and
// faulty ones.
#include "win16/kernel/modules/def_file.h"
#include "win16/kernel/modules/support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using module_tests::DefExport;
using module_tests::DefFile;
using module_tests::ReadDefFile;
using module_tests::TemporaryFolder;

// The grid's exports and the ordinals applications import them by.
const std::pair<const char*, uint32_t> kGridExports[] = {
    {"MAINTABLEPROC", 1},         {"TB_INITTABLE", 2},        {"TB_SETUPTABLE", 3},
    {"TB_EXTENDTEXT", 4},         {"TB_FITTOWINDOW", 5},      {"TB_BESTFIT", 6},
    {"TB_REDRAWTABLE", 7},        {"TB_CURRENCYTOSTRING", 8}, {"TB_DATETOSTRING", 9},
    {"TB_FITHEADINGTOTABLE", 10}, {"TB_STARTEDIT", 11},       {"TB_STARTEDITEX", 12},
    {"TB_ENDEDIT", 13},           {"TB_DRAGSTART", 14},       {"WEP", 15},
    {"TB_STARTCACHE", 16},        {"TB_REFRESHCACHE", 17},    {"TB_SETEDITCLASS", 18},
    {"TB_SETEDITCLASSEX", 100},
};

// Compares by position, so the order of the exports in the file has to match the table as well as
// their names and ordinals.
TEST(GridDefinitionFile, DeclaresTheModuleAndEveryExportWithItsOrdinal)
{
    const DefFile def = ReadDefFile(GR1620_DEF);
    EXPECT_EQ(def.name, "GR1620");
    EXPECT_EQ(def.description, "GR16-20.DLL");
    // Stops the test on a different count, since the loop uses one index for both lists and would
    // run past the table.
    ASSERT_EQ(def.exports.size(), std::size(kGridExports));
    for (size_t i = 0; i < def.exports.size(); ++i) {
        EXPECT_EQ(def.exports[i].name, kGridExports[i].first);
        EXPECT_EQ(def.exports[i].ordinal, kGridExports[i].second) << def.exports[i].name;
        EXPECT_FALSE(def.exports[i].by_ordinal_only);
    }
}

// What one run of the generator leaves: its exit, everything it printed and the file it wrote.
struct GeneratorRun {
    // The status as pclose gives it, an encoded wait status: 0 means a normal exit with code 0,
    // and other values are not the plain exit code.
    int status;
    std::string messages;
    std::string source;
};

// Runs the build's generator on a .def file, as win16_add_module does.
GeneratorRun Generate(const std::filesystem::path& def, const std::filesystem::path& folder)
{
    const auto output = folder / "module.cpp";
    // The quotes keep a path with spaces in one argument. CMake needs the -D definitions before
    // -P, and 2>&1 brings its error messages, which go to standard error, into the pipe.
    const std::string command = std::string("'") + WIN16_CMAKE_COMMAND +
                                "' '-DDEF=" + def.string() + "' '-DOUTPUT=" + output.string() +
                                "' -DHEADER=exports.h -P '" + WIN16_GENERATE_MODULE + "' 2>&1";
    GeneratorRun run;
    FILE* pipe = popen(command.c_str(), "r");
    char chunk[256];
    // Reads until the generator closes its output. Each chunk is appended by its length, because
    // fread adds no terminator.
    while (size_t n = std::fread(chunk, 1, sizeof chunk, pipe))
        run.messages.append(chunk, n);
    run.status = pclose(pipe);
    std::ostringstream source;
    // If no output was written the stream does not open, nothing is copied and source stays empty,
    // which the faulty cases rely on.
    source << std::ifstream(output).rdbuf();
    run.source = source.str();
    return run;
}

GeneratorRun GenerateFrom(const std::string& text, const TemporaryFolder& folder)
{
    // The expected diagnostics begin with this file name, so the two must change together.
    const auto def = folder.path() / "faulty.def";
    // The temporary stream is closed by the end of the statement, before the generator opens the
    // file.
    std::ofstream(def) << text;
    return Generate(def, folder.path());
}

TEST(ModuleGenerator, AcceptsTheGridDefinitionFile)
{
    const TemporaryFolder folder;
    const GeneratorRun run = Generate(GR1620_DEF, folder.path());
    EXPECT_EQ(run.status, 0) << run.messages;
    for (const auto& [name, ordinal] : kGridExports) {
        // The quotes and the trailing comma make the match exact: ordinal 1 cannot match the start
        // of 10, nor TB_STARTEDIT that of TB_STARTEDITEX.
        const std::string entry =
            "{\"" + std::string(name) + "\", " + std::to_string(ordinal) + ", ";
        EXPECT_NE(run.source.find(entry), std::string::npos) << entry;
    }
}

TEST(ModuleGenerator, KeepsQuotedSemicolonsAndBracketsAndDropsComments)
{
    const TemporaryFolder folder;
    // Each line holds a trap: a keyword and a name in lower case, a semicolon and brackets inside
    // quotes, and an apostrophe in a comment that must not open a quoted text.
    const GeneratorRun run = GenerateFrom("name small ; the name\n"
                                          "DESCRIPTION 'one; two [three]' ; a comment\n"
                                          "EXPORTS\n"
                                          "  Fn @9 ; Fn's comment\n",
                                          folder);
    ASSERT_EQ(run.status, 0) << run.messages;
    EXPECT_NE(run.source.find("\"SMALL\""), std::string::npos) << run.source;
    EXPECT_NE(run.source.find("\"one; two [three]\""), std::string::npos) << run.source;
    // The module's name is made upper case, but an export keeps its case, since it must also name
    // the function in the generated source.
    EXPECT_NE(run.source.find("{\"Fn\", 9, win16::ExportAddress(&Fn)}"), std::string::npos)
        << run.source;
    // Two of the three comments contain this word, and nothing else in the definition does.
    EXPECT_EQ(run.source.find("comment"), std::string::npos) << run.source;
}

struct FaultyDefinition {
    const char* name;
    const char* text;
    const char* message; // a regular expression the generator's diagnostic matches
};

const FaultyDefinition kFaultyDefinitions[] = {
    {"duplicate_ordinal", "NAME X\nEXPORTS\n  A @1\n  B @1\n",
     "faulty.def:4: ordinal 1 of B is already taken"},
    {"duplicate_name_in_other_case", "NAME X\nEXPORTS\n  Abc @1\n  ABC @2\n",
     "faulty.def:4: ABC is exported twice"},
    {"no_ordinal", "NAME X\nEXPORTS\n  A\n", "faulty.def:3: export A has no ordinal"},
    {"ordinal_zero", "NAME X\nEXPORTS\n  A @0\n",
     "faulty.def:3: ordinal 0 of A is outside 1 to 65535"},
    {"ordinal_too_large", "NAME X\nEXPORTS\n  A @65536\n",
     "ordinal 65536 of A is outside 1 to 65535"},
    {"no_module_name", "DESCRIPTION 'x'\nEXPORTS\n  A @1\n",
     "faulty.def: no NAME or LIBRARY statement"},
    {"hyphen_in_module_name", "NAME GR16-20\n", "faulty.def:1: 'GR16-20' is not a module name"},
    {"heap_too_large", "NAME X\nHEAPSIZE 65521\n", "faulty.def:2: HEAPSIZE 65521 exceeds 65520"},
    {"heap_not_a_number", "NAME X\nHEAPSIZE lots\n", "HEAPSIZE 'lots' is not a number"},
    {"unknown_statement", "NAME X\nFROBNICATE 1\n", "faulty.def:2: unknown statement 'FROBNICATE'"},
    {"unknown_attribute", "NAME X\nEXPORTS\n  A @1 PRIVATE\n",
     "faulty.def:3: unknown export attribute 'PRIVATE'"},
    {"unquoted_description", "NAME X\nDESCRIPTION hello\n",
     "faulty.def:2: DESCRIPTION needs a quoted text"},
    {"export_not_an_identifier", "NAME X\nEXPORTS\n  ?Fn@@YAXXZ @1\n",
     "faulty.def:3: .* is not an export"},
};

class FaultyDefinitionTest : public testing::TestWithParam<FaultyDefinition> {};

TEST_P(FaultyDefinitionTest, StopsTheBuildNamingTheLineAtFault)
{
    const FaultyDefinition& c = GetParam();
    const TemporaryFolder folder;
    const GeneratorRun run = GenerateFrom(c.text, folder);
    EXPECT_NE(run.status, 0);
    // CMake wraps and indents long messages: compare with every run of blanks made one space.
    std::string flowed;
    for (char ch : run.messages) {
        // The cast is needed because isspace is undefined for a negative char other than EOF.
        const bool blank = std::isspace(static_cast<unsigned char>(ch));
        // A blank is added only after a non-blank, so leading blanks vanish and a line break with
        // its indent becomes one space.
        if (!blank || (!flowed.empty() && flowed.back() != ' '))
            flowed += blank ? ' ' : ch;
    }
    // Matches anywhere in the text, since CMake puts words of its own around the diagnostic.
    EXPECT_THAT(flowed, testing::ContainsRegex(c.message));
    // A faulty definition must not leave a partial source behind that a later build could compile.
    EXPECT_TRUE(run.source.empty()) << "nothing is written";
}

INSTANTIATE_TEST_SUITE_P(Cases, FaultyDefinitionTest, testing::ValuesIn(kFaultyDefinitions),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
