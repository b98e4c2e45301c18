// The grid's public header against the interface it promises applications: the numbers of its
// messages and notifications, the bytes of its records as an application reads them through far
// memory, and the signatures of its exports. The expected values are written from the interface's
// own tables (decimal numbers, byte positions), not from the header.
#include "gr1620.h" // first: the header must compile on its own

#include "win16/kernel.h"
#include "win16/user.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The definition returns the header's pointer unchanged, so the caller can compare addresses and
// not just text.
const char* SecondUnitTableClassName(); // header_second_unit.cpp

// The header counts the grid's numbers from a WM_USER of its own, so that it stands alone.
static_assert(gr1620::kWmUser == WM_USER);

namespace {

using win16::FarPtr;

// One row of a number table: the constant's spelling, the value the header gives it and the value
// the interface asks for. Both values are long, so constants of different integer types, and words
// such as 0xFFD3, compare without a sign surprise.
struct NumberCase {
    const char* name;
    long actual;
    long expected;
};

// Test names are the constants' names without their namespace.
std::string CaseName(const testing::TestParamInfo<NumberCase>& info)
{
    // For "gr1620::kWmUser" the last colon is at index 7, so the name starts at 8 and gives
    // "kWmUser". For "TBM_SETCURROW" rfind returns npos, and npos + 1 wraps to 0, which keeps the
    // whole name. The colons have to go because GoogleTest accepts only letters, digits and
    // underscores in a parameter name.
    const std::string name = info.param.name;
    return name.substr(name.rfind(':') + 1);
}

// GoogleTest finds this overload through the namespace of NumberCase, so it must stay in the same
// namespace as the type. Without it a failure would show the row as raw bytes.
void PrintTo(const NumberCase& c, std::ostream* os)
{
    *os << c.name;
}

// Empty on purpose: the number tables below share this one fixture and its single test, and each
// table is attached by its own instantiation.
class NumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberTest, MatchesTheInterface)
{
    EXPECT_EQ(GetParam().actual, GetParam().expected);
}

// The # operator takes the argument as written, before any macro expansion, so the test name stays
// the constant's name even if the header defines it as a macro. The cast brings each constant to
// the long that NumberCase holds.
#define CASE(name, expected)                                                                       \
    {                                                                                              \
#name, static_cast < long>(name), expected                                                 \
    }

