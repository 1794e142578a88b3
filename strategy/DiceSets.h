#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace strategy {

constexpr int CategoryCount = 13;
constexpr int RollCount = 252;  // throws of five dice, as multisets
constexpr int SetCount = 462;   // multisets of 0 to 5 dice
constexpr int FirstRoll = SetCount - RollCount;
constexpr int UpperCap = 63;
constexpr int Bonus = 35;

// Sheet row of category c (0..12): rows 1..6, then 10..16; and back (-1 for other rows).
int CategoryRow(int category);
int CategoryOfRow(int row);

// Every multiset of up to five dice, ordered by size, with the links the
// solver walks: one die more (child) and one die less (parent). The five-dice
// sets (FirstRoll..SetCount-1) are the possible throws; their scores come from
// the game's own rule.
struct DiceSets {
    std::array<std::array<std::uint8_t, 6>, SetCount> counts{};
    std::array<std::uint8_t, SetCount> size{};
    std::array<std::array<std::int16_t, 6>, SetCount> child{};  // -1 at five dice
    std::array<std::array<std::int16_t, 6>, SetCount> parent{}; // -1 where the face is absent
    std::array<int, 7> firstOfSize{};
    // The distinct sets one die smaller, listed flat: set s has
    // parentList[parentStart[s] .. parentStart[s + 1]).
    std::array<std::int16_t, SetCount + 1> parentStart{};
    std::vector<std::int16_t> parentList;
    std::array<std::array<std::uint8_t, RollCount>, 6> faceCount{}; // [face - 1][roll]
    std::array<float, RollCount> rollChance{};                  // of each throw of all five dice
    std::array<std::array<float, RollCount>, CategoryCount> score{}; // [category][roll]

    static const DiceSets &get();

    // The set of the given face counts (each 0..5, together at most 5).
    int indexOfCounts(const int counts[6]) const { return m_byKey[key(counts)]; }
    int indexOfDice(const int *dice, int n) const;

private:
    DiceSets();
    static int key(const int counts[6]);
    std::vector<std::int16_t> m_byKey;
};

} // namespace strategy
