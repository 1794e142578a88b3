#pragma once

#include "platform/FtpClient.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <atomic>
#include <functional>

// The sending half of "Upload": what goes to the score board and in which
// order. Plain values in, no widgets, so that it can run on a worker thread.

// One grid row of the upload window as the user left it.
struct UploadRow {
    QString name;
    QString score;
    QString comment;
    bool included = true;
    bool withPicture = false;
    QString picturePath; // the row's path edit
};

// A name or comment as one field of a data-file line: a ';' would start a
// field of its own and becomes ','; a line break or another control character
// would start a forged line and becomes a blank.
QString FieldText(const QString &text);

// The name a picture is stored under on the score board: the first 20 hex
// digits of the SHA-256 of its bytes and its own ending, in lower case
// ("3f0c...9a.jpg"). Two different pictures never share a name, the same
// picture always gets the same one, and the name is plain ASCII.
// Throws std::runtime_error when the file cannot be read; stops early (and
// returns an empty text) when stop() says so.
QString PictureStoredName(const QString &path, const std::function<bool()> &stop = {});

// The data file: the included rows' lines, CR LF between them, in
// Windows-1252. pictureNames[i] is row i's stored picture name (used when the
// row sends a picture).
QByteArray DataFileBytes(const QList<UploadRow> &rows, const QStringList &pictureNames);

// The name of one upload's own copy of the data file, which no other upload
// has: dobran_upload_20261216T103000.123Z_<16 hex digits>.txt.
QString UploadCopyName(const QDateTime &utc, quint64 random);

// Sends one upload through a connected-on-demand client: the pictures first
// (each once), then the upload's own copy, then the data file, each through
// a temporary name. Throws std::runtime_error with a text naming what was
// being sent. `stop` is asked between the steps too.
struct UploadPlan {
    QList<UploadRow> rows;
    std::function<bool()> stop;
    QDateTime now = QDateTime::currentDateTimeUtc();
};
void SendUpload(FtpClient &client, const UploadPlan &plan);
