// The Skat turn flow with the random stand-in: passed-out hands, the forced Ramsch, the bid
// lines, and whole seeded games under every mix of options, saved part way and restored.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Card/skat/skatgame.h"
#include "Card/skat/skatroom.h"
#include "Card/skat/skatselfplay.h"
#include "kivlib/platform/random.h"
#include "tests/Card/skat/skattesttable.h"
#include "tests/Card/support/resumesweep.h"

namespace skatgame_tests {

using namespace skat_test;

// Every seat a computer; animations end when the test says, dialogs are counted.
class StandInHooks : public SkatHooks {
public:
    StandInHooks() { SkatGameData().Write(block, sizeof block); }
    uint8_t* GetGameData() override { return block; }
    bool IsPlayerHuman(int seat) override { return false; }
    bool IsPlayerAI(int seat) override { return SkatState::IsSeat(seat); }
    bool IsSaveBlocked() override { return replaying; }
    void StartAnimation(int kind) override { animation = kind; }
    void EndReplayAfter(int ticks) override { replayEnd = ticks; }
    bool GetSettingBool(const char* key) override {
        return forceRamsch && std::string(key) == "SkatForceRamsch";
    }

    uint8_t block[SKAT_GAME_DATA_SIZE] = {};
    int animation = -1;
    int replayEnd = -1;
    bool replaying = false;
    bool forceRamsch = false;
};

// A stand-in that never bids.
class PassingPlayer : public SkatRandomPlayer {
public:
    using SkatRandomPlayer::SkatRandomPlayer;
    int GetBid(const SkatState&, int, int) override { return 0; }
    bool WantsRamschGrandBid(const SkatState&, int) override { return true; }
};

class SkatFlowTest : public ::testing::Test {
protected:
    // Steps until the auction is over or the limit.
    void RunAuction() {
        bool dealt = false;
        for (int i = 0; i < 40 && hooks.replayEnd < 0; i++) {
            if (hooks.animation >= 0) {
                const int kind = hooks.animation;
                hooks.animation = -1;
                game.FinishAnimation(kind);
            } else {
                game.Advance();
            }
            if (state.GetGameStage() != SKAT_GS_DEAL_CARDS)
                dealt = true;
            else if (dealt)
                return;
        }
    }

