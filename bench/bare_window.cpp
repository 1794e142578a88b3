// The yardstick of the start-up benchmark: a plain Qt window of the game's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(645, 670);
    window.show();
    return app.exec();
}
