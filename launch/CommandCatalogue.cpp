/*
 * Answers questions about the command catalogue by reading the INI file on every call. Section
 * "Types" holds Count, the TypeN display names and the TypeNName keywords. Each "TypeN" section
 * holds its own Count, the CmdI display names and the CmdIName keywords. Counts pass through
 * EightBitCount, so a stored count that reads as negative makes every loop run zero times.
 */
#include "launch/CommandCatalogue.h"

#include <cstdint>

namespace orv {

namespace {

const QString kTypes = QStringLiteral("Types");
const QString kCount = QStringLiteral("Count");

// For example, type 3 lives in section "Type3".
QString TypeSection(int type) { return QStringLiteral("Type%1").arg(type); }

// Counts are signed 8-bit: a stored 200 is -56, an empty list.
int EightBitCount(int stored) { return static_cast<std::int8_t>(stored); }

}  // namespace

int CommandCatalogue::TypeCount() const
{
    return EightBitCount(file_.readInteger(kTypes, kCount, 0));
}

int CommandCatalogue::CommandCount(int type) const
{
    return EightBitCount(file_.readInteger(TypeSection(type), kCount, 0));
}

QStringList CommandCatalogue::TypeNames() const
{
    QStringList names;
    // The count is read once before the loop, and each name is then read by its number.
    for (int k = 1, count = TypeCount(); k <= count; ++k)
        names << file_.readString(kTypes, QStringLiteral("Type%1").arg(k), {});
    return names;
}

QString CommandCatalogue::TypeKeyword(int type) const
{
    return file_.readString(kTypes, QStringLiteral("Type%1Name").arg(type), {});
}

QStringList CommandCatalogue::CommandNames(int type) const
{
    QStringList names;
    for (int i = 1, count = CommandCount(type); i <= count; ++i)
        names << file_.readString(TypeSection(type), QStringLiteral("Cmd%1").arg(i), {});
    return names;
}

QString CommandCatalogue::CommandKeyword(int type, int command) const
{
    return file_.readString(TypeSection(type), QStringLiteral("Cmd%1Name").arg(command), {});
}

int CommandCatalogue::TypeOfKeyword(const QString& typeKeyword) const
{
    // Without this guard, an empty keyword would match the first type whose keyword key is absent,
    // because absent keys read as empty.
    if (typeKeyword.isEmpty())
        return 0;
    for (int k = 1, count = TypeCount(); k <= count; ++k)
        if (TypeKeyword(k) == typeKeyword)
            return k;
    return 0;
}

int CommandCatalogue::CommandOfKeyword(int type, const QString& commandKeyword) const
{
    if (commandKeyword.isEmpty())
        return 0;
    // Commands are scanned in number order, and the first exact, case-sensitive match is returned.
    for (int i = 1, count = CommandCount(type); i <= count; ++i)
        if (CommandKeyword(type, i) == commandKeyword)
            return i;
    return 0;
}

QString CommandCatalogue::DisplayNameOfKeyword(const QString& commandKeyword) const
{
    // The first type in number order that lists the keyword wins, and its CmdI display name is
    // returned.
    for (int k = 1, types = TypeCount(); k <= types; ++k)
        if (const int i = CommandOfKeyword(k, commandKeyword))
            return file_.readString(TypeSection(k), QStringLiteral("Cmd%1").arg(i), {});
    return {};
}

}  // namespace orv
