#pragma once

#include <QString>

#include <functional>

// The row labels of the sheet's first two columns. The English labels carry
// leading blanks that centre them by eye (cells are drawn left-aligned); a
// translated label gets the blanks that put its middle where the English
// label's middle is, measured in the sheet's font once the view has told it
// (SetSheetTextWidth), else counted in characters.
QString SheetLabel(int col, int row);
// How wide a text is in the sheet's font, in pixels.
void SetSheetTextWidth(std::function<int(const QString &)> width);
// The English label, as the saved game keeps it whatever the language.
QString SheetLabelSource(int col, int row);
// A category's label as the player reads it, without the blanks (category
// 0..12: the six upper rows, then 3 the Same .. Chance).
QString CategoryLabel(int category);
