/*
 * Maps each info block to the key Item<n>Active in section Main, where n is the enum's value. The
 * flag is read and written as 0 or 1 through IniAccess.
 */
#include "store/InfoBlockActivation.h"

namespace orv {

namespace {
const QString kSection = QStringLiteral("Main");
QString activeKey(InfoBlock block) { return QStringLiteral("Item%1Active").arg(int(block)); }
}  // namespace

bool ReadInfoBlockActive(const IniAccess& activation, InfoBlock block)
{
    return activation.readBool(kSection, activeKey(block), false);
}

void WriteInfoBlockActive(IniAccess& activation, InfoBlock block, bool active)
{
    activation.writeBool(kSection, activeKey(block), active);
}

}  // namespace orv
