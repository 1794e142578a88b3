#pragma once

#include <cstdint>
#include <vector>

inline constexpr int SoundRate = 44100;

// Dice rattled in a cup, 8-bit unsigned samples.
std::vector<std::uint8_t> MakeShakeSound(int sampleCount);
// Dice thrown out onto a table, 8-bit unsigned samples.
std::vector<std::uint8_t> MakeThrowSound(int sampleCount);
