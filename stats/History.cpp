/*
 * Keeps finished games in one SQLite file and reads them back as seat rows and packed choices. A
 * write goes from add through openForWriting, which connects and prepares the tables, to insert,
 * which stores one game in one transaction; a file found damaged on that path is renamed by
 * setAside and the write tried again on a new one. Reading starts with openForReading, and the
 * query methods then work on its connection. The methods share the named Qt connection and the
 * flags m_open and m_missing.
 */
#include "stats/History.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>
#include <QVariant>
#include <atomic>
#include <cmath>

namespace history {

namespace {

// Stored in the file as user_version. Raising it needs an upgrade step in prepareSchema too: a
// file with tables and a lower version is taken there for something foreign and set aside, and
// openForReading refuses it.
constexpr int SchemaVersion = 1;
// The first byte of a packed blob. UnpackDecisions accepts this value alone, so a new layout that
// raises it must also keep a way to read the blobs already stored.
constexpr char PackVersion = 1;
constexpr int PackedSize = 9;

// The index is the category number, and the names go as they stand into the SQL that creates,
// fills and reads the seats table. Reordering them would put a score under another category's
// column.
const char *const ScoreColumns[Categories] = {
    "ones", "twos", "threes", "fours", "fives", "sixes", "three_same", "four_same",
    "full_house", "small_straight", "big_straight", "dobrant", "chance",
};

QString tr(const char *text)
{
    return QCoreApplication::translate("History", text);
}

QString nextConnectionName()
{
    // The statistics module links its own copy of this code, with its own
    // counter: the counter's address tells the copies' names apart, so two
    // threads never share a connection.
    static std::atomic<int> counter{0};
    return QStringLiteral("dobrant-history-%1-%2").arg(quintptr(&counter), 0, 16).arg(counter.fetch_add(1));
}

// SQLite's own result codes, which Qt passes on as the native error code.
bool isDamage(const QSqlError &e)
{
    // The code is a string, hence the comparison with digits. A busy file or a full disk has
    // another code and does not count as damage, which matters because damage makes the callers
    // rename the user's file.
    const QString code = e.nativeErrorCode();
    return code == QLatin1String("11") || code == QLatin1String("26"); // SQLITE_CORRUPT, SQLITE_NOTADB
}

QString describe(const QSqlError &e)
{
    const QString text = e.databaseText().isEmpty() ? e.text() : e.databaseText();
    return text.isEmpty() ? tr("unknown database error") : text;
}

} // namespace

QString KindName(Kind kind)
{
    switch (kind) {
    case Kind::Computer:
        return QStringLiteral("computer");
    case Kind::Remote:
        return QStringLiteral("remote");
    case Kind::Human:
        break;
    }
    return QStringLiteral("human");
}

bool SeatRow::bonus() const
{
    // The first six categories are the upper rows. Three of each face give 3 + 6 + 9 + 12 + 15 +
    // 18 = 63, which just earns the bonus; 62 does not.
    int upper = 0;
    for (int c = 0; c < 6; ++c)
        upper += scores[c];
    return upper >= 63;
}

// A decision in nine bytes: filled mask and throws (2), upper sum (1), the
// five dice at three bits each (2), entry or rethrow (1), the entered score
// (1), the cost in hundredths of a point (2, all ones when not known).
QByteArray PackDecisions(const std::vector<strategy::Decision> &decisions, const std::vector<float> &costs)
{
    QByteArray out;
    out.reserve(1 + int(decisions.size()) * PackedSize);
    out.append(PackVersion);
    for (std::size_t i = 0; i < decisions.size(); ++i) {
        const strategy::Decision &d = decisions[i];
        // Thirteen bits of mask, two of throws and the entry flag fill all sixteen bits. Mask 3,
        // two throws and an entry give 0x0003 | 0x4000 | 0x8000 = 0xC003, stored as the bytes 03
        // and C0.
        const unsigned head = unsigned(d.before.mask & 0x1FFF) | (unsigned(d.before.throwsMade & 3) << 13)
                              | (d.taken.enter ? 1u << 15 : 0u);
        // Die k takes bits 3k to 3k + 2, so 1, 2, 3, 4, 5 becomes 1 + 16 + 192 + 2048 + 20480 =
        // 22737. The clamp keeps a value above 7 from running into the next die's bits.
        unsigned dice = 0;
        for (int k = 0; k < 5; ++k)
            dice |= unsigned(std::clamp(d.before.dice[k], 0, 7)) << (3 * k);
        const unsigned what = d.taken.enter ? unsigned(std::clamp(d.taken.category, 0, 255)) : (d.taken.rethrow & 0x1F);
        // A decision with no cost, or a negative one, keeps 0xFFFF. Real costs are capped at 655
        // points, which is 65500 and so stays clear of that mark; 1.25 points becomes 125.
        unsigned cost = 0xFFFF;
        if (i < costs.size() && costs[i] >= 0)
            cost = unsigned(std::lround(std::min(costs[i], 655.0f) * 100));
        const unsigned char bytes[PackedSize] = {
            uchar(head), uchar(head >> 8), uchar(std::clamp(d.before.upperRaw, 0, 255)),
            uchar(dice), uchar(dice >> 8), uchar(what), uchar(std::clamp(d.taken.score, 0, 255)),
            uchar(cost), uchar(cost >> 8)};
        out.append(reinterpret_cast<const char *>(bytes), PackedSize);
    }
    return out;
}

bool UnpackDecisions(const QByteArray &bytes, std::vector<strategy::Decision> *decisions, std::vector<float> *costs)
{
    decisions->clear();
    costs->clear();
    // No bytes means no decisions and is no error. Otherwise the length must be one version byte
    // plus whole records: 19 bytes hold two decisions, 20 are refused. A refusal comes before the
    // loop and leaves both outputs empty.
    if (bytes.isEmpty())
        return true;
    if (bytes[0] != PackVersion || (bytes.size() - 1) % PackedSize != 0)
        return false;
    for (qsizetype at = 1; at < bytes.size(); at += PackedSize) {
        const auto *b = reinterpret_cast<const uchar *>(bytes.constData() + at);
        const unsigned head = b[0] | (unsigned(b[1]) << 8);
        const unsigned dice = b[3] | (unsigned(b[4]) << 8);
        strategy::Decision d;
        d.before.mask = int(head & 0x1FFF);
        d.before.throwsMade = int((head >> 13) & 3);
        d.before.upperRaw = b[2];
        for (int k = 0; k < 5; ++k)
            d.before.dice[k] = int((dice >> (3 * k)) & 7);
        d.taken.enter = (head >> 15) != 0;
        if (d.taken.enter)
            d.taken.category = b[5];
        else
            d.taken.rethrow = b[5];
        d.taken.score = b[6];
        const unsigned cost = b[7] | (unsigned(b[8]) << 8);
        decisions->push_back(d);
        costs->push_back(cost == 0xFFFF ? -1.0f : float(cost) / 100.0f);
    }
    return true;
}

QString DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Dobrant/history.sqlite");
}

