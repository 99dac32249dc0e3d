#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <functional>

class QMimeData;
class QWidget;

namespace orv {

// Makes a window a target for files dragged from file managers and
// desktops (XDND, text/uri-list). While such a drag hovers, the window is
// lit and the drag is told it will be taken; other drags are turned away.
// A drop is handed on after the drag has ended, so a message it raises
// never keeps the drag source waiting.
class BarDropTarget final : public QObject {
    Q_OBJECT
public:
    // arrived: a file drag entered the window; dropped: its data.
    BarDropTarget(QWidget* window, std::function<void()> arrived,
                  std::function<void(const QMimeData&)> dropped);

    bool Highlighted() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetHighlight(bool on);

    QPointer<QWidget> window_;
    QWidget* highlight_;
    std::function<void()> arrived_;
    std::function<void(const QMimeData&)> dropped_;
    QByteArray enteredList_;
};

}  // namespace orv
