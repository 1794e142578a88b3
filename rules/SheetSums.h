#pragma once

#include <QString>

// The text of a sum row (7, 8, 9, 17, 18 or 19) for these sums of a column.
QString SumRowText(int row, int upperSum, int lowerSum);
// The same in English, whatever the language shown (for the saved game).
QString SumRowSourceText(int row, int upperSum, int lowerSum);
