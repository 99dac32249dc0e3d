#include "platform/PeIconReader.h"

#include "platform/PeResources.h"

#include <QSet>

namespace orv::platform {

namespace {

constexpr qsizetype kGroupHeaderSize = 6;
constexpr qsizetype kGroupEntrySize = 14;
constexpr qsizetype kIcoEntrySize = 16;
// Far above any real icon; hostile resources that point many pictures at the
// same large block cannot make the joined file grow without bound.
constexpr qint64 kMaxIconBytes = 16 * 1024 * 1024;
constexpr qint64 kMaxGroupBytes = kGroupHeaderSize + 0xFFFF * kGroupEntrySize;
// Real icons hold a picture per size and depth, a few dozen at most.
constexpr qsizetype kMaxIconPictures = 256;

// The icon group of the ids of its pictures, and the pictures joined into an
// .ico file.
QByteArray GroupAsIco(const PeResources& image, const ByteReader& group)
{
    quint16 reserved = 1, type = 0, count = 0;
    if (!group.u16(0, reserved) || !group.u16(2, type) || !group.u16(4, count) || reserved != 0
        || type != 1)
        return {};
    QHash<quint32, PeDirectoryEntry> pictures;
    for (const PeDirectoryEntry& picture : image.TypeEntries(kPeIconType)) {
        if (!picture.named && !pictures.contains(picture.id))
            pictures.insert(picture.id, picture);
    }
    QList<QByteArray> headers;
    QList<QByteArrayView> bodies;
    // Each id is looked up once, found or not.
    QSet<quint16> tried;
    qint64 total = 0;
    for (qsizetype i = 0; i < count && headers.size() < kMaxIconPictures; ++i) {
        const qint64 entry = kGroupHeaderSize + i * kGroupEntrySize;
        if (!group.has(entry, kGroupEntrySize))
            break;
        quint16 id = 0;
        group.u16(entry + 12, id);
        const auto picture = pictures.constFind(id);
        if (picture == pictures.cend() || tried.contains(id))
            continue;
        tried.insert(id);
        const ByteReader body = image.Data(*picture, kMaxIconBytes - total);
        if (body.size() == 0)
            continue;
        total += body.size();
        // A group entry begins with the eight bytes of an .ico entry that
        // describe the picture; its size and place come from the picture.
        headers.append(group.view().sliced(entry, 8).toByteArray());
        bodies.append(body.view());
    }
    if (headers.isEmpty())
        return {};
    QByteArray ico;
    ByteWriter out(ico);
    out.u16(0);
    out.u16(1);
    out.u16(quint16(headers.size()));
    quint32 offset = quint32(kGroupHeaderSize + headers.size() * kIcoEntrySize);
    for (qsizetype i = 0; i < headers.size(); ++i) {
        ico.append(headers.at(i));
        out.u32(quint32(bodies.at(i).size()));
        out.u32(offset);
        offset += quint32(bodies.at(i).size());
    }
    for (const QByteArrayView body : bodies)
        ico.append(body);
    return ico;
}

}  // namespace

bool LooksLikePe(QByteArrayView bytes)
{
    return bytes.startsWith("MZ");
}

int PeIconCount(const ByteSource& file)
{
    const PeResources image(file);
    return image.Valid() ? int(image.TypeEntries(kPeIconGroupType).size()) : 0;
}

int PeIconCount(QByteArrayView bytes)
{
    return PeIconCount(ViewByteSource(bytes));
}

QByteArray PeIconAsIco(QByteArrayView bytes, int index)
{
    return PeIconAsIco(ViewByteSource(bytes), index);
}

QByteArray PeIconAsIco(const ByteSource& file, int index)
{
    const PeResources image(file);
    if (!image.Valid())
        return {};
    const QList<PeDirectoryEntry> groups = image.TypeEntries(kPeIconGroupType);
    const PeDirectoryEntry* chosen = nullptr;
    if (index >= 0 && index < groups.size()) {
        chosen = &groups.at(index);
    } else if (index < 0) {
        for (const PeDirectoryEntry& group : groups) {
            if (!group.named && qint64(group.id) == -qint64(index)) {
                chosen = &group;
                break;
            }
        }
    }
    return chosen ? GroupAsIco(image, image.Data(*chosen, kMaxGroupBytes)) : QByteArray();
}

}  // namespace orv::platform
