/*
 * Makes sound as buffers of mono float samples, shapes them and saves them as 16-bit WAV. Render,
 * Bell and NoiseSweep each return a new buffer, Mix layers one onto another at a time in seconds,
 * and the filters and effects rewrite a buffer in place. Echo and Room also lengthen it to hold
 * their tails. Finish belongs at the end, since it trims, fades and sets the peak. Filter state
 * starts from zero on each call; only a Noise object carries state from one call to the next.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace synth {

// Note 69 is 440 Hz and 12 steps double the frequency, so 81 gives 880 Hz.
double Note(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// A xorshift generator: the same starting state repeats the same sequence, and a state of zero
// would stay zero forever. The result is scaled to between -1 and 1.
float Noise::Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return float(s_ / 2147483648.0 - 1.0);
}

double Noise::Uniform(double lo, double hi) { return lo + (hi - lo) * (Next() * 0.5 + 0.5); }

double Adsr::At(double t, double length) const {
    if (t < 0 || t >= length) return 0;
    double v;
    // A zero attack or decay is never divided by, because its branch can't then be taken.
    if (t < attack) v = t / attack;
    else if (t < attack + decay) v = 1 - (1 - sustain) * ((t - attack) / decay);
    else v = sustain;
    double relStart = length - release;
    if (t > relStart && release > 0) {
        // Release from wherever the envelope stands.
        double at = relStart;
        // Works out the level where the release begins, which may still be in the attack or decay.
        // Taking the smaller value below stops the release from lifting a decay that is already
        // lower. The release should not be longer than the note.
        double level = at < attack ? at / attack : at < attack + decay ? 1 - (1 - sustain) * ((at - attack) / decay) : sustain;
        v = std::min(v, level * (1 - (t - relStart) / release));
    }
    return std::max(0.0, v);
}

namespace {
double Osc(Wave w, double phase) {
    // Phase counts cycles, not radians; only the fraction matters.
    double p = phase - std::floor(phase);
    switch (w) {
    case Wave::Sine: return std::sin(2 * kPi * p);
    case Wave::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Wave::Square: return p < 0.5 ? 1 : -1;
    case Wave::Saw: return 2 * p - 1;
    }
    return 0;
}
}  // namespace

Buffer Render(const Tone& t) {
    int n = Samples(t.length);
    Buffer b(size_t(std::max(n, 0)));
    double phase = 0, lp = 0;
    // Softness 0 passes the wave unchanged. The cap at 0.98 keeps alpha at 0.02 or more; at zero
    // the filter would never move and the tone would be silent.
    double alpha = 1 - std::clamp(t.softness, 0.0, 0.98);
    for (int i = 0; i < n; ++i) {
        double time = double(i) / kRate;
        double k = t.length > 0 ? time / t.length : 0;
        // Glides by equal ratios, so 200 to 800 Hz passes 400 halfway. Both frequencies must be
        // above zero.
        double f = t.f0 * std::pow(t.f1 / t.f0, k);
        if (t.vibratoHz > 0) f *= std::pow(2.0, t.vibratoDepth * std::sin(2 * kPi * t.vibratoHz * time) / 12.0);
        // Phase is summed step by step so that the wave stays continuous while the frequency
        // changes.
        phase += f / kRate;
        double s = Osc(t.wave, phase);
        lp += alpha * (s - lp);
        b[size_t(i)] = float(lp * t.env.At(time, t.length));
    }
    return b;
}

Buffer Bell(double freq, double length, double ratio, double index, double decay) {
    int n = Samples(length);
    // The cast is written out because Buffer b(size_t(n)) would declare a function.
    Buffer b(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        double t = double(i) / kRate;
        double env = std::exp(-decay * t) * std::min(1.0, t / 0.002);
        // The modulation dies away 1.5 times as fast as the loudness, so the bell starts bright
        // and ends close to a pure sine.
        double mod = index * std::exp(-decay * 1.5 * t) * std::sin(2 * kPi * freq * ratio * t);
        b[size_t(i)] = float(env * std::sin(2 * kPi * freq * t + mod));
    }
    return b;
}

Buffer NoiseSweep(Noise& nz, double length, double c0, double c1, double q, const Adsr& env) {
    int n = Samples(length);
    Buffer b(static_cast<size_t>(n));
    // State-variable band-pass.
    double low = 0, band = 0;
    for (int i = 0; i < n; ++i) {
        double t = double(i) / kRate;
        double c = c0 * std::pow(c1 / c0, t / length);
        // Capping the centre at a sixth of the sample rate holds f to at most 1, which keeps the
        // filter stable.
        double f = 2 * std::sin(kPi * std::min(c, kRate / 6.0) / kRate);
        double in = nz.Next();
        double high = in - low - band / q;
        band += f * high;
        low += f * band;
        b[size_t(i)] = float(band * env.At(t, length));
    }
    return b;
}

void LowPass(Buffer& b, double cutoff) {
    double a = 1 - std::exp(-2 * kPi * cutoff / kRate);
    double y = 0;
    for (auto& s : b) s = float(y += a * (s - y));
}

void HighPass(Buffer& b, double cutoff) {
    double a = 1 - std::exp(-2 * kPi * cutoff / kRate);
    double y = 0;
    for (auto& s : b) {
        y += a * (s - y);
        s = float(s - y);
    }
}

void Gain(Buffer& b, double g) {
    for (auto& s : b) s = float(s * g);
}

void Drive(Buffer& b, double amount) {
    // Dividing by tanh(amount) maps 1 back to 1. The amount must not be zero.
    for (auto& s : b) s = float(std::tanh(s * amount) / std::tanh(amount));
}

void Echo(Buffer& b, double delay, double feedback, double mix, double tail) {
    size_t d = size_t(Samples(delay));
    // With no delay each wet sample would feed on itself.
    if (d == 0) return;
    b.resize(b.size() + size_t(Samples(tail)));
    Buffer wet(b.size());
    // Reading wet as well as b makes repeats of repeats, each scaled by feedback again: 0.3, then
    // 0.09.
    for (size_t i = d; i < b.size(); ++i) wet[i] = float((b[i - d] + wet[i - d]) * feedback);
    for (size_t i = 0; i < b.size(); ++i) b[i] += float(wet[i] * mix);
}

void Room(Buffer& b, double mix, double tail) {
    // Four damped combs at mutually prime lengths: a soft, short space.
    static const double delays[] = {0.0297, 0.0371, 0.0411, 0.0437};
    size_t n0 = b.size();
    b.resize(n0 + size_t(Samples(tail)));
    Buffer wet(b.size());
    for (double dl : delays) {
        size_t d = size_t(Samples(dl));
        Buffer line(b.size());
        double damp = 0;
        for (size_t i = 0; i < b.size(); ++i) {
            double fb = i >= d ? line[i - d] : 0.0;
            // Smooths the feedback, so highs fade sooner than lows, as in a real room.
            damp += 0.4 * (fb - damp);
            line[i] = float(b[i] + damp * 0.72);
            wet[i] += line[i] * 0.25f;
        }
    }
    HighPass(wet, 200);
    // The dry signal drops by only half the mix: at 0.3 it keeps 0.85.
    for (size_t i = 0; i < b.size(); ++i) b[i] = float(b[i] * (1 - mix * 0.5) + wet[i] * mix);
}

void Mix(Buffer& dst, const Buffer& src, double at, double gain) {
    // Negative times are moved to zero. The target grows to fit but is never shortened.
    size_t off = size_t(std::max(0, Samples(at)));
    if (dst.size() < off + src.size()) dst.resize(off + src.size());
    for (size_t i = 0; i < src.size(); ++i) dst[off + i] += float(src[i] * gain);
}

void Finish(Buffer& b, double peak) {
    // Trim trailing silence, then fade both ends over a few milliseconds.
    while (!b.empty() && std::fabs(b.back()) < 1e-4f) b.pop_back();
    // At most half the buffer, so the two fades can't overlap.
    size_t fade = std::min(b.size() / 2, size_t(Samples(0.004)));
    for (size_t i = 0; i < fade; ++i) {
        float g = float(i) / float(fade);
        b[i] *= g;
        b[b.size() - 1 - i] *= g;
    }
    // Measured after the fades, which may have lowered the peak. A silent or empty buffer is left
    // alone.
    float m = 0;
    for (float s : b) m = std::max(m, std::fabs(s));
    if (m > 0) Gain(b, peak / m);
}

bool WriteWav(const std::filesystem::path& file, const Buffer& b, std::string& error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return error = "cannot write " + file.string(), false;
    // Writes the low byte first, as WAV requires, whatever the machine's byte order.
    auto u32 = [&](uint32_t v) {
        char c[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
        out.write(c, 4);
    };
    auto u16 = [&](uint16_t v) {
        char c[2] = {char(v), char(v >> 8)};
        out.write(c, 2);
    };
    uint32_t data = uint32_t(b.size() * 2);
    out.write("RIFF", 4);
    // The size field excludes its own 8 bytes: 44 bytes of header minus 8, plus the samples.
    u32(36 + data);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(data);
    // Clamping first stops values beyond 1 from wrapping round to the opposite sign.
    for (float s : b) u16(uint16_t(int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))));
    if (!out) return error = "failed writing " + file.string(), false;
    return true;
}

}  // namespace synth
