#pragma once

#include <QByteArrayView>
#include <QString>

namespace orv::platform {

// The Name of the [Desktop Entry] group of a desktop entry's text, in the
// language of locale ("ru_RU.UTF-8" or "de_DE@euro" as in LC_MESSAGES) when
// the entry has it: Name[lang_COUNTRY@MODIFIER], Name[lang_COUNTRY],
// Name[lang@MODIFIER], Name[lang], then Name. Escapes undone. Empty when
// the entry has no name.
QString DesktopEntryName(QByteArrayView text, const QString& locale);

}  // namespace orv::platform
