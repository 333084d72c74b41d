// Self-play of Gin, Rummy 500, Canasta and Cribbage saved at points spread over seeded games of
// every option mix the long runs use: each save is accepted, reads back to the same bytes and
// plays on as the game it was saved from. Poker's block, written after every hand of seeded
// games, is accepted and reads back to the same bytes. The Gin matches whose winners once ended
// below zero play to their end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Card/canasta/canastaselfplay.h"
#include "Card/cardselfplay.h"
#include "Card/cribbage/cribbageselfplay.h"
#include "Card/gin/ginselfplay.h"
#include "Card/poker/pokersaveblock.h"
#include "Card/rummy500/rummyselfplay.h"
#include "tests/Card/poker/pokertestroom.h"

namespace savepoints_rummy_tests {

// Steps spread over a game of `steps` steps.
std::vector<int> SavePoints(int steps, int count) {
    std::vector<int> points;
    // Multiplying before dividing spreads the points evenly: 100 steps and 3 points give 25, 50
    // and 75, and 7 steps give 1, 3 and 5. The end itself is left out, but a game with no more
    // steps than points starts at step 0.
    for (int i = 1; i <= count; i++) points.push_back(steps * i / (count + 1));
    return points;
}

// The saved bytes read back by the block and written again.
template <class Block>
bool ReadsBackTheSame(const std::vector<uint8_t>& saved) {
    Block block;
    // Starts as zeros in the size of the save, so a byte that Write leaves alone counts as a
    // difference unless it is zero in the save too.
    std::vector<uint8_t> again(saved.size());
    return block.Read(saved.data(), saved.size()) && block.Write(again.data(), again.size()) &&
           again == saved;
}

// Plays the game once whole, then saved at each point and resumed from the save: the save is
// accepted and the rest of the game is the same.
template <class Block, class Play, class Resume>
void SaveAndResume(const std::string& where, int points, Play play, Resume resume) {
    // A step of -1 asks for no save; this run only supplies the step count from which the save
    // points are worked out.
    const auto whole = play(-1, 0);
    // A failed ASSERT returns from this helper only, so the calling test goes on to its next seed
    // or mix.
    ASSERT_TRUE(whole.finished) << whole.error << where;
    for (int step : SavePoints(whole.steps, points)) {
        const std::string at = where + " step " + std::to_string(step);
        // The game is played again from its start, and play and resume are both handed 500 + step,
        // 525 at step 25: the two rest transcripts can only be compared when both runs got the
        // same value.
        const auto saved = play(step, 500 + step);
        ASSERT_TRUE(saved.finished) << saved.error << at;
        ASSERT_FALSE(saved.saved.empty()) << at;
        EXPECT_TRUE(ReadsBackTheSame<Block>(saved.saved)) << at;
        const auto resumed = resume(saved.saved, 500 + step);
        ASSERT_TRUE(resumed.finished) << resumed.error << at;
        EXPECT_EQ(resumed.restTranscript, saved.restTranscript) << at;
    }
}

class SavePointsTest : public dravo_test::AppSandboxTest {};

TEST_F(SavePointsTest, GinMatchesWhoseWinnerEndedBelowZeroPlayToTheirEndAndSaveAnywhere) {
    for (const auto& [seed, skill] : std::vector<std::pair<int, int>>{{100947, 2}, {101992, 2}, {1723, 1}}) {
        GinGameData options;
        options.m_nSkillLevel = skill;
        SaveAndResume<GinStateBlock>(
            " seed " + std::to_string(seed), 3,
            [&](int step, int rest) { return GinSelfPlay(options).PlayMatch(seed, step, rest); },
            [&](const std::vector<uint8_t>& saved, int rest) {
                // A new GinSelfPlay is made for the resume, so it is handed nothing of the match
                // but the options, the saved bytes and the value for the rest.
                return GinSelfPlay(options).ResumeMatch(saved, rest);
            });
    }
    // An assert that only reaches the log could leave the transcripts matching, so the log is
    // counted once after all the matches.
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(SavePointsTest, SlowGinMatchesOfEveryOptionMixSaveAnywhere) {
    int seed = 1;
    for (int skill = 1; skill <= 3; skill++)
        for (int variant : {GIN_VARIANT_GIN, GIN_VARIANT_OKLAHOMA})
            for (int kind : {GIN_MATCH_BYGAMES, GIN_MATCH_BYPOINTS}) {
                GinGameData options;
                options.m_nSkillLevel = skill;
                options.m_nVariant = static_cast<uint8_t>(variant);
                options.m_nMatchKind = static_cast<uint8_t>(kind);
                options.m_nMatchGames = 3;
                options.m_nMatchPoints = 300;
                // Fixed for this mix, since play runs five times, once whole and once for each of
                // the 4 points, and each run needs the same seed. The 3 skills, 2 variants and 2
                // match kinds take seeds 1 to 12.
                const int s = seed++;
                SaveAndResume<GinStateBlock>(
                    " seed " + std::to_string(s) + " skill " + std::to_string(skill), 4,
                    [&](int step, int rest) { return GinSelfPlay(options).PlayMatch(s, step, rest); },
                    [&](const std::vector<uint8_t>& saved, int rest) {
                        return GinSelfPlay(options).ResumeMatch(saved, rest);
                    });
            }
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(SavePointsTest, SlowRummyGamesOfEveryOptionMixSaveAnywhere) {
    // The four low bits set the flags while the skill cycles, so a flag mix meets one skill only.
    // Mix 13, binary 1101, turns on all but m_bPassOnEmptyStock and plays at skill 1 + 13 % 3 = 2
    // with seed 33.
    for (int mix = 0; mix < 16; mix++) {
        RummyGameData options;
        options.m_bTopDiscardMustMeld = mix & 1;
        options.m_bPassOnEmptyStock = (mix >> 1) & 1;
        options.m_bWinnerAddsPoints = (mix >> 2) & 1;
        options.m_bLowCardsFive = (mix >> 3) & 1;
        options.m_nSkillLevel = 1 + mix % 3;
        SaveAndResume<RummyStateBlock>(
            " mix " + std::to_string(mix), 3,
            [&](int step, int rest) { return RummySelfPlay(options).PlayGame(20 + mix, step, rest); },
            [&](const std::vector<uint8_t>& saved, int rest) {
                return RummySelfPlay(options).ResumeGame(saved, rest);
            });
    }
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(SavePointsTest, SlowCanastaGamesOfEverySkillSaveAnywhere) {
    for (int skill = CANASTA_SKILL_BEGINNER; skill <= CANASTA_SKILL_EXPERT; skill++) {
        CanastaSettings options;
        options.m_nSkillLevel = skill;
        SaveAndResume<CanastaPosition>(
            " skill " + std::to_string(skill), 4,
            [&](int step, int rest) { return CanastaSelfPlay(options).PlayGame(30 + skill, step, rest); },
            [&](const std::vector<uint8_t>& saved, int rest) {
                return CanastaSelfPlay(options).ResumeGame(saved, rest);
            });
    }
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(SavePointsTest, SlowCribbageGamesOfEveryMixSaveAnywhere) {
    int seed = 40;
    for (int humans = 0; humans <= 2; humans++)
        for (int skill = 1; skill <= 3; skill++)
            for (int flags = 0; flags < 8; flags++) {
                // Three values of `humans`, 3 skills and 8 flag values make 72 mixes with seeds 40
                // to 111. Flags 5, binary 101, turns on m_bMuggins and m_bSevenGameMatch but not
                // m_bQuickCount.
                CribbageGameData options;
                options.m_nSkillLevel = skill;
                options.m_bMuggins = flags & 1;
                options.m_bQuickCount = (flags >> 1) & 1;
                options.m_bSevenGameMatch = (flags >> 2) & 1;
                CribbageSelfPlayOptions run;
                // The number of humans is set on the run and not in the game options, so `run`
                // goes to the resume as well as to the play.
                run.humans = humans;
                const int s = seed++;
                SaveAndResume<CribbageGameState>(
                    " seed " + std::to_string(s) + " humans " + std::to_string(humans), 2,
                    [&](int step, int rest) {
                        return CribbageSelfPlay(options, run).PlayGames(s, step, rest);
                    },
                    [&](const std::vector<uint8_t>& saved, int rest) {
                        return CribbageSelfPlay(options, run).ResumeGames(saved, rest);
                    });
            }
    // These runs have no shell: only the message boxes' text look-ups may report it.
    EXPECT_EQ(CountInLog("Assert: "), CountAsserts("shell"));
}

// The block the table writes between hands, from the game's seats.
PokerSaveBlock TableBlock(const PokerGame& game, int winOption) {
    PokerSaveBlock block;
    block.shDealer = static_cast<int16_t>(game.GetDealer());
    block.shWinOption = static_cast<int16_t>(winOption);
    block.shLimitMultiplier = static_cast<int16_t>(game.GetLimitMultiplier());
    block.nHandsPlayed = game.nHandsPlayed;
    // All 8 seats are written whatever the table size; -1 marks an empty seat and keeps it apart
    // from a player whose bankroll is down to 0.
    for (int seat = 0; seat < 8; ++seat)
        block.alBankrolls[seat] = game.IsOccupied(seat) ? game.GetPlayer(seat)->GetBankroll() : -1;
    return block;
}

TEST_F(SavePointsTest, PokerSavesBetweenHandsOfEveryTableSizeAreAccepted) {
    int saves = 0;
    for (int players = 2; players <= 8; ++players)
        for (int option : {0, 1, 2}) {
            const int32_t seed = players * 10 + option;
            SeedSelfPlayRandom(seed);
            // The braces matter: with parentheses this line would declare a function named room.
            poker_test::TestPokerRoom room{uint32_t(seed)};
            room.players = players;
            room.winOption = option;
            PokerGame game(&room);
            game.Setup();
            game.SetVariation(players % 2 == 0 ? 12 : 5);
            game.NewGame();
            for (int hand = 0; hand < 60; ++hand) {
                // Taken before CheckGameOver, so the position after a game's last hand is checked
                // too and each game adds at least one save.
                const PokerSaveBlock block = TableBlock(game, option);
                std::vector<uint8_t> bytes(POKER_SAVE_BLOCK_SIZE);
                ASSERT_TRUE(block.Write(bytes.data(), bytes.size()));
                EXPECT_TRUE(ReadsBackTheSame<PokerSaveBlock>(bytes)) << players << " players, hand " << hand;
                ++saves;
                if (game.CheckGameOver()) break;
                game.nHandsPlayed = StepSavedCount(game.nHandsPlayed);
                game.StartDeal();
                ASSERT_TRUE(poker_test::PlayHand(game, room)) << players << " players, hand " << hand;
            }
        }
    // Catches games that end almost at once: the 21 games can give from 21 to 1260 saves, and
    // passing 200 takes about ten a game.
    EXPECT_GT(saves, 200);
}

}  // namespace savepoints_rummy_tests
