/*
 * Carries out each command keyword through a platform call or an application action: shutdown,
 * restart and log-off, applets, the screen saver, shell folders, desktop icons, the CD tray and
 * media-player messages. RunCommand tests the keywords in a fixed chain, and anything left over
 * goes to RunPlayerCommand, which ignores what is not a player command, so an unknown keyword does
 * nothing. A shortcut's PARAM1 and CD values are read from the base file at the moment of the
 * call. System refusals become OrvError for the caller to report.
 */
#include "launch/CommandRunner.h"

#include "launch/AppActions.h"
#include "platform/LaunchPlatform.h"
#include "store/StoreError.h"

#include <QHash>

namespace orv {

using namespace platform;

namespace {

// Registry value names of the shell folders the commands open.
const QHash<QString, QString>& ShellFolderValues()
{
    // Keys are command keywords, and values are the names ShellFolder turns into a folder path.
    static const QHash<QString, QString> values = {
        {"MYDOCUMENTS", "Personal"}, {"CACHE", "Cache"},         {"COOKIES", "Cookies"},
        {"DESKTOP", "Desktop"},      {"FAVORITES", "Favorites"}, {"FONTS", "Fonts"},
        {"PROGRAMS", "Programs"},    {"SENDTO", "SendTo"},       {"STARTMENU", "Start Menu"},
        {"STARTUP", "Startup"}};
    return values;
}

const QHash<QString, Applet>& Applets()
{
    static const QHash<QString, Applet> applets = {{"CONTROLPANEL", Applet::ControlPanel},
                                                   {"ADD/REMOVE", Applet::AddRemovePrograms},
                                                   {"SYSTEM", Applet::System},
                                                   {"DISPLAY", Applet::Display}};
    return applets;
}

// Player commands sent as one WM_COMMAND.
const QHash<QString, quint64>& PlayerCommands()
{
    // Each value is sent as the WM_COMMAND parameter. PLAY/PAUSE, CLEARPL, CLOSE and TOGGLEWA are
    // not here, because RunPlayerCommand handles them separately.
    static const QHash<QString, quint64> commands = {
        {"STOP", player::kStop},
        {"PREVIOUSTRACK", player::kPrevious},
        {"NEXTTRACK", player::kNext},
        {"TOGGLEEQ", player::kToggleEqualizer},
        {"TOGGLEPL", player::kTogglePlaylist},
        {"SHOWABOUT", player::kShowAbout},
        {"SHOWPREFERENCES", player::kShowPreferences},
        {"REWIND", player::kRewind},
        {"FASTFORWARD", player::kFastForward},
        {"VOLUMEUP", player::kVolumeUp},
        {"VOLUMEDOWN", player::kVolumeDown},
        {"TOGGLEAOT", player::kToggleAlwaysOnTop}};
    return commands;
}

const QString kRunDialogTitle = QStringLiteral("Orvane - Launcher");

}  // namespace

void CommandRunner::RunCommand(OrvNumber group, OrvNumber shortcut, const QString& keyword)
{
    if (keyword == QLatin1String("SHUTDOWNCOMPUTER")) {
        // A true PARAM1 adds the force flag; the default false asks the system without forcing.
        const bool force = ReadShortcutBool(base_, group, shortcut, QStringLiteral("PARAM1"), false);
        ExitSystem(force ? kEwxShutdown | kEwxPowerOff | kEwxForce : kEwxShutdown | kEwxPowerOff);
    } else if (keyword == QLatin1String("RESTARTCOMPUTER")) {
        const bool force = ReadShortcutBool(base_, group, shortcut, QStringLiteral("PARAM1"), false);
        ExitSystem(force ? kEwxReboot | kEwxForce : kEwxReboot);
    } else if (keyword == QLatin1String("LOGOFF")) {
        LogOffUser();
    } else if (keyword == QLatin1String("HIBERNATE")) {
        platform_.power().Hibernate();
    } else if (const auto applet = Applets().constFind(keyword); applet != Applets().cend()) {
        platform_.shell().OpenApplet(*applet);
    } else if (keyword == QLatin1String("SS")) {
        platform_.shell().StartScreenSaver();
    } else if (const auto folder = ShellFolderValues().constFind(keyword);
               folder != ShellFolderValues().cend()) {
        // The path is opened with the "open" verb in a normal window.
        const QString path = platform_.shell().ShellFolder(*folder);
        // A folder this desktop does not have: nothing to open.
        if (!path.isEmpty())
            platform_.shell().ShellExecute(OwnerWindow::Application, QStringLiteral("open"), path,
                                           {}, {}, kShowNormal);
    } else if (keyword == QLatin1String("RUNDLG")) {
        // A false result becomes an error so the caller can report it to the user.
        if (!actions_.ShowRunDialog(kRunDialogTitle))
            throw OrvError(
                QStringLiteral("This function is not supported by your version of Windows"));
    } else if (keyword == QLatin1String("HIDEICONS") || keyword == QLatin1String("SHOWICONS") ||
               keyword == QLatin1String("SHOW/HIDEICONS")) {
        DesktopPlatform& desktop = platform_.desktop();
        const WindowHandle view = desktop.DesktopIconView();
        // When the desktop icon view cannot be found, none of the three icon commands does
        // anything.
        if (view == kNoWindow)
            return;
        if (keyword == QLatin1String("SHOWICONS")) {
            desktop.ShowWindow(view, kShow);
        } else if (!desktop.ShowWindow(view, kShowHide) &&
                   keyword == QLatin1String("SHOW/HIDEICONS")) {
            desktop.ShowWindow(view, kShow);
        }
    } else if (keyword == QLatin1String("OPENCD") || keyword == QLatin1String("CLOSECD")) {
        // The drive letter defaults to "D", which SetCdDoor turns into "D:".
        SetCdDoor(ReadShortcutString(base_, group, shortcut, QStringLiteral("CD"),
                                     QStringLiteral("D")),
                  keyword == QLatin1String("OPENCD"));
    } else if (keyword == QLatin1String("ORV_PREFS")) {
        actions_.ShowPreferences();
    } else if (keyword == QLatin1String("ORV_EXIT")) {
        actions_.ExitProgram();
    } else if (keyword == QLatin1String("ORV_ABOUT")) {
        actions_.ShowAbout();
    } else if (keyword == QLatin1String("ORV_TIPS")) {
        actions_.ShowTips();
    } else if (keyword == QLatin1String("ORV_HELP")) {
        actions_.ShowManual();
    } else {
        // Every keyword not matched above ends here, including player commands and unknown ones.
        RunPlayerCommand(keyword);
    }
}

void CommandRunner::RunPlayerCommand(const QString& keyword)
{
    const bool isPlayerCommand = PlayerCommands().contains(keyword) ||
                                 keyword == QLatin1String("PLAY/PAUSE") ||
                                 keyword == QLatin1String("CLEARPL") ||
                                 keyword == QLatin1String("CLOSE") ||
                                 keyword == QLatin1String("TOGGLEWA");
    if (!isPlayerCommand)
        return;
    MediaPlayerPlatform& media = platform_.mediaPlayer();
    // The player is found by its window class.
    const WindowHandle player = media.FindPlayerWindow(QString::fromLatin1(kPlayerWindowClass));
    // No player running: the message would go nowhere.
    if (player == kNoWindow)
        return;
    if (keyword == QLatin1String("PLAY/PAUSE"))
        PlayOrPause(player);
    else if (keyword == QLatin1String("CLEARPL"))
        media.SendPlayerMessage(player, kWmUser, 0, player::kRequestClearPlaylist);
    else if (keyword == QLatin1String("CLOSE"))
        media.SendPlayerMessage(player, kWmClose, 0, 0);
    else if (keyword == QLatin1String("TOGGLEWA"))
        media.ShowPlayerWindow(player, kShowHide);
    else
        media.SendPlayerMessage(player, kWmCommand, PlayerCommands().value(keyword), 0);
}

void CommandRunner::PlayOrPause(WindowHandle player)
{
    MediaPlayerPlatform& media = platform_.mediaPlayer();
    // The status is asked afresh at each call of the lambda, so one PLAY/PAUSE may send up to two
    // status requests.
    auto status = [&] { return media.SendPlayerMessage(player, kWmUser, 0, player::kRequestStatus); };
    quint64 command = player::kPlay;
    // Play is sent when the status is stopped or 2; any other status sends pause.
    if (status() != player::kStatusStopped && status() != 2)
        command = player::kPause;
    media.SendPlayerMessage(player, kWmCommand, command, 0);
}

void CommandRunner::ExitSystem(quint32 flags)
{
    const auto failure = platform_.power().ExitWindowsEx(flags, 0);
    // An empty result means the system accepted the request.
    if (!failure)
        return;
    // A failure without a code gets a generic message.
    if (failure->code == 0)
        throw OrvError(QStringLiteral("A call to an OS function failed"));
    // For example, code 5 gives "System Error.  Code: 5." followed by a newline and the system's
    // description.
    throw OrvError(QStringLiteral("System Error.  Code: %1.\n%2")
                       .arg(failure->code)
                       .arg(failure->description));
}

void CommandRunner::LogOffUser()
{
    // The result is discarded, so a refused log-off is silent.
    platform_.power().ExitWindowsEx(kEwxLogOff, kShutdownReasonApplication);
}

void CommandRunner::SetCdDoor(const QString& drive, bool open)
{
    CdTrayPlatform& cd = platform_.cdTray();
    quint32 device = 0;
    // When MciOpen returns nonzero the device is not opened, and nothing is set or closed.
    if (cd.MciOpen(QString::fromLatin1(kMciDeviceCdAudio), drive + QLatin1Char(':'),
                   kMciOpenByTypeAndElement, device) != 0)
        return;
    // The door is set, and the device is then closed with the same flags it was opened with.
    cd.MciSet(device, open ? kMciSetDoorOpen : kMciSetDoorClosed);
    cd.MciClose(device, kMciOpenByTypeAndElement);
}

}  // namespace orv
