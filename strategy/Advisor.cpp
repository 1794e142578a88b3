/*
 * Lists what a seat can do after a throw, puts a value on each choice, picks one and puts it into
 * words. The values come from a state table, for entries, and from per-turn tables, for throws
 * again, which the caller or RankedActions fills for the same filled categories and capped upper
 * sum. ListActions feeds both the sorted list of RankedActions and the pick of ChooseAction, while
 * ValueOf prices a single given action by the same lookups. A throw again travels as a five-bit
 * mask of dice places and is looked up by the set of dice it keeps.
 */
#include "strategy/Advisor.h"

#include "rules/DiceGenerator.h"

#include <algorithm>
#include <cmath>

namespace strategy {

namespace {

int rollOf(const int dice[5])
{
    // Five-dice sets fill the last indices of DiceSets, so taking off FirstRoll gives a roll
    // number from 0 to 251.
    return DiceSets::get().indexOfDice(dice, 5) - FirstRoll;
}

int keptSet(const int dice[5], unsigned rethrow)
{
    int kept[5];
    int n = 0;
    for (int i = 0; i < 5; ++i)
        if (!(rethrow & (1u << i)))
            kept[n++] = dice[i];
    // The index depends on the faces kept, not their places, so different masks can give the same
    // set.
    return DiceSets::get().indexOfDice(kept, n);
}

float rethrowValue(const TurnTables &t, const TurnSituation &s, unsigned rethrow)
{
    const int k = keptSet(s.dice, rethrow);
    // After the first throw the kept dice go into the second, hence keep2; after the second they
    // go into the third, hence keep3.
    return s.throwsMade == 1 ? t.keep2[k] : t.keep3[k];
}

} // namespace

// Fills out from the front and returns the number written. The buffer needs room for MaxActions:
// up to 13 entries and 31 masks. With every category filled and three throws made it returns 0.
int ListActions(const StateTable &table, const TurnTables &t, const TurnSituation &s, Action *out)
{
    const DiceSets &d = DiceSets::get();
    // An upper sum past 63 shares the state of 63, so a raw 70 is looked up as 63.
    const int upper = std::min(s.upperRaw, UpperCap);
    const int roll = rollOf(s.dice);
    int n = 0;
    for (int c = 0; c < CategoryCount; ++c) {
        if (s.mask & (1 << c))
            continue;
        Action &a = out[n++];
        a = Action{};
        a.enter = true;
        a.category = c;
        a.score = int(d.score[c][roll]);
        a.value = EntryValue(table.data(), s.mask, upper, c, roll);
    }
    if (s.throwsMade >= 3)
        return n;
    bool seen[SetCount] = {};
    // Starts at 1, since mask 0 would throw nothing. Dice 3 3 3 5 6 give the same kept set for
    // masks 1, 2 and 4, so only mask 1 is listed.
    for (unsigned m = 1; m < 32; ++m) {
        const int k = keptSet(s.dice, m);
        if (seen[k])
            continue;
        seen[k] = true;
        Action &a = out[n++];
        a = Action{};
        a.rethrow = m;
        a.value = s.throwsMade == 1 ? t.keep2[k] : t.keep3[k];
    }
    return n;
}

std::vector<Action> RankedActions(const StateTable &table, const TurnSituation &s)
{
    TurnTables t;
    EvaluateTurn(table.data(), s.mask, std::min(s.upperRaw, UpperCap), t);
    Action buf[MaxActions];
    const int n = ListActions(table, t, s, buf);
    std::vector<Action> actions(buf, buf + n);
    // Stable, so equal values stay in listing order: entries before throws again, lower categories
    // and masks first.
    std::stable_sort(actions.begin(), actions.end(), [](const Action &a, const Action &b) { return a.value > b.value; });
    return actions;
}

float ValueOf(const StateTable &table, const TurnTables &t, const TurnSituation &s, const Action &a)
{
    // Reads the dice and category of an entry, not its stored score or value, so an action built
    // by hand from a record can be priced too.
    if (a.enter)
        return EntryValue(table.data(), s.mask, std::min(s.upperRaw, UpperCap), a.category, rollOf(s.dice));
    return rethrowValue(t, s, a.rethrow);
}

int ChooseAction(const Action *actions, int n, Strength strength, std::int32_t &rng)
{
    int best = 0;
    for (int i = 1; i < n; ++i)
        if (actions[i].value > actions[best].value)
            best = i;
    // Returns before any draw, so optimal play leaves rng untouched. Ties went to the earliest
    // action.
    if (strength == Strength::Optimal || n <= 1)
        return best;
    double weights[MaxActions];
    double total = 0;
    for (int i = 0; i < n; ++i) {
        // The best action weighs 1; one that is 1.1 points worse weighs exp(-1), about 0.37.
        // Subtracting the best value first keeps every weight at 1 or below, so exp cannot
        // overflow.
        weights[i] = std::exp((actions[i].value - actions[best].value) / CasualTemperature);
        total += weights[i];
    }
    // A draw from 1 to 2147483646 becomes a share from 0 up to but not including 1, scaled to the
    // total weight.
    double pick = double(NextRandomOf(rng) - 1) / 2147483646.0 * total;
    for (int i = 0; i < n; ++i) {
        pick -= weights[i];
        if (pick < 0)
            return i;
    }
    // Reached only if rounding leaves pick at zero or above after the last weight.
    return best;
}

std::string CategoryName(int category)
{
    // The sheet's own row labels, as the player reads them beside the cells.
    static const char *const names[CategoryCount] = {
        "Only one!", "Only two!", "Only three!", "Only four!", "Only five!", "Only six!", "3 the Same", "4 the Same",
        "Full-House", "Small Straigth", "Big Straigth", "Dobrant", "Chance",
    };
    return category >= 0 && category < CategoryCount ? names[category] : std::string();
}

std::vector<int> RethrowFaces(const Action &a, const int dice[5])
{
    std::vector<int> faces;
    for (int i = 0; i < 5; ++i)
        if (a.rethrow & (1u << i))
            faces.push_back(dice[i]);
    std::sort(faces.begin(), faces.end());
    return faces;
}

namespace {
// "a", "a and b", "a, b and c"
std::string listOf(const std::vector<std::string> &items)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? " and " : ", ";
        text += items[i];
    }
    return text;
}
} // namespace

std::string DescribeAction(const Action &a, const int dice[5])
{
    if (a.enter)
        return "Enter " + std::to_string(a.score) + " in \"" + CategoryName(a.category) + "\"";
    // The dice by their place (the keys 1 to 5 mark by place) and by what they show.
    std::vector<std::string> places;
    std::vector<std::string> faces;
    for (int i = 0; i < 5; ++i) {
        if (a.rethrow & (1u << i)) {
            places.push_back(std::to_string(i + 1));
            faces.push_back(std::to_string(dice[i]));
        }
    }
    if (places.size() == 5)
        return "Throw all five again";
    std::string text = places.size() == 1 ? "Throw again die " : "Throw again dice ";
    text += listOf(places) + ", ";
    if (faces.size() == 1)
        return text + "the " + faces.front();
    std::vector<std::string> theFaces;
    for (const std::string &f : faces)
        theFaces.push_back("the " + f);
    return text + listOf(theFaces);
}

} // namespace strategy
