#pragma once

#include "strategy/Solver.h"

#include <cstdint>
#include <string>
#include <vector>

namespace strategy {

// One thing a seat can do after a throw: enter a category, or throw a set of
// its dice again (bit i of rethrow = die i, as the marks pick them).
struct Action {
    bool enter = false;
    int category = -1;
    int score = 0;
    unsigned rethrow = 0;
    float value = 0; // expected points still to come, this turn's entry included
};

constexpr int MaxActions = CategoryCount + 31;

// The turn as the sheet and the dice show it.
struct TurnSituation {
    int mask = 0;       // filled categories
    int upperRaw = 0;   // upper sum on the sheet, not capped
    int dice[5] = {1, 1, 1, 1, 1};
    int throwsMade = 1; // 1..3
};

// Every distinct action (throws again that keep the same dice count once),
// unsorted. t must be EvaluateTurn's tables for the situation's state.
int ListActions(const StateTable &table, const TurnTables &t, const TurnSituation &s, Action *out);

// The same, best first; evaluates the turn itself.
std::vector<Action> RankedActions(const StateTable &table, const TurnSituation &s);

// The value of doing a given action (entry row, or dice thrown again) from s.
float ValueOf(const StateTable &table, const TurnTables &t, const TurnSituation &s, const Action &a);

// Picks an action: the best for optimal play; for casual play one at random,
// weighted by exp((value - best) / temperature). rng is a generator state (1..2^31-2).
enum class Strength { Optimal, Casual };
constexpr double CasualTemperature = 1.1;
int ChooseAction(const Action *actions, int n, Strength strength, std::int32_t &rng);

// Names and words of the sheet: "Full-House", "Enter 25 in \"Full-House\"",
// "Throw again dice 4 and 5, the 2 and the 1" (dice by place and face).
std::string CategoryName(int category);
std::string DescribeAction(const Action &a, const int dice[5]);
// The faces of the dice thrown again, ascending.
std::vector<int> RethrowFaces(const Action &a, const int dice[5]);

} // namespace strategy
