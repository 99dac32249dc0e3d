/*
 * Builds the log page: the "Use log" box and a Remove button share one row in an untitled group
 * box, with three more boxes below them that are created and bound but hidden. Every box goes
 * through one helper that binds it to a preferences key and sets its name and visibility. Remove
 * empties the launch log through the context's files.
 */
#include "dialogs/preferences/PageLog.h"

#include "dialogs/preferences/PreferencesContext.h"
#include "launch/LaunchLog.h"
#include "store/controls/StoreCheckbox.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {

PageLog::PageLog(PreferencesContext& context, StoreBindings& bindings, QWidget* parent)
    : PreferencesPage("tsLog", QStringLiteral("Log"), context, parent)
{
    TAHMControlStore& prefs = context.preferences;
    // shown is false for the three stored-only boxes, which keeps them out of sight even though
    // they still sit in the layout.
    const auto check = [&](const char* name, const char* text, const char* key, bool shown) {
        auto* box = bindings.Check(new TAHMStoreCheckbox(QString::fromUtf8(text)), prefs,
                                   PrefStore::Preferences, key);
        box->setObjectName(QLatin1String(name));
        box->setVisible(shown);
        return box;
    };
    gbLog = new QGroupBox;
    gbLog->setObjectName(QStringLiteral("gbLog"));
    ascLog = check("ascLog", "Use log", pref::Logs, true);
    btnRemove = new QPushButton(QStringLiteral("Remove"));
    btnRemove->setObjectName(QStringLiteral("btnRemove"));
    connect(btnRemove, &QPushButton::clicked, this, &PageLog::btnRemoveClick);
    // Stored for the files' sake; nothing reads them.
    ascShortcut = check("ascShortcut", "Shortcut launching", pref::ShortCutExec, false);
    ascWindows = check("ascWindows", "Windows", pref::Windows, false);
    ascORVTech = check("ascORVTech", "Orvane tech-info", pref::ORV_Tech, false);

    auto* layout = new QVBoxLayout(gbLog);
    auto* top = new QHBoxLayout;
    top->addWidget(ascLog);
    top->addStretch(1);
    top->addWidget(btnRemove);
    layout->addLayout(top);
    for (QWidget* hidden : {static_cast<QWidget*>(ascShortcut), static_cast<QWidget*>(ascWindows),
                            static_cast<QWidget*>(ascORVTech)})
        layout->addWidget(hidden);
    Body()->addWidget(gbLog);
    Body()->addStretch(1);
}

void PageLog::btnRemoveClick()
{
    // Any failure from EmptyLaunchLog is left to Reporting to show, and no page state changes
    // either way.
    Reporting([this] { EmptyLaunchLog(context_.files); });
}

}  // namespace orv
