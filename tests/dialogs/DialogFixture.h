/*
 * Gives dialog tests a temporary program folder. The folder holds the base file, a small command
 * catalogue and the preferences file. Recording icon and file services and ScriptedChoosers stand
 * in for the platform and the chooser boxes. Context() wires all of these into one DialogContext,
 * and errors collects every text the dialogs report. Helpers write raw bytes into files and read
 * single keys back from disk.
 */
#pragma once

#include "dialogs/DialogChoosers.h"
#include "dialogs/DialogContext.h"
#include "platform/recording/RecordingFileInfo.h"
#include "platform/recording/RecordingIconService.h"
#include "store/ControlStore.h"
#include "store/IniFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// Lets gtest print QString values in quotes in failure messages instead of as raw bytes.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace orv::test {

// Answers the dialogs' questions as the test sets them, and notes where
// the icon picker was asked to start.
class ScriptedChoosers final : public DialogChoosers {
public:
    // Each chooser returns the value the test set beforehand, and an unset one answers with no
    // value.
    std::optional<QString> folder;
    std::optional<QString> file;
    std::optional<IconChoice> icon;
    QList<IconChoice> iconStarts;

    std::optional<QString> ChooseFolder(QWidget*, const QString&) override { return folder; }
    std::optional<QString> ChooseFile(QWidget*, const QString&) override { return file; }
    // Records every start so tests can check where the picker opened, then answers with icon.
    std::optional<IconChoice> ChooseIcon(QWidget*, const IconChoice& start) override
    {
        iconStarts << start;
        return icon;
    }
};

// A program folder with a base file, a small command catalogue and the
// preferences, recording platform services and the texts of error boxes.
class DialogFixture : public ::testing::Test {
protected:
    DialogFixture()
    {
        base = std::make_unique<IniFile>(Path("orv_base_tester.dat"));
        commands = std::make_unique<IniFile>(Path("orv_commands.dat"));
        preferences.DataStore.Inifile.IniFilename = Path("orv_cfg_tester.dat");
        // Both types hold a command named SHARED, so one command name occurs under two types.
        WriteText(Path("orv_commands.dat"), "[Types]\nCount=2\n"
                                            "Type1=Power\nType1Name=POWER\n"
                                            "Type2=Player\nType2Name=PLAYER\n"
                                            "[Type1]\nCount=2\n"
                                            "Cmd1=Shut down\nCmd1Name=SHUTDOWN\n"
                                            "Cmd2=Shared one\nCmd2Name=SHARED\n"
                                            "[Type2]\nCount=3\n"
                                            "Cmd1=Play\nCmd1Name=PLAY\n"
                                            "Cmd2=Shared two\nCmd2Name=SHARED\n"
                                            "Cmd3=Stop\nCmd3Name=STOP\n");
        // Two recorded drives, the second with an empty model text.
        files.drives = {{"D", "/dev/sr0", "QEMU DVD-ROM"}, {"E", "/dev/sr1", ""}};
    }

    QString Path(const QString& name) const { return dir.filePath(name); }

    static void WriteText(const QString& path, const QByteArray& text)
    {
        QFile file(path);
        // A failed ASSERT in this void helper returns only from the helper, so the calling test
        // carries on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    void WriteBase(const QByteArray& text) { WriteText(base->fileName(), text); }
    QByteArray BaseBytes() const
    {
        QFile file(base->fileName());
        // A base file that cannot be opened reads as empty bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A key of the base file as a fresh reader sees it; "<absent>" when absent.
    QString Stored(const QString& section, const QString& key) const
    {
        return IniFile(base->fileName()).readString(section, key, QStringLiteral("<absent>"));
    }
    QString Shortcut1(const QString& keyWord) const
    {
        return Stored(QStringLiteral("GROUP1"), QStringLiteral("SHORTCUT1") + keyWord);
    }

    // The context holds plain pointers to this fixture's members, so it must not outlive the test.
    DialogContext Context()
    {
        DialogContext context;
        context.base = base.get();
        context.commands = commands.get();
        context.preferences = &preferences;
        context.platform.icons = &icons;
        context.platform.files = &files;
        context.choosers = &choosers;
        context.programDir = dir.path();
        // Every error a dialog reports lands in errors, which most tests expect to stay empty.
        context.reportError = [this](const QString& text) { errors << text; };
        return context;
    }

    // A square of one colour, 32 px on an edge unless another edge is given.
    static QImage Picture(QRgb colour, int edge = 32)
    {
        QImage image(edge, edge, QImage::Format_ARGB32_Premultiplied);
        image.fill(colour);
        return image;
    }

    // Declared first, so the folder is destroyed only after the file objects that live in it.
    QTemporaryDir dir;
    std::unique_ptr<IniFile> base;
    std::unique_ptr<IniFile> commands;
    TAHMControlStore preferences;
    platform::RecordingIconService icons;
    platform::RecordingFileInfo files;
    ScriptedChoosers choosers;
    QStringList errors;
};

}  // namespace orv::test
