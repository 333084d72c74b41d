// The Memory Match rules without a display: the saved record's layout, the profile block's
// defaults, scoring, triplets, the wild pair, rounds and the two-player target.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "Card/memorymatch/memorygamedata.h"
#include "Card/memorymatch/memorystandingsdialog.h"
#include "Card/memorymatch/memorystate.h"
#include "kivlib/platform/random.h"
#include "tests/support/bytes.h"

namespace memorystate_tests {

using dravo_test::Int32At;

// A position from deck-order ranks (wild cards rank 1) and options.
MemoryState StateOf(std::vector<int> ranks, int players = 1, int grid = 0, int difficulty = 1,
                    int pairs = 0) {
    // Builds the position through a save record, so tests enter a game by the same door as a
    // loaded one. Slots past the given ranks keep the record's own defaults, and a hidden flag of
    // 0 leaves a card on the table. Cards go in deck order, so a test can name them by index
    // without any shuffle.
    MemorySaveRecord record;
    for (size_t i = 0; i < ranks.size(); ++i) {
        record.m_anRanks[i] = ranks[i];
        record.m_anHidden[i] = 0;
    }
    record.m_nGridSize = grid;
    record.m_nDeckDifficulty = difficulty;
    record.m_nPairsToWin = static_cast<uint8_t>(pairs);
    record.m_nWildPicture = 19;
    // Checks the fixture itself: a rank list or option that makes an unusable record fails here
    // rather than as a puzzling result later in the test.
    EXPECT_TRUE(record.IsUsable());
    MemoryState state;
    // The player count is set before Restore, and the busy flag is cleared after it, so the
    // returned state is ready for TurnCard. Tests that restore a record themselves clear the flag
    // in the same way.
    state.SetPlayerCount(players);
    state.Restore(record);
    state.SetBusy(false);
    return state;
}

// 4 x 4 in pairs side by side: deck cards 2k and 2k + 1 match.
std::vector<int> PairedRanks(int cards, bool wild = false) {
    // Pair i gets rank i + 2, so 16 cards hold ranks 2 to 9 and 24 cards hold 2 to 13. With wild
    // set, the last pair is overwritten with the wild rank, which leaves seven regular pairs, 2 to
    // 8, in a deck of 16.
    std::vector<int> ranks;
    for (int i = 0; i < cards / 2; ++i) ranks.insert(ranks.end(), {i + 2, i + 2});
    if (wild) ranks[cards - 2] = ranks[cards - 1] = MEMORY_WILD_RANK;
    return ranks;
}

// Plays one whole turn and settles it, so the next call can start with a first card. A match is
// finished without changing the player; a miss is finished and then passes the turn. The result is
// the one from the second card, taken before settling. Card a must be an ordinary first card: a
// lone wild card gives another kind and has to be turned by hand.
MemoryTurnResult Turn(MemoryState& state, int a, int b) {
    EXPECT_EQ(state.TurnCard(a).kind, MemoryTurnKind::First);
    const MemoryTurnResult result = state.TurnCard(b);
    if (result.kind == MemoryTurnKind::Match) state.FinishMatch();
    if (result.kind == MemoryTurnKind::NoMatch) {
        state.FinishNoMatch();
        state.SwitchPlayer();
    }
    return result;
}

// Pins the record byte by byte after a short game: cards 0 and 1 match, cards 2 and 5 (ranks 3 and
// 4) miss, and card 4 is left face up. The 36 ranks take bytes 0 to 143, the 36 hidden flags 144
// to 287, and twelve 32-bit scalars follow from 288.
TEST(MemorySaveRecordTest, ByteLayoutIsPinnedAndRoundTrips) {
    MemoryState state = StateOf(PairedRanks(24), 2, 1, 3, 2);
    Turn(state, 0, 1);
    Turn(state, 2, 5);
    state.TurnCard(4);  // a first card face up
    MemorySaveRecord record;
    state.Save(record, 4321);
    std::vector<uint8_t> bytes(MEMORY_SAVE_RECORD_SIZE, 0);
    ASSERT_TRUE(record.Write(bytes.data(), bytes.size()));
    EXPECT_EQ(Int32At(bytes, 0), 2);
    // Card 23 belongs to pair 11, so its rank is 11 + 2 = 13. It is the last card of the 24; later
    // slots hold -1 in both the rank and the flag array.
    EXPECT_EQ(Int32At(bytes, 4 * 23), 13);
    EXPECT_EQ(Int32At(bytes, 4 * 24), -1);  // beyond the deck
    EXPECT_EQ(Int32At(bytes, 140), -1);
    EXPECT_EQ(Int32At(bytes, 144), 1);  // matched
    // Card 2 was part of the miss, so it is still on the table and its flag stays 0.
    EXPECT_EQ(Int32At(bytes, 144 + 8), 0);
    EXPECT_EQ(Int32At(bytes, 144 + 4 * 24), -1);
    // Among these, 19 is the wild picture from StateOf and 4321 is the second argument given to
    // Save. The last two are round 1 and seat 1, which has the turn because the miss took it from
    // seat 0.
    const int32_t scalars[] = {1, 1, 0, 0, 19, 0, 4321, 0, 0, 2, 1, 1};
    for (int n = 0; n < 12; ++n)
        EXPECT_EQ(Int32At(bytes, 288 + 4 * n), scalars[n]) << "offset " << 288 + 4 * n;
    EXPECT_EQ(Int32At(bytes, 336), 1);
    EXPECT_EQ(bytes[340], 1);
    EXPECT_EQ(bytes[341], 2);
    // The starting seat is stored plus one, which keeps 0 free to mean that no starter was
    // recorded.
    EXPECT_EQ(bytes[342], state.GetStartingPlayer() + 1);
    EXPECT_EQ(bytes[343], 0);  // padding, not written
    EXPECT_EQ(Int32At(bytes, 344), 3);

    MemorySaveRecord read;
    ASSERT_TRUE(read.Read(bytes.data(), bytes.size()));
    std::vector<uint8_t> again(MEMORY_SAVE_RECORD_SIZE, 0);
    ASSERT_TRUE(read.Write(again.data(), again.size()));
    // Both buffers began as zeros, so the comparison covers the padding byte too and needs no
    // exception for it.
    EXPECT_EQ(bytes, again);
}

TEST(MemorySaveRecordTest, DamagedRecordsAreRefused) {
    MemoryState state = StateOf(PairedRanks(16));
    MemorySaveRecord record;
    state.Save(record, 0);
    std::vector<uint8_t> good(MEMORY_SAVE_RECORD_SIZE, 0);
    ASSERT_TRUE(record.Write(good.data(), good.size()));
    // One byte short is enough for a refusal, even though the bytes present are good.
    EXPECT_FALSE(MemorySaveRecord::Accepts(good.data(), good.size() - 1));
    struct Damage {
        size_t at;
        int32_t value;
    };
    // A grid out of range, an unpaired rank, a hidden flag of 2, a seat 2, round 0, a bad wild
    // picture, a difficulty of 4.
    for (Damage d : {Damage{336, 3}, Damage{0, 9}, Damage{148, 2}, Damage{332, 2}, Damage{328, 0},
                     Damage{304, 17}, Damage{344, 4}}) {
        // Starts from the good bytes for each case, so a refusal can come from the one damaged
        // field and not from an earlier case.
        std::vector<uint8_t> bad = good;
        // Writes the value low byte first, as the record stores its integers: 17 at offset 304
        // becomes 17, 0, 0, 0. The cast to unsigned keeps the shifts well defined for any value.
        for (int i = 0; i < 4; ++i) bad[d.at + i] = static_cast<uint8_t>(uint32_t(d.value) >> (8 * i));
        EXPECT_FALSE(MemorySaveRecord::Accepts(bad.data(), bad.size())) << "offset " << d.at;
    }
    EXPECT_TRUE(MemorySaveRecord::Accepts(good.data(), good.size()));
    // The round's starting seat: none (a record from before it was kept), or a seat of the
    // table's.
    for (int players : {1, 2}) {
        MemorySaveRecord table = record;
        table.m_nPlayers = players;
        std::vector<uint8_t> starter(MEMORY_SAVE_RECORD_SIZE, 0);
        ASSERT_TRUE(table.Write(starter.data(), starter.size()));
        // The byte holds seat + 1, so the highest accepted value equals the number of players. One
        // player allows 0 and 1, two players allow 0 to 2, and 3 is refused for both.
        for (int value = 0; value <= 3; value++) {
            starter[342] = static_cast<uint8_t>(value);
            EXPECT_EQ(MemorySaveRecord::Accepts(starter.data(), starter.size()), value <= players)
                << players << " players, starter " << value;
        }
    }
}

// Play and validation must agree on the limit. The record is accepted at the maximum and refused
// one above it, so a miss made at the maximum must leave the counter there; otherwise the game
// could reach a position that it would later refuse to load.
TEST(MemorySaveRecordTest, MissesStopAtTheMostASaveHolds) {
    MemoryState state = StateOf(PairedRanks(16));
    MemorySaveRecord record;
    state.Save(record, 0);
    record.m_bWaitingForFirstCard = 0;
    record.m_nMisses = MEMORY_MOST_MISSES;
    ASSERT_TRUE(record.IsUsable());
    record.m_nMisses = MEMORY_MOST_MISSES + 1;
    EXPECT_FALSE(record.IsUsable());
    record.m_nMisses = MEMORY_MOST_MISSES;
    state.Restore(record);
    state.SetBusy(false);
    // Cards 0 and 2 have ranks 2 and 3, so this is a real miss made at the limit.
    EXPECT_EQ(Turn(state, 0, 2).kind, MemoryTurnKind::NoMatch);
    EXPECT_EQ(state.GetMisses(), MEMORY_MOST_MISSES);
    state.Save(record, 0);
    EXPECT_TRUE(record.IsUsable()) << "a position play reaches can be saved";
    // With no matches, the misses alone decide the score, and it is allowed to go below zero.
    EXPECT_LT(state.GetScore(), 0);
}

TEST(MemoryGameDataTest, NewBlockHasTheDefaults) {
    uint8_t block[MEMORY_GAME_DATA_SIZE] = {};
    // Fills bytes 20 to 39 with junk, so the zeros expected there must have been written by the
    // two init calls. Those bytes are the last five of the nine fields checked below, which start
    // at offset 4.
    std::memset(block + 20, 0x7f, 20);
    ASSERT_TRUE(MemoryGameData::InitGameDataBlock(block));
    ASSERT_TRUE(MemoryGameData::InitStatisticsBlock(block));
    EXPECT_EQ(block[0], 1);
    const int32_t fields[] = {0, 0, 1, 0, 0, 0, 0, 0, 0};
    for (int n = 0; n < 9; ++n) EXPECT_EQ(Int32At(block, 4 + 4 * n), fields[n]) << "offset " << 4 + 4 * n;
}

// Points are matches and triplets times their factors, less misses times theirs. On the smallest
// grid at the easiest level the factors are 2, 3 and 1: 8 matches and 2 triplets give 16 + 6 = 22,
// and 8 matches with 20 misses give 16 - 20 = -4. The last case uses 20, 30 and 10: 360 + 180 - 10
// = 530.
TEST(MemoryScoreTest, ScoresFollowTheFactorTable) {
    struct Case {
        int grid, difficulty, matches, misses, triplets, score;
    };
    for (Case c : {Case{1, 1, 12, 8, 2, 110}, Case{0, 0, 8, 0, 2, 22}, Case{0, 0, 8, 20, 0, -4},
                   Case{2, 3, 18, 1, 6, 530}})
        EXPECT_EQ(GetMemoryScore(GetMemoryScoreFactor(c.grid, c.difficulty), c.matches, c.misses, c.triplets),
                  c.score);
}

TEST(MemoryScoreTest, StandingsSheet) {
    // The sheet takes matches, triplets, misses, while GetMemoryScore takes matches, misses,
    // triplets. Here 8 matches, 1 triplet and 5 misses give 16 + 3 - 5 = 14. The time is in ticks,
    // 60 to the second: 4500 ticks are 75 seconds, shown as 1:15.
    const MemoryScoreSheet easy = MemoryScoreSheet::Of(0, 0, 8, 1, 5, 4500);
    EXPECT_EQ(easy.factor, 2);
    EXPECT_EQ(easy.missFactor, 1);
    EXPECT_EQ(easy.tripletFactor, 3);
    EXPECT_EQ(easy.matchPoints, 16);
    EXPECT_EQ(easy.tripletPoints, 3);
    EXPECT_EQ(easy.missPoints, 5);
    EXPECT_EQ(easy.total, 14);
    EXPECT_EQ(easy.minutes, 1);
    EXPECT_EQ(easy.seconds, 15);
    const MemoryScoreSheet hardest = MemoryScoreSheet::Of(2, 3, 0, 0, 0, 0);
    EXPECT_EQ(hardest.factor, 20);
    EXPECT_EQ(hardest.missFactor, 10);
    EXPECT_EQ(hardest.tripletFactor, 30);
}

TEST(MemoryRulesTest, TripletsComeFromThreeMatchesInARow) {
    MemoryState state = StateOf(PairedRanks(16), 1, 0, 0);
    // The run starts again at zero after a triplet, so the third and sixth matches earn one and
    // the fourth and fifth do not. A run of six is two triplets, not four overlapping ones.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(Turn(state, 2 * k, 2 * k + 1).triplet, k == 2 || k == 5);
    EXPECT_EQ(state.GetTriplets(), 2);
    EXPECT_EQ(state.GetConsecutiveMatches(), 0);
    // A miss breaks the run: two more matches make no triplet.
    MemoryState broken = StateOf(PairedRanks(16), 1, 0, 0);
    Turn(broken, 0, 1);
    Turn(broken, 2, 3);
    // Cards 4 and 6 have ranks 4 and 5. The miss leaves them on the table, so they can still be
    // matched with their partners below.
    EXPECT_EQ(Turn(broken, 4, 6).kind, MemoryTurnKind::NoMatch);
    Turn(broken, 4, 5);
    Turn(broken, 6, 7);
    EXPECT_EQ(broken.GetTriplets(), 0);
    EXPECT_EQ(broken.GetConsecutiveMatches(), 2);
    // 8 matches in a row on 4 x 4 easy: two triplets, 22.
    Turn(state, 12, 13);
    Turn(state, 14, 15);
    EXPECT_TRUE(state.IsGameWon());
    EXPECT_EQ(state.GetScore(), 22);
}

TEST(MemoryRulesTest, WildCardTakesThePartnerAndCountsOnce) {
    MemoryState state = StateOf(PairedRanks(16, true));
    // Deck cards 14 and 15 are wild; a wild with a regular card removes three and counts one.
    const MemoryTurnResult result = Turn(state, 14, 3);
    EXPECT_EQ(result.kind, MemoryTurnKind::Match);
    EXPECT_EQ(result.third, 2);
    EXPECT_EQ(state.GetMatches(0), 1);
    EXPECT_EQ(state.CountOnTable(), 13);
    // Skips k = 1, because cards 2 and 3 went with the wild card. The other six pairs take 12 of
    // the 13 cards and bring the matches to 7.
    for (int k = 0; k < 7; ++k)
        if (k != 1) Turn(state, 2 * k, 2 * k + 1);
    // The lone wild card left over leaves uncounted.
    EXPECT_EQ(state.CountOnTable(), 1);
    // TurnCard is called directly because a lone wild card ends the turn by itself, without a
    // second card. FinishMatch then clears the table, which wins the game without raising the
    // match count.
    EXPECT_EQ(state.TurnCard(15).kind, MemoryTurnKind::LoneWild);
    state.FinishMatch();
    EXPECT_EQ(state.GetMatches(0), 7);
    EXPECT_TRUE(state.IsGameWon());
}

TEST(MemoryRulesTest, TwoWildCardsOnTheFirstTurnEarnBothRewards) {
    MemoryState state = StateOf(PairedRanks(16, true));
    // Two wild cards match each other and take no third card. The first-turn reward fills slot 0
    // and the wild-pair reward slot 1; the ordinary match on the next turn leaves slot 0 at -1,
    // meaning no reward.
    const MemoryTurnResult result = Turn(state, 15, 14);
    EXPECT_EQ(result.kind, MemoryTurnKind::Match);
    EXPECT_EQ(result.third, -1);
    EXPECT_EQ(result.rewards[0], MEMORY_REWARD_FIRST_TURN);
    EXPECT_EQ(result.rewards[1], MEMORY_REWARD_WILD_PAIR);
    EXPECT_EQ(Turn(state, 0, 1).rewards[0], -1);
}

TEST(MemoryRulesTest, DecksHoldThePairsOfTheirGrid) {
    Random random(7);
    MemoryDraws draws(&random);
    bool sawWild = false;
    bool sawPlain = false;
    for (int seed = 0; seed < 40; ++seed) {
        // Reseeds on each pass, so a failing deck can be made again from the seed in the message.
        random.SetSeed(seed);
        MemoryState state;
        MemoryOptions options;
        options.grid = seed % 2 ? 0 : 2;
        state.NewGame(options, draws);
        std::vector<int> ranks;
        for (int i = 0; i < state.GetCardCount(); ++i) ranks.push_back(state.GetRank(i));
        std::sort(ranks.begin(), ranks.end());
        // Both lists are sorted, so the comparison ignores the shuffle and checks only which ranks
        // are present and how often.
        std::vector<int> expected = PairedRanks(state.GetCardCount(), state.HasWildPair());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(ranks, expected) << "seed " << seed;
        if (state.HasWildPair() && options.grid == 0) {
            sawWild = true;
            EXPECT_EQ(std::count(ranks.begin(), ranks.end(), MEMORY_WILD_RANK), 2);
            EXPECT_EQ(ranks.back(), 8);  // 7 pairs
        }
        if (!state.HasWildPair() && options.grid == 2) {
            sawPlain = true;
            EXPECT_EQ(ranks.front(), 2);
            // 36 cards without a wild pair are 18 regular pairs, ranks 2 to 19.
            EXPECT_EQ(ranks.back(), 19);
        }
    }
    // Whether a deck has the wild pair depends on the draws. These flags make sure that both
    // branches above were really entered for some seed.
    EXPECT_TRUE(sawWild);
    EXPECT_TRUE(sawPlain);
}

TEST(MemoryRulesTest, RoundsPeeksAndBlackouts) {
    Random random(3);
    MemoryDraws draws(&random);
    MemoryState state;
    MemoryOptions options;
    options.players = 2;
    state.NewGame(options, draws);
    const int firstStarter = state.GetStartingPlayer();
    EXPECT_EQ(state.GetCurrentPlayer(), firstStarter);
    for (int round = 1; round <= 13; ++round) {
        ASSERT_EQ(state.GetRound(), round);
        EXPECT_EQ(state.IsBlackoutRound(), round % 3 == 0);
        // The opening seat is drawn once and then alternates: odd rounds go to the first starter
        // and even rounds to the other seat, found as 1 - firstStarter.
        EXPECT_EQ(state.GetStartingPlayer(), round % 2 ? firstStarter : 1 - firstStarter);
        EXPECT_EQ(state.GetCurrentPlayer(), state.GetStartingPlayer());
        // Peek time shrinks as rounds go by: 300 ticks in rounds 1 and 2, 240 in round 4 and 60 in
        // round 13. For other rounds the state's own value is used, so they set no expectation.
        const int peek = round <= 2 ? 300 : round == 4 ? 240 : round == 13 ? 60 : state.GetPeekTicks();
        EXPECT_EQ(state.GetPeekTicks(), peek) << "round " << round;
        state.NewRound(draws);
    }
}

TEST(MemoryRulesTest, TwoPlayerGameEndsAtTheTarget) {
    // An option no page gives counts as 20 pairs.
    EXPECT_EQ(GetMemoryPairsTarget(7), 20);
    for (int option : {0, 1, 2}) {
        MemoryState state = StateOf(PairedRanks(16), 2, 0, 1, option);
        MemorySaveRecord record;
        state.Save(record, 0);
        const int target = option == 1 ? 40 : option == 2 ? 60 : 20;
        // Puts seat 1 one pair short of the target: 19, 39 or 59. The record comes from Save
        // first, so its other fields stay consistent with the position.
        record.m_anMatches[1] = target - 1;
        state.Restore(record);
        EXPECT_FALSE(state.IsGameWon());
        state.SetBusy(false);
        // Seat 0 starts the restored turn; a miss hands it over.
        Turn(state, 0, 2);
        ASSERT_EQ(state.GetCurrentPlayer(), 1);
        // Cards 0 and 1 are both still on the table after the miss, and matching them brings seat
        // 1 to the target. The game is won with 14 cards left, so a win does not depend on the
        // round being over.
        Turn(state, 0, 1);
        EXPECT_TRUE(state.IsGameWon()) << "option " << option;
        EXPECT_EQ(state.GetWinner(), 1);
        EXPECT_FALSE(state.IsRoundOver());
    }
}

}  // namespace memorystate_tests
