#pragma once

#include "platform/LaunchInput.h"

namespace orv {

// Types one character into a window as its key would: the modifiers it
// needs pressed, key down, character, key up, the modifiers released. A
// character no key can type is skipped.
void TypeCharacter(platform::InputPlatform& input, platform::WindowHandle window,
                   char32_t character);
// Presses (down) or releases Shift (0x10) or Ctrl (0x11); a release is a key
// down message with bits 30 and 31 set.
void PressModifier(platform::InputPlatform& input, platform::WindowHandle window, quint32 key,
                   bool down);

}  // namespace orv
