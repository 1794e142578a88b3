#include "platform/Settings.h"

#include "platform/Pictures.h"
#include "platform/SettingsFile.h"
#include "rules/StoredFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QStandardPaths>
#include <QThreadPool>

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

// The file is written by hand, so each value is taken exactly as it stands:
// everything after the first "=" up to the end of its line, without the
// blanks around it. Lines starting with "#" or ";" are comments, and section
// lines such as "[General]" are skipped, so files in the INI shape still work.
// Nothing is unescaped and "," or ";" inside a value are part of it.
QVariant value(const QString &key, const QVariant &fallback)
{
    // Only a plain file: a FIFO put in its place would hold the game up for good.
    QFile file;
    if (!OpenRegularFile(file, filePath()))
        return fallback;
    QVariant found = fallback;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';'))
            || line.startsWith(QLatin1Char('[')))
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0 || line.left(equals).trimmed() != key)
            continue;
        found = line.mid(equals + 1).trimmed(); // the last line for a key wins
    }
    return found;
}

namespace {
// A value stays on its line: line breaks in it would start keys of their own.
QString OneLine(QString value)
{
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value.trimmed();
}

QThreadPool &StorePool()
{
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(1); // writes land in the order they were asked for
        return p;
    }();
    return *pool;
}
} // namespace

bool store(const QList<QPair<QString, QString>> &values, QString *error)
{
    // Only what differs is written; the file's other lines stay as they are.
    QList<SettingsFile::Change> changes;
    for (const auto &[key, raw] : values) {
        const QString wanted = OneLine(raw);
        if (value(key).toString() != wanted || !value(key).isValid())
            changes.append(SettingsFile::Change{key, wanted, false});
    }
    return changes.isEmpty() || SettingsFile::Update(filePath(), changes, false, error);
}

void storeLater(const QList<QPair<QString, QString>> &values)
{
    StorePool().start([values] { store(values); });
}

void waitForStores()
{
    StorePool().waitForDone();
}

QString ScoreBoardHost() { return value(QStringLiteral("ScoreBoardHost")).toString().trimmed(); }

int ScoreBoardFtpPort()
{
    bool ok = false;
    const int port = value(QStringLiteral("ScoreBoardFtpPort"), 21).toInt(&ok);
    return ok && port > 0 && port < 65536 ? port : 21;
}

QString FtpUserName() { return value(QStringLiteral("FtpUserName")).toString(); }

QString FtpTls()
{
    return value(QStringLiteral("FtpTls"), QStringLiteral("try")).toString().toLower();
}

QString FtpMode()
{
    return value(QStringLiteral("FtpMode"), QStringLiteral("passive")).toString().toLower();
}

QString ScoreBoardPage() { return value(QStringLiteral("ScoreBoardPage")).toString().trimmed(); }

QString FtpCaFile() { return value(QStringLiteral("FtpCaFile")).toString(); }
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

QString RelayBroker() { return value(QStringLiteral("RelayBroker")).toString().trimmed(); }
QString RelayCaFile() { return value(QStringLiteral("RelayCaFile")).toString(); }
QString RelayUser() { return value(QStringLiteral("RelayUser")).toString(); }
QString RelayPassword() { return value(QStringLiteral("RelayPassword")).toString(); }

bool readableByOthers()
{
    const QFileInfo info(filePath());
    if (!info.exists())
        return false;
    return info.permission(QFileDevice::ReadGroup) || info.permission(QFileDevice::ReadOther);
}

} // namespace Settings
