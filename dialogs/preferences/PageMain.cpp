/*
 * Builds the main page and moves its values between the controls and the preferences store. The
 * tray box goes through bindings, but the hot key, the language and autorun are handled here. The
 * hot-key field writes "Menu_HK" on each change and ShowMenuHotKey reads it back with a range
 * check. PageShow sets the size group on the floating-window page, the autorun box and the
 * language buttons. The language is a pair of flags, RLng and ELng, which both click handlers
 * write together so that one is true and the other false.
 */
#include "dialogs/preferences/PageMain.h"

#include "dialogs/preferences/AutostartEntry.h"
#include "dialogs/preferences/PageFloatingWindow.h"
#include "dialogs/preferences/PreferencesContext.h"
#include "shell/THotKeyEdit.h"
#include "store/ControlStore.h"
#include "store/StoreError.h"
#include "store/controls/StoreCheckbox.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orv {

namespace {
// This is the largest value a std::uint16_t holds; ShowMenuHotKey checks against it before
// narrowing, because the cast would otherwise wrap, for example 65536 to 0.
constexpr int kMaxCombination = 65535;
}

PageMain::PageMain(PreferencesContext& context, StoreBindings& bindings,
                   PageFloatingWindow& floating, QWidget* parent)
    : PreferencesPage("tsMain", QStringLiteral("Main Settings"), context, parent), floating_(floating)
{
    scbTray = Translated(bindings.Check(new TAHMStoreCheckbox, context.preferences,
                                        PrefStore::Preferences, pref::TrayIcon),
                         TextRole::Caption, QT_TR_NOOP("Icon in tray"));
    scbTray->setObjectName(QStringLiteral("scbTray"));
    scbTray->setToolTip(QStringLiteral("Enable icon in tray"));
    Body()->addWidget(scbTray);

    jhkHotKey = new THotKeyEdit;
    jhkHotKey->setObjectName(QStringLiteral("jhkHotKey"));
    Label2 = Translated(FieldLabel("Label2", QString(), jhkHotKey), TextRole::Caption,
                        QT_TR_NOOP("Hotkey to menu:"));
    auto* hotKeyRow = new QHBoxLayout;
    hotKeyRow->addWidget(Label2);
    hotKeyRow->addWidget(jhkHotKey, 1);
    Body()->addLayout(hotKeyRow);
    // Each change of the combination is written at once as an integer under Menu_HK.
    connect(jhkHotKey, &THotKeyEdit::hotKeyChanged, this, [this](std::uint16_t combination) {
        Reporting([&] { context_.preferences.WriteInteger(QString::fromLatin1(pref::Menu_HK), combination); });
    });

    gbLanguage = new QGroupBox(QStringLiteral("Language"));
    gbLanguage->setObjectName(QStringLiteral("gbLanguage"));
    arbEng = new QRadioButton(QStringLiteral("English"), gbLanguage);
    arbEng->setObjectName(QStringLiteral("arbEng"));
    arbRus = new QRadioButton(QStringLiteral("Russian"), gbLanguage);
    arbRus->setObjectName(QStringLiteral("arbRus"));
    auto* languages = new QVBoxLayout(gbLanguage);
    languages->addWidget(arbEng);
    languages->addWidget(arbRus);
    Body()->addWidget(gbLanguage);
    connect(arbEng, &QRadioButton::clicked, this, &PageMain::arbEngClick);
    connect(arbRus, &QRadioButton::clicked, this, &PageMain::arbRusClick);

    // Starting at log-in is the desktop's business (the autostart entry
    // the install script writes); the box only mirrors it and stays hidden.
    cbAutoRun = Translated(new QCheckBox, TextRole::Caption, QT_TR_NOOP("Autorun"));
    cbAutoRun->setObjectName(QStringLiteral("cbAutoRun"));
    cbAutoRun->setVisible(false);
    Body()->addWidget(cbAutoRun);
    Body()->addStretch(1);
}

void PageMain::ShowMenuHotKey()
{
    const int combination = context_.preferences.ReadInteger(QString::fromLatin1(pref::Menu_HK), 0);
    if (combination < 0 || combination > kMaxCombination)
        throw OrvError(QStringLiteral("Range check error"));
    jhkHotKey->SetHotKey(static_cast<std::uint16_t>(combination));
}

void PageMain::PageShow()
{
    floating_.ShowSize();
    // The box only mirrors the autostart entry: it is checked when that entry starts this
    // executable, and nothing is written.
    cbAutoRun->setChecked(AutostartStartsProgram(AutostartEntryPath(), context_.executable));
    // Only a stored RLng of 1 picks Russian; any other value, or none, falls back to English.
    // Calling the click handler also rewrites both flags, so a stored pair of RLng 0 and ELng 0
    // ends as ELng true.
    if (context_.preferences.ReadInteger(QString::fromLatin1(pref::RLng), 0) == 1) {
        arbRus->setChecked(true);
        arbRusClick();
    } else {
        arbEng->setChecked(true);
        arbEngClick();
    }
}

void PageMain::arbEngClick()
{
    Reporting([this] {
        context_.preferences.WriteBool(QString::fromLatin1(pref::RLng), false);
        context_.preferences.WriteBool(QString::fromLatin1(pref::ELng), true);
    });
}

void PageMain::arbRusClick()
{
    Reporting([this] {
        context_.preferences.WriteBool(QString::fromLatin1(pref::ELng), false);
        context_.preferences.WriteBool(QString::fromLatin1(pref::RLng), true);
    });
}

}  // namespace orv
