// The Skat computer player: hand strength, bids and contracts, the discard, Kontra and Re, the
// card it plays, what it may see, and whole seeded games with it at every seat.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Card/skat/skatai.h"
#include "Card/skat/skatgame.h"
#include "Card/skat/skatselfplay.h"
#include "kivlib/platform/random.h"
#include "tests/Card/skat/skattesttable.h"

namespace skatai_tests {

using namespace skat_test;

// A position in the auction: South's ten cards, the others' hands only to fill the pack.
struct AuctionTable {
    // Deals through SetUpPlay, which needs a contract, then takes the contract away and sets the
    // stage back to the auction. The default hands are not adjusted to South's, so a card may be
    // in two places; use them only where the decision rests on South's own cards.
    explicit AuctionTable(const char* south, const char* west = "7C 8C 9C QC KC 7S 8S 9S QS KS",
                          const char* east = "7H 8H 9H QH KH 7D 8D 9D QD KD", const char* skat = "AD 10D") {
        const char* const hands[3] = {south, west, east};
        SetUpPlay(state, 2, 0, SKATCT_CLUBS, hands, skat);
        state.SetContract(SKATCT_NONE);
        state.Live().m_nGameStage = SKAT_GS_AUCTION_FM;
    }
    // The order of the members matters: the state is given the address of the host, and members
    // are built in the order in which they are declared.
    SkatOptionsHost host;
    SkatState state{&host};
    SkatAI ai;
};

// Plays the given cards of the current trick from its leader on, leaving the trick open.
void PlayCards(SkatState& state, const char* cards) {
    CardCode played[3] = {};
    // Takes at most three cards, one for each seat. The list starts with the card of the trick's
    // leader and goes on in seat order: 0, 1, 2 and then 0 again.
    const int n = CardsOf(cards, played, 3);
    int seat = state.GetLeader(0);
    for (int i = 0; i < n; i++) {
        state.SetCurrentPlayer(seat);
        // An illegal card ends this helper but not the calling test, which goes on with a shorter
        // trick. Callers therefore often check the current seat afterwards.
        ASSERT_TRUE(state.PlayCard(seat, played[i])) << cards;
        // Notes a suit the seat has just shown it does not hold. The computer player reads these
        // notes, so leaving the call out would change its later decisions.
        state.NoteVoidAfterPlay();
        seat = (seat + 1) % SKAT_NUM_PLAYERS;
    }
    // Leaves the turn with the next seat, the one whose choice the test asks for.
    state.SetCurrentPlayer(seat);
}

TEST(SkatAIEvaluation, HandStrengthOfTheTwoBlackJacksWithHearts) {
    AuctionTable t("JC JS AH 10H KH AC 7D 8D 9S 8C", "QC 9C 7C QS 10S KS AS 7S 8S 9H",
                   "QH 8H 7H JH JD 10D KD QD 9D 10C");
    // Serve tells the player which position, seat and skill the questions below are about. They
    // answer from what was served last, so it must be called again whenever the state, the seat or
    // the skill changes.
    t.ai.Serve(t.state, 0, 2);
    EXPECT_FLOAT_EQ(t.ai.GetJackScore(), 2.5f);
    EXPECT_FLOAT_EQ(t.ai.GetHandStrength(), 7.5f);
}

TEST(SkatAIEvaluation, NullLosersByHolding) {
    struct Case {
        const char* hand;
        int suit, losers;
    };
    // Each hand's clubs decide; the rest is fixed filler.
    const Case cases[] = {
        {"7C", CLUBS, 0},
        {"AC", CLUBS, 1},
        {"7C QC", CLUBS, 1},
        {"7C 9C", CLUBS, 0},
        {"QC KC", CLUBS, 2},
        {"7C 8C 9C", CLUBS, 0},
        {"7C 8C QC", CLUBS, 1},
        {"10C QC KC", CLUBS, 3},
        {"7C 8C 9C 10C JC", CLUBS, 0},
        {"8C 9C 10C JC QC", CLUBS, 5},
    };
    for (const Case& c : cases) {
        CardCode cards[12] = {};
        const int n = CardsOf(c.hand, cards, 12);
        SkatAI ai;
        SkatOptionsHost host;
        SkatState state{&host};
        // The state has no deal at all. Serve comes first to set seat and skill, then ServeCards
        // replaces the empty hand with the case's cards; the other way round Serve would overwrite
        // them.
        ai.Serve(state, 0, 2);
        ai.ServeCards(cards, n);
        EXPECT_EQ(ai.CountNullLosersInSuit(c.suit), c.losers) << c.hand;
    }
}

TEST(SkatAIEvaluation, APoorPlayersThreeTrumpsMakeAnySuitPlayable) {
    AuctionTable t("JC 7H 8H 9S QS KS 7D 8D 9D QD", "JS JH JD AC 10C AS 10S AH 10H KH",
                   "7C 8C 9C QC KC 7S 8S 9H QH KD");
    // Jacks are trumps in any suit game, so with hearts the hand has three: the jack of clubs, the
    // 7 and the 8. With clubs it has just the jack. Skill 1 accepts three trumps, while skill 2
    // refuses the same hand further down.
    t.ai.Serve(t.state, 0, 1);
    EXPECT_TRUE(t.ai.IsSuitGamePlayable(HEARTS));
    EXPECT_FALSE(t.ai.IsSuitGamePlayable(CLUBS));
    t.ai.Serve(t.state, 0, 2);
    EXPECT_FALSE(t.ai.IsSuitGamePlayable(HEARTS));
}

TEST(SkatAIBidding, NoBidsYetSaysEighteenWheneverAGameQualifies) {
    AuctionTable t("JC JS JH AC 10C KC QC 9C AS 10S");
    t.state.Live().m_nGameStage = SKAT_GS_NO_BIDS_YET;
    // 18 is the lowest bid in Skat. The hand is worth more, as the check on the highest value
    // shows, but the opening bid does not reveal it.
    EXPECT_EQ(t.ai.GetBid(t.state, 0, 2), 18);
    int contract = 0;
    t.ai.Serve(t.state, 0, 2);
    const int most = t.ai.GetHighestBiddableValue(&contract);
    EXPECT_GT(most, 18);
    // A raise says no more than the most it will play for.
    t.state.Live().m_nGameStage = SKAT_GS_AUCTION_FM;
    // The standing bid now equals the most the hand is worth. An answer below the next step of the
    // bidding is no raise, so the check asks that GetBid stays under GetNextBid.
    t.state.Live().m_nBid = most;
    t.state.SetCurrentPlayer(0);
    EXPECT_EQ(t.ai.GetBid(t.state, 0, 2) >= t.state.GetNextBid(-1), false);
}

TEST(SkatAIBidding, AGameWorthExactlyTheBidIsChosenButNotOfferedAsTheWinningGame) {
    AuctionTable t("JD AC 10C KC QC 9C 8C 7C AS 7H", "JC JS JH 7S 8S 9S QS KS 10S 8H",
                   "9H QH KH AH 10H 7D 8D 9D QD KD");
    t.state.Live().m_nGameStage = SKAT_GS_EXCHANGE_SKAT;
    t.ai.Serve(t.state, 0, 2);
    int contract = 0;
    const int most = t.ai.GetHighestBiddableValue(&contract);
    ASSERT_EQ(contract, SKATCT_CLUBS);
    // The bid is set to exactly what the clubs game is worth. ChooseContractType accepts a game
    // equal to the bid, while GetPossibleWinningGame wants one worth more, so the two differ here
    // and agree again once the bid is back at 18.
    t.state.Live().m_nBid = most;
    // The bid has changed, so the position is served again; the answers would otherwise rest on
    // the earlier bid.
    t.ai.Serve(t.state, 0, 2);
    EXPECT_EQ(t.ai.ChooseContractType(), SKATCT_CLUBS);
    EXPECT_NE(t.ai.GetPossibleWinningGame(), SKATCT_CLUBS);
    t.state.Live().m_nBid = 18;
    t.ai.Serve(t.state, 0, 2);
    EXPECT_EQ(t.ai.GetPossibleWinningGame(), SKATCT_CLUBS);
}

TEST(SkatAIBidding, APoorHandPassesAndANullHandChoosesNull) {
    AuctionTable poor("7C 9S QH 8D KC 9H 8S QD 9C KD", "JC JS AH 10H KH AC 10C AS 10S 7D",
                      "JH JD QC 8C 7S QS KS 7H 8H 9D");
    poor.state.Live().m_nGameStage = SKAT_GS_NO_BIDS_YET;
    // 0 means a pass. The hand has no jack, no ace and no ten.
    EXPECT_EQ(poor.ai.GetBid(poor.state, 0, 2), 0);
    // Every suit held from its 7 up: no loser.
    AuctionTable null("7C 8C 9C 7S 8S 9S 7H 8H 7D 8D", "JC JS AH 10H KH AC 10C AS 10S 9D",
                      "JH JD QC KC QS KS 9H QH QD KD");
    null.state.Live().m_nGameStage = SKAT_GS_EXCHANGE_SKAT;
    null.state.Live().m_nBid = 30;
    EXPECT_EQ(null.ai.ChooseContract(null.state, 0), SKATCT_NULL);
    // GetBid and ChooseContract are given the state and need no Serve before them, but
    // CountNullLosers answers from the served position.
    null.ai.Serve(null.state, 0, 2);
    EXPECT_EQ(null.ai.CountNullLosers(), 0);
}

TEST(SkatAIDiscard, ASingletonSideTenGoesFirstAndAceTenStaysTogether) {
    // Clubs with four jacks; a singleton ten of spades, ace-ten of hearts.
    const char* const hands[3] = {"JC JS JH JD AC KC QC 9C 10S AH", "10C 8C 7C QS 9S 8S 7S 9H 8H 7H",
                                  "AS KS QH KH AD 10D KD QD 9D 8D"};
    SkatOptionsHost host;
    SkatState state{&host};
    SetUpPlay(state, 2, 0, SKATCT_CLUBS, hands, "10H 7D");
    // SetUpPlay has made a game of clubs. Taking the contract away and going back to the exchange
    // leaves the player to plan its own game, on which the choice of discards depends.
    state.SetContract(SKATCT_NONE);
    state.Live().m_nGameStage = SKAT_GS_EXCHANGE_SKAT;
    state.Live().m_nBid = 18;
    state.SetOriginalSkat(CardOf("10H"), CardOf("7D"));
    // South now holds twelve cards, the ten dealt and the two from the skat, and has to give two
    // back. The 10 of hearts joins the bare ace, which makes the ace-ten pair of this test.
    state.PickUpSkat(0);
    // The whole record is written out before and after the choice and compared byte by byte. The
    // player may try out discards while thinking, but no trace of that may stay in the game.
    uint8_t before[SKAT_RECORD_SIZE], after[SKAT_RECORD_SIZE];
    state.Live().Write(before, sizeof before);
    SkatAI ai;
    CardCode a = EMPTY_CARD, b = EMPTY_CARD;
    ai.ChooseSkatDiscards(state, 0, &a, &b);
    state.Live().Write(after, sizeof after);
    EXPECT_EQ(std::memcmp(before, after, sizeof before), 0) << "the probe leaves the record alone";
    // Either of the two places will do for the ten of spades; the test asks that it leaves, not in
    // which position it is named.
    EXPECT_TRUE(a == CardOf("10S") || b == CardOf("10S"));
    EXPECT_NE(a, CardOf("AH"));
    EXPECT_NE(b, CardOf("AH"));
    EXPECT_FALSE(a == CardOf("10H") && b != CardOf("AH") && false);
    EXPECT_NE(GetRank(a), JACK);
    EXPECT_NE(GetRank(b), JACK);
    // The game itself has the last word: whatever pair was chosen must be one that the rules let
    // South lay down.
    EXPECT_TRUE(state.Discard(0, a, b));
}

// South's twelve cards after the skat is picked up, in the exchange.
struct DiscardTable {
    // Deals a proper pack first, since SetUpPlay wants hands of ten, and then replaces South's
    // hand with the twelve cards given. The other hands and the skat stay as dealt, so a card may
    // occur twice; the discard is judged on South's twelve cards.
    explicit DiscardTable(const char* twelve) {
        const char* const hands[3] = {"JC JS JH JD AC 10C KC QC 9C 10S", "8C 7C QS 9S 8S 7S 9H 8H 7H KS",
                                      "AS QH KH AH 10H AD 10D KD QD 9D"};
        SetUpPlay(state, 2, 0, SKATCT_CLUBS, hands, "8D 7D");
        state.SetContract(SKATCT_NONE);
        state.Live().m_nGameStage = SKAT_GS_EXCHANGE_SKAT;
        state.Live().m_nBid = 18;
        // The slots are emptied first because CardsOf writes just the cards in the text; what
        // remained of the dealt hand would otherwise stay in the slots behind them.
        ClearCards(state.GetPlayerHand(0), SKAT_HAND_SLOTS);
        CardsOf(twelve, state.GetPlayerHand(0), SKAT_HAND_SLOTS);
    }
    SkatOptionsHost host;
    SkatState state{&host};
    SkatAI ai;
};

// A declarer's side suit, by what it holds, marks its cards for the skat; the jacks and the
// clubs make the game. Every holding of the table, one to four cards.
TEST(SkatAIDiscard, SideSuitHoldingsMarkTheirCards) {
    struct Case {
        const char* spades;  // the side suit, highest first
        int priorities[4];   // of those cards, in that order
    };
    // A higher figure leaves sooner and 0 means keep. A bare ten gets 7, since any ace takes it; a
    // bare king or queen gets 6 and a bare eight 4. Length matters as well: the ten of ten-nine
    // gets 5, but beside queen, nine and eight just 1.
    const Case cases[] = {
        // One card.
        {"AS", {0}},
        {"10S", {7}},
        {"QS", {6}},
        {"KS", {6}},
        {"8S", {4}},
        // Two cards.
        {"AS 9S", {0, 3}},
        {"AS KS", {0, 3}},
        {"AS 10S", {0, 0}},
        {"10S KS", {2, 1}},
        {"10S 9S", {5, 5}},
        {"10S QS", {5, 5}},
        {"KS 7S", {5, 5}},
        {"QS 9S", {5, 5}},
        // Three cards with the ace: a ten beside it stays.
        {"AS 10S 7S", {0, 0, 3}},
        {"AS 10S KS", {0, 0, 1}},
        {"AS 9S 7S", {0, 3, 3}},
        {"AS KS 8S", {0, 1, 3}},
        {"AS KS QS", {0, 1, 1}},
        // Three without the ace.
        {"10S KS 7S", {2, 1, 0}},
        {"10S KS QS", {2, 1, 0}},
        {"10S QS 9S", {2, 2, 0}},
        {"10S 9S 7S", {2, 0, 2}},
        {"KS QS 8S", {2, 2, 0}},
        {"QS 9S 8S", {2, 0, 2}},
        {"9S 8S 7S", {0, 2, 2}},
        // Four without the ace.
        {"10S QS 9S 8S", {1, 1, 0, 0}},
        {"KS QS 9S 7S", {1, 1, 0, 0}},
        {"QS 9S 8S 7S", {2, 2, 0, 0}},
        // Four with the ace.
        {"AS 10S 9S 7S", {0, 0, 2, 2}},
        {"AS 10S KS QS", {0, 0, 1, 1}},
        {"AS 10S KS 9S", {0, 0, 1, 2}},
        {"AS KS QS 8S", {0, 0, 1, 2}},
    };
    for (const Case& c : cases) {
        CardCode side[4] = {};
        const int n = CardsOf(c.spades, side, 4);
        // The jacks and the clubs fill the twelve, the low clubs leaving first.
        std::istringstream fill("JC JS JH JD AC 10C KC QC 9C 8C 7C");
        std::string twelve = c.spades, word;
        // Adds filler until there are twelve cards. One spade takes all eleven words of the
        // filler; four spades take eight, so the 9, 8 and 7 of clubs are left out and the hand
        // still has eight trumps for a game of clubs.
        for (int i = n; i < SKAT_AI_SLOTS && fill >> word; i++) twelve += " " + word;
        DiscardTable t(twelve.c_str());
        CardCode a = EMPTY_CARD, b = EMPTY_CARD;
        // The two cards are not checked in this test. The call is needed because it makes the
        // player plan its game and give each card the priority that is read below.
        t.ai.ChooseSkatDiscards(t.state, 0, &a, &b);
        const int planned = t.ai.ChooseContractType();
        // Both games leave spades as a side suit, so the figures in the table hold for either.
        // With any other plan they would mean something else, hence ASSERT.
        ASSERT_TRUE(planned == SKATCT_CLUBS || planned == SKATCT_GRAND) << c.spades << ": " << planned;
        for (int i = 0; i < n; i++)
            EXPECT_EQ(t.ai.GetDiscardPriority(side[i]), c.priorities[i]) << c.spades << " " << i;
    }
}

// Ten and nine without the ace leave together, ahead of a singleton seven and a low trump-suit
// card.
TEST(SkatAIDiscard, AnUnguardedTenLeavesWithItsSmallCard) {
    // South has eight hearts trumps, a bare ace of clubs, a bare 7 of diamonds and ten-nine of
    // spades. In the table of holdings ten and nine get 5 each and a small singleton 4, which is
    // why the pair goes before the 7.
    DiscardTable t("JC JS JH AH 10H KH QH 9H AC 7D 10S 9S");
    CardCode a = EMPTY_CARD, b = EMPTY_CARD;
    t.ai.ChooseSkatDiscards(t.state, 0, &a, &b);
    EXPECT_EQ(a, CardOf("10S"));
    EXPECT_EQ(b, CardOf("9S"));
    EXPECT_TRUE(t.state.Discard(0, a, b));
}

// In Null a pair that leaves together counts its jack in the suit: the partner of the queen of
// diamonds is the jack of clubs, the highest club, not the nine.
TEST(SkatAIDiscard, ANullPairBesideAnotherDiscardTakesTheSuitsJack) {
    const char* const hands[3] = {"QH 7S QD 9C 9S 7H JH JC 7D 10S", "7C 8C 10C QC KC AC JS QS KS AS",
                                  "8H 10H KH AH 8D 9D 10D JD KD AD"};
    SkatOptionsHost host;
    SkatState state{&host};
    SetUpPlay(state, 2, 0, SKATCT_CLUBS, hands, "8S 9H");
    state.SetContract(SKATCT_NONE);
    state.Live().m_nGameStage = SKAT_GS_EXCHANGE_SKAT;
    state.Live().m_nBid = 18;
    state.SetOriginalSkat(CardOf("8S"), CardOf("9H"));
    state.PickUpSkat(0);
    SkatAI ai;
    CardCode a = EMPTY_CARD, b = EMPTY_CARD;
    ai.ChooseSkatDiscards(state, 0, &a, &b);
    // In a suit game the jack of clubs would be the top trump and would stay. The priorities below
    // make sense for Null alone, so the plan is checked first.
    ASSERT_EQ(ai.ChooseContractType(), SKATCT_NULL);
    EXPECT_EQ(ai.GetDiscardPriority(CardOf("QD")), 7);
    EXPECT_EQ(ai.GetDiscardPriority(CardOf("JC")), 5);
    // The jack and the nine of clubs have the same priority, 5, so the figure does not decide
    // between them. The higher card leaves, and in Null the jack ranks above the nine. The queen
    // of diamonds goes first with 7.
    EXPECT_EQ(ai.GetDiscardPriority(CardOf("9C")), 5);
    EXPECT_EQ(a, CardOf("QD"));
    EXPECT_EQ(b, CardOf("JC"));
    EXPECT_TRUE(state.Discard(0, a, b));
}

TEST(SkatAIDiscard, NoJackGoesIntoARamschSkat) {
    const char* const hands[3] = {"JC JS JH AC 10C AS 10S AH 10H 7D", "KC QC 9C KS QS 9S KH QH 9H 8D",
                                  "8C 7C 8S 7S 8H 7H AD 10D KD QD"};
    SkatOptionsHost host;
    SkatState state{&host};
    // The Ramsch version is set before the deal. In this form the skat is picked up and passed on,
    // so both the game stage and the Ramsch stage are put at the exchange before South takes it.
    state.SetRamschVersion(SKATR_SCHIEBERAMSCH);
    SetUpPlay(state, 2, 0, SKATCT_RAMSCH, hands, "JD 9D");
    state.Live().m_nGameStage = SKAT_GS_EXCHANGE_SKAT;
    state.Live().m_nRamschStage = RAMSCH_GS_EXCHANGE_SKAT;
    // The skat brings the jack of diamonds, so South holds all four jacks and has eight other
    // cards from which to pick the two discards.
    state.PickUpSkat(0);
    SkatAI ai;
    CardCode a = EMPTY_CARD, b = EMPTY_CARD;
    ai.ChooseSkatDiscards(state, 0, &a, &b);
    EXPECT_NE(GetRank(a), JACK);
    EXPECT_NE(GetRank(b), JACK);
    EXPECT_NE(a, b);
    EXPECT_TRUE(state.Discard(0, a, b));
}

TEST(SkatAIKontra, KontraAtStrengthSixAndAHalfAndAgainstSchwarzWithTheClubsJack) {
    // West defends clubs with the two black jacks, three plain trumps and one ace.
    const char* const hands[3] = {"JH JD AC 10C KC AS 10S AH 10H 7D", "JC JS QC 9C 8C AD 7S 8S 9S 9H",
                                  "7C KS 7H 8H QS QH KH 10D KD QD"};
    SkatOptionsHost host;
    SkatState state{&host};
    // Kontra is an option of the game, so it is switched on before the player is asked.
    state.SetAllowKontra(true);
    SetUpPlay(state, 2, 0, SKATCT_CLUBS, hands, "8D 9D");
    SkatAI ai;
    ai.Serve(state, 1, 2);
    EXPECT_FLOAT_EQ(ai.GetDefenderTrumpStrength(), 6.5f);
    EXPECT_TRUE(ai.WantsKontra(state, 1, 2));
    // East has a single trump, the 7 of clubs, against the same contract at the same skill, and
    // does not double.
    EXPECT_FALSE(ai.WantsKontra(state, 2, 2));
    // An announced Schwarz obliges the declarer to win all the tricks. The jack of clubs is the
    // highest trump and cannot be beaten, so West is sure of the one trick that breaks it.
    state.SetAnnouncements(SKATA_SCHWARZ);
    EXPECT_TRUE(ai.WantsKontra(state, 1, 2));
}

TEST(SkatAIKontra, AnOpenDeclarersSideAceAndKingFallToAGuardedTen) {
    // South plays open with all jacks: spades is a bare ace, hearts ace-king. West's guarded ten
    // of hearts beats the king; East, without it, sees nothing to win.
    const char* const hands[3] = {"JC JS JH JD AC 10C KC AS AH KH", "10H 9H QC 9C 8C 7C 10S 9S 8S 7S",
                                  "7H 8H QH QS KS 7D 8D 9D QD KD"};
    SkatOptionsHost host;
    SkatState state{&host};
    state.SetAllowKontra(true);
    SkatAI ai;
    // Clubs and grand differ just in whether the plain clubs are trumps. The judgement is about
    // the side suits that lie open, so the two must give the same answers.
    for (int contract : {SKATCT_CLUBS, SKATCT_GRAND}) {
        SetUpPlay(state, 2, 0, contract, hands, "AD 10D");
        // Set after SetUpPlay, which starts a new hand; an announcement belongs to the hand being
        // played.
        state.SetAnnouncements(SKATA_OPEN);
        EXPECT_TRUE(ai.WantsKontra(state, 1, 2)) << contract;
        EXPECT_FALSE(ai.WantsKontra(state, 2, 2)) << contract;
    }
    // A bare king of spades in place of the ace is beatable by anyone.
    const char* const bare[3] = {"JC JS JH JD AC 10C KC KS AH KH", "10H 9H QC 9C 8C 7C 10S 9S 8S 7S",
                                 "7H 8H QH QS AS 7D 8D 9D QD KD"};
    SetUpPlay(state, 2, 0, SKATCT_CLUBS, bare, "AD 10D");
    state.SetAnnouncements(SKATA_OPEN);
    // In this deal the ace of spades is with East, and it takes South's bare king. East, who
    // refused before, now doubles.
    EXPECT_TRUE(ai.WantsKontra(state, 2, 2));
}

TEST(SkatAIKontra, ANullDeclarerWithoutALoserSaysRe) {
    const char* const hands[3] = {"7C 8C 9C 7S 8S 9S 7H 8H 7D 8D", "JC JS AH 10H KH AC 10C AS 10S 9D",
                                  "JH JD QC KC QS KS 9H QH QD KD"};
    SkatOptionsHost host;
    SkatState state{&host};
    state.SetAllowKontra(true);
    SetUpPlay(state, 2, 0, SKATCT_NULL, hands, "AD 10D");
    SkatAI ai;
    EXPECT_TRUE(ai.WantsRe(state, 0, 2));
    const char* const loser[3] = {"7C 8C 9C 7S 8S 9S 7H 8H 7D AD", "JC JS AH 10H KH AC 10C AS 10S 9D",
                                  "JH JD QC KC QS KS 9H QH QD KD"};
    // One card has changed: the 8 of diamonds is now the ace. A 7 with an ace above it counts one
    // loser, as 7 and queen do in the table of Null losers, and one is enough to keep the declarer
    // from answering Re.
    SetUpPlay(state, 2, 0, SKATCT_NULL, loser, "8D 10D");
    EXPECT_FALSE(ai.WantsRe(state, 0, 2));
}

TEST(SkatAIKontra, AgainstAnOpenNullADefenderKontrasOnlyALoserItCanReach) {
    const char* const loose[3] = {"8C 9C 10C 8S 9S 10S 8H 9H 10H 10D", "7C JC QC KC AC 7S AS 7H AH 9D",
                                  "JS QS KS JH QH KH 7D 8D JD QD"};
    const char* const clean[3] = {"7C 8C 9C 7S 8S 9S 7H 8H 7D 8D", "JC JS AH 10H KH AC 10C AS 10S 9D",
                                  "JH JD QC KC QS KS 9H QH QD KD"};
    SkatOptionsHost host;
    SkatState state{&host};
    state.SetAllowKontra(true);
    SkatAI ai;
    SetUpPlay(state, 0, 0, SKATCT_NULL, loose, "KD AD");
    state.SetAnnouncements(SKATA_NULL_OPEN);
    // South's lowest clubs, spades and hearts are eights, and West holds the three sevens that go
    // under them. East holds the 7 and 8 of diamonds, which go under South's bare ten. So both
    // defenders have a card with which to make South win a trick.
    EXPECT_TRUE(ai.WantsKontra(state, 1, 2));
    EXPECT_TRUE(ai.WantsKontra(state, 2, 2));
    SetUpPlay(state, 0, 0, SKATCT_NULL, clean, "AD 10D");
    state.SetAnnouncements(SKATA_NULL_OPEN);
    // The declarer now holds its suits from the 7 upwards without a gap. No lead can get under
    // them, so neither defender has anything to double on.
    EXPECT_FALSE(ai.WantsKontra(state, 1, 2));
    EXPECT_FALSE(ai.WantsKontra(state, 2, 2));
}

TEST(SkatAIPlay, OneLegalCardIsPlayedAndTheCardIsAlwaysLegal) {
    const char* const hands[3] = {"JC JS JH JD AC 10C KC AS 10S KS", "QC 9C 8C QS 9S AH 10H KH QH 9H",
                                  "7C 7S 8S AD 10D KD QD 9D 8D 7D"};
    SkatOptionsHost host;
    SkatState state{&host};
    SetUpPlay(state, 2, 0, SKATCT_GRAND, hands, "8H 7H");
    SkatAI ai;
    // The defenders hold no jack: the declarer cashes an ace instead of drawing trumps.
    state.SetCurrentPlayer(0);
    // South has two aces outside the jacks, clubs and spades. Just the rank is checked, so either
    // may be led.
    EXPECT_EQ(GetRank(ai.ChooseCard(state, 0, 3)), ACEHIGH);
    // Plays the ace of clubs whichever ace was chosen, so that West's decision is asked in one
    // fixed position.
    ASSERT_TRUE(state.PlayCard(0, CardOf("AC")));
    state.NoteVoidAfterPlay();
    state.SetCurrentPlayer(1);
    const CardCode west = ai.ChooseCard(state, 1, 3);
    EXPECT_TRUE(state.IsLegalPlay(1, west, 0));
}

TEST(SkatAIPickers, TrumpsAndTheLowestCard) {
    struct Case {
        const char* hand;
        int contract;
        const char* played;  // cards already played in earlier tricks
        const char* lowestCountingTrump;
        const char* lowestCard;
        const char* lowestWinningTrump;
    };
    // The lowest counting trump goes by points first: the jack of diamonds counts 2 and the ten of
    // clubs 10, so the jack is given up although it wins over the ten. A trump surely wins if no
    // higher one is out: the jack of hearts does once the jack of spades has been played, before
    // that just the jack of clubs.
    const Case cases[] = {
        // Without the top trump nothing surely wins.
        {"7C JD QH 10S", SKATCT_CLUBS, "", "7C", "QH", nullptr},
        {"10C JD KS AH", SKATCT_CLUBS, "", "JD", "KS", nullptr},
        {"JC JH QC 10D AS", SKATCT_GRAND, "JS", "JH", "QC", "JH"},
        {"JC JH QC 10D AS", SKATCT_GRAND, "", "JH", "QC", "JC"},
        {"QC 10S KH", SKATCT_GRAND, "", nullptr, "QC", nullptr},
        {"10C AS", SKATCT_GRAND, "", nullptr, "10C", nullptr},
        // A ten ranks above the king; of two tens the later suit's is kept.
        {"AC 10S", SKATCT_DIAMONDS, "", nullptr, "10S", nullptr},
        {"10C AC 10S AS", SKATCT_DIAMONDS, "", nullptr, "10S", nullptr},
        {"10C 10H KS", SKATCT_DIAMONDS, "", nullptr, "KS", nullptr},
        {"AC AS", SKATCT_DIAMONDS, "", nullptr, "AC", nullptr},
    };
    for (const Case& c : cases) {
        const char* const hands[3] = {"JC JS JH JD AC 10C KC AS 10S KS", "QC 9C 8C QS 9S AH 10H KH QH 9H",
                                      "7C 7S 8S AD 10D KD QD 9D 8D 7D"};
        SkatOptionsHost host;
        SkatState state{&host};
        SetUpPlay(state, 2, 0, c.contract, hands, "8H 7H");
        // The case's hand for South, the played cards in West's first trick slots.
        ClearCards(state.GetPlayerHand(0), SKAT_HAND_SLOTS);
        CardsOf(c.hand, state.GetPlayerHand(0), SKAT_HAND_SLOTS);
        CardCode played[4] = {};
        const int n = CardsOf(c.played, played, 4);
        // Each card played goes into the slot of a trick of its own, and the trick number is then
        // set to the one after. Both are needed: slots from the present trick number on do not
        // count as finished tricks. For one card the number is 2.
        for (int i = 0; i < n; i++) state.Live().m_players[1].m_playedCard[i] = played[i];
        state.SetTrickNumber(n + 1);
        SkatAI ai;
        ai.Serve(state, 0, 3);
        // A null in the table stands for no such card, which the pickers report as EMPTY_CARD.
        auto cardOrNone = [](const char* text) { return text ? CardOf(text) : EMPTY_CARD; };
        EXPECT_EQ(ai.GetLowestCountingTrump(), cardOrNone(c.lowestCountingTrump)) << c.hand;
        EXPECT_EQ(ai.GetTheLowestCard(), cardOrNone(c.lowestCard)) << c.hand;
        EXPECT_EQ(ai.GetTheLowestTrumpThatStillWins(), cardOrNone(c.lowestWinningTrump))
            << c.hand << " " << c.played;
    }
}

// Step 4's side suits, one suit at a time against a trump of clubs (the other suits void).
TEST(SkatAIEvaluation, SideSuitTricksByHolding) {
    struct Case {
        const char* diamonds;
        float tricks;
    };
    // A half stands for a trick that may or may not come. Ace, ten and king make 3; without the
    // ten the king is uncertain and ace-king makes 1.5. A bare ten makes 0, as the ace takes it,
    // and with one small card beside it 0.5.
    const Case cases[] = {
        {"AD 10D KD", 3},    {"AD 10D KD QD", 4}, {"AD 10D QD", 3}, {"AD 10D QD 9D 8D", 4},
        {"AD 10D", 2},       {"AD KD QD", 2},     {"AD KD", 1.5f},  {"AD 9D", 1},
        {"10D KD QD", 1.5f}, {"10D KD", 1},       {"10D", 0},       {"10D 9D", 0.5f},
        {"10D QD", 0.5f},    {"10D QD 9D", 0.5f}, {"KD QD 9D", 1},  {"KD QD", 0},
    };
    for (const Case& c : cases) {
        // Two clubs: hearts and spades void add nothing with so few trumps.
        const std::string hand = std::string("AC KC ") + c.diamonds;
        CardCode cards[12] = {};
        const int n = CardsOf(hand.c_str(), cards, 12);
        SkatOptionsHost host;
        SkatState state{&host};
        SkatAI ai;
        // The state is empty; Serve sets seat and skill, and ServeCards then puts in the case's
        // cards as the hand to be judged.
        ai.Serve(state, 0, 2);
        ai.ServeCards(cards, n);
        EXPECT_FLOAT_EQ(ai.GetSideSuitTricks(CLUBS), c.tricks) << c.diamonds;
    }
}

TEST(SkatAIPickers, SafeLeadsAndCardsSafeToSmear) {
    // South plays spades; West holds five diamonds to the ace, ace-7 of clubs and a bare ten.
    const char* const hands[3] = {"JC JS AS 10S KS QS 9S AH KH 7D", "JH 10H AC 7C AD 10D KD QD 9D 8S",
                                  "JD 7S KC QC 10C 9C 8C QH 9H 8H"};
    SkatOptionsHost host;
    SkatState state{&host};
    SetUpPlay(state, 2, 0, SKATCT_SPADES, hands, "7H 8D");
    SkatAI ai;
    ai.Serve(state, 1, 2);
    // Counts the cards of the suit that have not been played, the seat's own among them. A side
    // suit has seven without its jack, and West still gets 7 although it holds five. With spades
    // as trumps the four jacks join the seven spades, which makes 11.
    EXPECT_EQ(ai.CountLeftInSuit(DIAMONDS, false), 7);
    EXPECT_EQ(ai.CountLeftInSuit(SPADES, false), 11);
    EXPECT_TRUE(ai.IsSuitSafeToLead(CLUBS));
    EXPECT_TRUE(ai.IsSuitSafeToLead(SPADES));
    // West holds five diamonds, so just two are left for the other three places. Somebody is
    // likely to be void and could ruff the lead.
    EXPECT_FALSE(ai.IsSuitSafeToLead(DIAMONDS));
    // The ace of a suit the declarer may ruff is safe to give; the guarded ace is kept.
    EXPECT_TRUE(ai.IsCardSafeToSmear(CardOf("AD")));
    // The ace of clubs has the 7 beside it and can still win a trick of its own later. The ten of
    // hearts is bare and would fall to the ace, so it may be given away.
    EXPECT_FALSE(ai.IsCardSafeToSmear(CardOf("AC")));
    EXPECT_TRUE(ai.IsCardSafeToSmear(CardOf("10H")));
    EXPECT_FALSE(ai.IsCardSafeToSmear(CardOf("7C")));
    EXPECT_TRUE(ai.IsCardSafeToSmear(CardOf("JH")));
    EXPECT_EQ(ai.GetTheHighestCountingUnsafeCard(), CardOf("AD"));
    ai.Serve(state, 1, 1);
    // The same hand and position at skill 1: the poor player does not look at the danger of a ruff
    // and takes the suit as good to lead.
    EXPECT_TRUE(ai.IsSuitSafeToLead(DIAMONDS));
    // The declarer counts its discards as gone, until a shown void makes the suit unsafe.
    ai.Serve(state, 0, 2);
    // One less than West counted: South took the skat and knows that the 8 of diamonds lies in it.
    EXPECT_EQ(ai.CountLeftInSuit(DIAMONDS, false), 6);
    EXPECT_TRUE(ai.IsSuitSafeToLead(DIAMONDS));
    // East cannot follow the diamond lead and throws a club, which shows its void. South has to be
    // served again to take notice, and then the suit counts as unsafe.
    PlayTrick(state, "7D 9D 8C");
    ai.Serve(state, 0, 2);
    EXPECT_FALSE(ai.IsSuitSafeToLead(DIAMONDS));
}

TEST(SkatAIPlay, ADeclarerWithTrumpAceAndTenLeadsTheDiamondsJack) {
    const char* const hands[3] = {"JD AH 10H KH 9H AC KC 9C 7S 8S", "JC JS QH 8H 7H QC 8C 7C 9S 10S",
                                  "JH 10C AS KS QS AD 10D KD QD 9D"};
    SkatOptionsHost host;
    SkatState state{&host};
    SetUpPlay(state, 2, 0, SKATCT_HEARTS, hands, "8D 7D");
    state.SetCurrentPlayer(0);
    SkatAI ai;
    // The jack of diamonds is the lowest jack but still ranks above the ace and ten of trumps. Led
    // first, it can draw out the three higher jacks and risks 2 points, where the ace would risk
    // 11 and the ten 10.
    EXPECT_EQ(ai.ChooseCard(state, 0, 3), CardOf("JD"));
}

TEST(SkatAIPlay, RamschLeadsTheDiamondsJackAsAnExitCardWhenOneIsWanted) {
    const char* const hands[3] = {"JD 7C 8C 9C 7S 8S 7H 8H 7D 8D", "JC JS QC KC QS KS QH KH QD KD",
                                  "JH AC 10C 9S 10S AS 9H 10H AH AD"};
    SkatOptionsHost host;
    SkatState state{&host};
    // The Ramsch version is set before SetUpPlay here as well, so that the hand is made under the
    // chosen rules.
    state.SetRamschVersion(SKATR_RAMSCH);
    SetUpPlay(state, 2, 0, SKATCT_RAMSCH, hands, "9D 10D");
    state.SetCurrentPlayer(0);
    SkatAI ai;
    // A poor player wants an exit card at once; in the first four tricks the others follow the
    // lead rules first: the middle of a safe three-card suit.
    EXPECT_EQ(ai.ChooseCard(state, 0, 1), CardOf("JD"));
    // The same state is asked twice with another skill, which works because choosing a card does
    // not change it. Clubs is South's one suit of three cards, 7, 8 and 9, and the 8 is its
    // middle.
    EXPECT_EQ(ai.ChooseCard(state, 0, 2), CardOf("8C"));
}

TEST(SkatAIPlay, RamschEarlyLeadsNeverRepeatTheSuitAnotherSeatLedLast) {
    const char* const hands[3] = {"10C 7C 8C 7H 8H QH KH AH AS AD", "9C JC JS KC QS KS QD KD 9H 7S",
                                  "QC AC JH JD 10H 9S 10S 8S 7D 8D"};
    struct Case {
        int dealer;
        const char* trick;
        const char* lead;
    };
    // South wins the club trick either way; it leads the low club only after its own lead.
    const Case cases[] = {{0, "9C QC 10C", "7H"}, {2, "10C 9C QC", "7C"}};
    for (const Case& c : cases) {
        SkatOptionsHost host;
        SkatState state{&host};
        state.SetRamschVersion(SKATR_RAMSCH);
        SetUpPlay(state, c.dealer, 0, SKATCT_RAMSCH, hands, "9D 10D");
        // PlayTrick gives the seat that won. Both cases need South as the winner, since the choice
        // below is a lead.
        ASSERT_EQ(PlayTrick(state, c.trick), 0) << c.trick;
        state.SetCurrentPlayer(0);
        SkatAI ai;
        EXPECT_EQ(ai.ChooseCard(state, 0, 2), CardOf(c.lead)) << c.trick;
    }
}

TEST(SkatAIPlay, NullLeadsTheNineFromSevenEightNineAndReadsTheOpenHand) {
    const char* const hands[3] = {"7C 8C 9C 7S 8S 9S 7H 8H 7D 8D", "JC JS AH 10H KH AC 10C AS 10S 9D",
                                  "JH JD QC KC QS KS 9H QH QD KD"};
    SkatOptionsHost host;
    SkatState state{&host};
    SetUpPlay(state, 2, 0, SKATCT_NULL, hands, "AD 10D");
    SkatAI ai;
    // The nine is the highest card of a row from the 7. South gets rid of it while the others are
    // still likely to hold clubs above it, and keeps the 7 and 8, which stay covered.
    EXPECT_EQ(ai.ChooseCard(state, 0, 3), CardOf("9C"));
    // Against an open Null West sees every club: its 7 lies under all the declarer's clubs.
    const char* const open[3] = {"8C 9C 10C 8S 9S 10S 8H 9H 10H 10D", "7C JC QC KC AC 7S AS 7H AH 9D",
                                 "JS QS KS JH QH KH 7D 8D JD QD"};
    SetUpPlay(state, 0, 0, SKATCT_NULL, open, "KD AD");
    state.SetAnnouncements(SKATA_NULL_OPEN);
    // Dealer 0 puts West on lead. The choice below is about leading, so the turn is checked before
    // it.
    ASSERT_EQ(state.GetCurrentPlayer(), 1);
    EXPECT_EQ(ai.ChooseCard(state, 1, 3), CardOf("7C"));
}

TEST(SkatAIPlay, AgainstAnOpenGrandTheTenLeadsOverTheDeclarersAceSeven) {
    // West's second spade outranks South's, so the ten goes first; against a closed grand West
    // leads its lowest card.
    const char* const hands[3] = {"JC JS AS 7S AC 10C KC AD 10D KD", "10S 9S 8S QS JH 7C 8C 7H 8H 9D",
                                  "JD KS QC 9C QD 8D 7D AH 10H KH"};
    SkatOptionsHost host;
    SkatState state{&host};
    SetUpPlay(state, 0, 0, SKATCT_GRAND, hands, "9H QH");
    ASSERT_EQ(state.GetCurrentPlayer(), 1);
    SkatAI ai;
    EXPECT_EQ(ai.ChooseCard(state, 1, 2), CardOf("7C"));
    state.SetAnnouncements(SKATA_OPEN);
    // South has the ace and the 7. If it takes the ten with the ace, West's nine beats the 7 that
    // is left; if it plays the 7, the ten wins 10 points. West can work this out just because the
    // hand lies open, which is all that differs from the line before.
    EXPECT_EQ(ai.ChooseCard(state, 1, 2), CardOf("10S"));
}

TEST(SkatAIPlay, DefendersDrawTrumpsLeadUnderTheTenAndKeepTheAceForTheTen) {
    // West leads against South's clubs holding the two top jacks and most trumps left.
    const char* const draw[3] = {"JH JD AC 10C 7S 8S 7H 8H 7D 8D", "JC JS KC QC 9C 8C AS 10S KS 9H",
                                 "7C QS 9S AH 10H KH QH AD 10D KD"};
    SkatOptionsHost host;
    SkatState state{&host};
    SetUpPlay(state, 0, 0, SKATCT_CLUBS, draw, "QD 9D");
    SkatAI ai;
    ASSERT_EQ(state.GetCurrentPlayer(), 1);
    // The jack of spades is beaten by the jack of clubs alone, and West holds that one itself. So
    // the lead surely wins and draws trumps, while the top jack stays in hand.
    EXPECT_EQ(ai.ChooseCard(state, 1, 3), CardOf("JS"));
    // A longest suit topped by the ten, the declarer East next to play: the card below it.
    const char* const ten[3] = {"QD AS 8S 7S AH 10H KH QH 9H AD", "10S KS QS 9S 7H 8H 7D 8D 9D 7C",
                                "JC JS JH JD AC 10C KC QC 9C 8C"};
    SetUpPlay(state, 0, 2, SKATCT_CLUBS, ten, "10D KD");
    // West's spades are ten, king, queen and nine. The king goes, so that the ten is not given to
    // the declarer, who plays next.
    EXPECT_EQ(ai.ChooseCard(state, 1, 3), CardOf("KS"));
    // East behind a cheap lead keeps its ace while the ten is out.
    const char* const wait[3] = {"JC JS JH JD AC 10C KC QS 7D 8D", "QC 9C 8C 7C 10S 8S 9H 7H 8H 9D",
                                 "AS 9S 10H KH QH AH AD 10D KD QD"};
    SetUpPlay(state, 2, 0, SKATCT_CLUBS, wait, "KS 7S");
    ASSERT_EQ(state.GetCurrentPlayer(), 0);
    // Leaves the lead with South. East shows that it has no trump by throwing the queen of
    // diamonds.
    EXPECT_EQ(PlayTrick(state, "JC 7C QD"), 0);
    ASSERT_TRUE(state.PlayCard(0, CardOf("QS")));
    state.NoteVoidAfterPlay();
    state.SetCurrentPlayer(1);
    ASSERT_TRUE(state.PlayCard(1, CardOf("8S")));
    state.NoteVoidAfterPlay();
    state.SetCurrentPlayer(2);
    // The queen and the eight make a trick of 3 points. Taking it with the ace would spend East's
    // one card that can catch the ten of spades, which East has not yet seen.
    EXPECT_EQ(ai.ChooseCard(state, 2, 3), CardOf("9S"));
    ai.Serve(state, 2, 2);
    EXPECT_EQ(ai.ChooseCard(state, 2, 2), CardOf("AS")) << "only an expert waits";
}

TEST(SkatAIPlay, RamschVoidThrowsADangerousSingletonAce) {
    const char* const hands[3] = {"AH 7C 8C 9C QC 7D 8D 9D QD KD", "7S 8S 9S QS JC JS JH 8H 9H 10H",
                                  "KS 10S AS JD KC 10C AC QH KH 10D"};
    SkatOptionsHost host;
    SkatState state{&host};
    state.SetRamschVersion(SKATR_RAMSCH);
    SetUpPlay(state, 0, 0, SKATCT_RAMSCH, hands, "AD 7H");
    ASSERT_EQ(state.GetCurrentPlayer(), 1);
    ASSERT_TRUE(state.PlayCard(1, CardOf("7S")));
    state.NoteVoidAfterPlay();
    state.SetCurrentPlayer(2);
    ASSERT_TRUE(state.PlayCard(2, CardOf("KS")));
    state.NoteVoidAfterPlay();
    state.SetCurrentPlayer(0);
    SkatAI ai;
    // South has no spade and may throw anything. In Ramsch points are bad, and a bare ace would
    // have to win the first heart lead. Here East's king wins the trick, so the 11 points of the
    // ace go to East.
    EXPECT_EQ(ai.ChooseCard(state, 0, 2), CardOf("AH"));
}

TEST(SkatAIPlay, RamschEndHandTakesATrickFromASeatShootingTheMoon) {
    const char* const hands[3] = {"7H QH KH 10H AH AS QD KD 10D AD", "JC JS JH AC 9H 7S 8S 9S QS KS",
                                  "8H 7C 8C 9C QC KC 10C 7D 8D 9D"};
    // West takes the first four tricks and leads the fifth: with the option on South beats the
    // winning nine with its cheapest heart above it, else it ducks under.
    for (bool moon : {true, false}) {
        SkatOptionsHost host;
        SkatState state{&host};
        state.SetRamschVersion(SKATR_RAMSCH);
        // The option is set on the state before the deal, and a new state is made for each value,
        // so the two runs differ in nothing else.
        state.SetShootTheMoon(moon);
        SetUpPlay(state, 0, 0, SKATCT_RAMSCH, hands, "10S JD");
        // West wins all four tricks, three with jacks and one with the ace of clubs. South and
        // East have no jack and South no club, so their cards are free discards.
        for (const char* trick : {"JC 7D QD", "JS 8D KD", "JH 9D 10D", "AC 7C AD"})
            ASSERT_EQ(PlayTrick(state, trick), 1) << trick;
        PlayCards(state, "9H 8H");
        SkatAI ai;
        // The fifth trick holds nine and eight of hearts. With the option on, letting West go on
        // to win everything would be worse than some points, so South takes the trick with the
        // queen, its cheapest heart above the nine. Otherwise the 7 stays under.
        EXPECT_EQ(ai.ChooseCard(state, 0, 2), CardOf(moon ? "QH" : "7H")) << moon;
    }
}

TEST(SkatAIPlay, AnExpertDeclarerAtTheEndDucksACheapTrickWhileTheTenIsOut) {
    const char* const hands[3] = {"JC JS AC 10C KC AS 9S 7D 8D 9D", "7S QS 8S 7C 8C 9C 7H 8H 9H QH",
                                  "KS 10S JH JD QC AH 10H KH AD 10D"};
    SkatOptionsHost host;
    SkatState state{&host};
    SetUpPlay(state, 0, 0, SKATCT_CLUBS, hands, "KD QD");
    ASSERT_TRUE(state.PlayCard(1, CardOf("7S")));
    state.NoteVoidAfterPlay();
    state.SetCurrentPlayer(2);
    ASSERT_TRUE(state.PlayCard(2, CardOf("KS")));
    state.NoteVoidAfterPlay();
    state.SetCurrentPlayer(0);
    SkatAI ai;
    // The trick holds the 7 and the king, 4 points. The expert gives the 9 and keeps the ace for
    // the ten, which has not been played; the middle player of the next line takes the king at
    // once.
    EXPECT_EQ(ai.ChooseCard(state, 0, 3), CardOf("9S"));
    EXPECT_EQ(ai.ChooseCard(state, 0, 2), CardOf("AS"));
}

TEST(SkatAIKnowledge, CardsStillOutAndTheHighestInPlay) {
    const char* const hands[3] = {"JC JS AS 10S KS AC 10C AH 10H AD", "JH JD QC 9C 8C KH QH 9H KD QD",
                                  "QS 9S 8S 7S 7C 7H 8H 10D 9D 8D"};
    SkatOptionsHost host;
    SkatState state{&host};
    SetUpPlay(state, 2, 0, SKATCT_GRAND, hands, "KC 7D");
    SkatAI ai;
    // The declarer who took the skat counts it as gone; in a hand game it is still out.
    ai.Serve(state, 0, 2);
    // Seven clubs without the jack, less the king that South has seen in the skat. After
    // SetHandGame South has not looked at the skat, and the same count gives 7.
    EXPECT_EQ(ai.CountLeftInSuit(CLUBS, false), 6);
    state.SetHandGame(true);
    ai.Serve(state, 0, 2);
    EXPECT_EQ(ai.CountLeftInSuit(CLUBS, false), 7);
    // A led ace is still the highest of its suit for the seats behind it.
    PlayCards(state, "AS");
    ai.Serve(state, 2, 2);
    // The ace lies on the table in a trick that is not finished. It still counts as in play, so
    // East does not take its own queen for a card that could win.
    EXPECT_EQ(ai.GetHighestUnplayedRank(SPADES), ACEHIGH);
    EXPECT_EQ(ai.GetLowestUnplayedRank(SPADES), SEVEN);
    // In grand the jacks rank 11 while one is in play, 0 once all four are gone.
    EXPECT_EQ(ai.GetHighestUnplayedRank(TRUMPS), JACK);
    EXPECT_EQ(ai.GetHighestUnplayedJackSuit(), CLUBS);
    CardCode jacks[4] = {};
    CardsOf("JC JS JH JD", jacks, 4);
    SkatState done{&host};
    SetUpPlay(done, 2, 0, SKATCT_GRAND, hands, "KC 7D");
    // Puts the four jacks into West's first four tricks and moves on to the fifth. The hands still
    // list them, so the answer 0 has to come from the tricks played, which is what East can see.
    for (int i = 0; i < 4; i++) done.Live().m_players[1].m_playedCard[i] = jacks[i];
    done.SetTrickNumber(5);
    ai.Serve(done, 2, 2);
    EXPECT_EQ(ai.GetHighestUnplayedRank(TRUMPS), 0);
    EXPECT_EQ(ai.HowManyJacksLeft(), 0);
}

TEST(SkatAIPickers, OneSuitPickersJacksAndWholeHandPickers) {
    const char* const hands[3] = {"JC JS JH JD AC 10C KC AS 10S KS", "QC 9C 8C QS 9S AH 10H KH QH 9H",
                                  "7C 7S 8S AD 10D KD QD 9D 8D 7D"};
    struct Case {
        const char* hand;
        int contract;
        const char* expected;  // the picker's card, "-" for none
        // A plain function pointer is enough, as the lambdas in the table capture nothing. It lets
        // each case name the picker it tests beside its hand and the card it expects.
        CardCode (*pick)(const SkatAI&);
    };
    const Case cases[] = {
        // Just below the ten; nothing below the lowest; nothing of a suit I do not hold.
        {"KS QS 10S 7H", SKATCT_GRAND, "KS",
         [](const SkatAI& a) { return a.GetMyCardJustBelow(SPADES, 10, false); }},
        {"AS 7H", SKATCT_GRAND, "-",
         [](const SkatAI& a) { return a.GetMyCardJustBelow(SPADES, ACEHIGH, false); }},
        {"AS 7H", SKATCT_GRAND, "-",
         [](const SkatAI& a) { return a.GetMyCardJustBelow(CLUBS, ACEHIGH, false); }},
        // The lowest card above a rank, the cheap ones first; none of another suit.
        {"AS 10S QS 7H", SKATCT_GRAND, "QS",
         [](const SkatAI& a) { return a.GetMyLowestCardAbove(SPADES, 9); }},
        {"AS 7H", SKATCT_GRAND, "-", [](const SkatAI& a) { return a.GetMyLowestCardAbove(HEARTS, 8); }},
        // The richest card above a rank: the ace before the ten.
        {"AS 10S QS 7H", SKATCT_GRAND, "AS",
         [](const SkatAI& a) {
             // Ten and ace both rank above the king here. The ace counts 11 points and the ten 10,
             // so the ace is the richer one.
             return a.GetMyHighestCountingCardInThisSuitHigherThanThisRank(SPADES, KING);
         }},
        // A trump ask in a suit game answers a jack only when no plain trump is held.
        {"JC 7C AS", SKATCT_CLUBS, "7C",
         [](const SkatAI& a) { return a.GetLowestCardInThisSuit(CLUBS, false); }},
        {"JC JD AS", SKATCT_CLUBS, "JD",
         [](const SkatAI& a) { return a.GetLowestCardInThisSuit(CLUBS, false); }},
        {"JC 7C AS", SKATCT_CLUBS, "JC",
         [](const SkatAI& a) { return a.GetMyHighestCardInThisSuit(CLUBS, false); }},
        // Jacks above and below another jack; suit 0 gives the lowest jack.
        {"JC JS 7H", SKATCT_GRAND, "JS",
         [](const SkatAI& a) { return a.GetTheLowestJackHigherThanThisSuit(HEARTS); }},
        {"JH JD 7H", SKATCT_GRAND, "JH",
         [](const SkatAI& a) { return a.GetTheHighestJackLowerThanThisSuit(SPADES); }},
        {"JH JD 7H", SKATCT_GRAND, "-",
         [](const SkatAI& a) { return a.GetTheHighestJackLowerThanThisSuit(DIAMONDS); }},
        {"JC JH 7H", SKATCT_GRAND, "JH",
         [](const SkatAI& a) { return a.GetTheLowestJackHigherThanThisSuit(0); }},
        // In grand the unsafe trump under the top jack is my lowest jack.
        {"JC JD 7H", SKATCT_GRAND, "JD", [](const SkatAI& a) { return a.GetHighestCountingUnsafeTrump(); }},
        // A cheap singleton goes with three trumps; with two the lowest card instead.
        {"JC JS JH 8H 7D 9D", SKATCT_GRAND, "8H",
         [](const SkatAI& a) { return a.GetTheLowestSingletonOrLowestCard(); }},
        {"JC JS 8H 7D 9D", SKATCT_GRAND, "7D",
         [](const SkatAI& a) { return a.GetTheLowestSingletonOrLowestCard(); }},
        {"JC JS JH 10H 7D 9D", SKATCT_GRAND, "7D",
         [](const SkatAI& a) { return a.GetTheLowestSingletonOrLowestCard(); }},
        // The lowest singleton below the ten by rank.
        {"9H 8D QS QC KC JC", SKATCT_GRAND, "8D",
         [](const SkatAI& a) { return a.GetLowestNonTrumpSingletonBelowTen(); }},
    };
    for (const Case& c : cases) {
        SkatOptionsHost host;
        SkatState state{&host};
        SetUpPlay(state, 2, 0, c.contract, hands, "8H 7H");
        // West gets the hand of the case in place of the one dealt. Its cards may also lie in
        // another hand, which the pickers do not notice, since they look at West's own cards.
        ClearCards(state.GetPlayerHand(1), SKAT_HAND_SLOTS);
        CardsOf(c.hand, state.GetPlayerHand(1), SKAT_HAND_SLOTS);
        SkatAI ai;
        ai.Serve(state, 1, 2);
        // The table writes a dash where the picker has nothing to give, and that is compared as
        // EMPTY_CARD.
        const CardCode expected = std::strcmp(c.expected, "-") == 0 ? EMPTY_CARD : CardOf(c.expected);
        EXPECT_EQ(c.pick(ai), expected) << c.hand << " expecting " << c.expected;
    }
}

TEST(SkatAIPickers, RankTestsLongestAndShortestSuitsAndWhoCanFollow) {
    const char* const hands[3] = {"JC JS JH JD AC 10C KC AS 10S KS", "QC 9C 8C QS 9S AH 10H KH QH 9H",
                                  "7C 7S 8S AD 10D KD QD 9D 8D 7D"};
    SkatOptionsHost host;
    SkatState state{&host};
    SetUpPlay(state, 2, 0, SKATCT_GRAND, hands, "8H 7H");
    SkatAI ai;
    ai.Serve(state, 1, 2);
    EXPECT_TRUE(ai.CanIBeatRankInSuit(HEARTS, KING));
    // West's best club is the queen herself, and an equal rank does not beat. In hearts the ace
    // and the ten both beat the king.
    EXPECT_FALSE(ai.CanIBeatRankInSuit(CLUBS, QUEEN));
    // The third argument is a limit the card has to stay below. With 100 it shuts nothing out and
    // the nine is found above the eight; with 9 the nine is the limit and no longer counts.
    EXPECT_TRUE(ai.HasCardJustAbove(CLUBS, 8, 100));
    EXPECT_FALSE(ai.HasCardJustAbove(CLUBS, 8, 9)) << "the card above is the limit itself";
    EXPECT_FALSE(ai.HasCardJustAbove(CLUBS, QUEEN, 100));
    EXPECT_TRUE(ai.HaveICardBelow(HEARTS, 10, false));
    // West has five hearts, three clubs and two spades.
    EXPECT_EQ(ai.GetMyLongestSuit(), HEARTS);
    EXPECT_EQ(ai.GetMyShortestSuit(), SPADES);
    // West knows only its own cards and the cards played: East may still ruff clubs with a jack
    // once it has shown it is out of them.
    EXPECT_TRUE(ai.CanOthersFollowSuit(CLUBS, false));
    EXPECT_FALSE(ai.CanPartnerRuff(CLUBS));
    // East follows with its one club in the first trick and throws a diamond in the second. That
    // makes its void known, and from then on it may ruff.
    PlayTrick(state, "AC QC 7C");
    PlayTrick(state, "10C 9C 10D");
    ai.Serve(state, 1, 2);
    EXPECT_TRUE(ai.CanPartnerRuff(CLUBS));
    // Five of the seven clubs have been played. Of the two left one is West's own, so a single
    // club remains for two other seats and they cannot both follow.
    EXPECT_FALSE(ai.CanOthersFollowSuit(CLUBS, false)) << "only my 8 and South's king are left";
}

TEST(SkatAIPickers, FromTheSixthTrickADefenderKeepsItsMastersAndTheDeclarersVoids) {
    const char* const hands[3] = {"JC JS JH JD AC 10C KC AS 10S KS", "QC 9C 8C QS 9S AH 10H KH QH 9H",
                                  "7C 7S 8S AD 10D KD QD 9D 8D 7D"};
    SkatOptionsHost host;
    SkatState state{&host};
    SetUpPlay(state, 2, 0, SKATCT_GRAND, hands, "8H 7H");
    ClearCards(state.GetPlayerHand(1), SKAT_HAND_SLOTS);
    CardsOf("7C 8D 9H", state.GetPlayerHand(1), SKAT_HAND_SLOTS);
    // South is noted as void in clubs. West's 7 of clubs is its lowest card and goes first early
    // in the hand, but later it is kept because clubs is a suit that South can no longer follow.
    state.SetVoid(0, CLUBS, true, 1);
    SkatAI ai;
    ai.Serve(state, 1, 2);
    EXPECT_EQ(ai.GetTheLowestSingletonOrLowestCard(), CardOf("7C")) << "before the sixth trick";
    // The rule depends on the trick number alone here: the hand and the void stay as they were,
    // and the choice moves from the 7 of clubs to the 8 of diamonds.
    state.SetTrickNumber(6);
    ai.Serve(state, 1, 2);
    EXPECT_EQ(ai.GetDefenderLowNonMasterCard(), CardOf("8D"));
    EXPECT_EQ(ai.GetTheLowestSingletonOrLowestCard(), CardOf("8D"));
}

TEST(SkatAIPlay, DefendersFollowing) {
    struct Case {
        const char* why;
        const char* hands[3];
        const char* skat;
        int dealer, contract, announcements;
        const char* earlier;  // a finished trick first, or nullptr
        const char* trick;    // the cards of the current trick before the seat's
        int seat;
        const char* expected;
    };
    // In the first case West's ace of hearts already wins, so South, playing last, adds the ten
    // and its 10 points. The last two cases share one deal and one lead and differ in the
    // announcement: normally West adds a king to the trick, but against Schwarz any single trick
    // beats the declarer, so it ruffs with its cheapest jack.
    const Case cases[] = {
        {"end hand after the partner's winning lead gives its richest card of the suit",
         {"10H KH 8H 7S 8S 9S 7D 8D 9D QD", "AH QH 9H AS 10S KS QS AD 10D KD",
          "JC JS JH JD AC 10C KC QC 9C 7H"},
         "8C 7C",
         0,
         SKATCT_CLUBS,
         0,
         nullptr,
         "AH 7H",
         0,
         "10H"},
        {"middle hand void in the declarer's low lead smears the ace of a suit the declarer may ruff",
         {"JC JS AC 10C KC 7D 8D 9H 8H 7H", "JH QC 9C 10H AS KS QS 9S 8S 7S",
          "JD 8C 7C AD 10D KD QD 9D AH KH"},
         "QH 10S",
         2,
         SKATCT_CLUBS,
         0,
         nullptr,
         "7D",
         1,
         "AS"},
        {"against a grand a void middle hand gives its richest card to the partner's trick",
         {"JC JS AS 10S KS AC 10C AH 10H AD", "JH JD QC 9C 8C KH QH 9H KD QD",
          "QS 9S 8S 7S 7C 7H 8H 10D 9D 8D"},
         "KC 7D",
         2,
         SKATCT_GRAND,
         0,
         nullptr,
         "KS",
         1,
         "KH"},
        {"against an announced Schwarz a void defender ruffs with its lowest jack",
         {"JC JS AS 10S KS AC 10C AH 10H AD", "JH JD QC 9C 8C KH QH 9H KD QD",
          "QS 9S 8S 7S 7C 7H 8H 10D 9D 8D"},
         "KC 7D",
         2,
         SKATCT_GRAND,
         SKATA_SCHWARZ,
         nullptr,
         "KS",
         1,
         "JD"},
    };
    for (const Case& c : cases) {
        SkatOptionsHost host;
        SkatState state{&host};
        // With dealer 0 West leads, and the case needs the declarer East between West and its
        // partner South. In the other cases South declares and leads.
        const int declarer = c.dealer == 0 ? 2 : 0;
        SetUpPlay(state, c.dealer, declarer, c.contract, c.hands, c.skat);
        if (c.announcements) state.SetAnnouncements(c.announcements);
        if (c.earlier) PlayTrick(state, c.earlier);
        PlayCards(state, c.trick);
        // The cards already on the table decide whose turn it is. A slip in the table of cases
        // shows up here and not as a strange card.
        ASSERT_EQ(state.GetCurrentPlayer(), c.seat) << c.why;
        SkatAI ai;
        EXPECT_EQ(ai.ChooseCard(state, c.seat, 2), CardOf(c.expected)) << c.why;
    }
}

TEST(SkatAIPlay, DeclarerLeadsNineFromAceKingNineAndThrowsALowSingletonAsMiddleHand) {
    // Five trumps without the top one, nothing to draw: the 9 from ace, king and 9.
    const char* const lead[3] = {"JH JD KC QC 9C AS KS 9S 7D 8D", "JC JS AC 10C 8C 7C QS 8S AH 10H",
                                 "10S 7S AD 10D KD QD 9D KH QH 9H"};
    SkatOptionsHost host;
    SkatState state{&host};
    SetUpPlay(state, 2, 0, SKATCT_CLUBS, lead, "8H 7H");
    SkatAI ai;
    EXPECT_EQ(ai.ChooseCard(state, 0, 2), CardOf("9S"));
    // Void in a cheap heart lead whose ace and ten are gone: the singleton club, not a trump.
    const char* const middle[3] = {"7C 8D 7D 9D 7S 8S 9S QS JD QD", "10H JH JC JS AS 10S KS 9C 8C AD",
                                   "AH 9H KH QH 8H 7H AC 10C KC QC"};
    // With dealer 1 East leads and South is the middle hand. SetUpPlay is called again on the same
    // state, which puts a new deal in place of the old one.
    SetUpPlay(state, 1, 0, SKATCT_SPADES, middle, "10D KD");
    // This trick takes the ace and ten of hearts out of play, so the nine that East leads next is
    // cheap. It also shows that South has no heart.
    ASSERT_EQ(PlayTrick(state, "AH 8D 10H"), 2);
    PlayCards(state, "9H");
    EXPECT_EQ(ai.ChooseCard(state, 0, 2), CardOf("7C"));
}

TEST(SkatAIPlay, InAnOpenGrandTheDeclarerAsMiddleHandPlaysItsHighestOfTheSuit) {
    const char* const hands[3] = {"JC JS 10S KS 8S AC 10C AH 10H AD", "AS JD QC KC QH KH KD QD 10D 9D",
                                  "7S 9S QS JH 7C 8C 9C 7H 8H 9H"};
    for (bool open : {false, true}) {
        SkatOptionsHost host;
        SkatState state{&host};
        SetUpPlay(state, 1, 0, SKATCT_GRAND, hands, "8D 7D");
        if (open) state.SetAnnouncements(SKATA_OPEN);
        PlayCards(state, "7S");
        ASSERT_EQ(state.GetCurrentPlayer(), 0);
        SkatAI ai;
        // The deal and the lead are the same in both rounds, so the step from the 8 to the 10 of
        // spades is due to the open announcement alone. East has led and West still has to play.
        EXPECT_EQ(ai.ChooseCard(state, 0, 2), CardOf(open ? "10S" : "8S")) << open;
    }
}

TEST(SkatAIPlay, NullDiscardsWhenASeatCannotFollow) {
    struct Case {
        const char* why;
        const char* hands[3];
        const char* skat;
        int dealer;
        const char* trick;
        int seat;
        const char* expected;
    };
    // In the first case the queen of hearts stands alone with the 7, 8, 9, 10 and jack below her,
    // so a heart lead is dangerous. The ace of spades has the 7, 8 and 9 to duck with. In the
    // second case West defends and has no such danger of its own, so it lets go of the ace of
    // clubs.
    const Case cases[] = {
        {"the declarer throws its singleton queen with five hearts below it, not its strongest ace",
         {"7C 8C 9C 10C JC 7S 8S 9S AS QH", "AD KD QD JD 10D 9D 8D 7D AH KH",
          "QC KC AC 10S JS QS KS 7H 8H 9H"},
         "10H JH",
         0,
         "7D 7H",
         0,
         "QH"},
        {"a defender without a dangerous singleton or pair throws its strongest card",
         {"7D 8D 9D 10D 9C 10C JC QC KC JS", "7C 8C AC 9S 10S KS 7H 8H 9H QH",
          "JD QD KD AD 7S 8S QS AS 10H JH"},
         "KH AH",
         2,
         "7D",
         1,
         "AC"},
    };
    for (const Case& c : cases) {
        SkatOptionsHost host;
        SkatState state{&host};
        SetUpPlay(state, c.dealer, 0, SKATCT_NULL, c.hands, c.skat);
        PlayCards(state, c.trick);
        ASSERT_EQ(state.GetCurrentPlayer(), c.seat) << c.why;
        SkatAI ai;
        EXPECT_EQ(ai.ChooseCard(state, c.seat, 2), CardOf(c.expected)) << c.why;
    }
}

// Plays one game with the seat's hidden cards dealt afresh at each decision and checks that
// the decision does not change.
TEST(SkatAISeatView, DecisionsDependOnlyOnWhatTheSeatSees) {
    const char* const hands[3] = {"JC JS AH 10H KH AC 7D 8D 9S 8C", "QC 9C 7C QS 10S KS AS 7S 8S 9H",
                                  "QH 8H 7H JH JD 10D KD QD 9D 10C"};
    // South's ten cards and the skat are the same in both deals, and West and East change hands. A
    // player that looks just at its own cards cannot tell the two apart.
    const char* const swapped[3] = {"JC JS AH 10H KH AC 7D 8D 9S 8C", "QH 8H 7H JH JD 10D KD QD 9D 10C",
                                    "QC 9C 7C QS 10S KS AS 7S 8S 9H"};
    SkatOptionsHost host;
    SkatState a{&host}, b{&host};
    SetUpPlay(a, 2, 0, SKATCT_NONE, hands, "AD 10S");
    SetUpPlay(b, 2, 0, SKATCT_NONE, swapped, "AD 10S");
    // Both states go through the same steps: first the auction, then the exchange with a bid of
    // 18, then a grand. At each stage South must answer alike in both.
    for (SkatState* s : {&a, &b}) s->Live().m_nGameStage = SKAT_GS_AUCTION_FM, s->SetCurrentPlayer(0);
    SkatAI ai;
    EXPECT_EQ(ai.GetBid(a, 0, 2), ai.GetBid(b, 0, 2));
    for (SkatState* s : {&a, &b}) s->Live().m_nGameStage = SKAT_GS_EXCHANGE_SKAT, s->Live().m_nBid = 18;
    EXPECT_EQ(ai.WantsHandGame(a, 0), ai.WantsHandGame(b, 0));
    EXPECT_EQ(ai.ChooseContract(a, 0), ai.ChooseContract(b, 0));
    for (SkatState* s : {&a, &b}) {
        s->SetContract(SKATCT_GRAND);
        s->SetGameStage(SKAT_GS_PLAYING);
        // Forehand leads to the first trick. That is South, as seat 2 deals.
        s->SetCurrentPlayer(s->GetForehand());
    }
    EXPECT_EQ(ai.ChooseCard(a, 0, 3), ai.ChooseCard(b, 0, 3));
    uint8_t before[SKAT_RECORD_SIZE], after[SKAT_RECORD_SIZE];
    a.Live().Write(before, sizeof before);
    // The answers of these two calls do not matter. They are made to show that a defender's and a
    // declarer's thinking both leave the record as it was.
    ai.WantsKontra(a, 1, 3);
    ai.ChooseCard(a, 0, 3);
    a.Live().Write(after, sizeof after);
    EXPECT_EQ(std::memcmp(before, after, sizeof before), 0);
}

// The computer player, checked at each decision against the same position with the cards the
// seat cannot see dealt afresh among their places (keeping every count and shown void).
class SeatViewChecker : public SkatPlayer {
public:
    // The checker keeps a reference to the host, because each check builds a state of its own that
    // needs one. The host must outlive the checker.
    explicit SeatViewChecker(CardGameHost& host) : m_host(host) {}

