// Application instances: their modules, their data segments, and the buffers carved out of them
// whose far addresses an application hands out.
#include "win16/kernel/modules/support.h"

#include "win16/module.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using win16::CreateApplicationInstance;
using win16::DestroyApplicationInstance;
using win16::FarPtr;
using win16::InstanceBuffer;
using win16::InstanceData;
using win16::kInstanceHeaderBytes;

// Creates application instances by name and heap size, then follows each handle to its module, its
// usage count and its data segment. The segment's selector is the instance handle itself, so a
// buffer cut from it has the handle's word as selector and an offset past the header. Buffers are
// found again by name within one instance. The tests destroy the instances they create, since they
// share one module name and a leftover would raise the usage counts checked elsewhere.
struct ApplicationInstanceTest : module_tests::ModuleTest {
    ApplicationInstanceTest() : ModuleTest("TESTAPP") {}
};

TEST_F(ApplicationInstanceTest, AnInstanceHasAModuleAndADataSegmentOfItsOwn)
{
    const HINSTANCE app = CreateApplicationInstance("TESTAPP.EXE", 1024);
    ASSERT_GE(HandleToWord(app), HINSTANCE_ERROR);
    // The module is known without the extension, and the lookup ignores case: TESTAPP.EXE is found
    // as testapp.
    const HMODULE module = GetModuleHandle("testapp");
    EXPECT_NE(module, HMODULE{});
    EXPECT_EQ(GetModuleOfInstance(app), module);
    EXPECT_EQ(GetModuleUsage(module), 1);

    const std::span<BYTE> segment = InstanceData(app);
    // The heap size asked for comes on top of the reserved header, it does not include it.
    ASSERT_EQ(segment.size(), kInstanceHeaderBytes + 1024u);
    // The host address of the first byte translates back to the handle's word and offset 0, which
    // ties the span to the far address space.
    EXPECT_EQ(win16::FarFromHost(segment.data(), 1, "segment"),
              win16::MakeFar(HandleToWord(app), 0));
    for (size_t i = 0; i < segment.size(); ++i)
        ASSERT_EQ(segment[i], 0) << "byte " << i;

    EXPECT_TRUE(DestroyApplicationInstance(app));
    EXPECT_EQ(GetModuleHandle("TESTAPP"), HMODULE{}) << "the module goes with its last instance";
    EXPECT_TRUE(InstanceData(app).empty());
    EXPECT_FALSE(DestroyApplicationInstance(app)) << "already destroyed";
}

TEST_F(ApplicationInstanceTest, BuffersHaveFarAddressesInTheInstancesSegment)
{
    const HINSTANCE app = CreateApplicationInstance("TESTAPP", 1024);
    const FarPtr<char> text = InstanceBuffer<char>(app, "text", 100);
    const FarPtr<int32_t> numbers = InstanceBuffer<int32_t>(app, "numbers", 8);
    ASSERT_FALSE(text.IsNull());
    ASSERT_FALSE(numbers.IsNull());
    EXPECT_EQ(text.Selector(), HandleToWord(app));
    EXPECT_EQ(numbers.Selector(), HandleToWord(app));
    EXPECT_GE(text.Offset(), kInstanceHeaderBytes) << "the reserved header is never handed out";
    EXPECT_GE(numbers.Offset(), text.Offset() + 100) << "buffers do not overlap";
    // The 100 bytes of text are no multiple of 16, so packing the two buffers end to end could not
    // leave both on such a boundary.
    EXPECT_EQ(numbers.Offset() % 16, 0);

    std::strcpy(text.Get(100), "far text");
    // Written through the far pointer and read through the segment's span: both must reach the
    // same bytes.
    EXPECT_STREQ(reinterpret_cast<const char*>(InstanceData(app).data() + text.Offset()),
                 "far text");
    EXPECT_EQ(FarPtr<char>::FromHost(text.Get(100), 100), text);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(numbers.Get(8)[i], 0) << "zeroed";

    EXPECT_EQ(InstanceBuffer<char>(app, "text", 100), text) << "the same name, the same buffer";
    // A smaller count finds the existing buffer, a larger one gets null; a named buffer neither
    // grows nor moves.
    EXPECT_EQ(InstanceBuffer<char>(app, "text", 10), text);
    EXPECT_TRUE(InstanceBuffer<char>(app, "text", 101).IsNull()) << "more than the buffer holds";
    EXPECT_NE(InstanceBuffer(app, nullptr, 4), InstanceBuffer(app, nullptr, 4))
        << "unnamed buffers are new";
    DestroyApplicationInstance(app);
}

