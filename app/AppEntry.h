#pragma once

#include "platform/Platform.h"

#include <QStringList>

namespace orv {

// The program after its application object exists: with a first argument
// beginning with "/twk=" the batch launch of that group, without a window,
// returning its exit code; otherwise the single-instance check, the bar
// built by InitAll and shown, and the event loop until "Exit". arguments
// are the application's, the program's name first.
int RunOrvane(const QStringList& arguments, const platform::PlatformServices& services);

// The batch launch alone: every shortcut of the group the argument names,
// each after its delay; no window, no menu, no preference applied.
int RunBatch(const QString& argument, const platform::PlatformServices& services);

}  // namespace orv
