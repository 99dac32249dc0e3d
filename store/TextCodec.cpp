/*
 * Turns a data file's bytes into UTF-8 text and back, keeping how the bytes were encoded so that a
 * write reproduces the same form. DecodeText picks the form first by a leading byte-order mark,
 * then by strict UTF-8 validity, and otherwise falls back to an eight-bit code page chosen by
 * EightBitEncoding. Its result carries the UTF-8, the encoding and, for UTF-16, any odd trailing
 * byte. EncodeText takes those back to bytes and, for an eight-bit page, throws UnencodableText on
 * a character the page lacks. Text held in between is UTF-8 that may contain lone surrogates,
 * which NextCharacter reads back.
 */
#include "store/TextCodec.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace orv {

namespace {

// The characters of bytes 0x80..0xFF; unassigned bytes are the C1 control
// of the same number, so every byte has a character and back.
constexpr std::array<char16_t, 128> kWindows1251 = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Indexed the same way as kWindows1251, by byte minus 0x80.
constexpr std::array<char16_t, 128> kWindows1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,
};

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

// Any encoding but Windows1251 gets the 1252 table; the callers here pass only the two eight-bit
// encodings.
const std::array<char16_t, 128>& CodePage(TextEncoding encoding)
{
    return encoding == TextEncoding::Windows1251 ? kWindows1251 : kWindows1252;
}

