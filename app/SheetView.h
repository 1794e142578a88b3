#pragma once

#include <QColor>

class QTableView;

// Sets up the score sheet's view: fixed sizes, no headers or scroll bars, and
// the row colours of the sheet.
void ConfigureSheetView(QTableView *view);

// The fill of a sheet cell in its ordinary state; invalid for fixed cells.
QColor SheetCellColour(int col, int row);
