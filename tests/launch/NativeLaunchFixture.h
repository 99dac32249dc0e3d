#pragma once

#include "launch/AppActions.h"
#include "launch/LaunchEngine.h"
#include "platform/x11/NativeLaunchPlatform.h"
#include "store/BaseFile.h"
#include "store/ControlStore.h"
#include "store/FileLocations.h"
#include "store/IniFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace orv::test {

// A program folder with a base file and preferences, and an engine on the
// native platform: what it starts, types or asks for is real.
class NativeLaunchFixture : public ::testing::Test {
protected:
    NativeLaunchFixture()
        : files{dir.path(), QStringLiteral("tester")}, base(files.base()), preferences(files.preferences())
    {
    }

    QTemporaryDir dir;
    FileLocations files;
    IniFile base;
    TAHMControlStore preferences;
    std::unique_ptr<platform::LaunchPlatform> platform = platform::CreateNativeLaunchPlatform();
    AppActions actions;
    LaunchEngine engine{base, preferences, files, *platform, actions};
};

}  // namespace orv::test
