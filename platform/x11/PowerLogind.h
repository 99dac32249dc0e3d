#pragma once

#include "platform/LaunchPower.h"

namespace orv::platform {

// Shut down, restart and hibernate through systemd-logind; log off through
// the desktop's session manager (its refusal stands), else, when none runs,
// by ending the logind session.
// Flags: kEwxReboot restarts, kEwxShutdown or kEwxPowerOff power off,
// kEwxLogOff (0) logs off. logind lets the user authorise the request
// (interactive) and never asks programs to close, so kEwxForce changes
// nothing here.
class PowerLogind final : public PowerPlatform {
public:
    std::optional<SystemFailure> ExitWindowsEx(quint32 flags, quint32 reason) override;
    void Hibernate() override;

private:
    std::optional<SystemFailure> LogOff();
};

}  // namespace orv::platform
