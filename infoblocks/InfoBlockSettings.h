#pragma once

#include <QString>

namespace orv {

// The settings of one info block that ApplyPreferences hands it, as far as
// that block uses them.
struct InfoBlockSettings {
    int width = 0;
    bool round = false;       // calculator
    int roundValue = 0;       // calculator
    int historyRows = 0;      // command line
    bool append = false;      // command line
    bool dropDown = false;    // command line
    QString clockStyle;       // clock
};

}  // namespace orv
