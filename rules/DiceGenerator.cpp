/*
 * Draws dice from one shared RandomState, seeded during static initialisation, or from a state the
 * caller passes in; both run through NextRandomOf().
 */
#include "rules/DiceGenerator.h"

#include <ctime>
#include <unistd.h>

std::int32_t RandomState = 1;

std::int32_t NextRandomOf(std::int32_t &state)
{
    // The product needs 64 bits. A state of 0 would stay 0 for good, so states must start in
    // 1..2147483646.
    state = static_cast<std::int32_t>((static_cast<std::int64_t>(state) * 48271) % RandomModulus);
    return state;
}

int RandomUpToOf(std::int32_t &state, int n)
{
    const std::int32_t s = NextRandomOf(state);
    // s - 1 is at most 2147483645, so the fraction stays below 1 and the result runs from 1 to n:
    // for n = 6, s = 1 gives 1 and the largest s gives 6.
    return static_cast<int>(static_cast<double>(s - 1) / 2147483646.0 * n) + 1;
}

std::int32_t NextRandom()
{
    return NextRandomOf(RandomState);
}

int RandomUpTo(int n)
{
    return RandomUpToOf(RandomState, n);
}

std::int32_t SeedFrom(std::uint32_t processId, std::uint32_t clock, std::uint32_t ticks)
{
    std::uint32_t x = processId | (clock << 8);
    x ^= ticks;
    const std::uint32_t r = x % static_cast<std::uint32_t>(RandomModulus);
    // A remainder of 0 becomes 1, because the generator could never leave 0.
    return r == 0 ? 1 : static_cast<std::int32_t>(r);
}

namespace {

std::uint32_t monotonicNanoseconds()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ts.tv_sec) * 1000000000ull + ts.tv_nsec);
}

std::uint32_t monotonicMilliseconds()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ts.tv_sec) * 1000ull + ts.tv_nsec / 1000000);
}

// Seed once, before anything can throw a die.
struct Seeder {
    Seeder() { SeedRandom(); }
} seeder;

} // namespace

void SeedRandom()
{
    const std::uint32_t counter = monotonicNanoseconds();
    RandomState = SeedFrom(static_cast<std::uint32_t>(getpid()), counter, monotonicMilliseconds());
}
