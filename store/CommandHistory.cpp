#include "store/CommandHistory.h"

#include "store/DataFile.h"
#include "store/FileLock.h"

#include <QFileInfo>

#include <functional>

namespace orv {

namespace {
// A read that fails part way fails the update: a history cut short is
// never written back as the whole.
QByteArray ReadLocked(const FileLock& lock, const QString& path)
{
    return ReadWholeFile(lock.fd(), lock.fileStatus(), path);
}

// Runs edit on the file's entries under its lock and writes the result.
QStringList Update(const QString& path, const std::function<void(QStringList&)>& edit)
{
    const bool existed = QFileInfo::exists(path);
    FileLock lock(path, FileOwnership::User);
    const QByteArray before = ReadLocked(lock, path);
    QStringList entries = ParseCommandHistory(before);
    edit(entries);
    // A load that changes nothing leaves the file alone: no rewrite, no
    // flush, at every start.
    const QByteArray after = FormatCommandHistory(entries);
    if (!existed || after != before)
        lock.replaceFile(after);
    return entries;
}
}  // namespace

QStringList ParseCommandHistory(const QByteArray& text)
{
    QStringList entries;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        entries << QString::fromLocal8Bit(text.mid(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        entries << QString::fromLocal8Bit(text.mid(start));
    return entries;
}

QByteArray FormatCommandHistory(const QStringList& entries)
{
    QByteArray text;
    for (const QString& entry : entries)
        text += entry.toLocal8Bit() + "\r\n";
    return text;
}

QStringList TrimCommandHistory(QStringList entries, int size)
{
    const qsizetype keep = qMax(0, size);
    if (entries.size() > keep)
        entries.remove(0, entries.size() - keep);
    return entries;
}

QStringList LoadCommandHistory(const QString& path, int size)
{
    return Update(path, [size](QStringList& entries) { entries = TrimCommandHistory(entries, size); });
}

void AppendCommandHistory(const QString& path, const QString& command)
{
    QString entry = command;
    entry.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    Update(path, [&entry](QStringList& entries) { entries << entry; });
}

}  // namespace orv
