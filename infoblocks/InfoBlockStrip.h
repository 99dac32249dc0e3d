#pragma once

#include "infoblocks/CalculatorBlock.h"
#include "infoblocks/ClockBlock.h"
#include "infoblocks/CommandLineBlock.h"
#include "infoblocks/InfoBlockSettings.h"
#include "infoblocks/LabelBlocks.h"
#include "store/InfoBlockActivation.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace orv {

class TAHMControlStore;

namespace platform {
class KeyboardPlatform;
class ShellPlatform;
}  // namespace platform

// tbInfoBlock: the six info blocks at the right end of the bar, left to
// right calculator, command line, lock keys, clock, uptime, host name; a
// hidden block takes no room, and one never shown does not exist. Two timers drive them: tmrInfoBlocks (500 ms:
// lock lights and uptime) and tmrHostName (10 s). A timer runs only while a
// block it serves is shown, and a block repaints only when what it shows
// changed, so a bar without blocks costs nothing.
class InfoBlockStrip final : public QWidget {
    Q_OBJECT
public:
    struct Context {
        const TAHMControlStore* store = nullptr;  // orv_ib_cfg_<user>.dat
        platform::KeyboardPlatform* keyboard = nullptr;
        platform::ShellPlatform* shell = nullptr;
        QString userName;
        QString historyFile;  // orv_elist_<user>.dat
        std::function<void(const QString&)> reportError;
        // The host-name lookup; the default resolves this machine.
        std::function<QString(const QString& host)> lookUpAddress;
        std::function<qint64()> millisecondsSinceBoot;
        std::function<QString()> computerName;
    };
    explicit InfoBlockStrip(Context context, QWidget* parent = nullptr);
    ~InfoBlockStrip() override;

    // The info-block step of ApplyPreferences for one block.
    void Configure(InfoBlock block, bool active, const InfoBlockSettings& settings);
    // Lays the strip out again after the blocks were configured.
    void Layout();
    void LoadCommandHistory();

    void tmrInfoBlocksTimer();
    void tmrHostNameTimer();
    bool LookupInFlight() const { return lookupInFlight_; }

    // Each block exists from the first time it is shown; null before.
    CalculatorBlock* jceCalculator = nullptr;
    CommandLineBlock* acbCL = nullptr;
    KeyStateBlock* pnlKeyState = nullptr;
    ClockBlock* dxfClock = nullptr;
    UptimeBlock* pnlUptime = nullptr;
    HostNameBlock* pnlHostname = nullptr;
    QWidget* Block(InfoBlock block) const;
    static bool Shown(const QWidget* block);
    QTimer tmrInfoBlocks;
    QTimer tmrHostName;
    // Until tmrInfoBlocks starts: a wait for the turn of the second.
    bool InfoBlocksTicking() const { return tmrInfoBlocks.isActive() || phase_.isActive(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* MakeBlock(InfoBlock block);
    void UpdateTimers();
    void ShowHostText(const QString& address);
    void TakeKeyboard();
    void GiveKeyboardBack();

    Context context_;
    QTimer phase_;
    QString uptimePrefix_;
    bool lookupInFlight_ = false;
    quint64 returnWindow_ = 0;
};

}  // namespace orv
