// Every GDI call given a handle that names no DC fails with its error value (0, or -1 for the
// pixel calls) and draws nothing: the null handle, a DC deleted or released a moment ago, the
// handle of another kind of object, and a handle never handed out.
#include "win16/gdi/gdi_fixture.h"

#include <string>
#include <tuple>

namespace {

using namespace gdi_test;

// Crosses each row of kCalls with each row of kHandles, giving one test per pair. A row wraps one
// GDI call in a lambda that turns its result into a LONG, so a single comparison with the row's
// error value serves them all. The fixture's Make produces the bad handle, the test passes it to
// the call, and then checks that the screen is still white and the fixture's pen unharmed. Another
// GDI call is covered by adding a row.
struct DCCallCase {
    const char* name;
    // A plain function pointer, so the lambdas cannot capture. hdc is the handle under test;
    // screen is a valid DC for the calls that need a second one, so that only one side of a blit
    // is bad.
    LONG (*call)(HDC hdc, HDC screen);
    // The pixel calls fail with CLR_INVALID, whose bits are all ones and therefore read as -1 in a
    // LONG.
    LONG error;
};

const RECT kBox{2, 2, 20, 20};

// Stock objects are not owned by the caller, so nothing has to delete this brush.
HBRUSH Black()
{
    return HandleCast<HBRUSH>(GetStockObject(BLACK_BRUSH));
}

const DCCallCase kCalls[] = {
    {"SetBkMode", [](HDC h, HDC) -> LONG { return SetBkMode(h, TRANSPARENT); }, 0},
    {"GetBkMode", [](HDC h, HDC) -> LONG { return GetBkMode(h); }, 0},
    {"SetTextAlign", [](HDC h, HDC) -> LONG { return SetTextAlign(h, TA_RIGHT); }, 0},
    {"SetROP2", [](HDC h, HDC) -> LONG { return SetROP2(h, R2_BLACK); }, 0},
    {"SaveDC", [](HDC h, HDC) -> LONG { return SaveDC(h); }, 0},
    {"RestoreDC", [](HDC h, HDC) -> LONG { return RestoreDC(h, -1); }, 0},
    {"SelectObject",
     [](HDC h, HDC) -> LONG { return HandleToWord(SelectObject(h, GetStockObject(WHITE_PEN))); },
     0},
    {"MoveTo", [](HDC h, HDC) -> LONG { return AsLong(MoveTo(h, 1, 1)); }, 0},
    {"MoveToEx", [](HDC h, HDC) -> LONG { return MoveToEx(h, 1, 1, nullptr); }, 0},
    {"LineTo", [](HDC h, HDC) -> LONG { return LineTo(h, 30, 30); }, 0},
    {"Rectangle", [](HDC h, HDC) -> LONG { return Rectangle(h, 2, 2, 20, 20); }, 0},
    {"FillRect", [](HDC h, HDC) -> LONG { return FillRect(h, &kBox, Black()); }, 0},
    {"FrameRect", [](HDC h, HDC) -> LONG { return FrameRect(h, &kBox, Black()); }, 0},
    {"PatBlt", [](HDC h, HDC) -> LONG { return PatBlt(h, 2, 2, 18, 18, BLACKNESS); }, 0},
    {"GetPixel", [](HDC h, HDC) -> LONG { return AsLong(GetPixel(h, 3, 3)); }, -1},
    {"SetPixel", [](HDC h, HDC) -> LONG { return AsLong(SetPixel(h, 3, 3, kBlack)); }, -1},
    {"ExtTextOut",
     [](HDC h, HDC) -> LONG { return ExtTextOut(h, 2, 2, ETO_OPAQUE, &kBox, "Hx", 2, nullptr); },
     0},
    {"TextOut", [](HDC h, HDC) -> LONG { return TextOut(h, 2, 2, "Hx", 2); }, 0},
    {"DrawText",
     [](HDC h, HDC) -> LONG {
         // DrawText takes a rectangle it may write to, so it gets a copy of the constant.
         RECT rc = kBox;
         return DrawText(h, "Hx", 2, &rc, DT_LEFT);
     },
     0},
    {"GetTextExtent", [](HDC h, HDC) -> LONG { return AsLong(GetTextExtent(h, "Hx", 2)); }, 0},
    {"GetTextMetrics",
     [](HDC h, HDC) -> LONG {
         TEXTMETRIC tm{};
         return GetTextMetrics(h, &tm);
     },
     0},
    {"BitBltInto", [](HDC h, HDC s) -> LONG { return BitBlt(h, 0, 0, 8, 8, s, 0, 0, SRCCOPY); }, 0},
    {"BitBltFrom", [](HDC h, HDC s) -> LONG { return BitBlt(s, 0, 0, 8, 8, h, 0, 0, SRCCOPY); }, 0},
    {"StretchBltFrom",
     [](HDC h, HDC s) -> LONG { return StretchBlt(s, 0, 0, 8, 8, h, 0, 0, 4, 4, SRCCOPY); }, 0},
    {"ScrollDC",
     [](HDC h, HDC) -> LONG { return ScrollDC(h, 4, 4, &kBox, &kBox, HRGN{}, nullptr); }, 0},
    {"GetClipBox",
     [](HDC h, HDC) -> LONG {
         RECT rc{};
         return GetClipBox(h, &rc);
     },
     0},
    {"IntersectClipRect", [](HDC h, HDC) -> LONG { return IntersectClipRect(h, 0, 0, 4, 4); }, 0},
    {"DeleteDC", [](HDC h, HDC) -> LONG { return DeleteDC(h); }, 0},
    {"CreateCompatibleBitmap",
     [](HDC h, HDC) -> LONG { return HandleToWord(CreateCompatibleBitmap(h, 4, 4)); }, 0},
};

// The kinds fail for different reasons: no handle at all, one that was valid until just now, a
// live handle of the wrong type, and a number the test made up.
enum class NotADC { Null, Deleted, Released, AnotherObject, NeverMade };

struct NotADCCase {
    const char* name;
    NotADC kind;
};

const NotADCCase kHandles[] = {{"Null", NotADC::Null},
                               {"Deleted", NotADC::Deleted},
                               {"Released", NotADC::Released},
                               {"AnotherObject", NotADC::AnotherObject},
                               {"NeverMade", NotADC::NeverMade}};

// Adds a live pen to the GDI fixture, both as the source of the AnotherObject handle and as a
// witness that a call did not damage it.
class NotADCTest : public GdiTest,
                   public testing::WithParamInterface<std::tuple<DCCallCase, NotADCCase>> {
protected:
    void SetUp() override
    {
        GdiTest::SetUp();
        // Made after the base SetUp has counted the live objects, so the pen counts as this test's
        // own.
        pen_ = CreatePen(PS_SOLID, 1, kRed);
    }
    void TearDown() override
    {
        // Has to go before the base TearDown, which would otherwise report the pen as leaked.
        DeleteObject(pen_);
        GdiTest::TearDown();
    }

    // Returns the handle by value after its DC is gone. The test makes the call straight
    // afterwards and creates nothing in between, so a stale handle has no chance to be given to a
    // new object.
    HDC Make(NotADC kind)
    {
        switch (kind) {
        case NotADC::Null: return HDC{};
        case NotADC::Deleted: {
            const HDC memory = CreateCompatibleDC(HDC{});
            DeleteDC(memory);
            return memory;
        }
        case NotADC::Released: {
            const HDC screen = GetDC(HWND{});
            ReleaseDC(HWND{}, screen);
            return screen;
        }
        // The cast changes only the static type; the handle still names the pen.
        case NotADC::AnotherObject: return HandleCast<HDC>(pen_);
        case NotADC::NeverMade: return WordToHandle<HDC>(0x7770);
        }
        // The five kinds all return above; this gives the function a value on every path.
        return HDC{};
    }

    HPEN pen_{};
};

TEST_P(NotADCTest, FailsWithItsErrorValueAndDrawsNothing)
{
    const auto& [c, handle] = GetParam();
    const HDC hdc = Make(handle.kind);
    // A call that drew despite the bad handle would be caught by the next check, since the fixture
    // painted the whole screen white.
    EXPECT_EQ(c.call(hdc, hdc_), c.error);
    EXPECT_TRUE(ScreenIs([](int, int) { return kWhite; }));
    LOGPEN lp{};
    // GetObject returns the number of bytes written. This matters most for rows such as DeleteDC
    // with the pen's handle, where a missing type check could destroy the pen.
    EXPECT_EQ(GetObject(pen_, sizeof lp, &lp), static_cast<int16_t>(sizeof lp))
        << "the other object is still what it was";
    const COLORREF colour = lp.lopnColor; // packed: read, not bound
    EXPECT_EQ(colour, kRed);
}

// Names join both rows, as in SetBkMode_Null, so each table needs distinct names of its own.
INSTANTIATE_TEST_SUITE_P(Calls, NotADCTest,
                         testing::Combine(testing::ValuesIn(kCalls), testing::ValuesIn(kHandles)),
                         [](const auto& param_info) {
                             return std::string(std::get<0>(param_info.param).name) + "_" +
                                    std::get<1>(param_info.param).name;
                         });

} // namespace
