/*
 * Finds and toggles the window that carries the EWMH type _NET_WM_WINDOW_TYPE_DESKTOP.
 * DesktopIconView first rechecks the window cached in lastFound_. Failing that, it walks the tree
 * from the root two levels down, running its X requests inside Checked. ShowWindow withdraws or
 * maps whatever handle it gets, likewise inside Checked.
 */
#include "platform/x11/DesktopIconsEwmh.h"

#include "platform/x11/LaunchX11Display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

// After the toolkit headers: Xlib defines macros they use as names.
#include "platform/x11/XlibRequests.h"

namespace orv::platform {

namespace {

bool IsDesktopWindow(Display* display, Window window, Atom typeProperty, Atom desktopType)
{
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool desktop = false;
    // Reads at most 16 items of the type list and scans only format-32 data, which Xlib hands back
    // as unsigned long. A window whose desktop type comes after the sixteenth is not recognized.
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
    // All children of a level are checked before any is descended into, so a direct child of the
    // parent wins over one inside a frame.
    Window root = 0, parentOut = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &parentOut, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i)
        if (IsDesktopWindow(display, children[i], typeProperty, desktopType))
            found = children[i];
    // Depth 2 from the root reaches its children and their children, such as a client inside its
    // frame, but no deeper.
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
    const Atom typeProperty = Intern(display, "_NET_WM_WINDOW_TYPE");
    const Atom desktopType = Intern(display, "_NET_WM_WINDOW_TYPE_DESKTOP");
    // The window found last time, unless it went or is no desktop now.
    Window desktop = 0;
    bool same = false;
    // The cached window is kept only if the check ran without error and the window still has the
    // desktop type; otherwise the tree is searched.
    if (lastFound_ != kNoWindow &&
        Checked(display, [&] { same = IsDesktopWindow(display, Window(lastFound_), typeProperty, desktopType); }) &&
        same)
        desktop = Window(lastFound_);
    // Windows may go while the tree is walked.
    if (!desktop)
        Checked(display, [&] {
            desktop = FindDesktop(display, DefaultRootWindow(display), 2, typeProperty, desktopType);
        });
    // The result, found or not, replaces the cache.
    lastFound_ = desktop;
    return desktop;
}

bool DesktopIconsEwmh::ShowWindow(WindowHandle window, int show)
{
    Display* display = LaunchX11Display();
    if (!display || window == kNoWindow)
        return false;
    bool wasVisible = false;
    const bool ok = Checked(display, [&] {
        XWindowAttributes attributes{};
        const bool known = XGetWindowAttributes(display, Window(window), &attributes);
        // wasVisible holds the state before the change; a window whose attributes cannot be read
        // gets neither request.
        wasVisible = known && attributes.map_state == IsViewable;
        if (known && show == kShowHide)
            XWithdrawWindow(display, Window(window), XScreenNumberOfScreen(attributes.screen));
        else if (known)
            XMapWindow(display, Window(window));
    });
    // True only when the window was viewable before and the checked block raised no error.
    return wasVisible && ok;
}

}  // namespace orv::platform
