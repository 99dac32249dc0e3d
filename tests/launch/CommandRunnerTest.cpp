/*
 * Runs CommandRunner through the engine of LaunchFixture, whose fake platform records each call as
 * a string that the tests compare in exact order. The fake also supplies settings that shape each
 * case: a player window, shell folders, an icon view, a CD open result and a shutdown failure.
 * Commands specific to the program go to the fixture's actions and not to the platform. The last
 * tests read CommandCatalogue, both from a hand-built file and from the shipped data file, and
 * compare the shipped one with CommandKeywords.
 */
#include "LaunchFixture.h"

#include "launch/CommandCatalogue.h"
#include "launch/CommandKeywords.h"
#include "store/StoreError.h"

#include <QRegularExpression>
#include <QSet>

namespace orv::test {
namespace {

class Commands : public LaunchFixture {
protected:
    // Every command runs as group 1, shortcut 1, so the keys that a case writes with Set(1, 1,
    // ...) become that command's parameters.
    void Run(const QString& keyword) { engine.Commands().RunCommand(1, 1, keyword); }
};

// name becomes the test's suffix, keys are written into shortcut 1/1 before the run, and expected
// is the full ordered list of platform calls.
struct CommandCase {
    const char* name;
    QString keyword;
    QList<std::pair<const char*, QString>> keys;
    QStringList expected;
};

class CommandActions : public Commands, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(CommandActions, CallTheSystemWithTheKeywordsValues)
{
    for (const auto& [key, value] : GetParam().keys)
        Set(1, 1, key, value);
    // With a player window the player commands send their message instead of stopping after the
    // lookup. The Documents and StartMenu cases expect exactly these shell folder paths to be
    // opened.
    platform.playerWindow = 0x900;
    platform.shellFolders = {{"Personal", "/home/u/Documents"}, {"Start Menu", "/usr/share/applications"}};
    Run(GetParam().keyword);
    EXPECT_EQ(platform.calls(), GetParam().expected);
}

// PARAM1=1 adds 0x4 to the first flag of shutdown and restart (0x9 to 0xd, 0x2 to 0x6). The drive
// letter defaults to D unless CD gives another letter. COOKIES records nothing because no folder
// is mapped for it. Keywords match only in capitals, and unknown or empty keywords record nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandActions,
    ::testing::Values(
        CommandCase{"Shutdown", "SHUTDOWNCOMPUTER", {}, {"ExitWindowsEx(0x9, 0x0)"}},
        CommandCase{"ShutdownForced", "SHUTDOWNCOMPUTER", {{"PARAM1", "1"}}, {"ExitWindowsEx(0xd, 0x0)"}},
        CommandCase{"Restart", "RESTARTCOMPUTER", {{"PARAM1", "0"}}, {"ExitWindowsEx(0x2, 0x0)"}},
        CommandCase{"RestartForced", "RESTARTCOMPUTER", {{"PARAM1", "1"}}, {"ExitWindowsEx(0x6, 0x0)"}},
        CommandCase{"LogOff", "LOGOFF", {}, {"ExitWindowsEx(0x0, 0x40000)"}},
        CommandCase{"Hibernate", "HIBERNATE", {}, {"Hibernate()"}},
        CommandCase{"ControlPanel", "CONTROLPANEL", {}, {"OpenApplet(ControlPanel)"}},
        CommandCase{"AddRemove", "ADD/REMOVE", {}, {"OpenApplet(AddRemovePrograms)"}},
        CommandCase{"System", "SYSTEM", {}, {"OpenApplet(System)"}},
        CommandCase{"Display", "DISPLAY", {}, {"OpenApplet(Display)"}},
        CommandCase{"ScreenSaver", "SS", {}, {"StartScreenSaver()"}},
        CommandCase{"Documents", "MYDOCUMENTS", {}, {"ShellExecute(Application, open, /home/u/Documents, , , 1)"}},
        CommandCase{"StartMenu", "STARTMENU", {}, {"ShellExecute(Application, open, /usr/share/applications, , , 1)"}},
        CommandCase{"FolderWithoutCounterpart", "COOKIES", {}, {}},
        CommandCase{"OpenCdDefaultDrive", "OPENCD", {},
                    {"MciOpen(CDAudio, D:, 0x2200)", "MciSet(1, 0x100)", "MciClose(1, 0x2200)"}},
        CommandCase{"CloseCdDriveE", "CLOSECD", {{"CD", "E"}},
                    {"MciOpen(CDAudio, E:, 0x2200)", "MciSet(1, 0x200)", "MciClose(1, 0x2200)"}},
        CommandCase{"HideIcons", "HIDEICONS", {}, {"ShowWindow(0x601, 0)"}},
        CommandCase{"ShowIcons", "SHOWICONS", {}, {"ShowWindow(0x601, 5)"}},
        CommandCase{"Stop", "STOP", {}, {"FindPlayerWindow(Winamp v1.x)", "SendPlayerMessage(0x900, 0x111, 40047, 0)"}},
        CommandCase{"Previous", "PREVIOUSTRACK", {}, {"FindPlayerWindow(Winamp v1.x)", "SendPlayerMessage(0x900, 0x111, 40044, 0)"}},
        CommandCase{"Next", "NEXTTRACK", {}, {"FindPlayerWindow(Winamp v1.x)", "SendPlayerMessage(0x900, 0x111, 40048, 0)"}},
        CommandCase{"Equalizer", "TOGGLEEQ", {}, {"FindPlayerWindow(Winamp v1.x)", "SendPlayerMessage(0x900, 0x111, 40036, 0)"}},
        CommandCase{"Playlist", "TOGGLEPL", {}, {"FindPlayerWindow(Winamp v1.x)", "SendPlayerMessage(0x900, 0x111, 40040, 0)"}},
        CommandCase{"About", "SHOWABOUT", {}, {"FindPlayerWindow(Winamp v1.x)", "SendPlayerMessage(0x900, 0x111, 40041, 0)"}},
        CommandCase{"Preferences", "SHOWPREFERENCES", {}, {"FindPlayerWindow(Winamp v1.x)", "SendPlayerMessage(0x900, 0x111, 40012, 0)"}},
        CommandCase{"Rewind", "REWIND", {}, {"FindPlayerWindow(Winamp v1.x)", "SendPlayerMessage(0x900, 0x111, 40061, 0)"}},
        CommandCase{"FastForward", "FASTFORWARD", {}, {"FindPlayerWindow(Winamp v1.x)", "SendPlayerMessage(0x900, 0x111, 40060, 0)"}},
        CommandCase{"VolumeUp", "VOLUMEUP", {}, {"FindPlayerWindow(Winamp v1.x)", "SendPlayerMessage(0x900, 0x111, 40058, 0)"}},
        CommandCase{"VolumeDown", "VOLUMEDOWN", {}, {"FindPlayerWindow(Winamp v1.x)", "SendPlayerMessage(0x900, 0x111, 40059, 0)"}},
        CommandCase{"ClearPlaylistIsAUserMessage", "CLEARPL", {}, {"FindPlayerWindow(Winamp v1.x)", "SendPlayerMessage(0x900, 0x400, 0, 101)"}},
        CommandCase{"AlwaysOnTop", "TOGGLEAOT", {}, {"FindPlayerWindow(Winamp v1.x)", "SendPlayerMessage(0x900, 0x111, 40019, 0)"}},
        CommandCase{"ClosePlayer", "CLOSE", {}, {"FindPlayerWindow(Winamp v1.x)", "SendPlayerMessage(0x900, 0x10, 0, 0)"}},
        CommandCase{"HidePlayer", "TOGGLEWA", {}, {"FindPlayerWindow(Winamp v1.x)", "ShowPlayerWindow(0x900, 0)"}},
        CommandCase{"KeywordsAreCaseSensitive", "play/pause", {}, {}},
        CommandCase{"UnknownKeyword", "REBOOT", {}, {}},
        CommandCase{"EmptyKeyword", "", {}, {}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(Commands, ShowHideIconsTwiceHidesThenShows)
{
    // Across the two toggles the calls are hide, hide, show: three calls for two runs, ending with
    // the icons shown.
    Run("SHOW/HIDEICONS");
    Run("SHOW/HIDEICONS");
    EXPECT_EQ(platform.calls(), (QStringList{"ShowWindow(0x601, 0)", "ShowWindow(0x601, 0)",
                                             "ShowWindow(0x601, 5)"}));
}

TEST_F(Commands, NoIconViewNoEffect)
{
    // With no icon view, none of the three keywords records any call, not even the hide or the
    // show itself.
    platform.desktopIconView = platform::kNoWindow;
    for (const char* keyword : {"HIDEICONS", "SHOWICONS", "SHOW/HIDEICONS"})
        Run(keyword);
    EXPECT_TRUE(platform.calls().isEmpty());
}

TEST_F(Commands, ACdDriveThatDoesNotOpenIsLeftAlone)
{
    // A nonzero open result stops the command there: no set and no close follow.
    platform.mciOpenResult = 263;
    Run("OPENCD");
    EXPECT_EQ(platform.calls(), QStringList{"MciOpen(CDAudio, D:, 0x2200)"});
}

TEST_F(Commands, PlayerCommandsWithoutAPlayerGoNowhere)
{
    // No player window is set in this test, so each command records only its lookup and sends
    // nothing.
    Run("PLAY/PAUSE");
    Run("NEXTTRACK");
    EXPECT_EQ(platform.calls(), (QStringList{"FindPlayerWindow(Winamp v1.x)", "FindPlayerWindow(Winamp v1.x)"}));
}

// answers are the replies queued for the status query, queries is how many status messages the
// case expects, and command is the final message id that is sent.
struct PlayPauseCase {
    const char* name;
    QList<qint64> answers;
    int queries;
    const char* command;
};

class PlayPause : public Commands, public ::testing::WithParamInterface<PlayPauseCase> {};

TEST_P(PlayPause, AsksTheStatusThenPlaysOrPauses)
{
    platform.playerWindow = 0x900;
    platform.playerAnswers = GetParam().answers;
    Run("PLAY/PAUSE");
    QStringList expected = {"FindPlayerWindow(Winamp v1.x)"};
    for (int i = 0; i < GetParam().queries; ++i)
        expected << "SendPlayerMessage(0x900, 0x400, 0, 104)";
    expected << QString("SendPlayerMessage(0x900, 0x111, %1, 0)").arg(GetParam().command);
    EXPECT_EQ(platform.calls(), expected);
}

// Traced from the cases: answer 0 gives one query and then 40045. Answers 1 and 3 give a second
// query and then 40046, while answer 2 gives a second query and then 40045.
INSTANTIATE_TEST_SUITE_P(Cases, PlayPause,
                         ::testing::Values(PlayPauseCase{"Stopped", {0}, 1, "40045"},
                                           PlayPauseCase{"Playing", {1, 1}, 2, "40046"},
                                           PlayPauseCase{"AnswerTwo", {2, 2}, 2, "40045"},
                                           PlayPauseCase{"Paused", {3, 3}, 2, "40046"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Commands, OwnCommandsReachTheProgramsActions)
{
    // Each keyword maps to one action in order. RUNDLG also passes the dialog title, and none of
    // these reach the platform.
    for (const char* keyword : {"ORV_PREFS", "ORV_EXIT", "ORV_ABOUT", "ORV_TIPS", "ORV_HELP", "RUNDLG"})
        Run(keyword);
    EXPECT_EQ(actions.calls, (QStringList{"ShowPreferences", "ExitProgram", "ShowAbout", "ShowTips",
                                          "ShowManual", "ShowRunDialog(Orvane - Launcher)"}));
    EXPECT_TRUE(platform.calls().isEmpty());
}

TEST_F(Commands, OwnCommandsWithoutAProgramWindowDoNothing)
{
    // A default AppActions is built here in place of the fixture's recording one, and the runner
    // is built directly on the fixture's base and platform. The check is only that nothing throws.
    AppActions none;
    CommandRunner runner(base, platform, none);
    for (const char* keyword : {"ORV_PREFS", "ORV_EXIT", "ORV_ABOUT", "ORV_TIPS", "ORV_HELP"})
        EXPECT_NO_THROW(runner.RunCommand(1, 1, keyword));
}

TEST_F(Commands, RunDialogMissingIsAnError)
{
    // When the run dialog is unavailable, RUNDLG raises OrvError with fixed text instead of doing
    // nothing.
    actions.runDialogAvailable = false;
    try {
        Run("RUNDLG");
        FAIL() << "no error";
    } catch (const OrvError& error) {
        EXPECT_EQ(error.text(), "This function is not supported by your version of Windows");
    }
}

TEST_F(Commands, RefusedShutdownRaisesTheSystemsText)
{
    platform.exitFailure = platform::SystemFailure{13, "Interactive authentication required."};
    try {
        engine.Commands().ExitSystem(9);
        FAIL() << "no error";
    } catch (const OrvError& error) {
        EXPECT_EQ(error.text(), "System Error.  Code: 13.\nInteractive authentication required.");
    }
    platform.exitFailure = platform::SystemFailure{0, {}};
    // The inner catch checks the text and then rethrows, so a single statement checks both the
    // message and that OrvError escapes.
    EXPECT_THROW(
        try { engine.Commands().ExitSystem(2); } catch (const OrvError& error) {
            EXPECT_EQ(error.text(), "A call to an OS function failed");
            throw;
        },
        OrvError);
}

TEST_F(Commands, RefusedLogOffIsSilent)
{
    // The same kind of refusal that ExitSystem raises above is not raised when LOGOFF goes through
    // RunCommand.
    platform.exitFailure = platform::SystemFailure{1, "Operation not permitted"};
    EXPECT_NO_THROW(Run("LOGOFF"));
}

// Every one of the keywords acts, given a player, an icon view, a CD drive
// and shell folders to act on.
TEST_F(Commands, EveryKeywordActs)
{
    // The second count is taken after removing duplicates, so if it also equals 46, no keyword is
    // listed twice.
    ASSERT_EQ(CommandKeywords().size(), 46);
    EXPECT_EQ(QSet<QString>(CommandKeywords().cbegin(), CommandKeywords().cend()).size(), 46);
    platform.playerWindow = 0x900;
    for (const char* value : {"Personal", "Cache", "Cookies", "Desktop", "Favorites", "Fonts",
                              "Programs", "SendTo", "Start Menu", "Startup"})
        platform.shellFolders.insert(value, QString("/f/") + value);
    for (const QString& keyword : CommandKeywords()) {
        platform.clearCalls();
        actions.calls.clear();
        Run(keyword);
        // The negative lookahead drops the player lookups, so a player keyword counts as acting
        // only if it sent something after finding the window.
        const QStringList acted = platform.calls().filter(QRegularExpression("^(?!FindPlayerWindow)"));
        EXPECT_TRUE(!acted.isEmpty() || !actions.calls.isEmpty()) << keyword.toStdString();
    }
}

// The catalogue file.

TEST_F(Commands, CatalogueListsTypesAndTheirCommands)
{
    // Types holds Count plus TypeN (display name) and TypeNName (keyword). Each section TypeN
    // holds its own Count plus CmdN and CmdNName. All indices start at 1.
    IniFile file(dir.filePath("orv_commands.dat"));
    file.writeString("Types", "Count", "2");
    file.writeString("Types", "Type1", "Power");
    file.writeString("Types", "Type1Name", "POWER");
    file.writeString("Types", "Type2", "Player");
    file.writeString("Types", "Type2Name", "PLAYER");
    file.writeString("Type2", "Count", "3");
    for (int i = 1; i <= 3; ++i) {
        file.writeString("Type2", QString("Cmd%1").arg(i), QString("Name %1").arg(i));
        file.writeString("Type2", QString("Cmd%1Name").arg(i), QString("KEY%1").arg(i));
    }
    const CommandCatalogue catalogue(file);
    EXPECT_EQ(catalogue.TypeNames(), (QStringList{"Power", "Player"}));
    EXPECT_EQ(catalogue.TypeKeyword(2), "PLAYER");
    EXPECT_EQ(catalogue.CommandNames(2), (QStringList{"Name 1", "Name 2", "Name 3"}));
    // Type 1 has no section of its own, so it has no count and lists no commands.
    EXPECT_TRUE(catalogue.CommandNames(1).isEmpty());
    EXPECT_EQ(catalogue.CommandKeyword(2, 3), "KEY3");
    EXPECT_EQ(catalogue.TypeOfKeyword("PLAYER"), 2);
    // An empty keyword returns 0, which is never a valid 1-based index.
    EXPECT_EQ(catalogue.TypeOfKeyword(""), 0);
    EXPECT_EQ(catalogue.CommandOfKeyword(2, "KEY2"), 2);
    EXPECT_EQ(catalogue.CommandOfKeyword(2, ""), 0);
    EXPECT_EQ(catalogue.DisplayNameOfKeyword("KEY3"), "Name 3");

    file.writeString("Types", "Count", "200");  // signed 8-bit: -56, none
    // The catalogue was built before the count changed and still sees the new value, so it reads
    // the file when called rather than at construction.
    EXPECT_TRUE(catalogue.TypeNames().isEmpty());
}

TEST(ShippedCatalogue, OffersEveryKeywordOnceWithAName)
{
    // The shipped file is found through ORV_SOURCE_DIR, which the test's environment must set.
    IniFile file(qEnvironmentVariable("ORV_SOURCE_DIR") + "/data/orv_commands.dat");
    const CommandCatalogue catalogue(file);
    QStringList offered;
    const QStringList types = catalogue.TypeNames();
    ASSERT_FALSE(types.isEmpty());
    for (int k = 1; k <= types.size(); ++k) {
        EXPECT_FALSE(types.at(k - 1).isEmpty());
        EXPECT_FALSE(catalogue.TypeKeyword(k).isEmpty());
        const QStringList names = catalogue.CommandNames(k);
        for (int i = 1; i <= names.size(); ++i) {
            EXPECT_FALSE(names.at(i - 1).isEmpty());
            offered << catalogue.CommandKeyword(k, i);
        }
    }
    // Both lists are sorted and compared whole, so a missing keyword, an extra one or one offered
    // twice all fail the test.
    QStringList expected = CommandKeywords();
    offered.sort();
    expected.sort();
    EXPECT_EQ(offered, expected);
}

}  // namespace
}  // namespace orv::test
