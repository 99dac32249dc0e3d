/*
 * Carries out one shortcut. LaunchShortcut may log it, raises LAUNCHED, then dispatches on its
 * TYPE to a file, folder, command, URL, mail or typed-text action, and each action reads its
 * values from the base file at that moment. File, folder, URL and mail launches all end in one
 * ShellExecute call through the platform. Commands go to the CommandRunner built in the
 * constructor. Typed text goes to the focused window of the foreground application. WriteLaunchLog
 * picks the launched value by TYPE and hands the formatted entry to AppendLaunchLog.
 */
#include "launch/LaunchEngine.h"

#include "launch/LaunchLog.h"
#include "launch/LaunchLogEntry.h"
#include "launch/LaunchText.h"
#include "launch/TextSend.h"
#include "platform/LaunchPlatform.h"
#include "store/ControlStore.h"
#include "store/FileLocations.h"
#include "store/IniFile.h"
#include "store/PreferenceKeys.h"
#include "store/StoreError.h"

namespace orv {

using namespace platform;

namespace {

// Key words here are plain ASCII, so converting them from Latin-1 keeps them as written.
QString Key(const char* word) { return QString::fromLatin1(word); }

}  // namespace

LaunchEngine::LaunchEngine(IniFile& base, const TAHMControlStore& preferences,
                           const FileLocations& files, LaunchPlatform& platform,
                           AppActions& actions)
    : base_(base),
      preferences_(preferences),
      files_(files),
      platform_(platform),
      commands_(base, platform, actions)
{
}

void LaunchEngine::LaunchShortcut(OrvNumber group, OrvNumber shortcut)
{
    // Logging comes first: if it throws, the exception leaves before RaiseLaunched and before any
    // action runs.
    if (preferences_.ReadBool(QString::fromLatin1(pref::Logs), false))
        WriteLaunchLog(group, shortcut);
    RaiseLaunched(base_, group, shortcut);

    // Each test reads TYPE again: a command may change this very shortcut
    // while it runs (the preferences dialog), and a later test sees that.
    if (ReadType(group, shortcut) == QLatin1String("FILE"))
        LaunchFile(group, shortcut);
    if (ReadType(group, shortcut) == QLatin1String("DIR"))
        LaunchDir(group, shortcut);
    if (ReadType(group, shortcut) == QLatin1String("COMMAND"))
        commands_.RunCommand(group, shortcut,
                             ReadShortcutString(base_, group, shortcut, Key("COMMAND"), {}));
    if (ReadType(group, shortcut) == QLatin1String("URL"))
        LaunchUrl(group, shortcut);
    if (ReadType(group, shortcut) == QLatin1String("MAIL"))
        LaunchMail(group, shortcut);
    if (ReadType(group, shortcut) == QLatin1String("TEXTSEND"))
        SendText(group, shortcut);
}

// A shortcut with no TYPE counts as FILE here. WriteLaunchLog reads TYPE with an empty default
// instead, so such a shortcut logs an empty Launched line.
QString LaunchEngine::ReadType(OrvNumber group, OrvNumber shortcut) const
{
    return ReadShortcutString(base_, group, shortcut, Key("TYPE"), QStringLiteral("FILE"));
}

void LaunchEngine::LaunchFile(OrvNumber group, OrvNumber shortcut)
{
    const QString file = ReadShortcutString(base_, group, shortcut, Key("FILE"), {});
    QString dir = ReadShortcutString(base_, group, shortcut, Key("DIR"), {});
    const QString parameters = ReadShortcutString(base_, group, shortcut, Key("PARAMETERS"), {});
    const QString status = ReadShortcutString(base_, group, shortcut, Key("STATUS"), {});
    const QString action = ReadShortcutString(base_, group, shortcut, Key("ACTION"), {});
    // STATUS "2" gives 3; an empty or non-numeric STATUS gives 1.
    const int show = ShowCommandOfStatus(status);
    // With no DIR the program runs in its file's folder: FILE "/usr/bin/app" gives "/usr/bin".
    if (dir.isEmpty())
        dir = DirectoryOfFile(file);
    if (file.isEmpty())
        return;
    platform_.shell().ShellExecute(OwnerWindow::Application, action, file, parameters, dir, show);
}

void LaunchEngine::LaunchDir(OrvNumber group, OrvNumber shortcut)
{
    const QString file = ReadShortcutString(base_, group, shortcut, Key("FILE"), {});
    // A folder opens with the verb "open", in the normal window state, with no parameters or
    // working folder.
    platform_.shell().ShellExecute(OwnerWindow::Application, QStringLiteral("open"), file, {}, {},
                                   kShowNormal);
}

void LaunchEngine::LaunchUrl(OrvNumber group, OrvNumber shortcut)
{
    const QString url = ReadShortcutString(base_, group, shortcut, Key("URL"), {});
    platform_.shell().ShellExecute(OwnerWindow::Bar, {}, UrlAddress(url), {}, {}, kShowNormal);
}

void LaunchEngine::LaunchMail(OrvNumber group, OrvNumber shortcut)
{
    auto read = [&](const char* key) { return ReadShortcutString(base_, group, shortcut, Key(key), {}); };
    // All five mail fields are always present in the address, even when they are empty.
    const QString address = MailAddress(read("MAILTO"), read("MAILSUBJ"), read("MAILBODY"),
                                        read("MAILCOPY"), read("MAILBCOPY"));
    platform_.shell().ShellExecute(OwnerWindow::Bar, {}, address, {}, {}, kShowNormal);
}

void LaunchEngine::SendText(OrvNumber group, OrvNumber shortcut)
{
    InputPlatform& input = platform_.input();
    const WindowHandle foreground = input.GetForegroundWindow();
    if (foreground == kNoWindow)
        return;
    const InputThreadId other = input.GetWindowThreadProcessId(foreground);
    // The foreground window's thread shares this thread's input state while attached, so GetFocus
    // can name its focused control. If the attach fails, nothing is typed.
    if (!input.AttachThreadInput(input.GetCurrentThreadId(), other, true))
        return;
    const WindowHandle focus = input.GetFocus();
    const QString text = ReadShortcutString(base_, group, shortcut, Key("TEXTTOSEND"), {});
    // toUcs4 hands each character outside the Basic Multilingual Plane over as one code point
    // rather than two surrogate halves.
    for (const char32_t character : text.toUcs4())
        TypeCharacter(input, focus, character);
    input.AttachThreadInput(input.GetCurrentThreadId(), other, false);
}

void LaunchEngine::WriteLaunchLog(OrvNumber group, OrvNumber shortcut)
{
    const QString type = ReadShortcutString(base_, group, shortcut, Key("TYPE"), {});
    QString launched;
    // For any other TYPE (URL, MAIL, TEXTSEND, DIR), Launched stays empty.
    if (type == QLatin1String("FILE"))
        launched = ReadShortcutString(base_, group, shortcut, Key("FILE"), {});
    else if (type == QLatin1String("COMMAND"))
        launched = ReadShortcutString(base_, group, shortcut, Key("COMMAND"), {});
    else if (type == QLatin1String("WACOMMAND"))
        launched = ReadShortcutString(base_, group, shortcut, Key("WINAMPCOMMAND"), {});

    const QByteArray entry = LaunchLogEntry(group, shortcut, launched,
                                            QDateTime::currentDateTime(), QLocale::system());
    AppendLaunchLog(files_, entry);
}

}  // namespace orv
