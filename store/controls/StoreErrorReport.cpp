/*
 * One process-wide reporter lives in a function-local static; ReportStoreError calls it when set,
 * else queues a message box.
 */
#include "store/controls/StoreErrorReport.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace orv {

namespace {

StoreErrorReporter& reporter()
{
    static StoreErrorReporter current;
    return current;
}

void showErrorBox(const QString& text)
{
    // Queued on the application object; the text is captured by value because the caller's string
    // may be gone when the box opens.
    QMetaObject::invokeMethod(
        qApp, [text] { QMessageBox::critical(nullptr, QApplication::applicationDisplayName(), text); },
        Qt::QueuedConnection);
}

}  // namespace

void SetStoreErrorReporter(StoreErrorReporter replacement) { reporter() = std::move(replacement); }

void ReportStoreError(const QString& text)
{
    if (reporter())
        reporter()(text);
    else
        showErrorBox(text);
}

}  // namespace orv
