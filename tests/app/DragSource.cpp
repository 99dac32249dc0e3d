// A window that starts a drag of the URIs on its command line (as they are,
// so a test can send any bytes) once the mouse is pressed on it and moved.
// Usage: app_drag_source X Y URI...; prints the drop's action when done.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class DragSource final : public QWidget {
public:
    explicit DragSource(QByteArray uriList)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint),
          uriList_(std::move(uriList))
    {
        setWindowTitle(QStringLiteral("drag source"));
        setStyleSheet(QStringLiteral("background: #c33;"));
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { pressAt_ = event->position().toPoint(); }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!(event->buttons() & Qt::LeftButton) ||
            (event->position().toPoint() - pressAt_).manhattanLength() < QApplication::startDragDistance())
            return;
        auto* uris = new QMimeData;
        uris->setData(QStringLiteral("text/uri-list"), uriList_);
        auto* drag = new QDrag(this);
        drag->setMimeData(uris);
        const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::LinkAction, Qt::CopyAction);
        std::printf("dropped %d\n", int(action));
        std::fflush(stdout);
        // The target reads the data after the drop: like a file manager,
        // the source stays a while.
        QTimer::singleShot(3000, qApp, &QApplication::quit);
    }

private:
    QByteArray uriList_;
    QPoint pressAt_;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 4)
        return 2;
    QByteArray uriList;
    for (int i = 3; i < argc; ++i)
        uriList += QByteArray(argv[i]) + "\r\n";
    DragSource source(uriList);
    source.setGeometry(QByteArray(argv[1]).toInt(), QByteArray(argv[2]).toInt(), 120, 120);
    source.show();
    return QApplication::exec();
}
