#pragma once

#include "tests/support/PrivateBus.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QThread>

namespace orv::test {

// Fakes of desktop services on a private bus, answering from a thread of
// their own while the code under test waits for their replies. Made before
// the first use of D-Bus in the process: the session bus (and, when asked,
// the system bus) is pointed at the private one, and the process's
// application object is made here.
class FakeServices {
public:
    FakeServices(const char* program, bool alsoSystemBus)
    {
        if (!bus_.Address().isEmpty()) {
            qputenv("DBUS_SESSION_BUS_ADDRESS", bus_.Address());
            if (alsoSystemBus)
                qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus_.Address());
        }
        static int argc = 1;
        static QByteArray name;
        static char* argv[] = {nullptr, nullptr};
        name = program;
        argv[0] = name.data();
        // Lives to the end of the process, as the bus connections do.
        new QCoreApplication(argc, argv);
        thread_.start();
        if (!bus_.Address().isEmpty())
            QDBusConnection::connectToBus(QString::fromUtf8(bus_.Address()), kConnection);
    }
    ~FakeServices()
    {
        QDBusConnection::disconnectFromBus(kConnection);
        thread_.quit();
        thread_.wait();
        qDeleteAll(fakes_);
    }
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    // The fakes' own connection; not connected when the bus did not start.
    static QDBusConnection Connection() { return QDBusConnection(kConnection); }

    // Takes the fake and has it answer from the services' thread.
    template <typename Fake>
    Fake* Add(Fake* fake)
    {
        fake->moveToThread(&thread_);
        fakes_.append(fake);
        return fake;
    }

private:
    static constexpr const char* kConnection = "fakes";
    PrivateBus bus_;
    QThread thread_;
    QList<QObject*> fakes_;
};

}  // namespace orv::test
