#pragma once

#include "store/BaseFile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QMimeData;

namespace orv {

class IniFile;

// More paths than this in one drop add nothing.
inline constexpr int kMaxDroppedPaths = 128;

// The product name of a file, or platform::kNoVersionInformation (or empty)
// when it names none.
using ProductNameLookup = std::function<QString(const QString& path)>;

// The local paths of a drop's text/uri-list, in its order, as the bytes the
// file system knows them by; URIs that name no local file are left out.
QList<QByteArray> DroppedLocalPaths(const QMimeData& data);

// Why a path cannot stand in the base file exactly as it is (the file
// keeps text as one line of UTF-8 of at most 2047 characters), or empty
// when it can. decoded receives the path as text when it can.
QString UnstorablePathReason(const QByteArray& path, QString* decoded);

// The name a dropped path gets: its product name when it has one, else the
// last part of the path, without its last extension for a file
// ("archive.tar.gz" gives "archive.tar") and whole for a folder or for a
// name whose only dot leads it (".profile").
QString DroppedShortcutName(const QString& path, bool folder, const QString& productName);

// What a drop adds, and the paths it had to leave out with their reasons.
struct DropPlan {
    QList<NewFileShortcut> shortcuts;
    QStringList leftOut;  // "<path>: <reason>", the path shown readably
};

// Names every path. More than kMaxDroppedPaths paths throw OrvError.
DropPlan PlanDrop(const QList<QByteArray>& paths, const ProductNameLookup& productName);

// The whole drop onto group: planned, then appended as one atomic update
// (see AppendFileShortcuts). Returns the message about paths left out,
// empty when every path was added. Throws OrvError when nothing was added
// for a reason the user must hear.
QString DropFiles(IniFile& base, OrvNumber group, const QMimeData& data,
                  const ProductNameLookup& productName);

}  // namespace orv
