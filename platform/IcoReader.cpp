/*
 * Reads .ico files: ReadIcoIcons walks the directory, checks each entry with ReadFrame and starts
 * a new icon wherever a width, height and depth repeat; PickIcoFrame chooses one picture of an
 * icon for a requested size; DecodeIcoFrame rebuilds a bitmap picture as a one-entry icon file for
 * DecodeImage, or hands a PNG to it once IsSoundPng accepts it. IcoIcon chains these and falls
 * back to the next pick when decoding fails. Every read of the input goes through ByteReader, so
 * damaged fields fail instead of reading past the bytes.
 */
#include "platform/IcoReader.h"

#include "platform/IconByteReader.h"
#include "platform/ImageDecoder.h"
#include "platform/PngCheck.h"

#include <QSet>

#include <algorithm>

namespace orv::platform {

namespace {

// The directory header is 6 bytes, each entry 16, and 40 is the only bitmap header size accepted.
constexpr qsizetype kDirectorySize = 6;
constexpr qsizetype kEntrySize = 16;
constexpr qsizetype kBitmapHeaderSize = 40;
// Icons larger than this are no icons a launcher would draw, and keep
// damaged headers from asking for huge buffers.
constexpr int kMaxEdge = 1024;
// Bitmap pictures are held to 256 pixels a side, tighter than kMaxEdge, which bounds PNG pictures.
constexpr int kMaxBitmapEdge = 256;
// Damaged pictures tried before an icon is given up: a crafted file may
// hold tens of thousands of them.
constexpr int kMaxDecodeAttempts = 4;

// What a bitmap picture's header says and how many bytes it needs in all.
struct BitmapLayout {
    int width = 0;
    int height = 0;
    int bitCount = 0;
    qsizetype pixelBytes = 0;  // header, palette and colour rows
    qsizetype maskBytes = 0;   // the AND mask after them
};

// One row padded to whole 32-bit words: width 16 at 4 bits gives (64 + 31) / 32 * 4 = 8 bytes; the
// 64-bit width keeps the product from overflowing.
qsizetype RowBytes(qint64 width, int bitCount)
{
    return static_cast<qsizetype>((width * bitCount + 31) / 32 * 4);
}

// The height field counts colour and mask rows together, so it is halved; uncompressed pictures
// only, with width and half height in 1..256 and a depth from kDepths.
bool ReadBitmapLayout(const ByteReader& data, BitmapLayout& layout)
{
    quint32 headerSize = 0, colorsUsed = 0, compression = 0;
    qint32 width = 0, doubledHeight = 0;
    quint16 bitCount = 0;
    if (!data.u32(0, headerSize) || !data.i32(4, width) || !data.i32(8, doubledHeight)
        || !data.u16(14, bitCount) || !data.u32(16, compression) || !data.u32(32, colorsUsed))
        return false;
    static constexpr int kDepths[] = {1, 4, 8, 16, 24, 32};
    if (headerSize != kBitmapHeaderSize || compression != 0 || width < 1
        || width > kMaxBitmapEdge || doubledHeight < 2 || doubledHeight / 2 > kMaxBitmapEdge
        || std::find(std::begin(kDepths), std::end(kDepths), bitCount) == std::end(kDepths))
        return false;
    // Only depths up to 8 carry a palette, of at most 2^bitCount entries; colorsUsed 0 means the
    // full palette. A 16x16 picture at 4 bits: palette 64 bytes, colour rows 8 * 16 = 128,
    // pixelBytes 40 + 64 + 128 = 232, mask 4 * 16 = 64.
    const qint64 paletteMax = bitCount <= 8 ? (qint64{1} << bitCount) : 0;
    if (colorsUsed > paletteMax)
        return false;
    const qint64 paletteSize = (colorsUsed != 0 ? colorsUsed : paletteMax) * 4;
    const int height = doubledHeight / 2;
    layout = BitmapLayout{width, height, bitCount,
                          kBitmapHeaderSize + paletteSize + RowBytes(width, bitCount) * height,
                          RowBytes(width, 1) * height};
    return true;
}

// The entry's bytes 8 and 12 give the picture's size and offset; the whole declared range must lie
// in the file and hold at least a 40-byte header.
bool ReadFrame(const ByteReader& file, qsizetype entryOffset, IcoFrame& frame)
{
    quint32 size = 0, offset = 0;
    if (!file.u32(entryOffset + 8, size) || !file.u32(entryOffset + 12, offset))
        return false;
    const ByteReader data = file.slice(offset, size);
    if (data.size() < kBitmapHeaderSize || data.size() != qsizetype(size))
        return false;
    frame.offset = offset;
    frame.size = size;
    if (LooksLikePng(data.view())) {
        quint32 width = 0, height = 0;
        // A PNG's IHDR chunk type sits at byte 12 and its big-endian width and height at 16 and
        // 20, all within the 40 bytes already required; PNG pictures count as 32-bit.
        if (data.view().sliced(12, 4) != "IHDR" || !data.u32be(16, width) || !data.u32be(20, height) || width < 1 || height < 1
            || width > kMaxEdge || height > kMaxEdge)
            return false;
        frame.width = int(width);
        frame.height = int(height);
        frame.bitCount = 32;
        frame.png = true;
        return true;
    }
    BitmapLayout layout;
    // A picture may lack its mask (some 32-bit ones do); the colour rows must
    // be whole.
    if (!ReadBitmapLayout(data, layout) || data.size() < layout.pixelBytes)
        return false;
    frame.width = layout.width;
    frame.height = layout.height;
    frame.bitCount = layout.bitCount;
    return true;
}

qint64 Shape(const IcoFrame& frame)
{
    // Width above bit 32, height in bits 16 to 31, depth below: heights up to 1024 and depths up
    // to 32 fit their fields, so equal keys mean equal shapes.
    return (qint64(frame.width) << 32) | (qint64(frame.height) << 16) | frame.bitCount;
}

}  // namespace

bool LooksLikeIco(QByteArrayView bytes)
{
    const ByteReader file(bytes);
    quint16 reserved = 1, type = 0, count = 0;
    // Reserved 0, type 1 and at least one entry.
    return file.u16(0, reserved) && file.u16(2, type) && file.u16(4, count) && reserved == 0
        && type == 1 && count > 0;
}

QList<QList<IcoFrame>> ReadIcoIcons(QByteArrayView bytes)
{
    QList<QList<IcoFrame>> icons;
    if (!LooksLikeIco(bytes))
        return icons;
    const ByteReader file(bytes);
    quint16 count = 0;
    // This read cannot fail: LooksLikeIco has already read the count.
    file.u16(4, count);
    QSet<qint64> shapes;  // of the last icon's pictures
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype entry = kDirectorySize + i * kEntrySize;
        // A count beyond the entries the bytes hold stops at the last whole entry; a rejected
        // entry is skipped without ending the walk.
        if (entry + kEntrySize > file.size())
            break;
        IcoFrame frame;
        if (!ReadFrame(file, entry, frame))
            continue;
        // Pictures 16x16x32, 32x32x32, 16x16x32 give two icons, the third picture opening the
        // second.
        if (icons.isEmpty() || shapes.contains(Shape(frame))) {
            icons.append(QList<IcoFrame>());
            shapes.clear();
        }
        shapes.insert(Shape(frame));
        icons.last().append(frame);
    }
    return icons;
}