// Messages to a grid, with the decimal numbers of the interface.
const NumberCase kMessages[] = {
    CASE(TBM_QUERYDROP, 105),
    CASE(TBM_SETROWCOUNT, 1134),
    CASE(TBM_SETCOLCOUNT, 1135),
    CASE(TBM_SETCOLWIDTH, 1136),
    CASE(TBM_SETCURROW, 1137),
    CASE(TBM_SETCURCOL, 1138),
    CASE(TBM_GETCURROW, 1139),
    CASE(TBM_ENABLECOLRESIZE, 1140),
    CASE(TBM_SETROWPADDING, 1142),
    CASE(TBM_LINKHEADING, 1143),
    CASE(TBM_GETCURCOL, 1151),
    CASE(TBM_GETCOLWIDTH, 1152),
    CASE(TBM_GETCELLRECT, 1154),
    CASE(TBM_GETAVECHARWIDTH, 1155),
    CASE(TBM_GETTEXTWIDTH, 1156),
    CASE(TBM_GETROWCOUNT, 1157),
    CASE(TBM_GETCOLCOUNT, 1158),
    CASE(TBM_GETHEADING, 1159),
    CASE(TBM_GETFONT, 1160),
    CASE(TBM_SETCOLWIDTHCHARS, 1161),
    CASE(TBM_GETDC, 1162),
    CASE(TBM_SETVERTLINES, 1164),
    CASE(TBM_GETNOTIFYBLOCK, 1165),
    CASE(TBM_SETHIGHLIGHT, 1166),
    CASE(TBM_SETHORZLINES, 1167),
    CASE(TBM_SETROWHEIGHT, 1168),
    CASE(TBM_GETVISIBLEROWS, 1169),
    CASE(TBM_SETROWSELECT, 1170),
    CASE(TBM_SETFRAMEDEPTH, 1171),
    CASE(TBM_SETDRAGSELECT, 1172),
    CASE(TBM_SETTOPROW, 1173),
    CASE(TBM_GETTOPROW, 1174),
    CASE(TBM_SETREDRAW, 1175),
    CASE(TBM_SETTEXTMARGIN, 1176),
    CASE(TBM_SETLINEPEN, 1177),
    CASE(TBM_GETROWHEIGHT, 1178),
    CASE(TBM_SETSTRETCHLASTCOL, 1179),
    CASE(TBM_SETACCEPTDROPS, 1180),
    CASE(TBM_REDRAWROW, 1181),
    CASE(TBM_GETHITX, 1182),
    CASE(TBM_GETHITY, 1183),
    CASE(TBM_GETEDITWND, 1184),
    CASE(TBM_REDRAWCELL, 1185),
    CASE(TBM_DRAWRAISEDFRAME, 1186),
    CASE(TBM_DRAWSUNKENFRAME, 1187),
    CASE(TBM_SETNOTIFYWND, 1188),
    CASE(TBM_ADDROWS, 1189),
    CASE(TBM_SETBKCOLOR, 1190),
    CASE(TBM_SETTEXTCOLOR, 1191),
    CASE(TBM_SETPROPVSCROLL, 1192),
    CASE(TBM_SETCOLCAPACITY, 1193),
    CASE(TBM_SETTHUMBTRACK, 1194),
    CASE(TBM_SETFITLASTCOL, 1195),
    CASE(TBM_SETTRACKING, 1196),
    CASE(TBM_CLEARCURROW, 1197),
    CASE(TBM_SETCLIPMARGIN, 1198),
    CASE(TBM_SETMULTILINEHEADINGS, 1199),
    CASE(TBM_SETSHADOWCOLOR, 1200),
    CASE(TBM_SETLIGHTCOLOR, 1201),
    CASE(TBM_SETHOOK, 1214),
    CASE(TBM_GETEDITWND2, 1224),
    CASE(TBM_GETEDITTEXT, 1225),
    CASE(TBM_SETEDITTEXT, 1226),
};

// Notifications have their own number space, which overlaps the messages: 1151 is both
// TBM_GETCURCOL and TBN_RBUTTON. Keep the two tables apart, because the range tests below look for
// repeats within one table only.
const NumberCase kNotifications[] = {
    CASE(TBN_GETCELL, 1144),       CASE(TBN_ROWCHANGED, 1145),     CASE(TBN_COLCHANGED, 1146),
    CASE(TBN_KEY, 1148),           CASE(TBN_LBUTTON, 1150),        CASE(TBN_RBUTTON, 1151),
    CASE(TBN_LDBLCLK, 1152),       CASE(TBN_ENTER, 1153),          CASE(TBN_CLICKCURRENT, 1154),
    CASE(TBN_SETFOCUS, 1155),      CASE(TBN_KILLFOCUS, 1156),      CASE(TBN_CELLCHANGED, 1157),
    CASE(TBN_DROP, 1158),          CASE(TBN_BEGINCOLSIZE, 1159),   CASE(TBN_CHILDCOMMAND, 1160),
    CASE(TBN_TOPROWCHANGED, 1161), CASE(TBN_LEFTCOLCHANGED, 1162), CASE(TBN_ENDCOLSIZE, 1163),
    CASE(TBN_PASTEND, 1164),       CASE(TBN_PASTTOP, 1165),        CASE(TBN_COLSIZING, 1166),
    CASE(TBN_TRACK, 1167),         CASE(TBN_EDITEXIT, 1174),       CASE(TBN_EDITCHANGE, 1175),
    CASE(TBN_EDITDONE, 1176),      CASE(TBN_EDITSETFOCUS, 1177),   CASE(TBN_HOOK, 1216),
};

