// Any bytes as the list of a file drop and as a desktop entry: parsing never
// crashes or hangs; every path kept is absolute, and every one the base file
// is said to hold is one line of at most 2047 characters that gets a name.
#include "app/BarDrop.h"
#include "fuzz/FuzzTarget.h"
#include "platform/DesktopEntry.h"

#include <QMimeData>

ORV_FUZZ_TARGET(bytes)
{
    using namespace orv;
    using fuzz::Check;

    QMimeData drop;
    drop.setData(QStringLiteral("text/uri-list"), bytes.toByteArray());
    for (const QByteArray& path : DroppedLocalPaths(drop)) {
        Check(path.startsWith('/'));
        QString text;
        if (!UnstorablePathReason(path, &text).isEmpty())
            continue;
        Check(!text.contains(u'\n') && !text.contains(u'\r') && text.size() <= 2047);
        Check(!DroppedShortcutName(text, false, QString()).isEmpty());
        Check(!DroppedShortcutName(text, true, QString()).isEmpty());
    }

    // The first line names the locale, the rest is the entry.
    const qsizetype newline = bytes.indexOf('\n');
    const QString locale = QString::fromUtf8(bytes.first(newline < 0 ? 0 : newline));
    platform::LocalizedDesktopEntryValue(bytes.sliced(newline + 1), u"Name", locale);
}
