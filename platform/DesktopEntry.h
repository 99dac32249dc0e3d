#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

namespace orv::platform {

// The keys of a freedesktop desktop entry that say what it shows and where
// it leads, unescaped; untranslated values only.
struct DesktopEntry {
    QString type;  // "Application", "Link", "Directory"
    QString icon;  // a theme icon name or an absolute path
    QString exec;
    QString tryExec;
    QString url;
    QString path;           // Path: the folder the program runs in
    bool terminal = false;  // Terminal=true: it runs in a terminal window
    bool hidden = false;  // Hidden=true: the entry counts as deleted
    QString appVersion;   // X-AppVersion: the program's own version
};

// The [Desktop Entry] group of text; nullopt when text has none.
std::optional<DesktopEntry> ParseDesktopEntry(QByteArrayView text);

// The arguments of an Exec value by its quoting rules (field codes such as
// %f stay as they are).
QStringList SplitExec(const QString& exec);

// The program an Exec value runs: its first argument, or the one after a
// leading "env" and its NAME=value assignments. Empty when there is none.
QString ExecProgram(const QString& exec);

}  // namespace orv::platform

namespace orv::platform {

// The value of key in the [Desktop Entry] group as a user of locale (a
// POSIX name such as "ru_RU.UTF-8@euro") sees it: the first present of
// key[lang_COUNTRY@MODIFIER], key[lang_COUNTRY], key[lang@MODIFIER],
// key[lang], then key itself; unescaped. Empty when none is present.
QString LocalizedDesktopEntryValue(QByteArrayView text, QStringView key, QStringView locale);

}  // namespace orv::platform
