// The speech texts: who speaks (character, archive, voice) and the lines of each situation.
//
//   speaker NAME archive ARCHIVE voice VOICE [rate N] [pitch N] [range N] [gap N]
//   [SITUATION_NAME]          the lines below are the character's lines of that situation
//   [#NUMBER]                 the line below is the sound resource NUMBER (no line count)
//   A line of text.
//
// Every speaker of a file says every line of it. '#' starts a comment line.
#pragma once

#include <string>
#include <vector>

namespace speech {

struct Voice {
    std::string name = "en";  // an espeak-ng voice, e.g. "en-us+m3"
    int rate = 165;           // words per minute
    int pitch = 50;           // 0 to 100
    int range = 50;           // 0 to 100
    int gap = 0;              // extra pause between words, 10 ms units
};

struct Speaker {
    int character = -1;  // character id, -1 for numbered prompts only
    std::string archive;
    Voice voice;
};

struct Block {
    int situation = -1;  // situation id, or -1 for a numbered line
    int number = 0;      // the resource number of a numbered line
    std::vector<std::string> lines;
};

struct Script {
    std::string file;
    std::vector<Speaker> speakers;
    std::vector<Block> blocks;
};

// Reads a script; false with a message naming the file and line when it is malformed (an
// unknown character or situation, a situation given twice, more than 99 lines).
bool ReadScript(const std::string& path, Script* script, std::string* error);

}  // namespace speech
