#include "app/AppSetup.h"

#include <QApplication>

void ConfigureApplication()
{
    QApplication::setApplicationName(QStringLiteral("Dobrant"));
}
