/*
 * Sets the application-wide font on the first call; later calls return at once.
 */
#include "app/Fonts.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>

void InstallGameFont()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QString family = QStringLiteral("Sans Serif");
    for (const char *path : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
        if (!QFile::exists(QString::fromLatin1(path)))
            continue;
        // A file that fails to load gives id -1 and an empty family list, so the family chosen so
        // far stands.
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(path));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty())
            family = families.first();
    }
    QFont font(family);
    font.setPixelSize(11);
    QApplication::setFont(font);
}
