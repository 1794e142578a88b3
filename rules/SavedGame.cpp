/*
 * Turns a game into a file of three lines (header, compact JSON, digest) and back, and keeps that
 * file on disk. Decoding passes the fields through Reader and hands the game to the caller only
 * after the last check, so a refused file changes nothing in it. Writing goes through a temporary
 * file that is renamed over the old one. Reading moves a file it cannot use out of the way, while
 * a plain read error leaves the file where it is.
 */
#include "rules/SavedGame.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Compared byte for byte on reading, so changing this text makes the files already written
// unusable.
const QByteArray Header = "Dobrant saved game 1\n";
const QByteArray DigestTag = "sha256 ";
const QString FileName = QStringLiteral("game.dobrant");
// 16 << 20 is 16777216 bytes. The limit is checked before and during reading, so that a huge file
// is not taken into memory.
constexpr qint64 MaxFileSize = 16 << 20; // fifteen names of a line edit's most, with room
constexpr int MaxText = 32767; // a line edit's longest text

QJsonArray ints(const int *values, int count)
{
    QJsonArray a;
    for (int i = 0; i < count; ++i)
        a.append(values[i]);
    return a;
}

QByteArray digestOf(const QByteArray &body)
{
    return QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex();
}

// Reading with every check: a field that is missing, of the wrong type or
// out of range makes the whole file untrusted.
struct Reader {
    // A reference, not a copy: the object must outlive the Reader.
    const QJsonObject &o;
    QString why;

    // Keeps the first reason only, as later ones may just follow from it. Returns false so that a
    // check can report and leave in one statement.
    bool fail(const QString &text)
    {
        if (why.isEmpty())
            why = text;
        return false;
    }
    bool integer(const char *key, int low, int high, int *out)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isDouble())
            return fail(QStringLiteral("%1 is missing").arg(QLatin1String(key)));
        const double d = v.toDouble();
        // JSON numbers are doubles, so a fraction has to be refused here: 2.5 becomes 2 as an
        // integer and no longer equals itself. Both bounds are allowed values.
        if (d != double(qint64(d)) || d < low || d > high)
            return fail(QStringLiteral("%1 is out of range").arg(QLatin1String(key)));
        *out = int(d);
        return true;
    }
    bool boolean(const char *key, bool *out)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isBool())
            return fail(QStringLiteral("%1 is missing").arg(QLatin1String(key)));
        *out = v.toBool();
        return true;
    }
    // A text longer than MaxText is refused with the same message as one that is missing.
    bool text(const char *key, QString *out)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isString() || v.toString().size() > MaxText)
            return fail(QStringLiteral("%1 is missing").arg(QLatin1String(key)));
        *out = v.toString();
        return true;
    }
    // The list must have exactly count elements. On failure *out may already hold the elements
    // before the bad one, so callers pass a scratch object.
    bool texts(const char *key, int count, QStringList *out)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isArray() || v.toArray().size() != count)
            return fail(QStringLiteral("%1 has the wrong size").arg(QLatin1String(key)));
        out->clear();
        for (const QJsonValue &e : v.toArray()) {
            if (!e.isString() || e.toString().size() > MaxText)
                return fail(QStringLiteral("%1 holds no text").arg(QLatin1String(key)));
            *out << e.toString();
        }
        return true;
    }
    // Writes straight into out, which must have room for count values. On failure the first ones
    // may already be overwritten.
    bool integers(const char *key, int count, int low, int high, int *out)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isArray() || v.toArray().size() != count)
            return fail(QStringLiteral("%1 has the wrong size").arg(QLatin1String(key)));
        const QJsonArray a = v.toArray();
        for (int i = 0; i < count; ++i) {
            // The fallback for an element that is no number lies below every possible low, and
            // still fits a qint64 for the comparison that follows.
            const double d = a[i].toDouble(-1e18);
            if (!a[i].isDouble() || d != double(qint64(d)) || d < low || d > high)
                return fail(QStringLiteral("%1 is out of range").arg(QLatin1String(key)));
            out[i] = int(d);
        }
        return true;
    }
};

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// write() may take fewer bytes than it was given, so the rest is offered again until nothing is
// left. A call interrupted by a signal is simply repeated. *error is set only on failure.
bool writeAll(int fd, const char *data, qint64 size, int *error)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *error = errno;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

} // namespace

