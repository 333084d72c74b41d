/*
 * Turns a style (tempo, key, chord lists, instruments and patterns) into a piece of music, as
 * audio or as text. A table gives each piece number its style, variant and whether it loops, and
 * the public functions search that table. The composer first lays the chords out in time, then
 * writes tune, bass, accompaniment and drums as timed events, and only then renders them through
 * the synthesiser, reverb and mastering. The composing steps share one seeded random generator, so
 * an extra draw in an early step changes what the later ones produce.
 */
#include "tools/soundsynth/music.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "kivlib/musicnumbers.h"

namespace synth {

namespace {

using I = Instrument;

// Picks the drum patterns in ComposeDrums. A new value needs a case there, and a place in the kit
// test as well if it should get fills and crashes.
enum class Groove {
    None,
    SoftPop,
    Rock,
    Bossa,
    Swing,
    Brush,
    Shuffle,
    Electronic,
    Funk,
    HipHop,
    Waltz,
    Spy,
    Tribal,
    Shaker
};
// The figure ComposeBass repeats in each chord slot, fitted to that slot's root, third and fifth.
enum class BassLine { None, Root, RootFifth, Walking, Octaves, Bossa, Pedal, Funk, Arp, Waltz };
// The figure ComposeComp repeats in each chord slot. None silences only this part: the chord is
// still voiced, because the pad borrows its notes.
enum class Comp {
    None,
    Pad,
    Block,
    Arpeggio,
    Bossa,
    Charleston,
    Stabs,
    Waltz,
    Strum,
    Broken,
    Offbeat,
    Ostinato
};
// A background of noise laid under the whole piece. It joins after the reverb has been mixed in,
// so it stays dry.
enum class Ambience { None, Rain, Waves, Space, Wind };

// Everything that tells one piece from another. A style sets only what differs from these
// defaults, so changing a default changes each style that does not set that field.
struct Style {
    // Quarter notes a minute; 100 gives a beat of 0.6 seconds.
    double tempo = 100;
    // Must be 3 or 4: the melody has rhythm tables for three beats and uses the four-beat ones for
    // anything else.
    int beats = 4;
    // With 0.33 an off-beat falls at 1.33 eighths, about two thirds through the beat, which is the
    // triplet feel of jazz.
    double swing = 0.0;  // share of an eighth the off-beats are late by
    int key = 60;        // the tonic, any octave
    bool minor = false;
    std::vector<int> scale;         // explicit scale (semitones); empty: major or natural minor
    // The first list must not be empty, since bars index it modulo its size. An empty second list
    // makes every section use the first.
    std::vector<std::string> a, b;  // one chord per bar; "X|Y" splits a bar
    Instrument lead = I::Piano;
    // Lowest MIDI pitch of the tune. The range reaches 19 semitones above it, and B sections shift
    // the whole range up by 3.
    int leadLow = 67;
    // From 0 to 1, how busy the tune is. It shifts the odds in pickBar from long notes towards
    // eighths.
    double density = 0.5;
    bool counter = false;
    Instrument counterInstrument = I::Strings;
    Instrument comp = I::Piano;
    Comp compStyle = Comp::Block;
    // The MIDI pitch that Voicing keeps the average of a chord's notes close to.
    int compCentre = 60;
    Instrument bass = I::FingerBass;
    BassLine bassLine = BassLine::Root;
    bool pad = false;
    Instrument padInstrument = I::Pad;
    Groove groove = Groove::None;
    Ambience ambience = Ambience::None;
    // Level of the reverb return; Render multiplies it by 3 before mixing.
    double reverb = 0.25;
    double room = 0.5;
    double leadGain = 0.8, compGain = 0.45, bassGain = 0.7, drumGain = 0.5, padGain = 0.3;
    // A target, not the exact length: PlanHarmony fits whole sections to it. DescribeMusic and
    // RenderMusic overwrite it for each piece.
    double seconds = 40.0;
};

// The order of the tones matters. The bass and the melody's phrase endings take the second as the
// third and the bass takes the third as the fifth, so in a sus4 chord the "third" is the fourth, 5
// semitones up.
struct Chord {
    int root = 0;            // pitch class of the root, 0..11
    std::vector<int> tones;  // semitones above the root
};

// A chord symbol in roman numerals relative to the key: case gives major or minor, "b"/"#" move
// the degree, and a suffix adds sevenths and colours ("7", "maj7", "6", "9", "sus4", "sus2",
// "dim", "aug", "m7b5").
Chord ParseChord(const std::string& symbol, int key) {
    // Degrees count along the major scale even in a minor key, which is why the minor styles write
    // "bVI" and "bIII" for the chords of natural minor.
    static const std::map<std::string, int> kDegrees = {{"i", 0}, {"ii", 2}, {"iii", 4}, {"iv", 5},
                                                        {"v", 7}, {"vi", 9}, {"vii", 11}};
    size_t at = 0;
    int shift = 0;
    while (at < symbol.size() && (symbol[at] == 'b' || symbol[at] == '#'))
        shift += symbol[at++] == 'b' ? -1 : 1;
    // The numeral is the longest run of I, V, i and v; what is left is the suffix. "bVImaj7"
    // splits into one flat, "VI" and "maj7".
    size_t start = at;
    while (at < symbol.size() && std::string("IViv").find(symbol[at]) != std::string::npos) ++at;
    std::string numeral = symbol.substr(start, at - start);
    std::string suffix = symbol.substr(at);
    bool upper = !numeral.empty() && std::isupper(static_cast<unsigned char>(numeral[0]));
    std::string lower;
    for (char c : numeral) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto found = kDegrees.find(lower);
    // An unknown numeral falls back to the tonic instead of failing.
    int degree = found == kDegrees.end() ? 0 : found->second;
    Chord chord;
    // The second modulo keeps the result in 0..11 even if flats take the sum below zero. For
    // "bII7" in key 62: 62 + 2 - 1 = 63, which is pitch class 3, E flat.
    chord.root = ((key + degree + shift) % 12 + 12) % 12;
    chord.tones = upper ? std::vector<int>{0, 4, 7} : std::vector<int>{0, 3, 7};
    // Suffixes must match exactly; an unknown one leaves the plain triad. The first five add notes
    // to the major or minor triad, so "ii7" becomes 0, 3, 7, 10. From "sus4" on they replace the
    // triad, and the numeral's case no longer counts.
    if (suffix == "7") chord.tones.push_back(10);
    if (suffix == "maj7") chord.tones.push_back(11);
    if (suffix == "6") chord.tones.push_back(9);
    if (suffix == "9") chord.tones.insert(chord.tones.end(), {10, 14});
    if (suffix == "add9") chord.tones.push_back(14);
    if (suffix == "sus4") chord.tones = {0, 5, 7};
    if (suffix == "sus2") chord.tones = {0, 2, 7};
    if (suffix == "dim") chord.tones = {0, 3, 6};
    if (suffix == "dim7") chord.tones = {0, 3, 6, 9};
    if (suffix == "aug") chord.tones = {0, 4, 8};
    if (suffix == "m7b5") chord.tones = {0, 3, 6, 10};
    return chord;
}

// One note of a pitched part, timed from the start of the piece. It holds no sound yet; Render
// hands it to the part's instrument.
struct Event {
    double start;  // seconds
    double length;
    double midi;
    double velocity;
};

// One drum stroke. It has no length, because RenderDrum is given only the drum, the velocity and a
// seed.
struct Hit {
    double start;
    Drum drum;
    double velocity;
    double pan;
};

// The harmony of one stretch of time.
struct Slot {
    // Seconds from the start of the piece. Slots are stored in time order without gaps, and SlotAt
    // depends on that.
    double start;
    double length;
    Chord chord;
};

// Writes and renders one piece. Call Compose exactly once, then Render or Describe: the event
// lists are appended to and not cleared, so a second Compose would double every part.
class Composer {
public:
    Composer(const Style& style, uint64_t seed, bool loops) : m_style(style), m_rng(seed), m_loops(loops) {
        m_beat = 60.0 / style.tempo;
        m_bar = m_beat * style.beats;
        // The scale is kept as pitch classes, not pitches, so one set serves every octave. Key 62
        // with steps 0, 2, 3, 7, 8 gives 2, 4, 5, 9, 10.
        std::vector<int> intervals = style.scale;
        if (intervals.empty())
            intervals =
                style.minor ? std::vector<int>{0, 2, 3, 5, 7, 8, 10} : std::vector<int>{0, 2, 4, 5, 7, 9, 11};
        for (int i : intervals) m_scale.insert((style.key + i) % 12);
    }

    void Compose();
    void Render(Mix& out);
    // The tune and the chords as text, bar by bar, for reading a piece without hearing it.
    std::string Describe() const;

private:
    // Time of an eighth-note position within a bar, with the swing applied to the off-beats.
    double EighthTime(int bar, double eighth) const {
        // Only whole odd eighths move; positions between eighths stay where they are. At tempo 100
        // with swing 0.33, eighth 3 becomes 3.33 and falls 0.999 seconds into the bar instead of
        // 0.9.
        double whole = std::floor(eighth);
        double frac = eighth - whole;
        double swung = (static_cast<int>(whole) % 2 == 1 && frac == 0.0) ? whole + m_style.swing : eighth;
        return bar * m_bar + swung * m_beat / 2.0;
    }
    const Slot& SlotAt(double time) const;
    std::vector<int> PitchesFor(const Chord& chord, int low, int high, bool chordOnly) const;
    int Nearest(const std::vector<int>& pitches, double target) const;
    void PlanHarmony();
    void ComposeMelody();
    void ComposeBass();
    void ComposeComp();
    void ComposeDrums();
    void RenderAmbience(Mix& main, double length);
    std::vector<int> Voicing(const Chord& chord, int centre);

