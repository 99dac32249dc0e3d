/*
 * Gives a desktop entry's Name in the user's language by asking LocalizedDesktopEntryValue for the
 * "Name" key with the caller's locale.
 */
#include "platform/DesktopEntryName.h"

#include "platform/DesktopEntry.h"

namespace orv::platform {

QString DesktopEntryName(QByteArrayView text, const QString& locale)
{
    return LocalizedDesktopEntryValue(text, u"Name", locale);
}

}  // namespace orv::platform
