/*
 * Xlib helpers that run requests with their errors counted instead of ending the program, read the
 * first 32-bit item of a window property, and find the user's active window from the window
 * manager's _NET_ACTIVE_WINDOW on the root.
 */
#include "platform/x11/XlibRequests.h"

#include <X11/Xatom.h>

namespace orv::platform {

namespace {

int g_errors = 0;
int CountError(Display*, XErrorEvent*)
{
    ++g_errors;
    // Returning 0 lets Xlib go on after the error.
    return 0;
}

}  // namespace

bool Checked(Display* display, const std::function<void()>& requests)
{
    // Flushing first makes errors of earlier requests reach the previous handler, not this count.
    XSync(display, False);
    g_errors = 0;
    auto* previous = XSetErrorHandler(CountError);
    requests();
    // The second sync waits for the server to answer every request, so their errors arrive while
    // CountError is installed.
    XSync(display, False);
    XSetErrorHandler(previous);
    return g_errors == 0;
}

Atom Intern(Display* display, const char* name)
{
    return XInternAtom(display, name, False);
}

unsigned long FirstItem(Display* display, Window window, Atom property, Atom type)
{
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    unsigned long item = 0;
    // Asks for one 32-bit unit from offset 0; a property of another type or format returns no
    // usable item, leaving 0.
    if (XGetWindowProperty(display, window, property, 0, 1, False, type, &actualType, &format,
                           &count, &after, &data) == Success &&
        data && format == 32 && count > 0)
        item = reinterpret_cast<unsigned long*>(data)[0];
    if (data)
        XFree(data);
    return item;
}

bool Viewable(Display* display, Window window)
{
    XWindowAttributes attributes{};
    return Checked(display, [&] { XGetWindowAttributes(display, window, &attributes); }) &&
           attributes.map_state == IsViewable;
}

Window ActiveUserWindow(Display* display)
{
    const Window active = FirstItem(display, DefaultRootWindow(display),
                                    Intern(display, "_NET_ACTIVE_WINDOW"), XA_WINDOW);
    if (active == 0 || !Viewable(display, active))
        return 0;
    const Atom type = FirstItem(display, active, Intern(display, "_NET_WM_WINDOW_TYPE"), XA_ATOM);
    // A dock-type window counts as no active window, so 0 is returned.
    return type == Intern(display, "_NET_WM_WINDOW_TYPE_DOCK") ? 0 : active;
}

}  // namespace orv::platform
