#include "platform/x11/X11HotKeyPlatform.h"

#include "platform/VirtualKeys.h"
#include "platform/x11/NativeHotKeyPlatform.h"
#include "platform/x11/XcbScreen.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>

#include <algorithm>
#include <array>

#include <xcb/xcb.h>
// The XKB header names a member "explicit", a C++ keyword.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

namespace orv::platform {

namespace {

constexpr std::uint32_t kNumLockKeysym = 0xff7f;
constexpr std::array<std::uint32_t, 2> kAltKeysyms{0xffe9, 0xffea};  // Alt_L, Alt_R
// Presses of a held key closer together than this are its key repeat.
constexpr std::uint32_t kRepeatGapMs = 1000;
constexpr std::uint16_t kModifierBits = 0xff;

}  // namespace

X11HotKeyPlatform::X11HotKeyPlatform(xcb_connection_t* connection, std::uint32_t rootWindow,
                                     Availability availability)
    : connection_(connection), root_(rootWindow), availability_(availability)
{
    if (connection_ == nullptr) {
        availability_ = Availability::None;
        return;
    }
    LoadKeyboard();
    SelectKeymapNotifications();
    QCoreApplication::instance()->installNativeEventFilter(this);
}

void X11HotKeyPlatform::SelectKeymapNotifications()
{
    // A client that speaks XKB (Qt's connection does) is told of a new
    // keymap, as setxkbmap makes, only by XKB's own events: the core
    // MappingNotify never comes.
    const xcb_query_extension_reply_t* xkb = xcb_get_extension_data(connection_, &xcb_xkb_id);
    if (xkb == nullptr || !xkb->present)
        return;
    // Qt's connection speaks XKB already; saying so again costs no wait.
    xcb_discard_reply(connection_, xcb_xkb_use_extension(connection_, XCB_XKB_MAJOR_VERSION,
                                                         XCB_XKB_MINOR_VERSION)
                                       .sequence);
    xkbEventBase_ = xkb->first_event;
    // Only these two events are touched: the selection is per client and Qt
    // keeps its own (state changes among them).
    constexpr std::uint16_t kEvents =
        XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY;
    constexpr std::uint16_t kMapParts =
        XCB_XKB_MAP_PART_KEY_TYPES | XCB_XKB_MAP_PART_KEY_SYMS | XCB_XKB_MAP_PART_MODIFIER_MAP
        | XCB_XKB_MAP_PART_EXPLICIT_COMPONENTS | XCB_XKB_MAP_PART_KEY_ACTIONS
        | XCB_XKB_MAP_PART_KEY_BEHAVIORS | XCB_XKB_MAP_PART_VIRTUAL_MODS
        | XCB_XKB_MAP_PART_VIRTUAL_MOD_MAP;
    const xcb_xkb_select_events_details_t noDetails{};
    xcb_xkb_select_events(connection_, XCB_XKB_ID_USE_CORE_KBD, kEvents, 0, kEvents, kMapParts,
                          kMapParts, &noDetails);
    xcb_flush(connection_);
}

void X11HotKeyPlatform::ScheduleRegrab()
{
    if (regrabPending_)
        return;
    regrabPending_ = true;
    QMetaObject::invokeMethod(this, [this] { RegrabAll(); }, Qt::QueuedConnection);
}

X11HotKeyPlatform::~X11HotKeyPlatform()
{
    // Without the application its X connection is gone, and with it the grabs.
    if (connection_ == nullptr || QCoreApplication::instance() == nullptr)
        return;
    QCoreApplication::instance()->removeNativeEventFilter(this);
    for (auto& [id, registration] : registrations_)
        Ungrab(registration);
    xcb_flush(connection_);
}

void X11HotKeyPlatform::LoadKeyboard()
{
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    minKeycode_ = setup->min_keycode;
    const int count = setup->max_keycode - setup->min_keycode + 1;
    keymap_.clear();
    symbolsPerKeycode_ = 0;
    const auto mapping = Own(xcb_get_keyboard_mapping_reply(
        connection_, xcb_get_keyboard_mapping(connection_, minKeycode_, std::uint8_t(count)),
        nullptr));
    if (mapping) {
        const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
        keymap_.assign(symbols, symbols + xcb_get_keyboard_mapping_keysyms_length(mapping.get()));
        symbolsPerKeycode_ = mapping->keysyms_per_keycode;
    }

    numLockMask_ = 0;
    altMask_ = 0;
    const auto modifiers = Own(xcb_get_modifier_mapping_reply(
        connection_, xcb_get_modifier_mapping(connection_), nullptr));
    if (!modifiers)
        return;
    const xcb_keycode_t* keycodes = xcb_get_modifier_mapping_keycodes(modifiers.get());
    const int perModifier = modifiers->keycodes_per_modifier;
    const std::vector<std::uint8_t> numLock = KeycodesOf(kNumLockKeysym);
    std::vector<std::uint8_t> alt = KeycodesOf(kAltKeysyms[0]);
    const std::vector<std::uint8_t> altRight = KeycodesOf(kAltKeysyms[1]);
    alt.insert(alt.end(), altRight.begin(), altRight.end());
    const auto has = [](const std::vector<std::uint8_t>& list, std::uint8_t code) {
        return std::find(list.begin(), list.end(), code) != list.end();
    };
    // Shift, Lock and Control are fixed; Num Lock and Alt sit on whichever of
    // Mod1..Mod5 the keyboard mapping gives them.
    for (int modifier = 3; modifier < 8; ++modifier) {
        for (int i = 0; i < perModifier; ++i) {
            const std::uint8_t code = keycodes[modifier * perModifier + i];
            if (code == 0)
                continue;
            if (numLockMask_ == 0 && has(numLock, code))
                numLockMask_ = std::uint16_t(1u << modifier);
            if (altMask_ == 0 && has(alt, code))
                altMask_ = std::uint16_t(1u << modifier);
        }
    }
    if (altMask_ == 0)
        altMask_ = XCB_MOD_MASK_1;
}

std::vector<std::uint8_t> X11HotKeyPlatform::KeycodesOf(std::uint32_t keysym) const
{
    // Keys that carry the symbol unshifted come first and alone: a symbol
    // that is also another key's shifted one ('<' on ',') must not grab it.
    // Symbols found only on a shifted level (the keypad's digits) take those.
    std::vector<std::uint8_t> codes;
    if (symbolsPerKeycode_ == 0)
        return codes;
    const std::size_t keys = keymap_.size() / std::size_t(symbolsPerKeycode_);
    for (int column = 0; column < symbolsPerKeycode_ && codes.empty(); ++column) {
        for (std::size_t key = 0; key < keys; ++key) {
            if (keymap_[key * std::size_t(symbolsPerKeycode_) + std::size_t(column)] == keysym)
                codes.push_back(std::uint8_t(minKeycode_ + key));
        }
    }
    return codes;
}

std::uint32_t X11HotKeyPlatform::LatinKeysymOfKey(std::uint32_t nativeKey) const
{
    if (symbolsPerKeycode_ == 0 || nativeKey < minKeycode_)
        return 0;
    const std::size_t first = std::size_t(nativeKey - minKeycode_) * std::size_t(symbolsPerKeycode_);
    if (first + std::size_t(symbolsPerKeycode_) > keymap_.size())
        return 0;
    // The core map lists a key's symbols group by group (the first two
    // groups' two levels first): the first printable ASCII symbol is the
    // key's Latin meaning, as the grab finds it again by KeycodesOf.
    for (int column = 0; column < symbolsPerKeycode_; ++column) {
        const std::uint32_t keysym = keymap_[first + std::size_t(column)];
        if (keysym > 0x20 && keysym < 0x7f)
            return keysym;
    }
    return 0;
}

std::uint16_t X11HotKeyPlatform::MaskOf(unsigned modifiers) const
{
    std::uint16_t mask = 0;
    if (modifiers & kModShift)
        mask |= XCB_MOD_MASK_SHIFT;
    if (modifiers & kModControl)
        mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers & kModAlt)
        mask |= altMask_;
    return mask;
}

