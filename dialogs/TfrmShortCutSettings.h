#pragma once

#include "dialogs/ItemSettingsDialog.h"
#include "store/BaseFile.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QTabWidget;
class QToolButton;

namespace orv {

class ElidedLineEdit;
class THotKeyEdit;

// Shortcut settings: edits one shortcut of the base file. There is no
// private copy and no Cancel: each change the user makes is written at once,
// key by key; OK stores the delay and closes.
class TfrmShortCutSettings : public ItemSettingsDialog {
    Q_OBJECT
public:
    // Edits shortcut `shortcut` of group `group` (the bar's CurrentGroup and
    // CurrentShortcut at the time it opens).
    TfrmShortCutSettings(const DialogContext& context, OrvNumber group, OrvNumber shortcut,
                         QWidget* parent = nullptr);
    ~TfrmShortCutSettings() override;

    // Centred on the screen, then as every item dialog: modal, and every
    // write is on disk when it returns.
    void Execute();

    // Entries of cbType, in order, with the TYPE each one stores.
    static const QStringList& KindValues();

    // Controls, public for the tests.
    QTabWidget* pcPages;
    QWidget* tsCommon;
    QWidget* tsFile;
    QWidget* tsURL;
    QWidget* tsMail;
    QWidget* tsSendText;
    QGroupBox* gbTitle;
    QLineEdit* edtSName;
    QGroupBox* gbIcon;
    QToolButton* imgIcon1;
    QGroupBox* gbProperties;
    QComboBox* cbType;
    THotKeyEdit* jhkHotKey;
    QLineEdit* edtSWait;
    QCheckBox* cbVisible;
    QGroupBox* gbCommand;
    QComboBox* cbCommandTypes;
    QComboBox* cbCommand;
    QComboBox* cbCD;
    QGroupBox* gbFile;
    ElidedLineEdit* edtSFile;
    QToolButton* btnSFileFolder;
    QToolButton* btnSFileAlt;
    ElidedLineEdit* edtSDir;
    QToolButton* btnSDirFolder;
    QToolButton* btnSDirAlt;
    QLineEdit* edtSParams;
    QComboBox* cbFStatus;
    QGroupBox* gbURL;
    QLineEdit* edtURL;
    QGroupBox* gbMail;
    QLineEdit* edtTo;
    QLineEdit* edtCopy;
    QLineEdit* edtBCopy;
    QLineEdit* edtSubj;
    QLineEdit* edtText;
    QGroupBox* gbTextToSend;
    QLineEdit* edtTSend;

    // The opening sequence; runs when the window is first shown.
    void FormShow() override;
    // Handlers, public so the tests can drive them like a user.
    void edtSNameChange();
    void imgIcon1Click();
    void cbTypeClick();
    void jhkHotKeyChange();
    void edtSWaitExit();
    void cbVisibleClick();
    void cbCommandTypesClick();
    void cbCommandClick();
    void cbCDClick();
    void edtSFileChange();
    void edtSFileFolderButtonClick();
    void edtSFileAltButtonClick();
    void edtSDirChange();
    void edtSDirFolderButtonClick();
    void edtSDirAltButtonClick();
    void edtSParamsChange();
    void cbFStatusChange();
    void edtURLChange();
    void edtURLExit();
    void edtToChange();
    void edtCopyChange();
    void edtBCopyChange();
    void edtSubjChange();
    void edtTextChange();
    void edtTSendChange();
    void bbOKClick();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void ConnectHandlers();
    void FillCommandTypes();
    void FillCommands();
    void UpdateSettings();
    void ShowKindPage();
    void DrawShortcutIcon();
    void Retranslate();
    // The Wait box as seconds; reports the conversion error and gives
    // nullopt when the text is not a number.
    std::optional<int> WaitSeconds();
    void CheckWait();

    QString Read(const QString& key, const QString& defaultValue) const;
    void Write(const QString& key, const QString& value);
    void WriteInteger(const QString& key, int value);
    void Report(const QString& text);

    OrvNumber group_;
    OrvNumber shortcut_;
    bool waitCheckQueued_ = false;
};

}  // namespace orv
