#pragma once

#include <QString>

#include <stdexcept>

namespace orv {

// An error that ends the handler that raised it and reaches the user in the
// standard error box with its text.
class OrvError : public std::runtime_error {
public:
    explicit OrvError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

// A refused write to a data file: "Unable to write to <full path>".
class WriteError : public OrvError {
public:
    explicit WriteError(const QString& fullPath)
        : OrvError(QStringLiteral("Unable to write to %1").arg(fullPath)) {}
    // The same with the reason: "Unable to write to <full path>: <reason>".
    WriteError(const QString& fullPath, const QString& reason)
        : OrvError(QStringLiteral("Unable to write to %1: %2").arg(fullPath, reason)) {}
};

}  // namespace orv
