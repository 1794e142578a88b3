#pragma once

class QWidget;

// Opens (or brings up) the statistics window, loading its module the first
// time. Tells the player through the message seam when the module is missing.
void ShowStatistics(QWidget *parent);

// The window reads the history again when it is open (a game was just added).
void RefreshStatisticsIfOpen();

// The open statistics window, or null.
QWidget *StatisticsWindowIfOpen();
