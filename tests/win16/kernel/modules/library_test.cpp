// LoadLibrary and FreeLibrary: a library's initialisation, its usage count, its exit and its
// unloading, the folders libraries are found in, and the loads that are refused.
#include "win16/kernel/modules/lib/modtest.h"
#include "win16/kernel/modules/support.h"

#include "win16/module.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace {

using module_tests::Export;
using module_tests::IsMapped;
using module_tests::ProgramFolder;
using module_tests::ScopedEnvironment;
using module_tests::TemporaryFolder;
using win16::FarPtr;

// What WEP reported through the hook: its exit type and its state as it read then.
struct WepCall {
    int16_t exit_type;
    // A copy, because the segment it is read from is gone once FreeLibrary returns.
    ModTestState state;
};
// Global because the hook is a plain function pointer and can capture nothing; SetUp empties it
// for each test.
std::vector<WepCall> wep_calls;

void RecordWep(int16_t exit_type, DWORD state)
{
    // Runs inside WEP, the last moment at which the far address can still be read.
    wep_calls.push_back({exit_type, *FarPtr<ModTestState>(state)});
}

FarPtr<ModTestState> StateOf(HINSTANCE modtest)
{
    // The export returns the far address as a DWORD, from which the pointer is rebuilt. The
    // library must be loaded for the call, but the pointer may be kept longer to test its
    // validity.
    return FarPtr<ModTestState>(Export<DWORD (*)()>(modtest, "MODTEST_STATE")());
}

void SetWepHook(HINSTANCE modtest, ModTestWepHook hook)
{
    Export<void (*)(ModTestWepHook)>(modtest, "MODTEST_SETWEPHOOK")(hook);
}

bool IsInstance(HINSTANCE h)
{
    // LoadLibrary returns either a handle or a small error code in the same type; HINSTANCE_ERROR
    // is the border between them.
    return HandleToWord(h) >= HINSTANCE_ERROR;
}

struct LibraryTest : module_tests::ModuleTest {
    LibraryTest() : ModuleTest("MODTEST") {}
    void SetUp() override
    {
        wep_calls.clear();
        ModuleTest::SetUp();
    }
};

TEST_F(LibraryTest, InitialisationRunsOnceForTwoLoadsAndWepOnceAtTheLastFree)
{
    const HINSTANCE first = LoadLibrary("MODTEST.DLL");
    ASSERT_TRUE(IsInstance(first)) << HandleToWord(first);
    // Another spelling of the same module raises the count to 2 and returns the same handle,
    // without a second LibMain.
    const HINSTANCE second = LoadLibrary("modtest");
    EXPECT_EQ(second, first);
    EXPECT_EQ(GetModuleUsage(first), 2);
    const FarPtr<ModTestState> state = StateOf(first);
    EXPECT_EQ(state->lib_main_calls, 1);
    SetWepHook(first, RecordWep);

    FreeLibrary(first);
    EXPECT_TRUE(wep_calls.empty()) << "one load is still counted";
    EXPECT_EQ(GetModuleUsage(first), 1);
    EXPECT_NE(GetModuleHandle("MODTEST"), HMODULE{});

    FreeLibrary(second);
    ASSERT_EQ(wep_calls.size(), 1u);
    EXPECT_EQ(wep_calls[0].exit_type, WEP_FREE_DLL);
    EXPECT_EQ(wep_calls[0].state.lib_main_calls, 1) << "WEP runs while the data segment exists";
    EXPECT_EQ(GetModuleHandle("MODTEST"), HMODULE{});
    EXPECT_EQ(GetModuleUsage(first), 0);
    // IsValid answers for a vanished selector without the fault that a dereference would raise.
    EXPECT_FALSE(state.IsValid()) << "the data segment goes with the library";
    EXPECT_FALSE(IsMapped(ProgramFolder() / "libmodtest.so"));

    FreeLibrary(first); // a stale handle names nothing now
    EXPECT_EQ(wep_calls.size(), 1u);
}

