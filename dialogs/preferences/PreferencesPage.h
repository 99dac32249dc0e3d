#pragma once

#include "shell/TranslatedTexts.h"
#include "store/PreferenceKeys.h"

#include <QWidget>

#include <functional>
#include <vector>

class QBoxLayout;
class QLabel;
class QSlider;
class QVBoxLayout;

namespace orv {

class TAHMControlStore;
class TAHMStoreCheckbox;
class TAHMStoreCombobox;
class TAHMStoreEdit;
struct PreferencesContext;

// The controls of a dialog bound to store keys. Each starts from the design
// value of its key in the preference table, so the dialog and the table
// cannot disagree; LoadAll() then lets each read its key, in the order the
// controls were bound.
class StoreBindings {
public:
    TAHMStoreCheckbox* Check(TAHMStoreCheckbox* box, TAHMControlStore& store, PrefStore which,
                             const char* key);
    TAHMStoreEdit* Edit(TAHMStoreEdit* edit, TAHMControlStore& store, PrefStore which,
                        const char* key);
    TAHMStoreCombobox* Combo(TAHMStoreCombobox* combo, TAHMControlStore& store, PrefStore which,
                             const char* key);
    void LoadAll();

private:
    std::vector<std::function<void()>> loads_;
};

// One page of pcPrefs: a heading (the page's window title) over its
// controls. PageShow runs each time the page becomes the one shown.
class PreferencesPage : public QWidget {
    Q_OBJECT
public:
    PreferencesPage(const char* name, const QString& heading, PreferencesContext& context,
                    QWidget* parent = nullptr);

    virtual void PageShow() {}

protected:
    bool event(QEvent* event) override;
    QVBoxLayout* Body() const { return body_; }
    // A label for field, which also names the field for screen readers.
    QLabel* FieldLabel(const char* name, const QString& text, QWidget* field);
    // An opacity track bar, 125..255, that writes every position to key of
    // the preferences store; it starts at its design position (125).
    QSlider* AlphaTrackBar(const char* name, const char* key);
    // Puts the stored position of key (default 255) on bar and writes the
    // position back: a value the bar cannot show is stored as the one shown.
    void ShowAlphaPosition(QSlider* bar, const char* key);
    // Runs an operation; an error it raises is reported and ends it.
    void Reporting(const std::function<void()>& operation);
    // Gives control the translation of source now and at every language
    // change; source is marked with QT_TR_NOOP in the page's own class.
    template <typename Control>
    Control* Translated(Control* control, TextRole role, const char* source)
    {
        return texts_->Set(control, role, source);
    }

    PreferencesContext& context_;

private:
    TranslatedTexts* texts_;
    QLabel* heading_ = nullptr;
    QVBoxLayout* body_ = nullptr;
};

}  // namespace orv
