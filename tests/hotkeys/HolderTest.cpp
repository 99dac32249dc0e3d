/*
 * Checks how TAHMHotKeyHolder and its TAHMHotKey items turn combinations into registrations on a
 * hot key platform, using the recording platform to list register and unregister calls and to
 * simulate presses. Most tests build items through AddCounted, which gives each item a handler
 * that counts its presses, then change the combination or active state and compare the recorded
 * events or live registrations. Other tests cover refusal by the platform, unique identifiers,
 * handler order and errors, copying between holders, a holder without a platform, the one-time
 * limited-session notice and the native platform's Wayland check.
 */
#include "platform/HotKeyPlatform.h"
#include "platform/recording/RecordingHotKeyPlatform.h"
#include "platform/x11/NativeHotKeyPlatform.h"
#include "shell/TAHMHotKeyHolder.h"
#include "store/StoreError.h"

#include <QApplication>
#include <QMessageBox>
#include <QSet>
#include <QTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace orv {
namespace {

using platform::kModAlt;
using platform::kModControl;
using platform::kModShift;
using Recording = platform::RecordingHotKeyPlatform;
using Call = Recording::Call;

// Combinations pack modifier bits above the key code. The first test expects kCtrlAltK to register
// as kCtrlAlt with key 'K', which shows 0x4000 is Ctrl and 0x8000 is Alt, so kCtrlAltK is 0xC04B.
constexpr std::uint16_t kCtrlAltK = 0x4000 | 0x8000 | 'K';
constexpr std::uint16_t kCtrlAltL = 0x4000 | 0x8000 | 'L';
// 0x2000 marks Shift: the change test expects kModShift with key 0x74 for this value.
constexpr std::uint16_t kShiftF5 = 0x2000 | 0x74;
// The platform-side modifier mask that a Ctrl+Alt combination is registered with and pressed with.
constexpr unsigned kCtrlAlt = kModControl | kModAlt;

// system_ is declared first, so it is built before holder_ and outlives it; destroying the holder
// unregisters its items through the platform.
class HolderTest : public ::testing::Test {
protected:
    HolderTest()
    {
        // Sends the holder's errors (first function) and notices (second) into lists, so tests can
        // compare what would be shown.
        holder_.SetMessages({[this](const QString& text) { errors_.append(text); },
                             [this](const QString& text) { notices_.append(text); }});
    }

    // An item whose presses are counted in presses_[index].
    TAHMHotKey* AddCounted(std::uint16_t combination)
    {
        TAHMHotKey* item = holder_.GlobalKeys().Add();
        // The n-th AddCounted call counts into presses_[n]. The handler captures the index and not
        // an element reference, because a later push_back may reallocate the vector.
        const int index = int(presses_.size());
        presses_.push_back(0);
        item->OnKeyDown = [this, index](TAHMHotKey&, unsigned, Qt::KeyboardModifiers) {
            ++presses_[std::size_t(index)];
        };
        // The combination is set last, so the item registers at once; new items are active, as the
        // first test's single Register event shows.
        item->SetGlobalKey(combination);
        return item;
    }

