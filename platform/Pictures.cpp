/*
 * Finds picture files and loads them in a 32-bit format. LoadPictureFile relies on FindPictureFile
 * for the path and throws if the file is missing or unreadable.
 */
#include "platform/Pictures.h"

#include "platform/InstallPaths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <stdexcept>

namespace {
QString &fallbackFolder()
{
    static QString folder;
    return folder;
}
} // namespace

void SetPictureFallbackFolder(const QString &folder)
{
    fallbackFolder() = folder;
}

QString FindPictureFile(const QString &relativePath)
{
    if (QFileInfo::exists(relativePath))
        return relativePath;
    // A set fallback folder replaces the data folders rather than joining them.
    const QStringList folders = fallbackFolder().isEmpty() ? DataFolders() : QStringList{fallbackFolder()};
    for (const QString &folder : folders) {
        const QString candidate = folder + QLatin1Char('/') + relativePath;
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    // Nothing was found, so the path comes back unchanged and the caller has to check that it
    // exists.
    return relativePath;
}

QImage LoadPictureFile(const QString &relativePath)
{
    const QString path = FindPictureFile(relativePath);
    if (!QFileInfo::exists(path))
        throw std::runtime_error(QCoreApplication::translate("Pictures", "Cannot open file \"%1\". No such file or directory.")
                                     .arg(relativePath).toStdString());
    QImage image(path);
    if (image.isNull())
        throw std::runtime_error(QCoreApplication::translate("Pictures", "Cannot read picture \"%1\".").arg(relativePath).toStdString());
    // Opaque pictures become RGB32, not ARGB32; either way a pixel takes one 32-bit word.
    return image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32) : image.convertToFormat(QImage::Format_RGB32);
}
