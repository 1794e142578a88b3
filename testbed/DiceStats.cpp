/*
 * Draws faces from the game's generator, counts them and judges the counts with Pearson's
 * chi-square test. Data runs one way, from DrawFaces() through CountFaceValues() to Analyse(),
 * which turns the statistic into a p-value through the regularized upper gamma function. That
 * function picks a power series or a continued fraction by the size of x against a.
 */
#include "testbed/DiceStats.h"

#include "rules/DiceGenerator.h"

#include <cmath>
#include <limits>

namespace dicetest {

std::vector<std::uint8_t> DrawFaces(std::int64_t n)
{
    std::vector<std::uint8_t> faces(std::size_t(n > 0 ? n : 0));
    DrawFacesInto(faces.data(), std::int64_t(faces.size()));
    return faces;
}

void DrawFacesInto(std::uint8_t *faces, std::int64_t n)
{
    // Exactly the throw's call, so the test bed sees the dice the game sees.
    for (std::int64_t i = 0; i < n; ++i)
        faces[i] = std::uint8_t(RandomUpTo(6));
}

std::int64_t FaceCounts::total() const
{
    std::int64_t sum = 0;
    for (std::int64_t c : count)
        sum += c;
    return sum;
}

void FaceCounts::add(const std::uint8_t *faces, std::int64_t n)
{
    // Values outside 1 to 6 are skipped, so total() can be smaller than n.
    for (std::int64_t i = 0; i < n; ++i)
        if (faces[i] >= 1 && faces[i] <= Faces)
            ++count[faces[i] - 1];
}

FaceCounts CountFaceValues(const std::vector<std::uint8_t> &faces)
{
    FaceCounts counts;
    counts.add(faces.data(), std::int64_t(faces.size()));
    return counts;
}

double ChiSquare(const FaceCounts &counts)
{
    const std::int64_t n = counts.total();
    if (n == 0)
        return 0;
    // Counts of 4, 2, 2, 2, 1, 1 make n 12 and expected 2; the squared distances 4, 1 and 1, each
    // over 2, add up to 3.
    const double expected = double(n) / Faces;
    double sum = 0;
    for (std::int64_t c : counts.count) {
        const double d = double(c) - expected;
        sum += d * d / expected;
    }
    return sum;
}

namespace {

constexpr double Epsilon = 1e-15;
constexpr int MaxIterations = 10000;

// P(a, x) by its power series; converges quickly for x < a + 1.
double lowerBySeries(double a, double x)
{
    double term = 1.0 / a;
    double sum = term;
    for (int n = 1; n < MaxIterations; ++n) {
        term *= x / (a + n);
        sum += term;
        if (std::fabs(term) < std::fabs(sum) * Epsilon)
            break;
    }
    // Takes log(x), so x must be above 0; RegularizedUpperGamma() answers x == 0 itself.
    return sum * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

// Q(a, x) by its continued fraction (modified Lentz); for x >= a + 1.
double upperByFraction(double a, double x)
{
    // Replaces a d or c that comes too close to zero, so that the divisions stay finite.
    const double tiny = std::numeric_limits<double>::min() / Epsilon;
    double b = x + 1.0 - a;
    double c = 1.0 / tiny;
    double d = 1.0 / b;
    double h = d;
    for (int i = 1; i < MaxIterations; ++i) {
        const double an = -i * (i - a);
        b += 2.0;
        d = an * d + b;
        if (std::fabs(d) < tiny)
            d = tiny;
        c = b + an / c;
        if (std::fabs(c) < tiny)
            c = tiny;
        d = 1.0 / d;
        const double delta = d * c;
        h *= delta;
        if (std::fabs(delta - 1.0) < Epsilon)
            break;
    }
    return std::exp(-x + a * std::log(x) - std::lgamma(a)) * h;
}

} // namespace

double RegularizedUpperGamma(double a, double x)
{
    // Written as negations so that NaN fails them too.
    if (!(a > 0) || !(x >= 0))
        return std::numeric_limits<double>::quiet_NaN();
    if (x == 0)
        return 1.0;
    if (std::isinf(x))
        return 0.0;
    if (x < a + 1.0)
        return 1.0 - lowerBySeries(a, x);
    return upperByFraction(a, x);
}

double ChiSquarePValue(double chiSquare, int degreesOfFreedom)
{
    // With 5 degrees of freedom, 11.07 gives a = 2.5 and x = 5.535; x is at least 3.5, so the
    // fraction is used, and the result is about 0.05, above LoadedBelow.
    return RegularizedUpperGamma(degreesOfFreedom / 2.0, chiSquare / 2.0);
}

FaceReport Analyse(const FaceCounts &counts)
{
    FaceReport r;
    r.counts = counts;
    r.expected = double(counts.total()) / Faces;
    r.chiSquare = ChiSquare(counts);
    r.pValue = counts.total() > 0 ? ChiSquarePValue(r.chiSquare) : 1.0;
    r.loaded = r.pValue < LoadedBelow;
    return r;
}

} // namespace dicetest