Database::Database(const QString &path)
    : m_path(path)
    , m_connection(nextConnectionName())
{
}

Database::~Database()
{
    close();
}

void Database::close()
{
    if (QSqlDatabase::contains(m_connection)) {
        {
            // The inner block ends this handle's life before removeDatabase, since Qt objects to
            // removing a connection that a handle still refers to. The false keeps Qt from opening
            // the connection just to close it.
            QSqlDatabase db = QSqlDatabase::database(m_connection, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_connection);
    }
    m_open = false;
}

bool Database::openConnection(bool readOnly, QString *error)
{
    // A failed open leaves its connection registered while m_open stays false, so a remainder
    // under this name has to go first.
    close();
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        *error = tr("the SQLite driver of Qt is not installed (Debian package libqt6sql6-sqlite)");
        return false;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_path);
    // Another Dobrant may be writing its game: wait a moment rather than fail.
    db.setConnectOptions(readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000")
                                  : QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
        *error = describe(db.lastError());
        return false;
    }
    m_open = true;
    return true;
}

bool Database::prepareSchema(QString *error, bool *damaged)
{
    *damaged = false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery q(db);
    // The first read of a file that is no database fails here.
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        *damaged = isDamage(q.lastError());
        *error = describe(q.lastError());
        return false;
    }
    // A newer version is an error but not damage, so the file stays in place for the program that
    // wrote it.
    const int version = q.value(0).toInt();
    if (version > SchemaVersion) {
        *error = tr("the history was written by a newer Dobrant");
        return false;
    }
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !q.next()) {
        *damaged = isDamage(q.lastError());
        *error = describe(q.lastError());
        return false;
    }
    // An empty file has version 0 and no objects, and goes on to have its tables made. Version 0
    // with even one table counts as damage, so openForWriting sets the file aside instead of
    // adding to it.
    const int objects = q.value(0).toInt();
    if (version != SchemaVersion && objects != 0) {
        // Tables but no version of ours: some other file under our name.
        *damaged = true;
        *error = tr("the file holds something other than a Dobrant history");
        return false;
    }
    // Written often, read now and then: a write-ahead log keeps a game's
    // commit short and lets the window read while a game is written.
    q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    // This setting belongs to the connection and not to the file, so it comes before the return
    // for an existing history. SQLite accepts neither this change nor the one to WAL inside a
    // transaction, so both stay ahead of the one below.
    q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    if (version == SchemaVersion)
        return true;
    QString scores;
    for (const char *c : ScoreColumns)
        scores += QStringLiteral("%1 INTEGER NOT NULL, ").arg(QLatin1String(c));
    // The version is written last and in the same transaction as the tables, so the file gets
    // everything or nothing. A creation cut short leaves version 0 and no objects, which the next
    // opening takes for a new file.
    const QStringList statements = {
        QStringLiteral("CREATE TABLE games (id INTEGER PRIMARY KEY, finished INTEGER NOT NULL, "
                       "network INTEGER NOT NULL, seats INTEGER NOT NULL)"),
        QStringLiteral("CREATE TABLE seats (game INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE, "
                       "seat INTEGER NOT NULL, name TEXT NOT NULL, kind INTEGER NOT NULL, strength TEXT, "
                       "total INTEGER NOT NULL, place INTEGER NOT NULL, %1"
                       "points_lost REAL, decisions INTEGER NOT NULL DEFAULT 0, "
                       "PRIMARY KEY (game, seat)) WITHOUT ROWID")
            .arg(scores),
        // The choices apart from the seats: reading every game's figures need not read them.
        QStringLiteral("CREATE TABLE choices (game INTEGER NOT NULL, seat INTEGER NOT NULL, packed BLOB NOT NULL, "
                       "PRIMARY KEY (game, seat), FOREIGN KEY (game, seat) REFERENCES seats (game, seat) "
                       "ON DELETE CASCADE)"),
        QStringLiteral("CREATE INDEX games_by_date ON games (finished)"),
        QStringLiteral("CREATE INDEX seats_by_player ON seats (name, kind, game)"),
        QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion),
    };
    if (!db.transaction()) {
        *error = describe(db.lastError());
        return false;
    }
    for (const QString &s : statements) {
        if (!q.exec(s)) {
            *damaged = isDamage(q.lastError());
            *error = describe(q.lastError());
            db.rollback();
            return false;
        }
    }
    if (!db.commit()) {
        *error = describe(db.lastError());
        return false;
    }
    return true;
}

