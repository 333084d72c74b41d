/*
 * Turns the timed phonemes of a spoken line into bytes that move a mouth in step with the sound.
 * BuildCueList lays the phonemes out as segments in milliseconds, asks MouthShapeOf for the shape
 * of each, converts the segments to ticks of 1/60 second, merges neighbours of equal shape and
 * packs the result as byte pairs. Neither function keeps state between calls.
 */
#include "tools/speechsynth/cues.h"

#include <algorithm>
#include <cstring>

#include "shell/character/lipsync.h"

namespace speech {

int MouthShapeOf(const std::string& phoneme) {
    if (phoneme.empty() || phoneme[0] == '_') return MOUTH_REST;
    // Two-letter mnemonics whose first letter alone would mislead.
    if (phoneme.rfind("oU", 0) == 0) return MOUTH_OH;
    // Without this test both would be judged by their first letter and get MOUTH_SZ.
    if (phoneme.rfind("tS", 0) == 0 || phoneme.rfind("dZ", 0) == 0) return MOUTH_SH;
    if (phoneme.rfind("3", 0) == 0) return MOUTH_R;
    switch (phoneme[0]) {
        case 'p':
        case 'b':
        case 'm':
            return MOUTH_MBP;
        case 'f':
        case 'v':
            return MOUTH_FV;
        case 'T':
        case 'D':
            return MOUTH_TH;
        case 'l':
            return MOUTH_L;
        case 'r':
            return MOUTH_R;
        case 'w':
        case 'u':
        case 'U':
            return MOUTH_OO;
        case 'O':
        case '0':
            return MOUTH_AW;
        case 'o':
            return MOUTH_OH;
        case 'a':
        case 'A':
            return MOUTH_AA;
        case '&':
        case 'E':
            return MOUTH_EH;
        case 'e':
        case 'i':
        case 'I':
        case 'j':
            return MOUTH_EE;
        case 'S':
        case 'Z':
            return MOUTH_SH;
        case 's':
        case 'z':
        case 't':
        case 'd':
        case 'n':
            return MOUTH_SZ;
        default:  // @, V, k, g, h, N and the rest
            return MOUTH_UH;
    }
}

std::vector<uint8_t> BuildCueList(const SpokenLine& line) {
    // A rate of 0 gives a length of 0, and the list then comes out as a single tick of rest.
    const int totalMs = line.rate > 0 ? static_cast<int>(line.samples.size() * 1000 / line.rate) : 0;
    // Segments {start ms, shape}: rest until the first word, then each phoneme's shape.
    std::vector<std::pair<int, int>> segments = {{0, MOUTH_REST}};
    const int firstWord = line.wordStarts.empty() ? 0 : line.wordStarts.front();
    for (const Phoneme& p : line.phonemes) {
        int start = std::clamp(p.ms, 0, totalMs);
        if (start < firstWord) continue;
        segments.push_back({start, MouthShapeOf(p.name)});
    }
    // Boundaries are rounded to ticks from the line's start, so the pairs never drift.
    auto tick = [](int ms) { return (ms * 60 + 500) / 1000; };
    std::vector<std::pair<int, int>> pairs;  // {shape, ticks}
    for (size_t i = 0; i < segments.size(); ++i) {
        int end = i + 1 < segments.size() ? segments[i + 1].first : totalMs;
        // Segments starting at 0, 100 and 210 ms have boundaries at ticks 0, 6 and 13, so the
        // first two last 6 and 7 ticks.
        int ticks = tick(end) - tick(segments[i].first);
        if (ticks <= 0) continue;
        if (!pairs.empty() && pairs.back().first == segments[i].second)
            pairs.back().second += ticks;
        else
            pairs.push_back({segments[i].second, ticks});
    }
    if (pairs.empty() || pairs.back().first != MOUTH_REST) pairs.push_back({MOUTH_REST, 1});
    std::vector<uint8_t> bytes;
    for (auto [shape, ticks] : pairs) {
        // A byte holds at most 255, so 300 ticks become two pairs, 255 and 45.
        for (; ticks > 0; ticks -= 255) {
            bytes.push_back(static_cast<uint8_t>(shape));
            bytes.push_back(static_cast<uint8_t>(std::min(ticks, 255)));
        }
    }
    // An oversized list is dropped whole, not cut short; SpeakToCache reports an empty list as a
    // failure.
    if (bytes.size() > static_cast<size_t>(kMaxCueListBytes)) bytes.clear();
    return bytes;
}

}  // namespace speech
