/*
 * Implements the store bindings and the base page. Binding a control gives it its key's design
 * value at once and queues its Loaded call, so LoadAll later reads every stored value in binding
 * order and then forgets the queue. Each page lays out a bold heading over a body layout and keeps
 * the heading equal to its window title, which the language code sets. The opacity track bar and
 * Reporting share the rule that an OrvError from the store is reported rather than thrown further.
 */
#include "dialogs/preferences/PreferencesPage.h"

#include "dialogs/preferences/PreferencesContext.h"
#include "store/ControlStore.h"
#include "store/StoreError.h"
#include "store/controls/StoreCheckbox.h"
#include "store/controls/StoreCombobox.h"
#include "store/controls/StoreEdit.h"

#include <QEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace orv {

TAHMStoreCheckbox* StoreBindings::Check(TAHMStoreCheckbox* box, TAHMControlStore& store,
                                        PrefStore which, const char* key)
{
    // Only the design value "1" checks the box; any other text leaves it unchecked.
    box->setChecked(DesignValue(which, key) == QLatin1String("1"));
    box->Store = &store;
    box->StoreKey = QString::fromLatin1(key);
    loads_.push_back([box] { box->Loaded(); });
    return box;
}

TAHMStoreEdit* StoreBindings::Edit(TAHMStoreEdit* edit, TAHMControlStore& store, PrefStore which,
                                   const char* key)
{
    edit->setText(DesignValue(which, key));
    edit->Store = &store;
    edit->StoreKey = QString::fromLatin1(key);
    loads_.push_back([edit] { edit->Loaded(); });
    return edit;
}

TAHMStoreCombobox* StoreBindings::Combo(TAHMStoreCombobox* combo, TAHMControlStore& store,
                                        PrefStore which, const char* key)
{
    // A design value missing from the list gives index -1, so no item is selected.
    combo->setCurrentIndex(combo->findText(DesignValue(which, key)));
    combo->Store = &store;
    combo->StoreKey = QString::fromLatin1(key);
    loads_.push_back([combo] { combo->Loaded(); });
    return combo;
}

void StoreBindings::LoadAll()
{
    for (const auto& load : loads_)
        load();
    // Cleared so a second LoadAll reloads nothing.
    loads_.clear();
}

PreferencesPage::PreferencesPage(const char* name, const QString& heading,
                                 PreferencesContext& context, QWidget* parent)
    : QWidget(parent), context_(context), texts_(new TranslatedTexts(this))
{
    setObjectName(QLatin1String(name));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 4, 4);
    heading_ = new QLabel(heading);
    QFont font = heading_->font();
    font.setBold(true);
    heading_->setFont(font);
    layout->addWidget(heading_);
    body_ = new QVBoxLayout;
    layout->addLayout(body_, 1);
    setWindowTitle(heading);
}

bool PreferencesPage::event(QEvent* event)
{
    // heading_ is null until the constructor creates it, so a title change before that is ignored.
    if (event->type() == QEvent::WindowTitleChange && heading_)
        heading_->setText(windowTitle());
    return QWidget::event(event);
}

QLabel* PreferencesPage::FieldLabel(const char* name, const QString& text, QWidget* field)
{
    auto* label = new QLabel(text);
    if (name)
        label->setObjectName(QLatin1String(name));
    label->setBuddy(field);
    field->setAccessibleName(text);
    return label;
}

QSlider* PreferencesPage::AlphaTrackBar(const char* name, const char* key)
{
    constexpr int kMinAlpha = 125;  // fainter and the window is hard to find again
    constexpr int kMaxAlpha = 255;
    auto* bar = new QSlider(Qt::Horizontal);
    bar->setObjectName(QLatin1String(name));
    bar->setRange(kMinAlpha, kMaxAlpha);
    bar->setValue(DesignValue(PrefStore::Preferences, key).toInt());
    bar->setPageStep(10);
    // key is kept as a pointer inside the handler, so the text it points to must outlive the bar.
    connect(bar, &QSlider::valueChanged, this, [this, key](int position) {
        Reporting([&] { context_.preferences.WriteInteger(QString::fromLatin1(key), position); });
    });
    return bar;
}

void PreferencesPage::ShowAlphaPosition(QSlider* bar, const char* key)
{
    const QString name = QString::fromLatin1(key);
    {
        // Blocked so placing the stored value does not run the bar's write handler; a stored 100,
        // for example, shows as 125 and the line below then stores 125.
        const QSignalBlocker quiet(bar);
        bar->setValue(context_.preferences.ReadInteger(name, 255));
    }
    context_.preferences.WriteInteger(name, bar->value());
}

void PreferencesPage::Reporting(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const OrvError& error) {
        // Without a reporter the error is dropped; exceptions of other types pass on to the
        // caller.
        if (context_.reportError)
            context_.reportError(error.text());
    }
}

}  // namespace orv
