#include "platform/x11/X11KeyboardPlatform.h"

#include "platform/x11/LaunchX11Display.h"

#include <QWidget>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace orv::platform {

namespace {

int g_errors = 0;
int CountError(Display*, XErrorEvent*)
{
    ++g_errors;
    return 0;
}

// Runs requests that may name a window that is gone without Xlib's default
// handler ending the program; true when none failed.
template <typename Requests>
bool Checked(Display* display, Requests requests)
{
    XSync(display, False);
    g_errors = 0;
    auto* previous = XSetErrorHandler(CountError);
    requests();
    XSync(display, False);
    XSetErrorHandler(previous);
    return g_errors == 0;
}

Atom Intern(Display* display, const char* name) { return XInternAtom(display, name, False); }

unsigned long FirstItem(Display* display, Window window, Atom property, Atom type)
{
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    unsigned long item = 0;
    if (XGetWindowProperty(display, window, property, 0, 1, False, type, &actualType, &format,
                           &count, &after, &data) == Success &&
        data && format == 32 && count > 0)
        item = reinterpret_cast<unsigned long*>(data)[0];
    if (data)
        XFree(data);
    return item;
}

unsigned IndicatorMask(Display* display, const char* name)
{
    int index = -1;
    if (!XkbGetNamedIndicator(display, Intern(display, name), &index, nullptr, nullptr, nullptr) ||
        index < 0 || index >= XkbNumIndicators)
        return 0;
    return 1u << index;
}

bool Viewable(Display* display, Window window)
{
    XWindowAttributes attributes{};
    return Checked(display, [&] { XGetWindowAttributes(display, window, &attributes); }) &&
           attributes.map_state == IsViewable;
}

}  // namespace

LockKeyState X11KeyboardPlatform::LockKeys()
{
    Display* display = LaunchX11Display();
    if (!display)
        return {};
    if (!masksResolved_) {
        numMask_ = IndicatorMask(display, "Num Lock");
        capsMask_ = IndicatorMask(display, "Caps Lock");
        scrollMask_ = IndicatorMask(display, "Scroll Lock");
        masksResolved_ = true;
    }
    unsigned state = 0;
    if (XkbGetIndicatorState(display, XkbUseCoreKbd, &state) != Success)
        return {};
    return {(state & numMask_) != 0, (state & capsMask_) != 0, (state & scrollMask_) != 0};
}

WindowHandle X11KeyboardPlatform::ActiveWindow()
{
    Display* display = LaunchX11Display();
    if (!display)
        return kNoWindow;
    const Window active = FirstItem(display, DefaultRootWindow(display),
                                    Intern(display, "_NET_ACTIVE_WINDOW"), XA_WINDOW);
    // A stale id (the window closed, openbox keeps it), a hidden window or a
    // dock (our own bar) is no window to return to.
    if (active == 0 || !Viewable(display, active))
        return kNoWindow;
    const Atom type = FirstItem(display, active, Intern(display, "_NET_WM_WINDOW_TYPE"), XA_ATOM);
    if (type == Intern(display, "_NET_WM_WINDOW_TYPE_DOCK"))
        return kNoWindow;
    return active;
}

void X11KeyboardPlatform::TakeKeyboard(QWidget* window)
{
    Display* display = LaunchX11Display();
    if (!display || !window || !window->isVisible())
        return;
    // The window manager does not hand the focus to a window that says it
    // takes none, so the bar sets it itself, for as long as the user types.
    const Window id = window->winId();
    Checked(display, [&] { XSetInputFocus(display, id, RevertToParent, CurrentTime); });
}

void X11KeyboardPlatform::ActivateWindow(WindowHandle window)
{
    Display* display = LaunchX11Display();
    if (!display || window == kNoWindow || !Viewable(display, window))
        return;
    // Asked as a pager would (source 2), so the window manager obeys and
    // raises its own idea of the active window along with the focus.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = Intern(display, "_NET_ACTIVE_WINDOW");
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;
    event.xclient.data.l[1] = CurrentTime;
    const Window root = DefaultRootWindow(display);
    XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    Checked(display, [&] { XSetInputFocus(display, window, RevertToParent, CurrentTime); });
}

}  // namespace orv::platform
