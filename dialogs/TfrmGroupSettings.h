#pragma once

#include "dialogs/ItemSettingsDialog.h"
#include "store/BaseFile.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace orv {

// Group settings: edits one group's title, icon, visibility and type. Each
// change is written at once; OK only closes.
class TfrmGroupSettings : public ItemSettingsDialog {
    Q_OBJECT
public:
    TfrmGroupSettings(const DialogContext& context, OrvNumber group, QWidget* parent = nullptr);
    ~TfrmGroupSettings() override;

    QGroupBox* gbTitle;
    QLineEdit* edtGName;
    QGroupBox* gbIcon;
    QToolButton* imgGIcon;
    QGroupBox* gbType;
    QRadioButton* rbNotSep;
    QRadioButton* rbSep;
    QGroupBox* gbProperties;
    QCheckBox* cbVisible;

    void FormShow() override;
    void edtGNameChange();
    void imgGIconClick();
    void cbVisibleClick();
    void rbNotSepClick();
    void rbSepClick();
    void bbOKClick();

protected:
    void changeEvent(QEvent* event) override;

private:
    void ChangeIcon();
    void Write(const QString& key, const QString& value);

    OrvNumber group_;
};

}  // namespace orv
