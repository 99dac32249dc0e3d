#pragma once

#include <X11/Xlib.h>

#include <functional>

namespace orv::platform {

// Runs requests that may name a window that is gone, without Xlib's default
// handler ending the program; true when none failed.
bool Checked(Display* display, const std::function<void()>& requests);

Atom Intern(Display* display, const char* name);

// The first atom (or window) of a 32-bit property; 0 when absent.
unsigned long FirstItem(Display* display, Window window, Atom property, Atom type);

// Mapped and shown; false for a window that is gone.
bool Viewable(Display* display, Window window);

// The window the user is working in, to type into or give the keyboard back
// to; 0 for a stale id (the window closed, openbox keeps it), a hidden
// window or a dock (our own bar).
Window ActiveUserWindow(Display* display);

}  // namespace orv::platform
