#pragma once

#include "store/IniAccess.h"

#include <QObject>
#include <QTimer>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace orv {

class IniFile;

// The base file as a dialog sees it while the user types: each write is
// taken at once and reaches the file, in order, a moment later on a worker
// thread, so a keystroke never waits for an 11 MB rewrite. Writes made
// close together go to the file as one atomic update, the last value of a
// key winning. Every read, and Flush, first waits until all earlier writes
// are on disk, so nothing reads a value older than one already written.
class DeferredBaseWriter final : public QObject, public IniAccess {
    Q_OBJECT
public:
    // Writes reach the file at most delayMs after they were made (plus the
    // time of the write itself). reportError gets the text of a refused write.
    DeferredBaseWriter(IniFile& base, std::function<void(const QString&)> reportError,
                       int delayMs = kDefaultDelayMs);
    // Flushes.
    ~DeferredBaseWriter() override;

    // Keys typed while one rewrite runs go together in the next, so the
    // delay only gathers the first keys of a burst.
    static constexpr int kDefaultDelayMs = 30;

    // Waits until every write made so far is on disk; reports refused ones.
    void Flush();

    QString readString(const QString& section, const QString& key,
                       const QString& defaultValue) const override;
    void writeString(const QString& section, const QString& key, const QString& value) override;
    void eraseSection(const QString& section) override;
    QStringList readSectionKeys(const QString& section) const override;
    QList<IniPair> readSectionPairs(const QString& section) const override;

private:
    struct Write {
        QString section, key, value;
    };
    void Run();
    void StartWriting();
    void ReportErrors();

    IniFile& base_;
    std::function<void(const QString&)> reportError_;
    QTimer delay_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    QList<Write> queued_;  // waiting for the delay or the worker
    bool release_ = false;  // the worker may take what is queued
    bool busy_ = false;     // the worker is writing a batch
    bool stop_ = false;
    QStringList errors_;
    std::thread worker_;
};

}  // namespace orv
