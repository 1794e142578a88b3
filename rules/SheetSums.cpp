#include "rules/SheetSums.h"

#include "rules/CellText.h"
#include "rules/ScoreSheet.h"
#include "rules/Scoring.h"

#include <QCoreApplication>

// ---- sums ------------------------------------------------------------------

static int sumRows(const ScoreSheet &sheet, int col, int first, int last)
{
    int sum = 0;
    for (int row = first; row <= last; ++row) {
        const QString cell = sheet.text(col, row);
        if (cell != EmptyCell)
            sum += ParseDigits(cell);
    }
    return sum;
}

int UpperSum(const ScoreSheet &sheet, int col) { return sumRows(sheet, col, 1, 6); }
int LowerSum(const ScoreSheet &sheet, int col) { return sumRows(sheet, col, 10, 16); }

int UpperTotal(const ScoreSheet &sheet, int col)
{
    const int upper = UpperSum(sheet, col);
    return upper >= 63 ? upper + 35 : upper;
}

int GrandTotal(const ScoreSheet &sheet, int col)
{
    return UpperTotal(sheet, col) + LowerSum(sheet, col);
}

QString SumRowSourceText(int row, int upper, int lower)
{
    if (row == 8 && upper < UpperBonusThreshold)
        return QString::number(UpperBonusThreshold - upper) + QStringLiteral(" points more!");
    return SumRowText(row, upper, lower);
}

QString SumRowText(int row, int upper, int lower)
{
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

void WriteColumnSums(ScoreSheet &sheet, int col)
{
    const int upper = UpperSum(sheet, col);
    const int lower = LowerSum(sheet, col);
    for (int row : {7, 8, 9, 17, 18, 19})
        sheet.setText(col, row, SumRowText(row, upper, lower));
}

