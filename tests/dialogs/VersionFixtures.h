#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace orv::test {

// One string table of a version resource: its translation and ProductName.
struct VersionStrings {
    quint16 language = 1033;
    quint16 codePage = 1200;
    QString productName;
};

// A VS_VERSIONINFO resource with these string tables, and a Translation
// list of these (language, code page) pairs.
QByteArray VersionResource(const QList<VersionStrings>& tables,
                           const QList<QPair<quint16, quint16>>& translations);
// The same with a ProductVersion string in every table.
QByteArray VersionResource(const QList<VersionStrings>& tables,
                           const QList<QPair<quint16, quint16>>& translations,
                           const QString& productVersion);

// A minimal 32-bit Windows program image whose only resource is this
// version resource.
QByteArray PeWithVersion(const QByteArray& versionResource);

}  // namespace orv::test
