// Seeded self-play: whole games at every skill level, with and without a stand-in human.
#include <gtest/gtest.h>

#include <algorithm>

#include "Card/gofish/gofishselfplay.h"

namespace gofishselfplay_tests {

// Plays whole games from a seed and checks that each one finishes with every rank booked. Options
// turns a skill and a seed into the settings of a run, and PlayGames walks a range of seeds with
// them. The two parameterised suites call PlayGames for skills 1 to 3 over separate seed ranges.
// The remaining tests drive the player directly: one compares repeated runs of a seed, the other
// starts from a hand-built position.
GoFishSelfPlayOptions Options(int skill, int32_t seed) {
    GoFishSelfPlayOptions options;
    options.skill = skill;
    // Vary the seats and the speech with the seed so every path of the flow gets played.
    options.humanSouth = seed % 3 == 0;
    // The pairing with the seat rule repeats every 12 seeds: 9 gives a human with speech, 3 a
    // human without, 1 speech alone and 2 neither.
    options.speechOn = seed % 4 == 1;
    return options;
}

void PlayGames(int skill, int32_t firstSeed, int games) {
    int nobodyToAsk = 0, fishedAskedRank = 0, rewards = 0, longest = 0;
    for (int32_t seed = firstSeed; seed < firstSeed + games; seed++) {
        GoFishSelfPlay play(Options(skill, seed));
        const GoFishSelfPlayResult r = play.PlayGame(seed);
        // A failed ASSERT returns from PlayGames, so the remaining seeds are skipped and no
        // properties are recorded.
        ASSERT_TRUE(r.finished) << "seed " << seed << ": " << r.error;
        int books = 0;
        for (int n : r.books) books += n;
        ASSERT_EQ(books, GOFISH_NUM_RANKS) << "seed " << seed;
        EXPECT_EQ(r.statistics.m_nGamesPlayed, 1) << "seed " << seed;
        EXPECT_GT(r.asks, 0) << "seed " << seed;
        nobodyToAsk += r.nobodyToAsk;
        fishedAskedRank += r.fishedAskedRank;
        rewards += r.rewards;
        // This keeps the largest turn count of a single game, while the other three figures are
        // sums over all the games.
        longest = std::max(longest, r.turns);
    }
    testing::Test::RecordProperty("nobodyToAsk", nobodyToAsk);
    testing::Test::RecordProperty("fishedAskedRank", fishedAskedRank);
    testing::Test::RecordProperty("rewards", rewards);
    testing::Test::RecordProperty("longestHand", longest);
}

class GoFishSelfPlayTest : public testing::TestWithParam<int> {};

TEST_P(GoFishSelfPlayTest, HundredSeededGamesReachTheEnd) {
    PlayGames(GetParam(), 1, 100);
}

INSTANTIATE_TEST_SUITE_P(Skill, GoFishSelfPlayTest, testing::Values(1, 2, 3));

// Carries the ctest label "slow".
class GoFishSelfPlaySlowTest : public testing::TestWithParam<int> {};

TEST_P(GoFishSelfPlaySlowTest, ThousandSeededGamesReachTheEnd) {
    PlayGames(GetParam(), 100001, 1000);
}

INSTANTIATE_TEST_SUITE_P(Skill, GoFishSelfPlaySlowTest, testing::Values(1, 2, 3));

TEST(GoFishSelfPlayRepeat, SameSeedSameGame) {
    // Of these seeds only 9 seats a human and turns speech on; 7, 8 and 31 do neither.
    for (int32_t seed : {7, 8, 9, 31}) {
        GoFishSelfPlay a(Options(GOFISH_SKILL_EXPERT, seed)), b(Options(GOFISH_SKILL_EXPERT, seed));
        const GoFishSelfPlayResult first = a.PlayGame(seed);
        const GoFishSelfPlayResult second = b.PlayGame(seed);
        ASSERT_TRUE(first.finished) << first.error;
        EXPECT_EQ(first.transcript, second.transcript);
        EXPECT_EQ(first.steps, second.steps);
        for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++)
            EXPECT_EQ(first.books[seat], second.books[seat]);
    }
    // Both runs take the options of seed 7, so only the seed given to PlayGame can make the
    // transcripts differ.
    GoFishSelfPlay c(Options(GOFISH_SKILL_EXPERT, 7)), d(Options(GOFISH_SKILL_EXPERT, 7));
    EXPECT_NE(c.PlayGame(7).transcript, d.PlayGame(10).transcript);
}

// One seat holds every card left in the hands; the others have none and the stock has cards.
TEST(GoFishSelfPlayPosition, APlayerWithNobodyToAskStillFinishesTheGame) {
    for (bool human : {false, true}) {
        GoFishSelfPlayOptions options;
        options.humanSouth = human;
        GoFishSelfPlay play(options);
        play.Begin(5);
        // The reference is to the live block, so the assignments below change the position that
        // Run plays on.
        GoFishStateBlock& b = play.State().Live();
        b = GoFishStateBlock();
        b.m_nGameCount = 1;
        b.m_nHandCount = 1;
        b.m_nTurnCount = 10;
        b.m_nDealer = 3;
        b.m_nCurrentPlayer = human ? 0 : 1;
        b.m_nStage = GOFISH_GS_ASKING_FOR_CARDS;
        b.m_nPreviousStage = GOFISH_GS_CHECKING_BOOKS;
        // Fives to aces are booked by seat 2.
        b.m_aSeats[2].m_nBooks = 10;
        // Bits 3 to 12 are set, ten in all, matching the ten books; the clear bits 0 to 2 are the
        // twos, threes and fours still in play.
        play.SetBookedRanks(0x1FF8);
        const CardCode held[] = {MakeCard(TWO, CLUBS), MakeCard(TWO, DIAMONDS), MakeCard(TWO, HEARTS),
                                 MakeCard(THREE, CLUBS)};
        for (int i = 0; i < 4; i++) b.m_aSeats[b.m_nCurrentPlayer].m_aHand[i] = held[i];
        const CardCode stock[] = {MakeCard(TWO, SPADES),   MakeCard(THREE, DIAMONDS),
                                  MakeCard(THREE, HEARTS), MakeCard(THREE, SPADES),
                                  MakeCard(FOUR, CLUBS),   MakeCard(FOUR, DIAMONDS),
                                  MakeCard(FOUR, HEARTS),  MakeCard(FOUR, SPADES)};
        b.m_nStockPosition = GOFISH_STOCK_SIZE - 8;
        for (int i = 0; i < 8; i++) b.m_aStock[GOFISH_STOCK_SIZE - 8 + i] = stock[i];
        play.CueRoom(0);
        ASSERT_TRUE(play.Run()) << play.Result().error;
        // The other hands are empty, so the missing cards can come only from the stock.
        EXPECT_GE(play.Result().nobodyToAsk, 1);
        EXPECT_GE(play.Result().fishes, 1);
        int books = 0;
        for (int n : play.Result().books) books += n;
        EXPECT_EQ(books, GOFISH_NUM_RANKS);
    }
}

}  // namespace gofishselfplay_tests
