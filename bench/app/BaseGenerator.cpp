/*
 * Writes a synthetic base and the PNG icons its entries point at. The icons are written first, as
 * solid 32 by 32 squares in iconDir, so every ICON and GROUPICON path written afterwards names a
 * file that exists. The base then gets a GROUPS section with the group count and one shortcut
 * count per group, followed by one section per group with numbered FILE shortcuts. Lines end in
 * CRLF.
 */
#include "BaseGenerator.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QTextStream>

namespace orv::bench {

void WriteGeneratedBase(const QString& baseFile, const QString& iconDir, int groups, int shortcuts,
                        int iconFiles)
{
    for (int i = 0; i < iconFiles; ++i) {
        QImage picture(32, 32, QImage::Format_ARGB32);
        // The hue moves 37 degrees per icon and wraps at 360, so neighbouring icons differ in
        // colour; for example, i = 10 gives 370 % 360 = 10.
        picture.fill(QColor::fromHsv((i * 37) % 360, 200, 220));
        picture.save(QStringLiteral("%1/icon%2.png").arg(iconDir).arg(i));
    }
    QFile file(baseFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(baseFile));
    QTextStream out(&file);
    out << "[GROUPS]\r\nGROUPSVALUE=" << groups << "\r\n";
    for (int g = 1; g <= groups; ++g)
        out << "GROUP" << g << "SHORTCUTS=" << shortcuts << "\r\n";
    for (int g = 1; g <= groups; ++g) {
        // Group g takes icon g % iconFiles, so with 32 files group 33 reuses icon1.
        out << "[GROUP" << g << "]\r\nGROUPNAME=Group " << g << "\r\nGROUPICON=" << iconDir
            << "/icon" << (g % iconFiles) << ".png\r\nGROUPICONNUMBER=0\r\n";
        for (int m = 1; m <= shortcuts; ++m) {
            const QString key = QStringLiteral("SHORTCUT%1").arg(m);
            // The shortcut's icon is (g + m) % iconFiles, which spreads the shared pictures across
            // the group. LAUNCHED is (m * 7) % 50, so shortcut 8 gets 56 % 50 = 6.
            out << key << "NAME=Program " << g << '.' << m << "\r\n"
                << key << "TYPE=FILE\r\n"
                << key << "FILE=/usr/bin/program" << m << "\r\n"
                << key << "ICON=" << iconDir << "/icon" << ((g + m) % iconFiles) << ".png\r\n"
                << key << "ICONNUMBER=0\r\n"
                << key << "LAUNCHED=" << (m * 7) % 50 << "\r\n";
        }
    }
}

}  // namespace orv::bench