bool Database::setAside(QString *notice, QString *error)
{
    // The connection has to be gone before the rename, or SQLite could go on writing to the file
    // under its new name.
    close();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString target = m_path + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = m_path + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    if (!QFile::rename(m_path, target)) {
        *error = tr("the damaged history %1 could not be set aside").arg(QDir::toNativeSeparators(m_path));
        return false;
    }
    // The log and index of the old file belong to it, not to the new one.
    for (const char *suffix : {"-wal", "-shm", "-journal"}) {
        const QString part = m_path + QLatin1String(suffix);
        if (QFileInfo::exists(part))
            QFile::rename(part, target + QLatin1String(suffix));
    }
    *notice = tr("The game history in %1 was damaged. It was kept as %2 and a new history was started.")
                  .arg(QDir::toNativeSeparators(m_path), QDir::toNativeSeparators(target));
    return true;
}

bool Database::openForWriting(QString *notice, QString *error)
{
    if (m_open)
        return true;
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath())) {
        *error = tr("the folder %1 could not be made").arg(QDir::toNativeSeparators(QFileInfo(m_path).absolutePath()));
        return false;
    }
    // The second round runs only after the first found damage and moved the file away. When it
    // succeeds, *error still holds the first round's text, so callers must go by the return value.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!openConnection(false, error))
            return false;
        bool damaged = false;
        if (prepareSchema(error, &damaged))
            return true;
        close();
        if (!damaged || attempt > 0 || !setAside(notice, error))
            return false;
    }
    return false;
}

