// Procedures as far addresses.
//
// A window procedure must fit in the 32 bits of GWL_WNDPROC, and a timer procedure in WM_TIMER's
// lParam. Each host procedure gets a slot in USER's procedure segment the first time it is seen;
// the slot's far address stands for it, as a thunk's address did. Slots are never reused:
// procedures are code and live as long as the program.
#include "win16/user.h"

#include "win16/user/message/user_segment.h"

#include <map>
#include <vector>

namespace win16 {
namespace {

constexpr uint32_t kSlotBytes = 4;
constexpr uint32_t kSlotCount = kMaxSegmentSize / kSlotBytes;

struct Slot {
    WNDPROC window = nullptr;
    TIMERPROC timer = nullptr;
};

struct ProcSegment {
    user::UserSegment segment{"USER procedures"};
    std::vector<Slot> slots = std::vector<Slot>(1); // slot 0 stays empty
    std::map<WNDPROC, WORD> window_slots;
    std::map<TIMERPROC, WORD> timer_slots;
};

ProcSegment& Segment()
{
    static ProcSegment segment;
    return segment;
}

template <class Proc> LONG SlotAddress(std::map<Proc, WORD>& slots, Proc proc, Proc Slot::*field)
{
    if (!proc)
        return 0;
    ProcSegment& s = Segment();
    auto it = slots.find(proc);
    if (it == slots.end()) {
        if (s.slots.size() >= kSlotCount)
            return 0;
        Slot slot;
        slot.*field = proc;
        s.slots.push_back(slot);
        it = slots.emplace(proc, static_cast<WORD>(s.slots.size() - 1)).first;
    }
    return AsLong(MakeFar(s.segment.selector, static_cast<WORD>(it->second * kSlotBytes)));
}

const Slot* SlotAt(LONG value)
{
    const ProcSegment& s = Segment();
    const DWORD far = AsDword(value);
    if (SelectorOf(far) != s.segment.selector || OffsetOf(far) % kSlotBytes != 0)
        return nullptr;
    const std::size_t index = OffsetOf(far) / kSlotBytes;
    return index < s.slots.size() ? &s.slots[index] : nullptr;
}

} // namespace

LONG WndProcToLong(WNDPROC proc)
{
    return SlotAddress(Segment().window_slots, proc, &Slot::window);
}

WNDPROC LongToWndProc(LONG value)
{
    const Slot* slot = SlotAt(value);
    return slot ? slot->window : nullptr;
}

LONG TimerProcToLong(TIMERPROC proc)
{
    return SlotAddress(Segment().timer_slots, proc, &Slot::timer);
}

TIMERPROC LongToTimerProc(LONG value)
{
    const Slot* slot = SlotAt(value);
    return slot ? slot->timer : nullptr;
}

} // namespace win16
