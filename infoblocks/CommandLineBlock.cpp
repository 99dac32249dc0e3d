/*
 * Builds the command-line field: an editable combo box whose items, and a separate frameless
 * suggestion list, both hold the history entries that LoadCommandHistory reads. Keys arrive in
 * keyPressEvent, and Enter goes to acbCLKeyDown. That method splits the text into words, starts it
 * through the shell, appends it to the history file and reloads both lists. With autoappend on,
 * each printable key goes through TypeCharacter, which completes from the items and selects the
 * completed tail; with drop-down on, the suggestion list opens first.
 */
#include "infoblocks/CommandLineBlock.h"

#include "infoblocks/InfoBlockTexts.h"
#include "platform/CommandWords.h"
#include "platform/LaunchShell.h"
#include "store/CommandHistory.h"

#include "shell/TranslatedTexts.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>

#include <exception>

namespace orv {

CommandLineBlock::CommandLineBlock(Context context, QWidget* parent)
    : QComboBox(parent), context_(std::move(context)), suggestions_(new QListWidget(this))
{
    setObjectName(QStringLiteral("acbCL"));
    setEditable(true);
    // The field completes by its own rules, and Enter never adds to the
    // list: the history file is the list.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    setFocusPolicy(Qt::ClickFocus);
    auto* texts = new TranslatedTexts(this);
    const char* tip = QT_TR_NOOP("Command line: type a program with its arguments and press Enter");
    for (QWidget* part : std::initializer_list<QWidget*>{this, lineEdit()}) {
        texts->Set(part, TextRole::Name, QT_TR_NOOP("Command line"));
        texts->Set(part, TextRole::Tooltip, tip);
    }

    // The suggestion list is a window of its own that never takes the
    // keyboard, so typing goes on in the field while it is open.
    suggestions_->setObjectName(QStringLiteral("acbCLSuggestions"));
    suggestions_->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    suggestions_->setAttribute(Qt::WA_ShowWithoutActivating);
    suggestions_->setFocusPolicy(Qt::NoFocus);
    texts->Set(suggestions_, TextRole::Name, QT_TR_NOOP("Command history"));
    suggestions_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rows of the suggestion list match combo indexes, since LoadCommandHistory fills both from
    // the same entries.
    connect(suggestions_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        setCurrentIndex(suggestions_->row(item));
        CloseSuggestions();
    });
}

void CommandLineBlock::Configure(int rows, bool autoAppend, bool dropDown)
{
    // Closed first, because an open list keeps the height it was given for the old row count.
    CloseSuggestions();
    setMaxVisibleItems(qMax(1, rows));
    autoAppend_ = autoAppend;
    dropDown_ = dropDown;
}

void CommandLineBlock::LoadCommandHistory()
{
    // Five entries when no size callback was given.
    const int size = context_.historySize ? context_.historySize() : 5;
    const QStringList entries = orv::LoadCommandHistory(context_.historyFile, size);
    // clear() also empties the edit text, so the typed text is kept and put back with no item
    // selected.
    const QString typed = currentText();
    clear();
    addItems(entries);
    suggestions_->clear();
    suggestions_->addItems(entries);
    setCurrentIndex(-1);
    setEditText(typed);
}

bool CommandLineBlock::acbCLKeyDown(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    CloseSuggestions();
    const QString text = currentText();
    try {
        // If splitting throws, nothing is started or recorded and the error is reported; the field
        // is still cleared and finished is still emitted below.
        const QStringList words = platform::SplitCommandWords(text);
        if (context_.shell && !words.isEmpty())
            context_.shell->StartCommandLine(words);
        // Recorded even when there is no shell or the text has no words.
        AppendCommandHistory(context_.historyFile, text);
        LoadCommandHistory();
    } catch (const std::exception& error) {
        if (context_.reportError)
            context_.reportError(QString::fromStdString(error.what()));
    }
    setCurrentIndex(-1);
    clearEditText();
    emit finished();
    return true;
}

bool CommandLineBlock::SuggestionsOpen() const { return suggestions_->isVisible(); }

void CommandLineBlock::OpenSuggestions()
{
    if (SuggestionsOpen() || suggestions_->count() == 0)
        return;
    const int rows = qMin(suggestions_->count(), maxVisibleItems());
    const int rowHeight = qMax(suggestions_->sizeHintForRow(0), fontMetrics().height());
    // Three entries, five visible rows, 16-pixel rows and a one-pixel frame give 3×16 + 2 + 2 = 52
    // pixels.
    suggestions_->setFixedSize(width(), rows * rowHeight + 2 * suggestions_->frameWidth() + 2);
    QPoint place = mapToGlobal(QPoint(0, height()));
    // A list that would run past the screen's bottom opens above the field instead.
    if (const QScreen* screen = this->screen(); screen &&
        place.y() + suggestions_->height() > screen->geometry().bottom())
        place.setY(mapToGlobal(QPoint(0, 0)).y() - suggestions_->height());
    suggestions_->move(place);
    suggestions_->show();
}

void CommandLineBlock::CloseSuggestions() { suggestions_->hide(); }

bool CommandLineBlock::TypeCharacter(const QString& character)
{
    QLineEdit* edit = lineEdit();
    // Typing replaces a selection, so the candidate is the text before it plus the new character:
    // "no" with nothing selected and "t" typed gives "not".
    const QString candidate =
        (edit->hasSelectedText() ? edit->text().left(edit->selectionStart()) : edit->text()) + character;
    const auto match = AutoAppendMatch(QStringList([this] {
        QStringList entries;
        for (int i = 0; i < count(); ++i)
            entries << itemText(i);
        return entries;
    }()), candidate);
    // With no match the key falls through to the combo box as ordinary typing.
    if (!match)
        return false;
    const QString entry = itemText(int(*match));
    setCurrentIndex(int(*match));
    suggestions_->setCurrentRow(int(*match));
    edit->setText(candidate + entry.mid(candidate.size()));
    // The completed part stays selected, so typing on replaces it.
    edit->setSelection(edit->text().size(), -(edit->text().size() - candidate.size()));
    return true;
}

void CommandLineBlock::focusOutEvent(QFocusEvent* event)
{
    CloseSuggestions();
    QComboBox::focusOutEvent(event);
}

// The field's line edit has the combo box as its focus proxy: its keys come
// through here.
void CommandLineBlock::keyPressEvent(QKeyEvent* event)
{
    if (acbCLKeyDown(event->key()))
        return;
    switch (event->key()) {
    case Qt::Key_Escape:
        CloseSuggestions();
        emit finished();
        return;
    // Tab only closes the list and is consumed, so it moves no focus.
    case Qt::Key_Tab:
        CloseSuggestions();
        return;
    // Backspace goes straight to the field, deleting a selected completion without completing
    // again.
    case Qt::Key_Backspace:
        QComboBox::keyPressEvent(event);
        return;
    default:
        break;
    }
    const QString text = event->text();
    // Non-printing keys, and every key when autoappend is off, fall through to normal handling.
    if (autoAppend_ && !text.isEmpty() && text.at(0).isPrint()) {
        if (dropDown_)
            OpenSuggestions();
        if (TypeCharacter(text))
            return;
    }
    QComboBox::keyPressEvent(event);
}

}  // namespace orv
