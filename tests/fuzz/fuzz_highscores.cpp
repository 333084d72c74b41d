// A high-score file ("data\<key>.hs"): every category of a three-category game.
#include <cstddef>
#include <cstdint>

#include "shell/highscores.h"
#include "tests/fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dravo_fuzz::Setup();
    HighScoreEntry entries[10];
    for (int category = 0; category < 3; category++)
        for (int count : {1, 10}) ParseHighScores(data, size, category, entries, count);
    return 0;
}
