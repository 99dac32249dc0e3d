/*
 * Tests the X11 launching helpers against the real system, with scripts, desktop entries and fake
 * home and device folders made in temporary folders. ResolveShellCommand turns a verb, file,
 * parameters and folder into a program, arguments and working folder. LaunchEnvironment,
 * DetachedStarter and ShellLauncher then start that command and watch it, and ShellFolderPath, the
 * optical drive lookup and SplitCommandWords are checked as plain functions. ShellResolve puts the
 * current folder back in TearDown and the terminal test restores PATH with a scope guard, while
 * the ShellFolders test leaves HOME and XDG_CONFIG_HOME set for the rest of the process.
 */
#include "platform/CommandWords.h"
#include "platform/x11/CdTrayIoctl.h"
#include "platform/x11/LaunchDetached.h"
#include "platform/x11/ShellFolders.h"
#include "platform/x11/ShellLauncher.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace orv::platform {
namespace {

// ASSERT_TRUE in a void helper returns only from this helper, so a failed open still lets the
// calling test go on; executable adds just the owner's execute bit.
void WriteFile(const QString& path, const QByteArray& content, bool executable = false)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFile::ExeOwner);
}

// Fills a temporary folder with scripts, documents, folders and desktop entries, then makes it the
// current folder so that bare relative names resolve there.
class ShellResolve : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The one real program here: an executable script, so it is started directly rather than
        // opened.
        WriteFile(dir.filePath("tool"), "#!/bin/sh\n", true);
        WriteFile(dir.filePath("notes.txt"), "text");
        // As every file of an NTFS drive: a document with the executable bit.
        WriteFile(dir.filePath("report.pdf"), "%PDF-1.4\n", true);
        // The Exec line holds an env prefix and the field codes %F and %i; the expected case shows
        // %F replaced by the parameters "/tmp/f" and %i dropped.
        WriteFile(dir.filePath("editor.desktop"),
                  "[Desktop Entry]\nType=Application\nName=E\nExec=env A=1 myeditor --new %F %i\n");
        WriteFile(dir.filePath("site.desktop"), "[Desktop Entry]\nType=Link\nURL=https://example.org\n");
        // Path=~/games checks that the entry's folder is tilde-expanded to the home folder and
        // wins over the directory passed in.
        WriteFile(dir.filePath("game.desktop"),
                  "[Desktop Entry]\nType=Application\nExec=mygame --full\nPath=~/games\n");
        // Terminal=true; used only by the terminal emulator test below.
        WriteFile(dir.filePath("monitor.desktop"),
                  "[Desktop Entry]\nType=Application\nExec=mytop -d 2\nTerminal=true\n");
        QDir(dir.path()).mkdir("sub dir");
        // A folder named like an option, to check it reaches the opener as a full path.
        QDir(dir.path()).mkdir("-d");
        // As the folder a program's archive unpacks to in the home folder.
        QDir(dir.path()).mkdir("sh");
        // A link whose URL starts with a dash; the expected resolution for it is an empty command.
        WriteFile(dir.filePath("opts.desktop"), "[Desktop Entry]\nType=Link\nURL=--help\n");
        // Relative names not found beside DIR are looked for here.
        previousFolder = QDir::currentPath();
        // The current folder is process-wide, so TearDown must restore it before later tests
        // resolve relative names.
        QDir::setCurrent(dir.path());
    }
    void TearDown() override { QDir::setCurrent(previousFolder); }
    QString P(const char* name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    QString previousFolder;
};

