/*
 * Renders numbered sound effects into stereo mixes from a table of recipes. Each recipe is a name,
 * a length, a peak level and a function that adds tones, noise and instrument notes to an Fx,
 * which holds the growing mix and its random numbers. The small curve makers feed pitch and level
 * to the Fx methods, the table sounds are built from those, and the recipes combine both.
 * RenderEffect looks a recipe up, runs it on a new Fx, cuts and fades the end, and masters the
 * result. Reverb works only on what is already in the mix, so a recipe calls it last.
 */
#include "tools/soundsynth/effects.h"

#include <algorithm>
#include <functional>
#include <map>

#include "shell/look/soundnumbers.h"

namespace synth {

namespace {

using Func = std::function<double(double)>;

// Formant frequencies of a vowel.
struct Vowel {
    // In hertz, lowest first. Voice multiplies them by its scale and weights them 1.0, 0.6 and
    // 0.25 in this order, so swapping two values changes which one dominates.
    double f1, f2, f3;
};
// Voice moves in a straight line between two of these. Halfway from kA to kO, for example, the
// first formant is 650 Hz and the second 1025 Hz, before scaling.
constexpr Vowel kA{800, 1200, 2500};
constexpr Vowel kE{500, 1900, 2500};
constexpr Vowel kI{300, 2300, 3000};
constexpr Vowel kO{500, 850, 2500};
constexpr Vowel kU{330, 800, 2400};

// An effect under construction: a mix of a fixed length plus helpers that add into it.
class Fx {
public:
    // The same seed starts two separate streams: rng, from which recipes draw times, pitches and
    // pans, and m_seed, which gives each voice a seed of its own.
    Fx(double seconds, uint64_t seed) : mix(seconds), rng(seed), m_seed(seed) {}

    // Public because RenderEffect trims, fades, masters and finally moves it out once the recipe
    // has run.
    Mix mix;
    // Recipes draw from it directly. The draws form one sequence, so adding or removing one in a
    // recipe changes the values that later draws in that recipe get.
    Rng rng;

    // One step of a linear congruential generator: multiply, add, and let the unsigned 64-bit
    // value wrap, which C++ defines. Each call moves the state on, so two equal notes or noise
    // bursts in one effect get different seeds. From a state of 0, the first call returns the
    // added constant itself.
    uint64_t Seed() { return m_seed = m_seed * 6364136223846793005ull + 1442695040888963407ull; }

