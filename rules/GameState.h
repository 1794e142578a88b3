#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The plain record of the running game, owned by the Game (rules/Game.h),
// which changes it through its commands; others read it through Game::state().
struct GameState {
    // Dice and marks
    int Dice[5] = {0, 0, 0, 0, 0};
    int FaceCounts[6] = {0, 0, 0, 0, 0, 0};
    int MarkedDice[5] = {0, 0, 0, 0, 0};
    int ThrowMarked = 0;

    // Seats, turn and sheet
    int PlayerCount = 0;
    int CurrentPlayer = 0;
    int EntryCount = 0;
    int NagCount = 0;
    QVector<QVector<int>> FilledCells; // [row][column]

    // Sheet presses
    int ClickedCol = 0;
    int ClickedRow = 0;
    int LastCol = 0;
    int LastRow = 0;
    int UndoPending = 0;

    // The turn: throws made (0..3), the entry taken back by Undo and whether
    // its seat has entered again.
    int ThrowCount = 0;
    int UndoUsed = 0;
    int EntryUndone = 0;

    // Entered scores by seat and sheet row, -1 for an empty cell.
    QVector<QVector<int>> Scores;
};
