// The yardstick for the bar's start-up: the least a Qt program does to put
// a frameless window of the bar's size on the screen.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setGeometry(0, 0, 1280, 32);
    window.show();
    return QApplication::exec();
}
