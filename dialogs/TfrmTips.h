#pragma once

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;
class QPushButton;

namespace orv {

class UserRegistry;

// The tips window: one tip at a time, the next on request, and the "show at
// start-up" box kept in the registry stand-in (read on opening, written on
// closing). Its texts are Russian whatever the interface language.
class TfrmTips final : public QDialog {
    Q_OBJECT

public:
    TfrmTips(QStringList tips, int firstTip, UserRegistry& registry, QWidget* parent = nullptr);

    int CurrentTip() const { return current_; }
    void done(int result) override;

    QLabel* lblHeader;
    QLabel* lblTip;
    QCheckBox* cbShowAtStartup;
    QPushButton* btnNext;
    QPushButton* btnClose;

private:
    void ShowTip(int index);
    void btnNextClick();

    QStringList tips_;
    int current_ = 0;
    UserRegistry& registry_;
};

}  // namespace orv
