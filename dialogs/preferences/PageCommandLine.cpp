/*
 * Lays out the CommLine page: width and history-size fields and two check boxes, each bound
 * through bindings to a key of the info-blocks store, in a single form.
 */
#include "dialogs/preferences/PageCommandLine.h"

#include "dialogs/preferences/PreferencesContext.h"
#include "store/controls/StoreCheckbox.h"
#include "store/controls/StoreEdit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace orv {

PageCommandLine::PageCommandLine(PreferencesContext& context, StoreBindings& bindings, QWidget* parent)
    : PreferencesPage("tsCommLine", QStringLiteral("CommLine"), context, parent)
{
    TAHMControlStore& store = context.infoBlocks;
    auto* form = new QFormLayout;
    aseCMdWidth = bindings.Edit(new TAHMStoreEdit, store, PrefStore::InfoBlocks, pref::CLWidth);
    aseCMdWidth->setObjectName(QStringLiteral("aseCMdWidth"));
    form->addRow(FieldLabel(nullptr, QStringLiteral("Width:"), aseCMdWidth), aseCMdWidth);
    aseHistory = bindings.Edit(new TAHMStoreEdit, store, PrefStore::InfoBlocks, pref::CLHistory);
    aseHistory->setObjectName(QStringLiteral("aseHistory"));
    form->addRow(FieldLabel(nullptr, QStringLiteral("Commands history size:"), aseHistory), aseHistory);
    // The note tells the user the field's rule: a history size of 0 turns the history off.
    auto* note = new QLabel(QStringLiteral("enter 0 to disable history"));
    note->setObjectName(QStringLiteral("lblHistoryNote"));
    // An empty label places the note in the field column, directly beneath the history field.
    form->addRow(QString(), note);
    ascAutoAppend = bindings.Check(new TAHMStoreCheckbox(QStringLiteral("Enable autoappend")), store, PrefStore::InfoBlocks, pref::CLappend);
    ascAutoAppend->setObjectName(QStringLiteral("ascAutoAppend"));
    // Check boxes carry their own caption, so they take a whole row without a label.
    form->addRow(ascAutoAppend);
    ascDropDown = bindings.Check(new TAHMStoreCheckbox(QStringLiteral("Enable the autosuggest drop-down list")), store, PrefStore::InfoBlocks, pref::CLdropdown);
    ascDropDown->setObjectName(QStringLiteral("ascDropDown"));
    form->addRow(ascDropDown);
    Body()->addLayout(form);
    Body()->addStretch(1);
}

}  // namespace orv
