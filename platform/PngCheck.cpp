/*
 * Validates a PNG without decoding its pixels. IsSoundPng walks the chunks, checks each length and
 * CRC, reads the header into Header and only then creates an ImageData. Each IDAT chunk goes to
 * ImageData, which inflates it with zlib through a stack buffer and hands the output to RowWalk.
 * RowWalk counts filter bytes and row bytes, pass by pass, against the header's size. IEND ends
 * the walk, and the picture passes only when the stream ended exactly at the last row.
 */
#include "platform/PngCheck.h"

#include "platform/IconByteReader.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <optional>

namespace orv::platform {

namespace {

constexpr qint64 kSignatureSize = 8;
// Pictures larger than this on a side are no icons and are refused rather
// than inflated.
constexpr quint32 kMaxEdge = 4096;
const QByteArrayView kSignature("\x89PNG\r\n\x1a\n", 8);

struct Header {
    quint32 width = 0;
    quint32 height = 0;
    int bitsPerPixel = 0;
    bool interlaced = false;
    bool palette = false;
};

bool ReadHeader(const ByteReader& data, Header& header)
{
    quint8 depth = 0, colour = 0, compression = 0, filter = 0, interlace = 0;
    if (data.size() != 13 || !data.u32be(0, header.width) || !data.u32be(4, header.height)
        || !data.u8(8, depth) || !data.u8(9, colour) || !data.u8(10, compression)
        || !data.u8(11, filter) || !data.u8(12, interlace))
        return false;
    int channels = 0;
    bool depthAllowed = false;
    // PNG allows grey at any depth, a palette up to 8 bits, and the colour and alpha types only at
    // 8 or 16.
    const bool anyDepth = depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    switch (colour) {
    case 0: channels = 1; depthAllowed = anyDepth; break;
    case 2: channels = 3; depthAllowed = depth == 8 || depth == 16; break;
    case 3: channels = 1; depthAllowed = anyDepth && depth != 16; break;
    case 4: channels = 2; depthAllowed = depth == 8 || depth == 16; break;
    case 6: channels = 4; depthAllowed = depth == 8 || depth == 16; break;
    default: return false;
    }
    // For example, colour 6 (RGBA) at depth 8 gives 4 × 8 = 32 bits.
    header.bitsPerPixel = channels * depth;
    header.interlaced = interlace == 1;
    header.palette = colour == 3;
    return depthAllowed && compression == 0 && filter == 0 && interlace <= 1 && header.width >= 1
        && header.height >= 1 && header.width <= kMaxEdge && header.height <= kMaxEdge;
}

// The rows the inflated image data holds, pass by pass: a filter byte, then
// the row's bytes.
class RowWalk {
public:
    explicit RowWalk(const Header& header) : header_(header)
    {
        // A plain image runs the single whole pass 7. An interlaced one starts at Adam7 pass 0,
        // and NextPass skips passes that hold no pixels.
        pass_ = header.interlaced ? 0 : kWholePass;
        NextPass();
    }

    // Takes inflated bytes; false at a filter byte out of range or at bytes
    // beyond the last row.
    bool Take(const unsigned char* bytes, qint64 count)
    {
        for (qint64 i = 0; i < count;) {
            if (rowsLeft_ == 0)
                return false;
            if (atFilter_) {
                if (bytes[i] > 4)
                    return false;
                atFilter_ = false;
                ++i;
                continue;
            }
            // Takes as much of the current row as the input holds, so a row may span calls. A
            // 20-byte row fed 16 and then 8 bytes ends after 4 bytes of the second call.
            const qint64 step = std::min(bytesLeft_, count - i);
            bytesLeft_ -= step;
            i += step;
            if (bytesLeft_ == 0) {
                --rowsLeft_;
                atFilter_ = true;
                bytesLeft_ = rowBytes_;
                if (rowsLeft_ == 0)
                    NextPass();
            }
        }
        return true;
    }

    bool Complete() const { return rowsLeft_ == 0; }

private:
    static constexpr int kWholePass = 7;

    // Moves to the next pass with pixels (Adam7), or to the end.
    void NextPass()
    {
        static constexpr std::array<int, 7> xStart{0, 4, 0, 2, 0, 1, 0}, xStep{8, 8, 4, 4, 2, 2, 1},
            yStart{0, 0, 4, 0, 2, 0, 1}, yStep{8, 8, 8, 4, 4, 2, 2};
        while (true) {
            qint64 width = 0, height = 0;
            if (pass_ == kWholePass) {
                // started_ lets the whole pass run only once. When its rows are done, the next
                // call breaks out and leaves rowsLeft_ at 0, which Complete reports.
                if (started_)
                    break;
                width = header_.width;
                height = header_.height;
            } else if (pass_ < kWholePass) {
                const int p = pass_++;
                // The columns from xStart in steps of xStep, rounded up. Width 3 in pass 1 (start
                // 4, step 8) gives (3 − 4 + 7) / 8 = 0, so that pass is skipped.
                width = (qint64(header_.width) - xStart[p] + xStep[p] - 1) / xStep[p];
                height = (qint64(header_.height) - yStart[p] + yStep[p] - 1) / yStep[p];
            } else {
                break;
            }
            started_ = true;
            if (width > 0 && height > 0) {
                // The row in whole bytes: 5 pixels at 1 bit give (5 + 7) / 8 = 1 byte, and at 32
                // bits give 20 bytes.
                rowBytes_ = (width * header_.bitsPerPixel + 7) / 8;
                bytesLeft_ = rowBytes_;
                rowsLeft_ = height;
                atFilter_ = true;
                return;
            }
            if (pass_ >= kWholePass)
                break;
        }
        rowsLeft_ = 0;
    }

