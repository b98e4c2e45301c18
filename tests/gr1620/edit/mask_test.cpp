// The input mask and the editing steps, on records without windows: the character classes,
// typing, deleting and backspacing inside fields, selections, pastes and cuts, and retyping a
// text through a new mask. The record's invariants are checked after every step.
#include "gr1620/edit/mask.h"
#include "gr1620/support/edit_support.h"
#include "gr1620/support/grid_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace edit_tests {
namespace {

using gr1620::edit::MaskRule;
using grid_tests::CaseName;

// Ten places: n takes a digit only, and a slash is no class of the mask, so it is a literal. The
// fields are therefore places 0-1, 3-4 and 6-9, and most of the expected texts below follow from
// those bounds.
constexpr char kDateMask[] = "nn/nn/nnnn";
constexpr char kTenAnything[] = "aaaaaaaaaa";
constexpr WORD kBs = 8;
constexpr WORD kDel = TEC_DELETE;
constexpr WORD kPaste = TEC_PASTE;

// Called after the edit under test, and in several tests before it as well, so that a badly set up
// record is told apart from a bad edit.
void ExpectInvariants(const EDITREC& rec)
{
    // Null means that the record is sound. Otherwise the pointer is text naming what is broken.
    // The message below is built only when the comparison fails, so a null pointer is never
    // streamed.
    const char* broken = BrokenEditInvariant(rec);
    EXPECT_EQ(broken, nullptr) << broken << " (text \"" << Text(rec) << "\", caret " << rec.nCaret
                               << ")";
}

// -------------------------------------------------------------------------------------------
// MaskAccepts

struct AcceptCase {
    const char* name;
    char mask;
    // A WORD, as in WM_CHAR, so codes from 0x80 up stay positive. The mask character is a plain
    // char, which is why 0xE9 needs a cast there.
    WORD c;
    MaskRule rule;
    // Compared only for Store and Literal. The 0 in the Refuse rows is a filler and says nothing
    // about the answer.
    char stored;
};

// For Store the answer carries the character after any change of case: A with q gives Q, while A
// with { leaves it alone. For Literal it carries the mask's own character whatever was typed, so a
// slash in the mask with 5 typed answers a slash. The terminating zero of a mask counts as a
// literal too.
const AcceptCase kAcceptCases[] = {
    {"aTakesASpace", 'a', ' ', MaskRule::Store, ' '},
    {"aTakesATilde", 'a', '~', MaskRule::Store, '~'},
    {"aKeepsCase", 'a', 'q', MaskRule::Store, 'q'},
    {"aRefusesDelete", 'a', 0x7F, MaskRule::Refuse, 0},
    {"aRefusesTab", 'a', '\t', MaskRule::Refuse, 0},
    {"aRefuses0x80", 'a', 0x80, MaskRule::Refuse, 0},
    {"aRefuses0xE9", 'a', 0xE9, MaskRule::Refuse, 0},
    {"aRefuses0xFF", 'a', 0xFF, MaskRule::Refuse, 0},
    {"AUpperCases", 'A', 'q', MaskRule::Store, 'Q'},
    {"ALeavesPunctuation", 'A', '{', MaskRule::Store, '{'},
    {"bTakesADigit", 'b', '7', MaskRule::Store, '7'},
    {"bRefusesPunctuation", 'b', '-', MaskRule::Refuse, 0},
    {"BUpperCases", 'B', 'z', MaskRule::Store, 'Z'},
    {"lTakesALetter", 'l', 'm', MaskRule::Store, 'm'},
    {"lRefusesADigit", 'l', '3', MaskRule::Refuse, 0},
    {"LUpperCases", 'L', 'a', MaskRule::Store, 'A'},
    {"LRefusesASpace", 'L', ' ', MaskRule::Refuse, 0},
    {"nTakesADigit", 'n', '9', MaskRule::Store, '9'},
    {"nRefusesAFullStop", 'n', '.', MaskRule::Refuse, 0},
    {"NTakesAFullStop", 'N', '.', MaskRule::Store, '.'},
    {"NRefusesAComma", 'N', ',', MaskRule::Refuse, 0},
    {"SlashIsALiteral", '/', '5', MaskRule::Literal, '/'},
    {"OtherLetterIsALiteral", 'x', 'x', MaskRule::Literal, 'x'},
    {"HighMaskCharacterIsALiteral", static_cast<char>(0xE9), 'a', MaskRule::Literal,
     static_cast<char>(0xE9)},
    {"TheMasksEndIsALiteral", '\0', 'a', MaskRule::Literal, '\0'},
};

class MaskAcceptsTest : public testing::TestWithParam<AcceptCase> {};

TEST_P(MaskAcceptsTest, AnswersByTheClassOfTheMaskCharacter)
{
    const AcceptCase& c = GetParam();
    const gr1620::edit::MaskAnswer answer = gr1620::edit::MaskAccepts(c.mask, c.c);
    EXPECT_EQ(answer.rule, c.rule);
    if (c.rule != MaskRule::Refuse) {
        EXPECT_EQ(answer.stored, c.stored);
    }
}

INSTANTIATE_TEST_SUITE_P(Classes, MaskAcceptsTest, testing::ValuesIn(kAcceptCases), CaseName());

// -------------------------------------------------------------------------------------------
// Characters applied to a record, one WM_CHAR each: fChanged is cleared before each, as the
// window does, and reports the last.

struct KeysCase {
    const char* name;
    const char* mask;
    const char* text;
    // The caret is an index between characters: 0 is before the first, and the text's length is
    // after the last.
    int16_t caret;
    std::vector<WORD> keys;
    const char* expected;
    int16_t expected_caret;
    // Tells about the text, not the caret: x typed over a slash that is already there moves the
    // caret from 2 to 3 and still expects false.
    bool changed; // by the last key
};

// Give it plain ASCII. Where char is signed, a code from 0x80 up would widen to 0xFF80 and above.
std::vector<WORD> Chars(std::string_view s)
{
    // The iterators do not convert to WORD, so the braces choose the vector's range constructor
    // and each char is widened to one key.
    return {s.begin(), s.end()};
}

// Edits shift characters only within their own field. Typing 5 at 0 in 12/03/1995 gives
// 51/03/1995: the 2 falls out and the month stays. Delete at 2 skips the slash, takes the 0 at 3,
// pulls the 3 left and leaves a blank at 4. Backspace at 3 steps back over the slash and blanks
// place 1. A deletion in the text's last field shortens the text instead, so 12/03 becomes 12/0,
// then 12/, and a third Backspace gives "1 /".
const KeysCase kKeysCases[] = {
    // Typing.
    {"DateDigitsFillTheSlash", kDateMask, "", 0, {'1', '2', '0', '3'}, "12/03", 5, true},
    {"TheNextDigitAddsSlashAndDigit", kDateMask, "12/03", 5, {'1'}, "12/03/1", 7, true},
    {"ARefusedCharacterStopsAfterTheSlash", kDateMask, "12", 2, {'x'}, "12/", 3, true},
    {"ARefusedCharacterOverAFilledSlashChangesNothing",
     kDateMask,
     "12/",
     2,
     {'x'},
     "12/",
     3,
     false},
    {"TenCharactersThenNoMore", kTenAnything, "", 0, Chars("abcdefghijk"), "abcdefghij", 10, false},
    {"LLUpperCases", "LL", "", 0, {'a', 'b'}, "AB", 2, true},
    {"NTakesAFullStop", "NNN", "", 0, {'1', '.', '5'}, "1.5", 3, true},
    {"nRefusesAFullStop", "nnn", "1", 1, {'.'}, "1", 1, false},
    {"InsertingIntoAFullFieldDropsItsLast",
     kDateMask,
     "12/03/1995",
     0,
     {'5'},
     "51/03/1995",
     1,
     true},
    {"LaterFieldsStayInPlace", kDateMask, "12/03/1995", 3, {'7'}, "12/70/1995", 4, true},
    {"TypingPushesABlankOutOfItsField", kDateMask, "1 /03", 1, {'5'}, "15/03", 2, true},
    {"ATextEndingInAFieldGrowsByOne", "aaaa-aa", "ab", 1, {'x'}, "axb", 2, true},
    {"AFullTextTakesNoMore", "nn", "12", 2, {'3'}, "12", 2, false},
    {"ControlCharactersChangeNothing", kTenAnything, "ab", 2, {'\r', '\t', 27, 1}, "ab", 2, false},
    {"HighCodesAreNotStored", kTenAnything, "ab", 2, {0x80, 0xC4, 0xFF}, "ab", 2, false},
    {"WideCodesAreNotStored", kTenAnything, "ab", 2, {0x141}, "ab", 2, false},
    // Delete and Backspace on a date.
    {"DeleteAtZeroBlanksTheFieldsEnd", kDateMask, "12/03/1995", 0, {kDel}, "2 /03/1995", 0, true},
    {"DeleteBeforeTheSlashDeletesAfterIt",
     kDateMask,
     "12/03/1995",
     2,
     {kDel},
     "12/3 /1995",
     3,
     true},
    {"BackspaceAfterTheSlashBlanksBeforeIt",
     kDateMask,
     "12/03/1995",
     3,
     {kBs},
     "1 /03/1995",
     1,
     true},
    {"BackspaceEndsTheText", kDateMask, "12/03", 5, {kBs}, "12/0", 4, true},
    {"TwoBackspacesLeaveTheSlash", kDateMask, "12/03", 5, {kBs, kBs}, "12/", 3, true},
    {"ThreeBackspacesStillLeaveTheSlash", kDateMask, "12/03", 5, {kBs, kBs, kBs}, "1 /", 1, true},
    {"BackspaceAtZeroChangesNothing", kDateMask, "12/03", 0, {kBs}, "12/03", 0, false},
    {"DeleteAtTheEndChangesNothing", kDateMask, "12/03/1995", 10, {kDel}, "12/03/1995", 10, false},
    {"DeleteInsideAFieldShiftsIt", "aaaa", "abcd", 1, {kDel}, "acd", 1, true},
    {"DeletingABlankAgainChangesNothing", kDateMask, "1 /03", 1, {kDel}, "1 /03", 1, false},
    {"BackspaceOverASlashAtTheStartStops", "/nn", "/1", 1, {kBs}, "/1", 0, false},
    // Delete at the end of a text that stops just before a literal: the skip stops at the
    // text's end, and the next digit lands after the slash it fills in.
    {"DeleteAtTheEndBeforeALiteralChangesNothing",
     kDateMask,
     "31/12",
     5,
     {kDel},
     "31/12",
     5,
     false},
    {"TypingAfterThatDeleteFillsTheSlash", kDateMask, "31/12", 5, {kDel, '1'}, "31/12/1", 7, true},
    {"DeleteBeforeAFinalLiteralChangesNothing", kDateMask, "31/", 2, {kDel}, "31/", 3, false},
};

class KeysTest : public testing::TestWithParam<KeysCase> {};

TEST_P(KeysTest, GiveTheTextAndCaret)
{
    const KeysCase& c = GetParam();
    EDITREC rec = MakeRecord(c.mask, c.text, c.caret);
    ExpectInvariants(rec);
    FakeEditServices services;
    for (const WORD key : c.keys) {
        // Thus the value read at the end can come only from the last key. In
        // TenCharactersThenNoMore the refused k expects false although the ten keys before it
        // changed the text.
        rec.fChanged = 0;
        gr1620::edit::EditChar(rec, key, services);
        ExpectInvariants(rec);
    }
    EXPECT_EQ(Text(rec), c.expected);
    // The unary plus turns the int16_t field into an int value, so the assertion takes a temporary
    // and not a reference to the field.
    EXPECT_EQ(+rec.nCaret, c.expected_caret);
    EXPECT_EQ(rec.fChanged != 0, c.changed);
    EXPECT_EQ(services.copies, 0) << "no key of these touches the clipboard";
}

INSTANTIATE_TEST_SUITE_P(Keys, KeysTest, testing::ValuesIn(kKeysCases), CaseName());

// -------------------------------------------------------------------------------------------
// Over a selection: exactly the selected characters go, whichever end the caret is at.

struct SelectionCase {
    const char* name;
    const char* mask;
    const char* text;
    int16_t sel_start;
    // One past the last selected character: 1 to 4 in 12/03/1995 covers "2/0".
    int16_t sel_end;
    // At one end of the selection. The test puts the anchor at the other.
    int16_t caret;
    WORD key;
    const char* expected;
    int16_t expected_caret;
};

// Literals inside the selection stay, and each field closes up by itself. Deleting 1 to 4 of
// 12/03/1995 removes the 2 and the 0, which leaves "1 " and "3 " around the slash. The caret goes
// to the selection's start even when that is a slash: 2 there, where Delete without a selection
// would move on to 3. Typing 7 over 0 to 2 first blanks the field and then stores, giving "7 /03".
// An empty selection uses up the Delete, so the b after the caret survives.
const SelectionCase kSelectionCases[] = {
    {"DeleteMadeRightToLeftOverASlash", kDateMask, "12/03/1995", 1, 4, 1, kDel, "1 /3 /1995", 1},
    {"DeleteMadeLeftToRightOverASlash", kDateMask, "12/03/1995", 1, 4, 4, kDel, "1 /3 /1995", 1},
    {"DeleteStartingAtASlash", kDateMask, "12/03/1995", 2, 4, 4, kDel, "12/3 /1995", 2},
    {"DeleteStartingAtASlashRightToLeft", kDateMask, "12/03/1995", 2, 4, 2, kDel, "12/3 /1995", 2},
    {"DeleteEndingAtASlash", kDateMask, "12/03/1995", 4, 6, 6, kDel, "12/0 /1995", 4},
    {"DeleteAllOfAPlainText", kTenAnything, "abcdef", 0, 6, 6, kDel, "", 0},
    {"DeleteTheMiddleOfAPlainText", kTenAnything, "abcdef", 1, 4, 1, kDel, "aef", 1},
    {"BackspaceDeletesTheSelection", kDateMask, "12/03/1995", 0, 2, 2, kBs, "  /03/1995", 0},
    {"TypingReplacesTheSelection", kDateMask, "12/03", 0, 2, 2, '7', "7 /03", 1},
    {"TypingARefusedCharacterStillDeletes", kDateMask, "12/03", 3, 5, 5, 'x', "12/", 3},
    {"AnEmptySelectionDeletesNothing", kTenAnything, "abc", 1, 1, 1, kDel, "abc", 1},
};

class SelectionTest : public testing::TestWithParam<SelectionCase> {};

TEST_P(SelectionTest, RemovesExactlyTheSelection)
{
    const SelectionCase& c = GetParam();
    EDITREC rec = MakeRecord(c.mask, c.text, c.caret);
    rec.nSelStart = c.sel_start;
    rec.nSelEnd = c.sel_end;
    // The order of selecting is given by which end the caret is on. In the empty selection both
    // ends are equal, so either choice gives the same anchor.
    rec.nSelAnchor = c.caret == c.sel_start ? c.sel_end : c.sel_start;
    rec.fSelection = 1;
    ExpectInvariants(rec);
    FakeEditServices services;
    gr1620::edit::EditChar(rec, c.key, services);
    ExpectInvariants(rec);
    EXPECT_EQ(Text(rec), c.expected);
    EXPECT_EQ(+rec.nCaret, c.expected_caret);
    EXPECT_EQ(+rec.fSelection, 0);
    // Dropping a selection means both clearing the flag and setting the start to -1.
    EXPECT_EQ(+rec.nSelStart, -1);
    EXPECT_EQ(services.copies, 0) << "without Shift, nothing is cut";
}

INSTANTIATE_TEST_SUITE_P(Selections, SelectionTest, testing::ValuesIn(kSelectionCases), CaseName());

// -------------------------------------------------------------------------------------------
// The clipboard.

struct PasteCase {
    const char* name;
    // Strings rather than pointers, because the long cases are built by repeating a character.
    std::string mask;
    std::string clipboard;
    std::string expected;
};

// In CutTo99 the mask would take 120 characters, so the limit of 99 belongs to the paste itself.
// In CutToTheMask the mask is the shorter limit. A pasted slash in a date fills the literal and is
// then refused by the digit place after it, so it does not appear twice. The split string keeps b
// out of the hex escape before it, since b is a hex digit.
const PasteCase kPasteCases[] = {
    {"CutTo99", std::string(120, 'a'), std::string(150, 'x'), std::string(99, 'x')},
    {"CutToTheMask", kTenAnything, std::string(150, 'x'), std::string(10, 'x')},
    {"DigitsIntoADate", kDateMask, "12031995", "12/03/1995"},
    {"ADateIntoADate", kDateMask, "12/03/1995", "12/03/1995"},
    {"RefusedCharactersAreSkipped", kDateMask, "1x2", "12"},
    {"ABackspaceInTheTextDeletes", kTenAnything, "ab\bc", "ac"},
    {"OtherControlCharactersAreIgnored", kTenAnything, "a\r\nb", "ab"},
    {"HighCodesAreDropped", kTenAnything,
     "a\xE9\xFF"
     "b",
     "ab"},
    {"AnEmptyClipboard", kTenAnything, "", ""},
};

class PasteTest : public testing::TestWithParam<PasteCase> {};

// The paste arrives as one key, and its characters go through the same rules as typed ones,
// control characters included.
TEST_P(PasteTest, AppliesThePastedCharactersOneByOne)
{
    const PasteCase& c = GetParam();
    EDITREC rec = MakeRecord(c.mask);
    FakeEditServices services;
    services.clipboard = c.clipboard;
    gr1620::edit::EditChar(rec, kPaste, services);
    ExpectInvariants(rec);
    EXPECT_EQ(Text(rec), c.expected);
    EXPECT_EQ(services.clipboard, c.clipboard) << "pasting leaves the clipboard as it was";
}

INSTANTIATE_TEST_SUITE_P(Pastes, PasteTest, testing::ValuesIn(kPasteCases), CaseName());

// Deleting 1 to 4 leaves aef with the caret at 1, then X and Y are inserted there, which puts the
// caret at 3. The replaced bcd is not copied, so the clipboard still holds what is being pasted.
TEST(ClipboardTest, PastingOverASelectionReplacesIt)
{
    EDITREC rec = MakeRecord(kTenAnything, "abcdef", 4);
    rec.nSelStart = 1;
    rec.nSelEnd = 4;
    rec.fSelection = 1;
    FakeEditServices services;
    services.clipboard = "XY";
    gr1620::edit::EditChar(rec, kPaste, services);
    ExpectInvariants(rec);
    EXPECT_EQ(Text(rec), "aXYef");
    EXPECT_EQ(+rec.nCaret, 3);
    EXPECT_EQ(services.copies, 0);
}

// The copy has to be taken before the deletion. It holds the selected text as it stood, slash
// included, while the record keeps its slash and loses only the 2 and the 0.
TEST(ClipboardTest, DeleteWithShiftDownCutsTheSelection)
{
    EDITREC rec = MakeRecord(kDateMask, "12/03/1995", 4);
    rec.nSelStart = 1;
    rec.nSelEnd = 4;
    rec.fSelection = 1;
    FakeEditServices services;
    services.shift_down = true;
    gr1620::edit::EditChar(rec, kDel, services);
    ExpectInvariants(rec);
    EXPECT_EQ(services.copies, 1);
    EXPECT_EQ(services.clipboard, "2/0");
    EXPECT_EQ(Text(rec), "1 /3 /1995");
}

// Without a selection Shift makes no difference: Delete still removes the a after the caret.
TEST(ClipboardTest, DeleteWithShiftDownAndNoSelectionCopiesNothing)
{
    EDITREC rec = MakeRecord(kTenAnything, "abc", 0);
    FakeEditServices services;
    services.shift_down = true;
    gr1620::edit::EditChar(rec, kDel, services);
    EXPECT_EQ(services.copies, 0);
    EXPECT_EQ(Text(rec), "bc");
}

// A blank is replaced by the prompt character at the same index: the blank at 1 becomes the d at
// index 1 of the prompt. The prompt goes to the clipboard only and is never stored in the text.
TEST(ClipboardTest, ACopyShowsThePromptInPlaceOfBlanks)
{
    EDITREC rec = MakeRecord(kDateMask, "1 /03", 5);
    std::strcpy(rec.szPrompt, "dd/mm/yyyy");
    rec.fPrompt = 1;
    rec.nSelStart = 0;
    rec.nSelEnd = 5;
    rec.fSelection = 1;
    FakeEditServices services;
    gr1620::edit::CopySelection(rec, services);
    EXPECT_EQ(services.copies, 1);
    EXPECT_EQ(services.clipboard, "1d/03");
    EXPECT_EQ(Text(rec), "1 /03") << "copying changes nothing";
}

// The prompt has two characters, so the blank at 1 is covered and copied as an underscore, while
// the one at 3 has no counterpart.
TEST(ClipboardTest, ABlankBeyondThePromptIsCopiedAsABlank)
{
    EDITREC rec = MakeRecord(kTenAnything, "a b c", 5);
    std::strcpy(rec.szPrompt, "__");
    rec.fPrompt = 1;
    rec.nSelStart = 0;
    rec.nSelEnd = 5;
    rec.fSelection = 1;
    FakeEditServices services;
    gr1620::edit::CopySelection(rec, services);
    EXPECT_EQ(services.clipboard, "a_b c");
}

TEST(ClipboardTest, NothingIsCopiedWithoutASelection)
{
    EDITREC rec = MakeRecord(kTenAnything, "abc");
    FakeEditServices services;
    gr1620::edit::CopySelection(rec, services);
    EXPECT_EQ(services.copies, 0);
}

// -------------------------------------------------------------------------------------------
// Retyping through the mask, as WM_SETTEXT and TEM_SETMASK do.

struct RetypeCase {
    const char* name;
    const char* mask;
    const char* text;
    const char* expected;
};

// The old text is typed again from the start, so its own literals count as typed characters. With
// nn-aaa and 12-abc, the dash key first fills in the mask's dash at 2 and is then stored at 3,
// because an a place takes it. After a and b all six places are full and c is lost.
const RetypeCase kRetypeCases[] = {
    {"HighCodesAreDropped", kTenAnything,
     "a\x80"
     "b\xC4\xFF"
     "c",
     "abc"},
    {"ALiteralInTheTextIsTypedTwice", "nn-aaa", "12-abc", "12--ab"},
    {"DigitsGetTheirSlashes", kDateMask, "12031995", "12/03/1995"},
    {"ADateStaysADate", kDateMask, "12/03/1995", "12/03/1995"},
    {"RefusedCharactersAreLost", "nnnn", "1a23", "123"},
    {"UpperCaseMasksUpperCase", "AAA", "abc", "ABC"},
    {"AShorterMaskCutsTheText", "aaaa", "abcdefghij", "abcd"},
    {"ABackspaceInTheTextDeletes", kTenAnything, "ab\bc", "ac"},
    {"AnEmptyMaskEmptiesTheText", "", "abc", ""},
};

class RetypeTest : public testing::TestWithParam<RetypeCase> {};

TEST_P(RetypeTest, KeepsWhatTheMaskAllowsWithTheCaretAtTheEnd)
{
    const RetypeCase& c = GetParam();
    // The text as it was under the mask it had, now under the mask of the case.
    EDITREC rec = MakeRecord(std::string(256, 'a'), c.text);
    // A selection is set so that the checks at the end can show that retyping drops it and does
    // not replace the selected characters. Every text in the table has at least the two characters
    // it covers.
    rec.nSelStart = 0;
    rec.nSelEnd = 2;
    rec.fSelection = 1;
    // The record was made with 256 a's. Copying a shorter mask alone would leave the rest of them
    // behind its terminator.
    std::memset(rec.szMask, 0, sizeof rec.szMask);
    std::strcpy(rec.szMask, c.mask);
    // The mask is written straight into the record, so its length has to be set by hand to match.
    rec.nMaxLen = static_cast<int16_t>(std::strlen(c.mask));
    FakeEditServices services;
    gr1620::edit::ReapplyMask(rec, services);
    ExpectInvariants(rec);
    EXPECT_EQ(Text(rec), c.expected);
    EXPECT_EQ(+rec.nCaret, static_cast<int16_t>(std::strlen(c.expected)));
    EXPECT_EQ(+rec.fSelection, 0);
    EXPECT_EQ(+rec.nSelStart, -1);
}

INSTANTIATE_TEST_SUITE_P(Texts, RetypeTest, testing::ValuesIn(kRetypeCases), CaseName());

// The other case of the caret after retyping: the keys 1, 2 and slash give 12/ with the caret at
// 3, and the backspace then blanks the 2 and leaves the caret at 1. It must stay there and not be
// moved to the text's end at 3.
TEST(RetypeCaretTest, ACaretLeftInsideTheTextStaysAndOneBeyondComesBack)
{
    // A backspace after a slash leaves the caret before the blank it made.
    EDITREC rec = MakeRecord(std::string(256, 'a'), "12/\b");
    std::memset(rec.szMask, 0, sizeof rec.szMask);
    std::strcpy(rec.szMask, kDateMask);
    rec.nMaxLen = 10;
    FakeEditServices services;
    gr1620::edit::ReapplyMask(rec, services);
    ExpectInvariants(rec);
    EXPECT_EQ(Text(rec), "1 /");
    EXPECT_EQ(+rec.nCaret, 1);
}

// -------------------------------------------------------------------------------------------
// A record written by an application is made safe to edit.

TEST(BoundsTest, AScribbledRecordIsBroughtWithinItsBuffers)
{
    EDITREC rec{};
    // Text, mask and prompt are filled to their last byte, so none of them has a terminator to
    // stop at.
    std::memset(rec.szText, 'x', sizeof rec.szText);
    std::memset(rec.szMask, 'a', sizeof rec.szMask);
    std::memset(rec.szPrompt, 'p', sizeof rec.szPrompt);
    // Eight bytes are the zero and the seven letters, without the string's own terminator. The
    // mask now ends after four characters with rubbish behind it.
    std::memcpy(rec.szMask + 4, "\0garbage", 8);
    rec.nMaxLen = 300;
    rec.nCaret = 500;
    rec.nSelStart = -7;
    rec.nSelEnd = 900;
    rec.fSelection = 1;
    // The mask's length of 4 decides the rest: the maximum falls from 300 to 4, the text is cut to
    // four characters, and the caret and the selection's end are pulled back to 4. The negative
    // start rises to 0.
    gr1620::edit::BringWithinBounds(rec);
    ExpectInvariants(rec);
    EXPECT_EQ(Text(rec), "xxxx");
    EXPECT_EQ(+rec.nMaxLen, 4);
    EXPECT_EQ(+rec.nCaret, 4);
    EXPECT_EQ(+rec.nSelStart, 0);
    EXPECT_EQ(+rec.nSelEnd, 4);
    // The prompt had no zero anywhere, so this one was written by the call.
    EXPECT_EQ(rec.szPrompt[256], 0);
}

} // namespace
} // namespace edit_tests
