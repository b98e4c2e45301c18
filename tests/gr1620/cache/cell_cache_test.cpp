// Serving cell requests from the cache: what a hit prefills, what a miss stores, the ring and
// its wrap, the 256-character rule, and records and answers that do not play by the rules.
#include "gr1620/cache/cache_test.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace grid_tests {
namespace {

// Sends cell requests through a 17-slot cache and looks at two things: the block as the parent
// received it, where lData 1 marks a hit, and nCacheNext, which shows how many slots a store took.
// The usual pattern is to request a cell once to store it, clear answers_ so that the parent
// leaves the block alone, and request it again. Served is a request too, and its miss can store an
// answer, so the order of such checks matters. Further fixtures vary the answer's length, give the
// parent a larger buffer or spoil the record.
const CellAnswer kAnswer{"Alpha", RGB(200, 10, 20), RGB(30, 40, 250), 2, 5, 0x4321, 0};

class ServeTest : public CacheTest {
protected:
    void SetUp() override
    {
        CacheTest::SetUp();
        ASSERT_EQ(start_cache_(grid_, 1), 1); // 17 slots
    }

    // The unary plus copies a packed field into a temporary, because the EXPECT macros take their
    // arguments by reference.
    static void ExpectAnswer(const SeenRequest& seen, const CellAnswer& a)
    {
        EXPECT_EQ(seen.text, a.text);
        EXPECT_EQ(+seen.block.rgbCellText, a.text_colour);
        EXPECT_EQ(+seen.block.rgbCellBack, a.back_colour);
        EXPECT_EQ(+seen.block.wAlign, a.align);
        EXPECT_EQ(+seen.block.wCellFlags, a.flags);
        EXPECT_EQ(HandleToWord(seen.block.hBitmap), a.bitmap);
    }
};

TEST_F(ServeTest, TheSecondRequestArrivesWithTheFirstAnswerFilledIn)
{
    answers_[{2, 9}] = kAnswer;
    // The snapshot is taken before the parent writes its answer, so it shows the block as the
    // cache passed it on.
    const SeenRequest first = RequestCell(2, 9);
    EXPECT_EQ(+first.block.lData, 0);
    EXPECT_EQ(+first.block.rgbCellText, +Rec().rgbText) << "the painter's presets, untouched";
    EXPECT_EQ(+first.block.wAlign, 0);

    answers_.clear(); // the parent leaves the prefilled block as it is
    const SeenRequest second = RequestCell(2, 9);
    EXPECT_EQ(+second.block.lData, 1);
    EXPECT_EQ(second.block.wCode, TBN_GETCELL);
    EXPECT_EQ(+second.block.nCol, 2);
    EXPECT_EQ(+second.block.lRow, 9);
    ExpectAnswer(second, kAnswer);
    EXPECT_EQ(TextAt(Block().lpszText), "Alpha") << "what the painter draws";
    ExpectCacheInvariants();
}

TEST_F(ServeTest, AnAnswerGivenToAServedRequestIsNotStored)
{
    answers_[{0, 0}] = kAnswer;
    RequestCell(0, 0);
    answers_[{0, 0}] = {"Changed"};
    // The parent writes "Changed" over the prefilled block, but the request was a hit, so nothing
    // is stored and the ring stays at 1.
    EXPECT_EQ(+RequestCell(0, 0).block.lData, 1);
    answers_.clear();
    EXPECT_EQ(RequestCell(0, 0).text, "Alpha") << "the first answer is still the stored one";
    EXPECT_EQ(+Rec().nCacheNext, 1);
}

TEST_F(ServeTest, AHighlightedCellIsServedWithItsHighlightColoursAndNeverStored)
{
    answers_[{1, 1}] = kAnswer;
    RequestCell(1, 1);
    answers_.clear();
    const SeenRequest lit = RequestCell(1, 1, 1);
    EXPECT_EQ(+lit.block.lData, 1);
    EXPECT_EQ(lit.text, "Alpha");
    EXPECT_EQ(+lit.block.wAlign, kAnswer.align);
    EXPECT_EQ(+lit.block.wCellFlags, kAnswer.flags);
    EXPECT_EQ(HandleToWord(lit.block.hBitmap), kAnswer.bitmap);
    EXPECT_EQ(+lit.block.rgbCellText, kHighlightText) << "the requester's colours";
    EXPECT_EQ(+lit.block.rgbCellBack, kHighlightBack);

    answers_[{1, 2}] = kAnswer;
    // A highlighted request that misses. Had its answer been stored, the plain request after it
    // would be a hit.
    EXPECT_EQ(+RequestCell(1, 2, 1).block.lData, 0);
    EXPECT_FALSE(Served(1, 2)) << "the highlighted answer was not stored";
}

TEST_F(ServeTest, TheEditRequestGetsTheStoredTextAndIsNeverStored)
{
    answers_[{3, 4}] = kAnswer;
    RequestCell(3, 4);
    answers_.clear();
    // A colour unlike either of kAnswer's, so that a prefill of the text colour would show.
    Block().rgbCellText = RGB(9, 9, 9);
    const SeenRequest edit = RequestEditText(3, 4);
    EXPECT_EQ(+edit.block.lData, 1);
    EXPECT_EQ(edit.text, "Alpha");
    EXPECT_EQ(edit.block.hdcCell, HDC{});
    EXPECT_EQ(+edit.block.rgbCellText, RGB(9, 9, 9)) << "wData 1 keeps the colours";

    answers_[{3, 5}] = kAnswer;
    // This edit request misses and the parent does answer it, yet the painter's request that
    // follows must still find nothing.
    EXPECT_EQ(+RequestEditText(3, 5).block.lData, 0);
    EXPECT_FALSE(Served(3, 5));
}

struct OwnerDrawnCase {
    const char* name;
    int16_t owner_drawn;
    bool stored;
};

class OwnerDrawnTest : public ServeTest, public testing::WithParamInterface<OwnerDrawnCase> {};

TEST_P(OwnerDrawnTest, OnlyACellTheParentDrewItselfWithOneIsNotStored)
{
    CellAnswer a = kAnswer;
    a.owner_drawn = GetParam().owner_drawn;
    answers_[{0, 3}] = a;
    RequestCell(0, 3);
    EXPECT_EQ(Served(0, 3), GetParam().stored);
    ExpectCacheInvariants();
}

// The rule is equality with 1, not merely nonzero: 2 and -1 are stored just as 0 is.
INSTANTIATE_TEST_SUITE_P(Values, OwnerDrawnTest,
                         testing::Values(OwnerDrawnCase{"Zero", 0, true},
                                         OwnerDrawnCase{"One", 1, false},
                                         OwnerDrawnCase{"Two", 2, true},
                                         OwnerDrawnCase{"MinusOne", -1, true}),
                         CaseName());

TEST_F(ServeTest, TheEighteenthCellReusesSlotZeroAndTheFirstIsForgotten)
{
    for (int32_t row = 0; row < 18; ++row)
        answers_[{0, row}] = {"row " + std::to_string(row) + std::string(26, '.')}; // 32 chars
    // Texts of 31 or 32 characters take one slot each, (32 + 67) / 50 = 1, so 17 rows fill slots 0
    // to 16. The position then stands at 17, one past the last slot, and goes back to 0 only when
    // the next answer is stored.
    for (int32_t row = 0; row < 17; ++row)
        RequestCell(0, row);
    EXPECT_EQ(+Rec().nCacheNext, 17);
    for (int32_t row = 0; row < 17; ++row)
        EXPECT_TRUE(Served(0, row)) << "row " << row;

    RequestCell(0, 17);
    EXPECT_EQ(+Rec().nCacheNext, 1) << "the ring wrapped";
    ExpectCacheInvariants();
    // Row 0 is asked last because its miss stores it again, in slot 1, which would drop row 1
    // before it was checked.
    EXPECT_TRUE(Served(0, 17));
    EXPECT_TRUE(Served(0, 1));
    EXPECT_FALSE(Served(0, 0)) << "the first answer was written over";
}

TEST_F(ServeTest, TwoColumnsOfOneRowAreStoredApart)
{
    answers_[{0, 5}] = {"left", RGB(1, 1, 1)};
    answers_[{1, 5}] = {"right", RGB(2, 2, 2)};
    RequestCell(0, 5);
    RequestCell(1, 5);
    answers_.clear();
    // The two cells share their row, so a search that compared rows alone would serve the same
    // answer for both.
    const SeenRequest left = RequestCell(0, 5);
    const SeenRequest right = RequestCell(1, 5);
    EXPECT_EQ(left.text, "left");
    EXPECT_EQ(+left.block.rgbCellText, RGB(1, 1, 1));
    EXPECT_EQ(right.text, "right");
    EXPECT_EQ(+right.block.rgbCellText, RGB(2, 2, 2));
    EXPECT_FALSE(Served(0, 6)) << "nor is a row taken for another";
}

struct SlotCase {
    const char* name;
    size_t length;
    int16_t slots;
};

class SlotCountTest : public ServeTest, public testing::WithParamInterface<SlotCase> {};

TEST_P(SlotCountTest, AnAnswerTakesOneSlotPerFiftyBytesWithOneToSpare)
{
    answers_[{0, 0}] = {std::string(GetParam().length, 'a')};
    RequestCell(0, 0);
    EXPECT_EQ(+Rec().nCacheNext, GetParam().slots);
    EXPECT_EQ(RequestCell(0, 0).text, std::string(GetParam().length, 'a'));
    ExpectCacheInvariants();
}

// The count is (length + 67) / 50, which is length + 18 rounded up to whole fifties. 32 gives 99 /
// 50 = 1 and 33 gives 100 / 50 = 2; 82 and 83, then 132 and 133, lie on either side of the next
// steps, and 255 gives 322 / 50 = 6.
INSTANTIATE_TEST_SUITE_P(Lengths, SlotCountTest,
                         testing::Values(SlotCase{"Empty", 0, 1}, SlotCase{"ThirtyTwo", 32, 1},
                                         SlotCase{"ThirtyThree", 33, 2},
                                         SlotCase{"EightyTwo", 82, 2},
                                         SlotCase{"EightyThree", 83, 3},
                                         SlotCase{"HundredThirtyTwo", 132, 3},
                                         SlotCase{"HundredThirtyThree", 133, 4},
                                         SlotCase{"TwoHundredFiftyFive", 255, 6}),
                         CaseName());

TEST_F(ServeTest, ATextOf256CharactersIsServedEmpty)
{
    answers_[{0, 0}] = {std::string(255, 'k')};
    answers_[{0, 1}] = {std::string(256, 'e')};
    // Both texts need 6 slots, together 12 of the 17, so neither pushes the other out and the
    // length alone decides what is served.
    RequestCell(0, 0);
    RequestCell(0, 1);
    answers_.clear();
    EXPECT_EQ(RequestCell(0, 0).text, std::string(255, 'k'));
    const SeenRequest long_one = RequestCell(0, 1);
    EXPECT_EQ(+long_one.block.lData, 1) << "stored and found";
    EXPECT_EQ(long_one.text, "");
}

// Gives the parent a 1024-byte buffer, since these tests answer with up to 884 characters. At such
// lengths the slots needed decide whether an answer is stored, while the 256-character rule
// decides what a hit shows.
class LongTextTest : public ServeTest {
protected:
    void SetUp() override
    {
        ServeTest::SetUp();
        own_ = GlobalAlloc(GHND, 1024);
        answer_text_ = LPSTR(GlobalLock(own_).Address());
    }
    void TearDown() override
    {
        // After an answer the module's block points into own_, so it is turned back to the
        // library's buffer before the memory is freed.
        Block().lpszText = library_text_;
        GlobalFree(own_);
        ServeTest::TearDown();
    }
    HGLOBAL own_{};
};

TEST_F(LongTextTest, AnAnswerNeedingMoreSlotsThanTheCacheHasIsNotStored)
{
    answers_[{0, 0}] = {"short"};
    RequestCell(0, 0);
    answers_[{0, 1}] = {std::string(884, 'z')}; // (884 + 67) / 50 = 19 slots of 17
    RequestCell(0, 1);
    EXPECT_EQ(+Rec().nCacheNext, 1);
    ExpectCacheInvariants();
    // The text is still too long, so this miss stores nothing either and slot 0 keeps the short
    // answer for the next check.
    EXPECT_FALSE(Served(0, 1));
    EXPECT_TRUE(Served(0, 0)) << "nothing was written over";
}

TEST_F(LongTextTest, AnAnswerOfExactlyTheWholeCacheFillsItFromSlotZero)
{
    answers_[{0, 0}] = {"short"};
    RequestCell(0, 0);
    answers_[{0, 1}] = {std::string(833, 'w')}; // (833 + 67) / 50 = 18: one too many
    answers_[{0, 2}] = {std::string(783, 'w')}; // 17 slots
    RequestCell(0, 1);
    // The 833 characters were refused and left the ring at 1. These 783 need (783 + 67) / 50 = 17
    // slots, which do not fit behind slot 0, so they start over at 0 and take the whole ring.
    RequestCell(0, 2);
    EXPECT_EQ(+Rec().nCacheNext, 17);
    ExpectCacheInvariants();
    answers_.clear();
    const SeenRequest whole = RequestCell(0, 2);
    EXPECT_EQ(+whole.block.lData, 1);
    EXPECT_EQ(whole.text, "") << "longer than 255: served empty";
    // Asked last, since a miss can store an answer and would then write over the large one.
    EXPECT_FALSE(Served(0, 0)) << "written over";
}

TEST_F(ServeTest, AWrappedAnswerLeavesTheTailAnswersAlive)
{
    for (int32_t row = 0; row < 15; ++row) {
        answers_[{0, row}] = {"one slot"};
        RequestCell(0, row);
    }
    answers_[{0, 15}] = {std::string(40, 'b')}; // slots 15 and 16: the ring is full
    RequestCell(0, 15);
    ASSERT_EQ(+Rec().nCacheNext, 17);
    answers_[{0, 16}] = {std::string(100, 'c')}; // three slots: from 0
    // (100 + 67) / 50 = 3 slots do not fit after position 17, so the answer takes slots 0 to 2,
    // which held rows 0 to 2.
    RequestCell(0, 16);
    EXPECT_EQ(+Rec().nCacheNext, 3);
    ExpectCacheInvariants();
    // Each miss stores its row again from slot 3 onwards, so the check of one row does not bring
    // back the next.
    for (int32_t row : {0, 1, 2})
        EXPECT_FALSE(Served(0, row)) << "row " << row;
}

TEST_F(ServeTest, TheTailLeftByAWrapStillServes)
{
    for (int32_t row = 0; row < 16; ++row) {
        answers_[{0, row}] = {"one slot"};
        RequestCell(0, row);
    }
    answers_[{0, 16}] = {std::string(40, 'b')}; // two slots, one left: from 0
    // Rows 0 to 15 hold slots 0 to 15 and only slot 16 is left. An answer is not split across the
    // end, so it takes slots 0 and 1, and row 15 stays where it was.
    RequestCell(0, 16);
    EXPECT_EQ(+Rec().nCacheNext, 2);
    ExpectCacheInvariants();
    EXPECT_TRUE(Served(0, 15)) << "slot 15 was never written over";
    EXPECT_TRUE(Served(0, 16));
}

TEST_F(ServeTest, OtherNotificationsGoStraightToTheParent)
{
    answers_[{0, 0}] = kAnswer;
    RequestCell(0, 0);
    TBNOTIFY& nb = Block();
    // The block still names cell (0, 0), which is stored. With lData and wAlign cleared below, a
    // wrong prefill would show as 1 and 2.
    nb.wCode = TBN_ENTER;
    nb.lData = 0;
    nb.wAlign = 0;
    gr1620::core::Notify(Rec(), nb);
    const std::vector<Received> enters = ReceivedOf(TBN_ENTER);
    ASSERT_EQ(enters.size(), 1u);
    EXPECT_EQ(+enters[0].block.lData, 0);
    EXPECT_EQ(+enters[0].block.wAlign, 0) << "nothing prefilled";
}

TEST_F(CacheTest, WithoutACacheTheRequestReachesTheParentAsItWasMade)
{
    answers_[{0, 0}] = kAnswer;
    RequestCell(0, 0);
    // 7 is neither the 0 of a miss nor the 1 of a hit, so its arrival shows that the field is not
    // written when there is no cache.
    Block().lData = 7;
    Block().wCode = TBN_GETCELL;
    gr1620::core::Notify(Rec(), Block());
    EXPECT_EQ(+seen_.back().block.lData, 7);
}

TEST_F(ServeTest, AnAnswerWhoseRequestWasOverwrittenIsNotStored)
{
    // Against the rules the parent changes the column: the block no longer holds the request.
    after_answer_ = [](TBNOTIFY& nb) {
        // On a miss the parent moves the request to column 9. The answer then belongs to neither
        // cell for certain, so both columns must miss afterwards.
        if (nb.lData == 0)
            nb.nCol = 9;
    };
    RequestCell(0, 0);
    EXPECT_EQ(+Rec().nCacheNext, 0);
    EXPECT_FALSE(Served(0, 0));
    EXPECT_FALSE(Served(9, 0));
}

TEST_F(ServeTest, AnUnreadableTextIsNotStored)
{
    // With a null text pointer there is nothing to copy, and the ring must not move for an answer
    // that was not stored.
    after_answer_ = [](TBNOTIFY& nb) { nb.lpszText = LPSTR(0); };
    RequestCell(0, 0);
    EXPECT_EQ(+Rec().nCacheNext, 0);
    ExpectCacheInvariants();
    Block().lpszText = library_text_;
}

TEST_F(ServeTest, AServedTextThatDoesNotFitTheParentsOwnBufferIsEmpty)
{
    answers_[{0, 0}] = kAnswer;
    RequestCell(0, 0);
    const HGLOBAL small = GlobalAlloc(GMEM_FIXED, 4);
    const LPSTR own(GlobalLock(small).Address());
    // The buffer is filled to its last byte with a text and its zero, so an empty result shows
    // that the hit emptied it rather than left it alone.
    std::memcpy(own.Get(4), "abc", 4);
    Block().lpszText = own;
    answers_.clear();
    const SeenRequest seen = RequestCell(0, 0);
    EXPECT_EQ(+seen.block.lData, 1);
    EXPECT_EQ(seen.text, "") << "\"Alpha\" and its zero need 6 bytes";
    // The block must stop pointing at the small buffer before that is freed.
    Block().lpszText = library_text_;
    GlobalFree(small);
}

struct ScribbleCase {
    const char* name;
    int16_t slots;
    bool with_block;
};

class ScribbledRecordTest : public CacheTest, public testing::WithParamInterface<ScribbleCase> {};

TEST_P(ScribbledRecordTest, ABlockTheRecordDoesNotDescribeIsNeitherReadNorWritten)
{
    ASSERT_EQ(start_cache_(grid_, 1), 1);
    TABLEREC& rec = Rec();
    const HGLOBAL block = rec.hCache;
    // The cache was started properly and only the record is spoiled, so the real index remains to
    // be checked at the end.
    rec.nCacheSlots = GetParam().slots;
    if (!GetParam().with_block)
        rec.lpCache = win16::FarPtr<BYTE>(0);
    answers_[{0, 0}] = kAnswer;
    RequestCell(0, 0);
    // Had the first request stored its answer, this second one would be a hit.
    EXPECT_EQ(+RequestCell(0, 0).block.lData, 0);
    EXPECT_EQ(+rec.nCacheNext, 0);
    EXPECT_EQ(refresh_cache_(grid_), 1);
    // The check reads the index through the record, so the record has to describe the block again
    // before it can show that the index was left unharmed.
    rec.lpCache = win16::FarPtr<BYTE>(GlobalLock(block).Address());
    rec.nCacheSlots = 17;
    ExpectCacheInvariants();
}

// 19 is beyond what a 1 KB cache holds, and 528 is one more than the 31 * 17 = 527 slots of the
// largest. The last case has a valid count but a null address.
INSTANTIATE_TEST_SUITE_P(Records, ScribbledRecordTest,
                         testing::Values(ScribbleCase{"NoSlots", 0, true},
                                         ScribbleCase{"NegativeSlots", -17, true},
                                         ScribbleCase{"MoreSlotsThanTheBlockHolds", 19, true},
                                         ScribbleCase{"MoreSlotsThanAnyCache", 528, true},
                                         ScribbleCase{"NoBlock", 17, false}),
                         CaseName());

TEST_F(ServeTest, ARingPositionOutsideTheRingBeginsAgainAtZero)
{
    // 17 is missing on purpose: it is the valid position of a full ring, and 18 is the first value
    // beyond it.
    for (int16_t next : {-5, 18, 32767}) {
        Rec().nCacheNext = next;
        // The bad position serves as the row too, so each round asks for a new cell; a repeated
        // one would hit and leave the position as it was set.
        answers_[{0, next}] = {"placed"};
        RequestCell(0, next);
        EXPECT_EQ(+Rec().nCacheNext, 1) << "from " << next;
        ExpectCacheInvariants();
    }
}

TEST_F(ServeTest, AFreeEntryNeverAnswersTheCellMinusOneMinusOne)
{
    // Free entries hold column -1 and row -1, and the new index consists of them, so a plain
    // comparison of keys would match at once. The answer must not be stored either, as its entry
    // would look free.
    answers_[{-1, -1}] = kAnswer;
    EXPECT_EQ(+RequestCell(-1, -1).block.lData, 0);
    EXPECT_FALSE(Served(-1, -1));
    ExpectCacheInvariants();
}

} // namespace
} // namespace grid_tests
