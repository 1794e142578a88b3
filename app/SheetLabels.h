#pragma once

#include <QString>

// The row labels of the sheet's first two columns. The English labels carry
// leading blanks that centre them by eye (cells are drawn left-aligned); a
// translated label gets as many blanks as make it as long as the English one,
// which centres it the same way.
QString SheetLabel(int col, int row);
// The English label, as the saved game keeps it whatever the language.
QString SheetLabelSource(int col, int row);
// A category's label as the player reads it, without the blanks (category
// 0..12: the six upper rows, then 3 the Same .. Chance).
QString CategoryLabel(int category);
