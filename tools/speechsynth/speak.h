// One line spoken by espeak-ng: its samples and the synthesiser's phoneme and word timing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/speechsynth/script.h"

namespace speech {

struct Phoneme {
    int ms;            // start within the line
    std::string name;  // eSpeak's mnemonic ("_" and "_:" are pauses)
};

struct SpokenLine {
    int rate = 0;  // samples per second
    std::vector<int16_t> samples;
    std::vector<Phoneme> phonemes;
    std::vector<int> wordStarts;  // ms
};

// Sets the synthesiser up for this process (once; espeak-ng keeps one state per process).
bool StartSpeech();
bool SpeakLine(const Voice& voice, const std::string& text, SpokenLine* line);

}  // namespace speech
