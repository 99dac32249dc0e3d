#include "launch/TextSend.h"

namespace orv {

using namespace platform;

void TypeCharacter(InputPlatform& input, WindowHandle window, char32_t character)
{
    const quint32 scan = input.OemKeyScan(character);
    // No key on this keyboard, even a borrowed one: typing a wrong key would
    // be worse than leaving the character out.
    if (scan == kKeyScanNoKey)
        return;
    const bool shift = scan & kKeyScanShift;
    const bool ctrl = scan & kKeyScanCtrl;
    const quint64 lParam = 0xFF000001ULL + quint64(scan & 0xFF) * 0x10000ULL;
    if (shift)
        PressModifier(input, window, kVkShift, true);
    if (ctrl)
        PressModifier(input, window, kVkControl, true);
    input.SendMessage(window, kWmKeyDown, character, lParam);
    input.SendMessage(window, kWmChar, character, lParam);
    input.SendMessage(window, kWmKeyUp, character, lParam);
    if (shift)
        PressModifier(input, window, kVkShift, false);
    if (ctrl)
        PressModifier(input, window, kVkControl, false);
}

void PressModifier(InputPlatform& input, WindowHandle window, quint32 key, bool down)
{
    quint64 lParam = quint64(input.MapVirtualKey(key, 0)) * 0x10000ULL + 1;
    if (!down)
        lParam += 0xC0000000ULL;
    input.SendMessage(window, kWmKeyDown, key, lParam);
}

}  // namespace orv
