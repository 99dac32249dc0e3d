#pragma once

#include "platform/IconByteReader.h"

#include <QByteArray>
#include <QByteArrayView>

namespace orv::platform {

// Whether bytes begin like a Windows program or library ("MZ").
bool LooksLikePe(QByteArrayView bytes);

// How many icons the icon resources of the Windows program or library in
// bytes hold (its icon groups); 0 for anything else.
int PeIconCount(QByteArrayView bytes);
int PeIconCount(const ByteSource& file);

// Icon group number index (in resource order), or with a negative index the
// group whose resource number is -index, put together as the bytes of an
// .ico file with all its pictures. Empty when there is no such icon. Every
// field of the file is checked against its bounds: damaged or hostile bytes
// give an empty result, at a cost that grows with the file's size only.
QByteArray PeIconAsIco(QByteArrayView bytes, int index);
QByteArray PeIconAsIco(const ByteSource& file, int index);

}  // namespace orv::platform
