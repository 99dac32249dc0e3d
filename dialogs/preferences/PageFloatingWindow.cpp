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
constexpr int kNormalSize = 1;
}

PageFloatingWindow::PageFloatingWindow(PreferencesContext& context, StoreBindings& bindings,
                                       QWidget* parent)
    : PreferencesPage("tsFW", QStringLiteral("Floating Window"), context, parent)
{
    scbFW = bindings.Check(new TAHMStoreCheckbox(QStringLiteral("Visible")), context.preferences,
                           PrefStore::Preferences, pref::FloatingWindow);
    scbFW->setObjectName(QStringLiteral("scbFW"));
    scbFW->setToolTip(QStringLiteral("Show floating window"));
    cbFWAOT = bindings.Check(new TAHMStoreCheckbox(QStringLiteral("Always on top")),
                             context.preferences, PrefStore::Preferences, pref::FWAOT);
    cbFWAOT->setObjectName(QStringLiteral("cbFWAOT"));
    Body()->addWidget(scbFW);
    Body()->addWidget(cbFWAOT);

    tbFWAB = AlphaTrackBar("tbFWAB", pref::FWAB);
    lblFWAB = FieldLabel("lblFWAB", QStringLiteral("Alpha-Blending:"), tbFWAB);
    auto* alphaRow = new QHBoxLayout;
    alphaRow->addWidget(lblFWAB);
    alphaRow->addWidget(tbFWAB, 1);
    Body()->addLayout(alphaRow);

    rgSize = new QGroupBox(QStringLiteral("Floating window size"));
    rgSize->setObjectName(QStringLiteral("rgSize"));
    rgSize->setToolTip(QStringLiteral("Floating window size"));
    rgSizeItems = new QButtonGroup(rgSize);
    auto* items = new QVBoxLayout(rgSize);
    int item = 0;
    for (const char* text : {"Small", "Normal", "Large"}) {
        auto* button = new QRadioButton(QLatin1String(text), rgSize);
        rgSizeItems->addButton(button, item++);
        items->addWidget(button);
    }
    rgSizeItems->button(kNormalSize)->setChecked(true);
    connect(rgSizeItems, &QButtonGroup::idClicked, this, &PageFloatingWindow::rgSizeClick);
    Body()->addWidget(rgSize);
    Body()->addStretch(1);
}

void PageFloatingWindow::ShowSize()
{
    const int stored = context_.preferences.ReadInteger(QString::fromLatin1(pref::FW_Size), kNormalSize);
    if (QAbstractButton* button = rgSizeItems->button(stored))
        button->setChecked(true);
}

void PageFloatingWindow::ShowAlpha() { ShowAlphaPosition(tbFWAB, pref::FWAB); }

void PageFloatingWindow::rgSizeClick(int item)
{
    Reporting([&] { context_.preferences.WriteInteger(QString::fromLatin1(pref::FW_Size), item); });
}

}  // namespace orv
