#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace orv::platform {
class IconService;
}

namespace orv {

// An icon as a (file, index) pair; a theme icon is its name with index 0.
struct IconChoice {
    QString file;
    int index = 0;
    bool operator==(const IconChoice&) const = default;
};

// The choices a settings dialog asks the user for; each can be cancelled
// (nullopt). Tests hand in scripted answers.
class DialogChoosers {
public:
    DialogChoosers() = default;
    DialogChoosers(const DialogChoosers&) = delete;
    DialogChoosers& operator=(const DialogChoosers&) = delete;
    virtual ~DialogChoosers() = default;

    virtual std::optional<QString> ChooseFolder(QWidget* parent, const QString& start) = 0;
    virtual std::optional<QString> ChooseFile(QWidget* parent, const QString& start) = 0;
    virtual std::optional<IconChoice> ChooseIcon(QWidget* parent, const IconChoice& start) = 0;
};

// Qt's folder and file dialogs and Orvane's icon picker, whose file page
// shows shippedIconFile when the start is a theme icon.
class QtDialogChoosers final : public DialogChoosers {
public:
    QtDialogChoosers(platform::IconService* icons, QString shippedIconFile)
        : icons_(icons), shippedIconFile_(std::move(shippedIconFile)) {}
    std::optional<QString> ChooseFolder(QWidget* parent, const QString& start) override;
    std::optional<QString> ChooseFile(QWidget* parent, const QString& start) override;
    std::optional<IconChoice> ChooseIcon(QWidget* parent, const IconChoice& start) override;

private:
    platform::IconService* icons_;
    QString shippedIconFile_;
};

}  // namespace orv
