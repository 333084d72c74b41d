// The Pitch computer player: the estimates behind its bids, its bids by skill and position, its
// leads and follows by role, its remarks, and that it decides from its seat's view alone.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "Card/pitch/pitchai.h"
#include "kivlib/platform/random.h"
#include "shell/card/cardset.h"
#include "tests/Card/pitch/pitchtesttable.h"
#include "tests/support/apptestfixture.h"

namespace pitchai_tests {

using namespace pitch_test;

// Seats the game without a room: south is human and silent unless a test flips the flags, and the
// other three seats are computer players that can talk. The random computer seat is fixed at 3, so
// a test can name the speaker of a remark that belongs to no seat.
class SeatsHost : public CardGameHost {
public:
    // The block's zero initializer runs before this body, so the default game data written here is
    // what the state finds when it asks for it.
    SeatsHost() { PitchGameData().Write(block, sizeof block); }
    uint8_t* GetGameData() override { return block; }
    bool IsPlayerHuman(int seat) override { return seat == 0 && humanSouth; }
    bool IsPlayerAI(int seat) override { return seat >= 0 && seat < 4 && !IsPlayerHuman(seat); }
    bool CanCharacterTalk(int seat) override { return IsPlayerAI(seat) || southTalks; }
    int GetRandomAIPlayer() override { return 3; }
    uint8_t block[PITCH_GAME_DATA_SIZE] = {};
    bool humanSouth = true;
    bool southTalks = false;
};

class PitchAITest : public dravo_test::AppSandboxTest {
protected:
    // Tests seed after dealing and playing up to the decision, so that the draws a choice sees
    // depend on the seed alone.
    void Seed(int32_t seed) { m_app.GetRandom()->SetSeed(seed); }
    // Dealer east: south bids first.
    void Deal(const char* south, const char* west, const char* north, const char* east) {
        StartHand(state, PITCH_EAST, south, west, north, east);
    }
    // Only asks for a bid; nothing is entered in the state, so a test that wants it to stand calls
    // SetBid itself. The call also leaves the suit behind the estimate in GetIntendedTrump.
    int Bid(int seat, int skill) { return ai.ChooseBid(PitchSeatView(state, seat), skill); }
    CardCode ChooseFor(int seat, int skill) { return ai.ChooseCard(PitchSeatView(state, seat), skill); }