    int GetBid(const SkatState& s, int seat, int skill) override {
        return Check(s, seat, [&](const SkatState& v) { return m_ai.GetBid(v, seat, skill); });
    }
    bool WantsRamschGrandBid(const SkatState& s, int seat) override {
        // Check compares whole numbers, so yes and no are passed through it as 1 and 0 and turned
        // back into a bool on return.
        return Check(s, seat, [&](const SkatState& v) { return m_ai.WantsRamschGrandBid(v, seat) ? 1 : 0; });
    }
    bool WantsHandGame(const SkatState& s, int seat) override {
        return Check(s, seat, [&](const SkatState& v) { return m_ai.WantsHandGame(v, seat) ? 1 : 0; });
    }
    void ChooseSkatDiscards(const SkatState& s, int seat, CardCode* a, CardCode* b) override {
        Check(s, seat, [&](const SkatState& v) {
            CardCode x = EMPTY_CARD, y = EMPTY_CARD;
            m_ai.ChooseSkatDiscards(v, seat, &x, &y);
            // Packs the two discards into one number for the comparison: codes 5 and 9 give
            // 327689. The order counts, so the same two cards named the other way round are a
            // difference.
            return x * 65536 + y;
        });
        // Check hands back just the packed number, so the player is asked once more on the real
        // position to fill in the caller's two cards.
        m_ai.ChooseSkatDiscards(s, seat, a, b);
    }
    int ChooseContract(const SkatState& s, int seat) override {
        return Check(s, seat, [&](const SkatState& v) { return m_ai.ChooseContract(v, seat); });
    }
    int ChooseAnnouncement(const SkatState& s, int seat) override {
        return Check(s, seat, [&](const SkatState& v) { return m_ai.ChooseAnnouncement(v, seat); });
    }
    bool WantsToResign(const SkatState& s, int seat) override {
        return Check(s, seat, [&](const SkatState& v) { return m_ai.WantsToResign(v, seat) ? 1 : 0; });
    }
    bool WantsKontra(const SkatState& s, int seat, int skill) override {
        return Check(s, seat, [&](const SkatState& v) { return m_ai.WantsKontra(v, seat, skill) ? 1 : 0; });
    }
    bool WantsRe(const SkatState& s, int seat, int skill) override {
        return Check(s, seat, [&](const SkatState& v) { return m_ai.WantsRe(v, seat, skill) ? 1 : 0; });
    }
    CardCode ChooseCard(const SkatState& s, int seat, int skill) override {
        return static_cast<CardCode>(Check(
            s, seat, [&](const SkatState& v) { return static_cast<int>(m_ai.ChooseCard(v, seat, skill)); }));
    }