// Two games are equal when their encoded bytes are, so a new field takes part only once
// EncodeSavedGame stores it. The serial counts too: the same position written twice under
// different serials is not equal.
bool SavedGame::operator==(const SavedGame &o) const
{
    return EncodeSavedGame(*this) == EncodeSavedGame(o);
}

// Every key written here has its counterpart in DecodeSavedGame; a field added on one side only is
// lost or makes the file unreadable.
QByteArray EncodeSavedGame(const SavedGame &g)
{
    QJsonObject o;
    o.insert(QStringLiteral("humans"), g.humans);
    o.insert(QStringLiteral("computers"), g.computers);
    o.insert(QStringLiteral("humanNames"), QJsonArray::fromStringList(g.humanNames));
    o.insert(QStringLiteral("computerNames"), QJsonArray::fromStringList(g.computerNames));
    o.insert(QStringLiteral("network"), g.network);
    o.insert(QStringLiteral("playMode"), g.playMode);
    o.insert(QStringLiteral("role"), g.role);
    o.insert(QStringLiteral("inviteCode"), g.inviteCode);
    o.insert(QStringLiteral("sheet"), QJsonArray::fromStringList(g.sheet));
    o.insert(QStringLiteral("filledCells"), ints(g.filledCells.constData(), int(g.filledCells.size())));
    o.insert(QStringLiteral("currentPlayer"), g.currentPlayer);
    o.insert(QStringLiteral("entryCount"), g.entryCount);
    o.insert(QStringLiteral("nagCount"), g.nagCount);
    o.insert(QStringLiteral("dice"), ints(g.dice, 5));
    o.insert(QStringLiteral("markedDice"), ints(g.markedDice, 5));
    o.insert(QStringLiteral("throwMarked"), g.throwMarked);
    o.insert(QStringLiteral("clicked"), QJsonArray{g.clickedCol, g.clickedRow});
    o.insert(QStringLiteral("last"), QJsonArray{g.lastCol, g.lastRow});
    o.insert(QStringLiteral("undoPending"), g.undoPending);
    o.insert(QStringLiteral("throwCount"), g.throwCount);
    o.insert(QStringLiteral("undoUsed"), g.undoUsed);
    o.insert(QStringLiteral("entryUndone"), g.entryUndone);
    o.insert(QStringLiteral("meter"), g.meter);
    o.insert(QStringLiteral("diceShown"), g.diceShown);
    o.insert(QStringLiteral("throwEnabled"), g.throwEnabled);
    o.insert(QStringLiteral("undoEnabled"), g.undoEnabled);
    o.insert(QStringLiteral("sheetEnabled"), g.sheetEnabled);
    o.insert(QStringLiteral("throwCaption"), g.throwCaption);
    o.insert(QStringLiteral("computersPlay"), g.computersPlay);
    o.insert(QStringLiteral("casual"), g.casual);
    o.insert(QStringLiteral("randomState"), int(g.randomState));
    // A double holds whole numbers exactly up to 2^53, a little over 9e15, which is why decoding
    // stops at 9e15.
    o.insert(QStringLiteral("serial"), double(g.serial));
    // Compact JSON has no line breaks, and one inside a name is escaped, so the '\n' added here is
    // the first in the body. Decoding relies on that to find its end.
    const QByteArray body = QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
    return Header + body + DigestTag + digestOf(body) + '\n';
}

