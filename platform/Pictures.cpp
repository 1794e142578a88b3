#include "platform/Pictures.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <stdexcept>

QString FindPictureFile(const QString &relativePath)
{
    if (QFileInfo::exists(relativePath))
        return relativePath;
    const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + relativePath;
    if (QFileInfo::exists(beside))
        return beside;
    return relativePath;
}

QImage LoadPictureFile(const QString &relativePath)
{
    const QString path = FindPictureFile(relativePath);
    if (!QFileInfo::exists(path))
        throw std::runtime_error(QStringLiteral("Cannot open file \"%1\". No such file or directory.")
                                     .arg(relativePath).toStdString());
    QImage image(path);
    if (image.isNull())
        throw std::runtime_error(QStringLiteral("Cannot read picture \"%1\".").arg(relativePath).toStdString());
    return image.convertToFormat(QImage::Format_ARGB32);
}
