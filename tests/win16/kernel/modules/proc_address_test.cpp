// GetProcAddress: what a library exports, by name and by ordinal, is what its module-definition
// file declares.
#include "win16/kernel/modules/def_file.h"
#include "win16/kernel/modules/lib/modtest.h"
#include "win16/kernel/modules/support.h"

#include "win16/module.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using module_tests::DefExport;
using module_tests::DefFile;
using module_tests::Export;
using module_tests::ReadDefFile;

// Compares GetProcAddress with the parsed definition file instead of a list kept in the test. The
// fixture reads that file and loads the library for each of its tests, and frees the library
// afterwards. One test walks the declared exports and another the ordinals left over, so a missing
// export and a surplus one both show. The rest call the functions found, compare the module's name
// and heap size, and try handles that lead to no exports.
std::string LowerCase(std::string s)
{
    // The lambda takes an unsigned char because tolower is undefined for negative values other
    // than EOF.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

struct ProcAddressTest : testing::Test {
    const DefFile def = ReadDefFile(MODTEST_DEF);
    const HINSTANCE instance = LoadLibrary("MODTEST");
    // Members are initialized in declaration order, so the library is already loaded when its
    // module handle is looked up.
    const HMODULE module = GetModuleHandle("MODTEST");

    void SetUp() override
    {
        ASSERT_GE(HandleToWord(instance), HINSTANCE_ERROR);
        // An export skipped by the reader would drop out of the loop over def.exports unnoticed,
        // so this number has to change together with the definition file.
        ASSERT_EQ(def.exports.size(), 6u) << "the test's reader missed exports of " << MODTEST_DEF;
    }
    void TearDown() override { FreeLibrary(instance); }
};

TEST_F(ProcAddressTest, EveryExportOfTheDefinitionFileIsFoundByOrdinalAndByName)
{
    for (const DefExport& e : def.exports) {
        SCOPED_TRACE(e.name + " @" + std::to_string(e.ordinal));
        const FARPROC by_ordinal =
            GetProcAddress(module, MAKEINTRESOURCE(static_cast<WORD>(e.ordinal)));
        ASSERT_NE(by_ordinal, nullptr);
        EXPECT_EQ(GetProcAddress(instance, MAKEINTRESOURCE(static_cast<WORD>(e.ordinal))),
                  by_ordinal);
        // A NONAME export answers to its ordinal alone, so its name must find nothing and the name
        // checks below do not apply.
        if (e.by_ordinal_only) {
            EXPECT_EQ(GetProcAddress(module, e.name.c_str()), nullptr) << "NONAME";
            continue;
        }
        EXPECT_EQ(GetProcAddress(module, e.name.c_str()), by_ordinal);
        EXPECT_EQ(GetProcAddress(instance, e.name.c_str()), by_ordinal);
        EXPECT_EQ(GetProcAddress(module, LowerCase(e.name).c_str()), by_ordinal)
            << "names ignore case";
    }
}

TEST_F(ProcAddressTest, WhatTheFileDoesNotDeclareIsNotFound)
{
    std::set<uint32_t> declared;
    for (const DefExport& e : def.exports)
        declared.insert(e.ordinal);
    // The counter is wider than a WORD because a 16-bit one would wrap from 0xFFFF to 0 and the
    // loop would not end.
    for (uint32_t ordinal = 0; ordinal <= 0xFFFF; ++ordinal) {
        if (!declared.count(ordinal)) {
            ASSERT_EQ(GetProcAddress(module, MAKEINTRESOURCE(static_cast<WORD>(ordinal))), nullptr)
                << ordinal;
        }
    }
    // MODTEST_AD and MODTEST_ADDX are one letter short of and beyond a real export, and MODTEST is
    // the module's own name. ModTestTwice lacks the underscore of the exported modtest_twice.
    for (const char* name :
         {"MODTEST", "LibMain", "ModTestTwice", "MODTEST_AD", "MODTEST_ADDX", ""})
        EXPECT_EQ(GetProcAddress(module, name), nullptr) << '"' << name << '"';
    EXPECT_EQ(GetProcAddress(module, nullptr), nullptr);
}

TEST_F(ProcAddressTest, TheDefinitionFileDescribesTheLoadedModule)
{
    EXPECT_EQ(GetModuleHandle(def.name.c_str()), module);
    EXPECT_EQ(win16::InstanceData(instance).size(), win16::kInstanceHeaderBytes + def.heap_bytes);
}

TEST_F(ProcAddressTest, TheFunctionsFoundAreTheLibrarysOwn)
{
    const auto add = Export<int16_t (*)(int16_t, int16_t)>(instance, "MODTEST_ADD");
    EXPECT_EQ(add(2, 3), 5);
    EXPECT_EQ(add(-3, 1), -2);
    EXPECT_EQ(Export<int16_t (*)(int16_t)>(instance, "modtest_twice")(21), 42)
        << "exported under its .def name";
    EXPECT_EQ(Export<int16_t (*)()>(instance, MAKEINTRESOURCE(7))(), 7);
    // Ordinal 2 returns a far address as a DWORD. It points into the library's state, so it must
    // be read before TearDown frees the library.
    const win16::FarPtr<ModTestState> state(Export<DWORD (*)()>(instance, MAKEINTRESOURCE(2))());
    // The two add calls above are the ones counted. The exact number relies on the library
    // starting with fresh state, so a copy left loaded by another test could upset it.
    EXPECT_EQ(state->add_calls, 2);
}

TEST(ProcAddress, InvalidHandlesAndModulesWithoutExportsFindNothing)
{
    EXPECT_EQ(GetProcAddress(HMODULE{}, "WEP"), nullptr);
    EXPECT_EQ(GetProcAddress(WordToHandle<HMODULE>(0x1230), "WEP"), nullptr);
    EXPECT_EQ(GetProcAddress(WordToHandle<HINSTANCE>(0xFFF8), MAKEINTRESOURCE(1)), nullptr);
    EXPECT_EQ(GetProcAddress(GetModuleHandle("USER"), MAKEINTRESOURCE(1)), nullptr);
    const HINSTANCE app = win16::CreateApplicationInstance("PROCAPP", 0);
    EXPECT_EQ(GetProcAddress(app, MAKEINTRESOURCE(1)), nullptr);
    win16::DestroyApplicationInstance(app);
}

} // namespace
