#include "platform/x11/X11KeyboardPlatform.h"

#include "platform/x11/LaunchX11Display.h"

#include <QCoreApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

// After the toolkit headers: Xlib defines macros they use as names.
#include "platform/x11/XlibRequests.h"

namespace orv::platform {

namespace {

// An XKB IndicatorStateNotify event as it comes over the wire (xcb's xkb.h
// cannot be included from C++: it names a member "explicit").
struct IndicatorStateNotify {
    quint8 responseType;
    quint8 xkbType;
    quint16 sequence;
    quint32 time;
    quint8 deviceId;
    quint8 pad0[3];
    quint32 state;
    quint32 stateChanged;
    quint8 pad1[12];
};
static_assert(sizeof(IndicatorStateNotify) == 32);

unsigned IndicatorMask(Display* display, const char* name)
{
    int index = -1;
    if (!XkbGetNamedIndicator(display, Intern(display, name), &index, nullptr, nullptr, nullptr) ||
        index < 0 || index >= XkbNumIndicators)
        return 0;
    return 1u << index;
}

}  // namespace

X11KeyboardPlatform::~X11KeyboardPlatform()
{
    if (watching_ && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void X11KeyboardPlatform::ResolveMasks()
{
    Display* display = LaunchX11Display();
    if (masksResolved_ || !display)
        return;
    numMask_ = IndicatorMask(display, "Num Lock");
    capsMask_ = IndicatorMask(display, "Caps Lock");
    scrollMask_ = IndicatorMask(display, "Scroll Lock");
    masksResolved_ = true;
}

LockKeyState X11KeyboardPlatform::FromIndicators(unsigned state) const
{
    return {(state & numMask_) != 0, (state & capsMask_) != 0, (state & scrollMask_) != 0};
}

LockKeyState X11KeyboardPlatform::LockKeys()
{
    if (watching_)
        return FromIndicators(indicators_);
    Display* display = LaunchX11Display();
    if (!display)
        return {};
    ResolveMasks();
    unsigned state = 0;
    if (XkbGetIndicatorState(display, XkbUseCoreKbd, &state) != Success)
        return {};
    return FromIndicators(state);
}

bool X11KeyboardPlatform::WatchLockKeys(std::function<void()> changed)
{
    changed_ = std::move(changed);
    Display* display = LaunchX11Display();
    if (watching_ || !display)
        return watching_;
    int opcode = 0, errorBase = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    if (!XkbQueryExtension(display, &opcode, &xkbEventBase_, &errorBase, &major, &minor))
        return false;
    ResolveMasks();
    // Only the indicator events are added to what the toolkit selected.
    XkbSelectEvents(display, XkbUseCoreKbd, XkbIndicatorStateNotifyMask, XkbIndicatorStateNotifyMask);
    if (XkbGetIndicatorState(display, XkbUseCoreKbd, &indicators_) != Success)
        indicators_ = 0;
    QCoreApplication::instance()->installNativeEventFilter(this);
    watching_ = true;
    return true;
}

bool X11KeyboardPlatform::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != xkbEventBase_ || event->pad0 != XkbIndicatorStateNotify)
        return false;
    const auto* notify = static_cast<const IndicatorStateNotify*>(message);
    if (notify->state != indicators_) {
        indicators_ = notify->state;
        if (changed_)
            changed_();
    }
    return false;  // the toolkit sees its XKB events as ever
}

WindowHandle X11KeyboardPlatform::ActiveWindow()
{
    Display* display = LaunchX11Display();
    if (!display)
        return kNoWindow;
    return ActiveUserWindow(display);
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
    if (!display)
        return;
    if (window == kNoWindow || !Viewable(display, window)) {
        XSetInputFocus(display, PointerRoot, RevertToPointerRoot, CurrentTime);
        XFlush(display);
        return;
    }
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
