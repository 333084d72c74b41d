// The program's background music: every piece of the music table, composed from a style
// (tempo, key, chords, instruments, groove) and a seed, then played on the synthesiser.
#pragma once

#include <string>
#include <vector>

#include "tools/soundsynth/synth.h"

namespace synth {

struct MusicInfo {
    int number;
    const char* name;
    bool loops;  // a song that loops on its own; medley segments end instead
};

// Every piece, in number order.
std::vector<MusicInfo> ListMusic();
// Composes, plays and masters one piece; false for a number that is not a piece.
bool RenderMusic(int number, Mix& out);
// The piece's chords and tune as text ("" for a number that is not a piece).
std::string DescribeMusic(int number);

}  // namespace synth
