/*
 * Turns seat totals into places and the places into the text lines of the results window. Each
 * seat gets a place of its own, even on a tie.
 */
#include "rules/Ranking.h"

#include "rules/CellText.h"

#include <algorithm>
#include <functional>

// ---- ranking ---------------------------------------------------------------

QVector<RankedSeat> RankSeats(const QVector<int> &totals, const QStringList &names)
{
    const int n = int(totals.size());
    QVector<int> sorted = totals;
    std::sort(sorted.begin(), sorted.end(), std::greater<int>());
    QVector<RankedSeat> ranking;
    QVector<bool> placed(n, false);
    // Place k + 1 goes to the first seat not yet placed whose total is sorted[k]. Totals 50, 80,
    // 80 give seats 1, 2, 0; without placed, seat 1 would take both upper places.
    for (int k = 0; k < n; ++k) {
        for (int s = 0; s < n; ++s) {
            if (!placed[s] && totals[s] == sorted[k]) {
                placed[s] = true;
                ranking.append(RankedSeat{k + 1, s, names.value(s), totals[s]});
                break;
            }
        }
    }
    return ranking;
}

QStringList ResultLinesOf(const QVector<RankedSeat> &ranking)
{
    QStringList lines;
    for (const RankedSeat &r : ranking) {
        // A ';' in a name would split the line into one field more.
        const QString name = RemoveBlanks(r.name).replace(QLatin1Char(';'), QLatin1Char(','));
        lines << QString::number(r.place) + QStringLiteral(": ;") + name + QLatin1Char(';') + QString::number(r.total)
                     + QLatin1Char(';');
    }
    return lines;
}
