/*
 * Keeps the results of finished games in a tab-separated UTF-8 text file that several processes
 * may share. The end of a game leads to BestResultsOf(), which reads the seats, and then to
 * RecordBestResults(), which stamps them with one time, remembers them in lastGame() and passes
 * them to add(). There the lock is taken, the old list read, the new entries appended and the file
 * replaced in one commit. load() and add() share one reader, which moves an unreadable file away
 * before a new list can take its place.
 */
#include "results/BestResults.h"

#include "platform/Messages.h"
#include "rules/Game.h"
#include "rules/StoredFiles.h"
#include "rules/CellText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>
#include <algorithm>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

const QString FileName = QStringLiteral("best-results.txt");
const QString Header = QStringLiteral("# Dobrant best results 1");

QString defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Dobrant");
}

// A line: date and time (ISO, UTC), seats, human or computer, total, name.
// The name comes last, so it may hold anything but a line break.
QString formatLine(const BestResult &r)
{
    // A line break would split the record in two, so each becomes a space: a name of "A", line
    // feed, "B" is stored as "A B".
    QString name = r.name;
    name.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    // The name is also filled in last: each arg() replaces the lowest placeholder left, so a name
    // holding "%1" would be taken for one if more values followed it.
    return QStringLiteral("%1\t%2\t%3\t%4\t%5")
        .arg(r.when.toUTC().toString(Qt::ISODate))
        .arg(r.seats)
        .arg(r.computer ? QStringLiteral("computer") : QStringLiteral("human"))
        .arg(r.total)
        .arg(name);
}

// Returns false for a line with fewer than five fields or with a field that does not parse; r may
// then be partly filled and must not be used.
bool parseLine(const QString &line, BestResult *r)
{
    const QStringList f = line.split(QLatin1Char('\t'));
    if (f.size() < 5)
        return false;
    bool okSeats = false;
    bool okTotal = false;
    r->when = QDateTime::fromString(f[0], Qt::ISODate);
    r->seats = f[1].toInt(&okSeats);
    r->total = f[3].toInt(&okTotal);
    if (!r->when.isValid() || !okSeats || !okTotal || (f[2] != QLatin1String("human") && f[2] != QLatin1String("computer")))
        return false;
    r->computer = f[2] == QLatin1String("computer");
    // A name may hold tabs, and split() cut at those too. In a line of six fields the name sits in
    // f[4] and f[5]; joining them puts the tab back.
    r->name = f.mid(4).join(QLatin1Char('\t'));
    return true;
}

// Why the lock could not be taken: another game holding it is one thing, a
// lock file that cannot even be made (no room, no permission) another.
QString lockProblem(const QLockFile &lock)
{
    const QString where = QDir::toNativeSeparators(lock.fileName());
    if (lock.error() == QLockFile::LockFailedError)
        return QCoreApplication::translate("BestResults", "The best results are in use by another Dobrant (%1).").arg(where);
    const QString folder = QDir::toNativeSeparators(QFileInfo(lock.fileName()).absolutePath());
    const QByteArray nativeFolder = QFile::encodeName(folder);
    struct statvfs fs {};
    // These system calls run only after the lock has failed, to tell a missing permission from a
    // full disk. With neither confirmed, the last message only asks about the disk.
    if (lock.error() == QLockFile::PermissionError || ::access(nativeFolder.constData(), W_OK) != 0)
        return QCoreApplication::translate("BestResults", "The lock file %1 could not be made: there is no permission to write in %2.").arg(where, folder);
    if (::statvfs(nativeFolder.constData(), &fs) == 0 && fs.f_bavail == 0)
        return QCoreApplication::translate("BestResults", "The lock file %1 could not be made: the disk holding %2 is full.").arg(where, folder);
    return QCoreApplication::translate("BestResults", "The lock file %1 could not be made in %2 (is the disk full?).").arg(where, folder);
}

QList<BestResult> &lastGame()
{
    static QList<BestResult> results;
    return results;
}

} // namespace

BestResultsStore::BestResultsStore(const QString &folder)
    : m_folder(folder.isEmpty() ? defaultFolder() : folder)
{
}

QString BestResultsStore::filePath() const
{
    return m_folder + QLatin1Char('/') + FileName;
}

