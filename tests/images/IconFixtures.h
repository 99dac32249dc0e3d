#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QTemporaryFile>

namespace orv::test {

// One icon picture as it stands in an .ico file or an icon resource: a
// bitmap of one colour, edge x edge pixels, with its AND mask unless told
// otherwise. bitCount 32 (colour with alpha) or 4 (a palette).
QByteArray BitmapPicture(int edge, QColor colour, int bitCount = 32, bool withMask = true);

// A PNG picture of one colour.
QByteArray PngPicture(int edge, QColor colour);

// An .ico file holding the pictures in this order.
QByteArray IcoFile(const QList<QByteArray>& pictures);

// One icon group of a Windows program: its resource number and pictures.
struct IconGroup {
    quint16 id = 0;
    QList<QByteArray> pictures;
};

// A minimal 32-bit Windows program image whose only section holds these
// icon groups as resources, in this order.
QByteArray PeFile(const QList<IconGroup>& groups);

// A crafted Windows program of about 4 MB: 65,535 sections, the resource
// section last, 65,535 distinct pictures that all share one small damaged
// PNG, and one icon group that lists all of them.
QByteArray HostilePeFile();

// A crafted .ico file of about 4 MB: 65,535 PNG pictures of as many sizes,
// each a valid signature and header followed by damaged data.
QByteArray HostileIcoFile();

// Everything written to standard error while it lives (decoders write
// there, out of the program's reach).
class StandardErrorCapture {
public:
    StandardErrorCapture();
    ~StandardErrorCapture();
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;
    QByteArray Text();

private:
    void Release();
    QTemporaryFile file_;
    int saved_ = -1;
};

}  // namespace orv::test
