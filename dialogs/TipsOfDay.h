#pragma once

#include <QStringList>

namespace orv {

class UserRegistry;

// The tips of the tips window, in Russian only, in their order.
const QStringList& OrvaneTips();

// The tip after index, the first again after the last.
int NextTip(int index, int count);

// A tip to begin with, different from run to run; 0 when there are none.
int RandomTip(int count);

// The tips window's "show at start-up" box, kept in the registry stand-in
// under "Software\JEDI-VCL\TipsStartup" as the application title + "_todORV".
// Absent or unreadable: checked.
bool ReadTipsAtStartup(const UserRegistry& registry);
// False when it could not be written (nothing else depends on it).
bool WriteTipsAtStartup(UserRegistry& registry, bool show);

}  // namespace orv
