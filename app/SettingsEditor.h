#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// What the Settings window edits, without any widget: the values of every
// settings key as the files hold them, the player's changes, the check of
// each value, and the writing of only the changed keys. Most keys live in the
// settings file; the computer seats' strength and pace in their own file;
// the passwords are not handled here (see Passwords).
class SettingsEditor {
public:
    // Every key the window shows, in the settings file's spelling.
    static QStringList Keys();
    // The keys kept in the computer seats' file rather than the settings file.
    static bool InSeatFile(const QString &key);
    // The language codes offered, in the order of the window's list; the
    // first, empty, follows the system.
    static QStringList LanguageCodes();
    // Each language in its own name ("System" for the first).
    static QStringList LanguageNames();

    // Reads both files; what is missing takes its usual value.
    void Load();

    QString Value(const QString &key) const;
    void SetValue(const QString &key, const QString &value);
    bool Changed(const QString &key) const;
    QStringList ChangedKeys() const;

    // Why the value cannot be used for key, in one sentence; empty when it can.
    static QString Check(const QString &key, const QString &value);
    QString Check(const QString &key) const { return Check(key, Value(key)); }
    // The first key whose value is wrong, or empty.
    QString FirstWrongKey() const;

    // Writes the changed keys, and only those, into their files. Refuses (and
    // writes nothing) while a value is wrong. False with a reason on failure.
    bool Save(QString *error);

private:
    QHash<QString, QString> m_loaded;
    QHash<QString, QString> m_values;
};