bool DecodeSavedGame(const QByteArray &bytes, SavedGame *out, QString *why)
{
    const auto fail = [why](const QString &text) {
        if (why)
            *why = text;
        return false;
    };
    // The order matters: header, then digest, then parsing, so that a damaged body is reported as
    // such and never reaches the parser.
    if (!bytes.startsWith(Header))
        return fail(QStringLiteral("it is no saved game of this version"));
    const qsizetype bodyEnd = bytes.indexOf('\n', Header.size());
    if (bodyEnd < 0)
        return fail(QStringLiteral("it is cut short"));
    // The line break belongs to the body, because the digest was taken with it.
    const QByteArray body = bytes.mid(Header.size(), bodyEnd + 1 - Header.size());
    const QByteArray tail = bytes.mid(bodyEnd + 1);
    // The whole remainder must match, so bytes added after the digest line are refused as well.
    if (tail != DigestTag + digestOf(body) + '\n')
        return fail(QStringLiteral("its check sum does not match"));
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject())
        return fail(QStringLiteral("it cannot be parsed"));
    const QJsonObject o = doc.object();
    Reader r{o, {}};
    SavedGame g;
    // From here on ok guards each step, and the first failure skips the rest. With each count at
    // most 15, the sum cannot overflow.
    bool ok = r.integer("humans", 0, 15, &g.humans) && r.integer("computers", 0, 15, &g.computers);
    const int n = g.humans + g.computers;
    if (ok && (n < 1 || n > 15))
        ok = r.fail(QStringLiteral("it has no valid number of seats"));
    // 20 rows of two label columns and one column per seat: 2 seats give 20 * 4 = 80 cells. The
    // sheet and filledCells must both have this size.
    const int cells = 20 * (n + 2);
    int clicked[2] = {0, 0};
    int last[2] = {0, 0};
    double serial = 0;
    ok = ok && r.texts("humanNames", g.humans, &g.humanNames) && r.texts("computerNames", g.computers, &g.computerNames)
         && r.boolean("network", &g.network) && r.texts("sheet", cells, &g.sheet);
    if (ok) {
        // The room has to exist before integers() writes into it.
        g.filledCells.resize(cells);
        ok = r.integers("filledCells", cells, 0, 1, g.filledCells.data());
    }
    // A seat has 13 rows to fill, rows 1 to 6 and 10 to 16. Two seats make 26 entries, so at most
    // 25 are accepted: with 26 the game would be over and there would be nothing to continue.
    ok = ok && r.integer("currentPlayer", 0, n - 1, &g.currentPlayer) && r.integer("entryCount", 0, 13 * n - 1, &g.entryCount)
         && r.integer("nagCount", 0, 1 << 30, &g.nagCount) && r.integers("dice", 5, 0, 6, g.dice)
         && r.integers("markedDice", 5, 0, 1, g.markedDice) && r.integer("throwMarked", 0, 1, &g.throwMarked)
         && r.integers("clicked", 2, 0, 19, clicked) && r.integers("last", 2, 0, 19, last)
         && r.integer("undoPending", 0, 1, &g.undoPending) && r.integer("throwCount", 0, 3, &g.throwCount)
         && r.integer("undoUsed", 0, 1, &g.undoUsed) && r.integer("entryUndone", 0, 1, &g.entryUndone)
         && r.integer("meter", 0, 301, &g.meter) && r.boolean("diceShown", &g.diceShown)
         && r.boolean("throwEnabled", &g.throwEnabled) && r.boolean("undoEnabled", &g.undoEnabled)
         && r.boolean("sheetEnabled", &g.sheetEnabled) && r.text("throwCaption", &g.throwCaption)
         && r.boolean("computersPlay", &g.computersPlay) && r.boolean("casual", &g.casual);
    // Added later: a file without them is still read, as a LAN game of no known role.
    if (ok && o.contains(QLatin1String("playMode")))
        ok = r.integer("playMode", 0, 2, &g.playMode);
    else if (ok && g.network)
        g.playMode = 1;
    // Without the key, role keeps its default of -1, and inviteCode below stays empty.
    if (ok && o.contains(QLatin1String("role")))
        ok = r.integer("role", -1, 2, &g.role);
    if (ok && o.contains(QLatin1String("inviteCode"))) {
        ok = r.text("inviteCode", &g.inviteCode);
        if (ok && g.inviteCode.size() > 64)
            ok = r.fail(QStringLiteral("inviteCode is out of range"));
    }
    int random = 0;
    ok = ok && r.integer("randomState", 1, 2147483646, &random);
    // Reader::integer() works in int, too narrow for the serial, so the check is done by hand. A
    // value that is no number turns into -1 and fails.
    if (ok) {
        const QJsonValue v = o.value(QLatin1String("serial"));
        serial = v.toDouble(-1);
        if (!v.isDouble() || serial < 0 || serial > 9e15)
            ok = r.fail(QStringLiteral("serial is out of range"));
    }
    // A press of an earlier, wider game may stay behind: any cell of a sheet of 15 seats.
    if (ok && (clicked[0] > 16 || last[0] > 16))
        ok = r.fail(QStringLiteral("a cell is out of range"));
    if (!ok)
        return fail(r.why);
    // The rows that hold no score never count as filled.
    for (int row = 0; row < 20; ++row)
        for (int col = 0; col < n + 2; ++col)
            if (g.filledCells[row * (n + 2) + col] == 1 && (col < 2 || row == 0 || row == 7 || row == 8 || row == 9 || row > 16))
                return fail(QStringLiteral("a filled cell is out of place"));
    // The pairs are stored as column, then row, in the order EncodeSavedGame writes them.
    g.clickedCol = clicked[0];
    g.clickedRow = clicked[1];
    g.lastCol = last[0];
    g.lastRow = last[1];
    g.randomState = random;
    g.serial = qint64(serial);
    *out = g;
    return true;
}

