#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The one record of the running game. Plain fields, read and written by the
// handlers directly; reached through gameState().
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
    QStringList ResultLines;

    // Sheet presses
    int ClickedCol = 0;
    int ClickedRow = 0;
    int LastCol = 0;
    int LastRow = 0;
    int UndoPending = 0;
    int LastHintCol = 0;
    int LastHintRow = 0;

    // Network play
    int NetworkGame = 0;
    bool IsServer = false;
    int MyId = 0;
    QString MyNickname; // at most 14 characters
};

GameState &gameState();

// Puts the state back to its process-start values (used by tests).
void resetGameState();
