#pragma once

#include "platform/LaunchPower.h"

namespace orv::platform {

// Ending the machine's run or the session. Unforced shutdown and restart,
// and every log-off, go to the desktop's session manager, which lets the
// programs save their work or refuse (its refusal stands); logind does it
// when no session manager runs, and for the forced flag (kEwxForce), which
// does not ask the programs. Hibernation goes to logind. logind lets the
// user authorise a request (interactive). Flags: kEwxReboot restarts,
// kEwxShutdown or kEwxPowerOff power off, kEwxLogOff (0) logs off.
class PowerLogind final : public PowerPlatform {
public:
    std::optional<SystemFailure> ExitWindowsEx(quint32 flags, quint32 reason) override;
    void Hibernate() override;

private:
    std::optional<SystemFailure> LogOff();
};

}  // namespace orv::platform
