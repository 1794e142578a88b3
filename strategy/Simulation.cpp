/*
 * Plays whole solitaire games with the advisor's choices and gathers their totals. Simulate cuts
 * the games into blocks that threads claim from a shared counter; each block seeds its own
 * generators, plays its games through PlayOneGame into a private part, and adds that to the total
 * under a lock. The mean and the spread are then derived from the stored sums alone.
 */
#include "strategy/Simulation.h"

#include "rules/DiceGenerator.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>

namespace strategy {

namespace {

constexpr std::int64_t BlockGames = 1000;

std::int32_t generatorState(std::uint64_t x)
{
    // splitmix64 spreads nearby seeds apart; the state must avoid 0 and the modulus.
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    // The remainder is 0 to 2147483645, so adding 1 gives a state from 1 to 2147483646.
    return std::int32_t(x % 2147483646ull) + 1;
}

} // namespace

double SimulationResult::mean() const
{
    return games ? double(sum) / double(games) : 0.0;
}

double SimulationResult::standardDeviation() const
{
    if (games < 2)
        return 0.0;
    const double m = mean();
    // Rounding can push the difference slightly below zero when scores barely vary; the clamp
    // keeps the square root from giving NaN.
    return std::sqrt(std::max(0.0, (sumSquares - double(games) * m * m) / double(games - 1)));
}

double SimulationResult::standardError() const
{
    return games ? standardDeviation() / std::sqrt(double(games)) : 0.0;
}

int PlayOneGame(const StateTable &table, Strength strength, std::int32_t &dice, std::int32_t &choices, bool *bonus,
                int *categoryScores)
{
    TurnTables t;
    TurnSituation s;
    int lower = 0;
    Action actions[MaxActions];
    for (int turn = 0; turn < CategoryCount; ++turn) {
        // Once per turn is enough, since the filled categories and upper sum change only on an
        // entry, which ends the turn.
        EvaluateTurn(table.data(), s.mask, std::min(s.upperRaw, UpperCap), t);
        for (int &d : s.dice)
            d = RandomUpToOf(dice, 6);
        // Has no bound of its own: at the third throw ListActions offers only entries, so the
        // break is reached. Calling it with throwsMade past 1 also switches the table used for
        // throws again.
        for (s.throwsMade = 1;; ++s.throwsMade) {
            const int n = ListActions(table, t, s, actions);
            const Action &a = actions[ChooseAction(actions, n, strength, choices)];
            if (a.enter) {
                if (a.category < 6)
                    s.upperRaw += a.score;
                else
                    lower += a.score;
                s.mask |= 1 << a.category;
                if (categoryScores)
                    categoryScores[a.category] = a.score;
                break;
            }
            for (int i = 0; i < 5; ++i)
                if (a.rethrow & (1u << i))
                    s.dice[i] = RandomUpToOf(dice, 6);
        }
    }
    // Tested on the uncapped sum, which also goes into the total in full: 70 above and 150 below
    // give 70 + 35 + 150 = 255.
    const bool gotBonus = s.upperRaw >= UpperCap;
    if (bonus)
        *bonus = gotBonus;
    return s.upperRaw + (gotBonus ? Bonus : 0) + lower;
}

SimulationResult Simulate(const StateTable &table, std::int64_t games, std::uint32_t seed, Strength strength,
                          int threads, const std::function<void(std::int64_t)> &progress)
{
    if (threads <= 0)
        threads = int(std::max(1u, std::thread::hardware_concurrency()));
    // Rounded up, so 2500 games make three blocks, the last of 500.
    const std::int64_t blocks = (games + BlockGames - 1) / BlockGames;
    std::atomic<std::int64_t> nextBlock{0};
    std::mutex lock;
    SimulationResult total;

    auto work = [&] {
        for (std::int64_t b; (b = nextBlock.fetch_add(1)) < blocks;) {
            // The seed fills the upper half and the block number the lower, even for dice and odd
            // for choices. The streams depend on the block, not on the thread that takes it.
            std::int32_t dice = generatorState((std::uint64_t(seed) << 32) ^ std::uint64_t(2 * b));
            std::int32_t choices = generatorState((std::uint64_t(seed) << 32) ^ std::uint64_t(2 * b + 1));
            const std::int64_t count = std::min(BlockGames, games - b * BlockGames);
            SimulationResult part;
            for (std::int64_t g = 0; g < count; ++g) {
                bool bonus = false;
                const int score = PlayOneGame(table, strength, dice, choices, &bonus);
                part.sum += score;
                part.sumSquares += double(score) * score;
                part.bonusGames += bonus ? 1 : 0;
            }
            part.games = count;
            // Also held during the progress call, which runs on whichever thread finished the
            // block, so a slow callback delays the others.
            std::lock_guard<std::mutex> guard(lock);
            total.games += part.games;
            total.sum += part.sum;
            // Squares of whole scores add exactly in a double up to 2^53, so within that range the
            // order in which blocks finish does not alter the sum.
            total.sumSquares += part.sumSquares;
            total.bonusGames += part.bonusGames;
            // Only the thread that comes to the lock reports; never in parallel.
            if (progress)
                progress(total.games);
        }
    };
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works too; no more threads are made than there are
    // blocks.
    for (int k = 1; k < threads && k < blocks; ++k)
        pool.emplace_back(work);
    work();
    for (std::thread &th : pool)
        th.join();
    return total;
}

} // namespace strategy
