/*
 * Keeps two copies of the settings, as loaded and as edited, and writes back only the keys where
 * they differ. Load fills both copies from the settings file and the computer seats' file, with
 * the usual value for a missing key; SetValue then changes the edited copy without checking it.
 * Save refuses while Check finds a wrong value, sorts the changed keys by file and, once both are
 * written, takes the edited copy as the loaded one. The order of Keys decides which wrong value is
 * reported first.
 */
#include "app/SettingsEditor.h"

#include "platform/Settings.h"
#include "platform/SettingsFile.h"
#include "players/ComputerSeatOptions.h"
#include "rules/StoredFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

// What an absent key means, so that a value left as it was is not written.
QString Usual(const QString &key)
{
    // A key not listed here has an empty usual value. Example: with no port in the file, Load
    // gives 21; if it stays 21, Changed is false and no port line is written.
    static const QHash<QString, QString> usual = {
        {QStringLiteral("ScoreBoardFtpPort"), QStringLiteral("21")},
        {QStringLiteral("FtpTls"), QStringLiteral("try")},
        {QStringLiteral("FtpMode"), QStringLiteral("passive")},
        {QStringLiteral("PingHost"), QStringLiteral("www.google.com")},
        {QStringLiteral("Sound"), QStringLiteral("on")},
        {QStringLiteral("SoundVolume"), QStringLiteral("100")},
        {QStringLiteral("Strength"), QStringLiteral("Optimal")},
        {QStringLiteral("Pace"), QStringLiteral("Normal")},
    };
    return usual.value(key);
}

// Stands in for QObject::tr, as SettingsEditor is no QObject; the context name is what the
// translation files look the texts up by.
QString tr(const char *text)
{
    return QCoreApplication::translate("SettingsEditor", text);
}

// True for a line feed, carriage return, tab or other character of Unicode's control category.
bool HasControl(const QString &value)
{
    for (const QChar c : value)
        if (c.category() == QChar::Other_Control)
            return true;
    return false;
}

bool HostName(const QString &value)
{
    if (value.contains(QLatin1Char('/')) || value.contains(QLatin1Char(':')) || value.contains(QLatin1Char(' '))
        || value.contains(QLatin1Char('@')))
        return false;
    QUrl url;
    url.setHost(value, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty();
}

bool PlainFileReadable(const QString &path)
{
    QFile file;
    return OpenRegularFile(file, path);
}

// Gives an empty table when the file cannot be opened or is larger than 4096 bytes, so that Load
// falls back to the usual values.
QHash<QString, QString> ReadSeatFile()
{
    // The same lines the set-up's computer-seat choice reads and writes.
    QHash<QString, QString> values;
    QFile file;
    if (!OpenRegularFile(file, ComputerSeatOptions::choiceFile()) || file.size() > 4096)
        return values;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // A line without an equals sign, or with nothing before it, is skipped. "Pace = Fast"
        // gives Pace and Fast, and a later line for the same key replaces an earlier one.
        if (equals > 0)
            values.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return values;
}

} // namespace

// Load, ChangedKeys, FirstWrongKey and the window all walk this list, so a key missing here is
// neither loaded nor saved. The two passwords are left out on purpose: they go through Passwords.
QStringList SettingsEditor::Keys()
{
    return {QStringLiteral("RelayBroker"),     QStringLiteral("RelayCaFile"),    QStringLiteral("RelayUser"),
            QStringLiteral("ScoreBoardHost"),  QStringLiteral("ScoreBoardFtpPort"), QStringLiteral("FtpUserName"),
            QStringLiteral("FtpMode"),         QStringLiteral("FtpTls"),         QStringLiteral("FtpCaFile"),
            QStringLiteral("ScoreBoardPage"),  QStringLiteral("PingHost"),       QStringLiteral("Sound"),
            QStringLiteral("SoundVolume"),     QStringLiteral("Strength"),       QStringLiteral("Pace"),
            QStringLiteral("Language"),        QStringLiteral("HiddenPicturePath")};
}

bool SettingsEditor::InSeatFile(const QString &key)
{
    return key == QLatin1String("Strength") || key == QLatin1String("Pace");
}

