#pragma once

#include "store/IniAccess.h"

#include <QString>
#include <QStringList>

namespace orv {

// orv_commands.dat: which commands the shortcut dialog offers, grouped in
// types, and their display names. Read afresh at every call; a missing file
// or key gives empty lists. Types and commands are numbered from 1.
class CommandCatalogue {
public:
    explicit CommandCatalogue(const IniAccess& file) : file_(file) {}

    // Display names of the types, in order.
    QStringList TypeNames() const;
    // Keyword of type k (stored in CTYPE); empty when absent.
    QString TypeKeyword(int type) const;
    // Display names of the commands of type k, in order.
    QStringList CommandNames(int type) const;
    // Keyword of command i of type k (stored in COMMAND); empty when absent.
    QString CommandKeyword(int type, int command) const;

    // The type whose keyword is typeKeyword; 0 when none.
    int TypeOfKeyword(const QString& typeKeyword) const;
    // The command of type k whose keyword is commandKeyword; 0 when none.
    int CommandOfKeyword(int type, const QString& commandKeyword) const;
    // Display name of a command keyword in any type; empty when not listed.
    QString DisplayNameOfKeyword(const QString& commandKeyword) const;

private:
    int TypeCount() const;
    int CommandCount(int type) const;

    const IniAccess& file_;
};

}  // namespace orv
