// The clipboard: opening, the owner, the data blocks it takes over and frees, text formats.
#include "win16/user/user_fixture.h"

#include "win16/gdi.h"
#include "win16/kernel.h"

#include <cstring>
#include <string>

namespace user_test {
namespace {

// Drives the clipboard through its public calls and checks what it does with the blocks it is
// given. A test makes text with TextBlock, hands it over with Put or by its own open, set and
// close, and reads it back with Get, which goes through ReadText. Ownership is judged from
// outside: by counts of live blocks taken before the first allocation, and by GlobalSize, which is
// 0 for a handle that was freed. The helpers open and close the clipboard themselves, so they must
// be called while it is closed.
HGLOBAL TextBlock(const char* text)
{
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, lstrlen(text) + 1);
    lstrcpy(LPSTR(GlobalLock(block).Address()), text);
    GlobalUnlock(block);
    return block;
}

// The lock gives a null pointer when the handle names no block, and the marker text then makes a
// comparison fail readably instead of reading through it.
std::string ReadText(HANDLE data)
{
    const HGLOBAL block = HandleCast<HGLOBAL>(data);
    const LPVOID far = GlobalLock(block);
    if (far.IsNull())
        return "<no block>";
    // The string copies up to the first NUL while the block is still locked, so the result stays
    // valid after the unlock and even after the block is freed.
    std::string text(static_cast<const char*>(far.Get(GlobalSize(block))));
    GlobalUnlock(block);
    return text;
}

class ClipboardTest : public UserTest {
protected:
    HWND writer_ = Frame(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, "Writer");
    HWND reader_ = Frame(WS_POPUP | WS_VISIBLE, 100, 0, 100, 100, "Reader");

    // Once this succeeds the block belongs to the clipboard, and the caller must not free it. A
    // failed ASSERT here leaves this helper alone; the calling test runs on.
    void Put(HWND hwnd, UINT format, HGLOBAL block)
    {
        ASSERT_TRUE(OpenClipboard(hwnd));
        ASSERT_TRUE(EmptyClipboard());
        ASSERT_EQ(SetClipboardData(format, block), block);
        ASSERT_TRUE(CloseClipboard());
    }

    void Empty(HWND hwnd)
    {
        ASSERT_TRUE(OpenClipboard(hwnd));
        EmptyClipboard();
        CloseClipboard();
    }

