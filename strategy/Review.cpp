/*
 * Prices each decision against the best action of its situation, then sums the costs and keeps the
 * largest. CostOf evaluates the turn afresh for every decision, so decisions need no particular
 * order.
 */
#include "strategy/Review.h"

#include <algorithm>

namespace strategy {

DecisionCost CostOf(const StateTable &table, const Decision &d)
{
    TurnTables t;
    EvaluateTurn(table.data(), d.before.mask, std::min(d.before.upperRaw, UpperCap), t);
    Action actions[MaxActions];
    const int n = ListActions(table, t, d.before, actions);
    DecisionCost c;
    c.decision = d;
    c.best = *std::max_element(actions, actions + n,
                               [](const Action &a, const Action &b) { return a.value < b.value; });
    c.bestValue = c.best.value;
    c.chosenValue = ValueOf(table, t, d.before, d.taken);
    return c;
}

SeatReview ReviewDecisions(const StateTable &table, const std::vector<Decision> &decisions, int keep)
{
    SeatReview review;
    std::vector<DecisionCost> costs;
    for (const Decision &d : decisions) {
        const DecisionCost c = CostOf(table, d);
        // Every cost counts here, including those too small for the list below.
        review.loss += c.cost();
        costs.push_back(c);
    }
    review.decisions = int(decisions.size());
    std::stable_sort(costs.begin(), costs.end(), [](const DecisionCost &a, const DecisionCost &b) { return a.cost() > b.cost(); });
    for (const DecisionCost &c : costs) {
        // The costs are sorted, so the first small one ends the list: 2.1, 0.4 and 0.004 with keep
        // 3 leave two.
        if (int(review.costliest.size()) >= keep || c.cost() <= 0.005f)
            break;
        review.costliest.push_back(c);
    }
    return review;
}

} // namespace strategy
