#include "app/Fonts.h"
#include "app/dobran2.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dobrant"));
    QApplication::setApplicationDisplayName(QStringLiteral("Dobrant"));
    InstallGameFont();

    TForm2 form;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        form.move(screen->availableGeometry().center() - form.rect().center());
    form.show();
    return app.exec();
}
