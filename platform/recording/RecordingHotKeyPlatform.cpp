/*
 * Simulates the system hot-key table for tests. live_ maps each id to its registration, handler
 * and sequence number; events_ logs every register and unregister call with its outcome; refused_
 * lists combinations held elsewhere. RegisterHotKey drops any earlier registration of the same id
 * before checking for conflicts, so re-registering an id with its own combination succeeds.
 */
#include "platform/recording/RecordingHotKeyPlatform.h"

#include <algorithm>

namespace orv::platform {

bool RecordingHotKeyPlatform::RegisterHotKey(std::uint16_t id, unsigned modifiers,
                                             unsigned virtualKey, std::function<void()> onPress)
{
    live_.erase(id);
    const bool held = std::any_of(live_.begin(), live_.end(), [&](const auto& entry) {
        const Registration& other = entry.second.registration;
        return other.modifiers == modifiers && other.virtualKey == virtualKey;
    });
    // Accepted only when hot keys are available, the key is nonzero, no other id holds the
    // combination and it is not refused; a refusal is still logged and the id's old registration
    // is already gone.
    const bool accepted = availability_ != Availability::None && virtualKey != 0 && !held
                          && !refused_.contains({modifiers, virtualKey});
    events_.append({Call::Register, id, modifiers, virtualKey, accepted});
    if (accepted)
        live_[id] = Live{{id, modifiers, virtualKey}, std::move(onPress), nextOrder_++};
    return accepted;
}

void RecordingHotKeyPlatform::UnregisterHotKey(std::uint16_t id)
{
    const auto it = live_.find(id);
    events_.append({Call::Unregister, id, 0, it == live_.end() ? 0 : it->second.registration.virtualKey,
                    it != live_.end()});
    if (it != live_.end())
        live_.erase(it);
}

void RecordingHotKeyPlatform::Refuse(unsigned modifiers, unsigned virtualKey)
{
    refused_.insert({modifiers, virtualKey});
}

bool RecordingHotKeyPlatform::Press(unsigned modifiers, unsigned virtualKey)
{
    for (const auto& [id, live] : live_) {
        if (live.registration.modifiers == modifiers && live.registration.virtualKey == virtualKey) {
            // The handler is copied before the call, so it may unregister its own id and erase
            // this entry.
            const std::function<void()> onPress = live.onPress;
            onPress();
            return true;
        }
    }
    return false;
}

QList<RecordingHotKeyPlatform::Registration> RecordingHotKeyPlatform::Registrations() const
{
    std::vector<const Live*> ordered;
    for (const auto& entry : live_)
        ordered.push_back(&entry.second);
    // The map orders by id; sorting by order gives registration order, and a re-registered id
    // moves to the end.
    std::sort(ordered.begin(), ordered.end(),
              [](const Live* a, const Live* b) { return a->order < b->order; });
    QList<Registration> result;
    for (const Live* live : ordered)
        result.append(live->registration);
    return result;
}

}  // namespace orv::platform