// The query family (wParam of WM_USER), window styles and the grid's other fixed values.
const NumberCase kQueriesAndStyles[] = {
    CASE(gr1620::kWmUser, 1024),
    CASE(TBQ_LINK, 101),
    CASE(TBQ_RECORD, 102),
    CASE(TBQ_NOTIFYBLOCK, 103),
    CASE(TBQ_ISTABLE, 104),
    CASE(TBQ_ACCEPTSDROPS, 105),
    CASE(TBS_HEADING, 0x0010),
    CASE(TBS_BUTTONFACE, 0x0020),
    CASE(TBS_ROWHEADING, 0x0040),
    CASE(gr1620::kEditWindowId, 123),
    CASE(gr1620::kTrackingTimerId, 143),
    CASE(gr1620::kTrackingPeriodMs, 100),
    CASE(gr1620::kKeyStateCtrl, 1),
    CASE(gr1620::kKeyStateShift, 2),
    CASE(gr1620::kCellRaised, 1),
    CASE(gr1620::kCellSunken, 2),
    CASE(gr1620::kCellBoxChecked, 4),
    CASE(gr1620::kCellBoxEmpty, 8),
    CASE(gr1620::kCellRectOffScreen, 0),
    CASE(gr1620::kCellRectWhole, 1),
    CASE(gr1620::kCellRectClipped, 2),
    CASE(gr1620::kNotifyTextSize, 512),
    CASE(gr1620::kBestFitCancel, 1),
    CASE(gr1620::kBestFitStop, 2),
    CASE(gr1620::kDateFourDigitYear, 16),
    CASE(gr1620::kDateDayMonthYear, 1),
    CASE(gr1620::kDateMonthDayYear, 2),
    CASE(gr1620::kDateDayMonYear, 3),
    CASE(gr1620::kDateMonDayYear, 4),
    CASE(gr1620::kDateDayMonthNameYear, 5),
    CASE(gr1620::kDateMonthNameDayYear, 6),
};

// The edit class: messages, its own notification code, styles, exit keys, pseudo-characters.
const NumberCase kEditClass[] = {
    CASE(TEM_SETPROMPT, 1124),
    CASE(TEM_GETPROMPT, 1125),
    CASE(TEM_GETMASK, 1126),
    CASE(TEM_SETMASK, 1127),
    CASE(TEM_GETEXITKEY, 1128),
    CASE(TEM_SETMARGIN, 1129),
    CASE(TEM_SETTEXTCOLOR, 1130),
    CASE(TEM_SETBKCOLOR, 1131),
    CASE(TEN_EXITKEY, 100),
    CASE(TES_WANTRETURN, 0x0100),
    CASE(TES_WANTTAB, 0x0200),
    CASE(TES_SELECTONFOCUS, 0x0400),
    CASE(TEK_ENTER, 1),
    CASE(TEK_TAB, 2),
    CASE(TEK_BACKTAB, 3),
    CASE(TEK_UP, 4),
    CASE(TEK_DOWN, 5),
    CASE(TEK_PGUP, 6),
    CASE(TEK_PGDN, 7),
    CASE(TEK_ESCAPE, 8),
    CASE(TEK_F1, 11),
    CASE(TEK_F2, 12),
    CASE(TEK_F3, 13),
    CASE(TEK_F4, 14),
    CASE(TEK_F5, 15),
    CASE(TEK_F6, 16),
    CASE(TEK_F7, 17),
    CASE(TEK_F8, 18),
    CASE(TEK_F9, 19),
    CASE(TEC_PASTE, 0xFFD3),
    CASE(TEC_DELETE, 0xFFD2),
    CASE(gr1620::kEditTextSize, 257),
};

#undef CASE

