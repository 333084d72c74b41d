// The Pinochle position record and what is built on it: the byte layout and its round trip, the
// trick winner of seat 0, a saved game restored where the human is to play, the trick history
// read from the checkpoints, and the replay of a hand from a trick.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Card/pinochle/pinochlegame.h"
#include "tests/Card/pinochle/pinochletesthooks.h"

namespace pinochlestate_tests {

using namespace pinochle_state;
using pinochle_test::ActForHuman;
using pinochle_test::DriverHooks;
using pinochle_test::GiveHand;
using pinochle_test::RunUntil;
using pinochle_test::SetUpTable;

uint8_t CodeOf(int rank, int suit) {
    return static_cast<uint8_t>(rank | suit << 4);
}

// Steps the game, the human acting where asked, until `done`; false at the standings.
template <class Done>
bool PlayUntil(PinochleGame& game, DriverHooks& hooks, Done done) {
    for (int i = 0; i < 200000; ++i) {
        if (done()) return true;
        if (hooks.m_bStandingsShown) return false;
        // The human's OK under the table's melds.
        if (game.meldBoxMode == 1 && hooks.m_nDialog == pinochle_test::DIALOG_NONE && !game.IsTwoHand() &&
            game.AllPlayersMelded())
            game.CloseMeldBox();
        if (!game.Step() && !ActForHuman(game, hooks)) return done();
    }
    return false;
}

// A position of a partnership auction on trick 3: South bid 250 and holds a melded marriage of
// hearts, West has played the ace of clubs to the trick.
void SetUpPosition(PinochleGame& game) {
    SetUpTable(game, HEARTS);
    game.trickNumber = 3;
    game.handNumber = 2;
    game.leader = 1;
    game.highBidder = 0;
    game.highBid = 250;
    GiveHand(game, 0, "KH QH 10S 9D");
    GiveHand(game, 1, "AC 10C JC");
    GiveHand(game, 2, "AS KS QS");
    GiveHand(game, 3, "9C 9S JD");
    PinochlePlayer& south = *game.GetPlayer(0);
    south.TakeMeld(mtRoyalMarriage, HEARTS);
    south.meldPoints = 40;
    south.isBidding = true;
    south.bid = 250;
    for (int i = 0; i < 4; ++i) game.GetPlayer(i)->didMeld = true;
    for (int i = 1; i < 4; ++i) game.GetPlayer(i)->hasPassed = true;
    PinochlePlayer& west = *game.GetPlayer(1);
    west.PlayCard(west.hand->FindCard(ACEHIGH, CLUBS));
    west.handScore = 0x1234;
    west.gameScore = -70;
    west.countersTaken = 30;
    west.lastTrickCard = CodeOf(KING, DIAMONDS);
    west.signalledSuit[CLUBS] = true;
    west.voidInSuit[SPADES] = true;
    west.highestHeld[HEARTS] = 5;
    game.saveWinner = game.GetPlayer(1);
}

TEST(PinochleStateTest, TheRecordPutsEachFieldAtItsOffsetAndReadsBackTheSame) {
    DriverHooks hooks{PGT_TEAMAUCTION};
    PinochleGame game{&hooks};
    SetUpPosition(game);
    PinochleState state;
    EXPECT_EQ(game.GetCurrentState(state), 4);

    const int west = PinochleState::PlayerAt(1);
    const int south = PinochleState::PlayerAt(0);
    // South's king of hearts: its place in his sorted hand.
    const PinochleHand& southHand = *game.GetPlayer(0)->hand;
    const PinochleCard* king = southHand.FindCard(KING, HEARTS);
    const int k = southHand.IndexOf(king);
    struct Field {
        int at;
        int size;
        int value;
    };
    const Field fields[] = {
        {0, 1, game.dealer},
        {1, 1, 1},
        {2, 2, 1},
        {4, 2, 2},
        {6, 1, 3},
        {7, 1, 0xFF},
        {8, 1, 0},
        {west + 0, 1, 1},
        {west + 2, 2, 0x1234},
        {west + 4, 2, 0xFFBA},
        {west + 6, 1, CodeOf(ACEHIGH, CLUBS)},
        {west + 7, 1, CodeOf(KING, DIAMONDS)},
        {west + 10, 1, CodeOf(JACK, CLUBS)},
        {west + 132, 2, 30},
        {west + 135, 1, 1},
        {west + 143, 1, 1},
        {west + 146 + 4, 2, 5},
        {west + 155, 1, 1},
        {south + 10, 1, PinochleGame::EncodeCard(southHand.CardAt(0))},
        {south + 10 + k, 1, CodeOf(KING, HEARTS)},
        {south + 30 + 2 * k, 2, 1},
        {south + 70 + k, 1, 1},
        {south + 90 + k, 1, 0},
        {south + 110 + k, 1, 0},
        {south + 30, 2, 0},
        {south + 70, 1, 0},
        {south + 130, 2, 40},
        {south + 154, 1, 1},
        {south + 156, 1, 1},
        {south + 157, 1, 0},
        {south + 158, 1, 1},
        {south + 159 + 1, 1, 1},
        {south + 159 + 2, 1, HEARTS},
        {south + 159 + 3, 1, mtRoyalMarriage},
        {south + 207, 1, 1},
        {840, 2, HEARTS},
        {842, 2, 0},
        {844, 2, 250},
        {846, 1, 1},
        {847, 1, 0},
        {848, 4, -1},
        {852, 1, 1},
        {853, 1, PinochleGame::EncodeCard(game.deck->CardAt(0))},
    };
    for (const Field& f : fields) {
        const int got = f.size == 1   ? state.Get8(f.at)
                        : f.size == 2 ? state.Get16(f.at) & 0xFFFF
                                      : state.Get32(f.at);
        EXPECT_EQ(got, f.size == 2 ? f.value & 0xFFFF : f.value) << "offset " << f.at;
    }
    ASSERT_GT(k, 0);
    // Only the four records and the 48 cards are written; the rest stays 0.
    for (int i = kDeck + 48; i < static_cast<int>(PINOCHLE_STATE_SIZE); ++i) ASSERT_EQ(state.Get8(i), 0) << i;

    // Read into another table and written again: the same bytes, the trick on the table.
    DriverHooks otherHooks{PGT_TEAMAUCTION};
    PinochleGame other{&otherHooks};
    other.Setup();
    other.NewGame();
    other.SetCurrentState(state);
    PinochleState again;
    other.GetCurrentState(again);
    EXPECT_EQ(std::memcmp(state.bytes, again.bytes, sizeof state.bytes), 0);
    ASSERT_NE(other.GetPlayer(1)->cardPlayed, nullptr);
    EXPECT_EQ(other.GetPlayer(1)->cardPlayed->owner, other.GetPlayer(1));
    EXPECT_TRUE(other.GetPlayer(1)->cardPlayed->place.shown);
    EXPECT_EQ(other.GetPlayer(0)->bid, 250);
    EXPECT_EQ(other.saveWinner, other.GetPlayer(1));
    // The cards played before lie on the pile: 48 less the 12 in hands and the one in the trick.
    EXPECT_EQ(other.trickPile->Size(), 48 - 12 - 1);
}

TEST(PinochleStateTest, AWinnerInSeatZeroIsStoredAsNoneAndReadFromTheLeader) {
    struct Case {
        int winner;
        int trick;
        int expected;  // -1 none
    };
    for (const Case& c : {Case{0, 5, 0}, Case{1, 5, 1}, Case{0, 1, -1}}) {
        DriverHooks hooks{PGT_TWOHANDPINOCHLE};
        PinochleGame game{&hooks};
        SetUpTable(game, SPADES);
        game.trickNumber = static_cast<int16_t>(c.trick);
        game.leader = static_cast<int16_t>(c.winner);
        game.saveWinner = c.trick > 1 ? game.GetPlayer(c.winner) : nullptr;
        GiveHand(game, 0, "AS 10S");
        GiveHand(game, 1, "KS QS");
        PinochleState state;
        EXPECT_EQ(game.GetCurrentState(state), 2);
        EXPECT_EQ(state.Get8(kSaveWinner), c.winner);
        EXPECT_TRUE(state.HasTwoPlayers());
        game.saveWinner = nullptr;
        game.SetCurrentState(state);
        EXPECT_EQ(game.saveWinner, c.expected < 0 ? nullptr : game.GetPlayer(c.expected))
            << c.winner << " " << c.trick;
    }
}

class PinochleSaveTest : public ::testing::Test {
protected:
    void Start(int type, int32_t seed) {
        hooks.m_bHumanSouth = true;
        SetPinochleGameType(hooks.m_block, type);
        game.SetSeed(seed);
        game.Setup();
        game.NewGame();
    }
    // Plays until South is to play into a trick somebody else led, on `trick` or later.
    bool ToSouthsCardFollowing(int trick) {
        return PlayUntil(game, hooks, [&] {
            const PinochlePlayer* lead = game.GetPlayer(game.leader);
            return game.trickNumber >= trick && game.IsSaveOffered() && game.currentPlayer == 0 &&
                   game.leader != 0 && lead && lead->cardPlayed;
        });
    }

