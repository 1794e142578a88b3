#pragma once

class MainWindow;
namespace history {
class HistoryRecorder;
}

// Keeps every game the window's model finishes in the game history, with the
// review's decisions of its human seats and the computer seats' strength.
history::HistoryRecorder *FollowGameForHistory(MainWindow *form);
