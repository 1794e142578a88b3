#pragma once

#include "strategy/DiceSets.h"

#include <vector>

namespace strategy {

constexpr int MaskCount = 1 << CategoryCount; // filled categories, bit c for category c
constexpr int UpperStates = UpperCap + 1;     // upper sum, capped at 63
constexpr int FullMask = MaskCount - 1;

// True when the upper rows filled in mask can add up to rawUpper (0..105).
bool UpperSumPossible(int mask, int rawUpper);

// Expected points still to come, under optimal play, at the start of a turn:
// one float per (filled categories, capped upper sum). Bonus not yet earned
// is part of the value; points already on the sheet are not.
class StateTable {
public:
    StateTable() = default;
    explicit StateTable(std::vector<float> values);

    // Backward induction over every reachable state; threads 0 means one per core.
    static StateTable build(int threads = 0);

    bool isEmpty() const { return m_values.empty(); }
    float value(int mask, int upper) const { return m_values[std::size_t(mask) * UpperStates + upper]; }
    const std::vector<float> &values() const { return m_values; }
    const float *data() const { return m_values.data(); }

private:
    std::vector<float> m_values;
};

// The values inside one turn of one state.
struct TurnTables {
    float enter[RollCount];  // best entry for each throw
    float keep3[SetCount];   // keeping a set before the third throw (five dice: enter now)
    float best2[RollCount];  // each throw after the second throw
    float keep2[SetCount];   // keeping a set before the second throw
};

// Fills t for the state; values is the table (complete for every state after
// this one). Returns the state's value at the start of the turn when wanted.
void EvaluateTurn(const float *values, int mask, int upper, TurnTables &t);
float TurnStartValue(const TurnTables &t);

// Value of entering category c with throw roll (0..251) from (mask, upper):
// the score, any bonus it completes and every later turn.
float EntryValue(const float *values, int mask, int upper, int category, int roll);

} // namespace strategy