    DriverHooks hooks{PGT_TEAMAUCTION};
    PinochleGame game{&hooks};
};

TEST_F(PinochleSaveTest, ASaveWhileSouthIsToPlayRestoresTheTrickAndTheHandsCheckpoints) {
    for (int type : {PGT_TEAMAUCTION, PGT_TWOHANDPINOCHLE}) {
        hooks.m_bStandingsShown = false;
        Start(type, 11);
        ASSERT_TRUE(ToSouthsCardFollowing(type == PGT_TWOHANDPINOCHLE ? 14 : 4)) << type;
        std::vector<uint8_t> block(PINOCHLE_SAVE_BLOCK_SIZE);
        ASSERT_TRUE(game.WriteSaveBlock(block.data(), block.size()));
        EXPECT_TRUE(IsUsablePinochleSaveBlock(block.data(), block.size()));
        EXPECT_FALSE(IsUsablePinochleSaveBlock(block.data(), block.size() - 1));
        PinochleState before;
        game.GetCurrentState(before);
        const int trick = game.trickNumber;
        // Checkpoint t is the start of trick t: 1 to the trick in play are written.
        for (int t = 1; t <= trick; ++t) EXPECT_FALSE(game.GetCheckpoint(t).IsBlank()) << t;
        EXPECT_TRUE(game.GetCheckpoint(trick + 1).IsBlank());

        // Played on, then restored in a fresh table.
        ASSERT_TRUE(PlayUntil(game, hooks, [&] { return game.trickNumber > trick; }));
        DriverHooks otherHooks{PGT_TEAMAUCTION};
        otherHooks.m_bHumanSouth = true;
        PinochleGame other{&otherHooks};
        other.Setup();
        other.NewGame();
        ASSERT_TRUE(other.ReadSaveBlock(block.data(), block.size()));
        // The restored flow goes on at its next step, as the room's script runs it.
        ASSERT_TRUE(other.Step());
        EXPECT_EQ(other.GetGameType(), type);
        EXPECT_TRUE(other.humanHasActed);
        EXPECT_EQ(other.currentPlayer, 0);
        EXPECT_TRUE(other.IsSaveOffered());
        EXPECT_TRUE(other.waitingForHuman);
        PinochleState after;
        other.GetCurrentState(after);
        EXPECT_EQ(std::memcmp(before.bytes, after.bytes, sizeof before.bytes), 0) << type;
        for (int t = 0; t < PINOCHLE_HISTORY_CHECKPOINTS; ++t)
            EXPECT_EQ(std::memcmp(other.GetCheckpoint(t).bytes, block.data() + (t + 1) * PINOCHLE_STATE_SIZE,
                                  PINOCHLE_STATE_SIZE),
                      0)
                << t;
        const PinochleCard* led = other.GetPlayer(other.leader)->cardPlayed;
        ASSERT_NE(led, nullptr);
        EXPECT_TRUE(led->place.shown);
        EXPECT_TRUE(led->faceUp);
        // The restored hand plays on to its standings.
        EXPECT_FALSE(PlayUntil(other, otherHooks, [] { return false; }));
        EXPECT_TRUE(otherHooks.m_bStandingsShown) << type;
    }
}

TEST_F(PinochleSaveTest, ABlockOfAnotherPackOrPlayerCountSetsItsVariation) {
    Start(PGT_TWOHANDPINOCHLE, 5);
    ASSERT_TRUE(ToSouthsCardFollowing(2));
    std::vector<uint8_t> block(PINOCHLE_SAVE_BLOCK_SIZE);
    ASSERT_TRUE(game.WriteSaveBlock(block.data(), block.size()));
    DriverHooks fourHooks{PGT_FOURHANDPINOCHLE};
    fourHooks.m_bHumanSouth = true;
    PinochleGame four{&fourHooks};
    four.Setup();
    four.NewGame();
    ASSERT_TRUE(four.ReadSaveBlock(block.data(), block.size()));
    EXPECT_EQ(four.GetGameType(), PGT_TWOHANDPINOCHLE);
    // A damaged card code is refused and changes nothing.
    block[kDeck + 3] = 0x77;
    EXPECT_FALSE(game.ReadSaveBlock(block.data(), block.size()));
}

// The four-handed single-pack games differ in their flow, not their block: a save in play is
// taken under options of its own kind and refused under the other (the turned-up trump games
// check every seat's dix before the meld, the auctions none), and so is a restore of it.
TEST_F(PinochleSaveTest, ASaveInPlayIsTakenOnlyWithOptionsOfAVariationThatPlaysItOn) {
    struct Case {
        int saved;
        int other;
    };
    for (const Case c : {Case{PGT_TEAMAUCTION, PGT_TEAMPINOCHLE}, Case{PGT_TEAMAUCTION, PGT_FOURHANDPINOCHLE},
                         Case{PGT_FOURHANDPINOCHLE, PGT_TEAMAUCTION}}) {
        hooks.m_bStandingsShown = false;
        Start(c.saved, 7);
        ASSERT_TRUE(ToSouthsCardFollowing(3)) << c.saved;
        std::vector<uint8_t> block(PINOCHLE_SAVE_BLOCK_SIZE);
        ASSERT_TRUE(game.WriteSaveBlock(block.data(), block.size()));
        EXPECT_TRUE(IsUsablePinochleSaveBlock(block.data(), block.size(), c.saved)) << c.saved;
        EXPECT_FALSE(IsUsablePinochleSaveBlock(block.data(), block.size(), c.other))
            << c.saved << " " << c.other;
        DriverHooks otherHooks{c.other};
        PinochleGame other{&otherHooks};
        other.Setup();
        other.NewGame();
        EXPECT_FALSE(other.ReadSaveBlock(block.data(), block.size())) << c.saved << " " << c.other;
        if (c.saved != PGT_TEAMAUCTION) continue;
        // The auction over: a seat besides the high bidder still bidding is refused.
        block[static_cast<size_t>(PinochleState::PlayerAt((game.highBidder + 1) % 4) + kIsBidding)] = 1;
        EXPECT_FALSE(IsUsablePinochleSaveBlock(block.data(), block.size(), c.saved));
    }
}

// The trick lines against the hand's score: every card point and the last trick's bonus are in
// the lines; in two-hand tricks 1 to 12 show the meld made after them instead of their cards.
TEST_F(PinochleSaveTest, TheTrickHistoryAddsUpToTheHandsCountersAndMeld) {
    for (int type : {PGT_TEAMAUCTION, PGT_DOUBLEPACK, PGT_FOURHANDPINOCHLE, PGT_TWOHANDPINOCHLE}) {
        hooks.m_bStandingsShown = false;
        SetPinochleGameType(hooks.m_block, type);
        game.SetSeed(21);
        game.Setup();
        game.NewGame();
        ASSERT_FALSE(PlayUntil(game, hooks, [] { return false; }));
        ASSERT_TRUE(hooks.m_bStandingsShown);
        const int players = game.GetNumberOfPlayers();
        const bool twoHand = type == PGT_TWOHANDPINOCHLE;
        int shown = 0;
        int unshownCards = 0;
        for (int t = 1; t <= game.GetTricksPerHand(); ++t) {
            EXPECT_EQ(game.GetTrickHistoryLine(t, nullptr, 0), game.GetTrickLeader(t + 1));
            shown += game.GetTrickHistoryPoints(t);
            for (int p = 0; p < players && twoHand && t <= 12; ++p)
                unshownCards += game.GetTrickPoints(game.GetTrickCard(t, p));
        }
        int counters = 0;
        int meldAfterDeal = 0;
        for (int p = 0; p < players; ++p) {
            // Partners share their counters: one player of each side.
            if (!(game.IsTeamGame() && p >= 2)) counters += game.GetPlayer(p)->countersTaken;
            meldAfterDeal += game.GetPlayer(p)->meldPoints -
                             game.GetCheckpoint(1).Get16(PinochleState::PlayerAt(p) + kMeldPoints);
        }
        if (twoHand)
            EXPECT_EQ(shown, counters - unshownCards + meldAfterDeal);
        else
            EXPECT_EQ(shown, counters) << type;
    }
}

TEST_F(PinochleSaveTest, EveryPlayedCardIsFoundInItsOwnTrickAndAnUnplayedOneInNone) {
    Start(PGT_TEAMAUCTION, 8);
    hooks.m_bHumanSouth = false;
    ASSERT_FALSE(PlayUntil(game, hooks, [] { return false; }));
    for (int p = 0; p < 4; ++p) {
        int found = 0;
        for (int t = 1; t <= 12; ++t) {
            const CardCode card = game.GetTrickCard(t, p);
            ASSERT_NE(card, 0);
            // The second of two equal cards is found as the second.
            int earlier = 0;
            for (int s = 1; s < t; ++s) earlier += game.GetTrickCard(s, p) == card ? 1 : 0;
            EXPECT_EQ(game.FindTrickWithCard(card, p, earlier), t);
            ++found;
        }
        EXPECT_EQ(found, 12);
        EXPECT_EQ(game.FindTrickWithCard(game.GetTrickCard(1, p), p, 2), 25);
        EXPECT_EQ(game.FindTrickWithCard(MakeCard(NINE, CLUBS), (p + 1) % 4, 2), 25);
    }
}

TEST_F(PinochleSaveTest, AReplayFromATrickKeepsTheHandAsPlayedUntilItEnds) {
    Start(PGT_TEAMAUCTION, 13);
    hooks.m_bHumanSouth = false;
    ASSERT_FALSE(PlayUntil(game, hooks, [] { return false; }));
    PinochleState end = game.GetCheckpoint(25);
    PinochleState first = game.GetCheckpoint(1);
    int scores[4];
    for (int p = 0; p < 4; ++p) scores[p] = game.GetPlayer(p)->gameScore;

    hooks.SetSaveBlocked(true);
    hooks.m_bStandingsShown = false;
    game.RestoreCheckpoint(5);
    EXPECT_EQ(game.trickNumber, 5);
    EXPECT_EQ(game.GetPlayer(0)->hand->Size(), 8);
    ASSERT_FALSE(PlayUntil(game, hooks, [] { return false; }));
    ASSERT_TRUE(hooks.m_bStandingsShown);
    EXPECT_EQ(std::memcmp(game.GetCheckpoint(1).bytes, first.bytes, PINOCHLE_STATE_SIZE), 0);

    hooks.m_bStandingsShown = false;
    game.EndReplay();
    EXPECT_FALSE(hooks.IsSaveBlocked());
    EXPECT_TRUE(hooks.m_bStandingsShown);
    EXPECT_EQ(std::memcmp(game.GetCheckpoint(25).bytes, end.bytes, PINOCHLE_STATE_SIZE), 0);
    for (int p = 0; p < 4; ++p) EXPECT_EQ(game.GetPlayer(p)->gameScore, scores[p]);
    // Checkpoints outside 0 to 25 are neither written nor read.
    game.SaveCheckpoint(26);
    game.RestoreCheckpoint(-1);
    EXPECT_EQ(game.trickNumber, 13);
}

}  // namespace pinochlestate_tests
