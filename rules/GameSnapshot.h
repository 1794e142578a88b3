#pragma once

#include "rules/Game.h"

#include <QString>
#include <QVector>
#include <cstdint>

// The game's values at one moment, all a save needs to put it back: seats,
// scores, dice and marks, the turn, Undo's record and the dice generator.
// Nothing of what a window shows: that follows from these.
struct GameSnapshot {
    QVector<Seat> seats;
    bool network = false;
    QVector<QVector<int>> scores; // [seat][sheet row], -1 for an empty cell

    int dice[Game::DiceCount] = {0, 0, 0, 0, 0}; // 0 before the game's first throw
    int marked[Game::DiceCount] = {0, 0, 0, 0, 0};
    int throwMarked = 0;
    int throwsMade = 0;
    int currentSeat = 0;
    int entriesMade = 0;
    int reminders = 0; // throws refused past the third in this turn

    // Undo's record: the last entry's cell and the last press (columns are
    // seat + 2; both may still name a cell of an earlier, wider game).
    int lastCol = 0;
    int lastRow = 0;
    int clickedCol = 0;
    int clickedRow = 0;
    int undoUsed = 0;
    int entryUndone = 0;
    int undoPending = 0;

    std::int32_t randomState = 1; // the dice generator's

    int seatCount() const { return int(seats.size()); }
    int humanCount() const;    // seats that are no computer's
    bool over() const { return entriesMade >= Game::CategoryCount * seatCount(); }
    // What makes this no state a game can be in; empty when there is nothing.
    QString fault() const;
    bool operator==(const GameSnapshot &o) const;
};

// Whether score is one the dice can make in the category row.
bool IsPossibleScore(int row, int score);
