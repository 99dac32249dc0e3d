#include "infoblocks/InfoBlockStrip.h"

#include "infoblocks/InfoBlockTexts.h"
#include "platform/HostInfo.h"
#include "platform/KeyboardPlatform.h"
#include "store/ControlStore.h"
#include "store/PreferenceKeys.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTime>

#include <thread>

namespace orv {

namespace {
constexpr int kInfoBlocksIntervalMs = 500;
constexpr int kHostNameIntervalMs = 10000;
// The history keeps this many commands when "CLHistory" is absent.
constexpr int kDefaultHistorySize = 5;
constexpr int kStripHeight = 31;

QString Key(const char* key) { return QString::fromLatin1(key); }
}  // namespace

InfoBlockStrip::InfoBlockStrip(Context context, QWidget* parent)
    : QWidget(parent), context_(std::move(context))
{
    setObjectName(QStringLiteral("tbInfoBlock"));
    if (!context_.lookUpAddress)
        context_.lookUpAddress = platform::LookUpOutwardIPv4;
    if (!context_.millisecondsSinceBoot)
        context_.millisecondsSinceBoot = platform::MillisecondsSinceBoot;
    if (!context_.computerName)
        context_.computerName = platform::ComputerName;

    // As high as the bar's strip leaves room for, whatever the blocks'
    // own heights.
    setFixedHeight(kStripHeight);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);

    tmrInfoBlocks.setInterval(kInfoBlocksIntervalMs);
    // Kept in step with the turn of the second, so the uptime and the clock
    // change in one pass of the event loop and the bar repaints once.
    tmrInfoBlocks.setTimerType(Qt::PreciseTimer);
    connect(&tmrInfoBlocks, &QTimer::timeout, this, &InfoBlockStrip::tmrInfoBlocksTimer);
    phase_.setSingleShot(true);
    phase_.setTimerType(Qt::PreciseTimer);
    connect(&phase_, &QTimer::timeout, this, [this] {
        tmrInfoBlocks.start();
        tmrInfoBlocksTimer();
    });
    tmrHostName.setInterval(kHostNameIntervalMs);
    connect(&tmrHostName, &QTimer::timeout, this, &InfoBlockStrip::tmrHostNameTimer);
    Layout();
}

InfoBlockStrip::~InfoBlockStrip() = default;

bool InfoBlockStrip::Shown(const QWidget* block) { return block && !block->isHidden(); }

// A block is made the first time it is shown, so a bar without blocks
// carries none of them.
QWidget* InfoBlockStrip::MakeBlock(InfoBlock block)
{
    if (QWidget* made = Block(block))
        return made;
    QWidget* made = nullptr;
    switch (block) {
    case InfoBlock::Calculator:
        made = jceCalculator = new CalculatorBlock(this);
        // The two fields that take typing: a click there lends the bar the
        // keyboard, and finishing gives it back.
        jceCalculator->Edit()->installEventFilter(this);
        break;
    case InfoBlock::CommandLine: {
        const TAHMControlStore* store = context_.store;
        made = acbCL = new CommandLineBlock(
            {context_.shell, context_.historyFile,
             [store] {
                 return store ? store->ReadInteger(Key(pref::CLHistory), kDefaultHistorySize)
                              : kDefaultHistorySize;
             },
             context_.reportError},
            this);
        acbCL->lineEdit()->installEventFilter(this);
        connect(acbCL, &CommandLineBlock::finished, this, &InfoBlockStrip::GiveKeyboardBack);
        break;
    }
    case InfoBlock::KeyState:
        made = pnlKeyState = new KeyStateBlock(this);
        // Lights that follow the keyboard's own events need no reading at
        // each tick (the tick still reads them where they cannot be followed).
        if (context_.keyboard)
            context_.keyboard->WatchLockKeys([this] {
                if (Shown(pnlKeyState))
                    pnlKeyState->SetLocks(context_.keyboard->LockKeys());
            });
        break;
    case InfoBlock::Clock:
        made = dxfClock = new ClockBlock(this);
        break;
    case InfoBlock::Uptime:
        made = pnlUptime = new UptimeBlock(this);
        break;
    case InfoBlock::HostName:
        made = pnlHostname = new HostNameBlock(this);
        break;
    }
    made->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // In the order of the blocks, whichever were made before.
    int index = 0;
    for (int b = 1; b < int(block); ++b)
        index += Block(InfoBlock(b)) ? 1 : 0;
    static_cast<QHBoxLayout*>(layout())->insertWidget(index, made);
    return made;
}

QWidget* InfoBlockStrip::Block(InfoBlock block) const
{
    switch (block) {
    case InfoBlock::Calculator: return jceCalculator;
    case InfoBlock::CommandLine: return acbCL;
    case InfoBlock::KeyState: return pnlKeyState;
    case InfoBlock::Clock: return dxfClock;
    case InfoBlock::Uptime: return pnlUptime;
    case InfoBlock::HostName: return pnlHostname;
    }
    return nullptr;
}

