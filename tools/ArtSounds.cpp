#include "ArtSounds.h"

#include "ArtRandom.h"

#include <algorithm>
#include <cmath>

namespace {

using Signal = std::vector<double>;

// Two-pole resonator (band-pass with unit peak gain), the shape of a hollow
// body that rings when struck.
Signal resonate(const Signal &in, double frequency, double q)
{
    const double w = 2 * M_PI * frequency / SoundRate;
    const double alpha = std::sin(w) / (2 * q);
    const double a0 = 1 + alpha;
    const double b0 = alpha / a0, b2 = -alpha / a0;
    const double a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
    Signal out(in.size());
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (size_t i = 0; i < in.size(); ++i) {
        const double y = b0 * in[i] + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = in[i];
        y2 = y1;
        y1 = y;
        out[i] = y;
    }
    return out;
}

Signal highPass(const Signal &in, double frequency)
{
    const double k = std::exp(-2 * M_PI * frequency / SoundRate);
    Signal out(in.size());
    double prevIn = 0, prevOut = 0;
    for (size_t i = 0; i < in.size(); ++i) {
        prevOut = k * (prevOut + in[i] - prevIn);
        prevIn = in[i];
        out[i] = prevOut;
    }
    return out;
}

// One hard little impact: a click of noise and the ringing of a few modes of
// the struck body, each dying away on its own.
struct Strike {
    double time;      // seconds
    double loudness;  // peak, roughly
    double pitch;     // lowest mode, Hz
    double ring;      // decay time of the lowest mode, seconds
    double knock = 0; // a low thud of the table under it, 0 .. 1
};

void addStrike(Signal &out, const Strike &s, ArtRandom &rng)
{
    const int start = int(s.time * SoundRate);
    const double ratios[] = {1.0, rng.range(1.45, 1.7), rng.range(2.2, 2.8), rng.range(3.3, 4.1)};
    const double gains[] = {1.0, rng.range(0.5, 0.9), rng.range(0.3, 0.6), rng.range(0.15, 0.35)};
    double phases[4];
    for (double &ph : phases)
        ph = rng.range(0, 2 * M_PI);
    const double clickLength = rng.range(0.0003, 0.0009);
    const double thudPitch = rng.range(140, 230);
    const int length = int((s.ring * 7 + 0.005 + s.knock * 0.15) * SoundRate);
    for (int i = 0; i < length && start + i < int(out.size()); ++i) {
        if (start + i < 0)
            continue;
        const double t = double(i) / SoundRate;
        double v = 0;
        for (int m = 0; m < 4; ++m) {
            const double f = s.pitch * ratios[m];
            if (f > SoundRate * 0.45)
                continue;
            v += gains[m] * std::exp(-t / (s.ring / (1 + 0.6 * m))) * std::sin(2 * M_PI * f * t + phases[m]);
        }
        v *= 0.45;
        v += 1.2 * std::exp(-t / clickLength) * rng.range(-1, 1);
        if (s.knock > 0)
            v += s.knock * 0.9 * std::exp(-t / 0.022) * std::sin(2 * M_PI * thudPitch * t) * std::min(1.0, t / 0.0008);
        out[size_t(start + i)] += s.loudness * v;
    }
}

// Brings the loud part of the signal to a level, rounds off the few
// sharpest peaks instead of letting them set the volume, fades the ends and
// turns it into 8-bit unsigned samples (128 is silence).
std::vector<std::uint8_t> toSamples(const Signal &sig, double level, double fadeIn, double fadeOut)
{
    std::vector<double> magnitudes;
    for (double v : sig)
        magnitudes.push_back(std::abs(v));
    const size_t at = magnitudes.size() * 998 / 1000;
    std::nth_element(magnitudes.begin(), magnitudes.begin() + long(at), magnitudes.end());
    const double gain = level / std::max(1e-9, magnitudes[at]);
    const size_t n = sig.size();
    const size_t inLen = size_t(fadeIn * SoundRate);
    const size_t outLen = size_t(fadeOut * SoundRate);
    std::vector<std::uint8_t> out(n);
    for (size_t i = 0; i < n; ++i) {
        double v = 0.92 * std::tanh(sig[i] * gain / 0.92);
        if (i < inLen)
            v *= double(i) / inLen;
        if (i + outLen > n)
            v *= double(n - i) / outLen;
        out[i] = std::uint8_t(std::clamp(128 + std::lround(v * 127), 1L, 255L));
    }
    return out;
}

} // namespace

