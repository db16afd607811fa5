/*
 * Builds the game's sound effects as clips of samples, computed from recipes and not loaded from
 * recordings. Two tables pair a clip name with a recipe, a function that layers tones, noise and
 * bells into a buffer at given times in seconds. SoundEffects runs each table entry through
 * Render, which starts from an empty buffer, calls the recipe and then scales the result to one
 * common peak. Gains in a recipe therefore set only the balance between its own layers, not how
 * loud the clip is against others.
 */
#include "tools/sound_synth/effects.h"

#include <functional>

namespace synth {

namespace {

// Every effect peaks here (-9 dBFS): clear over the music, and the three jingles that end a
// level can sound together without clipping.
constexpr float kEffectPeak = 0.36f;

// For struck sounds: a 3 ms attack, then a fall set by decay. Shorter hits pass larger values,
// from 5 for a 0.45 s boing up to 80 for a 0.03 s click.
Envelope Pluck(double decay) {
    return {.attack = 0.003, .decay = decay, .release = 0.03};
}
// For held sounds such as buzzes and whooshes: the decay is 0, so only the attack and the release
// shape the level.
Envelope Soft(double attack = 0.01, double release = 0.05) {
    return {.attack = attack, .decay = 0, .release = release};
}

// A quick falling blip: the gulp that ends most catches.
void Gulp(Buffer& b, double at, double from, double to, double gain = 1) {
    // Callers start this shortly before the main sound ends, or right at its end, so that no gap
    // opens before the bite. The plain fly buzzes until 0.12 s and its gulp runs from 0.08 to 0.20
    // s.
    AddTone(b, at,
            {.wave = Wave::Sine,
             .freq = from,
             .freqEnd = to,
             .length = 0.12,
             .gain = gain,
             .envelope = Pluck(12)});
}

// A buzz of wings: a soft saw or square with a fast wobble.
void Buzz(Buffer& b, double at, Wave wave, double freq, double freqEnd, double length,
          double wobbleHz, double gain = 0.6) {
    // One rate drives both the pitch and the loudness wobble, so they flutter together. The depths
    // are fixed here; a recipe that needs others has to call AddTone itself, as the hangryfly
    // does.
    AddTone(b, at,
            {.wave = wave,
             .freq = freq,
             .freqEnd = freqEnd,
             .length = length,
             .gain = gain,
             .envelope = Soft(0.02, 0.08),
             .vibratoHz = wobbleHz,
             .vibratoCents = 60,
             .tremoloHz = wobbleHz,
             .tremoloDepth = 0.5});
}

// Plays MIDI note numbers one after another. The step runs from start to start and is independent
// of the length, so a length above the step makes notes overlap and one below it leaves gaps.
void Notes(Buffer& b, double at, Wave wave, std::initializer_list<double> midi, double step,
           double length, double gain, double decay = 6) {
    // Three notes from 0 with step 0.07 and length 0.3 start at 0, 0.07 and 0.14 s, and the last
    // ends at 0.44 s.
    double t = at;
    for (double note : midi) {
        AddTone(b, t,
                {.wave = wave,
                 .freq = MidiToHz(note),
                 .length = length,
                 .gain = gain,
                 .envelope = Pluck(decay)});
        t += step;
    }
}

// Starts all the notes at once. Their samples add up, so the gain is per note, and callers pass
// small values such as 0.2 for four notes.
void Chord(Buffer& b, double at, Wave wave, std::initializer_list<double> midi, double length,
           double gain) {
    for (double note : midi)
        AddTone(b, at,
                {.wave = wave,
                 .freq = MidiToHz(note),
                 .length = length,
                 .gain = gain,
                 .envelope = {.attack = 0.04, .decay = 1.5, .release = 0.25},
                 .vibratoHz = 5,
                 .vibratoCents = 8});
}

using Recipe = std::function<void(Buffer&)>;

// The name becomes the clip's name, and the sound tests expect these spellings, such as
// "bug_lighting" and "bug_DHmoth". The recipe only adds to the buffer it is given and leaves the
// final level to Render.
struct Effect {
    const char* name;
    Recipe recipe;
};

// The bugs: each kind by its own character, each ending in a bite.
const Effect kBugEffects[] = {
    {"bug_regular",
     [](Buffer& b) {  // a plain fly: a short buzz, snapped up
         Buzz(b, 0, Wave::Saw, 220, 200, 0.12, 40, 0.35);
         Gulp(b, 0.08, 700, 180);
     }},
    {"bug_horsefly",
     [](Buffer& b) {  // a big, low, angry buzz
         Buzz(b, 0, Wave::Saw, 110, 85, 0.3, 28, 0.6);
         Gulp(b, 0.22, 420, 110);
     }},
    {"bug_mosquito",
     [](Buffer& b) {  // the thin whine, cut off
         // The whine lasts until 0.22 s and the gulp begins at 0.2 s, so it seems to break off and
         // not to fade away.
         AddTone(b, 0,
                 {.wave = Wave::Triangle,
                  .freq = 880,
                  .freqEnd = 1050,
                  .length = 0.22,
                  .gain = 0.45,
                  .envelope = Soft(0.03, 0.03),
                  .vibratoHz = 18,
                  .vibratoCents = 45});
         Gulp(b, 0.2, 1200, 500, 0.7);
     }},
    {"bug_gnat",
     [](Buffer& b) {  // tiny: one high tick
         // The designated fields here and below must stay in the order in which the struct
         // declares them, or the code does not compile. Fields that are left out keep their
         // defaults.
         AddTone(
             b, 0,
             {.freq = 2100, .freqEnd = 1500, .length = 0.06, .gain = 0.8, .envelope = Pluck(40)});
         AddTone(b, 0.05, {.freq = 2600, .length = 0.04, .gain = 0.4, .envelope = Pluck(60)});
     }},
    {"bug_deerfly",
     [](Buffer& b) {  // a zip past, caught mid-dash
         AddTone(b, 0,
                 {.wave = Wave::Triangle,
                  .freq = 300,
                  .freqEnd = 1800,
                  .length = 0.14,
                  .gain = 0.6,
                  .envelope = Soft(0.005, 0.03)});
         // The noise spans the same 0.14 s as the tone, and its low-pass opens from 3000 to 9000
         // Hz while the pitch climbs, so both brighten together. The gulp starts exactly where
         // they end.
         AddNoise(b, 0,
                  {.length = 0.14,
                   .gain = 0.25,
                   .envelope = Soft(0.01, 0.05),
                   .highPassHz = 2000,
                   .lowPassHz = 3000,
                   .lowPassEndHz = 9000,
                   .seed = 4});
         Gulp(b, 0.14, 800, 250);
     }},
    {"bug_clownmoth",
     [](Buffer& b) {  // a comic boing
         AddTone(b, 0,
                 {.wave = Wave::Triangle,
                  .freq = 330,
                  .freqEnd = 290,
                  .length = 0.45,
                  .gain = 0.8,
                  .envelope = Pluck(5),
                  .bend = 3,
                  .bendHz = 11});
     }},
    {"bug_quormoth",
     [](Buffer& b) {  // soft dusty wings fluttering away
         // At 24 Hz the tremolo gives between seven and eight wing beats in 0.32 s. The seeds in
         // the bug table equal the entry's position counted from 0, here 6, so the noises differ
         // from bug to bug.
         AddNoise(b, 0,
                  {.length = 0.32,
                   .gain = 0.9,
                   .envelope = Soft(0.02, 0.12),
                   .highPassHz = 300,
                   .lowPassHz = 2200,
                   .tremoloHz = 24,
                   .tremoloDepth = 0.9,
                   .seed = 6});
         Gulp(b, 0.26, 500, 200, 0.6);
     }},
    {"bug_imperialmoth",
     [](Buffer& b) {  // a small royal flourish
         Notes(b, 0, Wave::Triangle, {67, 72, 79}, 0.07, 0.3, 0.55, 7);
         AddNoise(b, 0,
                  {.length = 0.2,
                   .gain = 0.2,
                   .envelope = Soft(0.02, 0.1),
                   .highPassHz = 400,
                   .lowPassHz = 2500,
                   .tremoloHz = 20,
                   .tremoloDepth = 0.8,
                   .seed = 7});
     }},
    {"bug_ladybug",
     [](Buffer& b) {  // a cute boop-boop
         // The second note starts at 0.09 s while the first lasts until 0.12 s, so the two run
         // into each other slightly.
         Notes(b, 0, Wave::Sine, {76, 83}, 0.09, 0.12, 0.8, 14);
     }},
    {"bug_lighting",
     [](Buffer& b) {  // a glassy twinkle as the light switches
         // The bells start 0.06 s apart and climb through G, C and E, which together make a C
         // major chord.
         AddBell(b, 0, 1568, 0.5, 0.5);
         AddBell(b, 0.06, 2093, 0.45, 0.35);
         AddBell(b, 0.12, 2637, 0.4, 0.25);
     }},
    {"bug_stinkbug",
     [](Buffer& b) {  // pfft, and a grumble
         // The low-pass sinks from 900 to 250 Hz, so the noise grows duller as it dies. The
         // grumble lies wholly inside it, from 0.02 to 0.32 s.
         AddNoise(b, 0,
                  {.length = 0.35,
                   .gain = 0.9,
                   .envelope = Soft(0.01, 0.2),
                   .lowPassHz = 900,
                   .lowPassEndHz = 250,
                   .seed = 10});
         AddTone(b, 0.02,
                 {.wave = Wave::Saw,
                  .freq = 95,
                  .freqEnd = 70,
                  .length = 0.3,
                  .gain = 0.35,
                  .envelope = Soft(0.01, 0.15),
                  .vibratoHz = 14,
                  .vibratoCents = 80});
     }},
    {"bug_hangryfly",
     [](Buffer& b) {  // a hungry growl that rises
         // Written out instead of calling Buzz, because the pitch wobble of 90 cents and the
         // tremolo depth of 0.4 differ from the values Buzz fixes.
         AddTone(b, 0,
                 {.wave = Wave::Saw,
                  .freq = 120,
                  .freqEnd = 240,
                  .length = 0.32,
                  .gain = 0.55,
                  .envelope = Soft(0.02, 0.08),
                  .vibratoHz = 22,
                  .vibratoCents = 90,
                  .tremoloHz = 22,
                  .tremoloDepth = 0.4});
         Gulp(b, 0.28, 600, 150);
     }},
    {"bug_freezefly",
     [](Buffer& b) {  // an icy shimmer falling like frost
         // Five bells 0.045 s apart, each 300 Hz lower than the one before: 3136, 2836, 2536, 2236
         // and 1936 Hz.
         for (int i = 0; i < 5; ++i) AddBell(b, 0.045 * i, 3136 - 300.0 * i, 0.35, 0.3);
         AddNoise(b, 0,
                  {.length = 0.4,
                   .gain = 0.2,
                   .envelope = Soft(0.01, 0.3),
                   .highPassHz = 5000,
                   .seed = 12});
     }},
    {"bug_bumblebee",
     [](Buffer& b) {  // a fat, round buzz
         Buzz(b, 0, Wave::Square, 150, 165, 0.32, 9, 0.5);
     }},
    {"bug_dronebee",
     [](Buffer& b) {  // a small worker's buzz
         Buzz(b, 0, Wave::Square, 260, 240, 0.18, 14, 0.45);
         Gulp(b, 0.14, 700, 240, 0.7);
     }},
    {"bug_dungbeetle",
     [](Buffer& b) {  // a hollow donk
         // The body falls a full octave, from 180 to 90 Hz. The 0.03 s of noise below adds the
         // click of the impact at the same moment.
         AddTone(b, 0,
                 {.freq = 180, .freqEnd = 90, .length = 0.25, .gain = 1, .envelope = Pluck(14)});
         AddNoise(
             b, 0,
             {.length = 0.03, .gain = 0.4, .envelope = Pluck(80), .lowPassHz = 3000, .seed = 15});
     }},
    {"bug_firefly",
     [](Buffer& b) {  // a crackle and a puff of flame
         AddNoise(b, 0,
                  {.length = 0.3,
                   .gain = 0.8,
                   .envelope = Soft(0.01, 0.2),
                   .highPassHz = 300,
                   .lowPassHz = 1500,
                   .lowPassEndHz = 5000,
                   .tremoloHz = 33,
                   .tremoloDepth = 0.7,
                   .seed = 16});
         // Runs until 0.34 s, a little past the end of the crackle at 0.3 s, so the bite is what
         // is heard last.
         Gulp(b, 0.22, 650, 220, 0.7);
     }},
    {"bug_dragonfly",
     [](Buffer& b) {  // a fiery whoosh with a roar under it
         // The low-pass opens from 600 to 4000 Hz over the length of the noise, which makes the
         // whoosh seem to rise although noise has no pitch of its own.
         AddNoise(b, 0,
                  {.length = 0.55,
                   .gain = 0.8,
                   .envelope = Soft(0.06, 0.3),
                   .highPassHz = 150,
                   .lowPassHz = 600,
                   .lowPassEndHz = 4000,
                   .seed = 17});
         AddTone(b, 0,
                 {.wave = Wave::Saw,
                  .freq = 82,
                  .freqEnd = 65,
                  .length = 0.5,
                  .gain = 0.4,
                  .envelope = Soft(0.05, 0.25),
                  .vibratoHz = 7,
                  .vibratoCents = 50});
     }},
    {"bug_DHmoth",
     [](Buffer& b) {  // a spooky falling minor triad, trembling
         // The start time comes from the pitch: 76 starts at 0, 72 at 0.1 and 69 at 0.175 s, so
         // the notes enter from the top down. Each slides a semitone lower as it sounds, and the
         // last ends at 0.725 s.
         for (double note : {76.0, 72.0, 69.0})
             AddTone(b, (76 - note) * 0.025,
                     {.wave = Wave::Triangle,
                      .freq = MidiToHz(note),
                      .freqEnd = MidiToHz(note - 1),
                      .length = 0.55,
                      .gain = 0.4,
                      .envelope = Soft(0.03, 0.3),
                      .tremoloHz = 9,
                      .tremoloDepth = 0.6});
     }},
    {"bug_rhinobeetle",
     [](Buffer& b) {  // two heavy clunks of armour
         // The second clunk starts at 0.14 s, inside the 0.22 s of the first. Both use the same
         // seed, so they sound like the same plate struck twice.
         for (double at : {0.0, 0.14}) {
             AddTone(
                 b, at,
                 {.freq = 120, .freqEnd = 60, .length = 0.22, .gain = 1, .envelope = Pluck(12)});
             AddNoise(b, at,
                      {.length = 0.05,
                       .gain = 0.5,
                       .envelope = Pluck(60),
                       .lowPassHz = 1800,
                       .seed = 19});
         }
     }},
    {"bug_cicada",
     [](Buffer& b) {  // the dry rattle of a cicada
         AddNoise(b, 0,
                  {.length = 0.45,
                   .gain = 0.9,
                   .envelope = Soft(0.02, 0.15),
                   .highPassHz = 3000,
                   .lowPassHz = 7000,
                   .tremoloHz = 55,
                   .tremoloDepth = 1,
                   .seed = 20});
         // Uses the same tremolo rate, depth and length as the noise, so the thin tone rattles
         // along with it instead of sounding as a separate whistle.
         AddTone(b, 0,
                 {.freq = 4200,
                  .length = 0.45,
                  .gain = 0.15,
                  .envelope = Soft(0.02, 0.15),
                  .tremoloHz = 55,
                  .tremoloDepth = 1});
     }},
    {"bug_queenbee",
     [](Buffer& b) {  // a regal buzz with a chord over it
         Buzz(b, 0, Wave::Square, 130, 140, 0.5, 8, 0.4);
         // Starts 0.05 s in and lasts 0.45 s, so the G major chord ends together with the buzz at
         // 0.5 s.
         Chord(b, 0.05, Wave::Triangle, {67, 71, 74}, 0.45, 0.18);
     }},
    {"bug_goldfly",
     [](Buffer& b) {  // ka-ching
         AddTone(b, 0,
                 {.wave = Wave::Square,
                  .freq = 988,
                  .length = 0.08,
                  .gain = 0.5,
                  .envelope = Pluck(10)});
         AddTone(b, 0.08,
                 {.wave = Wave::Square,
                  .freq = 1319,
                  .length = 0.4,
                  .gain = 0.5,
                  .envelope = Pluck(6)});
         // Enters with the second tone at 0.08 s and, at 2637 Hz, lies an octave above its 1319
         // Hz.
         AddBell(b, 0.08, 2637, 0.4, 0.2);
     }},
};

// The tongue: three slurps, a little different each throw.
void Slurp(Buffer& b, double from, double to, double length, uint32_t seed) {
    // The release takes half the length, so the three variants keep the same shape whatever their
    // duration.
    AddTone(b, 0,
            {.wave = Wave::Triangle,
             .freq = from,
             .freqEnd = to,
             .length = length,
             .gain = 0.7,
             .envelope = Soft(0.005, length * 0.5)});
    // The wet hiss covers only the first 70 % of the slurp, 0.105 s of a 0.15 s one.
    AddNoise(b, 0,
             {.length = length * 0.7,
              .gain = 0.2,
              .envelope = Soft(0.005, 0.05),
              .highPassHz = 1500,
              .lowPassHz = 6000,
              .seed = seed});
}

// The three tongue clips differ in range, length and noise seed. They share the "tongue_" prefix,
// which is all the sound test asks of the clip that a throw plays.
const Effect kOtherEffects[] = {
    {"tongue_1", [](Buffer& b) { Slurp(b, 260, 900, 0.15, 31); }},
    {"tongue_2", [](Buffer& b) { Slurp(b, 230, 1000, 0.17, 32); }},
    {"tongue_3", [](Buffer& b) { Slurp(b, 300, 820, 0.13, 33); }},
    {"stars_0",
     [](Buffer& b) {  // a sad trombone, kept short
         AddTone(b, 0,
                 {.wave = Wave::Triangle,
                  .freq = MidiToHz(67),
                  .length = 0.3,
                  .gain = 0.6,
                  .envelope = Soft(0.02, 0.08)});
         // Follows directly on the first note, a semitone lower, and then sags three more
         // semitones, from 66 to 63. The whole clip lasts one second.
         AddTone(b, 0.3,
                 {.wave = Wave::Triangle,
                  .freq = MidiToHz(66),
                  .freqEnd = MidiToHz(63),
                  .length = 0.7,
                  .gain = 0.6,
                  .envelope = Soft(0.02, 0.3),
                  .vibratoHz = 5,
                  .vibratoCents = 30});
     }},
    {"stars_1_2",
     [](Buffer& b) {  // a pleased two-step
         Notes(b, 0, Wave::Triangle, {72, 76, 79}, 0.1, 0.35, 0.5, 5);
         // Falls together with the third note, which starts at 0.2 s, and doubles its G an octave
         // higher.
         AddBell(b, 0.2, 1568, 0.5, 0.25);
     }},
    {"stars_3",
     [](Buffer& b) {  // the full fanfare with sparkles
         Notes(b, 0, Wave::Triangle, {72, 76, 79}, 0.1, 0.3, 0.5, 5);
         // The three notes before it start 0.1 s apart, so entering at 0.3 s puts the chord on the
         // next beat. Changing their step means moving this time as well.
         Chord(b, 0.3, Wave::Triangle, {72, 76, 79, 84}, 0.9, 0.22);
         for (int i = 0; i < 4; ++i) AddBell(b, 0.32 + 0.08 * i, 2093 + 260.0 * i, 0.4, 0.2);
     }},
    {"start_game",
     [](Buffer& b) {  // ready, go!
         Notes(b, 0, Wave::Square, {67, 67}, 0.18, 0.12, 0.35, 10);
         // Twice the step of 0.18 is 0.36, so the last note comes on the beat, an octave above the
         // first two. Its own step of 0.1 has no effect, as there is no note after it.
         Notes(b, 0.36, Wave::Square, {79}, 0.1, 0.4, 0.4, 4);
     }},
    {"achievement",
     [](Buffer& b) {  // a bright fanfare
         Notes(b, 0, Wave::Triangle, {79, 79, 79}, 0.09, 0.1, 0.45, 12);
         // Three notes at a step of 0.09 lead to 0.27 s, where the chord and the bell come in
         // together.
         Chord(b, 0.27, Wave::Triangle, {79, 83, 86, 91}, 0.8, 0.2);
         AddBell(b, 0.27, 3136, 0.6, 0.2);
     }},
    {"summary",
     [](Buffer& b) {  // the panel drops in: a whoosh into a warm chord
         // The long attack of 0.15 s makes the noise swell while the filter opens. The chord
         // enters at 0.22 s, before the noise ends at 0.3 s, so no hole opens between them.
         AddNoise(b, 0,
                  {.length = 0.3,
                   .gain = 0.35,
                   .envelope = Soft(0.15, 0.12),
                   .lowPassHz = 500,
                   .lowPassEndHz = 3500,
                   .seed = 41});
         Chord(b, 0.22, Wave::Sine, {60, 64, 67, 72}, 0.8, 0.25);
     }},
    {"popup",
     [](Buffer& b) {  // a bubble pop
         // A single layer, so its gain has no effect on the finished clip, which Render scales to
         // the common peak anyway. The rising pitch makes the pop.
         AddTone(
             b, 0,
             {.freq = 500, .freqEnd = 1100, .length = 0.09, .gain = 0.9, .envelope = Pluck(25)});
     }},
    {"boss_alert",
     [](Buffer& b) {  // a warning: two tones over a drum roll
         // Beats at 0, 0.26 and 0.52 s, with the middle one three semitones lower. Each tone lasts
         // 0.24 s, which leaves a short gap before the next.
         for (int i = 0; i < 3; ++i) {
             const double at = 0.26 * i;
             AddTone(b, at,
                     {.wave = Wave::Square,
                      .freq = MidiToHz(i == 1 ? 57 : 60),
                      .length = 0.24,
                      .gain = 0.4,
                      .envelope = Soft(0.01, 0.06)});
             AddTone(
                 b, at,
                 {.freq = 110, .freqEnd = 50, .length = 0.2, .gain = 0.8, .envelope = Pluck(14)});
         }
         // The tail comes where a fourth beat would fall, at 3 x 0.26 = 0.78 s, so it has to move
         // if the beat spacing changes.
         AddNoise(b, 0.78,
                  {.length = 0.5,
                   .gain = 0.3,
                   .envelope = Soft(0.01, 0.4),
                   .lowPassHz = 1200,
                   .seed = 51});
     }},
    {"powerup",
     [](Buffer& b) {  // a rising sweep with sparkles on top
         AddTone(b, 0,
                 {.wave = Wave::Triangle,
                  .freq = 300,
                  .freqEnd = 1200,
                  .length = 0.45,
                  .gain = 0.5,
                  .envelope = Soft(0.01, 0.15),
                  .vibratoHz = 12,
                  .vibratoCents = 40});
         // The factor climbs in quarters of the first pitch: 1568, 1960, 2352 and 2744 Hz, 0.1 s
         // apart, while the sweep underneath still rises.
         for (int i = 0; i < 4; ++i) AddBell(b, 0.1 * i, 1568 * (1 + 0.25 * i), 0.3, 0.2);
     }},
    {"transition_start",
     [](Buffer& b) {  // off to the next biome: a rising whoosh into two bright notes
         // The attack of 0.3 s puts the height of the swell just after the first bright note,
         // which starts at 0.25 s.
         AddNoise(b, 0,
                  {.length = 0.5,
                   .gain = 0.45,
                   .envelope = Soft(0.3, 0.15),
                   .highPassHz = 300,
                   .lowPassHz = 600,
                   .lowPassEndHz = 6000,
                   .seed = 61});
         AddTone(b, 0,
                 {.wave = Wave::Triangle,
                  .freq = 400,
                  .freqEnd = 1200,
                  .length = 0.32,
                  .gain = 0.25,
                  .envelope = Soft(0.2, 0.08)});
         Notes(b, 0.25, Wave::Triangle, {79, 84}, 0.15, 0.4, 0.5, 5);
         // Joins the second note, which starts at 0.25 + 0.15 = 0.4 s, an octave above it.
         AddBell(b, 0.4, 2093, 0.4, 0.25);
     }},
    {"frog_drop",
     [](Buffer& b) {  // the frog falls in with a whistle and lands with a soft plop
         AddTone(b, 0,
                 {.freq = 1800,
                  .freqEnd = 400,
                  .length = 0.45,
                  .gain = 0.5,
                  .envelope = Soft(0.03, 0.06),
                  .vibratoHz = 7,
                  .vibratoCents = 20});
         // The plop starts 0.01 s before the whistle ends, so the fall runs into the landing
         // without a break. The noise below must start at the same time to be heard as part of it.
         AddTone(b, 0.44,
                 {.freq = 520, .freqEnd = 160, .length = 0.1, .gain = 0.9, .envelope = Pluck(20)});
         // The envelope is spelled out because Pluck fixes the release at 0.03 s, and this splash
         // needs a longer tail.
         AddNoise(b, 0.44,
                  {.length = 0.26,
                   .gain = 0.5,
                   .envelope = {.attack = 0.005, .decay = 10, .release = 0.08},
                   .highPassHz = 200,
                   .lowPassHz = 2500,
                   .lowPassEndHz = 600,
                   .seed = 62});
         AddTone(
             b, 0.52,
             {.freq = 420, .freqEnd = 900, .length = 0.07, .gain = 0.35, .envelope = Pluck(30)});
     }},
    {"boss_bug",
     [](Buffer& b) {  // something big is coming: a deep buzz swelling in, two saws beating
         // Two saws a few hertz apart beat against each other. They start at 70 and 73 Hz, three
         // beats a second, and end at 78 and 83.1 Hz, about five, so the throb quickens as it
         // swells.
         for (double detune : {0.0, 3.0})
             AddTone(b, 0,
                     {.wave = Wave::Saw,
                      .freq = 70 + detune,
                      .freqEnd = 78 + 1.7 * detune,
                      .length = 0.9,
                      .gain = detune == 0 ? 0.55 : 0.4,
                      .envelope = Soft(0.6, 0.18),
                      .vibratoHz = 26,
                      .vibratoCents = 60,
                      .tremoloHz = 26,
                      .tremoloDepth = 0.45});
         // The rumble pulses at 13 Hz, half the rate of the saws, and ends with them at 0.9 s.
         AddNoise(b, 0.1,
                  {.length = 0.8,
                   .gain = 0.35,
                   .envelope = Soft(0.5, 0.2),
                   .lowPassHz = 250,
                   .tremoloHz = 13,
                   .tremoloDepth = 0.6,
                   .seed = 63});
     }},
    {"sign_drop",
     [](Buffer& b) {  // the sign drops on its ropes: a wooden thunk, a small bounce, a creak
         // All three layers scale with the gain, so a softer knock is the same sound at a lower
         // level. The buffer is captured by reference, because the knocks must land in the clip
         // being built and not in a copy.
         auto knock = [&b](double at, double gain) {
             AddTone(
                 b, at,
                 {.freq = 170, .freqEnd = 75, .length = 0.18, .gain = gain, .envelope = Pluck(18)});
             AddTone(b, at,
                     {.wave = Wave::Triangle,
                      .freq = 330,
                      .length = 0.1,
                      .gain = gain * 0.3,
                      .envelope = Pluck(30)});
             AddNoise(b, at,
                      {.length = 0.04,
                       .gain = gain * 0.6,
                       .envelope = Pluck(70),
                       .lowPassHz = 1600,
                       .seed = 64});
         };
         knock(0, 1);
         // The bounce comes while the first knock, 0.18 s long, is still ringing, at under half
         // its level.
         knock(0.09, 0.45);
         // The creak waits until 0.2 s, after the main thunk. A deep 38 Hz tremolo chops the slow
         // saw into the separate clicks of a straining rope.
         AddTone(b, 0.2,
                 {.wave = Wave::Saw,
                  .freq = 260,
                  .freqEnd = 205,
                  .length = 0.28,
                  .gain = 0.3,
                  .envelope = Soft(0.04, 0.1),
                  .vibratoHz = 3,
                  .vibratoCents = 40,
                  .tremoloHz = 38,
                  .tremoloDepth = 0.9});
     }},
};

// The buffer starts empty and no length is given, so the sounds a recipe adds decide how long the
// clip becomes.
Clip Render(const Effect& effect) {
    Clip clip{effect.name, {}};
    effect.recipe(clip.samples);
    // Has to come after the whole recipe, because the peak is known only once all the layers are
    // summed. Gains that add up to more than 1 inside a recipe are brought down here.
    Normalize(clip.samples, kEffectPeak);
    return clip;
}

}  // namespace

// Returns the bug clips first and then the others, each in table order, and renders them anew on
// every call. The tables are filled during static initialisation, so call this from main or later.
std::vector<Clip> SoundEffects() {
    std::vector<Clip> clips;
    for (const Effect& e : kBugEffects) clips.push_back(Render(e));
    for (const Effect& e : kOtherEffects) clips.push_back(Render(e));
    return clips;
}

}  // namespace synth
