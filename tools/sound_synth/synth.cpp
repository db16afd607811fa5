/*
 * Renders sounds by adding samples into growing float buffers. Tones and noise are computed one
 * sample at a time, as an oscillator or filtered random stream times an envelope and optional
 * tremolo, then summed onto what the buffer already holds, so calls layer. The echo, low-pass and
 * peak scaling rework a whole buffer in place and so touch only what was added before them.
 * Nothing clamps the sums, which may pass 1 until they are normalised. Phase, filter and generator
 * state lasts for one call only.
 */
#include "tools/sound_synth/synth.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace synth {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Partials above this are left out: the waves stay soft and never alias.
constexpr double kHighestPartialHz = 11000;
// And past these counts they add nothing one hears (a triangle's fall as 1/n²).
constexpr int kMostPartials = 24;
constexpr int kMostTrianglePartials = 9;

// Rounds to the nearest sample, with negative times taken as 0; 0.5 s gives 22050.
size_t SampleAt(double seconds) {
    return static_cast<size_t>(std::max(0.0, seconds) * kSampleRate + 0.5);
}

void Reserve(Buffer& out, size_t end) {
    if (out.size() < end) out.resize(end, 0.0f);
}

// The three stages multiply, so a sound shorter than attack plus release still fades to zero. With
// length 0.2 and release 0.04, t = 0.18 leaves 0.02 s and halves the level.
double EnvelopeAt(const Envelope& e, double t, double length) {
    double level = e.attack > 0 && t < e.attack ? t / e.attack : 1.0;
    if (e.decay > 0 && t > e.attack) level *= std::exp(-e.decay * (t - e.attack));
    const double left = length - t;
    if (e.release > 0 && left < e.release) level *= std::max(0.0, left / e.release);
    return level;
}

// One sample of a band-limited wave at `phase` (radians) for a fundamental of `freq`.
double WaveAt(Wave wave, double phase, double freq) {
    const double s1 = std::sin(phase);
    if (wave == Wave::Sine) return s1;
    const int cap = wave == Wave::Triangle ? kMostTrianglePartials : kMostPartials;
    // At 440 Hz 25 partials fit, cut to 9 for a triangle and 24 otherwise; at 2000 Hz 5 fit. The
    // lower bound keeps the fundamental at any pitch. `freq` must be above zero.
    const int partials = std::clamp(static_cast<int>(kHighestPartialHz / freq), 1, cap);
    // sin(n x) from the two before it: one sine and one cosine a sample, whatever the count.
    const double twoCos = 2 * std::cos(phase);
    // Starts from sin(0) and sin(x). The recurrence must step through even n too, even where the
    // wave skips them.
    double before = 0, current = s1, sum = 0;
    for (int n = 1; n <= partials; ++n) {
        switch (wave) {
            case Wave::Triangle:
                if (n % 2) sum += (n % 4 == 1 ? 1.0 : -1.0) * current / (n * n);
                break;
            case Wave::Square:
                if (n % 2) sum += current / n;
                break;
            case Wave::Saw:
            case Wave::Sine:
                sum += current / n;
                break;
        }
        const double next = twoCos * current - before;
        before = current;
        current = next;
    }
    // Roughly the same loudness as a sine of the same gain.
    switch (wave) {
        case Wave::Triangle:
            // The full series peaks at pi²/8, so this brings the triangle to just under 1.
            return sum * 8 / (std::numbers::pi * std::numbers::pi);
        case Wave::Square:
            return sum * 4 / std::numbers::pi * 0.6;
        case Wave::Saw:
        case Wave::Sine:
            break;
    }
    return sum * 2 / std::numbers::pi * 0.6;
}

// A small, fixed generator: the same noise on every build.
struct XorShift {
    // Must not be zero: the shifts would keep it there and every sample would be -1.
    uint32_t state;
    double Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state / 2147483648.0 - 1.0;
    }
};

struct OnePole {
    double y = 0;
    double Low(double x, double cutoffHz) {
        const double a = 1 - std::exp(-kTwoPi * cutoffHz / kSampleRate);
        y += a * (x - y);
        return y;
    }
};

}  // namespace

double MidiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12);
}

