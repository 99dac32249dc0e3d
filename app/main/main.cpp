#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvane"));
    QLabel window(QStringLiteral("Orvane"));
    window.show();
    return QApplication::exec();
}
