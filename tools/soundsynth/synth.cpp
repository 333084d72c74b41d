/*
 * Synthesises notes and drum hits sample by sample and finishes them into a stereo mix. RenderNote
 * and RenderDrum build a mono voice from the oscillators, filters, envelopes and noise defined
 * above them, with velocity already applied. Place pans such a voice into a Mix, Reverb::Process
 * turns a send mix into pure reverb, and MixIn can add that back to a dry mix. Master belongs
 * last, because it sets the level from the whole mix and bends the peaks, so anything added later
 * escapes its ceiling. Oscillators, filters and reverb lines carry state from one sample to the
 * next, so they must be run once per sample, in time order.
 */
#include "tools/soundsynth/synth.h"

#include <algorithm>

namespace synth {

// Equal temperament around A4: note 69 gives 440 Hz, 81 gives 880 and 60 about 261.6. Fractional
// notes work and land between the keys.
double MidiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// Adds channel to channel without panning; at is a frame offset, not seconds. The mix grows when
// the other one runs past its end: 100 frames added at 950 to a mix of 1000 make it 1050 long.
void Mix::MixIn(const Mix& other, size_t at, double gain) {
    if (at + other.Size() > Size()) Resize(at + other.Size());
    for (size_t i = 0; i < other.Size(); ++i) {
        left[at + i] += static_cast<float>(other.left[i] * gain);
        right[at + i] += static_cast<float>(other.right[i] * gain);
    }
}

// The largest absolute sample over both channels, or 0 for an empty mix, so a caller that divides
// by it must check first.
double Mix::Peak() const {
    double peak = 0.0;
    for (size_t i = 0; i < Size(); ++i)
        peak = std::max({peak, std::fabs(double(left[i])), std::fabs(double(right[i]))});
    return peak;
}

double Mix::Rms() const {
    // Without this an empty mix would divide zero by zero below.
    if (Size() == 0) return 0.0;
    double sum = 0.0;
    for (size_t i = 0; i < Size(); ++i) sum += double(left[i]) * left[i] + double(right[i]) * right[i];
    // Both channels went into the sum, so the mean is over twice the frame count.
    return std::sqrt(sum / (2.0 * static_cast<double>(Size())));
}

void Mix::Scale(double gain) {
    for (size_t i = 0; i < Size(); ++i) {
        left[i] = static_cast<float>(left[i] * gain);
        right[i] = static_cast<float>(right[i] * gain);
    }
}

// Adds a mono voice at a time in seconds, lengthening the mix if the voice runs past its end.
// Voices overlap by plain addition, so the sum may exceed 1 until Master deals with it.
void Place(Mix& mix, const Mono& voice, double startSeconds, double gain, double pan) {
    // A negative start moves the whole voice to time zero rather than cutting off its beginning;
    // it also keeps the conversion to size_t valid.
    if (startSeconds < 0) startSeconds = 0;
    size_t start = static_cast<size_t>(startSeconds * kRate);
    if (start + voice.size() > mix.Size()) mix.Resize(start + voice.size());
    // Constant-power panning: pan -1..1 maps to an angle of 0..90 degrees. Pan -1 sends everything
    // left, 1 everything right, and 0 gives each side 0.707 of the gain, so the squares of the two
    // gains keep the same sum across the field.
    double angle = (pan + 1.0) * kPi / 4.0;
    double gl = gain * std::cos(angle), gr = gain * std::sin(angle);
    for (size_t i = 0; i < voice.size(); ++i) {
        mix.left[start + i] += static_cast<float>(voice[i] * gl);
        mix.right[start + i] += static_cast<float>(voice[i] * gr);
    }
}

// ---- Oscillators ----

double PolyBlep(double t, double dt) {
    // Rounds off the jump of a wave within one sample either side of the wrap, which reduces
    // aliasing. t is the phase in 0..1 and dt the phase step per sample. Just after the wrap the
    // correction runs from -1 up to 0.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    // Just before the wrap the correction rises from 0 to 1. Together the two halves bring both
    // sides of a jump of height 2 to its midpoint.
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Osc::Sine(double hz) {
    double v = std::sin(kTwoPi * phase);
    phase += hz / kRate;
    // Keeps the phase in 0..1, the range PolyBlep and the wave shapes expect, and stops it losing
    // precision over a long note.
    phase -= std::floor(phase);
    return v;
}

double Osc::Saw(double hz) {
    double dt = hz / kRate;
    // The raw ramp falls from 1 to -1 at the wrap. Subtracting the correction makes it pass
    // through 0 there: at phase 0, -1 - (-1) = 0.
    double v = 2.0 * phase - 1.0 - PolyBlep(phase, dt);
    phase += dt;
    phase -= std::floor(phase);
    return v;
}

double Osc::Square(double hz, double width) {
    double dt = hz / kRate;
    // width is the share of the cycle spent high: 0.5 is a true square, and 0.3 is high for 30
    // percent of it.
    double v = phase < width ? 1.0 : -1.0;
    // The rising edge sits at phase 0, so the correction is added: 1 + (-1) = 0 at the edge.
    v += PolyBlep(phase, dt);
    // Shifts the phase so that the falling edge, at phase == width, lands on 0 where PolyBlep
    // looks for a jump. It is subtracted because this edge goes down.
    double shifted = phase + (1.0 - width);
    shifted -= std::floor(shifted);
    v -= PolyBlep(shifted, dt);
    phase += dt;
    phase -= std::floor(phase);
    return v;
}

double Osc::Triangle(double hz) {
    // Goes from -1 at phase 0 through 0 at 0.25 to 1 at 0.5 and back. The wave has corners but no
    // jumps, so it does without PolyBlep.
    double v = 1.0 - 4.0 * std::fabs(phase - 0.5);
    phase += hz / kRate;
    phase -= std::floor(phase);
    return v;
}

// ---- Filters ----

namespace {
// Divides through by a0 so that the leading feedback coefficient is 1 and need not be stored. It
// must run once, after all five coefficients are set.
void Normalise(Biquad& f, double a0) {
    f.b0 /= a0;
    f.b1 /= a0;
    f.b2 /= a0;
    f.a1 /= a0;
    f.a2 /= a0;
}
// Keeps filter frequencies above zero and below half the sample rate, so sin(w) in the filter
// designs stays positive. Instruments can therefore ask for multiples of a high note's pitch
// without checking.
double ClampHz(double hz) {
    return std::clamp(hz, 10.0, kRate * 0.45);
}
}  // namespace

// The filter setters replace the coefficients and leave the running state alone. q must be above
// zero, since alpha divides by it. Here the gain is 1 at 0 Hz: the b terms add up to 2 - 2c, and
// so do the undivided a terms.
void Biquad::LowPass(double hz, double q) {
    double w = kTwoPi * ClampHz(hz) / kRate, c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
    b0 = (1.0 - c) / 2.0;
    b1 = 1.0 - c;
    b2 = b0;
    a1 = -2.0 * c;
    a2 = 1.0 - alpha;
    Normalise(*this, 1.0 + alpha);
}

void Biquad::HighPass(double hz, double q) {
    double w = kTwoPi * ClampHz(hz) / kRate, c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
    b0 = (1.0 + c) / 2.0;
    // The b terms cancel at 0 Hz, so a constant offset is removed completely.
    b1 = -(1.0 + c);
    b2 = b0;
    a1 = -2.0 * c;
    a2 = 1.0 - alpha;
    Normalise(*this, 1.0 + alpha);
}

void Biquad::BandPass(double hz, double q) {
    double w = kTwoPi * ClampHz(hz) / kRate, c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
    // With alpha as the outer coefficient the gain at the centre is 1 whatever q is; a higher q
    // narrows the band without making the centre louder.
    b0 = alpha;
    b1 = 0.0;
    b2 = -alpha;
    a1 = -2.0 * c;
    a2 = 1.0 - alpha;
    Normalise(*this, 1.0 + alpha);
}

void Biquad::Peak(double hz, double q, double gainDb) {
    // Dividing by 40 rather than 20 gives the square root of the wanted gain, because a is used
    // once above the line and once below. At the centre the gain is a * a: 5 dB gives a = 1.334
    // and a gain of about 1.78.
    double a = std::pow(10.0, gainDb / 40.0);
    double w = kTwoPi * ClampHz(hz) / kRate, c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
    b0 = 1.0 + alpha * a;
    b1 = -2.0 * c;
    b2 = 1.0 - alpha * a;
    a1 = -2.0 * c;
    a2 = 1.0 - alpha / a;
    Normalise(*this, 1.0 + alpha / a);
}

// A state-variable low-pass whose coefficients are worked out on each call, so the cutoff can move
// with every sample. The Biquad setters suit fixed tones instead.
double Svf::Run(double x, double hz, double q) {
    double f = 2.0 * std::sin(kPi * std::clamp(hz, 20.0, kRate * 0.22) / kRate);
    // q below 0.5 counts as 0.5, which also rules out a division by zero; higher q means less
    // damping and more resonance.
    double damp = 1.0 / std::max(q, 0.5);
    // The order matters: low moves with the old band, high is then taken from the new low, and
    // band is updated last from that high.
    low += f * band;
    high = x - low - damp * band;
    band += f * high;
    return low;
}

double OnePole::LowPass(double x, double hz) {
    // a lies between 0 and 1, so y moves part of the way towards x and never overshoots it.
    double a = 1.0 - std::exp(-kTwoPi * ClampHz(hz) / kRate);
    y += a * (x - y);
    return y;
}

double Decay(double t, double seconds) {
    if (t < 0) return 0.0;
    // exp(-6.9077) is 0.001, so seconds is the time to fall by 60 dB: the value is 1 at 0, about
    // 0.032 halfway and 0.001 at the end. The tail goes on beyond that, so callers cut it by their
    // buffer length.
    return std::exp(-6.9077 * t / std::max(seconds, 1e-4));
}

// hold is the note's length counted from its start, attack and decay included; the release follows
// it. The decay closes on sustain exponentially, with under 1 percent of the distance left after
// decay seconds.
double Adsr(double t, double attack, double decay, double sustain, double release, double hold) {
    if (t < 0) return 0.0;
    if (t > hold) {
        // Release from the level reached at the hold point.
        double atHold =
            hold < attack
                ? hold / attack
                : sustain + (1.0 - sustain) * std::exp(-5.0 * (hold - attack) / std::max(decay, 1e-4));
        // Starting from the level actually reached avoids a click when a note ends early. With
        // attack 0.6 and hold 0.3, as in a short Pad note, the release starts from 0.5.
        return atHold * std::exp(-6.9 * (t - hold) / std::max(release, 1e-4));
    }
    // With an attack of zero this test fails for every t from 0 on, so the division is not
    // reached.
    if (t < attack) return t / attack;
    return sustain + (1.0 - sustain) * std::exp(-5.0 * (t - attack) / std::max(decay, 1e-4));
}

// Shapes white noise into roughly equal power per octave by adding several one-pole filters with
// different corner frequencies. The states carry over, so consecutive samples must come from the
// same Noise object.
double Noise::Pink() {
    double white = rng.Bipolar();
    b0 = 0.99886 * b0 + white * 0.0555179;
    b1 = 0.99332 * b1 + white * 0.0750759;
    b2 = 0.96900 * b2 + white * 0.1538520;
    b3 = 0.86650 * b3 + white * 0.3104856;
    b4 = 0.55000 * b4 + white * 0.5329522;
    b5 = -0.7616 * b5 - white * 0.0168980;
    double pink = b0 + b1 + b2 + b3 + b4 + b5 + b6 + white * 0.5362;
    // Set after the sum on purpose: b6 feeds this sample's white noise into the next one.
    b6 = white * 0.115926;
    return pink * 0.11;
}

// ---- Reverb ----

Reverb::Reverb(double roomSize, double damping, double width)
    : m_feedback(0.7 + 0.28 * roomSize), m_damping(damping * 0.4), m_width(width) {
    // Delay lengths in samples. They differ so that the echoes do not pile up on a common period.
    static const int kComb[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const int kAllPass[4] = {556, 441, 341, 225};
    for (int c = 0; c < 2; ++c) {
        // The right channel's lines are 23 samples longer, which makes the two tails differ and
        // gives the reverb its width although both are fed the same mono input.
        int spread = c * 23;
        for (int i = 0; i < 8; ++i) m_combs[c][i].buffer.assign(static_cast<size_t>(kComb[i] + spread), 0.0f);
        for (int i = 0; i < 4; ++i)
            m_allPasses[c][i].buffer.assign(static_cast<size_t>(kAllPass[i] + spread), 0.0f);
    }
}

// Overwrites the send with the reverb alone, so the dry signal must be kept elsewhere. The length
// does not change: a tail that should ring out needs silence at the end of the send. The delay
// lines keep their contents between calls.
void Reverb::Process(Mix& send) {
    for (size_t n = 0; n < send.Size(); ++n) {
        // The small factor makes room for eight combs added together, each of which builds up
        // through its own feedback.
        double input = (send.left[n] + send.right[n]) * 0.015;
        double out[2];
        for (int c = 0; c < 2; ++c) {
            double sum = 0.0;
            // The combs run side by side on the same input. Each reads the oldest sample before
            // overwriting it, which is what makes the delay equal to the buffer length.
            for (Comb& comb : m_combs[c]) {
                float y = comb.buffer[comb.index];
                // A one-pole low-pass inside the feedback loop: highs lose more on each trip than
                // lows, so the tail grows duller as it fades.
                comb.store = static_cast<float>(y * (1.0 - m_damping) + comb.store * m_damping);
                comb.buffer[comb.index] = static_cast<float>(input + comb.store * m_feedback);
                if (++comb.index >= comb.buffer.size()) comb.index = 0;
                sum += y;
            }
            // The all-passes run in series, each taking the output of the one before, and smear
            // the comb echoes into a denser tail.
            for (AllPass& pass : m_allPasses[c]) {
                float buffered = pass.buffer[pass.index];
                double y = -sum + buffered;
                pass.buffer[pass.index] = static_cast<float>(sum + buffered * 0.5);
                if (++pass.index >= pass.buffer.size()) pass.index = 0;
                sum = y;
            }
            out[c] = sum;
        }
        // Width 1 gives 1 and 0, keeping the channels apart; width 0 gives 0.5 and 0.5, which is
        // mono.
        double wet1 = (m_width / 2.0 + 0.5), wet2 = (1.0 - m_width) / 2.0;
        send.left[n] = static_cast<float>(out[0] * wet1 + out[1] * wet2);
        send.right[n] = static_cast<float>(out[1] * wet1 + out[0] * wet2);
    }
}

// ---- Instruments ----

namespace {

// Rounds down to whole samples and turns a negative time into 0, which would otherwise be an
// invalid conversion to size_t.
size_t Frames(double seconds) {
    return static_cast<size_t>(std::max(seconds, 0.0) * kRate);
}

// Karplus-Strong string: a burst of filtered noise circulating through a damped delay line.
Mono Pluck(double hz, double velocity, double length, double brightness, double sustainSeconds, uint64_t seed,
           double release = 0.15) {
    Rng rng(seed);
    double total = length + release;
    // A note held longer than the string can sound is cut short: length 10 with sustain 2.5 and
    // release 0.15 gives 2.67 seconds rather than 10.17.
    Mono out(Frames(std::min(total, sustainSeconds + release) + 0.02), 0.0);
    double period = kRate / hz;
    // The line holds the whole samples of one period; frac, the remainder, is made up by the
    // all-pass in the loop.
    size_t size = static_cast<size_t>(period);
    double frac = period - static_cast<double>(size);
    if (size < 2) size = 2;
    std::vector<double> line(size + 2, 0.0);
    // Brightness sets the tone of the pluck itself, with a cutoff from 1500 Hz at 0 to 10500 Hz at
    // 1.
    OnePole shape;
    for (size_t i = 0; i < line.size(); ++i)
        line[i] = shape.LowPass(rng.Bipolar(), 1500.0 + 9000.0 * brightness);
    // Loss per period so the string dies away over sustainSeconds.
    double loss = std::pow(0.001, 1.0 / (sustainSeconds * hz));
    // Weight of the previous sample in the loop's averaging: 0.5 at brightness 0, the strongest
    // damping of highs, and 0.275 at brightness 1.
    double blend = 0.5 - 0.45 * brightness * 0.5;
    size_t index = 0;
    double previous = 0.0;
    double allpassState = 0.0;
    // Chosen so that the all-pass delays low frequencies by frac samples, since (1 - c) / (1 + c)
    // = frac.
    double c = (1.0 - frac) / (1.0 + frac);
    for (size_t n = 0; n < out.size(); ++n) {
        double current = line[index];
        double averaged = (1.0 - blend) * current + blend * previous;
        previous = current;
        // Fractional delay through a first-order all-pass keeps the pitch in tune.
        double tuned = c * averaged + allpassState;
        allpassState = averaged - c * tuned;
        // The sample goes back into the slot it came from and is read again one trip later. At 100
        // Hz and 2.5 seconds there are 250 trips, so loss is about 0.973 per trip.
        line[index] = tuned * loss;
        index = (index + 1) % size;
        double t = static_cast<double>(n) / kRate;
        double damp = t > length ? Decay(t - length, release) : 1.0;
        out[n] = current * velocity * damp;
    }
    return out;
}

Mono Empty(double seconds) {
    return Mono(Frames(seconds), 0.0);
}

}  // namespace

// Plays one note; midi may be fractional and length is the time the key is held in seconds. The
// result is usually longer than length, because the release is added, so notes overlap when placed
// end to end. Randomness comes from generators built from seed.
Mono RenderNote(Instrument instrument, double midi, double velocity, double length, uint64_t seed) {
    const double hz = MidiToHz(midi);
    Rng rng(seed);
    switch (instrument) {
        case Instrument::Piano: {
            // Low notes ring longer: 6 seconds at note 48, 3.12 at note 96, held between 1.5 and
            // 7.
            double ring = std::clamp(6.0 - (midi - 48) * 0.06, 1.5, 7.0);
            double release = 0.25;
            Mono out = Empty(std::min(length, ring) + release + 0.05);
            const double inharm = 0.0004;
            Noise hammer(seed);
            Biquad hammerTone;
            hammerTone.BandPass(std::min(hz * 6.0, 6000.0), 1.2);
            // Each partial turns a unit vector by its frequency every sample and fades by a factor.
            struct Partial {
                double c, s, dc, ds, amp, fade;
            };
            Partial partials[9];
            int count = 0;
            for (int k = 1; k <= 9; ++k) {
                // Stiff strings sound their overtones sharp: the ninth partial lies at about 9.14
                // times the pitch instead of 9.
                double partialHz = hz * k * std::sqrt(1.0 + inharm * k * k);
                // Partials only rise with k, so the first one too high ends the loop; count then
                // tells how many entries are filled.
                if (partialHz > 16000) break;
                double w = kTwoPi * partialHz / kRate;
                // Higher partials die sooner; the ninth lasts ring / 4.6.
                double decay = ring / (1.0 + 0.45 * (k - 1));
                // The starting angles are spread by 0.7 radians per partial so the peaks do not
                // line up at the onset. A softer velocity steepens the fall in loudness: the
                // second partial has 0.47 at velocity 1 and 0.31 towards 0.
                partials[count++] = {std::cos(k * 0.7),
                                     std::sin(k * 0.7),
                                     std::cos(w),
                                     std::sin(w),
                                     std::pow(1.0 / k, 1.1 + (1.0 - velocity) * 0.6),
                                     std::exp(-6.9077 / (decay * kRate))};
            }
            const size_t releaseAt = static_cast<size_t>(length * kRate);
            const double releaseFade = std::exp(-6.9077 / (release * kRate));
            double damp = 1.0;
            for (size_t n = 0; n < out.size(); ++n) {
                double v = 0.0;
                for (int k = 0; k < count; ++k) {
                    Partial& p = partials[k];
                    v += p.amp * p.s;
                    // Both halves of the rotation need the old c, so the new one waits in a local
                    // until s has been updated.
                    double c = p.c * p.dc - p.s * p.ds;
                    p.s = p.s * p.dc + p.c * p.ds;
                    p.c = c;
                    p.amp *= p.fade;
                }
                double t = static_cast<double>(n) / kRate;
                if (t < 0.08) v += hammerTone.Run(hammer.White()) * Decay(t, 0.02) * 0.6;
                if (n >= releaseAt) damp *= releaseFade;
                // The last factor fades in over 1.25 ms, since the partials start at angles where
                // their sum is not zero and would click.
                out[n] = v * velocity * 0.45 * damp * std::min(1.0, t * 800.0);
            }
            return out;
        }
        case Instrument::EPiano: {
            double release = 0.3;
            Mono out = Empty(std::min(length, 4.0) + release);
            for (size_t n = 0; n < out.size(); ++n) {
                double t = static_cast<double>(n) / kRate;
                // Modulation depth falls over the note and grows with velocity, so hard notes
                // start bright and mellow as they ring.
                double index = (0.6 + 2.2 * velocity) * Decay(t, 1.2);
                double mod = std::sin(kTwoPi * hz * t) * index;
                double tine = std::sin(kTwoPi * hz * 14.0 * t) * Decay(t, 0.05) * 0.12 * velocity;
                double body = std::sin(kTwoPi * hz * t + mod);
                double trem = 1.0 + 0.08 * std::sin(kTwoPi * 4.5 * t);
                double env = Decay(t, 3.0) * std::min(1.0, t * 600.0);
                double damp = t > length ? Decay(t - length, release) : 1.0;
                out[n] = (body + tine) * env * damp * trem * velocity * 0.5;
            }
            return out;
        }
        case Instrument::Guitar:
            return Pluck(hz, velocity * 0.9, length, 0.35, 2.5, seed);
        case Instrument::Steel: {
            Mono out = Pluck(hz, velocity * 0.8, length, 0.8, 3.0, seed);
            // Spring-reverb twang: a touch of tremolo.
            for (size_t n = 0; n < out.size(); ++n)
                out[n] *= 1.0 + 0.25 * std::sin(kTwoPi * 6.0 * static_cast<double>(n) / kRate);
            return out;
        }
        case Instrument::Harp:
            // A harp string is not stopped by its player at once: even a short note sounds for 1.5
            // seconds and then fades over 0.8.
            return Pluck(hz, velocity, std::max(length, 1.5), 0.55, 3.5, seed, 0.8);
        case Instrument::Koto: {
            Mono out = Pluck(hz, velocity, length, 0.9, 2.0, seed, 0.4);
            return out;
        }
        case Instrument::Pad: {
            double attack = 0.6, release = 1.2;
            Mono out = Empty(length + release);
            Osc osc[3];
            Svf filter;
            // Detuning in semitones: -0.09 multiplies the pitch by about 0.995. Slow beating
            // between the three saws thickens the sound, and random start phases keep them from
            // starting in step.
            double detune[3] = {-0.09, 0.0, 0.11};
            double detuned[3];
            for (int i = 0; i < 3; ++i) {
                osc[i].phase = rng.Uniform();
                detuned[i] = hz * std::pow(2.0, detune[i] / 12.0);
            }
            for (size_t n = 0; n < out.size(); ++n) {
                double t = static_cast<double>(n) / kRate;
                double v = 0.0;
                for (int i = 0; i < 3; ++i) v += osc[i].Saw(detuned[i]);
                // The cutoff drifts between 700 and 1600 Hz above the note. Adding hz keeps the
                // fundamental of high notes from being filtered out.
                double cutoff = 700.0 + 900.0 * (0.5 + 0.5 * std::sin(kTwoPi * 0.15 * t)) + hz;
                v = filter.Run(v / 3.0, cutoff, 0.8);
                out[n] = v * Adsr(t, attack, 1.0, 0.85, release, length) * velocity * 0.5;
            }
            return out;
        }
        case Instrument::Strings:
        case Instrument::Cello: {
            bool cello = instrument == Instrument::Cello;
            double attack = cello ? 0.12 : 0.09, release = 0.35;
            Mono out = Empty(length + release);
            Osc a, b;
            a.phase = rng.Uniform();
            b.phase = rng.Uniform();
            Biquad body, tone;
            body.Peak(cello ? 350.0 : 700.0, 1.0, 5.0);
            tone.LowPass(cello ? 2000.0 : 3200.0, 0.7);
            for (size_t n = 0; n < out.size(); ++n) {
                double t = static_cast<double>(n) / kRate;
                // Vibrato waits 0.25 seconds and then takes a third of a second to reach its full
                // depth of about 6 cents, so short notes stay straight.
                double vib =
                    t > 0.25 ? 0.0035 * std::sin(kTwoPi * 5.3 * t) * std::min(1.0, (t - 0.25) * 3.0) : 0.0;
                double f = hz * (1.0 + vib);
                double v = a.Saw(f) * 0.6 + b.Saw(f * 1.0025) * 0.4;
                v = tone.Run(body.Run(v));
                out[n] = v * Adsr(t, attack, 0.4, 0.8, release, length) * velocity * 0.45;
            }
            return out;
        }
        case Instrument::Pizzicato:
            // The cap of 0.35 on length keeps the note short however long it is written.
            return Pluck(hz, velocity * 1.1, std::min(length, 0.35), 0.3, 0.6, seed, 0.1);
        case Instrument::Organ: {
            double release = 0.08;
            Mono out = Empty(length + release);
            const double bars[5] = {1.0, 0.7, 0.45, 0.3, 0.15};
            const double ratios[5] = {1.0, 2.0, 3.0, 4.0, 6.0};
            for (size_t n = 0; n < out.size(); ++n) {
                double t = static_cast<double>(n) / kRate;
                double v = 0.0;
                double leslie = 1.0 + 0.004 * std::sin(kTwoPi * 5.8 * t);
                for (int k = 0; k < 5; ++k) v += bars[k] * std::sin(kTwoPi * hz * ratios[k] * leslie * t);
                // A 4 ms burst of noise for the key contact at the start of the note.
                double click = t < 0.004 ? rng.Bipolar() * 0.15 : 0.0;
                out[n] = (v * 0.3 + click) * Adsr(t, 0.006, 0.1, 1.0, release, length) * velocity * 0.5 *
                         (1.0 + 0.1 * std::sin(kTwoPi * 6.2 * t));
            }
            return out;
        }
        case Instrument::Vibes:
        case Instrument::Marimba: {
            bool vibes = instrument == Instrument::Vibes;
            double ring = vibes ? 2.8 : 0.7;
            // Struck bars ring by themselves, so the buffer does not depend on length; length only
            // decides when damping starts, and no earlier than 0.6 seconds.
            Mono out = Empty(ring + 0.1);
            for (size_t n = 0; n < out.size(); ++n) {
                double t = static_cast<double>(n) / kRate;
                double v = std::sin(kTwoPi * hz * t) * Decay(t, ring) +
                           (vibes ? 0.25 * std::sin(kTwoPi * hz * 4.0 * t) * Decay(t, 0.3)
                                  : 0.35 * std::sin(kTwoPi * hz * 3.93 * t) * Decay(t, 0.12)) +
                           0.08 * std::sin(kTwoPi * hz * 9.9 * t) * Decay(t, 0.04);
                double trem = vibes ? 1.0 + 0.3 * std::sin(kTwoPi * 5.0 * t) : 1.0;
                double damp = t > std::max(length, 0.6) ? Decay(t - std::max(length, 0.6), 0.4) : 1.0;
                out[n] = v * trem * damp * velocity * 0.5 * std::min(1.0, t * 2000.0);
            }
            return out;
        }
        case Instrument::Bells:
        case Instrument::Celesta: {
            bool bell = instrument == Instrument::Bells;
            double ring = bell ? 3.5 : 1.2;
            Mono out = Empty(ring);
            for (size_t n = 0; n < out.size(); ++n) {
                double t = static_cast<double>(n) / kRate;
                double index = (bell ? 3.0 : 1.2) * Decay(t, bell ? 1.5 : 0.3);
                // Frequency modulation: the bell's ratio of 3.5 puts sidebands between the
                // harmonics for a metallic clang, while the celesta's 4.0 keeps them on whole
                // multiples. Length plays no part in either; both ring out in full.
                double mod = std::sin(kTwoPi * hz * (bell ? 3.5 : 4.0) * t) * index;
                out[n] = std::sin(kTwoPi * hz * t + mod) * Decay(t, ring) * velocity * 0.4 *
                         std::min(1.0, t * 3000.0);
            }
            return out;
        }
        case Instrument::Lead:
        case Instrument::SoftLead: {
            bool soft = instrument == Instrument::SoftLead;
            double release = 0.2;
            Mono out = Empty(length + release);
            Osc a, b;
            Svf filter;
            for (size_t n = 0; n < out.size(); ++n) {
                double t = static_cast<double>(n) / kRate;
                double vib = t > 0.2 ? 0.005 * std::sin(kTwoPi * 5.5 * t) : 0.0;
                double f = hz * (1.0 + vib);
                double v = soft ? a.Triangle(f) * 0.7 + b.Square(f, 0.3) * 0.15
                                : a.Saw(f) * 0.5 + b.Square(f * 1.003, 0.4) * 0.4;
                double env = Adsr(t, 0.015, 0.3, 0.7, release, length);
                // The envelope drives the cutoff as well as the loudness, so the tone darkens as
                // the note dies.
                v = filter.Run(v, 600.0 + (soft ? 1200.0 : 3000.0) * env + hz, 1.2);
                out[n] = v * env * velocity * 0.35;
            }
            return out;
        }
        case Instrument::Flute: {
            double release = 0.12;
            Mono out = Empty(length + release);
            Osc a;
            Noise breath(seed);
            Biquad breathTone;
            breathTone.BandPass(hz * 2.0, 2.0);
            for (size_t n = 0; n < out.size(); ++n) {
                double t = static_cast<double>(n) / kRate;
                double vib = t > 0.3 ? 0.004 * std::sin(kTwoPi * 5.0 * t) : 0.0;
                double f = hz * (1.0 + vib);
                // Read before Sine advances it, so the added second and third harmonics stay
                // locked to the fundamental, vibrato included.
                double phase = a.phase;
                double v =
                    a.Sine(f) + 0.12 * std::sin(2.0 * kTwoPi * phase) + 0.05 * std::sin(3.0 * kTwoPi * phase);
                double env = Adsr(t, 0.06, 0.2, 0.85, release, length);
                // Breath noise around the octave above the note: strong at the onset, then
                // settling to a faint constant share.
                double chiff = breathTone.Run(breath.White()) * (0.25 * Decay(t, 0.08) + 0.04);
                out[n] = (v * env + chiff * env) * velocity * 0.4;
            }
            return out;
        }
        case Instrument::Brass:
        case Instrument::MutedBrass:
        case Instrument::Sax: {
            bool muted = instrument == Instrument::MutedBrass;
            bool sax = instrument == Instrument::Sax;
            double release = 0.1;
            Mono out = Empty(length + release);
            Osc a, b;
            Svf filter;
            Biquad formant;
            formant.Peak(sax ? 1400.0 : (muted ? 1800.0 : 1100.0), muted ? 4.0 : 1.5, muted ? 9.0 : 4.0);
            for (size_t n = 0; n < out.size(); ++n) {
                double t = static_cast<double>(n) / kRate;
                // A little scoop up into the note.
                double scoop = 1.0 - 0.015 * Decay(t, 0.06);
                double vib = t > 0.25 ? 0.004 * std::sin(kTwoPi * 5.2 * t) : 0.0;
                double f = hz * scoop * (1.0 + vib);
                double v =
                    sax ? a.Saw(f) * 0.5 + b.Square(f, 0.42) * 0.5 : a.Saw(f) * 0.7 + b.Saw(f * 1.004) * 0.3;
                double env = Adsr(t, sax ? 0.03 : 0.04, 0.25, 0.75, release, length);
                // Loud notes open the filter further: unmuted at full envelope it reaches 3300 Hz
                // above the note at velocity 1, but 2000 at 0.5.
                double cutoff = (muted ? 900.0 : 700.0) + (muted ? 1400.0 : 2600.0) * env * velocity + hz;
                v = formant.Run(filter.Run(v, cutoff, 1.0));
                out[n] = v * env * velocity * (muted ? 0.3 : 0.35);
            }
            return out;
        }
        case Instrument::Clav: {
            Mono out = Pluck(hz, velocity, std::min(length, 0.3), 1.0, 0.5, seed, 0.05);
            Biquad bright;
            // Cutting below 1.5 times the pitch thins the fundamental and leaves the bite; the
            // gain of 1.4 makes up for the lost level.
            bright.HighPass(hz * 1.5, 0.7);
            for (double& s : out) s = bright.Run(s) * 1.4;
            return out;
        }
        case Instrument::UprightBass: {
            Mono out = Pluck(hz, velocity * 1.2, length, 0.15, 1.6, seed, 0.12);
            Mono fundamental = out;
            for (size_t n = 0; n < out.size(); ++n) {
                double t = static_cast<double>(n) / kRate;
                // Pluck has already faded its own output after length. The sine added here needs
                // the same 0.12 second fade, or it would ring on past the string.
                double damp = t > length ? Decay(t - length, 0.12) : 1.0;
                out[n] = out[n] * 0.7 + std::sin(kTwoPi * hz * t) * Decay(t, 1.2) * damp * velocity * 0.5 *
                                            std::min(1.0, t * 400.0);
            }
            return out;
        }
        case Instrument::FingerBass:
        case Instrument::SynthBass: {
            bool synthBass = instrument == Instrument::SynthBass;
            double release = 0.08;
            Mono out = Empty(length + release);
            Osc a, b;
            Svf filter;
            for (size_t n = 0; n < out.size(); ++n) {
                double t = static_cast<double>(n) / kRate;
                // The synth bass adds a square an octave below the note; the finger bass is mostly
                // sine with a little saw for edge.
                double v = synthBass ? a.Saw(hz) * 0.6 + b.Square(hz * 0.5, 0.5) * 0.4
                                     : a.Sine(hz) * 0.8 + b.Saw(hz) * 0.25;
                double env = Adsr(t, 0.004, synthBass ? 0.25 : 0.6, synthBass ? 0.6 : 0.5, release, length);
                // The filter opens at the attack and closes within about 0.18 seconds, which gives
                // the pluck at the front of the note.
                double cutoff =
                    (synthBass ? 220.0 : 500.0) + (synthBass ? 1600.0 : 600.0) * Decay(t, 0.18) + hz;
                out[n] = filter.Run(v, cutoff, synthBass ? 2.0 : 0.9) * env * velocity * 0.7;
            }
            return out;
        }
    }
    return {};
}

// Renders one hit at a fixed length for each drum. Noise comes from a generator built from seed,
// so varying the seed varies the hits.
Mono RenderDrum(Drum drum, double velocity, uint64_t seed) {
    Noise noise(seed);
    Rng rng(seed ^ 0xD2u);
    // Calls sample once per frame in rising time and scales by velocity. The drum lambdas rely on
    // that order, because they advance phases, filters and noise that they hold by reference.
    auto render = [&](double seconds, auto&& sample) {
        Mono out(Frames(seconds), 0.0);
        for (size_t n = 0; n < out.size(); ++n) out[n] = sample(static_cast<double>(n) / kRate) * velocity;
        return out;
    };
    switch (drum) {
        case Drum::Kick: {
            double phase = 0.0;
            return render(0.45, [&](double t) {
                // The pitch drops from 158 Hz to 48 in about 60 ms. Because it changes, the phase
                // is summed step by step; sin of f * t would bend the pitch wrongly.
                double f = 48.0 + 110.0 * Decay(t, 0.06);
                phase += f / kRate;
                return std::sin(kTwoPi * phase) * Decay(t, 0.4) * 0.9 + noise.White() * Decay(t, 0.006) * 0.3;
            });
        }
        case Drum::Snare: {
            Biquad body;
            body.BandPass(1800.0, 0.7);
            return render(0.3, [&](double t) {
                return body.Run(noise.White()) * Decay(t, 0.2) * 0.8 +
                       std::sin(kTwoPi * 185.0 * t) * Decay(t, 0.08) * 0.4;
            });
        }
        case Drum::Rim: {
            Biquad click;
            click.BandPass(2400.0, 6.0);
            return render(0.08, [&](double t) {
                return click.Run(noise.White()) * Decay(t, 0.03) * 1.6 +
                       std::sin(kTwoPi * 820.0 * t) * Decay(t, 0.025) * 0.4;
            });
        }
        case Drum::Clap: {
            Biquad tone;
            tone.BandPass(1200.0, 1.5);
            return render(0.3, [&](double t) {
                double bursts = 0.0;
                // Three short bursts 11 ms apart, at 0, 11 and 22 ms, imitate several hands; the
                // 0.18 second tail in the return line joins them.
                for (int k = 0; k < 3; ++k)
                    bursts += Decay(t - k * 0.011, 0.012) * (t >= k * 0.011 ? 1.0 : 0.0);
                return tone.Run(noise.White()) * (bursts + Decay(t, 0.18) * 0.6);
            });
        }
        case Drum::ClosedHat:
        case Drum::OpenHat: {
            bool open = drum == Drum::OpenHat;
            // Six detuned squares and noise, with everything below the sizzle cut away steeply.
            Biquad high1, high2;
            high1.HighPass(7500.0, 0.7);
            high2.HighPass(7500.0, 0.7);
            Osc metal[6];
            const double ratios[6] = {1.0, 1.48, 1.66, 2.26, 2.94, 3.58};
            return render(open ? 0.5 : 0.08, [&](double t) {
                double v = 0.0;
                // The squares' fundamentals reach only about 2005 Hz, far below the 7500 Hz
                // cutoff, so what is heard of them is their upper harmonics.
                for (int k = 0; k < 6; ++k) v += metal[k].Square(560.0 * ratios[k]);
                return high2.Run(high1.Run(v * 0.08 + noise.White() * 0.7)) * Decay(t, open ? 0.45 : 0.05) *
                       0.6;
            });
        }
        case Drum::Ride:
        case Drum::Crash: {
            bool crash = drum == Drum::Crash;
            Biquad high1, high2;
            high1.HighPass(crash ? 3500.0 : 5500.0, 0.7);
            high2.HighPass(crash ? 3500.0 : 5500.0, 0.7);
            Osc metal[6];
            const double ratios[6] = {1.0, 1.48, 1.66, 2.26, 2.94, 3.58};
            return render(crash ? 2.2 : 1.2, [&](double t) {
                double v = 0.0;
                for (int k = 0; k < 6; ++k) v += metal[k].Square(600.0 * ratios[k]);
                // Noise outweighs the squares, much more so for the crash; the two filters in
                // series cut twice as steeply as one.
                double wash = high2.Run(high1.Run(v * 0.06 + noise.White() * (crash ? 0.8 : 0.35)));
                // The ride's bell: a few inharmonic partials.
                double bell = crash ? 0.0
                                    : (std::sin(kTwoPi * 2950.0 * t) + 0.7 * std::sin(kTwoPi * 4410.0 * t) +
                                       0.4 * std::sin(kTwoPi * 5870.0 * t)) *
                                          Decay(t, 0.5) * 0.05;
                return (wash * Decay(t, crash ? 2.0 : 1.0) + bell) * 0.5;
            });
        }
        case Drum::Brush: {
            Biquad tone;
            tone.BandPass(3500.0, 0.6);
            return render(0.25, [&](double t) {
                // The level swells over 25 ms instead of starting at once, for a stroke rather
                // than a hit.
                double env = std::min(1.0, t * 40.0) * Decay(t, 0.22);
                return tone.Run(noise.White()) * env * 0.5;
            });
        }
        case Drum::Shaker: {
            Biquad tone;
            tone.BandPass(6500.0, 1.2);
            return render(0.1, [&](double t) {
                return tone.Run(noise.White()) * std::min(1.0, t * 200.0) * Decay(t, 0.07) * 0.7;
            });
        }
        case Drum::Tambourine: {
            Biquad tone;
            tone.HighPass(6000.0, 0.7);
            return render(0.3, [&](double t) {
                // Multiplying two sines gives their difference and sum, 2100 and 12700 Hz; the
                // 6000 Hz high-pass then mostly removes the lower one.
                double jingle = std::sin(kTwoPi * 7400.0 * t) * std::sin(kTwoPi * 5300.0 * t);
                return tone.Run(noise.White() * 0.6 + jingle * 0.4) * Decay(t, 0.2) * 0.6;
            });
        }
        case Drum::TomLow:
        case Drum::TomMid:
        case Drum::TomHigh:
        case Drum::Timpani: {
            double base = drum == Drum::TomLow    ? 95.0
                          : drum == Drum::TomMid  ? 130.0
                          : drum == Drum::TomHigh ? 175.0
                                                  : 70.0;
            double ring = drum == Drum::Timpani ? 1.6 : 0.45;
            double phase = 0.0;
            return render(ring + 0.05, [&](double t) {
                // The skin starts 35 percent sharp and settles quickly: the low tom falls from
                // about 128 Hz to 95, the timpani from 94.5 to 70.
                double f = base * (1.0 + 0.35 * Decay(t, 0.05));
                phase += f / kRate;
                return std::sin(kTwoPi * phase) * Decay(t, ring) * 0.8 +
                       noise.White() * Decay(t, 0.01) * 0.15;
            });
        }
        case Drum::Conga:
        case Drum::Bongo: {
            double base = drum == Drum::Conga ? 210.0 : 380.0;
            double phase = 0.0;
            return render(0.35, [&](double t) {
                double f = base * (1.0 + 0.15 * Decay(t, 0.02));
                phase += f / kRate;
                return std::sin(kTwoPi * phase) * Decay(t, drum == Drum::Conga ? 0.3 : 0.18) * 0.7 +
                       noise.White() * Decay(t, 0.005) * 0.2;
            });
        }
        case Drum::Claves:
        case Drum::Woodblock: {
            double f = drum == Drum::Claves ? 2500.0 : 1100.0;
            return render(0.12, [&](double t) {
                // The overtone at 2.7 times the pitch is not a whole multiple, which makes it
                // sound like wood rather than a tuned note.
                return (std::sin(kTwoPi * f * t) + 0.3 * std::sin(kTwoPi * f * 2.7 * t)) *
                       Decay(t, drum == Drum::Claves ? 0.08 : 0.05) * 0.6;
            });
        }
        case Drum::Cowbell: {
            Osc a, b;
            Biquad tone;
            tone.BandPass(800.0, 1.5);
            return render(0.4, [&](double t) {
                // Two squares whose pitches are not in a simple ratio give the clank; the
                // band-pass around 800 Hz removes much of their buzz.
                return tone.Run(a.Square(540.0) + b.Square(800.0)) * Decay(t, 0.3) * 0.5;
            });
        }
        case Drum::Triangle:
            return render(1.5, [&](double t) {
                return (std::sin(kTwoPi * 4200.0 * t) + 0.5 * std::sin(kTwoPi * 6300.0 * t) +
                        0.3 * std::sin(kTwoPi * 9100.0 * t)) *
                       Decay(t, 1.4) * 0.18;
            });
    }
    (void)rng;
    return {};
}

// Sets the final level in place. A targetRms above zero asks for an average loudness; zero or less
// skips that and scales the loudest sample to the ceiling instead.
void Master(Mix& mix, double ceiling, double targetRms) {
    if (mix.Size() == 0) return;
    // Bring the level near the target first, then tame the peaks above the ceiling.
    double rms = mix.Rms();
    // Near-silence is left alone, since dividing by a tiny rms would blow up noise or divide by
    // zero.
    if (targetRms > 0.0 && rms > 1e-9) mix.Scale(targetRms / rms);
    // Samples up to 70 percent of the ceiling pass unchanged; the curve above starts with the same
    // slope, so there is no audible corner.
    const double knee = ceiling * 0.7;
    auto shape = [&](float x) {
        double a = std::fabs(static_cast<double>(x));
        if (a <= knee) return static_cast<double>(x);
        double over = (a - knee) / (ceiling - knee);
        // tanh stays within 1, so the result does not pass the ceiling. With a ceiling of 0.9 the
        // knee is 0.63, and a sample of 0.9 becomes about 0.836. Bending the peaks leaves the
        // final rms a little under the target.
        double y = knee + (ceiling - knee) * std::tanh(over);
        return x < 0 ? -y : y;
    };
    for (size_t i = 0; i < mix.Size(); ++i) {
        mix.left[i] = static_cast<float>(shape(mix.left[i]));
        mix.right[i] = static_cast<float>(shape(mix.right[i]));
    }
    // Measured after shaping, because the curve has changed the peaks.
    double peak = mix.Peak();
    // Without a level to keep, the loudest sample sits at the ceiling.
    if (peak > ceiling || (targetRms <= 0.0 && peak > 1e-9)) mix.Scale(ceiling / peak);
}

}  // namespace synth