    std::string Get(HWND hwnd, UINT format)
    {
        EXPECT_TRUE(OpenClipboard(hwnd));
        const HANDLE data = GetClipboardData(format);
        const std::string text = IsNullHandle(data) ? "<none>" : ReadText(data);
        EXPECT_TRUE(CloseClipboard());
        return text;
    }
};

TEST_F(ClipboardTest, TextGoesRoundTripBetweenWindows)
{
    const HGLOBAL block = TextBlock("Hello, clipboard");
    Put(writer_, CF_TEXT, block);
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
    EXPECT_EQ(Get(reader_, CF_TEXT), "Hello, clipboard");
    EXPECT_EQ(Get(reader_, CF_TEXT), "Hello, clipboard") << "reading leaves the data in place";

    ASSERT_TRUE(OpenClipboard(reader_));
    EXPECT_EQ(GetClipboardData(CF_TEXT), HandleCast<HANDLE>(block)) << "the very block given";
    CloseClipboard();
    // A lock left behind by the clipboard or by a reader would show here as a count above 0.
    EXPECT_EQ(win16::GlobalLockCount(block), 0);
}

TEST_F(ClipboardTest, TheClipboardFreesTheBlocksItHolds)
{
    // Counted before the first block exists, so the later checks can be exact: one held block is
    // blocks + 1, an emptied clipboard is blocks again.
    const uint32_t blocks = win16::GlobalLiveBlocks();
    const HGLOBAL first = TextBlock("one");
    Put(writer_, CF_TEXT, first);
    EXPECT_EQ(win16::GlobalLiveBlocks(), blocks + 1);

    const HGLOBAL second = TextBlock("two");
    ASSERT_TRUE(OpenClipboard(writer_));
    SetClipboardData(CF_TEXT, second); // no EmptyClipboard: the format is replaced
    CloseClipboard();
    EXPECT_EQ(GlobalSize(first), 0u) << "the replaced block is freed";
    // Two blocks were made and the first was freed by the replacement, so the count is the same as
    // after the first Put.
    EXPECT_EQ(win16::GlobalLiveBlocks(), blocks + 1);
    EXPECT_EQ(Get(reader_, CF_TEXT), "two");

    Empty(reader_);
    EXPECT_EQ(win16::GlobalLiveBlocks(), blocks);
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
}

TEST_F(ClipboardTest, SettingTheBlockItAlreadyHoldsKeepsItAlive)
{
    const uint32_t blocks = win16::GlobalLiveBlocks();
    const HGLOBAL block = TextBlock("twice");
    ASSERT_TRUE(OpenClipboard(writer_));
    EmptyClipboard();
    EXPECT_EQ(SetClipboardData(CF_TEXT, block), block);
    // Replacing a format frees the block it had. Here the old and the new block are one, and
    // freeing it would leave the clipboard holding a dead handle.
    EXPECT_EQ(SetClipboardData(CF_TEXT, block), block) << "the same block again";
    CloseClipboard();
    EXPECT_NE(GlobalSize(block), 0u) << "not freed as the block it replaces";
    EXPECT_EQ(win16::GlobalLiveBlocks(), blocks + 1);
    EXPECT_EQ(Get(reader_, CF_TEXT), "twice");

    Empty(reader_);
    EXPECT_EQ(win16::GlobalLiveBlocks(), blocks) << "and freed once when the clipboard lets go";
}

// Stands outside the fixture because it needs a desktop that ends in the middle of the test; the
// inner scope does that.
TEST(ClipboardTeardown, TheDesktopsEndFreesTheClipboardsBlocks)
{
    const uint32_t blocks = win16::GlobalLiveBlocks();
    {
        harness::Desktop desktop(100, 100);
        OpenClipboard(HWND{});
        SetClipboardData(CF_TEXT, TextBlock("left behind"));
        SetClipboardData(CF_OEMTEXT, TextBlock("and this"));
        CloseClipboard();
    }
    EXPECT_EQ(win16::GlobalLiveBlocks(), blocks);
    // A second desktop starts with nothing on its clipboard, so the state must not carry over from
    // the first.
    harness::Desktop next(100, 100);
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
}

// The two texts differ on purpose: had one format been converted from the other, both reads would
// give the same word.
TEST_F(ClipboardTest, SettingWithoutEmptyingKeepsTheOtherFormats)
{
    Put(writer_, CF_OEMTEXT, TextBlock("oem"));
    ASSERT_TRUE(OpenClipboard(writer_));
    SetClipboardData(CF_TEXT, TextBlock("ansi"));
    CloseClipboard();
    EXPECT_EQ(Get(reader_, CF_OEMTEXT), "oem");
    EXPECT_EQ(Get(reader_, CF_TEXT), "ansi");
}

TEST_F(ClipboardTest, EmptyingTellsTheOldOwnerAndMakesTheOpenerTheOwner)
{
    // The spy is attached before the first Put, so the count of 0 also covers the emptying by
    // which the writer becomes the owner.
    harness::MessageSpy spy(writer_);
    Put(writer_, CF_TEXT, TextBlock("mine"));
    EXPECT_EQ(GetClipboardOwner(), writer_);
    EXPECT_EQ(spy.Count(WM_DESTROYCLIPBOARD), 0u);

    bool data_still_there = false;
    // Looks at the clipboard from inside the notification, the one moment that shows whether the
    // message comes before or after the data is dropped.
    frame_class_.SetHandler([&](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_DESTROYCLIPBOARD)
            data_still_there = IsClipboardFormatAvailable(CF_TEXT) != 0;
        return std::nullopt;
    });
    ASSERT_TRUE(OpenClipboard(reader_));
    EmptyClipboard();
    CloseClipboard();
    EXPECT_EQ(spy.Count(WM_DESTROYCLIPBOARD), 1u);
    EXPECT_TRUE(data_still_there) << "told before its data goes";
    EXPECT_EQ(GetClipboardOwner(), reader_);
}

TEST_F(ClipboardTest, OnlyOneWindowHasItOpen)
{
    ASSERT_TRUE(OpenClipboard(writer_));
    EXPECT_FALSE(OpenClipboard(reader_));
    EXPECT_FALSE(OpenClipboard(HWND{}));
    // Opens are not counted: after this second open by the same window one close is enough, and
    // the next close fails.
    EXPECT_TRUE(OpenClipboard(writer_)) << "the opener may open it again";
    EXPECT_TRUE(CloseClipboard());
    EXPECT_FALSE(CloseClipboard()) << "already closed";
    EXPECT_TRUE(OpenClipboard(reader_));
    CloseClipboard();
    EXPECT_FALSE(OpenClipboard(HWND{0x7777})) << "no such window";
}

// Setting, emptying and getting need an open clipboard. As the refused block was not taken over,
// the test has to free it itself.
TEST_F(ClipboardTest, AClosedClipboardRefusesAndTheCallerKeepsItsBlock)
{
    const HGLOBAL block = TextBlock("kept");
    EXPECT_EQ(SetClipboardData(CF_TEXT, block), HGLOBAL{});
    EXPECT_FALSE(EmptyClipboard());
    EXPECT_EQ(GetClipboardData(CF_TEXT), HANDLE{});
    EXPECT_NE(GlobalSize(block), 0u) << "not taken, not freed";
    GlobalFree(block);
}

