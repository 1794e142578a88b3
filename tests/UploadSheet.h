#pragma once

// A finished game's sheet as the upload window reads it: names in row 0 and
// totals in row 19 of the seat columns.
#include "rules/GameState.h"
#include "rules/ScoreSheet.h"
#include "rules/CellText.h"

#include <QList>
#include <QStringList>

inline void FillFinishedSheet(ScoreSheet &sheet, const QStringList &names, const QList<int> &totals)
{
    const int n = int(names.size());
    gameState().PlayerCount = n;
    sheet.resize(0, 0);
    sheet.resize(n + 2, ScoreSheet::Rows);
    for (int s = 0; s < n; ++s) {
        sheet.setText(s + 2, 0, CentreText(names[s]));
        sheet.setText(s + 2, 19, CentreText(QString::number(totals[s])));
    }
}