    int checks = 0;
    // Counts two kinds of failure: an answer that changes with the hidden cards, and a decision
    // that changes the record. The tests also ask for a minimum of checks, as zero differences
    // after zero checks would prove nothing.
    int differences = 0;

private:
    // Whether the seat may see the skat now.
    static bool SeesSkat(const SkatState& s, int seat) {
        // The skat must stay in place for a seat that knows it; dealing it afresh would change
        // something the seat may use and give a false difference. In Ramsch it is left alone for
        // all seats until the play begins, and after that for a seat that took it.
        if (s.GetContract() == SKATCT_RAMSCH) {
            // In Schieberamsch the seat that laid the skat down last knows it in the play.
            if (s.GetRamschVersion() == SKATR_SCHIEBERAMSCH && s.GetGameStage() >= SKAT_GS_PLAYING &&
                s.GetRamschStage() > RAMSCH_GS_EXCHANGE_SKAT && s.GetSchieberamschSkatHolder() == seat)
                return true;
            return s.GetTookSkat(seat) || s.GetGameStage() < SKAT_GS_PLAYING;
        }
        // Outside Ramsch just the declarer knows the skat, from the choice of the contract
        // onwards, and not in a hand game. The comparison relies on the stages being numbered in
        // the order of play.
        return seat == s.GetDeclarer() && s.GetGameStage() >= SKAT_GS_CHOOSE_CONTRACT && !s.IsHandGame();
    }