// Writes a code point as one to four UTF-8 bytes according to its size. Surrogates are not
// rejected, so a lone UTF-16 surrogate becomes a three-byte sequence that NextCharacter reads back
// unchanged. Example: U+00E9 gives 0xC0|0x03 = C3 and then 0x80|0x29 = A9.
void AppendUtf8(QByteArray& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// The next character of text that this codec made or Qt encoded: UTF-8,
// where a surrogate may stand alone; any other byte reads as U+FFFD.
char32_t NextCharacter(QByteArrayView text, qsizetype& at)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // The length comes from the lead byte. A stray continuation byte, C0, C1 and anything from F5
    // up count as invalid (length 0).
    int length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                                 : lead >= 0xF0 && lead < 0xF5                          ? 4
                                                                                        : 0;
    // A bad lead, or a sequence cut off by the end of the text, consumes just one byte, so
    // decoding always moves forward.
    if (length == 0 || at + length > text.size()) {
        ++at;
        return 0xFFFD;
    }
    // The lead keeps its low 7 - length bits, masked by 0x1F, 0x0F or 0x07 for two, three or four
    // bytes. Example: for C3 A9 the lead gives 0x03, then (0x03 << 6) | 0x29 = 0xE9.
    char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (int i = 1; i < length; ++i) {
        // A missing continuation byte gives U+FFFD and skips only the lead, so the next byte is
        // tried as a new lead.
        if ((byte(at + i) & 0xC0) != 0x80) {
            ++at;
            return 0xFFFD;
        }
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    at += length;
    return c;
}

DecodedText DecodeUtf16(QByteArrayView bytes, TextEncoding encoding)
{
    const bool little = encoding == TextEncoding::Utf16LE;
    DecodedText text{{}, encoding, {}};
    // The first two bytes are the mark that DecodeText matched, so they are skipped; an odd byte
    // left at the end is not counted as a unit.
    const qsizetype units = (bytes.size() - 2) / 2;
    text.utf8.reserve(units * 3 / 2);
    const auto unit = [&](qsizetype i) {
        const auto a = static_cast<unsigned char>(bytes[2 + 2 * i]);
        const auto b = static_cast<unsigned char>(bytes[3 + 2 * i]);
        return char16_t(little ? a | (b << 8) : (a << 8) | b);
    };
    for (qsizetype i = 0; i < units; ++i) {
        const char16_t u = unit(i);
        // A high surrogate followed by a low one joins into one code point: D83D DE00 gives
        // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. Any other surrogate goes out alone.
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < units && unit(i + 1) >= 0xDC00 && unit(i + 1) < 0xE000) {
            AppendUtf8(text.utf8, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
            ++i;
        } else {
            AppendUtf8(text.utf8, u);
        }
    }
    // The odd last byte is kept aside in tail so that EncodeUtf16 can put it back unchanged.
    if ((bytes.size() - 2) % 2)
        text.tail = bytes.last(1).toByteArray();
    return text;
}

QByteArray EncodeUtf16(QByteArrayView utf8, bool little, QByteArrayView tail)
{
    QByteArray out;
    out.reserve(2 + utf8.size() * 2 + tail.size());
    const auto put = [&](char16_t u) {
        out += char(little ? u & 0xFF : u >> 8);
        out += char(little ? u >> 8 : u & 0xFF);
    };
    // Every UTF-16 output starts with the mark in the chosen byte order, which is what DecodeText
    // looks for on the next read.
    put(0xFEFF);
    for (qsizetype at = 0; at < utf8.size();) {
        const char32_t c = NextCharacter(utf8, at);
        // Code points past U+FFFF split into a surrogate pair, the reverse of DecodeUtf16's join.
        // Lone surrogates read back by NextCharacter are written as single units.
        if (c >= 0x10000) {
            put(char16_t(0xD800 + ((c - 0x10000) >> 10)));
            put(char16_t(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            put(char16_t(c));
        }
    }
    out += tail;
    return out;
}

QByteArray EncodeEightBit(QByteArrayView utf8, TextEncoding encoding)
{
    // Characters to bytes, sorted for a binary search.
    const auto& table = CodePage(encoding);
    // Built at each call from the code page: 128 (character, byte) pairs sorted by character, so
    // that lower_bound can find a character's byte.
    std::array<std::pair<char16_t, unsigned char>, 128> reverse;
    for (int i = 0; i < 128; ++i)
        reverse[std::size_t(i)] = {table[std::size_t(i)], static_cast<unsigned char>(0x80 + i)};
    std::sort(reverse.begin(), reverse.end());

    QByteArray out;
    out.reserve(utf8.size());
    for (qsizetype at = 0; at < utf8.size();) {
        // ASCII bytes pass through unchanged in both code pages.
        if (static_cast<unsigned char>(utf8[at]) < 0x80) {
            out += utf8[at++];
            continue;
        }
        const char32_t c = NextCharacter(utf8, at);
        const auto found = std::lower_bound(reverse.begin(), reverse.end(), std::pair<char16_t, unsigned char>{char16_t(c), 0});
        // A character above U+FFFF is refused, because the char16_t cast in the lookup would cut
        // it. A character the page lacks is refused too.
        if (c > 0xFFFF || found == reverse.end() || found->first != c)
            throw UnencodableText(c, encoding);
        out += char(found->second);
    }
    return out;
}

}  // namespace

QString EncodingName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8: return QStringLiteral("UTF-8");
    case TextEncoding::Utf8WithBom: return QStringLiteral("UTF-8 with a byte-order mark");
    case TextEncoding::Utf16LE: return QStringLiteral("UTF-16LE");
    case TextEncoding::Utf16BE: return QStringLiteral("UTF-16BE");
    case TextEncoding::Windows1251: return QStringLiteral("windows-1251");
    case TextEncoding::Windows1252: return QStringLiteral("windows-1252");
    }
    // Reached only for a value outside the enumerators, which gets an empty name.
    return QString();
}

TextEncoding EightBitEncoding()
{
    // ORV_CODEPAGE overrides the locale. After trimming, lower-casing and removing "windows-" and
    // "cp", both " CP1251 " and "windows-1251" become "1251". Any other value falls through to the
    // locale.
    QString chosen = qEnvironmentVariable("ORV_CODEPAGE").trimmed().toLower();
    chosen.remove(QStringLiteral("windows-")).remove(QStringLiteral("cp"));
    if (chosen == QLatin1String("1251"))
        return TextEncoding::Windows1251;
    if (chosen == QLatin1String("1252"))
        return TextEncoding::Windows1252;
    // Without an override, a system locale in Cyrillic script picks 1251 and every other locale
    // picks 1252.
    return QLocale::system().script() == QLocale::CyrillicScript ? TextEncoding::Windows1251
                                                                 : TextEncoding::Windows1252;
}

