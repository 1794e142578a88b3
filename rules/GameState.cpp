/*
 * Free functions that read and change the one Game's state without going through its commands, so
 * no signal is sent. The category tests read FaceCounts while DiceSum() reads Dice, so
 * CountFaces() must run after the dice change and before a test or CategoryScore().
 */
#include "rules/GameState.h"

#include "rules/Game.h"

#include "rules/Scoring.h"

#include <algorithm>

GameState &gameState()
{
    return theGame().state();
}

void resetGameState()
{
    // Seats go first: restoreSeats() may rebuild Scores, and the assignment then replaces the
    // whole state. With no seats left, running() is false.
    theGame().restoreSeats({}, false);
    gameState() = GameState{};
}

// ---- the running game's dice -------------------------------------------------

void CountFaces()
{
    GameState &g = gameState();
    DiceValues dice;
    std::copy(std::begin(g.Dice), std::end(g.Dice), dice.begin());
    const FaceCounts counts = CountFacesOf(dice);
    std::copy(counts.begin(), counts.end(), std::begin(g.FaceCounts));
}

int DiceSum()
{
    const GameState &g = gameState();
    int sum = 0;
    for (int v : g.Dice)
        sum += v;
    return sum;
}

bool HasTwoOfAKind() { return HasAtLeastOfAKind(gameState().FaceCounts, 2); }
bool HasThreeOfAKind() { return HasAtLeastOfAKind(gameState().FaceCounts, 3); }
bool HasFourOfAKind() { return HasAtLeastOfAKind(gameState().FaceCounts, 4); }
bool HasFiveOfAKind() { return HasAtLeastOfAKind(gameState().FaceCounts, 5); }
bool IsFullHouse() { return IsFullHouseCounts(gameState().FaceCounts); }
bool IsLargeStraight() { return IsLargeStraightCounts(gameState().FaceCounts); }
bool IsSmallStraight() { return IsSmallStraightCounts(gameState().FaceCounts); }

int CategoryScore(int row)
{
    return CategoryScoreOf(gameState().FaceCounts, DiceSum(), row);
}

// ---- filled cells --------------------------------------------------------------

void ClearFilledCells()
{
    GameState &g = gameState();
    // Two columns come before the seats, so three players need five; qMax() keeps a negative count
    // from reaching the vector's size.
    const int columns = qMax(0, g.PlayerCount + 2);
    g.FilledCells = QVector<QVector<int>>(20, QVector<int>(columns, 0));
}

bool IsCellFilled(int col, int row)
{
    const GameState &g = gameState();
    // A cell outside the table counts as not filled.
    if (row < 0 || row >= g.FilledCells.size() || col < 0 || col >= g.FilledCells[row].size())
        return false;
    return g.FilledCells[row][col] == 1;
}

