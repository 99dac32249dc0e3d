#include "shell/TAHMHotKeyHolder.h"

#include "platform/HotKeyPlatform.h"
#include "platform/VirtualKeys.h"
#include "store/StoreError.h"

#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace orv {

namespace {

const QString kProgramTitle = QStringLiteral("Orvane");

}  // namespace

// ---- TAHMHotKey ----

TAHMHotKey::TAHMHotKey(TAHMHotKeys& collection)
    : collection_(collection), alive_(std::make_shared<bool>(true))
{
    if (platform::HotKeyPlatform* system = Holder().Platform()) {
        // The item's address names its identifier, as unique as the item.
        id_ = system->GlobalAddAtom(
            QString::number(reinterpret_cast<quintptr>(this)));
    }
}

TAHMHotKey::~TAHMHotKey()
{
    *alive_ = false;
    if (globalKey_ != 0)
        SetGlobalKey(0);
    if (id_ != 0)
        Holder().Platform()->DeleteAtom(id_);
}

TAHMHotKeyHolder& TAHMHotKey::Holder() const
{
    return collection_.Owner();
}

void TAHMHotKey::SetGlobalKey(std::uint16_t combination)
{
    if (combination == globalKey_) {
        // A combination refused before (held elsewhere then) is asked for
        // again, so setting it anew, as each pass over the preferences does,
        // takes it once it is free; a held one is not registered twice.
        if (active_ && globalKey_ != 0 && !registered_)
            Register();
        return;
    }
    // The old combination goes before the new one is asked for, so a change
    // never leaves the item answering to both.
    Unregister();
    globalKey_ = combination;
    if (active_ && globalKey_ != 0)
        Register();
}

void TAHMHotKey::SetActive(bool active)
{
    if (active == active_)
        return;
    active_ = active;
    if (active_ && globalKey_ != 0)
        Register();
    else
        Unregister();
}

void TAHMHotKey::Assign(const TAHMHotKey& other)
{
    SetGlobalKey(other.GlobalKey());
    SetActive(other.Active());
    OnKeyDown = other.OnKeyDown;
}

void TAHMHotKey::Register()
{
    platform::HotKeyPlatform* system = Holder().Platform();
    if (system == nullptr || id_ == 0)
        return;
    std::weak_ptr<bool> alive = alive_;
    registered_ = system->RegisterHotKey(
        id_, platform::HotKeySystemModifiers(globalKey_), platform::HotKeyVirtualKey(globalKey_),
        [this, alive] {
            if (auto token = alive.lock(); token && *token)
                Pressed();
        });
    if (registered_)
        Holder().NoticeLimitedSession();
}

void TAHMHotKey::Unregister()
{
    if (!registered_)
        return;
    registered_ = false;
    Holder().Platform()->UnregisterHotKey(id_);
}

void TAHMHotKey::Pressed()
{
    if (!OnKeyDown)
        return;
    // A handler may destroy this item (a rebuild of the hot keys from inside
    // a launch) or the whole holder: work on copies and check before going on.
    const unsigned key = platform::HotKeyVirtualKey(globalKey_);
    const Qt::KeyboardModifiers modifiers = platform::HotKeyQtModifiers(globalKey_);
    const std::weak_ptr<bool> alive = alive_;
    const QPointer<TAHMHotKeyHolder> holder = &Holder();
    try {
        const KeyDownHandler own = OnKeyDown;
        own(*this, key, modifiers);
        const auto token = alive.lock();
        if (token && *token && holder && holder->OnKeyDown) {
            const KeyDownHandler holders = holder->OnKeyDown;
            holders(*this, key, modifiers);
        }
    } catch (const OrvError& error) {
        if (holder)
            holder->ReportError(error.text());
    } catch (const std::exception& error) {
        if (holder)
            holder->ReportError(QString::fromLocal8Bit(error.what()));
    }
}

// ---- TAHMHotKeys ----

TAHMHotKeys::~TAHMHotKeys()
{
    Clear();
}

TAHMHotKey* TAHMHotKeys::Add()
{
    items_.push_back(std::unique_ptr<TAHMHotKey>(new TAHMHotKey(*this)));
    return items_.back().get();
}

void TAHMHotKeys::Clear()
{
    // Items leave the collection one by one, so a handler that looks at the
    // collection while an item dies sees a consistent list.
    while (!items_.empty()) {
        std::unique_ptr<TAHMHotKey> last = std::move(items_.back());
        items_.pop_back();
    }
}

// ---- TAHMHotKeyHolder ----

TAHMHotKeyHolder::TAHMHotKeyHolder(platform::HotKeyPlatform* platform, QObject* owner)
    : QObject(owner), platform_(platform), globalKeys_(new TAHMHotKeys(*this))
{
}

TAHMHotKeyHolder::~TAHMHotKeyHolder()
{
    globalKeys_->Clear();
}

void TAHMHotKeyHolder::SetGlobalKeys(const TAHMHotKeys& source)
{
    if (&source == globalKeys_.get())
        return;
    globalKeys_->Clear();
    for (int i = 0; i < source.Count(); ++i)
        globalKeys_->Add()->Assign(*source.Item(i));
}

void TAHMHotKeyHolder::SetMessages(Messages messages)
{
    messages_ = std::move(messages);
}

QString TAHMHotKeyHolder::LimitedSessionText()
{
    return QStringLiteral(
        "This is a Wayland session: Orvane's global hot keys work only while a window "
        "of an X11 program has the keyboard focus. Presses made in other programs do not "
        "reach Orvane.");
}

void TAHMHotKeyHolder::ReportError(const QString& text) const
{
    if (messages_.error)
        messages_.error(text);
    else
        QMessageBox::critical(nullptr, kProgramTitle, text);
}

void TAHMHotKeyHolder::NoticeLimitedSession()
{
    if (!platform_->TakeLimitedSessionNotice())
        return;
    // Said from the event loop, not in the middle of the caller's work.
    QTimer::singleShot(0, this, [this] {
        if (messages_.notice)
            messages_.notice(LimitedSessionText());
        else
            QMessageBox::information(nullptr, kProgramTitle, LimitedSessionText());
    });
}

}  // namespace orv
