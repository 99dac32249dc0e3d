#pragma once

#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>

namespace orv::platform {

// Modifier values of a system hot-key registration (RegisterHotKey's, added
// together). Stored key combinations use other bits: see VirtualKeys.h.
inline constexpr unsigned kModAlt = 0x1;
inline constexpr unsigned kModControl = 0x2;
inline constexpr unsigned kModShift = 0x4;

// System-wide key combinations: while registered, a press anywhere on the
// desktop, whichever program has the focus, calls the registration's handler
// on the user-interface thread (from the event loop, never from inside the
// call that registered it).
class HotKeyPlatform {
public:
    // How far presses made in other programs reach us.
    enum class Availability {
        Full,          // every program's windows
        XClientsOnly,  // only while an X11 (XWayland) window has the focus
        None,          // registrations are refused
    };

    HotKeyPlatform() = default;
    HotKeyPlatform(const HotKeyPlatform&) = delete;
    HotKeyPlatform& operator=(const HotKeyPlatform&) = delete;
    virtual ~HotKeyPlatform() = default;

    virtual Availability availability() const = 0;

    // A 16-bit identifier in 0xC000..0xFFFF for name, unique among the live
    // atoms of this service; adding a live name again returns the same atom
    // and counts one more reference. 0 when all 16384 are in use.
    std::uint16_t GlobalAddAtom(const QString& name);
    // Drops one reference; the atom dies with its last one.
    void DeleteAtom(std::uint16_t atom);

    // Registers modifiers (kMod* values added together) with the Windows
    // virtual-key code virtualKey under id (an atom, never 0), whatever the
    // state of the lock keys. Registering an id that is registered ends its old registration
    // first. False, with nothing registered, when the combination is held by
    // another program or another id, or cannot be produced by this keyboard.
    virtual bool RegisterHotKey(std::uint16_t id, unsigned modifiers, unsigned virtualKey,
                                std::function<void()> onPress) = 0;
    // Ends the registration of id (nothing when it has none).
    virtual void UnregisterHotKey(std::uint16_t id) = 0;

    // The Latin symbol (a printable ASCII key symbol) that the key with this
    // native code (X: its keycode) carries in the first layout of the
    // keyboard map that has one; 0 when none does. Hot keys name keys by
    // their place on a Latin keyboard, whatever layout is active.
    virtual std::uint32_t LatinKeysymOfKey(std::uint32_t nativeKey) const = 0;

    // True exactly once when availability() is XClientsOnly: the user is to
    // be told, once per run, that hot keys work only in some programs.
    bool TakeLimitedSessionNotice()
    {
        if (noticeTaken_ || availability() != Availability::XClientsOnly)
            return false;
        noticeTaken_ = true;
        return true;
    }

private:
    struct Atom {
        QString name;
        int references = 0;
    };
    QHash<std::uint16_t, Atom> atoms_;
    QHash<QString, std::uint16_t> atomByName_;
    std::uint16_t nextAtom_ = kFirstAtom;
    static constexpr std::uint16_t kFirstAtom = 0xC000;
    bool noticeTaken_ = false;
};

inline std::uint16_t HotKeyPlatform::GlobalAddAtom(const QString& name)
{
    if (const auto known = atomByName_.constFind(name); known != atomByName_.constEnd()) {
        ++atoms_[*known].references;
        return *known;
    }
    constexpr int kAtomCount = 0x10000 - kFirstAtom;
    if (atoms_.size() >= kAtomCount)
        return 0;
    // Hand out atoms round the range so a dead one is not reused at once.
    while (atoms_.contains(nextAtom_))
        nextAtom_ = nextAtom_ == 0xFFFF ? kFirstAtom : std::uint16_t(nextAtom_ + 1);
    const std::uint16_t atom = nextAtom_;
    nextAtom_ = nextAtom_ == 0xFFFF ? kFirstAtom : std::uint16_t(nextAtom_ + 1);
    atoms_.insert(atom, Atom{name, 1});
    atomByName_.insert(name, atom);
    return atom;
}

inline void HotKeyPlatform::DeleteAtom(std::uint16_t atom)
{
    auto it = atoms_.find(atom);
    if (it != atoms_.end() && --it->references <= 0) {
        atomByName_.remove(it->name);
        atoms_.erase(it);
    }
}

}  // namespace orv::platform
