#pragma once

#include <QFont>
#include <QString>

namespace orv {

// Names may be thousands of characters long; menus and hints show at most
// about this many characters' width of them.
constexpr int kMaxShownChars = 60;

// text cut in the middle with an ellipsis to fit kMaxShownChars average
// characters of font; each line of a multi-line text on its own. Lines of
// no more than kMaxShownChars characters stay as they are.
QString ElidedText(const QString& text, const QFont& font);

// A name as a menu item's caption: elided, and with its ampersands shown
// as they are instead of marking a mnemonic.
QString MenuCaption(const QString& name, const QFont& font);

}  // namespace orv
