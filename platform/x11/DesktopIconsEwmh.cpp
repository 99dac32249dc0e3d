#include "platform/x11/DesktopIconsEwmh.h"

#include "platform/x11/LaunchX11Display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace orv::platform {

namespace {

int g_errors = 0;
int CountError(Display*, XErrorEvent*)
{
    ++g_errors;
    return 0;
}

bool IsDesktopWindow(Display* display, Window window, Atom typeProperty, Atom desktopType)
{
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool desktop = false;
    if (XGetWindowProperty(display, window, typeProperty, 0, 16, False, XA_ATOM, &actualType,
                           &format, &count, &after, &data) == Success &&
        data && format == 32) {
        const auto* types = reinterpret_cast<unsigned long*>(data);
        for (unsigned long i = 0; i < count && !desktop; ++i)
            desktop = types[i] == desktopType;
    }
    if (data)
        XFree(data);
    return desktop;
}

// Depth-first below parent, two levels deep: a client window sits directly
// below the root or inside its window manager frame.
Window FindDesktop(Display* display, Window parent, int depth, Atom typeProperty, Atom desktopType)
{
    Window root = 0, parentOut = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &parentOut, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i)
        if (IsDesktopWindow(display, children[i], typeProperty, desktopType))
            found = children[i];
    for (unsigned i = 0; i < count && !found && depth > 1; ++i)
        found = FindDesktop(display, children[i], depth - 1, typeProperty, desktopType);
    if (children)
        XFree(children);
    return found;
}

}  // namespace

WindowHandle DesktopIconsEwmh::DesktopIconView()
{
    Display* display = LaunchX11Display();
    if (!display)
        return kNoWindow;
    const Atom typeProperty = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    const Atom desktopType = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DESKTOP", False);
    XSync(display, False);
    g_errors = 0;
    auto* previous = XSetErrorHandler(CountError);
    Window desktop = 0;
    if (lastFound_ != kNoWindow && IsDesktopWindow(display, Window(lastFound_), typeProperty, desktopType)) {
        XSync(display, False);
        if (g_errors == 0)  // not destroyed meanwhile
            desktop = Window(lastFound_);
    }
    if (!desktop)
        desktop = FindDesktop(display, DefaultRootWindow(display), 2, typeProperty, desktopType);
    XSync(display, False);
    XSetErrorHandler(previous);
    lastFound_ = desktop;
    return desktop;
}

bool DesktopIconsEwmh::ShowWindow(WindowHandle window, int show)
{
    Display* display = LaunchX11Display();
    if (!display || window == kNoWindow)
        return false;
    XSync(display, False);
    g_errors = 0;
    auto* previous = XSetErrorHandler(CountError);
    XWindowAttributes attributes{};
    const bool known = XGetWindowAttributes(display, Window(window), &attributes);
    const bool wasVisible = known && attributes.map_state == IsViewable;
    if (known && show == kShowHide)
        XWithdrawWindow(display, Window(window), XScreenNumberOfScreen(attributes.screen));
    else if (known)
        XMapWindow(display, Window(window));
    XSync(display, False);
    XSetErrorHandler(previous);
    return wasVisible && g_errors == 0;
}

}  // namespace orv::platform
