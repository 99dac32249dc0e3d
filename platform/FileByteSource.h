#pragma once

#include "platform/IconByteReader.h"

#include <QFile>

namespace orv::platform {

// Bounded reads of an open file. The file is read, never mapped: another
// process may cut it short while it is parsed, and a mapped page past its
// new end would kill the program. A read then simply gives fewer bytes.
class FileByteSource final : public ByteSource {
public:
    explicit FileByteSource(QFile& file) : fd_(file.handle()), size_(file.size()) {}

    QByteArray read(qint64 offset, qint64 length) const override;

private:
    int fd_;
    qint64 size_;  // when opened; the bytes asked for are never more
};

}  // namespace orv::platform
