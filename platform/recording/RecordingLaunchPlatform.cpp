/*
 * Implements every launch sub-interface as a recorder. Each recorded operation goes through
 * Record, which formats it as Operation(arg, arg, ...) into one shared list and then calls onCall.
 * Return values come from public fields set beforehand. ShellFolder, GetCurrentThreadId,
 * OemKeyScan, MapVirtualKey, DesktopIconView and CdDriveLetters answer without recording.
 * ShowWindow and SendPlayerMessage also change state, so the order of calls decides their answers.
 */
#include "platform/recording/RecordingLaunchPlatform.h"

namespace orv::platform {

namespace {

// Handles, messages and flags are written as 0x plus lowercase hex with no padding, e.g. 0x501 or
// 0x0.
QString Hex(quint64 value) { return QStringLiteral("0x") + QString::number(value, 16); }
QString Number(qint64 value) { return QString::number(value); }
QString Flag(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

// Any owner other than Application is written as Bar.
QString OwnerName(OwnerWindow owner)
{
    return owner == OwnerWindow::Application ? QStringLiteral("Application")
                                             : QStringLiteral("Bar");
}

// A value outside the four cases yields an empty name, so the call is logged as OpenApplet().
QString AppletName(Applet applet)
{
    switch (applet) {
    case Applet::ControlPanel: return QStringLiteral("ControlPanel");
    case Applet::AddRemovePrograms: return QStringLiteral("AddRemovePrograms");
    case Applet::System: return QStringLiteral("System");
    case Applet::Display: return QStringLiteral("Display");
    }
    return {};
}

}  // namespace

RecordingLaunchPlatform::RecordingLaunchPlatform() = default;

// The line is stored before onCall runs, so the callback already sees it in calls(). Arguments are
// joined with a comma and a space, e.g. SendMessage(0x501, 0x10, 0x0, 0x0).
void RecordingLaunchPlatform::Record(const QString& operation, const QStringList& arguments)
{
    const QString call = operation + QLatin1Char('(') + arguments.join(QStringLiteral(", ")) +
                         QLatin1Char(')');
    calls_ << call;
    if (onCall)
        onCall(call);
}

void RecordingLaunchPlatform::ShellExecute(OwnerWindow owner, const QString& verb,
                                           const QString& file, const QString& parameters,
                                           const QString& directory, int show)
{
    // Unlike handles, show is written in decimal.
    Record(QStringLiteral("ShellExecute"),
           {OwnerName(owner), verb, file, parameters, directory, Number(show)});
}

void RecordingLaunchPlatform::StartCommandLine(const QStringList& words)
{
    Record(QStringLiteral("StartCommandLine"), words);
}

void RecordingLaunchPlatform::OpenApplet(Applet applet)
{
    Record(QStringLiteral("OpenApplet"), {AppletName(applet)});
}

void RecordingLaunchPlatform::StartScreenSaver() { Record(QStringLiteral("StartScreenSaver"), {}); }

QString RecordingLaunchPlatform::ShellFolder(const QString& valueName) const
{
    // A query changes nothing, so it is not written down.
    return shellFolders.value(valueName);
}

WindowHandle RecordingLaunchPlatform::GetForegroundWindow()
{
    Record(QStringLiteral("GetForegroundWindow"), {});
    return foregroundWindow;
}

InputThreadId RecordingLaunchPlatform::GetWindowThreadProcessId(WindowHandle window)
{
    Record(QStringLiteral("GetWindowThreadProcessId"), {Hex(window)});
    return foregroundThread;
}

InputThreadId RecordingLaunchPlatform::GetCurrentThreadId() { return ownThread; }

bool RecordingLaunchPlatform::AttachThreadInput(InputThreadId own, InputThreadId other,
                                                bool attach)
{
    // Thread ids are widened to qint64 and written in decimal, e.g. AttachThreadInput(11, 77,
    // true).
    Record(QStringLiteral("AttachThreadInput"), {Number(qint64(own)), Number(qint64(other)), Flag(attach)});
    return attachSucceeds;
}

WindowHandle RecordingLaunchPlatform::GetFocus()
{
    Record(QStringLiteral("GetFocus"), {});
    return focusWindow;
}

quint32 RecordingLaunchPlatform::OemKeyScan(char32_t character)
{
    // A table entry takes precedence over the built-in rules, letters included.
    if (keyScans.contains(character))
        return keyScans.value(character);
    // All lowercase letters share scan code 0x1E, and 'Q' gives 0x1E | kKeyScanShift, so letters
    // differ only through keyScans.
    if (character >= U'a' && character <= U'z')
        return 0x1E;
    if (character >= U'A' && character <= U'Z')
        return 0x1E | kKeyScanShift;
    if (character >= U'0' && character <= U'9')
        return 0x02;
    return kKeyScanNoKey;
}

quint32 RecordingLaunchPlatform::MapVirtualKey(quint32 key, quint32 mapType)
{
    Q_UNUSED(mapType);
    // Only Shift and Control map to scan codes (0x2A, 0x1D); the map type is ignored and any other
    // key gives 0.
    return key == kVkShift ? 0x2A : key == kVkControl ? 0x1D : 0;
}

void RecordingLaunchPlatform::SendMessage(WindowHandle window, quint32 message, quint64 wParam,
                                          quint64 lParam)
{
    Record(QStringLiteral("SendMessage"), {Hex(window), Hex(message), Hex(wParam), Hex(lParam)});
}

std::optional<SystemFailure> RecordingLaunchPlatform::ExitWindowsEx(quint32 flags, quint32 reason)
{
    Record(QStringLiteral("ExitWindowsEx"), {Hex(flags), Hex(reason)});
    return exitFailure;
}

void RecordingLaunchPlatform::Hibernate() { Record(QStringLiteral("Hibernate"), {}); }

WindowHandle RecordingLaunchPlatform::DesktopIconView() { return desktopIconView; }

bool RecordingLaunchPlatform::ShowWindow(WindowHandle window, int show)
{
    Record(QStringLiteral("ShowWindow"), {Hex(window), Number(show)});
    // Returns whether the icons were visible before this call. Any show value but kShowHide counts
    // as showing, and the window is only logged, never compared to desktopIconView.
    const bool wasVisible = desktopIconsVisible;
    desktopIconsVisible = show != kShowHide;
    return wasVisible;
}

WindowHandle RecordingLaunchPlatform::FindPlayerWindow(const QString& windowClass)
{
    Record(QStringLiteral("FindPlayerWindow"), {windowClass});
    return playerWindow;
}

qint64 RecordingLaunchPlatform::SendPlayerMessage(WindowHandle player, quint32 message,
                                                  quint64 wParam, qint64 lParam)
{
    Record(QStringLiteral("SendPlayerMessage"),
           {Hex(player), Hex(message), Number(qint64(wParam)), Number(lParam)});
    // Each call consumes one queued answer: answers {5, 7} give 5, then 7, then 0 for every later
    // call.
    return playerAnswers.isEmpty() ? 0 : playerAnswers.takeFirst();
}

bool RecordingLaunchPlatform::ShowPlayerWindow(WindowHandle player, int show)
{
    Record(QStringLiteral("ShowPlayerWindow"), {Hex(player), Number(show)});
    return true;
}

quint32 RecordingLaunchPlatform::MciOpen(const QString& deviceType, const QString& elementName,
                                         quint32 flags, quint32& deviceId)
{
    Record(QStringLiteral("MciOpen"), {deviceType, elementName, Hex(flags)});
    // deviceId is written only when the result is 0; otherwise the caller's variable keeps its old
    // value.
    if (mciOpenResult == 0)
        deviceId = mciDeviceId;
    return mciOpenResult;
}

// MciSet and MciClose report 0 for any device id, opened or not.
quint32 RecordingLaunchPlatform::MciSet(quint32 deviceId, quint32 flags)
{
    Record(QStringLiteral("MciSet"), {Number(deviceId), Hex(flags)});
    return 0;
}

quint32 RecordingLaunchPlatform::MciClose(quint32 deviceId, quint32 flags)
{
    Record(QStringLiteral("MciClose"), {Number(deviceId), Hex(flags)});
    return 0;
}

QStringList RecordingLaunchPlatform::CdDriveLetters() const { return cdLetters; }

}  // namespace orv::platform
