/*
 * Turns the program's own folder into the places where data, translations and modules are looked
 * for. DataFolders and TranslationFolders list candidates in search order without checking that
 * they exist, while ModulePath settles on one path. A folder given to SetModuleFolder is kept in a
 * static and steers later ModulePath calls.
 */
#include "platform/InstallPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Set by the build from the install layout, relative to the program's folder.
#ifndef DOBRANT_RELATIVE_DATADIR
#define DOBRANT_RELATIVE_DATADIR "../share/dobrant"
#endif
#ifndef DOBRANT_RELATIVE_MODULEDIR
#define DOBRANT_RELATIVE_MODULEDIR "../lib/dobrant"
#endif

namespace {
// Folds the ".." away: from /opt/d/bin, "../share/dobrant" gives /opt/d/share/dobrant.
QString besideProgram(const char *relative)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(relative));
}

QString &moduleFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QStringList TranslationFolders()
{
    // Without an application object Qt does not know the program's folder; the kernel does.
    QString program = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                   : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    const QString installed = QDir::cleanPath(program + QLatin1Char('/') + QLatin1String(DOBRANT_RELATIVE_DATADIR));
    return {program + QStringLiteral("/translations"), installed + QStringLiteral("/translations")};
}

QStringList DataFolders()
{
    return {QCoreApplication::applicationDirPath(), besideProgram(DOBRANT_RELATIVE_DATADIR)};
}

QString ModulePath(const QString &name)
{
    const QString file = name + QStringLiteral(".so");
    // A set folder wins even when the module is not in it, so loading then fails instead of
    // finding another copy.
    if (!moduleFolder().isEmpty())
        return moduleFolder() + QLatin1Char('/') + file;
    const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + file;
    if (QFileInfo::exists(beside))
        return beside;
    return besideProgram(DOBRANT_RELATIVE_MODULEDIR) + QLatin1Char('/') + file;
}

void SetModuleFolder(const QString &folder)
{
    moduleFolder() = folder;
}
