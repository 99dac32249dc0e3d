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
        if (line.startsWith(u'[')) {
            inMainGroup = line == u"[Desktop Entry]";
            if (inMainGroup && !entry)
                entry.emplace();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!inMainGroup || equals < 0)
            continue;
        const QStringView key = line.first(equals).trimmed();
        const QString value = Unescape(line.sliced(equals + 1).trimmed());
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
        else if (key == u"Hidden")
            entry->hidden = value == u"true";
        else if (key == u"X-AppVersion")
            entry->appVersion = value;
    }
    return entry;
}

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
