/*
 * Writes of the shown text are held back by loaded_ until Loaded() has read the store, so entries
 * and selections made while the dialog is built are not written back.
 */
#include "store/controls/StoreCombobox.h"

#include "store/ControlStore.h"
#include "store/StoreError.h"
#include "store/controls/StoreErrorReport.h"

namespace orv {

namespace {
// Read default that tells an absent key from a stored one; a stored text equal to it also keeps
// the design-time selection.
const QString kAbsent = QStringLiteral("ERROR");
}

TAHMStoreCombobox::TAHMStoreCombobox(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::currentTextChanged, this, [this](const QString& shown) {
        if (!loaded_)
            return;
        try {
            Store->WriteString(StoreKey, shown);
        } catch (const OrvError& error) {
            ReportStoreError(error.text());
        }
    });
}

void TAHMStoreCombobox::Loaded()
{
    if (loaded_ || !Store)
        return;
    const QString stored = Store->ReadString(StoreKey, kAbsent);
    // MatchFixedString ignores case, and findText gives -1 when nothing matches, which clears the
    // selection without a write, as loaded_ is still false.
    if (stored != kAbsent)
        setCurrentIndex(findText(stored, Qt::MatchFixedString));
    loaded_ = true;
}

}  // namespace orv
