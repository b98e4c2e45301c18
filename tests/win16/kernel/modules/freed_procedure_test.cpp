// Window procedures of a freed library. A class that an application registers under its own
// instance with a library's procedure outlives the library (it belongs to the application's
// module); what is left of the procedure is a fault that names the library, never a jump into
// unloaded code. And RegisterClass takes the instance of a live module only.
#include "win16/kernel/modules/lib/modproc.h"
#include "win16/kernel/modules/support.h"

#include "win16/harness.h"
#include "win16/module.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using module_tests::Export;

constexpr char kFreedFault[] = "the window procedure of the freed library MODPROC was called";

LRESULT HostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(hwnd, message, wParam, lParam);
}

WNDCLASS Describe(HINSTANCE instance, const char* name, WNDPROC proc)
{
    WNDCLASS wc{};
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.lpszClassName = name;
    return wc;
}

class FreedProcedureTest : public testing::Test {
protected:
    void SetUp() override
    {
        library_ = LoadLibrary("MODPROC");
        ASSERT_GE(HandleToWord(library_), HINSTANCE_ERROR);
        proc_ = Export<WNDPROC>(library_, "MODPROC_WNDPROC");
    }
    void TearDown() override
    {
        if (GetModuleHandle("MODPROC") != HMODULE{})
            FreeLibrary(library_);
    }

    // A class of the application's whose procedure is the library's.
    void RegisterBorrowed(const char* name = "Borrowed")
    {
        const WNDCLASS wc = Describe(app_, name, proc_);
        ASSERT_NE(RegisterClass(&wc), 0);
    }
    HWND CreateBorrowed(const char* name = "Borrowed")
    {
        return CreateWindow(name, "", WS_POPUP, 0, 0, 20, 20, HWND{}, HMENU{}, app_, LPVOID(0));
    }

    harness::Desktop desktop_{640, 480};
    HINSTANCE app_ = desktop_.CreateInstance("APP");
    HINSTANCE library_{};
    WNDPROC proc_ = nullptr;
};

TEST_F(FreedProcedureTest, CreatingAWindowOfTheClassAfterTheFreeIsAFaultNamingTheLibrary)
{
    RegisterBorrowed();
    const HWND before = CreateBorrowed();
    ASSERT_TRUE(IsWindow(before)) << "the class works while the library is loaded";
    DestroyWindow(before);
    FreeLibrary(library_);
    EXPECT_DEATH(CreateBorrowed(), std::string(kFreedFault) + ": message [0-9A-F]{4} to window");
}

TEST_F(FreedProcedureTest, AWindowLeftBehindIsAFaultAtItsNextMessage)
{
    RegisterBorrowed();
    const HWND hwnd = CreateBorrowed();
    ASSERT_TRUE(IsWindow(hwnd));
    FreeLibrary(library_);
    EXPECT_DEATH(SendMessage(hwnd, WM_USER, 0, 0),
                 std::string(kFreedFault) +
                     ": message 0400 to window [0-9A-F]{4} \\(class \"Borrowed\"\\)");
    EXPECT_DEATH(CallWindowProc(proc_, hwnd, WM_USER + 1, 0, 0),
                 std::string(kFreedFault) + ": message 0401");
    // A procedure of the application's own takes over, so that the window can be destroyed.
    SetWindowLong(hwnd, GWL_WNDPROC, win16::WndProcToLong(HostProc));
    EXPECT_EQ(SendMessage(hwnd, WM_USER, 0, 0), 0);
    EXPECT_TRUE(DestroyWindow(hwnd));
}

TEST_F(FreedProcedureTest, ALoadAfterTheFreeGivesProceduresThatWork)
{
    FreeLibrary(library_);
    library_ = LoadLibrary("MODPROC");
    ASSERT_GE(HandleToWord(library_), HINSTANCE_ERROR);
    proc_ = Export<WNDPROC>(library_, "MODPROC_WNDPROC");
    RegisterBorrowed("Reloaded");
    const HWND hwnd = CreateBorrowed("Reloaded");
    ASSERT_TRUE(IsWindow(hwnd));
    EXPECT_EQ(SendMessage(hwnd, WM_USER, 0, 0), 0);
    EXPECT_TRUE(DestroyWindow(hwnd));
}

// The instance handles RegisterClass is given, made while the test runs from the application's
// and the loaded library's.
struct InstanceCase {
    const char* name;
    HINSTANCE (*make)(HINSTANCE app, HINSTANCE library);
    bool registers;
};

const InstanceCase kInstances[] = {
    {"AnApplication", [](HINSTANCE app, HINSTANCE) { return app; }, true},
    {"ALoadedLibrary", [](HINSTANCE, HINSTANCE library) { return library; }, true},
    {"Null", [](HINSTANCE, HINSTANCE) { return HINSTANCE{}; }, false},
    {"AFreedLibrary",
     [](HINSTANCE, HINSTANCE library) {
         FreeLibrary(library);
         return library;
     },
     false},
    {"AnEndedApplication",
     [](HINSTANCE, HINSTANCE) {
         const HINSTANCE gone = win16::CreateApplicationInstance("GONE", 0x100);
         win16::DestroyApplicationInstance(gone);
         return gone;
     },
     false},
    {"AFreedGlobalBlock",
     [](HINSTANCE, HINSTANCE) {
         const HGLOBAL block = GlobalAlloc(GHND, 16);
         GlobalFree(block);
         return HandleCast<HINSTANCE>(block);
     },
     false},
};

class RegisterInstanceTest : public FreedProcedureTest,
                             public testing::WithParamInterface<InstanceCase> {};

TEST_P(RegisterInstanceTest, OnlyTheInstanceOfALiveModuleGetsAClass)
{
    const HINSTANCE instance = GetParam().make(app_, library_);
    const WNDCLASS wc = Describe(instance, "Instanced", HostProc);
    WNDCLASS info;
    if (GetParam().registers) {
        EXPECT_NE(RegisterClass(&wc), 0);
        EXPECT_TRUE(GetClassInfo(instance, "Instanced", &info));
        EXPECT_TRUE(UnregisterClass("Instanced", instance));
    } else {
        EXPECT_EQ(RegisterClass(&wc), 0);
        EXPECT_FALSE(GetClassInfo(instance, "Instanced", &info));
    }
}

INSTANTIATE_TEST_SUITE_P(Instances, RegisterInstanceTest, testing::ValuesIn(kInstances),
                         [](const testing::TestParamInfo<InstanceCase>& p) {
                             return std::string(p.param.name);
                         });

} // namespace
