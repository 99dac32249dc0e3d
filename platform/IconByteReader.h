#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtEndian>

namespace orv::platform {

// Little-endian reads out of untrusted bytes, for the icon file readers.
// Every read checks its bounds (offsets are 64-bit, so no sum of a damaged
// field and an offset wraps) and fails instead of reading past the end.
class ByteReader {
public:
    explicit ByteReader(QByteArrayView bytes) : bytes_(bytes) {}

    qsizetype size() const { return bytes_.size(); }
    QByteArrayView view() const { return bytes_; }

    bool has(qint64 offset, qint64 length) const
    {
        return offset >= 0 && length >= 0 && offset <= bytes_.size()
            && length <= bytes_.size() - offset;
    }
    // The bytes [offset, offset + length), cut to what exists (empty when
    // offset lies outside).
    ByteReader slice(qint64 offset, qint64 length) const
    {
        if (offset < 0 || offset > bytes_.size() || length < 0)
            return ByteReader({});
        return ByteReader(bytes_.sliced(offset, std::min<qint64>(length, bytes_.size() - offset)));
    }

    bool u8(qint64 offset, quint8& out) const { return get<quint8>(offset, out); }
    bool u16(qint64 offset, quint16& out) const { return get<quint16>(offset, out); }
    bool u32(qint64 offset, quint32& out) const { return get<quint32>(offset, out); }
    bool i32(qint64 offset, qint32& out) const { return get<qint32>(offset, out); }
    bool u32be(qint64 offset, quint32& out) const
    {
        if (!has(offset, 4))
            return false;
        out = qFromBigEndian<quint32>(bytes_.data() + offset);
        return true;
    }

private:
    template <typename T>
    bool get(qint64 offset, T& out) const
    {
        if (!has(offset, sizeof(T)))
            return false;
        out = qFromLittleEndian<T>(bytes_.data() + offset);
        return true;
    }

    QByteArrayView bytes_;
};

// Bytes read a piece at a time, so that a reader of a large program file
// takes only the few pieces it needs. A piece is cut to what exists: fewer
// bytes at the end, none outside. Callers keep every length bounded.
class ByteSource {
public:
    ByteSource() = default;
    ByteSource(const ByteSource&) = delete;
    ByteSource& operator=(const ByteSource&) = delete;
    virtual ~ByteSource() = default;
    virtual QByteArray read(qint64 offset, qint64 length) const = 0;
};

// The pieces of bytes already in memory, without copying them.
class ViewByteSource final : public ByteSource {
public:
    explicit ViewByteSource(QByteArrayView bytes) : bytes_(bytes) {}
    QByteArray read(qint64 offset, qint64 length) const override
    {
        const QByteArrayView piece = ByteReader(bytes_).slice(offset, length).view();
        return QByteArray::fromRawData(piece.data(), piece.size());
    }

private:
    QByteArrayView bytes_;
};

// Little-endian appends, for the icon files the readers put together.
class ByteWriter {
public:
    explicit ByteWriter(QByteArray& out) : out_(out) {}
    void u8(quint8 value) { out_.append(char(value)); }
    void u16(quint16 value) { put(value); }
    void u32(quint32 value) { put(value); }

private:
    template <typename T>
    void put(T value)
    {
        char raw[sizeof(T)];
        qToLittleEndian(value, raw);
        out_.append(raw, sizeof(T));
    }

    QByteArray& out_;
};

}  // namespace orv::platform
