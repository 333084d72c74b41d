// Speaks the characters' lines and writes them as numbered resources, one folder per archive.
//
//   speechsynth build OUT CACHE SCRIPT...   every line of the scripts into OUT/<archive>/:
//                                           <line>.ogg, <line>.cds and each situation's <base>.clc
//   speechsynth say VOICE TEXT FILE         one text as an Ogg file, for listening
//
// A spoken line is kept in CACHE under a hash of its voice and text, so an unchanged line is
// not spoken again. Lines are spoken by a few worker processes (espeak-ng keeps one state per
// process).
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "kivlib/platform/bytefields.h"
#include "shell/character/characterlines.h"
#include "tools/soundsynth/encode.h"
#include "tools/speechsynth/cues.h"
#include "tools/speechsynth/script.h"
#include "tools/speechsynth/speak.h"

namespace fs = std::filesystem;

namespace {

// Part of every cache key: change it when the sound or the cue lists of a line change.
constexpr const char* kCacheVersion = "speech-2";
constexpr float kSpeechQuality = 0.1f;

struct Job {
    speech::Voice voice;
    std::string text;
    std::string key;  // cache file stem
};

std::string CacheKey(const speech::Voice& voice, const std::string& text) {
    std::string all = std::string(kCacheVersion) + "|" + voice.name + "|" + std::to_string(voice.rate) + "|" +
                      std::to_string(voice.pitch) + "|" + std::to_string(voice.range) + "|" +
                      std::to_string(voice.gap) + "|" + text;
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : all) hash = (hash ^ c) * 1099511628211ull;
    char name[17];
    std::snprintf(name, sizeof(name), "%016llx", static_cast<unsigned long long>(hash));
    return name;
}

bool WriteFile(const fs::path& path, const void* data, size_t size) {
    fs::path temp = path;
    temp += ".part";
    FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file) return false;
    bool ok = std::fwrite(data, 1, size, file) == size;
    ok = std::fclose(file) == 0 && ok;
    std::error_code ec;
    if (ok) fs::rename(temp, path, ec);
    if (!ok || ec) fs::remove(temp, ec);
    return ok && !ec;
}