    Style m_style;
    // Shared by the composing steps and Render, so the order and number of draws are part of how a
    // piece sounds. A draw added in the melody also changes bass, chords and drums.
    Rng m_rng;
    bool m_loops;
    double m_beat = 0.5;
    double m_bar = 2.0;
    // Counts the bars of the sections only; the closing bar of a piece that does not loop comes on
    // top.
    int m_bars = 16;
    int m_sections = 2;
    int m_sectionBars = 8;
    std::set<int> m_scale;
    std::vector<Slot> m_slots;
    // One list for each pitched part, in seconds. The counter voice is derived from the finished
    // lead, the pad from the accompaniment's chords.
    std::vector<Event> m_lead, m_counter, m_bass, m_comp, m_pad;
    std::vector<Hit> m_hits;
    // The chord voiced last, so that the next one can be placed with little movement.
    std::vector<int> m_lastVoicing;
};

// The harmony must come first, because the other parts read the slots and the number of bars. The
// order of the rest decides which random numbers each part gets.
void Composer::Compose() {
    PlanHarmony();
    ComposeMelody();
    ComposeBass();
    ComposeComp();
    ComposeDrums();
}

// Fixes the number of bars and fills the slots that every other part reads. With four beats a bar,
// sections shrink to four bars below a tempo of about 87, where eight bars would last over 22
// seconds.
void Composer::PlanHarmony() {
    // Slow pieces use four-bar sections, so no piece runs much past its target length.
    m_sectionBars = 8 * m_bar > 22.0 ? 4 : 8;
    // At tempo 100 eight bars last 19.2 seconds; for a 40 second target 40 / 19.2 + 0.35 = 2.43
    // gives 2 sections, 38.4 seconds in all. The 0.35 means another section is added only when at
    // least 65% of it fits.
    double sectionSeconds = m_sectionBars * m_bar;
    // Rather a little short than long.
    m_sections = std::clamp(static_cast<int>(m_style.seconds / sectionSeconds + 0.35), 2, 6);
    m_bars = m_sections * m_sectionBars;
    // Sections alternate A and B, so a loop returns to A; each walks on through its chords.
    int barsOfA = 0, barsOfB = 0;
    for (int section = 0; section < m_sections; ++section) {
        // The two counters run on across sections. With four-bar sections the first A plays chords
        // 1 to 4 and the next A plays 5 to 8, while eight-bar sections go through an eight-chord
        // list each time.
        bool isA = section % 2 == 0 || m_style.b.empty();
        const auto& chords = isA ? m_style.a : m_style.b;
        int& walked = isA ? barsOfA : barsOfB;
        for (int bar = 0; bar < m_sectionBars; ++bar) {
            const std::string& symbol = chords[static_cast<size_t>(walked++) % chords.size()];
            // Each half of a split bar becomes a slot of its own, so the parts change chord in
            // mid-bar without knowing about bars. At tempo 128 "iii7|vi7" gives two slots of
            // 0.9375 seconds.
            size_t split = symbol.find('|');
            double start = (section * m_sectionBars + bar) * m_bar;
            if (split == std::string::npos) {
                m_slots.push_back({start, m_bar, ParseChord(symbol, m_style.key)});
            } else {
                m_slots.push_back({start, m_bar / 2, ParseChord(symbol.substr(0, split), m_style.key)});
                m_slots.push_back(
                    {start + m_bar / 2, m_bar / 2, ParseChord(symbol.substr(split + 1), m_style.key)});
            }
        }
    }
    // This slot lasts two bars' time, and Render adds the same two bars to the length it allots.
    // The parts treat it like any other slot, so bass and accompaniment play their figure over it.
    if (!m_loops) {
        // A closing bar on the tonic.
        m_slots.push_back({m_bars * m_bar, m_bar * 2, ParseChord(m_style.minor ? "i" : "I", m_style.key)});
    }
}

// Finds the chord sounding at a time. The small margin makes a time that rounding left just short
// of a boundary count as the next slot. Times past the end get the last slot, so the list must not
// be empty.
const Slot& Composer::SlotAt(double time) const {
    for (const Slot& slot : m_slots)
        if (time < slot.start + slot.length - 1e-6) return slot;
    return m_slots.back();
}

// Lists the playable MIDI pitches from low to high for a chord, either its own notes or the key's
// scale fitted around them. The list is ascending, so moving by one index is moving by one scale
// step; the melody and the counter voice rely on that.
std::vector<int> Composer::PitchesFor(const Chord& chord, int low, int high, bool chordOnly) const {
    std::set<int> classes;
    for (int t : chord.tones) classes.insert((chord.root + t) % 12);
    std::set<int> allowed = classes;
    if (!chordOnly) {
        // The key's scale, with the chord's own notes in place of scale notes that would rub.
        for (int pc : m_scale) {
            // Only chord notes outside the scale push their neighbours out. In C major over "VI7"
            // (A, C sharp, E, G) the C sharp removes C and D, leaving A, B, C sharp, E, F and G.
            // The test for 11 catches neighbours across the octave, such as B and C.
            bool clash = false;
            for (int c : classes)
                if (!m_scale.count(c) && (std::abs(pc - c) == 1 || std::abs(pc - c) == 11)) clash = true;
            if (!clash) allowed.insert(pc);
        }
    }
    std::vector<int> pitches;
    for (int p = low; p <= high; ++p)
        if (allowed.count(p % 12)) pitches.push_back(p);
    return pitches;
}

// Returns an index into the list, not a pitch. With an ascending list a tie goes to the lower
// pitch. An empty list also gives 0, so callers must pass at least one pitch.
int Composer::Nearest(const std::vector<int>& pitches, double target) const {
    int best = 0;
    for (int i = 1; i < static_cast<int>(pitches.size()); ++i)
        if (std::fabs(pitches[static_cast<size_t>(i)] - target) <
            std::fabs(pitches[static_cast<size_t>(best)] - target))
            best = i;
    return best;
}

// Writes the tune in two-bar phrases. Each section invents two motifs, made of a rhythm and scale
// steps, and plays them over whatever chords lie beneath. The line wanders by those steps, is
// pulled towards a target height for the phrase, and settles on chord notes at strong places.
void Composer::ComposeMelody() {
    const int eighths = m_style.beats * 2;
    // Rhythms of one bar in eighths; a negative entry is a rest.
    static const std::vector<std::vector<int>> kSparse4 = {{4, 4},     {6, 2},    {-2, 6},
                                                           {4, -2, 2}, {3, 1, 4}, {8}};
    // Each four-beat row adds up to 8 eighths and each three-beat row to 6, counting rests by
    // their size. A row with another sum would push the notes after it off the bar lines.
    static const std::vector<std::vector<int>> kMedium4 = {{2, 2, 4}, {2, 2, 2, 2},  {3, 1, 2, 2},
                                                           {4, 2, 2}, {-1, 1, 2, 4}, {2, 1, 1, 4}};
    static const std::vector<std::vector<int>> kDense4 = {
        {1, 1, 2, 1, 1, 2}, {1, 1, 1, 1, 2, 2}, {2, 1, 1, 1, 1, 2}, {1, 1, 1, 1, 1, 1, 2}};
    static const std::vector<std::vector<int>> kSparse3 = {{6}, {4, 2}, {2, 4}, {-2, 4}};
    static const std::vector<std::vector<int>> kMedium3 = {{2, 2, 2}, {3, 1, 2}, {2, 1, 1, 2}};
    static const std::vector<std::vector<int>> kDense3 = {{1, 1, 1, 1, 2}, {2, 1, 1, 1, 1}, {1, 1, 2, 1, 1}};
    // An ending bar takes one of the first two sparse rows, which hold one or two long notes and
    // no rest, so the order of those rows matters.
    auto pickBar = [&](bool ending) -> std::vector<int> {
        const auto& sparse = m_style.beats == 3 ? kSparse3 : kSparse4;
        const auto& medium = m_style.beats == 3 ? kMedium3 : kMedium4;
        const auto& dense = m_style.beats == 3 ? kDense3 : kDense4;
        if (ending) return sparse[static_cast<size_t>(m_rng.Below(2))];
        // At density 0.5 a draw below 0.25 gives a dense bar, below 0.6 a medium one and the rest
        // a sparse one. At 0.25 the limits are 0.125 and 0.475.
        double r = m_rng.Uniform();
        if (r < m_style.density * 0.5)
            return dense[static_cast<size_t>(m_rng.Below(static_cast<int>(dense.size())))];
        if (r < 0.35 + m_style.density * 0.5)
            return medium[static_cast<size_t>(m_rng.Below(static_cast<int>(medium.size())))];
        return sparse[static_cast<size_t>(m_rng.Below(static_cast<int>(sparse.size())))];
    };
    // Holding moves instead of pitches lets the same motif be played again over other chords and
    // still be recognised.
    struct Motif {
        std::vector<int> rhythm;  // two bars
        std::vector<int> steps;   // scale steps between notes
    };
    auto makeMotif = [&]() {
        Motif motif;
        for (int bar = 0; bar < 2; ++bar) {
            std::vector<int> part = pickBar(bar == 1);
            motif.rhythm.insert(motif.rhythm.end(), part.begin(), part.end());
        }
        int notes = 0;
        for (int r : motif.rhythm)
            if (r > 0) ++notes;
        // Mostly steps, some thirds, a rare leap; the direction is settled when it is played.
        int previous = 0;
        for (int i = 0; i < notes; ++i) {
            // The odds are 55% for one step, 25% for two, 10% for three, 5% for four and 5% for a
            // repeated note.
            double r = m_rng.Uniform();
            int size = r < 0.55 ? 1 : r < 0.8 ? 2 : r < 0.9 ? 3 : r < 0.95 ? 4 : 0;
            // After a leap the line steps back.
            if (std::abs(previous) >= 3) size = 1;
            // After a leap up of 4 the next move is -1. That path makes no draw for the direction,
            // so the sequence of random numbers depends on the leaps.
            int sign = std::abs(previous) >= 3 ? -(previous > 0 ? 1 : -1) : (m_rng.Chance(0.5) ? 1 : -1);
            previous = size * sign;
            motif.steps.push_back(previous);
        }
        return motif;
    };

    const int low = m_style.leadLow;
    const int high = low + 19;
    // The first phrase sets out from a fifth above the bottom of the range.
    double current = low + 7;
    for (int section = 0; section < m_sections; ++section) {
        Motif first = makeMotif(), second = makeMotif();
        // B sections sit a little higher.
        const int lift = section % 2 ? 3 : 0;
        // Where each phrase of the section heads: up, further up, the peak, then home.
        const int phrases = m_sectionBars / 2;
        // With a lowest note of 67 the phrases of an A section head for 72, 75, 78 and 72; those
        // of a B section lie 3 semitones higher. With two phrases only the first and last targets
        // are used.
        const double targets[4] = {low + 5.0 + lift, low + 8.0 + lift, low + 11.0 + lift, low + 5.0 + lift};
        for (int phrase = 0; phrase < phrases; ++phrase) {
            // Four phrases: a tune, its answer, something new, the tune coming home; two: a
            // tune and its way home.
            const int role = phrases == 4 ? phrase : (phrase == 0 ? 0 : 3);
            // Taken as a copy, so the change made for the answer does not leak into the return of
            // the tune.
            Motif motif = role == 2 ? second : first;
            // The answer repeats the tune but turns its last step the other way, so the two
            // phrases can end on different notes.
            if (role == 1 && !motif.steps.empty()) motif.steps.back() = -motif.steps.back();
            const int bar0 = section * m_sectionBars + phrase * 2;
            double position = 0.0;  // eighths since the phrase began
            // Counts sounded notes, not rests. The phrase's first note chooses its pitch without a
            // step, so the motif's first step goes unused and the second note takes the second.
            size_t stepIndex = 0;
            bool firstNote = true;
            int repeats = 0;
            // Indexes and not pointers, because the lead list may move in memory as it grows.
            std::vector<size_t> phraseNotes;
            int notesInPhrase = 0;
            for (int r : motif.rhythm)
                if (r > 0) ++notesInPhrase;
            for (int r : motif.rhythm) {
                int length = std::abs(r);
                if (r < 0) {
                    position += length;
                    continue;
                }
                // Position runs across both bars of the phrase. With 8 eighths a bar, position 10
                // is eighth 2 of the second bar.
                int bar = bar0 + static_cast<int>(position) / eighths;
                double inBar = std::fmod(position, eighths);
                double start = EighthTime(bar, inBar);
                // The chord is looked up at the note's own start, so a note in the second half of
                // a split bar follows the second chord.
                const Slot& slot = SlotAt(start);
                std::vector<int> pitches = PitchesFor(slot.chord, low + lift, high + lift, false);
                std::vector<int> chordTones = PitchesFor(slot.chord, low + lift, high + lift, true);
                // The pull of the phrase's target, arching over the phrase.
                double x = notesInPhrase > 1 ? static_cast<double>(stepIndex) / (notesInPhrase - 1) : 0.0;
                // In most phrases the goal rises to 3 semitones above the target at mid-phrase and
                // sinks back. In the last it starts 2 above and glides down to the target.
                double desired = targets[role] + (role == 3 ? 2.0 * (1.0 - x) : 3.0 * std::sin(kPi * x));
                // A phrase opens halfway between the last pitch and the new goal, which avoids a
                // jump at the seam. Later notes start from the current pitch, because the chord
                // may have changed and its list with it.
                int index = Nearest(pitches, firstNote ? (current + desired) / 2.0 : current);
                if (!firstNote) {
                    int step = motif.steps[stepIndex % motif.steps.size()];
                    // A step that would take the line far from where it is heading turns round.
                    if ((step > 0 && current > desired + 4) || (step < 0 && current < desired - 4))
                        step = -step;
                    // A pitch may sound twice in a row; a further zero step is turned into a step
                    // towards the goal.
                    if (step == 0 && repeats >= 1) step = current > desired ? -1 : 1;
                    index += step;
                }
                ++stepIndex;
                // At the edge of the range the line stays on the outermost pitch instead of
                // running off the list.
                index = std::clamp(index, 0, static_cast<int>(pitches.size()) - 1);
                double pitch = pitches[static_cast<size_t>(index)];
                // Strong places are the first and third beats of a four-beat bar, or the first of
                // a three-beat one. Notes of two beats or more and the opening note of a phrase
                // count as strong too.
                bool strong =
                    std::fmod(inBar, m_style.beats == 3 ? 6.0 : 4.0) == 0.0 || length >= 4 || firstNote;
                if (strong) {
                    // Strong notes move to the nearest chord note, so passing notes fall on weak
                    // places.
                    int tone = Nearest(chordTones, pitch);
                    // A held-over note is not struck a third time: the next chord tone instead.
                    if (chordTones[static_cast<size_t>(tone)] == current && repeats >= 1)
                        tone = std::clamp(tone + (current > desired ? -1 : 1), 0,
                                          static_cast<int>(chordTones.size()) - 1);
                    pitch = chordTones[static_cast<size_t>(tone)];
                }
                // Compares the final pitch, after the move to a chord note, since two different
                // steps can end on the same one.
                repeats = pitch == current ? repeats + 1 : 0;
                current = pitch;
                firstNote = false;
                double velocity = (strong ? 0.85 : 0.72) + m_rng.Range(-0.06, 0.06);
                // The note sounds for 92% of its written length, leaving a small gap before the
                // next. Two eighths at tempo 100 are 0.6 seconds and sound for 0.552.
                double seconds = length * m_beat / 2.0 * 0.92;
                // Notes come up to 8 milliseconds late, so the parts do not start in lockstep.
                m_lead.push_back({start + m_rng.Range(0, 0.008), seconds, pitch, velocity});
                phraseNotes.push_back(m_lead.size() - 1);
                position += length;
            }
            // The section's last phrase comes home to the chord's root or third.
            if (role == 3 && !phraseNotes.empty()) {
                // A reference is enough here, as nothing is added to the list while it is in use.
                // The range reaches 3 semitones higher to include the raised B sections, and the
                // new pitch is stored so that the next section starts from it.
                Event& last = m_lead[phraseNotes.back()];
                const Slot& slot = SlotAt(last.start);
                std::vector<int> home =
                    PitchesFor({slot.chord.root, {0, slot.chord.tones.size() > 1 ? slot.chord.tones[1] : 0}},
                               low, high + 3, true);
                last.midi = home[static_cast<size_t>(Nearest(home, last.midi))];
                current = last.midi;
            }
        }
    }
    if (!m_loops) {
        std::vector<int> home = PitchesFor(m_slots.back().chord, low, high, true);
        int tonic = m_slots.back().chord.root;
        double best = home[0];
        for (int p : home)
            if (p % 12 == tonic && std::fabs(p - current) < std::fabs(best - current)) best = p;
        // The closing note begins with the closing slot, without the random delay of the other
        // notes, and lasts a bar and a half of the slot's two.
        m_lead.push_back({m_bars * m_bar, m_bar * 1.5, best, 0.8});
    }
    if (m_style.counter) {
        // A second voice a third (two scale steps) below the tune.
        for (const Event& e : m_lead) {
            // Start and length are copied from the tune, so both voices move together. Because
            // this runs after the closing note was added, that note gets its second voice too.
            const Slot& slot = SlotAt(e.start);
            std::vector<int> pitches = PitchesFor(slot.chord, low - 12, high, false);
            // Two places down the scale list is a third: over the tonic chord in C major, E gets
            // the C below it. The list starts an octave under the tune's range to leave room, and
            // a note without two pitches below it goes unaccompanied.
            int index = Nearest(pitches, e.midi) - 2;
            if (index < 0) continue;
            m_counter.push_back({e.start, e.length, static_cast<double>(pitches[static_cast<size_t>(index)]),
                                 e.velocity * 0.8});
        }
    }
}

// Plays the style's bass figure once in each slot. Slots can be shorter than a bar, so the figures
// either count the slot's beats or stop at its end.
void Composer::ComposeBass() {
    const double beat = m_beat;
    for (size_t s = 0; s < m_slots.size(); ++s) {
        const Slot& slot = m_slots[s];
        const Chord& chord = slot.chord;
        // Puts the root between 34 and 45. Pitch class 9 gives 45 and stays; pitch class 10 gives
        // 46 and drops to 34.
        int root = 36 + (chord.root - 36 % 12 + 12) % 12;
        if (root > 45) root -= 12;
        // Taken from the chord itself, so a diminished chord gets its lowered fifth, 6 semitones
        // up, and a minor chord its minor third.
        int fifth = root + (chord.tones.size() > 2 ? chord.tones[2] : 7);
        int third = root + (chord.tones.size() > 1 ? chord.tones[1] : 4);
        // The last slot looks ahead to the first, which is the chord that follows when the piece
        // loops.
        const Slot* next = s + 1 < m_slots.size() ? &m_slots[s + 1] : &m_slots[0];
        int nextRoot = 36 + (next->chord.root - 36 % 12 + 12) % 12;
        if (nextRoot > 45) nextRoot -= 12;
        double t = slot.start;
        double beats = slot.length / beat;
        // Each bass note costs two random draws, one for a delay of up to 6 milliseconds and one
        // for its loudness.
        auto add = [&](double at, double length, int midi, double velocity) {
            m_bass.push_back({at + m_rng.Range(0, 0.006), length, static_cast<double>(midi),
                              velocity + m_rng.Range(-0.05, 0.05)});
        };
        // The same rule as in EighthTime, but counted from the start of the slot and returned in
        // eighths.
        auto swung = [&](double eighth) {
            double whole = std::floor(eighth);
            return (static_cast<int>(whole) % 2 == 1 && eighth == whole) ? whole + m_style.swing : eighth;
        };
        switch (m_style.bassLine) {
            case BassLine::None:
                break;
            case BassLine::Root:
                add(t, slot.length * 0.95, root, 0.85);
                break;
            case BassLine::Pedal:
                // Holds the key's tonic whatever the chord; key 57 gives pitch 45.
                add(t, slot.length, 36 + (m_style.key % 12), 0.7);
                break;
            case BassLine::RootFifth:
                add(t, beat * 1.6, root, 0.85);
                // A half-bar slot has only two beats and gets the root alone. A high fifth is
                // moved down: root 45 has its fifth at 52, which becomes 40.
                if (beats >= 3) add(t + beat * 2, beat * 1.6, fifth > 47 ? fifth - 12 : fifth, 0.75);
                break;
            case BassLine::Waltz:
                // Only the downbeat, leaving beats two and three to the waltz accompaniment.
                add(t, beat * 0.9, root, 0.85);
                break;
            case BassLine::Walking: {
                // The fourth note lies a semitone above or below the next root and leads into it.
                // All draws are made even when a two-beat slot plays only the first two notes,
                // where that lead is not heard.
                int notes[4] = {root, m_rng.Chance(0.5) ? third : fifth, fifth,
                                nextRoot + (m_rng.Chance(0.5) ? 1 : -1)};
                if (m_rng.Chance(0.3)) notes[1] = root + 2;
                // Adding 0.5 before the cast rounds, so a beat count of 3.9999 still gives four
                // notes. The other loops over beats and eighths do the same.
                for (int b = 0; b < static_cast<int>(beats + 0.5); ++b)
                    add(t + b * beat, beat * 0.9, notes[b % 4], b % 2 ? 0.72 : 0.85);
                break;
            }
            case BassLine::Octaves:
                for (int e = 0; e < static_cast<int>(beats * 2 + 0.5); ++e)
                    add(t + swung(e) * beat / 2, beat * 0.4, e % 2 ? root + 12 : root, e % 2 ? 0.65 : 0.85);
                break;
            case BassLine::Bossa:
                // Each two beats have a long note and a short one a beat and a half later, on the
                // root and then on the fifth below. Root 38 gets 33; root 34 would get 29, which
                // is under 31 and moves up to 41.
                for (int half = 0; half < static_cast<int>(beats / 2 + 0.5); ++half) {
                    int note = half % 2 ? fifth - 12 : root;
                    if (note < 31) note += 12;
                    add(t + half * 2 * beat, beat * 1.4, note, 0.85);
                    add(t + half * 2 * beat + beat * 1.5, beat * 0.45, note, 0.7);
                }
                break;
            case BassLine::Funk: {
                // The steps are sixteenths within the bar, and the notes are semitones above the
                // root except 11, a marker for the semitone below the next root. Going from root
                // 36 to 41 the marker becomes 4, so pitch 40 leads in.
                static const int kSteps[] = {0, 3, 6, 10, 12, 14};
                static const int kNotes[] = {0, 12, 0, 10, 7, 11};
                for (int i = 0; i < 6; ++i) {
                    double at = kSteps[i] * beat / 4;
                    // The steps are in rising order, so the first one past a short slot ends the
                    // figure.
                    if (at >= slot.length - 1e-6) break;
                    int interval = kNotes[i] == 11 ? (nextRoot - root) - 1 : kNotes[i];
                    add(t + at, beat * 0.35, root + interval, i == 0 ? 0.95 : 0.75);
                }
                break;
            }
            case BassLine::Arp: {
                // Root, third, fifth and octave in even eighths; swing is not applied here.
                int tones[4] = {root, third, fifth, root + 12};
                for (int e = 0; e < static_cast<int>(beats * 2 + 0.5); ++e)
                    add(t + e * beat / 2, beat * 0.45, tones[e % 4], 0.75);
                break;
            }
        }
    }
}

std::vector<int> Composer::Voicing(const Chord& chord, int centre) {
    // The inversion nearest the last one, within an octave and a half around the centre.
    std::vector<int> best;
    // The score is the distance of the average pitch from the centre plus half a semitone for each
    // semitone a voice has to move; the lowest wins. With no previous chord and centre 60, a C
    // major triad comes out as 55, 60, 64, whose average is 0.33 away.
    double bestScore = 1e9;
    // Four voices at most, so a "9" chord loses its ninth here while the melody can still use it.
    size_t count = std::min<size_t>(chord.tones.size(), 4);
    for (int inversion = 0; inversion < static_cast<int>(count); ++inversion) {
        for (int octave = -1; octave <= 1; ++octave) {
            std::vector<int> notes;
            // Finds the first pitch of the chord's root at or above centre - 6, then tries an
            // octave either side. With centre 60 and root class 7 that is 55, so 43, 55 and 67 are
            // tried.
            int base = centre - 6 + ((chord.root - (centre - 6)) % 12 + 12) % 12 + octave * 12;
            for (size_t i = 0; i < count; ++i) {
                size_t k = (i + static_cast<size_t>(inversion)) % count;
                // Tones that wrap round in an inversion go up an octave: the first inversion of a
                // major triad is 4, 7, 12. A ninth of 14 folds to 2, next to the root.
                int note =
                    base + chord.tones[k] % 12 + (i + static_cast<size_t>(inversion) >= count ? 12 : 0);
                notes.push_back(note);
            }
            // That folding can leave the notes out of order. They are sorted so that the
            // comparison below pairs lowest with lowest, and because the broken figures choose
            // notes by height.
            std::sort(notes.begin(), notes.end());
            double mean = 0;
            for (int n : notes) mean += n;
            mean /= notes.size();
            double score = std::fabs(mean - centre);
            // Movement counts only between chords of equal size; from a triad to a four-note chord
            // the centre alone decides.
            if (!m_lastVoicing.empty() && m_lastVoicing.size() == notes.size())
                for (size_t i = 0; i < notes.size(); ++i)
                    score += 0.5 * std::abs(notes[i] - m_lastVoicing[i]);
            if (score < bestScore) {
                bestScore = score;
                best = notes;
            }
        }
    }
    // Makes the result depend on the call before, so chords must be voiced in the order they are
    // played.
    m_lastVoicing = best;
    return best;
}

// Voices each slot's chord once and plays the style's figure on it. The pad, if wanted, uses the
// same voicing, so both change chord together.
void Composer::ComposeComp() {
    const double beat = m_beat;
    for (const Slot& slot : m_slots) {
        std::vector<int> voicing = Voicing(slot.chord, m_style.compCentre);
        double t = slot.start;
        double beats = slot.length / beat;
        // Times are relative to the slot, and a hit at or after its end is dropped, which lets the
        // figures be written for a full bar. The notes start 7 milliseconds apart from the lowest
        // up, like a hand rolling the chord, so four notes spread over 21.
        auto chordAt = [&](double at, double length, double velocity) {
            if (at >= slot.length - 1e-6) return;
            for (size_t i = 0; i < voicing.size(); ++i)
                m_comp.push_back({t + at + 0.007 * i + m_rng.Range(0, 0.005), length,
                                  static_cast<double>(voicing[i]), velocity + m_rng.Range(-0.05, 0.05)});
        };
        // For figures of single notes: the same cut at the slot's end, but only the start is
        // varied, not the loudness.
        auto noteAt = [&](double at, double length, int midi, double velocity) {
            if (at >= slot.length - 1e-6) return;
            m_comp.push_back({t + at + m_rng.Range(0, 0.005), length, static_cast<double>(midi), velocity});
        };
        // Unlike its counterpart in ComposeBass this returns seconds, ready for chordAt and
        // noteAt.
        auto swing = [&](double eighth) {
            double whole = std::floor(eighth);
            return ((static_cast<int>(whole) % 2 == 1 && eighth == whole) ? whole + m_style.swing : eighth) *
                   beat / 2;
        };
        switch (m_style.compStyle) {
            case Comp::None:
                break;
            case Comp::Pad:
                chordAt(0, slot.length * 0.98, 0.6);
                break;
            case Comp::Block:
                for (double b = 0; b < beats - 1e-6; b += 2) chordAt(b * beat, beat * 1.8, 0.6);
                break;
            case Comp::Arpeggio:
            case Comp::Broken: {
                // Broken plays lowest, third, second, third. Otherwise the notes go up and come
                // back without repeating either end: four notes give a cycle of six, 0 1 2 3 2 1,
                // begun afresh in each slot. Triads always have enough notes for the broken form;
                // the size test guards the fixed indexes.
                std::vector<int> order;
                if (m_style.compStyle == Comp::Broken && voicing.size() >= 3)
                    order = {voicing[0], voicing[2], voicing[1], voicing[2]};
                else {
                    order = voicing;
                    for (int i = static_cast<int>(voicing.size()) - 2; i > 0; --i)
                        order.push_back(voicing[static_cast<size_t>(i)]);
                }
                for (int e = 0; e < static_cast<int>(beats * 2 + 0.5); ++e)
                    noteAt(swing(e), beat * 0.9, order[static_cast<size_t>(e) % order.size()],
                           e % 2 ? 0.5 : 0.6);
                break;
            }
            case Comp::Bossa: {
                // Positions in eighths, where a half is a sixteenth. A two-beat slot keeps only 0,
                // 1.5 and 3.
                static const double kHits[] = {0, 1.5, 3, 5, 6.5};
                for (double h : kHits)
                    if (h < beats * 2) chordAt(h * beat / 2, beat * 0.7, h == 0 ? 0.6 : 0.5);
                break;
            }
            case Comp::Charleston:
                chordAt(0, beat * 1.2, 0.6);
                // The second chord falls on the off-beat after beat two, which is eighth 3 and is
                // therefore delayed by swing.
                chordAt(swing(3), beat * 0.5, 0.55);
                break;
            case Comp::Stabs:
                // Counting from zero, these are beats two and four, the same as the usual snare.
                for (int b = 1; b < static_cast<int>(beats + 0.5); b += 2) chordAt(b * beat, beat * 0.3, 0.6);
                break;
            case Comp::Waltz:
                // Beats two and three, answering the bass on beat one.
                chordAt(beat, beat * 0.6, 0.5);
                chordAt(2 * beat, beat * 0.6, 0.45);
                break;
            case Comp::Strum: {
                // Eighths of the bar. The odd ones stand for the lighter upstrokes and are played
                // softer.
                static const double kStrums[] = {0, 2, 3, 5, 6, 7};
                for (double s : kStrums)
                    if (s < beats * 2) chordAt(swing(s), beat * 0.8, static_cast<int>(s) % 2 ? 0.42 : 0.55);
                break;
            }
            case Comp::Offbeat:
                for (int e = 1; e < static_cast<int>(beats * 2 + 0.5); e += 2)
                    chordAt(swing(e), beat * 0.35, 0.55);
                break;
            case Comp::Ostinato: {
                // Alternates the two lowest notes of the chord, with the upper on every third
                // eighth. In a four-beat bar that gives a a b a a b a a, a pattern of 3 + 3 + 2
                // against the beat.
                int a = voicing.front(), b = voicing.size() > 1 ? voicing[1] : a + 7;
                for (int e = 0; e < static_cast<int>(beats * 2 + 0.5); ++e)
                    noteAt(e * beat / 2, beat * 0.3, e % 3 == 2 ? b : a, e % 2 ? 0.5 : 0.62);
                break;
            }
        }
        if (m_style.pad) {
            // A copy, an octave above the accompaniment, held for the whole slot. It makes no
            // random draws, so turning the pad on leaves the other parts as they were.
            std::vector<int> padVoicing = voicing;
            for (int& n : padVoicing) n += 12;
            for (size_t i = 0; i < padVoicing.size(); ++i)
                m_pad.push_back({t, slot.length, static_cast<double>(padVoicing[i]), 0.55});
        }
    }
}

// Lays a one-bar pattern under each bar of the piece. It works from bars, not from chord slots, so
// the closing bar gets no beat, only a crash where there is a kit.
void Composer::ComposeDrums() {
    if (m_style.groove == Groove::None) return;
    // Sixteenths in a bar: 16 for four beats, 12 for three.
    const int steps = m_style.beats * 4;
    struct Line {
        Drum drum;
        const char* pattern;  // one character per sixteenth: x loud, o soft, . none
        double pan;
    };
    std::vector<Line> lines;
    switch (m_style.groove) {
        case Groove::SoftPop:
            lines = {{Drum::Kick, "x.......x.o.....", 0.0},
                     {Drum::Rim, "....x.......x...", -0.1},
                     {Drum::ClosedHat, "x.o.x.o.x.o.x.o.", 0.35},
                     {Drum::Shaker, "..o...o...o...o.", -0.4}};
            break;
        case Groove::Rock:
            lines = {{Drum::Kick, "x.....x.x.......", 0.0},
                     {Drum::Snare, "....x.......x...", -0.05},
                     {Drum::ClosedHat, "x.x.x.x.x.x.x.x.", 0.35}};
            break;
        case Groove::Bossa:
            // The rim plays sixteenths 0, 3, 6, 10 and 13, the familiar bossa clave fitted into
            // one bar, so moving one of them breaks the rhythm's character.
            lines = {{Drum::Kick, "x..x....x..x....", 0.0},
                     {Drum::Rim, "x..x..x...x..x..", -0.2},
                     {Drum::Shaker, "xoooxoooxoooxooo", 0.4}};
            break;
        case Groove::Swing:
            lines = {{Drum::Ride, "x...x.x.x...x.x.", 0.35},
                     {Drum::ClosedHat, "....x.......x...", -0.3},
                     {Drum::Kick, "o...o...o...o...", 0.0}};
            break;
        case Groove::Brush:
            lines = {{Drum::Brush, "x...x.x.x...x.x.", -0.2},
                     {Drum::Snare, "....o.......o...", 0.1},
                     {Drum::Kick, "o.......o.......", 0.0}};
            break;
        case Groove::Shuffle:
            // Written in even eighths; the shuffle feel comes only from the style's swing, applied
            // in stepTime.
            lines = {{Drum::Kick, "x.......x.......", 0.0},
                     {Drum::Snare, "....x.......x...", -0.05},
                     {Drum::ClosedHat, "x.x.x.x.x.x.x.x.", 0.35}};
            break;
        case Groove::Electronic:
            lines = {{Drum::Kick, "x...x...x...x...", 0.0},
                     {Drum::Clap, "....x.......x...", 0.0},
                     {Drum::OpenHat, "..x...x...x...x.", 0.3},
                     {Drum::ClosedHat, "oo.ooo.ooo.ooo.o", -0.3}};
            break;
        case Groove::Funk:
            lines = {{Drum::Kick, "x.....x...x..x..", 0.0},
                     {Drum::Snare, "....x..o.o..x...", -0.05},
                     {Drum::ClosedHat, "xoxoxoxoxoxoxoxo", 0.35}};
            break;
        case Groove::HipHop:
            lines = {{Drum::Kick, "x......x..x.....", 0.0},
                     {Drum::Snare, "....x.......x...", -0.05},
                     {Drum::ClosedHat, "x.o.x.o.x.o.x.oo", 0.35},
                     {Drum::Shaker, "..o...o...o...o.", -0.4}};
            break;
        case Groove::Waltz:
            // Twelve characters for a three-beat bar, where the other patterns have sixteen.
            lines = {{Drum::Kick, "x...........", 0.0},
                     {Drum::Brush, "....x...x...", -0.2},
                     {Drum::Triangle, "x...........", 0.5}};
            break;
        case Groove::Spy:
            lines = {{Drum::Kick, "x..x..x.x..x..x.", 0.0},
                     {Drum::Snare, "....x.......x...", -0.05},
                     {Drum::Ride, "x.x.x.x.x.x.x.x.", 0.35},
                     {Drum::TomLow, "..............o.", -0.3}};
            break;
        case Groove::Tribal:
            lines = {{Drum::TomLow, "x.....x...x.....", -0.3},
                     {Drum::Conga, "..o.o...o.o.o...", 0.3},
                     {Drum::Bongo, ".o.....o.....o.o", 0.45},
                     {Drum::Shaker, "o.o.o.o.o.o.o.o.", -0.5}};
            break;
        case Groove::Shaker:
            lines = {{Drum::Shaker, "x.o.x.o.x.o.x.o.", 0.35},
                     {Drum::Conga, "x.....o...o.....", -0.3},
                     {Drum::Woodblock, "......o.......o.", 0.5}};
            break;
        case Groove::None:
            break;
    }
    // Only these grooves count as a full drum kit and get fills and crashes; the hand-percussion,
    // brush, bossa and waltz patterns run on unchanged.
    bool kit = m_style.groove == Groove::SoftPop || m_style.groove == Groove::Rock ||
               m_style.groove == Groove::Funk || m_style.groove == Groove::Electronic ||
               m_style.groove == Groove::HipHop || m_style.groove == Groove::Shuffle ||
               m_style.groove == Groove::Swing || m_style.groove == Groove::Spy;
    // The off-beat eighth has to land where EighthTime puts it, or drums and tune drift apart. At
    // tempo 100 with swing 0.33, step 2 is 0.3 + 0.099 = 0.399 seconds, the same as eighth 1.33
    // there.
    auto stepTime = [&](int bar, int step) {
        double sixteenth = m_beat / 4;
        double at = bar * m_bar + step * sixteenth;
        // Swing moves the off-beat eighths (and their sixteenths) late.
        if (step % 4 == 2) at += m_style.swing * m_beat / 2;
        if (step % 2 == 1) at += m_style.swing * m_beat / 4;
        return at;
    };
    for (int bar = 0; bar < m_bars; ++bar) {
        // The eighth bar of each group of eight, so bars 7 and 15 counting from zero.
        bool fillBar = kit && bar % 8 == 7;
        for (const Line& line : lines) {
            for (int step = 0; step < steps; ++step) {
                // A pattern shorter than the bar repeats, and a longer one is cut off at the bar's
                // end.
                char c = line.pattern[step % static_cast<int>(std::strlen(line.pattern))];
                if (c == '.') continue;
                // In the second half of a fill bar only the kick carries on, which clears room for
                // the fill.
                if (fillBar && step >= steps / 2 && line.drum != Drum::Kick) continue;
                double velocity = (c == 'x' ? 0.85 : 0.5) + m_rng.Range(-0.08, 0.05);
                m_hits.push_back(
                    {stepTime(bar, step) + m_rng.Range(0, 0.006), line.drum, velocity, line.pan});
            }
        }
        if (fillBar) {
            // Eight steps share four drums, two steps each, going from the snare down through the
            // toms. Even steps always sound and odd ones four times in ten, while the strokes grow
            // from 0.55 to at most 0.81 and move from left to right.
            static const Drum kFill[] = {Drum::Snare, Drum::TomHigh, Drum::TomMid, Drum::TomLow};
            for (int step = steps / 2; step < steps; ++step)
                if (step % 2 == 0 || m_rng.Chance(0.4))
                    m_hits.push_back({stepTime(bar, step), kFill[(step - steps / 2) * 4 / (steps / 2)],
                                      0.55 + 0.3 * (step - steps / 2) / (steps / 2.0),
                                      -0.3 + 0.6 * (step - steps / 2) / (steps / 2.0)});
        }
        // Marks the bar after a fill. Bar 0 has none, so a loop does not crash each time it comes
        // round.
        if (kit && bar % 8 == 0 && bar > 0) m_hits.push_back({stepTime(bar, 0), Drum::Crash, 0.55, 0.4});
    }
    // Falls together with the closing chord.
    if (!m_loops && kit) m_hits.push_back({m_bars * m_bar, Drum::Crash, 0.6, 0.4});
}

// Adds the noise bed and any thunder or birds straight to the mix. It must run before the loop is
// folded, because the bed is written past the end on purpose.
void Composer::RenderAmbience(Mix& main, double length) {
    if (m_style.ambience == Ambience::None) return;
    const double fade = 3.0;
    // Two noise sources with their own seeds give left and right different signals, which makes
    // the rain and waves sound wide.
    Noise noise(m_rng.Next());
    Noise second(m_rng.Next());
    Svf filter, filter2;
    // The bed fades in over the first seconds and out past the end, so the fold crossfades it.
    auto bed = [&](double t) {
        // Without a loop the bed rises over 1.5 seconds and fades during the 3 seconds after the
        // sections, under the closing chord.
        if (!m_loops) return std::min(1.0, t / 1.5) * std::clamp((length + fade - t) / fade, 0.0, 1.0);
        // Sine in and cosine out keep the power steady once the tail is folded over the start. One
        // second in, the squares are 0.25 and 0.75 and add up to 1, which suits two unrelated
        // noises; straight ramps would dip in the middle.
        if (t < fade) return std::sin(kPi / 2 * t / fade);
        if (t > length) return std::cos(kPi / 2 * std::min(1.0, (t - length) / fade));
        return 1.0;
    };
    size_t frames = static_cast<size_t>((length + fade) * kRate);
    if (main.Size() < frames) main.Resize(frames);
    for (size_t n = 0; n < frames; ++n) {
        double t = static_cast<double>(n) / kRate;
        double g = bed(t);
        switch (m_style.ambience) {
            case Ambience::Rain: {
                double v = filter.Run(noise.Pink(), 2500.0, 0.7) * 0.5;
                // Rare single samples of louder noise are the separate drops. They go into the
                // left channel only.
                if (noise.rng.Chance(0.0015)) v += noise.White() * 0.5;
                main.AddStereo(n, v * g * 0.5, filter2.Run(second.Pink(), 2500.0, 0.7) * 0.25 * g);
                break;
            }
            case Ambience::Waves: {
                // One wave every 8 seconds. The swell opens the filter from 300 to 1800 and raises
                // the level with it, so a wave grows brighter as it grows louder.
                double swell = 0.5 + 0.5 * std::sin(kTwoPi * t / 8.0);
                double cutoff = 300.0 + 1500.0 * swell * swell;
                double l = filter.Run(noise.Pink(), cutoff, 0.6) * (0.15 + 0.5 * swell * swell);
                double r = filter2.Run(second.Pink(), cutoff * 0.9, 0.6) * (0.15 + 0.5 * swell * swell);
                main.AddStereo(n, l * g * 0.7, r * g * 0.7);
                break;
            }
            case Ambience::Wind: {
                // Two slow cycles of unrelated length, 11 and 3.7 seconds, keep the gusts from
                // sounding regular. The centre stays between 50 and 950.
                double centre =
                    500.0 + 300.0 * std::sin(kTwoPi * t / 11.0) + 150.0 * std::sin(kTwoPi * t / 3.7);
                // Run for its effect on the filter's state; the band output is read from the
                // filter on the next line.
                filter.Run(noise.White(), centre, 2.0);
                main.Add(n, filter.band * g * 0.08, std::sin(kTwoPi * t / 13.0) * 0.5);
                break;
            }
            case Ambience::Space: {
                // Two high tones fade in and out at different slow rates, one about every 3.3
                // seconds and the other about every 5.9, counting a whole cycle of their
                // modulator.
                double shimmer = std::sin(kTwoPi * 1760.0 * t) * std::sin(kTwoPi * 0.3 * t) * 0.01 +
                                 std::sin(kTwoPi * 2637.0 * t) * std::sin(kTwoPi * 0.17 * t) * 0.008;
                filter.Run(noise.White(), 800.0 + 400.0 * std::sin(kTwoPi * t / 9.0), 4.0);
                main.AddStereo(n, (shimmer + filter.band * 0.03) * g,
                               (shimmer * 0.7 + filter.band * 0.03) * g);
                break;
            }
            case Ambience::None:
                break;
        }
    }
    if (m_style.ambience == Ambience::Rain) {
        // Two rolls of distant thunder.
        for (int k = 0; k < 2; ++k) {
            // Over 40 seconds the rolls begin between 10 and 13 and between 28 and 31, so the two
            // of them, 4 seconds long each, cannot overlap.
            double at = length * (0.25 + 0.45 * k) + m_rng.Range(0, 3.0);
            Noise rumble(m_rng.Next());
            Svf low;
            for (size_t n = 0; n < static_cast<size_t>(4.0 * kRate); ++n) {
                double t = static_cast<double>(n) / kRate;
                // A 0.4 second rise keeps the roll from starting with a crack, and the slow wobble
                // makes it rumble unevenly.
                double env =
                    std::min(1.0, t / 0.4) * Decay(t, 3.5) * (0.7 + 0.3 * std::sin(kTwoPi * 1.3 * t));
                double v = low.Run(rumble.White(), 140.0, 0.8) * env * 1.2;
                main.Add(static_cast<size_t>(at * kRate) + n, v, 0.2 - 0.4 * k);
            }
        }
    }
    if (m_style.ambience == Ambience::Wind) {
        // Birds now and then.
        for (int k = 0; k < 5; ++k) {
            // Calls keep 2 seconds away from either end, so none is cut by the loop point.
            double at = m_rng.Range(2.0, length - 2.0);
            double pan = m_rng.Range(-0.8, 0.8);
            int chirps = 2 + m_rng.Below(3);
            double base = m_rng.Range(2600, 4200);
            for (int c = 0; c < chirps; ++c) {
                Osc osc;
                // Each chirp lasts 0.09 seconds and they start 0.13 apart, leaving a short silence
                // between them. The pitch climbs by 40%, and the half sine brings the level to
                // zero at both ends, which avoids clicks.
                for (size_t n = 0; n < static_cast<size_t>(0.09 * kRate); ++n) {
                    double t = static_cast<double>(n) / kRate;
                    double v = osc.Sine(base * (1.0 + 0.4 * t / 0.09)) * std::sin(kPi * t / 0.09) * 0.05;
                    main.Add(static_cast<size_t>((at + c * 0.13) * kRate) + n, v, pan);
                }
            }
        }
    }
}

// Turns the event lists into sound, so Compose must have run. Each voice goes into a dry mix and,
// at its own level, into a send that becomes the reverb; ambience, loop fold or fade, and
// mastering follow in that order.
void Composer::Render(Mix& out) {
    const double length = m_bars * m_bar;
    // Room for the last notes and the reverb to die away. It is longer than the 3 second fade of
    // the ambience, which therefore fits without growing the mix.
    const double tail = 3.5;
    const double total = length + (m_loops ? 0.0 : 2 * m_bar) + tail;
    Mix main(total), send(total);
    // Notes draw their seeds from a generator of their own. It costs the main one a single draw,
    // so the number of notes does not change which random numbers the ambience gets from there on.
    Rng seeds(m_rng.Next());
    auto place = [&](const std::vector<Event>& events, Instrument instrument, double gain, double pan,
                     double spread, double sendGain) {
        for (const Event& e : events) {
            Mono voice = RenderNote(instrument, e.midi, e.velocity, e.length, seeds.Next());
            // Spreads the notes of a part across the stereo field by pitch, so a repeated note
            // stays in its place. The remainder 0..6 maps to -1..1: pad pitch 67 leaves 4, which
            // is 0.33, and with spread 0.6 sits at 0.2.
            double p = std::clamp(pan + spread * ((static_cast<int>(e.midi) % 7) / 3.0 - 1.0), -1.0, 1.0);
            Place(main, voice, e.start, gain, p);
            Place(send, voice, e.start, gain * sendGain, p);
        }
    };
    place(m_lead, m_style.lead, m_style.leadGain, -0.1, 0.05, 1.0);
    place(m_counter, m_style.counterInstrument, m_style.leadGain * 0.55, 0.35, 0.05, 1.0);
    place(m_comp, m_style.comp, m_style.compGain, 0.25, 0.3, 0.9);
    // The bass stays in the centre and sends little to the reverb, which keeps the low end clear.
    place(m_bass, m_style.bass, m_style.bassGain, 0.0, 0.0, 0.25);
    place(m_pad, m_style.padInstrument, m_style.padGain, 0.0, 0.6, 1.2);
    for (const Hit& h : m_hits) {
        Mono voice = RenderDrum(h.drum, h.velocity, seeds.Next());
        Place(main, voice, h.start, m_style.drumGain, h.pan);
        Place(send, voice, h.start, m_style.drumGain * 0.4, h.pan);
    }
    // Works on the send in place, leaving only one copy to mix back; with the default amount of
    // 0.25 it returns at 0.75.
    Reverb reverb(m_style.room, 0.4, 1.0);
    reverb.Process(send);
    main.MixIn(send, 0, m_style.reverb * 3.0);
    // After the reverb, so the bed is not blurred, and before the fold, so its tail is crossfaded
    // with its beginning.
    RenderAmbience(main, length);
    if (m_loops) {
        // What rings past the end sounds again over the start, so the loop has no seam.
        size_t end = static_cast<size_t>(length * kRate);
        // The extra 3.5 seconds are added over the first 3.5. The mix is then cut to the exact
        // length of the bars, which keeps the beat steady across the loop point.
        for (size_t i = end; i < main.Size(); ++i) {
            main.left[i - end] += main.left[i];
            main.right[i - end] += main.right[i];
        }
        main.Resize(end);
    } else {
        size_t fadeFrames = static_cast<size_t>(0.8 * kRate);
        // Counts back from the last frame, which gets a gain of 0, so the piece ends in silence
        // even if something still rings.
        for (size_t i = 0; i < fadeFrames && i < main.Size(); ++i) {
            size_t at = main.Size() - 1 - i;
            double g = static_cast<double>(i) / fadeFrames;
            main.left[at] = static_cast<float>(main.left[at] * g);
            main.right[at] = static_cast<float>(main.right[at] * g);
        }
    }
    // Comes last, because folding the tail or fading the end changes the levels it works on.
    Master(main, 0.8, 0.1);
    out = std::move(main);
}

// Reads the composed lists only, so Compose must have run but Render need not. Each bar prints its
// chords as root and semitones, then the tune as pitch and length.
std::string Composer::Describe() const {
    static const char* kNames[12] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
    std::ostringstream text;
    // One more line than there are bars when the piece has a closing bar.
    for (int bar = 0; bar < m_bars + (m_loops ? 0 : 1); ++bar) {
        text << "bar " << bar + 1 << " [";
        for (const Slot& slot : m_slots)
            if (slot.start >= bar * m_bar - 1e-6 && slot.start < (bar + 1) * m_bar - 1e-6) {
                text << " " << kNames[slot.chord.root] << ":";
                for (int t : slot.chord.tones) text << t << ",";
            }
        text << " ] ";
        // The window opens 20 milliseconds before the bar line, so rounding cannot put a downbeat
        // into the bar before it.
        for (const Event& e : m_lead)
            if (e.start >= bar * m_bar - 0.02 && e.start < (bar + 1) * m_bar - 0.02) {
                int midi = static_cast<int>(e.midi);
                // MIDI 60 prints as C4. Lengths are in eighths as sounded, 92% of the written
                // value and then rounded: 4 gives 3.68 and prints 4, while a full bar of 8 gives
                // 7.36 and prints 7.
                text << kNames[midi % 12] << midi / 12 - 1 << "/" << std::lround(e.length / m_beat * 2)
                     << " ";
            }
        text << "\n";
    }
    return text.str();
}

// ---- The styles of the music table ----

Style CardTheme() {
    // Also what Named falls back on for a number it does not know, so changes here reach those
    // pieces too.
    Style s;
    s.tempo = 100;
    s.key = 60;
    s.a = {"I", "vi7", "ii7", "V7", "I", "vi7", "IV", "V7"};
    s.b = {"IV", "V", "iii7", "vi", "ii7", "V7", "I", "V7"};
    s.lead = I::Piano;
    s.leadLow = 67;
    s.density = 0.5;
    s.counter = true;
    s.counterInstrument = I::Strings;
    s.comp = I::EPiano;
    s.compStyle = Comp::Broken;
    s.bass = I::FingerBass;
    s.bassLine = BassLine::RootFifth;
    s.pad = true;
    s.padInstrument = I::Strings;
    s.groove = Groove::SoftPop;
    s.reverb = 0.22;
    return s;
}

// Gives the settings for a style number. The variant matters only to the styles shared by several
// pieces; the arrays there are indexed modulo their size, so a higher variant wraps round to
// earlier keys.
Style Named(int number, int variant) {
    Style s;
    switch (number) {
        case music::kOutdoors:
            s.tempo = 96;
            s.key = 67;
            s.a = {"I", "IV", "I", "V", "vi", "IV", "I|V", "I"};
            s.b = {"IV", "I", "ii", "V", "IV", "I", "IV|V", "I"};
            s.lead = I::Flute;
            s.leadLow = 69;
            s.comp = I::Guitar;
            s.compStyle = Comp::Strum;
            s.compCentre = 57;
            s.bass = I::UprightBass;
            s.bassLine = BassLine::RootFifth;
            s.groove = Groove::Shaker;
            s.ambience = Ambience::Wind;
            break;
        case music::kStorm:
            s.tempo = 72;
            s.key = 62;
            s.minor = true;
            // The "V7" has a major third outside the natural minor scale. Here it is C sharp, and
            // PitchesFor drops the neighbouring C and D from the tune while that chord lasts.
            s.a = {"i", "bVI", "iv", "V7", "i", "bVII", "bVI", "V7"};
            s.b = {"iv", "i", "bVI", "bIII", "iv", "i", "V7", "V7"};
            s.lead = I::Strings;
            s.leadLow = 62;
            s.density = 0.3;
            s.comp = I::Strings;
            s.compStyle = Comp::Ostinato;
            s.compCentre = 52;
            s.bass = I::Cello;
            s.bassLine = BassLine::Root;
            s.pad = true;
            s.groove = Groove::None;
            s.ambience = Ambience::Rain;
            s.reverb = 0.35;
            s.room = 0.8;
            break;
        case music::kRio:
            s.tempo = 128;
            s.key = 62;
            // The "bII7" takes the place of the usual "V7" and slides down a semitone to the
            // tonic.
            s.a = {"Imaj7", "Imaj7", "II7", "II7", "ii7", "bII7", "Imaj7", "Imaj7"};
            s.b = {"ii7", "V7", "Imaj7", "vi7", "ii7", "V7", "iii7|vi7", "ii7|V7"};
            s.lead = I::Flute;
            s.leadLow = 67;
            s.density = 0.55;
            s.comp = I::Guitar;
            s.compStyle = Comp::Bossa;
            s.compCentre = 58;
            s.bass = I::UprightBass;
            s.bassLine = BassLine::Bossa;
            s.groove = Groove::Bossa;
            break;
        case music::kCruisin:
            s.tempo = 112;
            s.key = 64;
            // A major scale with a lowered seventh, matching the "bVII" chord. With the plain
            // major scale the tune would lose notes around that chord.
            s.scale = {0, 2, 4, 5, 7, 9, 10};
            s.a = {"I", "bVII", "IV", "I", "I", "bVII", "IV", "V"};
            s.b = {"IV", "IV", "I", "I", "V", "IV", "I", "V"};
            s.lead = I::Lead;
            s.leadLow = 64;
            s.density = 0.6;
            s.comp = I::EPiano;
            s.compStyle = Comp::Offbeat;
            s.bass = I::SynthBass;
            s.bassLine = BassLine::Octaves;
            s.groove = Groove::Rock;
            break;
        case music::kAnticipation:
            s.tempo = 118;
            s.key = 57;
            s.minor = true;
            s.a = {"i", "i", "bVI", "bVI", "iv", "iv", "V", "V"};
            s.b = {"bVI", "bVII", "i", "i", "bVI", "bVII", "V", "V"};
            s.lead = I::Bells;
            s.leadLow = 69;
            s.density = 0.25;
            s.comp = I::Pizzicato;
            s.compStyle = Comp::Ostinato;
            s.compCentre = 57;
            s.bass = I::Cello;
            // The bass holds A (pitch 45) under all the changes, so the chords rub against it and
            // the tension builds.
            s.bassLine = BassLine::Pedal;
            s.pad = true;
            s.groove = Groove::Tribal;
            s.drumGain = 0.4;
            break;
        case music::kDetective:
            s.tempo = 84;
            s.key = 55;
            s.minor = true;
            s.swing = 0.33;
            s.a = {"i7", "iv7", "i7", "V7", "i7", "bVI7", "ii7|V7", "i7"};
            s.b = {"iv7", "iv7", "i7", "i7", "bVI7", "V7", "i7", "V7"};
            s.lead = I::Sax;
            s.leadLow = 62;
            s.density = 0.45;
            s.comp = I::Piano;
            s.compStyle = Comp::Charleston;
            s.bass = I::UprightBass;
            s.bassLine = BassLine::Walking;
            s.groove = Groove::Brush;
            s.reverb = 0.3;
            break;
        case music::kSnakeyJake:
            s.tempo = 102;
            s.key = 57;
            s.swing = 0.33;
            // Both thirds, 3 and 4, are in the scale. PitchesFor lets them stand side by side,
            // because only chord notes from outside the scale remove their neighbours.
            s.scale = {0, 3, 4, 7, 9, 10};
            s.a = {"I7", "IV7", "I7", "I7", "IV7", "IV7", "I7", "I7"};
            s.b = {"V7", "IV7", "I7", "V7", "IV7", "IV7", "I7", "V7"};
            s.lead = I::Organ;
            s.leadLow = 64;
            s.density = 0.55;
            s.comp = I::Piano;
            s.compStyle = Comp::Stabs;
            s.bass = I::UprightBass;
            s.bassLine = BassLine::Walking;
            s.groove = Groove::Shuffle;
            break;
        case music::kEastern:
            s.tempo = 80;
            s.key = 62;
            // Only five notes, so one melodic step can span up to four semitones, from 3 to 7.
            s.scale = {0, 2, 3, 7, 8};
            s.a = {"i", "i", "bVI", "i", "iv", "i", "bVI", "i"};
            s.b = {"bVI", "bVI", "i", "i", "iv", "iv", "i", "i"};
            s.lead = I::Flute;
            s.leadLow = 69;
            s.density = 0.35;
            s.comp = I::Koto;
            s.compStyle = Comp::Arpeggio;
            s.compCentre = 62;
            s.bass = I::Koto;
            s.bassLine = BassLine::Pedal;
            s.groove = Groove::Shaker;
            s.reverb = 0.35;
            break;
        case music::kOrbit:
            s.tempo = 116;
            s.key = 60;
            s.minor = true;
            // Minor with a raised sixth, 9 semitones up, which is the major third of the "IV"
            // chord used throughout.
            s.scale = {0, 2, 3, 5, 7, 9, 10};
            s.a = {"i9", "i9", "IV", "IV", "i9", "i9", "bVII", "IV"};
            s.b = {"bVI", "bVII", "i", "i", "bVI", "bVII", "IV", "IV"};
            s.lead = I::SoftLead;
            s.leadLow = 67;
            s.density = 0.4;
            s.comp = I::Celesta;
            s.compStyle = Comp::Arpeggio;
            s.compCentre = 72;
            s.bass = I::SynthBass;
            s.bassLine = BassLine::Octaves;
            s.pad = true;
            s.groove = Groove::Electronic;
            s.ambience = Ambience::Space;
            s.drumGain = 0.4;
            break;
        case music::kCardTheme:
            return CardTheme();
        case music::kNewAge:
            s.tempo = 70;
            s.key = 65;
            // The closing "Vsus4" leaves its third open and leads back to the tonic at the start
            // of the list.
            s.a = {"Imaj7", "IVmaj7", "vi7", "IVmaj7", "Imaj7", "IVmaj7", "ii7", "Vsus4"};
            s.b = {"vi7", "IVmaj7", "Imaj7", "V", "vi7", "IVmaj7", "ii7", "Vsus4"};
            s.lead = I::Piano;
            s.leadLow = 69;
            s.density = 0.3;
            s.comp = I::Harp;
            s.compStyle = Comp::Arpeggio;
            s.bass = I::Pad;
            s.bassLine = BassLine::Root;
            s.pad = true;
            s.reverb = 0.4;
            s.room = 0.85;
            break;
        case music::kDigitalDream:
            s.tempo = 98;
            s.key = 62;
            s.a = {"Imaj7", "iii7", "vi7", "IVmaj7", "Imaj7", "iii7", "ii7", "V"};
            s.b = {"IVmaj7", "V", "iii7", "vi7", "IVmaj7", "V", "Imaj7", "V"};
            s.lead = I::Vibes;
            s.leadLow = 67;
            s.comp = I::EPiano;
            s.compStyle = Comp::Block;
            s.bass = I::SynthBass;
            s.bassLine = BassLine::RootFifth;
            s.pad = true;
            s.groove = Groove::HipHop;
            s.swing = 0.15;
            break;
        case music::kGroovyMood:
            s.tempo = 104;
            s.key = 64;
            s.minor = true;
            // The raised sixth again, here for the major third of "IV7".
            s.scale = {0, 2, 3, 5, 7, 9, 10};
            s.a = {"i7", "IV7", "i7", "IV7", "i7", "IV7", "bVII7", "IV7"};
            s.b = {"bIII", "IV7", "i7", "i7", "bVI", "bVII7", "IV7", "IV7"};
            s.lead = I::Brass;
            s.leadLow = 64;
            s.density = 0.55;
            s.comp = I::Clav;
            s.compStyle = Comp::Offbeat;
            s.bass = I::FingerBass;
            s.bassLine = BassLine::Funk;
            s.groove = Groove::Funk;
            break;
        case music::kJazzMan:
            s.tempo = 144;
            s.key = 65;
            s.swing = 0.33;
            s.a = {"Imaj7", "vi7", "ii7", "V7", "iii7", "VI7", "ii7", "V7"};
            s.b = {"IV7", "IV7", "Imaj7", "VI7", "II7", "II7", "ii7", "V7"};
            s.lead = I::Vibes;
            s.leadLow = 67;
            s.density = 0.65;
            s.comp = I::Piano;
            s.compStyle = Comp::Charleston;
            s.bass = I::UprightBass;
            s.bassLine = BassLine::Walking;
            s.groove = Groove::Swing;
            break;
        case music::kOcean:
            s.tempo = 66;
            s.key = 63;
            s.a = {"Imaj7", "IVmaj7", "Imaj7", "IVmaj7", "vi7", "IVmaj7", "ii7", "Vsus4"};
            s.b = {"IVmaj7", "IVmaj7", "Imaj7", "Imaj7", "ii7", "iii7", "IVmaj7", "Vsus4"};
            s.lead = I::Harp;
            s.leadLow = 67;
            s.density = 0.3;
            s.comp = I::Harp;
            s.compStyle = Comp::Arpeggio;
            s.bass = I::Pad;
            s.bassLine = BassLine::Root;
            s.pad = true;
            s.ambience = Ambience::Waves;
            s.reverb = 0.4;
            s.room = 0.85;
            break;
        case music::kPianoSolo: {  // a waltz, a nocturne, a stroll
            // Each variant has its own key, metre and figures; instruments and levels are shared.
            static const int keys[3] = {65, 63, 60};
            s.key = keys[variant % 3];
            s.lead = I::Piano;
            s.comp = I::Piano;
            s.bass = I::Piano;
            s.compCentre = 57;
            s.reverb = 0.3;
            if (variant % 3 == 0) {
                s.tempo = 150;
                // Metre, accompaniment and bass belong together: the waltz figures are written for
                // three beats, and this value also selects the three-beat rhythms for the tune.
                s.beats = 3;
                s.a = {"I", "I", "V7", "V7", "V7", "V7", "I", "I"};
                s.b = {"IV", "IV", "I", "I", "ii", "V7", "I", "I"};
                s.compStyle = Comp::Waltz;
                s.bassLine = BassLine::Waltz;
                s.density = 0.5;
            } else if (variant % 3 == 1) {
                s.tempo = 72;
                s.minor = true;
                s.a = {"i", "iv", "V7", "i", "bVI", "iv", "V7", "i"};
                s.b = {"bIII", "bVII", "bVI", "V", "iv", "i", "V7", "i"};
                s.compStyle = Comp::Arpeggio;
                s.bassLine = BassLine::Root;
                s.density = 0.35;
            } else {
                s.tempo = 108;
                s.swing = 0.25;
                s.a = {"I", "VI7", "ii7", "V7", "I", "I7", "IV", "iv"};
                s.b = {"iii7", "VI7", "ii7", "V7", "I", "VI7", "ii7|V7", "I"};
                s.compStyle = Comp::Stabs;
                s.bassLine = BassLine::RootFifth;
                s.density = 0.6;
            }
            s.bassGain = 0.55;
            break;
        }
        case music::kFloating: {  // ten drifting pieces
            static const int keys[5] = {60, 65, 62, 67, 64};
            static const Instrument leads[5] = {I::Bells, I::Flute, I::Harp, I::Celesta, I::SoftLead};
            // Variants 0 to 9 give 64, 71, 78, 67, 74, 81, 70, 77, 66 and 73, so no two of the ten
            // share a tempo. All are slow enough for four-bar sections.
            s.tempo = 64 + (variant * 7) % 18;
            s.key = keys[variant % 5];
            // Variants 3 and 7. Both are odd, so this test must come before the one that splits
            // the rest into odd and even.
            s.minor = variant % 4 == 3;
            if (s.minor) {
                s.a = {"i9", "bVImaj7", "iv7", "bVII", "i9", "bVImaj7", "iv7", "V"};
                s.b = {"bVImaj7", "bVII", "i", "i", "iv7", "bVII", "bIIImaj7", "V"};
            } else if (variant % 2) {
                s.a = {"Imaj7", "IVmaj7", "Imaj7", "IVmaj7", "vi7", "V", "IVmaj7", "Vsus4"};
                s.b = {"IVmaj7", "iii7", "vi7", "V", "IVmaj7", "iii7", "ii7", "Vsus4"};
            } else {
                s.a = {"Iadd9", "V", "vi7", "IVmaj7", "Iadd9", "V", "IVmaj7", "IVmaj7"};
                s.b = {"vi7", "IVmaj7", "Iadd9", "V", "vi7", "IVmaj7", "ii7", "Vsus4"};
            }
            // Key and lead repeat together after five variants. Tempo and the cycles of three and
            // four below and above keep variant 5 from being a copy of variant 0.
            s.lead = leads[variant % 5];
            s.leadLow = 67;
            s.density = 0.25;
            s.comp = variant % 3 == 0 ? I::Harp : I::Celesta;
            s.compStyle = Comp::Arpeggio;
            s.compCentre = 62;
            s.bass = I::Pad;
            s.bassLine = BassLine::Root;
            s.pad = true;
            s.reverb = 0.45;
            s.room = 0.9;
            s.ambience = variant % 3 == 2 ? Ambience::Space : Ambience::None;
            break;
        }
        case music::kLoungeGuitar: {
            static const int keys[3] = {62, 57, 65};
            s.tempo = 92 + 6 * (variant % 3);
            s.key = keys[variant % 3];
            // Odd variants are swung jazz and even ones bossa. Swing, accompaniment, bass and
            // groove all test the same thing and must change together, as bossa figures need
            // straight eighths.
            s.swing = variant % 2 ? 0.3 : 0.0;
            s.a = {"Imaj7", "vi7", "ii7", "V7", "iii7", "vi7", "ii7", "V7"};
            s.b = {"IVmaj7", "iv7", "Imaj7", "VI7", "ii7", "V7", "Imaj7", "V7"};
            s.lead = variant % 2 ? I::Guitar : I::Vibes;
            s.leadLow = 64;
            s.comp = I::Guitar;
            s.compStyle = variant % 2 ? Comp::Charleston : Comp::Bossa;
            s.compCentre = 57;
            s.bass = I::UprightBass;
            s.bassLine = variant % 2 ? BassLine::Walking : BassLine::Bossa;
            s.groove = variant % 2 ? Groove::Brush : Groove::Bossa;
            break;
        }
        case music::kElectroMusic: {
            static const int keys[3] = {57, 62, 60};
            // Variants 0, 1 and 2 run at 120, 122 and 124.
            s.tempo = 120 + 2 * variant;
            s.key = keys[variant % 3];
            s.minor = true;
            s.a = {"i", "bVI", "bIII", "bVII", "i", "bVI", "bIII", "bVII"};
            s.b = {"iv", "bVI", "i", "bVII", "iv", "bVI", "V", "V"};
            s.lead = variant == 1 ? I::Bells : I::Lead;
            s.leadLow = 64;
            s.density = 0.5;
            s.comp = I::SoftLead;
            s.compStyle = Comp::Offbeat;
            s.compCentre = 64;
            s.bass = I::SynthBass;
            s.bassLine = variant == 2 ? BassLine::Arp : BassLine::Octaves;
            s.pad = true;
            s.groove = Groove::Electronic;
            break;
        }
        case music::kModernGroove: {
            static const int keys[3] = {63, 58, 65};
            s.tempo = 86 + 3 * variant;
            s.key = keys[variant % 3];
            s.swing = 0.2;
            // A "9" chord has five tones; the accompaniment plays the first four, and the ninth is
            // left to the tune.
            s.a = {"ii9", "V9", "Imaj7", "vi7", "ii9", "V9", "iii7", "VI7"};
            s.b = {"IVmaj7", "iii7", "ii9", "Imaj7", "IVmaj7", "iv7", "iii7", "VI7"};
            s.lead = variant == 2 ? I::Flute : I::Vibes;
            s.leadLow = 67;
            s.density = 0.45;
            s.comp = I::EPiano;
            s.compStyle = Comp::Block;
            s.bass = I::FingerBass;
            s.bassLine = BassLine::RootFifth;
            s.groove = Groove::HipHop;
            break;
        }
        case music::kStringQuartet: {
            static const int keys[5] = {62, 67, 57, 65, 60};
            s.tempo = 76 + 8 * (variant % 3);
            s.key = keys[variant % 5];
            s.minor = variant % 2 == 1;
            // Only variant 2 is in three. The accompaniment and bass below test this value, not
            // the variant, so they follow if the choice changes.
            s.beats = variant == 2 ? 3 : 4;
            if (s.minor) {
                s.a = {"i", "iv", "V7", "i", "bVI", "iv", "V7", "i"};
                s.b = {"bIII", "bVII", "iv", "V", "bVI", "ii", "V7", "i"};
            } else {
                s.a = {"I", "V", "vi", "iii", "IV", "I", "IV", "V"};
                s.b = {"vi", "iii", "IV", "I", "ii", "V", "I|IV", "V"};
            }
            s.lead = I::Strings;
            s.leadLow = 67;
            s.density = 0.45;
            s.counter = true;
            s.counterInstrument = I::Strings;
            s.comp = I::Strings;
            s.compStyle = s.beats == 3 ? Comp::Waltz : (variant % 2 ? Comp::Pad : Comp::Broken);
            s.compCentre = 57;
            s.bass = I::Cello;
            s.bassLine = s.beats == 3 ? BassLine::Waltz : BassLine::Root;
            // Lowered because strings also play the tune and the second voice, and the
            // accompaniment would cover them.
            s.compGain = 0.35;
            s.reverb = 0.3;
            s.room = 0.7;
            break;
        }
        case music::kStealthMusic: {
            static const int keys[5] = {57, 52, 55, 50, 60};
            s.tempo = 92 + 4 * variant;
            s.key = keys[variant % 5];
            s.minor = true;
            s.a = {"i", "i", "bII", "i", "i", "i", "bVI", "V"};
            // The "bII", a semitone above the tonic, gives the uneasy colour.
            s.b = {"iv", "iv", "i", "i", "bVI", "bII", "V", "V"};
            s.lead = variant % 2 ? I::MutedBrass : I::Vibes;
            s.leadLow = 64;
            s.density = 0.3;
            s.comp = I::Pizzicato;
            s.compStyle = Comp::Ostinato;
            s.compCentre = 55;
            s.bass = I::UprightBass;
            s.bassLine = BassLine::Root;
            // Brushes go with the muted brass lead and tribal drums with the vibes, as both depend
            // on odd and even variants.
            s.groove = variant % 2 ? Groove::Brush : Groove::Tribal;
            s.drumGain = 0.35;
            break;
        }
        case music::kSwingTown: {
            static const int keys[4] = {58, 63, 65, 60};
            s.tempo = 152 + 6 * variant;
            s.key = keys[variant % 4];
            // At these tempos, 152 and up, a swung off-beat comes about two thirds into the beat.
            s.swing = 0.33;
            s.a = {"I6", "VI7", "ii7", "V7", "I6", "I7", "IV6", "iv6"};
            s.b = {"III7", "III7", "VI7", "VI7", "II7", "II7", "ii7", "V7"};
            s.lead = variant % 2 ? I::Sax : I::Brass;
            s.leadLow = 65;
            s.density = 0.6;
            s.counter = true;
            s.counterInstrument = I::Brass;
            s.comp = I::Piano;
            s.compStyle = Comp::Charleston;
            s.bass = I::UprightBass;
            s.bassLine = BassLine::Walking;
            s.groove = Groove::Swing;
            break;
        }
        case music::kVegasLounge:
            s.tempo = 112;
            s.key = 65;
            s.swing = 0.3;
            s.a = {"Imaj7", "vi7", "ii7", "V7", "Imaj7", "vi7", "ii7", "V7"};
            s.b = {"iii7", "VI7", "ii7", "V7", "IVmaj7", "iv7", "Imaj7", "V7"};
            s.lead = I::Vibes;
            s.leadLow = 67;
            s.comp = I::Organ;
            s.compStyle = Comp::Pad;
            s.compGain = 0.3;
            s.bass = I::UprightBass;
            s.bassLine = BassLine::Walking;
            s.groove = Groove::Brush;
            break;
        case music::kSecretAgent:
            s.tempo = 132;
            s.key = 64;
            s.minor = true;
            s.a = {"i", "i", "bVI", "bVI", "i", "i", "bVI", "V7"};
            s.b = {"iv", "iv", "i", "i", "bVI", "V7", "i", "V7"};
            s.lead = I::Steel;
            // Lower than the other leads, whose ranges start at 62 or above.
            s.leadLow = 59;
            s.density = 0.5;
            s.comp = I::Brass;
            s.compStyle = Comp::Stabs;
            s.compCentre = 60;
            s.bass = I::FingerBass;
            s.bassLine = BassLine::Octaves;
            s.groove = Groove::Spy;
            break;
        // Unknown numbers still give a playable style, so a piece added to the table without a
        // case here sounds like the card theme.
        default:
            return CardTheme();
    }
    return s;
}

// One row of the music table. Style and number differ for medley segments: each has its own number
// but shares the medley's style.
struct Piece {
    int number;
    const char* name;
    int style;    // the number whose style it takes
    int variant;  // which of that style's pieces
    bool loops;
};

// Builds the whole table afresh on each call. The names are string literals, so pointers to them
// stay valid after the list is gone.
std::vector<Piece> Pieces() {
    std::vector<Piece> list = {
        {music::kOutdoors, "outdoors", music::kOutdoors, 0, true},
        {music::kStorm, "storm", music::kStorm, 0, true},
        {music::kRio, "rio", music::kRio, 0, true},
        {music::kCruisin, "cruisin'", music::kCruisin, 0, true},
        {music::kAnticipation, "anticipation", music::kAnticipation, 0, true},
        {music::kDetective, "detective", music::kDetective, 0, true},
        {music::kSnakeyJake, "snakey jake", music::kSnakeyJake, 0, true},
        {music::kEastern, "eastern", music::kEastern, 0, true},
        {music::kOrbit, "orbit", music::kOrbit, 0, true},
        {music::kCardTheme, "card theme", music::kCardTheme, 0, true},
        {music::kNewAge, "new age", music::kNewAge, 0, true},
        {music::kDigitalDream, "digital dream", music::kDigitalDream, 0, true},
        {music::kGroovyMood, "groovy mood", music::kGroovyMood, 0, true},
        {music::kJazzMan, "jazz man", music::kJazzMan, 0, true},
        {music::kOcean, "ocean", music::kOcean, 0, true},
    };
    // The medleys' segments play once each and end.
    struct MedleyName {
        int number;
        const char* name;
    };
    static const MedleyName kMedleyNames[] = {
        {music::kPianoSolo, "piano solo"},       {music::kFloating, "floating"},
        {music::kLoungeGuitar, "lounge guitar"}, {music::kElectroMusic, "electro music"},
        {music::kModernGroove, "modern groove"}, {music::kStringQuartet, "string quartet"},
        {music::kStealthMusic, "stealth music"}, {music::kSwingTown, "swing town"},
        {music::kVegasLounge, "vegas lounge"},   {music::kSecretAgent, "secret agent"}};
    // A medley with 3 segments starting at number n becomes pieces n, n + 1 and n + 2 with
    // variants 0, 1 and 2. A medley missing from the names above is still listed, with an empty
    // name.
    for (const music::Medley& m : music::kMedleys) {
        const char* name = "";
        for (const MedleyName& n : kMedleyNames)
            if (n.number == m.number) name = n.name;
        for (int i = 0; i < m.segments; ++i) list.push_back({m.firstSegment + i, name, m.number, i, false});
    }
    // Puts single pieces and segments into one order by number, which is the order ListMusic
    // reports.
    std::sort(list.begin(), list.end(), [](const Piece& a, const Piece& b) { return a.number < b.number; });
    return list;
}

}  // namespace

std::vector<MusicInfo> ListMusic() {
    std::vector<MusicInfo> list;
    for (const Piece& p : Pieces()) list.push_back({p.number, p.name, p.loops});
    return list;
}

// Composes as RenderMusic does but skips the sound, so it is quick. Style, length and seed must
// stay the same in both, or the text would describe another piece. An unknown number gives an
// empty string.
std::string DescribeMusic(int number) {
    for (const Piece& piece : Pieces()) {
        if (piece.number != number) continue;
        Style style = Named(piece.style, piece.variant);
        // A looping piece aims at 40 seconds. One that ends aims at 34, since its closing bar and
        // tail come on top.
        style.seconds = piece.loops ? 40.0 : 34.0;
        // The seed depends on the piece's number alone, so segments that share a style still get
        // different tunes.
        Composer composer(style, static_cast<uint64_t>(number) * 7919u, piece.loops);
        composer.Compose();
        return composer.Describe();
    }
    return "";
}

// Looks the number up, composes and renders. For an unknown number it returns false and leaves the
// caller's mix as it was.
bool RenderMusic(int number, Mix& out) {
    for (const Piece& piece : Pieces()) {
        if (piece.number != number) continue;
        Style style = Named(piece.style, piece.variant);
        style.seconds = piece.loops ? 40.0 : 34.0;
        Composer composer(style, static_cast<uint64_t>(number) * 7919u, piece.loops);
        composer.Compose();
        composer.Render(out);
        return true;
    }
    return false;
}

}  // namespace synth
