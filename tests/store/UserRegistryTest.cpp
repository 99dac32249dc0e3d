/*
 * Checks UserRegistry, which keeps registry-style keys and typed values in one INI file. Reads on
 * a missing file find nothing, and values survive into a second instance. Backslash and slash
 * separators name the same key, values that don't parse read as absent, and the file is closed to
 * group and others. Removed values are gone.
 */
#include "store/registry/UserRegistry.h"

#include "TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace orv {
namespace {

// The leading backslash is optional: the same key is found below as Software/Orvane/Floating
// Window.
const QString kKey = QStringLiteral("\\Software\\Orvane\\Floating Window");

class UserRegistryTest : public test::TempDirTest {
protected:
    // The conf/orvane folders don't exist yet, so the first write must create them.
    UserRegistry registry{path(QStringLiteral("conf/orvane/registry.ini"))};
};

TEST_F(UserRegistryTest, AbsentFileHasNoKeyAndNoValues) {
    EXPECT_FALSE(registry.keyExists(kKey));
    EXPECT_FALSE(registry.readInteger(kKey, QStringLiteral("Left")).has_value());
    EXPECT_FALSE(registry.readBool(kKey, QStringLiteral("Topmost")).has_value());
}

TEST_F(UserRegistryTest, ValuesRoundTripUnderBothSeparators) {
    ASSERT_TRUE(registry.writeInteger(kKey, QStringLiteral("Left"), -40));
    ASSERT_TRUE(registry.writeBool(kKey, QStringLiteral("Topmost"), true));
    ASSERT_TRUE(registry.writeString(QStringLiteral("Software\\Tollwick"), QStringLiteral("InstallPath"),
                                     QStringLiteral("/opt/alarm dir")));

    // A second instance on the same file shows the values were written to disk, not only kept in
    // memory.
    const UserRegistry again(registry.fileName());
    EXPECT_TRUE(again.keyExists(QStringLiteral("Software/Orvane/Floating Window")));
    EXPECT_EQ(again.readInteger(kKey, QStringLiteral("Left")), -40);
    EXPECT_EQ(again.readBool(kKey, QStringLiteral("Topmost")), true);
    EXPECT_EQ(again.readString(QStringLiteral("Software/Tollwick"), QStringLiteral("InstallPath")),
              QStringLiteral("/opt/alarm dir"));
    // A value never written is still absent, even under a key that exists.
    EXPECT_FALSE(again.readInteger(kKey, QStringLiteral("Top")).has_value());
}

TEST_F(UserRegistryTest, GarbageIntegerReadsAsAbsent) {
    ASSERT_TRUE(registry.writeString(kKey, QStringLiteral("Width"), QStringLiteral("wide")));
    // wide is neither an integer nor a boolean, so both typed reads report no value.
    EXPECT_FALSE(registry.readInteger(kKey, QStringLiteral("Width")).has_value());
    EXPECT_FALSE(registry.readBool(kKey, QStringLiteral("Width")).has_value());
}

TEST_F(UserRegistryTest, FileIsTheOwnersOnly) {
    ASSERT_TRUE(registry.writeInteger(kKey, QStringLiteral("Left"), 1));
    EXPECT_EQ(QFile::permissions(registry.fileName()) & (QFile::ReadGroup | QFile::ReadOther
                                                        | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
}

TEST_F(UserRegistryTest, RemovedValueIsGone) {
    ASSERT_TRUE(registry.writeInteger(kKey, QStringLiteral("Left"), 1));
    ASSERT_TRUE(registry.removeValue(kKey, QStringLiteral("Left")));
    EXPECT_FALSE(registry.readInteger(kKey, QStringLiteral("Left")).has_value());
}

}  // namespace
}  // namespace orv
