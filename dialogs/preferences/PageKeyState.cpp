/*
 * Builds the lock-key page: a width field in the info-blocks store, a heading and three lock check
 * boxes, all in one form. The heading and the boxes are hidden but are still created and handed to
 * bindings with their keys, so only the width is offered while each indicator key still has a
 * control.
 */
#include "dialogs/preferences/PageKeyState.h"

#include "dialogs/preferences/PreferencesContext.h"
#include "store/controls/StoreCheckbox.h"
#include "store/controls/StoreEdit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace orv {

PageKeyState::PageKeyState(PreferencesContext& context, StoreBindings& bindings, QWidget* parent)
    : PreferencesPage("tsKeyState", QStringLiteral("KeyState"), context, parent)
{
    TAHMControlStore& store = context.infoBlocks;
    auto* form = new QFormLayout;
    aseKSWidth = bindings.Edit(new TAHMStoreEdit, store, PrefStore::InfoBlocks, pref::KSWidth);
    aseKSWidth->setObjectName(QStringLiteral("aseKSWidth"));
    form->addRow(FieldLabel(nullptr, QStringLiteral("Width:"), aseKSWidth), aseKSWidth);
    lblIndicators = new QLabel(QStringLiteral("Show Indicators:"));
    lblIndicators->setObjectName(QStringLiteral("lblIndicators"));
    // The heading is hidden along with the boxes it heads, so it never shows without them.
    lblIndicators->setVisible(false);
    form->addRow(lblIndicators);
    // Each hidden box is still added to the form, so showing it later needs only setVisible(true).
    ascNL = bindings.Check(new TAHMStoreCheckbox(QStringLiteral("Num Lock")), store, PrefStore::InfoBlocks, pref::KSNL);
    ascNL->setObjectName(QStringLiteral("ascNL"));
    ascNL->setVisible(false);  // stored only
    form->addRow(ascNL);
    ascCL = bindings.Check(new TAHMStoreCheckbox(QStringLiteral("Caps Lock")), store, PrefStore::InfoBlocks, pref::KSCL);
    ascCL->setObjectName(QStringLiteral("ascCL"));
    ascCL->setVisible(false);  // stored only
    form->addRow(ascCL);
    ascSL = bindings.Check(new TAHMStoreCheckbox(QStringLiteral("Scroll Lock")), store, PrefStore::InfoBlocks, pref::KSSL);
    ascSL->setObjectName(QStringLiteral("ascSL"));
    ascSL->setVisible(false);  // stored only
    form->addRow(ascSL);
    Body()->addLayout(form);
    Body()->addStretch(1);
}

}  // namespace orv
