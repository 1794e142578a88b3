#pragma once

#include <cmath>
#include <cstdint>

// A small seeded generator of our own, so the artwork comes out the same on
// every machine and library version (std distributions are not portable).
class ArtRandom {
public:
    explicit ArtRandom(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double low, double high) { return low + (high - low) * uniform(); }
    int below(int n) { return int(uniform() * n); }

    // Standard normal, by Box-Muller.
    double gauss()
    {
        const double u = 1.0 - uniform();
        const double v = uniform();
        return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * M_PI * v);
    }

private:
    std::uint64_t m_state;
};

// Hash of a lattice point, for value noise that needs no table.
inline double LatticeValue(int x, int y, std::uint32_t salt)
{
    std::uint64_t h = std::uint64_t(std::uint32_t(x)) * 0x8DA6B343u
                      ^ std::uint64_t(std::uint32_t(y)) * 0xD8163841u
                      ^ std::uint64_t(salt) * 0xCB1AB31Fu;
    ArtRandom r(h);
    return r.uniform() * 2.0 - 1.0;
}
