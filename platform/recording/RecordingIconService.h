#pragma once

#include "platform/IconService.h"

#include <QHash>
#include <QPair>
#include <QStringList>

namespace orv::platform {

// Answers from tables the test fills and writes down every call, one line
// each: "ExtractIcon <file> <index>", "ExtractAssociatedIcon <file> <index>",
// "IconCount <file>", "ResolveLinkTarget <path>". Unknown questions get the
// empty answer.
class RecordingIconService final : public IconService {
public:
    void setIcon(const QString& file, int index, const QImage& image);
    // The associated icon of file and the index it reports back.
    void setAssociatedIcon(const QString& file, const QImage& image, int resultIndex);
    void setLinkTarget(const QString& path, const QString& target);

    const QStringList& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    // The size the last icon call asked for.
    int lastPixelSize() const { return lastPixelSize_; }

    QImage ExtractIcon(const QString& file, int index, int pixelSize) override;
    QImage ExtractAssociatedIcon(const QString& file, int& index, int pixelSize) override;
    int IconCount(const QString& file) override;
    QString ResolveLinkTarget(const QString& path) override;

private:
    QHash<QPair<QString, int>, QImage> icons_;
    QHash<QString, QPair<QImage, int>> associated_;
    QHash<QString, QString> links_;
    QStringList calls_;
    int lastPixelSize_ = 0;
};

}  // namespace orv::platform
