// File drops: the file manager's questions, WM_DROPFILES and the drop handle's calls.
#include "win16/harness.h"
#include "win16/kernel.h"
#include "win16/shell.h"
#include "win16/user.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Tests a drop of files from the file manager's first question to the freeing of the handle.
// DropFiles asks the window under the point with WM_QUERYDROPOBJECT, then sends WM_DROPOBJECT, and
// only the answer DRAG_FILE to that brings WM_DROPFILES with a handle. The fixture's handler
// answers the two questions from optional members and copies what the handle holds into received_
// before finishing it. Some tests put their own handler in its place to look at the drop
// description or the raw block, and the last fixture keeps the handle open to query and damage it.
inline std::ostream& operator<<(std::ostream& os, const POINT& pt)
{
    return os << "(" << pt.x << ", " << pt.y << ")";
}

namespace {

using testing::ElementsAre;

// Three files on two drives, used wherever a test needs several files; the order matters because
// received names are compared as a sequence.
const std::vector<std::string> kThree = {"C:\\DATA\\ONE.TXT", "C:\\DATA\\TWO.CSV", "D:\\THREE.DOC"};

// The members build on one another in the order they are declared: the desktop, an instance on it,
// a class for that instance and a window of the class. Reordering them would use one before it
// exists.
class DropTest : public testing::Test {
protected:
    harness::Desktop desktop_{320, 240};
    HINSTANCE app_ = desktop_.CreateInstance("APP");
    harness::WindowClass target_class_{app_, "Target"};
    // A bordered window at (20, 20) whose client area starts at (21, 21).
    HWND target_ = CreateWindow("Target", "", WS_POPUP | WS_VISIBLE | WS_BORDER, 20, 20, 200, 150,
                                HWND{}, HMENU{}, app_, LPVOID(0));

    // What WM_DROPFILES brought: the names and point read from the handle, and the handle.
    struct Received {
        // Only a record of the value: the fixture's handler has already passed it to DragFinish by
        // the time a test sees it.
        HDROP drop{};
        UINT count = 0;
        std::vector<std::string> names;
        POINT pt{};
        BOOL in_client = FALSE;
        DWORD message_pos = 0;
    };
    // Stays empty until a WM_DROPFILES arrives, so a test can tell a refused drop from one that
    // brought no names.
    std::optional<Received> received_;
    std::optional<LRESULT> query_answer_; // what the target answers WM_QUERYDROPOBJECT
    std::optional<LRESULT> drop_answer_;  // and WM_DROPOBJECT; nothing: DefWindowProc's

    void SetUp() override
    {
        // The handler captures this and reads the answers at each message, so a test can change
        // them between drops. Returning nullopt hands the message to DefWindowProc.
        target_class_.SetHandler(
            [this](HWND, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
                if (msg == WM_QUERYDROPOBJECT)
                    return query_answer_;
                if (msg == WM_DROPOBJECT)
                    return drop_answer_;
                if (msg != WM_DROPFILES)
                    return std::nullopt;
                Received r;
                r.drop = WordToHandle<HDROP>(wParam);
                // Index 0xFFFF asks for the number of files instead of a name.
                r.count = DragQueryFile(r.drop, 0xFFFF, nullptr, 0);
                for (UINT i = 0; i < r.count; ++i) {
                    char name[128];
                    DragQueryFile(r.drop, i, name, sizeof name);
                    r.names.push_back(name);
                }
                r.in_client = DragQueryPoint(r.drop, &r.pt);
                r.message_pos = GetMessagePos();
                // This frees the block, so the names, the point and the count must all have been
                // copied out above.
                DragFinish(r.drop);
                received_ = r;
                return 0;
            });
        desktop_.Pump();
    }
};

TEST_F(DropTest, ThreeFilesArriveInOrderWithTheDropPoint)
{
    DragAcceptFiles(target_, TRUE);
    // Counted before the drop, so that the same number afterwards shows the drop's block came and
    // went.
    const uint32_t blocks = win16::GlobalLiveBlocks();
    EXPECT_TRUE(desktop_.DropFiles({71, 41}, kThree));
    ASSERT_TRUE(received_.has_value());
    EXPECT_EQ(received_->count, 3u);
    EXPECT_EQ(received_->names, kThree);
    // The client area starts at (21, 21), so the screen point (71, 41) becomes (71 - 21, 41 - 21)
    // = (50, 20).
    EXPECT_EQ(received_->pt, (POINT{50, 20})) << "client coordinates";
    EXPECT_TRUE(received_->in_client);
    EXPECT_EQ(received_->message_pos, MAKELONG(71, 41)) << "stamped with the drop point";
    EXPECT_EQ(win16::GlobalLiveBlocks(), blocks) << "DragFinish freed the handle";
    POINT cursor{};
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor, (POINT{71, 41}));
}

