#pragma once

#include "store/StoreError.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace orv {

// The encodings INI files come in: UTF-8 (with or without a byte-order
// mark), UTF-16 with a byte-order mark (what the Windows profile functions
// write as "Unicode"), and the 8-bit Windows code pages of files that are
// not UTF-8.
enum class TextEncoding { Utf8, Utf8WithBom, Utf16LE, Utf16BE, Windows1251, Windows1252 };

QString EncodingName(TextEncoding encoding);

// The code page a file that is not valid UTF-8 is read in: ORV_CODEPAGE
// ("1251" or "1252", also as "cp1251" or "windows-1251") when set, else
// windows-1251 for a user whose language is written in Cyrillic and
// windows-1252 for any other.
TextEncoding EightBitEncoding();

// A file's text as UTF-8 and how to give it back its bytes. Decoding and
// encoding again give the same bytes for every input: the code pages'
// unassigned bytes stand for the C1 controls of the same number, a lone
// UTF-16 surrogate is kept as its generalised UTF-8 form, and an odd last
// byte of a UTF-16 file is kept aside.
struct DecodedText {
    QByteArray utf8;
    TextEncoding encoding = TextEncoding::Utf8;
    QByteArray tail;  // an odd last byte of a UTF-16 file
};

DecodedText DecodeText(QByteArrayView bytes);

// A character the file's encoding has no place for.
class UnencodableText : public OrvError {
public:
    UnencodableText(char32_t character, TextEncoding encoding);
};

// Text in UTF-8 as the bytes of a file in the encoding given (with the
// byte-order mark where it has one). Throws UnencodableText.
QByteArray EncodeText(QByteArrayView utf8, TextEncoding encoding, QByteArrayView tail = {});

bool IsValidUtf8(QByteArrayView bytes);

}  // namespace orv
