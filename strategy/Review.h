#pragma once

#include "strategy/Advisor.h"

#include <vector>

namespace strategy {

// One choice a seat made after a throw: the situation before it and what it did.
struct Decision {
    int seat = 0;
    TurnSituation before;
    Action taken; // enter + category, or the dice thrown again
};

struct DecisionCost {
    Decision decision;
    Action best;
    float bestValue = 0;
    float chosenValue = 0;
    float cost() const { return bestValue > chosenValue ? bestValue - chosenValue : 0.0f; }
};

// What a seat's choices cost against optimal play: the sum over its decisions
// of best value minus chosen value, and the costliest few, costliest first.
struct SeatReview {
    int decisions = 0;
    double loss = 0;
    std::vector<DecisionCost> costliest;
};

// One decision against the best one of its situation.
DecisionCost CostOf(const StateTable &table, const Decision &d);

SeatReview ReviewDecisions(const StateTable &table, const std::vector<Decision> &decisions, int keep = 3);

} // namespace strategy
