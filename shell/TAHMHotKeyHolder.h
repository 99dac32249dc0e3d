#pragma once

#include <QObject>
#include <QString>
#include <Qt>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace orv::platform {
class HotKeyPlatform;
}

namespace orv {

class TAHMHotKeyHolder;
class TAHMHotKeys;

// One system-wide key combination with its handler. Registered with the
// system exactly while it is active and its combination is not 0.
class TAHMHotKey {
public:
    // (item, key code, modifiers among Shift, Ctrl, Alt)
    using KeyDownHandler =
        std::function<void(TAHMHotKey& item, unsigned key, Qt::KeyboardModifiers modifiers)>;

    TAHMHotKey(const TAHMHotKey&) = delete;
    TAHMHotKey& operator=(const TAHMHotKey&) = delete;
    // Releases the registration and the identifier.
    ~TAHMHotKey();

    std::uint16_t GlobalKey() const { return globalKey_; }
    // Releases the old combination before it registers the new one. Setting
    // the current value registers nothing more while it is held, and asks
    // again for one the system refused.
    void SetGlobalKey(std::uint16_t combination);
    bool Active() const { return active_; }
    void SetActive(bool active);
    // True while the system holds the registration (false when it refused
    // the combination: the item then never fires).
    bool Registered() const { return registered_; }

    KeyDownHandler OnKeyDown;

    std::uint16_t Identifier() const { return id_; }
    TAHMHotKeys& Collection() const { return collection_; }
    TAHMHotKeyHolder& Holder() const;

    // Takes other's combination, then its Active, then its handler.
    void Assign(const TAHMHotKey& other);

private:
    friend class TAHMHotKeys;
    explicit TAHMHotKey(TAHMHotKeys& collection);
    void Register();
    void Unregister();
    void Pressed();

    TAHMHotKeys& collection_;
    std::uint16_t globalKey_ = 0;
    bool active_ = true;
    bool registered_ = false;
    std::uint16_t id_ = 0;
    // Shared with pending press deliveries, which must not reach a dead item.
    std::shared_ptr<bool> alive_;
};

// The holder's items in order, addressed from 0.
class TAHMHotKeys {
public:
    TAHMHotKeys(const TAHMHotKeys&) = delete;
    TAHMHotKeys& operator=(const TAHMHotKeys&) = delete;
    ~TAHMHotKeys();

    TAHMHotKey* Add();
    TAHMHotKey* Item(int index) const { return items_.at(std::size_t(index)).get(); }
    int Count() const { return int(items_.size()); }
    // Destroys every item, ending all their registrations.
    void Clear();

    TAHMHotKeyHolder& Owner() const { return owner_; }

private:
    friend class TAHMHotKeyHolder;
    explicit TAHMHotKeys(TAHMHotKeyHolder& owner) : owner_(owner) {}

    TAHMHotKeyHolder& owner_;
    std::vector<std::unique_ptr<TAHMHotKey>> items_;
};

// The component that makes key combinations work system-wide. Without a
// platform (a session with no global hot keys) items keep their
// combinations and never fire.
class TAHMHotKeyHolder : public QObject {
    Q_OBJECT
public:
    // How the holder reaches the user; the defaults are message boxes titled
    // "Orvane". error: a handler's failure; notice: said once per run when
    // the session limits hot keys to some programs.
    struct Messages {
        std::function<void(const QString& text)> error;
        std::function<void(const QString& text)> notice;
    };

    TAHMHotKeyHolder(platform::HotKeyPlatform* platform, QObject* owner);
    ~TAHMHotKeyHolder() override;

    TAHMHotKeys& GlobalKeys() { return *globalKeys_; }
    const TAHMHotKeys& GlobalKeys() const { return *globalKeys_; }
    // Replaces the items by copies of source's, item by item.
    void SetGlobalKeys(const TAHMHotKeys& source);

    // Called after an item's own handler, for items that have one.
    TAHMHotKey::KeyDownHandler OnKeyDown;

    void SetMessages(Messages messages);
    platform::HotKeyPlatform* Platform() const { return platform_; }

    // The text shown when a session's hot keys only see some programs.
    static QString LimitedSessionText();

private:
    friend class TAHMHotKey;
    void ReportError(const QString& text) const;
    void NoticeLimitedSession();

    platform::HotKeyPlatform* platform_;
    Messages messages_;
    std::unique_ptr<TAHMHotKeys> globalKeys_;
};

}  // namespace orv
