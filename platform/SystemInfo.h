#pragma once

#include <QString>

namespace orv::platform {

// Who runs the program and from where.
class SystemInfo {
public:
    SystemInfo() = default;
    SystemInfo(const SystemInfo&) = delete;
    SystemInfo& operator=(const SystemInfo&) = delete;
    virtual ~SystemInfo() = default;

    // The login name (GetUserNameA); empty when it cannot be had.
    virtual QString GetUserName() const = 0;
    // The folder that holds the program's executable, without a trailing slash.
    virtual QString ProgramDir() const = 0;
};

// The running process's answers: the login name from the password database
// (the environment's USER when that has no entry), the executable's folder
// from /proc/self/exe.
class PosixSystemInfo final : public SystemInfo {
public:
    QString GetUserName() const override;
    QString ProgramDir() const override;
};

}  // namespace orv::platform
