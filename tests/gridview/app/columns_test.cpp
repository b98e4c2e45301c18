// The typed columns: their answers to TBN_GETCELL through the grid's formatting exports, and the
// values their edits give.
#include "gridview/columns.h"
#include "gridview/far_strings.h"

#include "win16/harness.h"
#include "win16/module.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using gridview::ColumnKind;

// Checks typed columns in both directions: how the text of an edit becomes a stored value, and how
// a stored value fills the grid's notification block. The first half is plain calls over tables of
// cases and needs no window. The second loads the grid module on a headless desktop and passes
// AnswerCell a far block and text buffer. Answer returns the block's fields by value, but the text
// stays in the one shared buffer, so a test has to call Text before its next Answer.
struct EditCase {
    const char* name;
    ColumnKind kind;
    std::string text;
    // Nothing means that the text is refused, which is not the same as an empty value.
    std::optional<std::string> value;
};

// Leap years follow the Gregorian rule: 2000 is divisible by 400 and has a 29 February, 1900 only
// by 100 and has none. Amounts are rewritten with two decimals. 1e400 lies beyond the range of a
// double, about 1.8e308, and is refused rather than kept as infinity.
const EditCase kEditCases[] = {
    {"date", ColumnKind::Date, "12/25/1999", "12/25/1999"},
    {"date_leap_day", ColumnKind::Date, "02/29/2000", "02/29/2000"},
    {"date_no_leap_day_in_1900", ColumnKind::Date, "02/29/1900", std::nullopt},
    {"date_31_april", ColumnKind::Date, "04/31/2001", std::nullopt},
    {"date_month_13", ColumnKind::Date, "13/01/2001", std::nullopt},
    {"date_day_0", ColumnKind::Date, "01/00/2001", std::nullopt},
    {"date_year_0", ColumnKind::Date, "01/01/0000", std::nullopt},
    {"date_half_typed", ColumnKind::Date, "12/2", std::nullopt},
    {"date_trailing_text", ColumnKind::Date, "12/25/1999x", std::nullopt},
    {"amount", ColumnKind::Amount, "1234.5", "1234.50"},
    {"amount_negative", ColumnKind::Amount, "-3", "-3.00"},
    {"amount_not_a_number", ColumnKind::Amount, "12abc", std::nullopt},
    {"amount_empty", ColumnKind::Amount, "", std::nullopt},
    {"amount_infinite", ColumnKind::Amount, "1e400", std::nullopt},
    {"text_as_typed", ColumnKind::Text, "Ada Lovelace", "Ada Lovelace"},
    {"check_box_is_not_typed", ColumnKind::CheckBox, "1", std::nullopt},
    {"number_is_not_typed", ColumnKind::Number, "7", std::nullopt},
};

class EditValueTest : public testing::TestWithParam<EditCase> {};

TEST_P(EditValueTest, GivesTheKindsValueOrNothing)
{
    EXPECT_EQ(gridview::ValueOfEdit(GetParam().kind, GetParam().text), GetParam().value);
}

// The case's name becomes part of the test's name, so it must be unique in its table and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, EditValueTest, testing::ValuesIn(kEditCases),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(EditRule, DatesTakeTheirMaskAndPromptAndOnlyTypedKindsHaveOne)
{
    const auto date = gridview::EditRuleOf(ColumnKind::Date, "01/05/1996");
    ASSERT_TRUE(date);
    EXPECT_EQ(date->mask, "nn/nn/nnnn");
    EXPECT_EQ(date->prompt, "mm/dd/yyyy");
    EXPECT_TRUE(gridview::EditRuleOf(ColumnKind::Amount, "1.00"));
    // A kind without a rule is one whose cells take no typed text, whatever their value.
    for (const ColumnKind kind : {ColumnKind::Number, ColumnKind::CheckBox, ColumnKind::Icon,
                                  ColumnKind::Framed, ColumnKind::Level})
        EXPECT_FALSE(gridview::EditRuleOf(kind, "1"));
}

