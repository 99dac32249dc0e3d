#pragma once

#include <QStringList>

namespace orv {

// The 46 command keywords the program carries out, case-sensitive.
const QStringList& CommandKeywords();

}  // namespace orv
