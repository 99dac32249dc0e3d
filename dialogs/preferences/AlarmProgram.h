#pragma once

#include <QString>

namespace orv {

class UserRegistry;

// Tollwick, the separate alarm program that took over auto-shutdown.
namespace alarm_program {

// Where the page's link leads. Empty: no download address is known to us,
// and the page shows the link's text without a link.
inline constexpr const char* kDownloadAddress = "";

// Its installation folder: "InstallPath" under "Software\Tollwick" in the
// registry stand-in; empty when it is not installed.
QString InstallPath(const UserRegistry& registry);

// The program file in folder that the launch starts: "Tollwick.exe", or the
// first of "tollwick.exe" and "tollwick" that exists there.
QString ProgramFile(const QString& folder);

// The version text of the program in folder: the ProductVersion of the
// version resource of "tollwick.exe" when that Windows program is there,
// else the X-AppVersion of a "tollwick.desktop" beside it; empty when
// there is none.
QString VersionText(const QString& folder);

}  // namespace alarm_program
}  // namespace orv