    Recording system_;
    TAHMHotKeyHolder holder_{&system_, nullptr};
    std::vector<int> presses_;
    QStringList errors_, notices_;
};

TEST_F(HolderTest, CombinationIsRegisteredOnceAndReleasedAtZero)
{
    TAHMHotKey* item = AddCounted(kCtrlAltK);
    // Setting an unchanged combination again must leave only the Register event made by
    // AddCounted.
    item->SetGlobalKey(kCtrlAltK);
    const std::uint16_t id = item->Identifier();
    EXPECT_EQ(system_.Events(), (QList<Recording::Event>{{Call::Register, id, kCtrlAlt, 'K', true}}))
        << "setting the same combination again registers nothing";
    EXPECT_TRUE(item->Registered());

    // Press returns whether a live registration matched, as the false result after clearing shows.
    EXPECT_TRUE(system_.Press(kCtrlAlt, 'K'));
    EXPECT_EQ(presses_[0], 1);

    // Zero means no combination, so the item's registration is released.
    item->SetGlobalKey(0);
    EXPECT_TRUE(system_.Registrations().isEmpty());
    EXPECT_FALSE(system_.Press(kCtrlAlt, 'K'));
    EXPECT_EQ(presses_[0], 1);
}

TEST_F(HolderTest, ChangeReleasesTheOldCombinationBeforeTheNewOne)
{
    TAHMHotKey* item = AddCounted(kCtrlAltK);
    system_.ClearEvents();
    item->SetGlobalKey(kShiftF5);
    const std::uint16_t id = item->Identifier();
    // The Unregister event carries modifier 0 and the old key 'K', and it comes before the
    // Register of the new pair, so the old pair is released before the new one is taken.
    EXPECT_EQ(system_.Events(), (QList<Recording::Event>{{Call::Unregister, id, 0, 'K', true},
                                                         {Call::Register, id, kModShift, 0x74, true}}));
    EXPECT_FALSE(system_.Press(kCtrlAlt, 'K'));
    EXPECT_TRUE(system_.Press(kModShift, 0x74));
    EXPECT_EQ(presses_[0], 1);
}

TEST_F(HolderTest, ActiveDecidesWhetherTheCombinationIsRegistered)
{
    TAHMHotKey* item = AddCounted(kCtrlAltK);
    // Deactivating unregisters at once. A combination set while inactive is only stored and is
    // registered when the item becomes active again.
    item->SetActive(false);
    EXPECT_TRUE(system_.Registrations().isEmpty());
    item->SetGlobalKey(kCtrlAltL);  // stored, not registered while inactive
    EXPECT_TRUE(system_.Registrations().isEmpty());
    item->SetActive(true);
    EXPECT_EQ(system_.Registrations(),
              (QList<Recording::Registration>{{item->Identifier(), kCtrlAlt, 'L'}}));
}

TEST_F(HolderTest, CombinationTakenElsewhereNeverFires)
{
    // Makes the recording platform reject this pair, as if another program held it.
    system_.Refuse(kCtrlAlt, 'K');
    TAHMHotKey* refused = AddCounted(kCtrlAltK);
    EXPECT_FALSE(refused->Registered());
    EXPECT_FALSE(system_.Press(kCtrlAlt, 'K'));

    // The same combination twice: the first item holds it, the second never fires.
    TAHMHotKey* first = AddCounted(kCtrlAltL);
    // Inside one holder the first item to ask for a pair holds it. Indices 1 and 2 of presses_
    // belong to first and second.
    TAHMHotKey* second = AddCounted(kCtrlAltL);
    EXPECT_TRUE(first->Registered());
    EXPECT_FALSE(second->Registered());
    system_.Press(kCtrlAlt, 'L');
    EXPECT_EQ(presses_, (std::vector<int>{0, 1, 0}));

    // Releasing the refused item must not release what another item holds.
    second->SetGlobalKey(0);
    // After the refused item lets go, first must still fire, so presses_[1] reaches 2.
    system_.Press(kCtrlAlt, 'L');
    EXPECT_EQ(presses_, (std::vector<int>{0, 2, 0}));
}

TEST_F(HolderTest, RefusedCombinationSetAgainIsTakenOnceFree)
{
    // The menu hot key moved from a shortcut: at first the shortcut's item
    // still holds it; the next pass over the preferences sets it again.
    TAHMHotKey* shortcut = AddCounted(kCtrlAltK);
    TAHMHotKey* menu = AddCounted(kCtrlAltK);
    ASSERT_FALSE(menu->Registered());
    // Setting an unchanged combination that is not held retries the registration, which still
    // fails here.
    menu->SetGlobalKey(kCtrlAltK);
    EXPECT_FALSE(menu->Registered()) << "still held by the shortcut";

    shortcut->SetGlobalKey(0);
    // Once the shortcut's item has let go, the same call succeeds.
    menu->SetGlobalKey(kCtrlAltK);
    EXPECT_TRUE(menu->Registered());
    EXPECT_TRUE(system_.Press(kCtrlAlt, 'K'));
    EXPECT_EQ(presses_, (std::vector<int>{0, 1}));

    system_.ClearEvents();
    menu->SetGlobalKey(kCtrlAltK);
    EXPECT_TRUE(system_.Events().isEmpty()) << "a held combination is not registered twice";
    // With the item inactive, even the retry path must not register.
    menu->SetActive(false);
    menu->SetGlobalKey(kCtrlAltK);
    EXPECT_TRUE(system_.Registrations().isEmpty()) << "an inactive item registers nothing";
}

TEST_F(HolderTest, ClearAndDestructionEndEveryRegistration)
{
    AddCounted(kCtrlAltK);
    AddCounted(kCtrlAltL);
    // A zero combination adds an item without a registration, so three items give two
    // registrations.
    AddCounted(0);
    ASSERT_EQ(system_.Registrations().size(), 2);
    // Clear removes the items and releases every registration they held.
    holder_.GlobalKeys().Clear();
    EXPECT_EQ(holder_.GlobalKeys().Count(), 0);
    EXPECT_TRUE(system_.Registrations().isEmpty());

    {
        // This holder is destroyed at the end of the block, which must release its item's
        // Shift+F5.
        TAHMHotKeyHolder other(&system_, nullptr);
        other.GlobalKeys().Add()->SetGlobalKey(kShiftF5);
        EXPECT_EQ(system_.Registrations().size(), 1);
    }
    EXPECT_TRUE(system_.Registrations().isEmpty());
}

TEST_F(HolderTest, IdentifiersAreUniqueAmongLiveItems)
{
    // Items of two holders on the same platform must get 100 distinct identifiers, each at or
    // above 0xC000.
    TAHMHotKeyHolder other(&system_, nullptr);
    QSet<std::uint16_t> ids;
    for (int i = 0; i < 50; ++i) {
        ids.insert(holder_.GlobalKeys().Add()->Identifier());
        ids.insert(other.GlobalKeys().Add()->Identifier());
    }
    EXPECT_EQ(ids.size(), 100);
    for (const std::uint16_t id : ids)
        EXPECT_GE(id, 0xC000);
}

TEST_F(HolderTest, HandlersGetKeyAndModifiersItemsFirstThenTheHolder)
{
    QStringList calls;
    TAHMHotKey* item = holder_.GlobalKeys().Add();
    // The item handler receives the item itself, the bare virtual key and the modifiers as Qt
    // flags, taken apart from the stored Shift+F5.
    item->OnKeyDown = [&](TAHMHotKey& pressed, unsigned key, Qt::KeyboardModifiers modifiers) {
        EXPECT_EQ(&pressed, item);
        EXPECT_EQ(key, 0x74u);
        EXPECT_EQ(modifiers, Qt::ShiftModifier);
        calls << QStringLiteral("item");
    };
    item->SetGlobalKey(kShiftF5);
    holder_.OnKeyDown = [&](TAHMHotKey&, unsigned, Qt::KeyboardModifiers) {
        calls << QStringLiteral("holder");
    };
    TAHMHotKey* silent = holder_.GlobalKeys().Add();
    silent->SetGlobalKey(kCtrlAltK);

    system_.Press(kModShift, 0x74);
    system_.Press(kCtrlAlt, 'K');  // no handler of its own: the holder's is not called either
    // The holder's handler runs after an item's own handler, and only for an item that has one.
    EXPECT_EQ(calls, (QStringList{QStringLiteral("item"), QStringLiteral("holder")}));
}

TEST_F(HolderTest, HandlerErrorsAreShownAndTheNextPressWorks)
{
    int calls = 0;
    TAHMHotKey* item = holder_.GlobalKeys().Add();
    item->OnKeyDown = [&](TAHMHotKey&, unsigned, Qt::KeyboardModifiers) {
        ++calls;
        if (calls == 1)
            throw OrvError(QStringLiteral("Unable to write to /tmp/orv.log"));
        if (calls == 2)
            throw std::runtime_error("no such file");
    };
    item->SetGlobalKey(kCtrlAltK);
    holder_.OnKeyDown = [](TAHMHotKey&, unsigned, Qt::KeyboardModifiers) {};

    for (int i = 0; i < 3; ++i)
        EXPECT_NO_THROW(system_.Press(kCtrlAlt, 'K'));
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(errors_, (QStringList{QStringLiteral("Unable to write to /tmp/orv.log"),
                                    QStringLiteral("no such file")}));
}

TEST_F(HolderTest, HandlerMayRemoveItsOwnItem)
{
    // A launch from a hot key can rebuild the hot keys while it runs.
    bool holderCalled = false;
    TAHMHotKey* item = holder_.GlobalKeys().Add();
    item->OnKeyDown = [this](TAHMHotKey&, unsigned, Qt::KeyboardModifiers) {
        // Clearing destroys the item whose handler is still running. The holder must then skip its
        // own handler and still report the thrown error.
        holder_.GlobalKeys().Clear();
        throw OrvError(QStringLiteral("failed after the rebuild"));
    };
    holder_.OnKeyDown = [&](TAHMHotKey&, unsigned, Qt::KeyboardModifiers) { holderCalled = true; };
    item->SetGlobalKey(kCtrlAltK);

    system_.Press(kCtrlAlt, 'K');
    EXPECT_FALSE(holderCalled);
    EXPECT_EQ(errors_, QStringList{QStringLiteral("failed after the rebuild")});
    EXPECT_TRUE(system_.Registrations().isEmpty());
}

TEST_F(HolderTest, AssignAndCollectionCopyTakeCombinationActiveAndHandler)
{
    TAHMHotKey* source = AddCounted(kCtrlAltK);
    // The source is inactive, so the copy must take the inactive flag along with the combination.
    source->SetActive(false);
    AddCounted(kShiftF5);

    TAHMHotKeyHolder copy(&system_, nullptr);
    copy.GlobalKeys().Add()->SetGlobalKey(kCtrlAltL);
    // SetGlobalKeys replaces the copy's items, dropping its Ctrl+Alt+L item, with items that carry
    // each source item's combination, active flag and handler.
    copy.SetGlobalKeys(holder_.GlobalKeys());
    ASSERT_EQ(copy.GlobalKeys().Count(), 2);
    EXPECT_EQ(copy.GlobalKeys().Item(0)->GlobalKey(), kCtrlAltK);
    EXPECT_FALSE(copy.GlobalKeys().Item(0)->Active());
    EXPECT_EQ(copy.GlobalKeys().Item(1)->GlobalKey(), kShiftF5);
    EXPECT_FALSE(system_.Press(kCtrlAlt, 'L')) << "the copy's old item is gone";

    holder_.GlobalKeys().Clear();  // the original let go of Shift+F5: the copy takes it
    // Setting 0 and then Shift+F5 again makes the copy's item try the pair afresh now that the
    // original no longer holds it.
    copy.GlobalKeys().Item(1)->SetGlobalKey(0);
    copy.GlobalKeys().Item(1)->SetGlobalKey(kShiftF5);
    system_.Press(kModShift, 0x74);
    // presses_[1] counts for the original's second AddCounted item, so this press reached that
    // item's handler through the copy.
    EXPECT_EQ(presses_[1], 1) << "the copy calls the same handler";
}

TEST_F(HolderTest, WithoutAPlatformItemsKeepTheirCombination)
{
    // With no platform the holder stores combinations but never registers, and Clear must still
    // work.
    TAHMHotKeyHolder none(nullptr, nullptr);
    TAHMHotKey* item = none.GlobalKeys().Add();
    item->SetGlobalKey(kCtrlAltK);
    EXPECT_EQ(item->GlobalKey(), kCtrlAltK);
    EXPECT_FALSE(item->Registered());
    none.GlobalKeys().Clear();
}

TEST(LimitedSession, UserIsToldOnceWhenTheFirstHotKeyIsRegistered)
{
    // XClientsOnly availability makes the holder owe the user a notice about the limited session.
    Recording system(Recording::Availability::XClientsOnly);
    QStringList notices;
    TAHMHotKeyHolder first(&system, nullptr), second(&system, nullptr);
    for (TAHMHotKeyHolder* holder : {&first, &second})
        holder->SetMessages({{}, [&](const QString& text) { notices << text; }});

    // An item without a combination registers nothing, so no notice is due.
    first.GlobalKeys().Add();  // no combination: nothing to say yet
    QTest::qWait(20);
    EXPECT_TRUE(notices.isEmpty());

    first.GlobalKeys().Add()->SetGlobalKey(kCtrlAltK);
    second.GlobalKeys().Add()->SetGlobalKey(kCtrlAltL);
    EXPECT_TRUE(notices.isEmpty()) << "said from the event loop, not inside the registration";
    // qWait runs the event loop, which delivers the queued notice. Registrations from two holders
    // still produce exactly one notice.
    QTest::qWait(20);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].contains(QStringLiteral("Wayland")));
}

