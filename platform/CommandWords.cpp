/*
 * Splits the line in one pass as a small state machine. The quote state decides how each character
 * is taken, and inWord records whether a word has begun, so an empty quoted pair still yields a
 * word.
 */
#include "platform/CommandWords.h"

#include <QDir>

namespace orv::platform {

namespace {
// The only characters a backslash escapes inside double quotes. Before any other character, the
// backslash is kept: "a\b" gives a\b.
bool EscapableInDoubleQuotes(QChar c)
{
    return c == u'\\' || c == u'"' || c == u'$' || c == u'`';
}
}  // namespace

QStringList SplitCommandWords(const QString& line)
{
    QStringList words;
    QString word;
    bool inWord = false;  // a word has begun, possibly empty ("")
    enum class Quote { None, Single, Double } quote = Quote::None;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        switch (quote) {
        case Quote::Single:
            if (c == u'\'')
                quote = Quote::None;
            else
                word += c;
            continue;
        case Quote::Double:
            if (c == u'"')
                quote = Quote::None;
            else if (c == u'\\' && i + 1 < line.size() && EscapableInDoubleQuotes(line.at(i + 1)))
                word += line.at(++i);
            else
                word += c;
            continue;
        case Quote::None:
            break;
        }
        // Runs of blanks separate words without making empty ones: "a   b" gives two words.
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r') {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
            continue;
        }
        // A tilde expands only at the start of an unquoted word and before the end of the line, a
        // slash or white space. "~/x" becomes the home path followed by "/x"; "~user" and "a~"
        // keep the tilde.
        if (!inWord && c == u'~' && (i + 1 == line.size() || line.at(i + 1) == u'/'
                                     || line.at(i + 1).isSpace())) {
            word = QDir::homePath();
            inWord = true;
            continue;
        }
        // Any quote starts a word, so '' alone yields one empty word. A backslash at the very end
        // of the line is kept as itself.
        inWord = true;
        if (c == u'\'')
            quote = Quote::Single;
        else if (c == u'"')
            quote = Quote::Double;
        else if (c == u'\\' && i + 1 < line.size())
            word += line.at(++i);
        else
            word += c;
    }
    if (inWord)
        words << word;
    return words;
}

}  // namespace orv::platform
