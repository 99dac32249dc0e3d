// Any bytes as the list of a file drop and as a desktop entry: parsing never
// crashes or hangs; every path kept is absolute, and every one the base file
// is said to hold is one line of at most 2047 characters that gets a name.
#include "app/BarDrop.h"
#include "platform/DesktopEntry.h"

#include <QMimeData>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orv;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    QMimeData drop;
    drop.setData(QStringLiteral("text/uri-list"), bytes);
    for (const QByteArray& path : DroppedLocalPaths(drop)) {
        check(path.startsWith('/'));
        QString text;
        if (!UnstorablePathReason(path, &text).isEmpty())
            continue;
        check(!text.contains(u'\n') && !text.contains(u'\r') && text.size() <= 2047);
        check(!DroppedShortcutName(text, false, QString()).isEmpty());
        check(!DroppedShortcutName(text, true, QString()).isEmpty());
    }

    // The first line names the locale, the rest is the entry.
    const qsizetype newline = bytes.indexOf('\n');
    const QString locale = QString::fromUtf8(bytes.first(newline < 0 ? 0 : newline));
    platform::LocalizedDesktopEntryValue(QByteArrayView(bytes).sliced(newline + 1), u"Name", locale);
    return 0;
}