    StandInHooks hooks;
    Random random{7};
    SkatState state{&hooks};
    PassingPlayer player{random};
    SkatGame game{state, hooks, player};
};

TEST_F(SkatFlowTest, ThreePassesWithoutRamschRedealWithTheSameDealer) {
    state.SetRandom(&random);
    state.Init();
    game.Init();
    game.StartGame();
    const int dealer = state.GetDealer();
    const int hand = state.GetHandNumber();
    RunAuction();
    EXPECT_EQ(state.GetGameStage(), SKAT_GS_DEAL_CARDS);
    EXPECT_EQ(state.GetDealer(), dealer);
    EXPECT_EQ(state.GetHandNumber(), hand);
    EXPECT_EQ(state.GetNumPassed(), 0);
}

TEST_F(SkatFlowTest, InAReplayThreePassesEndTheReplayAfter200Ticks) {
    state.SetRandom(&random);
    state.Init();
    game.Init();
    game.StartGame();
    hooks.replaying = true;
    RunAuction();
    EXPECT_EQ(hooks.replayEnd, 200);
    EXPECT_EQ(state.GetGameStage(), SKAT_GS_NO_BIDS_YET);
}

TEST_F(SkatFlowTest, ForcedRamschMakesComputersPassAndDeclineTheGrand) {
    hooks.forceRamsch = true;
    state.SetRandom(&random);
    state.SetRamschVersion(SKATR_SCHIEBERAMSCH);
    state.Init();
    game.Init();
    game.StartGame();
    for (int i = 0; i < 60 && state.GetRamschStage() != RAMSCH_GS_EXCHANGE_SKAT; i++) {
        if (hooks.animation >= 0) {
            const int kind = hooks.animation;
            hooks.animation = -1;
            game.FinishAnimation(kind);
        } else {
            game.Advance();
        }
    }
    // The stand-in would take the grand; the switch keeps every seat out of it.
    EXPECT_EQ(state.GetRamschStage(), RAMSCH_GS_EXCHANGE_SKAT);
    EXPECT_EQ(state.GetContract(), SKATCT_RAMSCH);
    EXPECT_EQ(state.GetBid(), 0);
    EXPECT_EQ(state.GetCurrentPlayer(), state.GetForehand());
}

// South human, answering No to every question.
class HumanSouthHooks : public StandInHooks {
public:
    bool IsPlayerHuman(int seat) override { return seat == 0; }
    bool IsPlayerAI(int seat) override { return seat == 1 || seat == 2; }
    bool AskYesNo(const char*) override {
        asked++;
        return false;
    }
    int asked = 0;
};

TEST(SkatFinishEarlyTest, ANoToFinishingEarlyIsNotAskedAgainThatHand) {
    const char* const deal[3] = {"JC JS JH JD AC 10C KC AS 10S KS", "QC 9C 8C QS 9S AH 10H KH QH 9H",
                                 "7C 7S 8S AD 10D KD QD 9D 8D 7D"};
    HumanSouthHooks hooks;
    Random random{3};
    SkatState state{&hooks};
    SkatRandomPlayer player{random};
    SkatGame game{state, hooks, player};
    SetUpPlay(state, 2, 0, SKATCT_GRAND, deal, "8H 7H");
    for (const char* trick : {"JC QC 7C", "JS 9C 7S", "JH 8C 8S", "JD QS AD", "AC 9S 10D"})
        PlayTrick(state, trick);
    ASSERT_TRUE(state.CanClaimRemainingTricks(0));
    game.Advance();
    EXPECT_EQ(hooks.asked, 1);
    EXPECT_EQ(hooks.animation, -1);
    game.Advance();
    EXPECT_EQ(hooks.asked, 1);
    EXPECT_FALSE(game.IsScorePending());
    EXPECT_EQ(state.GetTrickNumber(), 6);
}

TEST(SkatBidLineTest, BidsSayTheirLinesAndTheTwoWithoutALineSayNone) {
    const int cases[][2] = {{18, 4108}, {30, 4118}, {100, 4113}, {216, 4116}, {264, 1111},
                            {20, 4121}, {23, 1110}, {59, 1116},  {110, 0},    {240, 0}};
    for (const auto& c : cases) EXPECT_EQ(SkatGame::GetBidLine(c[0]), c[1]) << c[0];
}

SkatGameData OptionsOf(int mix) {
    SkatGameData d;
    d.m_nRamschVersion = mix % 3;
    d.m_bAllowKontra = (mix / 3) % 2;
    d.m_bAllowSchenken = (mix / 6) % 2;
    d.m_bAlwaysAnnouncements = (mix / 12) % 2;
    if ((mix / 24) % 3 == 1) d.m_nNumberOfHands = 36;
    if ((mix / 24) % 3 == 2) {
        // Without Ramsch here; the slow points games below play with it.
        d.m_nGameType = SKAT_GAMETYPE_POINTS;
        d.m_nPointsToWin = 500;
        d.m_nRamschVersion = SKATR_NONE;
    }
    return d;
}

constexpr int kMixes = 72;

// The random stand-in loses most of its games and never reaches a points target: points
// games are played by the computer player.
bool StandInFor(const SkatGameData& d) {
    return d.m_nGameType != SKAT_GAMETYPE_POINTS;
}

// The mixes of one game length (0 six hands, 1 thirty-six hands, 2 to 500 points), or all.
void PlayMixes(int gamesPerMix, int length = -1) {
    for (int mix = 0; mix < kMixes; mix++) {
        if (length >= 0 && mix / 24 != length) continue;
        // Points games play without Ramsch: their mixes differ only in every third.
        if (mix / 24 == 2 && mix % 3 != 0) continue;
        for (int game = 0; game < gamesPerMix; game++) {
            const int32_t seed = 1000 * mix + game + 1;
            SkatSelfPlay play(OptionsOf(mix), StandInFor(OptionsOf(mix)));
            const SkatSelfPlayResult result = play.PlayGame(seed);
            ASSERT_TRUE(result.finished) << "mix " << mix << " seed " << seed << ": " << result.error;
            ASSERT_EQ(result.error, "") << "mix " << mix << " seed " << seed;
        }
    }
}

TEST(SkatSelfPlayTest, SeededGamesKeepTheRulesUnderEveryMixOfOptions) {
    PlayMixes(2);
}

TEST(SkatSelfPlayTest, TheSameSeedPlaysTheSameGame) {
    for (int mix : {0, 2, 7, 29, 50}) {
        SkatSelfPlay a(OptionsOf(mix), StandInFor(OptionsOf(mix))),
            b(OptionsOf(mix), StandInFor(OptionsOf(mix)));
        const SkatSelfPlayResult ra = a.PlayGame(99);
        const SkatSelfPlayResult rb = b.PlayGame(99);
        EXPECT_EQ(ra.transcript, rb.transcript) << mix;
        EXPECT_EQ(ra.final, rb.final) << mix;
    }
}

TEST(SkatSelfPlayTest, AGameSavedPartWayAndRestoredPlaysOnTheSame) {
    int checked = 0;
    for (int seed = 1; seed <= 12; seed++) {
        const SkatGameData options = OptionsOf(seed * 5);
        SkatSelfPlay whole(options, StandInFor(options));
        const SkatSelfPlayResult played = whole.PlayGame(seed, 20 * seed);
        ASSERT_EQ(played.error, "") << seed;
        if (played.saved.empty()) continue;
        SkatSelfPlay resumed(options, StandInFor(options));
        const SkatSelfPlayResult rest = resumed.ResumeGame(played.saved, 20 * seed + 1);
        ASSERT_EQ(rest.error, "") << seed;
        ASSERT_FALSE(played.final.empty()) << seed;
        EXPECT_EQ(rest.final, played.final) << seed;
        EXPECT_EQ(rest.scores[0], played.scores[0]) << seed;
        checked++;
    }
    EXPECT_GE(checked, 6) << "saves restored and compared";
}

// Games of every mix saved part way: each save restores and plays on to the same end.
TEST(SkatSelfPlayTest, SlowGamesOfEveryMixSavedPartWayPlayOnTheSame) {
    int checked = 0;
    for (int mix = 0; mix < kMixes; mix++)
        for (int game = 0; game < 6; game++) {
            const SkatGameData options = OptionsOf(mix);
            const int32_t seed = 1000 * mix + game + 7;
            SkatSelfPlay whole(options, StandInFor(options));
            const SkatSelfPlayResult played = whole.PlayGame(seed, 15 * game + 3);
            ASSERT_EQ(played.error, "") << "mix " << mix << " seed " << seed;
            if (played.saved.empty()) continue;
            SkatSelfPlay resumed(options, StandInFor(options));
            const SkatSelfPlayResult rest = resumed.ResumeGame(played.saved, 15 * game + 4);
            ASSERT_EQ(rest.error, "") << "mix " << mix << " seed " << seed;
            ASSERT_FALSE(played.final.empty()) << "mix " << mix << " seed " << seed;
            EXPECT_EQ(rest.final, played.final) << "mix " << mix << " seed " << seed;
            checked++;
        }
    EXPECT_GE(checked, kMixes * 3) << "saves restored and compared";
}

// A game of each of `games` (options and whether the stand-in plays) saved at every `every`-th
// step where a room saves (the first such step from each on), the bidding and the skat included:
// the room takes each save with the options, and the game restored from it plays on to the same
// moves, the same final position and the same scores.
int SweepSaves(const std::vector<std::pair<SkatGameData, bool>>& games, int32_t seed, int every) {
    int compared = 0;
    for (size_t game = 0; game < games.size(); game++) {
        const auto& [options, standIn] = games[game];
        const SkatSelfPlayResult whole = SkatSelfPlay(options, standIn).PlayGame(seed);
        const std::string where = "game " + std::to_string(game) + " seed " + std::to_string(seed);
        EXPECT_TRUE(whole.finished) << whole.error << where;
        std::vector<uint8_t> last;
        for (int step = static_cast<int>(game) % every; step < whole.steps && !testing::Test::HasFailure();
             step += every) {
            const std::string at = where + " step " + std::to_string(step);
            const SkatSelfPlayResult played = SkatSelfPlay(options, standIn).PlayGame(seed, step);
            EXPECT_EQ(played.error, "") << at;
            if (played.saved.empty()) break;
            // The same position as the step before: saved there already.
            if (played.saved == last) continue;
            last = played.saved;
            EXPECT_TRUE((dravo_test::RoomTakesSave<SkatRoom, SKAT_GAME_DATA_SIZE>(played.saved, options)))
                << at;
            const SkatSelfPlayResult rest = SkatSelfPlay(options, standIn).ResumeGame(played.saved, step + 1);
            EXPECT_TRUE(rest.finished) << rest.error << at;
            EXPECT_EQ(rest.restTranscript, played.restTranscript) << at;
            EXPECT_EQ(rest.final, played.final) << at;
            for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++)
                EXPECT_EQ(rest.scores[seat], played.scores[seat]) << at << " seat " << seat;
            compared++;
        }
    }
    return compared;
}