TEST_F(ApplicationInstanceTest, TheHeapIsExactlyTheBytesAskedFor)
{
    const HINSTANCE app = CreateApplicationInstance("TESTAPP", 64);
    // One buffer can take all 64 bytes, so neither the header nor any bookkeeping is charged to
    // the heap.
    EXPECT_FALSE(InstanceBuffer(app, "all", 64).IsNull());
    EXPECT_TRUE(InstanceBuffer(app, "more", 1).IsNull());
    EXPECT_TRUE(InstanceBuffer(app, "empty", 0).IsNull())
        << "even an empty buffer needs an address";
    DestroyApplicationInstance(app);

    // The largest heap plus the header fills a segment exactly to kMaxSegmentSize.
    const HINSTANCE full = CreateApplicationInstance("TESTAPP", win16::kMaxHeapBytes);
    ASSERT_NE(full, HINSTANCE{});
    EXPECT_EQ(InstanceData(full).size(), win16::kMaxSegmentSize);
    const FarPtr<BYTE> everything = InstanceBuffer<BYTE>(full, "everything", win16::kMaxHeapBytes);
    ASSERT_FALSE(everything.IsNull());
    EXPECT_EQ(everything.Get(win16::kMaxHeapBytes)[win16::kMaxHeapBytes - 1], 0)
        << "the last byte is there";
    // 0x4000 elements of 4 bytes are 0x10000 bytes, which would wrap to 0 in a WORD and look like
    // a tiny request.
    EXPECT_TRUE(InstanceBuffer<int32_t>(full, "too_many", 0x4000).IsNull())
        << "64 KB of int32 overflows a WORD";
    DestroyApplicationInstance(full);

    EXPECT_EQ(CreateApplicationInstance("TESTAPP", win16::kMaxHeapBytes + 1), HINSTANCE{});
}

TEST_F(ApplicationInstanceTest, ASecondInstanceSharesTheModuleButNotTheSegment)
{
    const HINSTANCE first = CreateApplicationInstance("TESTAPP", 256);
    const HINSTANCE second = CreateApplicationInstance("TESTAPP", 256);
    ASSERT_NE(second, HINSTANCE{});
    EXPECT_NE(second, first);
    const HMODULE module = GetModuleOfInstance(first);
    EXPECT_EQ(GetModuleOfInstance(second), module);
    EXPECT_EQ(GetModuleUsage(module), 2) << "an application's usage counts its instances";

    // Buffer names belong to an instance, so the same name in two instances gives two buffers.
    const FarPtr<char> in_first = InstanceBuffer<char>(first, "title", 16);
    const FarPtr<char> in_second = InstanceBuffer<char>(second, "title", 16);
    EXPECT_NE(in_first.Selector(), in_second.Selector());
    std::strcpy(in_second.Get(16), "second");

    // Ending one instance takes one from the usage count and must leave the other's module and
    // bytes as they were.
    EXPECT_TRUE(DestroyApplicationInstance(first));
    EXPECT_EQ(GetModuleUsage(module), 1);
    EXPECT_EQ(GetModuleHandle("TESTAPP"), module);
    EXPECT_STREQ(in_second.Get(16), "second");
    EXPECT_TRUE(DestroyApplicationInstance(second));
}

TEST_F(ApplicationInstanceTest, NamesThatNoApplicationCanHaveAreRefused)
{
    // The list mixes names in use by the system, with and without extension and in either case,
    // with a space, an empty name and a path that ends before any file name.
    for (const char* name : {"USER", "user.exe", "KRNL386.EXE", "MY APP", "", "C:\\APPS\\"})
        EXPECT_EQ(CreateApplicationInstance(name, 16), HINSTANCE{}) << '"' << name << '"';
    EXPECT_EQ(CreateApplicationInstance(nullptr, 16), HINSTANCE{});
    // MODTEST is refused while the library is loaded under it, so the load has to come first and
    // the free last.
    const HINSTANCE modtest = LoadLibrary("MODTEST");
    EXPECT_EQ(CreateApplicationInstance("MODTEST", 16), HINSTANCE{}) << "a library's name";
    FreeLibrary(modtest);
}

TEST_F(ApplicationInstanceTest, LibraryCallsLeaveApplicationsAlone)
{
    const HINSTANCE app = CreateApplicationInstance("TESTAPP", 16);
    EXPECT_EQ(HandleToWord(LoadLibrary("TESTAPP.EXE")), 11) << "an application is no library";
    // Freeing an application as if it were a library changes nothing: the count stays 1 and the
    // segment stays.
    FreeLibrary(app);
    EXPECT_EQ(GetModuleUsage(app), 1);
    EXPECT_FALSE(InstanceData(app).empty());

    const HINSTANCE user = LoadLibrary("USER");
    EXPECT_FALSE(DestroyApplicationInstance(user)) << "a system module's instance";
    FreeLibrary(user);
    EXPECT_TRUE(DestroyApplicationInstance(app));
}

using ApplicationInstanceDeathTest = ApplicationInstanceTest;

TEST_F(ApplicationInstanceDeathTest, BuffersOfADestroyedInstanceFault)
{
    const HINSTANCE app = CreateApplicationInstance("TESTAPP", 64);
    const FarPtr<char> text = InstanceBuffer<char>(app, "text", 8);
    std::strcpy(text.Get(8), "gone");
    DestroyApplicationInstance(app);
    // The pointer itself outlives the segment; the fault comes when it is dereferenced and its
    // selector is looked up.
    EXPECT_DEATH((void)*text, "General protection fault.*invalid selector");
}

} // namespace
