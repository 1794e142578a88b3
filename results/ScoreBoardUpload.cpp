/*
 * Turns the rows of an upload into a data file and sends it with its pictures over FTP. SendUpload
 * drives the rest: it hashes the pictures into stored names, has DataFileBytes write the lines
 * that use those names, and only then connects and transfers. Failures and stops leave as
 * exceptions, without a disconnect here, so the caller has to disconnect the client afterwards.
 */
#include "results/ScoreBoardUpload.h"

#include "net/Ansi.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryFile>
#include <stdexcept>

namespace {

const QString RemoteFolder = QStringLiteral("/dobran/");
const QString RemoteDataFile = QStringLiteral("/dobran/dobran_data_file.txt");

// The text travels as UTF-8 in what(), so a catcher must read it back with QString::fromUtf8.
[[noreturn]] void fail(const QString &text)
{
    throw std::runtime_error(text.toStdString());
}

bool sendsPicture(const UploadRow &row)
{
    return row.included && row.withPicture;
}

} // namespace

// Replaces character for character, so the length stays the same: "A;B" followed by a tab and "C"
// becomes "A,B C".
QString FieldText(const QString &text)
{
    QString field = text;
    for (QChar &c : field) {
        if (c.unicode() < 32 || c.unicode() == 127)
            c = QLatin1Char(' ');
        else if (c == QLatin1Char(';'))
            c = QLatin1Char(',');
    }
    return field;
}

QString PictureStoredName(const QString &path, const std::function<bool()> &stop)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QCoreApplication::translate("ScoreBoardUpload", "Cannot read the picture \"%1\": %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray block;
    // Reads 65536 bytes at a time, so a large picture is not held in memory and a stop is noticed
    // between blocks.
    while (!file.atEnd()) {
        if (stop && stop())
            return QString();
        block = file.read(1 << 16);
        if (block.isEmpty() && file.error() != QFileDevice::NoError)
            fail(QCoreApplication::translate("ScoreBoardUpload", "Cannot read the picture \"%1\": %2").arg(QDir::toNativeSeparators(path), file.errorString()));
        hash.addData(block);
    }
    const QString name = QFileInfo(path).fileName();
    // "Photo.JPG" gives ".jpg"; a name without a dot gets no ending.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString ending = dot < 0 ? QString() : name.mid(dot).toLower();
    return QString::fromLatin1(hash.result().toHex().left(20)) + ending;
}

QByteArray DataFileBytes(const QList<UploadRow> &rows, const QStringList &pictureNames)
{
    QByteArray bytes;
    bool first = true;
    // i counts excluded rows too, because pictureNames has an entry for each row. Ann with 231 and
    // "good", an excluded row, then Bob with 198, no comment and picture ab12.jpg give
    // "Ann;231;good;", CR LF, "Bob;198;;ab12.jpg;".
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const UploadRow &row = rows[i];
        if (!row.included)
            continue;
        QString line = FieldText(row.name) + QLatin1Char(';') + FieldText(row.score) + QLatin1Char(';')
            + FieldText(row.comment) + QLatin1Char(';');
        if (row.withPicture)
            line += pictureNames.value(i) + QLatin1Char(';');
        if (!first)
            bytes += "\r\n";
        bytes += toAnsi(line);
        first = false;
    }
    return bytes;
}

// The time is converted to UTC first because the closing Z is literal text. The number is padded
// to 16 digits: 255 becomes 00000000000000ff.
QString UploadCopyName(const QDateTime &utc, quint64 random)
{
    return QStringLiteral("dobran_upload_%1_%2.txt")
        .arg(utc.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss.zzz'Z'")),
             QString::number(random, 16).rightJustified(16, QLatin1Char('0')));
}

void SendUpload(FtpClient &client, const UploadPlan &plan)
{
    const auto stopped = [&] { return plan.stop && plan.stop(); };
    // Failure::Stopped is set before throwing, since the caller tells a stop from an error by
    // lastFailure and not by the text.
    const auto checkStop = [&] {
        if (stopped()) {
            client.lastFailure = FtpClient::Failure::Stopped;
            fail(QCoreApplication::translate("ScoreBoardUpload", "Stopped"));
        }
    };

    // Stored names come from the pictures' bytes, so they are known before
    // anything is sent and the data file can name them.
    QStringList names;
    for (const UploadRow &row : plan.rows) {
        // Rows without a picture add an empty name to keep the indexes equal. PictureStoredName
        // returns an empty text when stopped, so the check must follow before that name is used.
        names << (sendsPicture(row) ? PictureStoredName(row.picturePath, plan.stop) : QString());
        checkStop();
    }
    const QByteArray data = DataFileBytes(plan.rows, names);

    // A private temporary file: nothing of the user's can be overwritten,
    // and it goes when this scope ends, whatever happens.
    QTemporaryFile dataFile(QDir::tempPath() + QStringLiteral("/dobran_data_file.XXXXXX.txt"));
    if (!dataFile.open())
        fail(QCoreApplication::translate("ScoreBoardUpload", "Cannot create the local data file: %1").arg(dataFile.errorString()));
    // The flush brings a full disk to light here, before the client reads the file by name.
    if (dataFile.write(data) != data.size() || !dataFile.flush())
        fail(QCoreApplication::translate("ScoreBoardUpload", "Cannot write the local data file: %1").arg(dataFile.errorString()));
    dataFile.close();

    client.connect();
    checkStop();
    // Pictures first and the data file last: whenever a line names a
    // picture, the picture is already there. The same picture goes once.
    QSet<QString> sent;
    for (qsizetype i = 0; i < plan.rows.size(); ++i) {
        if (!sendsPicture(plan.rows[i]) || sent.contains(names[i]))
            continue;
        client.put(plan.rows[i].picturePath, RemoteFolder + names[i],
                   QCoreApplication::translate("ScoreBoardUpload", "the picture %1 of %2")
                       .arg(QDir::toNativeSeparators(plan.rows[i].picturePath), plan.rows[i].name));
        sent.insert(names[i]);
        checkStop();
    }
    // The upload's own copy, which the score board records once; the data
    // file itself is replaced by every upload.
    if (!data.isEmpty()) {
        const QString copy = UploadCopyName(plan.now, QRandomGenerator::system()->generate64());
        client.put(dataFile.fileName(), RemoteFolder + copy, QCoreApplication::translate("ScoreBoardUpload", "this upload's copy of the results (%1)").arg(copy));
        checkStop();
    }
    // No stop is asked for after this transfer: once the data file is in place, the upload counts
    // as done.
    client.put(dataFile.fileName(), RemoteDataFile, QCoreApplication::translate("ScoreBoardUpload", "the results file dobran_data_file.txt"));
    client.disconnect();
}
