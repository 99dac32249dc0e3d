#pragma once

#include <QByteArrayView>
#include <QString>

namespace orv::platform {

class ByteSource;

// The "ProductName" string of the version resource of the Windows program
// or library in file: in the US-English translation (language 1033) when
// the resource lists one, else in the last translation it lists (a resource
// that lists none: its first string table). Empty when there is none. Every
// field is checked against its bounds: damaged or hostile bytes give an
// empty result, never a read outside them.
QString PeProductName(const ByteSource& file);
QString PeProductName(QByteArrayView bytes);
// The "ProductVersion" string, found the same way.
QString PeProductVersion(const ByteSource& file);

}  // namespace orv::platform
