#pragma once

#include "stats/History.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// What the history says about a player: the figures the statistics window
// and `dobrant-advisor stats` show, worked out from the stored seats.
namespace history {

struct Player {
    QString name;
    Kind kind = Kind::Human;
    int games = 0;
};

// Every player of the rows, people (human, then remote) first, then computer
// seats; most games first within each.
QVector<Player> PlayersOf(const QVector<SeatRow> &rows);
// The rows of one player, in the order given.
QVector<SeatRow> RowsOf(const QVector<SeatRow> &rows, const QString &name, Kind kind);

struct Figures {
    int games = 0;
    double mean = 0;
    double median = 0;
    int best = 0;
    int worst = 0;
    double bonusRate = 0;                         // share of games with the upper bonus
    std::array<double, Categories> zeroRate{};    // share of games a category scored zero
    std::array<double, Categories> categoryMean{};
    int gamesWithSkill = 0;                       // games whose decisions' costs are known
    double meanPointsLost = 0;                    // over those games
    double meanLuck = 0;                          // over those games
};

Figures FiguresOf(const QVector<SeatRow> &rows);

// The moving average of the totals over the last `window` games (fewer at the start).
QVector<double> MovingAverage(const QVector<SeatRow> &rows, int window);

// The figures in lines of text, "name value", as the advisor prints them.
QStringList FigureLines(const Player &player, const Figures &f);

// The category's name as the sheet shows it.
QString CategoryLabel(int category);

// One line per seat per game: date, name, kind, total, place, seats, network,
// the thirteen categories, points lost and luck (empty when not known).
QByteArray CsvHeader();
QByteArray CsvLine(const SeatRow &row);
// A field as a spreadsheet must read it: quoted when it holds a separator, a
// quote or a line break, and a text a spreadsheet would take for a formula
// made plain text.
QByteArray CsvField(const QString &text);

// Writes the rows to a file, whole or not at all. False with *error.
bool WriteCsv(const QString &path, const QVector<SeatRow> &rows, QString *error);

} // namespace history
