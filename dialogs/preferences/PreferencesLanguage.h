#pragma once

class QWidget;

namespace orv {

// Puts the texts of the language (1 English, 2 Russian) on the preferences
// dialog's controls, found by object name: captions, tooltips and the items
// of rgSize. A control without a text in that language keeps the one it has.
void ApplyPreferencesLanguage(QWidget* dialog, int language);

}  // namespace orv