void InfoBlockStrip::Configure(InfoBlock block, bool active, const InfoBlockSettings& settings)
{
    if (!active) {
        if (QWidget* widget = Block(block))
            widget->hide();
        UpdateTimers();
        return;
    }
    QWidget* widget = MakeBlock(block);
    widget->setFixedWidth(qMax(0, settings.width));
    switch (block) {
    case InfoBlock::Calculator:
        jceCalculator->Configure(settings.round, settings.roundValue);
        break;
    case InfoBlock::CommandLine:
        acbCL->Configure(settings.historyRows, settings.append, settings.dropDown);
        break;
    case InfoBlock::Clock:
        dxfClock->SetStyleName(settings.clockStyle);
        break;
    case InfoBlock::Uptime:
        uptimePrefix_ = context_.store ? context_.store->ReadString(Key(pref::UPText), {}) : QString();
        break;
    case InfoBlock::KeyState:
    case InfoBlock::HostName:
        break;
    }
    widget->show();
    UpdateTimers();
    if (block == InfoBlock::HostName) {
        tmrHostName.start();  // the next refresh a full interval from now
        tmrHostNameTimer();
    } else if (block == InfoBlock::KeyState || block == InfoBlock::Uptime) {
        tmrInfoBlocksTimer();
    }
}

void InfoBlockStrip::Layout()
{
    layout()->invalidate();
    layout()->activate();
    adjustSize();
    updateGeometry();
}

void InfoBlockStrip::UpdateTimers()
{
    const bool ticking = Shown(pnlKeyState) || Shown(pnlUptime);
    if (ticking && !tmrInfoBlocks.isActive() && !phase_.isActive()) {
        phase_.start(1000 - QTime::currentTime().msec() + 5);
    } else if (!ticking) {
        tmrInfoBlocks.stop();
        phase_.stop();
    }
    if (!Shown(pnlHostname))
        tmrHostName.stop();
    else if (!tmrHostName.isActive())
        tmrHostName.start();
}

void InfoBlockStrip::LoadCommandHistory()
{
    if (!Shown(acbCL))
        return;
    try {
        acbCL->LoadCommandHistory();
    } catch (const std::exception& error) {
        if (context_.reportError)
            context_.reportError(QString::fromStdString(error.what()));
    }
}

void InfoBlockStrip::tmrInfoBlocksTimer()
{
    if (Shown(pnlKeyState) && context_.keyboard)
        pnlKeyState->SetLocks(context_.keyboard->LockKeys());
    if (Shown(pnlUptime))
        pnlUptime->SetText(UptimeText(uptimePrefix_, context_.millisecondsSinceBoot(), QLocale()));
}

void InfoBlockStrip::tmrHostNameTimer()
{
    if (!Shown(pnlHostname))
        return;
    if (!context_.store || !context_.store->ReadBool(Key(pref::HNIP), false)) {
        ShowHostText({});
        return;
    }
    // The name service may take seconds: it answers on a thread of its own,
    // one question at a time, and the text follows when it has.
    if (lookupInFlight_)
        return;
    lookupInFlight_ = true;
    const QPointer<InfoBlockStrip> strip(this);
    std::thread([strip, lookUp = context_.lookUpAddress, host = context_.computerName()] {
        const QString address = lookUp(host);
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, [strip, address] {
                if (strip) {
                    strip->lookupInFlight_ = false;
                    strip->ShowHostText(address);
                }
            }, Qt::QueuedConnection);
    }).detach();
}

void InfoBlockStrip::ShowHostText(const QString& address)
{
    if (!Shown(pnlHostname) || !context_.store)
        return;
    const TAHMControlStore& store = *context_.store;
    pnlHostname->SetText(HostText({store.ReadBool(Key(pref::HNHost), false),
                                   store.ReadBool(Key(pref::HNUser), false),
                                   store.ReadBool(Key(pref::HNIP), false),
                                   context_.computerName(), context_.userName, address}));
}

bool InfoBlockStrip::eventFilter(QObject* watched, QEvent* event)
{
    const bool calculator = jceCalculator && watched == jceCalculator->Edit();
    const bool field = calculator || (acbCL && watched == acbCL->lineEdit());
    if (field && event->type() == QEvent::MouseButtonPress)
        TakeKeyboard();
    if (calculator && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            jceCalculator->SetValue(jceCalculator->Value());  // rounded as set
            GiveKeyboardBack();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void InfoBlockStrip::TakeKeyboard()
{
    if (!context_.keyboard)
        return;
    // A second click while the bar already types finds no other window
    // active and keeps the one to return to.
    if (const platform::WindowHandle active = context_.keyboard->ActiveWindow();
        active != platform::kNoWindow)
        returnWindow_ = active;
    context_.keyboard->TakeKeyboard(window());
}

void InfoBlockStrip::GiveKeyboardBack()
{
    if (QWidget* focused = window()->focusWidget())
        focused->clearFocus();
    if (!context_.keyboard)
        return;
    context_.keyboard->ActivateWindow(returnWindow_);
    returnWindow_ = platform::kNoWindow;
}

}  // namespace orv
