// The sound effects. Each recipe is short and built from the same few voices
// (soft plucks, bells, filtered noise) so the set sounds like one family.
#include <cmath>

#include "Synth.h"

namespace synth {

namespace {

// A percussive tone: fast attack, exponential-ish decay to silence.
Buffer Pluck(double freq, double length, Wave w = Wave::Triangle, double softness = 0.3, double glideTo = 0) {
    // Render raises f1 / f0 to a power, so a plain note needs f1 equal to f0. A glideTo of zero
    // therefore means "no glide" and is never passed on as a target.
    Tone t;
    t.f0 = freq;
    t.f1 = glideTo > 0 ? glideTo : freq;
    t.length = length;
    t.wave = w;
    t.softness = softness;
    // With sustain at zero the decay does the fading, and the release over the last tenth starts
    // from almost nothing. A 0.09 s pluck decays over 0.081 s and releases over 0.009 s.
    t.env = {0.003, length * 0.9, 0.0, length * 0.1};
    return Render(t);
}

// A held tone with a soft attack (pads, fanfare notes).
Buffer Held(double freq, double length, Wave w = Wave::Triangle, double softness = 0.5, double vibrato = 0) {
    Tone t;
    t.f0 = t.f1 = freq;
    t.length = length;
    t.wave = w;
    t.softness = softness;
    // Halving the length keeps the release inside short notes. A 0.16 s note starts its release at
    // 0.08 s, still in the decay at level 0.84, and falls to zero from there.
    t.env = {0.02, 0.15, 0.6, std::min(0.25, length * 0.5)};
    // The vibrato argument is a depth in semitones; the rate is fixed. A rate of zero makes Render
    // skip the pitch wobble.
    t.vibratoHz = vibrato > 0 ? 5.5 : 0;
    t.vibratoDepth = vibrato;
    return Render(t);
}

// A low, round thump that gives weight to crunches and booms.
Buffer Thump(double f0, double f1, double length) {
    Tone t;
    t.f0 = f0;
    t.f1 = f1;
    t.length = length;
    // The decay spans the whole length, so the thump is already near silence when the 10 ms
    // release begins.
    t.env = {0.002, length, 0.0, 0.01};
    return Render(t);
}

// A crunch: a cluster of short noise grains through a low-pass.
Buffer Crunch(uint32_t seed, double length, double cutoff, int grains, double grainLen = 0.018) {
    // Times, lengths and samples all come from this one generator, so adding or reordering a draw
    // changes every grain after it.
    Noise n(seed);
    Buffer out;
    for (int g = 0; g < grains; ++g) {
        // The first grain is forced to time zero so that the crunch starts at once. Its random
        // number is still drawn.
        double at = n.Uniform(0, length) * (g == 0 ? 0 : 1);
        // Grain lengths vary by 40 percent either way: the default 18 ms gives about 11 to 25 ms.
        Buffer grain(size_t(Samples(grainLen * n.Uniform(0.6, 1.4))));
        for (size_t i = 0; i < grain.size(); ++i) {
            double k = double(i) / double(grain.size());
            grain[i] = float(n.Next() * std::pow(1 - k, 2.5));
        }
        // Later grains are quieter: gain falls from 1.0 at the start through 0.7 halfway to 0.4 at
        // the end. The division needs a length above zero.
        double late = at / length;
        Mix(out, grain, at, 1.0 - 0.6 * late);
    }
    // Two gentle one-pole filters in a row cut the highs more steeply than one. The high-pass then
    // clears the bottom, leaving that range to a Thump mixed in later.
    LowPass(out, cutoff);
    LowPass(out, cutoff * 1.5);
    HighPass(out, 180);
    return out;
}

// A sparkle: quick random high bell pings.
Buffer Sparkle(uint32_t seed, double length, int pings, double lo = 72, double hi = 96) {
    Noise n(seed);
    Buffer out;
    static const int pent[] = {0, 2, 4, 7, 9};
    for (int i = 0; i < pings; ++i) {
        // Each ping lands at random inside its own equal slot, so pings can't all bunch together.
        // With 22 pings in 0.8 s a slot is about 36 ms. The last ping rings on past length.
        double at = length * double(i) / pings + n.Uniform(0, length / pings);
        // Counts steps of a five-note scale, so random pings still agree with each other. From 72
        // to 96 there are ten steps; step 7 is one octave plus pent[2], giving 72 + 12 + 4 = 88.
        int step = int(n.Uniform(0, (hi - lo) / 12 * 5));
        double midi = lo + 12 * (step / 5) + pent[step % 5];
        Mix(out, Bell(Note(midi), 0.35, 2.0, 1.2, 9.0), at, n.Uniform(0.35, 0.7));
    }
    return out;
}

// Notes played one after the other.
Buffer Arpeggio(std::initializer_list<double> midis, double step, double noteLen, double ratio = 2.0, double decay = 4.0) {
    // Here step is the gap between note starts, not their length, so notes overlap when noteLen is
    // longer. Three notes with step 0.08 and noteLen 0.5 start at 0, 0.08 and 0.16 and ring until
    // 0.66 s. The bell carries the ring and the shorter pluck adds body to the attack.
    Buffer out;
    int i = 0;
    for (double m : midis) {
        Mix(out, Bell(Note(m), noteLen, ratio, 1.0, decay), step * i, 0.6);
        Mix(out, Pluck(Note(m), noteLen * 0.8, Wave::Triangle, 0.4), step * i, 0.4);
        ++i;
    }
    return out;
}

// Band-passed noise that swells for 40 percent of the length and fades for the rest, so a 0.16 s
// whoosh peaks at 0.064 s. It rises when c1 is above c0 and falls when below; a higher q narrows
// the band.
Buffer Whoosh(uint32_t seed, double length, double c0, double c1, double q = 1.2) {
    Noise n(seed);
    Adsr env{length * 0.4, length * 0.6, 0.0, 0.01};
    return NoiseSweep(n, length, c0, c1, q, env);
}

// The last step of each recipe. Room has to come before Finish, so that its tail is trimmed and
// faded and the peak is set on the final sound. Since Finish rescales everything, the gains inside
// a recipe only set the balance between layers; loudness is set by peak. A room of zero leaves the
// clip dry and adds no tail.
Buffer Done(Buffer b, double peak = 0.7, double room = 0.15) {
    if (room > 0) Room(b, room, 0.25);
    Finish(b, peak);
    return b;
}

// --- the clips

Buffer Swap() {
    Buffer b = Whoosh(11, 0.16, 500, 2200);
    Mix(b, Pluck(Note(76), 0.09, Wave::Sine, 0.0, Note(83)), 0.02, 0.5);
    return Done(b, 0.55);
}

// Swap turned around: the noise sweeps down instead of up, and two plucks step down from 72 to 67
// where Swap has one gliding upward.
Buffer SwapBack() {
    Buffer b = Whoosh(12, 0.2, 1800, 500);
    Mix(b, Pluck(Note(72), 0.09, Wave::Sine), 0.02, 0.5);
    Mix(b, Pluck(Note(67), 0.12, Wave::Sine), 0.11, 0.5);
    return Done(b, 0.5);
}

Buffer CookieCrush() {
    Buffer b = Crunch(21, 0.11, 2600, 9);
    Mix(b, Thump(210, 90, 0.09), 0, 0.8);
    Mix(b, Bell(Note(84), 0.15, 2.0, 0.6, 14), 0.01, 0.15);
    return Done(b, 0.6, 0.1);
}

Buffer BombCreated() {
    Tone t;
    t.f0 = Note(55);
    t.f1 = Note(79);
    t.length = 0.35;
    t.wave = Wave::Square;
    // Strong softening takes the edge off the square wave while the pitch climbs two octaves, from
    // 55 to 79.
    t.softness = 0.85;
    t.env = {0.02, 0.2, 0.5, 0.12};
    t.vibratoHz = 18;
    t.vibratoDepth = 0.4;
    Buffer b = Render(t);
    // The bell enters at 0.25 s, while the 0.35 s tone is still sounding, so the two join without
    // a gap.
    Mix(b, Bell(Note(91), 0.3, 2.0, 1.0, 8), 0.25, 0.4);
    return Done(b, 0.6);
}

Buffer BombExplode() {
    Buffer b = Thump(110, 32, 0.75);
    Noise n(31);
    Buffer rumble(size_t(Samples(0.7)));
    for (size_t i = 0; i < rumble.size(); ++i) {
        double t = double(i) / kRate;
        // A 4 ms ramp avoids a click at the start, and the exponential leaves about 2 percent of
        // the level after 0.7 s.
        rumble[i] = float(n.Next() * std::exp(-5.5 * t) * std::min(1.0, t / 0.004));
    }
    LowPass(rumble, 900);
    LowPass(rumble, 1400);
    Mix(b, rumble, 0, 1.2);
    Mix(b, Crunch(32, 0.2, 4000, 10, 0.02), 0.0, 0.35);
    // Saturates the summed layers, which can go past 1. With 1.8, an input of 0.5 comes out near
    // 0.76, while 2.0 is held to about 1.05, so the blast gets denser rather than just louder. It
    // runs before Done so that the reverb is fed the driven sound.
    Drive(b, 1.8);
    return Done(b, 0.8, 0.2);
}

Buffer ColRowCreated() {
    Buffer b = Arpeggio({74, 81, 86}, 0.055, 0.2, 1.0, 7);
    Mix(b, Whoosh(41, 0.15, 900, 3500, 2), 0.0, 0.3);
    return Done(b, 0.55);
}

Buffer ColRowExplode() {
    Tone z;
    z.f0 = 1900;
    z.f1 = 180;
    z.length = 0.38;
    z.wave = Wave::Saw;
    z.softness = 0.7;
    z.env = {0.003, 0.37, 0.0, 0.02};
    Buffer b = Render(z);
    // The noise band falls alongside the saw, so both layers read as one downward zap.
    Mix(b, Whoosh(42, 0.4, 3500, 400, 0.8), 0, 0.9);
    Mix(b, Thump(140, 60, 0.22), 0, 0.6);
    return Done(b, 0.7, 0.2);
}

Buffer RainbowCreated() {
    Buffer b;
    static const int gliss[] = {72, 74, 76, 79, 81, 84, 86, 88, 91};
    // The bound of 9 must match the number of entries in gliss. Starts are 45 ms apart, so the
    // last bell enters at 0.36 s over the earlier ones and the held low note.
    for (int i = 0; i < 9; ++i) Mix(b, Bell(Note(gliss[i]), 0.45, 2.0, 1.2, 6), 0.045 * i, 0.5);
    Mix(b, Held(Note(60), 0.6, Wave::Sine, 0.0), 0, 0.3);
    return Done(b, 0.6, 0.3);
}

Buffer RainbowExplode() {
    Buffer b = Sparkle(51, 0.8, 22, 76, 100);
    for (int m : {60, 64, 67, 72}) Mix(b, Held(Note(m), 0.9, Wave::Sine, 0.0), 0, 0.18);
    Mix(b, Whoosh(52, 0.6, 2000, 8000, 1.5), 0, 0.25);
    return Done(b, 0.65, 0.35);
}

Buffer Drop() {
    Buffer b = Pluck(430, 0.07, Wave::Sine, 0.0, 300);
    // A single grain always starts at zero, so this adds just one tick to the front of the pluck.
    Mix(b, Crunch(61, 0.01, 3000, 1, 0.006), 0, 0.25);
    return Done(b, 0.4, 0.0);
}

// Adds one two-note "ching" to the caller's buffer, the higher note 70 ms after the lower. It does
// no finishing; the caller must still pass the buffer through Done.
void Coin(double at, Buffer& b, double gain) {
    Buffer c = Bell(Note(83), 0.12, 3.0, 0.8, 12);
    Mix(c, Bell(Note(88), 0.5, 3.0, 0.8, 6), 0.07);
    Mix(b, c, at, gain);
}

Buffer CoinPay() {
    Buffer b;
    Coin(0, b, 1);
    Mix(b, Crunch(71, 0.05, 6000, 3, 0.01), 0.0, 0.2);
    return Done(b, 0.6, 0.2);
}

Buffer CoinAdd() {
    Buffer b;
    // The two-note figure repeats every 90 ms, two semitones higher each time: 83/88, 85/90,
    // 87/92.
    for (int i = 0; i < 3; ++i) {
        Buffer c = Bell(Note(83 + 2 * i), 0.1, 3.0, 0.8, 14);
        Mix(c, Bell(Note(88 + 2 * i), 0.4, 3.0, 0.8, 7), 0.06);
        Mix(b, c, 0.09 * i, 0.8);
    }
    return Done(b, 0.6, 0.2);
}

Buffer LevelSkipped() {
    Buffer b = Whoosh(81, 0.3, 400, 3000);
    Mix(b, Arpeggio({72, 79}, 0.12, 0.4), 0.15, 1);
    return Done(b, 0.6, 0.25);
}

Buffer WaffleExplode() {
    Buffer b = Crunch(91, 0.09, 5200, 12, 0.012);
    // Thins the crunch before the thump is mixed in; done afterwards, it would take the weight out
    // of the thump too.
    HighPass(b, 700);
    Mix(b, Thump(260, 160, 0.06), 0, 0.4);
    return Done(b, 0.55, 0.1);
}

Buffer CollectTarget() {
    Buffer b = Pluck(Note(81), 0.12, Wave::Sine, 0.0, Note(88));
    Mix(b, Bell(Note(93), 0.35, 2.0, 1.0, 8), 0.05, 0.6);
    return Done(b, 0.5, 0.2);
}

Buffer CageExplode() {
    Buffer b;
    // A modulator ratio of 1.41 puts the overtones off the harmonic series, which makes the bells
    // clang like metal rather than ring in tune.
    for (double f : {523.0, 740.0, 1047.0}) Mix(b, Bell(f, 0.4, 1.41, 2.5, 9), 0, 0.4);
    Mix(b, Crunch(101, 0.06, 7000, 5, 0.01), 0, 0.5);
    Mix(b, Bell(392, 0.3, 1.41, 2.0, 10), 0.06, 0.3);
    return Done(b, 0.6, 0.15);
}

Buffer GingerbreadExplode() {
    Buffer b = Crunch(111, 0.15, 1800, 11, 0.022);
    Mix(b, Thump(170, 70, 0.14), 0, 0.9);
    return Done(b, 0.65, 0.1);
}

Buffer GingerbreadAppears() {
    Tone t;
    t.f0 = Note(62);
    t.f1 = Note(69);
    t.length = 0.3;
    t.wave = Wave::Triangle;
    t.softness = 0.3;
    t.env = {0.005, 0.25, 0.2, 0.05};
    t.vibratoHz = 14;
    // A depth of 1.2 semitones at 14 Hz is heard as a wobble, not as ordinary vibrato.
    t.vibratoDepth = 1.2;
    Buffer b = Render(t);
    Mix(b, Pluck(Note(74), 0.15, Wave::Sine), 0.18, 0.4);
    return Done(b, 0.55);
}

Buffer MarshmallowExplode() {
    Noise n(121);
    Adsr env{0.03, 0.17, 0.0, 0.02};
    Buffer b = NoiseSweep(n, 0.22, 900, 300, 0.7, env);
    Mix(b, Thump(150, 90, 0.16), 0.0, 0.7);
    // Filters after the thump is mixed in, so noise and thump are dulled together.
    LowPass(b, 1500);
    return Done(b, 0.6, 0.15);
}

Buffer CollectibleExplode() {
    Buffer b = Arpeggio({79, 84}, 0.09, 0.45);
    Mix(b, Sparkle(131, 0.3, 5, 88, 100), 0.1, 0.4);
    return Done(b, 0.6, 0.25);
}

Buffer ChocolateExplode() {
    Noise n(141);
    Adsr env{0.002, 0.1, 0.0, 0.01};
    Buffer b = NoiseSweep(n, 0.11, 1200, 500, 1.5, env);
    Mix(b, Crunch(142, 0.06, 2500, 4, 0.015), 0, 0.6);
    Mix(b, Thump(120, 55, 0.16), 0, 1.0);
    return Done(b, 0.7, 0.1);
}

Buffer RockCandyExplode() {
    Buffer b = Sparkle(151, 0.18, 8, 86, 104);
    Buffer glass = Crunch(152, 0.08, 9000, 8, 0.008);
    // Only the crunch is high-passed; the sparkle and the thump join with their own tone
    // untouched.
    HighPass(glass, 2000);
    Mix(b, glass, 0, 0.8);
    Mix(b, Thump(300, 180, 0.05), 0, 0.3);
    return Done(b, 0.6, 0.2);
}

// The three praise jingles grow in size: great < exellent < amazing.
Buffer Great() { return Done(Arpeggio({72, 76, 79}, 0.08, 0.5), 0.6, 0.3); }
Buffer Exellent() {
    Buffer b = Arpeggio({72, 76, 79, 84}, 0.075, 0.55);
    return Done(b, 0.65, 0.3);
}
Buffer Amazing() {
    Buffer b = Arpeggio({72, 76, 79, 84, 88}, 0.07, 0.6);
    Mix(b, Sparkle(161, 0.5, 10, 88, 100), 0.3, 0.4);
    return Done(b, 0.7, 0.3);
}

// Takes k from 0 to 2 and uses it as an index without a check. Each step moves up the chord 76,
// 80, 83 and adds two pings (3, 5, 7), so later stars sound higher and richer.
Buffer Star(int k) {
    static const int notes[] = {76, 80, 83};
    Buffer b = Bell(Note(notes[k]), 0.7, 2.0, 1.5, 4.5);
    Mix(b, Bell(Note(notes[k] + 12), 0.5, 2.0, 1.0, 6), 0.03, 0.4);
    Mix(b, Sparkle(170 + k, 0.25, 3 + 2 * k, 90, 102), 0.05, 0.3);
    return Done(b, 0.6, 0.3);
}

Buffer ButtonClick() {
    Buffer b = Pluck(1300, 0.035, Wave::Sine, 0.0, 700);
    Mix(b, Pluck(2600, 0.012, Wave::Triangle, 0.2), 0, 0.2);
    return Done(b, 0.45, 0.0);
}

Buffer PopupTarget() {
    Buffer b = Arpeggio({79, 84}, 0.11, 0.55, 2.0, 3.5);
    Mix(b, Whoosh(181, 0.2, 600, 2500), 0, 0.25);
    return Done(b, 0.55, 0.3);
}

Buffer PopupCompleted() { return Done(Arpeggio({67, 72, 76, 79}, 0.09, 0.7), 0.6, 0.3); }

Buffer PopupWin() {
    Buffer b;
    const double step = 0.13;
    int i = 0;
    // Only these three lead-in notes advance i, at 0, 0.13 and 0.26 s. Everything after them
    // starts together at step * 3, or 0.39 s, the next beat of the same pulse.
    for (int m : {72, 76, 79}) Mix(b, Held(Note(m), 0.16, Wave::Square, 0.8), step * i++, 0.35);
    for (int m : {72, 76, 79, 84}) Mix(b, Held(Note(m), 0.9, Wave::Square, 0.8, 0.15), step * 3, 0.25);
    Mix(b, Held(Note(48), 1.1, Wave::Triangle, 0.3), step * 3, 0.4);
    Mix(b, Sparkle(191, 0.7, 12, 84, 100), step * 3, 0.35);
    return Done(b, 0.7, 0.3);
}

Buffer PopupLose() {
    Buffer b;
    const int notes[] = {67, 66, 65, 64};
    for (int i = 0; i < 4; ++i) {
        // The first three notes last 0.24 s on a 0.25 s grid, leaving a small gap between them.
        // The fourth is held for 0.7 s and is the only one with vibrato.
        double len = i == 3 ? 0.7 : 0.24;
        Mix(b, Held(Note(notes[i]), len, Wave::Triangle, 0.6, i == 3 ? 0.35 : 0.0), 0.25 * i, 0.5);
        Mix(b, Held(Note(notes[i] - 12), len, Wave::Sine, 0.0), 0.25 * i, 0.3);
    }
    return Done(b, 0.6, 0.25);
}

Buffer PopupNoMatches() {
    Buffer b = Arpeggio({76, 71}, 0.14, 0.4, 1.0, 5);
    Mix(b, Crunch(201, 0.3, 3000, 14, 0.012), 0.25, 0.25);
    return Done(b, 0.55, 0.25);
}

Buffer SingleBooster() {
    Buffer b = Thump(330, 120, 0.12);
    Mix(b, Crunch(211, 0.03, 4000, 3, 0.01), 0, 0.5);
    Mix(b, Sparkle(212, 0.2, 4, 88, 100), 0.05, 0.35);
    return Done(b, 0.6, 0.15);
}

// One recipe for both directions: for a row the saw and the noise sweep up, for a column the same
// kinds of sweep run down.
Buffer LineBooster(bool row) {
    Tone z;
    z.f0 = row ? 600 : 2400;
    z.f1 = row ? 2400 : 600;
    z.length = 0.35;
    z.wave = Wave::Saw;
    z.softness = 0.75;
    z.env = {0.01, 0.33, 0.0, 0.02};
    Buffer b = Render(z);
    Mix(b, Whoosh(row ? 221 : 222, 0.35, row ? 500 : 4000, row ? 4000 : 500), 0, 0.8);
    return Done(b, 0.6, 0.2);
}

Buffer RainbowBooster() {
    // Starts from a finished clip that already has reverb and a 0.6 peak, so the sparkle's gain is
    // relative to that, and Done adds a second, lighter room. Edits to RainbowCreated change this
    // clip too.
    Buffer b = RainbowCreated();
    Mix(b, Sparkle(231, 0.6, 14, 84, 104), 0.1, 0.5);
    return Done(b, 0.65, 0.2);
}

Buffer OvenBooster() {
    Noise n(241);
    Adsr env{0.15, 0.2, 0.0, 0.05};
    Buffer b = NoiseSweep(n, 0.4, 200, 700, 0.8, env);
    Mix(b, Thump(90, 60, 0.4), 0, 0.5);
    Mix(b, Bell(Note(88), 0.8, 3.5, 1.5, 4), 0.3, 0.5);  // the oven timer's ding
    return Done(b, 0.6, 0.25);
}

}  // namespace

// Pairs each clip name with its recipe. The entries name the functions without calling them; Star
// and LineBooster need an argument, so small lambdas supply it. Some names differ from the
// function: "bomb" is BombCreated and "gingerbread" is GingerbreadAppears.
std::vector<Clip> EffectClips() {
    return {
        {"swap", Swap},
        {"swapBack", SwapBack},
        {"cookieCrush", CookieCrush},
        {"bomb", BombCreated},
        {"bombExplode", BombExplode},
        {"colRowBreaker", ColRowCreated},
        {"colRowBreakerExplode", ColRowExplode},
        {"rainbow", RainbowCreated},
        {"rainbowExplode", RainbowExplode},
        {"drop", Drop},
        {"coinPay", CoinPay},
        {"coinAdd", CoinAdd},
        {"UIPopupLevelSkipped", LevelSkipped},
        {"waffleExplode", WaffleExplode},
        {"collectTarget", CollectTarget},
        {"cageExplode", CageExplode},
        {"gingerbreadExplode", GingerbreadExplode},
        {"gingerbread", GingerbreadAppears},
        {"marshmallowExplode", MarshmallowExplode},
        {"collectibleExplode", CollectibleExplode},
        {"chocolateExplode", ChocolateExplode},
        {"rockCandyExplode", RockCandyExplode},
        {"amazing", Amazing},
        {"exellent", Exellent},
        {"great", Great},
        {"star1", [] { return Star(0); }},
        {"star2", [] { return Star(1); }},
        {"star3", [] { return Star(2); }},
        {"buttonClick", ButtonClick},
        {"UIPopupTarget", PopupTarget},
        {"UIPopupCompleted", PopupCompleted},
        {"UIPopupWin", PopupWin},
        {"UIPopupLose", PopupLose},
        {"UIPopupNoMatches", PopupNoMatches},
        {"singleBooster", SingleBooster},
        {"rowBooster", [] { return LineBooster(true); }},
        {"columnBooster", [] { return LineBooster(false); }},
        {"rainbowBooster", RainbowBooster},
        {"ovenBooster", OvenBooster},
    };
}

}  // namespace synth