TEST(LimitedSession, NoticeIsAnInformationBoxWhenOnlyErrorsAreRouted)
{
    // As the bar sets it up: its error reporter for handler failures, the
    // holder's own box for the notice.
    Recording system(Recording::Availability::XClientsOnly);
    QStringList errors;
    TAHMHotKeyHolder holder(&system, nullptr);
    // The notice function is empty, so the holder shows its own information box instead.
    holder.SetMessages({[&](const QString& text) { errors << text; }, {}});

    struct Shown {
        QMessageBox::Icon icon;
        QString title, text;
    };
    QList<Shown> shown;
    // Every 10 ms the timer looks for an active modal message box, records its icon, title and
    // text, and closes it, so the box does not block the test.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown.append({box->icon(), box->windowTitle(), box->text()});
            box->done(QMessageBox::Ok);
        }
    });
    closer.start(10);
    holder.GlobalKeys().Add()->SetGlobalKey(kCtrlAltK);
    holder.GlobalKeys().Add()->SetGlobalKey(kCtrlAltL);
    // 200 ms leaves room for the queued notice and for several timer ticks.
    QTest::qWait(200);

    ASSERT_EQ(shown.size(), 1) << "said once";
    EXPECT_EQ(shown[0].icon, QMessageBox::Information);
    EXPECT_EQ(shown[0].title, QStringLiteral("Orvane"));
    EXPECT_EQ(shown[0].text, TAHMHotKeyHolder::LimitedSessionText());
    EXPECT_TRUE(errors.isEmpty()) << "the notice is not an error";
}

