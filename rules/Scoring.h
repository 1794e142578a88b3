#pragma once

#include <array>

// The rules of scoring, on values only: the game, the strategy and the tests
// score alike.

using DiceValues = std::array<int, 5>;
using FaceCounts = std::array<int, 6>;

// Rows 1..6 and 10..16 of the sheet are the thirteen categories; 7..9 and
// 17..19 hold the sums.
bool IsCategoryRow(int row);
bool IsSumRow(int row);

// How many dice show each face; values outside 1..6 count nowhere.
FaceCounts CountFacesOf(const DiceValues &dice);
int SumOf(const DiceValues &dice);

// What the dice score in a category row (0 for any other row).
int CategoryScoreOf(const int faceCounts[6], int diceSum, int row);
int ScoreOf(const DiceValues &dice, int row);

bool HasAtLeastOfAKind(const int faceCounts[6], int n);
bool IsFullHouseCounts(const int faceCounts[6]);
bool IsSmallStraightCounts(const int faceCounts[6]);
bool IsLargeStraightCounts(const int faceCounts[6]);

// The upper section's bonus: 35 points for 63 or more.
constexpr int UpperBonusThreshold = 63;
constexpr int UpperBonus = 35;
