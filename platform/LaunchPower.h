#pragma once

#include <QString>

#include <optional>

namespace orv::platform {

// ExitWindowsEx flags.
inline constexpr quint32 kEwxLogOff = 0;
inline constexpr quint32 kEwxShutdown = 1;
inline constexpr quint32 kEwxReboot = 2;
inline constexpr quint32 kEwxForce = 4;
inline constexpr quint32 kEwxPowerOff = 8;
// Shutdown reason: major reason "application".
inline constexpr quint32 kShutdownReasonApplication = 0x00040000;

// Why the system refused: its error code and its own description.
struct SystemFailure {
    int code = 0;
    QString description;
    bool operator==(const SystemFailure&) const = default;
};

// Ending the session or the machine's run.
class PowerPlatform {
public:
    PowerPlatform() = default;
    PowerPlatform(const PowerPlatform&) = delete;
    PowerPlatform& operator=(const PowerPlatform&) = delete;
    virtual ~PowerPlatform() = default;

    // Shuts down, restarts (kEwx* flags) or, with flags kEwxLogOff, logs the
    // user off, with the rights that takes; nullopt when the system took the
    // request, otherwise why it refused.
    virtual std::optional<SystemFailure> ExitWindowsEx(quint32 flags, quint32 reason) = 0;
    // Suspends the machine to disk; failures are not reported.
    virtual void Hibernate() = 0;
};

}  // namespace orv::platform
