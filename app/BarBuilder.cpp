/*
 * Fills the group and shortcut toolbars from the base file. Each button gets its visibility, hint
 * and accessible texts. Unless it is a separator, it also gets an image, which is appended to the
 * shared image list; the button keeps that image's index. The group bar ends with a disabled
 * spacer and a separator, both numbered 0. The shortcut bar follows number order, or ModeTwoOrder
 * over each shortcut's LAUNCHED text. Counts read from the file are clamped to the model's limits
 * before any loop uses them.
 */
#include "app/BarBuilder.h"

#include "app/BarImageSource.h"
#include "app/BarToolBar.h"
#include "app/ImageList.h"
#include "app/ModeTwoOrder.h"

#include <algorithm>
#include <exception>

namespace orv {

namespace {
const QString kSeparatorType = QStringLiteral("SEPARATOR");
const QString kFileType = QStringLiteral("FILE");

const QString kSeparatorName = QStringLiteral("Separator");

// What a shortcut does, for a screen reader.
QString ShortcutDescription(const IniAccess& base, OrvNumber group, OrvNumber shortcut,
                            const QString& type)
{
    const auto value = [&](const char* key) {
        return ReadShortcutString(base, group, shortcut, QString::fromLatin1(key), QString());
    };
    // FILE and DIR shortcuts are both described by the FILE key's value.
    if (type == kFileType || type == u"DIR")
        return QStringLiteral("Opens %1").arg(value("FILE"));
    if (type == u"URL")
        return QStringLiteral("Opens %1").arg(value("URL"));
    if (type == u"MAIL")
        return QStringLiteral("Writes a mail to %1").arg(value("MAILTO"));
    if (type == u"TEXTSEND")
        return QStringLiteral("Types a text");
    if (type == u"COMMAND")
        return QStringLiteral("Command %1").arg(value("COMMAND"));
    // Reached for any type not listed above; separators never get here, because AddShortcutButton
    // skips the call for them.
    return QStringLiteral("Launches nothing");
}

// Counts beyond the signed 8-bit numbering are outside the data model.
int Bounded(int count, int limit) { return std::clamp(count, 0, limit); }

void AddShortcutButton(BarToolBar& toolbar, const BarBuildSources& sources, OrvNumber group,
                       OrvNumber shortcut)
{
    const IniAccess& base = sources.base;
    const bool visible = ReadShortcutBool(base, group, shortcut, QStringLiteral("VISIBLE"), true);
    const QString name = ReadShortcutString(base, group, shortcut, QStringLiteral("NAME"), QString());
    // A shortcut with no TYPE is treated as a FILE shortcut.
    const QString type = ReadShortcutString(base, group, shortcut, QStringLiteral("TYPE"), kFileType);
    // Only FILE shortcuts read their path, and only the hint uses it.
    const QString file = type == kFileType
                             ? ReadShortcutString(base, group, shortcut, QStringLiteral("FILE"), QString())
                             : QString();
    const bool separator = type == kSeparatorType;

    // The button is given the shortcut's number, not its position in order, so mode-two ordering
    // does not change which shortcut it carries.
    BarButton* button = toolbar.AddButton(
        separator ? BarButton::Style::Separator : BarButton::Style::Normal, shortcut);
    button->setVisible(visible);
    button->SetHint(ShortcutHint(name, type, file), toolbar.ShowHints());
    if (separator) {
        button->SetAccessibleTexts(kSeparatorName, QString());
    } else {
        // An unnamed shortcut is announced by its number, for example "Shortcut 3".
        button->SetAccessibleTexts(
            name.isEmpty() ? QStringLiteral("Shortcut %1").arg(shortcut) : name,
            ShortcutDescription(base, group, shortcut, type));
    }
    if (!separator) {
        // An exception from ShortcutImage is not caught here, so it leaves BuildShortcutBar with
        // the buttons added so far; a group image failure is caught instead.
        const int index = sources.imageList.Add(sources.images.ShortcutImage(group, shortcut));
        button->SetImage(index, sources.imageList.At(index));
    }
}
}  // namespace

QString ShortcutHint(const QString& name, const QString& type, const QString& file)
{
    // For example, name "Editor", type FILE and file "/usr/bin/ed" give "Editor\r\n/usr/bin/ed";
    // every other type gives the name alone.
    return type == kFileType ? name + QStringLiteral("\r\n") + file : name;
}

void BuildGroupBar(BarToolBar& tbOrv, const BarBuildSources& sources)
{
    // Cleared first so that a rebuild starts from an empty bar instead of appending to the old
    // buttons.
    tbOrv.ClearButtons();
    const IniAccess& base = sources.base;
    const int groups = Bounded(GroupCount(base), kMaxGroups);
    for (int n = 1; n <= groups; ++n) {
        const auto group = static_cast<OrvNumber>(n);
        const bool visible = ReadGroupBool(base, group, QStringLiteral("GROUPVISIBLE"), true);
        const QString name = ReadGroupString(base, group, QStringLiteral("GROUPNAME"), QString());
        // A missing GROUPTYPE counts as NORMAL; only the exact text SEPARATOR makes a separator.
        const bool separator =
            ReadGroupString(base, group, QStringLiteral("GROUPTYPE"), QStringLiteral("NORMAL")) ==
            kSeparatorType;

        BarButton* button = tbOrv.AddButton(
            separator ? BarButton::Style::Separator : BarButton::Style::Normal, n);
        button->setVisible(visible);
        button->SetHint(name, tbOrv.ShowHints());
        if (separator) {
            button->SetAccessibleTexts(kSeparatorName, QString());
            continue;
        }
        button->SetAccessibleTexts(name.isEmpty() ? QStringLiteral("Group %1").arg(n) : name,
                                   QStringLiteral("Group: shows its shortcuts on the bar"));
        try {
            // GroupImage runs before Add, so when it throws nothing is added to the list and the
            // button keeps no image.
            const int index = sources.imageList.Add(sources.images.GroupImage(group));
            button->SetImage(index, sources.imageList.At(index));
        } catch (const std::exception&) {
            // A group whose image cannot be made keeps its button, imageless.
        }
    }

    // Number 0 sets these two apart from the groups, which are numbered from 1.
    BarButton* spacer = tbOrv.AddButton(BarButton::Style::Normal, 0);
    spacer->setEnabled(false);
    spacer->setVisible(true);
    spacer->SetAccessibleTexts(kSeparatorName, QString());
    BarButton* separator = tbOrv.AddButton(BarButton::Style::Separator, 0);
    separator->setVisible(true);
    separator->SetAccessibleTexts(kSeparatorName, QString());
}

void BuildShortcutBar(BarToolBar& tbShortCuts, const BarBuildSources& sources, OrvNumber group,
                      bool mode2, bool usableRight)
{
    tbShortCuts.ClearButtons();
    // A negative count clamps to 0 and leaves the bar empty; a count above kMaxShortcuts is cut to
    // it.
    const int count = Bounded(ShortcutCount(sources.base, group, 0), kMaxShortcuts);

    QList<OrvNumber> order;
    order.reserve(count);
    if (mode2) {
        QList<LaunchCountEntry> counts;
        counts.reserve(count);
        for (int m = 1; m <= count; ++m) {
            const auto shortcut = static_cast<OrvNumber>(m);
            // LAUNCHED is passed on as text, "0" when missing; ModeTwoOrder decides how the texts
            // compare.
            counts.append({shortcut, ReadShortcutString(sources.base, group, shortcut,
                                                        QStringLiteral("LAUNCHED"),
                                                        QStringLiteral("0"))});
        }
        // usableRight matters only to ModeTwoOrder; number order ignores it.
        order = ModeTwoOrder(counts, usableRight);
    } else {
        for (int m = 1; m <= count; ++m)
            order.append(static_cast<OrvNumber>(m));
    }

    // std::as_const keeps the range loop from detaching the list's shared data.
    for (const OrvNumber shortcut : std::as_const(order))
        AddShortcutButton(tbShortCuts, sources, group, shortcut);
}

}  // namespace orv