TEST_F(DropTest, AWindowThatAnswersNoToTheQueryGetsNothing)
{
    DragAcceptFiles(target_, TRUE);
    // The window has the accepting style, so DefWindowProc would say yes; the handler's own 0
    // takes precedence and ends the drop after the first question.
    query_answer_ = 0;
    harness::MessageSpy spy(target_);
    EXPECT_FALSE(desktop_.DropFiles({71, 41}, kThree));
    EXPECT_EQ(spy.Count(WM_QUERYDROPOBJECT), 1u);
    EXPECT_EQ(spy.Count(WM_DROPOBJECT), 0u);
    EXPECT_EQ(spy.Count(WM_DROPFILES), 0u);
}

TEST_F(DropTest, WithoutDragAcceptFilesDefWindowProcRefuses)
{
    harness::MessageSpy spy(target_);
    EXPECT_FALSE(desktop_.DropFiles({71, 41}, kThree));
    // The exact list shows that a refused query is the last message: neither WM_DROPOBJECT nor
    // WM_DROPFILES follows.
    EXPECT_THAT(spy.Names(), ElementsAre("WM_QUERYDROPOBJECT"));
    EXPECT_EQ(spy.Messages()[0].result, 0);

    // DragAcceptFiles works by setting and clearing WS_EX_ACCEPTFILES, the style that decides
    // DefWindowProc's answer; once cleared, the drop is refused again.
    DragAcceptFiles(target_, TRUE);
    EXPECT_TRUE(GetWindowLong(target_, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    DragAcceptFiles(target_, FALSE);
    EXPECT_FALSE(GetWindowLong(target_, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    EXPECT_FALSE(desktop_.DropFiles({71, 41}, kThree));
}

TEST_F(DropTest, DefWindowProcAnswersForAWindowThatAcceptsFiles)
{
    DragAcceptFiles(target_, TRUE);
    // No answers are set in the fixture, so the results the spy records are those of
    // DefWindowProc.
    harness::MessageSpy spy(target_);
    desktop_.DropFiles({71, 41}, kThree);
    const auto query = spy.Of(WM_QUERYDROPOBJECT);
    const auto drop = spy.Of(WM_DROPOBJECT);
    ASSERT_EQ(query.size(), 1u);
    ASSERT_EQ(drop.size(), 1u);
    EXPECT_NE(query[0].result, 0);
    EXPECT_EQ(AsDword(drop[0].result), DRAG_FILE);
    EXPECT_EQ(AsDword(drop[0].result), 0x454C4946u);
}

TEST_F(DropTest, OnlyTheFileAnswerBringsTheFiles)
{
    // A yes to the query lets each drop get as far as WM_DROPOBJECT, whose answer is what varies
    // here.
    query_answer_ = 1;
    // A plain nonzero answer is not enough, and neither is another DRAG_ value. The refusals run
    // before the accepted drop because received_ is not reset between drops.
    for (const LRESULT answer : {LRESULT{0}, LRESULT{1}, AsLong(DRAG_PRINT)}) {
        drop_answer_ = answer;
        EXPECT_FALSE(desktop_.DropFiles({71, 41}, kThree)) << answer;
        EXPECT_FALSE(received_.has_value());
    }
    drop_answer_ = AsLong(DRAG_FILE);
    EXPECT_TRUE(desktop_.DropFiles({71, 41}, kThree));
    EXPECT_TRUE(received_.has_value()) << "a window answering for itself needs no style";
}

TEST_F(DropTest, TheDescriptionNamesTheSinkThePointAndTheFiles)
{
    std::vector<DROPSTRUCT> seen;
    std::vector<std::string> first_names;
    // Replaces the fixture's handler, so received_ and the stored answers play no part in this
    // test.
    target_class_.SetHandler([&](HWND, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (msg != WM_QUERYDROPOBJECT && msg != WM_DROPOBJECT)
            return std::nullopt;
        // lParam carries a far pointer to the description. The structure and the first name are
        // copied while the message is being handled, so the checks below do not depend on the
        // sender's memory.
        const DROPSTRUCT ds = *win16::FarPtr<DROPSTRUCT>(AsDword(lParam)).Get();
        seen.push_back(ds);
        first_names.push_back(win16::FarPtr<const char>(ds.dwData).Get());
        // Yes to the query, so that the second message comes too, then 0, so that no WM_DROPFILES
        // follows and there is no handle to finish.
        return msg == WM_QUERYDROPOBJECT ? 1 : 0;
    });
    desktop_.DropFiles({71, 41}, kThree);
    ASSERT_EQ(seen.size(), 2u);
    for (const DROPSTRUCT& ds : seen) {
        EXPECT_EQ(ds.hwndSink, target_);
        // The description gives the point in the sink's client coordinates, the same (50, 20) that
        // the drop handle reports.
        EXPECT_EQ(ds.ptDrop, (POINT{50, 20}));
        EXPECT_EQ(ds.wFmt, DOF_MULTIPLE);
    }
    EXPECT_EQ(first_names[0], kThree[0]);
}

// What a drop carries, by the number of files: the format the file manager names in the drop
// description (one document, or several files), the names it points to, and the drop handle's
// block, which is exactly the header, the names each with its zero, and a closing zero.
struct DropFormatCase {
    // Becomes the last part of the test's name, so it may hold only characters that googletest
    // accepts there.
    const char* name;
    std::vector<std::string> paths;
    WORD format;
    std::string packed; // the names as they lie in memory
};

// Takes the window and its style-free setup from DropTest and adds the case as a parameter.
class DropFormatTest : public DropTest, public testing::WithParamInterface<DropFormatCase> {};

TEST_P(DropFormatTest, TheDescriptionAndTheBlockFollowTheLayout)
{
    const DropFormatCase& c = GetParam();
    std::vector<WORD> formats;
    std::vector<std::string> described;
    std::string block;
    target_class_.SetHandler([&](HWND, UINT msg, WPARAM wParam,
                                 LPARAM lParam) -> std::optional<LRESULT> {
        if (msg == WM_QUERYDROPOBJECT || msg == WM_DROPOBJECT) {
            const DROPSTRUCT ds = *win16::FarPtr<DROPSTRUCT>(AsDword(lParam)).Get();
            formats.push_back(ds.wFmt);
            // The length is given explicitly because the list has zeros inside it; a plain C
            // string would stop after the first name.
            described.emplace_back(
                win16::FarPtr<const char>(ds.dwData).Get(static_cast<uint32_t>(c.packed.size())),
                c.packed.size());
            return msg == WM_QUERYDROPOBJECT ? 1 : AsLong(DRAG_FILE);
        }
        if (msg == WM_DROPFILES) {
            // A drop handle is also a global memory handle, so the block can be sized and locked
            // directly.
            const HGLOBAL h = HandleCast<HGLOBAL>(WordToHandle<HDROP>(wParam));
            const DWORD size = GlobalSize(h);
            // Copies the whole block, zeros included, so the comparison below also catches a block
            // that is too long or too short.
            block.assign(static_cast<const char*>(GlobalLock(h).Get(size)), size);
            GlobalUnlock(h);
            // This handler has replaced the one that finished the handle, so it must do that
            // itself, after the copy and the unlock.
            DragFinish(WordToHandle<HDROP>(wParam));
            return 0;
        }
        return std::nullopt;
    });
    ASSERT_TRUE(desktop_.DropFiles({71, 41}, c.paths));
    // One entry from the query and one from WM_DROPOBJECT: both carry the same format and names.
    EXPECT_THAT(formats, ElementsAre(c.format, c.format));
    EXPECT_THAT(described, ElementsAre(c.packed, c.packed));
    // Four little-endian words: 8, 0x32 = 50, 0x14 = 20 and 0. The length 8 is needed because the
    // literal contains zeros. With the single file the whole block is 8 + 17 = 25 bytes.
    const std::string header("\x08\x00\x32\x00\x14\x00\x00\x00", 8); // names at 8, (50, 20)
    EXPECT_EQ(block, header + c.packed);
}

// The lengths count the zeros: 15 characters + 2 = 17 for one file, and 4 + 1 + 4 + 1 + 1 = 11 for
// two. Without them the strings would end at the first zero.
INSTANTIATE_TEST_SUITE_P(Files, DropFormatTest,
                         testing::Values(DropFormatCase{"OneFile",
                                                        {"C:\\AUTOEXEC.BAT"},
                                                        DOF_DOCUMENT,
                                                        std::string("C:\\AUTOEXEC.BAT\0\0", 17)},
                                         DropFormatCase{"TwoFiles",
                                                        {"A:\\X", "B:\\Y"},
                                                        DOF_MULTIPLE,
                                                        std::string("A:\\X\0B:\\Y\0\0", 11)}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(DropTest, TheQuerySaysWhenThePointIsOverTheFrame)
{
    DragAcceptFiles(target_, TRUE);
    harness::MessageSpy spy(target_);
    // x = 20 is the window's left border, one pixel outside the client area, so the client point
    // is (20 - 21, 60 - 21) = (-1, 39). The files still arrive, but DragQueryPoint answers FALSE.
    EXPECT_TRUE(desktop_.DropFiles({20, 60}, {"A:\\X"}));
    ASSERT_EQ(spy.Count(WM_QUERYDROPOBJECT), 1u);
    EXPECT_NE(spy.Of(WM_QUERYDROPOBJECT)[0].wParam, 0) << "over the border";
    ASSERT_TRUE(received_.has_value());
    EXPECT_FALSE(received_->in_client);
    EXPECT_EQ(received_->pt, (POINT{-1, 39}));
}

TEST_F(DropTest, AChildThatRefusesPassesTheQueryToItsParent)
{
    harness::WindowClass child_class(app_, "Refuser");
    // At (10, 10) in the parent's client area, the child covers the screen from (31, 31) to (80,
    // 80), so the drop at (41, 41) lands on it. It never calls DragAcceptFiles, so it refuses.
    const HWND child = CreateWindow("Refuser", "", WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, target_,
                                    HMENU{}, app_, LPVOID(0));
    DragAcceptFiles(target_, TRUE);
    // Made without a window, since the messages of both child and parent are wanted.
    harness::MessageSpy spy;
    EXPECT_TRUE(desktop_.DropFiles({41, 41}, kThree));
    std::vector<HWND> asked;
    for (const harness::SpiedMessage& m : spy.Of(WM_QUERYDROPOBJECT))
        asked.push_back(m.hwnd);
    EXPECT_THAT(asked, ElementsAre(child, target_)) << "deepest first";
    EXPECT_EQ(spy.Of(WM_DROPOBJECT).size(), 1u);
    EXPECT_EQ(spy.Of(WM_DROPOBJECT)[0].hwnd, target_);
    ASSERT_TRUE(received_.has_value());
    // Measured from the parent's client origin: 41 - 21 = 20 each way. From the child's it would
    // be (10, 10).
    EXPECT_EQ(received_->pt, (POINT{20, 20})) << "in the accepting window's coordinates";
}

TEST_F(DropTest, NothingUnderThePointTakesNothing)
{
    harness::MessageSpy spy;
    // The target covers x = 20..219 and y = 20..169, so this point is on the bare desktop.
    EXPECT_FALSE(desktop_.DropFiles({300, 230}, kThree));
    EXPECT_EQ(spy.Count(WM_DROPFILES), 0u);
    EXPECT_FALSE(desktop_.DropFiles({71, 41}, {}));
}

TEST_F(DropTest, ADropForAWindowDestroyedBeforeItArrivesIsFreed)
{
    DragAcceptFiles(target_, TRUE);
    const uint32_t blocks = win16::GlobalLiveBlocks();
    // Calls the shell directly, not through the desktop, so WM_DROPFILES is still waiting and its
    // block is still live. Pumping messages before DestroyWindow would deliver it and defeat the
    // test.
    EXPECT_TRUE(win16::shell::DropFiles({71, 41}, kThree));
    EXPECT_EQ(win16::GlobalLiveBlocks(), blocks + 1);
    DestroyWindow(target_);
    EXPECT_EQ(win16::GlobalLiveBlocks(), blocks);
}

// A handle of two names, made through a real drop and kept.
class DropHandleTest : public DropTest {
protected:
    // Owned by the test from SetUp to TearDown; the tests may change the block but must not finish
    // it.
    HDROP drop_{};

    // Does not call DropTest's SetUp: that handler would finish the handle, while this one stores
    // it and leaves the block alive.
    void SetUp() override
    {
        target_class_.SetHandler(
            [this](HWND, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
                if (msg != WM_DROPFILES)
                    return std::nullopt;
                drop_ = WordToHandle<HDROP>(wParam);
                return 0;
            });
        DragAcceptFiles(target_, TRUE);
        desktop_.DropFiles({71, 41}, {"C:\\AUTOEXEC.BAT", "X"});
        ASSERT_FALSE(IsNullHandle(drop_));
    }
    void TearDown() override { DragFinish(drop_); }
};

TEST_F(DropHandleTest, QueriesFollowTheRules)
{
    char buffer[32];
    // With index 0xFFFF the buffer plays no part; the answer is the count.
    EXPECT_EQ(DragQueryFile(drop_, 0xFFFF, buffer, sizeof buffer), 2u);
    EXPECT_EQ(DragQueryFile(drop_, 0, nullptr, 0), 15u) << "the length without the zero";
    // A null buffer asks for the length whatever size is passed: "X" is 1, not 99.
    EXPECT_EQ(DragQueryFile(drop_, 1, nullptr, 99), 1u);
    // Six bytes hold five characters and the zero, and the result counts only the five.
    EXPECT_EQ(DragQueryFile(drop_, 0, buffer, 6), 5u);
    EXPECT_STREQ(buffer, "C:\\AU") << "cut to the buffer with a zero";
    // A real buffer of size 0 gets nothing and the answer is 0, unlike a null buffer, which asks
    // for the length.
    EXPECT_EQ(DragQueryFile(drop_, 0, buffer, 0), 0u);
    EXPECT_EQ(DragQueryFile(drop_, 2, buffer, sizeof buffer), 0u) << "past the last file";
    EXPECT_EQ(DragQueryFile(HDROP{0x7770}, 0xFFFF, nullptr, 0), 0u) << "no such handle";
    POINT pt{};
    EXPECT_FALSE(DragQueryPoint(HDROP{0x7770}, &pt));
    // The point may be left out; the result still tells that the drop was in the client area.
    EXPECT_TRUE(DragQueryPoint(drop_, nullptr));
}

TEST_F(DropHandleTest, AHandleIsABlockOfTheDocumentedLayout)
{
    const HGLOBAL block = HandleCast<HGLOBAL>(drop_);
    const char* bytes = static_cast<const char*>(GlobalLock(block).Get(GlobalSize(block)));
    WORD offset, x, y, nc;
    std::memcpy(&offset, bytes, 2);
    std::memcpy(&x, bytes + 2, 2);
    std::memcpy(&y, bytes + 4, 2);
    std::memcpy(&nc, bytes + 6, 2);
    EXPECT_EQ(offset, 8);
    EXPECT_EQ(x, 50);
    EXPECT_EQ(y, 20);
    EXPECT_EQ(nc, 0);
    // 15 + 1 for the first name, 1 + 1 for the second and 1 for the closing zero make 19 bytes.
    EXPECT_EQ(std::string(bytes + 8, 19), std::string("C:\\AUTOEXEC.BAT\0X\0\0", 19));
    GlobalUnlock(block);
}

TEST_F(DropHandleTest, ANameThatRunsOffTheBlockIsNotRead)
{
    const HGLOBAL block = HandleCast<HGLOBAL>(drop_);
    char* bytes = static_cast<char*>(GlobalLock(block).Get(GlobalSize(block)));
    const DWORD size = GlobalSize(block);
    // Overwrites both terminators and the closing zero, so a scan for the end of the first name
    // would leave the block. The count must be 0 instead.
    std::memset(bytes + 8, 'A', size - 8); // no zero anywhere after the header
    GlobalUnlock(block);
    EXPECT_EQ(DragQueryFile(drop_, 0xFFFF, nullptr, 0), 0u);
    // The offset 65520 lies far beyond a block of 8 + 19 = 27 bytes, so the check must come before
    // the first name is read.
    WORD far_offset = 0xFFF0;
    bytes = static_cast<char*>(GlobalLock(block).Get(size));
    std::memcpy(bytes, &far_offset, 2);
    GlobalUnlock(block);
    EXPECT_EQ(DragQueryFile(drop_, 0xFFFF, nullptr, 0), 0u) << "a first name past the end";
}

} // namespace
