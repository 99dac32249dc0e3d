// The running bar as a screen reader meets it: the program started with
// accessibility on, on a private session bus with the desktop's
// accessibility bus, and its tree read back over that bus (AT-SPI), as an
// assistive program reads it.
#include "tests/support/PrivateBus.h"
#include "tests/support/RealBar.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace orv {
namespace {

// Longest wait, in milliseconds, for the accessibility bus address and for the bar's tree to
// appear.
constexpr int kWaitMs = 15000;
// Path of an application's root object on AT-SPI; its own Name property is the application's name.
const QString kRoot = QStringLiteral("/org/a11y/atspi/accessible/root");
const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");

// One accessible object as read over the bus: its role name, Name and Description.
struct Node {
    QString role;
    QString name;
    QString description;
};

// Reads accessible objects over one connection to the accessibility bus, with blocking calls of up
// to five seconds each.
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

    // Reads one property of the Accessible interface through org.freedesktop.DBus.Properties.Get.
    // An error reply or an empty reply yields an empty string, so an object that cannot be read
    // counts as unnamed.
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
    // Returns the first reply argument, or an invalid QVariant when the reply carries none, as an
    // error reply does.
    QVariant Call(const QString& service, const QString& path, const QString& method)
    {
        const QDBusMessage reply = bus_.call(
            QDBusMessage::createMethodCall(service, path, kAccessible, method), QDBus::Block, 5000);
        return reply.arguments().value(0);
    }

    // Walks depth first. The root is used only to find its children; every other object is
    // recorded before its own children are visited.
    void Walk(const QString& service, const QString& path, QList<Node>& nodes, int depth)
    {
        // Stops at depth 30, so a cycle in the tree cannot recurse without end.
        if (depth > 30)
            return;
        if (path != kRoot) {
            nodes.append({Call(service, path, QStringLiteral("GetRoleName")).toString(),
                          Property(service, path, QStringLiteral("Name")),
                          Property(service, path, QStringLiteral("Description"))});
        }
        // GetChildren replies with an array of (bus name, object path) structures, one per child.
        const QVariant children = Call(service, path, QStringLiteral("GetChildren"));
        const auto argument = children.value<QDBusArgument>();
        // All references are read, and the array closed, before any child is walked.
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

// Starts the real bar as its own process on the xcb platform, with Qt's accessibility forced on
// and only a private session bus to talk to.
class BarScreenReaderX11Test : public test::RealBarTest {
protected:
    void Prepare() override
    {
        // The private bus needs dbus-daemon, so the test is skipped where it is not installed.
        if (QStandardPaths::findExecutable("dbus-daemon").isEmpty())
            GTEST_SKIP() << "needs dbus-daemon";
        Write(DataFile("base"),
              "[GROUPS]\nGROUPSVALUE=2\nGROUP1SHORTCUTS=3\n[GROUP1]\nGROUPNAME=Tools\n"
              "SHORTCUT1NAME=Terminal\nSHORTCUT1FILE=/bin/true\nSHORTCUT2TYPE=SEPARATOR\n"
              "SHORTCUT3NAME=News\nSHORTCUT3TYPE=URL\nSHORTCUT3URL=https://news.example\n"
              "[GROUP2]\nGROUPNAME=Games\n");

        // A session bus of the test's own; it starts the accessibility bus
        // when asked for it.
        bus = std::make_unique<test::PrivateBus>();
        // The address must be known before Start, since it goes into the bar's environment.
        address = QString::fromLocal8Bit(bus->Address());
        ASSERT_FALSE(address.isEmpty());

        QProcessEnvironment environment;
        environment.insert("DBUS_SESSION_BUS_ADDRESS", address);
        environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        environment.insert("QT_QPA_PLATFORM", "xcb");
        Start(environment);
    }

    // The base TearDown stops the bar before its bus is shut down. The named connections are then
    // dropped, so a later test can connect again under the same names.
    void TearDown() override
    {
        RealBarTest::TearDown();
        bus.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("orv-a11y"));
        QDBusConnection::disconnectFromBus(QStringLiteral("orv-session"));
    }

    std::unique_ptr<test::PrivateBus> bus;
    QString address;
};

TEST_F(BarScreenReaderX11Test, EveryButtonOfTheRunningBarIsNamed)
{
    // The desktop's org.a11y.Bus service on the private session bus hands out the address of the
    // accessibility bus.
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
    // Polls every 200 ms and rereads the whole tree each time, until a shortcut button and the
    // second group both appear or kWaitMs has passed.
    while (clock.elapsed() < kWaitMs && !(hasButton("Terminal") && hasButton("Games"))) {
        QThread::msleep(200);
        tree.clear();
        const QDBusMessage names = a11y.call(QDBusMessage::createMethodCall(
            "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "ListNames"));
        for (const QString& service : names.arguments().value(0).toStringList()) {
            // Only unique names (those starting with ':') are asked, and only a client whose root
            // carries the program's name is walked.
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
    // Each listed control must be found by name, carry the description of its group or target, and
    // have a button role.
    for (const Expected& e : expected) {
        const Node* node = find(e.name);
        ASSERT_NE(node, nullptr) << e.name;
        EXPECT_EQ(node->description, e.description) << e.name;
        EXPECT_TRUE(node->role.contains("button")) << e.name << " is a " << node->role.toStdString();
    }
    // Every node with a button role must have a name, and at least nine such nodes are expected.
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
