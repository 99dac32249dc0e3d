/*
 * Supplies the tips dialog's data: a fixed list of tip texts, index arithmetic for moving through
 * it, and the read and write of the start-up flag. The flag sits under one registry key, with a
 * value name built from the application name at the moment of each call. Read and write therefore
 * reach the same value only while that name is unchanged. Both index helpers return 0 for a count
 * of zero, so callers can pass the list size directly.
 */
#include "dialogs/TipsOfDay.h"

#include "store/registry/UserRegistry.h"

#include <QCoreApplication>
#include <QRandomGenerator>

namespace orv {

namespace {
const QString kTipsKey = QStringLiteral("Software\\JEDI-VCL\\TipsStartup");

// Computed on every call from QCoreApplication::applicationName(), so applications with different
// names keep separate flags.
QString TipsValueName() { return QCoreApplication::applicationName() + QStringLiteral("_todORV"); }
}  // namespace

const QStringList& OrvaneTips()
{
    // A function-local static is built once, on the first call. The returned reference stays valid
    // for the rest of the program.
    static const QStringList tips = {
        QStringLiteral("Orvane — панель быстрого запуска программ. Справка обо всех её возможностях "
                       "открывается из меню панели: «Информация» → «Справка»."),
        QStringLiteral("Вы можете добавлять ярлыки не только для запуска файлов, но и для выполнения "
                       "команд, как системных, так и Winamp."),
        QStringLiteral("Вы можете установить настройки по умолчанию, если выберите в установке "
                       "соответствующую опцию."),
        QStringLiteral("Вы можете поставить Orvane в автозагрузку, если выберите в установке "
                       "соответствующую опцию."),
        QStringLiteral("Вы можете запускать ярлыки не только на главной панели, но и через плавающее "
                       "окошко, трей, горячую клавишу."),
        QStringLiteral("Вы можете настроить каждый вид запуска в настройке."),
        QStringLiteral("Вы можете разделять Ваши ярлыки по группам как Вам угодно."),
        QStringLiteral("Вы можете изменить статус видимости группы/ярлыка убрав/поставив галочку "
                       "напротив элемента в настройке."),
        QStringLiteral("Вы можете назначить часто запускаемым ярлыкам \"горячую клавишу\", по "
                       "нажатию которой запустится ярлык"),
        QStringLiteral("Вы можете поставить ярлыку тип разделитель."),
        QStringLiteral("Вы можете поставить ярлыку задержку перед запуском. Тогда запустится он по "
                       "прошествии заданного Вами кол-ва времени."),
        QStringLiteral("Вы можете добавлять файлы на главную панель путем Drag-and-Drop. Добавлять "
                       "можно сколько угодно файло за раз."),
        QStringLiteral("Вы можете сортировать ярлыки на главной панели по частоте запусков."),
        QStringLiteral("Вы можете вести лог-файл, в который будут заноситься вся информация о "
                       "запускаемом ярлыке."),
        QStringLiteral("Вы можете включить опцию авто-выключения компьютера. Он может выключиться в "
                       "точно указанные дату/время или по прошествии выбранного Вами кол-ва минут."),
        QStringLiteral("Вы можете запустить все ярлыки группы по порядку, не показывая панель: "
                       "orvane /twk=N, где N — номер группы."),
    };
    return tips;
}

// Wraps with modulo: index 1 of 4 gives 2, and index 3 of 4 gives 0. A count of zero or below
// gives 0, which avoids a division by zero.
int NextTip(int index, int count) { return count > 0 ? (index + 1) % count : 0; }

int RandomTip(int count)
{
    // bounded(count) gives a value in [0, count), so a count of 5 yields 0..4. The guard keeps
    // bounded from receiving a zero or negative bound.
    return count > 0 ? static_cast<int>(QRandomGenerator::global()->bounded(count)) : 0;
}

bool ReadTipsAtStartup(const UserRegistry& registry)
{
    // readBool gives an empty optional when the value is absent or unreadable. value_or(true) then
    // leaves the box checked, so tips show until the user clears it.
    return registry.readBool(kTipsKey, TipsValueName()).value_or(true);
}

bool WriteTipsAtStartup(UserRegistry& registry, bool show)
{
    // Passes writeBool's success flag on unchanged.
    return registry.writeBool(kTipsKey, TipsValueName(), show);
}

}  // namespace orv