struct TextMaskCase {
    const char* name;
    std::size_t value_length;
    std::size_t mask_length;
};

// The mask grows in steps of 40 and stays longer than the value: 39 gives 40, 40 gives 80, and 150
// gives (150 / 40 + 1) * 40 = 160. It ends at 240, so a value of 600 characters gets a mask
// shorter than itself.
const TextMaskCase kTextMaskCases[] = {
    {"empty", 0, 40},   {"short", 12, 40},     {"just_below", 39, 40}, {"at_the_step", 40, 80},
    {"long", 150, 160}, {"longest", 239, 240}, {"too_long", 600, 240},
};

class TextMaskTest : public testing::TestWithParam<TextMaskCase> {};

TEST_P(TextMaskTest, HasRoomForTheValueAndMoreUpToTheLongest)
{
    const auto rule =
        gridview::EditRuleOf(ColumnKind::Text, std::string(GetParam().value_length, 'x'));
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->mask, std::string(GetParam().mask_length, 'a'));
    EXPECT_EQ(rule->prompt, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, TextMaskTest, testing::ValuesIn(kTextMaskCases),
                         [](const auto& c) { return std::string(c.param.name); });

// The fields of an answer, copied out of the packed block for expectations.
struct Answered {
    COLORREF text;
    COLORREF back;
    UINT align;
    UINT flags;
    HBITMAP bitmap;
};

// A block and its text buffer in the test's own far memory, as the grid would hand them over.
class CellAnswerTest : public testing::Test {
protected:
    // Neither plain black nor plain white, so a colour that AnswerCell left alone can be told from
    // one it set.
    static constexpr COLORREF kText = RGB(1, 2, 3);
    static constexpr COLORREF kBack = RGB(250, 251, 252);

    void SetUp() override
    {
        // The formatters that Answer passes on come from this module, so a failed load ends the
        // test here with the loader's reason.
        module_ = gridview::GridModule::Load(&error_);
        ASSERT_TRUE(module_) << error_;
    }

    Answered Answer(ColumnKind kind, const std::string& value, int16_t selected = 0,
                    bool edited = false)
    {
        TBNOTIFY& nb = *block_;
        // Cleared on each call, so that flags or a bitmap of the previous answer cannot pass for
        // this one's.
        nb = TBNOTIFY{};
        nb.wCode = TBN_GETCELL;
        // The selected state goes in through wData, where nonzero marks a selected cell.
        nb.wData = selected;
        nb.rgbCellText = kText;
        nb.rgbCellBack = kBack;
        nb.lpszText = text_;
        // The two far strings are the date separator and the currency symbol, hence the expected
        // 05-Jan-1996 and $ 1,234,567.50.
        const gridview::CellContext context{module_->Exports(), strings_.Keep("-"),
                                            strings_.Keep("$"), icons_};
        gridview::AnswerCell(nb, kind, value, edited, context);
        return {nb.rgbCellText, nb.rgbCellBack, nb.wAlign, nb.wCellFlags, nb.hBitmap};
    }
    std::string Text() const { return text_.Get(); }

    // The order of these members matters: they are constructed as declared, app_ needs desktop_,
    // and block_ and text_ are buffers of app_. Destruction runs backwards, so the module goes
    // before the desktop.
    harness::Desktop desktop_{320, 200};
    HINSTANCE app_ = desktop_.CreateInstance("CELLS");
    std::string error_;
    std::unique_ptr<gridview::GridModule> module_;
    gridview::FarStrings strings_;
    gridview::Icons icons_;
    win16::FarPtr<TBNOTIFY> block_ = win16::InstanceBuffer<TBNOTIFY>(app_, "block");
    LPSTR text_ = LPSTR(win16::InstanceBuffer(app_, "text", gr1620::kNotifyTextSize).Address());
};

TEST_F(CellAnswerTest, DateIsWrittenByTheGridsDateFormatter)
{
    // The stored form puts the month first, so 01/05 is 5 January and not 1 May.
    Answer(ColumnKind::Date, "01/05/1996");
    EXPECT_EQ(Text(), "05-Jan-1996");
}