std::vector<std::pair<SkatGameData, bool>> GamesOfMixes(const std::vector<int>& mixes) {
    std::vector<std::pair<SkatGameData, bool>> games;
    for (int mix : mixes) games.emplace_back(OptionsOf(mix), StandInFor(OptionsOf(mix)));
    return games;
}

// A six-hand game of each skill and one of the stand-in, Ramsch and Schieberamsch among them,
// saved at every step where a room saves.
TEST(SkatSelfPlayTest, SlowGamesOfEachSkillSavedAtEveryStepPlayOnTheSame) {
    std::vector<std::pair<SkatGameData, bool>> games;
    for (int skill = 0; skill <= 3; skill++) {
        SkatGameData options = OptionsOf(skill);
        if (skill > 0) options.m_nSkillLevel = skill;
        games.emplace_back(options, skill == 0);
    }
    dravo_test::ExpectSavesCompared(SweepSaves(games, 50, 1));
}

// Six-hand games of every mix, points games among them.
TEST(SkatSelfPlayTest, SixHandGamesOfEveryMixSavedAtEveryTenthStepPlayOnTheSame) {
    std::vector<int> mixes;
    // Ramsch and Schieberamsch, Kontra, Schenken and announcements each on and off.
    for (int mix = 0; mix < 24; mix += 5) mixes.push_back(mix);
    mixes.push_back(48);
    dravo_test::ExpectSavesCompared(SweepSaves(GamesOfMixes(mixes), 17, 10));
}

