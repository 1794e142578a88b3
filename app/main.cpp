#include "app/dobran2.h"
#include "app/Fonts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dobrant"));
    QApplication::setApplicationDisplayName(QStringLiteral("Dobrant"));
    InstallGameFont();

    TForm2 form;
    form.show();
    return app.exec();
}
