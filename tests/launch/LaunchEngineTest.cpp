/*
 * Tests the launch engine through LaunchFixture: each test writes shortcut keys into the base file
 * with Set, calls engine.LaunchShortcut, then compares the recording platform's list of calls and
 * reads keys such as LAUNCHED back with Get. Parameterized suites cover FILE launches, the choice
 * made by TYPE and the "Launched:" line of the log. Plain tests cover counting, the order of log,
 * count and start, appending to the log, and text sending. In text sending, the expected
 * SendMessage calls spell out each key message sent to the focus window. LaunchLogEntry is also
 * checked directly with a fixed time and locale.
 */
#include "LaunchFixture.h"

#include "launch/LaunchLogEntry.h"

#include <QDir>
#include <QRegularExpression>

namespace orv::test {
namespace {

// One FILE launch: the five stored values and the platform calls expected; name becomes the test's
// suffix through the lambda at the end of the instantiation.
struct FileCase {
    const char* name;
    QString file, dir, parameters, status, action;
    QStringList expected;
};

class FileLaunch : public LaunchFixture, public ::testing::WithParamInterface<FileCase> {};

// LAUNCHED must be "1" in every case, including EmptyFileStartsNothing, so a launch is counted
// even when nothing is started.
TEST_P(FileLaunch, AsksTheShellWithTheStoredValues)
{
    const FileCase& c = GetParam();
    Set(1, 1, "TYPE", "FILE");
    Set(1, 1, "FILE", c.file);
    Set(1, 1, "DIR", c.dir);
    Set(1, 1, "PARAMETERS", c.parameters);
    Set(1, 1, "STATUS", c.status);
    Set(1, 1, "ACTION", c.action);
    engine.LaunchShortcut(1, 1);
    EXPECT_EQ(platform.calls(), c.expected);
    EXPECT_EQ(Get(1, 1, "LAUNCHED"), "1");
}

// As the expected strings show, the folder is the stored DIR or else the FILE's folder
// ("/opt/tools/app" gives "/opt/tools", "/app" gives "/"), and a bare name gives an empty folder.
// The last number follows STATUS: empty or "abc" give 1, "1" gives 2, "2" gives 3, "-1" gives 0,
// and 2147483647 gives 1, like a value that is not a number.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileLaunch,
    ::testing::Values(
        FileCase{"FolderOfTheFile", "/opt/tools/app", "", "", "", "",
                 {"ShellExecute(Application, , /opt/tools/app, , /opt/tools, 1)"}},
        FileCase{"FileInTheRoot", "/app", "", "", "", "", {"ShellExecute(Application, , /app, , /, 1)"}},
        FileCase{"BareName", "xterm", "", "-e top", "", "", {"ShellExecute(Application, , xterm, -e top, , 1)"}},
        FileCase{"StoredDirWins", "/opt/app", "/tmp", "", "", "", {"ShellExecute(Application, , /opt/app, , /tmp, 1)"}},
        FileCase{"Maximized", "/a/b", "", "", "2", "", {"ShellExecute(Application, , /a/b, , /a, 3)"}},
        FileCase{"Minimized", "/a/b", "", "", "1", "", {"ShellExecute(Application, , /a/b, , /a, 2)"}},
        FileCase{"StatusNotANumber", "/a/b", "", "", "abc", "", {"ShellExecute(Application, , /a/b, , /a, 1)"}},
        FileCase{"StatusMinusOne", "/a/b", "", "", "-1", "", {"ShellExecute(Application, , /a/b, , /a, 0)"}},
        FileCase{"StatusOverflows", "/a/b", "", "", "2147483647", "", {"ShellExecute(Application, , /a/b, , /a, 1)"}},
        FileCase{"VerbPassedOn", "/doc.txt", "", "", "", "print", {"ShellExecute(Application, print, /doc.txt, , /, 1)"}},
        FileCase{"EmptyFileStartsNothing", "", "/tmp", "-x", "", "", {}}),
    [](const auto& param) { return std::string(param.param.name); });

// Group 3, shortcut 7 has no keys at all: nothing reaches the platform, yet LAUNCHED is created at
// 1 and the second launch raises it to 2.
TEST_F(LaunchFixture, AShortcutWithoutKeysIsCountedAndStartsNothing)
{
    engine.LaunchShortcut(3, 7);
    EXPECT_TRUE(platform.calls().isEmpty());
    EXPECT_EQ(Get(3, 7, "LAUNCHED"), "1");
    engine.LaunchShortcut(3, 7);
    EXPECT_EQ(Get(3, 7, "LAUNCHED"), "2");
}

// The keys are written in list order before the launch, so a later pair for the same key would
// replace an earlier one.
struct TypeCase {
    const char* name;
    QList<std::pair<const char*, QString>> keys;
    QStringList expected;
};

class TypeDispatch : public LaunchFixture, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(TypeDispatch, OpensWhatTheTypeNames)
{
    for (const auto& [key, value] : GetParam().keys)
        Set(2, 4, key, value);
    engine.LaunchShortcut(2, 4);
    EXPECT_EQ(platform.calls(), GetParam().expected);
    EXPECT_EQ(Get(2, 4, "LAUNCHED"), "1");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypeDispatch,
    ::testing::Values(
        TypeCase{"Dir", {{"TYPE", "DIR"}, {"FILE", "/home/u/Music"}, {"PARAMETERS", "-x"}},
                 {"ShellExecute(Application, open, /home/u/Music, , , 1)"}},
        TypeCase{"BareHost", {{"TYPE", "URL"}, {"URL", "example.org/a b"}},
                 {"ShellExecute(Bar, , http://example.org/a b, , , 1)"}},
        TypeCase{"HttpKept", {{"TYPE", "URL"}, {"URL", "http://example.org"}},
                 {"ShellExecute(Bar, , http://example.org, , , 1)"}},
        TypeCase{"OtherSchemeKept", {{"TYPE", "URL"}, {"URL", "https://example.org"}},
                 {"ShellExecute(Bar, , https://example.org, , , 1)"}},
        TypeCase{"HostWithPort", {{"TYPE", "URL"}, {"URL", "localhost:8080/x"}},
                 {"ShellExecute(Bar, , http://localhost:8080/x, , , 1)"}},
        TypeCase{"MailOnlyTo", {{"TYPE", "MAIL"}, {"MAILTO", "a@b.org"}},
                 {"ShellExecute(Bar, , mailto:a@b.org?subject=&Body=&cc=&bcc=, , , 1)"}},
        TypeCase{"MailAllFields",
                 {{"TYPE", "MAIL"}, {"MAILTO", "a@b.org"}, {"MAILSUBJ", "two words"},
                  {"MAILBODY", "x&y=z?"}, {"MAILCOPY", "c@d"}, {"MAILBCOPY", "e@f"}},
                 {"ShellExecute(Bar, , mailto:a@b.org?subject=two%20words&Body=x%26y%3Dz%3F&cc=c@d&bcc=e@f, , , 1)"}},
        TypeCase{"Separator", {{"TYPE", "SEPARATOR"}, {"FILE", "/bin/true"}}, {}},
        TypeCase{"UnknownType", {{"TYPE", "WACOMMAND"}, {"FILE", "/bin/true"}}, {}},
        TypeCase{"TypeIsCaseSensitive", {{"TYPE", "file"}, {"FILE", "/bin/true"}}, {}},
        TypeCase{"Command", {{"TYPE", "COMMAND"}, {"COMMAND", "HIBERNATE"}}, {"Hibernate()"}}),
    [](const auto& param) { return std::string(param.param.name); });

// platform.onCall runs inside the platform call, so it captures the count and the log as they
// stand at the moment of starting, proving both are written first. With no TYPE key the FILE is
// still started, since the hook must run for "1" to be captured.
TEST_F(LaunchFixture, CountsAndLogsBeforeAnythingStarts)
{
    SetLogging(true);
    Set(1, 1, "FILE", "/bin/true");
    QString countWhenStarted;
    QByteArray logWhenStarted;
    platform.onCall = [&](const QString&) {
        countWhenStarted = Get(1, 1, "LAUNCHED");
        logWhenStarted = LogBytes();
    };
    engine.LaunchShortcut(1, 1);
    EXPECT_EQ(countWhenStarted, "1");
    EXPECT_TRUE(logWhenStarted.contains("Launched: \r\n"))  // no TYPE key: names nothing
        << logWhenStarted.constData();
}

// ORV_PREFS calls ShowPreferences, whose hook rewrites TYPE to URL. The URL launch expected after
// it shows that the engine reads TYPE again once the command has run, and carries out the new type
// in the same launch.
TEST_F(LaunchFixture, LaterTestsSeeATypeChangedByTheCommand)
{
    Set(1, 2, "TYPE", "COMMAND");
    Set(1, 2, "COMMAND", "ORV_PREFS");
    Set(1, 2, "URL", "example.org");
    actions.onPreferences = [&] { Set(1, 2, "TYPE", "URL"); };
    engine.LaunchShortcut(1, 2);
    EXPECT_EQ(actions.calls, QStringList{"ShowPreferences"});
    EXPECT_EQ(platform.calls(), QStringList{"ShellExecute(Bar, , http://example.org, , , 1)"});
}

// exitFailure makes SHUTDOWNCOMPUTER fail with code 5; LaunchError catches the OrvError, whose
// text puts the code on the first line and the system message on the next. The count and the log
// line are already written when the error ends the launch.
TEST_F(LaunchFixture, ACommandErrorEndsTheLaunchAfterLogAndCount)
{
    SetLogging(true);
    Set(1, 1, "TYPE", "COMMAND");
    Set(1, 1, "COMMAND", "SHUTDOWNCOMPUTER");
    platform.exitFailure = platform::SystemFailure{5, "Access is denied."};
    EXPECT_EQ(LaunchError(1, 1), "System Error.  Code: 5.\nAccess is denied.");
    EXPECT_EQ(Get(1, 1, "LAUNCHED"), "1");
    EXPECT_TRUE(LogBytes().contains("Launched: SHUTDOWNCOMPUTER\r\n"));
}

// The log.

TEST(LaunchLogEntry, HasNineCrLfLinesInItsFixedLayout)
{
    // Group -3 and shortcut 127 show that numbers are written as they are, negative ones included.
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    const QDateTime when(QDate(2026, 3, 4), QTime(14, 5, 9));
    const QByteArray entry = LaunchLogEntry(-3, 127, "/usr/bin/gimp", when, locale);
    // The rule is 59 '=' characters. The entry is rule, Time, Date, blank line, Group, Shortcut,
    // Launched, rule and blank line: nine CRLF-ended lines, the count used by the append test
    // below.
    const QByteArray rule(59, '=');
    // US English gives the 12-hour time "2:05:09 PM" and the short date "3/4/26".
    EXPECT_EQ(entry, rule + "\r\nTime: 2:05:09 PM\r\nDate: 3/4/26\r\n\r\nGroup: -3\r\n"
                            "Shortcut: 127\r\nLaunched: /usr/bin/gimp\r\n" +
                         rule + "\r\n\r\n");
}

TEST(LaunchLogEntry, TimeFollowsTheLocaleWithoutATimeZone)
{
    // German gives "14:05:09" and "04.03.26" for the same moment, and no zone name follows the
    // time in either locale.
    const QDateTime when(QDate(2026, 3, 4), QTime(14, 5, 9));
    const QByteArray german = LaunchLogEntry(1, 1, {}, when, QLocale(QLocale::German, QLocale::Germany));
    EXPECT_TRUE(german.contains("\r\nTime: 14:05:09\r\nDate: 04.03.26\r\n")) << german.constData();
}

// launchedLine is matched with a CRLF on each side, so it must be a whole line of the log and not
// the start of a longer one.
struct LoggedCase {
    const char* name;
    QList<std::pair<const char*, QString>> keys;
    const char* launchedLine;
};

class LoggedValue : public LaunchFixture, public ::testing::WithParamInterface<LoggedCase> {};

TEST_P(LoggedValue, NamesWhatTheStoredTypeLaunches)
{
    SetLogging(true);
    for (const auto& [key, value] : GetParam().keys)
        Set(1, 1, key, value);
    engine.LaunchShortcut(1, 1);
    EXPECT_TRUE(LogBytes().contains(QByteArray("\r\n") + GetParam().launchedLine + "\r\n"))
        << LogBytes().constData();
}

// The logged value depends on TYPE: FILE logs the FILE path, COMMAND the COMMAND keyword,
// WACOMMAND the WINAMPCOMMAND keyword. A URL logs an empty value even with FILE set, and so does a
// shortcut with no TYPE.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoggedValue,
    ::testing::Values(
        LoggedCase{"File", {{"TYPE", "FILE"}, {"FILE", "/usr/bin/gimp"}}, "Launched: /usr/bin/gimp"},
        LoggedCase{"Command", {{"TYPE", "COMMAND"}, {"COMMAND", "LOGOFF"}}, "Launched: LOGOFF"},
        LoggedCase{"PlayerCommand", {{"TYPE", "WACOMMAND"}, {"WINAMPCOMMAND", "PLAY"}}, "Launched: PLAY"},
        LoggedCase{"Url", {{"TYPE", "URL"}, {"URL", "example.org"}, {"FILE", "/x"}}, "Launched: "},
        LoggedCase{"NoType", {{"FILE", "/usr/bin/gimp"}}, "Launched: "}),
    [](const auto& param) { return std::string(param.param.name); });

