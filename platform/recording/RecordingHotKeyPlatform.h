#pragma once

#include "platform/HotKeyPlatform.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <map>

namespace orv::platform {

// Hot keys for tests: keeps the registrations, lets a test press a
// combination and makes chosen combinations taken by "another program".
// Presses are delivered like the real ones: one press of a combination
// reaches the one registration that holds it.
class RecordingHotKeyPlatform final : public HotKeyPlatform {
public:
    struct Registration {
        std::uint16_t id;
        unsigned modifiers;
        unsigned virtualKey;
        bool operator==(const Registration&) const = default;
    };
    enum class Call { Register, Unregister };
    struct Event {
        Call call;
        std::uint16_t id;
        unsigned modifiers;  // 0 for Unregister
        unsigned virtualKey;
        bool accepted;
        bool operator==(const Event&) const = default;
    };

    explicit RecordingHotKeyPlatform(Availability availability = Availability::Full)
        : availability_(availability)
    {
    }

    Availability availability() const override { return availability_; }
    bool RegisterHotKey(std::uint16_t id, unsigned modifiers, unsigned virtualKey,
                        std::function<void()> onPress) override;
    void UnregisterHotKey(std::uint16_t id) override;
    std::uint32_t LatinKeysymOfKey(std::uint32_t nativeKey) const override
    {
        return latinKeys_.value(nativeKey, 0);
    }
    // The key with this native code carries the Latin symbol keysym.
    void SetLatinKey(std::uint32_t nativeKey, std::uint32_t keysym) { latinKeys_.insert(nativeKey, keysym); }

    // Another program holds this combination from now on.
    void Refuse(unsigned modifiers, unsigned virtualKey);
    // A press of the combination: calls the handler of the registration that
    // holds it, if any; true when one was called.
    bool Press(unsigned modifiers, unsigned virtualKey);

    // Live registrations, in registration order.
    QList<Registration> Registrations() const;
    // Every register and unregister call, in order.
    const QList<Event>& Events() const { return events_; }
    void ClearEvents() { events_.clear(); }

private:
    struct Live {
        Registration registration;
        std::function<void()> onPress;
        int order;
    };
    Availability availability_;
    std::map<std::uint16_t, Live> live_;
    QSet<QPair<unsigned, unsigned>> refused_;
    QList<Event> events_;
    QHash<std::uint32_t, std::uint32_t> latinKeys_;
    int nextOrder_ = 0;
};

}  // namespace orv::platform
