#pragma once

// The dice test bed's figures: draws from the game's generator, the count of
// each face and how far those counts stray from fair dice. Qt Core only.
#include <array>
#include <cstdint>
#include <vector>

namespace dicetest {

constexpr int Faces = 6;
// Six faces, one constraint (the counts sum to the draws).
constexpr int DegreesOfFreedom = Faces - 1;
// Below this p-value the spread of the faces is called unlikely for fair dice.
constexpr double LoadedBelow = 0.01;

// n faces from the game's generator, each drawn as a throw draws a die.
std::vector<std::uint8_t> DrawFaces(std::int64_t n);
// The same into a buffer of the caller's (the command line streams in chunks).
void DrawFacesInto(std::uint8_t *faces, std::int64_t n);

struct FaceCounts {
    std::array<std::int64_t, Faces> count{}; // count[0] is face 1
    std::int64_t total() const;
    void add(const std::uint8_t *faces, std::int64_t n);
};

FaceCounts CountFaceValues(const std::vector<std::uint8_t> &faces);

// Pearson's statistic against the uniform spread (total / 6 each); 0 for no draws.
double ChiSquare(const FaceCounts &counts);

// Q(a, x) = Gamma(a, x) / Gamma(a), for a > 0 and x >= 0.
double RegularizedUpperGamma(double a, double x);

// The chance that fair dice stray at least this far: Q(dof / 2, chi2 / 2).
double ChiSquarePValue(double chiSquare, int degreesOfFreedom = DegreesOfFreedom);

struct FaceReport {
    FaceCounts counts;
    double expected = 0;   // per face
    double chiSquare = 0;
    double pValue = 1;
    bool loaded = false;   // pValue below LoadedBelow
};

FaceReport Analyse(const FaceCounts &counts);

} // namespace dicetest
