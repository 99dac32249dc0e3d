/*
 * Builds the Uptime page: two edits bound through the dialog's bindings to keys of the info-block
 * store, each under a label that also names it for screen readers, with a stretch below that keeps
 * the rows at the top.
 */
#include "dialogs/preferences/PageUptime.h"

#include "dialogs/preferences/PreferencesContext.h"
#include "store/controls/StoreEdit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace orv {

PageUptime::PageUptime(PreferencesContext& context, StoreBindings& bindings, QWidget* parent)
    : PreferencesPage("tsUptime", QStringLiteral("Uptime"), context, parent)
{
    TAHMControlStore& store = context.infoBlocks;
    auto* form = new QFormLayout;
    // Once bound, the edit shows its key's design value; the stored value arrives only when the
    // dialog runs LoadAll.
    aseUPWidth = bindings.Edit(new TAHMStoreEdit, store, PrefStore::InfoBlocks, pref::UPWidth);
    aseUPWidth->setObjectName(QStringLiteral("aseUPWidth"));
    form->addRow(FieldLabel(nullptr, QStringLiteral("Width:"), aseUPWidth), aseUPWidth);
    aseUPText = bindings.Edit(new TAHMStoreEdit, store, PrefStore::InfoBlocks, pref::UPText);
    aseUPText->setObjectName(QStringLiteral("aseUPText"));
    form->addRow(FieldLabel(nullptr, QStringLiteral("Text before uptime:"), aseUPText), aseUPText);
    Body()->addLayout(form);
    Body()->addStretch(1);
}

}  // namespace orv
