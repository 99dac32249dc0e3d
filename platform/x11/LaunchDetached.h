#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace orv::platform {

// The environment a started program gets: the bar's own, less what was set
// for the bar alone (its session-manager start id, a forced Qt platform).
QProcessEnvironment LaunchEnvironment();

// Starts program with arguments, never through a shell, fully detached (own
// session, not our child, our private environment left out) in directory,
// or in the home folder when directory is empty or does not exist. False
// when it could not be started.
bool StartDetached(const QString& program, const QStringList& arguments,
                   const QString& directory);

// Opens a document, folder or address with the desktop's opener.
bool OpenWithDesktop(const QString& target);

}  // namespace orv::platform