// The first argument prefixes the test names, so it must differ between the instantiations of
// NumberTest. Within one table the names from CaseName must be unique, so a constant may be listed
// once per table.
INSTANTIATE_TEST_SUITE_P(Messages, NumberTest, testing::ValuesIn(kMessages), CaseName);
INSTANTIATE_TEST_SUITE_P(Notifications, NumberTest, testing::ValuesIn(kNotifications), CaseName);
// Equal values are fine here, as with kCellRaised and kCellRectWhole, which are both 1, since the
// test names come from the constants and not from their numbers.
INSTANTIATE_TEST_SUITE_P(QueriesAndStyles, NumberTest, testing::ValuesIn(kQueriesAndStyles),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(EditClass, NumberTest, testing::ValuesIn(kEditClass), CaseName);

// ---------------------------------------------------------------------------------------------
// The numbered range as a whole

// Within 1134 to 1226 every number is a message or goes to DefWindowProc; these are the latter.
std::set<long> NumbersLeftToDefWindowProc()
{
    // Together with the three runs below this makes 3 + 7 + 12 + 9 = 31 numbers. The range 1134 to
    // 1226 holds 93, which leaves 62 for messages. When a message is added in a gap, its number
    // has to leave this set as well as enter kMessages.
    std::set<long> left{1141, 1153, 1163};
    for (long n = 1144; n <= 1150; ++n)
        left.insert(n);
    // The run stops at 1213 because 1214 is TBM_SETHOOK, and the next one starts just after it at
    // 1215.
    for (long n = 1202; n <= 1213; ++n)
        left.insert(n);
    for (long n = 1215; n <= 1223; ++n)
        left.insert(n);
    return left;
}

TEST(MessageRange, EveryNumberIsOneMessageOrLeftToDefWindowProc)
{
    // Keyed by the header's actual value, not the expected one, and holding a list of names, so
    // that two messages sharing a number both show up. TBM_QUERYDROP at 105 is collected too, but
    // lies below the range that the loop walks.
    std::map<long, std::vector<std::string>> names_by_number;
    for (const NumberCase& c : kMessages)
        names_by_number[c.actual].push_back(c.name);
    const std::set<long> left = NumbersLeftToDefWindowProc();
    for (long n = 1134; n <= 1226; ++n) {
        // operator[] adds an empty list for a number no message has, so a gap is seen as a size of
        // 0 and not as a failed lookup.
        const std::vector<std::string>& names = names_by_number[n];
        // The text after << is evaluated only when the expectation fails, so names[0] is read only
        // when the list has an entry.
        if (left.count(n))
            EXPECT_TRUE(names.empty()) << n << " is left to DefWindowProc but named " << names[0];
        else
            EXPECT_EQ(names.size(), 1u) << n << " must be exactly one message";
    }
}

TEST(NotificationRange, CodesAreDistinctAndInTheirBand)
{
    std::set<long> codes;
    for (const NumberCase& c : kNotifications) {
        // insert returns false in second when the code is already in the set, which exposes a
        // repeat by name and number.
        EXPECT_TRUE(codes.insert(c.actual).second) << c.name << " repeats " << c.actual;
        // The band may have holes, such as 1147 or 1168 to 1173, and they are not reported.
        // TBN_HOOK at 1216 is the one code allowed outside it.
        const bool in_band = c.actual >= 1144 && c.actual <= 1177;
        EXPECT_TRUE(in_band || c.actual == TBN_HOOK) << c.name;
    }
}

// Negating the key and keeping 16 bits gives the character: 0x2D is 45, and 65536 - 45 = 65491 =
// 0xFFD3; 0x2E is 46 and gives 0xFFD2. Reading the word as signed brings back -45, so the values
// stay clear of ordinary character codes from 0 to 255.
TEST(EditClass, PseudoCharactersAreTheNegatedVirtualKeysAsWords)
{
    constexpr int kVkInsert = 0x2D;
    constexpr int kVkDelete = 0x2E;
    EXPECT_EQ(TEC_PASTE, TruncateToWord(-kVkInsert));
    EXPECT_EQ(TEC_DELETE, TruncateToWord(-kVkDelete));
    EXPECT_EQ(SignedWord(TEC_PASTE), -45);
}

TEST(EditClass, DefaultEditStylesAreWantReturnAndWantTab)
{
    EXPECT_EQ(TES_WANTRETURN | TES_WANTTAB, 0x0300u);
}

TEST(Module, NamesOfModuleAndClasses)
{
    EXPECT_STREQ(gr1620::kModuleName, "GR1620");
    EXPECT_STREQ(gr1620::kModuleDescription, "GR16-20.DLL");
    EXPECT_STREQ(gr1620::kTableClassName, "TAVGR1620");
    EXPECT_STREQ(gr1620::kEditClassName, "TAV_Edit");
    // The drag target test compares the first five characters of a class name.
    EXPECT_EQ(std::string(gr1620::kTableClassName).substr(0, 5), "TAVGR");
}

TEST(Module, HeaderConstantsAreOneObjectAcrossTranslationUnits)
{
    // EXPECT_EQ on two const char* compares addresses, which is the point here. EXPECT_STREQ would
    // also pass if each unit had its own copy of the text.
    EXPECT_EQ(SecondUnitTableClassName(), gr1620::kTableClassName);
}

TEST(Module, DropAnswerIsTheBytesOfFileInMemoryOrder)
{
    char bytes[4];
    // Shifting an unsigned value takes the lowest byte first whatever the host's byte order. For
    // "FILE" the answer must be 0x454C4946: 0x46 is 'F' and comes out first, 0x45 is 'E' and comes
    // out last.
    const DWORD answer = static_cast<DWORD>(gr1620::kDropFileAnswer);
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((answer >> (8 * i)) & 0xFF);
    // The length is passed because the array has no terminating zero.
    EXPECT_EQ(std::string(bytes, 4), "FILE");
}

// ---------------------------------------------------------------------------------------------
// Records read through far memory, as an application reads them

// One field written through the record type, in a block exactly as large as the record; the
// bytes an application then finds there.
struct ByteCase {
    // Used unchanged as the test name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    uint32_t record_size;
    // Takes a far address and not a typed record, so cases for different record types fit in one
    // table.
    std::function<void(DWORD far)> write;
    uint32_t offset;
    // List every byte of the field, including zero bytes: the length of this list sets how many
    // bytes are treated as the field.
    std::vector<BYTE> bytes;
};

void PrintTo(const ByteCase& c, std::ostream* os)
{
    *os << c.name;
}

// R cannot be deduced from a lambda, so each case names its record type. With R fixed, a lambda
// without captures converts to the plain function pointer; one with captures would not compile.
template <class R>
ByteCase Field(const char* name, void (*write)(R&), uint32_t offset, std::vector<BYTE> bytes)
{
    // The far address is turned into a reference when the test runs, after the fixture has
    // allocated the block. When the table is built there is no block yet.
    auto write_far = [write](DWORD far) { write(*FarPtr<R>(far).Get(1, "record under test")); };
    return {name, sizeof(R), write_far, offset, std::move(bytes)};
}

// The cases only store such addresses in a field and never read through them, so the selectors are
// just recognisable numbers. Selector 0x0107 with offset 0x0010 must appear as 10 00 07 01, offset
// word first.
FarPtr<BYTE> FarAt(WORD selector, WORD offset)
{
    return FarPtr<BYTE>(win16::MakeFar(selector, offset));
}

// Offsets are decimal byte positions and bytes run from low to high: 1000 is 0x03E8 and gives E8
// 03 00 00 at 30 to 33. Values are picked to show the width and sign of a field: 70000 is
// 0x00011170 and needs more than 16 bits, and -1 or -2 fills the high bytes with FF. Four-byte
// fields at 30 and even at 811 mean that the records cannot have natural alignment; a change in
// packing moves these fields and fails the cases.
const ByteCase kByteCases[] = {
    Field<TABLEREC>("TableRowCount", [](TABLEREC& r) { r.lRowCount = 1000; }, 30, {0xE8, 3, 0, 0}),
    Field<TABLEREC>("TableCurRowNone", [](TABLEREC& r) { r.lCurRow = -1; }, 22,
                    {0xFF, 0xFF, 0xFF, 0xFF}),
    Field<TABLEREC>("TableCtrlId", [](TABLEREC& r) { r.nCtrlId = 0x1234; }, 20, {0x34, 0x12}),
    Field<TABLEREC>(
        "TableColWidthsOffsetThenSelector",
        [](TABLEREC& r) { r.lpColWidths = FarPtr<int16_t>(FarAt(0x0107, 0x0010).Address()); }, 52,
        {0x10, 0x00, 0x07, 0x01}),
    Field<TABLEREC>("TableWindowHandle",
                    [](TABLEREC& r) { r.hwndTable = WordToHandle<HWND>(0xBEEF); }, 78,
                    {0xEF, 0xBE}),
    Field<TABLEREC>("TableClientRectLeftTopRightBottom",
                    [](TABLEREC& r) {
                        // Four different values prove the order of the sides, each a signed 16-bit
                        // word: 300 is 0x012C and gives 2C 01, -4 gives FC FF.
                        r.rcClient = RECT{1, 2, 300, -4};
                    },
                    82, {0x01, 0, 0x02, 0, 0x2C, 0x01, 0xFC, 0xFF}),
    Field<TABLEREC>("TableHookFlag", [](TABLEREC& r) { r.fHookMessages = 1; }, 112, {0x01, 0}),
    Field<TABLEREC>("TableBackColour", [](TABLEREC& r) { r.rgbBack = RGB(0x11, 0x22, 0x33); }, 156,
                    {0x11, 0x22, 0x33, 0}),
    Field<TABLEREC>("TableLastField", [](TABLEREC& r) { r.fTracking = -2; }, 168, {0xFE, 0xFF}),
    Field<TBNOTIFY>("NotifyCode", [](TBNOTIFY& n) { n.wCode = TBN_HOOK; }, 0, {0xC0, 0x04}),
    Field<TBNOTIFY>("NotifyRow", [](TBNOTIFY& n) { n.lRow = 0x01020304; }, 10, {4, 3, 2, 1}),
    Field<TBNOTIFY>("NotifyText",
                    [](TBNOTIFY& n) { n.lpszText = LPSTR(FarAt(0x0217, 0x0100).Address()); }, 24,
                    {0x00, 0x01, 0x17, 0x02}),
    Field<TBNOTIFY>("NotifyCellRect",
                    [](TBNOTIFY& n) {
                        n.rcCell = RECT{5, 6, 7, 8};
                    },
                    36, {5, 0, 6, 0, 7, 0, 8, 0}),
    Field<TBNOTIFY>("NotifyHitY", [](TBNOTIFY& n) { n.yHit = -1; }, 46, {0xFF, 0xFF}),
    Field<TBCELLRECT>("CellRectRow", [](TBCELLRECT& c) { c.lRow = 70000; }, 2,
                      {0x70, 0x11, 0x01, 0}),
    Field<TBCELLRECT>("CellRectVisibility",
                      [](TBCELLRECT& c) { c.nVisibility = gr1620::kCellRectClipped; }, 14, {2, 0}),
    Field<TBLINK>("LinkTableThenBlock",
                  [](TBLINK& l) {
                      // Both pointers are written in one case, so the eight expected bytes show
                      // their order as well as their place. Swapping the two members would fail
                      // the comparison.
                      l.lpTable = FarPtr<TABLEREC>(FarAt(0x010F, 0).Address());
                      l.lpNotify = FarPtr<TBNOTIFY>(FarAt(0x0117, 0x0030).Address());
                  },
                  0, {0x00, 0x00, 0x0F, 0x01, 0x30, 0x00, 0x17, 0x01}),
    Field<HEADREC>("HeadingPaintedTopRow", [](HEADREC& h) { h.lPaintedTopRow = -2; }, 32,
                   {0xFE, 0xFF, 0xFF, 0xFF}),
    Field<EDITREC>("EditPromptFirstChar", [](EDITREC& e) { e.szPrompt[0] = 'x'; }, 536, {'x'}),
    Field<EDITREC>("EditBackColour", [](EDITREC& e) { e.rgbBack = RGB(1, 2, 3); }, 811,
                   {1, 2, 3, 0}),
};

// Gives each case a fresh global block of exactly the record's size. SetUp allocates and locks,
// the test writes and reads through far_, and TearDown releases in reverse order.
class RecordBytesTest : public testing::TestWithParam<ByteCase> {
protected:
    void SetUp() override
    {
        // The zero fill is what lets the test notice a stray write: any byte outside the field
        // that is not zero afterwards was touched by the case.
        block_ = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, GetParam().record_size);
        // A fatal failure in SetUp keeps the test body from running, so no case writes through an
        // address that was never obtained.
        ASSERT_NE(block_, HGLOBAL{});
        // The block is movable, so its address holds only while it is locked. The lock is
        // therefore kept until TearDown.
        far_ = GlobalLock(block_).Address();
    }
    void TearDown() override
    {
        GlobalUnlock(block_);
        GlobalFree(block_);
    }
    HGLOBAL block_{};
    DWORD far_ = 0;
};