TEST_F(LibraryTest, LibMainGetsTheInstanceWhichIsItsDataSegment)
{
    const HINSTANCE modtest = LoadLibrary("MODTEST");
    ASSERT_TRUE(IsInstance(modtest));
    const FarPtr<ModTestState> state = StateOf(modtest);
    EXPECT_EQ(state->instance, HandleToWord(modtest));
    EXPECT_EQ(state->data_segment, HandleToWord(modtest));
    EXPECT_EQ(state->heap_bytes, 0x200) << "HEAPSIZE of modtest.def";
    // The command line is a readable far address of a terminator, not a null pointer.
    EXPECT_EQ(*FarPtr<const char>(state->command_line), '\0') << "an empty command line";

    EXPECT_EQ(state.Selector(), HandleToWord(modtest)) << "the state lies in the library's segment";
    const std::span<BYTE> segment = win16::InstanceData(modtest);
    // The heap of 0x200 is 512 bytes, and the header is added to it.
    EXPECT_EQ(segment.size(), win16::kInstanceHeaderBytes + 0x200u);
    EXPECT_EQ(win16::FarFromHost(segment.data() + state.Offset(), sizeof(ModTestState), "state"),
              state.Address());

    const HMODULE module = GetModuleHandle("MODTEST");
    EXPECT_EQ(GetModuleOfInstance(modtest), module);
    EXPECT_NE(HandleToWord(module), HandleToWord(modtest))
        << "module and instance are different handles";
    FreeLibrary(modtest);
}

TEST_F(LibraryTest, ALoadAfterTheLastFreeStartsAfresh)
{
    HINSTANCE modtest = LoadLibrary("MODTEST");
    ASSERT_TRUE(IsInstance(modtest));
    // Leaves a count of 1 in the old segment, so that the 0 read after the reload proves the
    // segment is new.
    EXPECT_EQ(Export<int16_t (*)(int16_t, int16_t)>(modtest, "MODTEST_ADD")(2, 3), 5);
    EXPECT_EQ(StateOf(modtest)->add_calls, 1);
    FreeLibrary(modtest);

    modtest = LoadLibrary("MODTEST");
    ASSERT_TRUE(IsInstance(modtest));
    EXPECT_EQ(StateOf(modtest)->lib_main_calls, 1);
    EXPECT_EQ(StateOf(modtest)->add_calls, 0) << "a new data segment";
    FreeLibrary(modtest);
}

TEST_F(LibraryTest, PathsAndExtensionsDoNotChangeWhichLibraryLoads)
{
    const HINSTANCE plain = LoadLibrary("MODTEST");
    // Only the last part of the path without its extension counts, in any case: both spellings
    // come down to MODTEST, even with folders that need not exist.
    EXPECT_EQ(LoadLibrary("C:\\WINDOWS\\SYSTEM\\MODTEST.DLL"), plain);
    EXPECT_EQ(LoadLibrary("../../elsewhere/ModTest.exe"), plain);
    EXPECT_EQ(GetModuleUsage(plain), 3);
    // Three successful loads need three frees before the library goes.
    for (int i = 0; i < 3; ++i)
        FreeLibrary(plain);
}

// WEP may load its own library again: the module is out of the table by then, so the load opens
// the file afresh, and the code WEP runs in stays mapped until it returns.
HINSTANCE reloaded{};
void ReloadFromWep(int16_t exit_type, DWORD state)
{
    RecordWep(exit_type, state);
    // Loads only while no reloaded instance is held, so a further run of this hook records the
    // call without loading again.
    if (!IsInstance(reloaded))
        reloaded = LoadLibrary("MODTEST");
}

TEST_F(LibraryTest, WepMayLoadItsOwnLibraryAgain)
{
    const HINSTANCE modtest = LoadLibrary("MODTEST");
    ASSERT_TRUE(IsInstance(modtest));
    SetWepHook(modtest, ReloadFromWep);
    FreeLibrary(modtest);
    ASSERT_TRUE(IsInstance(reloaded));
    // The old data segment still exists while WEP loads the library, so the new one must have a
    // different selector.
    EXPECT_NE(reloaded, modtest);
    EXPECT_EQ(GetModuleUsage(reloaded), 1);
    EXPECT_EQ(StateOf(reloaded)->lib_main_calls, 1);
    // The export's name differs from that of the function behind it, ModTestTwice.
    EXPECT_EQ(Export<int16_t (*)(int16_t)>(reloaded, "MODTEST_TWICE")(4), 8)
        << "its code still runs";
    // ReloadFromWep must be replaced before the last free: the exchange below empties reloaded
    // first, so that hook would load the library once more and leave it loaded.
    SetWepHook(reloaded, RecordWep);
    FreeLibrary(std::exchange(reloaded, HINSTANCE{}));
    // One call from the first instance's exit and one from the reloaded instance's.
    EXPECT_EQ(wep_calls.size(), 2u);
}

// Refused loads: an error below 32, nothing left in the module table, no selector, no mapping.
struct RefusedLoad {
    const char* name;
    const char* file;
    WORD error;
};