bool X11HotKeyPlatform::RegisterHotKey(std::uint16_t id, unsigned modifiers, unsigned virtualKey,
                                       std::function<void()> onPress)
{
    UnregisterHotKey(id);
    if (connection_ == nullptr)
        return false;
    Registration registration;
    registration.modifiers = modifiers;
    registration.virtualKey = virtualKey;
    registration.onPress = std::move(onPress);
    registration.serial = nextSerial_++;
    // Our own grabs do not conflict in the server's eyes (a client may grab a
    // key twice), so a combination another id holds is refused here.
    for (const auto& [otherId, other] : registrations_) {
        if (!other.grabs.empty() && other.modifiers == modifiers && other.virtualKey == virtualKey)
            return false;
    }
    if (!GrabKeys(registration))
        return false;
    registrations_[id] = std::move(registration);
    return true;
}

void X11HotKeyPlatform::UnregisterHotKey(std::uint16_t id)
{
    const auto it = registrations_.find(id);
    if (it == registrations_.end())
        return;
    Ungrab(it->second);
    xcb_flush(connection_);
    registrations_.erase(it);
}

bool X11HotKeyPlatform::GrabKeys(Registration& registration)
{
    registration.grabs.clear();
    const std::uint32_t keysym = VirtualKeyToKeysym(registration.virtualKey);
    registration.keycodes = keysym == 0 ? std::vector<std::uint8_t>{} : KeycodesOf(keysym);
    registration.mask = MaskOf(registration.modifiers);
    if (registration.keycodes.empty())
        return false;

    std::vector<std::uint16_t> variants{0, XCB_MOD_MASK_LOCK};
    if (numLockMask_ != 0) {
        variants.push_back(numLockMask_);
        variants.push_back(std::uint16_t(numLockMask_ | XCB_MOD_MASK_LOCK));
    }
    std::vector<std::pair<KeyGrab, xcb_void_cookie_t>> requests;
    for (const std::uint8_t keycode : registration.keycodes) {
        for (const std::uint16_t variant : variants) {
            const std::uint16_t mask = registration.mask | variant;
            requests.push_back({{keycode, mask},
                                xcb_grab_key_checked(connection_, 0, root_, mask, keycode,
                                                     XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)});
        }
    }
    bool refused = false;
    for (const auto& [grab, cookie] : requests) {
        if (Own(xcb_request_check(connection_, cookie))) {
            refused = true;  // BadAccess: another client holds it
        } else {
            registration.grabs.push_back(grab);
        }
    }
    if (refused) {
        Ungrab(registration);
        xcb_flush(connection_);
        return false;
    }
    return true;
}

