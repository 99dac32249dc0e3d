#include "platform/x11/ShellLauncher.h"

#include "platform/DesktopEntry.h"
#include "platform/x11/DBusCalls.h"
#include "platform/x11/LaunchDetached.h"
#include "platform/x11/ShellFolders.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace orv::platform {

namespace {

const QString kOpener = QStringLiteral("xdg-open");

bool IsAddress(const QString& file)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(file).hasMatch();
}

// The opener with one thing to open. It takes anything that begins with "-"
// for one of its options, so such a target is refused rather than obeyed;
// paths reach here absolute and never begin with it.
ShellCommand OpenerCommand(const QString& target, const QString& directory)
{
    if (target.isEmpty() || target.startsWith(QLatin1Char('-')))
        return {};
    return {kOpener, {target}, directory};
}

// An executable file the system can run itself: a program or a script that
// names its interpreter. A document that merely has the executable bit (every
// file of an NTFS or FAT drive may) would not start: it is opened instead.
bool IsRunnable(const QFileInfo& info)
{
    if (!info.isExecutable())
        return false;
    QFile file(info.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return true;  // execute-only: the system may still run it
    const QByteArray magic = file.read(4);
    return magic.startsWith("#!") || magic == QByteArray("\x7f" "ELF");
}

QString ExpandHome(const QString& path)
{
    if (path == QLatin1String("~"))
        return QDir::homePath();
    if (path.startsWith(QLatin1String("~/")))
        return QDir::homePath() + path.mid(1);
    return path;
}

// The terminal emulators a program that wants one is run in, each with the
// option after which it takes the program and its arguments: the user's
// chosen one first (xdg-terminal-exec, then the system's alternative), then
// the common ones.
struct TerminalEmulator {
    const char* program;
    const char* runOption;  // empty: the command follows the name
};
constexpr TerminalEmulator kTerminals[] = {
    {"xdg-terminal-exec", ""}, {"x-terminal-emulator", "-e"}, {"gnome-terminal", "--"},
    {"konsole", "-e"},         {"xfce4-terminal", "-x"},      {"mate-terminal", "-x"},
    {"xterm", "-e"},
};

// command run in the first terminal emulator found; command itself when
// there is none, so the program still starts.
ShellCommand InTerminal(ShellCommand command)
{
    for (const TerminalEmulator& terminal : kTerminals) {
        const QString found = QStandardPaths::findExecutable(QLatin1String(terminal.program));
        if (found.isEmpty())
            continue;
        QStringList arguments;
        if (*terminal.runOption)
            arguments << QLatin1String(terminal.runOption);
        arguments << command.program << command.arguments;
        return {found, arguments, command.directory};
    }
    return command;
}

// A desktop entry's Exec line as arguments, its field codes taken out; the
// file and URL codes receive the parameters, when there are any. The
// entry's own Path, when it names one, is the folder the program runs in;
// Terminal=true runs it in a terminal window.
ShellCommand DesktopEntryCommand(const QString& path, const QStringList& parameters,
                                 const QString& directory)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const auto entry = ParseDesktopEntry(file.read(1 << 20));
    if (!entry)
        return {};
    if (entry->type == QLatin1String("Link"))
        return OpenerCommand(entry->url, directory);
    QStringList arguments;
    for (const QString& argument : SplitExec(entry->exec)) {
        static const QStringList fileCodes = {"%f", "%F", "%u", "%U"};
        if (fileCodes.contains(argument)) {
            arguments << parameters;
        } else if (argument == QLatin1String("%k")) {
            arguments << path;
        } else if (argument.size() == 2 && argument.startsWith(QLatin1Char('%'))) {
            continue;  // %i, %c and the deprecated codes: nothing we can give
        } else {
            arguments << QString(argument).replace(QStringLiteral("%%"), QStringLiteral("%"));
        }
    }
    if (arguments.isEmpty())
        return {};
    const QString program = arguments.takeFirst();
    const ShellCommand command{program, arguments,
                               entry->path.isEmpty() ? directory : ExpandHome(entry->path)};
    return entry->terminal ? InTerminal(command) : command;
}

ShellCommand ProgramCommand(const QString& verb, const QString& program,
                            const QStringList& parameters, const QString& directory)
{
    if (verb == QLatin1String("runas"))
        return {QStringLiteral("pkexec"), QStringList{program} + parameters, directory};
    return {program, parameters, directory};
}

}  // namespace

ShellCommand ResolveShellCommand(const QString& verb, const QString& file,
                                 const QString& parameters, const QString& directory)
{
    return ResolveShellCommand(verb, file, QProcess::splitCommand(parameters), directory);
}

