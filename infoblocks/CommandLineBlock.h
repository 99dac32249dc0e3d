#pragma once

#include <QComboBox>
#include <QStringList>

#include <functional>

class QListWidget;

namespace orv {
class TranslatedTexts;
}

namespace orv {

namespace platform {
class ShellPlatform;
}

// acbCL: an editable drop-down field; Enter starts the typed command and
// adds it to the history file, whose entries (oldest at the top) fill the
// list. Typing completes from the history (autoappend) and opens a
// suggestion list under the field (automatic drop-down) while the keyboard
// stays in the field.
class CommandLineBlock final : public QComboBox {
    Q_OBJECT
public:
    struct Context {
        platform::ShellPlatform* shell = nullptr;  // null: commands are only recorded
        QString historyFile;
        std::function<int()> historySize;           // "CLHistory", default 5
        std::function<void(const QString&)> reportError;
    };
    explicit CommandLineBlock(Context context, QWidget* parent = nullptr);

    void Configure(int rows, bool autoAppend, bool dropDown);
    // Loads the history file into the list, trimmed to its size.
    void LoadCommandHistory();
    // The key-down handler: Enter runs the text; true when it handled key.
    bool acbCLKeyDown(int key);

    // The history's drop-down list, made when it first opens.
    QListWidget* Suggestions();
    bool SuggestionsOpen() const;

signals:
    // After Enter ran a command, and on Escape: the user is done typing.
    void finished();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool TypeCharacter(const QString& character);
    void OpenSuggestions();
    void CloseSuggestions();

    Context context_;
    TranslatedTexts* texts_;
    bool autoAppend_ = true;
    bool dropDown_ = true;
    QListWidget* suggestions_ = nullptr;
};

}  // namespace orv