void AddTone(Buffer& out, double start, const Tone& tone) {
    const size_t first = SampleAt(start);
    const size_t count = SampleAt(tone.length);
    Reserve(out, first + count);
    // A logarithm makes the glide even in pitch: from 120 to 45 Hz the halfway point is about 73
    // Hz, not 82.5.
    const double glide = tone.freqEnd > 0 ? std::log(tone.freqEnd / tone.freq) : 0;
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double freq = tone.freq * std::exp(glide * t / tone.length);
        double cents = tone.vibratoCents * std::sin(kTwoPi * tone.vibratoHz * t);
        if (tone.bend != 0)
            cents += 100 * tone.bend * std::sin(kTwoPi * tone.bendHz * t) * std::exp(-6 * t);
        freq *= std::pow(2.0, cents / 1200);
        // Summed step by step because the frequency changes; computing it from t and the current
        // frequency would distort the pitch.
        phase += kTwoPi * freq / kSampleRate;
        double level = tone.gain * EnvelopeAt(tone.envelope, t, tone.length);
        if (tone.tremoloDepth > 0)
            level *= 1 - tone.tremoloDepth * 0.5 * (1 - std::cos(kTwoPi * tone.tremoloHz * t));
        out[first + i] += static_cast<float>(level * WaveAt(tone.wave, phase, freq));
    }
}

void AddNoise(Buffer& out, double start, const Noise& noise) {
    const size_t first = SampleAt(start);
    const size_t count = SampleAt(noise.length);
    Reserve(out, first + count);
    // The product wraps at 32 bits and sets neighbouring seeds far apart; the 1 gives seed 0 a
    // nonzero state.
    XorShift random{noise.seed * 2654435761u + 1};
    OnePole low1, low2, high1, high2;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double x = random.Next();
        if (noise.highPassHz > 0) {
            // Taking away the low part leaves the high part; the second pass steepens the slope.
            x -= high1.Low(x, noise.highPassHz);
            x -= high2.Low(x, noise.highPassHz);
        }
        if (noise.lowPassHz > 0) {
            const double cutoff =
                noise.lowPassEndHz > 0
                    ? noise.lowPassHz + (noise.lowPassEndHz - noise.lowPassHz) * t / noise.length
                    : noise.lowPassHz;
            x = low2.Low(low1.Low(x, cutoff), cutoff);
        }
        double level = noise.gain * EnvelopeAt(noise.envelope, t, noise.length);
        if (noise.tremoloDepth > 0)
            level *= 1 - noise.tremoloDepth * 0.5 * (1 - std::cos(kTwoPi * noise.tremoloHz * t));
        out[first + i] += static_cast<float>(level * x);
    }
}

void AddBell(Buffer& out, double start, double freq, double length, double gain) {
    struct Partial {
        double ratio, gain, decay;
    };
    constexpr Partial kPartials[] = {{1, 1, 4}, {2.76, 0.45, 7}, {5.4, 0.25, 11}, {8.93, 0.12, 16}};
    for (const Partial& p : kPartials) {
        // The sine path has no partial limit of its own, so it is applied here: a 2000 Hz bell
        // keeps 10800 Hz and drops 17860 Hz.
        if (freq * p.ratio > kHighestPartialHz) continue;
        AddTone(out, start,
                {.freq = freq * p.ratio,
                 .length = length,
                 .gain = gain * p.gain,
                 .envelope = {.attack = 0.002, .decay = p.decay, .release = 0.05}});
    }
}

// The buffer keeps its length, so repeats past its end are lost. Feedback 0.3 and mix 0.6 add
// repeats at 0.18, then 0.054 of the signal; feedback must stay below 1 for them to die away.
void Echo(Buffer& buffer, double delay, double feedback, double mix) {
    const size_t lag = SampleAt(delay);
    if (lag == 0) return;
    Buffer wet(buffer.size(), 0.0f);
    for (size_t i = lag; i < buffer.size(); ++i)
        wet[i] = static_cast<float>((buffer[i - lag] + wet[i - lag]) * feedback);
    for (size_t i = 0; i < buffer.size(); ++i) buffer[i] += static_cast<float>(wet[i] * mix);
}

void LowPass(Buffer& buffer, double cutoffHz) {
    OnePole filter;
    for (float& s : buffer) s = static_cast<float>(filter.Low(s, cutoffHz));
}

void Normalize(Buffer& buffer, float peak) {
    float largest = 0;
    for (float s : buffer) largest = std::max(largest, std::abs(s));
    // A silent or empty buffer stays as it is, which avoids dividing by zero.
    if (largest <= 0) return;
    const float scale = peak / largest;
    for (float& s : buffer) s *= scale;
}

void Mix(Buffer& into, const Buffer& from, double start, double gain) {
    const size_t first = SampleAt(start);
    Reserve(into, first + from.size());
    for (size_t i = 0; i < from.size(); ++i) into[first + i] += static_cast<float>(from[i] * gain);
}

}  // namespace synth
