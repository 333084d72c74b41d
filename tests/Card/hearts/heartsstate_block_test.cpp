/*
 * Checks how the state of a hearts game is turned into bytes and back, and how snapshots, saved
 * games and replays rebuild it. FilledBlock builds a plausible mid-game position, Bytes serialises
 * it, and the tests compare those bytes, damage them or feed them to Read. Whole positions are
 * compared through Bytes, so a difference in any stored field shows. Later tests deal a shuffled
 * pack, play it with the first card the rules accept, and record the state at the start of each
 * trick. Replays and restores are then held against those records, which must be taken before the
 * trick is played.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

#include "Card/hearts/heartsmodule.h"
#include "shell/gameregistry.h"
#include "tests/Card/hearts/heartstesttable.h"
#include "tests/support/bytes.h"

namespace heartsstate_block_tests {

using namespace hearts_test;

using dravo_test::Int16At;
using dravo_test::Int32At;

// A block with a distinct value in every field, each one a real game can reach.
HeartsStateBlock FilledBlock() {
    HeartsStateBlock b;
    b.m_nGamesStarted = 0x030201;
    b.m_nHandNumber = 12;
    b.m_nTrickNumber = 7;
    b.m_nDealer = 1;
    b.m_nLeader = 2;
    b.m_nPassDirection = HEARTS_PASS_ACROSS;
    // The list follows the order of the stored bytes, offsets 12 to 21, so the claim flag becomes
    // 0, the scored flag 1, and so on to 1 for the new-game flag. Neighbours differ, which makes
    // two swapped flags visible in the layout test.
    int8_t* flags[] = {&b.m_bClaimOffered,   &b.m_bHandScored,    &b.m_bGameOverRecorded,
                       &b.m_bStandingsShown, &b.m_bPassStarted,   &b.m_bTrickRemarkDone,
                       &b.m_bSweepStarted,   &b.m_bPassDelayDone, &b.m_bPlayDelayDone,
                       &b.m_bNewGame};
    for (size_t i = 0; i < std::size(flags); i++) *flags[i] = static_cast<int8_t>(i % 2);
    int n = 0;
    // Deals the pack in a fixed order: n = 0 is rank 2 of suit 1, n = 12 rank 14 of suit 1, n = 13
    // rank 2 of suit 2. The given cards take n = 0 to 11, the six tricks 12 to 35, and the table
    // and hands 36 to 63. The suit wraps at 52, so 52 to 63 repeat the given cards. Tricks, table
    // and hands thus hold each card of the pack once, and a given card turns up again where it
    // went. Changing the number of cards drawn breaks this balance.
    auto next = [&n] {
        const CardCode card = MakeCard(2 + n % 13, 1 + (n / 13) % 4);
        n++;
        return card;
    };
    for (auto& given : b.m_aGivenCards)
        for (auto& c : given) c = next();
    for (int t = 0; t < 13; t++) {
        // Six tricks are finished because the trick number is 7. The later ones have leader -1 and
        // no cards.
        b.m_aTricks[t].m_nLeader = t < 6 ? t % 4 : -1;
        for (auto& c : b.m_aTricks[t].m_aCards) c = t < 6 ? next() : EMPTY_CARD;
    }
    for (int s = 0; s < 4; s++) {
        HeartsPlayerRecord& p = b.m_aPlayers[s];
        // Gives -7, 93, 193 and 293. After 12 hands Read takes scores from -120 to 312, so a
        // higher step or a lower hand number could make the block itself unacceptable.
        p.m_nScore = 100 * s - 7;
        p.m_bPassed = static_cast<int8_t>(s % 2);
        // Trick 7 on the table: six cards still in each hand.
        p.m_nCardPlayed = next();
        for (int i = 0; i < 6; i++) p.m_aHand[i] = next();
        // Runs from -1, which stands for no suspect, to seat 2, so both the empty value and real
        // seats are stored.
        p.m_nMoonSuspect = s - 1;
        p.m_nQueensTaken = s;
    }
    return b;
}

// Serialises a block for comparison. The buffer starts as 0xEE, so a byte that Write leaves out,
// padding included, cannot pass for a zero. Write does not judge the values, which lets the damage
// tests produce bytes that Read must refuse.
std::vector<uint8_t> Bytes(const HeartsStateBlock& b) {
    std::vector<uint8_t> out(HEARTS_STATE_BLOCK_SIZE, 0xEE);
    EXPECT_TRUE(b.Write(out.data(), out.size()));
    return out;
}

TEST(HeartsBlock, LayoutRoundTripsByteExact) {
    const HeartsStateBlock b = FilledBlock();
    const auto bytes = Bytes(b);
    EXPECT_EQ(Int32At(bytes, 0), 0x030201);
    EXPECT_EQ(Int32At(bytes, 4), 12);
    EXPECT_EQ(bytes[8], 7);
    EXPECT_EQ(bytes[11], HEARTS_PASS_ACROSS);
    EXPECT_EQ(bytes[12], 0);  // claim offered
    EXPECT_EQ(bytes[13], 1);  // hand scored
    EXPECT_EQ(bytes[21], 1);  // new game
    EXPECT_EQ(bytes[22], 0);  // padding
    EXPECT_EQ(bytes[23], 0);
    // Given cards start at 24 with two bytes a card and three cards a seat, so seat 3, card 2 lies
    // at 24 + 2 * 11 = 46, the last of them before the tricks at 48.
    EXPECT_EQ(Int16At(bytes, 24 + 2 * (3 * 3 + 2)), b.m_aGivenCards[3][2]);
    // A trick takes 12 bytes: a four-byte leader, then four two-byte cards indexed by seat. Index
    // 5 has leader 5 % 4 = 1.
    EXPECT_EQ(Int32At(bytes, 48 + 12 * 5), 1);    // trick 6 leader
    EXPECT_EQ(Int32At(bytes, 48 + 12 * 12), -1);  // trick 13 leader
    EXPECT_EQ(Int16At(bytes, 48 + 12 * 2 + 4 + 2 * 3), b.m_aTricks[2].m_aCards[3]);
    // The 13 tricks end at 48 + 13 * 12 = 204, where the 48-byte player records begin. Within a
    // record the score is at 0, the pass cards at 4, the passed flag at 10, the table card at 12,
    // the hand at 14, the moon suspect at 40 and the queens at 44.
    const size_t east = 204 + 48 * 3;
    EXPECT_EQ(Int32At(bytes, east), 293);
    EXPECT_EQ(Int16At(bytes, east + 6), b.m_aPlayers[3].m_aPassCards[1]);
    EXPECT_EQ(bytes[east + 10], 1);
    EXPECT_EQ(bytes[east + 11], 0);  // padding
    EXPECT_EQ(Int16At(bytes, east + 12), b.m_aPlayers[3].m_nCardPlayed);
    EXPECT_EQ(Int16At(bytes, east + 14 + 2 * 5), b.m_aPlayers[3].m_aHand[5]);
    EXPECT_EQ(Int32At(bytes, east + 40), 2);
    EXPECT_EQ(Int32At(bytes, east + 44), 3);

    // Comparing the bytes written again, not just a few fields, also catches a field that Read
    // forgets to fill.
    HeartsStateBlock back;
    ASSERT_TRUE(back.Read(bytes.data(), bytes.size()));
    EXPECT_EQ(Bytes(back), bytes);
}

TEST(HeartsBlock, DamagedBlocksAreRefused) {
    const auto good = Bytes(FilledBlock());
    struct Case {
        const char* what;
        size_t offset;
        int value;
    };
    // Each case overwrites one byte of a good block with a value just or far outside its range:
    // seats end at 3, ranks start at 2, and 14 is the highest trick number. The low byte of a card
    // holds its rank and the high byte its suit, hence the + 1 for the suit cases. 0xFF in the
    // one-byte leader reads as -1, which is allowed for an unplayed trick's leader but not here.
    const Case cases[] = {
        {"trick number", 8, 15},
        {"dealer", 9, 4},
        {"leader", 10, 0xFF},
        {"pass direction", 11, 4},
        {"trick leader", 48 + 12, 9},
        {"card suit", 204 + 14 + 1, 7},
        {"card rank", 204 + 14, 1},
        {"moon suspect", 204 + 40, 4},
        {"played card", 204 + 12 + 1, 0xFF},
    };
    for (const Case& c : cases) {
        auto bytes = good;
        bytes[c.offset] = static_cast<uint8_t>(c.value);
        HeartsStateBlock b;
        // 99 differs from the 12 in the bytes, so a Read that copied fields before finding the
        // damage would be noticed.
        b.m_nHandNumber = 99;
        EXPECT_FALSE(b.Read(bytes.data(), bytes.size())) << c.what;
        EXPECT_EQ(b.m_nHandNumber, 99) << "unchanged after " << c.what;
    }
    // A length one byte short, a null pointer and a buffer too small for Write have to be turned
    // down by the return value, without touching memory outside the buffer.
    HeartsStateBlock b;
    EXPECT_FALSE(b.Read(good.data(), good.size() - 1));
    EXPECT_FALSE(b.Read(nullptr, good.size()));
    std::vector<uint8_t> small(10);
    EXPECT_FALSE(b.Write(small.data(), small.size()));
}

// One field changed to what no real game reaches, as a flipped bit or a damaged file would.
TEST(HeartsBlock, ValuesNoRealGameReachesAreRefused) {
    struct Case {
        const char* what;
        void (*damage)(HeartsStateBlock& b);
    };
    // clang-format off
    const Case cases[] = {
        {"games started below 0",     [](HeartsStateBlock& b) { b.m_nGamesStarted = -1; }},
        {"games started, high bit",   [](HeartsStateBlock& b) { b.m_nGamesStarted |= 1 << 30; }},
        {"hand number below 0",       [](HeartsStateBlock& b) { b.m_nHandNumber = -2; }},
        {"hand number, high bit",     [](HeartsStateBlock& b) { b.m_nHandNumber |= 1 << 24; }},
        {"score, high bit",           [](HeartsStateBlock& b) { b.m_aPlayers[2].m_nScore |= 1 << 30; }},
        {"score, sign bit",           [](HeartsStateBlock& b) { b.m_aPlayers[2].m_nScore |= INT32_MIN; }},
        {"score above 26 a hand",     [](HeartsStateBlock& b) { b.m_aPlayers[1].m_nScore = 26 * 12 + 1; }},
        {"score below -10 a hand",    [](HeartsStateBlock& b) { b.m_aPlayers[1].m_nScore = -10 * 12 - 1; }},
        {"queens taken at the limit", [](HeartsStateBlock& b) { b.m_aPlayers[0].m_nQueensTaken = INT32_MAX; }},
        {"queens taken below 0",      [](HeartsStateBlock& b) { b.m_aPlayers[0].m_nQueensTaken = -1; }},
        {"more queens than hands",    [](HeartsStateBlock& b) { b.m_aPlayers[0].m_nQueensTaken = 7; }},
        {"a step flag of 2",          [](HeartsStateBlock& b) { b.m_bSweepStarted = 2; }},
        {"a passed flag of -1",       [](HeartsStateBlock& b) { b.m_aPlayers[3].m_bPassed = -1; }},
        {"a card in two hands",       [](HeartsStateBlock& b) { b.m_aPlayers[1].m_aHand[0] = b.m_aPlayers[0].m_aHand[3]; }},
        {"a pass card also held",     [](HeartsStateBlock& b) { b.m_aPlayers[2].m_aPassCards[1] = b.m_aPlayers[2].m_aHand[0]; }},
        {"a table card also held",    [](HeartsStateBlock& b) { b.m_aPlayers[0].m_nCardPlayed = b.m_aPlayers[3].m_aHand[5]; }},
        {"a card in two tricks",      [](HeartsStateBlock& b) { b.m_aTricks[4].m_aCards[2] = b.m_aTricks[0].m_aCards[1]; }},
        {"a gap in a hand",           [](HeartsStateBlock& b) { b.m_aPlayers[1].m_aHand[2] = EMPTY_CARD; }},
        {"a table card between hands", [](HeartsStateBlock& b) { b.m_nTrickNumber = 14; }},
    };
    // clang-format on
    ASSERT_TRUE(HeartsStateBlock().Read(Bytes(FilledBlock()).data(), HEARTS_STATE_BLOCK_SIZE));
    // The undamaged block was accepted just above, so each refusal comes from the one change. Some
    // limits span several fields: seven queens for seat 0 would fit in 12 hands, but with the 1, 2
    // and 3 of the other seats the sum is 13. Trick number 14 means that the hand is over, which
    // cannot go with cards still on the table.
    for (const Case& c : cases) {
        HeartsStateBlock damaged = FilledBlock();
        c.damage(damaged);
        const auto bytes = Bytes(damaged);
        HeartsStateBlock b;
        b.m_nHandNumber = 99;
        EXPECT_FALSE(b.Read(bytes.data(), bytes.size())) << c.what;
        EXPECT_EQ(b.m_nHandNumber, 99) << "unchanged after " << c.what;

        // A saved game with the damage in either half is refused as a whole.
        std::vector<uint8_t> saved = Bytes(FilledBlock());
        // The good block comes first and the damaged one second, so both halves have to be checked
        // before the live state is replaced.
        saved.insert(saved.end(), bytes.begin(), bytes.end());
        Table t;
        const auto before = Bytes(t.state.Live());
        EXPECT_FALSE(t.state.ReadSavedGame(saved.data(), saved.size())) << c.what;
        EXPECT_EQ(Bytes(t.state.Live()), before) << c.what;
    }
}

TEST(HeartsBlock, ScoresCannotOverflow) {
    Table t;
    // The five of hearts wins the trick for seat 0. Trick number 2 below makes it a finished
    // trick, which ScoreHand then counts.
    t.SetTrick(1, 0, "5H 2H 3H 4H");  // South takes four points
    t.SetTrickNumber(2);
    // One below the limit plus four points would overflow a signed 32-bit value, which is
    // undefined in C++. The score has to stop at INT32_MAX.
    t.state.Live().m_aPlayers[0].m_nScore = INT32_MAX - 1;
    t.state.ScoreHand();
    EXPECT_EQ(t.state.GetScore(0), INT32_MAX);
    // Seat 0 shows that the counter still goes up from 0 to 1, seat 1 that it stays at the limit.
    t.state.AddQueenTaken(0);
    t.state.SetQueensTaken(1, INT32_MAX);
    t.state.AddQueenTaken(1);
    EXPECT_EQ(t.state.GetQueensTaken(0), 1);
    EXPECT_EQ(t.state.GetQueensTaken(1), INT32_MAX);
}

TEST(HeartsBlock, SavedGameHoldsLiveThenHandStart) {
    Table t;
    t.state.Live() = FilledBlock();
    // The hand start is made unlike the live block, so swapping the two halves would be seen at
    // once.
    t.state.HandStart() = HeartsStateBlock();
    t.state.HandStart().m_nHandNumber = 5;
    std::vector<uint8_t> saved(HEARTS_SAVED_GAME_SIZE);
    ASSERT_TRUE(t.state.WriteSavedGame(saved.data(), saved.size()));
    EXPECT_EQ(std::vector<uint8_t>(saved.begin(), saved.begin() + HEARTS_STATE_BLOCK_SIZE),
              Bytes(FilledBlock()));
    // The second half begins one block size in, and the hand number lies at offset 4 of a block.
    EXPECT_EQ(Int32At(saved, HEARTS_STATE_BLOCK_SIZE + 4), 5);

    Table other;
    ASSERT_TRUE(other.state.ReadSavedGame(saved.data(), saved.size()));
    EXPECT_EQ(Bytes(other.state.Live()), Bytes(FilledBlock()));
    EXPECT_EQ(Bytes(other.state.Snapshot()), Bytes(FilledBlock()));
    EXPECT_EQ(other.state.HandStart().m_nHandNumber, 5);

    // A damaged hand-start half leaves everything as it was.
    saved[HEARTS_STATE_BLOCK_SIZE + 8] = 20;
    // The byte changed is the trick number of the second half, and 20 is beyond 14. The live half
    // is still good, so applying it before checking the rest would change the table.
    Table third;
    const auto before = Bytes(third.state.Live());
    EXPECT_FALSE(third.state.ReadSavedGame(saved.data(), saved.size()));
    EXPECT_FALSE(third.state.ReadSavedGame(saved.data(), HEARTS_SAVED_GAME_SIZE - 1));
    EXPECT_EQ(Bytes(third.state.Live()), before);
}

// Each snapshot is the whole live block, whatever wrote its passes or tricks since the one
// before: the exchange, the end of a trick, a claim, a new hand, a write in place, or a write to
// the snapshot itself.
TEST(HeartsBlock, EachSnapshotIsTheWholeLiveBlock) {
    Table t;
    // Takes a new snapshot and compares it with the live block. std::as_const selects the const
    // accessors, so the comparison itself does not ask for writable access to either block and
    // cannot influence the next snapshot.
    const auto snapshotIsLive = [&t] {
        t.state.TakeSnapshot();
        return Bytes(std::as_const(t.state).Snapshot()) == Bytes(std::as_const(t.state).Live());
    };
    std::vector<CardCode> deck;
    for (int suit = CLUBS; suit <= SPADES; suit++)
        for (int rank = 2; rank <= 14; rank++) deck.push_back(MakeCard(rank, suit));
    // The seed fixes the generator, but libraries may use its numbers differently in std::shuffle.
    // Nothing below may depend on a particular deal.
    std::shuffle(deck.begin(), deck.end(), std::mt19937(11));
    for (int s = 0; s < 4; s++) t.state.SetHand(s, deck.data() + 13 * s, 13);
    t.SetTrickNumber(1);
    t.state.Live().m_nPassDirection = HEARTS_PASS_ACROSS;
    for (auto& p : t.state.Live().m_aPlayers) p.m_bPassed = 0;
    EXPECT_TRUE(snapshotIsLive());

    // Choosing a card takes it out of the hand, so index 0 names another card on each of the three
    // rounds.
    for (int s = 0; s < 4; s++)
        for (int i = 0; i < HEARTS_PASS_COUNT; i++)
            t.state.SelectPassCard(s, std::as_const(t.state).GetHand(s)[0]);
    EXPECT_TRUE(snapshotIsLive());
    t.state.ExchangePassedCards();
    // The first leader is looked up after the exchange because the two of clubs may have changed
    // hands.
    t.state.SetLeader(t.state.GetFirstLeader());
    EXPECT_TRUE(snapshotIsLive()) << "the cards given";

    while (!t.state.IsTrickComplete()) {
        // The seat to play changes with each card, so seat and hand are fetched again. A snapshot
        // after each card covers the partly filled trick too.
        const int seat = t.state.GetPlayerToPlay();
        const CardCode* hand = std::as_const(t.state).GetHand(seat);
        for (int i = 0; i < HEARTS_HAND_SIZE; i++)
            if (t.state.IsLegalPlay(seat, hand[i], nullptr)) {
                ASSERT_TRUE(t.state.PlayCard(seat, hand[i]));
                break;
            }
        EXPECT_TRUE(snapshotIsLive());
    }
    ASSERT_TRUE(t.state.FinishTrick());
    EXPECT_TRUE(snapshotIsLive()) << "the first trick";
    t.state.Live().m_aTricks[0].m_nLeader = HEARTS_NORTH;
    EXPECT_TRUE(snapshotIsLive()) << "a trick written in place";
    // Only the snapshot changes here, not the live block. The next snapshot has to put the live
    // leader of trick 6 back, so it may not rely on the live tricks being unchanged since the last
    // one.
    t.state.Snapshot().m_aTricks[5].m_nLeader = HEARTS_EAST;
    EXPECT_TRUE(snapshotIsLive()) << "the snapshot written";
    t.state.ClaimRemainingTricks(t.state.GetLeader());
    EXPECT_TRUE(snapshotIsLive()) << "the claimed tricks";
    t.state.NewHand();
    EXPECT_TRUE(snapshotIsLive()) << "the tricks cleared";
}

TEST(HeartsGameDataBlock, DefaultsLayoutAndRegistration) {
    uint8_t block[HEARTS_GAME_DATA_SIZE];
    // A pattern other than zero shows bytes that Write would leave untouched.
    std::memset(block, 0xAB, sizeof block);
    ASSERT_TRUE(HeartsGameData().Write(block, sizeof block));
    const uint8_t expected[HEARTS_GAME_DATA_SIZE] = {1, 0, 1, 0, 1, 0, 0, 0, 0,   1, 0, 0, 2, 0, 0, 0,
                                                     0, 0, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(block, expected, sizeof block));

    HeartsGameData d;
    d.m_nPassing = HEARTS_PASSING_NEVER;
    d.m_nSkillLevel = 3;
    // 70000 does not fit in 16 bits and -4 further down needs a sign, so a field stored too narrow
    // or unsigned would fail.
    d.m_nGamesPlayed = 70000;
    d.m_nGamesWon = 12;
    d.m_nLowestWinningScore = -4;
    d.m_nMoonsShot = 9;
    d.m_bSortAscending = 1;
    uint8_t once[HEARTS_GAME_DATA_SIZE], twice[HEARTS_GAME_DATA_SIZE];
    ASSERT_TRUE(d.Write(once, sizeof once));
    HeartsGameData back;
    ASSERT_TRUE(back.Read(once, sizeof once));
    ASSERT_TRUE(back.Write(twice, sizeof twice));
    EXPECT_EQ(0, std::memcmp(once, twice, sizeof once));
    EXPECT_EQ(back.m_nGamesPlayed, 70000);
    EXPECT_EQ(back.m_nLowestWinningScore, -4);
    EXPECT_FALSE(back.Read(once, HEARTS_GAME_DATA_SIZE - 1));

    // A new profile block gets these defaults through the registered hooks.
    RegisterCardGameData(kHeartsModule);
    EXPECT_EQ(GetSizeOfGameSpecificSettings(HEARTS_GAME_NUMBER), HEARTS_GAME_DATA_SIZE);
    // Starts as zeros, so the defaults compared below must come from the registered hook.
    uint8_t fresh[HEARTS_GAME_DATA_SIZE] = {};
    SetGamePlayerData(HEARTS_GAME_NUMBER, fresh);
    EXPECT_EQ(0, std::memcmp(fresh, expected, sizeof fresh));
    // Clearing the statistics keeps the options.
    ASSERT_TRUE(d.Write(once, sizeof once));
    InitGameStatistics(HEARTS_GAME_NUMBER, once);
    ASSERT_TRUE(back.Read(once, sizeof once));
    EXPECT_EQ(back.m_nSkillLevel, 3);
    EXPECT_EQ(back.m_nGamesPlayed, 0);
    EXPECT_EQ(back.m_nLowestWinningScore, 100);
    // The registry outlives the test, so the entry is removed to keep other tests in the same
    // process from finding it.
    ResetGameDataRegistry();
}

// Every answer the played-card knowledge gives, in one list.
std::vector<int> KnowledgeAnswers(const HeartsState& state) {
    // Booleans are stored as 0 or 1 beside the counts, in a fixed order, so two lists compare with
    // a single ==. A new query on the state belongs in here, or the restore and replay checks will
    // not cover it.
    std::vector<int> out;
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        out.push_back(state.CountSuitPlayed(suit));
        for (int rank = 2; rank <= ACEHIGH; rank++) out.push_back(state.IsCardPlayed(rank, suit));
        for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) out.push_back(state.CannotHoldSuit(seat, suit));
    }
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
        out.push_back(state.GetPointsTaken(seat, false));
        out.push_back(state.GetPointsTaken(seat, true));
        out.push_back(state.NoOtherPlayerHasPoints(seat));
    }
    out.push_back(state.AreHeartsBroken(false));
    return out;
}

// The knowledge kept as tricks end matches what a restore or a replay rebuilds, and the cards
// of the history counted one by one.
TEST(HeartsPlayedCards, KeptAsTricksEndAndRebuiltOnRestoreAndReplay) {
    for (int32_t seed : {3, 4, 5}) {
        Table t;
        std::mt19937 rng(seed);
        // Seeds 3 and 5 play with both options on, seed 4 with both off, so the answers are
        // checked under either rule.
        t.state.SetJackDiamondsIsBonus(seed % 2 == 1);
        t.state.SetQueenBreaksHearts(seed != 4);
        std::vector<CardCode> deck;
        for (int suit = CLUBS; suit <= SPADES; suit++)
            for (int rank = 2; rank <= 14; rank++) deck.push_back(MakeCard(rank, suit));
        std::shuffle(deck.begin(), deck.end(), rng);
        for (int s = 0; s < 4; s++) {
            std::copy(deck.begin() + 13 * s, deck.begin() + 13 * (s + 1), t.state.GetHand(s));
            SortCardsWithTrump(t.state.GetHand(s), HEARTS_HAND_SIZE, HEARTS);
        }
        t.SetTrickNumber(1);
        t.SetLeader(t.state.GetFirstLeader());
        // Has to come before the first card: the replays below need the dealt hands, which are
        // gone from the live block once the tricks are played.
        t.state.SaveHandStart();
        std::vector<std::vector<int>> atTrick(15);
        while (!t.state.IsTrickFinished(13)) {
            const int trick = t.state.GetTrickNumber();
            atTrick[trick] = KnowledgeAnswers(t.state);
            // Counts the real cards in finished tricks straight from the history. At the start of
            // trick 6 that is 5 * 4 = 20, and the suit counts must add up to the same number.
            int played = 0;
            for (int tr = 1; tr < trick; tr++)
                for (CardCode c : t.state.GetTrick(tr)->m_aCards) played += IsRealCard(c);
            int counted = 0;
            for (int suit = CLUBS; suit <= SPADES; suit++) counted += t.state.CountSuitPlayed(suit);
            EXPECT_EQ(counted, played) << "seed " << seed << " trick " << trick;

            std::vector<uint8_t> saved(HEARTS_SAVED_GAME_SIZE);
            ASSERT_TRUE(t.state.WriteSavedGame(saved.data(), saved.size()));
            Table restored;
            ASSERT_TRUE(restored.state.ReadSavedGame(saved.data(), saved.size())) << "trick " << trick;
            // The options live in each table's own profile block and not in the saved game.
            // Without setting them again the new table could answer differently about broken
            // hearts or points. They are set after the restore, so the answers must follow a later
            // option change.
            restored.state.SetJackDiamondsIsBonus(seed % 2 == 1);
            restored.state.SetQueenBreaksHearts(seed != 4);
            EXPECT_EQ(KnowledgeAnswers(restored.state), atTrick[trick])
                << "seed " << seed << " trick " << trick;

            while (!t.state.IsTrickComplete()) {
                const int seat = t.state.GetPlayerToPlay();
                const CardCode* hand = t.state.GetHand(seat);
                // PlayCard returns false for a card it refuses and leaves the turn where it is, so
                // the loop tries the hand in order until one card is taken.
                for (int i = 0; i < CountPackedCards(hand, HEARTS_HAND_SIZE); i++)
                    if (t.state.PlayCard(seat, hand[i])) break;
            }
            ASSERT_TRUE(t.state.FinishTrick());
        }
        const auto finished = KnowledgeAnswers(t.state);
        int points = 0;
        for (int seat = 0; seat < 4; seat++) points += t.state.GetPointsTaken(seat, false);
        // Thirteen hearts and the queen of spades make 26. The sum holds for seeds 3 and 5 as
        // well, so passing false leaves the jack of diamonds bonus out.
        EXPECT_EQ(points, 26);
        // Each replay is ended before the next begins, and the finished answers have to be back
        // each time, so no replay may leave traces for the following one.
        for (int trick : {1, 6, 13}) {
            t.state.ShowTrickPosition(trick, false);
            EXPECT_EQ(KnowledgeAnswers(t.state), atTrick[trick]) << "replay of trick " << trick;
            t.state.EndTrickReview();
            EXPECT_EQ(KnowledgeAnswers(t.state), finished);
        }
    }
}

// A hand with a pass, played out with legal cards; the replay of trick n rebuilds the
// position from the start of trick n, and ending the replay restores the finished hand.
TEST(HeartsReplay, ShowTrickPositionRebuildsEarlierPositions) {
    Table t;
    std::mt19937 rng(11);
    t.state.NewGame();
    t.state.StartFirstDeal();
    ASSERT_EQ(t.state.GetPassDirection(), HEARTS_PASS_LEFT);
    std::vector<CardCode> deck;
    for (int suit = CLUBS; suit <= SPADES; suit++)
        for (int rank = 2; rank <= 14; rank++) deck.push_back(MakeCard(rank, suit));
    std::shuffle(deck.begin(), deck.end(), rng);
    for (int s = 0; s < 4; s++) {
        std::copy(deck.begin() + 13 * s, deck.begin() + 13 * (s + 1), t.state.GetHand(s));
        SortCardsWithTrump(t.state.GetHand(s), HEARTS_HAND_SIZE, HEARTS);
    }
    t.SetTrickNumber(1);
    // A copy by value, so it keeps the dealt hands while the live block goes on changing.
    const HeartsStateBlock dealt = t.state.Live();
    for (int s = 0; s < 4; s++) {
        const CardCode* hand = t.state.GetHand(s);
        // The three cards are copied out first. Selecting removes a card from the hand, so reading
        // hand[5] after the first selection could give a different card.
        const CardCode picks[3] = {hand[0], hand[5], hand[12]};
        for (CardCode c : picks) t.state.SelectPassCard(s, c);
        // The turn flow takes the hand start again each time a human leader chooses a card.
        if (s == 0) t.state.SaveHandStart();
    }
    // The flag is among the bytes recorded for each trick, so the replayed positions have to carry
    // it as well.
    t.state.Live().m_bPassStarted = 1;
    t.state.ExchangePassedCards();
    t.SetLeader(t.state.GetFirstLeader());

    // Indexed by trick number 1 to 13, so slot 0 stays empty.
    std::vector<std::vector<uint8_t>> atTrick(14);
    while (!t.state.IsTrickFinished(13)) {
        atTrick[t.state.GetTrickNumber()] = Bytes(t.state.Live());
        while (!t.state.IsTrickComplete()) {
            const int seat = t.state.GetPlayerToPlay();
            const CardCode* hand = t.state.GetHand(seat);
            for (int i = 0; i < CountPackedCards(hand, HEARTS_HAND_SIZE); i++) {
                if (t.state.IsLegalPlay(seat, hand[i], nullptr)) {
                    t.state.PlayCard(seat, hand[i]);
                    break;
                }
            }
        }
        t.FinishTrick();
    }
    const auto finished = Bytes(t.state.Live());

    // Whole blocks are compared, so scores, flags and given cards must match the recorded
    // position, not just the hands.
    for (int trick : {1, 2, 7, 13}) {
        t.state.ShowTrickPosition(trick, false);
        EXPECT_EQ(Bytes(t.state.Live()), atTrick[trick]) << "trick " << trick;
        t.state.EndTrickReview();
        EXPECT_EQ(Bytes(t.state.Live()), finished);
    }
    // Before the pass: the dealt hands, no card chosen, nobody has passed.
    t.state.ShowTrickPosition(1, true);
    // The hand start was saved when South's three cards were already chosen and out of the hand.
    // For seat 0 the comparison therefore shows that they return to their dealt places.
    for (int s = 0; s < 4; s++) {
        EXPECT_EQ(0, std::memcmp(t.state.GetHand(s), dealt.m_aPlayers[s].m_aHand,
                                 sizeof dealt.m_aPlayers[s].m_aHand));
        for (CardCode c : t.state.Live().m_aPlayers[s].m_aPassCards) EXPECT_EQ(c, EMPTY_CARD) << "seat " << s;
        EXPECT_EQ(t.state.Live().m_aPlayers[s].m_bPassed, 0);
    }
    EXPECT_NE(t.state.GetPlayerToPass(), -1);
    t.state.EndTrickReview();
    EXPECT_EQ(Bytes(t.state.Live()), finished);
}

}  // namespace heartsstate_block_tests
