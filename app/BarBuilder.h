#pragma once

#include "store/BaseFile.h"

namespace orv {

class BarImageSource;
class BarToolBar;
class ImageList;

// What both builders read and draw from.
struct BarBuildSources {
    const IniAccess& base;
    BarImageSource& images;
    ImageList& imageList;  // ilGrSt
};

// Rebuilds tbOrv: one button per group 1..GROUPSVALUE in order, then an empty
// disabled button and a separator that part the groups from the shortcuts.
void BuildGroupBar(BarToolBar& tbOrv, const BarBuildSources& sources);

// Rebuilds tbShortCuts with the shortcuts of one group, in number order or,
// with mode2, in launch-count order (see ModeTwoOrder).
void BuildShortcutBar(BarToolBar& tbShortCuts, const BarBuildSources& sources, OrvNumber group,
                      bool mode2, bool usableRight);

// The hint of a shortcut button: the name, and for a FILE shortcut a CR LF
// and the path below it.
QString ShortcutHint(const QString& name, const QString& type, const QString& file);

}  // namespace orv
