#include "tools/sound_synth/music.h"

#include <array>
#include <cstddef>
#include <vector>

namespace synth {

namespace {

constexpr double kBeat = 60.0 / 96;  // 96 beats a minute
constexpr int kBeatsPerBar = 4;
constexpr double kBar = kBeat * kBeatsPerBar;
constexpr double kMusicPeak = 0.5f;

struct Chord {
    int root;  // MIDI note of the chord's root, around middle C
    bool minor;
};
constexpr Chord C{60, false}, Am{57, true}, F{53, false}, G{55, false}, Dm{62, true}, Em{64, true};

// Four sections of eight bars: the tune, the tune come home, a bridge, the tune again leading
// back to the start.
constexpr std::array<Chord, 32> kChords = {
    C, Am, F,  G,  C,  Am, Dm, G,  //
    C, Am, F,  G,  C,  Am, G,  C,  //
    F, G,  Em, Am, Dm, G,  C,  G,  //
    C, Am, F,  G,  C,  Am, Dm, G,
};

struct Note {
    double beat;    // from the start of its section
    double length;  // beats
    int midi;
};
using Phrase = std::vector<Note>;

const Phrase kTune = {
    {0, 1, 76},  {1, 1, 79},  {2, 1, 76},  {3, 1, 72},   {4, 1.5, 69},   {5.5, 0.5, 72},
    {6, 2, 76},  {8, 1, 77},  {9, 1, 76},  {10, 1, 74},  {11, 1, 72},    {12, 3, 74},
    {15, 1, 67}, {16, 1, 76}, {17, 1, 79}, {18, 1, 81},  {19, 1, 79},    {20, 2, 76},
    {22, 1, 72}, {23, 1, 76}, {24, 1, 77}, {25, .5, 76}, {25.5, .5, 74}, {26, 1, 69},
    {27, 1, 74}, {28, 2, 71}, {30, 2, 74},
};
// The second time the last two bars come home to C.
Phrase TuneComingHome() {
    Phrase tune(kTune.begin(), kTune.end() - 5);
    tune.insert(tune.end(), {{24, 1, 74}, {25, 1, 71}, {26, 1, 67}, {27, 1, 71}, {28, 4, 72}});
    return tune;
}
const Phrase kBridge = {
    {0, 2, 81},  {2, 1, 79},  {3, 1, 77},  {4, 3, 79},  {7, 1, 74},  {8, 1, 76},  {9, 1, 79},
    {10, 1, 83}, {11, 1, 79}, {12, 3, 81}, {15, 1, 76}, {16, 1, 77}, {17, 1, 81}, {18, 1, 77},
    {19, 1, 74}, {20, 1, 79}, {21, 1, 77}, {22, 1, 76}, {23, 1, 74}, {24, 2, 76}, {26, 2, 72},
    {28, 1, 74}, {29, 1, 76}, {30, 1, 77}, {31, 1, 74},
};

std::array<int, 3> Triad(const Chord& c) {
    return {c.root, c.root + (c.minor ? 3 : 4), c.root + 7};
}

// A soft flute: a near-sine with a breath of vibrato, echoed.
void Melody(Buffer& b, double sectionStart, const Phrase& phrase, double gain) {
    for (const Note& n : phrase)
        AddTone(b, sectionStart + n.beat * kBeat,
                {.wave = Wave::Triangle,
                 .freq = MidiToHz(n.midi),
                 .length = n.length * kBeat,
                 .gain = gain,
                 .envelope = {.attack = 0.04, .decay = 0.6, .release = 0.12},
                 .vibratoHz = 5,
                 .vibratoCents = 9});
}

// A marimba rolling through the chord in eighth notes.
void Arpeggio(Buffer& b, double barStart, const Chord& chord) {
    const auto t = Triad(chord);
    const int pattern[8] = {t[0], t[2], t[0] + 12, t[1] + 12, t[2], t[0] + 12, t[1], t[2]};
    for (int i = 0; i < 8; ++i) {
        const double at = barStart + i * kBeat / 2;
        AddTone(b, at,
                {.freq = MidiToHz(pattern[i]),
                 .length = 0.5,
                 .gain = 0.22,
                 .envelope = {.attack = 0.004, .decay = 7, .release = 0.1}});
        AddTone(b, at,
                {.freq = MidiToHz(pattern[i]) * 4,
                 .length = 0.12,
                 .gain = 0.03,
                 .envelope = {.attack = 0.002, .decay = 30, .release = 0.03}});
    }
}

// Warm held chords under everything.
void Pad(Buffer& b, double barStart, const Chord& chord) {
    for (int note : Triad(chord))
        AddTone(b, barStart,
                {.wave = Wave::Triangle,
                 .freq = MidiToHz(note - 12),
                 .length = kBar + 0.3,
                 .gain = 0.07,
                 .envelope = {.attack = 0.35, .decay = 0, .release = 0.5},
                 .vibratoHz = 0.4,
                 .vibratoCents = 6});
}

// A round plucked bass: root, root, fifth.
void Bass(Buffer& b, double barStart, const Chord& chord) {
    const int root = 36 + chord.root % 12;
    const Note line[] = {{0, 1.5, root}, {1.5, 0.5, root}, {2, 2, root + 7}};
    for (const Note& n : line)
        AddTone(b, barStart + n.beat * kBeat,
                {.wave = Wave::Triangle,
                 .freq = MidiToHz(n.midi),
                 .length = n.length * kBeat,
                 .gain = 0.45,
                 .envelope = {.attack = 0.01, .decay = 2.5, .release = 0.08}});
}

// A soft kick on one and three, a shaker on the off-beats.
void Drums(Buffer& b, double barStart, int bar) {
    for (int beat : {0, 2})
        AddTone(b, barStart + beat * kBeat,
                {.freq = 120,
                 .freqEnd = 45,
                 .length = 0.18,
                 .gain = 0.5,
                 .envelope = {.attack = 0.002, .decay = 18, .release = 0.03}});
    for (int i = 0; i < 4; ++i)
        AddNoise(b, barStart + (i + 0.5) * kBeat,
                 {.length = 0.06,
                  .gain = 0.07,
                  .envelope = {.attack = 0.004, .decay = 50, .release = 0.02},
                  .highPassHz = 6000,
                  .seed = static_cast<uint32_t>(bar * 4 + i + 1)});
}

}  // namespace

// The arrangement is played twice and the second pass kept: its start carries the first
// pass's ringing notes, echoes and filter state, just as it follows its own end when the loop
// wraps round, so the loop point has no seam.
Buffer Music() {
    const double sectionLength = 8 * kBar;
    const double loopLength = 4 * sectionLength;
    Buffer melody;
    Buffer band;
    for (int pass = 0; pass < 2; ++pass) {
        const double start = pass * loopLength;
        Melody(melody, start, kTune, 0.3);
        Melody(melody, start + sectionLength, TuneComingHome(), 0.3);
        Melody(melody, start + 2 * sectionLength, kBridge, 0.3);
        Melody(melody, start + 3 * sectionLength, kTune, 0.3);
        for (int bar = 0; bar < static_cast<int>(kChords.size()); ++bar) {
            const double at = start + bar * kBar;
            Arpeggio(band, at, kChords[bar]);
            Pad(band, at, kChords[bar]);
            Bass(band, at, kChords[bar]);
            Drums(band, at, bar);
        }
    }
    Echo(melody, kBeat * 0.75, 0.3, 0.6);
    Mix(band, melody);
    LowPass(band, 9000);
    const auto loop = static_cast<std::ptrdiff_t>(loopLength * kSampleRate + 0.5);
    Buffer music(band.begin() + loop, band.begin() + 2 * loop);
    Normalize(music, kMusicPeak);
    return music;
}

}  // namespace synth
