#pragma once

#include <QByteArray>

namespace orv {

struct FileLocations;

// Appends one entry to the launch log in a single write, so entries from
// several processes never interleave. The log is the shared orv.log beside
// the program when this user may append to it or create it there;
// otherwise (another user made it with a mode that keeps others out, or the
// folder is closed to this user) the user's own orv_<user>.log in the data
// folder. Neither is ever opened through a symbolic link or a second name,
// nor waited for: anything but a regular file is refused. Throws OrvError
// naming the full path of the log it failed on.
void AppendLaunchLog(const FileLocations& files, const QByteArray& entry);

// Empties the log AppendLaunchLog would write to, under the same rules
// (made when missing). A log that is refused is left as it was.
void EmptyLaunchLog(const FileLocations& files);

}  // namespace orv
