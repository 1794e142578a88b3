// The fair floor of the start-up benchmark: a Qt window of the game's size
// with a label and a button, so that fonts and text drawing are paid for as
// the game pays for them.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("floor"));
    window.resize(645, 670);
    auto *label = new QLabel(QStringLiteral("Dice game"), &window);
    label->setGeometry(16, 16, 200, 20);
    auto *button = new QPushButton(QStringLiteral("Start"), &window);
    button->setGeometry(279, 390, 82, 23);
    window.show();
    return app.exec();
}
