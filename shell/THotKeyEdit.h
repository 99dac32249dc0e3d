#pragma once

#include <QLineEdit>

class QAction;

#include <cstdint>

namespace orv {

namespace platform {
class HotKeyPlatform;
}

// The hot-key field: press a combination and it shows as text ("Ctrl+Alt+F5")
// and becomes the field's 16-bit code (virtual-key code in the low 13 bits,
// 0x2000 Shift, 0x4000 Ctrl, 0x8000 Alt). Backspace or Delete alone clears it
// to 0. Lock keys and modifiers on their own are not taken; while modifiers
// are held the field shows them ("Ctrl+Alt+") and has the keyboard to itself,
// so combinations that are hot keys already can be captured. Without Ctrl or
// Alt, keys that type or edit are not taken; Tab, Esc and Enter alone keep
// their usual meaning in a dialog. A key is taken by its place on a Latin
// keyboard: with a Russian layout active, the key of K gives K. A
// combination that can never fire here (Ctrl+Alt+F1...F12, which switch
// consoles) is set all the same but marked with a warning sign whose
// explanation is the field's tool tip and accessible description.
class THotKeyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit THotKeyEdit(QWidget* parent = nullptr);

    std::uint16_t HotKey() const { return hotKey_; }
    // Shows the combination; emits nothing.
    void SetHotKey(std::uint16_t combination);
    // The system's hot keys, which know the keyboard's layouts (none: keys
    // of a non-Latin layout are not taken).
    void SetKeyboard(const platform::HotKeyPlatform* keyboard) { keyboard_ = keyboard; }

signals:
    // The user set or cleared the combination.
    void hotKeyChanged(std::uint16_t combination);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ShowCombination();
    void ShowConsoleSwitchWarning();
    void ShowHeldModifiers(Qt::KeyboardModifiers modifiers);
    void Change(std::uint16_t combination);
    void GrabKeys(bool grab);

    std::uint16_t hotKey_ = 0;
    bool grabbing_ = false;
    const platform::HotKeyPlatform* keyboard_ = nullptr;
    QAction* consoleSwitchWarning_ = nullptr;
    bool warningShown_ = false;
    QString savedToolTip_;
    QString savedDescription_;
};

}  // namespace orv
