// A second process for the concurrency tests: raises a launch count, or
// rewrites a whole file again and again until it is killed.
#include "store/BaseFile.h"
#include "store/IniFile.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    orv::IniFile file(QString::fromLocal8Bit(argv[2]));
    if (std::strcmp(argv[1], "raise") == 0 && argc == 4) {
        for (int i = std::atoi(argv[3]); i > 0; --i)
            orv::RaiseLaunched(file, 1, 1);
        return 0;
    }
    if (std::strcmp(argv[1], "rewrite") == 0) {
        // Every version sets all keys to the same value, so a file that
        // mixes versions or stops short shows at once.
        for (int version = file.readInteger("END", "version", 0) + 1;; ++version) {
            const QString value = QString(300, QChar(u'a' + version % 26)) + QString::number(version);
            file.transact([&](orv::IniAccess& ini) {
                for (int k = 0; k < 2000; ++k)
                    ini.writeString("DATA", QStringLiteral("K%1").arg(k), value);
                ini.writeInteger("END", "version", version);
            });
            std::printf("%d\n", version);
            std::fflush(stdout);
        }
    }
    return 2;
}
