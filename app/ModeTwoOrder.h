#pragma once

#include "store/BaseFile.h"

#include <QList>
#include <QString>

namespace orv {

// One shortcut as the launch-count order sees it: its number and the text of
// its "LAUNCHED" value.
struct LaunchCountEntry {
    OrvNumber shortcut;
    QString launched;
};

// The "Mode2" order of a group's shortcuts, left to right on the bar.
// Shortcuts are ranked by launch count, equal counts by number; the most
// launched stands first, or last when usableRight is on (the exact reverse).
// Counts are compared as numbers, so counts of 1000 and more rank above all
// smaller ones like any other count (a three-digit text key would sort them
// apart); a text that is no number counts as 0.
QList<OrvNumber> ModeTwoOrder(const QList<LaunchCountEntry>& entries, bool usableRight);

}  // namespace orv
