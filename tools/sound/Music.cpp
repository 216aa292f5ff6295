// The background tune: sixteen bars of a light, bouncy piece that loops without a seam.
#include <algorithm>
#include <cmath>

#include "Synth.h"

namespace synth {

namespace {

constexpr double kBpm = 112;
// Seconds per beat, about 0.536; a bar of four lasts about 2.14 s and sixteen bars about 34.3 s.
// Every start time in the tune derives from this.
constexpr double kBeat = 60.0 / kBpm;
constexpr double kBar = 4 * kBeat;

// Start and duration are in beats, with the start counted from the beginning of its own bar, so
// {3.5, 76, .5} fills the last half beat.
struct MelodyNote {
    double beat, midi, beats;
};

struct Bar {
    int root;                    // bass note
    int chord[3];                // pad voicing
    std::vector<MelodyNote> tune;
};

std::vector<Bar> Score() {
    // Chords are inverted to stay between 57 and 67, so the pads move by small steps. The bass
    // supplies the root.
    const int C[3] = {60, 64, 67}, Am[3] = {57, 60, 64}, F[3] = {57, 60, 65}, G[3] = {59, 62, 67},
              Dm[3] = {57, 62, 65}, Em[3] = {59, 64, 67};
    // Arrays can't be copied in an initializer, hence the three separate elements.
    auto bar = [](int root, const int (&c)[3], std::vector<MelodyNote> t) { return Bar{root, {c[0], c[1], c[2]}, std::move(t)}; };
    return {
        bar(48, C, {{0, 76, 1}, {1, 79, 1}, {2, 84, 1}, {3, 79, .5}, {3.5, 76, .5}}),
        bar(45, Am, {{0, 76, 1}, {1, 72, 1}, {2, 69, 1.5}, {3.5, 72, .5}}),
        bar(41, F, {{0, 77, 1}, {1, 76, .5}, {1.5, 74, .5}, {2, 72, 1}, {3, 69, 1}}),
        bar(43, G, {{0, 71, 1}, {1, 74, 1}, {2, 79, 2}}),
        bar(48, C, {{0, 76, .5}, {.5, 77, .5}, {1, 79, 1}, {2, 84, 1}, {3, 83, .5}, {3.5, 81, .5}}),
        bar(45, Am, {{0, 81, 1.5}, {1.5, 79, .5}, {2, 76, 2}}),
        bar(38, Dm, {{0, 77, 1}, {1, 74, 1}, {2, 77, .5}, {2.5, 81, .5}, {3, 79, 1}}),
        bar(43, G, {{0, 79, 1}, {1, 74, 1}, {2, 71, 2}}),
        bar(41, F, {{0, 81, 1}, {1, 84, 1}, {2, 81, 1}, {3, 77, 1}}),
        bar(43, G, {{0, 79, 1.5}, {1.5, 77, .5}, {2, 74, 2}}),
        bar(40, Em, {{0, 76, 1}, {1, 79, 1}, {2, 83, 1}, {3, 79, 1}}),
        bar(45, Am, {{0, 81, 2}, {2, 76, 1}, {3, 72, 1}}),
        bar(41, F, {{0, 77, .5}, {.5, 81, .5}, {1, 84, 1}, {2, 86, 1}, {3, 84, 1}}),
        bar(43, G, {{0, 83, 1}, {1, 79, 1}, {2, 74, 1}, {3, 79, 1}}),
        bar(48, C, {{0, 84, 1}, {1, 79, 1}, {2, 76, 1}, {3, 79, 1}}),
        bar(48, C, {{0, 72, 2}}),
    };
}

// A soft electric-piano voice for chords.
Buffer Keys(double freq, double length) {
    Buffer b = Bell(freq, length, 1.0, 0.9, 2.2);
    Buffer body = Bell(freq * 2, length, 1.0, 0.3, 3.5);
    // The octave layer decays faster than the main one, so it brightens the strike and then gets
    // out of the way.
    Mix(b, body, 0, 0.2);
    return b;
}

Buffer Lead(double freq, double length) {
    // The bell outlasts the written note by 0.3 s and the triangle by 0.1 s, so neighbouring
    // melody notes blend.
    Buffer b = Bell(freq, length + 0.3, 2.0, 0.9, 3.0);
    Tone t;
    t.f0 = t.f1 = freq;
    t.length = length + 0.1;
    t.wave = Wave::Triangle;
    t.softness = 0.5;
    t.env = {0.01, 0.2, 0.35, 0.08};
    t.vibratoHz = 5;
    t.vibratoDepth = 0.08;
    Mix(b, Render(t), 0, 0.5);
    return b;
}

Buffer Bass(double freq, double length) {
    Tone t;
    t.f0 = t.f1 = freq;
    t.length = length;
    t.wave = Wave::Triangle;
    t.softness = 0.6;
    t.env = {0.005, length * 0.7, 0.3, 0.05};
    return Render(t);
}

Buffer Kick() {
    Tone t;
    t.f0 = 120;
    t.f1 = 45;
    t.length = 0.18;
    t.env = {0.002, 0.17, 0.0, 0.01};
    return Render(t);
}

// Takes the generator by reference so that it moves on between hits; a fresh one with the same
// seed would make each hit identical.
Buffer Shaker(Noise& n) {
    Buffer b(size_t(Samples(0.05)));
    for (size_t i = 0; i < b.size(); ++i) {
        double k = double(i) / double(b.size());
        // The ramp covers the first 5 percent, 2.5 ms, to soften the onset.
        b[i] = float(n.Next() * std::pow(1 - k, 3) * std::min(1.0, k * 20));
    }
    HighPass(b, 5000);
    return b;
}

}  // namespace

Buffer BackgroundTune() {
    auto score = Score();
    double loop = kBar * double(score.size());
    // Melody and accompaniment are kept apart so that the echo reaches the melody alone.
    Buffer mel, acc;
    Noise n(7);
    for (size_t bi = 0; bi < score.size(); ++bi) {
        const Bar& bar = score[bi];
        double t0 = kBar * double(bi);
        // Bass: root on 1 and 3, the octave on the "and" of 2 and 4.
        for (int beat : {0, 2}) {
            Mix(acc, Bass(Note(bar.root), kBeat * 1.4), t0 + beat * kBeat, 0.55);
            Mix(acc, Bass(Note(bar.root + 12), kBeat * 0.45), t0 + (beat + 1.5) * kBeat, 0.3);
        }
        // Chords on the off-beats, a little bounce.
        for (double beat : {0.5, 1.5, 2.5, 3.5})
            for (int m : bar.chord) Mix(acc, Keys(Note(m), kBeat * 0.9), t0 + beat * kBeat, 0.12);
        for (int beat : {0, 2}) Mix(acc, Kick(), t0 + beat * kBeat, 0.35);
        // Eight hits per bar, two to a beat; the odd ones, between beats, are twice as loud.
        for (int e = 0; e < 8; ++e) Mix(acc, Shaker(n), t0 + e * kBeat * 0.5, e % 2 ? 0.06 : 0.03);
        for (auto& note : bar.tune) Mix(mel, Lead(Note(note.midi), note.beats * kBeat * 0.92), t0 + note.beat * kBeat, 0.32);
    }
    // Repeats come three quarters of a beat later, about 0.4 s, and so fall between the beats.
    Echo(mel, kBeat * 0.75, 0.3, 0.25, 1.5);
    Mix(acc, mel, 0);
    Room(acc, 0.2, 1.0);
    // Fold what rings past the end back onto the start, so the loop has no seam.
    size_t len = size_t(Samples(loop));
    // Must follow Echo and Room, whose tails are what runs past the end. The modulo wraps any
    // overrun, even one longer than the loop.
    for (size_t i = len; i < acc.size(); ++i) acc[i % len] += acc[i];
    acc.resize(len);
    // The level is set after folding, because folding adds signal. Finish is not used here: its
    // trimming and fades would break the loop.
    float peak = 0;
    for (float s : acc) peak = std::max(peak, std::fabs(s));
    if (peak > 0) Gain(acc, 0.5 / peak);
    return acc;
}

}  // namespace synth
