#include "platform/x11/TextSendXTest.h"

#include "platform/x11/LaunchX11Display.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>

#include <unistd.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

// After the toolkit headers: Xlib defines macros they use as names.
#include "platform/x11/XlibRequests.h"

namespace orv::platform {

namespace {

constexpr unsigned kHeldModifiers = ShiftMask | ControlMask | Mod1Mask | Mod4Mask | Mod5Mask;
constexpr int kModifierWaitMs = 2000;

KeySym KeySymOf(char32_t character)
{
    switch (character) {
    case U'\n':
    case U'\r': return XK_Return;
    case U'\t': return XK_Tab;
    case U'\b': return XK_BackSpace;
    case U'\x1b': return XK_Escape;
    default: break;
    }
    if ((character >= 0x20 && character <= 0x7E) || (character >= 0xA0 && character <= 0xFF))
        return character;
    return 0x01000000 | character;
}

constexpr int kRestoreDelayMs = 1000;
constexpr int kModifierPollMs = 20;

bool ModifiersHeld(Display* display)
{
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned mask = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &x, &y,
                  &mask);
    return mask & kHeldModifiers;
}

// Waits up to kModifierWaitMs for the user to let go of the modifiers (those
// of the hot key that started the send, say); false when they stay down.
// The event loop runs meanwhile, so the bar repaints and its hot keys and
// timers go on; without one on this thread (a batch launch) it sleeps.
bool WaitForReleasedModifiers(Display* display)
{
    if (!ModifiersHeld(display))
        return true;
    QElapsedTimer waited;
    waited.start();
    const auto* app = QCoreApplication::instance();
    if (app == nullptr || app->thread() != QThread::currentThread()) {
        while (ModifiersHeld(display)) {
            if (waited.elapsed() > kModifierWaitMs)
                return false;
            QThread::msleep(kModifierPollMs);
        }
        return true;
    }
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!ModifiersHeld(display) || waited.elapsed() > kModifierWaitMs)
            loop.quit();
    });
    poll.start(kModifierPollMs);
    loop.exec();
    return !ModifiersHeld(display);
}

}  // namespace

TextSendXTest::TextSendXTest()
{
    restoreTimer_.setSingleShot(true);
    restoreTimer_.setInterval(kRestoreDelayMs);
    QObject::connect(&restoreTimer_, &QTimer::timeout, [this] { RestoreLentKeys(); });
}

TextSendXTest::~TextSendXTest()
{
    // Ending right after a send (a batch launch): give the target a moment
    // to read its last keys before their symbols go.
    if (!lent_.isEmpty())
        QThread::msleep(200);
    RestoreLentKeys();
    if (keymap_)
        XkbFreeKeyboard(keymap_, 0, True);
}

WindowHandle TextSendXTest::GetForegroundWindow()
{
    Display* display = LaunchX11Display();
    if (!display)
        return kNoWindow;
    return ActiveUserWindow(display);
}

InputThreadId TextSendXTest::GetWindowThreadProcessId(WindowHandle window) { return window; }

InputThreadId TextSendXTest::GetCurrentThreadId() { return InputThreadId(::getpid()); }

bool TextSendXTest::AttachThreadInput(InputThreadId own, InputThreadId other, bool attach)
{
    Q_UNUSED(own);
    Q_UNUSED(other);
    Display* display = LaunchX11Display();
    if (!display)
        return false;
    if (!attach) {
        if (keymap_)
            XkbFreeKeyboard(keymap_, 0, True);
        keymap_ = nullptr;
        // Queued behind the keystrokes: the target reads them all first.
        if (capsLockLifted_)
            XkbLockModifiers(display, XkbUseCoreKbd, LockMask, LockMask);
        capsLockLifted_ = false;
        XSync(display, False);
        return true;
    }
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor))
        return false;
    if (!WaitForReleasedModifiers(display))
        return false;
    // Read afresh: the user may have switched layouts since the last send.
    if (keymap_)
        XkbFreeKeyboard(keymap_, 0, True);
    keymap_ = XkbGetMap(display, XkbKeySymsMask | XkbKeyTypesMask, XkbUseCoreKbd);
    XkbStateRec state{};
    XkbGetState(display, XkbUseCoreKbd, &state);
    group_ = state.group;
    // Caps Lock acts in the target, which upper-cases any symbol of a key
    // whose type does not take Lock into account (a lent key's, or one of a
    // layout's): the text is typed with it lifted, and it is put back.
    capsLockLifted_ = state.locked_mods & LockMask;
    if (capsLockLifted_)
        XkbLockModifiers(display, XkbUseCoreKbd, LockMask, 0);
    return keymap_ != nullptr;
}

