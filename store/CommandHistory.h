#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace orv {

// The command line's history file orv_elist_<user>.dat: one command per
// line, oldest first, each line ended by CR LF, stored as typed (duplicates
// and empty commands included). Every change is a locked read-modify-write,
// replaced atomically; a missing file comes into being (owner-only) at the
// first change. Refused writes throw WriteError.

// The entries of the file's text; CR LF, a lone CR or a lone LF end a line,
// and the last line needs no ending.
QStringList ParseCommandHistory(const QByteArray& text);
QByteArray FormatCommandHistory(const QStringList& entries);

// The newest `size` entries (none for a size of 0 or less).
QStringList TrimCommandHistory(QStringList entries, int size);

// Loads the file, trims it to `size` entries, writes it back and returns
// what it now holds.
QStringList LoadCommandHistory(const QString& path, int size);

// Appends a command as the newest entry. Line breaks inside it (pasted
// text) become spaces, so one command stays one entry.
void AppendCommandHistory(const QString& path, const QString& command);

}  // namespace orv
