// The first corpora of the trick games' harnesses: saved games from their self-plays at steps
// of seeded games (for some, at many steps of a game of each option mix), and their default
// profile blocks, each behind its selector byte. In a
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
#include "tests/fuzz/fuzzplayon.h"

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

// An input of a harness's beside form: the options' profile block saved beside the game, as the
// room saves them, and the saved game.
template <class Options>
void SeedBeside(const fs::path& folder, const std::string& name, const Options& options, size_t profileSize,
                const std::vector<uint8_t>& saved) {
    std::vector<uint8_t> profile(profileSize);
    options.Write(profile.data(), profile.size());
    const std::vector<uint8_t> input =
        dravo_fuzz::JoinSavedBeside(dravo_fuzz::kBesideSelector, profile, saved);
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
}

// Saves at every `stride`-th step of a seeded game of each option mix, options(mix) its options
// and play (mix, step) the save (none once the game is over), each with those options beside it;
// and the default profile block.
template <class Options, class MixOptions, class Play>
void SeedMixes(const fs::path& folder, size_t profileSize, int mixes, int stride, MixOptions options,
               Play play) {
    for (int mix = 0; mix < mixes; mix++)
        for (int step = 1 + mix % stride;; step += stride) {
            const std::vector<uint8_t> saved = play(mix, step);
            if (saved.empty()) break;
            SeedBeside(folder, "mix" + std::to_string(mix) + "step" + std::to_string(step), options(mix),
                       profileSize, saved);
        }
    std::vector<uint8_t> profile(profileSize);
    Options().Write(profile.data(), profile.size());
    Seed(folder, "profile", 1, profile);
}

SpadesGameData SpadesMix(int mix) {
    SpadesGameData options;
    options.m_nSkillLevel = 1 + mix % 3;
    options.m_bFinishEarly = static_cast<uint8_t>(mix / 3 % 2);
    options.m_nWinningScore = mix / 6 % 2 ? 250 : 500;
    options.m_nLosingScore = mix / 6 % 2 ? -100 : -300;
    return options;
}

PitchGameData PitchMix(int mix) {
    PitchGameData options;
    options.m_nSkillLevel = 1 + mix % 3;
    options.m_cWinningScore = static_cast<int8_t>(mix / 3 % 2 ? 7 : 11);
    options.m_bDealerMustBid = static_cast<uint8_t>(mix / 6 % 2);
    options.m_bDealerMayMatch = static_cast<uint8_t>(mix / 12 % 2);
    return options;
}

TarotGameData TarotMix(int mix) {
    TarotGameData options;
    options.m_nSkillLevel = 1 + mix % 3;
    options.m_bFinishEarly = static_cast<uint8_t>(mix / 3 % 2);
    options.m_bTakerLeads = static_cast<uint8_t>(mix / 6 % 2);
    options.m_bAllowMisere = static_cast<uint8_t>(mix / 12 % 2);
    options.m_bDeclareBeforePlaying = static_cast<uint8_t>(mix / 12 % 2);
    if (mix / 24 % 2) {
        options.m_nEndOfGame = TAROT_END_SCORE;
        options.m_nWinningScore = 500;
    }
    return options;
}

SkatGameData SkatMix(int mix) {
    SkatGameData options;
    options.m_nSkillLevel = 1 + mix % 3;
    options.m_nRamschVersion = mix / 3 % 3;
    options.m_bAllowKontra = static_cast<uint8_t>(mix / 9 % 2);
    options.m_bAllowSchenken = static_cast<uint8_t>(mix / 18 % 2);
    options.m_bAlwaysAnnouncements = static_cast<uint8_t>(mix / 18 % 2);
    return options;
}

