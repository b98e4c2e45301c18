// The module table: the system modules, GetModuleHandle's names, handles of both kinds, and
// usage counts.
#include "win16/module.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using win16::FarPtr;

// Checks name lookup, loading and freeing against the module table of the running process, so what
// one test changes is seen by those run after it. A table of names drives a parameterized test of
// GetModuleHandle; the plain tests follow LoadLibrary and FreeLibrary through the handles they
// return and the counts GetModuleUsage reports. Tests that load a system module free it again,
// which brings its count back to 1, the value the usage test starts from.
constexpr const char* kSystemModules[] = {"KERNEL", "USER", "GDI", "SHELL"};

struct NameCase {
    const char* label;
    const char* query;
    const char* module; // null: the query finds nothing
};

// A query counts by its last path component, after either kind of slash, and without regard to
// case: C:\WINDOWS\SYSTEM\USER.EXE finds USER. KRNL386.EXE finds KERNEL, so a file name need not
// be the module name plus an extension. USERS and USE show that a partial match is not enough.
const NameCase kNameCases[] = {
    {"module_name", "USER", "USER"},
    {"file_name", "USER.EXE", "USER"},
    {"lower_case", "user.exe", "USER"},
    {"full_path", "C:\\WINDOWS\\SYSTEM\\USER.EXE", "USER"},
    {"unix_path", "/windows/system/gdi.exe", "GDI"},
    {"kernel_by_file_name", "KRNL386.EXE", "KERNEL"},
    {"kernel_by_name", "Kernel", "KERNEL"},
    {"shell_library", "SHELL.DLL", "SHELL"},
    {"gdi", "GDI", "GDI"},
    {"longer_name", "USERS", nullptr},
    {"shorter_name", "USE", nullptr},
    {"space", "US ER", nullptr},
    {"empty", "", nullptr},
    {"only_a_path", "C:\\WINDOWS\\", nullptr},
    {"unknown", "NOSUCHMD", nullptr},
};

class ModuleHandleTest : public testing::TestWithParam<NameCase> {};

TEST_P(ModuleHandleTest, FindsTheModuleTheNameStandsFor)
{
    const NameCase& c = GetParam();
    const HMODULE found = GetModuleHandle(c.query);
    if (!c.module) {
        EXPECT_EQ(found, HMODULE{});
        return;
    }
    // Two failed lookups would compare equal below, so the handle is first shown to be non-zero.
    EXPECT_NE(found, HMODULE{});
    EXPECT_EQ(found, GetModuleHandle(c.module));
}

INSTANTIATE_TEST_SUITE_P(Names, ModuleHandleTest, testing::ValuesIn(kNameCases),
                         [](const auto& test) { return std::string(test.param.label); });

TEST(ModuleTable, ANullNameFindsNothing)
{
    EXPECT_EQ(GetModuleHandle(nullptr), HMODULE{});
}

TEST(ModuleTable, SystemModulesAndTheirInstancesAreDistinctLiveSegments)
{
    std::set<WORD> handles;
    for (const char* name : kSystemModules) {
        SCOPED_TRACE(name);
        const HMODULE module = GetModuleHandle(name);
        const HINSTANCE instance = LoadLibrary(name);
        ASSERT_GE(HandleToWord(instance), HINSTANCE_ERROR);
        EXPECT_EQ(GetModuleOfInstance(instance), module);
        // insert reports false for a value already in the set, so a handle shared by two modules,
        // or by a module and its instance, fails here.
        EXPECT_TRUE(handles.insert(HandleToWord(module)).second);
        EXPECT_TRUE(handles.insert(HandleToWord(instance)).second);
        // A module handle is the selector of the module database, which starts with its signature.
        EXPECT_EQ(
            std::string(FarPtr<const char>(win16::MakeFar(HandleToWord(module), 0)).Get(2), 2),
            "NE");
        // The data segment of a system module is the instance header with nothing after it.
        EXPECT_EQ(win16::InstanceData(instance).size(), win16::kInstanceHeaderBytes);
        FreeLibrary(instance);
    }
}

TEST(ModuleTable, SystemModulesCountLoadsButNeverUnload)
{
    const HMODULE user = GetModuleHandle("USER");
    EXPECT_EQ(GetModuleUsage(user), 1);
    const HINSTANCE instance = LoadLibrary("USER.EXE");
    EXPECT_EQ(GetModuleUsage(user), 2);
    EXPECT_EQ(GetModuleUsage(instance), 2);
    // One load is followed by three frees: the count goes from 2 to 1, and the two surplus frees
    // leave it there.
    for (int i = 0; i < 3; ++i)
        FreeLibrary(instance);
    EXPECT_EQ(GetModuleUsage(user), 1);
    EXPECT_EQ(GetModuleHandle("USER"), user);
    EXPECT_EQ(LoadLibrary("USER"), instance) << "the same instance, still alive";
    FreeLibrary(instance);
}

TEST(ModuleTable, UsageStopsAtItsLimitWithOutOfMemory)
{
    const HMODULE gdi = GetModuleHandle("GDI");
    const HINSTANCE instance = LoadLibrary("GDI");
    while (GetModuleUsage(gdi) < 0x7FFF)
        ASSERT_EQ(LoadLibrary("GDI"), instance);
    // At 32767, the largest signed 16-bit value, a further load is refused with 0 and the count
    // stays as it was.
    EXPECT_EQ(HandleToWord(LoadLibrary("GDI")), 0);
    EXPECT_EQ(GetModuleUsage(gdi), 0x7FFF);
    // A GDI left at its limit would refuse the loads of other tests in the same process.
    while (GetModuleUsage(gdi) > 1)
        FreeLibrary(instance);
}

TEST(ModuleTable, EitherKindOfHandleNamesTheModule)
{
    const HMODULE shell = GetModuleHandle("SHELL");
    // The cast changes the type of the handle and keeps its value, so the functions receive a
    // module handle where an instance is expected.
    const HINSTANCE shell_as_instance = HandleCast<HINSTANCE>(shell);
    EXPECT_EQ(GetModuleOfInstance(shell_as_instance), shell);
    EXPECT_EQ(GetModuleUsage(shell_as_instance), GetModuleUsage(shell));
}

TEST(ModuleTable, HandlesThatNameNothingAreAnsweredWithZero)
{
    for (WORD bogus : {0x0000, 0x0001, 0x1230, 0xFFF8}) {
        SCOPED_TRACE(bogus);
        EXPECT_EQ(GetModuleUsage(WordToHandle<HMODULE>(bogus)), 0);
        EXPECT_EQ(GetModuleOfInstance(WordToHandle<HINSTANCE>(bogus)), HMODULE{});
        EXPECT_TRUE(win16::InstanceData(WordToHandle<HINSTANCE>(bogus)).empty());
        // There is no result to compare; the call passes by returning.
        FreeLibrary(WordToHandle<HINSTANCE>(bogus));
    }
    // A live selector that belongs to no module.
    const HGLOBAL block = GlobalAlloc(GHND, 16);
    EXPECT_EQ(GetModuleUsage(HandleCast<HMODULE>(block)), 0);
    EXPECT_EQ(GetProcAddress(HandleCast<HMODULE>(block), MAKEINTRESOURCE(1)), nullptr);
    EXPECT_TRUE(win16::InstanceBuffer(HandleCast<HINSTANCE>(block), "x", 1).IsNull());
    GlobalFree(block);
}

} // namespace
