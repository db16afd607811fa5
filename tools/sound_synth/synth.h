#pragma once
// The building blocks of the game's sounds: band-limited tones with glides, vibrato and soft
// envelopes, filtered noise, a feedback echo and peak normalisation, all mixed into mono
// float buffers at one sample rate.

#include <cstdint>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 44100;

using Buffer = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Saw };

struct Envelope {
    double attack = 0.005;  // seconds of the linear rise
    double decay = 0;       // exponential fall per second after the rise; 0 holds the level
    double release = 0.04;  // seconds of the linear fade at the end
};

struct Tone {
    Wave wave = Wave::Sine;
    double freq = 440;    // Hz at the start
    double freqEnd = 0;   // Hz at the end (an exponential glide); 0 keeps `freq`
    double length = 0.2;  // seconds, release included
    double gain = 1;
    Envelope envelope;
    double vibratoHz = 0;
    double vibratoCents = 0;
    double tremoloHz = 0;
    double tremoloDepth = 0;  // 0..1
    double bend = 0;          // a pitch wobble that dies away: depth in semitones
    double bendHz = 0;        // speed of that wobble
};

struct Noise {
    double length = 0.2;
    double gain = 1;
    Envelope envelope;
    double highPassHz = 0;    // 0: none
    double lowPassHz = 0;     // 0: none; the cutoff at the start
    double lowPassEndHz = 0;  // 0: a fixed cutoff
    double tremoloHz = 0;     // flutter and rattle
    double tremoloDepth = 0;
    uint32_t seed = 1;
};

double MidiToHz(double note);

// Each adds into `out` from `start` seconds on, growing it as needed.
void AddTone(Buffer& out, double start, const Tone& tone);
void AddNoise(Buffer& out, double start, const Noise& noise);
// A struck metal bar: inharmonic partials that die away at their own rates.
void AddBell(Buffer& out, double start, double freq, double length, double gain);

// Repeats of the signal every `delay` seconds, each `feedback` times the last, mixed in.
void Echo(Buffer& buffer, double delay, double feedback, double mix);
void LowPass(Buffer& buffer, double cutoffHz);
// Scales so that the largest sample is `peak` (0..1).
void Normalize(Buffer& buffer, float peak);
void Mix(Buffer& into, const Buffer& from, double start = 0, double gain = 1);

}  // namespace synth