// Null for an empty icon; the pointer points into icon. At pixelSize 32 with edges 16, 48, 32 in
// order: 16 is taken first, 48 replaces it as the only one large enough, then 32 replaces 48 as
// the smaller large one.
const IcoFrame* PickIcoFrame(const QList<IcoFrame>& icon, int pixelSize)
{
    const IcoFrame* best = nullptr;
    auto edge = [](const IcoFrame& frame) { return std::max(frame.width, frame.height); };
    for (const IcoFrame& frame : icon) {
        if (!best) {
            best = &frame;
            continue;
        }
        const bool bestLarge = edge(*best) >= pixelSize;
        const bool large = edge(frame) >= pixelSize;
        if (edge(frame) == edge(*best)) {
            // Of equal edges the first with the deepest colour stays.
            if (frame.bitCount > best->bitCount)
                best = &frame;
        } else if (large != bestLarge) {
            if (large)
                best = &frame;
        } else if (large ? edge(frame) < edge(*best) : edge(frame) > edge(*best)) {
            best = &frame;
        }
    }
    return best;
}

QImage DecodeIcoFrame(QByteArrayView bytes, const IcoFrame& frame)
{
    const ByteReader data = ByteReader(bytes).slice(frame.offset, frame.size);
    // The slice is cut to bytes, so a frame whose range does not fit them gives a size mismatch
    // and a null image.
    if (data.size() != frame.size || frame.size == 0)
        return {};
    if (frame.png)
        return IsSoundPng(data.view()) ? DecodeImage(data.view(), "png") : QImage();
    BitmapLayout layout;
    if (!ReadBitmapLayout(data, layout) || data.size() < layout.pixelBytes)
        return {};
    // Hand the image reader a whole one-picture icon file: a missing mask
    // comes as all zero bits, which leaves every pixel as its colour says.
    const qsizetype whole = layout.pixelBytes + layout.maskBytes;
    // Colour rows and mask, any part the file lacks added as zero bytes.
    QByteArray picture = data.view().first(std::min(data.size(), whole)).toByteArray();
    picture.resize(whole, '\0');
    QByteArray icoFile;
    ByteWriter out(icoFile);
    // Header: reserved 0, type 1, one entry; then width and height bytes (256 is written as 0, the
    // format's value for it), colour count 0, reserved 0, one plane, the depth, the picture's byte
    // size, and its offset 22, right after the header and the one entry.
    out.u16(0);
    out.u16(1);
    out.u16(1);
    out.u8(quint8(layout.width % 256));
    out.u8(quint8(layout.height % 256));
    out.u8(0);
    out.u8(0);
    out.u16(1);
    out.u16(quint16(layout.bitCount));
    out.u32(quint32(picture.size()));
    out.u32(quint32(kDirectorySize + kEntrySize));
    icoFile.append(picture);
    QImage image = DecodeImage(icoFile, "ico");
    // A picture decoded at a size other than its header's counts as damaged.
    if (image.size() != QSize(layout.width, layout.height))
        return {};
    return image;
}

QImage IcoIcon(QByteArrayView bytes, int index, int pixelSize)
{
    const QList<QList<IcoFrame>> icons = ReadIcoIcons(bytes);
    if (index < 0 || index >= icons.size())
        return {};
    // A damaged picture gives way to the next best one, a few times.
    QList<IcoFrame> frames = icons.at(index);
    for (int attempt = 0; attempt < kMaxDecodeAttempts; ++attempt) {
        const IcoFrame* frame = PickIcoFrame(frames, pixelSize);
        if (!frame)
            break;
        if (QImage image = DecodeIcoFrame(bytes, *frame); !image.isNull())
            return image;
        // The pick's index comes from its place in frames; dropping it lets the next PickIcoFrame
        // return the next best picture.
        frames.removeAt(frame - frames.constData());
    }
    return {};
}

}  // namespace orv::platform
