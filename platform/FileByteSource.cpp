/*
 * Reads a bounded range of the file with pread at explicit offsets, so the descriptor's own
 * position is neither used nor moved.
 */
#include "platform/FileByteSource.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace orv::platform {

QByteArray FileByteSource::read(qint64 offset, qint64 length) const
{
    QByteArray bytes;
    // Negative offsets, empty requests and offsets at or past the size taken at open give an empty
    // array.
    if (offset < 0 || length <= 0 || offset >= size_)
        return bytes;
    bytes.resize(qsizetype(std::min(length, size_ - offset)));
    qsizetype total = 0;
    while (total < bytes.size()) {
        const ssize_t got = ::pread(fd_, bytes.data() + total, std::size_t(bytes.size() - total),
                                    off_t(offset + total));
        // A read interrupted by a signal is retried.
        if (got < 0 && errno == EINTR)
            continue;
        // Zero means the file ended early (it shrank since it was opened); either way the bytes
        // read so far are kept and the array is cut to them.
        if (got <= 0)
            break;
        total += got;
    }
    bytes.truncate(total);
    return bytes;
}

}  // namespace orv::platform
