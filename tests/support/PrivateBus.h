#pragma once

#include <QByteArray>
#include <QProcess>

namespace orv::test {

// A D-Bus daemon of the test's own, so fake services never meet the
// machine's real ones. Ends with the object.
class PrivateBus {
public:
    PrivateBus()
    {
        daemon_.start("dbus-daemon", {"--session", "--print-address", "--nofork"});
        if (daemon_.waitForReadyRead(10000))
            address_ = daemon_.readLine().trimmed();
    }
    ~PrivateBus()
    {
        daemon_.kill();
        daemon_.waitForFinished();
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // Empty when the daemon did not start.
    const QByteArray& Address() const { return address_; }

private:
    QProcess daemon_;
    QByteArray address_;
};

}  // namespace orv::test
