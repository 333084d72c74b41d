// Music numbers the sound tool composes and the program plays: each is named once, here. A
// streamed piece is "<number>.ogg"; a medley is a number of its own that plays its segments.
#pragma once

#include <cstdint>

namespace music {

// Pieces that loop.
constexpr int32_t kOutdoors = 2405000;
constexpr int32_t kStorm = 2405001;
constexpr int32_t kRio = 2405002;
constexpr int32_t kCruisin = 2405003;
constexpr int32_t kAnticipation = 2405004;
constexpr int32_t kDetective = 2405005;
constexpr int32_t kSnakeyJake = 2405006;
constexpr int32_t kEastern = 2405007;
constexpr int32_t kOrbit = 2405008;
constexpr int32_t kCardTheme = 2405010;
constexpr int32_t kNewAge = 2405015;
constexpr int32_t kDigitalDream = 2405016;
constexpr int32_t kGroovyMood = 2405017;
constexpr int32_t kJazzMan = 2405018;
constexpr int32_t kOcean = 2405019;

// Medleys.
constexpr int32_t kPianoSolo = 2405500;
constexpr int32_t kFloating = 2405510;
constexpr int32_t kLoungeGuitar = 2405530;
constexpr int32_t kElectroMusic = 2405540;
constexpr int32_t kModernGroove = 2405550;
constexpr int32_t kStringQuartet = 2405560;
constexpr int32_t kStealthMusic = 2405570;
constexpr int32_t kSwingTown = 2405580;
constexpr int32_t kVegasLounge = 2405590;
constexpr int32_t kSecretAgent = 2405595;

// A medley's segments are numbered firstSegment onwards; each plays once and ends. With
// lastListedTwice the play list names the last segment twice, so it comes round more often.
struct Medley {
    int32_t number;
    int32_t firstSegment;
    int segments;
    bool lastListedTwice;
};

constexpr Medley kMedleys[] = {
    {kPianoSolo, 2405501, 3, false},    {kFloating, 2405511, 10, false},
    {kLoungeGuitar, 2405531, 6, true},  {kElectroMusic, 2405541, 3, false},
    {kModernGroove, 2405551, 3, false}, {kStringQuartet, 2405561, 5, false},
    {kStealthMusic, 2405571, 5, false}, {kSwingTown, 2405581, 4, false},
    {kVegasLounge, 2405591, 1, false},  {kSecretAgent, 2405596, 1, false},
};

// The most entries one medley's play list holds.
constexpr int kMaxMedleyList = 11;

}  // namespace music
