// Window classes and their lookup.
//
// Three kinds, looked up in this order by CreateWindow and GetClassInfo: the local classes of
// the instance's module (shared by all instances of one program), the application global
// classes (CS_GLOBALCLASS, seen by every application), and the system classes that USER itself
// registers (the desktop, and the standard controls). Names compare without regard to case.
#pragma once

#include "win16/user.h"

#include <string>
#include <vector>

namespace win16::user {

struct WindowClass {
    enum class Scope { Local, ApplicationGlobal, System };

    std::string name_;
    ATOM atom_ = 0;
    Scope scope_ = Scope::Local;
    std::string module_; // the registering instance's module (not for system classes)
    UINT style_ = 0;
    WNDPROC proc_ = nullptr;
    int16_t window_extra_ = 0;
    HINSTANCE instance_{};
    HICON icon_{};
    HCURSOR cursor_{};
    HBRUSH background_{};
    std::string menu_name_;
    std::vector<uint8_t> extra_;
    int32_t windows_ = 0; // live windows of the class
};

// The class CreateWindow would use for `name` from `instance`, or null.
WindowClass* FindClass(HINSTANCE instance, const char* name);
// Registers a class of USER's own, which lasts for the life of the process (the standard
// controls call this once). Null when the name is taken or the description is invalid.
WindowClass* RegisterSystemClass(const WNDCLASS& wc);
// A system class of USER's own popups (the message box, the system menu): global, saving the
// bits under it, the arrow cursor, a system colour's background. Registering it again does
// nothing.
void RegisterPopupClass(const char* name, WNDPROC proc, int16_t background_color);
// The desktop window's class ("#32769").
WindowClass& DesktopClass();

} // namespace win16::user
