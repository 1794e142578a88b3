/*
 * Turns a game into the bytes of a save file and back, and keeps that file in one folder. The
 * bytes are a header line, one line of compact JSON and a digest line. Decoding goes from the
 * header to the digest, then to the decoder for that version, which reads its fields through
 * Reader, and last to GameSnapshot::fault(), which judges the values together. SavedGameFile
 * builds on this: read() moves an unusable file out of the way, write() replaces the old one
 * through a temporary file and a rename, and clearLeftovers() removes temporary files that never
 * got renamed.
 */
#include "rules/SavedGame.h"

#include "rules/CellText.h"
#include "rules/Scoring.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The line break belongs to the header, so a prefix match covers the whole line: "game 2" does not
// match a line that reads "game 21".
const QByteArray Header = "Dobrant saved game 2\n";
const QByteArray HeaderVersion1 = "Dobrant saved game 1\n"; // kept the sheet's texts; still read
const QByteArray DigestTag = "sha256 ";
const QString FileName = QStringLiteral("game.dobrant");
// 16 << 20 is 16777216 bytes. read() applies it twice, to the size the system reports and to the
// bytes that really arrive.
constexpr qint64 MaxFileSize = 16 << 20; // fifteen names of a line edit's most, with room
constexpr int MaxText = 32767; // a line edit's longest text

QJsonArray ints(const int *values, int count)
{
    QJsonArray a;
    for (int i = 0; i < count; ++i)
        a.append(values[i]);
    return a;
}

// Gives 64 lower-case hex digits. Encoder and decoder must both pass the body with its closing
// line break, or the digests differ.
QByteArray digestOf(const QByteArray &body)
{
    return QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex();
}

// Reading with every check: a field that is missing, of the wrong type or
// out of range makes the whole file untrusted.
struct Reader {
    // Only a reference, so the object must outlive the reader; decodeCurrent() therefore names its
    // small wrap object before reading from it.
    const QJsonObject &o;
    QString why;