// The existing log is written inside its own scope, so the file is closed before the engine opens
// it.
TEST_F(LaunchFixture, LaunchesAppendEntriesToAnExistingLog)
{
    {
        QFile log(files.launchLog());
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        log.write("earlier\r\n");
    }
    SetLogging(true);
    Set(4, 2, "TYPE", "SEPARATOR");
    // Each launch of a SEPARATOR still writes a full entry, with an empty Launched line.
    engine.LaunchShortcut(4, 2);
    engine.LaunchShortcut(4, 2);
    const QByteArray log = LogBytes();
    EXPECT_TRUE(log.startsWith("earlier\r\n"));
    EXPECT_EQ(log.count("Group: 4\r\nShortcut: 2\r\nLaunched: \r\n"), 2);
    // One line from "earlier" plus nine per entry makes 19 CRLFs: the old bytes are kept and
    // nothing else is added.
    EXPECT_EQ(log.count("\r\n"), 1 + 2 * 9);
}

// SetLogging is never called here, and no log file may appear.
TEST_F(LaunchFixture, NoLogWhenLoggingIsOff)
{
    Set(1, 1, "FILE", "/bin/true");
    engine.LaunchShortcut(1, 1);
    EXPECT_FALSE(QFile::exists(files.launchLog()));
}

