/*
 * Tests each UTF-16 code unit against a fixed ASCII set and refuses at the first one outside it,
 * so "é" fails.
 */
#include "platform/ThemeIconName.h"

namespace orv::platform {

bool IsThemeIconName(const QString& reference)
{
    // Empty references and ones starting with a dot, such as ".hidden", are refused before the
    // scan.
    if (reference.isEmpty() || reference.startsWith(QLatin1Char('.')))
        return false;
    for (const QChar c : reference) {
        const bool allowed = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                             || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                             || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                             || c == QLatin1Char('.') || c == QLatin1Char('_')
                             || c == QLatin1Char('-') || c == QLatin1Char('+');
        if (!allowed)
            return false;
    }
    return true;
}

}  // namespace orv::platform
