#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The plain record of the running game, owned by the Game (rules/Game.h),
// which changes it through its commands; reached through gameState() by
// readers that predate the Game.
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

    // The turn: throws made (0..3), the entry taken back by Undo and whether
    // its seat has entered again.
    int ThrowCount = 0;
    int UndoUsed = 0;
    int EntryUndone = 0;

    // Entered scores by seat and sheet row, -1 for an empty cell.
    QVector<QVector<int>> Scores;

    // Network play
    int NetworkGame = 0;
    bool IsServer = false;
    int MyId = 0;
    QString MyNickname; // at most 14 characters
};

GameState &gameState();

// The scoring rules on the dice of gameState().
void CountFaces();
int DiceSum();
bool HasTwoOfAKind();
bool HasThreeOfAKind();
bool HasFourOfAKind();
bool HasFiveOfAKind();
bool IsFullHouse();
bool IsSmallStraight();
bool IsLargeStraight();
int CategoryScore(int row);

// The filled-cell record of gameState() (column = seat + 2).
void ClearFilledCells();
bool IsCellFilled(int col, int row);

// Puts the state back to its process-start values (used by tests).
void resetGameState();