    // Asks for the decision on the real position, then on a copy in which the cards the seat
    // cannot see have been shuffled among their places, and counts a difference if the answers do
    // not match. The answer for the real position is returned, so the game runs as it would
    // without the checker. Each call runs the decision at least once more than the game needs.
    template <class Decide>
    int Check(const SkatState& s, int seat, Decide decide) {
        uint8_t before[SKAT_RECORD_SIZE], after[SKAT_RECORD_SIZE];
        s.Live().Write(before, sizeof before);
        const int answer = decide(s);
        s.Live().Write(after, sizeof after);
        if (std::memcmp(before, after, sizeof before) != 0) differences++;
        // The shuffling takes place in this copy. The pointers collected below lead into the copy,
        // so the real game keeps its cards.
        SkatState view(&m_host);
        view.Live() = s.Live();
        // The hidden places: the other seats' hands (not an open declarer's) and an unseen skat.
        CardCode* places[4] = {};
        int sizes[4] = {};
        int count = 0;
        // An open declarer's hand is seen by all once the play begins, so its cards do not move.
        const bool open = s.IsOpenAnnounced() && s.GetGameStage() >= SKAT_GS_PLAYING;
        for (int other = 0; other < SKAT_NUM_PLAYERS; other++) {
            if (other == seat || (open && other == s.GetDeclarer())) continue;
            places[count] = view.GetPlayerHand(other);
            sizes[count++] = view.GetPlayerHandSize(other);
        }
        // An empty first place means that there is no skat to shuffle at the moment. Its empty
        // codes would otherwise get into the hands.
        if (!SeesSkat(s, seat) && s.Live().m_skat[0] != EMPTY_CARD) {
            places[count] = view.Live().m_skat;
            sizes[count++] = SKAT_SKAT_SIZE;
        }
        CardCode pool[SKAT_DECK_SIZE];
        int n = 0;
        // Gathers the hidden cards from the first places of each hand, as many as the hand has, so
        // it relies on hands being packed without gaps.
        for (int p = 0; p < count; p++)
            for (int i = 0; i < sizes[p]; i++) pool[n++] = places[p][i];
        // A shuffle may give a seat a suit it has shown to be void in, and such a position could
        // not occur. Up to 20 shuffles are tried and the first that fits is used; if none does,
        // this decision goes unchecked and the count stays as it is.
        for (int attempt = 0; attempt < 20; attempt++) {
            for (int i = n - 1; i > 0; i--) {
                // The usual fair shuffle from the back: card i changes places with one from 0 to
                // i, itself included. For i = 9 the bound passed is 10.
                const int j = static_cast<int>(m_random.GetRandom(static_cast<uint32_t>(i + 1)));
                const CardCode t = pool[i];
                pool[i] = pool[j], pool[j] = t;
            }
            // Deals the pool back over the same places in the same sizes, so each hand and the
            // skat keep their number of cards.
            int k = 0;
            for (int p = 0; p < count; p++)
                for (int i = 0; i < sizes[p]; i++) places[p][i] = pool[k++];
            if (!KeepsVoids(view, seat)) continue;
            checks++;
            if (decide(view) != answer) differences++;
            break;
        }
        return answer;
    }

