#pragma once

#include <QString>

class ScoreSheet;

// The sums of one sheet column (column = seat + 2), read from its cells.
int UpperSum(const ScoreSheet &sheet, int col);
int LowerSum(const ScoreSheet &sheet, int col);
int UpperTotal(const ScoreSheet &sheet, int col);
int GrandTotal(const ScoreSheet &sheet, int col);
// Writes the six sum cells of the column from its categories.
void WriteColumnSums(ScoreSheet &sheet, int col);

// The text of a sum row (7, 8, 9, 17, 18 or 19) for these sums of a column.
QString SumRowText(int row, int upperSum, int lowerSum);
// The same in English, whatever the language shown (for the saved game).
QString SumRowSourceText(int row, int upperSum, int lowerSum);
