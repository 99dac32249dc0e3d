/*
 * Checks how ManualPath picks the manual inside a program folder, which is built fresh in a
 * temporary directory for each case. A second test checks that ShowManual hands the chosen page to
 * the shell's opener, whose calls a recording launch platform collects as strings.
 */
#include "dialogs/Manual.h"
#include "platform/recording/RecordingLaunchPlatform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv {
namespace {

void Touch(const QString& path)
{
    // Parent folders are created first so that nested paths such as manual/en/index.html can be
    // touched.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Opening for writing creates an empty file; a failed ASSERT in this void helper ends only the
    // helper, not the calling test.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(Manual, HelpFileFirstThenTheManualInTheLanguageThenEnglish)
{
    const struct {
        const char* name;
        QStringList files;
        Language language;
        QString expected;  // relative to the program's folder; empty: none
    } cases[] = {
        {"nothing", {}, Language::English, {}},
        {"English manual", {"manual/en/index.html", "manual/ru/index.html"}, Language::English,
         "manual/en/index.html"},
        {"Russian manual", {"manual/en/index.html", "manual/ru/index.html"}, Language::Russian,
         "manual/ru/index.html"},
        {"no Russian one", {"manual/en/index.html"}, Language::Russian, "manual/en/index.html"},
        {"help file wins", {"manual.chm", "manual/ru/index.html"}, Language::Russian, "manual.chm"},
        {"a folder named like the help file", {"manual.chm/x", "manual/en/index.html"},
         Language::English, "manual/en/index.html"},
    };
    // The expected order is the manual.chm file first, then the page in the requested language,
    // then English; a folder named manual.chm does not count as the help file.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        for (const QString& file : c.files)
            Touch(dir.filePath(file));
        EXPECT_EQ(ManualPath(dir.path(), c.language),
                  c.expected.isEmpty() ? QString() : dir.filePath(c.expected));
    }
}

TEST(Manual, OpensTheStartPageWithTheDesktopsOpener)
{
    QTemporaryDir dir;
    platform::RecordingLaunchPlatform launch;
    ShowManual(dir.path(), launch.shell());
    EXPECT_TRUE(launch.calls().isEmpty()) << "no manual: nothing to open";

    Touch(dir.filePath("manual/en/index.html"));
    ShowManual(dir.path(), launch.shell());
    // Exactly one call is recorded, carrying the open verb and the English page's path.
    EXPECT_EQ(launch.calls(), QStringList{QStringLiteral("ShellExecute(Application, open, %1, , , 1)")
                                              .arg(dir.filePath("manual/en/index.html"))});
}

}  // namespace
}  // namespace orv
