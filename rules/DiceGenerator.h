#pragma once

#include <cstdint>

// Park-Miller "minimal standard" generator, multiplier 48271, modulus 2^31 - 1.
extern std::int32_t RandomState;

constexpr std::int32_t RandomModulus = 2147483647;

// Advances the state one step and returns it (1 .. 2147483646).
std::int32_t NextRandom();

// A value from 1 to n drawn from one step.
int RandomUpTo(int n);

// The same generator on a state of the caller's, for simulations that run
// several games side by side.
std::int32_t NextRandomOf(std::int32_t &state);
int RandomUpToOf(std::int32_t &state, int n);

// The seed for a process id and two clock readings (never 0).
std::int32_t SeedFrom(std::uint32_t processId, std::uint32_t clock, std::uint32_t ticks);

// Seeds RandomState from this process: its id and the monotonic clock.
void SeedRandom();
