#pragma once

#include <QString>
#include <QList>
#include <QPair>
#include <QVariant>

// The few values that are not fixed: score board, ping host, hidden picture.
// Read from $XDG_CONFIG_HOME/Dobrant/Dobrant.conf, one "Key=value" a line,
// each value verbatim to the end of its line. Tests point the file
// elsewhere with SetSettingsFile().
namespace Settings {

QString ScoreBoardHost();
int ScoreBoardFtpPort();
QString FtpUserName();
// What the file itself says; the game reads passwords through Passwords::Read,
// which asks the keyring first.
QString FtpPassword();
QString FtpTls();    // "off", "try" (the default) or "require", in lower case
QString FtpCaFile(); // a certificate file to trust for the score board's TLS
QString FtpMode();   // "passive" (the default) or "active", in lower case
QString ScoreBoardPage(); // the page's full address; empty: http://ScoreBoardHost/dobran/dobran_data.php
QString PingHost();
QString HiddenPicturePath();
// Internet Play's relay broker: mqtt://host[:port] or mqtts://host[:port].
QString RelayBroker();
QString RelayCaFile();
QString RelayUser();
QString RelayPassword();

QString filePath();
void SetSettingsFile(const QString &path); // empty: back to the default place

// True when the settings file can be read by users other than its owner.
bool readableByOthers();

QVariant value(const QString &key, const QVariant &fallback = QVariant());

// Writes the given keys: a "Key=value" line whose value differs is rewritten
// in place, a key not yet there is added at the end, and every other line of
// the file stays as it was. Nothing is written when nothing changed. False
// with *error when the file could not be written; it then stays as it was.
bool store(const QList<QPair<QString, QString>> &values, QString *error = nullptr);
// The same off the calling thread, one write after the other in the order asked.
void storeLater(const QList<QPair<QString, QString>> &values);
// Until every write asked for so far is done.
void waitForStores();

} // namespace Settings
