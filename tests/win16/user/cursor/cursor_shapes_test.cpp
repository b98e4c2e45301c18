// The cursors' shapes: each looks like itself, hot spots, USER's refusal cursor by module and
// instance handle, and the current cursor as the harness's display shows it.
#include "win16/user/user_fixture.h"

#include "win16/gdi.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace user_test {
namespace {

using Shape = win16::user::CursorShape;
using Pixel = Shape::Pixel;

// The ids that LoadCursor resolves with a null instance. The refusal cursor is not among them, as
// it is a resource of USER and is loaded through Refusal().
constexpr WORD kSystemCursors[] = {IDC_ARROW,    IDC_IBEAM,  IDC_WAIT,  IDC_CROSS,
                                   IDC_UPARROW,  IDC_SIZE,   IDC_ICON,  IDC_SIZENWSE,
                                   IDC_SIZENESW, IDC_SIZEWE, IDC_SIZENS};

// A missing image is reported as a failure but answered with a default Shape, since a function
// that returns a value cannot use ASSERT. The calling test goes on and may report further failures
// that follow from the first.
Shape ShapeOf(HCURSOR cursor)
{
    const auto shape = win16::user::CursorImage(cursor);
    EXPECT_TRUE(shape.has_value()) << "cursor " << HandleToWord(cursor);
    return shape.value_or(Shape{});
}

Shape SystemShape(WORD id)
{
    return ShapeOf(LoadCursor(HINSTANCE{}, id));
}

// Loaded through USER's module handle; with a null instance the id 100 finds nothing.
HCURSOR Refusal()
{
    return LoadCursor(GetModuleHandle("USER.EXE"), MAKEINTRESOURCE(100));
}

// The box holding every pixel the cursor draws.
struct Extent {
    // The box starts inside out, so that the first pixel drawn sets all four sides. Right and
    // bottom are exclusive. A cursor that draws nothing keeps a negative width and height, which
    // fails the size checks.
    int16_t left = Shape::kSize, top = Shape::kSize, right = 0, bottom = 0;
    int16_t Width() const { return static_cast<int16_t>(right - left); }
    int16_t Height() const { return static_cast<int16_t>(bottom - top); }
};

Extent ExtentOf(const Shape& s)
{
    Extent e;
    for (int16_t y = 0; y < Shape::kSize; ++y) {
        for (int16_t x = 0; x < Shape::kSize; ++x) {
            if (s.At(x, y) == Pixel::Transparent)
                continue;
            e.left = std::min(e.left, x);
            e.top = std::min(e.top, y);
            // One past the pixel, so a single pixel at (3, 5) gives 3..4 by 5..6, a width and
            // height of 1.
            e.right = std::max<int16_t>(e.right, static_cast<int16_t>(x + 1));
            e.bottom = std::max<int16_t>(e.bottom, static_cast<int16_t>(y + 1));
        }
    }
    return e;
}

// How many pixels of one row (or column) the cursor draws black.
int BlackIn(const Shape& s, int16_t line, bool row)
{
    int n = 0;
    // With row true, line is a y and i runs along x; with row false, line is an x and i runs down
    // the column.
    for (int16_t i = 0; i < Shape::kSize; ++i)
        n += s.At(row ? i : line, row ? line : i) == Pixel::Black;
    return n;
}

class CursorShapeTest : public UserTest {};

TEST_F(CursorShapeTest, EveryCursorHasAShapeOfItsOwnWithItsHotSpotOnIt)
{
    std::vector<HCURSOR> cursors;
    for (WORD id : kSystemCursors)
        cursors.push_back(LoadCursor(HINSTANCE{}, id));
    // The refusal cursor comes last, so index 11 in a failure message means this one and 0 to 10
    // follow kSystemCursors.
    cursors.push_back(Refusal());
    for (std::size_t i = 0; i < cursors.size(); ++i) {
        const Shape s = ShapeOf(cursors[i]);
        const Extent e = ExtentOf(s);
        EXPECT_GT(e.Width(), 4) << "cursor " << i;
        EXPECT_GT(e.Height(), 4) << "cursor " << i;
        EXPECT_GE(s.hotspot.x, e.left) << "cursor " << i;
        EXPECT_LT(s.hotspot.x, e.right) << "cursor " << i;
        EXPECT_GE(s.hotspot.y, e.top) << "cursor " << i;
        EXPECT_LT(s.hotspot.y, e.bottom) << "cursor " << i;
        // Comparing with the earlier cursors covers each pair once, 66 for the twelve. Two shapes
        // are the same only if both masks agree: the AND and XOR bits together decide a pixel, so
        // a difference in one is enough.
        for (std::size_t j = 0; j < i; ++j) {
            const Shape other = ShapeOf(cursors[j]);
            EXPECT_FALSE(std::equal(std::begin(s.and_mask), std::end(s.and_mask),
                                    std::begin(other.and_mask)) &&
                         std::equal(std::begin(s.xor_mask), std::end(s.xor_mask),
                                    std::begin(other.xor_mask)))
                << "cursors " << j << " and " << i << " look the same";
        }
    }
    // A null handle and a number that is no cursor must give no image instead of a blank one.
    EXPECT_FALSE(win16::user::CursorImage(HCURSOR{}).has_value());
    EXPECT_FALSE(win16::user::CursorImage(WordToHandle<HCURSOR>(0x1234)).has_value());
}

TEST_F(CursorShapeTest, ArrowPointsUpLeftFromItsHotSpotAndIsWhiteInsideABlackEdge)
{
    const Shape s = SystemShape(IDC_ARROW);
    EXPECT_EQ(s.hotspot, (POINT{0, 0}));
    EXPECT_EQ(s.At(0, 0), Pixel::Black) << "the tip";
    const Extent e = ExtentOf(s);
    EXPECT_LE(e.right, 16);
    EXPECT_LE(e.bottom, 24);
    EXPECT_GT(e.Height(), e.Width()) << "taller than wide";
    // The points at x 2 and x 0 share row 5, so together they show a black edge with white behind
    // it. The display test further down relies on (2, 5) being white as well.
    EXPECT_EQ(s.At(2, 5), Pixel::White) << "inside";
    EXPECT_EQ(s.At(0, 5), Pixel::Black) << "its left edge";
    EXPECT_EQ(s.At(12, 3), Pixel::Transparent) << "right of the slope";
}

TEST_F(CursorShapeTest, IBeamIsANarrowUprightBarWithItsHotSpotInTheMiddle)
{
    const Shape s = SystemShape(IDC_IBEAM);
    const Extent e = ExtentOf(s);
    EXPECT_LE(e.Width(), 9) << "a narrow vertical band";
    EXPECT_GE(e.Height(), 16);
    EXPECT_EQ(s.hotspot, (POINT{16, 16}));
    EXPECT_EQ(s.At(16, 16), Pixel::Black) << "the stem at the hot spot";
    // Counts column 16, the one through the hot spot; 17 rows are black there.
    EXPECT_EQ(BlackIn(s, 16, false), 17) << "the stem runs the bar's height";
    // Both counts are taken along rows: one just below the top of the bar, where the serifs are,
    // and one through the hot spot.
    EXPECT_GT(BlackIn(s, e.top + 1, true), BlackIn(s, 16, true)) << "serifs wider than the stem";
}

TEST_F(CursorShapeTest, SizingCursorsAreDoubleArrowsAlongTheirAxis)
{
    for (const bool across : {true, false}) {
        const Shape s = SystemShape(across ? IDC_SIZEWE : IDC_SIZENS);
        const Extent e = ExtentOf(s);
        // The same checks serve both cursors by swapping the axes: along is the length in the
        // arrows' direction, thick the size across it.
        const int16_t along = across ? e.Width() : e.Height();
        const int16_t thick = across ? e.Height() : e.Width();
        EXPECT_GE(along, 2 * thick) << (across ? "SIZEWE" : "SIZENS");
        EXPECT_EQ(s.hotspot, (POINT{16, 16}));
        // Heads at both ends, wider than the shaft between them.
        const int head = BlackIn(s, static_cast<int16_t>((across ? e.left : e.top) + 4), !across);
        // The right and bottom sides are exclusive, so -5 is the mirror of +4. If the box ran from
        // 5 to 28, the lines would be 9 and 23, each four in from the outermost pixels at 5 and
        // 27.
        const int tail =
            BlackIn(s, static_cast<int16_t>((across ? e.right : e.bottom) - 5), !across);
        // Measured four pixels from the centre, between the two heads.
        const int shaft = BlackIn(s, 16 + 4, !across);
        EXPECT_GT(head, shaft) << (across ? "SIZEWE" : "SIZENS");
        EXPECT_EQ(head, tail) << "the two heads match";
    }
}

TEST_F(CursorShapeTest, RefusalCursorIsASlashedRingCentredOnItsHotSpot)
{
    const Shape s = ShapeOf(Refusal());
    EXPECT_EQ(s.hotspot, (POINT{16, 16}));
    // Takes 24 points on a circle of radius 11 around the hot spot. At 0 degrees that is (27, 16),
    // at 45 degrees (24, 24), which is down and to the right since y grows downwards.
    for (int degrees = 0; degrees < 360; degrees += 15) {
        const double a = degrees * std::numbers::pi / 180;
        const auto x = static_cast<int16_t>(std::lround(16 + 11 * std::cos(a)));
        const auto y = static_cast<int16_t>(std::lround(16 + 11 * std::sin(a)));
        EXPECT_EQ(s.At(x, y), Pixel::Black) << "the ring at " << degrees << " degrees";
    }
    for (const int16_t d : {-6, -3, 0, 3, 6})
        EXPECT_EQ(s.At(16 + d, 16 + d), Pixel::Black) << "the bar, top left to bottom right";
    // The centre is left out because the bar crosses it, and the offsets next to it because the
    // bar has some thickness. An offset of 5 gives (21, 11), about 7 pixels out and well inside
    // the ring.
    for (const int16_t d : {-5, -4, 4, 5})
        EXPECT_NE(s.At(16 + d, 16 - d), Pixel::Black) << "the other diagonal is open";
    for (const POINT corner : {POINT{0, 0}, POINT{31, 0}, POINT{0, 31}, POINT{31, 31}})
        EXPECT_EQ(s.At(corner.x, corner.y), Pixel::Transparent) << corner;
}

TEST_F(CursorShapeTest, RefusalCursorIsUsersResourceByModuleOrInstance)
{
    const HMODULE user = GetModuleHandle("USER.EXE");
    // Stops here on failure: with a null handle the calls below would look among the system
    // cursors and their results would mean nothing.
    ASSERT_FALSE(IsNullHandle(user));
    const HINSTANCE user_instance = LoadLibrary("USER.EXE");
    const HCURSOR by_module = LoadCursor(user, MAKEINTRESOURCE(100));
    EXPECT_FALSE(IsNullHandle(by_module));
    EXPECT_EQ(LoadCursor(user, 100), by_module) << "again";
    EXPECT_EQ(LoadCursor(user_instance, MAKEINTRESOURCE(100)), by_module) << "by instance";
    // Balances the LoadLibrary above. by_module is still compared afterwards, but just as a handle
    // value.
    FreeLibrary(user_instance);
    for (WORD id : kSystemCursors)
        EXPECT_NE(LoadCursor(HINSTANCE{}, id), by_module);
    EXPECT_EQ(LoadCursor(HINSTANCE{}, WORD{100}), HCURSOR{}) << "not a system cursor";
    EXPECT_EQ(LoadCursor(app_, WORD{100}), HCURSOR{}) << "the application has no cursors";
    EXPECT_EQ(LoadCursor(GetModuleHandle("GDI"), WORD{100}), HCURSOR{});
    EXPECT_EQ(LoadCursor(user, IDC_ARROW), HCURSOR{}) << "system cursors come with no instance";
    EXPECT_EQ(LoadCursor(user, "NODROP"), HCURSOR{}) << "no named resources";
}

TEST_F(CursorShapeTest, ClassCursorReachesTheDisplayThroughWmSetCursor)
{
    const HCURSOR beam = LoadCursor(HINSTANCE{}, IDC_IBEAM);
    harness::WindowClass edit(app_, "Typing", 0, 0, beam, SysColorBrushValue(COLOR_WINDOW));
    const HWND hwnd = CreateWindow("Typing", "", WS_POPUP | WS_VISIBLE | WS_BORDER, 100, 100, 200,
                                   100, HWND{}, HMENU{}, app_, LPVOID(0));
    // The window is created and painted before the mouse moves over it, so that the pixels
    // compared below are its own.
    desktop_.Pump();
    desktop_.Move({150, 140});
    const harness::CursorState over = desktop_.CurrentCursor();
    EXPECT_EQ(over.cursor, beam);
    EXPECT_EQ(over.position, (POINT{150, 140}));
    EXPECT_EQ(over.hotspot, (POINT{16, 16}));
    ASSERT_TRUE(desktop_.CursorShape().has_value());
    EXPECT_EQ(desktop_.CursorShape()->hotspot, over.hotspot);

    const COLORREF white = GetSysColor(COLOR_WINDOW);
    // Pixel() reads the screen without the cursor and DisplayPixel() reads it with the cursor on
    // top, so a difference between them at one point is the cursor.
    EXPECT_EQ(desktop_.Pixel(150, 140), white) << "the screen itself has no cursor";
    EXPECT_EQ(desktop_.DisplayPixel(150, 140), RGB(0, 0, 0)) << "the stem, at the hot spot";
    // Eight pixels above the hot spot and still on the stem. The point ten pixels to the left
    // below is clear of the beam, which is at most nine wide.
    EXPECT_EQ(desktop_.DisplayPixel(150, 132), RGB(0, 0, 0)) << "the stem, higher";
    EXPECT_EQ(desktop_.DisplayPixel(140, 140), white) << "beside the beam";

    // The class cursor applies to the client area; over the border the arrow takes its place.
    desktop_.Move({100, 120}); // the border
    EXPECT_EQ(desktop_.CurrentCursor().cursor, LoadCursor(HINSTANCE{}, IDC_ARROW));
    EXPECT_EQ(desktop_.DisplayPixel(100, 120), RGB(0, 0, 0)) << "the arrow's tip";
    // The arrow's hot spot is its (0, 0), so this screen point is (2, 5) in the shape, which the
    // arrow test finds white.
    EXPECT_EQ(desktop_.DisplayPixel(102, 125), RGB(255, 255, 255)) << "inside the arrow";

    SetCursor(HCURSOR{});
    EXPECT_EQ(desktop_.CurrentCursor().cursor, HCURSOR{});
    EXPECT_EQ(desktop_.DisplayPixel(100, 120), desktop_.Pixel(100, 120)) << "hidden";
    DestroyWindow(hwnd);
}

TEST_F(CursorShapeTest, DisplaySnapshotDrawsTheCursorOverTheScreen)
{
    SetCursor(Refusal());
    // The hot spot is at (16, 16) in the shape, so the image starts at screen (4, 4) and the point
    // (3, 3) used below lies just outside it.
    SetCursorPos(20, 20);
    const std::string path = testing::TempDir() + "cursor_display.png";
    ASSERT_TRUE(desktop_.WriteDisplayPng(path.c_str()));
    const auto image = win16::gdi::ReadPng(path.c_str());
    // The file is removed before the result is checked, so a picture that cannot be read does not
    // leave it behind.
    std::remove(path.c_str());
    ASSERT_TRUE(image.has_value());
    // In order: the centre of the bar, the left of the ring at 20 - 11 = 9, the open diagonal, and
    // two points the cursor does not reach.
    for (const POINT pt :
         {POINT{20, 20}, POINT{9, 20}, POINT{25, 15}, POINT{3, 3}, POINT{300, 300}})
        EXPECT_EQ(image->At(pt.x, pt.y), desktop_.DisplayPixel(pt.x, pt.y)) << pt;
    EXPECT_EQ(image->At(20, 20), RGB(0, 0, 0)) << "the bar crosses the hot spot";
    EXPECT_EQ(image->At(3, 3), desktop_.Pixel(3, 3)) << "outside the cursor";
}

} // namespace
} // namespace user_test