bool Database::openForReading(QString *error)
{
    // A missing file is remembered for the life of the object: a history made later is seen by a
    // new Database, not by calling this again.
    if (m_open || m_missing)
        return true;
    if (!QFileInfo::exists(m_path)) {
        m_missing = true;
        return true;
    }
    if (!QFileInfo(m_path).isFile()) {
        *error = tr("%1 is not a file").arg(QDir::toNativeSeparators(m_path));
        return false;
    }
    if (!openConnection(true, error))
        return false;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        *error = describe(q.lastError());
        close();
        return false;
    }
    const int version = q.value(0).toInt();
    if (version == 0) {
        // Made but never written, or not ours; a history with no tables reads as empty.
        if (q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && q.next() && q.value(0).toInt() == 0) {
            close();
            m_missing = true;
            return true;
        }
    }
    // Version 0 gets here only when the file has tables or they could not be counted. Unlike
    // writing, reading renames nothing.
    if (version != SchemaVersion) {
        *error = version > SchemaVersion ? tr("the history was written by a newer Dobrant")
                                         : tr("the file is not a Dobrant history");
        close();
        return false;
    }
    return true;
}

qint64 Database::insert(const GameRecord &game, QString *error, bool *damaged)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // The way out of every failure here. The error is read before the rollback, which could
    // replace it. The 0 returned cannot be mistaken for an id, since SQLite numbers these rows
    // from 1.
    const auto failed = [&](const QSqlError &e) {
        *damaged = isDamage(e);
        *error = describe(e);
        db.rollback();
        return qint64(0);
    };
    if (!db.transaction())
        return failed(db.lastError());
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO games (finished, network, seats) VALUES (?, ?, ?)"));
    q.addBindValue(game.finished.toSecsSinceEpoch());
    q.addBindValue(game.network ? 1 : 0);
    q.addBindValue(int(game.seats.size()));
    if (!q.exec())
        return failed(q.lastError());
    const qint64 id = q.lastInsertId().toLongLong();

    // Names and question marks grow in the same loop, so they stay equal in number: seven fixed
    // columns, thirteen scores, two at the end. The bindings below go by position alone and must
    // follow that order.
    QString columns;
    QString marks;
    for (const char *c : ScoreColumns) {
        columns += QLatin1String(", ") + QLatin1String(c);
        marks += QStringLiteral(", ?");
    }
    QSqlQuery s(db);
    s.prepare(QStringLiteral("INSERT INTO seats (game, seat, name, kind, strength, total, place%1, points_lost, "
                             "decisions) VALUES (?, ?, ?, ?, ?, ?, ?%2, ?, ?)")
                  .arg(columns, marks));
    QSqlQuery c(db);
    c.prepare(QStringLiteral("INSERT INTO choices (game, seat, packed) VALUES (?, ?, ?)"));
    for (int i = 0; i < game.seats.size(); ++i) {
        const SeatRecord &seat = game.seats[i];
        s.addBindValue(id);
        s.addBindValue(i);
        s.addBindValue(seat.name);
        s.addBindValue(int(seat.kind));
        s.addBindValue(seat.strength.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(seat.strength));
        s.addBindValue(seat.total);
        s.addBindValue(seat.place);
        for (int score : seat.scores)
            s.addBindValue(score);
        // The sum is stored only when the costs are known, and NULL otherwise, so that unknown
        // costs are not read as a perfect game with 0 points lost.
        double lost = 0;
        for (float c : seat.costs)
            lost += c;
        s.addBindValue(seat.costsKnown ? QVariant(lost) : QVariant(QMetaType::fromType<double>()));
        s.addBindValue(int(seat.decisions.size()));
        if (!s.exec())
            return failed(s.lastError());
        // A seat without decisions gets no row in choices; decisions() reads the missing row as an
        // empty success.
        if (!seat.decisions.empty()) {
            c.addBindValue(id);
            c.addBindValue(i);
            c.addBindValue(PackDecisions(seat.decisions, seat.costs));
            if (!c.exec())
                return failed(c.lastError());
        }
    }
    if (!db.commit())
        return failed(db.lastError());
    return id;
}

qint64 Database::add(const GameRecord &game, QString *notice, QString *error)
{
    // Damage found while inserting sends the game into a new file on the second round. Another
    // failure of insert leaves the connection open after its rollback, and the next call goes
    // straight to insert.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!openForWriting(notice, error))
            return 0;
        bool damaged = false;
        const qint64 id = insert(game, error, &damaged);
        if (id > 0)
            return id;
        if (!damaged || attempt > 0 || !setAside(notice, error))
            return 0;
    }
    return 0;
}

int Database::gameCount() const
{
    // No connection, no file and a failed query all give 0, so 0 alone does not prove an empty
    // history.
    if (!m_open)
        return 0;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    return q.exec(QStringLiteral("SELECT count(*) FROM games")) && q.next() ? q.value(0).toInt() : 0;
}