// Only remembers the folder; it is made by the first write().
SavedGameFile::SavedGameFile(const QString &folder)
    : m_folder(folder.isEmpty() ? defaultFolder() : folder)
{
}

QString SavedGameFile::defaultFolder()
{
    // The state folder of the XDG base directories; a relative value is to be ignored.
    QString base = QString::fromLocal8Bit(qgetenv("XDG_STATE_HOME"));
    // Unset, empty or relative values such as "state" all lead to .local/state in the home folder.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/Dobrant");
}

QString SavedGameFile::filePath() const
{
    return m_folder + QLatin1Char('/') + FileName;
}

// lstat() looks at the name itself, so a link whose target is gone still counts as present.
bool SavedGameFile::exists() const
{
    struct stat st {};
    return ::lstat(QFile::encodeName(filePath()).constData(), &st) == 0;
}

// The file is renamed and not deleted, so its bytes remain for the user. Returns false, with the
// file still in place, when the rename fails.
bool SavedGameFile::setAside(const QString &why, QString *notice)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString aside = filePath() + QStringLiteral(".damaged-") + stamp;
    // rename() would silently replace an existing file, so a free name is sought: a second file
    // within the same second gets "-2" after the stamp. QFileInfo::exists() follows links and
    // misses a dangling one, hence the extra test.
    for (int i = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++i)
        aside = filePath() + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(i);
    if (::rename(QFile::encodeName(filePath()).constData(), QFile::encodeName(aside).constData()) != 0) {
        // Saved at once, since later calls may change errno.
        const int error = errno;
        if (notice)
            *notice = QCoreApplication::translate("SavedGame", "The saved game %1 cannot be used (%2) and could not be set aside: %3.")
                          .arg(filePath(), why, errnoText(error));
        return false;
    }
    if (notice)
        *notice = QCoreApplication::translate("SavedGame", "The saved game %1 could not be used (%2). It was set aside as %3.")
                      .arg(filePath(), why, QFileInfo(aside).fileName());
    return true;
}

