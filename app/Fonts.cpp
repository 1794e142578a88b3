#include "app/Fonts.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>

void InstallGameFont()
{
    QString family = QStringLiteral("Sans Serif");
    for (const char *path : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
        if (!QFile::exists(QString::fromLatin1(path)))
            continue;
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(path));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty())
            family = families.first();
    }
    QFont font(family);
    font.setPixelSize(11);
    QApplication::setFont(font);
}

#include <dlfcn.h>

std::thread WarmUpFontConfiguration()
{
    // Qt's GUI library brings fontconfig in; look its start-up function up
    // rather than linking it a second time.
    using Init = int (*)();
    const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (!init)
        return {};
    return std::thread([init] { init(); });
}
