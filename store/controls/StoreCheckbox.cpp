/*
 * Binds the box to the store through one flag: loaded_ stays false until Loaded() has read the
 * stored state, so neither the toggled() handler nor the destructor writes before then.
 */
#include "store/controls/StoreCheckbox.h"

#include "store/ControlStore.h"
#include "store/StoreError.h"
#include "store/controls/StoreErrorReport.h"

namespace orv {

TAHMStoreCheckbox::TAHMStoreCheckbox(QWidget* parent) : TAHMStoreCheckbox(QString(), parent) {}

TAHMStoreCheckbox::TAHMStoreCheckbox(const QString& text, QWidget* parent) : QCheckBox(text, parent)
{
    connect(this, &QCheckBox::toggled, this, [this] {
        if (loaded_)
            writeState();
    });
}

TAHMStoreCheckbox::~TAHMStoreCheckbox()
{
    if (loaded_)
        writeState();
}

void TAHMStoreCheckbox::Loaded()
{
    if (loaded_ || !Store)
        return;
    const bool designState = isChecked();
    const bool stored = Store->ReadBool(StoreKey, designState);
    // Set before setChecked so that the toggled() a changed state fires already writes; an
    // unchanged state fires nothing.
    loaded_ = true;
    setChecked(stored);  // a different state is written through toggled()
}

void TAHMStoreCheckbox::writeState()
{
    try {
        Store->WriteBool(StoreKey, isChecked());
    } catch (const OrvError& error) {
        ReportStoreError(error.text());
    }
}

}  // namespace orv
