#pragma once

#include "dialogs/preferences/PreferencesPage.h"

class QGroupBox;

namespace orv {

// tsMainPanel, "Main Panel": how the bar shows, hides, slides and blends.
class PageMainPanel final : public PreferencesPage {
    Q_OBJECT
public:
    PageMainPanel(PreferencesContext& context, StoreBindings& bindings, QWidget* parent = nullptr);

    // tbAB from "AB" (default 255), written back.
    void ShowAlpha();
    // After the focus has left sedtSlideTime: a number outside 1..2000 is
    // reported and the focus goes back. Text that is no number is let be.
    void CheckSlideTime();

    TAHMStoreCheckbox* scbAppBar;
    TAHMStoreCheckbox* scbHide;
    TAHMStoreCheckbox* scbAOT;
    TAHMStoreCheckbox* scbHints;
    TAHMStoreCheckbox* ascShowGRSH;
    TAHMStoreCheckbox* ascBottom;
    QGroupBox* gbSliding;
    TAHMStoreCheckbox* scbSliding;
    QLabel* lblSlideTime;
    TAHMStoreEdit* sedtSlideTime;
    QLabel* lblAB;
    QSlider* tbAB;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace orv
