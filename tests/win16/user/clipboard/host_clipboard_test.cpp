// The clipboard bridged to the host's: the platform's new text goes out when the clipboard is
// closed, another program's text comes in at the next look, and the text is converted between
// the ANSI code page with CR LF and UTF-8 with LF.
#include "win16/user/fake_display.h"

#include "win16/harness.h"
#include "win16/user/clipboard/host_clipboard.h"
#include "win16/user/user_fixture.h"

#include <cstring>

namespace user_test {
namespace {

using win16::user::AnsiFromHostText;
using win16::user::HostTextFromAnsi;

// Checks the text conversion by itself first, then the exchange with the host through a fake
// display. The conversion tests call the two functions directly on strings. The exchange tests use
// traffic_ as the host: published lists what went out, and setting host_text plays another program
// copying. Copy and Paste work the clipboard from the platform's side, and their open and close
// calls are the points where text crosses.
struct TextCase {
    const char* name;
    std::string ansi;
    std::string host;
};

class HostTextTest : public testing::TestWithParam<TextCase> {};

// Runs each row in both directions, so the table can hold only texts that survive the round trip;
// lossy ones belong in the one-way test.
TEST_P(HostTextTest, AnsiAndHostTextConvertBothWays)
{
    EXPECT_EQ(HostTextFromAnsi(GetParam().ansi), GetParam().host);
    EXPECT_EQ(AnsiFromHostText(GetParam().host), GetParam().ansi);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits. In the Euro row the single byte 0x80 is U+20AC, which UTF-8 writes as E2 82 AC.
INSTANTIATE_TEST_SUITE_P(Texts, HostTextTest,
                         testing::Values(TextCase{"Plain", "grid", "grid"},
                                         TextCase{"Lines", "one\r\ntwo\r\n", "one\ntwo\n"},
                                         TextCase{"Latin", "caf\xE9 \xFC", "caf\xC3\xA9 \xC3\xBC"},
                                         TextCase{"Euro", "\x80 5", "\xE2\x82\xAC 5"},
                                         TextCase{"Quotes", "\x93q\x94",
                                                  "\xE2\x80\x9Cq\xE2\x80\x9D"}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(HostTextOneWayTest, WhatTheOtherSideLacksBecomesAQuestionMark)
{
    // The three bytes are one character, so they give one question mark and not three.
    EXPECT_EQ(AnsiFromHostText("\xE4\xB8\xAD!"), "?!") << "a character CP 1252 lacks";
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // escape. The bad byte costs one question mark, and the text after it is kept.
    EXPECT_EQ(AnsiFromHostText("a\xFF"
                               "b"),
              "a?b")
        << "a malformed sequence";
    EXPECT_EQ(HostTextFromAnsi("\x81"), "?") << "a byte CP 1252 leaves undefined";
    // Turning every LF into CR LF without looking at what precedes it would give CR CR LF here.
    EXPECT_EQ(AnsiFromHostText("a\r\nb"), "a\r\nb") << "CR LF stays one line end";
}

class HostClipboardTest : public DisplayTest {
protected:
    harness::WindowClass class_{app_, "Owner"};
    int destroyed_ = 0;
    HWND owner_{};

    // The handler is in place before the window is created, so destroyed_ counts from the window's
    // first message on.
    HostClipboardTest()
    {
        class_.SetHandler([this](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (msg == WM_DESTROYCLIPBOARD)
                ++destroyed_;
            return std::nullopt;
        });
        owner_ = CreateWindow("Owner", "", WS_OVERLAPPED, 0, 0, 50, 50, HWND{}, HMENU{}, app_,
                              LPVOID(0));
    }

    // The format tells which character set the bytes are in; they are stored unchanged.
    // CloseClipboard is the step that sends the text to the host.
    void Copy(const char* text, UINT format = CF_TEXT)
    {
        ASSERT_TRUE(OpenClipboard(owner_));
        EmptyClipboard();
        const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(std::strlen(text) + 1));
        std::strcpy(static_cast<char*>(GlobalLock(block).Get(1, "test")), text);
        GlobalUnlock(block);
        SetClipboardData(format, block);
        CloseClipboard();
    }

    // An empty result means there was no text to read, while a clipboard that could not be opened
    // gives its own marker. Opening is also what fetches newer host text.
    std::string Paste()
    {
        std::string out;
        if (!OpenClipboard(owner_))
            return "<cannot open>";
        const HGLOBAL block = HandleCast<HGLOBAL>(GetClipboardData(CF_TEXT));
        if (!IsNullHandle(block)) {
            out = static_cast<const char*>(GlobalLock(block).Get(1, "test"));
            GlobalUnlock(block);
        }
        CloseClipboard();
        return out;
    }
};

TEST_F(HostClipboardTest, NewTextGoesToTheHostWhenTheClipboardIsClosed)
{
    // Spells out the steps of Copy to be able to look at the host between the set and the close.
    ASSERT_TRUE(OpenClipboard(owner_));
    EmptyClipboard();
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 16);
    std::strcpy(static_cast<char*>(GlobalLock(block).Get(1, "test")), "caf\xE9\r\nok");
    GlobalUnlock(block);
    SetClipboardData(CF_TEXT, block);
    EXPECT_TRUE(traffic_.published.empty()) << "not while the clipboard is open";
    CloseClipboard();
    // 0xE9 has become the two bytes C3 A9, and CR LF a single LF.
    EXPECT_THAT(traffic_.published, ElementsAre("caf\xC3\xA9\nok"));
    EXPECT_EQ(Paste(), "caf\xE9\r\nok");
    EXPECT_EQ(traffic_.published.size(), 1u) << "reading changes nothing";
}

// 0x82 goes out as é, C3 A9, and not as the character that 0x82 stands for in the ANSI set.
TEST_F(HostClipboardTest, OemTextGoesOutAsTheSameCharacters)
{
    Copy("\x82t\x82", CF_OEMTEXT); // é in code page 437
    EXPECT_THAT(traffic_.published, ElementsAre("\xC3\xA9t\xC3\xA9"));
}

TEST_F(HostClipboardTest, AnotherProgramsTextReplacesTheClipboardAtTheNextOpen)
{
    Copy("ours");
    ASSERT_EQ(GetClipboardOwner(), owner_);
    // Nothing is told to the clipboard here; the change is noticed when Paste opens it.
    traffic_.host_text = "na\xC3\xAFve\nline";
    EXPECT_EQ(Paste(), "na\xEFve\r\nline");
    // The emptying in Copy found no owner to tell, so this one message comes from the host's text
    // replacing ours.
    EXPECT_EQ(destroyed_, 1) << "the owner hears its data is gone";
    EXPECT_EQ(GetClipboardOwner(), HWND{});
    EXPECT_EQ(Paste(), "na\xEFve\r\nline") << "the host's text stays until replaced";
    EXPECT_EQ(destroyed_, 1);
}

TEST_F(HostClipboardTest, AskingWhatTheClipboardHoldsSeesTheHostsText)
{
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    traffic_.host_text = "pasted";
    // Asked without opening the clipboard, so the query itself has to look at the host. The OEM
    // format is then offered by conversion.
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_OEMTEXT));
    EXPECT_EQ(Paste(), "pasted");
}

TEST_F(HostClipboardTest, ClosingWithoutNewTextPublishesNothing)
{
    ASSERT_TRUE(OpenClipboard(owner_));
    CloseClipboard();
    EXPECT_TRUE(traffic_.published.empty());
}

} // namespace
} // namespace user_test