    // Keeps the first reason and drops later ones. The result is always false, so a check can
    // return it directly and a chain of && stops there.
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
        // JSON numbers arrive as doubles. The trip through qint64 finds fractions: 2.5 becomes 2
        // and no longer matches. As low and high are ints, a value that passes also fits the int
        // it is stored in.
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
    bool text(const char *key, QString *out)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isString() || v.toString().size() > MaxText)
            return fail(QStringLiteral("%1 is missing").arg(QLatin1String(key)));
        *out = v.toString();
        return true;
    }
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
    // The caller provides room for count ints. Values before a bad one are already written when
    // this fails, so the decoders read into locals and drop them on failure.
    bool integers(const char *key, int count, int low, int high, int *out)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isArray() || v.toArray().size() != count)
            return fail(QStringLiteral("%1 has the wrong size").arg(QLatin1String(key)));
        const QJsonArray a = v.toArray();
        for (int i = 0; i < count; ++i) {
            // The fallback for an element that is no number still fits a qint64, so the conversion
            // in the next condition stays defined; isDouble() then refuses the element.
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

// One write may take only part of the data: if 4096 of 5000 bytes go out, the loop continues with
// the other 904. A call interrupted by a signal is repeated. After a failure the file may hold a
// part of the data, and removing it is left to the caller.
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

// These words are part of the file format; changing one makes existing saves unreadable.
QString kindName(SeatKind kind)
{
    switch (kind) {
    case SeatKind::Computer:
        return QStringLiteral("computer");
    case SeatKind::Remote:
        return QStringLiteral("remote");
    case SeatKind::Human:
        break;
    }
    return QStringLiteral("human");
}

// Searches through kindName(), so writing and reading share one set of words. An unknown word
// leaves *kind as it was.
bool kindOf(const QString &name, SeatKind *kind)
{
    for (SeatKind k : {SeatKind::Human, SeatKind::Computer, SeatKind::Remote})
        if (name == kindName(k)) {
            *kind = k;
            return true;
        }
    return false;
}

// What a network game's file adds (written by every version that knew it);
// the earliest files had none of it and read as LAN Play of no known role.
bool readNetworkFields(Reader &r, bool network, bool required, SavedGame *g)
{
    const QJsonObject &o = r.o;
    bool ok = true;
    // With required set, a missing key is an error. Without it, a missing playMode becomes 1 for a
    // network game and otherwise keeps the value SavedGame starts with; a key that is present is
    // checked in either case.
    if (required || o.contains(QLatin1String("playMode")))
        ok = r.integer("playMode", 0, 2, &g->playMode);
    else if (network)
        g->playMode = 1;
    if (ok && (required || o.contains(QLatin1String("role"))))
        ok = r.integer("role", -1, 2, &g->role);
    if (ok && (required || o.contains(QLatin1String("inviteCode")))) {
        ok = r.text("inviteCode", &g->inviteCode);
        if (ok && g->inviteCode.size() > 64)
            ok = r.fail(QStringLiteral("inviteCode is out of range"));
    }
    return ok;
}

bool readSerial(Reader &r, qint64 *out)
{
    const QJsonValue v = r.o.value(QLatin1String("serial"));
    const double serial = v.toDouble(-1);
    // The serial is a 64-bit number stored as a JSON double, which holds whole numbers exactly up
    // to 2^53, about 9.007e15; the limit of 9e15 stays below that. The range is tested before the
    // conversion to qint64, which is undefined for values that do not fit.
    if (!v.isDouble() || serial < 0 || serial > 9e15 || serial != double(qint64(serial)))
        return r.fail(QStringLiteral("serial is out of range"));
    *out = qint64(serial);
    return true;
}

// decodeCurrent() refuses a file with any other key. A field added to EncodeSavedGame() must be
// added here as well, or the files it writes will not load again.
const char *const Fields[] = {"seats", "network", "playMode", "role", "inviteCode", "scores", "dice", "marks",
                              "throwMarked", "throws", "turn", "entries", "reminders", "last", "clicked", "undoUsed",
                              "entryUndone", "undoPending", "randomState", "computersPlay", "casual", "serial"};

// The file as it is written now: the game's values only.
bool decodeCurrent(const QJsonObject &o, SavedGame *out, QString *why)
{
    Reader r{o, {}};
    // Goes through r.fail(), so a reason the reader already holds wins over the text given here.
    const auto bad = [&](const QString &text) {
        r.fail(text);
        *why = r.why;
        return false;
    };
    // Unknown keys are refused, not skipped. The key is cut to 40 characters to keep the message
    // short.
    for (const QString &key : o.keys())
        if (std::find_if(std::begin(Fields), std::end(Fields), [&](const char *f) { return key == QLatin1String(f); })
            == std::end(Fields))
            return bad(QStringLiteral("%1 is no field of a saved game").arg(key.left(40)));
    // Everything is collected in a local and copied to *out at the end, so a refused file leaves
    // the caller's game alone.
    SavedGame g;
    GameSnapshot &s = g.game;
    const QJsonValue seats = o.value(QLatin1String("seats"));
    if (!seats.isArray() || seats.toArray().size() < 1 || seats.toArray().size() > 15)
        return bad(QStringLiteral("it has no valid number of seats"));
    for (const QJsonValue &v : seats.toArray()) {
        const QJsonObject seat = v.toObject();
        Seat one;
        const QJsonValue name = seat.value(QLatin1String("name"));
        // A seat has exactly two fields: with the size fixed at 2 and both name and kind required,
        // there is no room for a third. A missing kind matches none of the words kindOf() knows.
        if (!v.isObject() || seat.size() != 2 || !name.isString() || name.toString().size() > MaxText
            || !kindOf(seat.value(QLatin1String("kind")).toString(), &one.kind))
            return bad(QStringLiteral("seats holds no seat"));
        one.name = name.toString();
        s.seats << one;
    }
    // The seats are read first because their number bounds what follows: one scores column per
    // seat, turn up to n - 1 and entries up to 13 * n - 1, which is 25 for two seats.
    const int n = s.seatCount();
    const QJsonValue scores = o.value(QLatin1String("scores"));
    if (!scores.isArray() || scores.toArray().size() != n)
        return bad(QStringLiteral("scores has the wrong size"));
    for (const QJsonValue &column : scores.toArray()) {
        QVector<int> values(Game::Rows);
        // Reader looks values up by key, so the bare column is wrapped in an object with one field
        // to get the same checks as the other arrays.
        const QJsonObject wrap{{QStringLiteral("c"), column}};
        Reader cr{wrap, {}};
        // -1 is an empty cell. This is only the outer range; whether the dice can make a score in
        // its row is decided later by fault().
        if (!cr.integers("c", Game::Rows, -1, 50, values.data()))
            return bad(QStringLiteral("scores is out of range"));
        s.scores << values;
    }
    // Column first, then row, in the order the encoder writes them. The range 0 to 19 used below
    // is wider than the final one: fault() allows columns only up to 16 and rows below Game::Rows.
    int last[2] = {0, 0};
    int clicked[2] = {0, 0};
    int random = 0;
    // The chain stops at the first field that fails, so r.why names that one and the fields after
    // it are not read.
    const bool ok = r.boolean("network", &s.network) && readNetworkFields(r, s.network, true, &g)
                    && r.integers("dice", 5, 0, 6, s.dice) && r.integers("marks", 5, 0, 1, s.marked)
                    && r.integer("throwMarked", 0, 1, &s.throwMarked) && r.integer("throws", 0, 3, &s.throwsMade)
                    && r.integer("turn", 0, n - 1, &s.currentSeat) && r.integer("entries", 0, 13 * n - 1, &s.entriesMade)
                    && r.integer("reminders", 0, 1 << 30, &s.reminders) && r.integers("last", 2, 0, 19, last)
                    && r.integers("clicked", 2, 0, 19, clicked) && r.integer("undoUsed", 0, 1, &s.undoUsed)
                    && r.integer("entryUndone", 0, 1, &s.entryUndone) && r.integer("undoPending", 0, 1, &s.undoPending)
                    && r.integer("randomState", 1, 2147483646, &random) && r.boolean("computersPlay", &g.computersPlay)
                    && r.boolean("casual", &g.casual) && readSerial(r, &g.serial);
    if (!ok)
        return bad(r.why);
    s.lastCol = last[0];
    s.lastRow = last[1];
    s.clickedCol = clicked[0];
    s.clickedRow = clicked[1];
    s.randomState = random;
    *out = g;
    return true;
}

// The first version kept the sheet's texts and the window's look. Every
// field is checked as that version did; the entered cells' numbers become
// the scores, the look is left to follow from them.
bool decodeVersion1(const QJsonObject &o, SavedGame *out, QString *why)
{
    Reader r{o, {}};
    int humans = 0;
    int computers = 0;
    bool ok = r.integer("humans", 0, 15, &humans) && r.integer("computers", 0, 15, &computers);
    // Each count may be 15 by itself, so the sum needs its own check: 10 humans and 8 computers
    // pass one by one but make 18 seats.
    const int n = humans + computers;
    if (ok && (n < 1 || n > 15))
        ok = r.fail(QStringLiteral("it has no valid number of seats"));
    // Two columns come before the seats, and cells lie row by row at row * columns + col. Three
    // seats give 5 columns and 100 cells; row 4 of seat 1 is column 3, so index 4 * 5 + 3 = 23.
    const int columns = n + 2;
    const int cells = 20 * columns;
    SavedGame g;
    GameSnapshot &s = g.game;
    QStringList humanNames, computerNames, sheet;
    QVector<int> filled(qMax(cells, 0));
    int clicked[2] = {0, 0};
    int last[2] = {0, 0};
    int throwCount = 0, meter = 0, random = 0;
    bool diceShown = false, throwEnabled = false, undoEnabled = false, sheetEnabled = false;
    QString throwCaption;
    // ok is tested first so that a bad seat count stops here, before the counts serve as array
    // sizes and as bounds for the turn and the entries.
    ok = ok && r.texts("humanNames", humans, &humanNames) && r.texts("computerNames", computers, &computerNames)
         && r.boolean("network", &s.network) && r.texts("sheet", cells, &sheet)
         && r.integers("filledCells", cells, 0, 1, filled.data())
         && r.integer("currentPlayer", 0, n - 1, &s.currentSeat) && r.integer("entryCount", 0, 13 * n - 1, &s.entriesMade)
         && r.integer("nagCount", 0, 1 << 30, &s.reminders) && r.integers("dice", 5, 0, 6, s.dice)
         && r.integers("markedDice", 5, 0, 1, s.marked) && r.integer("throwMarked", 0, 1, &s.throwMarked)
         && r.integers("clicked", 2, 0, 19, clicked) && r.integers("last", 2, 0, 19, last)
         && r.integer("undoPending", 0, 1, &s.undoPending) && r.integer("throwCount", 0, 3, &throwCount)
         && r.integer("undoUsed", 0, 1, &s.undoUsed) && r.integer("entryUndone", 0, 1, &s.entryUndone)
         && r.integer("meter", 0, 301, &meter) && r.boolean("diceShown", &diceShown)
         && r.boolean("throwEnabled", &throwEnabled) && r.boolean("undoEnabled", &undoEnabled)
         && r.boolean("sheetEnabled", &sheetEnabled) && r.text("throwCaption", &throwCaption)
         && r.boolean("computersPlay", &g.computersPlay) && r.boolean("casual", &g.casual)
         && readNetworkFields(r, s.network, false, &g) && r.integer("randomState", 1, 2147483646, &random)
         && readSerial(r, &g.serial);
    if (!ok) {
        *why = r.why;
        return false;
    }
    // Humans come before computers, and this order sets the seat numbers. The score columns below
    // rely on it: sheet column 2 belongs to the first human, if there is one.
    for (const QString &name : humanNames)
        s.seats << Seat{name, SeatKind::Human};
    for (const QString &name : computerNames)
        s.seats << Seat{name, SeatKind::Computer};
    // A cell holds a centred number where a score was entered, three blanks where none was.
    s.scores = QVector<QVector<int>>(n, QVector<int>(Game::Rows, -1));
    for (int row = 0; row < Game::Rows; ++row)
        for (int col = 0; col < columns; ++col) {
            // The flag decides whether a cell counts as entered; its text is parsed only then.
            const bool isFilled = filled[row * columns + col] == 1;
            if (!isFilled)
                continue;
            if (col < 2 || !IsCategoryRow(row)) {
                *why = QStringLiteral("a filled cell is out of place");
                return false;
            }
            // A ConversionError becomes an ordinary reason for refusal and does not leave the
            // decoder. A number that parses but cannot be scored in its row is caught later by
            // fault().
            try {
                s.scores[col - 2][row] = ParseDigits(sheet[row * columns + col]);
            } catch (const ConversionError &) {
                *why = QStringLiteral("a filled cell holds no number");
                return false;
            }
        }
    // Runs after the loop above because a score still at -1 is what shows that no entry was read
    // for the cell. Such a cell must hold exactly EmptyCell, so a text without its filled flag
    // refuses the file.
    for (int seat = 0; seat < n; ++seat)
        for (int row = 1; row < Game::Rows; ++row)
            if (IsCategoryRow(row) && s.scores[seat][row] < 0 && sheet[row * columns + seat + 2] != EmptyCell) {
                *why = QStringLiteral("an empty cell holds a text");
                return false;
            }
    s.throwsMade = throwCount;
    s.clickedCol = clicked[0];
    s.clickedRow = clicked[1];
    s.lastCol = last[0];
    s.lastRow = last[1];
    s.randomState = random;
    *out = g;
    return true;
}

} // namespace