TEST(NativeHotKeys, NoneWithoutX11)
{
    // The native platform is created only with an X11 connection, so the factory returns nullptr
    // here.
    EXPECT_EQ(platform::CreateNativeHotKeyPlatform(), nullptr);  // offscreen
}

TEST(NativeHotKeys, WaylandSessionIsRecognised)
{
    // Both variables are saved and restored because IsWaylandSession reads the process
    // environment, which every other test in the process shares.
    const QByteArray savedType = qgetenv("XDG_SESSION_TYPE");
    const QByteArray savedDisplay = qgetenv("WAYLAND_DISPLAY");
    struct Case {
        const char* sessionType;
        const char* waylandDisplay;
        bool wayland;
    };
    // The cases show the session type is matched without regard to case, and that a non-empty
    // WAYLAND_DISPLAY decides even when the type is tty.
    for (const Case& c : {Case{"x11", "", false}, Case{"", "", false}, Case{"wayland", "", true},
                          Case{"Wayland", "", true}, Case{"tty", "wayland-0", true}}) {
        qputenv("XDG_SESSION_TYPE", c.sessionType);
        qputenv("WAYLAND_DISPLAY", c.waylandDisplay);
        EXPECT_EQ(platform::IsWaylandSession(), c.wayland) << c.sessionType << "/" << c.waylandDisplay;
    }
    qputenv("XDG_SESSION_TYPE", savedType);
    qputenv("WAYLAND_DISPLAY", savedDisplay);
}

}  // namespace
}  // namespace orv