std::vector<std::uint8_t> MakeShakeSound(int sampleCount)
{
    ArtRandom rng(0x5A4B3C2D);
    Signal dieClicks(size_t(sampleCount), 0.0); // dice against dice: dry and bright
    Signal wallHits(size_t(sampleCount), 0.0);  // dice against the cup: through its body
    const double seconds = double(sampleCount) / SoundRate;

    // The hand swings the cup back and forth a little over five times a
    // second; at each turn the dice fly across and hit the wall together,
    // and in between they still tumble against each other.
    double t = 0.015;
    int stroke = 0;
    while (t < seconds) {
        const double vigour = rng.range(0.55, 1.0) * (stroke == 0 ? 0.7 : 1.0);
        const int hits = 4 + rng.below(6);
        for (int h = 0; h < hits; ++h) {
            // Spread like a pile arriving: most early, a tail of stragglers.
            const double delay = 0.004 + 0.055 * std::pow(rng.uniform(), 1.7);
            Strike s{t + delay, vigour * rng.range(0.25, 1.0), rng.range(1500, 3400), rng.range(0.003, 0.008)};
            addStrike(wallHits, s, rng);
        }
        const double period = rng.range(0.155, 0.215);
        const int tumbles = 6 + rng.below(10);
        for (int k = 0; k < tumbles; ++k) {
            Strike s{t + period * std::pow(rng.uniform(), 1.3), vigour * rng.range(0.06, 0.45),
                     rng.range(3200, 7200), rng.range(0.0012, 0.004)};
            addStrike(dieClicks, s, rng);
        }
        // Faint ticks of dice rolling over each other on the cup's floor.
        for (int k = 0; k < 12; ++k) {
            Strike s{t + rng.range(0.0, period), vigour * rng.range(0.02, 0.09), rng.range(2500, 6000),
                     rng.range(0.001, 0.0025)};
            addStrike(dieClicks, s, rng);
        }
        t += period;
        ++stroke;
    }

    // The cup's body colours the wall hits; its open mouth gives a hollow,
    // slightly boxy echo.
    const Signal low = resonate(wallHits, 720, 5);
    const Signal mid = resonate(wallHits, 1650, 7);
    const Signal high = resonate(wallHits, 3100, 9);
    Signal mixdown(size_t(sampleCount), 0.0);
    const int echo = int(0.0023 * SoundRate);
    for (size_t i = 0; i < mixdown.size(); ++i) {
        double v = 0.55 * wallHits[i] + 1.6 * low[i] + 1.2 * mid[i] + 0.7 * high[i] + 0.9 * dieClicks[i];
        if (i >= size_t(echo))
            v += 0.30 * mixdown[i - echo];
        mixdown[i] = v;
    }
    return toSamples(highPass(mixdown, 90), 0.62, 0.004, 0.06);
}

std::vector<std::uint8_t> MakeThrowSound(int sampleCount)
{
    ArtRandom rng(0x7E11D1CE);
    Signal table(size_t(sampleCount), 0.0);
    Signal dice(size_t(sampleCount), 0.0);

    // Five dice leave the cup almost together and land one after another;
    // each bounces a few times, lower and quicker each time, clicks on its
    // edges as it tumbles, and rocks to rest with a quick little patter.
    for (int die = 0; die < 5; ++die) {
        double t = 0.012 + 0.11 * std::pow(rng.uniform(), 1.2);
        double force = rng.range(0.7, 1.0) * (die == 0 ? 1.0 : rng.range(0.6, 1.0));
        double gap = rng.range(0.06, 0.11);
        const double pitch = rng.range(1900, 3000);
        for (int bounce = 0; bounce < 6 && t < 0.42; ++bounce) {
            Strike land{t, force, pitch * rng.range(0.95, 1.08), rng.range(0.004, 0.008),
                        bounce == 0 ? rng.range(0.25, 0.45) : rng.range(0.05, 0.15) * force};
            addStrike(table, land, rng);
            const int edges = 1 + rng.below(3);
            for (int e = 0; e < edges; ++e) {
                Strike edge{t + rng.range(0.008, gap * 0.8), force * rng.range(0.15, 0.45),
                            pitch * rng.range(1.3, 2.2), rng.range(0.002, 0.005), 0};
                addStrike(table, edge, rng);
            }
            t += gap;
            gap *= rng.range(0.6, 0.75);
            force *= rng.range(0.45, 0.65);
        }
        double rock = rng.range(0.014, 0.022);
        for (int k = 0; k < 5 && t < 0.5; ++k) {
            Strike s{t, force * rng.range(0.5, 0.9), pitch * rng.range(1.0, 1.4), rng.range(0.002, 0.004), 0};
            addStrike(table, s, rng);
            t += rock;
            rock *= 0.75;
            force *= 0.7;
        }
    }
    // Dice knocking into each other as they roll.
    for (int k = 0; k < 8; ++k) {
        Strike s{rng.range(0.05, 0.38), rng.range(0.15, 0.5) * (1.0 - k * 0.08), rng.range(3800, 6500),
                 rng.range(0.0015, 0.0035)};
        addStrike(dice, s, rng);
    }
    // A soft roll along the cloth: many faint ticks thinning out.
    for (int k = 0; k < 90; ++k) {
        const double when = 0.05 + 0.42 * std::pow(rng.uniform(), 1.3);
        Strike s{when, 0.07 * (1.0 - when / 0.52) * rng.range(0.3, 1.0), rng.range(2500, 5000),
                 rng.range(0.001, 0.0025)};
        addStrike(dice, s, rng);
    }

    // The table top rings low and woody under the impacts.
    const Signal body = resonate(table, 420, 3.5);
    const Signal board = resonate(table, 1150, 5);
    Signal mixdown(size_t(sampleCount), 0.0);
    for (size_t i = 0; i < mixdown.size(); ++i)
        mixdown[i] = 0.7 * table[i] + 1.1 * body[i] + 0.8 * board[i] + 0.9 * dice[i];
    return toSamples(highPass(mixdown, 60), 0.65, 0.002, 0.05);
}