bool SavedGame::operator==(const SavedGame &o) const
{
    // Two games are equal when their files would be byte for byte the same. A member that
    // EncodeSavedGame() does not write has no part in the comparison.
    return EncodeSavedGame(*this) == EncodeSavedGame(o);
}

// Does not check the values: a game the decoder would refuse is encoded all the same. The keys
// must match those in Fields. QJsonObject keeps its keys sorted, so the order of the inserts does
// not affect the bytes.
QByteArray EncodeSavedGame(const SavedGame &g)
{
    const GameSnapshot &s = g.game;
    QJsonObject o;
    QJsonArray seats;
    for (const Seat &seat : s.seats)
        seats.append(QJsonObject{{QStringLiteral("name"), seat.name}, {QStringLiteral("kind"), kindName(seat.kind)}});
    o.insert(QStringLiteral("seats"), seats);
    o.insert(QStringLiteral("network"), s.network);
    o.insert(QStringLiteral("playMode"), g.playMode);
    o.insert(QStringLiteral("role"), g.role);
    o.insert(QStringLiteral("inviteCode"), g.inviteCode);
    QJsonArray scores;
    for (const QVector<int> &column : s.scores)
        scores.append(ints(column.constData(), int(column.size())));
    o.insert(QStringLiteral("scores"), scores);
    o.insert(QStringLiteral("dice"), ints(s.dice, 5));
    o.insert(QStringLiteral("marks"), ints(s.marked, 5));
    o.insert(QStringLiteral("throwMarked"), s.throwMarked);
    o.insert(QStringLiteral("throws"), s.throwsMade);
    o.insert(QStringLiteral("turn"), s.currentSeat);
    o.insert(QStringLiteral("entries"), s.entriesMade);
    o.insert(QStringLiteral("reminders"), s.reminders);
    o.insert(QStringLiteral("last"), QJsonArray{s.lastCol, s.lastRow});
    o.insert(QStringLiteral("clicked"), QJsonArray{s.clickedCol, s.clickedRow});
    o.insert(QStringLiteral("undoUsed"), s.undoUsed);
    o.insert(QStringLiteral("entryUndone"), s.entryUndone);
    o.insert(QStringLiteral("undoPending"), s.undoPending);
    o.insert(QStringLiteral("randomState"), int(s.randomState));
    o.insert(QStringLiteral("computersPlay"), g.computersPlay);
    o.insert(QStringLiteral("casual"), g.casual);
    o.insert(QStringLiteral("serial"), double(g.serial));
    // Compact JSON has no line breaks of its own, and one inside a name is written as an escape.
    // The break added here is therefore the only one in the body, and the decoder finds the body's
    // end by it.
    const QByteArray body = QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
    return Header + body + DigestTag + digestOf(body) + '\n';
}

