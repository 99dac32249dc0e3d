#pragma once

#include <QByteArrayView>

namespace orv::platform {

// Whether bytes are a PNG picture that decodes without a complaint: a sound
// header first, every chunk whole with its right checksum, no unknown
// critical chunk, a palette where one is needed, image data that inflates
// to exactly the rows the header promises with a known filter before each
// row, and an end chunk. The decoder prints its complaints about damaged
// pictures on standard error, out of the program's reach, so a picture from
// an untrusted file goes to it only once it passed here.
bool IsSoundPng(QByteArrayView bytes);

// Whether bytes begin with the PNG signature.
bool LooksLikePng(QByteArrayView bytes);

}  // namespace orv::platform