TEST_F(ShellResolve, ProgramsStartDirectlyAndTheRestGoesToTheOpener)
{
    // Whatever sh the PATH holds on this machine, so the case holds wherever sh is installed.
    const QString sh = QStandardPaths::findExecutable("sh");
    struct Case {
        QString verb, file, parameters, directory;
        ShellCommand expected;
    };
    // Traces: in the first case double quotes group "two words" but single quotes are plain
    // characters, giving "'x" and "y'"; a bare "sh" with DIR set opens the folder DIR/sh before
    // looking on the PATH; documents drop their parameters; runas goes through pkexec and print
    // through lp; "-e top" becomes P("-e top") from the current folder, or "/usr/-e top" under
    // /usr; an empty file gives an empty command.
    const QList<Case> cases = {
        {"", P("tool"), R"(-a "two words" 'x y')", dir.path(),
         {P("tool"), {"-a", "two words", "'x", "y'"}, dir.path()}},
        {"open", "tool", "", dir.path(), {P("tool"), {}, dir.path()}},  // relative to its folder
        {"", "sh", "-c true", "", {sh, {"-c", "true"}, ""}},           // found on the PATH
        {"", "sh", "", dir.path(), {"xdg-open", {P("sh")}, dir.path()}},  // its folder first
        {"runas", P("tool"), "-x", "", {"pkexec", {P("tool"), "-x"}, ""}},
        {"", P("notes.txt"), "ignored", "", {"xdg-open", {P("notes.txt")}, ""}},
        {"print", P("notes.txt"), "", "", {"lp", {P("notes.txt")}, ""}},
        {"", P("report.pdf"), "", "", {"xdg-open", {P("report.pdf")}, ""}},
        {"open", P("sub dir"), "", "", {"xdg-open", {P("sub dir")}, ""}},
        {"", "http://example.org/a?b=c", "", "", {"xdg-open", {"http://example.org/a?b=c"}, ""}},
        {"", "mailto:a@b?subject=x%20y", "", "", {"xdg-open", {"mailto:a@b?subject=x%20y"}, ""}},
        {"", P("editor.desktop"), "/tmp/f", "", {"env", {"A=1", "myeditor", "--new", "/tmp/f"}, ""}},
        {"", P("site.desktop"), "", "", {"xdg-open", {"https://example.org"}, ""}},
        // The entry's own folder wins over the one the shortcut inherited.
        {"", P("game.desktop"), "", dir.path(), {"mygame", {"--full"}, QDir::homePath() + "/games"}},
        {"", P("missing"), "", "", {"xdg-open", {P("missing")}, ""}},
        {"", "", "-x", "/tmp", {}},
        // Nothing the opener is given reads as one of its options.
        {"open", "-d", "", "", {"xdg-open", {P("-d")}, ""}},
        {"", "-e top", "", "", {"xdg-open", {P("-e top")}, ""}},
        {"", "-e top", "", "/usr", {"xdg-open", {"/usr/-e top"}, "/usr"}},
        {"", P("opts.desktop"), "", "", {}},
        {"", "~/orv-absent", "", "~/orv-absent-dir",
         {"xdg-open", {QDir::homePath() + "/orv-absent"}, QDir::homePath() + "/orv-absent-dir"}},
    };
    // Each field is compared on its own, tagged with the file name, so a failure names its case.
    for (const Case& c : cases) {
        const ShellCommand got = ResolveShellCommand(c.verb, c.file, c.parameters, c.directory);
        EXPECT_EQ(got.program, c.expected.program) << c.file.toStdString();
        EXPECT_EQ(got.arguments, c.expected.arguments) << c.file.toStdString();
        EXPECT_EQ(got.directory, c.expected.directory) << c.file.toStdString();
    }
}

// A program that wants a terminal runs in the first terminal emulator on
// the PATH, each given the command its own way; with none it runs alone.
TEST_F(ShellResolve, TerminalProgramsRunInATerminalEmulator)
{
    const QByteArray previousPath = qgetenv("PATH");
    // The guard puts PATH back even when an assertion leaves the test early.
    const auto restorePath = qScopeGuard([&] { qputenv("PATH", previousPath); });
    struct Case {
        QStringList installed;
        QString expectedProgram;  // empty: the program itself
        QStringList expectedArguments;
    };
    // Each listed emulator is chosen over xterm when both are present, and each takes the command
    // differently: -e, --, nothing, or -x; with none the Exec's first word is the program itself.
    const QList<Case> cases = {
        {{"xterm", "x-terminal-emulator"}, "x-terminal-emulator", {"-e", "mytop", "-d", "2"}},
        {{"xterm", "gnome-terminal"}, "gnome-terminal", {"--", "mytop", "-d", "2"}},
        {{"xterm", "xdg-terminal-exec"}, "xdg-terminal-exec", {"mytop", "-d", "2"}},
        {{"xfce4-terminal"}, "xfce4-terminal", {"-x", "mytop", "-d", "2"}},
        {{}, "", {"-d", "2"}},
    };
    for (const Case& c : cases) {
        // A fresh folder as the whole PATH per case, so only the listed names can be found.
        QTemporaryDir bin;
        for (const QString& name : c.installed)
            WriteFile(bin.filePath(name), "#!/bin/sh\n", true);
        qputenv("PATH", bin.path().toLocal8Bit());
        const ShellCommand got = ResolveShellCommand("", P("monitor.desktop"), QString(), dir.path());
        // The resolver returns the emulator's full path in bin; with no emulator, the bare name
        // from Exec.
        const QString program = c.expectedProgram.isEmpty() ? "mytop" : bin.filePath(c.expectedProgram);
        EXPECT_EQ(got.program, program) << c.installed.join(' ').toStdString();
        EXPECT_EQ(got.arguments, c.expectedArguments) << c.installed.join(' ').toStdString();
        // monitor.desktop has no Path, so the directory passed in stays.
        EXPECT_EQ(got.directory, dir.path());
    }
}

