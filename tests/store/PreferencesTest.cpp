/*
 * Checks the preference store against INI files in a temporary folder: what TAHMControlStore
 * writes, how leniently it reads, that it follows its file name on each call, and that refused
 * writes throw WriteError. It also checks the preference key table for unique keys,
 * case-insensitive lookup and defaults that fit their type and range. Further tests cover the
 * per-row info block activation flags and where FileLocations puts each file when the program
 * folder is writable and when it is read-only.
 */
#include "TempDir.h"

#include "store/ControlStore.h"
#include "store/FileLocations.h"
#include "store/InfoBlockActivation.h"
#include "store/PreferenceKeys.h"
#include "store/StoreError.h"
#include "tests/support/InChild.h"

#include <set>

#include <sys/stat.h>
#include <unistd.h>

namespace orv {
namespace {

class PreferencesTest : public test::TempDirTest {};

TEST_F(PreferencesTest, StoreKeepsItsValuesInSectionOrv)
{
    // A new file gets section [ORV] with CRLF line ends, and its keys appear in the order they
    // were first written.
    TAHMControlStore store(path("orv_cfg_u.dat"));
    store.WriteBool(pref::Logs, true);
    store.WriteInteger(pref::SlideTime, 1500);
    store.WriteString(pref::FloatingWindow, "0");
    EXPECT_EQ(contents(path("orv_cfg_u.dat")), "[ORV]\r\nLogs=1\r\nSlideTime=1500\r\nFloating window=0\r\n");
    // Key lookup ignores case, so LOGS and slidetime find the keys written as Logs and SlideTime.
    EXPECT_TRUE(store.ReadBool("LOGS", false));
    EXPECT_EQ(store.ReadInteger("slidetime", 0), 1500);
}

TEST_F(PreferencesTest, UnreadableValuesGiveTheDefault)
{
    // Section [orv] is matched despite its case. Both 0x1F and $1F are read as hexadecimal, giving
    // 31. An empty or non-numeric value falls back to the default.
    put(path("p.dat"), "[orv]\nAB=0x1F\nFWAB=$1F\nCLWidth=\nKSWidth=wide\nHide=2\nAOT=yes\n");
    const TAHMControlStore store(path("p.dat"));
    EXPECT_EQ(store.ReadInteger("AB", 255), 31);
    EXPECT_EQ(store.ReadInteger("FWAB", 255), 31);
    EXPECT_EQ(store.ReadInteger("CLWidth", 200), 200);
    EXPECT_EQ(store.ReadInteger("KSWidth", 131), 131);
    // Hide=2 reads as true. AOT=yes is not a boolean, so each read of it returns whichever default
    // it was given.
    EXPECT_TRUE(store.ReadBool("Hide", false));
    EXPECT_TRUE(store.ReadBool("AOT", true));
    EXPECT_FALSE(store.ReadBool("AOT", false));
    EXPECT_EQ(store.ReadString("Missing", "d"), "d");
}

TEST_F(PreferencesTest, StoreFollowsItsFileName)
{
    // A store built without a name is pointed at a file by setting DataStore.Inifile.IniFilename
    // directly.
    TAHMControlStore store;
    store.DataStore.Inifile.IniFilename = path("a.dat");
    store.WriteInteger("k", 1);
    store.DataStore.Inifile.IniFilename = path("b.dat");
    // The read after the rename goes to b.dat, which lacks k, so nothing is cached from a.dat.
    EXPECT_EQ(store.ReadInteger("k", 0), 0);
    store.WriteInteger("k", 2);
    EXPECT_EQ(contents(path("a.dat")), "[ORV]\r\nk=1\r\n");
    EXPECT_EQ(contents(path("b.dat")), "[ORV]\r\nk=2\r\n");
}

TEST_F(PreferencesTest, RefusedWriteRaisesUnableToWrite)
{
    TAHMControlStore store(path("no/such/folder/orv_cfg_u.dat"));
    // A file in a folder that does not exist reads as empty, so reads return their defaults
    // without error.
    EXPECT_EQ(store.ReadInteger("AB", 255), 255);
    try {
        store.WriteInteger("AB", 1);
        // This line is reached only if the write did not throw.
        FAIL();
    } catch (const WriteError& e) {
        EXPECT_EQ(e.text(), "Unable to write to " + path("no/such/folder/orv_cfg_u.dat"));
    }
}

TEST(PreferenceKeys, OneEntryPerKeyWithADefaultOfItsType)
{
    std::set<std::pair<PrefStore, QString>> seen;
    for (const PrefKey& key : AllPreferenceKeys()) {
        // Keys must be unique within a store regardless of case; insert reports false on a repeat,
        // and the key is named in the failure.
        EXPECT_TRUE(seen.insert({key.store, QString::fromLatin1(key.key).toUpper()}).second) << key.key;
        // The lowercase lookup must return the table entry itself, not an equal copy.
        EXPECT_EQ(FindPreferenceKey(key.store, QString::fromLatin1(key.key).toLower()), &key);
        // Keys with a null default skip the type checks.
        if (!key.defaultValue)
            continue;
        const QString value = QString::fromLatin1(key.defaultValue);
        if (key.type == PrefType::Boolean) {
            EXPECT_TRUE(value == "0" || value == "1") << key.key;
        }
        if (key.type == PrefType::Integer) {
            bool ok = false;
            const int number = value.toInt(&ok);
            EXPECT_TRUE(ok) << key.key;
            // min and max are optional, and an unset bound is not checked.
            EXPECT_TRUE(!key.min || number >= *key.min) << key.key;
            EXPECT_TRUE(!key.max || number <= *key.max) << key.key;
        }
    }
    // This counts distinct store and key pairs, so it fails if the table grows or shrinks.
    EXPECT_EQ(seen.size(), 44u);
    // AB exists only in the Preferences store, so the InfoBlocks lookup finds nothing.
    EXPECT_EQ(FindPreferenceKey(PrefStore::InfoBlocks, "AB"), nullptr);
}

TEST(PreferenceKeys, DefaultsAndRangesTheBarReliesOn)
{
    struct Expected {
        PrefStore store;
        const char* key;
        const char* defaultValue;
        // An empty optional means the key has no such bound.
        std::optional<int> min, max;
    };
    for (const Expected& e : std::initializer_list<Expected>{
             {PrefStore::Preferences, pref::AB, "255", 0, 255},
             {PrefStore::Preferences, pref::Menu_HK, "0", 0, 65535},
             {PrefStore::Preferences, pref::SlideTime, "2000", 0, 65535},
             {PrefStore::Preferences, pref::Logs, "0", {}, {}},
             {PrefStore::Preferences, pref::ELng, "1", {}, {}},
             {PrefStore::InfoBlocks, pref::CalcRoundValue, "2", 0, {}},
             {PrefStore::InfoBlocks, pref::ClockStyle, "Indicator", {}, {}},
             {PrefStore::InfoBlocks, pref::KSWidth, "131", {}, {}},
             {PrefStore::InfoBlocks, pref::UPText, "", {}, {}}}) {
        const PrefKey* key = FindPreferenceKey(e.store, e.key);
        ASSERT_NE(key, nullptr) << e.key;
        EXPECT_STREQ(key->defaultValue, e.defaultValue);
        EXPECT_EQ(key->min, e.min) << e.key;
        EXPECT_EQ(key->max, e.max) << e.key;
    }
    // A null default is distinct from the empty-string default that UPText has above.
    EXPECT_EQ(FindPreferenceKey(PrefStore::Preferences, pref::MP_Align)->defaultValue, nullptr);
}

TEST_F(PreferencesTest, ActivationFlagsByRow)
{
    // Activation flags live in section [Main] as ItemNActive, where N is the block's row: Clock
    // writes Item4Active and HostName writes Item6Active.
    IniFile activation(path("orv_ib_u.dat"));
    // A flag that is absent reads as inactive.
    EXPECT_FALSE(ReadInfoBlockActive(activation, InfoBlock::Clock));
    WriteInfoBlockActive(activation, InfoBlock::Clock, true);
    WriteInfoBlockActive(activation, InfoBlock::HostName, false);
    EXPECT_EQ(contents(path("orv_ib_u.dat")), "[Main]\r\nItem4Active=1\r\nItem6Active=0\r\n");
    EXPECT_TRUE(ReadInfoBlockActive(activation, InfoBlock::Clock));
}

// The program's folder holds the data while the user can write there (as
// files from the Windows program expect); a system-wide install the user
// cannot write keeps the per-user files and log in the user's own folder,
// made for the user alone, and the catalogue beside the program.
TEST(FileLocations, ADataFolderTheUserCanWrite)
{
    QTemporaryDir program, config;
    // The old value is saved so it can be restored at the end, or the variable unset if it was
    // empty.
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    // While the program folder is writable, the per-user files and the user launch log are named
    // inside it.
    const FileLocations writable = LocateFiles(program.path(), "ann");
    EXPECT_EQ(writable.base(), program.filePath("orv_base_ann.dat"));
    EXPECT_EQ(writable.userLaunchLog(), program.filePath("orv_ann.log"));

    ::chmod(QFile::encodeName(program.path()).constData(), 0555);
    // When running as root, the config folder is given owner and group 65534 before the child
    // runs; the assertion stops the test if chown fails.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(config.path()).constData(), 65534, 65534), 0);
    }
    // The lambda runs in a child process under test::kNobody. It checks every path and that the
    // user folder was created with mode 0700. The test passes only when InChild returns 0.
    const int result = test::InChild([&] {
        const FileLocations closed = LocateFiles(program.path(), "nobody");
        const QString own = config.filePath("orvane");
        struct stat st {};
        return closed.base() == own + "/orv_base_nobody.dat" && closed.preferences() == own + "/orv_cfg_nobody.dat"
               && closed.infoBlockStore() == own + "/orv_ib_cfg_nobody.dat"
               && closed.infoBlockActivation() == own + "/orv_ib_nobody.dat"
               && closed.commandHistory() == own + "/orv_elist_nobody.dat"
               && closed.userLaunchLog() == own + "/orv_nobody.log"
               && closed.commands() == program.filePath("orv_commands.dat")
               && closed.launchLog() == program.filePath("orv.log")
               && closed.defaultIcon() == program.filePath("icons/default.ico")
               && ::stat(QFile::encodeName(own).constData(), &st) == 0 && (st.st_mode & 0777) == 0700;
    }, test::kNobody);
    EXPECT_EQ(result, 0);
    ::chmod(QFile::encodeName(program.path()).constData(), 0700);
    if (savedConfig.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", savedConfig);
}

TEST(FileLocations, NamesPerUserFilesInTheProgramFolder)
{
    // Built directly from a folder and a user name. Each per-user file takes the user name as a
    // suffix, while commands, the launch log and the icon take none.
    const FileLocations at{"/opt/orv", "ann"};
    EXPECT_EQ(at.preferences(), "/opt/orv/orv_cfg_ann.dat");
    EXPECT_EQ(at.infoBlockStore(), "/opt/orv/orv_ib_cfg_ann.dat");
    EXPECT_EQ(at.base(), "/opt/orv/orv_base_ann.dat");
    EXPECT_EQ(at.infoBlockActivation(), "/opt/orv/orv_ib_ann.dat");
    EXPECT_EQ(at.commandHistory(), "/opt/orv/orv_elist_ann.dat");
    EXPECT_EQ(at.commands(), "/opt/orv/orv_commands.dat");
    EXPECT_EQ(at.launchLog(), "/opt/orv/orv.log");
    EXPECT_EQ(at.defaultIcon(), "/opt/orv/icons/default.ico");
    // An empty user name is kept as is, which leaves a bare underscore before .dat.
    EXPECT_EQ((FileLocations{"/opt/orv", ""}).base(), "/opt/orv/orv_base_.dat");
}

}  // namespace
}  // namespace orv
