// Window classes: registration scopes, lookup order, class information.
#include "win16/user/user_fixture.h"

#include "win16/user/class/class_table.h"

namespace user_test {
namespace {

// ProcA and ProcB behave alike; the tests use them as marks, to tell from a window's procedure
// which of two classes it was made from.
LRESULT ProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(hwnd, msg, wParam, lParam);
}
LRESULT ProcB(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

// Fields not passed in stay zero, so a test sets only what it is about. The name is kept as a
// pointer and must stay valid until the class is registered.
WNDCLASS Describe(HINSTANCE instance, const char* name, WNDPROC proc = ProcA, UINT style = 0)
{
    WNDCLASS wc{};
    wc.style = style;
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.lpszClassName = name;
    return wc;
}

// Reads the procedure from the window, not from its class; the two can differ once the class has
// been changed.
WNDPROC ProcOf(HWND hwnd)
{
    return win16::LongToWndProc(GetWindowLong(hwnd, GWL_WNDPROC));
}

using ClassTest = UserTest;

TEST_F(ClassTest, NamesAreCaseInsensitiveAndUniqueWithinTheirScope)
{
    const WNDCLASS wc = Describe(app_, "Grid");
    const ATOM atom = RegisterClass(&wc);
    EXPECT_NE(atom, 0);
    const WNDCLASS again = Describe(app_, "GRID");
    // Differs from the first only in case, so it counts as the same name and gets no atom.
    EXPECT_EQ(RegisterClass(&again), 0);
    WNDCLASS info;
    EXPECT_TRUE(GetClassInfo(app_, "gRiD", &info));
    EXPECT_EQ(info.lpfnWndProc, ProcA);
    // The lookup ignores case, but the name comes back as it was registered, not as it was asked
    // for.
    EXPECT_STREQ(info.lpszClassName, "Grid");
}

TEST_F(ClassTest, LocalClassesBelongToTheModuleAndGlobalOnesToEveryone)
{
    // A second instance of the same module, as opposed to the other program below: local classes
    // are shared by module and not tied to one instance.
    const HINSTANCE second_copy = desktop_.CreateInstance("APP");
    const HINSTANCE other_program = desktop_.CreateInstance("OTHER");
    const WNDCLASS local = Describe(app_, "Local");
    RegisterClass(&local);
    EXPECT_TRUE(GetClassInfo(second_copy, "Local", nullptr) == FALSE) << "no place to answer";
    WNDCLASS info;
    EXPECT_TRUE(GetClassInfo(second_copy, "Local", &info)) << "instances of a module share classes";
    EXPECT_FALSE(GetClassInfo(other_program, "Local", &info));
    // Creating a window follows the same scope as GetClassInfo: another module's local class is
    // not found, and the result is a null handle.
    EXPECT_EQ(CreateWindow("Local", "", WS_POPUP, 0, 0, 10, 10, HWND{}, HMENU{}, other_program,
                           LPVOID(0)),
              HWND{});

    // CS_GLOBALCLASS makes the class visible outside its module, so app_ can create a window of a
    // class that the other program registered.
    const WNDCLASS global = Describe(other_program, "Shared", ProcB, CS_GLOBALCLASS);
    ASSERT_NE(RegisterClass(&global), 0);
    const HWND hwnd =
        CreateWindow("Shared", "", WS_POPUP, 0, 0, 10, 10, HWND{}, HMENU{}, app_, LPVOID(0));
    EXPECT_EQ(ProcOf(hwnd), ProcB);
    // Neither another module nor another case makes room for a second global class of this name.
    const WNDCLASS global_again = Describe(app_, "shared", ProcA, CS_GLOBALCLASS);
    EXPECT_EQ(RegisterClass(&global_again), 0) << "one global class of a name";
}

TEST_F(ClassTest, LocalClassComesBeforeAGlobalOneOfTheSameName)
{
    const HINSTANCE other = desktop_.CreateInstance("OTHER");
    const WNDCLASS global = Describe(other, "Twin", ProcB, CS_GLOBALCLASS);
    const WNDCLASS local = Describe(app_, "Twin", ProcA);
    ASSERT_NE(RegisterClass(&global), 0);
    // A local class may take a name that already exists as a global one, since the two scopes are
    // checked separately.
    ASSERT_NE(RegisterClass(&local), 0);
    EXPECT_EQ(
        ProcOf(CreateWindow("Twin", "", WS_POPUP, 0, 0, 1, 1, HWND{}, HMENU{}, app_, LPVOID(0))),
        ProcA);
    // The other program has no local "Twin", so its lookup goes on to the global class.
    EXPECT_EQ(
        ProcOf(CreateWindow("Twin", "", WS_POPUP, 0, 0, 1, 1, HWND{}, HMENU{}, other, LPVOID(0))),
        ProcB);
}

TEST_F(ClassTest, UnregisterFailsWhileWindowsOfTheClassExist)
{
    const WNDCLASS wc = Describe(app_, "Busy");
    RegisterClass(&wc);
    const HWND hwnd =
        CreateWindow("Busy", "", WS_POPUP, 0, 0, 10, 10, HWND{}, HMENU{}, app_, LPVOID(0));
    // The window still needs its class, so the call is refused and the class stays registered for
    // the checks below.
    EXPECT_FALSE(UnregisterClass("Busy", app_));
    DestroyWindow(hwnd);
    // With the window gone, the module is the only thing wrong here; the next call succeeds with
    // the right instance, even in another case.
    EXPECT_FALSE(UnregisterClass("Busy", desktop_.CreateInstance("OTHER"))) << "not that module's";
    EXPECT_TRUE(UnregisterClass("busy", app_));
    // The class has already been removed, so a second try finds nothing.
    EXPECT_FALSE(UnregisterClass("Busy", app_));
    EXPECT_FALSE(GetClassInfo(app_, "Busy", nullptr));
}

TEST_F(ClassTest, InvalidDescriptionsAreRefused)
{
    EXPECT_EQ(RegisterClass(nullptr), 0);
    // Each description from here on has a single fault, so a refusal can only come from that
    // field.
    WNDCLASS no_proc = Describe(app_, "NoProc", nullptr);
    EXPECT_EQ(RegisterClass(&no_proc), 0);
    WNDCLASS no_name = Describe(app_, nullptr);
    EXPECT_EQ(RegisterClass(&no_name), 0);
    WNDCLASS empty = Describe(app_, "");
    EXPECT_EQ(RegisterClass(&empty), 0);
    WNDCLASS negative = Describe(app_, "Negative");
    negative.cbWndExtra = -2;
    EXPECT_EQ(RegisterClass(&negative), 0);
    // A name of 256 characters is refused. The string must outlive the call, because the
    // description only points into it.
    const std::string long_name(256, 'x');
    WNDCLASS too_long = Describe(app_, long_name.c_str());
    EXPECT_EQ(RegisterClass(&too_long), 0);
}

TEST_F(ClassTest, ClassInfoAndClassNameReportTheRegistration)
{
    WNDCLASS wc = Describe(app_, "Described", ProcA, CS_DBLCLKS | CS_HREDRAW);
    // The two extra sizes below differ from each other, so mixing up the window's and the class's
    // bytes would show.
    wc.cbWndExtra = 6;
    wc.cbClsExtra = 4;
    wc.hCursor = LoadCursor(HINSTANCE{}, IDC_IBEAM);
    // A system colour can stand in for a brush when 1 is added to it, which keeps colour 0 apart
    // from a null brush.
    wc.hbrBackground = WordToHandle<HBRUSH>(COLOR_WINDOW + 1);
    RegisterClass(&wc);
    WNDCLASS info;
    ASSERT_TRUE(GetClassInfo(app_, "Described", &info));
    EXPECT_EQ(info.style, CS_DBLCLKS | CS_HREDRAW);
    EXPECT_EQ(info.cbWndExtra, 6);
    EXPECT_EQ(info.cbClsExtra, 4);
    EXPECT_EQ(info.hCursor, wc.hCursor);
    EXPECT_EQ(info.hbrBackground, wc.hbrBackground);
    EXPECT_EQ(info.hInstance, app_);

    const HWND hwnd =
        CreateWindow("Described", "", WS_POPUP, 0, 0, 10, 10, HWND{}, HMENU{}, app_, LPVOID(0));
    // Room for five characters and the zero, so "Described" is cut to "Descr". The result 5 leaves
    // the zero out, and a size of 0 gives 0.
    char name[6];
    EXPECT_EQ(GetClassName(hwnd, name, sizeof name), 5);
    EXPECT_STREQ(name, "Descr") << "cut to the buffer, with its zero";
    EXPECT_EQ(GetClassName(hwnd, name, 0), 0);
    EXPECT_EQ(GetClassWord(hwnd, GCW_CBWNDEXTRA), 6);
    EXPECT_EQ(GetClassWord(hwnd, GCW_HCURSOR), HandleToWord(wc.hCursor));
}

TEST_F(ClassTest, ClassWordsChangeTheClassForAllItsWindows)
{
    WNDCLASS wc = Describe(app_, "Words");
    // Four class bytes: one long at offset 0, or words at offsets 0 and 2.
    wc.cbClsExtra = 4;
    RegisterClass(&wc);
    const HWND a =
        CreateWindow("Words", "", WS_POPUP, 0, 0, 10, 10, HWND{}, HMENU{}, app_, LPVOID(0));
    const HWND b =
        CreateWindow("Words", "", WS_POPUP, 0, 0, 10, 10, HWND{}, HMENU{}, app_, LPVOID(0));
    const HCURSOR cross = LoadCursor(HINSTANCE{}, IDC_CROSS);
    SetClassWord(a, GCW_HCURSOR, HandleToWord(cross));
    // Set through one window and read through the other: the value belongs to the class, not to
    // the window.
    EXPECT_EQ(GetClassWord(b, GCW_HCURSOR), HandleToWord(cross));
    // The setter returns the previous value, and class bytes start as zero.
    EXPECT_EQ(SetClassLong(a, 0, 0x12345678), 0);
    EXPECT_EQ(GetClassLong(b, 0), 0x12345678);
    // A long at offset 2 would take bytes 2 to 5, but the class has only bytes 0 to 3.
    EXPECT_EQ(SetClassLong(a, 2, 1), 0) << "past the class bytes";
    // The high word of 0x12345678, still in place, so the refused write changed nothing.
    EXPECT_EQ(GetClassWord(a, 2), 0x1234);
    EXPECT_EQ(SetClassWord(a, GCW_CBWNDEXTRA, 99), 0) << "sizes cannot change";
    EXPECT_EQ(GetClassWord(a, GCW_CBWNDEXTRA), 0);
    EXPECT_EQ(GetClassLong(a, GCL_WNDPROC), win16::WndProcToLong(ProcA));
    // Changes the class only. A window takes its procedure from the class when it is created, so c
    // gets ProcB while a keeps ProcA.
    SetClassLong(a, GCL_WNDPROC, win16::WndProcToLong(ProcB));
    const HWND c =
        CreateWindow("Words", "", WS_POPUP, 0, 0, 10, 10, HWND{}, HMENU{}, app_, LPVOID(0));
    EXPECT_EQ(ProcOf(c), ProcB) << "new windows take the new procedure";
    EXPECT_EQ(ProcOf(a), ProcA) << "existing windows keep theirs";
}

TEST_F(ClassTest, SystemClassesAreSeenByEveryInstanceAfterItsOwnClasses)
{
    // System classes last for the process: the name is this test's own.
    const WNDCLASS system = Describe(HINSTANCE{}, "SystemForClassTest", ProcB);
    ASSERT_NE(win16::user::RegisterSystemClass(system), nullptr);
    // A second registration returns null, so a system class has to be registered exactly once in a
    // process.
    EXPECT_EQ(win16::user::RegisterSystemClass(system), nullptr) << "registered once";
    const HINSTANCE other = desktop_.CreateInstance("OTHER");
    // Found from an unrelated instance and in another case: system classes have no module scope.
    EXPECT_EQ(ProcOf(CreateWindow("systemforclasstest", "", WS_POPUP, 0, 0, 1, 1, HWND{}, HMENU{},
                                  other, LPVOID(0))),
              ProcB);
    const WNDCLASS local = Describe(app_, "SystemForClassTest", ProcA);
    ASSERT_NE(RegisterClass(&local), 0) << "an application may use the name for its own class";
    // The instance's own class is found before the system class of the same name.
    EXPECT_EQ(ProcOf(CreateWindow("SystemForClassTest", "", WS_POPUP, 0, 0, 1, 1, HWND{}, HMENU{},
                                  app_, LPVOID(0))),
              ProcA);
    EXPECT_FALSE(UnregisterClass("SystemForClassTest", other)) << "system classes stay";
    WNDCLASS info;
    // A null instance asks for the system class itself, which the application's class of the same
    // name has not replaced.
    EXPECT_TRUE(GetClassInfo(HINSTANCE{}, "SystemForClassTest", &info));
    EXPECT_EQ(info.lpfnWndProc, ProcB);
}

// Uses no fixture, because the test has to create and destroy the desktop itself.
TEST(ClassTeardownTest, DesktopTeardownUnregistersApplicationClasses)
{
    // Counted before there is a desktop, so the later comparison covers all that the desktop
    // allocated.
    const uint32_t blocks = win16::GlobalLiveBlocks();
    {
        harness::Desktop desktop(100, 100);
        const HINSTANCE app = desktop.CreateInstance("APP");
        const WNDCLASS wc = Describe(app, "Temporary");
        ASSERT_NE(RegisterClass(&wc), 0);
        // The window and its class are left in place on purpose: the end of this scope destroys
        // the desktop, which has to clean up both.
        CreateWindow("Temporary", "", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, HWND{}, HMENU{}, app,
                     LPVOID(0));
    }
    EXPECT_EQ(win16::GlobalLiveBlocks(), blocks) << "the desktop freed its blocks";
    harness::Desktop desktop(100, 100);
    const HINSTANCE app = desktop.CreateInstance("APP");
    EXPECT_FALSE(GetClassInfo(app, "Temporary", nullptr));
    const WNDCLASS wc = Describe(app, "Temporary");
    // The name can be registered again on a new desktop, so nothing of the old class was left
    // behind.
    EXPECT_NE(RegisterClass(&wc), 0);
}

} // namespace
} // namespace user_test
