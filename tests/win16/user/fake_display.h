// A display backend that records what USER hands it, and hands USER what a test puts in it: for
// the tests of the display's side of USER (frames, cursor, desktop size, session end, the host's
// clipboard), which run on their own desktop instead of the harness's.
#pragma once

#include "win16/backend/backend.h"
#include "win16/user/host/host_interface.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace user_test {

struct PresentedFrame {
    int16_t width = 0;
    int16_t height = 0;
    std::vector<RECT> painted;
    std::vector<uint32_t> pixels; // a copy, row by row

    uint32_t At(int16_t x, int16_t y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// What passed between USER and the display.
struct DisplayTraffic {
    std::vector<PresentedFrame> frames;
    std::vector<std::optional<POINT>> cursors; // the hot spot of each cursor shown, or hidden
    std::vector<std::string> published;        // the platform's text, for the host's clipboard
    std::optional<std::string> host_text;      // another program's text, taken once
    std::optional<SIZE> resize;
    bool end_session = false;
};

class FakeDisplay final : public win16::backend::Backend {
public:
    explicit FakeDisplay(DisplayTraffic* traffic) : traffic_(traffic) {}

    DWORD Now() const override { return 0; }
    std::optional<win16::backend::HardwareEvent> TakeDueInput() override { return std::nullopt; }
    std::optional<win16::backend::Stall> IdlePoll(std::optional<DWORD>) override
    {
        return win16::backend::Stall{0, 0, "with nothing a test display can bring"};
    }
    void MessageRetrieved() override {}

    bool HasDisplay() const override { return true; }
    void Present(const win16::backend::Frame& frame) override
    {
        PresentedFrame copy{
            frame.width, frame.height, {frame.painted.begin(), frame.painted.end()}, {}};
        for (int16_t y = 0; y < frame.height; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(
                reinterpret_cast<const char*>(frame.pixels) + y * frame.stride);
            copy.pixels.insert(copy.pixels.end(), row, row + frame.width);
        }
        traffic_->frames.push_back(std::move(copy));
    }
    void ShowCursor(const win16::backend::CursorImage* image) override
    {
        traffic_->cursors.push_back(image ? std::optional<POINT>(image->hotspot) : std::nullopt);
    }
    std::optional<SIZE> TakeDesktopResize() override
    {
        return std::exchange(traffic_->resize, std::nullopt);
    }
    bool TakeEndSessionRequest() override { return std::exchange(traffic_->end_session, false); }
    void PublishClipboardText(const std::string& text) override
    {
        traffic_->published.push_back(text);
    }
    std::optional<std::string> TakeHostClipboardText() override
    {
        return std::exchange(traffic_->host_text, std::nullopt);
    }

private:
    DisplayTraffic* traffic_;
};

// A desktop of 320 x 200 on the fake display, with an application instance.
class DisplayTest : public testing::Test {
protected:
    DisplayTest()
    {
        win16::host::StartDesktop(320, 200, std::make_unique<FakeDisplay>(&traffic_));
        app_ = win16::host::CreateDesktopInstance("APP");
    }
    ~DisplayTest() override { win16::host::EndDesktop(); }

    // One look at the queue, and everything that is waiting dispatched; the last WM_QUIT's code.
    std::optional<WPARAM> Look()
    {
        std::optional<WPARAM> quit;
        MSG msg;
        while (win16::host::TakeMessage(&msg)) {
            if (msg.message == WM_QUIT) {
                quit = msg.wParam;
                continue;
            }
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        return quit;
    }

    DisplayTraffic traffic_;
    HINSTANCE app_{};
};

} // namespace user_test
