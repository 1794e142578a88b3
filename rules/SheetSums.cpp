/*
 * Turns the raw upper and lower sums of a column into the text of its sum rows, adding the bonus
 * here. The source variant differs only in row 8 below the threshold, the one text that goes
 * through the translator.
 */
#include "rules/SheetSums.h"

#include "rules/CellText.h"
#include "rules/Scoring.h"

#include <QCoreApplication>

QString SumRowSourceText(int row, int upper, int lower)
{
    if (row == 8 && upper < UpperBonusThreshold)
        return QString::number(UpperBonusThreshold - upper) + QStringLiteral(" points more!");
    return SumRowText(row, upper, lower);
}

QString SumRowText(int row, int upper, int lower)
{
    // An upper sum of 63 becomes 98, while 62 stays 62.
    const int upperTotal = upper >= UpperBonusThreshold ? upper + UpperBonus : upper;
    switch (row) {
    case 7: return CentreText(QString::number(upper));
    case 8:
        if (upper >= UpperBonusThreshold)
            return CentreText(QStringLiteral("+ 35"));
        return QCoreApplication::translate("ScoreSheet", "%n points more!", nullptr, UpperBonusThreshold - upper);
    case 9:
    case 18: return CentreText(QString::number(upperTotal));
    case 17: return CentreText(QString::number(lower));
    case 19: return CentreText(QString::number(upperTotal + lower));
    default: return EmptyCell;
    }
}