// Pinochle's every variation and skill, each saved at every 20th step of a seeded game: hand
// starts, auctions, meld, tricks and scored hands deep in the game.
void SeedPinochleMixes(const fs::path& folder) {
    for (int type = PGT_TEAMAUCTION; type <= PGT_TWOHANDPINOCHLE; ++type)
        for (int skill = 1; skill <= 3; ++skill) {
            PinochleGameData options;
            options.m_nGameType = type;
            options.m_nSkillLevel = skill;
            const int32_t seed = type * 3 + skill;
            const int steps = PinochleSelfPlay(options).PlayGame(seed).steps;
            for (int step = seed % 20; step < steps; step += 20) {
                const std::vector<uint8_t> saved = PinochleSelfPlay(options).PlayGame(seed, step, 6).saved;
                if (!saved.empty())
                    SeedBeside(folder,
                               "type" + std::to_string(type) + "-skill" + std::to_string(skill) + "-step" +
                                   std::to_string(step),
                               options, PINOCHLE_GAME_DATA_SIZE, saved);
            }
        }
}

}  // namespace fuzzseeds_trick

void SeedTrickGames(const fs::path& out) {
    using fuzzseeds_trick::SeedGame;
    using fuzzseeds_trick::SeedMixes;
    using fuzzseeds_trick::SeedPinochleMixes;
    SeedMixes<SpadesGameData>(
        out / "spades", SPADES_GAME_DATA_SIZE, 12, 97, fuzzseeds_trick::SpadesMix, [](int mix, int step) {
            return SpadesSelfPlay(fuzzseeds_trick::SpadesMix(mix)).PlayGame(5 + mix, step, 6).saved;
        });
    SeedMixes<PitchGameData>(out / "pitch", PITCH_GAME_DATA_SIZE, 24, 23, fuzzseeds_trick::PitchMix,
                             [](int mix, int step) {
                                 return PitchSelfPlay(fuzzseeds_trick::PitchMix(mix), mix % 2 == 1)
                                     .PlayGame(5 + mix, step, 6)
                                     .saved;
                             });
    SeedMixes<TarotGameData>(out / "tarot", TAROT_GAME_DATA_SIZE, 48, 61, fuzzseeds_trick::TarotMix,
                             [](int mix, int step) {
                                 return TarotSelfPlay(fuzzseeds_trick::TarotMix(mix), mix % 2 == 1)
                                     .PlayGame(5 + mix, step, 6)
                                     .saved;
                             });
    SeedGame<EuchreGameData>(out / "euchre", EUCHRE_GAME_DATA_SIZE, [](int step) {
        return EuchreSelfPlay(EuchreGameData()).PlayGame(5, step, 6).saved;
    });
    // Euchre: saves at many steps of a game of every skill, winning score and rule mix.
    for (int mix = 0; mix < 36; ++mix) {
        EuchreGameData options;
        options.m_nSkillLevel = 1 + mix / 12;
        options.m_nPointsToWin = static_cast<uint8_t>(mix / 4 % 3);
        options.m_bStickTheDealer = mix & 1;
        options.m_bLeftAlwaysLeads = mix >> 1 & 1;
        const int steps = EuchreSelfPlay(options).PlayGame(mix + 1).steps;
        for (int k = 0; k < 16; ++k) {
            const int step = (k * steps + mix) / 16;
            const std::vector<uint8_t> saved = EuchreSelfPlay(options).PlayGame(mix + 1, step, mix + 2).saved;
            if (!saved.empty())
                fuzzseeds_trick::SeedBeside(out / "euchre",
                                            "mix" + std::to_string(mix) + "step" + std::to_string(step),
                                            options, EUCHRE_GAME_DATA_SIZE, saved);
        }
    }
    SeedGame<PinochleGameData>(out / "pinochle", PINOCHLE_GAME_DATA_SIZE, [](int step) {
        return PinochleSelfPlay(PinochleGameData()).PlayGame(5, step, 6).saved;
    });
    SeedMixes<SkatGameData>(
        out / "skat", SKAT_GAME_DATA_SIZE, 36, 29, fuzzseeds_trick::SkatMix, [](int mix, int step) {
            return SkatSelfPlay(fuzzseeds_trick::SkatMix(mix)).PlayGame(5 + mix, step).saved;
        });
    SeedPinochleMixes(out / "pinochle");
}
