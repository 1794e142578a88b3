#pragma once

#include "strategy/Review.h"

#include <QDateTime>
#include <QString>
#include <QVector>
#include <array>
#include <vector>

// The history of finished games: one SQLite file, written one transaction per
// game. A connection belongs to the thread that opened it.
namespace history {

constexpr int Categories = 13;
// What an optimally played game scores on average: the yardstick of skill and luck.
constexpr double OptimalMean = 245.87;

enum class Kind { Human = 0, Computer = 1, Remote = 2 };
QString KindName(Kind kind); // "human", "computer", "remote" (stored and exported, never translated)

// One seat of a finished game, as it is written.
struct SeatRecord {
    QString name;
    Kind kind = Kind::Human;
    QString strength; // computer seats: "optimal" or "casual"
    std::array<int, Categories> scores{}; // category order: Ones..Sixes, then the lower rows
    int total = 0;
    int place = 0;
    // The seat's choices and what each cost against optimal play; costs has
    // one entry per decision when costsKnown.
    std::vector<strategy::Decision> decisions;
    std::vector<float> costs;
    bool costsKnown = false;
};

struct GameRecord {
    QDateTime finished;
    bool network = false;
    QVector<SeatRecord> seats;
};

// One seat of a stored game, as the figures read it.
struct SeatRow {
    qint64 game = 0;
    QDateTime finished;
    bool network = false;
    int seats = 0;
    QString name;
    Kind kind = Kind::Human;
    QString strength;
    std::array<int, Categories> scores{};
    int total = 0;
    int place = 0;
    bool hasSkill = false;  // the decisions' costs are known
    double pointsLost = 0;  // sum of the costs
    int decisions = 0;

    bool bonus() const;
    // What the dice gave beyond an optimal game's expectation, given the points lost.
    double luck() const { return total - (OptimalMean - pointsLost); }
};

// The decisions of a seat packed into a few bytes each; unpack gives them
// back with their costs (a negative cost: not known).
QByteArray PackDecisions(const std::vector<strategy::Decision> &decisions, const std::vector<float> &costs);
bool UnpackDecisions(const QByteArray &bytes, std::vector<strategy::Decision> *decisions, std::vector<float> *costs);

QString DefaultPath(); // $XDG_DATA_HOME/Dobrant/history.sqlite

class Database {
public:
    explicit Database(const QString &path = DefaultPath());
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    QString path() const { return m_path; }

    // Opens (creating the file and its tables when new) for writing. A file
    // that is not a history Dobrant can read is renamed aside and a new one
    // started; *notice then says so.
    bool openForWriting(QString *notice, QString *error);
    // Opens an existing file for reading only. False with *error when it
    // cannot be read; true and no rows when there is no file yet.
    bool openForReading(QString *error);

    // Writes the game in one transaction; returns its id, or 0 with *error.
    // A file found damaged on the way is set aside (*notice) and the game
    // goes into a new one.
    qint64 add(const GameRecord &game, QString *notice, QString *error);

    // Every seat of every game, in the order they were written; name empty means every
    // player. False with *error when the file cannot be read.
    bool seats(QVector<SeatRow> *rows, QString *error, const QString &name = QString()) const;
    // The decisions of one seat of one game.
    bool decisions(qint64 game, int seat, std::vector<strategy::Decision> *out, std::vector<float> *costs) const;

    int gameCount() const;

    // The strength a computer seat of this name played at in the game that
    // finished at that moment (give or take two seconds); empty when the history does not know.
    QString strengthOf(const QString &name, const QDateTime &finished) const;

private:
    bool openConnection(bool readOnly, QString *error);
    void close();
    bool prepareSchema(QString *error, bool *damaged);
    bool setAside(QString *notice, QString *error);
    qint64 insert(const GameRecord &game, QString *error, bool *damaged);

    QString m_path;
    QString m_connection;
    bool m_open = false;
    bool m_missing = false; // reading a file that does not exist yet
};

} // namespace history
