#include "TempDir.h"

#include "launch/AppActions.h"
#include "launch/LaunchEngine.h"
#include "platform/recording/RecordingLaunchPlatform.h"
#include "store/BaseFile.h"
#include "store/ControlStore.h"
#include "store/FileLocations.h"
#include "store/IniFile.h"

#include <QDir>
#include <QProcess>
#include <QThread>

#include <random>

namespace orv {
namespace {

class ConcurrencyTest : public test::TempDirTest {
protected:
    static std::unique_ptr<QProcess> start(const QStringList& arguments)
    {
        auto child = std::make_unique<QProcess>();
        child->start(QStringLiteral(ORV_INI_CHILD), arguments);
        EXPECT_TRUE(child->waitForStarted());
        return child;
    }
};

TEST_F(ConcurrencyTest, TwoProcessesRaisingOneLaunchCountLoseNothing)
{
    const QString file = path("orv_base_u.dat");
    constexpr int kEach = 150;
    auto first = start({"raise", file, QString::number(kEach)});
    auto second = start({"raise", file, QString::number(kEach)});
    // This process joins in through its own cached copy, launching as the
    // bar does: the launch engine raises the count through the same store
    // operation.
    const FileLocations files{dir_.path(), QStringLiteral("u")};
    IniFile mine(file);
    TAHMControlStore preferences(files.preferences());
    platform::RecordingLaunchPlatform platform;
    AppActions actions;
    LaunchEngine engine(mine, preferences, files, platform, actions);
    WriteShortcutString(mine, 1, 1, "TYPE", "SEPARATOR");
    for (int i = 0; i < kEach; ++i)
        engine.LaunchShortcut(1, 1);
    for (auto* child : {first.get(), second.get()}) {
        ASSERT_TRUE(child->waitForFinished(120'000));
        EXPECT_EQ(child->exitCode(), 0);
    }
    EXPECT_EQ(ReadShortcutInteger(IniFile(file), 1, 1, "LAUNCHED", 0), 3 * kEach);
}

// What a reader finds must be one whole version: every key there, all with
// the value of the version the file names.
void expectWholeVersion(const QString& file)
{
    IniFile(file).view([](const IniAccess& ini) {
        const int version = ini.readInteger("END", "version", -1);
        ASSERT_GT(version, 0) << "file cut short";
        const QList<IniPair> pairs = ini.readSectionPairs("DATA");
        ASSERT_EQ(pairs.size(), 2000);
        const QString expected = QString(300, QChar(u'a' + version % 26)) + QString::number(version);
        for (const auto& [key, value] : pairs)
            ASSERT_TRUE(value == expected) << key.toStdString() << " holds " << value.right(8).toStdString();
    });
}

TEST_F(ConcurrencyTest, KillDuringWritesLeavesTheOldOrTheNewFile)
{
    const QString file = path("orv_base_u.dat");
    std::mt19937 random(12345);
    int lastVersion = 0;
    for (int round = 0; round < 8; ++round) {
        auto writer = start({"rewrite", file});
        ASSERT_TRUE(writer->waitForReadyRead(30'000));
        // Readers meanwhile never see a half-written file.
        for (int read = 0; read < 5; ++read)
            expectWholeVersion(file);
        QThread::msleep(std::uniform_int_distribution<int>(0, 40)(random));
        writer->kill();
        ASSERT_TRUE(writer->waitForFinished());
        expectWholeVersion(file);
        const int version = IniFile(file).readInteger("END", "version", 0);
        EXPECT_GT(version, lastVersion);
        lastVersion = version;
    }
    // The next write clears what killed writers left beside the file.
    IniFile(file).writeInteger("END", "checked", 1);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"orv_base_u.dat"});
}

}  // namespace
}  // namespace orv
