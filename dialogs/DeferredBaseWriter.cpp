/*
 * Queues string writes to a base file and applies them on a worker thread, one transaction per
 * batch, once a single-shot delay has passed since the batch's first write. writeString merges a
 * write into a queued one for the same section and key, compared case-insensitively. The timer's
 * timeout releases the batch. Flush releases it at once and blocks until the queue is empty and no
 * batch is being written. Reads and section erases flush first, so they see every queued write.
 * Failures are collected and handed to the given callback on the object's thread.
 */
#include "dialogs/DeferredBaseWriter.h"

#include "store/IniFile.h"
#include "store/StoreError.h"

#include <QMetaObject>

#include <exception>

namespace orv {

DeferredBaseWriter::DeferredBaseWriter(IniFile& base,
                                       std::function<void(const QString&)> reportError,
                                       int delayMs)
    : base_(base), reportError_(std::move(reportError))
{
    // Single-shot and started only when not already active, so the delay counts from the first
    // write of a batch; later writes do not push it back.
    delay_.setSingleShot(true);
    delay_.setInterval(delayMs);
    connect(&delay_, &QTimer::timeout, this, &DeferredBaseWriter::StartWriting);
    // The worker starts last, after every member it reads has been set.
    worker_ = std::thread([this] { Run(); });
}

DeferredBaseWriter::~DeferredBaseWriter()
{
    // Flushing before stopping writes the queued values instead of dropping them; only then is the
    // worker told to stop and joined.
    Flush();
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void DeferredBaseWriter::Run()
{
    // A file object of its own: the caller's keeps serving reads meanwhile,
    // and the file's lock orders the two.
    IniFile file(base_.fileName());
    std::unique_lock lock(mutex_);
    for (;;) {
        // A release with an empty queue leaves the worker waiting, with release_ still set for the
        // next write.
        wake_.wait(lock, [this] { return stop_ || (release_ && !queued_.isEmpty()); });
        // On stop with writes still queued, the loop writes them once more before returning.
        if (queued_.isEmpty() && stop_)
            return;
        QList<Write> batch;
        batch.swap(queued_);
        // Writes queued while this batch is written wait for the next timeout or Flush.
        release_ = false;
        // busy_ lets Flush wait for a batch that is no longer in queued_.
        busy_ = true;
        // Unlocked during the file work so writeString can keep queuing meanwhile.
        lock.unlock();
        QString error;
        try {
            file.transact([&batch](IniAccess& ini) {
                for (const Write& write : std::as_const(batch))
                    ini.writeString(write.section, write.key, write.value);
            });
        } catch (const std::exception& failure) {
            const auto* orvError = dynamic_cast<const OrvError*>(&failure);
            error = orvError ? orvError->text() : QString::fromLocal8Bit(failure.what());
        }
        lock.lock();
        busy_ = false;
        if (!error.isEmpty()) {
            errors_ << error;
            // Queued to the object's thread so reportError_ never runs on the worker.
            QMetaObject::invokeMethod(this, &DeferredBaseWriter::ReportErrors, Qt::QueuedConnection);
        }
        done_.notify_all();
    }
}

void DeferredBaseWriter::StartWriting()
{
    {
        std::lock_guard lock(mutex_);
        release_ = true;
    }
    wake_.notify_all();
}

void DeferredBaseWriter::Flush()
{
    delay_.stop();
    {
        std::unique_lock lock(mutex_);
        release_ = true;
        wake_.notify_all();
        done_.wait(lock, [this] { return queued_.isEmpty() && !busy_; });
    }
    ReportErrors();
}

void DeferredBaseWriter::ReportErrors()
{
    QStringList errors;
    {
        std::lock_guard lock(mutex_);
        // Swapped under the lock and reported outside it, so a callback can queue writes without
        // deadlocking.
        errors.swap(errors_);
    }
    for (const QString& error : std::as_const(errors))
        if (reportError_)
            reportError_(error);
}

void DeferredBaseWriter::writeString(const QString& section, const QString& key,
                                     const QString& value)
{
    {
        std::lock_guard lock(mutex_);
        bool merged = false;
        for (Write& write : queued_) {
            if (write.section.compare(section, Qt::CaseInsensitive) == 0
                && write.key.compare(key, Qt::CaseInsensitive) == 0) {
                write.value = value;
                merged = true;
                break;
            }
        }
        if (!merged)
            queued_.append({section, key, value});
    }
    if (!delay_.isActive())
        delay_.start();
}

QString DeferredBaseWriter::readString(const QString& section, const QString& key,
                                       const QString& defaultValue) const
{
    // Flush changes the queue and timer, hence the const_cast in every const read.
    const_cast<DeferredBaseWriter*>(this)->Flush();
    return base_.readString(section, key, defaultValue);
}

void DeferredBaseWriter::eraseSection(const QString& section)
{
    Flush();
    base_.eraseSection(section);
}

QStringList DeferredBaseWriter::readSectionKeys(const QString& section) const
{
    const_cast<DeferredBaseWriter*>(this)->Flush();
    return base_.readSectionKeys(section);
}

QList<IniPair> DeferredBaseWriter::readSectionPairs(const QString& section) const
{
    const_cast<DeferredBaseWriter*>(this)->Flush();
    return base_.readSectionPairs(section);
}

}  // namespace orv