TEST(LaunchEnvironment, LeavesOutWhatWasSetForTheBarAlone)
{
    // The startup and activation tokens and the Qt platform choice belong to the bar;
    // ORV_TEST_KEPT is the control that must pass through unchanged.
    const QStringList barsOwn = {"DESKTOP_AUTOSTART_ID", "DESKTOP_STARTUP_ID",
                                 "XDG_ACTIVATION_TOKEN", "QT_QPA_PLATFORM"};
    for (const QString& name : barsOwn)
        qputenv(name.toLatin1(), "bar-token");
    qputenv("ORV_TEST_KEPT", "1");
    const QProcessEnvironment environment = LaunchEnvironment();
    for (const QString& name : barsOwn)
        EXPECT_FALSE(environment.contains(name)) << name.toStdString();
    EXPECT_EQ(environment.value("ORV_TEST_KEPT"), "1");
}

// Waits up to five seconds for a file a started program writes.
bool AppearsSoon(const QString& path)
{
    // 250 tries of 20 ms make the five seconds.
    for (int i = 0; i < 250 && !QFile::exists(path); ++i)
        QThread::msleep(20);
    return QFile::exists(path);
}

TEST(DetachedStarter, StartedProgramsGetNoDescriptorOfTheBar)
{
    QTemporaryDir dir;
    // As one the bar inherited from whatever started it, or a library
    // opened without close-on-exec.
    const int inherited = ::open("/dev/null", O_RDONLY);
    // 0, 1 and 2 are the standard streams a child gets anyway; only a descriptor of 3 or more
    // tests the leak.
    ASSERT_GE(inherited, 3);
    {
        DetachedStarter starter;
        // $$ is the child shell's own pid, so it looks at its own descriptor table; "done" is
        // always written, letting the test wait for it before judging "leaked".
        const QString check = QString("[ -e /proc/$$/fd/%1 ] && : > leaked; : > done").arg(inherited);
        ASSERT_TRUE(starter.Start("/bin/sh", {"-c", check}, dir.path()));
        EXPECT_TRUE(AppearsSoon(dir.filePath("done")));
    }
    ::close(inherited);
    EXPECT_FALSE(QFile::exists(dir.filePath("leaked")));
}

// Our children that have ended but were not waited for.
int ZombieChildren()
{
    // Counts only processes in state Z whose parent is this process.
    int zombies = 0;
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs)) {
        QFile stat("/proc/" + pid + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold spaces.
        const QByteArray line = stat.readAll();
        // Takes what follows the last ')' and its space, so a name with spaces or parentheses
        // cannot shift fields: "12 (a b) Z 34 ..." gives "Z" then "34".
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[0] == "Z" && fields[1].toInt() == ::getpid())
            ++zombies;
    }
    return zombies;
}

TEST(DetachedStarter, EndedProgramsAreWaitedFor)
{
    // A baseline, so zombies left by earlier tests in this process are not counted.
    const int before = ZombieChildren();
    {
        // Without an event loop: at the next start.
        DetachedStarter starter;
        // /bin/true ends well within the 300 ms, and with no event loop yet only the next Start
        // can reap it.
        ASSERT_TRUE(starter.Start("/bin/true", {}, {}));
        QThread::msleep(300);
        ASSERT_TRUE(starter.Start("/bin/sleep", {"0.2"}, {}));
        // The sleep still runs here, so the count matches the baseline only if the first child was
        // reaped.
        EXPECT_EQ(ZombieChildren(), before);
        QThread::msleep(400);
    }
    // The sleep ended during the 400 ms wait; it has to have been reaped by the time the starter
    // is gone.
    EXPECT_EQ(ZombieChildren(), before);
    int argc = 1;
    char name[] = "launch_native_shell_test";
    char* argv[] = {name, nullptr};
    // Created only now, so the first half ran with no Qt application at all.
    QCoreApplication app(argc, argv);
    DetachedStarter starter;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(starter.Start("/bin/true", {}, {}));
    // While the event loop runs: as soon as each one ends.
    QElapsedTimer waited;
    waited.start();
    // No further Start follows, so only the event loop can reap the three children within these
    // 1.5 s.
    while (waited.elapsed() < 1500) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    EXPECT_EQ(ZombieChildren(), before);
}

