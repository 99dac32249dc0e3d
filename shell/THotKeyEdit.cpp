#include "shell/THotKeyEdit.h"

#include "platform/HotKeyPlatform.h"
#include "platform/VirtualKeys.h"

#include <QAction>
#include <QKeyEvent>
#include <QStyle>

namespace orv {

namespace {

constexpr Qt::KeyboardModifiers kHotKeyModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

// The modifier a modifier key adds (platforms differ on whether its own
// press event already carries it).
Qt::KeyboardModifiers ModifierOf(int key)
{
    switch (key) {
    case Qt::Key_Shift:
        return Qt::ShiftModifier;
    case Qt::Key_Control:
        return Qt::ControlModifier;
    case Qt::Key_Alt:
        return Qt::AltModifier;
    default:
        return Qt::NoModifier;
    }
}

bool IsModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return true;
    default:
        return false;
    }
}

}  // namespace

THotKeyEdit::THotKeyEdit(QWidget* parent) : QLineEdit(parent)
{
    // Read-only keeps pastes and drops (the X selection's middle click) out;
    // the keys still arrive here.
    setReadOnly(true);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setContextMenuPolicy(Qt::NoContextMenu);
    consoleSwitchWarning_ = addAction(style()->standardIcon(QStyle::SP_MessageBoxWarning),
                                      QLineEdit::TrailingPosition);
    ShowCombination();
}

void THotKeyEdit::SetHotKey(std::uint16_t combination)
{
    hotKey_ = combination;
    ShowCombination();
}

bool THotKeyEdit::event(QEvent* event)
{
    // While the field has the focus its keys are a combination to capture,
    // not the window's shortcuts.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers held = key->modifiers() & kHotKeyModifiers;
        const bool dialogKey = held == Qt::NoModifier
                               && (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Return
                                   || key->key() == Qt::Key_Enter);
        if (!dialogKey)
            event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        // Tab and Shift+Tab move the focus only without Ctrl and Alt.
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            ShowCombination();
            return QLineEdit::event(event);
        }
        keyPressEvent(key);
        return true;
    }
    return QLineEdit::event(event);
}

void THotKeyEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers held = event->modifiers() & kHotKeyModifiers;
    if (held == Qt::NoModifier
        && (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        event->ignore();  // the dialog's Cancel and default button
        return;
    }
    event->accept();
    if (held == Qt::NoModifier && (key == Qt::Key_Backspace || key == Qt::Key_Delete)) {
        Change(0);
        return;
    }
    if (IsModifierKey(key) || key == Qt::Key_unknown) {
        ShowHeldModifiers(held | ModifierOf(key));
        // Once a modifier is down the keyboard is ours, so a combination that
        // is a hot key already (ours or another program's) reaches the field
        // instead of firing.
        GrabKeys((held | ModifierOf(key)) != Qt::NoModifier);
        return;
    }
    unsigned virtualKey =
        platform::VirtualKeyFromQt(key, event->modifiers(), event->nativeVirtualKey());
    // A letter of another alphabet: the Latin key in its place.
    if (virtualKey == 0 && keyboard_ != nullptr)
        virtualKey =
            platform::KeysymToVirtualKey(keyboard_->LatinKeysymOfKey(event->nativeScanCode()));
    // Lock keys and keys no hot key can use; and a key that types or edits
    // would be taken from every program without Ctrl or Alt.
    if (virtualKey == 0
        || (!(held & (Qt::ControlModifier | Qt::AltModifier))
            && platform::IsTypingVirtualKey(virtualKey))) {
        ShowCombination();
        return;
    }
    Change(platform::MakeHotKey(virtualKey, held));
}

void THotKeyEdit::keyReleaseEvent(QKeyEvent* event)
{
    event->accept();
    if (IsModifierKey(event->key())) {
        // The modifier being released may still be in the event's set.
        const Qt::KeyboardModifiers held =
            event->modifiers() & kHotKeyModifiers & ~ModifierOf(event->key());
        ShowHeldModifiers(held);
        if (held == Qt::NoModifier)
            GrabKeys(false);
    }
}

void THotKeyEdit::focusOutEvent(QFocusEvent* event)
{
    GrabKeys(false);
    ShowCombination();
    QLineEdit::focusOutEvent(event);
}

void THotKeyEdit::hideEvent(QHideEvent* event)
{
    GrabKeys(false);
    QLineEdit::hideEvent(event);
}

void THotKeyEdit::GrabKeys(bool grab)
{
    if (grab == grabbing_)
        return;
    grabbing_ = grab;
    if (grab)
        grabKeyboard();
    else
        releaseKeyboard();
}

void THotKeyEdit::ShowCombination()
{
    setText(platform::HotKeyText(hotKey_));
    setCursorPosition(int(text().size()));
    ShowConsoleSwitchWarning();
}

void THotKeyEdit::ShowConsoleSwitchWarning()
{
    const bool never = platform::IsConsoleSwitchHotKey(hotKey_);
    consoleSwitchWarning_->setVisible(never);
    if (never) {
        // The field's own tip and description come back with a usable key.
        if (!warningShown_) {
            savedToolTip_ = toolTip();
            savedDescription_ = accessibleDescription();
        }
        const QString warning =
            tr("%1 switches to another console: no program ever receives it, so this hot key "
               "will not work. Choose another combination.")
                .arg(platform::HotKeyText(hotKey_));
        consoleSwitchWarning_->setToolTip(warning);
        setToolTip(warning);
        setAccessibleDescription(warning);
    } else if (warningShown_) {
        setToolTip(savedToolTip_);
        setAccessibleDescription(savedDescription_);
    }
    warningShown_ = never;
}

void THotKeyEdit::ShowHeldModifiers(Qt::KeyboardModifiers modifiers)
{
    if (modifiers == Qt::NoModifier) {
        ShowCombination();
        return;
    }
    const auto modifiersOnly =
        std::uint16_t(platform::MakeHotKey(1, modifiers) & ~platform::kHotKeyCodeMask);
    setText(platform::HotKeyText(modifiersOnly) + QLatin1Char('+'));
}

void THotKeyEdit::Change(std::uint16_t combination)
{
    const bool changed = combination != hotKey_;
    hotKey_ = combination;
    ShowCombination();
    if (changed)
        emit hotKeyChanged(hotKey_);
}

}  // namespace orv
