// The sound tool's synthesiser: a stereo mix bus, oscillators, filters, envelopes, a reverb,
// and the instruments and drums the effects and the music are played on.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace synth {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

// A deterministic generator, so every build makes the same sounds.
class Rng {
public:
    explicit Rng(uint64_t seed) : m_state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint64_t Next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return m_state;
    }
    // Uniform in [0, 1).
    double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    // Uniform in [-1, 1).
    double Bipolar() { return Uniform() * 2.0 - 1.0; }
    int Below(int n) { return n > 0 ? static_cast<int>(Next() % static_cast<uint64_t>(n)) : 0; }
    double Range(double a, double b) { return a + (b - a) * Uniform(); }
    bool Chance(double p) { return Uniform() < p; }

private:
    uint64_t m_state;
};

double MidiToHz(double note);

// A stereo buffer of float samples at kRate.
struct Mix {
    std::vector<float> left;
    std::vector<float> right;

    explicit Mix(double seconds = 0.0) { Resize(static_cast<size_t>(seconds * kRate)); }
    size_t Size() const { return left.size(); }
    void Resize(size_t frames) {
        left.resize(frames, 0.0f);
        right.resize(frames, 0.0f);
    }
    // Adds a mono sample at frame i with an equal-power pan (-1 left .. 1 right).
    void Add(size_t i, double value, double pan) {
        if (i >= left.size()) return;
        double angle = (pan + 1.0) * kPi / 4.0;
        left[i] += static_cast<float>(value * std::cos(angle));
        right[i] += static_cast<float>(value * std::sin(angle));
    }
    void AddStereo(size_t i, double l, double r) {
        if (i >= left.size()) return;
        left[i] += static_cast<float>(l);
        right[i] += static_cast<float>(r);
    }
    // Mixes another buffer in, starting at frame at, scaled by gain.
    void MixIn(const Mix& other, size_t at, double gain);
    double Peak() const;
    double Rms() const;
    void Scale(double gain);
};

// A mono voice rendered into a scratch buffer, then placed into a mix.
using Mono = std::vector<double>;
void Place(Mix& mix, const Mono& voice, double startSeconds, double gain, double pan);

// ---- Building blocks ----

double PolyBlep(double t, double dt);

// Band-limited oscillators with their own phase, in cycles.
struct Osc {
    double phase = 0.0;
    double Sine(double hz);
    double Saw(double hz);
    double Square(double hz, double width = 0.5);
    double Triangle(double hz);
};

// RBJ biquad.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    void LowPass(double hz, double q);
    void HighPass(double hz, double q);
    void BandPass(double hz, double q);
    void Peak(double hz, double q, double gainDb);
    double Run(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// Chamberlin state-variable filter; the cutoff may change every sample.
struct Svf {
    double low = 0, band = 0;
    // Returns the low-pass output; band-pass and high-pass are kept.
    double Run(double x, double hz, double q);
    double high = 0;
};

struct OnePole {
    double y = 0;
    double LowPass(double x, double hz);
};

// Exponential fall from 1 to 0.001 over the given seconds.
double Decay(double t, double seconds);
// Attack-decay-sustain-release; t in seconds from the note's start, held for hold seconds.
double Adsr(double t, double attack, double decay, double sustain, double release, double hold);

// ---- Noise ----
struct Noise {
    Rng rng;
    double b0 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0;
    explicit Noise(uint64_t seed) : rng(seed) {}
    double White() { return rng.Bipolar(); }
    double Pink();
};

// ---- Reverb: Schroeder/Moorer comb and all-pass network, stereo spread ----
class Reverb {
public:
    Reverb(double roomSize, double damping, double width);
    // Processes the send buffer into its wet signal in place.
    void Process(Mix& send);

private:
    struct Comb {
        std::vector<float> buffer;
        size_t index = 0;
        float store = 0;
    };
    struct AllPass {
        std::vector<float> buffer;
        size_t index = 0;
    };
    Comb m_combs[2][8];
    AllPass m_allPasses[2][4];
    double m_feedback;
    double m_damping;
    double m_width;
};

// ---- Instruments: each renders one note (mono) of the given length in seconds ----
enum class Instrument {
    Piano,
    EPiano,
    Guitar,  // nylon pluck
    Steel,   // brighter steel-string / surf pluck
    Harp,
    Koto,
    Pad,
    Strings,
    Pizzicato,
    Organ,
    Vibes,
    Marimba,
    Bells,
    Celesta,
    Lead,
    SoftLead,
    Flute,
    Brass,
    MutedBrass,
    Sax,
    Clav,
    UprightBass,
    SynthBass,
    FingerBass,
    Cello,
};

// Renders a note: midi pitch, velocity 0..1, length held in seconds. The returned voice
// includes its release tail.
Mono RenderNote(Instrument instrument, double midi, double velocity, double length, uint64_t seed);

enum class Drum {
    Kick,
    Snare,
    Rim,
    Clap,
    ClosedHat,
    OpenHat,
    Ride,
    Crash,
    Brush,
    Shaker,
    Tambourine,
    TomLow,
    TomMid,
    TomHigh,
    Conga,
    Bongo,
    Claves,
    Woodblock,
    Cowbell,
    Triangle,
    Timpani,
};

Mono RenderDrum(Drum drum, double velocity, uint64_t seed);

// ---- Mastering ----
// Scales to the target RMS level (0: none) and limits softly to the ceiling; without a target
// the peak is brought to the ceiling.
void Master(Mix& mix, double ceiling, double targetRms);

}  // namespace synth
