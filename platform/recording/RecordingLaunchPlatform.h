/*
 * Makes one object privately inherit all six platform sub-interfaces and hand itself out through
 * the LaunchPlatform accessors. Code under test therefore reaches every service through one
 * recorder, and all calls land in one ordered list. The overrides are private, so a test sees only
 * the answer fields, calls(), clearCalls() and onCall. The answer fields are plain members read at
 * call time, so they can be changed between calls.
 */
#pragma once

#include "platform/LaunchPlatform.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace orv::platform {

// Launch services that do nothing but write down each call, in one list for
// all of them, as "Operation(argument, argument, ...)" (numbers of messages
// in hexadecimal), and answer with what a test set up.
class RecordingLaunchPlatform final : public LaunchPlatform,
                                      private ShellPlatform,
                                      private InputPlatform,
                                      private PowerPlatform,
                                      private DesktopPlatform,
                                      private MediaPlayerPlatform,
                                      private CdTrayPlatform {
public:
    RecordingLaunchPlatform();

    // Each accessor returns this object as the requested base. The private bases convert only
    // inside the class, so outside code reaches a service only through these accessors.
    ShellPlatform& shell() override { return *this; }
    InputPlatform& input() override { return *this; }
    PowerPlatform& power() override { return *this; }
    DesktopPlatform& desktop() override { return *this; }
    MediaPlayerPlatform& mediaPlayer() override { return *this; }
    CdTrayPlatform& cdTray() override { return *this; }

    const QStringList& calls() const { return calls_; }
    // Empties only the log; the answers, queued playerAnswers and desktopIconsVisible stay as they
    // are.
    void clearCalls() { calls_.clear(); }
    // Called after each recorded call, with it (to look at files meanwhile).
    std::function<void(const QString& call)> onCall;

    // Answers.
    QHash<QString, QString> shellFolders;
    // The distinct defaults (0x501, 0x502, 0x601; threads 77 and 11) show in the log which answer
    // a caller passed on.
    WindowHandle foregroundWindow = 0x501;
    InputThreadId foregroundThread = 77;
    InputThreadId ownThread = 11;
    bool attachSucceeds = true;
    WindowHandle focusWindow = 0x502;
    // OemKeyScan: this table first; otherwise a–z scan 0x1E plain, A–Z the
    // same with Shift, digits 0x02, anything else kKeyScanNoKey.
    QHash<char32_t, quint32> keyScans;
    // ExitWindowsEx returns this unchanged; left empty, it reports no failure.
    std::optional<SystemFailure> exitFailure;
    WindowHandle desktopIconView = 0x601;
    // ShowWindow flips this and returns its previous value.
    bool desktopIconsVisible = true;
    // kNoWindow by default, so FindPlayerWindow finds no player until one is set.
    WindowHandle playerWindow = kNoWindow;
    QList<qint64> playerAnswers;  // answered in turn, then 0
    // A nonzero value makes MciOpen return it and leave deviceId untouched; with 0 the caller gets
    // mciDeviceId.
    quint32 mciOpenResult = 0;
    quint32 mciDeviceId = 1;
    QStringList cdLetters = {QStringLiteral("D")};

private:
    void Record(const QString& operation, const QStringList& arguments);

    void ShellExecute(OwnerWindow owner, const QString& verb, const QString& file,
                      const QString& parameters, const QString& directory, int show) override;
    void StartCommandLine(const QStringList& words) override;
    void OpenApplet(Applet applet) override;
    void StartScreenSaver() override;
    QString ShellFolder(const QString& valueName) const override;

    WindowHandle GetForegroundWindow() override;
    InputThreadId GetWindowThreadProcessId(WindowHandle window) override;
    InputThreadId GetCurrentThreadId() override;
    bool AttachThreadInput(InputThreadId own, InputThreadId other, bool attach) override;
    WindowHandle GetFocus() override;
    quint32 OemKeyScan(char32_t character) override;
    quint32 MapVirtualKey(quint32 key, quint32 mapType) override;
    void SendMessage(WindowHandle window, quint32 message, quint64 wParam,
                     quint64 lParam) override;

    std::optional<SystemFailure> ExitWindowsEx(quint32 flags, quint32 reason) override;
    void Hibernate() override;

    WindowHandle DesktopIconView() override;
    bool ShowWindow(WindowHandle window, int show) override;

    WindowHandle FindPlayerWindow(const QString& windowClass) override;
    qint64 SendPlayerMessage(WindowHandle player, quint32 message, quint64 wParam,
                             qint64 lParam) override;
    bool ShowPlayerWindow(WindowHandle player, int show) override;

    quint32 MciOpen(const QString& deviceType, const QString& elementName, quint32 flags,
                    quint32& deviceId) override;
    quint32 MciSet(quint32 deviceId, quint32 flags) override;
    quint32 MciClose(quint32 deviceId, quint32 flags) override;
    QStringList CdDriveLetters() const override;

    QStringList calls_;
};

}  // namespace orv::platform
