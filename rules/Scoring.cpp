/*
 * Reduces five dice to face counts and a sum, then applies the category rules to those two values
 * alone, so the order of the dice has no effect. ScoreOf chains these steps for callers that hold
 * dice; CategoryScoreOf starts from counts and a sum already worked out. No state is kept between
 * calls.
 */
#include "rules/Scoring.h"

#include <algorithm>

bool IsCategoryRow(int row)
{
    return (row >= 1 && row <= 6) || (row >= 10 && row <= 16);
}

bool IsSumRow(int row)
{
    return row == 7 || row == 8 || row == 9 || row == 17 || row == 18 || row == 19;
}

FaceCounts CountFacesOf(const DiceValues &dice)
{
    FaceCounts counts{};
    for (int v : dice)
        if (v >= 1 && v <= 6)
            ++counts[v - 1];
    return counts;
}

int SumOf(const DiceValues &dice)
{
    int sum = 0;
    for (int v : dice)
        sum += v;
    return sum;
}

bool HasAtLeastOfAKind(const int counts[6], int n)
{
    return std::any_of(counts, counts + 6, [n](int c) { return c >= n; });
}

bool IsFullHouseCounts(const int counts[6])
{
    // Four faces below two leave exactly two faces with two or more, so 3 + 2 passes. Five of a
    // kind leaves five such faces and scores no full house.
    const int below2 = int(std::count_if(counts, counts + 6, [](int c) { return c < 2; }));
    return HasAtLeastOfAKind(counts, 3) && HasAtLeastOfAKind(counts, 2) && below2 == 4;
}

bool IsLargeStraightCounts(const int c[6])
{
    const bool low = c[0] == 1 && c[1] == 1 && c[2] == 1 && c[3] == 1 && c[4] == 1 && c[5] == 0;
    const bool high = c[0] == 0 && c[1] == 1 && c[2] == 1 && c[3] == 1 && c[4] == 1 && c[5] == 1;
    return low || high;
}

bool IsSmallStraightCounts(const int c[6])
{
    // A run of four can start at face 1, 2 or 3. A pair within it does no harm: 1 2 3 3 4 matches
    // at first = 0.
    for (int first = 0; first <= 2; ++first)
        if (c[first] && c[first + 1] && c[first + 2] && c[first + 3])
            return true;
    return false;
}

int CategoryScoreOf(const int counts[6], int diceSum, int row)
{
    // In the upper rows the row number is also the face value, so three fours in row 4 give 4 * 3
    // = 12.
    if (row >= 1 && row <= 6)
        return row * counts[row - 1];
    switch (row) {
    case 10: return HasAtLeastOfAKind(counts, 3) ? diceSum : 0;
    case 11: return HasAtLeastOfAKind(counts, 4) ? diceSum : 0;
    case 12: return IsFullHouseCounts(counts) ? 25 : 0;
    case 13: return (IsSmallStraightCounts(counts) || IsLargeStraightCounts(counts)) ? 30 : 0;
    case 14: return IsLargeStraightCounts(counts) ? 40 : 0;
    case 15: return HasAtLeastOfAKind(counts, 5) ? 50 : 0;
    case 16: return diceSum;
    default: return 0;
    }
}

int ScoreOf(const DiceValues &dice, int row)
{
    const FaceCounts counts = CountFacesOf(dice);
    return CategoryScoreOf(counts.data(), SumOf(dice), row);
}
