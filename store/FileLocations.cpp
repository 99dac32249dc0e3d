#include "store/FileLocations.h"

namespace orv {

namespace {
QString inDir(const QString& dir, const QString& name) { return dir + u'/' + name; }
}  // namespace

QString FileLocations::preferences() const { return inDir(programDir, QStringLiteral("orv_cfg_%1.dat").arg(user)); }
QString FileLocations::infoBlockStore() const { return inDir(programDir, QStringLiteral("orv_ib_cfg_%1.dat").arg(user)); }
QString FileLocations::base() const { return inDir(programDir, QStringLiteral("orv_base_%1.dat").arg(user)); }
QString FileLocations::commands() const { return inDir(programDir, QStringLiteral("orv_commands.dat")); }
QString FileLocations::infoBlockActivation() const { return inDir(programDir, QStringLiteral("orv_ib_%1.dat").arg(user)); }
QString FileLocations::commandHistory() const { return inDir(programDir, QStringLiteral("orv_elist_%1.dat").arg(user)); }
QString FileLocations::launchLog() const { return inDir(programDir, QStringLiteral("orv.log")); }
QString FileLocations::defaultIcon() const { return inDir(programDir, QStringLiteral("icons/default.ico")); }
QString FileLocations::helpFile() const { return inDir(programDir, QStringLiteral("manual.chm")); }

}  // namespace orv
