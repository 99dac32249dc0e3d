#include "app/BarDrop.h"

#include "platform/ProductName.h"
#include "store/StoreError.h"

#include <QFileInfo>
#include <QSysInfo>
#include <QMimeData>
#include <QStringDecoder>
#include <QUrl>

#include <algorithm>

namespace orv {

namespace {

const QString kUriList = QStringLiteral("text/uri-list");
// What the base file reads back of a value.
constexpr qsizetype kMaxStoredLength = 2047;
// Paths in a message are cut to this many characters, and so many listed.
constexpr qsizetype kShownPathLength = 120;
constexpr qsizetype kListedPaths = 10;

// A file URI names this machine when its host is empty, "localhost" or the
// machine's own name.
bool IsLocalHost(const QString& host)
{
    return host.isEmpty() || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
           host.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0;
}

// A path as the user can read it in a message: one line, not too long.
QString Shown(const QByteArray& path)
{
    QString text = QString::fromUtf8(path);
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control)
            c = u'?';
    if (text.size() > kShownPathLength)
        text = text.first(kShownPathLength / 2) + u'…' + text.last(kShownPathLength / 2);
    return text;
}

}  // namespace

QList<QByteArray> DroppedLocalPaths(const QMimeData& data)
{
    QList<QByteArray> paths;
    // The list's own bytes, not QMimeData::urls(): those are decoded to text,
    // which loses names that are not UTF-8.
    for (QByteArray line : data.data(kUriList).split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QUrl url = QUrl::fromEncoded(line, QUrl::StrictMode);
        if (!url.isValid() || url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) != 0 ||
            !IsLocalHost(url.host()) || url.hasQuery() || url.hasFragment())
            continue;
        const QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
        if (path.startsWith('/'))
            paths << path;
    }
    return paths;
}

QString UnstorablePathReason(const QByteArray& path, QString* decoded)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(path);
    if (utf8.hasError() || path.contains('\0'))
        return QStringLiteral("its name is not UTF-8 text");
    if (text.contains(u'\n') || text.contains(u'\r'))
        return QStringLiteral("its name holds a line break");
    if (text.size() > kMaxStoredLength)
        return QStringLiteral("its path is longer than %1 characters").arg(kMaxStoredLength);
    if (decoded)
        *decoded = text;
    return {};
}

QString DroppedShortcutName(const QString& path, bool folder, const QString& productName)
{
    if (!productName.isEmpty() && productName != platform::kNoVersionInformation)
        return productName;
    QString last = path;
    while (last.size() > 1 && last.endsWith(u'/'))
        last.chop(1);
    last = last.mid(last.lastIndexOf(u'/') + 1);
    if (last.isEmpty())
        return path;
    const qsizetype dot = last.lastIndexOf(u'.');
    // A dot that leads the name starts no extension: ".profile" would
    // otherwise be named by nothing.
    if (folder || dot <= 0)
        return last;
    return last.first(dot);
}

DropPlan PlanDrop(const QList<QByteArray>& paths, const ProductNameLookup& productName)
{
    if (paths.size() > kMaxDroppedPaths)
        throw OrvError(QStringLiteral("%1 files were dropped; at most %2 can be added at once. "
                                      "Nothing was added.")
                           .arg(paths.size())
                           .arg(kMaxDroppedPaths));
    DropPlan plan;
    for (const QByteArray& bytes : paths) {
        QString path;
        const QString reason = UnstorablePathReason(bytes, &path);
        if (!reason.isEmpty()) {
            plan.leftOut << Shown(bytes) + QStringLiteral(": ") + reason;
            continue;
        }
        const bool folder = QFileInfo(path).isDir();
        const QString product = folder || !productName ? QString() : productName(path);
        plan.shortcuts << NewFileShortcut{path, DroppedShortcutName(path, folder, product)};
    }
    return plan;
}

QString DropFiles(IniFile& base, OrvNumber group, const QMimeData& data,
                  const ProductNameLookup& productName)
{
    const DropPlan plan = PlanDrop(DroppedLocalPaths(data), productName);
    AppendFileShortcuts(base, group, plan.shortcuts);
    if (plan.leftOut.isEmpty())
        return {};
    QString message = QStringLiteral("These files could not be added:\n") +
                      plan.leftOut.first(std::min(plan.leftOut.size(), kListedPaths)).join(u'\n');
    if (plan.leftOut.size() > kListedPaths)
        message += QStringLiteral("\nand %1 more.").arg(plan.leftOut.size() - kListedPaths);
    return message;
}

}  // namespace orv