// In these cases 2 answers a name that leads to no library file, 11 a file without a module
// definition, and 20 a library whose LibMain returned 0.
const RefusedLoad kRefusedLoads[] = {
    {"no_such_library", "NOSUCHLB.DLL", 2},
    {"empty_name", "", 2},
    {"only_an_extension", ".DLL", 2},
    {"hyphen_in_name", "GR16-20.DLL", 2},
    {"space_in_name", "MOD TEST.DLL", 2},
    {"trailing_separator", "MODTEST.DLL\\", 2},
    {"path_to_a_host_library", "/lib/x86_64-linux-gnu/libc.so.6", 2},
    {"shared_object_without_definition", "MODPLAIN.DLL", 11},
    {"lib_main_refuses", "MODFAIL.DLL", 20},
};

class RefusedLoadTest : public LibraryTest, public testing::WithParamInterface<RefusedLoad> {};

TEST_P(RefusedLoadTest, AnswersTheErrorAndLeavesNothingLoaded)
{
    const RefusedLoad& c = GetParam();
    EXPECT_EQ(HandleToWord(LoadLibrary(c.file)), c.error);
    EXPECT_EQ(GetModuleHandle(c.file), HMODULE{});
    // Both files are checked in every case, though just the last two open them: a library refused
    // after it was mapped must be unmapped again.
    EXPECT_FALSE(IsMapped(ProgramFolder() / "libmodplain.so"));
    EXPECT_FALSE(IsMapped(ProgramFolder() / "libmodfail.so"));
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedLoadTest, testing::ValuesIn(kRefusedLoads),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(LibraryTest, ANullFileNameIsNotFound)
{
    EXPECT_EQ(HandleToWord(LoadLibrary(nullptr)), 2);
}

TEST_F(LibraryTest, LibraryPathFoldersAreSearchedAfterTheProgramsFolder)
{
    // Has to come before the variable is set, to show that the folder in the path is what makes
    // the next load succeed.
    EXPECT_EQ(HandleToWord(LoadLibrary("MODBARE")), 2) << "not beside the program";
    // The list holds a folder that does not exist and an empty entry before the real one; the
    // search must pass over both.
    const ScopedEnvironment path("WIN16_LIBRARY_PATH",
                                 std::string("/nonexistent::") + MODBARE_FOLDER);
    const HINSTANCE modbare = LoadLibrary("MODBARE.DLL");
    ASSERT_TRUE(IsInstance(modbare));
    EXPECT_EQ(win16::InstanceData(modbare).size(), win16::kInstanceHeaderBytes) << "no HEAPSIZE";
    // MAKEINTRESOURCE(1) asks for the export by ordinal 1 instead of by name.
    EXPECT_EQ(Export<int16_t (*)()>(modbare, MAKEINTRESOURCE(1))(), 42);
    FreeLibrary(modbare);
    EXPECT_EQ(GetModuleHandle("MODBARE"), HMODULE{});
    EXPECT_FALSE(IsMapped(std::filesystem::path(MODBARE_FOLDER) / "libmodbare.so"));
}

TEST_F(LibraryTest, AFileThatIsNoSharedObjectIsAnInvalidFile)
{
    const TemporaryFolder folder;
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // LoadLibrary reads it.
    std::ofstream(folder.path() / "libmodjunk.so") << "MZ: not a shared object\n";
    const ScopedEnvironment path("WIN16_LIBRARY_PATH", folder.path().string());
    EXPECT_EQ(HandleToWord(LoadLibrary("MODJUNK.DLL")), 11);
}

TEST_F(LibraryTest, ALibraryWhoseModuleNameIsNotItsFileNameIsInvalid)
{
    const TemporaryFolder folder;
    // The link lets the search find a file for MODALIAS whose definition says MODBARE. The
    // mismatch gives 20, and neither name may stay in the module table.
    std::filesystem::create_symlink(std::filesystem::path(MODBARE_FOLDER) / "libmodbare.so",
                                    folder.path() / "libmodalias.so");
    const ScopedEnvironment path("WIN16_LIBRARY_PATH", folder.path().string());
    EXPECT_EQ(HandleToWord(LoadLibrary("MODALIAS")), 20);
    EXPECT_EQ(GetModuleHandle("MODALIAS"), HMODULE{});
    EXPECT_EQ(GetModuleHandle("MODBARE"), HMODULE{});
}

using LibraryDeathTest = LibraryTest;

TEST_F(LibraryDeathTest, FarPointersIntoAFreedLibrarysSegmentFault)
{
    const HINSTANCE modtest = LoadLibrary("MODTEST");
    ASSERT_TRUE(IsInstance(modtest));
    const FarPtr<ModTestState> state = StateOf(modtest);
    FreeLibrary(modtest);
    // The whole structure is checked, not just the 2-byte field that is read: four words, a DWORD
    // and a word make 14 bytes.
    EXPECT_DEATH((void)state->lib_main_calls,
                 "General protection fault: far pointer: 14 bytes at .* \\(invalid selector\\)");
}

} // namespace
