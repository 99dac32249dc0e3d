#pragma once

#include <QString>

namespace orv::bench {

// Writes a base file of `groups` groups with `shortcuts` FILE shortcuts each;
// their icons cycle through `iconFiles` distinct PNG pictures made in
// iconDir, as a real base reuses a few programs' icons.
void WriteGeneratedBase(const QString& baseFile, const QString& iconDir, int groups, int shortcuts,
                        int iconFiles);

}  // namespace orv::bench