    const Header& header_;
    int pass_ = 0;
    bool started_ = false;
    qint64 rowBytes_ = 0;
    qint64 bytesLeft_ = 0;
    qint64 rowsLeft_ = 0;
    bool atFilter_ = true;
};

// Inflates the image data chunk by chunk into a scratch buffer, checking
// the rows as they come.
class ImageData {
public:
    explicit ImageData(const Header& header) : rows_(header)
    {
        stream_.zalloc = Z_NULL;
        stream_.zfree = Z_NULL;
        stream_.opaque = Z_NULL;
        // When initialisation fails, ok_ stays false, so every Feed and Complete returns false.
        ok_ = inflateInit(&stream_) == Z_OK;
    }
    ~ImageData() { inflateEnd(&stream_); }
    ImageData(const ImageData&) = delete;
    ImageData& operator=(const ImageData&) = delete;

    bool Feed(QByteArrayView chunk)
    {
        started_ = true;
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(chunk.data()));
        stream_.avail_in = uInt(chunk.size());
        // Runs until the chunk is used up or the stream ends. Each round's output goes straight to
        // RowWalk, so the whole image is never held.
        while (ok_ && !ended_ && stream_.avail_in > 0) {
            std::array<unsigned char, 16384> out;
            stream_.next_out = out.data();
            stream_.avail_out = uInt(out.size());
            const int result = inflate(&stream_, Z_NO_FLUSH);
            const qint64 produced = qint64(out.size()) - stream_.avail_out;
            if ((result != Z_OK && result != Z_STREAM_END) || !rows_.Take(out.data(), produced))
                ok_ = false;
            ended_ = result == Z_STREAM_END;
        }
        return ok_;
    }

    bool Started() const { return started_; }
    bool Complete() const { return ok_ && ended_ && rows_.Complete(); }

private:
    z_stream stream_{};
    RowWalk rows_;
    bool ok_ = false;
    bool started_ = false;
    bool ended_ = false;
};

// A chunk is critical when bit 5 of its first type letter is clear, that is, when the letter is
// uppercase.
bool IsCritical(QByteArrayView type) { return (type.at(0) & 0x20) == 0; }

}  // namespace

bool IsSoundPng(QByteArrayView bytes)
{
    const ByteReader file(bytes);
    if (!LooksLikePng(bytes))
        return false;
    Header header;
    std::optional<ImageData> data;
    bool palette = false, dataDone = false;
    // Chunks follow the 8-byte signature. Each has a 4-byte length, a 4-byte type, the content and
    // a 4-byte CRC, so 12 bytes beyond its content.
    for (qint64 at = kSignatureSize;;) {
        quint32 length = 0, stored = 0;
        // Refuses lengths above 2^31 − 1, which PNG forbids, and any chunk whose content or CRC
        // runs past the bytes.
        if (!file.u32be(at, length) || length > 0x7FFFFFFFu || !file.has(at + 8, length)
            || !file.u32be(at + 8 + length, stored))
            return false;
        const QByteArrayView type = bytes.sliced(at + 4, 4);
        const QByteArrayView content = bytes.sliced(at + 8, length);
        // The CRC covers the type and the content, not the length.
        const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(type.data()), 4);
        if (crc32(crc, reinterpret_cast<const Bytef*>(content.data()), uInt(length)) != stored)
            return false;
        const bool first = at == kSignatureSize;
        at += 12 + qint64(length);
        // IHDR must be the first chunk and only the first, so data is set before any later branch
        // uses it.
        if (first != (type == "IHDR"))
            return false;
        if (type == "IHDR") {
            if (!ReadHeader(ByteReader(content), header))
                return false;
            data.emplace(header);
        } else if (type == "IDAT") {
            // Data is refused once its run has ended, and for a palette image before PLTE has
            // come.
            if (dataDone || (header.palette && !palette) || !data->Feed(content))
                return false;
            continue;
        } else if (type == "PLTE") {
            // Allows one palette, before any data, of 1 to 256 three-byte entries.
            if (palette || data->Started() || length == 0 || length % 3 != 0 || length > 256 * 3)
                return false;
            palette = true;
        } else if (type == "IEND") {
            // Any bytes after IEND are not looked at.
            return data->Complete();
        } else if (IsCritical(type)) {
            return false;
        }
        // Image data chunks stand in one run.
        dataDone = dataDone || data->Started();
    }
}

bool LooksLikePng(QByteArrayView bytes)
{
    return bytes.startsWith(kSignature);
}

}  // namespace orv::platform