// *out is written only on success and *why only on failure; why may be null.
bool DecodeSavedGame(const QByteArray &bytes, SavedGame *out, QString *why)
{
    const auto fail = [why](const QString &text) {
        if (why)
            *why = text;
        return false;
    };
    const bool current = bytes.startsWith(Header);
    if (!current && !bytes.startsWith(HeaderVersion1))
        return fail(QStringLiteral("it is no saved game of this version"));
    const qsizetype headerSize = current ? Header.size() : HeaderVersion1.size();
    // The search starts behind the header's own line break. With a header of 21 bytes and the next
    // break at index 121, the body is the 101 bytes from 21 to 121, break included, just as it was
    // hashed.
    const qsizetype bodyEnd = bytes.indexOf('\n', headerSize);
    if (bodyEnd < 0)
        return fail(QStringLiteral("it is cut short"));
    const QByteArray body = bytes.mid(headerSize, bodyEnd + 1 - headerSize);
    const QByteArray tail = bytes.mid(bodyEnd + 1);
    // The rest must match exactly, so bytes added after the digest line are refused too. This
    // comes before parsing, so a damaged body is reported as such and not as a JSON error.
    if (tail != DigestTag + digestOf(body) + '\n')
        return fail(QStringLiteral("its check sum does not match"));
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject())
        return fail(QStringLiteral("it cannot be parsed"));
    SavedGame g;
    QString reason;
    if (!(current ? decodeCurrent(doc.object(), &g, &reason) : decodeVersion1(doc.object(), &g, &reason)))
        return fail(reason);
    // Whatever the fields say one by one, together they must be a game the rules can reach.
    reason = g.game.fault();
    if (!reason.isEmpty())
        return fail(reason);
    *out = g;
    return true;
}

