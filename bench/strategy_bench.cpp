// Figures of the strategy: table build time, the empty state's value, the
// time of one decision, the memory the table adds and simulation speed.
//   bench_strategy [threads]
#include "strategy/Advisor.h"
#include "strategy/Simulation.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

using namespace strategy;
using Clock = std::chrono::steady_clock;

namespace {

// The same measure as in the statistics bench without Qt. rfind with position 0 tests only the
// start of the line, and atol skips the blanks after the label and stops before the unit. Gives -1
// if no such line is found.
long residentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

// Keeps the first three fields, the averages over 1, 5 and 15 minutes, so a reader can tell
// whether other work disturbed the timings.
std::string loadAverage()
{
    std::ifstream f("/proc/loadavg");
    std::string a, b, c;
    f >> a >> b >> c;
    return a + " " + b + " " + c;
}

} // namespace

int main(int argc, char **argv)
{
    // Without an argument, or with one that is not a number, this is 0, which the output below
    // calls all threads.
    const int threads = argc > 1 ? std::atoi(argv[1]) : 0;
    std::printf("load average before: %s\n", loadAverage().c_str());
    // Called ahead of the memory baseline and the clock, so that whatever it sets up is charged to
    // neither.
    DiceSets::get();
    const long before = residentKiB();

    const auto t0 = Clock::now();
    const StateTable table = StateTable::build(threads);
    const double buildSeconds = std::chrono::duration<double>(Clock::now() - t0).count();
    const long after = residentKiB();
    std::printf("table build: %.3f s (%s threads)\n", buildSeconds, threads > 0 ? std::to_string(threads).c_str() : "all");
    std::printf("value of the empty sheet: %.4f\n", double(table.value(0, 0)));
    std::printf("resident memory added by the table: %.2f MiB\n", double(after - before) / 1024.0);

    // A decision is the full evaluation of the turn plus the ranking of its actions.
    TurnSituation s;
    s.mask = 0b0000101010011;
    s.upperRaw = 12;
    const int dice[5] = {2, 5, 5, 3, 6};
    std::copy(dice, dice + 5, s.dice);
    s.throwsMade = 1;
    const int rounds = 2000;
    const auto t1 = Clock::now();
    float sink = 0;
    for (int i = 0; i < rounds; ++i) {
        // Odd rounds add 0x155, so the mask goes 339, 680, 680, 1021 and so on. The shift keeps
        // the highest category open: some action is always left, which front() needs.
        s.mask = (s.mask + 0x155 * (i & 1)) & (FullMask >> 1);
        s.upperRaw = 0;
        if (!UpperSumPossible(s.mask, s.upperRaw))
            continue;
        // Summing the values and printing a result from them keeps the compiler from dropping the
        // calls as unused.
        sink += RankedActions(table, s).front().value;
    }
    const double perDecision = std::chrono::duration<double>(Clock::now() - t1).count() / rounds;
    std::printf("one decision: %.1f us (%g)\n", perDecision * 1e6, double(sink > 0));

    for (Strength strength : {Strength::Optimal, Strength::Casual}) {
        const std::int64_t games = 200000;
        const auto t2 = Clock::now();
        // Both strengths play with the same seed and the same number of games.
        const SimulationResult r = Simulate(table, games, 7, strength, threads);
        const double secs = std::chrono::duration<double>(Clock::now() - t2).count();
        std::printf("%s: %lld games, mean %.3f, sd %.3f, se %.3f, bonus %.3f, %.0f games/s\n",
                    strength == Strength::Optimal ? "optimal" : "casual", (long long)r.games, r.mean(),
                    r.standardDeviation(), r.standardError(), double(r.bonusGames) / double(r.games), double(games) / secs);
    }
    std::printf("load average after: %s\n", loadAverage().c_str());
    return 0;
}