// The line as a mono Ogg file, its peak brought to a common level.
std::string EncodeLine(const speech::SpokenLine& line, const std::string& title) {
    int peak = 1;
    for (int16_t s : line.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    const float gain = 0.85f / static_cast<float>(peak);
    synth::Mix mix;
    mix.Resize(line.samples.size());
    for (size_t i = 0; i < line.samples.size(); ++i) mix.left[i] = line.samples[i] * gain;
    return synth::EncodeOgg(mix, 1, line.rate, kSpeechQuality, title);
}

bool SpeakToCache(const Job& job, const fs::path& cache) {
    speech::SpokenLine line;
    if (!speech::SpeakLine(job.voice, job.text, &line)) {
        std::fprintf(stderr, "speechsynth: espeak-ng could not speak \"%s\" (voice %s)\n", job.text.c_str(),
                     job.voice.name.c_str());
        return false;
    }
    std::vector<uint8_t> cues = speech::BuildCueList(line);
    std::string ogg = EncodeLine(line, job.text);
    if (cues.empty() || ogg.empty()) {
        std::fprintf(stderr, "speechsynth: \"%s\" is too long or does not encode\n", job.text.c_str());
        return false;
    }
    // The sound last: its presence marks a complete cache entry.
    return WriteFile(cache / (job.key + ".cds"), cues.data(), cues.size()) &&
           WriteFile(cache / (job.key + ".ogg"), ogg.data(), ogg.size());
}

// Speaks the jobs in a few child processes; false when any failed.
bool SpeakAll(const std::vector<Job>& jobs, const fs::path& cache) {
    if (jobs.empty()) return true;
    const int workers = static_cast<int>(std::clamp<size_t>(std::max(1u, std::thread::hardware_concurrency()),
                                                            1, std::min<size_t>(4, jobs.size())));
    std::vector<pid_t> children;
    for (int w = 0; w < workers; ++w) {
        pid_t pid = fork();
        if (pid < 0) return false;
        if (pid == 0) {
            bool ok = true;
            for (size_t i = static_cast<size_t>(w); i < jobs.size(); i += static_cast<size_t>(workers))
                ok = SpeakToCache(jobs[i], cache) && ok;
            std::fflush(stderr);
            _exit(ok ? 0 : 1);
        }
        children.push_back(pid);
    }
    bool ok = true;
    for (pid_t pid : children) {
        int status = 0;
        ok = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0 && ok;
    }
    return ok;
}

bool CopyFromCache(const fs::path& cache, const std::string& key, const fs::path& folder, int number) {
    std::error_code ec;
    for (const char* ext : {".ogg", ".cds"}) {
        fs::copy_file(cache / (key + ext), folder / (std::to_string(number) + ext),
                      fs::copy_options::overwrite_existing, ec);
        if (ec) return false;
    }
    return true;
}

bool WriteLineCount(const fs::path& path, int32_t count) {
    uint8_t bytes[4];
    ByteWriter writer(bytes, sizeof(bytes));
    writer.Field(count);
    return WriteFile(path, bytes, sizeof(bytes));
}

int Build(const fs::path& out, const fs::path& cache, const std::vector<std::string>& files) {
    std::vector<speech::Script> scripts;
    for (const std::string& file : files) {
        speech::Script script;
        std::string error;
        if (!speech::ReadScript(file, &script, &error)) {
            std::fprintf(stderr, "speechsynth: %s\n", error.c_str());
            return 1;
        }
        scripts.push_back(std::move(script));
    }
    std::error_code ec;
    fs::create_directories(cache, ec);

    // Every spoken line not in the cache yet, once.
    std::vector<Job> missing;
    std::set<std::string> queued;
    for (const speech::Script& script : scripts)
        for (const speech::Speaker& speaker : script.speakers)
            for (const speech::Block& block : script.blocks)
                for (const std::string& text : block.lines) {
                    Job job{speaker.voice, text, CacheKey(speaker.voice, text)};
                    if (fs::exists(cache / (job.key + ".ogg"), ec) || !queued.insert(job.key).second)
                        continue;
                    missing.push_back(job);
                }
    std::printf("speechsynth: %zu lines to speak\n", missing.size());
    if (!SpeakAll(missing, cache)) return 1;

    // Numbered resources per archive; each (speaker, situation) and number appears once.
    std::set<std::pair<std::string, int>> written;
    size_t lines = 0;
    for (const speech::Script& script : scripts)
        for (const speech::Speaker& speaker : script.speakers) {
            fs::path folder = out / speaker.archive;
            fs::create_directories(folder, ec);
            for (const speech::Block& block : script.blocks) {
                int base = block.situation >= 0
                               ? CharacterLines::GetLineBase(speaker.character, block.situation)
                               : block.number;
                if (!written.insert({speaker.archive, base}).second) {
                    std::fprintf(stderr, "speechsynth: %s: resource %d of %s made twice\n",
                                 script.file.c_str(), base, speaker.archive.c_str());
                    return 1;
                }
                for (size_t i = 0; i < block.lines.size(); ++i)
                    if (!CopyFromCache(cache, CacheKey(speaker.voice, block.lines[i]), folder,
                                       base + static_cast<int>(i)))
                        return 1;
                lines += block.lines.size();
                if (block.situation >= 0 && !WriteLineCount(folder / (std::to_string(base) + ".clc"),
                                                            static_cast<int32_t>(block.lines.size())))
                    return 1;
            }
        }
    std::printf("speechsynth: %zu lines written\n", lines);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string command = argc > 1 ? argv[1] : "";
    if (command == "build" && argc >= 5)
        return Build(argv[2], argv[3], std::vector<std::string>(argv + 4, argv + argc));
    if (command == "say" && argc == 5) {
        speech::Voice voice;
        voice.name = argv[2];
        speech::SpokenLine line;
        if (!speech::SpeakLine(voice, argv[3], &line)) return 1;
        std::string ogg = EncodeLine(line, argv[3]);
        return !ogg.empty() && WriteFile(argv[4], ogg.data(), ogg.size()) ? 0 : 1;
    }
    std::fprintf(stderr, "usage: speechsynth build OUT CACHE SCRIPT... | say VOICE TEXT FILE\n");
    return 2;
}
