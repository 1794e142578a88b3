/*
 * Turns rows of finished games, one per seat, into player lists, statistics, text lines and CSV.
 * PlayersOf finds who played, RowsOf picks one player's rows, and FiguresOf and MovingAverage
 * condense them; FigureLines and the Csv functions only format. The calculations hold no state and
 * leave their input unchanged, and WriteCsv is the one function that touches the disk.
 */
#include "stats/Figures.h"

#include "strategy/Advisor.h"

#include <QDir>
#include <QHash>
#include <QSaveFile>
#include <algorithm>

namespace history {

namespace {

int kindOrder(Kind k)
{
    return k == Kind::Human ? 0 : k == Kind::Remote ? 1 : 2;
}

QString number(double v, int decimals = 2)
{
    return QString::number(v, 'f', decimals);
}

} // namespace

QVector<Player> PlayersOf(const QVector<SeatRow> &rows)
{
    QVector<Player> players;
    QHash<QPair<QString, int>, int> index;
    for (const SeatRow &r : rows) {
        const auto key = qMakePair(r.name, int(r.kind));
        // The index maps name and kind to a position in players, so the same name under two kinds
        // makes two players.
        auto it = index.find(key);
        if (it == index.end()) {
            it = index.insert(key, int(players.size()));
            players.append(Player{r.name, r.kind, 0});
        }
        ++players[*it].games;
    }
    // Sorting has to wait until the counting is done, because it moves players away from the
    // positions stored in index. The order is by kind, then most games first, then name.
    std::stable_sort(players.begin(), players.end(), [](const Player &a, const Player &b) {
        if (kindOrder(a.kind) != kindOrder(b.kind))
            return kindOrder(a.kind) < kindOrder(b.kind);
        if (a.games != b.games)
            return a.games > b.games;
        return a.name.localeAwareCompare(b.name) < 0;
    });
    return players;
}

QVector<SeatRow> RowsOf(const QVector<SeatRow> &rows, const QString &name, Kind kind)
{
    QVector<SeatRow> out;
    // Names must match exactly, including case, and the rows keep their order, which matters to
    // MovingAverage.
    for (const SeatRow &r : rows)
        if (r.kind == kind && r.name == name)
            out.append(r);
    return out;
}

Figures FiguresOf(const QVector<SeatRow> &rows)
{
    Figures f;
    f.games = int(rows.size());
    // Without games the figures keep their initial values, and the divisions by n below are never
    // reached.
    if (rows.isEmpty())
        return f;
    QVector<int> totals;
    totals.reserve(rows.size());
    double sum = 0;
    int bonuses = 0;
    std::array<int, Categories> zeros{};
    std::array<double, Categories> sums{};
    double lost = 0;
    double luck = 0;
    for (const SeatRow &r : rows) {
        totals.append(r.total);
        sum += r.total;
        bonuses += r.bonus() ? 1 : 0;
        for (int c = 0; c < Categories; ++c) {
            zeros[c] += r.scores[c] == 0 ? 1 : 0;
            sums[c] += r.scores[c];
        }
        // Not every game has skill data, so these games are counted separately and the two means
        // below divide by that count, not by n.
        if (r.hasSkill) {
            ++f.gamesWithSkill;
            lost += r.pointsLost;
            luck += r.luck();
        }
    }
    std::sort(totals.begin(), totals.end());
    const qsizetype n = totals.size();
    f.mean = sum / double(n);
    // Relies on the sort above. Totals 180, 200, 231, 250 give (200 + 231) / 2.0 = 215.5; the 2.0
    // keeps the half.
    f.median = n % 2 ? totals[n / 2] : (totals[n / 2 - 1] + totals[n / 2]) / 2.0;
    f.worst = totals.front();
    f.best = totals.back();
    f.bonusRate = double(bonuses) / double(n);
    for (int c = 0; c < Categories; ++c) {
        f.zeroRate[c] = double(zeros[c]) / double(n);
        f.categoryMean[c] = sums[c] / double(n);
    }
    if (f.gamesWithSkill > 0) {
        f.meanPointsLost = lost / f.gamesWithSkill;
        f.meanLuck = luck / f.gamesWithSkill;
    }
    return f;
}

QVector<double> MovingAverage(const QVector<SeatRow> &rows, int window)
{
    QVector<double> out;
    out.reserve(rows.size());
    double sum = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        sum += rows[i].total;
        // The sum slides along: each step adds the new total and drops the one that has left the
        // window.
        if (i >= window)
            sum -= rows[i - window].total;
        // The first results average what there is so far. Totals 200, 260, 230 with a window of 2
        // give 200, 230, 245. The window must be at least 1, as it becomes the divisor.
        out.append(sum / double(std::min<qsizetype>(i + 1, window)));
    }
    return out;
}