bool Database::seats(QVector<SeatRow> *rows, QString *error, const QString &name) const
{
    rows->clear();
    // Checked before m_open, which is also false when there was no file: that case is an empty
    // history and no error.
    if (m_missing)
        return true;
    if (!m_open) {
        *error = tr("the history is not open");
        return false;
    }
    // The thirteen scores come packed in two numbers (six bits each): a
    // column fewer per score makes reading thousands of games several times faster.
    QString upper;
    QString lower;
    // Ones to sixes go into the first number, 36 bits, and the other seven into the second, 42
    // bits. Ones 3 and twos 6 give 3 | (6 << 6) = 387. This holds only for scores from 0 to 63.
    // SQLite ranks | and << alike, hence the brackets around each shift.
    for (int c = 0; c < Categories; ++c) {
        QString &into = c < 6 ? upper : lower;
        into += QStringLiteral("%1(s.%2 << %3)").arg(into.isEmpty() ? QString() : QStringLiteral(" | "),
                                                     QLatin1String(ScoreColumns[c]))
                    .arg(6 * (c < 6 ? c : c - 6));
    }
    const QString columns = QStringLiteral(", %1, %2").arg(upper, lower);
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT g.id, g.finished, g.network, g.seats, s.name, s.kind, s.strength, s.total, "
                             "s.place, s.points_lost, s.decisions%1 FROM seats s JOIN games g ON g.id = s.game %2"
                             "ORDER BY s.game, s.seat")
                  .arg(columns, name.isEmpty() ? QString() : QStringLiteral("WHERE s.name = ? ")));
    if (!name.isEmpty())
        q.addBindValue(name);
    if (!q.exec()) {
        *error = describe(q.lastError());
        return false;
    }
    while (q.next()) {
        SeatRow r;
        r.game = q.value(0).toLongLong();
        r.finished = QDateTime::fromSecsSinceEpoch(q.value(1).toLongLong(), Qt::UTC);
        r.network = q.value(2).toInt() != 0;
        r.seats = q.value(3).toInt();
        r.name = q.value(4).toString();
        r.kind = Kind(std::clamp(q.value(5).toInt(), 0, 2));
        r.strength = q.value(6).toString();
        r.total = q.value(7).toInt();
        r.place = q.value(8).toInt();
        // NULL turns into 0.0 in the next field, so pointsLost and luck() mean something only
        // where hasSkill is true.
        r.hasSkill = !q.value(9).isNull();
        r.pointsLost = q.value(9).toDouble();
        r.decisions = q.value(10).toInt();
        const qint64 packed[2] = {q.value(11).toLongLong(), q.value(12).toLongLong()};
        // Undoes the packing of the query: 387 & 63 is 3, the ones, and 387 >> 6 is 6, the twos.
        for (int c = 0; c < Categories; ++c)
            r.scores[c] = int((packed[c < 6 ? 0 : 1] >> (6 * (c < 6 ? c : c - 6))) & 63);
        rows->append(r);
    }
    // next() returns false at the end and on an error alike, so this check tells a whole result
    // from a broken one. On failure the rows read so far stay in *rows.
    if (q.lastError().isValid()) {
        *error = describe(q.lastError());
        return false;
    }
    return true;
}

QString Database::strengthOf(const QString &name, const QDateTime &finished) const
{
    if (!m_open)
        return QString();
    // Both ends of the range count and the nearest game wins: asked for second 100, a game at 99
    // is preferred to one at 102. A NULL strength and no match both give an empty string.
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("SELECT s.strength FROM seats s JOIN games g ON g.id = s.game "
                             "WHERE s.name = ? AND s.kind = ? AND g.finished BETWEEN ? AND ? "
                             "ORDER BY abs(g.finished - ?) LIMIT 1"));
    // The best results take their moment a little before the history does.
    const qint64 t = finished.toSecsSinceEpoch();
    q.addBindValue(name);
    q.addBindValue(int(Kind::Computer));
    q.addBindValue(t - 2);
    q.addBindValue(t + 2);
    q.addBindValue(t);
    return q.exec() && q.next() ? q.value(0).toString() : QString();
}

bool Database::decisions(qint64 game, int seat, std::vector<strategy::Decision> *out, std::vector<float> *costs) const
{
    out->clear();
    costs->clear();
    // With no file this returns true and no decisions; on an object that was never opened it
    // returns false.
    if (!m_open)
        return m_missing;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("SELECT packed FROM choices WHERE game = ? AND seat = ?"));
    q.addBindValue(game);
    q.addBindValue(seat);
    if (!q.exec())
        return false;
    if (!q.next())
        return true;
    return UnpackDecisions(q.value(0).toByteArray(), out, costs);
}

} // namespace history
