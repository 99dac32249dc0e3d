/*
 * Builds the Mode 2 page: two check boxes bound to preferences keys, stacked above a stretch.
 */
#include "dialogs/preferences/PageMode2.h"

#include "dialogs/preferences/PreferencesContext.h"
#include "store/controls/StoreCheckbox.h"

#include <QVBoxLayout>

namespace orv {

PageMode2::PageMode2(PreferencesContext& context, StoreBindings& bindings, QWidget* parent)
    : PreferencesPage("tsMode2", QStringLiteral("Mode 2"), context, parent)
{
    // Only this caption goes through Translated; the "Most usable on right" box keeps its fixed
    // English text.
    scbMode2 = Translated(bindings.Check(new TAHMStoreCheckbox, context.preferences,
                                         PrefStore::Preferences, pref::Mode2),
                          TextRole::Caption,
                          QT_TR_NOOP("Use 'Mode 2' for showing shortcuts (only on Main Panel)"));
    scbMode2->setObjectName(QStringLiteral("scbMode2"));
    // Both boxes sit in the preferences store under their own keys.
    ascUsableRight = bindings.Check(new TAHMStoreCheckbox(QStringLiteral("Most usable on right")),
                                    context.preferences, PrefStore::Preferences, pref::UsableRight);
    ascUsableRight->setObjectName(QStringLiteral("ascUsableRight"));
    Body()->addWidget(scbMode2);
    Body()->addWidget(ascUsableRight);
    Body()->addStretch(1);
}

}  // namespace orv