// Tries a null handle, a number that names no memory block, and the same number as a bitmap. A
// refused handle must not leave its format marked as available.
TEST_F(ClipboardTest, HandlesThatNameNoDataAreRefused)
{
    ASSERT_TRUE(OpenClipboard(writer_));
    EXPECT_EQ(SetClipboardData(CF_TEXT, HANDLE{}), HANDLE{});
    EXPECT_EQ(SetClipboardData(CF_TEXT, HANDLE{0x7770}), HANDLE{});
    EXPECT_EQ(SetClipboardData(CF_BITMAP, HANDLE{0x7770}), HANDLE{});
    CloseClipboard();
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
}

// ANSI 0xE9 is e acute, which the US PC character set has at 0x82.
TEST_F(ClipboardTest, TextIsConvertedBetweenTheAnsiAndOemSetsOnRequest)
{
    // Only CF_TEXT is set, yet CF_OEMTEXT is offered as well. On reading, 0xE9 becomes 0x82 and
    // 0x80 becomes a question mark.
    Put(writer_, CF_TEXT, TextBlock("caf\xE9 \x80"));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_OEMTEXT));
    EXPECT_EQ(Get(reader_, CF_OEMTEXT), "caf\x82 ?") << "the euro sign has no OEM character";
    // Had the lossy OEM text been converted back over the original, the last character would now
    // be a question mark.
    EXPECT_EQ(Get(reader_, CF_TEXT), "caf\xE9 \x80") << "the original stays";

    Put(writer_, CF_OEMTEXT, TextBlock("\x82t\x82"));
    EXPECT_EQ(Get(reader_, CF_TEXT), "\xE9t\xE9");
}

TEST_F(ClipboardTest, NewTextReplacesTextConvertedFromTheOld)
{
    Put(writer_, CF_TEXT, TextBlock("old"));
    // This read makes the converted copy exist. Without it the test could not tell whether a stale
    // "old" would survive the new text.
    EXPECT_EQ(Get(reader_, CF_OEMTEXT), "old");
    ASSERT_TRUE(OpenClipboard(writer_));
    SetClipboardData(CF_TEXT, TextBlock("new"));
    CloseClipboard();
    EXPECT_EQ(Get(reader_, CF_OEMTEXT), "new");
}

TEST_F(ClipboardTest, ABitmapOnTheClipboardIsDeletedWithIt)
{
    const uint32_t objects = win16::gdi::LiveObjectCount();
    const HBITMAP bitmap = CreateBitmap(8, 8, 1, 1, nullptr);
    ASSERT_TRUE(OpenClipboard(writer_));
    EmptyClipboard();
    EXPECT_EQ(SetClipboardData(CF_BITMAP, HandleCast<HANDLE>(bitmap)), HandleCast<HANDLE>(bitmap));
    EXPECT_EQ(GetClipboardData(CF_BITMAP), HandleCast<HANDLE>(bitmap));
    // Empties again within the same opening, so the bitmap has to go at once and not at the close.
    EmptyClipboard();
    CloseClipboard();
    EXPECT_EQ(win16::gdi::LiveObjectCount(), objects);
}

// Covers both ties a window can have to the clipboard, as its owner and as its opener, and the end
// of each when the window is destroyed.
TEST_F(ClipboardTest, DestroyedWindowsLetTheClipboardGo)
{
    Put(writer_, CF_TEXT, TextBlock("orphan"));
    // Afterwards GetClipboardOwner could not name a window that is gone; while the window still
    // exists, in its WM_DESTROY, the ownership must already be dropped.
    std::optional<HWND> owner_during;
    // The optional stays empty if WM_DESTROY is not seen, and an empty optional is unequal to
    // HWND{}, so a missing message fails the test too.
    frame_class_.SetHandler([&](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_DESTROY && hwnd == writer_)
            owner_during = GetClipboardOwner();
        return std::nullopt;
    });
    DestroyWindow(writer_);
    EXPECT_EQ(owner_during, HWND{});
    EXPECT_EQ(Get(reader_, CF_TEXT), "orphan") << "the data outlives its owner";

    ASSERT_TRUE(OpenClipboard(reader_));
    DestroyWindow(reader_);
    // While another window had it open, this call would be refused.
    EXPECT_TRUE(OpenClipboard(HWND{})) << "the destroyed opener closed it";
    CloseClipboard();
}

} // namespace
} // namespace user_test
