#include "TempDir.h"

#include "store/IniFile.h"
#include "store/StoreError.h"

#include <QFile>

#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace orv {
namespace {

// The lock of a data file as another process holds it (flock locks belong
// to an open file description, so an open of our own stands for one).
class HeldLock {
public:
    explicit HeldLock(const QString& file)
        : fd_(::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC))
    {
        held_ = fd_ >= 0 && ::flock(fd_, LOCK_EX) == 0;
    }
    ~HeldLock() { Release(); }
    bool Held() const { return held_; }
    void Release()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
    bool held_ = false;
};

class FileLockWaitTest : public test::TempDirTest {};

// A writer stuck with the lock must not freeze the bar for good: the write
// is refused after a bounded wait with the refused-write message.
TEST_F(FileLockWaitTest, ALockHeldForGoodRefusesTheWrite)
{
    const QString file = path("orv_base_u.dat");
    put(file, "[GROUPS]\r\nGROUPSVALUE=1\r\n");
    HeldLock other(file);
    ASSERT_TRUE(other.Held());
    IniFile base(file);
    try {
        base.writeInteger("GROUPS", "GROUPSVALUE", 2);
        ADD_FAILURE() << "written under another's lock";
    } catch (const OrvError& error) {
        EXPECT_EQ(error.text(), "Unable to write to " + file);
    }
    EXPECT_EQ(contents(file), "[GROUPS]\r\nGROUPSVALUE=1\r\n");
}

TEST_F(FileLockWaitTest, ALockHeldBrieflyIsWaitedFor)
{
    const QString file = path("orv_base_u.dat");
    put(file, "[GROUPS]\r\nGROUPSVALUE=1\r\n");
    HeldLock other(file);
    ASSERT_TRUE(other.Held());
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.Release();
    });
    IniFile base(file);
    EXPECT_NO_THROW(base.writeInteger("GROUPS", "GROUPSVALUE", 2));
    release.join();
    EXPECT_EQ(IniFile(file).readInteger("GROUPS", "GROUPSVALUE", 0), 2);
}

}  // namespace
}  // namespace orv
