#pragma once

#include "dialogs/preferences/PreferencesPage.h"

class QPushButton;

namespace orv {

// tsAutoS, "Auto Shutdown": points to the alarm program Tollwick, or, when
// it is installed, shows its version and starts it.
class PageAutoShutdown final : public PreferencesPage {
    Q_OBJECT
public:
    PageAutoShutdown(PreferencesContext& context, QWidget* parent = nullptr);

    // Reads the installation folder and shows the link or the panel.
    void PageShow() override;
    // Starts the program through the shell, with its folder as parameter.
    void btnLaunchTWKClick();

    QLabel* imgTollwick;
    QLabel* lblRemoved;
    QLabel* lblRecommend;
    QLabel* eulWWW;
    QWidget* pnlDetect;
    QLabel* lblDetected;
    QLabel* lblDetectedVersion;
    QLabel* lblTWKVersion;
    QPushButton* btnLaunchTWK;

private:
    QString installPath_;
};

}  // namespace orv
