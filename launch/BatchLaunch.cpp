/*
 * Runs a batch launch from the "/twk=" switch. It parses the group number, reads the group's
 * shortcut count from the base file, then launches shortcuts 1 to count, each after its WAIT
 * delay. Hooks from the caller replace reporting and sleeping; any left empty fall back to
 * standard error and a thread sleep.
 */
#include "launch/BatchLaunch.h"

#include "store/StoreError.h"

#include <QThread>

#include <cstdint>
#include <cstdio>

namespace orv {

namespace {

const QString kSwitch = QStringLiteral("/twk=");

void ReportToStandardError(const QString& message)
{
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

}  // namespace

bool IsBatchArgument(const QString& argument)
{
    // An argument shorter than the switch gives a shorter prefix and so never matches; only the
    // prefix is lowercased.
    return argument.left(kSwitch.size()).toLower() == kSwitch;
}

int RunBatchLaunch(const QString& argument, const IniAccess& base, const BatchLaunchHooks& hooks)
{
    const std::function<void(const QString&)> report =
        hooks.report ? hooks.report : ReportToStandardError;
    const std::function<void(int)> sleep =
        hooks.sleep ? hooks.sleep : [](int seconds) { QThread::sleep(static_cast<unsigned long>(seconds)); };

    bool ok = false;
    // "/TWK=5" gives 5. An empty or non-numeric rest sets ok to false and is reported.
    const int number = argument.mid(kSwitch.size()).toInt(&ok, 10);
    if (!ok || number < -128 || number > 127) {
        report(QStringLiteral("Orvane: \"%1\" does not name a group: the number after /twk= "
                              "must be an integer from -128 to 127.")
                   .arg(argument));
        return kBatchNotRunExitCode;
    }
    const auto group = static_cast<OrvNumber>(number);
    std::int8_t count = 0;
    try {
        // The stored count as a signed 8-bit value: 200 is -56, nothing to do.
        count = static_cast<std::int8_t>(base.readInteger(kGroupsSection, GroupCountKey(group), 1));
    } catch (const OrvError& error) {
        report(error.text());
        return kBatchNotRunExitCode;
    }
    // A count of zero or less runs no launch, yet still returns kBatchExitCode.
    for (int m = 1; m <= count; ++m) {
        const auto shortcut = static_cast<OrvNumber>(m);
        try {
            const int wait = ReadShortcutInteger(base, group, shortcut, QStringLiteral("WAIT"), 0);
            // A negative delay would block for weeks: no delay at all.
            if (wait > 0)
                sleep(wait);
            hooks.launch(group, shortcut);
        } catch (const OrvError& error) {
            report(error.text());
        }
    }
    return kBatchExitCode;
}

}  // namespace orv