// Must stay in step with LanguageNames, entry by entry: the window pairs the two by position, so
// de at index 2 belongs to Deutsch at index 2.
QStringList SettingsEditor::LanguageCodes()
{
    return {QString(),           QStringLiteral("en"), QStringLiteral("de"),    QStringLiteral("fr"),
            QStringLiteral("es"), QStringLiteral("it"), QStringLiteral("pt_BR"), QStringLiteral("nl"),
            QStringLiteral("pl"), QStringLiteral("ru"), QStringLiteral("uk"),    QStringLiteral("cs"),
            QStringLiteral("sv"), QStringLiteral("tr"), QStringLiteral("ja"),    QStringLiteral("zh_CN")};
}

QStringList SettingsEditor::LanguageNames()
{
    // Each name in its own language, so that a player finds theirs whatever
    // language the game speaks now.
    return {tr("System"),
            QStringLiteral("English"),
            QStringLiteral("Deutsch"),
            QStringLiteral("Fran\u00e7ais"),
            QStringLiteral("Espa\u00f1ol"),
            QStringLiteral("Italiano"),
            QStringLiteral("Portugu\u00eas (Brasil)"),
            QStringLiteral("Nederlands"),
            QStringLiteral("Polski"),
            QStringLiteral("\u0420\u0443\u0441\u0441\u043a\u0438\u0439"),
            QStringLiteral("\u0423\u043a\u0440\u0430\u0457\u043d\u0441\u044c\u043a\u0430"),
            QStringLiteral("\u010ce\u0161tina"),
            QStringLiteral("Svenska"),
            QStringLiteral("T\u00fcrk\u00e7e"),
            QStringLiteral("\u65e5\u672c\u8a9e"),
            QStringLiteral("\u7b80\u4f53\u4e2d\u6587")};
}

// Throws away unsaved changes, since both copies are filled afresh.
void SettingsEditor::Load()
{
    m_loaded.clear();
    const QHash<QString, QString> seats = ReadSeatFile();
    for (const QString &key : Keys()) {
        QString value = InSeatFile(key) ? seats.value(key, Usual(key)) : Settings::value(key, Usual(key)).toString();
        // Lower case also lets the window compare these values exactly: OFF in the file becomes
        // off here.
        if (key == QLatin1String("FtpTls") || key == QLatin1String("FtpMode") || key == QLatin1String("Sound"))
            value = value.toLower(); // the game reads these in any case
        m_loaded.insert(key, value);
    }
    m_values = m_loaded;
}

QString SettingsEditor::Value(const QString &key) const
{
    return m_values.value(key);
}

void SettingsEditor::SetValue(const QString &key, const QString &value)
{
    m_values.insert(key, value);
}

// Compares with the loaded value and not with the history: Casual set to Optimal and back to
// Casual is unchanged.
bool SettingsEditor::Changed(const QString &key) const
{
    return m_values.value(key) != m_loaded.value(key);
}

QStringList SettingsEditor::ChangedKeys() const
{
    QStringList changed;
    for (const QString &key : Keys())
        if (Changed(key))
            changed << key;
    return changed;
}

