/*
 * Gives the launch tests a temporary program folder, its base file and preferences, the recording
 * platform, recording program actions and a LaunchEngine built on them. Helpers write and read
 * shortcut keys, switch logging, read the log's bytes and turn a launch's error into text.
 */
#pragma once

#include "launch/AppActions.h"
#include "launch/LaunchEngine.h"
#include "platform/recording/RecordingLaunchPlatform.h"
#include "store/BaseFile.h"
#include "store/ControlStore.h"
#include "store/FileLocations.h"
#include "store/IniFile.h"
#include "store/PreferenceKeys.h"
#include "store/StoreError.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace orv::test {

// Writes down the program actions it is asked for.
class RecordingAppActions final : public AppActions {
public:
    // calls records each action in the order it is asked for; ShowRunDialog returns
    // runDialogAvailable.
    QStringList calls;
    bool runDialogAvailable = true;
    std::function<void()> onPreferences;

    void ShowPreferences() override
    {
        calls << "ShowPreferences";
        // The hook runs after the call is recorded, so a test can change stored keys in the middle
        // of a launch.
        if (onPreferences)
            onPreferences();
    }
    void ExitProgram() override { calls << "ExitProgram"; }
    void ShowAbout() override { calls << "ShowAbout"; }
    void ShowTips() override { calls << "ShowTips"; }
    void ShowManual() override { calls << "ShowManual"; }
    bool ShowRunDialog(const QString& title) override
    {
        calls << "ShowRunDialog(" + title + ")";
        return runDialogAvailable;
    }
};

// A program folder with a base file and preferences, the recording
// platform, and an engine on them.
class LaunchFixture : public ::testing::Test {
protected:
    LaunchFixture()
        : files{dir.path(), QStringLiteral("tester")},
          base(files.base()),
          preferences(files.preferences()),
          engine(base, preferences, files, platform, actions)
    {
    }

    void Set(OrvNumber group, OrvNumber shortcut, const char* key, const QString& value)
    {
        WriteShortcutString(base, group, shortcut, QString::fromLatin1(key), value);
    }
    QString Get(OrvNumber group, OrvNumber shortcut, const char* key)
    {
        // "<absent>" is returned for a missing key, so tests can tell a key never written from an
        // empty one.
        return ReadShortcutString(base, group, shortcut, QString::fromLatin1(key), QStringLiteral("<absent>"));
    }
    // The text of the error the launch ends with; "<no error>" when none.
    QString LaunchError(OrvNumber group, OrvNumber shortcut)
    {
        // Only OrvError is caught; any other exception reaches the test framework.
        try {
            engine.LaunchShortcut(group, shortcut);
        } catch (const OrvError& error) {
            return error.text();
        }
        return QStringLiteral("<no error>");
    }
    void SetLogging(bool on) { preferences.WriteBool(QString::fromLatin1(pref::Logs), on); }
    QByteArray LogBytes() const
    {
        QFile log(files.launchLog());
        // A log that is absent or cannot be opened reads as empty bytes.
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }

    // Members are built in declaration order: dir must exist before files reads its path, and the
    // engine, built last, is given base, preferences, files, platform and actions.
    QTemporaryDir dir;
    FileLocations files;
    IniFile base;
    TAHMControlStore preferences;
    platform::RecordingLaunchPlatform platform;
    RecordingAppActions actions;
    LaunchEngine engine;
};

}  // namespace orv::test
