#pragma once

#include "platform/HotKeyPlatform.h"

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QObject>

#include <cstdint>
#include <map>
#include <vector>

struct xcb_connection_t;

namespace orv::platform {

// A hot key is a passive key grab on the root window, made once for each
// state of Caps Lock and Num Lock so it fires whatever their state, and for
// every key that carries the combination's key symbol. A grab another client
// holds fails with BadAccess: the variants already made are released and the
// registration is refused. Presses arrive through Qt's native event filter
// and reach their handler from the event loop; holding a combination down
// fires it once, not once per key repeat. After a keyboard-mapping change
// (core MappingNotify, or XKB's new-keyboard and map notifications that a
// layout switch with setxkbmap sends) every registration is grabbed again on
// the keys that now carry its symbol.
class X11HotKeyPlatform final : public QObject,
                                public HotKeyPlatform,
                                private QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // connection and rootWindow: the application's X connection (Qt's, so
    // that presses arrive through its event filter) and screen.
    X11HotKeyPlatform(xcb_connection_t* connection, std::uint32_t rootWindow,
                      Availability availability);
    ~X11HotKeyPlatform() override;

    Availability availability() const override { return availability_; }
    bool RegisterHotKey(std::uint16_t id, unsigned modifiers, unsigned virtualKey,
                        std::function<void()> onPress) override;
    void UnregisterHotKey(std::uint16_t id) override;
    std::uint32_t LatinKeysymOfKey(std::uint32_t nativeKey) const override;

private:
    struct KeyGrab {
        std::uint8_t keycode;
        std::uint16_t modifiers;
    };
    struct Registration {
        unsigned modifiers = 0;   // kMod* values
        unsigned virtualKey = 0;
        std::uint16_t mask = 0;   // X modifier mask without lock bits
        std::vector<std::uint8_t> keycodes;
        std::vector<KeyGrab> grabs;  // empty when the grab was refused
        std::function<void()> onPress;
        std::uint64_t serial = 0;
    };
    struct KeyState {
        bool down = false;
        std::uint32_t lastPress = 0;
        std::uint32_t lastRelease = 0;
    };

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    void LoadKeyboard();
    std::vector<std::uint8_t> KeycodesOf(std::uint32_t keysym) const;
    std::uint16_t MaskOf(unsigned modifiers) const;
    bool GrabKeys(Registration& registration);
    void Ungrab(Registration& registration);
    // The id of the registration a press belongs to; 0 when none.
    std::uint16_t Match(std::uint8_t keycode, std::uint16_t state) const;
    bool IsRepeat(std::uint8_t keycode, std::uint32_t time);
    void Deliver(std::uint16_t id, std::uint64_t serial);
    void SelectKeymapNotifications();
    void ScheduleRegrab();
    void RegrabAll();

    xcb_connection_t* connection_;
    std::uint32_t root_;
    Availability availability_;
    std::uint16_t numLockMask_ = 0;
    std::uint16_t altMask_ = 0;
    // Key symbols of each keycode (min keycode first), from the server.
    std::uint8_t minKeycode_ = 0;
    int symbolsPerKeycode_ = 0;
    std::vector<std::uint32_t> keymap_;
    std::map<std::uint16_t, Registration> registrations_;
    QHash<std::uint8_t, KeyState> keys_;
    std::uint64_t nextSerial_ = 1;
    bool regrabPending_ = false;
    std::uint8_t xkbEventBase_ = 0;  // 0: no XKB on this server
};

}  // namespace orv::platform
