// The X clipboard (the CLIPBOARD selection) as the platform's text clipboard sees it.
//
// Outward: when the platform's text changes, the window takes the selection and answers other
// programs' requests for it (TARGETS, UTF8_STRING, TEXT and Latin-1 STRING) from a copy, until
// another program takes the selection. Inward: while another program holds the selection, asking
// converts it to UTF-8 text into a property of the window and waits a moment for the answer;
// text that is the same as last time is not new. Transfers in increments (INCR), used for very
// large selections, are not taken.
#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>

namespace win16::backend::x11 {

class ClipboardBridge {
public:
    ClipboardBridge(Display* display, Window window);

    void Publish(const std::string& utf8, Time time);
    std::optional<std::string> TakeForeignText(Time time);

    // Selection events of the window; false for any other event.
    bool Handle(const XEvent& event);

private:
    void Answer(const XSelectionRequestEvent& request);
    std::optional<std::string> Convert(Atom target, Time time);

    Display* display_;
    Window window_;
    Atom clipboard_, targets_, utf8_, text_, incoming_;
    bool owned_ = false;
    std::string published_;
    std::string last_taken_;
    bool taken_any_ = false;
};

} // namespace win16::backend::x11
