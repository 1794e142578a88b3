#pragma once

#include <QColor>

class QTableView;

// Sets up the score sheet's view: fixed sizes, no headers or scroll bars, and
// the row colours of the sheet.
void ConfigureSheetView(QTableView *view);

// The fill of a sheet cell in its ordinary state; invalid for fixed cells.
QColor SheetCellColour(int col, int row);

// A sheet cell's place: 24 by 75 pixels and the grid line after it.
constexpr int SheetRowPitch = 25;
constexpr int SheetColumnPitch = 76;

// Sizes the columns to the grid's current width (after its geometry is set).
void FitSheetColumns(QTableView *view);
