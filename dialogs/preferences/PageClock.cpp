/*
 * Lays out the Clock page: a width field and a style box, both bound through bindings to keys of
 * the info-blocks store.
 */
#include "dialogs/preferences/PageClock.h"

#include "dialogs/preferences/PreferencesContext.h"
#include "store/controls/StoreCombobox.h"
#include "store/controls/StoreEdit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace orv {

PageClock::PageClock(PreferencesContext& context, StoreBindings& bindings, QWidget* parent)
    : PreferencesPage("tsClock", QStringLiteral("Clock"), context, parent)
{
    TAHMControlStore& store = context.infoBlocks;
    auto* form = new QFormLayout;
    aseWidth = bindings.Edit(new TAHMStoreEdit, store, PrefStore::InfoBlocks, pref::ClockWidth);
    aseWidth->setObjectName(QStringLiteral("aseWidth"));
    form->addRow(FieldLabel(nullptr, QStringLiteral("Width:"), aseWidth), aseWidth);
    ascClockStyle = new TAHMStoreCombobox;
    // The list's order fixes each style's index in the box: Analog 0, Indicator 1, Revolving Drum
    // 2, Text 3.
    ascClockStyle->addItems({QStringLiteral("Analog"), QStringLiteral("Indicator"), QStringLiteral("Revolving Drum"), QStringLiteral("Text")});
    // The box is filled before it is bound, so the binding finds its items already in place.
    bindings.Combo(ascClockStyle, store, PrefStore::InfoBlocks, pref::ClockStyle);
    ascClockStyle->setObjectName(QStringLiteral("ascClockStyle"));
    form->addRow(FieldLabel(nullptr, QStringLiteral("Style:"), ascClockStyle), ascClockStyle);
    Body()->addLayout(form);
    Body()->addStretch(1);
}

}  // namespace orv
