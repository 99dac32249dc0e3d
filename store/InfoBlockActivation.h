#pragma once

#include "store/IniFile.h"

namespace orv {

// The info blocks by their row on the Info Blocks page.
enum class InfoBlock { Calculator = 1, CommandLine, KeyState, Clock, Uptime, HostName };
inline constexpr int kInfoBlockCount = 6;

// orv_ib_<user>.dat, section "Main", "Item1Active".."Item6Active" (default 0).
bool ReadInfoBlockActive(const IniAccess& activation, InfoBlock block);
void WriteInfoBlockActive(IniAccess& activation, InfoBlock block, bool active);

}  // namespace orv
