#pragma once

#include "store/BaseFile.h"

#include <QByteArray>
#include <QDateTime>
#include <QLocale>

namespace orv {

// One entry of orv.log: nine lines ending in CR LF, the time in the locale's
// long time format (without a time zone) and the date in its short format.
QByteArray LaunchLogEntry(OrvNumber group, OrvNumber shortcut, const QString& launched,
                          const QDateTime& when, const QLocale& locale);

}  // namespace orv
