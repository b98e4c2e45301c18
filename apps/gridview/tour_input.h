// The input of the tour: mouse and keyboard events that gridview schedules on its own headless
// desktop (win16/host.h), taken by its message loop through the system input queue as a user's
// would be. Times are relative to the moment Play is called; each step happens at the script's
// current time, which only Wait moves on.
#pragma once

#include "win16/host.h"
#include "win16/windows.h"

#include <string_view>
#include <vector>

namespace gridview {

class TourInput {
public:
    TourInput& Wait(DWORD ms);
    // Mouse steps at a point where the mouse is not yet move it there first.
    TourInput& Move(POINT pt);
    TourInput& Press(POINT pt);
    TourInput& Release(POINT pt);
    TourInput& Click(POINT pt);
    TourInput& DoubleClick(POINT pt);
    // Press at `from`, `steps` moves along the line to `to`, release at `to`.
    TourInput& Drag(POINT from, POINT to, int16_t steps = 6);
    TourInput& KeyDown(BYTE vk);
    TourInput& KeyUp(BYTE vk);
    TourInput& Key(BYTE vk);
    // Letters, digits and spaces, with Shift around the capitals; other characters are left out
    // (their keys are not the character's code).
    TourInput& Type(std::string_view text);

    // Schedules the script from now and runs the message loop until every event has been taken
    // and nothing is waiting. False when the desktop has a display and takes no scripted input.
    bool Play();

private:
    TourInput& Add(win16::user::DeviceEvent::Kind kind, BYTE vk);

    std::vector<win16::user::DeviceEvent> events_;
    DWORD now_ = 0;
    POINT mouse_ = CurrentCursor();

    static POINT CurrentCursor();
};

// Dispatches what is waiting and, while scheduled input is ahead, lets the clock run on to it;
// returns when the queue is empty and no input is left.
void RunUntilIdle();

} // namespace gridview