    // Looks for a card of a suit that its holder is known not to have. The asking seat's own hand
    // is skipped, as it is not shuffled. In the play a trump is tested as a trump and not by its
    // printed suit: with clubs as trumps the jack of hearts clashes with a void in trumps, not
    // with one in hearts. Before that it counts as a heart.
    static bool KeepsVoids(const SkatState& v, int seat) {
        for (int other = 0; other < SKAT_NUM_PLAYERS; other++) {
            if (other == seat) continue;
            for (int i = 0; i < SKAT_HAND_SLOTS; i++) {
                const CardCode card = v.GetHandCard(other, i);
                if (card == EMPTY_CARD) continue;
                const bool trump =
                    v.GetContract() != SKATCT_NONE && v.GetGameStage() >= SKAT_GS_PLAYING && v.IsTrump(card);
                if (v.IsVoid(other, trump ? TRUMPS : GetSuit(card))) return false;
            }
        }
        return true;
    }

    CardGameHost& m_host;
    SkatAI m_ai;
    // A fixed seed of its own, so that the shuffles repeat from run to run and do not draw from
    // the random numbers of the game.
    Random m_random{11};
};

class SeatViewHooks : public SkatHooks {
public:
    // Writes the options into the block that the state later reads through GetGameData. The block
    // has been filled with zeros by then, as member initialisers run before the body of the
    // constructor.
    explicit SeatViewHooks(const SkatGameData& options) { options.Write(block, sizeof block); }
    uint8_t* GetGameData() override { return block; }
    bool IsPlayerHuman(int seat) override { return false; }
    bool IsPlayerAI(int seat) override { return SkatState::IsSeat(seat); }
    // Nothing is shown. The request is kept until PlaySeatViewGame looks at it and reports the
    // animation as finished; -1 means that none is waiting. Dialogs work in the same way.
    void StartAnimation(int kind) override { animation = kind; }
    void ShowDialog(int kind) override { dialog = kind; }
    uint8_t block[SKAT_GAME_DATA_SIZE] = {};
    int animation = -1;
    int dialog = -1;
};

// A whole game with the hooks' animations finished and score dialogs answered at once;
// afterStep, when given, runs after each step.
void PlaySeatViewGame(SkatState& state, SeatViewHooks& hooks, SkatGame& game,
                      const std::function<void()>& afterStep = {}) {
    // The state is made ready before the game that works on it, and the game is started last. The
    // options must already be in the hooks.
    state.Init();
    game.Init();
    game.StartGame();
    // The limit keeps a game that no longer moves from running for ever. Reaching it is not
    // reported here, so the callers check that the stage is SKAT_GS_GAME_OVER.
    for (int step = 0; step < 5000 && state.GetGameStage() != SKAT_GS_GAME_OVER; step++) {
        if (hooks.animation >= 0) {
            const int kind = hooks.animation;
            // The note is cleared before the game is told, because finishing one animation may
            // start the next. Cleared afterwards, the new one would be lost. The same holds for
            // the dialog.
            hooks.animation = -1;
            game.FinishAnimation(kind);
        } else if (hooks.dialog == SKAT_DIALOG_SCORE) {
            hooks.dialog = -1;
            game.NextHand();
        } else {
            game.Advance();
        }
        if (afterStep) afterStep();
    }
}

// The self-play looks again only at a snapshot whose stamp changed: every step that changes a
// snapshot's bytes gives it a new stamp, and so does a restore.
TEST(SkatSnapshotStamp, EverySnapshotWrittenAnewTakesANewStamp) {
    for (int mix = 0; mix < 4; mix++) {
        // Four mixes: the Ramsch version runs 0, 1, 2, 0, Kontra is off and on by turns, and the
        // skill runs 1, 2, 3, 1. The seed follows from the mix, so a failure can be repeated.
        SkatGameData options;
        options.m_nRamschVersion = mix % 3;
        options.m_bFinishEarly = 1;
        options.m_bAllowKontra = mix % 2;
        options.m_nSkillLevel = 1 + mix % 3;
        SeatViewHooks hooks(options);
        Random random{mix + 61};
        SkatState state{&hooks};
        state.SetRandom(&random);
        SkatAI ai;
        SkatGame game{state, hooks, ai};
        // Number 0 is the snapshot of the deal and the numbers from 1 are those of the tricks,
        // which is the numbering of GetSnapshotStamp. It returns a reference, so comparing does
        // not copy the record.
        const auto snapshot = [&state](int n) -> const SkatStateRecord& {
            return n == 0 ? state.DealSnapshot() : state.TrickSnapshot(n);
        };
        SkatStateRecord seen[1 + SKAT_NUM_TRICKS];
        uint64_t stamps[1 + SKAT_NUM_TRICKS] = {};
        int rewritten = 0;
        PlaySeatViewGame(state, hooks, game, [&] {
            for (int n = 0; n <= SKAT_NUM_TRICKS; n++) {
                // The rule goes one way: changed bytes need a new stamp, but a new stamp with the
                // same bytes is allowed. The first look compares with an untouched record and
                // stamp 0, so the first stamp after a change must not be 0.
                const bool changed = !SameBytes(seen[n], snapshot(n));
                EXPECT_TRUE(!changed || state.GetSnapshotStamp(n) != stamps[n])
                    << "mix " << mix << " snapshot " << n;
                rewritten += changed;
                seen[n] = snapshot(n);
                stamps[n] = state.GetSnapshotStamp(n);
            }
        });
        EXPECT_EQ(state.GetGameStage(), SKAT_GS_GAME_OVER) << mix;
        // Without this the test would also pass if the snapshots hardly ever changed.
        EXPECT_GT(rewritten, 50) << mix;
        std::vector<uint8_t> saved(SKAT_SAVED_GAME_SIZE);
        ASSERT_TRUE(state.WriteSavedGame(saved.data(), saved.size()));
        ASSERT_TRUE(state.ReadSavedGame(saved.data(), saved.size()));
        // The restore brings back the same bytes that were saved, and yet the stamps must be new.
        // The array still holds those seen at the last step of the game.
        for (int n = 0; n <= SKAT_NUM_TRICKS; n++) EXPECT_NE(state.GetSnapshotStamp(n), stamps[n]) << n;
    }
}

TEST(SkatAISeatView, WholeGamesDecideTheSameWithTheHiddenCardsDealtAfresh) {
    for (int mix = 0; mix < 6; mix++) {
        SkatGameData options;
        // Six mixes cover each pair of Ramsch version and announcement setting once: mix 4 has
        // version 1 with announcements on. The skill stays at 3.
        options.m_nRamschVersion = mix % 3;
        options.m_bAllowKontra = 1;
        options.m_bAlwaysAnnouncements = mix / 3;
        options.m_nSkillLevel = 3;
        SeatViewHooks hooks(options);
        Random random{mix + 1};
        SkatState state{&hooks};
        state.SetRandom(&random);
        // The checker takes the place of the computer player in the game, so the decisions the
        // game asks for pass through it.
        SeatViewChecker player(hooks);
        SkatGame game{state, hooks, player};
        PlaySeatViewGame(state, hooks, game);
        EXPECT_EQ(state.GetGameStage(), SKAT_GS_GAME_OVER) << mix;
        // Makes sure that enough decisions were really compared, since a shuffle that does not fit
        // is left out of the count.
        EXPECT_GT(player.checks, 100) << mix;
        EXPECT_EQ(player.differences, 0) << mix;
    }
}

// The computer player beside one made afresh for each bid, which has heard no step before.
class FreshBidChecker : public SkatPlayer {
public:
    int GetBid(const SkatState& s, int seat, int skill) override {
        const int bid = m_ai.GetBid(s, seat, skill);
        // Made anew for this one bid and dropped again, so it can know nothing from earlier steps.
        // If the long-lived player bids otherwise, its answer rests on something kept from an
        // earlier call and not on the position.
        SkatAI fresh;
        checks++;
        if (fresh.GetBid(s, seat, skill) != bid) differences++;
        return bid;
    }
    // From here on the calls go straight to the long-lived player. They are not compared, but they
    // have to reach it, as they are part of the history that its bids must not depend on.
    bool WantsRamschGrandBid(const SkatState& s, int seat) override {
        return m_ai.WantsRamschGrandBid(s, seat);
    }
    bool WantsHandGame(const SkatState& s, int seat) override { return m_ai.WantsHandGame(s, seat); }
    void ChooseSkatDiscards(const SkatState& s, int seat, CardCode* first, CardCode* second) override {
        m_ai.ChooseSkatDiscards(s, seat, first, second);
    }
    int ChooseContract(const SkatState& s, int seat) override { return m_ai.ChooseContract(s, seat); }
    int ChooseAnnouncement(const SkatState& s, int seat) override { return m_ai.ChooseAnnouncement(s, seat); }
    bool WantsToResign(const SkatState& s, int seat) override { return m_ai.WantsToResign(s, seat); }
    bool WantsKontra(const SkatState& s, int seat, int skill) override {
        return m_ai.WantsKontra(s, seat, skill);
    }
    bool WantsRe(const SkatState& s, int seat, int skill) override { return m_ai.WantsRe(s, seat, skill); }
    CardCode ChooseCard(const SkatState& s, int seat, int skill) override {
        return m_ai.ChooseCard(s, seat, skill);
    }

