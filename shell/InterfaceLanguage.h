#pragma once

#include <QString>

namespace orv {

// The interface languages, numbered as the preferences choose them.
enum class Language { English = 1, Russian = 2 };

// The program's interface language, one for every window. Windows start in
// English with their designed texts. A switch installs the language's Qt
// translation (shell/translations/orvane_<code>.ts, compiled into the
// program) and every window receives QEvent::LanguageChange, on which it sets
// its texts again through tr(); a text the translation leaves out keeps its
// source text. Dialogs are made when they are shown, so they take the
// language that is active then.
Language ActiveLanguage();

// Does nothing when the language is already active, so a window that never
// left English keeps its designed texts; switching back from Russian uses
// the English translation. Every window has its new texts on return.
void SetActiveLanguage(Language language);

// "en", "ru": the language's part of translation and manual file names.
QString LanguageCode(Language language);

}  // namespace orv
