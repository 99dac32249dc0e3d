/*
 * Turns one window into a target for file drags by filtering its events. On entering, it keeps the
 * drag's uri-list if the list names a local file, shows a translucent overlay sized to the window
 * and calls arrived. Moves are accepted over the whole window, and leaving or dropping hides the
 * overlay. On a drop it prefers the drop's own list and falls back to the one kept on entering. It
 * copies the list into a new QMimeData and passes it to dropped from a zero-delay timer.
 */
#include "app/BarDropTarget.h"

#include "app/BarDrop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace orv {

namespace {
const QString kUriList = QStringLiteral("text/uri-list");

// The drag's list of files; empty when it names none.
QByteArray FileList(const QMimeData* data)
{
    if (!data || !data->hasFormat(kUriList))
        return {};
    const QByteArray list = data->data(kUriList);
    QMimeData probe;
    probe.setData(kUriList, list);
    // The probe reuses the drop parser. A list is kept only when it names at least one local file,
    // and it is then kept whole, as raw bytes.
    return DroppedLocalPaths(probe).isEmpty() ? QByteArray() : list;
}
}  // namespace

BarDropTarget::BarDropTarget(QWidget* window, std::function<void()> arrived,
                             std::function<void(const QMimeData&)> dropped)
    : QObject(window), window_(window), highlight_(new QWidget(window)),
      arrived_(std::move(arrived)), dropped_(std::move(dropped))
{
    highlight_->setObjectName(QStringLiteral("dropHighlight"));
    // Clicks pass through the overlay to the buttons beneath it.
    highlight_->setAttribute(Qt::WA_TransparentForMouseEvents);
    highlight_->setAccessibleName(QStringLiteral("Drop files here to add them to the group"));
    highlight_->setStyleSheet(QStringLiteral(
        "#dropHighlight { background: rgba(48, 140, 255, 70); border: 2px solid rgb(48, 140, 255); }"));
    highlight_->hide();
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

bool BarDropTarget::Highlighted() const { return highlight_->isVisible(); }

void BarDropTarget::SetHighlight(bool on)
{
    if (on) {
        // Resized and raised on each showing, so it covers the current window above its buttons.
        highlight_->setGeometry(window_->rect());
        highlight_->raise();
    }
    highlight_->setVisible(on);
}

bool BarDropTarget::eventFilter(QObject* watched, QEvent* event)
{
    // Events of any other object pass to the base filter untouched.
    if (watched != window_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter: {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        // Replaced on each entry, so a drop can only fall back to the list of the latest drag.
        enteredList_ = FileList(drag->mimeData());
        if (enteredList_.isEmpty()) {
            drag->ignore();
            return true;
        }
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        SetHighlight(true);
        if (arrived_)
            arrived_();
        return true;
    }
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        drag->setDropAction(Qt::CopyAction);
        // The whole window takes the drop, wherever it hovers.
        drag->accept(window_->rect());
        return true;
    }
    case QEvent::DragLeave:
        SetHighlight(false);
        return true;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        SetHighlight(false);
        // A source that lets go of its data as soon as it has dropped still
        // showed it on entering.
        QByteArray list = FileList(drop->mimeData());
        if (list.isEmpty())
            list = enteredList_;
        if (list.isEmpty()) {
            drop->ignore();
            return true;
        }
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // The drag's data lives only as long as the drag.
        auto copy = std::make_shared<QMimeData>();
        copy->setData(kUriList, list);
        // The shared pointer keeps the copy alive until the deferred call runs. With this as the
        // context object, the call is skipped if the target is destroyed first.
        QTimer::singleShot(0, this, [this, copy] {
            if (dropped_)
                dropped_(*copy);
        });
        return true;
    }
    case QEvent::Resize:
        if (highlight_->isVisible())
            highlight_->setGeometry(window_->rect());
        // Resize is not consumed: it goes on to the base filter so the window still handles it.
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace orv