void X11HotKeyPlatform::Ungrab(Registration& registration)
{
    for (const X11HotKeyPlatform::KeyGrab& grab : registration.grabs)
        xcb_ungrab_key(connection_, grab.keycode, root_, grab.modifiers);
    registration.grabs.clear();
}

std::uint16_t X11HotKeyPlatform::Match(std::uint8_t keycode, std::uint16_t state) const
{
    const std::uint16_t pressed =
        state & kModifierBits & std::uint16_t(~(XCB_MOD_MASK_LOCK | numLockMask_));
    for (const auto& [id, registration] : registrations_) {
        if (registration.grabs.empty() || registration.mask != pressed)
            continue;
        const auto& codes = registration.keycodes;
        if (std::find(codes.begin(), codes.end(), keycode) != codes.end())
            return id;
    }
    return 0;
}

bool X11HotKeyPlatform::IsRepeat(std::uint8_t keycode, std::uint32_t time)
{
    KeyState& key = keys_[keycode];
    // Key repeat shows either as presses without releases (detectable auto
    // repeat) or as a release and a press with the same time stamp.
    const bool repeat = (key.down && time - key.lastPress < kRepeatGapMs)
                        || (key.lastRelease != 0 && time == key.lastRelease);
    key.down = true;
    key.lastPress = time;
    return repeat;
}

