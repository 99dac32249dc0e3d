#pragma once

#include "dialogs/DialogChoosers.h"

#include <QDialog>

#include <optional>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace orv {

namespace platform {
class IconService;
}

class ElidedLineEdit;

// Change Icon: every icon a file holds as a grid (the pictures of an .ico,
// the icon groups of a Windows program by index, a desktop entry's or an
// image's one, else the icon of the file's type), or an icon of the
// desktop's theme by name. The choice is a (file, index) pair; a theme icon
// is its name with index 0.
class TfrmIconPicker : public QDialog {
    Q_OBJECT
public:
    // Starts on start; when that is a theme icon, the file page shows
    // otherFile.
    TfrmIconPicker(platform::IconService* icons, const IconChoice& start,
                   const QString& otherFile, QWidget* parent = nullptr);

    // Shows the picker modally; nullopt when the user cancels.
    std::optional<IconChoice> Execute();
    // What OK would choose now.
    std::optional<IconChoice> Choice() const;

    // Fills the grid with the icons of file.
    void ShowFile(const QString& file);

    QTabWidget* pcSource;
    ElidedLineEdit* edtFile;
    QPushButton* btnBrowse;
    QListWidget* lvIcons;
    QLineEdit* edtThemeName;
    QListWidget* lvTheme;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    // Standard icon names offered on the theme page (those the theme has).
    static const QStringList& StandardThemeNames();

private:
    void btnBrowseClick();
    void FillTheme();
    void UpdateOk();

    platform::IconService* icons_;
    bool themeFilled_ = false;
};

}  // namespace orv