struct OpenerCase {
    const char* name;
    // The script starts with sleep 0.3, so the opener is still running when ShellExecute returns.
    QByteArray script;  // the body of a stand-in for xdg-open
    // The exact list of texts expected at the failure reporter, empty for none.
    QStringList reported;
};

// The opener ends after ShellExecute returned; its failure reaches the
// reporter from the event loop, with what it wrote to standard error.
TEST(ShellLauncher, AnOpenerThatFailsIsReported)
{
    // Of the opener's standard error only the "no method available" line is expected; the line
    // before it and the blank line are not part of the report.
    const QList<OpenerCase> cases = {
        {"no application: its own message",
         "echo '/usr/bin/xdg-open: 882: firefox: not found' >&2\n"
         "echo \"xdg-open: no method available for opening '$1'\" >&2\necho >&2\nexit 3\n",
         {"xdg-open: no method available for opening 'http://example.org'"}},
        {"silent failure: the exit code", "exit 4\n",
         {"Unable to open http://example.org (xdg-open ended with code 4)."}},
        {"success with noise on standard error: nothing", "echo warning >&2\nexit 0\n", {}},
    };
    QTemporaryDir bin;
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()) + ":" + path);
    int argc = 1;
    char name[] = "launch_native_shell_test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    for (const OpenerCase& c : cases) {
        WriteFile(bin.filePath("xdg-open"), "#!/bin/sh\nsleep 0.3\n" + c.script, true);
        ShellLauncher shell;
        QStringList reports;
        shell.SetFailureReporter([&](const QString& text) { reports << text; });
        shell.ShellExecute(OwnerWindow::Bar, {}, "http://example.org", {}, {}, kShowNormal);
        // The opener still sleeps here, so any report now would have been made synchronously.
        EXPECT_TRUE(reports.isEmpty()) << c.name << ": reported before the opener ended";
        QElapsedTimer waited;
        waited.start();
        // Stops at the first report or after 1.5 s; the success case always waits out the full
        // time.
        while (waited.elapsed() < 1500 && reports.isEmpty())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_EQ(reports, c.reported) << c.name;
    }
    // The application the opener started keeps its standard error: what it
    // writes there later must not kill it, while we run (the pipe is read to
    // its end) or after we are gone (a reader of its own takes over).
    for (const bool starterGone : {false, true}) {
        // A separate marker per pass, so the first pass's file cannot satisfy the second.
        const QString alive = bin.filePath(starterGone ? "alive-after" : "alive");
        // The background subshell keeps xdg-open's standard error open after the script exits 0,
        // and writes to it after 0.8 s.
        WriteFile(bin.filePath("xdg-open"),
                  "#!/bin/sh\n(sleep 0.8; echo late >&2; echo yes > '" + QFile::encodeName(alive)
                      + "') &\nexit 0\n",
                  true);
        auto shell = std::make_unique<ShellLauncher>();
        QStringList reports;
        shell->SetFailureReporter([&](const QString& text) { reports << text; });
        shell->ShellExecute(OwnerWindow::Bar, {}, "http://example.org", {}, {}, kShowNormal);
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 3000 && !QFile::exists(alive)) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            // Destroys the launcher after 300 ms, before the late write; reset on an already empty
            // pointer does nothing.
            if (starterGone && waited.elapsed() > 300)
                shell.reset();
        }
        EXPECT_TRUE(QFile::exists(alive))
            << (starterGone ? "after us: " : "") << "the application died writing to standard error";
        EXPECT_TRUE(reports.isEmpty());
    }
    // No opener at all.
    ASSERT_TRUE(QFile::remove(bin.filePath("xdg-open")));
    // Only bin is on the PATH now, and it no longer holds xdg-open.
    qputenv("PATH", QFile::encodeName(bin.path()));
    ShellLauncher shell;
    QStringList reports;
    shell.SetFailureReporter([&](const QString& text) { reports << text; });
    shell.ShellExecute(OwnerWindow::Bar, {}, "http://example.org", {}, {}, kShowNormal);
    // With no opener the report comes at once, so no event loop is run first.
    EXPECT_EQ(reports,
              QStringList{"Unable to open http://example.org: xdg-open is not installed."});
    qputenv("PATH", path);
}

