/*
 * Tests DeferredBaseWriter, which hands writes to the base file on and applies them later. A read
 * through it must see every earlier write. Writes must reach the file without Flush and before the
 * writer is destroyed. Another IniFile writing the same file at the same time must lose nothing.
 */
#include "DialogFixture.h"

#include "dialogs/DeferredBaseWriter.h"
#include "store/BaseFile.h"

#include <QElapsedTimer>

#include <thread>

namespace orv::test {
namespace {

using DeferredWriterTest = DialogFixture;

TEST_F(DeferredWriterTest, ReadsSeeEveryEarlierWriteAndTheLastValueWins)
{
    DeferredBaseWriter writer(*base, [this](const QString& text) { errors << text; });
    // Fifty writes go to one key, and only the last value, "50", may remain.
    for (int i = 1; i <= 50; ++i)
        writer.writeString("GROUP1", "SHORTCUT1NAME", QString::number(i));
    writer.writeString("GROUP1", "SHORTCUT1URL", "a.org");
    // A read through the writer waits for what was written before it.
    EXPECT_EQ(writer.readString("GROUP1", "SHORTCUT1NAME", {}), "50");
    EXPECT_EQ(Shortcut1("URL"), "a.org");
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(DeferredWriterTest, WritesReachTheFileWithoutAFlushAndBeforeTheWriterEnds)
{
    {
        DeferredBaseWriter writer(*base, {});
        writer.writeString("GROUP1", "SHORTCUT1NAME", "soon");
        QElapsedTimer clock;
        clock.start();
        // Polls for up to 5 s, processing events in between, so the wait succeeds whether the
        // writer stores from a thread or from the event loop.
        while (Shortcut1("NAME") != "soon" && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        EXPECT_EQ(Shortcut1("NAME"), "soon");
        writer.writeString("GROUP1", "SHORTCUT1NAME", "at the end");
    }
    EXPECT_EQ(Shortcut1("NAME"), "at the end");
}

// The bar raising a launch count while the user types: both reach the file,
// neither update overwrites the other.
TEST_F(DeferredWriterTest, AnotherWriterOfTheFileLosesNothing)
{
    WriteBase("[GROUPS]\nGROUPSVALUE=1\nGROUP1SHORTCUTS=1\n[GROUP1]\nSHORTCUT1NAME=x\n");
    DeferredBaseWriter writer(*base, {});
    // Raises LAUNCHED by one, 40 times, through its own IniFile on another thread while the writer
    // stores names. The key starts absent, so losing no update means it ends at exactly 40.
    std::thread bar([path = base->fileName()] {
        IniFile file(path);
        for (int i = 0; i < 40; ++i)
            RaiseLaunched(file, 1, 1);
    });
    for (int i = 0; i < 40; ++i) {
        writer.writeString("GROUP1", "SHORTCUT1NAME", QStringLiteral("typed %1").arg(i));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    bar.join();
    writer.Flush();
    EXPECT_EQ(Shortcut1("NAME"), "typed 39");
    EXPECT_EQ(Shortcut1("LAUNCHED"), "40");
}

}  // namespace
}  // namespace orv::test
