#pragma once

#include <QList>
#include <QPair>
#include <QString>

// Writes changes into the hand-written settings file without disturbing the
// rest of it: comments, blank lines, section lines, the order and spelling of
// other keys all stay as they are. A changed key's value is replaced on the
// line that counts (the last one for that key; earlier ones are left alone),
// a key not yet there is added at the end, and a removed key loses every
// line it has. The file is replaced whole (QSaveFile), so a crash leaves the
// old file or the new one, never half of one.
namespace SettingsFile {

struct Change {
    QString key;
    QString value;
    bool remove = false;
};

// The file's text after the changes; `text` is the file as read (UTF-8).
QByteArray Updated(const QByteArray &text, const QList<Change> &changes);

// Applies the changes to the file at path (created when missing, with its
// folder). `makePrivate` leaves the file readable by its owner only (for a
// password kept there). False with a readable reason when it cannot.
bool Update(const QString &path, const QList<Change> &changes, bool makePrivate, QString *error);

} // namespace SettingsFile