// The message names the refused character and gives the encoding by EncodingName.
UnencodableText::UnencodableText(char32_t character, TextEncoding encoding)
    : OrvError(QStringLiteral("\"%1\" cannot be written in this file's encoding, %2")
                   .arg(QString::fromUcs4(&character, 1), EncodingName(encoding)))
{
}

// Stricter than NextCharacter: it rejects overlong forms, surrogates and anything past U+10FFFF.
// Only well-formed UTF-8 is taken as UTF-8, and everything else goes to the eight-bit fallback.
// Empty input is valid.
bool IsValidUtf8(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        // Eight ASCII bytes at a time: nearly every file is ASCII.
        if (end - p >= 8) {
            // memcpy reads eight bytes without any alignment requirement. The mask tests the top
            // bit of each byte, so a zero result means all eight are ASCII.
            std::uint64_t block;
            std::memcpy(&block, p, 8);
            if ((block & 0x8080808080808080ull) == 0) {
                p += 8;
                continue;
            }
        }
        const unsigned char lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        int length;
        // Only the second byte has narrowed bounds; the later bytes need only be continuation
        // bytes. Example: E0 80 80 fails because 0x80 is below 0xA0.
        unsigned char low = 0x80, high = 0xBF;  // bounds of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0;  // no overlong forms
            if (lead == 0xED)
                high = 0x9F;  // no surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            if (lead == 0xF4)
                high = 0x8F;  // nothing past U+10FFFF
        } else {
            return false;
        }
        // A sequence that would run past the end fails here, before any of its bytes are read.
        if (end - p < length || p[1] < low || p[1] > high)
            return false;
        for (int i = 2; i < length; ++i)
            if ((p[i] & 0xC0) != 0x80)
                return false;
        p += length;
    }
    return true;
}

DecodedText DecodeText(QByteArrayView bytes)
{
    // The marks are checked first, so a file with a UTF-8 mark keeps it on write through
    // Utf8WithBom; the decoded text excludes the three mark bytes.
    if (bytes.startsWith(QByteArrayView(kUtf8Bom)))
        return {bytes.sliced(kUtf8Bom.size()).toByteArray(), TextEncoding::Utf8WithBom, {}};
    if (bytes.startsWith("\xFF\xFE"))
        return DecodeUtf16(bytes, TextEncoding::Utf16LE);
    if (bytes.startsWith("\xFE\xFF"))
        return DecodeUtf16(bytes, TextEncoding::Utf16BE);
    // Empty input passes this check and is taken as plain UTF-8.
    if (IsValidUtf8(bytes))
        return {bytes.toByteArray(), TextEncoding::Utf8, {}};
    // Every byte has a character in either table, so this fallback never fails. Its encoding is
    // fixed at read time by EightBitEncoding and travels with the text to the write.
    DecodedText text{{}, EightBitEncoding(), {}};
    const auto& table = CodePage(text.encoding);
    // Twice the input is only a guess, since a high byte becomes at most three UTF-8 bytes and the
    // buffer may still grow.
    text.utf8.reserve(bytes.size() * 2);
    for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        if (byte < 0x80)
            text.utf8 += b;
        else
            AppendUtf8(text.utf8, table[byte - 0x80]);
    }
    return text;
}

QByteArray EncodeText(QByteArrayView utf8, TextEncoding encoding, QByteArrayView tail)
{
    // The reverse of DecodeText for the encoding it reported. The tail matters only for UTF-16 and
    // is ignored otherwise.
    switch (encoding) {
    case TextEncoding::Utf8: return utf8.toByteArray();
    case TextEncoding::Utf8WithBom: return kUtf8Bom + utf8.toByteArray();
    case TextEncoding::Utf16LE: return EncodeUtf16(utf8, true, tail);
    case TextEncoding::Utf16BE: return EncodeUtf16(utf8, false, tail);
    case TextEncoding::Windows1251:
    case TextEncoding::Windows1252: return EncodeEightBit(utf8, encoding);
    }
    // Reached only for a value outside the enumerators; the text then goes out unchanged.
    return utf8.toByteArray();
}

}  // namespace orv