bool BestResultsStore::loadUnlocked(QList<BestResult> *results, QString *notice)
{
    results->clear();
    // No file yet means an empty list, not a failure. exists() follows links, so it is false for a
    // link whose target is missing; the second test sends such a link on to the read attempt
    // instead of passing it off as a new list.
    if (!QFileInfo::exists(filePath()) && !QFileInfo(filePath()).isSymLink())
        return true;
    QFile file;
    bool readable = OpenRegularFile(file, filePath());
    if (readable) {
        QTextStream in(&file);
        in.setEncoding(QStringConverter::Utf8);
        readable = in.readLine() == Header;
        while (readable && !in.atEnd()) {
            const QString line = in.readLine();
            if (line.isEmpty())
                continue;
            BestResult r;
            // One bad line makes the whole file count as unreadable. Skipping the line would lose
            // that result at the next add(), which rewrites the file from this list.
            readable = parseLine(line, &r);
            if (readable)
                results->append(r);
        }
        // A read error can end the loop just as the end of the file does, so the device is asked
        // before the list counts as complete.
        readable = readable && file.error() == QFile::NoError;
        file.close();
    }
    if (readable)
        return true;

    // Keep what was there for the user to look at, and start a new list.
    results->clear();
    const QString aside = filePath() + QStringLiteral(".unreadable-")
                          + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString target = aside;
    // The time stamp is only exact to the second: a second file set aside within it gets "-2" at
    // the end, a third "-3".
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = aside + QStringLiteral("-%1").arg(n);
    if (!QFile::rename(filePath(), target)) {
        if (notice)
            *notice = QCoreApplication::translate("BestResults", "The best results in %1 cannot be read, and the file could not be set aside.")
                          .arg(QDir::toNativeSeparators(filePath()));
        return false;
    }
    if (notice)
        *notice = QCoreApplication::translate("BestResults", "The best results in %1 could not be read. The file was kept as %2 and a new list was started.")
                      .arg(QDir::toNativeSeparators(filePath()), QDir::toNativeSeparators(target));
    return true;
}

bool BestResultsStore::load(QList<BestResult> *results, QString *notice)
{
    QDir().mkpath(m_folder);
    QLockFile lock(m_folder + QStringLiteral("/best-results.lock"));
    lock.setStaleLockTime(30000);
    // Reading alone cannot damage the list: without the lock it goes ahead anyway.
    lock.tryLock(10000);
    return loadUnlocked(results, notice);
}

// error must point to a string, as the failure paths write to it unchecked; notice may be null.
bool BestResultsStore::add(const QList<BestResult> &added, QString *notice, QString *error)
{
    if (!QDir().mkpath(m_folder)) {
        *error = QCoreApplication::translate("BestResults", "The folder %1 could not be made.").arg(QDir::toNativeSeparators(m_folder));
        return false;
    }
    QLockFile lock(m_folder + QStringLiteral("/best-results.lock"));
    lock.setStaleLockTime(30000); // a crashed game's lock is taken over after this
    if (!lock.tryLock(20000)) {
        *error = lockProblem(lock);
        return false;
    }
    QList<BestResult> results;
    // Going on would commit a list without the old entries over a file that could be neither read
    // nor moved.
    if (!loadUnlocked(&results, notice)) {
        *error = QCoreApplication::translate("BestResults", "The new results were not added, so that nothing is lost.");
        return false;
    }
    results += added;

    // Unbuffered, so that a short write (a full disk) shows in write()'s count;
    // through the buffer Qt can lose it and commit a cut-off file.
    QSaveFile file(filePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *error = file.errorString();
        return false;
    }
    QByteArray bytes = Header.toUtf8() + '\n';
    for (const BestResult &r : results)
        bytes += formatLine(r).toUtf8() + '\n';
    if (file.write(bytes) != bytes.size()) {
        *error = QCoreApplication::translate("BestResults", "%1 could not be written whole; is the disk full?").arg(QDir::toNativeSeparators(filePath()));
        file.cancelWriting();
        return false;
    }
    // Up to here the bytes are in a temporary file; commit() puts it in the list's place in one
    // step.
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

QList<BestResult> BestResultsStore::top(QList<BestResult> results, int count)
{
    // Seats of one game that tie share both total and time; the stable sort keeps them in their
    // order in the list.
    std::stable_sort(results.begin(), results.end(), [](const BestResult &a, const BestResult &b) {
        if (a.total != b.total)
            return a.total > b.total;
        return a.when < b.when;
    });
    return results.mid(0, count);
}

// Leaves when unset: RecordBestResults() fills it in, so that all seats of a game share one
// moment.
QList<BestResult> BestResultsOf(const Game &game)
{
    QList<BestResult> results;
    for (int s = 0; s < game.seatCount(); ++s) {
        BestResult r;
        r.name = game.seat(s).name.trimmed();
        r.total = game.grandTotal(s);
        r.computer = game.seat(s).kind == SeatKind::Computer;
        r.seats = game.seatCount();
        results << r;
    }
    return results;
}

void RecordBestResults(QList<BestResult> results)
{
    // One moment for the whole game, to the second, as the file keeps it.
    QDateTime now = QDateTime::currentDateTimeUtc();
    // The file drops milliseconds, and BestResult compares when exactly. With 12:00:05.730 kept in
    // memory, the entry read back as 12:00:05 would not equal it, and the window could not find
    // the last game's rows.
    now = now.addMSecs(-now.time().msec());
    for (BestResult &r : results)
        r.when = now;
    // Remembered before the file is touched, so LastGameResults() has this game even when saving
    // fails.
    lastGame() = results;
    QString notice;
    QString error;
    const bool ok = BestResultsStore().add(results, &notice, &error);
    if (!notice.isEmpty())
        ShowMessage(notice);
    if (!ok)
        ShowMessage(QCoreApplication::translate("BestResults", "Your best results could not be saved: %1").arg(error));
}

void FollowGameForBestResults(QObject *context)
{
    QObject::connect(&theGame(), &GameEvents::gameOver, context, [] { RecordBestResults(BestResultsOf(theGame())); });
}

const QList<BestResult> &LastGameResults()
{
    return lastGame();
}