SavedGameFile::ReadResult SavedGameFile::read(SavedGame *game, QString *notice)
{
    const QByteArray path = QFile::encodeName(filePath());
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0)
        return ReadResult::None;
    // Only a regular file is read: a pipe or a device would block or never end.
    if (!S_ISREG(st.st_mode))
        return setAside(QStringLiteral("it is not a regular file"), notice) ? ReadResult::SetAside : ReadResult::Failed;
    // The name may have come to mean something else since lstat(). O_NOFOLLOW refuses a link,
    // O_NONBLOCK keeps the open from hanging on a pipe, and the fstat() below checks what was
    // really opened.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // The file vanished after lstat(), which is the same as no saved game.
        if (error == ENOENT)
            return ReadResult::None;
        if (notice)
            *notice = QCoreApplication::translate("SavedGame", "The saved game %1 cannot be read: %2.").arg(filePath(), errnoText(error));
        return ReadResult::Failed;
    }
    QByteArray bytes;
    bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    bool tooBig = regular && st.st_size > MaxFileSize;
    int readError = 0;
    if (regular && !tooBig) {
        char buffer[16384];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                readError = errno;
                break;
            }
            if (n == 0)
                break;
            bytes.append(buffer, n);
            // Checked again while reading, because the file can grow after fstat().
            if (bytes.size() > MaxFileSize) {
                tooBig = true;
                break;
            }
        }
    }
    ::close(fd);
    // A read error says nothing about the contents, so the file is left in place and a later try
    // may succeed.
    if (readError != 0) {
        if (notice)
            *notice = QCoreApplication::translate("SavedGame", "The saved game %1 cannot be read: %2.").arg(filePath(), errnoText(readError));
        return ReadResult::Failed;
    }
    // Past this point the contents are at fault, and why ends up in the notice of setAside().
    QString why;
    if (!regular)
        why = QStringLiteral("it is not a regular file");
    else if (tooBig)
        why = QStringLiteral("it is far too large");
    else if (DecodeSavedGame(bytes, game, &why))
        return ReadResult::Loaded;
    return setAside(why, notice) ? ReadResult::SetAside : ReadResult::Failed;
}

bool SavedGameFile::write(const SavedGame &game, QString *error)
{
    const auto failed = [&](const QString &what, int code) {
        if (error)
            *error = QStringLiteral("%1 %2: %3").arg(what, m_folder, errnoText(code));
        return false;
    };
    // mkpath() reports only success or failure, and errno may still be 0; EACCES then stands in,
    // so that the message does not name success as the cause.
    if (!QDir().mkpath(m_folder))
        return failed(QStringLiteral("cannot make the folder"), errno ? errno : EACCES);
    const QByteArray bytes = EncodeSavedGame(game);
    // mkstemp() replaces the six X in place with characters that make the name unique. The
    // temporary file sits in the same folder because rename() replaces a file in one step only
    // within a file system.
    QByteArray temp = QFile::encodeName(filePath()) + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return failed(QStringLiteral("cannot write in"), errno);
    int code = 0;
    bool ok = writeAll(fd, bytes.constData(), bytes.size(), &code);
    // The data must be on disk before the rename; otherwise a crash could leave the final name on
    // a file whose contents never arrived.
    if (ok && ::fsync(fd) != 0) {
        code = errno;
        ok = false;
    }
    // close() comes first in the condition so that it runs after a failure too, while code keeps
    // the earlier error.
    if (::close(fd) != 0 && ok) {
        code = errno;
        ok = false;
    }
    if (ok && ::rename(temp.constData(), QFile::encodeName(filePath()).constData()) != 0) {
        code = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.constData());
        return failed(QStringLiteral("cannot write the saved game in"), code);
    }
    // The rename itself lasts once the folder is synced too.
    const int dir = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened or synced is no failure: the new game is already in place
    // under its name.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

// A file that is already gone counts as success, so discarding twice does no harm.
bool SavedGameFile::discard(QString *error)
{
    // ENOTDIR: the folder is no folder, so no game is kept in it.
    if (::unlink(QFile::encodeName(filePath()).constData()) == 0 || errno == ENOENT || errno == ENOTDIR)
        return true;
    if (error)
        *error = QStringLiteral("cannot remove %1: %2").arg(filePath(), errnoText(errno));
    return false;
}

void SavedGameFile::clearLeftovers()
{
    QDir dir(m_folder);
    const QDateTime minuteAgo = QDateTime::currentDateTime().addSecs(-60);
    // The six question marks match the ending made by mkstemp(). Files set aside have a longer
    // ending and are kept.
    for (const QFileInfo &info : dir.entryInfoList({FileName + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden | QDir::System)) {
        // The minute spares a temporary file that another running program may still be writing.
        if (!info.isSymLink() && info.lastModified() < minuteAgo)
            QFile::remove(info.absoluteFilePath());
    }
}
