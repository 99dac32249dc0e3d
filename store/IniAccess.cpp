/*
 * Parses INI integer text and builds the typed and section-level IniAccess operations on its
 * string reads and writes. readInteger and readBool parse what readString returns, writeInteger
 * and writeBool store decimal text, and exchangeSections swaps two sections' pairs.
 */
#include "store/IniAccess.h"

#include <limits>
#include <optional>

namespace orv {

namespace {

// Digits of one base, at least one, nothing else; nullopt on any other text
// or when the number does not fit in 32 bits.
std::optional<quint64> parseDigits(QStringView digits, int base)
{
    if (digits.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    for (QChar c : digits) {
        // Only ASCII digits count, because isDigit also accepts digits of other scripts. The
        // letters a to f count only in base 16.
        const int digit = c.isDigit() && c.unicode() < 0x80 ? c.unicode() - '0'
                          : base == 16 && c.toLower() >= u'a' && c.toLower() <= u'f'
                              ? c.toLower().unicode() - 'a' + 10
                              : -1;
        if (digit < 0 || digit >= base)
            return std::nullopt;
        value = value * quint64(base) + quint64(digit);
        // Checking after each digit keeps value below 2^36, so the 64-bit arithmetic cannot wrap.
        if (value > 0xFFFFFFFFull)
            return std::nullopt;
    }
    return value;
}

}  // namespace

int parseIniInteger(const QString& text, int defaultValue)
{
    QStringView rest(text);
    bool negative = false;
    if (rest.startsWith(u'-') || rest.startsWith(u'+')) {
        negative = rest.front() == u'-';
        rest = rest.sliced(1);
    }
    // Hexadecimal covers all 32 bits: 0xFFFFFFFF reads as -1.
    const auto hexadecimal = [&](QStringView digits) {
        const auto value = parseDigits(digits, 16);
        if (!value)
            return defaultValue;
        const auto bits = static_cast<quint32>(*value);
        // A minus sign negates modulo 2^32, so "-$1" reads as -1 and "0x80000000" reads as
        // INT_MIN.
        return static_cast<int>(negative ? 0u - bits : bits);
    };
    // Requiring more than two characters sends a bare "0x" to the decimal parse, where the 'x'
    // makes it fail to the default.
    if (rest.size() > 2 && (rest.startsWith(u"0x") || rest.startsWith(u"0X")))
        return hexadecimal(rest.sliced(2));
    if (rest.startsWith(u'$'))
        return hexadecimal(rest.sliced(1));
    const auto value = parseDigits(rest, 10);
    if (!value)
        return defaultValue;
    const qint64 signedValue = negative ? -qint64(*value) : qint64(*value);
    // "-2147483648" fits the int range, while "2147483648" returns the default.
    if (signedValue < std::numeric_limits<int>::min() || signedValue > std::numeric_limits<int>::max())
        return defaultValue;
    return int(signedValue);
}

void IniAccess::exchangeSections(const QString& first, const QString& second)
{
    const QList<IniPair> firstPairs = readSectionPairs(first);
    const QList<IniPair> secondPairs = readSectionPairs(second);
    // Both sections are read in full before either is erased, so each rewrite works from a copy.
    eraseSection(first);
    eraseSection(second);
    for (const auto& [key, value] : firstPairs)
        writeString(second, key, value);
    for (const auto& [key, value] : secondPairs)
        writeString(first, key, value);
}

int IniAccess::readInteger(const QString& section, const QString& key, int defaultValue) const
{
    return parseIniInteger(readString(section, key, QString()), defaultValue);
}

bool IniAccess::readBool(const QString& section, const QString& key, bool defaultValue) const
{
    // A missing key gives empty text, which parses to the default 1 or 0. Any nonzero number, "2"
    // for example, is true.
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniAccess::writeInteger(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniAccess::writeBool(const QString& section, const QString& key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace orv