QString CategoryLabel(int category)
{
    return QString::fromStdString(strategy::CategoryName(category));
}

QStringList FigureLines(const Player &player, const Figures &f)
{
    QStringList lines;
    lines << QStringLiteral("player %1 (%2)").arg(player.name, KindName(player.kind));
    lines << QStringLiteral("games %1").arg(f.games);
    // With no games there is nothing to average, so only the player and the count are listed.
    if (f.games == 0)
        return lines;
    lines << QStringLiteral("mean %1").arg(number(f.mean));
    lines << QStringLiteral("median %1").arg(number(f.median, 1));
    lines << QStringLiteral("best %1").arg(f.best);
    lines << QStringLiteral("worst %1").arg(f.worst);
    lines << QStringLiteral("bonus rate %1").arg(number(f.bonusRate, 3));
    for (int c = 0; c < Categories; ++c)
        lines << QStringLiteral("zero rate %1 %2").arg(CategoryLabel(c), number(f.zeroRate[c], 3));
    if (f.gamesWithSkill > 0) {
        lines << QStringLiteral("games with decisions %1").arg(f.gamesWithSkill);
        lines << QStringLiteral("points lost per game %1").arg(number(f.meanPointsLost));
        lines << QStringLiteral("luck per game %1").arg(number(f.meanLuck));
    }
    return lines;
}

QByteArray CsvField(const QString &text)
{
    QString t = text;
    // A name such as "=HYPERLINK(...)" must stay a name in a spreadsheet.
    if (!t.isEmpty() && QStringLiteral("=+-@\t\r").contains(t.front()))
        t.prepend(QLatin1Char('\''));
    if (t.contains(QLatin1Char(',')) || t.contains(QLatin1Char('"')) || t.contains(QLatin1Char('\n'))
        || t.contains(QLatin1Char('\r'))) {
        // Quotes are doubled before the outer pair is added; the other way round, the enclosing
        // quotes would be doubled as well. The apostrophe from above ends up inside the quotes.
        t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        t = QLatin1Char('"') + t + QLatin1Char('"');
    }
    return t.toUtf8();
}

QByteArray CsvHeader()
{
    QByteArray h = "date,name,kind,total,place,seats,network";
    // Labels pass through CsvField so that a comma in one cannot shift the columns. The order here
    // must match that of CsvLine.
    for (int c = 0; c < Categories; ++c)
        h += ',' + CsvField(CategoryLabel(c));
    h += ",points_lost,luck\n";
    return h;
}

QByteArray CsvLine(const SeatRow &r)
{
    QByteArray line = r.finished.toUTC().toString(Qt::ISODate).toUtf8();
    line += ',' + CsvField(r.name) + ',' + KindName(r.kind).toUtf8() + ',' + QByteArray::number(r.total) + ','
            + QByteArray::number(r.place) + ',' + QByteArray::number(r.seats) + ',' + (r.network ? "1" : "0");
    for (int s : r.scores)
        line += ',' + QByteArray::number(s);
    // Both branches write exactly one more comma, so a row without skill data ends in two empty
    // fields and keeps the column count of the header.
    line += ',';
    if (r.hasSkill)
        line += QByteArray::number(r.pointsLost, 'f', 2) + ',' + QByteArray::number(r.luck(), 'f', 2);
    else
        line += ',';
    return line + '\n';
}

bool WriteCsv(const QString &path, const QVector<SeatRow> &rows, QString *error)
{
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed export
    // leaves an existing file as it was. error is written without a test and must not be null.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    QByteArray bytes = CsvHeader();
    for (const SeatRow &r : rows)
        bytes += CsvLine(r);
    if (file.write(bytes) != bytes.size()) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    // Only a successful commit puts the file in place, so its result decides the outcome even
    // after a complete write.
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace history
