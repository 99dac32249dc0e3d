#pragma once

#include "store/BaseFile.h"

#include <QString>

#include <functional>

namespace orv {

// Whether the program's first argument asks for a batch launch: it begins
// with "/twk=", letter case aside.
bool IsBatchArgument(const QString& argument);

struct BatchLaunchHooks {
    // Carries out one shortcut (LaunchEngine::LaunchShortcut); may throw.
    std::function<void(OrvNumber group, OrvNumber shortcut)> launch;
    // Waits a shortcut's delay; defaults to sleeping the thread.
    std::function<void(int seconds)> sleep;
    // Reports an error to the user; defaults to standard error.
    std::function<void(const QString& message)> report;
};

// Exit code of a batch launch.
inline constexpr int kBatchExitCode = 1;
// Exit code when nothing could be launched: the group number is not an
// integer in -128..127, or the base file cannot be read.
inline constexpr int kBatchNotRunExitCode = 2;

// Launches every shortcut of the group the argument names, in number order,
// each after its delay ("WAIT" seconds), whatever its "VISIBLE". A launch
// that fails is reported and the batch goes on. Returns kBatchExitCode, or
// kBatchNotRunExitCode with nothing launched when the argument's number is
// not an integer in -128..127 or the group's count cannot be read.
int RunBatchLaunch(const QString& argument, const IniAccess& base, const BatchLaunchHooks& hooks);

}  // namespace orv
