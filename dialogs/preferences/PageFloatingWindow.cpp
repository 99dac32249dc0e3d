/*
 * Lays out the Floating Window page. The visibility and always-on-top check boxes are bound
 * through bindings to the preferences store, and the opacity slider comes from the shared
 * AlphaTrackBar helper. The size radio group is handled here: ShowSize reads "FW_Size" on each
 * PageShow and rgSizeClick writes the clicked button's id back.
 */
#include "dialogs/preferences/PageFloatingWindow.h"

#include "dialogs/preferences/PreferencesContext.h"
#include "store/ControlStore.h"
#include "store/controls/StoreCheckbox.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

namespace orv {

namespace {
constexpr int kSizeCount = 3;  // small, normal, large
constexpr int kNormalSize = 1;
}

PageFloatingWindow::PageFloatingWindow(PreferencesContext& context, StoreBindings& bindings,
                                       QWidget* parent)
    : PreferencesPage("tsFW", QStringLiteral("Floating Window"), context, parent)
{
    scbFW = Translated(bindings.Check(new TAHMStoreCheckbox, context.preferences,
                                      PrefStore::Preferences, pref::FloatingWindow),
                       TextRole::Caption, QT_TR_NOOP("Visible"));
    scbFW->setObjectName(QStringLiteral("scbFW"));
    scbFW->setToolTip(QStringLiteral("Show floating window"));
    cbFWAOT = Translated(bindings.Check(new TAHMStoreCheckbox, context.preferences,
                                        PrefStore::Preferences, pref::FWAOT),
                         TextRole::Caption, QT_TR_NOOP("Always on top"));
    cbFWAOT->setObjectName(QStringLiteral("cbFWAOT"));
    Body()->addWidget(scbFW);
    Body()->addWidget(cbFWAOT);

    tbFWAB = AlphaTrackBar("tbFWAB", pref::FWAB);
    lblFWAB = FieldLabel("lblFWAB", QStringLiteral("Alpha-Blending:"), tbFWAB);
    auto* alphaRow = new QHBoxLayout;
    alphaRow->addWidget(lblFWAB);
    alphaRow->addWidget(tbFWAB, 1);
    Body()->addLayout(alphaRow);

    rgSize = Translated(new QGroupBox, TextRole::Caption, QT_TR_NOOP("Floating window size"));
    rgSize->setObjectName(QStringLiteral("rgSize"));
    rgSize->setToolTip(QStringLiteral("Floating window size"));
    rgSizeItems = new QButtonGroup(rgSize);
    auto* items = new QVBoxLayout(rgSize);
    for (int item = 0; item < kSizeCount; ++item) {
        auto* button = new QRadioButton(rgSize);
        // Each button's id is its index, 0 to 2, which is the number stored under FW_Size.
        rgSizeItems->addButton(button, item);
        items->addWidget(button);
    }
    Translated(rgSize, TextRole::Items, QT_TR_NOOP("Small,Normal,Large"));
    // Normal is checked before any stored value is read, so the group never starts empty.
    rgSizeItems->button(kNormalSize)->setChecked(true);
    // idClicked fires only on user clicks, not on setChecked, so the check made by ShowSize is not
    // written back.
    connect(rgSizeItems, &QButtonGroup::idClicked, this, &PageFloatingWindow::rgSizeClick);
    Body()->addWidget(rgSize);
    Body()->addStretch(1);
}

void PageFloatingWindow::ShowSize()
{
    const int stored = context_.preferences.ReadInteger(QString::fromLatin1(pref::FW_Size), kNormalSize);
    // button() returns null for an id with no button, e.g. a stored 7, so such a value leaves the
    // current check as it is.
    if (QAbstractButton* button = rgSizeItems->button(stored))
        button->setChecked(true);
}

void PageFloatingWindow::ShowAlpha() { ShowAlphaPosition(tbFWAB, pref::FWAB); }

void PageFloatingWindow::rgSizeClick(int item)
{
    // Writes the clicked index at once, under Reporting like the other direct store changes on
    // these pages.
    Reporting([&] { context_.preferences.WriteInteger(QString::fromLatin1(pref::FW_Size), item); });
}

}  // namespace orv
