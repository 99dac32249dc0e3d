#include "launch/CommandKeywords.h"

namespace orv {

const QStringList& CommandKeywords()
{
    static const QStringList keywords = {
        // Shutting down.
        "SHUTDOWNCOMPUTER", "RESTARTCOMPUTER", "LOGOFF", "HIBERNATE",
        // Applets and screen saver.
        "CONTROLPANEL", "ADD/REMOVE", "SYSTEM", "DISPLAY", "SS",
        // Shell folders.
        "MYDOCUMENTS", "CACHE", "COOKIES", "DESKTOP", "FAVORITES", "FONTS", "PROGRAMS", "SENDTO",
        "STARTMENU", "STARTUP",
        // Run dialog, desktop icons, CD tray.
        "RUNDLG", "HIDEICONS", "SHOWICONS", "SHOW/HIDEICONS", "OPENCD", "CLOSECD",
        // Media player.
        "PLAY/PAUSE", "STOP", "PREVIOUSTRACK", "NEXTTRACK", "TOGGLEEQ", "TOGGLEPL", "SHOWABOUT",
        "SHOWPREFERENCES", "REWIND", "FASTFORWARD", "VOLUMEUP", "VOLUMEDOWN", "CLEARPL",
        "TOGGLEAOT", "CLOSE", "TOGGLEWA",
        // The launcher's own.
        "ORV_PREFS", "ORV_EXIT", "ORV_ABOUT", "ORV_TIPS", "ORV_HELP"};
    return keywords;
}

}  // namespace orv