    // The order matters: the state is built on the host and the computer player on the state, and
    // members are constructed from top to bottom.
    SeatsHost host;
    PitchState state{&host};
    PitchAI ai{state};
};

// Small values that can be checked by hand: 6 * 5 = 30 ordered pairs, and 720 / (24 * 2) = 15 for
// six split into four and two. Taking three out of two is impossible and must give -1 with one
// assert, which also shows that the valid calls raised none.
TEST_F(PitchAITest, CountingPrimitives) {
    EXPECT_EQ(PitchAI::Factorial(5), 120);
    EXPECT_EQ(PitchAI::Permutations(6, 2), 30);
    EXPECT_EQ(PitchAI::Permutations(6, 0), 1);
    EXPECT_EQ(PitchAI::Combinations(6, 4, 2), 15);  // six over two
    EXPECT_EQ(PitchAI::Multinomial(6, 4, 2, 1), 15);
    EXPECT_EQ(PitchAI::Permutations(2, 3), -1);
    EXPECT_EQ(CountAsserts("false"), 1);
}

// The best card is a six and no suit has more than two cards. Twenty seeds for each skill show
// that no random draw turns such a hand into a bid.
TEST_F(PitchAITest, NothingOfValuePasses) {
    for (int skill = 1; skill <= 3; skill++)
        for (int32_t seed = 1; seed <= 20; seed++) {
            Seed(seed);
            Deal("2C 3D 4H 6S 3C 5D", "", "", "");
            EXPECT_EQ(Bid(PITCH_SOUTH, skill), 0) << skill << " " << seed;
        }
}

TEST_F(PitchAITest, AnExpertSmudgesOnlyWithEverySuitHeadedByItsAce) {
    struct Case {
        const char* hand;
        int bid;
    };
    // The last two hands differ in one card: with the ace of clubs the side suit is headed by its
    // ace and the bid is a smudge, with the king it falls to 4. Hearts stay the intended trump
    // throughout.
    const Case cases[] = {
        {"AH KH QH JH 10H 2H", PITCH_BID_SMUDGE},
        {"AH KH QH JH 2H AC", PITCH_BID_SMUDGE},
        {"AH KH QH JH 2H KC", 4},
    };
    for (const Case& c : cases) {
        Deal(c.hand, "", "", "");
        EXPECT_EQ(Bid(PITCH_SOUTH, 3), c.bid) << c.hand;
        EXPECT_EQ(ai.GetIntendedTrump(PITCH_SOUTH), HEARTS) << c.hand;
    }
}

TEST_F(PitchAITest, TheLastBidderBidsOneOverTheStandingBid) {
    // South deals and bids last, holding a 4 (not a smudge) over west's 2.
    StartHand(state, PITCH_SOUTH, "AH KH QH JH 2H KC", "", "", "");
    state.SetBid(PITCH_WEST, 2, true);
    state.SetBid(PITCH_NORTH, 0, true);
    state.SetBid(PITCH_EAST, 0, true);
    // The hand is worth 4, but with west's 2 standing and nobody left to bid, 3 is enough to win.
    EXPECT_EQ(Bid(PITCH_SOUTH, 3), 3);
    // Not last: the full bid.
    StartHand(state, PITCH_EAST, "AH KH QH JH 2H KC", "", "", "");
    EXPECT_EQ(Bid(PITCH_SOUTH, 3), 4);
}

TEST_F(PitchAITest, ADealerWhoMustBidAlwaysBidsLegally) {
    // Set once before the loop, so the rule has to survive each StartHand.
    state.SetDealerMustBid(true);
    for (int skill = 1; skill <= 3; skill++) {
        StartHand(state, PITCH_SOUTH, "2C 3D 4H 6S 3C 5D", "", "", "");
        for (int seat : {PITCH_WEST, PITCH_NORTH, PITCH_EAST}) state.SetBid(seat, 0, true);
        const int bid = Bid(PITCH_SOUTH, skill);
        EXPECT_TRUE(state.IsLegalBid(bid)) << skill << " " << bid;
        // The same cards pass in NothingOfValuePasses; here three passes leave the dealer to open,
        // and it gives the lowest bid, 2.
        EXPECT_EQ(bid, 2);
    }
    EXPECT_EQ(CountAsserts("false"), 0);
}

TEST_F(PitchAITest, DefendersPlayExpertAgainstAComputerBidderOnly) {
    Deal("2C 3D 4H 6S 3C 5D", "", "", "");
    // One bid per seat from south round to east, so west wins the bid with 3. North then defends
    // against a computer player, while west is the bidder itself and no defender.
    const int bids[] = {0, 3, 0, 0};
    BidAround(state, bids);
    EXPECT_TRUE(ai.ShouldPlayExpert(PitchSeatView(state, PITCH_NORTH)));
    EXPECT_FALSE(ai.ShouldPlayExpert(PitchSeatView(state, PITCH_WEST)));
    Deal("2C 3D 4H 6S 3C 5D", "", "", "");
    const int southBids[] = {3, 0, 0, 0};
    BidAround(state, southBids);
    EXPECT_FALSE(ai.ShouldPlayExpert(PitchSeatView(state, PITCH_NORTH)));
    // Nothing but the host's answer changes, with the bids left in place: the same defender now
    // faces a computer bidder and plays as an expert.
    host.humanSouth = false;
    EXPECT_TRUE(ai.ShouldPlayExpert(PitchSeatView(state, PITCH_NORTH)));
}

TEST_F(PitchAITest, TheFirstLeadIsTheFavouredSuitAndASmudgersTopTrump) {
    struct Case {
        const char* hand;
        int bid;
        const char* lead;
    };
    const Case cases[] = {
        {"AS KS QS JS 10S 9S", PITCH_BID_SMUDGE, "AS"},
        {"KD 9D 3D 5C 8H 4S", 2, "KD"},
        {"JH 10H 5H 4C 8C 2S", 2, "5H"},  // the jack and ten on top: the third highest above a three
        {"JH 10H 3H 4C 8C 2S", 2, "10H"},
    };
    for (const Case& c : cases)
        for (int skill = 1; skill <= 3; skill++) {
            Deal(c.hand, "2C 3C 6C 7C 9C 10C", "2D 4D 6D 7D 8D 10D", "4H 6H 7H 9H QH KH");
            Seed(skill);
            // The returned bid is dropped, because the case's own bid is entered next. Without
            // this call no intended trump would be set for the last check to compare.
            Bid(PITCH_SOUTH, skill);  // the estimate that names the favoured suit
            state.SetBid(PITCH_SOUTH, c.bid, true);
            // The other seats pass. The loop also ends when no bidder is left, so it works whether
            // or not a smudge closes the bidding early.
            for (int n = 0; n < 3 && state.FindNextBidder() != -1; n++)
                state.SetBid(state.FindNextBidder(), 0, true);
            const CardCode lead = ChooseFor(PITCH_SOUTH, skill);
            EXPECT_EQ(lead, CardOf(c.lead)) << c.hand << " skill " << skill;
            EXPECT_EQ(GetSuit(lead), ai.GetIntendedTrump(PITCH_SOUTH)) << c.hand;
        }
}

TEST_F(PitchAITest, AfterARestoreTheBidderLeadsTheSuitAFreshEstimateFavours) {
    Deal("KD 9D 3D 5C 8H 4S", "2C 3C 6C 7C 9C 10C", "2D 4D 6D 7D 8D 10D", "4H 6H 7H 9H QH KH");
    const int bids[] = {2, 0, 0, 0};
    BidAround(state, bids);
    // A new computer player on the same state knows the bids but not the suit behind them, so its
    // intended trump starts at 0. ChooseCard has to estimate again before it can lead, and the
    // last check shows that it keeps the result.
    PitchAI restored(state);
    EXPECT_EQ(restored.GetIntendedTrump(PITCH_SOUTH), 0);
    EXPECT_EQ(restored.ChooseCard(PitchSeatView(state, PITCH_SOUTH), 2), CardOf("KD"));
    EXPECT_EQ(restored.GetIntendedTrump(PITCH_SOUTH), DIAMONDS);
}

// West leads hearts (trump named) and the others follow; south decides last.
class PitchFollowTest : public PitchAITest {
protected:
    // Deals, lets west win the bid with 2, then plays west, north and east in turn, so south is
    // asked with three cards on the table. The suit of w becomes trump: "4S" makes it spades, "AH"
    // hearts. Each card must be in the hand dealt to its seat.
    void Trick(const char* south, const char* west, const char* north, const char* east, const char* w,
               const char* n, const char* e) {
        Deal(south, west, north, east);
        const int bids[] = {0, 2, 0, 0};
        BidAround(state, bids);
        state.PlayCard(PITCH_WEST, CardOf(w), true);
        state.PlayCard(PITCH_NORTH, CardOf(n), true);
        state.PlayCard(PITCH_EAST, CardOf(e), true);
    }
};

TEST_F(PitchFollowTest, ALowTrumpInTheTrickIsCaptured) {
    // West leads the four of trump, which may be Low: south, last, takes it; an expert with its
    // highest trump.
    for (int skill = 1; skill <= 3; skill++)
        for (int32_t seed = 1; seed <= 10; seed++) {
            Trick("KS 9S 7H 8H 9H 2H", "4S 5C 6C 3C 4C 5D", "10C JC QC KC AC 2C", "3D 4D 6D 7D 8D 9D", "4S",
                  "2C", "3D");
            Seed(seed);
            const CardCode card = ChooseFor(PITCH_SOUTH, skill);
            // South's only spades are the king and the nine, and both beat the four, so any trump
            // it plays takes the trick. Lower skills may use either one.
            EXPECT_TRUE(card == CardOf("KS") || card == CardOf("9S")) << skill << " " << seed;
            if (skill == 3) {
                EXPECT_EQ(card, CardOf("KS")) << seed;
            }
        }
}

TEST_F(PitchFollowTest, TheLastPlayerNeverGivesTheJackOrTenOfTrumpToALostTrick) {
    // West leads the ace of trump; south holds the jack and ten and cannot win.
    for (int skill = 1; skill <= 3; skill++)
        for (int32_t seed = 1; seed <= 30; seed++) {
            Trick("JH 10H 3H 8S 9C 2D", "AH 5S 6S 3C 4C 5C", "2S 10C JC QC KC AC", "4S 3D 4D 5D 6D 7D", "AH",
                  "2S", "4S");
            Seed(seed);
            const CardCode card = ChooseFor(PITCH_SOUTH, skill);
            // The ace cannot be beaten, so a jack or ten played here would go to west. South also
            // holds the three of hearts, so it has a cheaper trump to give.
            EXPECT_NE(card, CardOf("JH")) << skill << " " << seed;
            EXPECT_NE(card, CardOf("10H")) << skill << " " << seed;
            int reason = 0;
            EXPECT_TRUE(state.IsLegalPlay(PITCH_SOUTH, card, &reason));
        }
}

TEST_F(PitchAITest, AnExpertNeverPlaysAtRandom) {
    // Trick 2, the bidder leads holding trumps and side cards: every choice but the random one
    // is fixed for an expert.
    std::set<CardCode> expert;
    std::set<CardCode> beginner;
    for (int32_t seed = 1; seed <= 40; seed++) {
        Deal("AH 5H 7C 8C KD 3S", "2C 3C 4C 5C 6C 9C", "2D 3D 4D 5D 6D 7D", "2S 4S 5S 6S 7S 8S");
        const int bids[] = {2, 0, 0, 0};
        BidAround(state, bids);
        // South's ace of trump takes the first trick, as the others hold no hearts. South
        // therefore leads again, with five cards left to choose from.
        PlayAll(state, "AH 9C 7D 8S");
        Seed(seed);
        expert.insert(ChooseFor(PITCH_SOUTH, 3));
        // The same seed again, so both skills start from the same point in the random sequence and
        // differ by skill only.
        Seed(seed);
        beginner.insert(ChooseFor(PITCH_SOUTH, 1));
    }
    // One card over 40 seeds means that the draws never changed the expert's choice; the beginner
    // must vary, or the test would prove nothing about chance.
    EXPECT_EQ(expert.size(), 1u);
    EXPECT_GT(beginner.size(), 1u);
}

TEST_F(PitchAITest, EveryChosenCardIsLegal) {
    // Followers of every kind of hand in a trick of trump led.
    const char* hands[] = {"2H 3H 4H 5H 6H 7H", "2C 3C 10C JC QC KC", "10H 2C 3C 4D 5D 6S",
                           "JH 10H 2C KD AD 9S"};
    for (const char* hand : hands)
        for (int skill = 1; skill <= 3; skill++)
            for (int32_t seed = 1; seed <= 5; seed++) {
                Deal(hand, "", "", "");
                // The other hands were dealt empty; each gets just the card it is about to play.
                SetHand(state, PITCH_WEST, "AH");
                SetHand(state, PITCH_NORTH, "8H");
                SetHand(state, PITCH_EAST, "9C");
                const int bids[] = {0, 2, 0, 0};
                BidAround(state, bids);
                state.PlayCard(PITCH_WEST, CardOf("AH"), true);
                state.PlayCard(PITCH_NORTH, CardOf("8H"), true);
                state.PlayCard(PITCH_EAST, CardOf("9C"), true);
                Seed(seed);
                const CardCode card = ChooseFor(PITCH_SOUTH, skill);
                int reason = 0;
                EXPECT_TRUE(state.IsLegalPlay(PITCH_SOUTH, card, &reason)) << hand << " " << skill;
            }
    // Read once after the 4 * 3 * 5 = 60 choices: being legal is not enough, as none of them may
    // have come from the fallback.
    EXPECT_EQ(ai.GetFallbackCount(), 0);
}

TEST_F(PitchAITest, RedealingTheUnseenCardsChangesNoDecisionNorDraw) {
    // Mid-hand: trick 2, west to play. The cards west cannot see are dealt afresh, the counts
    // and the show-outs kept; its card and the draws it made stay the same.
    for (int skill = 1; skill <= 3; skill++)
        for (int32_t seed = 1; seed <= 10; seed++) {
            Deal("AH 5H 7C 8C KD 3S", "2C 3C 4C 5C 6C 9C", "2D 3D 4D 5D 6D 7D", "2S 4S 5S 6S 7S 8S");
            const int bids[] = {2, 0, 0, 0};
            BidAround(state, bids);
            PlayAll(state, "AH 9C 7D 8S KD");
            Seed(seed);
            const CardCode first = ChooseFor(PITCH_WEST, skill);
            // A draw taken right after the choice marks the place in the random sequence. If the
            // second choice used more or fewer draws, this value would be expected to differ even
            // when the card is the same.
            const int nextDraw = RandomInt(1000);
            // The unseen: every card not in west's hand and not played, shuffled into the other
            // hands at their sizes.
            CardSet seen;
            for (int seat = 0; seat < 4; seat++)
                for (int t = 1; t <= PITCH_NUM_TRICKS; t++)
                    if (state.GetPlayerCard(seat, t) != EMPTY_CARD) seen.Add(state.GetPlayerCard(seat, t));
            for (int i = 0; i < PITCH_HAND_SIZE; i++)
                if (state.GetHand(PITCH_WEST)[i] != EMPTY_CARD) seen.Add(state.GetHand(PITCH_WEST)[i]);
            // West has seen its own six cards and the four played by the others, ten in all, which
            // leaves 42 here. The other hands still need 14, so the list cannot run out.
            std::vector<CardCode> unseen;
            for (int suit = CLUBS; suit <= SPADES; suit++)
                for (int rank = 2; rank <= 14; rank++)
                    if (!seen.Has(MakeCard(rank, suit))) unseen.push_back(MakeCard(rank, suit));
            // A fixed starting place for each seed keeps the redeal repeatable without touching
            // the generator under test: seed 1 starts at 7, seed 10 at 70 % 42 = 28.
            size_t next = (seed * 7) % unseen.size();
            for (int seat : {PITCH_SOUTH, PITCH_NORTH, PITCH_EAST}) {
                CardCode* hand = state.GetHand(seat);
                for (int i = 0; i < PITCH_HAND_SIZE && hand[i] != EMPTY_CARD; i++) {
                    // Keep the show-outs: no card of a suit the seat has shown out of.
                    while (state.HasShownOut(seat, GetSuit(unseen[next]))) next = (next + 1) % unseen.size();
                    // Cards are replaced slot by slot, so each hand keeps its size, which west is
                    // allowed to know.
                    hand[i] = unseen[next];
                    unseen.erase(unseen.begin() + static_cast<long>(next));
                    // The erase may leave next one past the end, so the step is wrapped by the
                    // new, smaller size before the list is read again.
                    next = (next + 5) % unseen.size();
                }
            }
            Seed(seed);
            EXPECT_EQ(ChooseFor(PITCH_WEST, skill), first) << skill << " " << seed;
            EXPECT_EQ(RandomInt(1000), nextDraw) << skill << " " << seed;
        }
}

TEST_F(PitchAITest, RemarksOnBidsAndTrumpComeFromSeatsThatCanSpeak) {
    Deal("2C 3D 4H 6S 3C 5D", "", "", "");
    LineRequest line;
    bool smudge = false;
    state.SetBid(PITCH_SOUTH, 0, true);
    // South is human and may not talk yet, so its pass brings no remark; once southTalks is set,
    // the same event does.
    EXPECT_FALSE(ai.ChooseLine(PITCH_EVENT_BID, line, smudge));
    host.southTalks = true;
    ASSERT_TRUE(ai.ChooseLine(PITCH_EVENT_BID, line, smudge));
    EXPECT_EQ(line.m_nSpeaker, PITCH_SOUTH);
    EXPECT_EQ(line.m_nSituation, 1084);
    const struct {
        int bid;
        int situation;
    } bids[] = {{2, 1109}, {3, 1110}, {4, 1111}, {PITCH_BID_SMUDGE, 4107}};
    for (const auto& b : bids) {
        // A fresh deal clears the last round's bids, so south can pass and west can make the next
        // bid in the table.
        Deal("2C 3D 4H 6S 3C 5D", "", "", "");
        state.SetBid(PITCH_SOUTH, 0, true);
        state.SetBid(PITCH_WEST, b.bid, true);
        // An assert and not an expect, because the checks below would otherwise read the line left
        // over from an earlier call.
        ASSERT_TRUE(ai.ChooseLine(PITCH_EVENT_BID, line, smudge));
        EXPECT_EQ(line.m_nSpeaker, PITCH_WEST);
        EXPECT_EQ(line.m_nSituation, b.situation);
    }
    // No seat owns this event, so the speaker is the one the host names as its random computer
    // player, seat 3.
    state.Live().m_nLastEventSeat = -1;
    ASSERT_TRUE(ai.ChooseLine(PITCH_EVENT_ALLPASSED, line, smudge));
    EXPECT_EQ(line.m_nSituation, 1107);
    EXPECT_EQ(line.m_nSpeaker, 3);
}

TEST_F(PitchAITest, TheSmudgeBeatenRemarkComesOnceAHand) {
    Deal("2C 3C 4H 6S 8C 5D", "AS KS QS JS 10S 9S", "2D 3D 4D 5D 6D 7D", "2H 3H 5H 6H 7H 8H");
    const int bids[] = {0, PITCH_BID_SMUDGE, 0, 0};
    BidAround(state, bids);
    state.Live().m_nLastEventSeat = PITCH_NORTH;  // a trick the smudger did not take
    LineRequest line;
    bool smudge = false;
    ASSERT_TRUE(ai.ChooseLine(PITCH_EVENT_TRICK, line, smudge));
    EXPECT_TRUE(smudge);
    EXPECT_EQ(line.m_nSpeaker, PITCH_WEST);
    EXPECT_EQ(line.m_nSituation, 1046);
    // The event is the same and smudge is still true from the first call; the remark must not come
    // again.
    EXPECT_FALSE(ai.ChooseLine(PITCH_EVENT_TRICK, line, smudge));
}

}  // namespace pitchai_tests