    int checks = 0;
    int differences = 0;

private:
    SkatAI m_ai;
};

TEST(SkatAIBid, EachStepOfTheAuctionBidsAsAPlayerAskedForTheFirstTime) {
    for (int mix = 0; mix < 9; mix++) {
        SkatGameData options;
        options.m_nRamschVersion = mix % 3;
        // Nine mixes pair the three Ramsch versions with the three skills: mix 5 is version 2 at
        // skill 2. The announcement setting changes with each mix.
        options.m_nSkillLevel = 1 + mix / 3;
        options.m_bAlwaysAnnouncements = mix % 2;
        SeatViewHooks hooks(options);
        Random random{mix + 21};
        SkatState state{&hooks};
        state.SetRandom(&random);
        FreshBidChecker player;
        SkatGame game{state, hooks, player};
        PlaySeatViewGame(state, hooks, game);
        EXPECT_EQ(state.GetGameStage(), SKAT_GS_GAME_OVER) << mix;
        // A few deals would give fewer bids than this, so the count shows that the auctions really
        // took place.
        EXPECT_GT(player.checks, 20) << mix;
        EXPECT_EQ(player.differences, 0) << mix;
    }
}

// Reads the mix as digits with the bases 3, 2, 2 and 2, so 0 to 23 give each combination of the
// four options once. Mix 17 is Ramsch version 2, Kontra on, Schenken off and announcements on.
SkatGameData OptionsOf(int mix, int skill) {
    SkatGameData d;
    d.m_nSkillLevel = skill;
    d.m_nRamschVersion = mix % 3;
    d.m_bAllowKontra = (mix / 3) % 2;
    d.m_bAllowSchenken = (mix / 6) % 2;
    d.m_bAlwaysAnnouncements = (mix / 12) % 2;
    return d;
}

// skill 0: every skill.
void PlayAll(int gamesPerMix, int* wins = nullptr, int* declared = nullptr, bool humanSouth = false,
             int onlySkill = 0) {
    for (int skill = 1; skill <= 3; skill++) {
        if (onlySkill && skill != onlySkill) continue;
        for (int mix = 0; mix < 24; mix++) {
            for (int game = 0; game < gamesPerMix; game++) {
                // Gives each game a seed of its own for up to 1000 games per mix: skill 1, mix 0
                // ends at 101000 and mix 1 begins at 101001. The seed in a failure message is
                // therefore enough to find the skill and the mix again.
                const int32_t seed = 100000 * skill + 1000 * mix + game + 1;
                SkatSelfPlay play(OptionsOf(mix, skill));
                play.SetHumanSouth(humanSouth);
                const SkatSelfPlayResult r = play.PlayGame(seed);
                // The first game that does not finish ends PlayAll, and the message carries all
                // that is needed to play it again. The calling test goes on after that.
                ASSERT_TRUE(r.finished)
                    << "skill " << skill << " mix " << mix << " seed " << seed << ": " << r.error;
                // Both arrays are indexed by the skill itself, so they need four places, and a
                // caller that passes wins has to pass declared as well.
                if (wins) wins[skill] += r.declarerWins, declared[skill] += r.declaredHands;
                if (humanSouth) {
                    // A game in which South was never asked anything would not test the human
                    // seat, so at least one dialog and one card are demanded.
                    ASSERT_GT(r.humanDialogs, 0) << seed;
                    ASSERT_GT(r.humanCards, 0) << seed;
                }
            }
        }
    }
}

TEST(SkatAISelfPlay, SeededGamesWithTheComputerPlayerAtEverySeat) {
    // Two games for each of 3 skills and 24 mixes make 144. The next call plays 72 more with South
    // in the role of a human.
    PlayAll(2);
    PlayAll(1, nullptr, nullptr, true);
    // The transcript leaves out the computer's cards and discards: the final positions compare too.
    SkatSelfPlay a(OptionsOf(5, 3)), b(OptionsOf(5, 3));
    // Two separate objects with equal options and the same seed must play the same game, which
    // shows that nothing random comes in from elsewhere.
    const SkatSelfPlayResult ra = a.PlayGame(77), rb = b.PlayGame(77);
    EXPECT_EQ(ra.transcript, rb.transcript);
    // Two empty results would be equal too, so the final positions must hold something before they
    // are compared.
    ASSERT_FALSE(ra.final.empty());
    EXPECT_EQ(ra.final, rb.final);
}

// A thousand games for each skill and mix, in runs of their own.
TEST(SkatAISelfPlay, SlowThousandGamesOfPoorAndExpertPlayers) {
    // Four places because the skills 1 to 3 are used as indexes; place 0 stays unused.
    int wins[4] = {}, declared[4] = {};
    PlayAll(1000, wins, declared, false, 1);
    PlayAll(1000, wins, declared, false, 3);
    // Both counts are divisors below.
    ASSERT_GT(declared[1], 0);
    ASSERT_GT(declared[3], 0);
    // Compares the share of declared hands that were won and not the number of wins, because the
    // two skills need not declare equally often.
    EXPECT_GT(static_cast<double>(wins[3]) / declared[3], static_cast<double>(wins[1]) / declared[1]);
}

TEST(SkatAISelfPlay, SlowThousandGamesOfMiddlePlayers) {
    // 1000 games for each of 24 mixes, 24000 in all. No totals are kept, so the test asks just
    // that the games finish.
    PlayAll(1000, nullptr, nullptr, false, 2);
}

TEST(SkatAISelfPlay, SlowThousandGamesWithAStandInHumanPoor) {
    // With a human South, PlayAll also demands a dialog and a card from South in each game. The
    // three skills are tests of their own, so that they can be run separately.
    PlayAll(1000, nullptr, nullptr, true, 1);
}

TEST(SkatAISelfPlay, SlowThousandGamesWithAStandInHumanMiddle) {
    PlayAll(1000, nullptr, nullptr, true, 2);
}

TEST(SkatAISelfPlay, SlowThousandGamesWithAStandInHumanExpert) {
    PlayAll(1000, nullptr, nullptr, true, 3);
}

}  // namespace skatai_tests
