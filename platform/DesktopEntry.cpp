/*
 * Reads desktop entry files. ParseDesktopEntry gathers chosen keys of the [Desktop Entry] group.
 * SplitExec and ExecProgram cut an Exec value into arguments and pick the program behind an env
 * prefix. LocalizedDesktopEntryValue picks the best localized form of one key for a locale. Both
 * readers decode the text as UTF-8, split it on newlines, trim each line, skip blank and "#"
 * lines, and unescape values.
 */
#include "platform/DesktopEntry.h"

namespace orv::platform {

namespace {

// The escapes of desktop entry string values.
QString Unescape(QStringView value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A lone backslash at the end of the value is kept.
        if (c != u'\\' || i + 1 == value.size()) {
            out += c;
            continue;
        }
        switch (value.at(++i).unicode()) {
        case u's': out += u' '; break;
        case u'n': out += u'\n'; break;
        case u't': out += u'\t'; break;
        case u'r': out += u'\r'; break;
        case u'\\': out += u'\\'; break;
        default:
            out += u'\\';
            out += value.at(i);
        }
    }
    return out;
}

// "LANG=C" counts as an env assignment. "=x" (no name) and "./a=b" (a slash in the name) do not,
// so "./a=b" is taken as the program.
bool IsAssignment(const QString& argument)
{
    const qsizetype equals = argument.indexOf(u'=');
    return equals > 0 && !argument.first(equals).contains(u'/');
}

}  // namespace

std::optional<DesktopEntry> ParseDesktopEntry(QByteArrayView text)
{
    const QString content = QString::fromUtf8(text);
    std::optional<DesktopEntry> entry;
    bool inMainGroup = false;
    for (QStringView line : QStringView(content).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // The entry exists only once a [Desktop Entry] header is seen, so text without one gives
        // nullopt.
        if (line.startsWith(u'[')) {
            inMainGroup = line == u"[Desktop Entry]";
            // A second [Desktop Entry] group adds to the same entry, and its keys override earlier
            // ones. LocalizedDesktopEntryValue instead reads only the first group.
            if (inMainGroup && !entry)
                entry.emplace();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Lines before any group, in other groups, or without "=" are skipped, so entry is always
        // set when a key is stored.
        if (!inMainGroup || equals < 0)
            continue;
        const QStringView key = line.first(equals).trimmed();
        const QString value = Unescape(line.sliced(equals + 1).trimmed());
        // Keys are matched exactly, so localized forms like "Name[de]" are ignored here. Terminal
        // and Hidden are true only for the exact value "true".
        if (key == u"Type")
            entry->type = value;
        else if (key == u"Icon")
            entry->icon = value;
        else if (key == u"Exec")
            entry->exec = value;
        else if (key == u"TryExec")
            entry->tryExec = value;
        else if (key == u"URL")
            entry->url = value;
        else if (key == u"Path")
            entry->path = value;
        else if (key == u"Terminal")
            entry->terminal = value == u"true";
        else if (key == u"Hidden")
            entry->hidden = value == u"true";
        else if (key == u"X-AppVersion")
            entry->appVersion = value;
    }
    return entry;
}

// Double quotes group an argument and let a backslash take the next character literally. Outside
// quotes a backslash stays as it is, and there are no single quotes and no tilde. "\"my app\" -x"
// gives "my app" and "-x".
QStringList SplitExec(const QString& exec)
{
    QStringList arguments;
    QString current;
    bool inArgument = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (quoted) {
            if (c == u'"')
                quoted = false;
            else if (c == u'\\' && i + 1 < exec.size())
                current += exec.at(++i);
            else
                current += c;
        } else if (c == u'"') {
            // Setting inArgument here makes "" yield an empty argument.
            quoted = true;
            inArgument = true;
        } else if (c == u' ' || c == u'\t') {
            if (inArgument)
                arguments << current;
            current.clear();
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (inArgument)
        arguments << current;
    return arguments;
}

// "env LANG=C FOO=1 /opt/app %f" gives "/opt/app". An empty Exec, or env followed only by
// assignments, gives an empty string.
QString ExecProgram(const QString& exec)
{
    const QStringList arguments = SplitExec(exec);
    qsizetype first = 0;
    const QString program = arguments.value(0);
    if (program == u"env" || program == u"/usr/bin/env") {
        first = 1;
        while (first < arguments.size() && IsAssignment(arguments.at(first)))
            ++first;
    }
    return first < arguments.size() ? arguments.at(first) : QString();
}

}  // namespace orv::platform

namespace orv::platform {

namespace {

// The localized key names for locale, best match first, the plain key last.
QStringList LocalizedKeys(QStringView key, QStringView locale)
{
    // Locale "sr_RS.UTF-8@latin" with key Name gives Name[sr_RS@latin], Name[sr_RS],
    // Name[sr@latin], Name[sr], Name. The encoding part is dropped.
    QStringView rest = locale;
    QStringView modifier;
    if (const qsizetype at = rest.indexOf(u'@'); at >= 0) {
        modifier = rest.sliced(at + 1);
        rest = rest.first(at);
    }
    if (const qsizetype dot = rest.indexOf(u'.'); dot >= 0)
        rest = rest.first(dot);
    QStringView lang = rest;
    QStringView country;
    if (const qsizetype underscore = rest.indexOf(u'_'); underscore >= 0) {
        lang = rest.first(underscore);
        country = rest.sliced(underscore + 1);
    }
    QStringList keys;
    const auto localized = [&](const QString& suffix) { keys << key.toString() + u'[' + suffix + u']'; };
    // An empty, "C" or "POSIX" locale leaves only the plain key.
    if (!lang.isEmpty() && lang != u"C" && lang != u"POSIX") {
        const QString withCountry = lang.toString() + u'_' + country.toString();
        if (!country.isEmpty() && !modifier.isEmpty())
            localized(withCountry + u'@' + modifier.toString());
        if (!country.isEmpty())
            localized(withCountry);
        if (!modifier.isEmpty())
            localized(lang.toString() + u'@' + modifier.toString());
        localized(lang.toString());
    }
    keys << key.toString();
    return keys;
}

}  // namespace

QString LocalizedDesktopEntryValue(QByteArrayView text, QStringView key, QStringView locale)
{
    const QStringList wanted = LocalizedKeys(key, locale);
    const QString content = QString::fromUtf8(text);
    // best starts past the last rank. A line replaces value only when its name ranks strictly
    // better, so the first line of each rank wins and a later plain key cannot override a
    // localized one.
    qsizetype best = wanted.size();
    QString value;
    bool inMainGroup = false;
    bool seenMainGroup = false;
    for (QStringView line : QStringView(content).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            // Only the first [Desktop Entry] group counts.
            inMainGroup = !seenMainGroup && line == u"[Desktop Entry]";
            seenMainGroup = seenMainGroup || inMainGroup;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!inMainGroup || equals < 0)
            continue;
        const QStringView name = line.first(equals).trimmed();
        for (qsizetype rank = 0; rank < best; ++rank) {
            if (name == wanted.at(rank)) {
                best = rank;
                value = Unescape(line.sliced(equals + 1).trimmed());
                break;
            }
        }
    }
    // Empty when no wanted key appears in the first [Desktop Entry] group.
    return value;
}

}  // namespace orv::platform