TEST(ShellFolders, MapToTheUsersFoldersOrNothing)
{
    QTemporaryDir home;
    const QString config = home.filePath(".config");
    QDir(home.path()).mkpath(".config/autostart");
    QDir(home.path()).mkpath("Papers");
    QDir(home.path()).mkpath(".local/share/applications");
    // Maps the documents folder to ~/Papers; XDG_DATA_HOME is unset so applications fall back to
    // ~/.local/share.
    WriteFile(config + "/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(ShellFolderPath("Personal"), home.filePath("Papers"));
    EXPECT_EQ(ShellFolderPath("Startup"), config + "/autostart");
    EXPECT_EQ(ShellFolderPath("Programs"), home.filePath(".local/share/applications"));
    // An existing folder is required: no Desktop was made in the fake home.
    EXPECT_EQ(ShellFolderPath("Desktop"), "");  // ~/Desktop does not exist
    for (const char* none : {"Favorites", "Cookies", "SendTo", "NoSuchValue"})
        EXPECT_EQ(ShellFolderPath(none), "") << none;
}

TEST(CdTray, DriveLettersFollowTheDeviceNumbers)
{
    QTemporaryDir dev;
    // Only sr followed by digits counts, ordered by number rather than text: sr10 comes after sr2,
    // sda and srx are left out.
    for (const char* name : {"sr10", "sr0", "sr2", "sda", "srx"})
        WriteFile(dev.filePath(name), "");
    const QStringList drives = OpticalDrives(dev.path());
    EXPECT_EQ(drives, (QStringList{dev.filePath("sr0"), dev.filePath("sr2"), dev.filePath("sr10")}));
    // Letters count from D: for the first drive, so D is sr0 and F (in either case) the third,
    // sr10; G is past the three drives, C comes before D, and malformed names give nothing.
    EXPECT_EQ(OpticalDriveOfElement("D:", drives), dev.filePath("sr0"));
    EXPECT_EQ(OpticalDriveOfElement("f:", drives), dev.filePath("sr10"));
    for (const char* none : {"G:", "C:", ":", "D", "DD:"})
        EXPECT_EQ(OpticalDriveOfElement(none, drives), "") << none;
}

TEST(CommandWords, SplitsATypedLineLikeAShell)
{
    const QString home = QDir::homePath();
    const struct {
        QString line;
        QStringList words;
    } cases[] = {
        {"  xterm -e top ", {"xterm", "-e", "top"}},
        {R"("/opt/My App/run" --x "y z")", {"/opt/My App/run", "--x", "y z"}},
        {R"('it''s' "a \"b\" \$x \n" c\ d)", {"its", R"(a "b" $x \n)", "c d"}},
        {R"(echo 'a \ b' "" x)", {"echo", R"(a \ b)", "", "x"}},
        {"~/bin/tool ~ a~ '~/q' \\~", {home + "/bin/tool", home, "a~", "~/q", "~"}},
        {"~user/x", {"~user/x"}},
        {"https://example.org/?a=1&b=2", {"https://example.org/?a=1&b=2"}},
        {"say \"unfinished quote", {"say", "unfinished quote"}},
        {"trailing\\", {"trailing\\"}},
        {"   ", {}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitCommandWords(c.line), c.words) << c.line.toStdString();
}

TEST(CommandWords, AFolderOrAddressGoesToTheOpenerAndAProgramIsFoundOnThePath)
{
    QTemporaryDir dir;
    EXPECT_EQ(ResolveShellCommand({}, dir.path(), QStringList{}, {}),
              (ShellCommand{"xdg-open", {dir.path()}, {}}));
    EXPECT_EQ(ResolveShellCommand({}, "https://example.org", QStringList{}, {}),
              (ShellCommand{"xdg-open", {"https://example.org"}, {}}));
    // The list form takes arguments as given, so the quotes inside "echo \"a b\"" are not split or
    // removed.
    EXPECT_EQ(ResolveShellCommand({}, "sh", QStringList{"-c", "echo \"a b\""}, {}),
              (ShellCommand{QStandardPaths::findExecutable("sh"), {"-c", "echo \"a b\""}, {}}));
}

}  // namespace
}  // namespace orv::platform
