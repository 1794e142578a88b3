#pragma once

class QTableView;
class TForm2;

// Sets up the score sheet's view: fixed sizes, no headers or scroll bars, and
// the row colours of the sheet.
void ConfigureSheetView(QTableView *view, TForm2 *form);

#include <QColor>

// The fill of a sheet cell in its ordinary state; invalid for fixed cells.
QColor SheetCellColour(int col, int row);
