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

// Gives every column and row its pitch. With a room for the columns, the
// last column takes what the others leave of it, at most a pitch.
void SizeSheetCells(QTableView *view, int columnPitch, int rowPitch, int columnsRoom = 0);
