#pragma once
// A tiny offline synthesiser: mono float buffers, a few oscillators, envelopes,
// filters and effects. Everything is deterministic so every build makes the same files.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace synth {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<float>;

inline int Samples(double seconds) { return int(seconds * kRate + 0.5); }
// Frequency of a MIDI note (69 = A4 = 440 Hz).
double Note(double midi);

// A deterministic noise source.
class Noise {
public:
    explicit Noise(uint32_t seed = 1) : s_(seed ? seed : 1) {}
    float Next();                 // white, in [-1, 1]
    double Uniform(double lo, double hi);

private:
    uint32_t s_;
};

enum class Wave { Sine, Triangle, Square, Saw };

// Attack-decay-sustain-release envelope, `length` seconds long in total.
struct Adsr {
    double attack = 0.005, decay = 0.1, sustain = 0.0, release = 0.05;
    double At(double t, double length) const;
};

// A tone whose pitch glides exponentially from `f0` to `f1`.
struct Tone {
    double f0 = 440, f1 = 440;
    double length = 0.2;
    Wave wave = Wave::Sine;
    Adsr env;
    double vibratoHz = 0, vibratoDepth = 0;  // depth in semitones
    double softness = 0;                     // one-pole low-pass on the oscillator, 0..1
};
Buffer Render(const Tone& t);

// FM bell: a sine carrier modulated at `ratio` × its frequency with a decaying index.
Buffer Bell(double freq, double length, double ratio = 3.5, double index = 2.0, double decay = 6.0);

// Band-passed noise whose centre sweeps from `c0` to `c1` Hz.
Buffer NoiseSweep(Noise& n, double length, double c0, double c1, double q, const Adsr& env);

// Filters and effects, in place.
void LowPass(Buffer& b, double cutoff);
void HighPass(Buffer& b, double cutoff);
void Gain(Buffer& b, double g);
void Drive(Buffer& b, double amount);  // soft saturation
void Echo(Buffer& b, double delay, double feedback, double mix, double tail);
// A short, soft room so that dry synth tones do not sound clinical.
void Room(Buffer& b, double mix, double tail = 0.3);

// Adds `src` × `gain` into `dst` starting at `at` seconds (growing `dst`).
void Mix(Buffer& dst, const Buffer& src, double at, double gain = 1);
// Fades the ends (no clicks) and scales the peak to `peak`.
void Finish(Buffer& b, double peak = 0.7);

bool WriteWav(const std::filesystem::path& file, const Buffer& b, std::string& error);

// The named clips of the game's sound manager and the background tune.
struct Clip {
    std::string name;
    std::function<Buffer()> make;
};
std::vector<Clip> EffectClips();
Buffer BackgroundTune();

}  // namespace synth
