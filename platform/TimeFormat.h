#pragma once

#include <QLocale>
#include <QString>

namespace orv::platform {

// The locale's long time format without its time-zone part: the format of
// clock times and of the launch log (a 12-hour locale keeps its
// morning/afternoon marker). Quoted text is kept as it is.
QString LongTimeFormatWithoutZone(const QLocale& locale);

}  // namespace orv::platform