TEST(SkatSelfPlayTest, SlowGamesOfEveryMixSavedAtEveryTenthStepPlayOnTheSame) {
    std::vector<int> mixes;
    // Points games play without Ramsch: their mixes differ only in every third.
    for (int mix = 0; mix < kMixes; mix++)
        if (mix / 24 != 2 || mix % 3 == 0) mixes.push_back(mix);
    dravo_test::ExpectSavesCompared(SweepSaves(GamesOfMixes(mixes), 23, 10));
}

// A thousand games for each mix, in three runs of their own.
TEST(SkatSelfPlayTest, SlowThousandGamesForEachMixOfSixHands) {
    PlayMixes(1000, 0);
}

TEST(SkatSelfPlayTest, SlowThousandGamesForEachMixOfThirtySixHands) {
    PlayMixes(1000, 1);
}

TEST(SkatSelfPlayTest, SlowThousandGamesForEachMixToFiveHundredPoints) {
    PlayMixes(1000, 2);
}

// Ramsch hands only take points away; a points game with them still ends, when a seat falls as
// far below zero as the target if not before.
TEST(SkatSelfPlayTest, SlowPointsGamesWithRamschEnd) {
    for (int version : {SKATR_RAMSCH, SKATR_SCHIEBERAMSCH}) {
        SkatGameData options;
        options.m_nGameType = SKAT_GAMETYPE_POINTS;
        options.m_nPointsToWin = 500;
        options.m_nRamschVersion = version;
        std::vector<int> hands;
        for (int game = 1; game <= 300; game++) {
            const int32_t seed = 7000 * version + game;
            SkatSelfPlay play(options);
            const SkatSelfPlayResult result = play.PlayGame(seed);
            ASSERT_TRUE(result.finished) << "version " << version << " seed " << seed << ": " << result.error;
            const int* score = result.scores;
            EXPECT_TRUE(std::max({score[0], score[1], score[2]}) >= 500 ||
                        std::min({score[0], score[1], score[2]}) <= -500)
                << seed;
            hands.push_back(result.hands);
        }
        std::sort(hands.begin(), hands.end());
        RecordProperty(
            "hands" + std::to_string(version),
            "median " + std::to_string(hands[hands.size() / 2]) + ", max " + std::to_string(hands.back()));
    }
}

}  // namespace skatgame_tests
