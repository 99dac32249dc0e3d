/*
 * Builds a temporary program folder for the user "u", holding the base, preferences, info-block,
 * activation and registry files, and wires them into a PreferencesContext that the dialog under
 * test is built from. Store error reports and the context's error callback both land in errors,
 * messages collect shown texts, and manualShown counts manual requests. Tests read the stores back
 * through Pref and InfoPref. Members that depend on each other are declared in dependency order,
 * because the dialog and the context keep references to them.
 */
#pragma once

#include "dialogs/preferences/PreferencesContext.h"
#include "dialogs/preferences/TfrmPreferences.h"
#include "platform/recording/RecordingLaunchPlatform.h"
#include "store/ControlStore.h"
#include "store/IniFile.h"
#include "store/registry/UserRegistry.h"
#include "store/controls/StoreErrorReport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Lets gtest print QString values in quotes in its failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace orv::test {

// Item dialogs that write what a user would have entered and record the
// calls: "group 3", "shortcut 2/4", "move 0".
class ItemDialogsStandIn final : public ItemDialogs {
public:
    // Records the call and, when a test has set onGroup, runs it so the test can write what a user
    // would have entered.
    void EditGroup(QWidget*, OrvNumber group) override
    {
        calls << QStringLiteral("group %1").arg(group);
        if (onGroup)
            onGroup(group);
    }
    void EditShortcut(QWidget*, OrvNumber group, OrvNumber shortcut) override
    {
        calls << QStringLiteral("shortcut %1/%2").arg(group).arg(shortcut);
        if (onShortcut)
            onShortcut(group, shortcut);
    }
    // Records the last choice it was given and returns whatever the test put in destination.
    OrvNumber ChooseMoveDestination(QWidget*, OrvNumber lastChoice) override
    {
        calls << QStringLiteral("move %1").arg(lastChoice);
        return destination;
    }

    QStringList calls;
    std::function<void(OrvNumber)> onGroup;
    std::function<void(OrvNumber, OrvNumber)> onShortcut;
    OrvNumber destination = 0;
};

// A program folder with the user "u": its data files, a registry file, the
// bar's selection, and the dialog over them. Errors and messages are
// recorded instead of shown.
class PreferencesFixture : public ::testing::Test {
protected:
    // Store error reports go into errors for as long as the fixture exists.
    PreferencesFixture()
    {
        SetStoreErrorReporter([this](const QString& text) { errors << text; });
    }
    ~PreferencesFixture() override
    {
        // The dialog is destroyed before the reporter is cleared, so errors raised while it closes
        // are still recorded.
        dialogWindow.reset();
        SetStoreErrorReporter({});
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    static void Put(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    static QByteArray Contents(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void PutPreferences(const QByteArray& lines) { Put(path("orv_cfg_u.dat"), "[ORV]\n" + lines); }
    void PutInfoBlocks(const QByteArray& lines) { Put(path("orv_ib_cfg_u.dat"), "[ORV]\n" + lines); }
    // The "<absent>" fallback lets a test tell a missing key apart from one written empty.
    QString Pref(const char* key) { return preferences.ReadString(QString::fromLatin1(key), "<absent>"); }
    QString InfoPref(const char* key) { return infoBlocks.ReadString(QString::fromLatin1(key), "<absent>"); }

    // The dialog as the bar opens it: created, then shown.
    TfrmPreferences& Dialog()
    {
        // The dialog is created once per fixture and shown like a dialog the user opened; after
        // Close() the next call builds a new one.
        if (!dialogWindow) {
            dialogWindow = std::make_unique<TfrmPreferences>(context);
            dialogWindow->show();
        }
        return *dialogWindow;
    }
    void Close() { dialogWindow.reset(); }
    void ShowNode(int node);

    // dir must come before every member that calls path() in its initialiser, because members are
    // initialised in declaration order.
    QTemporaryDir dir;
    IniFile base{path("orv_base_u.dat")};
    TAHMControlStore preferences{path("orv_cfg_u.dat")};
    TAHMControlStore infoBlocks{path("orv_ib_cfg_u.dat")};
    IniFile activation{path("orv_ib_u.dat")};
    UserRegistry registry{path("registry.ini")};
    platform::RecordingLaunchPlatform launch;
    ItemDialogsStandIn dialogs;
    OrvNumber currentGroup = 1;
    OrvNumber currentShortcut = 1;
    QStringList errors;
    QStringList messages;
    int manualShown = 0;
    // The context holds the stores and counters declared above it; its callbacks route errors,
    // shown messages and manual requests into the fixture's fields.
    PreferencesContext context{base, preferences, infoBlocks, activation, {dir.path(), "u"},
                               currentGroup, currentShortcut, registry, &launch.shell(),
                               path("orvane"), &dialogs,
                               [this](const QString& text) { errors << text; },
                               [this](QWidget*, const QString& text) { messages << text; },
                               [this] { ++manualShown; }};
    std::unique_ptr<TfrmPreferences> dialogWindow;
};

}  // namespace orv::test
