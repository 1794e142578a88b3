#pragma once

#include "strategy/Advisor.h"

#include <cstdint>
#include <functional>

namespace strategy {

// Totals of many solitaire games played by the computer seat's rules.
struct SimulationResult {
    std::int64_t games = 0;
    std::int64_t sum = 0;        // of the final totals
    double sumSquares = 0;
    std::int64_t bonusGames = 0;
    double mean() const;
    double standardDeviation() const;
    double standardError() const;
};

// One game from a generator state; returns the total and whether the bonus came,
// and (when given) the score entered in each of the 13 categories.
int PlayOneGame(const StateTable &table, Strength strength, std::int32_t &dice, std::int32_t &choices, bool *bonus,
                int *categoryScores = nullptr);

// Games are dealt in fixed blocks whose generators come from the seed, so the
// figures are the same for any number of threads. progress gets games done.
SimulationResult Simulate(const StateTable &table, std::int64_t games, std::uint32_t seed, Strength strength,
                          int threads = 0, const std::function<void(std::int64_t)> &progress = {});

} // namespace strategy
