/*
 * Builds the fixed tables of dice multisets that the strategy code looks things up in. The
 * constructor numbers the sets by size, then links each to the sets one die larger and smaller,
 * and last works out the chance and scores of the five-dice throws. Dice are found again by
 * counting faces and turning the counts into a key. One shared instance is built on the first call
 * of get.
 */
#include "strategy/DiceSets.h"

#include "rules/Scoring.h"

namespace strategy {

int CategoryRow(int category)
{
    // Categories 0 to 5 map to rows 1 to 6; category 6 jumps to row 10 and 12 ends at row 16.
    return category < 6 ? category + 1 : category + 4;
}

int CategoryOfRow(int row)
{
    if (row >= 1 && row <= 6)
        return row - 1;
    if (row >= 10 && row <= 16)
        return row - 4;
    return -1;
}

int DiceSets::key(const int counts[6])
{
    int k = 0;
    // The counts are base-6 digits with face 1 lowest: one 1 and two 6s give 2 * 7776 + 1 = 15553.
    for (int f = 5; f >= 0; --f)
        k = k * 6 + counts[f];
    return k;
}

int DiceSets::indexOfDice(const int *dice, int n) const
{
    int c[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < n; ++i)
        ++c[dice[i] - 1];
    return indexOfCounts(c);
}

const DiceSets &DiceSets::get()
{
    static const DiceSets sets;
    return sets;
}

DiceSets::DiceSets()
    : m_byKey(6 * 6 * 6 * 6 * 6 * 6, -1)
{
    // Enumerate by size, then by counts, so every size is one block.
    int next = 0;
    // The sizes hold 1, 6, 21, 56, 126 and 252 sets, so the blocks start at 0, 1, 7, 28, 84 and
    // 210, the last being FirstRoll.
    for (int n = 0; n <= 5; ++n) {
        firstOfSize[n] = next;
        int c[6];
        for (c[0] = n; c[0] >= 0; --c[0])
            for (c[1] = n - c[0]; c[1] >= 0; --c[1])
                for (c[2] = n - c[0] - c[1]; c[2] >= 0; --c[2])
                    for (c[3] = n - c[0] - c[1] - c[2]; c[3] >= 0; --c[3])
                        for (c[4] = n - c[0] - c[1] - c[2] - c[3]; c[4] >= 0; --c[4]) {
                            c[5] = n - c[0] - c[1] - c[2] - c[3] - c[4];
                            for (int f = 0; f < 6; ++f)
                                counts[next][f] = std::uint8_t(c[f]);
                            size[next] = std::uint8_t(n);
                            m_byKey[key(c)] = std::int16_t(next);
                            ++next;
                        }
    }
    firstOfSize[6] = next;

    // A second pass, because a child has a higher index and its key is entered only once all sets
    // are numbered.
    for (int s = 0; s < SetCount; ++s) {
        int c[6];
        for (int f = 0; f < 6; ++f)
            c[f] = counts[s][f];
        for (int f = 0; f < 6; ++f) {
            child[s][f] = -1;
            parent[s][f] = -1;
            if (size[s] < 5) {
                ++c[f];
                child[s][f] = m_byKey[key(c)];
                --c[f];
            }
            if (c[f] > 0) {
                --c[f];
                parent[s][f] = m_byKey[key(c)];
                ++c[f];
            }
        }
    }

    for (int s = 0; s < SetCount; ++s) {
        parentStart[s] = std::int16_t(parentList.size());
        // Absent faces are skipped, so 1 1 6 contributes two parents, not three.
        for (int f = 0; f < 6; ++f)
            if (parent[s][f] >= 0)
                parentList.push_back(parent[s][f]);
    }
    parentStart[SetCount] = std::int16_t(parentList.size());

    const int factorial[6] = {1, 1, 2, 6, 24, 120};
    for (int r = 0; r < RollCount; ++r) {
        int c[6];
        int sum = 0;
        int ways = 120;
        for (int f = 0; f < 6; ++f) {
            c[f] = counts[FirstRoll + r][f];
            faceCount[f][r] = counts[FirstRoll + r][f];
            sum += c[f] * (f + 1);
            // Dividing 120 by the factorial of each count leaves the number of orders: three of
            // one face and two of another give 120 / 6 / 2 = 10 of 7776.
            ways /= factorial[c[f]];
        }
        rollChance[r] = float(ways / 7776.0);
        for (int cat = 0; cat < CategoryCount; ++cat)
            score[cat][r] = float(CategoryScoreOf(c, sum, CategoryRow(cat)));
    }
}

} // namespace strategy
