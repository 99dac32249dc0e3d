// Another X client for the hot-key tests. Shows a focused line edit and
// prints, one line each, on standard output:
//   "ready <0|1>"  once the line edit has the focus (1: its own hot key,
//                  given as a combination code in argv[1], was granted)
//   "key <text>"   for every key press the line edit receives
//   "hotkey"       when its own hot key is pressed
#include "platform/VirtualKeys.h"
#include "platform/x11/NativeHotKeyPlatform.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>

namespace {

void Say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

class KeyReporter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            Say(QStringLiteral("key %1").arg(
                QKeySequence(key->keyCombination()).toString(QKeySequence::PortableText)));
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    auto hotKeys = orv::platform::CreateNativeHotKeyPlatform();
    if (!hotKeys) {
        Say(QStringLiteral("no X11"));
        return 2;
    }
    bool granted = false;
    if (argc > 1) {
        const auto combination = std::uint16_t(QString::fromLatin1(argv[1]).toUInt());
        granted = hotKeys->RegisterHotKey(hotKeys->GlobalAddAtom(QStringLiteral("peer")),
                                          orv::platform::HotKeySystemModifiers(combination),
                                          orv::platform::HotKeyVirtualKey(combination),
                                          [] { Say(QStringLiteral("hotkey")); });
    }

    QLineEdit edit;
    KeyReporter reporter;
    edit.installEventFilter(&reporter);
    edit.setWindowTitle(QStringLiteral("hot-key peer"));
    edit.resize(300, 40);
    edit.show();
    edit.activateWindow();
    edit.setFocus();

    QTimer waitForFocus;
    QObject::connect(&waitForFocus, &QTimer::timeout, [&] {
        if (edit.hasFocus() && QGuiApplication::focusWindow() == edit.windowHandle()) {
            waitForFocus.stop();
            Say(QStringLiteral("ready %1").arg(granted ? 1 : 0));
        } else {
            edit.activateWindow();
        }
    });
    waitForFocus.start(50);
    return QApplication::exec();
}