WindowHandle TextSendXTest::GetFocus()
{
    Display* display = LaunchX11Display();
    if (!display)
        return kNoWindow;
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    return focus;
}

quint32 TextSendXTest::OemKeyScan(char32_t character)
{
    Display* display = LaunchX11Display();
    if (!display || !keymap_)
        return kKeyScanNoKey;
    const KeySym wanted = KeySymOf(character);
    if (lent_.contains(wanted))
        return LendKeycode(wanted);
    for (int keycode = keymap_->min_key_code; keycode <= keymap_->max_key_code; ++keycode) {
        const int groups = XkbKeyNumGroups(keymap_, keycode);
        if (groups == 0)
            continue;
        const int group = group_ < groups ? group_ : 0;
        const int width = XkbKeyGroupWidth(keymap_, keycode, group);
        for (int level = 0; level < 2 && level < width; ++level) {
            if (XkbKeySymEntry(keymap_, keycode, level, group) != wanted)
                continue;
            return quint32(keycode) | (level == 1 ? kKeyScanShift : 0);
        }
    }
    return LendKeycode(wanted);
}

quint32 TextSendXTest::LendKeycode(unsigned long keysym)
{
    Display* display = LaunchX11Display();
    restoreTimer_.start();
    if (const auto lent = lent_.constFind(keysym); lent != lent_.cend())
        return quint32(*lent);
    const int first = keymap_->min_key_code;
    const int count = keymap_->max_key_code - first + 1;
    int perKeycode = 0;
    KeySym* map = XGetKeyboardMapping(display, KeyCode(first), count, &perKeycode);
    int spare = 0;
    for (int keycode = keymap_->max_key_code; keycode >= first && map && !spare; --keycode) {
        bool empty = !lent_.values().contains(keycode);
        for (int i = 0; i < perKeycode && empty; ++i)
            empty = map[(keycode - first) * perKeycode + i] == NoSymbol;
        if (empty)
            spare = keycode;
    }
    if (map)
        XFree(map);
    if (!spare)
        return kKeyScanNoKey;
    KeySym symbols[2] = {keysym, keysym};
    XChangeKeyboardMapping(display, spare, 2, symbols, 1);
    XSync(display, False);
    lent_.insert(keysym, spare);
    return quint32(spare);
}

quint32 TextSendXTest::MapVirtualKey(quint32 key, quint32 mapType)
{
    Q_UNUSED(mapType);
    Display* display = LaunchX11Display();
    if (!display)
        return 0;
    if (key == kVkShift)
        return XKeysymToKeycode(display, XK_Shift_L);
    if (key == kVkControl)
        return XKeysymToKeycode(display, XK_Control_L);
    return 0;
}

void TextSendXTest::SendMessage(WindowHandle window, quint32 message, quint64 wParam,
                                quint64 lParam)
{
    Q_UNUSED(window);
    Display* display = LaunchX11Display();
    if (!display)
        return;
    const auto keycode = unsigned((lParam >> 16) & 0xFF);
    if (keycode == 0)
        return;
    if (message == kWmKeyDown && (wParam == kVkShift || wParam == kVkControl) &&
        keycode == MapVirtualKey(quint32(wParam), 0)) {
        const bool release = lParam & 0x80000000ULL;
        XTestFakeKeyEvent(display, keycode, release ? False : True, CurrentTime);
    } else if (message == kWmKeyDown) {
        XTestFakeKeyEvent(display, keycode, True, CurrentTime);
    } else if (message == kWmKeyUp) {
        XTestFakeKeyEvent(display, keycode, False, CurrentTime);
    }
    XSync(display, False);
}

void TextSendXTest::RestoreLentKeys()
{
    restoreTimer_.stop();
    Display* display = LaunchX11Display();
    if (display) {
        for (const int keycode : std::as_const(lent_)) {
            KeySym none[2] = {NoSymbol, NoSymbol};
            XChangeKeyboardMapping(display, keycode, 2, none, 1);
        }
        if (!lent_.isEmpty())
            XSync(display, False);
    }
    lent_.clear();
}

}  // namespace orv::platform
