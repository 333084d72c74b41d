// The first corpora of the trick games' harnesses: saved games from their self-plays at a few
// steps of a seeded game, and their default profile blocks, each behind its selector byte. In a
// file of its own: the games' headers share names a game never needs twice.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Card/euchre/euchreselfplay.h"
#include "Card/pinochle/pinochleselfplay.h"
#include "Card/pitch/pitchselfplay.h"
#include "Card/skat/skatselfplay.h"
#include "Card/spades/spadesselfplay.h"
#include "Card/tarot/tarotselfplay.h"

namespace fs = std::filesystem;

namespace fuzzseeds_trick {

void Seed(const fs::path& folder, const std::string& name, uint8_t selector,
          const std::vector<uint8_t>& bytes) {
    fs::create_directories(folder);
    std::ofstream file(folder / name, std::ios::binary);
    file.put(static_cast<char>(selector));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

template <class Options, class Play>
void SeedGame(const fs::path& folder, size_t profileSize, Play play) {
    for (int step : {3, 40, 200, 600}) {
        const std::vector<uint8_t> saved = play(step);
        if (!saved.empty()) Seed(folder, "step" + std::to_string(step), 0, saved);
    }
    std::vector<uint8_t> profile(profileSize);
    Options().Write(profile.data(), profile.size());
    Seed(folder, "profile", 1, profile);
}

}  // namespace fuzzseeds_trick

void SeedTrickGames(const fs::path& out) {
    using fuzzseeds_trick::SeedGame;
    SeedGame<SpadesGameData>(out / "spades", SPADES_GAME_DATA_SIZE, [](int step) {
        return SpadesSelfPlay(SpadesGameData()).PlayGame(5, step, 6).saved;
    });
    SeedGame<PitchGameData>(out / "pitch", PITCH_GAME_DATA_SIZE, [](int step) {
        return PitchSelfPlay(PitchGameData(), false).PlayGame(5, step, 6).saved;
    });
    SeedGame<TarotGameData>(out / "tarot", TAROT_GAME_DATA_SIZE, [](int step) {
        return TarotSelfPlay(TarotGameData(), false).PlayGame(5, step, 6).saved;
    });
    SeedGame<EuchreGameData>(out / "euchre", EUCHRE_GAME_DATA_SIZE, [](int step) {
        return EuchreSelfPlay(EuchreGameData()).PlayGame(5, step, 6).saved;
    });
    SeedGame<PinochleGameData>(out / "pinochle", PINOCHLE_GAME_DATA_SIZE, [](int step) {
        return PinochleSelfPlay(PinochleGameData()).PlayGame(5, step).saved;
    });
    SeedGame<SkatGameData>(out / "skat", SKAT_GAME_DATA_SIZE,
                           [](int step) { return SkatSelfPlay(SkatGameData()).PlayGame(5, step).saved; });
}
