// Synthesises the program's sound effects and music and writes them as Ogg Vorbis files.
//
//   soundsynth effects FOLDER   every effect as FOLDER/<number>.ogg (for the main archive)
//   soundsynth music FOLDER     every piece of music as FOLDER/<number>.ogg
//   soundsynth effect NUMBER FILE / soundsynth piece NUMBER FILE   one of them
//   soundsynth list             the numbers and names
//   soundsynth score NUMBER     a piece's chords and tune as text
//
// The same build always makes the same files: every random choice is seeded by the number.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tools/look/outputfolder.h"
#include "tools/soundsynth/effects.h"
#include "tools/soundsynth/encode.h"
#include "tools/soundsynth/music.h"

namespace {

constexpr float kEffectQuality = 0.4f;
constexpr float kMusicQuality = 0.15f;

int Usage() {
    std::fprintf(
        stderr,
        "usage: soundsynth effects FOLDER | music FOLDER | effect NUMBER FILE | piece NUMBER FILE | list\n");
    return 2;
}

bool WriteEffect(int number, const std::string& path) {
    synth::Mix mix;
    if (!synth::RenderEffect(number, mix)) return false;
    return synth::WriteOgg(path, mix, kEffectQuality, "effect " + std::to_string(number));
}

bool WritePiece(int number, const std::string& path) {
    synth::Mix mix;
    if (!synth::RenderMusic(number, mix)) return false;
    return synth::WriteOgg(path, mix, kMusicQuality, "music " + std::to_string(number));
}

// Runs the jobs on a few threads; false when any fails.
bool RunAll(const std::vector<int>& numbers, const std::function<bool(int)>& job) {
    std::atomic<size_t> next{0};
    std::atomic<bool> ok{true};
    unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < threads; ++i)
        pool.emplace_back([&] {
            for (size_t at = next++; at < numbers.size(); at = next++)
                if (!job(numbers[at])) {
                    std::fprintf(stderr, "soundsynth: could not write %d\n", numbers[at]);
                    ok = false;
                }
        });
    for (std::thread& t : pool) t.join();
    return ok;
}

std::string InFolder(const std::string& folder, int number) {
    return (std::filesystem::path(folder) / (std::to_string(number) + ".ogg")).string();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    std::string command = argv[1];
    if (command == "list") {
        for (const auto& e : synth::ListEffects()) std::printf("effect %d %s\n", e.number, e.name);
        for (const auto& m : synth::ListMusic())
            std::printf("music %d %s%s\n", m.number, m.name, m.loops ? " (loops)" : "");
        return 0;
    }
    if ((command == "effects" || command == "music") && argc == 3) {
        std::string folder = argv[2];
        if (!look::EmptyOutputFolder(folder, {"ogg"}, "soundsynth")) return 1;
        std::vector<int> numbers;
        if (command == "effects")
            for (const auto& e : synth::ListEffects()) numbers.push_back(e.number);
        else
            for (const auto& m : synth::ListMusic()) numbers.push_back(m.number);
        bool ok = RunAll(numbers, [&](int n) {
            return command == "effects" ? WriteEffect(n, InFolder(folder, n))
                                        : WritePiece(n, InFolder(folder, n));
        });
        return ok ? 0 : 1;
    }
    if (command == "score" && argc == 3) {
        std::string text = synth::DescribeMusic(std::atoi(argv[2]));
        std::fputs(text.c_str(), stdout);
        return text.empty() ? 1 : 0;
    }
    if ((command == "effect" || command == "piece") && argc == 4) {
        int number = std::atoi(argv[2]);
        bool ok = command == "effect" ? WriteEffect(number, argv[3]) : WritePiece(number, argv[3]);
        if (!ok)
            std::fprintf(stderr, "soundsynth: no %s %d, or it could not be written\n", command.c_str(),
                         number);
        return ok ? 0 : 1;
    }
    return Usage();
}
