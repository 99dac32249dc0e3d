/*
 * Shows error text in a critical message box and turns exceptions into that text.
 */
#include "app/ErrorBox.h"

#include "store/StoreError.h"

#include <QMessageBox>

namespace orv {

void ShowErrorBox(QWidget* parent, const QString& text)
{
    QMessageBox::critical(parent, QStringLiteral("Orvane"), text);
}

QString ErrorText(const std::exception& error)
{
    if (const auto* orvError = dynamic_cast<const OrvError*>(&error))
        return orvError->text();
    // what() is decoded in the local 8-bit encoding.
    return QString::fromLocal8Bit(error.what());
}

}  // namespace orv
