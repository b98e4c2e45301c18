/*
 * Bridges the platform's clipboard text and the X CLIPBOARD selection. Publish stores the text and
 * claims the selection, after which Handle passes other programs' requests to Answer, which serves
 * them from the stored copy. In the other direction, TakeForeignText asks a foreign owner for its
 * text through Convert, which waits for the reply for a limited time. The flag owned_ links the
 * two: requests are refused while it is false.
 */
#include "win16/backend/x11/x11_clipboard.h"

#include "win16/backend/utf8.h"

#include <X11/Xatom.h>

#include <poll.h>

#include <chrono>
#include <vector>

namespace win16::backend::x11 {
namespace {

// How long another program may take to hand over its selection.
constexpr auto kConversionWait = std::chrono::milliseconds(500);

// The predicate for XCheckIfEvent, which removes only a matching event, so input arriving during
// the wait stays queued for the normal reader.
Bool IsNotifyFor(Display*, XEvent* event, XPointer window)
{
    return event->type == SelectionNotify &&
           event->xselection.requestor == *reinterpret_cast<Window*>(window);
}

} // namespace

ClipboardBridge::ClipboardBridge(Display* display, Window window)
    : display_(display), window_(window), clipboard_(XInternAtom(display, "CLIPBOARD", False)),
      targets_(XInternAtom(display, "TARGETS", False)),
      utf8_(XInternAtom(display, "UTF8_STRING", False)), text_(XInternAtom(display, "TEXT", False)),
      incoming_(XInternAtom(display, "WIN16_CLIPBOARD", False))
{
}

void ClipboardBridge::Publish(const std::string& utf8, Time time)
{
    published_ = utf8;
    XSetSelectionOwner(display_, clipboard_, window_, time);
    // The server ignores a claim whose time is older than the last change of owner, so the result
    // is asked back rather than assumed.
    owned_ = XGetSelectionOwner(display_, clipboard_) == window_;
}

std::optional<std::string> ClipboardBridge::TakeForeignText(Time time)
{
    const Window owner = XGetSelectionOwner(display_, clipboard_);
    if (owner == None || owner == window_)
        return std::nullopt;
    // The owner may have changed before the SelectionClear event has been handled.
    owned_ = false;
    // UTF-8 is tried first, then STRING for owners that lack it. Each try may wait 500 ms, so a
    // silent owner can hold up the call for about a second.
    std::optional<std::string> text = Convert(utf8_, time);
    if (!text) {
        text = Convert(XA_STRING, time);
        if (text)
            text = Utf8FromLatin1(*text);
    }
    // Text equal to the last taken is not news: an owner that keeps offering "abc" yields it once,
    // then nothing.
    if (!text || (taken_any_ && *text == last_taken_))
        return std::nullopt;
    taken_any_ = true;
    last_taken_ = *text;
    return text;
}

std::optional<std::string> ClipboardBridge::Convert(Atom target, Time time)
{
    // Removes any leftover from an earlier conversion, so that it cannot be mistaken for this
    // answer.
    XDeleteProperty(display_, window_, incoming_);
    XConvertSelection(display_, clipboard_, target, incoming_, window_, time);
    XFlush(display_);
    const auto deadline = std::chrono::steady_clock::now() + kConversionWait;
    XEvent event;
    while (!XCheckIfEvent(display_, &event, IsNotifyFor, reinterpret_cast<XPointer>(&window_))) {
        // The deadline is fixed and the remainder recomputed, because unrelated events also wake
        // the poll and must not extend the wait.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return std::nullopt;
        pollfd fd{ConnectionNumber(display_), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left.count()));
        XEventsQueued(display_, QueuedAfterReading);
    }
    // The owner signals a refusal this way; the empty result lets the caller try another target.
    if (event.xselection.property == None)
        return std::nullopt;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    // The length counts 32-bit units: 4194304 of them are 16 MB.
    const long kMaxLongs = 1 << 22; // 16 MB: far more than any text the platform can hold
    const int status =
        XGetWindowProperty(display_, window_, incoming_, 0, kMaxLongs, True, AnyPropertyType, &type,
                           &format, &count, &remaining, &data);
    std::optional<std::string> text;
    // An INCR reply only announces a transfer in pieces, which is not followed here. Format 8 is
    // required because `count` is in items, which are bytes only then.
    if (status == Success && data && format == 8 && type != XInternAtom(display_, "INCR", False))
        text = std::string(reinterpret_cast<const char*>(data), count);
    if (data)
        XFree(data);
    return text;
}

bool ClipboardBridge::Handle(const XEvent& event)
{
    if (event.type == SelectionClear && event.xselectionclear.selection == clipboard_) {
        owned_ = false;
        return true;
    }
    if (event.type == SelectionRequest) {
        Answer(event.xselectionrequest);
        return true;
    }
    return false;
}

// Each request gets a reply, a refusal being one with property None, so the requestor is not left
// waiting. The data is stored before the event is sent, because the requestor reads it on being
// notified.
void ClipboardBridge::Answer(const XSelectionRequestEvent& request)
{
    XSelectionEvent reply{};
    reply.type = SelectionNotify;
    reply.display = request.display;
    reply.requestor = request.requestor;
    reply.selection = request.selection;
    reply.target = request.target;
    reply.time = request.time;
    // Old clients name no property: the target is the property then.
    reply.property = request.property == None ? request.target : request.property;
    if (!owned_ || request.selection != clipboard_) {
        reply.property = None;
    } else if (request.target == targets_) {
        const std::vector<Atom> offered = {targets_, utf8_, text_, XA_STRING};
        // Xlib takes format 32 data as an array of longs, which Atom matches even where a long has
        // 64 bits.
        XChangeProperty(display_, request.requestor, reply.property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(offered.data()),
                        static_cast<int>(offered.size()));
    } else if (request.target == utf8_ || request.target == text_ || request.target == XA_STRING) {
        const std::string bytes =
            request.target == XA_STRING ? Latin1FromUtf8(published_) : published_;
        // A request for TEXT leaves the encoding to the owner, so the reply's type names it:
        // UTF8_STRING.
        const Atom type = request.target == XA_STRING ? XA_STRING : utf8_;
        XChangeProperty(display_, request.requestor, reply.property, type, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(bytes.data()),
                        static_cast<int>(bytes.size()));
    } else {
        reply.property = None;
    }
    XSendEvent(display_, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
    XFlush(display_);
}

} // namespace win16::backend::x11