// A folder at the log's path cannot be opened as a file, so the launch must throw. LAUNCHED
// staying absent and no platform call being made show that the log is written before the count and
// the start.
TEST_F(LaunchFixture, AnUnwritableLogStopsTheLaunchBeforeCountAndStart)
{
    SetLogging(true);
    Set(1, 1, "FILE", "/bin/true");
    // A folder where the log should be: refused even to root.
    ASSERT_TRUE(QDir().mkdir(files.launchLog()));
    const QString error = LaunchError(1, 1);
    EXPECT_FALSE(error.isEmpty() || error == "<no error>") << error.toStdString();
    EXPECT_EQ(Get(1, 1, "LAUNCHED"), "<absent>");
    EXPECT_TRUE(platform.calls().isEmpty());
}

// Text send.

TEST_F(LaunchFixture, TextSendTypesEachCharacterWithTheModifiersItNeeds)
{
    Set(1, 1, "TYPE", "TEXTSEND");
    Set(1, 1, "TEXTTOSEND", "aB");
    // keyScans maps a character to its scan code plus modifier flags: 'a' is a plain 0x1E, and 'B'
    // is 0x30 with the Shift flag.
    platform.keyScans[U'a'] = 0x1E;
    platform.keyScans[U'B'] = 0x30 | platform::kKeyScanShift;
    engine.LaunchShortcut(1, 1);
    // Each character sends 0x100, 0x102 and 0x101 (key down, character, key up) to the focus
    // window 0x502, with the character as wParam and the scan code in bits 16 to 23 of lParam. A
    // character that needs Shift is wrapped in a Shift press before it and a release after it.
    const QStringList expected = {
        "GetForegroundWindow()",
        "GetWindowThreadProcessId(0x501)",
        "AttachThreadInput(11, 77, true)",
        "GetFocus()",
        "SendMessage(0x502, 0x100, 0x61, 0xff1e0001)",
        "SendMessage(0x502, 0x102, 0x61, 0xff1e0001)",
        "SendMessage(0x502, 0x101, 0x61, 0xff1e0001)",
        "SendMessage(0x502, 0x100, 0x10, 0x2a0001)",  // Shift down
        "SendMessage(0x502, 0x100, 0x42, 0xff300001)",
        "SendMessage(0x502, 0x102, 0x42, 0xff300001)",
        "SendMessage(0x502, 0x101, 0x42, 0xff300001)",
        "SendMessage(0x502, 0x100, 0x10, 0xc02a0001)",  // Shift up: bits 30 and 31
        "AttachThreadInput(11, 77, false)"};
    EXPECT_EQ(platform.calls(), expected);
}

