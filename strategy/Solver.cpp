/*
 * Works out, by backward induction, the expected points still to come for the reachable states of
 * a sheet: a mask of filled categories and a capped upper sum. StateTable::build() goes from
 * nearly full masks down to the empty one. For each state EvaluateTurn() fills a TurnTables from
 * the last throw back to the first, and TurnStartValue() folds it into the one float stored. Turns
 * and EntryValue() read rows of masks with one more bit set, so those rows must be final first.
 */
#include "strategy/Solver.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <limits>
#include <thread>

namespace strategy {

namespace {

// Raw upper sums each set of filled upper rows can show (bit s for sum s, 0..105).
struct UpperReach {
    std::array<std::array<std::uint64_t, 2>, 64> sums{};
    UpperReach()
    {
        for (int m = 0; m < 64; ++m) {
            std::vector<bool> can(106, false);
            can[0] = true;
            for (int f = 1; f <= 6; ++f) {
                if (!(m & (1 << (f - 1))))
                    continue;
                // A fresh vector per row, so each face enters the sum once, with 0 to 5 dice.
                // Setting bits in can itself would let the same row count again from a sum it had
                // just made.
                std::vector<bool> next(106, false);
                for (int s = 0; s < 106; ++s)
                    if (can[s])
                        for (int n = 0; n <= 5; ++n)
                            if (s + f * n < 106)
                                next[s + f * n] = true;
                can = next;
            }
            for (int s = 0; s < 106; ++s)
                if (can[s])
                    sums[m][s / 64] |= std::uint64_t(1) << (s % 64);
        }
    }
    static const UpperReach &get()
    {
        static const UpperReach reach;
        return reach;
    }
};

// Keeping a set and throwing the rest: each missing die is one more face,
// evenly likely, so a set's value is the mean over its six children.
void averageDown(float *keep)
{
    const DiceSets &d = DiceSets::get();
    // The caller fills the five-dice entries from FirstRoll up. Going downwards relies on every
    // child having a higher index than its set, so its mean is done before it is read.
    for (int s = FirstRoll - 1; s >= 0; --s) {
        const auto &c = d.child[s];
        keep[s] = (keep[c[0]] + keep[c[1]] + keep[c[2]] + keep[c[3]] + keep[c[4]] + keep[c[5]]) * (1.0f / 6.0f);
    }
}

// For each throw, the best set it can keep: a set's best is its own value or
// the best of the sets one die smaller. Keeping all five means entering now.
void bestOfSubsets(const float *keep, const float *enter, float *bestOut)
{
    const DiceSets &d = DiceSets::get();
    float best[SetCount];
    const std::int16_t *parents = d.parentList.data();
    // Set 0 takes its own value alone. Going upwards, each best already covers its own parents, so
    // a look at the direct parents covers every smaller subset too.
    best[0] = keep[0];
    for (int s = 1; s < FirstRoll; ++s) {
        float m = keep[s];
        for (int i = d.parentStart[s]; i < d.parentStart[s + 1]; ++i)
            m = std::max(m, best[parents[i]]);
        best[s] = m;
    }
    for (int s = FirstRoll; s < SetCount; ++s) {
        float m = enter[s - FirstRoll];
        for (int i = d.parentStart[s]; i < d.parentStart[s + 1]; ++i)
            m = std::max(m, best[parents[i]]);
        bestOut[s - FirstRoll] = m;
    }
}

} // namespace

bool UpperSumPossible(int mask, int rawUpper)
{
    if (rawUpper < 0 || rawUpper > 105)
        return false;
    const auto &w = UpperReach::get().sums[mask & 63];
    return (w[rawUpper / 64] >> (rawUpper % 64)) & 1;
}

StateTable::StateTable(std::vector<float> values)
    : m_values(std::move(values))
{
}

float EntryValue(const float *values, int mask, int upper, int category, int roll)
{
    const DiceSets &d = DiceSets::get();
    const int s = int(d.score[category][roll]);
    // The category must still be open in mask; otherwise after equals mask and the lookup gives
    // the value of the very state being left.
    const int after = mask | (1 << category);
    if (category >= 6)
        return float(s) + values[std::size_t(after) * UpperStates + upper];
    const int raw = upper + s;
    // Paid only on the step across the cap: from 60 a score of 6 gives raw 66, the bonus and
    // column 63, while from 63 on the first test fails and nothing is added twice.
    const float bonus = upper < UpperCap && raw >= UpperCap ? float(Bonus) : 0.0f;
    return float(s) + bonus + values[std::size_t(after) * UpperStates + std::min(raw, UpperCap)];
}

void EvaluateTurn(const float *values, int mask, int upper, TurnTables &t)
{
    const DiceSets &d = DiceSets::get();
    // Lets any open category win the max. mask must leave at least one open, or the infinities
    // spread through the whole turn.
    std::fill(std::begin(t.enter), std::end(t.enter), -std::numeric_limits<float>::infinity());
    for (int c = 0; c < CategoryCount; ++c) {
        if (mask & (1 << c))
            continue;
        const std::size_t after = std::size_t(mask | (1 << c)) * UpperStates;
        if (c >= 6) {
            const float w = values[after + upper];
            const float *score = d.score[c].data();
            for (int r = 0; r < RollCount; ++r)
                t.enter[r] = std::max(t.enter[r], score[r] + w);
        } else {
            // An upper entry scores face x count: six possible values.
            const int face = c + 1;
            // With fours open and upper at 56, one four gives raw 60 and no bonus; two give 64,
            // the bonus and column 63.
            float byCount[6];
            for (int n = 0; n <= 5; ++n) {
                const int raw = upper + face * n;
                const float bonus = upper < UpperCap && raw >= UpperCap ? float(Bonus) : 0.0f;
                byCount[n] = float(face * n) + bonus + values[after + std::min(raw, UpperCap)];
            }
            const std::uint8_t *count = d.faceCount[c].data();
            for (int r = 0; r < RollCount; ++r)
                t.enter[r] = std::max(t.enter[r], byCount[count[r]]);
        }
    }
    // The five-dice entries seed each averaging pass, so the order is fixed: enter feeds keep3,
    // keep3 feeds best2, best2 feeds keep2.
    std::copy(std::begin(t.enter), std::end(t.enter), t.keep3 + FirstRoll);
    averageDown(t.keep3);
    bestOfSubsets(t.keep3, t.enter, t.best2);
    std::copy(std::begin(t.best2), std::end(t.best2), t.keep2 + FirstRoll);
    averageDown(t.keep2);
}

float TurnStartValue(const TurnTables &t)
{
    const DiceSets &d = DiceSets::get();
    float best1[RollCount];
    bestOfSubsets(t.keep2, t.enter, best1);
    double v = 0;
    for (int r = 0; r < RollCount; ++r)
        v += double(d.rollChance[r]) * best1[r];
    return float(v);
}

StateTable StateTable::build(int threads)
{
    if (threads <= 0)
        threads = int(std::max(1u, std::thread::hardware_concurrency()));
    DiceSets::get();
    const UpperReach &reach = UpperReach::get();
    // The row of FullMask is never computed: its zeros say that no points follow the last entry,
    // and the first layer reads them.
    std::vector<float> values(std::size_t(MaskCount) * UpperStates, 0.0f);

    // The capped upper sums each set of upper rows can reach.
    std::array<std::vector<int>, 64> uppers;
    for (int m = 0; m < 64; ++m)
        for (int s = 0; s < 106; ++s)
            if ((reach.sums[m][s / 64] >> (s % 64)) & 1) {
                const int u = std::min(s, UpperCap);
                if (uppers[m].empty() || uppers[m].back() != u)
                    uppers[m].push_back(u);
            }

    // States with more filled rows come first; those of one layer are independent.
    for (int filled = CategoryCount - 1; filled >= 0; --filled) {
        std::vector<int> masks;
        for (int m = 0; m < MaskCount; ++m)
            if (std::popcount(unsigned(m)) == filled)
                masks.push_back(m);
        std::atomic<std::size_t> next{0};
        auto work = [&] {
            TurnTables t;
            // Each index goes to one thread, so no two threads write the same row.
            for (std::size_t i; (i = next.fetch_add(1)) < masks.size();) {
                const int mask = masks[i];
                float *row = values.data() + std::size_t(mask) * UpperStates;
                const auto &us = uppers[mask & 63];
                if ((mask & 63) == 63) {
                    // Every upper row filled: the bonus is settled, the upper sum no longer matters.
                    EvaluateTurn(values.data(), mask, us.front(), t);
                    const float v = TurnStartValue(t);
                    // The copies are needed: a state with its last upper row open looks up
                    // whichever column its entry leads to.
                    for (int u : us)
                        row[u] = v;
                    continue;
                }
                for (int u : us) {
                    EvaluateTurn(values.data(), mask, u, t);
                    row[u] = TurnStartValue(t);
                }
            }
        };
        std::vector<std::thread> pool;
        for (int k = 1; k < threads; ++k)
            pool.emplace_back(work);
        work();
        // The joins are the barrier: the next layer reads the rows written here.
        for (std::thread &th : pool)
            th.join();
    }
    return StateTable(std::move(values));
}

} // namespace strategy
