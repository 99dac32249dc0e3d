/*
 * Writes of the text are held back by loaded_ until Loaded() has read the store, so the
 * design-time text is never written before that.
 */
#include "store/controls/StoreEdit.h"

#include "store/ControlStore.h"
#include "store/StoreError.h"
#include "store/controls/StoreErrorReport.h"

namespace orv {

namespace {
// A stored text that is literally "ERROR" also counts as absent and leaves the design-time text.
const QString kAbsent = QStringLiteral("ERROR");
}

TAHMStoreEdit::TAHMStoreEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (loaded_)
            writeText();
    });
}

TAHMStoreEdit::~TAHMStoreEdit()
{
    if (loaded_)
        writeText();
}

void TAHMStoreEdit::Loaded()
{
    if (loaded_ || !Store)
        return;
    const QString stored = Store->ReadString(StoreKey, kAbsent);
    if (stored != kAbsent)
        setText(stored);
    // Set only after setText, so showing the stored text is not written back.
    loaded_ = true;
}

void TAHMStoreEdit::writeText()
{
    try {
        Store->WriteString(StoreKey, text());
    } catch (const OrvError& error) {
        ReportStoreError(error.text());
    }
}

}  // namespace orv
