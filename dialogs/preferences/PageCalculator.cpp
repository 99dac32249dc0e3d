/*
 * Lays out the Calculator page: a width field and a rounding check box with its number of decimal
 * places, each bound through bindings to a key of the info-blocks store, so the page holds no load
 * or save code. Each binding call returns the control it was given, which lets it be named in
 * place.
 */
#include "dialogs/preferences/PageCalculator.h"

#include "dialogs/preferences/PreferencesContext.h"
#include "store/controls/StoreCheckbox.h"
#include "store/controls/StoreEdit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace orv {

PageCalculator::PageCalculator(PreferencesContext& context, StoreBindings& bindings, QWidget* parent)
    : PreferencesPage("tsCalculator", QStringLiteral("Calculator"), context, parent)
{
    TAHMControlStore& store = context.infoBlocks;
    auto* form = new QFormLayout;
    aseCalcWidth = bindings.Edit(new TAHMStoreEdit, store, PrefStore::InfoBlocks, pref::CalcWidth);
    aseCalcWidth->setObjectName(QStringLiteral("aseCalcWidth"));
    form->addRow(FieldLabel(nullptr, QStringLiteral("Width:"), aseCalcWidth), aseCalcWidth);
    ascDecimal = bindings.Check(new TAHMStoreCheckbox(QStringLiteral("Decimal Place Round")), store, PrefStore::InfoBlocks, pref::CalcRound);
    ascDecimal->setObjectName(QStringLiteral("ascDecimal"));
    auto* roundRow = new QHBoxLayout;
    roundRow->addWidget(ascDecimal);
    aseDecimal = bindings.Edit(new TAHMStoreEdit, store, PrefStore::InfoBlocks, pref::CalcRoundValue);
    aseDecimal->setObjectName(QStringLiteral("aseDecimal"));
    // This edit shares the check box's row and has no label, so it gets an accessible name
    // instead.
    aseDecimal->setAccessibleName(QStringLiteral("Decimal places"));
    roundRow->addWidget(aseDecimal);
    // addRow with a layout alone spans both form columns.
    form->addRow(roundRow);
    Body()->addLayout(form);
    Body()->addStretch(1);
}

}  // namespace orv
