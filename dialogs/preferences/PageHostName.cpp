/*
 * Builds the host-name page. It holds one width field and three check boxes, each handed to
 * bindings with the info-blocks store, the InfoBlocks store tag and its own key, and laid out in a
 * single form above a stretch.
 */
#include "dialogs/preferences/PageHostName.h"

#include "dialogs/preferences/PreferencesContext.h"
#include "store/controls/StoreCheckbox.h"
#include "store/controls/StoreEdit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace orv {

PageHostName::PageHostName(PreferencesContext& context, StoreBindings& bindings, QWidget* parent)
    : PreferencesPage("tsHostName", QStringLiteral("Hostname"), context, parent)
{
    // Every control on this page uses the info-blocks store, not the preferences store.
    TAHMControlStore& store = context.infoBlocks;
    auto* form = new QFormLayout;
    aseHNWidth = bindings.Edit(new TAHMStoreEdit, store, PrefStore::InfoBlocks, pref::HNWidth);
    aseHNWidth->setObjectName(QStringLiteral("aseHNWidth"));
    // FieldLabel is given the edit it labels, and the row pairs that label with the field; each
    // check box below takes a whole row.
    form->addRow(FieldLabel(nullptr, QStringLiteral("Width:"), aseHNWidth), aseHNWidth);
    ascSComp = bindings.Check(new TAHMStoreCheckbox(QStringLiteral("Show Computer name")), store, PrefStore::InfoBlocks, pref::HNHost);
    ascSComp->setObjectName(QStringLiteral("ascSComp"));
    form->addRow(ascSComp);
    ascSUser = bindings.Check(new TAHMStoreCheckbox(QStringLiteral("Show Username")), store, PrefStore::InfoBlocks, pref::HNUser);
    ascSUser->setObjectName(QStringLiteral("ascSUser"));
    form->addRow(ascSUser);
    ascShowIP = bindings.Check(new TAHMStoreCheckbox(QStringLiteral("Show IP")), store, PrefStore::InfoBlocks, pref::HNIP);
    ascShowIP->setObjectName(QStringLiteral("ascShowIP"));
    form->addRow(ascShowIP);
    Body()->addLayout(form);
    Body()->addStretch(1);
}

}  // namespace orv
