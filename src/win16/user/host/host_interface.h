// USER's host interface: what a program that hosts a desktop asks of USER beyond the calls of
// Windows itself. The headless desktop of the tests reaches USER through this header alone, and
// so would the main program of a display; an application never needs it.
//
// Delivery observers are USER's counterpart of the message hooks of Windows (WH_CALLWNDPROC):
// an observer sees every message on its way to a window procedure, through SendMessage or
// DispatchMessage, and then the procedure's answer.
#pragma once

#include "win16/backend/backend.h"
#include "win16/user.h"

#include <cstddef>
#include <memory>
#include <optional>

namespace win16::host {

// ---------------------------------------------------------------------------------------------
// The desktop

// Ends the current desktop and starts a fresh one of this size (the default size for a size of
// 0) on `backend`, which the desktop owns from now on: the desktop window, empty queues, no
// focus, no capture, the default system colours.
void StartDesktop(int16_t width, int16_t height, std::unique_ptr<backend::Backend> backend);
// Destroys the windows that remain (with their messages), unregisters the application classes,
// frees the desktop's instances and forgets the queues, timers, focus, capture and colours.
void EndDesktop();
int16_t DesktopWidth();
int16_t DesktopHeight();
// A new instance of the application module `module_name`, which ends with the desktop.
HINSTANCE CreateDesktopInstance(const char* module_name);

// ---------------------------------------------------------------------------------------------
// The queue

// One look at the application queue without letting time pass: the next message, removed.
// This is PeekMessage(PM_REMOVE) without its idle step; false when nothing is waiting.
bool TakeMessage(MSG* msg);
// When the earliest timer that has no WM_TIMER waiting falls due.
std::optional<DWORD> NextTimerDue();

// ---------------------------------------------------------------------------------------------
// The keyboard

// Whether a toggle key (VK_CAPITAL, VK_NUMLOCK) is on in the physical key state.
bool IsKeyToggled(BYTE vk);
// The character a key makes on the US layout, with or without Shift (Caps Lock off, no Ctrl);
// nothing for a key that makes none.
std::optional<char> CharacterOf(BYTE vk, bool shift);

// ---------------------------------------------------------------------------------------------
// Delivery observers

class DeliveryObserver {
public:
    virtual ~DeliveryObserver() = default;
    // A message is about to reach hwnd's procedure. The answer is handed back to Returned with
    // the procedure's result.
    virtual std::size_t Delivering(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) = 0;
    virtual void Returned(std::size_t token, LRESULT result) = 0;
};

// Observers are told in the order they were added. One added while a message is being delivered
// first sees the next message; one removed meanwhile is not told that procedure's answer.
void AddDeliveryObserver(DeliveryObserver* observer);
void RemoveDeliveryObserver(DeliveryObserver* observer);

} // namespace win16::host
