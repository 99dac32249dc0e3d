/*
 * Builds the main-panel page: six bound check boxes in a three-by-two grid, a sliding group
 * holding a check box and the slide-time field, and an alpha-blending slider. This page's event
 * filter watches the slide-time field. When the focus leaves it for another control,
 * CheckSlideTime runs on the next event-loop turn and sends the focus back if the number is
 * outside 1..2000. ShowAlpha sets the slider from "AB".
 */
#include "dialogs/preferences/PageMainPanel.h"

#include "dialogs/preferences/PreferencesContext.h"
#include "store/controls/StoreCheckbox.h"
#include "store/controls/StoreEdit.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

namespace orv {

namespace {
// These are the bounds of the slide time and match the range shown in lblSlideTime's text.
constexpr int kMinSlideTime = 1;
constexpr int kMaxSlideTime = 2000;
}

PageMainPanel::PageMainPanel(PreferencesContext& context, StoreBindings& bindings, QWidget* parent)
    : PreferencesPage("tsMainPanel", QStringLiteral("Main Panel"), context, parent)
{
    TAHMControlStore& prefs = context.preferences;
    // The helper binds a box to a preferences key with a translatable caption; a null tip leaves
    // the box without a tool tip.
    const auto check = [&](const char* name, const char* text, const char* tip, const char* key) {
        auto* box = Translated(bindings.Check(new TAHMStoreCheckbox, prefs, PrefStore::Preferences, key),
                               TextRole::Caption, text);
        box->setObjectName(QLatin1String(name));
        if (tip)
            box->setToolTip(QLatin1String(tip));
        return box;
    };
    scbAppBar = check("scbAppBar", QT_TR_NOOP("Visible"), "Show main panel", pref::MainPanel);
    scbHide = check("scbHide", QT_TR_NOOP("Automatically hide"), "Automatically hide AppBar", pref::Hide);
    scbAOT = check("scbAOT", QT_TR_NOOP("Always on top"), "AppBar will be always on top", pref::AOT);
    scbHints = check("scbHints", QT_TR_NOOP("Hints"), "Show hints (only AppBar)", pref::Hints);
    // "&&" is a literal ampersand, not a keyboard accelerator.
    ascShowGRSH = check("ascShowGRSH", QT_TR_NOOP("Show groups && shortcuts"), nullptr, pref::ShowG_S);
    ascBottom = check("ascBottom", QT_TR_NOOP("Bottom align"), nullptr, pref::BottomAlign);
    // Column 0 holds visibility, hiding and stacking, and column 1 holds hints,
    // groups-and-shortcuts and bottom alignment.
    auto* boxes = new QGridLayout;
    boxes->addWidget(scbAppBar, 0, 0);
    boxes->addWidget(scbHide, 1, 0);
    boxes->addWidget(scbAOT, 2, 0);
    boxes->addWidget(scbHints, 0, 1);
    boxes->addWidget(ascShowGRSH, 1, 1);
    boxes->addWidget(ascBottom, 2, 1);
    Body()->addLayout(boxes);

    // The check box heads its group, as a checkable group box's title does.
    gbSliding = new QGroupBox;
    gbSliding->setObjectName(QStringLiteral("gbSliding"));
    scbSliding = check("scbSliding", QT_TR_NOOP("Sliding"), nullptr, pref::Sliding);
    sedtSlideTime = bindings.Edit(new TAHMStoreEdit, prefs, PrefStore::Preferences, pref::SlideTime);
    sedtSlideTime->setObjectName(QStringLiteral("sedtSlideTime"));
    lblSlideTime = FieldLabel("lblSlideTime", QStringLiteral("Slide Time (1-2000 ms):"), sedtSlideTime);
    auto* sliding = new QVBoxLayout(gbSliding);
    sliding->addWidget(scbSliding);
    auto* slideRow = new QHBoxLayout;
    slideRow->addWidget(lblSlideTime);
    slideRow->addWidget(sedtSlideTime);
    sliding->addLayout(slideRow);
    Body()->addWidget(gbSliding);
    sedtSlideTime->installEventFilter(this);

    // AlphaTrackBar is given the key that ShowAlpha later reads back into this same slider.
    tbAB = AlphaTrackBar("tbAB", pref::AB);
    lblAB = FieldLabel("lblAB", QStringLiteral("Alpha-Blending:"), tbAB);
    auto* alphaRow = new QHBoxLayout;
    alphaRow->addWidget(lblAB);
    alphaRow->addWidget(tbAB, 1);
    Body()->addLayout(alphaRow);
    Body()->addStretch(1);
}

void PageMainPanel::ShowAlpha() { ShowAlphaPosition(tbAB, pref::AB); }

bool PageMainPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The check waits until the focus has settled on its new control, so
    // taking the focus back does not fight the move.
    // Only a move to another control of the dialog leaves the field: the
    // message box itself taking the focus must not start a second check.
    if (watched == sedtSlideTime && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // ActiveWindowFocusReason covers the window losing activation, as when the message box
        // opens, and PopupFocusReason covers a popup opening.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            QTimer::singleShot(0, this, &PageMainPanel::CheckSlideTime);
    }
    return PreferencesPage::eventFilter(watched, event);
}

void PageMainPanel::CheckSlideTime()
{
    bool number = false;
    // Surrounding spaces are ignored, so " 150 " passes. Text such as "abc", or an empty field, is
    // not a number and is let be, while "0" or "2500" is reported.
    const int value = sedtSlideTime->text().trimmed().toInt(&number);
    if (!number || (value >= kMinSlideTime && value <= kMaxSlideTime))
        return;
    // With no showMessage set, nothing is reported but the focus still returns to the field.
    if (context_.showMessage)
        context_.showMessage(this, QStringLiteral("You should enter correct number from 1 to 2000."));
    sedtSlideTime->setFocus();
}

}  // namespace orv
