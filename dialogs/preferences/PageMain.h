#pragma once

#include "dialogs/preferences/PreferencesPage.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace orv {

class PageFloatingWindow;
class THotKeyEdit;

// tsMain, "Main Settings": tray icon, the menu hot key, the language, and
// the hidden autorun box.
class PageMain final : public PreferencesPage {
    Q_OBJECT
public:
    PageMain(PreferencesContext& context, StoreBindings& bindings, PageFloatingWindow& floating,
             QWidget* parent = nullptr);

    // Sets rgSize, the autorun box and the language buttons from what is
    // stored; the language is set as by a click.
    void PageShow() override;
    // "Menu_HK" into the hot-key field (opening step 4). Throws OrvError
    // "Range check error" for a value outside 0..65535.
    void ShowMenuHotKey();

    void arbEngClick();
    void arbRusClick();

    TAHMStoreCheckbox* scbTray;
    QLabel* Label2;
    THotKeyEdit* jhkHotKey;
    QGroupBox* gbLanguage;
    QRadioButton* arbEng;
    QRadioButton* arbRus;
    QCheckBox* cbAutoRun;

private:
    PageFloatingWindow& floating_;
};

}  // namespace orv