bool X11HotKeyPlatform::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & ~0x80) {
    case XCB_KEY_PRESS: {
        const auto* press = reinterpret_cast<const xcb_key_press_event_t*>(event);
        if (press->event != root_)
            return false;
        const std::uint16_t id = Match(press->detail, press->state);
        if (id == 0)
            return false;
        if (IsRepeat(press->detail, press->time))
            return true;
        const std::uint64_t serial = registrations_.at(id).serial;
        // The handler may run a modal loop: keep it out of the event filter.
        QMetaObject::invokeMethod(this, [this, id, serial] { Deliver(id, serial); },
                                  Qt::QueuedConnection);
        return true;
    }
    case XCB_KEY_RELEASE: {
        const auto* release = reinterpret_cast<const xcb_key_release_event_t*>(event);
        if (!keys_.contains(release->detail))
            return false;
        // A handler that opened a menu has the keyboard now, and the release
        // goes to the menu: it still ends the press, or the next press would
        // pass for key repeat. Only a release on the root is ours alone.
        KeyState& key = keys_[release->detail];
        key.down = false;
        key.lastRelease = release->time;
        return release->event == root_;
    }
    case XCB_MAPPING_NOTIFY: {
        const auto* mapping = reinterpret_cast<const xcb_mapping_notify_event_t*>(event);
        if (mapping->request != XCB_MAPPING_POINTER)
            ScheduleRegrab();
        return false;  // Qt needs it too
    }
    default:
        if (xkbEventBase_ != 0 && (event->response_type & ~0x80) == xkbEventBase_) {
            // Every XKB event shares one code; the second byte says which.
            const auto* xkb = reinterpret_cast<const xcb_xkb_new_keyboard_notify_event_t*>(event);
            if (xkb->xkbType == XCB_XKB_NEW_KEYBOARD_NOTIFY || xkb->xkbType == XCB_XKB_MAP_NOTIFY)
                ScheduleRegrab();
        }
        return false;  // Qt needs these too
    }
}

void X11HotKeyPlatform::Deliver(std::uint16_t id, std::uint64_t serial)
{
    const auto it = registrations_.find(id);
    if (it == registrations_.end() || it->second.serial != serial || !it->second.onPress)
        return;
    const std::function<void()> onPress = it->second.onPress;
    onPress();
}

void X11HotKeyPlatform::RegrabAll()
{
    regrabPending_ = false;
    for (auto& [id, registration] : registrations_)
        Ungrab(registration);
    LoadKeyboard();
    keys_.clear();
    // A combination that another client took meanwhile stays refused.
    for (auto& [id, registration] : registrations_)
        GrabKeys(registration);
    xcb_flush(connection_);
}

bool IsWaylandSession()
{
    return qEnvironmentVariable("XDG_SESSION_TYPE").compare(QLatin1String("wayland"),
                                                             Qt::CaseInsensitive)
               == 0
           || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

std::unique_ptr<HotKeyPlatform> CreateNativeHotKeyPlatform()
{
    // The default screen's root: where DISPLAY names a screen other than
    // the first, the keys are pressed there.
    const XcbScreen screen = ApplicationXcbScreen();
    if (!screen.connection)
        return nullptr;
    return std::make_unique<X11HotKeyPlatform>(
        screen.connection, screen.root,
        IsWaylandSession() ? HotKeyPlatform::Availability::XClientsOnly
                           : HotKeyPlatform::Availability::Full);
}

}  // namespace orv::platform
