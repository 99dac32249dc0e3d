// The running bar as a screen reader meets it: the program started with
// accessibility on, on a private session bus with the desktop's
// accessibility bus, and its tree read back over that bus (AT-SPI), as an
// assistive program reads it.
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

namespace orv {
namespace {

constexpr int kWaitMs = 15000;
const QString kRoot = QStringLiteral("/org/a11y/atspi/accessible/root");
const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");

struct Node {
    QString role;
    QString name;
    QString description;
};

class AtSpiClient {
public:
    explicit AtSpiClient(const QDBusConnection& bus) : bus_(bus) {}

    // Every object below the application that bus name serves.
    QList<Node> Tree(const QString& service)
    {
        QList<Node> nodes;
        Walk(service, kRoot, nodes, 0);
        return nodes;
    }

    QString Property(const QString& service, const QString& path, const QString& name)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(
            service, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        call << kAccessible << name;
        const QDBusMessage reply = bus_.call(call, QDBus::Block, 5000);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        return reply.arguments().first().value<QDBusVariant>().variant().toString();
    }

private:
    QVariant Call(const QString& service, const QString& path, const QString& method)
    {
        const QDBusMessage reply = bus_.call(
            QDBusMessage::createMethodCall(service, path, kAccessible, method), QDBus::Block, 5000);
        return reply.arguments().value(0);
    }

    void Walk(const QString& service, const QString& path, QList<Node>& nodes, int depth)
    {
        if (depth > 30)
            return;
        if (path != kRoot) {
            nodes.append({Call(service, path, QStringLiteral("GetRoleName")).toString(),
                          Property(service, path, QStringLiteral("Name")),
                          Property(service, path, QStringLiteral("Description"))});
        }
        const QVariant children = Call(service, path, QStringLiteral("GetChildren"));
        const auto argument = children.value<QDBusArgument>();
        QList<std::pair<QString, QString>> references;
        argument.beginArray();
        while (!argument.atEnd()) {
            QString childService;
            QDBusObjectPath childPath;
            argument.beginStructure();
            argument >> childService >> childPath;
            argument.endStructure();
            references.append({childService, childPath.path()});
        }
        argument.endArray();
        for (const auto& [childService, childPath] : references)
            Walk(childService, childPath, nodes, depth + 1);
    }

    QDBusConnection bus_;
};

class BarScreenReaderX11Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs an X server";
        if (QStandardPaths::findExecutable("dbus-daemon").isEmpty())
            GTEST_SKIP() << "needs dbus-daemon";
        ASSERT_TRUE(dir.isValid() && runtime.isValid());
        const QString bin = qEnvironmentVariable("ORV_BIN_DIR");
        const QString program = dir.filePath("orvane");
        ASSERT_TRUE(QFile::copy(bin + "/orvane", program));
        const passwd* entry = getpwuid(geteuid());
        QFile base(dir.filePath(QStringLiteral("orv_base_%1.dat").arg(entry->pw_name)));
        ASSERT_TRUE(base.open(QIODevice::WriteOnly));
        base.write("[GROUPS]\nGROUPSVALUE=2\nGROUP1SHORTCUTS=3\n[GROUP1]\nGROUPNAME=Tools\n"
                   "SHORTCUT1NAME=Terminal\nSHORTCUT1FILE=/bin/true\nSHORTCUT2TYPE=SEPARATOR\n"
                   "SHORTCUT3NAME=News\nSHORTCUT3TYPE=URL\nSHORTCUT3URL=https://news.example\n"
                   "[GROUP2]\nGROUPNAME=Games\n");
        base.close();

        // A session bus of the test's own; it starts the accessibility bus
        // when asked for it.
        daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        ASSERT_TRUE(daemon.waitForReadyRead(kWaitMs));
        address = QString::fromLocal8Bit(daemon.readLine()).trimmed();
        ASSERT_FALSE(address.isEmpty());

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        environment.insert("DBUS_SESSION_BUS_ADDRESS", address);
        environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        environment.remove("QT_QPA_PLATFORM");
        bar.setProcessEnvironment(environment);
        bar.start(program, {});
        ASSERT_TRUE(bar.waitForStarted());
    }

    void TearDown() override
    {
        for (QProcess* process : {&bar, &daemon}) {
            if (process->state() == QProcess::NotRunning)
                continue;
            process->terminate();
            if (!process->waitForFinished(5000))
                process->kill();
            process->waitForFinished();
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("orv-a11y"));
        QDBusConnection::disconnectFromBus(QStringLiteral("orv-session"));
    }

    QTemporaryDir dir;
    QTemporaryDir runtime;
    QProcess daemon;
    QProcess bar;
    QString address;
};

TEST_F(BarScreenReaderX11Test, EveryButtonOfTheRunningBarIsNamed)
{
    QDBusConnection session = QDBusConnection::connectToBus(address, QStringLiteral("orv-session"));
    ASSERT_TRUE(session.isConnected());
    const QDBusMessage reply = session.call(
        QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"),
        QDBus::Block, kWaitMs);
    const QString a11yAddress = reply.arguments().value(0).toString();
    ASSERT_FALSE(a11yAddress.isEmpty()) << reply.errorMessage().toStdString();
    QDBusConnection a11y = QDBusConnection::connectToBus(a11yAddress, QStringLiteral("orv-a11y"));
    ASSERT_TRUE(a11y.isConnected());
    AtSpiClient client(a11y);

    // The bar joins the accessibility bus as it starts; its tree is whole
    // once its buttons are there.
    QList<Node> tree;
    QElapsedTimer clock;
    clock.start();
    const auto hasButton = [&](const QString& name) {
        return std::any_of(tree.cbegin(), tree.cend(), [&](const Node& n) { return n.name == name; });
    };
    while (clock.elapsed() < kWaitMs && !(hasButton("Terminal") && hasButton("Games"))) {
        QThread::msleep(200);
        tree.clear();
        const QDBusMessage names = a11y.call(QDBusMessage::createMethodCall(
            "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "ListNames"));
        for (const QString& service : names.arguments().value(0).toStringList()) {
            if (service.startsWith(':') && client.Property(service, kRoot, "Name") == "Orvane")
                tree += client.Tree(service);
        }
    }
    const auto find = [&](const QString& name) -> const Node* {
        for (const Node& node : tree)
            if (node.name == name)
                return &node;
        return nullptr;
    };
    struct Expected {
        const char* name;
        const char* description;
    } const expected[] = {
        {"Tools", "Group: shows its shortcuts on the bar"},
        {"Games", "Group: shows its shortcuts on the bar"},
        {"Terminal", "Opens /bin/true"},
        {"News", "Opens https://news.example"},
    };
    for (const Expected& e : expected) {
        const Node* node = find(e.name);
        ASSERT_NE(node, nullptr) << e.name;
        EXPECT_EQ(node->description, e.description) << e.name;
        EXPECT_TRUE(node->role.contains("button")) << e.name << " is a " << node->role.toStdString();
    }
    int buttons = 0;
    for (const Node& node : tree) {
        if (!node.role.contains("button"))
            continue;
        ++buttons;
        EXPECT_FALSE(node.name.isEmpty()) << "an unnamed " << node.role.toStdString();
    }
    // Two groups, the divider pair, three shortcuts and the two arrows.
    EXPECT_GE(buttons, 9);
}

}  // namespace
}  // namespace orv
