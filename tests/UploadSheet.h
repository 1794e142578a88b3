#pragma once

// A finished game as the results and upload windows are given it: the seats'
// names and totals, in seat order.
#include "results/ResultsWindow.h"

#include <QList>
#include <QStringList>

inline MainWindowLink FinishedGameLink(const QStringList &names, const QList<int> &totals)
{
    MainWindowLink link;
    link.names = names;
    link.totals = QVector<int>(totals.begin(), totals.end());
    return link;
}