    // Pitch is a MIDI number held as a double, and length and at are in seconds. Velocity goes to
    // the instrument, while gain only scales the finished note as it is placed, so the two are not
    // interchangeable.
    void Note(Instrument instrument, double midi, double velocity, double length, double at, double pan = 0.0,
              double gain = 1.0) {
        // Place takes gain before pan, the reverse of this method's own parameter order, so the
        // last two arguments are crossed on purpose.
        Place(mix, RenderNote(instrument, midi, velocity, length, Seed()), at, gain, pan);
    }
    // A drum takes no length, so how long it rings is up to RenderDrum. As in Note, pan and gain
    // change places on the way to Place.
    void Hit(Drum drum, double velocity, double at, double pan = 0.0, double gain = 1.0) {
        Place(mix, RenderDrum(drum, velocity, Seed()), at, gain, pan);
    }
    // Notes one after another, spacing seconds apart.
    void Run(Instrument instrument, std::initializer_list<double> notes, double at, double spacing,
             double velocity, double length, double panFrom = -0.3, double panTo = 0.3) {
        int i = 0, n = static_cast<int>(notes.size());
        for (double note : notes) {
            // The pan moves evenly from the first note to the last: four notes with the defaults
            // sit at -0.3, -0.1, 0.1 and 0.3. A single note is centred, which also avoids dividing
            // zero by zero.
            double pan = n > 1 ? panFrom + (panTo - panFrom) * i / (n - 1) : 0.0;
            Note(instrument, note, velocity, length, at + spacing * i, pan);
            ++i;
        }
    }
    void Chord(Instrument instrument, std::initializer_list<double> notes, double at, double velocity,
               double length) {
        int i = 0, n = static_cast<int>(notes.size());
        for (double note : notes) {
            // The notes start 8 ms apart, a light strum, and spread from -0.4 to 0.4 in the order
            // given. In a four-note chord the last note starts 24 ms late, and the pans are about
            // -0.4, -0.13, 0.13 and 0.4.
            Note(instrument, note, velocity, length, at + 0.008 * i, n > 1 ? -0.4 + 0.8 * i / (n - 1) : 0.0);
            ++i;
        }
    }
    // A sample function of the time since at.
    void Add(double at, double seconds, double pan, double gain, const Func& sample) {
        // The length is cut down to whole samples, so a time shorter than one sample gives an
        // empty voice and the function is never called.
        Mono voice(static_cast<size_t>(seconds * kRate));
        // The function is called once per sample, in rising order, with t counted from the sound's
        // own start and not from the start of the effect. NoiseBand, Tone and Voice rely on this,
        // since their filters and oscillators move on one step with each call.
        for (size_t n = 0; n < voice.size(); ++n) voice[n] = sample(static_cast<double>(n) / kRate);
        Place(mix, voice, at, gain, pan);
    }
    // Band-passed noise whose centre and level follow functions of time.
    void NoiseBand(double at, double seconds, double pan, double gain, const Func& centre, double q,
                   const Func& level) {
        // The noise and the filter live on this stack frame and the lambda below holds references
        // to them. That works because Add runs the lambda to its end before it returns, so the
        // function must not be kept for later.
        Noise noise(Seed());
        Svf filter;
        Add(at, seconds, pan, gain, [&](double t) {
            // The value Run returns is not used: the call moves the filter on by one sample, and
            // the band-pass output is then read from its band member. A higher q gives a narrower,
            // more whistling band.
            filter.Run(noise.White(), centre(t), q);
            return filter.band * level(t);
        });
    }
    // A pitched tone (sine plus a little of the octave) gliding along a function.
    void Tone(double at, double seconds, double pan, double gain, const Func& hz, const Func& level,
              double edge = 0.0) {
        // A sine and a sawtooth at the same frequency. An edge of 0 leaves the pure sine, and more
        // edge makes the tone harsher: at 0.6 the mix is 0.4 of the sine and 0.3 of the saw,
        // because the saw's share is halved.
        Osc osc, saw;
        Add(at, seconds, pan, gain, [&](double t) {
            // The pitch function is evaluated once and handed to both oscillators, so they run at
            // the same frequency however it glides.
            double f = hz(t);
            return (osc.Sine(f) * (1.0 - edge) + saw.Saw(f) * edge * 0.5) * level(t);
        });
    }
    // A voiced sound: a buzz at pitch(t) through three formants moving from one vowel to another.
    void Voice(double at, double seconds, double pan, double gain, const Func& pitch, const Func& level,
               Vowel from, Vowel to, double scale, double breath, double tremolo = 0.0) {
        // The source is a sawtooth at the speaking pitch, mixed with noise for breath, and the
        // formant filters shape it into a vowel. The pitch and the vowel therefore change
        // independently. Scale shifts all three formants: above 1 sounds like a smaller throat,
        // below 1 like a larger one.
        Osc source;
        Noise noise(Seed());
        Biquad formant[3];
        double weights[3] = {1.0, 0.6, 0.25};
        // t0 is the time of the last filter update and lives inside the lambda, hence the mutable.
        // Starting at -1 makes the first sample set the filters before any sound passes through
        // them. After that they are set anew about every 3 ms, which is smooth to the ear and
        // cheaper than doing it for each sample.
        Add(at, seconds, pan, gain, [&, t0 = -1.0](double t) mutable {
            if (t - t0 >= 0.003 || t0 < 0) {
                // How far the vowel change has come, from 0 at the start to 1 at the end. The
                // clamp keeps the formants from running past the second vowel.
                double k = std::clamp(t / seconds, 0.0, 1.0);
                double f[3] = {(from.f1 + (to.f1 - from.f1) * k) * scale,
                               (from.f2 + (to.f2 - from.f2) * k) * scale,
                               (from.f3 + (to.f3 - from.f3) * k) * scale};
                for (int i = 0; i < 3; ++i) {
                    // The filter's last two inputs and outputs are kept and put back round the
                    // BandPass call. Only the coefficients should change in mid-sound, and losing
                    // the history here would break the waveform every 3 ms and be heard as a buzz.
                    double x1 = formant[i].x1, x2 = formant[i].x2, y1 = formant[i].y1, y2 = formant[i].y2;
                    // The Q rises with the formant, 6, 8 and 10, so the higher ones are narrower
                    // in proportion to their frequency.
                    formant[i].BandPass(f[i], 6.0 + 2.0 * i);
                    formant[i].x1 = x1;
                    formant[i].x2 = x2;
                    formant[i].y1 = y1;
                    formant[i].y2 = y2;
                }
                t0 = t;
            }
            // Breath crossfades between buzz and noise: 0.35, as in the dog's bark, gives 65% buzz
            // and 35% noise. The noise goes through the formants too, so it takes on the same
            // vowel.
            double src = source.Saw(pitch(t)) * (1.0 - breath) + noise.White() * breath;
            double v = 0.0;
            for (int i = 0; i < 3; ++i) v += formant[i].Run(src) * weights[i];
            // Tremolo is a rate in hertz and swings the level between 0.2 and 1.0. At 0 it is off
            // and the level stays at 1.0, not at the swing's middle value of 0.6.
            double trem = tremolo > 0 ? 0.6 + 0.4 * std::sin(kTwoPi * tremolo * t) : 1.0;
            return v * level(t) * trem * 3.0;
        });
    }
    // Adds a reverberated copy on top of the mix as it stands. Whatever a recipe adds after this
    // call stays dry, and a second call would reverberate the first one's tail as well, so make it
    // the recipe's last step.
    void Reverb(double amount, double room = 0.5, double damping = 0.4) {
        Mix send = mix;
        // Inside the class, the method's name hides the reverb type of the same name, so the type
        // needs its namespace here.
        synth::Reverb reverb(room, damping, 1.0);
        reverb.Process(send);
        mix.MixIn(send, 0, amount);
    }

private:
    // Kept apart from rng so that a recipe's own draws do not disturb the voices' seeds, nor the
    // voices the draws.
    uint64_t m_seed;
};

// The curve makers capture their numbers by value, so the function they return stays valid after
// the arguments are gone.
Func Const(double v) {
    return [v](double) { return v; };
}
// Linear from a to b over seconds, then b.
Func Line(double a, double b, double seconds) {
    // The end test comes before the division, so a time of 0 gives b at once. Line(1800, 4200,
    // 0.45) reaches 3000 at 0.225 seconds.
    return [=](double t) { return t >= seconds ? b : a + (b - a) * t / seconds; };
}
// Exponential glide from a to b over seconds.
Func Glide(double a, double b, double seconds) {
    // Moves by equal ratios, which the ear hears as an even slide in pitch. Glide(240, 140, 0.05)
    // is at about 183 halfway through, not 190. Both ends must be above zero, since the curve
    // divides by a and raises the ratio to a power.
    return [=](double t) { return t >= seconds ? b : a * std::pow(b / a, t / seconds); };
}
// Attack then exponential decay.
Func Env(double attack, double decay) {
    // The decay is counted from t = 0, alongside the attack and not after it, so a long attack
    // with a short decay never gets near full level. An attack of 0 skips the ramp and its
    // division.
    return [=](double t) { return (attack > 0 ? std::min(1.0, t / attack) : 1.0) * Decay(t, decay); };
}
// Rise, hold, fall.
Func Swell(double rise, double hold, double fall) {
    return [=](double t) {
        // A rise of 0 passes this test at once, with no division. A hold of 0, as in Whoosh, gives
        // a peak with no plateau.
        if (t < rise) return t / rise;
        if (t < rise + hold) return 1.0;
        // The floor of 0 keeps the sound silent once the fall is over, where the straight line
        // would go negative and bring it back inverted. Fall is a divisor and must be above zero.
        // For the cat's Swell(0.08, 0.4, 0.27), the level at 0.6 seconds is about 0.56.
        return std::max(0.0, 1.0 - (t - rise - hold) / fall);
    };
}

// ---- Card and table sounds ----

void CardFlick(Fx& f, double at, double brightness, double gain = 1.0) {
    // Brightness moves only where the noise sweep starts: 1.0 falls from 6500 Hz and 0.6 from 4500
    // Hz, both to 1400 Hz in 50 ms. The small random pan keeps repeated cards from sitting on one
    // spot.
    f.NoiseBand(at, 0.09, f.rng.Range(-0.2, 0.2), 1.3 * gain, Glide(5000 * brightness + 1500, 1400, 0.05),
                1.5, Env(0.002, 0.05));
    // A short low tone gives the card some body. Brightness does not touch it, so dull and bright
    // flicks share the same thud.
    f.Tone(at, 0.06, 0.0, 0.35 * gain, Glide(240, 140, 0.05), Env(0.001, 0.04));
}

// Three layers: a falling noise burst for the contact, a low tone for the table, and a second
// noise band at 420 Hz, 4 ms later. Weight scales the low tone alone, so it makes a card heavier
// without making the contact noise louder, while gain scales the three together.
void CardSlap(Fx& f, double at, double weight, double gain = 1.0) {
    f.NoiseBand(at, 0.14, f.rng.Range(-0.15, 0.15), 1.4 * gain, Glide(3200, 900, 0.06), 1.0,
                Env(0.001, 0.08));
    f.Tone(at, 0.12, 0.0, 0.7 * weight * gain, Glide(170, 95, 0.08), Env(0.001, 0.09));
    f.NoiseBand(at + 0.004, 0.08, 0.0, 0.5 * gain, Const(420), 3.0, Env(0.001, 0.05));
}

// The swell's parts, 0.25, 0.35 and 0.4, add up to 1, so the hiss dies away exactly at the end of
// the slide for whatever length is given.
void CardSlide(Fx& f, double at, double seconds, double gain = 1.0) {
    f.NoiseBand(at, seconds, f.rng.Range(-0.3, 0.3), 0.9 * gain, Line(1800, 4200, seconds), 1.2,
                Swell(seconds * 0.25, seconds * 0.35, seconds * 0.4));
    // The slap starts before the slide is over and outlasts it. A slide of 0.45 seconds has its
    // slap from about 0.38 to 0.52, so a recipe needs some room beyond the time it passes in.
    CardSlap(f, at + seconds * 0.85, 0.4, 0.35 * gain);
}

void Riffle(Fx& f, double at, double seconds, int clicks, double gain = 1.0) {
    // The two halves interleave: sharp card-edge clicks that speed up then slow, over a faint
    // flutter.
    for (int i = 0; i < clicks; ++i) {
        // Runs from 0 to just under 1. With no clicks the loop does not run, so the division by
        // clicks is not reached.
        double x = static_cast<double>(i) / clicks;
        // The cosine spaces the clicks widely at both ends and closely in the middle. The factor
        // 0.8 ends them where the bridge begins: in a riffle of 1.1 seconds with 46 clicks, click
        // 23 falls at 0.44 seconds and the last ones just before 0.88, each up to 4 ms late at
        // random.
        double t = at + seconds * (0.5 - 0.5 * std::cos(kPi * x)) * 0.8 + f.rng.Range(0, 0.004);
        // Odd and even clicks come from opposite sides, like cards falling in turn from the two
        // hands.
        double pan = (i % 2 ? -0.35 : 0.35) + f.rng.Range(-0.1, 0.1);
        f.NoiseBand(t, 0.01, pan, 0.8 * gain, Const(f.rng.Range(3000, 5500)), 1.5, Env(0.0003, 0.004));
        f.Tone(t, 0.012, pan, 0.12 * gain, Const(f.rng.Range(1800, 2600)), Env(0.0003, 0.005));
    }
    f.NoiseBand(at, seconds * 0.85, 0.0, 0.06 * gain, Const(2600), 0.8,
                Swell(0.05, seconds * 0.6, seconds * 0.2));
    // The bridge: the cards fall together.
    f.NoiseBand(at + seconds * 0.8, 0.25, 0.0, 0.5 * gain, Glide(5000, 1500, 0.2), 1.0, Env(0.03, 0.18));
    // Lands near the end and rings on past it: for a riffle of 1.1 seconds it starts at 1.045 and
    // is over by about 1.19, inside that recipe's 1.4 seconds.
    CardSlap(f, at + seconds * 0.95, 0.6, 0.6 * gain);
}

void Chips(Fx& f, double at, int count) {
    for (int i = 0; i < count; ++i) {
        // The random part, up to 0.18 seconds, is larger than the 0.03 step, so chips overlap and
        // can land out of order. With six chips the last possible start is 0.33 seconds and its
        // ring ends at 0.48.
        double t = at + f.rng.Range(0.0, 0.18) + i * 0.03;
        double base = f.rng.Range(2600, 3400);
        double pan = f.rng.Range(-0.4, 0.4);
        f.Add(t, 0.15, pan, 0.3, [base](double x) {
            // The partials at 1.47 and 2.09 times the base are not whole multiples of it, which
            // makes the ring clink like hard discs instead of sounding like a musical note.
            return (std::sin(kTwoPi * base * x) + 0.6 * std::sin(kTwoPi * base * 1.47 * x) +
                    0.4 * std::sin(kTwoPi * base * 2.09 * x)) *
                   Decay(x, 0.08);
        });
        f.NoiseBand(t, 0.03, pan, 0.4, Const(5000), 1.5, Env(0.0005, 0.015));
    }
}

// A click is a noise tick at three times the pitch over a short tone at the pitch itself. Click at
// 900 therefore ticks around 2700 Hz, and raising the pitch makes the whole click sound smaller.
void Click(Fx& f, double at, double pitch, double gain = 1.0) {
    f.NoiseBand(at, 0.03, 0.0, 0.8 * gain, Const(pitch * 3), 2.5, Env(0.0005, 0.012));
    f.Tone(at, 0.05, 0.0, 0.5 * gain, Const(pitch), Env(0.0005, 0.025));
}

// A fixed hollow thump with a woody tick on top. It has no pitch setting, so recipes vary it by
// gain and by timing alone.
void Knock(Fx& f, double at, double gain = 1.0) {
    f.Tone(at, 0.15, 0.0, 0.9 * gain, Glide(230, 150, 0.05), Env(0.001, 0.08));
    f.NoiseBand(at, 0.06, 0.0, 0.8 * gain, Const(1300), 2.0, Env(0.0008, 0.03));
}

void Whoosh(Fx& f, double at, double seconds, double from, double to, double gain = 1.0, double pan = 0.0) {
    // The level peaks at 45% of the time and is gone exactly at the end. The order of from and to
    // sets the direction: rising for something opening or approaching, falling for closing.
    f.NoiseBand(at, seconds, pan, gain, Glide(from, to, seconds), 1.8,
                Swell(seconds * 0.45, 0.0, seconds * 0.55));
}

void Boing(Fx& f, double at, double hz, double seconds, double gain = 1.0) {
    f.Tone(
        at, seconds, 0.0, gain,
        [=](double t) {
            // The pitch starts up to 60% above hz and drops back within a few hundredths of a
            // second, while an 11 Hz wobble of up to 25% dies away over the whole sound. Together
            // they make the spring.
            return hz * (1.0 + 0.25 * std::sin(kTwoPi * 11.0 * t) * Decay(t, seconds)) *
                   (1.0 + 0.6 * Decay(t, 0.03));
        },
        Env(0.002, seconds), 0.3);
}

void Bubble(Fx& f, double at, double hz, double gain = 1.0) {
    // The pitch climbs to 2.6 times its start in 80 ms, so 300 Hz ends at 780 Hz. The quick upward
    // slide is what makes it sound like a bubble.
    f.Tone(at, 0.12, f.rng.Range(-0.3, 0.3), gain, Glide(hz, hz * 2.6, 0.08), Env(0.002, 0.08));
}

void Explosion(Fx& f, double at, double size, double gain = 1.0) {
    // Size sets the length as well as the weight: 0.5 lasts 1.3 seconds and 1.0 lasts 2.0. A
    // recipe's own length has to cover this, or the end is cut.
    double seconds = 0.6 + 1.4 * size;
    f.NoiseBand(at, seconds, 0.0, 2.2 * gain, Glide(2200, 90, seconds * 0.6), 0.8, Env(0.003, seconds * 0.7));
    // The rumble is scaled by size on top of gain, so small explosions are mostly noise and large
    // ones shake.
    f.Tone(at, seconds, 0.0, 1.2 * gain * size, Glide(80, 32, seconds * 0.5), Env(0.004, seconds * 0.8));
    // Debris crackle, about ten bursts for each unit of size. The comparison is with a fraction,
    // so 0.45 gives five bursts and not four.
    for (int i = 0; i < 10 * size; ++i)
        f.NoiseBand(at + f.rng.Range(0.05, seconds * 0.6), 0.03, f.rng.Range(-0.6, 0.6), 0.4 * gain,
                    Const(f.rng.Range(1500, 4000)), 3.0, Env(0.0005, 0.015));
}

void Pew(Fx& f, double at, double from, double to, double gain = 1.0) {
    // The high edge value makes the tone mostly buzz, and the fast fall from one pitch to the
    // other makes it a toy laser.
    f.Tone(at, 0.22, 0.0, 0.6 * gain, Glide(from, to, 0.2), Env(0.002, 0.18), 0.6);
}

// Count notes spread evenly over the time, each nudged by up to 20 ms. They are drawn from a
// five-note scale, so random picks, even overlapping ones, do not clash.
void Sparkle(Fx& f, double at, double seconds, int count, double lowMidi, double gain = 1.0) {
    static const int kPenta[5] = {0, 2, 4, 7, 9};
    for (int i = 0; i < count; ++i) {
        double t = at + seconds * i / count + f.rng.Range(0, 0.02);
        // One of two octaves plus a scale step, so the notes reach from lowMidi to 21 above it. A
        // start of 84 can go up to 105.
        double midi = lowMidi + 12 * f.rng.Below(2) + kPenta[f.rng.Below(5)];
        // The caller's gain is multiplied into the velocity here, not passed as Note's gain, so a
        // quieter sparkle is also played more softly.
        f.Note(Instrument::Celesta, midi, f.rng.Range(0.5, 0.9) * gain, 0.3, t, f.rng.Range(-0.7, 0.7));
    }
}

// Each pair is a MIDI note and its length in beats, and beat is in seconds. The final chord comes
// in when the melody's beats are used up: in "game won", five beats of 0.16 put it at 0.8 seconds,
// and it lasts three more beats.
void Fanfare(Fx& f, double at, std::initializer_list<std::pair<double, double>> notes, double beat,
             Instrument lead, std::initializer_list<double> finalChord, bool drums) {
    double t = at;
    for (auto [note, beats] : notes) {
        // A note sounds for 90% of its beats, which leaves a gap that separates repeated notes.
        // The line below doubles it an octave lower, quieter and to the other side.
        f.Note(lead, note, 0.85, beat * beats * 0.9, t, -0.1);
        f.Note(lead, note - 12, 0.5, beat * beats * 0.9, t, 0.2, 0.6);
        if (drums) f.Hit(Drum::Snare, 0.35, t, 0.1);
        t += beat * beats;
    }
    f.Chord(Instrument::Brass, finalChord, t, 0.8, beat * 3);
    // A bell an octave above the chord's first note. This reads the first element unchecked, so
    // finalChord must not be empty.
    f.Note(Instrument::Bells, *finalChord.begin() + 12, 0.5, 1.0, t);
    if (drums) {
        f.Hit(Drum::Crash, 0.7, t, 0.3);
        f.Hit(Drum::Timpani, 0.8, t, -0.2);
    }
}

// ---- Animals, on the formant voice ----

void Animal(Fx& f, int rank) {
    // The case numbers are the ranks the recipes add to sounds::kAnimal, so reordering them would
    // give a card another animal's voice. A rank with no case leaves the mix silent.
    switch (rank) {
        case 1:  // cat: a rising then falling meow
            // The pitch climbs from 480 Hz to 740 at 0.35 seconds and is back at 480 by 0.7, where
            // the min holds it. The vowel slides from kI to kU meanwhile, which closes the meow.
            f.Voice(
                0.0, 0.75, 0.0, 0.8,
                [](double t) { return 480 + 260 * std::sin(kPi * std::min(t / 0.7, 1.0)); },
                Swell(0.08, 0.4, 0.27), kI, kU, 1.5, 0.15);
            break;
        case 2:  // cow
            f.Voice(0.0, 1.3, 0.0, 0.9, Glide(115, 95, 1.2), Swell(0.15, 0.8, 0.35), kO, kU, 0.9, 0.1);
            break;
        case 3:  // dog: two woofs
            for (int i = 0; i < 2; ++i)
                f.Voice(i * 0.32, 0.22, 0.0, 0.9, Glide(330, 200, 0.18), Env(0.01, 0.15), kA, kO, 1.0, 0.35);
            break;
        case 4:  // duck: quacks
            for (int i = 0; i < 3; ++i)
                f.Voice(i * 0.22, 0.16, 0.0, 0.7, Glide(520, 420, 0.15), Env(0.005, 0.12), kA, kE, 1.4, 0.2);
            break;
        case 5:  // goat: a wavering bleat
            // The bleat is the 9 Hz tremolo. The sheep below uses much the same voice, pitched
            // lower and wavering at 7 Hz.
            f.Voice(0.0, 0.8, 0.0, 0.8, Glide(420, 360, 0.8), Swell(0.05, 0.5, 0.25), kE, kA, 1.3, 0.2, 9.0);
            break;
        case 6:  // horse: a whinny falling away
            // The pitch shrinks by a factor of 0.45 each second, from 900 Hz to about 405 after
            // one, with a 6% shake at 14 Hz.
            f.Voice(
                0.0, 1.1, 0.0, 0.7,
                [](double t) { return 900 * std::pow(0.45, t) * (1.0 + 0.06 * std::sin(kTwoPi * 14 * t)); },
                Swell(0.05, 0.7, 0.35), kI, kA, 1.2, 0.25);
            break;
        case 7:  // mouse: squeaks
            // The one animal made with Tone and not with Voice: at these pitches, above 3000 Hz,
            // the formants would have almost nothing to shape. Each squeak is 300 Hz higher than
            // the last.
            for (int i = 0; i < 3; ++i)
                f.Tone(i * 0.13, 0.09, 0.0, 0.4, Glide(3200 + 300 * i, 4200 + 300 * i, 0.08),
                       Swell(0.01, 0.05, 0.03));
            break;
        case 8:  // pig: grunts
            // Tremolo at 30 Hz is too fast to hear as separate beats and turns into the roughness
            // of a grunt.
            for (int i = 0; i < 3; ++i)
                f.Voice(i * 0.24, 0.18, 0.0, 0.9, Glide(170, 140, 0.16), Env(0.01, 0.14), kO, kU, 1.0, 0.45,
                        30.0);
            break;
        // The braces are needed because the arrays are initialised inside the case, and C++ does
        // not allow a jump to a later label past them.
        case 9: {  // rooster: cock-a-doodle-doo
            double starts[5] = {0.0, 0.22, 0.38, 0.56, 0.8};
            double pitches[5] = {620, 760, 700, 820, 880};
            double lengths[5] = {0.18, 0.14, 0.16, 0.2, 0.8};
            // Five syllables from the tables above. The last one is the long cry: it falls from
            // 880 Hz to 616, closes to kU and ends at 1.6 seconds, which is why the recipe for
            // rank 9 gets 2.0 seconds and the other animals 1.5.
            for (int i = 0; i < 5; ++i)
                f.Voice(starts[i], lengths[i], 0.0, 0.6,
                        Glide(pitches[i], pitches[i] * (i == 4 ? 0.7 : 0.95), lengths[i]),
                        Swell(0.02, lengths[i] * 0.6, lengths[i] * 0.35), kA, i == 4 ? kU : kO, 1.3, 0.2);
            break;
        }
        case 10:  // sheep: baa
            f.Voice(0.0, 0.9, 0.0, 0.8, Glide(330, 300, 0.9), Swell(0.06, 0.55, 0.29), kE, kA, 1.2, 0.15,
                    7.0);
            break;
    }
    // Stands after the switch so that it covers whichever animal was added.
    f.Reverb(0.15, 0.3);
}

// ---- The recipes ----

struct Recipe {
    // A bare pointer that the table keeps for the whole run, so it must point to a string literal
    // or something that lives as long.
    const char* name;
    // Sizes the mix and is also where RenderEffect cuts it, so it has to leave room for the last
    // note and the reverb's tail.
    double seconds;
    double ceiling;  // peak level after mastering
    // Stored in a table that outlives BuildRecipes, so a recipe made in a loop must capture its
    // index by value. A reference to the loop variable would dangle by the time the recipe runs.
    std::function<void(Fx&)> make;
};

// Fills the table by assignment, so a second recipe under a number already used would silently
// replace the first. Take care with the ranges filled by loops: raising one of their counts must
// not make it run into its neighbour.
std::map<int, Recipe> BuildRecipes() {
    std::map<int, Recipe> r;
    using I = Instrument;

    // Cards and the table.
    r[sounds::kShuffleBeforeDeal] = {"shuffle before the deal", 1.4, 0.7,
                                     [](Fx& f) { Riffle(f, 0.0, 1.1, 46); }};
    // The second riffle starts while the first one's closing slap is still ringing, so the two are
    // heard as one shuffle done twice.
    r[sounds::kCardsShuffled] = {"cards shuffled", 1.6, 0.7, [](Fx& f) {
                                     Riffle(f, 0.0, 0.7, 28);
                                     Riffle(f, 0.75, 0.6, 22, 0.8);
                                 }};
    r[sounds::kCardDealt] = {"card dealt", 0.25, 0.6, [](Fx& f) { CardFlick(f, 0.0, 0.9); }};
    r[sounds::kCardPlayed] = {"card played", 0.3, 0.65, [](Fx& f) { CardSlap(f, 0.0, 0.8); }};
    r[sounds::kTrickSwept] = {"trick swept", 0.6, 0.6, [](Fx& f) { CardSlide(f, 0.0, 0.45); }};
    r[sounds::kCardLands] = {"card lands", 0.3, 0.55, [](Fx& f) {
                                 CardFlick(f, 0.0, 0.6, 0.6);
                                 CardSlap(f, 0.05, 0.5, 0.6);
                             }};
    r[sounds::kCardTurnedUp] = {"card turned up", 0.35, 0.6, [](Fx& f) {
                                    CardFlick(f, 0.0, 1.0);
                                    CardFlick(f, 0.09, 0.7, 0.7);
                                }};
    r[sounds::kCardArrivesInHand] = {"card arrives in a hand", 0.2, 0.45,
                                     [](Fx& f) { CardSlap(f, 0.0, 0.4, 0.6); }};
    r[sounds::kCardsTurnFaceDown] = {"cards turn face down", 1.0, 0.6, [](Fx& f) {
                                         for (int i = 0; i < 9; ++i)
                                             CardFlick(f, i * 0.07 + f.rng.Range(0, 0.02), 0.8, 0.7);
                                     }};
    r[sounds::kSkatPushedOn] = {"the skat pushed on", 0.8, 0.6, [](Fx& f) {
                                    CardSlide(f, 0.0, 0.4);
                                    Knock(f, 0.5, 0.6);
                                }};
    r[sounds::kChips] = {"chips", 0.6, 0.55, [](Fx& f) { Chips(f, 0.0, 6); }};

    // Clicks and small answers.
    r[sounds::kClickDoesNothing] = {"a click that does nothing", 0.35, 0.45, [](Fx& f) {
                                        f.Note(I::Marimba, 55, 0.7, 0.1, 0.0);
                                        f.Note(I::Marimba, 51, 0.7, 0.15, 0.09);
                                    }};
    r[sounds::kMoveMade] = {"move made", 0.2, 0.45, [](Fx& f) {
                                Click(f, 0.0, 900);
                                f.Note(I::Marimba, 79, 0.5, 0.1, 0.005);
                            }};
    // Two short buzzes, the second about a semitone lower and a little longer. The falling step
    // reads as a no.
    r[sounds::kMoveRefused] = {"move refused", 0.4, 0.35, [](Fx& f) {
                                   f.Tone(0.0, 0.12, 0.0, 0.5, Const(196), Swell(0.005, 0.08, 0.03), 0.5);
                                   f.Tone(0.14, 0.18, 0.0, 0.5, Const(185), Swell(0.005, 0.12, 0.05), 0.5);
                               }};
    r[sounds::kKnock] = {"knock", 0.45, 0.65, [](Fx& f) {
                             Knock(f, 0.0);
                             Knock(f, 0.17, 0.85);
                         }};
    r[sounds::kButtonPressed] = {"button pressed", 0.15, 0.4, [](Fx& f) { Click(f, 0.0, 1200); }};
    r[sounds::kChoiceClicked] = {"a choice clicked", 0.2, 0.4, [](Fx& f) {
                                     Click(f, 0.0, 700);
                                     f.Note(I::Marimba, 72, 0.4, 0.08, 0.0);
                                 }};
    // The noise band swings between 1000 and 4000 Hz twelve times a second, like paper flapping,
    // and a soft slap marks the page coming to rest.
    r[sounds::kPageTurned] = {"page turned", 0.5, 0.5, [](Fx& f) {
                                  f.NoiseBand(
                                      0.0, 0.4, 0.1, 1.0,
                                      [](double t) { return 2500 + 1500 * std::sin(kTwoPi * 12 * t); }, 1.5,
                                      Swell(0.06, 0.15, 0.2));
                                  CardSlap(f, 0.32, 0.2, 0.3);
                              }};
    // A rising whoosh and a rising run. The closing sound below reverses both, so keep the two in
    // step when changing either.
    r[sounds::kTagOpening] = {"tag opening", 0.7, 0.5, [](Fx& f) {
                                  Whoosh(f, 0.0, 0.35, 600, 4000, 0.8);
                                  f.Run(I::Celesta, {72, 76, 79, 84}, 0.2, 0.06, 0.6, 0.3);
                                  f.Reverb(0.2);
                              }};
    r[sounds::kTagClosing] = {"tag closing", 0.6, 0.5, [](Fx& f) {
                                  Whoosh(f, 0.0, 0.35, 4000, 600, 0.8);
                                  f.Run(I::Celesta, {84, 79, 76, 72}, 0.15, 0.06, 0.5, 0.3);
                                  f.Reverb(0.2);
                              }};
    r[sounds::kRewardsOpened] = {"rewards opened", 0.9, 0.55, [](Fx& f) {
                                     Chips(f, 0.0, 4);
                                     f.Run(I::Bells, {84, 88}, 0.1, 0.1, 0.6, 0.5);
                                     f.Reverb(0.25);
                                 }};
    r[sounds::kRewardEarned] = {"reward earned sparkle", 1.4, 0.55, [](Fx& f) {
                                    Sparkle(f, 0.0, 1.0, 14, 84);
                                    f.Reverb(0.35, 0.7);
                                }};
    r[sounds::kItemBought] = {"item bought", 1.1, 0.5, [](Fx& f) {
                                  Chips(f, 0.0, 6);
                                  f.Run(I::Bells, {79, 84, 91}, 0.18, 0.08, 0.6, 0.45);
                                  Sparkle(f, 0.4, 0.5, 6, 88);
                                  f.Reverb(0.3, 0.6);
                              }};

    // Chimes and small music.
    r[sounds::kTableCleared] = {"table cleared", 1.2, 0.55, [](Fx& f) {
                                    f.Run(I::Celesta, {72, 76, 79, 84, 88}, 0.0, 0.07, 0.7, 0.4);
                                    Sparkle(f, 0.35, 0.5, 6, 91);
                                    f.Reverb(0.3);
                                }};
    r[sounds::kBrightChoice] = {"a bright choice", 0.9, 0.55, [](Fx& f) {
                                    f.Chord(I::Vibes, {76, 79, 84}, 0.0, 0.7, 0.6);
                                    f.Note(I::Bells, 88, 0.5, 0.5, 0.02);
                                    f.Reverb(0.25);
                                }};
    // 4054 and 4055 are the Old Maid tutorial's spoken prompts: the speech tool makes them.
    r[sounds::kHeartsBroken] = {"hearts broken", 1.4, 0.55, [](Fx& f) {
                                    f.NoiseBand(0.0, 0.08, 0.0, 1.2, Const(4200), 1.2, Env(0.0005, 0.05));
                                    for (int i = 0; i < 16; ++i) {
                                        double hz = f.rng.Range(2500, 7000);
                                        double t = f.rng.Range(0.0, 0.5);
                                        // The shard's frequency is captured by value because each
                                        // pass of the loop draws its own. Sixteen of these, up to
                                        // half a second late and panned widely, make the breaking
                                        // glass.
                                        f.Add(t, 0.4, f.rng.Range(-0.8, 0.8), 0.12, [hz](double x) {
                                            return std::sin(kTwoPi * hz * x) * Decay(x, 0.25);
                                        });
                                    }
                                    f.Run(I::Harp, {76, 72, 67, 64}, 0.1, 0.09, 0.6, 0.6);
                                    f.Reverb(0.3);
                                }};
    r[sounds::kQueenOfSpades] = {"queen of spades", 2.0, 0.7, [](Fx& f) {
                                     f.Chord(I::Brass, {38, 45, 50, 53}, 0.0, 0.9, 0.6);
                                     f.Hit(Drum::Timpani, 1.0, 0.0);
                                     // The same chord a semitone lower, note for note, and held
                                     // longer. The timpani strikes with both chords.
                                     f.Chord(I::Brass, {37, 44, 49, 52}, 0.7, 0.9, 0.9);
                                     f.Hit(Drum::Timpani, 0.9, 0.7);
                                     f.Reverb(0.35, 0.7);
                                 }};
    // Crazy Eights' announcements: a two makes the next player draw, a king turns the table round.
    r[sounds::kDrawTwo] = {"draw two", 1.0, 0.6, [](Fx& f) {
                               f.Note(I::Brass, 67, 0.8, 0.18, 0.0);
                               f.Note(I::Brass, 67, 0.9, 0.35, 0.2);
                               f.Hit(Drum::Snare, 0.6, 0.2);
                               // Two flicks, one for each card to be drawn, after the two brass
                               // notes.
                               CardFlick(f, 0.5, 0.7);
                               CardFlick(f, 0.62, 0.7);
                               f.Reverb(0.2);
                           }};
    r[sounds::kDirectionReversed] = {"direction reversed", 1.3, 0.6, [](Fx& f) {
                                         Whoosh(f, 0.0, 0.4, 800, 3600, 0.7);
                                         // The first whoosh turned round, with the marimba run
                                         // below it reversed as well, so the sound itself goes one
                                         // way and then back.
                                         Whoosh(f, 0.45, 0.4, 3600, 800, 0.7);
                                         f.Run(I::Marimba, {79, 76, 72, 67}, 0.0, 0.08, 0.7, 0.15);
                                         f.Run(I::Marimba, {67, 72, 76, 79}, 0.5, 0.08, 0.7, 0.15);
                                         f.Reverb(0.25);
                                     }};
    r[sounds::kGameWon] = {
        "game won", 2.2, 0.7, [](Fx& f) {
            Fanfare(f, 0.0, {{67, 1}, {72, 1}, {76, 1}, {79, 2}}, 0.16, I::Brass, {60, 64, 67, 72}, true);
            f.Reverb(0.3);
        }};
    r[sounds::kFineCount] = {"a fine count", 1.1, 0.55, [](Fx& f) {
                                 f.Run(I::Vibes, {72, 76, 79, 84}, 0.0, 0.08, 0.7, 0.5);
                                 f.Note(I::Bells, 96, 0.4, 0.5, 0.32);
                                 f.Reverb(0.3);
                             }};
    r[sounds::kSpecialCard] = {"a special card", 1.0, 0.55, [](Fx& f) {
                                   f.Note(I::Bells, 79, 0.8, 0.6, 0.0);
                                   f.Note(I::Vibes, 67, 0.6, 0.6, 0.12);
                                   f.Reverb(0.3);
                               }};
    r[sounds::kMarch] = {"march", 2.0, 0.7, [](Fx& f) {
                             Fanfare(f, 0.0, {{72, 0.5}, {72, 0.5}, {72, 0.5}, {77, 1.5}}, 0.18, I::Brass,
                                     {65, 69, 72, 77}, true);
                             f.Reverb(0.3);
                         }};
    r[sounds::kOtherSideMarches] = {"the other side marches", 1.8, 0.65, [](Fx& f) {
                                        // Both pans are set to 0 to switch off Run's usual
                                        // left-to-right spread. The tom hits below share the
                                        // notes' 0.2 second steps, and the timpani falls with the
                                        // long note at 0.6.
                                        f.Run(I::Brass, {55, 55, 55}, 0.0, 0.2, 0.8, 0.15, 0.0, 0.0);
                                        f.Note(I::Brass, 51, 0.8, 0.8, 0.6);
                                        f.Hit(Drum::TomLow, 0.8, 0.0);
                                        f.Hit(Drum::TomLow, 0.8, 0.2);
                                        f.Hit(Drum::TomLow, 0.8, 0.4);
                                        f.Hit(Drum::Timpani, 0.9, 0.6);
                                        f.Reverb(0.25);
                                    }};
    r[sounds::kTaDum] = {"ta-dum", 0.9, 0.65, [](Fx& f) {
                             // A roll of ten strokes, 35 ms apart and growing from 0.25 to 0.70.
                             // The last is at 0.315 seconds, just before the tom and the crash at
                             // 0.4.
                             for (int i = 0; i < 10; ++i) f.Hit(Drum::Snare, 0.25 + 0.05 * i, i * 0.035);
                             f.Hit(Drum::TomMid, 0.9, 0.4);
                             f.Hit(Drum::Crash, 0.5, 0.4);
                         }};
    r[sounds::kMemoryReady] = {"memory: ready", 1.2, 0.55, [](Fx& f) {
                                   f.Run(I::Marimba, {72, 74, 76, 79}, 0.0, 0.1, 0.8, 0.1);
                                   f.Chord(I::Vibes, {72, 76, 79, 84}, 0.45, 0.7, 0.6);
                                   f.Reverb(0.25);
                               }};
    r[sounds::kCardOutOfFish] = {"card out of a fish", 0.5, 0.55, [](Fx& f) {
                                     Bubble(f, 0.0, 300);
                                     Bubble(f, 0.08, 420, 0.7);
                                     CardFlick(f, 0.18, 0.8, 0.8);
                                 }};
    r[sounds::kStrike] = {"strike", 1.4, 0.7, [](Fx& f) {
                              f.Tone(0.0, 0.3, 0.0, 0.8, Glide(120, 60, 0.2), Env(0.002, 0.2));
                              // Ten knocks scattered over 0.35 seconds at random strengths, one
                              // for each pin, after the low roll of the ball. The wider noise
                              // underneath blends them into one clatter.
                              for (int i = 0; i < 10; ++i)
                                  Knock(f, 0.05 + f.rng.Range(0, 0.35), f.rng.Range(0.3, 0.7));
                              f.NoiseBand(0.05, 0.7, 0.0, 0.5, Glide(3000, 800, 0.6), 0.9, Env(0.005, 0.5));
                              f.Reverb(0.2);
                          }};
    r[sounds::kShot] = {"shot", 0.4, 0.6, [](Fx& f) { Pew(f, 0.0, 1800, 260); }};
    r[sounds::kUnitArrives] = {"unit arrives", 1.0, 0.6, [](Fx& f) {
                                   Whoosh(f, 0.0, 0.7, 300, 1800, 0.7);
                                   f.Tone(0.0, 0.7, 0.0, 0.3, Glide(90, 140, 0.6), Swell(0.2, 0.3, 0.2), 0.6);
                                   Knock(f, 0.68, 0.8);
                               }};
    r[sounds::kUnitDestroyed] = {"unit destroyed", 1.5, 0.65, [](Fx& f) { Explosion(f, 0.0, 0.5); }};
    r[sounds::kUnitDestroyedAndReplaced] = {"unit destroyed and replaced", 1.4, 0.6, [](Fx& f) {
                                                Explosion(f, 0.0, 0.35);
                                                Knock(f, 0.9, 0.7);
                                            }};
    r[sounds::kTwoUnitsDestroyed] = {"two units destroyed", 1.9, 0.65, [](Fx& f) {
                                         Explosion(f, 0.0, 0.45);
                                         Explosion(f, 0.35, 0.45, 0.8);
                                     }};
    r[sounds::kManyUnitsDestroyed] = {"many units destroyed", 2.4, 0.65, [](Fx& f) {
                                          // The blasts get smaller and quieter as they follow each
                                          // other. The first, of size 0.8, lasts 1.72 seconds and
                                          // is the last to end, so it decides how long the recipe
                                          // must be.
                                          Explosion(f, 0.0, 0.8);
                                          Explosion(f, 0.25, 0.5, 0.7);
                                          Explosion(f, 0.5, 0.4, 0.6);
                                      }};
    r[sounds::kExplosion] = {"explosion", 2.2, 0.65, [](Fx& f) { Explosion(f, 0.0, 1.0); }};
    r[sounds::kBattleWon] = {"battle won", 2.4, 0.7, [](Fx& f) {
                                 Fanfare(f, 0.0, {{60, 1}, {64, 1}, {67, 1}, {72, 1}, {67, 0.5}, {72, 2}},
                                         0.15, I::Brass, {60, 64, 67, 72}, true);
                                 f.Reverb(0.3);
                             }};
    r[sounds::kBattleLost] = {"battle lost", 2.4, 0.65, [](Fx& f) {
                                  double notes[4] = {55, 54, 53, 52};
                                  // A slide down by semitones. The last note starts at 1.2 seconds
                                  // and is held for 1.2, filling the recipe's 2.4 seconds to the
                                  // end.
                                  for (int i = 0; i < 4; ++i)
                                      f.Note(I::MutedBrass, notes[i], 0.8, i == 3 ? 1.2 : 0.35, i * 0.4);
                                  f.Reverb(0.2);
                              }};

    // Solitaire and its arcade games.
    r[sounds::kSolitaireWon] = {"solitaire won", 3.0, 0.7, [](Fx& f) {
                                    Fanfare(f, 0.0, {{67, 1}, {72, 1}, {76, 1}, {79, 1}, {76, 0.5}, {79, 2}},
                                            0.14, I::Brass, {60, 64, 67, 72}, true);
                                    // The melody's 6.5 beats of 0.14 put the final chord at 0.91
                                    // seconds, so the sparkle begins just after it.
                                    Sparkle(f, 1.0, 1.2, 10, 84, 0.7);
                                    f.Reverb(0.3);
                                }};
    r[sounds::kSolitaireLost] = {"solitaire lost", 1.6, 0.5, [](Fx& f) {
                                     f.Run(I::Vibes, {69, 65, 62, 57}, 0.0, 0.18, 0.6, 0.6);
                                     f.Reverb(0.3);
                                 }};
    r[sounds::kChooserSingleDeck] = {"chooser: single deck", 0.35, 0.35,
                                     [](Fx& f) { f.Note(I::Marimba, 79, 0.6, 0.1, 0.0); }};
    r[sounds::kChooserTwoDecks] = {"chooser: two decks", 0.35, 0.35,
                                   [](Fx& f) { f.Note(I::Marimba, 74, 0.6, 0.1, 0.0); }};
    r[sounds::kChooserArcade] = {"chooser: arcade", 0.45, 0.35, [](Fx& f) {
                                     f.Note(I::Celesta, 84, 0.6, 0.1, 0.0);
                                     f.Note(I::Celesta, 91, 0.4, 0.1, 0.05);
                                 }};
    r[sounds::kTimeRunningOut] = {"time running out", 1.1, 0.5, [](Fx& f) {
                                      for (int i = 0; i < 4; ++i) {
                                          f.Hit(Drum::Woodblock, 0.8, i * 0.25);
                                          // Alternates a higher and a lower note on the
                                          // woodblock's quarter-second beat, for a tick and a
                                          // tock.
                                          f.Note(I::Marimba, i % 2 ? 76 : 81, 0.5, 0.08, i * 0.25);
                                      }
                                  }};
    r[sounds::kTimeUp] = {"time up", 1.8, 0.6, [](Fx& f) {
                              f.Note(I::Bells, 69, 0.9, 1.2, 0.0);
                              f.Note(I::Bells, 62, 0.8, 1.2, 0.25);
                              f.Hit(Drum::Timpani, 0.6, 0.25);
                              f.Reverb(0.3, 0.7);
                          }};
    r[sounds::kFiveCardHand] = {"five-card hand", 1.0, 0.55, [](Fx& f) {
                                    Chips(f, 0.0, 3);
                                    f.Note(I::Bells, 91, 0.8, 0.6, 0.12);
                                    f.Note(I::Bells, 96, 0.6, 0.6, 0.2);
                                    f.Reverb(0.2);
                                }};
    r[sounds::kTwentyOne] = {"twenty-one", 1.0, 0.55, [](Fx& f) {
                                 f.Run(I::Vibes, {72, 76, 79, 84, 88}, 0.0, 0.05, 0.8, 0.5);
                                 f.Reverb(0.25);
                             }};
    r[sounds::kEleven] = {"eleven", 0.8, 0.5, [](Fx& f) {
                              f.Run(I::Vibes, {79, 84}, 0.0, 0.1, 0.8, 0.4);
                              f.Reverb(0.2);
                          }};
    r[sounds::kLayoutCleared] = {"layout cleared", 2.0, 0.65, [](Fx& f) {
                                     Fanfare(f, 0.0, {{72, 0.5}, {76, 0.5}, {79, 0.5}, {84, 1.5}}, 0.14,
                                             I::Lead, {60, 67, 72, 76}, true);
                                     f.Reverb(0.3);
                                 }};
    r[sounds::kClockStarts] = {"clock starts", 1.0, 0.55, [](Fx& f) {
                                   f.Note(I::SoftLead, 72, 0.7, 0.12, 0.0);
                                   f.Note(I::SoftLead, 72, 0.7, 0.12, 0.25);
                                   f.Note(I::SoftLead, 84, 0.8, 0.35, 0.5);
                               }};
    r[sounds::kBust] = {"bust", 1.0, 0.6, [](Fx& f) {
                            f.Hit(Drum::TomLow, 0.9, 0.0);
                            f.Note(I::MutedBrass, 47, 0.8, 0.5, 0.05);
                            f.Note(I::MutedBrass, 43, 0.8, 0.4, 0.35);
                        }};
    r[sounds::kFirstTower] = {"first tower", 0.9, 0.5, [](Fx& f) {
                                  f.Note(I::Bells, 79, 0.8, 0.6, 0.0);
                                  f.Reverb(0.3);
                              }};
    r[sounds::kSecondTower] = {"second tower", 1.0, 0.5, [](Fx& f) {
                                   // Each tower adds one note to the one before, 79, then 83, then
                                   // 86, so the third completes a chord. The three share spacing
                                   // and velocity to keep them recognisable as a series.
                                   f.Run(I::Bells, {79, 83}, 0.0, 0.1, 0.8, 0.6);
                                   f.Reverb(0.3);
                               }};
    r[sounds::kThirdTower] = {"third tower", 1.2, 0.55, [](Fx& f) {
                                  f.Run(I::Bells, {79, 83, 86}, 0.0, 0.1, 0.8, 0.6);
                                  f.Reverb(0.3);
                              }};
    r[sounds::kPair] = {"pair", 0.7, 0.5, [](Fx& f) {
                            f.Note(I::Vibes, 81, 0.8, 0.2, 0.0);
                            f.Note(I::Vibes, 81, 0.7, 0.3, 0.12);
                            f.Reverb(0.2);
                        }};
    r[sounds::kSequence] = {"sequence", 0.7, 0.5, [](Fx& f) {
                                f.Run(I::Vibes, {74, 76, 78}, 0.0, 0.06, 0.8, 0.3);
                                f.Reverb(0.2);
                            }};
    r[sounds::kArcadeBonus] = {"arcade bonus", 1.0, 0.5, [](Fx& f) {
                                   Whoosh(f, 0.0, 0.3, 800, 5000, 0.5);
                                   f.Chord(I::Celesta, {84, 88, 91}, 0.2, 0.7, 0.5);
                                   f.Reverb(0.3);
                               }};

    // The win celebrations.
    r[sounds::kCelebration] = {"celebration", 3.2, 0.7, [](Fx& f) {
                                   Fanfare(f, 0.0,
                                           {{67, 0.5}, {67, 0.5}, {67, 0.5}, {72, 1.5}, {76, 0.5}, {79, 2}},
                                           0.17, I::Brass, {60, 64, 67, 72}, true);
                                   f.Reverb(0.3, 0.6);
                               }};
    r[sounds::kCelebrationWithName] = {
        "celebration with a name", 3.2, 0.7, [](Fx& f) {
            f.Run(I::Marimba, {72, 74, 76, 77, 79, 81, 83, 84}, 0.0, 0.07, 0.8, 0.1);
            // The scale's eight notes end their entries at 0.49 seconds, so the chord and the
            // crash at 0.6 land as its goal.
            f.Chord(I::Brass, {60, 64, 67, 72}, 0.6, 0.8, 1.2);
            f.Hit(Drum::Crash, 0.6, 0.6);
            Sparkle(f, 0.7, 1.4, 12, 84, 0.6);
            f.Reverb(0.3);
        }};
    r[sounds::kRocketLaunch] = {"rocket launch", 2.6, 0.65, [](Fx& f) {
                                    Whoosh(f, 0.0, 0.9, 400, 5200, 0.8, -0.3);
                                    Explosion(f, 0.85, 0.3, 0.7);
                                    Sparkle(f, 0.95, 1.2, 20, 84, 0.8);
                                    f.Reverb(0.35, 0.6);
                                }};
    r[sounds::kCelebrationDrumRoll] = {
        "celebration with a drum roll", 3.6, 0.7, [](Fx& f) {
            // The strokes grow from 0.15 to about 0.73 and the last falls at 1.155 seconds,
            // leading straight into the fanfare at 1.2. Changing the count or the 33 ms step means
            // moving the fanfare too.
            for (int i = 0; i < 36; ++i) f.Hit(Drum::Snare, 0.15 + 0.6 * i / 36.0, i * 0.033, 0.1);
            Fanfare(f, 1.2, {{72, 1}, {76, 1}, {79, 2}}, 0.16, I::Brass, {60, 64, 67, 72}, true);
            f.Reverb(0.3);
        }};
    r[sounds::kCelebrationShimmer] = {"celebration shimmer", 2.8, 0.6, [](Fx& f) {
                                          Sparkle(f, 0.0, 1.8, 24, 79);
                                          f.Chord(I::Pad, {60, 64, 67, 72}, 0.0, 0.6, 1.6);
                                          f.Reverb(0.4, 0.7);
                                      }};
    r[sounds::kPanelDrumRoll] = {"panel drum roll", 4.0, 0.6, [](Fx& f) {
                                     for (int i = 0; i < 110; ++i)
                                         f.Hit(Drum::Snare, 0.2 + 0.3 * i / 110.0, i * 0.034, 0.1);
                                 }};
    r[sounds::kPanelCymbalSwell] = {"panel cymbal swell", 3.0, 0.55, [](Fx& f) {
                                        // The hiss grows for 2.2 seconds and has no hold, so its
                                        // peak meets the crash below at exactly that time.
                                        f.NoiseBand(0.0, 2.6, 0.0, 0.8, Const(7000), 0.7,
                                                    Swell(2.2, 0.0, 0.4));
                                        f.Hit(Drum::Crash, 0.7, 2.2);
                                    }};
    r[sounds::kPanelRoll] = {"panel roll", 2.5, 0.55, [](Fx& f) {
                                 for (int i = 0; i < 60; ++i)
                                     f.Hit(Drum::Snare, 0.25 + 0.2 * i / 60.0, i * 0.035, -0.1);
                             }};
    r[sounds::kPanelHit] = {"panel hit", 1.2, 0.65, [](Fx& f) {
                                f.Chord(I::Brass, {60, 64, 67}, 0.0, 0.9, 0.3);
                                f.Hit(Drum::Crash, 0.6, 0.0);
                                f.Reverb(0.25);
                            }};
    r[sounds::kPanelFinale] = {"panel finale", 3.0, 0.7, [](Fx& f) {
                                   Fanfare(f, 0.0, {{72, 0.5}, {72, 0.5}, {76, 1}, {79, 2}}, 0.16, I::Brass,
                                           {60, 64, 67, 72, 76}, true);
                                   f.Reverb(0.3);
                               }};
    r[sounds::kRocketRising] = {"rocket rising", 1.6, 0.6, [](Fx& f) {
                                    Whoosh(f, 0.0, 1.4, 300, 6000, 0.9);
                                    f.Tone(0.0, 1.4, 0.0, 0.2, Glide(200, 1600, 1.3), Swell(0.3, 0.8, 0.3),
                                           0.3);
                                }};
    r[sounds::kTwinkling] = {"twinkling", 1.4, 0.5, [](Fx& f) {
                                 Sparkle(f, 0.0, 1.0, 12, 91);
                                 f.Reverb(0.3, 0.6);
                             }};
    r[sounds::kFireworkBurst] = {"firework burst", 2.4, 0.65, [](Fx& f) {
                                     Explosion(f, 0.0, 0.4);
                                     for (int i = 0; i < 40; ++i)
                                         f.NoiseBand(0.3 + f.rng.Range(0, 1.4), 0.02, f.rng.Range(-0.9, 0.9),
                                                     0.35, Const(f.rng.Range(3000, 8000)), 3.0,
                                                     Env(0.0005, 0.01));
                                     f.Reverb(0.3, 0.8);
                                 }};
    r[sounds::kJauntyWalk] = {"a jaunty walk", 3.4, 0.6, [](Fx& f) {
                                  double melody[12] = {72, 76, 79, 76, 77, 74, 71, 74, 72, 76, 79, 84};
                                  for (int i = 0; i < 12; ++i) {
                                      f.Note(I::Flute, melody[i], 0.7, 0.2, i * 0.24);
                                      f.Hit(i % 2 ? Drum::Woodblock : Drum::Claves, 0.4, i * 0.24,
                                            i % 2 ? 0.3 : -0.3);
                                  }
                                  // One bass note to every two melody notes, 0.48 seconds against
                                  // 0.24, so the two loops must keep this ratio.
                                  for (int i = 0; i < 6; ++i)
                                      f.Note(I::Pizzicato, i % 2 ? 55 : 48, 0.8, 0.2, i * 0.48);
                                  f.Reverb(0.2);
                              }};
    r[sounds::kPiecesFlyTogether] = {"pieces fly together", 1.8, 0.6, [](Fx& f) {
                                         // Three overlapping whooshes from the left, the right and
                                         // the centre, each rising, as if the pieces came from all
                                         // round.
                                         Whoosh(f, 0.0, 0.9, 400, 3500, 0.7, -0.6);
                                         Whoosh(f, 0.2, 0.9, 500, 3800, 0.7, 0.6);
                                         Whoosh(f, 0.4, 0.9, 350, 3000, 0.7, 0.0);
                                     }};
    r[sounds::kPiecesJoin] = {"pieces join", 1.6, 0.65, [](Fx& f) {
                                  Knock(f, 0.0);
                                  f.Chord(I::Bells, {72, 79, 84}, 0.05, 0.7, 0.8);
                                  Sparkle(f, 0.2, 0.8, 8, 88, 0.6);
                                  f.Reverb(0.35);
                              }};
    r[sounds::kLayersFirst] = {"layers: first", 1.2, 0.55, [](Fx& f) {
                                   Whoosh(f, 0.0, 0.5, 500, 2500, 0.5);
                                   // The three layer sounds play 67, 72 and 76 in turn, and the
                                   // sound for all of them opens with these same notes and 79 on
                                   // top. Change them together or the last will no longer gather
                                   // up the others.
                                   f.Note(I::Bells, 67, 0.7, 0.6, 0.2);
                                   f.Reverb(0.3);
                               }};
    r[sounds::kLayersSecond] = {"layers: second", 1.2, 0.55, [](Fx& f) {
                                    Whoosh(f, 0.0, 0.5, 600, 3000, 0.5);
                                    f.Note(I::Bells, 72, 0.7, 0.6, 0.2);
                                    f.Reverb(0.3);
                                }};
    r[sounds::kLayersThird] = {"layers: third", 1.2, 0.55, [](Fx& f) {
                                   Whoosh(f, 0.0, 0.5, 700, 3500, 0.5);
                                   f.Note(I::Bells, 76, 0.7, 0.6, 0.2);
                                   f.Reverb(0.3);
                               }};
    r[sounds::kLayersAll] = {"layers: all", 2.6, 0.65, [](Fx& f) {
                                 f.Chord(I::Bells, {67, 72, 76, 79}, 0.0, 0.8, 1.2);
                                 f.Chord(I::Strings, {55, 60, 64, 67}, 0.0, 0.6, 1.6);
                                 Sparkle(f, 0.3, 1.2, 12, 84, 0.6);
                                 f.Reverb(0.35, 0.7);
                             }};
    r[sounds::kTwoFiguresStart] = {"two figures: start", 1.6, 0.6, [](Fx& f) {
                                       f.Run(I::Clav, {60, 64, 67, 72, 67, 72}, 0.0, 0.12, 0.8, 0.1);
                                       f.Note(I::FingerBass, 36, 0.8, 0.5, 0.0);
                                       // At 0.36 seconds, so that the second bass note falls on
                                       // the run's fourth note, three steps of 0.12 in.
                                       f.Note(I::FingerBass, 43, 0.8, 0.5, 0.36);
                                   }};
    r[sounds::kTwoFiguresBonk] = {"two figures: bonk", 0.6, 0.55, [](Fx& f) {
                                      Knock(f, 0.0);
                                      Boing(f, 0.02, 300, 0.4, 0.6);
                                  }};
    r[sounds::kTwoFiguresBonkHigher] = {"two figures: bonk higher", 0.6, 0.55, [](Fx& f) {
                                            Knock(f, 0.0);
                                            // The three bonks differ in this pitch alone: 300, 400
                                            // and 530 Hz, rising by about a third each time.
                                            Boing(f, 0.02, 400, 0.4, 0.6);
                                        }};
    r[sounds::kTwoFiguresBonkHighest] = {"two figures: bonk highest", 0.6, 0.55, [](Fx& f) {
                                             Knock(f, 0.0);
                                             Boing(f, 0.02, 530, 0.4, 0.6);
                                         }};
    r[sounds::kTwoFiguresTaDa] = {"two figures: ta-da", 1.8, 0.65, [](Fx& f) {
                                      f.Tone(0.0, 0.5, 0.0, 0.4, Glide(500, 1500, 0.45),
                                             Swell(0.05, 0.35, 0.1));
                                      f.Chord(I::Brass, {60, 64, 67, 72}, 0.5, 0.9, 0.9);
                                      f.Hit(Drum::Crash, 0.6, 0.5);
                                      f.Reverb(0.25);
                                  }};
    r[sounds::kLayeredScene] = {"layered scene", 1.4, 0.6, [](Fx& f) {
                                    f.Chord(I::Brass, {62, 66, 69}, 0.0, 0.8, 0.25);
                                    f.Chord(I::Brass, {67, 71, 74}, 0.3, 0.9, 0.7);
                                    f.Reverb(0.25);
                                }};
    r[sounds::kBlinking] = {"blinking", 1.0, 0.5, [](Fx& f) {
                                for (int i = 0; i < 4; ++i)
                                    f.Note(I::Celesta, i % 2 ? 91 : 88, 0.6, 0.1, i * 0.15);
                                f.Reverb(0.3);
                            }};
    r[sounds::kPop] = {"pop", 0.5, 0.55, [](Fx& f) {
                           Bubble(f, 0.0, 500);
                           Click(f, 0.0, 1500, 0.6);
                       }};
    r[sounds::kFadeIn] = {"fade in", 2.0, 0.5, [](Fx& f) {
                              f.Chord(I::Pad, {60, 67, 72, 76}, 0.0, 0.7, 1.6);
                              f.Reverb(0.4, 0.8);
                          }};
    r[sounds::kHarpSweep] = {
        "harp sweep", 1.8, 0.6, [](Fx& f) {
            f.Run(I::Harp, {60, 62, 64, 67, 69, 72, 74, 76, 79, 81, 84}, 0.0, 0.045, 0.7, 0.8, -0.6, 0.6);
            f.Reverb(0.35);
        }};
    r[sounds::kMagicShimmer] = {"magic shimmer", 1.8, 0.55, [](Fx& f) {
                                    f.NoiseBand(0.0, 1.2, 0.0, 0.4, Glide(3000, 9000, 1.0), 3.0,
                                                Swell(0.3, 0.5, 0.4));
                                    Sparkle(f, 0.1, 1.1, 16, 86);
                                    f.Reverb(0.4, 0.8);
                                }};
    r[sounds::kSceneEnds] = {"scene ends", 2.4, 0.6, [](Fx& f) {
                                 Sparkle(f, 0.0, 0.6, 8, 88, 0.6);
                                 f.Chord(I::Vibes, {65, 69, 72, 76}, 0.3, 0.7, 1.5);
                                 f.Reverb(0.4, 0.7);
                             }};
    r[sounds::kConfetti] = {"confetti", 3.0, 0.65, [](Fx& f) {
                                f.Tone(
                                    0.0, 0.7, 0.0, 0.35,
                                    [](double t) { return 520 + 30 * std::sin(kTwoPi * 28 * t); },
                                    Swell(0.02, 0.5, 0.15), 0.8);
                                for (int i = 0; i < 50; ++i)
                                    f.NoiseBand(0.3 + f.rng.Range(0, 2.0), 0.03, f.rng.Range(-0.9, 0.9), 0.25,
                                                Const(f.rng.Range(2500, 7000)), 2.0, Env(0.001, 0.02));
                                f.Run(I::Marimba, {72, 76, 79, 84, 79, 84, 88}, 0.6, 0.12, 0.7, 0.15);
                                f.Reverb(0.25);
                            }};

    // Reactions to a character: pies, gloves and shocks.
    for (int i = 0; i < sounds::kPieInTheFaceCount; ++i)
        r[sounds::kPieInTheFace + i] = {
            "pie in the face", 0.8, 0.65, [i](Fx& f) {
                f.Tone(0.0, 0.15, 0.0, 0.8, Glide(140, 70, 0.1), Env(0.002, 0.1));
                // The index raises only where the splat's noise starts, by 300 Hz a step, so the
                // variants differ but stay one family.
                f.NoiseBand(0.0, 0.5, 0.0, 1.2, Glide(1800 + 300 * i, 300, 0.35), 1.2, Env(0.003, 0.3));
                f.NoiseBand(0.15, 0.3, 0.2, 0.4, Glide(900, 2500, 0.2), 4.0, Env(0.02, 0.15));
            }};
    for (int i = 0; i < sounds::kBoxingGloveCount; ++i)
        r[sounds::kBoxingGlove + i] = {
            "boxing glove", 0.6, 0.7, [i](Fx& f) {
                // The start pitch drops by 10 Hz for each variant and must stay above zero for
                // Glide, which limits how many variants this formula can serve.
                f.Tone(0.0, 0.25, 0.0, 1.0, Glide(160 - 10 * i, 50, 0.12), Env(0.001, 0.15));
                f.NoiseBand(0.0, 0.12, 0.0, 1.0, Const(1200 + 250 * i), 1.0, Env(0.0005, 0.05));
                // Only the odd-numbered variants get the spring.
                if (i % 2) Boing(f, 0.08, 250 + 40 * i, 0.3, 0.3);
            }};
    for (int i = 0; i < sounds::kElectricShockCount; ++i)
        r[sounds::kElectricShock + i] = {
            "electric shock", 1.2, 0.6, [i](Fx& f) {
                Osc buzz;
                // Takes its seed from the effect, then draws from its own generator, so the many
                // draws for the crackle leave f.rng untouched.
                Noise crackle(f.Seed());
                double base = 90.0 + 30.0 * i;
                f.Add(0.0, 1.0, 0.0, 0.5, [&](double t) {
                    double b = buzz.Saw(base * (1.0 + 0.05 * std::sin(kTwoPi * 30 * t)));
                    // About one sample in fifty comes through at full strength and the others at a
                    // tenth, which turns even hiss into irregular snapping.
                    double c = crackle.White() * (crackle.rng.Chance(0.02) ? 1.0 : 0.1);
                    return (b * 0.6 + c) * Swell(0.01, 0.7, 0.25)(t);
                });
                f.Tone(
                    0.0, 0.9, 0.0, 0.15, [](double t) { return 3000 + 400 * std::sin(kTwoPi * 7 * t); },
                    Swell(0.01, 0.6, 0.2));
            }};

    // Rewards decorations.
    for (int i = 0; i < sounds::kChimeCount; ++i) {
        // The length comes from the count. Lowering the count below six stops the build, but
        // raising it compiles and leaves the new roots at 0, which would be far too low a note.
        // Being static, the table can be used in the lambda without a capture.
        static const double roots[sounds::kChimeCount] = {84, 86, 88, 91, 93, 96};
        r[sounds::kChime + i] = {"chime", 2.2, 0.45, [i](Fx& f) {
                                     // Steps of a major chord, added to an octave below the root.
                                     // For the first chime, with root 84, the notes can be 72, 76,
                                     // 79 and 84.
                                     static const int steps[4] = {0, 4, 7, 12};
                                     for (int k = 0; k < 5; ++k)
                                         f.Note(I::Bells, roots[i] - 12 + steps[f.rng.Below(4)],
                                                f.rng.Range(0.4, 0.8), 1.0, k * f.rng.Range(0.08, 0.2),
                                                f.rng.Range(-0.6, 0.6));
                                     f.Reverb(0.4, 0.7);
                                 }};
    }
    for (int i = 0; i < sounds::kBirdCount; ++i)
        r[sounds::kBird + i] = {"bird", 0.9, 0.45, [i](Fx& f) {
                                    // Bird i gives i + 2 chirps, sits further to one side and
                                    // starts 400 Hz higher than the one before. Within a bird,
                                    // each chirp ends 300 Hz above the last.
                                    for (int k = 0; k < 2 + i; ++k)
                                        f.Tone(k * 0.14, 0.1, 0.2 * i, 0.5,
                                               Glide(2600 + 400 * i, 3800 + 300 * k, 0.08),
                                               Swell(0.01, 0.06, 0.03));
                                    f.Reverb(0.2);
                                }};
    r[sounds::kSwitchedOn] = {"switched on", 0.6, 0.45, [](Fx& f) {
                                  Click(f, 0.0, 2000);
                                  f.Tone(0.03, 0.5, 0.0, 0.15, Const(120), Swell(0.2, 0.1, 0.2), 0.4);
                              }};
    r[sounds::kSwitchedOff] = {"switched off", 0.4, 0.45, [](Fx& f) { Click(f, 0.0, 1600); }};
    r[sounds::kTurnedANotch] = {"turned a notch", 0.3, 0.45, [](Fx& f) {
                                    Click(f, 0.0, 1100);
                                    Click(f, 0.06, 1400, 0.6);
                                }};
    r[sounds::kMachineRunning] = {"machine running", 3.0, 0.45, [](Fx& f) {
                                      Osc motor;
                                      f.Add(0.0, 2.9, 0.0, 0.35, [&](double t) {
                                          // Runs up from 60 to 120 Hz in 0.6 seconds and then
                                          // holds. The stopping sound starts from the same 120 Hz,
                                          // so the two should be changed together.
                                          double hz = 60 + 60 * std::min(1.0, t / 0.6);
                                          return motor.Saw(hz) * Swell(0.3, 2.3, 0.3)(t) *
                                                 (0.8 + 0.2 * std::sin(kTwoPi * 11 * t));
                                      });
                                      f.NoiseBand(0.0, 2.9, 0.0, 0.2, Const(900), 1.0, Swell(0.4, 2.1, 0.4));
                                  }};
    r[sounds::kMachineStops] = {"machine stops", 1.2, 0.45, [](Fx& f) {
                                    Osc motor;
                                    f.Add(0.0, 1.1, 0.0, 0.35, [&](double t) {
                                        // The pitch falls to 0.3 of itself each second, so the
                                        // motor is at 36 Hz after one, fading as it slows.
                                        return motor.Saw(120 * std::pow(0.3, t)) * Decay(t, 1.0);
                                    });
                                    Click(f, 0.0, 1500, 0.6);
                                }};
    r[sounds::kBobbing] = {"bobbing", 1.2, 0.55, [](Fx& f) { Boing(f, 0.0, 220, 1.1); }};
    r[sounds::kMusicBox] = {"music box", 3.4, 0.45, [](Fx& f) {
                                double tune[12] = {79, 76, 72, 76, 79, 84, 83, 79, 81, 77, 74, 72};
                                for (int i = 0; i < 12; ++i)
                                    f.Note(I::Celesta, tune[i], 0.7, 0.25, i * 0.26, 0.1);
                                f.Reverb(0.25);
                            }};
    r[sounds::kLampLit] = {"lamp lit", 1.0, 0.45, [](Fx& f) {
                               Click(f, 0.0, 1800);
                               // Two notes rising for the lamp lit, and the same two falling when
                               // it goes out.
                               f.Run(I::Celesta, {79, 86}, 0.05, 0.08, 0.5, 0.4);
                               f.Reverb(0.25);
                           }};
    r[sounds::kLampGoingOut] = {"lamp going out", 1.0, 0.45, [](Fx& f) {
                                    Click(f, 0.0, 1400);
                                    f.Run(I::Celesta, {86, 79}, 0.05, 0.08, 0.5, 0.4);
                                    f.Reverb(0.25);
                                }};
    r[sounds::kDialTurned] = {"dial turned", 0.3, 0.45, [](Fx& f) {
                                  Click(f, 0.0, 800);
                                  f.Note(I::Marimba, 88, 0.4, 0.06, 0.01);
                              }};
    r[sounds::kSplash] = {"splash", 0.7, 0.45, [](Fx& f) {
                              f.NoiseBand(0.0, 0.4, 0.0, 0.7, Glide(3000, 700, 0.3), 1.0, Env(0.005, 0.3));
                              for (int k = 0; k < 4; ++k) Bubble(f, 0.1 + k * 0.08, 350 + 80 * k, 0.5);
                          }};
    r[sounds::kCuckoo] = {"cuckoo", 0.8, 0.4, [](Fx& f) {
                              // The cuckoo's falling third, with the second note held longer.
                              f.Note(I::Flute, 76, 0.8, 0.2, 0.0);
                              f.Note(I::Flute, 72, 0.8, 0.35, 0.26);
                              f.Reverb(0.2);
                          }};
    for (int i = 0; i < sounds::kBuildingUpCount; ++i)
        r[sounds::kBuildingUp + i] = {"building up", 0.8, 0.5, [i](Fx& f) {
                                          // Indexed directly by the variant, so
                                          // sounds::kBuildingUpCount must not go above three
                                          // without more notes here.
                                          static const double notes[3] = {72, 76, 79};
                                          f.Note(I::Marimba, notes[i], 0.8, 0.2, 0.0);
                                          f.Note(I::Marimba, notes[i] + 12, 0.4, 0.2, 0.06);
                                          f.Reverb(0.2);
                                      }};
    for (int i = 0; i < sounds::kPlinkCount; ++i)
        r[sounds::kPlink + i] = {"plink", 0.8, 0.5, [i](Fx& f) {
                                     // One note for each variant, so sounds::kPlinkCount must not
                                     // go above the four listed.
                                     static const double notes[4] = {74, 78, 81, 86};
                                     f.Note(I::Koto, notes[i], 0.8, 0.3, 0.0);
                                     f.Reverb(0.25);
                                 }};
    for (int i = 0; i < sounds::kGlassCount; ++i)
        r[sounds::kGlass + i] = {
            "glass", 0.9, 0.45, [i](Fx& f) {
                // A factor of 1.26 is close to four semitones, so the glasses climb by major
                // thirds: 1400, 1764 and about 2223 Hz for the first three.
                double hz = 1400 * std::pow(1.26, i);
                f.Add(0.0, 0.8, 0.0, 0.4, [hz](double t) {
                    return (std::sin(kTwoPi * hz * t) + 0.3 * std::sin(kTwoPi * hz * 2.76 * t)) *
                           Decay(t, 0.7);
                });
                f.Reverb(0.2);
            }};
    r[sounds::kGlassFull] = {"full", 0.7, 0.5, [](Fx& f) {
                                 Bubble(f, 0.0, 250);
                                 Boing(f, 0.05, 330, 0.5, 0.4);
                             }};

    // Old Maid: the animals, the troll and the change into it.
    for (int rank = 1; rank <= 10; ++rank)
        r[sounds::kAnimal + rank] = {"animal", rank == 9 ? 2.0 : 1.5, 0.55,
                                     [rank](Fx& f) { Animal(f, rank); }};
    r[sounds::kTrollLaughs] = {"troll laughs", 1.6, 0.6, [](Fx& f) {
                                   for (int i = 0; i < 3; ++i)
                                       f.Voice(i * 0.3, 0.22, 0.0, 0.9, Glide(120 - 8 * i, 95 - 8 * i, 0.2),
                                               Env(0.01, 0.18), kO, kO, 0.75, 0.25);
                                   f.Reverb(0.2);
                               }};
    r[sounds::kTrollChuckles] = {"troll chuckles", 1.4, 0.6, [](Fx& f) {
                                     for (int i = 0; i < 4; ++i)
                                         f.Voice(i * 0.18, 0.14, 0.0, 0.9, Glide(150 + 10 * i, 120, 0.12),
                                                 Env(0.005, 0.12), kE, kA, 0.8, 0.35);
                                     f.Reverb(0.2);
                                 }};
    r[sounds::kPuffOfSmoke] = {"puff of smoke", 1.6, 0.6, [](Fx& f) {
                                   Whoosh(f, 0.0, 0.8, 200, 2500, 0.9);
                                   f.Tone(0.0, 1.0, 0.0, 0.4, Glide(60, 120, 0.8), Swell(0.1, 0.5, 0.4), 0.5);
                                   Sparkle(f, 0.4, 0.8, 8, 80, 0.5);
                                   f.Reverb(0.35, 0.7);
                               }};
    r[sounds::kTrollAppears] = {"troll appears", 1.2, 0.6, [](Fx& f) {
                                    Bubble(f, 0.0, 200);
                                    f.Note(I::Brass, 41, 0.8, 0.5, 0.05);
                                    f.Note(I::Brass, 36, 0.8, 0.6, 0.4);
                                    f.Reverb(0.2);
                                }};

    // Game moments.
    r[sounds::kExcuse] = {"the excuse", 1.0, 0.4, [](Fx& f) {
                              f.Tone(0.0, 0.5, 0.0, 0.5, Glide(600, 1600, 0.45), Swell(0.03, 0.35, 0.1));
                              f.Tone(0.5, 0.4, 0.0, 0.5, Glide(1500, 700, 0.35), Swell(0.03, 0.25, 0.1));
                          }};
    r[sounds::kPetit] = {"the petit", 0.8, 0.5, [](Fx& f) {
                             f.Note(I::Bells, 91, 0.7, 0.5, 0.0);
                             f.Reverb(0.25);
                         }};
    r[sounds::kTrump21] = {"trump 21", 2.6, 0.65, [](Fx& f) {
                               // Two deep bells a fifth apart and 10 ms after each other, ringing
                               // for 2 seconds. The recipe is long to let them and the large
                               // reverb die away.
                               f.Note(I::Bells, 48, 1.0, 2.0, 0.0);
                               f.Note(I::Bells, 55, 0.6, 2.0, 0.01);
                               f.Hit(Drum::Timpani, 0.7, 0.0);
                               f.Reverb(0.4, 0.8);
                           }};
    r[sounds::kKingShown] = {"a king", 1.4, 0.6, [](Fx& f) {
                                 f.Run(I::Brass, {67, 72, 76}, 0.0, 0.12, 0.8, 0.1);
                                 // At 0.36, three steps of 0.12, so it arrives as the run's fourth
                                 // note, but louder and held.
                                 f.Note(I::Brass, 79, 0.9, 0.6, 0.36);
                                 f.Reverb(0.25);
                             }};
    r[sounds::kPayoffMatched] = {"payoff matched", 0.9, 0.5, [](Fx& f) {
                                     f.Run(I::Vibes, {76, 81, 84}, 0.0, 0.07, 0.8, 0.4);
                                     f.Reverb(0.25);
                                 }};
    r[sounds::kThreeAces] = {"three aces", 1.6, 0.6, [](Fx& f) {
                                 f.Run(I::Bells, {72, 76, 79}, 0.0, 0.22, 0.8, 0.8);
                                 // The three bells, one for each ace, are 0.22 seconds apart, and
                                 // the chord comes at 0.66, where a fourth would have been.
                                 f.Chord(I::Brass, {60, 64, 67, 72}, 0.66, 0.7, 0.6);
                                 f.Reverb(0.3);
                             }};
    r[sounds::kBottleUncorked] = {"bottle uncorked", 1.0, 0.55, [](Fx& f) {
                                      f.Tone(0.0, 0.1, 0.0, 0.8, Glide(900, 350, 0.06), Env(0.001, 0.06));
                                      f.NoiseBand(0.05, 0.7, 0.0, 0.35, Const(6000), 0.8, Env(0.01, 0.6));
                                  }};
    r[sounds::kBottleBubbling] = {"bottle bubbling", 1.2, 0.55, [](Fx& f) {
                                      for (int k = 0; k < 9; ++k)
                                          Bubble(f, k * 0.11 + f.rng.Range(0, 0.03), f.rng.Range(180, 320),
                                                 0.7);
                                  }};
    r[sounds::kMatchOver] = {"match over", 2.0, 0.6, [](Fx& f) {
                                 f.Run(I::Marimba, {72, 76, 79, 84}, 0.0, 0.09, 0.8, 0.2);
                                 f.Chord(I::Vibes, {72, 76, 79, 84}, 0.36, 0.7, 1.0);
                                 Sparkle(f, 0.4, 0.8, 8, 88, 0.5);
                                 f.Reverb(0.3);
                             }};
    r[sounds::kAnnouncement] = {"an announcement", 1.4, 0.6, [](Fx& f) {
                                    f.Run(I::Brass, {67, 72}, 0.0, 0.15, 0.8, 0.12);
                                    f.Note(I::Brass, 79, 0.9, 0.6, 0.3);
                                    f.Hit(Drum::Snare, 0.5, 0.3);
                                    f.Reverb(0.25);
                                }};
    r[sounds::kConceded] = {"conceded", 1.4, 0.55, [](Fx& f) {
                                f.Note(I::MutedBrass, 58, 0.8, 0.35, 0.0);
                                f.Note(I::MutedBrass, 53, 0.8, 0.7, 0.4);
                            }};
    r[sounds::kCleanSweep] = {
        "clean sweep", 2.2, 0.7, [](Fx& f) {
            for (int i = 0; i < 8; ++i) f.Hit(Drum::Snare, 0.3 + 0.05 * i, i * 0.06);
            // The eight-stroke roll has its last stroke at 0.42 seconds, so the fanfare at 0.5
            // follows it almost in time.
            Fanfare(f, 0.5, {{72, 1}, {77, 1}, {81, 2}}, 0.15, I::Brass, {65, 69, 72, 77}, true);
            f.Reverb(0.3);
        }};

    // The main menu's buttons: a press and a rollover sound for each design.
    for (int n = 0; n < sounds::kMenuDesigns; ++n) {
        // One note for each design, shared by its press and its rollover, which plays it an octave
        // higher. As with the chimes, a larger count would compile and leave the new notes at 0.
        static const double kDesignNotes[sounds::kMenuDesigns] = {72, 74, 76, 79, 81, 84, 86, 88};
        // Both series step by two, which lets press and rollover numbers alternate. Their first
        // numbers must be chosen so that the two never meet.
        r[sounds::kMenuPress + 2 * n] = {"menu press", 0.3, 0.45, [n](Fx& f) {
                                             Click(f, 0.0, 700 + 60 * n, 0.7);
                                             f.Note(I::Marimba, kDesignNotes[n], 0.7, 0.1, 0.0);
                                             f.Note(I::Marimba, kDesignNotes[n] + 7, 0.4, 0.1, 0.05);
                                         }};
        r[sounds::kMenuRollover + 2 * n] = {"menu rollover", 0.35, 0.3, [n](Fx& f) {
                                                f.Note(I::Celesta, kDesignNotes[n] + 12, 0.5, 0.12, 0.0);
                                                f.NoiseBand(0.0, 0.12, 0.0, 0.2, Glide(3000, 6000, 0.1), 2.0,
                                                            Env(0.01, 0.08));
                                            }};
    }
    return r;
}

const std::map<int, Recipe>& Recipes() {
    // Built on the first call and kept until the program ends, so references into it stay valid.
    // C++ guarantees that this setup runs once, even if several threads arrive together.
    static const std::map<int, Recipe> recipes = BuildRecipes();
    return recipes;
}

}  // namespace

std::vector<EffectInfo> ListEffects() {
    std::vector<EffectInfo> list;
    // The map is sorted by key, so the list comes out in rising order of effect number.
    for (const auto& [number, recipe] : Recipes()) list.push_back({number, recipe.name});
    return list;
}

// Returns false for a number with no recipe and leaves out untouched. On success, whatever out
// held before is replaced.
bool RenderEffect(int number, Mix& out) {
    auto it = Recipes().find(number);
    if (it == Recipes().end()) return false;
    const Recipe& recipe = it->second;
    // The effect's own number is the seed, so rendering it again repeats the same random choices,
    // while different effects get different ones.
    Fx fx(recipe.seconds, static_cast<uint64_t>(number));
    recipe.make(fx);
    // A short fade keeps the end click-free however the recipe ends.
    const size_t keep = static_cast<size_t>(recipe.seconds * kRate);
    // Only ever shortens the mix. One that is already at or below the recipe's length is left as
    // it is.
    if (fx.mix.Size() > keep) fx.mix.Resize(keep);
    // The fade covers a twentieth of a second, or the whole mix if that is shorter. An empty mix
    // gives 0 and the loop is skipped.
    const size_t fade = std::min<size_t>(fx.mix.Size(), kRate / 20);
    for (size_t i = 0; i < fade; ++i) {
        double g = static_cast<double>(i) / fade;
        // Walks backwards from the last sample, which gets a gain of exactly 0, and the gain grows
        // towards 1 further in. With a fade of 2000 samples, the one 1000 before the last is
        // halved.
        size_t at = fx.mix.Size() - 1 - i;
        fx.mix.left[at] = static_cast<float>(fx.mix.left[at] * g);
        fx.mix.right[at] = static_cast<float>(fx.mix.right[at] * g);
    }
    // Comes after the cut and the fade, so the level is set from the sound that is actually kept
    // and not from a peak in the part thrown away.
    Master(fx.mix, recipe.ceiling, 0.0);
    // Moved, not copied, since fx is about to be destroyed. Nothing may read fx.mix after this
    // line.
    out = std::move(fx.mix);
    return true;
}

}  // namespace synth