TEST_F(CellAnswerTest, DateThatIsNotOneIsShownAsItIs)
{
    Answer(ColumnKind::Date, "someday");
    EXPECT_EQ(Text(), "someday");
}

TEST_F(CellAnswerTest, AmountIsGroupedRightAlignedAndRedBelowZero)
{
    const Answered positive = Answer(ColumnKind::Amount, "1234567.5");
    EXPECT_EQ(Text(), "$ 1,234,567.50");
    EXPECT_EQ(positive.align, TA_RIGHT);
    EXPECT_EQ(positive.text, kText);
    const Answered negative = Answer(ColumnKind::Amount, "-42.25");
    EXPECT_EQ(Text(), "-$ 42.25");
    // Asks only for a colour other than the grid's, so the shade may change without touching this
    // test.
    EXPECT_NE(negative.text, kText);
}

TEST_F(CellAnswerTest, SelectedCellKeepsTheGridsColours)
{
    // This cell has two reasons for a colour of its own, a negative amount and an edit, and the
    // selection outranks both. The level below shows the same for the background.
    const Answered nb = Answer(ColumnKind::Amount, "-1", 1, true);
    EXPECT_EQ(nb.text, kText);
    EXPECT_EQ(nb.back, kBack);
    const Answered level = Answer(ColumnKind::Level, "High", 1);
    EXPECT_EQ(level.back, kBack);
}

TEST_F(CellAnswerTest, EditedCellIsShownInItsOwnColour)
{
    EXPECT_EQ(Answer(ColumnKind::Text, "x").text, kText);
    EXPECT_NE(Answer(ColumnKind::Text, "x", 0, true).text, kText);
}

TEST_F(CellAnswerTest, CheckBoxIsCentredAndCrossedForOne)
{
    const Answered on = Answer(ColumnKind::CheckBox, "1");
    EXPECT_EQ(on.flags, gr1620::kCellBoxChecked);
    EXPECT_EQ(on.align, TA_CENTER);
    // The stored 1 must not appear as text beside the box.
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(Answer(ColumnKind::CheckBox, "0").flags, gr1620::kCellBoxEmpty);
}

TEST_F(CellAnswerTest, IconHasItsBitmapAndName)
{
    const Answered nb = Answer(ColumnKind::Icon, "1");
    EXPECT_EQ(nb.bitmap, icons_.Bitmap(1));
    EXPECT_NE(nb.bitmap, HBITMAP{});
    EXPECT_EQ(Text(), gridview::Icons::Name(1));
    // A number without an icon gives a null bitmap.
    EXPECT_EQ(Answer(ColumnKind::Icon, "99").bitmap, HBITMAP{});
}

TEST_F(CellAnswerTest, FramedCellIsRaisedWhenOpenAndSunkenOtherwise)
{
    EXPECT_EQ(Answer(ColumnKind::Framed, "Open").flags, gr1620::kCellRaised);
    EXPECT_EQ(Answer(ColumnKind::Framed, "Closed").flags, gr1620::kCellSunken);
    EXPECT_EQ(Answer(ColumnKind::Framed, "Closed").align, TA_CENTER);
}

TEST_F(CellAnswerTest, LevelsHaveBackgroundsOfTheirOwn)
{
    const COLORREF high = Answer(ColumnKind::Level, "High").back;
    const COLORREF low = Answer(ColumnKind::Level, "Low").back;
    EXPECT_NE(high, kBack);
    EXPECT_NE(low, kBack);
    EXPECT_NE(high, low);
    EXPECT_EQ(Answer(ColumnKind::Level, "Normal").back, kBack);
}

TEST_F(CellAnswerTest, TextLongerThanTheBufferIsCut)
{
    Answer(ColumnKind::Text, std::string(2000, 'x'));
    // One character fewer than the buffer's size, because the closing zero needs the last byte.
    EXPECT_EQ(Text(), std::string(gr1620::kNotifyTextSize - 1, 'x'));
}

} // namespace