TEST_P(RecordBytesTest, FieldLandsOnItsBytesAndNowhereElse)
{
    const ByteCase& c = GetParam();
    c.write(far_);
    // The whole record is viewed as bytes through the same far address, separately from the record
    // type that did the writing.
    const BYTE* bytes = FarPtr<BYTE>(far_).Get(c.record_size, "record bytes");
    for (uint32_t i = 0; i < c.record_size; ++i) {
        // The field covers offset up to, but not including, offset plus the number of listed
        // bytes. TableCtrlId at 20 with two bytes expects 34 at 20 and 12 at 21, and zero
        // everywhere else in the record.
        const bool in_field = i >= c.offset && i < c.offset + c.bytes.size();
        const BYTE expected = in_field ? c.bytes[i - c.offset] : 0;
        EXPECT_EQ(bytes[i], expected) << "byte " << i;
    }
}

std::string ByteCaseName(const testing::TestParamInfo<ByteCase>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Records, RecordBytesTest, testing::ValuesIn(kByteCases), ByteCaseName);

// ---------------------------------------------------------------------------------------------
// Exports: argument order and widths as the interface lists them. Unevaluated, so no definition
// is needed to check them.

static_assert(std::is_same_v<decltype(MAINTABLEPROC), int32_t(HWND, uint16_t, uint16_t, int32_t)>);
// is_same_v asks for the exact function type, so a return or parameter type that would merely
// convert, such as int for int16_t, stops the build.
static_assert(std::is_same_v<decltype(TB_INITTABLE), int16_t(HINSTANCE)>);
static_assert(std::is_same_v<decltype(WEP), int16_t(int16_t)>);
// The type pins the position and width of each argument but not its meaning: the three HWNDs in a
// row look alike to this check, so their order has to be kept by hand.
static_assert(
    std::is_same_v<decltype(TB_SETUPTABLE), int16_t(HWND, HWND, HWND, int32_t, int16_t,
                                                    FarPtr<const int16_t>, int16_t, int16_t)>);
