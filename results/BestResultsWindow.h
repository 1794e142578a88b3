#pragma once

class QWidget;

// Opens (or brings up) the "Best Results" window: the ten best totals, with
// the last game's entries among them highlighted. Built on first use.
void ShowBestResults(QWidget *parent);
