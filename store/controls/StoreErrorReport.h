#pragma once

#include <QString>

#include <functional>

namespace orv {

// A store-bound control cannot let a refused write escape: it happens in a
// Qt signal or in the control's destructor. It hands the error's text here
// instead. By default the text appears in the program's standard error box,
// shown from the event loop once the current event is done.
using StoreErrorReporter = std::function<void(const QString& text)>;
void SetStoreErrorReporter(StoreErrorReporter reporter);  // empty: the default box
void ReportStoreError(const QString& text);

}  // namespace orv