static_assert(std::is_same_v<decltype(TB_EXTENDTEXT),
                             int16_t(FarPtr<TBNOTIFY>, uint16_t, uint32_t, uint32_t)>);
static_assert(std::is_same_v<decltype(TB_FITTOWINDOW), int16_t(HWND, int16_t)>);
// The callback is a plain function pointer, unlike the data arguments of other exports, which are
// FarPtr. It takes two 32-bit values and returns 16 bits.
static_assert(std::is_same_v<decltype(TB_BESTFIT),
                             int16_t(HWND, int16_t, int32_t, int16_t (*)(int32_t, int32_t))>);
static_assert(std::is_same_v<decltype(TB_REDRAWTABLE), int16_t(HWND)>);
static_assert(std::is_same_v<decltype(TB_FITHEADINGTOTABLE), int16_t(HWND, int16_t, int16_t)>);
static_assert(std::is_same_v<decltype(TB_CURRENCYTOSTRING),
                             int16_t(FarPtr<char>, double, int16_t, FarPtr<const char>)>);
static_assert(
    std::is_same_v<decltype(TB_DATETOSTRING),
                   int16_t(FarPtr<char>, int16_t, int16_t, int16_t, FarPtr<const char>, int16_t)>);
static_assert(
    std::is_same_v<decltype(TB_STARTEDIT), int16_t(HWND, FarPtr<const char>, FarPtr<const char>,
                                                   FarPtr<const char>, uint16_t)>);
// The first five arguments match TB_STARTEDIT; the extended form adds a 16-bit and a 32-bit value
// at the end.
static_assert(std::is_same_v<decltype(TB_STARTEDITEX),
                             int16_t(HWND, FarPtr<const char>, FarPtr<const char>,
                                     FarPtr<const char>, uint16_t, int16_t, int32_t)>);
static_assert(std::is_same_v<decltype(TB_ENDEDIT), int16_t(HWND)>);
static_assert(std::is_same_v<decltype(TB_SETEDITCLASS), int16_t(HWND, FarPtr<const char>)>);
static_assert(
    std::is_same_v<decltype(TB_SETEDITCLASSEX), int16_t(HWND, FarPtr<const char>, uint32_t)>);
// The third argument is far on both levels: a far pointer to far pointers, so the addresses it
// leads to are also in far memory form and not native pointers.
static_assert(
    std::is_same_v<decltype(TB_DRAGSTART), int16_t(HWND, HCURSOR, FarPtr<FarPtr<char>>, int16_t)>);
static_assert(std::is_same_v<decltype(TB_STARTCACHE), int16_t(HWND, int16_t)>);
static_assert(std::is_same_v<decltype(TB_REFRESHCACHE), int16_t(HWND)>);

} // namespace
