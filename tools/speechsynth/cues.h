// Mouth cue lists from the synthesiser's timing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/speechsynth/speak.h"

namespace speech {

// The mouth shape (shell/characterfigures.h) of an eSpeak phoneme mnemonic.
int MouthShapeOf(const std::string& phoneme);
// {cel, ticks} pairs covering the line from its start to its last sample; the mouth rests
// until the first word and at the end. Empty when the line would need more than 512 pairs.
std::vector<uint8_t> BuildCueList(const SpokenLine& line);

}  // namespace speech
