#pragma once

#include "dialogs/preferences/PreferencesPage.h"

class QButtonGroup;
class QGroupBox;
class QRadioButton;

namespace orv {

// tsFW, "Floating Window": visibility, always on top, opacity and size.
class PageFloatingWindow final : public PreferencesPage {
    Q_OBJECT
public:
    PageFloatingWindow(PreferencesContext& context, StoreBindings& bindings,
                       QWidget* parent = nullptr);

    void PageShow() override { ShowSize(); }
    // rgSize from "FW_Size" (default 1); a value that names no item leaves
    // the design item, "Normal". Writes nothing.
    void ShowSize();
    // tbFWAB from "FWAB" (default 255), written back.
    void ShowAlpha();
    void rgSizeClick(int item);

    TAHMStoreCheckbox* scbFW;
    TAHMStoreCheckbox* cbFWAOT;
    QLabel* lblFWAB;
    QSlider* tbFWAB;
    QGroupBox* rgSize;
    QButtonGroup* rgSizeItems;
};

}  // namespace orv