SavedGameFile::SavedGameFile(const QString &folder)
    : m_folder(folder.isEmpty() ? defaultFolder() : folder)
{
}

QString SavedGameFile::defaultFolder()
{
    // The state folder of the XDG base directories; a relative value is to be ignored.
    QString base = QString::fromLocal8Bit(qgetenv("XDG_STATE_HOME"));
    // An unset variable reads as empty and leads to the folder under the home directory as well.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/Dobrant");
}

QString SavedGameFile::filePath() const
{
    return m_folder + QLatin1Char('/') + FileName;
}

bool SavedGameFile::exists() const
{
    // lstat looks at the name itself, so a symbolic link counts as existing even when its target
    // is gone. Any error, not just a missing file, gives false.
    struct stat st {};
    return ::lstat(QFile::encodeName(filePath()).constData(), &st) == 0;
}

// Renames within the same folder, so the content is kept and the usual name becomes free. If that
// fails, the file stays where it is and the result is false.
bool SavedGameFile::setAside(const QString &why, QString *notice)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString aside = filePath() + QStringLiteral(".damaged-") + stamp;
    // Two files set aside within one second share a stamp, so the second gets "-2", the next "-3".
    // exists() follows links and misses one whose target is gone; without the extra test rename
    // would replace that link.
    for (int i = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++i)
        aside = filePath() + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(i);
    if (::rename(QFile::encodeName(filePath()).constData(), QFile::encodeName(aside).constData()) != 0) {
        // Saved at once, since the calls that build the message may change errno.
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

// Sorts failures by what they say about the file. If it cannot be opened or read, its content may
// still be good, so it stays in place and the result is Failed. If its content is unusable it goes
// to setAside(), and Failed then means that the move did not work. *game is filled only for
// Loaded.
SavedGameFile::ReadResult SavedGameFile::read(SavedGame *game, QString *notice)
{
    const QByteArray path = QFile::encodeName(filePath());
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0)
        return ReadResult::None;
    // Only a regular file is read: a pipe or a device would block or never end.
    if (!S_ISREG(st.st_mode))
        return setAside(QStringLiteral("it is not a regular file"), notice) ? ReadResult::SetAside : ReadResult::Failed;
    // The name may have changed since lstat: O_NOFOLLOW refuses a link that now stands there, and
    // O_NONBLOCK keeps the open from waiting on a pipe.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // The file vanished between lstat and open, which counts the same as no game.
        if (error == ENOENT)
            return ReadResult::None;
        if (notice)
            *notice = QCoreApplication::translate("SavedGame", "The saved game %1 cannot be read: %2.").arg(filePath(), errnoText(error));
        return ReadResult::Failed;
    }
    QByteArray bytes;
    // Asks the open descriptor, not the name, so the answer holds for the very file that is read
    // below.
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
            // The file may grow while it is read, so the size reported earlier is not enough to
            // bound the buffer.
            if (bytes.size() > MaxFileSize) {
                tooBig = true;
                break;
            }
        }
    }
    ::close(fd);
    if (readError != 0) {
        if (notice)
            *notice = QCoreApplication::translate("SavedGame", "The saved game %1 cannot be read: %2.").arg(filePath(), errnoText(readError));
        return ReadResult::Failed;
    }
    // Decoding is the last branch because only then does bytes hold the whole file; in the first
    // two cases it is empty or cut off.
    QString why;
    if (!regular)
        why = QStringLiteral("it is not a regular file");
    else if (tooBig)
        why = QStringLiteral("it is far too large");
    else if (DecodeSavedGame(bytes, game, &why))
        return ReadResult::Loaded;
    return setAside(why, notice) ? ReadResult::SetAside : ReadResult::Failed;
}

