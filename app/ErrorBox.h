#pragma once

#include <QString>

#include <exception>
#include <functional>

class QWidget;

namespace orv {

// How a handler's error reaches the user: by default the standard error box
// titled "Orvane"; tests record the texts instead.
using ErrorReporter = std::function<void(const QString& text)>;

void ShowErrorBox(QWidget* parent, const QString& text);

// The text an error shows: an OrvError's own text, else what() of any
// standard exception.
QString ErrorText(const std::exception& error);

// Runs a handler's body; an error it raises ends the body and is reported,
// and the program goes on.
template <typename Body>
void RunReportingErrors(const ErrorReporter& report, Body&& body)
{
    try {
        body();
    } catch (const std::exception& error) {
        report(ErrorText(error));
    }
}

}  // namespace orv
