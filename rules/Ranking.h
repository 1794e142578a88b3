#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// One place of the ranking: seats with equal totals keep their sheet order.
struct RankedSeat {
    int place = 0; // 1-based, every seat its own place
    int seat = 0;
    QString name;
    int total = 0;
};

// Ranks seats by their totals, highest first.
QVector<RankedSeat> RankSeats(const QVector<int> &totals, const QStringList &names);

// The results window's lines of a ranking: "1: ;name;total;", a ';' in a name
// becoming ','.
QStringList ResultLinesOf(const QVector<RankedSeat> &ranking);