// Takes any key, also the passwords, which match no branch and so are refused only for control
// characters. The tests below see the trimmed text, and Save writes it trimmed too.
QString SettingsEditor::Check(const QString &key, const QString &raw)
{
    // The file holds one value a line: a line break would start a key of its own.
    if (HasControl(raw))
        return tr("Line breaks and other control characters cannot be used here.");
    const QString value = raw.trimmed();
    if (key == QLatin1String("RelayBroker")) {
        if (value.isEmpty())
            return QString();
        const QUrl url(value, QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        if (scheme != QLatin1String("mqtt") && scheme != QLatin1String("mqtts"))
            return tr("The address must start with mqtt:// or mqtts://, such as mqtts://relay.example.org:8883.");
        // A path of just a slash is let through. A user in the address is refused, as the log-in
        // has fields of its own.
        if (!url.isValid() || url.host().isEmpty() || (!url.path().isEmpty() && url.path() != QLatin1String("/"))
            || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
            return tr("This is not a broker address such as mqtts://relay.example.org:8883.");
        // port() is -1 when the address names none, which passes; 0 is refused.
        if (url.port() == 0 || url.port() > 65535)
            return tr("The port must be a number from 1 to 65535.");
        return QString();
    }
    if (key == QLatin1String("RelayCaFile") || key == QLatin1String("FtpCaFile") || key == QLatin1String("HiddenPicturePath")) {
        if (value.isEmpty() || PlainFileReadable(value))
            return QString();
        // Reached only when the file could not be opened, so existing tells a wrong path from a
        // file that cannot be read.
        return QFileInfo::exists(value) ? tr("This file cannot be read.") : tr("There is no such file.");
    }
    if (key == QLatin1String("ScoreBoardHost") || key == QLatin1String("PingHost")) {
        if (value.isEmpty() || HostName(value))
            return QString();
        return tr("Only a host name or address, such as scores.example.org, without ftp:// or a path.");
    }
    if (key == QLatin1String("ScoreBoardFtpPort")) {
        bool ok = false;
        // An empty port is allowed and 70000 is refused by the range. The volume below has no such
        // exception: empty text fails toInt and is wrong.
        const int port = value.toInt(&ok);
        return value.isEmpty() || (ok && port >= 1 && port <= 65535) ? QString()
                                                                     : tr("The port must be a number from 1 to 65535.");
    }
    if (key == QLatin1String("SoundVolume")) {
        bool ok = false;
        const int volume = value.toInt(&ok);
        return ok && volume >= 0 && volume <= 100 ? QString() : tr("The volume must be a number from 0 to 100.");
    }
    if (key == QLatin1String("ScoreBoardPage")) {
        if (value.isEmpty())
            return QString();
        const QUrl url(value, QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
            ? QString()
            : tr("The page must be a full http:// or https:// address.");
    }
    // Ignores case, so FAST passes for Pace. The message lists the allowed words, as in "It must
    // be one of: on, off."
    const auto oneOf = [&](const QStringList &allowed) {
        return allowed.contains(value, Qt::CaseInsensitive)
            ? QString()
            : tr("It must be one of: %1.").arg(allowed.join(QStringLiteral(", ")));
    };
    if (key == QLatin1String("FtpTls"))
        return oneOf({QStringLiteral("off"), QStringLiteral("try"), QStringLiteral("require")});
    if (key == QLatin1String("FtpMode"))
        return oneOf({QStringLiteral("passive"), QStringLiteral("active")});
    if (key == QLatin1String("Sound"))
        return oneOf({QStringLiteral("on"), QStringLiteral("off")});
    if (key == QLatin1String("Strength"))
        return oneOf({QStringLiteral("Optimal"), QStringLiteral("Casual")});
    if (key == QLatin1String("Pace"))
        return oneOf({QStringLiteral("Slow"), QStringLiteral("Normal"), QStringLiteral("Fast"), QStringLiteral("Instant")});
    // Exact case here, unlike the word lists above. The empty code is in the list, so following
    // the system passes.
    if (key == QLatin1String("Language"))
        return LanguageCodes().contains(value) ? QString() : tr("This language is not offered.");
    return QString(); // user names: anything on one line
}

QString SettingsEditor::FirstWrongKey() const
{
    for (const QString &key : Keys())
        if (!Check(key).isEmpty())
            return key;
    return QString();
}

// error may be null for a refused value; the writers below receive it as it is. With no changed
// keys neither file is touched and the result is true.
bool SettingsEditor::Save(QString *error)
{
    const QString wrong = FirstWrongKey();
    if (!wrong.isEmpty()) {
        // The two-argument arg fills both places in one pass, so a percent sign in the reason is
        // not taken for a place to fill.
        if (error)
            *error = tr("%1: %2").arg(wrong, Check(wrong));
        return false;
    }
    QList<SettingsFile::Change> settings;
    QList<SettingsFile::Change> seats;
    for (const QString &key : ChangedKeys())
        (InSeatFile(key) ? seats : settings) << SettingsFile::Change{key, Value(key).trimmed(), false};
    if (!settings.isEmpty() && !SettingsFile::Update(Settings::filePath(), settings, false, error))
        return false;
    // When this second write fails, the settings file already has its changes, but m_loaded is
    // untouched: ChangedKeys still names them all and the next Save writes them again.
    if (!seats.isEmpty() && !SettingsFile::Update(ComputerSeatOptions::choiceFile(), seats, false, error))
        return false;
    // From here on Changed measures against what was just saved.
    m_loaded = m_values;
    return true;
}
