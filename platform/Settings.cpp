#include "platform/Settings.h"

#include "platform/Pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace Settings {

namespace {
QString &overridePath()
{
    static QString path;
    return path;
}
} // namespace

QString filePath()
{
    if (!overridePath().isEmpty())
        return overridePath();
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/Dobrant/Dobrant.conf");
}

void SetSettingsFile(const QString &path)
{
    overridePath() = path;
}

QVariant value(const QString &key, const QVariant &fallback)
{
    QSettings s(filePath(), QSettings::IniFormat);
    return s.value(key, fallback);
}

QString ScoreBoardHost() { return value(QStringLiteral("ScoreBoardHost")).toString().trimmed(); }

int ScoreBoardFtpPort()
{
    bool ok = false;
    const int port = value(QStringLiteral("ScoreBoardFtpPort"), 21).toInt(&ok);
    return ok && port > 0 && port < 65536 ? port : 21;
}

QString FtpUserName() { return value(QStringLiteral("FtpUserName")).toString(); }
QString FtpPassword() { return value(QStringLiteral("FtpPassword")).toString(); }

QString PingHost()
{
    return value(QStringLiteral("PingHost"), QStringLiteral("www.google.com")).toString().trimmed();
}

QString HiddenPicturePath()
{
    const QString fallback = FindPictureFile(QStringLiteral("images/hidden.gif"));
    return value(QStringLiteral("HiddenPicturePath"), fallback).toString();
}

bool readableByOthers()
{
    const QFileInfo info(filePath());
    if (!info.exists())
        return false;
    return info.permission(QFileDevice::ReadGroup) || info.permission(QFileDevice::ReadOther);
}

} // namespace Settings