// Writes a complete new file beside the old one and then renames it over the old. Up to the rename
// a failure leaves the previous game untouched, and the temporary file is removed.
bool SavedGameFile::write(const SavedGame &game, QString *error)
{
    const auto failed = [&](const QString &what, int code) {
        if (error)
            *error = QStringLiteral("%1 %2: %3").arg(what, m_folder, errnoText(code));
        return false;
    };
    // mkpath reports only true or false, and errno may be 0 after it; EACCES then stands in so the
    // message does not end in a text for success.
    if (!QDir().mkpath(m_folder))
        return failed(QStringLiteral("cannot make the folder"), errno ? errno : EACCES);
    const QByteArray bytes = EncodeSavedGame(game);
    // mkstemp replaces the six X in place, so it needs a buffer it may change, and temp holds the
    // real name afterwards. It must lie in the same folder, since rename cannot cross file
    // systems. clearLeftovers() searches for this form of name.
    QByteArray temp = QFile::encodeName(filePath()) + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return failed(QStringLiteral("cannot write in"), errno);
    int code = 0;
    bool ok = writeAll(fd, bytes.constData(), bytes.size(), &code);
    // The data must reach the disk before the rename. Otherwise a power cut could leave the final
    // name on an empty or partial file, with the old game already gone.
    if (ok && ::fsync(fd) != 0) {
        code = errno;
        ok = false;
    }
    // close stands first in the condition so that it runs even after a failed write. It can report
    // a late write error, but an earlier error keeps its code.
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
    // A failure here does not fail the write: the new game is already in place under its name.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

// A game that is not there counts as removed, so a second call succeeds as well.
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
    // A younger file may belong to a write still under way, whose rename would fail if the file
    // were removed now.
    const QDateTime minuteAgo = QDateTime::currentDateTime().addSecs(-60);
    // Six question marks match the ending mkstemp makes. The saved game itself has no such ending,
    // and names with ".damaged-" are longer, so neither is picked up.
    for (const QFileInfo &info : dir.entryInfoList({FileName + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden | QDir::System)) {
        if (!info.isSymLink() && info.lastModified() < minuteAgo)
            QFile::remove(info.absoluteFilePath());
    }
}