ShellCommand ResolveShellCommand(const QString& verb, const QString& file,
                                 const QStringList& arguments, const QString& directory)
{
    if (file.isEmpty())
        return {};
    // A FILE under "~" gives its folder under "~" too.
    const QString folder = ExpandHome(directory);
    const QString action = verb.toLower();
    QString path = ExpandHome(file);
    if (!QFileInfo::exists(path) && IsAddress(path))
        return OpenerCommand(path, folder);
    if (QFileInfo(path).isRelative() && !folder.isEmpty()) {
        const QString inDirectory = QDir(folder).filePath(path);
        if (QFileInfo::exists(inDirectory))
            path = inDirectory;
    }
    // A bare name not found beside its folder is a program on the PATH, as a
    // shell takes it; the bar's own working folder (often the home folder,
    // where a program's unpacked archive bears its name) comes after.
    if (!path.contains(QLatin1Char('/'))) {
        const QString found = QStandardPaths::findExecutable(path);
        if (!found.isEmpty())
            return ProgramCommand(action, found, arguments, folder);
    }
    const QFileInfo info(path);
    if (info.isDir())
        return OpenerCommand(info.absoluteFilePath(), folder);
    if (info.isFile()) {
        if (info.suffix() == QLatin1String("desktop"))
            return DesktopEntryCommand(path, arguments, folder);
        if (IsRunnable(info))
            return ProgramCommand(action, info.absoluteFilePath(), arguments, folder);
        if (action == QLatin1String("print"))
            return {QStringLiteral("lp"), {info.absoluteFilePath()}, folder};
        return OpenerCommand(info.absoluteFilePath(), folder);
    }
    // Not there: the opener tells the user so.
    const QString missing = QFileInfo(path).isRelative() && !folder.isEmpty()
                                ? QDir(folder).filePath(path)
                                : path;
    return OpenerCommand(QFileInfo(missing).absoluteFilePath(), folder);
}

QList<QStringList> AppletCandidates(Applet applet)
{
    switch (applet) {
    case Applet::ControlPanel:
        return {{"gnome-control-center"}, {"xfce4-settings-manager"}, {"systemsettings"},
                {"systemsettings5"}, {"lxqt-config"}, {"mate-control-center"},
                {"cinnamon-settings"}};
    case Applet::AddRemovePrograms:
        return {{"gnome-software"}, {"plasma-discover"}, {"pamac-manager"},
                {"synaptic-pkexec"}};
    case Applet::System:
        return {{"gnome-control-center", "info-overview"}, {"kinfocenter"}, {"xfce4-about"},
                {"mate-system-monitor"}, {"hardinfo"}};
    case Applet::Display:
        return {{"gnome-control-center", "display"}, {"xfce4-display-settings"},
                {"kcmshell5", "kcm_kscreen"}, {"lxqt-config-monitor"}, {"mate-display-properties"},
                {"arandr"}, {"lxrandr"}};
    }
    return {};
}

void ShellLauncher::ShellExecute(OwnerWindow owner, const QString& verb, const QString& file,
                                 const QString& parameters, const QString& directory, int show)
{
    // X11 gives no way to ask a program we start for a window state, and
    // the owner only matters for the shell's own error boxes.
    Q_UNUSED(owner);
    Q_UNUSED(show);
    const ShellCommand command = ResolveShellCommand(verb, file, parameters, directory);
    if (command.program.isEmpty())
        return;
    if (command.program != kOpener) {
        starter_.Start(command.program, command.arguments, command.directory);
        return;
    }
    // The opener is the shell here: when it finds no application (or no
    // file), its complaint is the user's to see, not standard error's.
    const QString target = command.arguments.value(0);
    const bool started = starter_.Start(
        command.program, command.arguments, command.directory,
        [this, target](int exitCode, const QByteArray& errors) {
            ReportFailure(OpenerFailureText(target, exitCode, errors));
        });
    if (!started)
        ReportFailure(OpenerFailureText(target, -1, {}));
}

QString OpenerFailureText(const QString& target, int exitCode, const QByteArray& errors)
{
    if (exitCode < 0)
        return QStringLiteral("Unable to open %1: %2 is not installed.").arg(target, kOpener);
    // The opener lists every helper it tried before its verdict, which
    // comes last.
    const QStringList lines =
        QString::fromLocal8Bit(errors).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        if (!line->trimmed().isEmpty())
            return line->trimmed();
    }
    return QStringLiteral("Unable to open %1 (%2 ended with code %3).")
        .arg(target, kOpener, QString::number(exitCode));
}

void ShellLauncher::StartCommandLine(const QStringList& words)
{
    if (words.isEmpty())
        return;
    const ShellCommand command = ResolveShellCommand({}, words.first(), words.mid(1), {});
    if (!command.program.isEmpty())
        starter_.Start(command.program, command.arguments, command.directory);
}

void ShellLauncher::OpenApplet(Applet applet)
{
    for (QStringList candidate : AppletCandidates(applet)) {
        const QString program = QStandardPaths::findExecutable(candidate.takeFirst());
        if (!program.isEmpty()) {
            starter_.Start(program, candidate, {});
            return;
        }
    }
}

void ShellLauncher::StartScreenSaver()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        const QList<std::pair<QString, QString>> savers = {
            {QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver")},
            {QStringLiteral("org.gnome.ScreenSaver"), QStringLiteral("/org/gnome/ScreenSaver")}};
        for (const auto& [service, path] : savers) {
            if (!HasOwner(bus, service))
                continue;
            QDBusMessage call = QDBusMessage::createMethodCall(service, path, service,
                                                               QStringLiteral("SetActive"));
            call << true;
            if (CallKeepingLoop(bus, call, kDBusQuickTimeoutMs).type() == QDBusMessage::ReplyMessage)
                return;
        }
    }
    const QString xdg = QStandardPaths::findExecutable(QStringLiteral("xdg-screensaver"));
    if (!xdg.isEmpty()) {
        starter_.Start(xdg, {QStringLiteral("activate")}, {});
        return;
    }
    // The X server's own blanking, present wherever X is.
    const QString xset = QStandardPaths::findExecutable(QStringLiteral("xset"));
    if (!xset.isEmpty())
        starter_.Start(xset, {QStringLiteral("s"), QStringLiteral("activate")}, {});
}

QString ShellLauncher::ShellFolder(const QString& valueName) const
{
    return ShellFolderPath(valueName);
}

}  // namespace orv::platform
