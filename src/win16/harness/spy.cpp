// MessageSpy and CommandSpy.
#include "win16/harness.h"

#include "win16/user/host/host_interface.h"

#include <algorithm>
#include <limits>

namespace harness {
namespace {

// The token for a delivery the spy ignores. As the largest size_t it lies past the end of the
// record, so Returned drops it.
constexpr std::size_t kNotRecorded = std::numeric_limits<std::size_t>::max();

} // namespace

// The spy's delivery observer: it stays registered for the spy's lifetime.
class MessageSpy::Observer final : public win16::host::DeliveryObserver {
public:
    // The host is given this object's address, so it must not be copied, and the destructor has to
    // take the address back.
    explicit Observer(MessageSpy& spy) : spy_(spy) { win16::host::AddDeliveryObserver(this); }
    ~Observer() override { win16::host::RemoveDeliveryObserver(this); }
    Observer(const Observer&) = delete;
    Observer& operator=(const Observer&) = delete;

    // The token is the message's index in the record and comes back with its result. That pairs
    // them when sends nest: an outer message gets 0, one sent from its handler gets 1, and 1
    // returns first.
    std::size_t Delivering(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return spy_.Received(hwnd, message, wParam, lParam);
    }
    void Returned(std::size_t token, LRESULT result) override { spy_.Returned(token, result); }

private:
    MessageSpy& spy_;
};

MessageSpy::MessageSpy() : observer_(std::make_unique<Observer>(*this)) {}

// Records one window's messages only; the other constructor leaves all_ at its default.
MessageSpy::MessageSpy(HWND hwnd)
    : only_(hwnd), all_(false), observer_(std::make_unique<Observer>(*this))
{
}

// Defined here, where Observer is complete, because unique_ptr needs the full type to delete it.
MessageSpy::~MessageSpy() = default;

std::size_t MessageSpy::Received(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!all_ && hwnd != only_)
        return kNotRecorded;
    // Recorded on arrival, before the result is known, so the record is in order of delivery and
    // not of return. Returned fills in the result later.
    messages_.push_back({hwnd, message, wParam, lParam});
    return messages_.size() - 1;
}

void MessageSpy::Returned(std::size_t index, LRESULT result)
{
    // Catches kNotRecorded and any other index past the end.
    if (index >= messages_.size())
        return;
    messages_[index].result = result;
    messages_[index].returned = true;
}

// Returns copies in order of arrival; a message recorded or returned afterwards does not change
// them.
std::vector<SpiedMessage> MessageSpy::Messages(HWND hwnd) const
{
    std::vector<SpiedMessage> out;
    std::copy_if(messages_.begin(), messages_.end(), std::back_inserter(out),
                 [&](const SpiedMessage& m) { return m.hwnd == hwnd; });
    return out;
}

std::vector<UINT> MessageSpy::Sequence() const
{
    std::vector<UINT> out;
    for (const SpiedMessage& m : messages_)
        out.push_back(m.message);
    return out;
}

std::vector<UINT> MessageSpy::Sequence(HWND hwnd) const
{
    std::vector<UINT> out;
    for (const SpiedMessage& m : Messages(hwnd))
        out.push_back(m.message);
    return out;
}

std::vector<std::string> MessageSpy::Names() const
{
    std::vector<std::string> out;
    for (UINT m : Sequence())
        out.push_back(MessageName(m));
    return out;
}

std::vector<std::string> MessageSpy::Names(HWND hwnd) const
{
    std::vector<std::string> out;
    for (UINT m : Sequence(hwnd))
        out.push_back(MessageName(m));
    return out;
}

std::vector<SpiedMessage> MessageSpy::Of(UINT message) const
{
    std::vector<SpiedMessage> out;
    std::copy_if(messages_.begin(), messages_.end(), std::back_inserter(out),
                 [&](const SpiedMessage& m) { return m.message == message; });
    return out;
}

std::size_t MessageSpy::Count(UINT message) const
{
    return Of(message).size();
}

// Unpacks each recorded WM_COMMAND: an lParam of 0x03001234 gives window 0x1234 and code 0x0300,
// while wParam is passed on as it is.
std::vector<Notification> CommandSpy::Notifications() const
{
    std::vector<Notification> out;
    for (const SpiedMessage& m : spy_.Of(WM_COMMAND)) {
        const DWORD l = AsDword(m.lParam);
        out.push_back({m.wParam, WordToHandle<HWND>(LOWORD(l)), HIWORD(l)});
    }
    return out;
}

} // namespace harness