TEST_F(LaunchFixture, TextSendPressesShiftBeforeCtrlAndReleasesInTheSameOrder)
{
    Set(1, 1, "TYPE", "TEXTSEND");
    Set(1, 1, "TEXTTOSEND", "x");
    platform.keyScans[U'x'] = 0x2D | platform::kKeyScanShift | platform::kKeyScanCtrl;
    engine.LaunchShortcut(1, 1);
    // mid(4, 7) skips the four calls that find and attach to the window and keeps the seven typing
    // messages. Shift (0x10) is pressed before Ctrl (0x11), and both are released in that same
    // order, not in reverse.
    const QStringList typed = platform.calls().mid(4, 7);
    EXPECT_EQ(typed, (QStringList{"SendMessage(0x502, 0x100, 0x10, 0x2a0001)",
                                  "SendMessage(0x502, 0x100, 0x11, 0x1d0001)",
                                  "SendMessage(0x502, 0x100, 0x78, 0xff2d0001)",
                                  "SendMessage(0x502, 0x102, 0x78, 0xff2d0001)",
                                  "SendMessage(0x502, 0x101, 0x78, 0xff2d0001)",
                                  "SendMessage(0x502, 0x100, 0x10, 0xc02a0001)",
                                  "SendMessage(0x502, 0x100, 0x11, 0xc01d0001)"}));
}

