#pragma once

class QTableView;
class TForm2;

// Sets up the score sheet's view: fixed sizes, no headers or scroll bars, and
// the row colours of the sheet.
void ConfigureSheetView(QTableView *view, TForm2 *form);
