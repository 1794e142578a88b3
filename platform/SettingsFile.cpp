#include "platform/SettingsFile.h"

#include "rules/StoredFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace SettingsFile {

namespace {

// The key a line sets, read as the settings reader reads it; empty for a
// comment, a section line, a blank line or a line without "=".
QString KeyOf(const QByteArray &raw)
{
    const QString line = QString::fromUtf8(raw).trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';'))
        || line.startsWith(QLatin1Char('[')))
        return QString();
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    return equals < 0 ? QString() : line.left(equals).trimmed();
}

} // namespace

QByteArray Updated(const QByteArray &text, const QList<Change> &changes)
{
    // A file written on Windows keeps its CR LF line ends.
    const QByteArray eol = text.contains("\r\n") ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
    QList<QByteArray> lines = text.split('\n');
    const bool endedWithNewline = text.isEmpty() || text.endsWith('\n');
    if (endedWithNewline)
        lines.removeLast(); // the empty piece after the last line end
    for (QByteArray &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);

    for (const Change &change : changes) {
        qsizetype last = -1;
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (KeyOf(lines[i]) == change.key)
                last = i;
        if (change.remove) {
            for (qsizetype i = lines.size() - 1; i >= 0; --i)
                if (KeyOf(lines[i]) == change.key)
                    lines.removeAt(i);
            continue;
        }
        const QByteArray value = change.value.toUtf8();
        if (last >= 0) {
            // Keeps whatever stands before the "=" (indent, blanks) as it was.
            const qsizetype equals = lines[last].indexOf('=');
            lines[last] = lines[last].left(equals + 1) + value;
        } else {
            lines << change.key.toUtf8() + '=' + value;
        }
    }

    QByteArray out = lines.join(eol);
    if (!lines.isEmpty())
        out += eol;
    return out;
}

bool Update(const QString &path, const QList<Change> &changes, bool makePrivate, QString *error)
{
    const auto failed = [&](const QString &why) {
        if (error)
            *error = QStringLiteral("The settings file %1 could not be written: %2").arg(QDir::toNativeSeparators(path), why);
        return false;
    };
    for (const Change &change : changes)
        for (const QString &part : {change.key, change.value})
            if (part.contains(QLatin1Char('\n')) || part.contains(QLatin1Char('\r')))
                return failed(QStringLiteral("a value cannot hold a line break"));

    QByteArray text;
    const QFileInfo info(path);
    if (info.exists()) {
        QFile file;
        if (!OpenRegularFile(file, path))
            return failed(QStringLiteral("it is not a plain file that can be read"));
        text = file.readAll();
    } else if (!QDir().mkpath(info.absolutePath())) {
        return failed(QStringLiteral("its folder cannot be made"));
    }

    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return failed(out.errorString());
    // Private before the first byte goes in, so the password is never
    // readable by others, not even for a moment.
    if (makePrivate)
        out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray updated = Updated(text, changes);
    if (out.write(updated) != updated.size())
        return failed(out.errorString());
    if (!out.commit())
        return failed(out.errorString());
    if (makePrivate)
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

} // namespace SettingsFile