TEST_F(LaunchFixture, TextSendSkipsACharacterNoKeyCanType)
{
    Set(1, 1, "TYPE", "TEXTSEND");
    Set(1, 1, "TEXTTOSEND", QString::fromUtf8("\u20ACa"));
    engine.LaunchShortcut(1, 1);
    // Only 'a' yields messages, with three SendMessage calls and 0x61 in the first, so the euro
    // sign without a scan code is skipped and the rest is still typed.
    EXPECT_EQ(platform.calls().filter("SendMessage").size(), 3);
    EXPECT_TRUE(platform.calls().filter("SendMessage").first().contains("0x61"));
}

TEST_F(LaunchFixture, EmptyTextStillReleasesTheAttachment)
{
    Set(1, 1, "TYPE", "TEXTSEND");
    // With no TEXTTOSEND the window is still attached and the focus queried, and the attachment is
    // released.
    engine.LaunchShortcut(1, 1);
    EXPECT_EQ(platform.calls(),
              (QStringList{"GetForegroundWindow()", "GetWindowThreadProcessId(0x501)",
                           "AttachThreadInput(11, 77, true)", "GetFocus()",
                           "AttachThreadInput(11, 77, false)"}));
}

// With kNoWindow only the first query happens. When attaching fails nothing is typed, and no
// detaching call follows since nothing was attached; clearCalls separates the two halves.
TEST_F(LaunchFixture, NoForegroundWindowOrARefusedAttachmentTypesNothing)
{
    Set(1, 1, "TYPE", "TEXTSEND");
    Set(1, 1, "TEXTTOSEND", "abc");
    platform.foregroundWindow = platform::kNoWindow;
    engine.LaunchShortcut(1, 1);
    EXPECT_EQ(platform.calls(), QStringList{"GetForegroundWindow()"});

    platform.clearCalls();
    platform.foregroundWindow = 0x501;
    platform.attachSucceeds = false;
    engine.LaunchShortcut(1, 1);
    EXPECT_EQ(platform.calls(), (QStringList{"GetForegroundWindow()", "GetWindowThreadProcessId(0x501)",
                                             "AttachThreadInput(11, 77, true)"}));
}

}  // namespace
}  // namespace orv::test
