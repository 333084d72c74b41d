/*
 * Checks the rules kept by the bridge AI's auction, card play, deal and score classes. CallOf and
 * Calls turn text such as "1C P 1H" into calls on an auction, and NewPlay turns four hand strings
 * into a play ready for its opening lead. The play tests then drive PlayCard and UnplayLastCard
 * and read back the seat to play, the trick winner and the status. Tricks and the cards in a hand
 * are counted from 1, while seats built from an index start at 0 with North. Starting an auction
 * again clears the calls made before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Card/bridge/ai/bridgeaiauction.h"
#include "Card/bridge/ai/bridgeaideal.h"
#include "Card/bridge/ai/bridgeaiplay.h"
#include "Card/bridge/ai/bridgeaiscore.h"
#include "tests/Card/bridge/bridgetesttable.h"

namespace bridgeaiauctionplay_tests {

using namespace bridge_test;

using C = BridgeAICard;
using B = BridgeAIBid;
using S = BridgeAISeat;

// P, X and XX are handled here because only a bid has a level and a denomination. The text code
// and the AI number the denominations in opposite directions, so the value is mirrored: 1 becomes
// BRIDGEAI_CLUBS_DENOMINATION, 2 becomes one less, and so on. Passed straight through, a low
// denomination would turn into a high one.
BridgeAICall CallOf(const std::string& token) {
    if (token == "P") return BridgeAICall(BridgeAICall::Pass);
    if (token == "X") return BridgeAICall(BridgeAICall::Double);
    if (token == "XX") return BridgeAICall(BridgeAICall::Redouble);
    const int code = CallFromText(token);
    return BridgeAICall(
        B(BridgeAIOddTricks::FromNumber(BridgeBidLevel(code)),
          BridgeAIDenomination(BRIDGEAI_CLUBS_DENOMINATION + 1 - BridgeBidDenomination(code))));
}

// Tokens must be separated by exactly one space, since a second space would yield an empty token
// and hand it to CallOf. An empty string makes no call. Legality is not tested here, so a test has
// to ask IsCallLegal itself.
void Calls(BridgeAIAuction& auction, const std::string& calls) {
    size_t start = 0;
    while (start < calls.size()) {
        size_t end = calls.find(' ', start);
        if (end == std::string::npos) end = calls.size();
        auction.MakeCall(CallOf(calls.substr(start, end - start)));
        start = end + 1;
    }
}

// Three passes end an auction only after a bid. Here nobody has bid, so West still gets a turn,
// and it takes the fourth pass to close the auction without a contract.
TEST(BridgeAIAuction, PassesAndTheEnd) {
    BridgeAIAuction auction;
    auction.Start(S::North);
    Calls(auction, "P P P");
    EXPECT_TRUE(auction.IsAuctionInProgress());
    EXPECT_EQ(auction.GetCurrentCallSeat(), S::West);
    Calls(auction, "P");
    EXPECT_TRUE(auction.IsAuctionOver());
    EXPECT_EQ(auction.GetContract().GetType(), BridgeAIContract::NoContract);
}

TEST(BridgeAIAuction, DeclarerAndLegality) {
    BridgeAIAuction auction;
    auction.Start(S::North);
    // North bids 1C and later 2H, but South was the first of that side to name hearts. South is
    // therefore the declarer, although North made the last bid.
    Calls(auction, "1C P 1H P 2H P P P");
    EXPECT_FALSE(auction.IsAuctionInProgress());
    EXPECT_EQ(auction.GetContract(), BridgeAIContract(BridgeAIContract::Undoubled, CallOf("2H").GetBid()));
    EXPECT_EQ(auction.GetDeclarer(), S::South);
    EXPECT_EQ(auction.GetLastBidSeat(), S::North);

    auction.Start(S::North);
    EXPECT_FALSE(auction.IsCallLegal(CallOf("X"))) << "double before any bid";
    EXPECT_FALSE(auction.IsCallLegal(CallOf("XX")));
    Calls(auction, "1H");
    EXPECT_TRUE(auction.IsCallLegal(CallOf("X")));
    EXPECT_FALSE(auction.IsCallLegal(CallOf("XX"))) << "redouble before any double";
    EXPECT_FALSE(auction.IsCallLegal(CallOf("1H")));
    EXPECT_FALSE(auction.IsCallLegal(CallOf("1D")));
    EXPECT_TRUE(auction.IsCallLegal(CallOf("1S")));
    EXPECT_TRUE(auction.IsCallLegal(CallOf("2C")));
    // The same double changes from illegal to legal as the turn moves on. After North's 1H and
    // East's pass, South would be doubling its own partner; one more pass brings West, an opponent
    // of the bidder.
    Calls(auction, "P");
    EXPECT_FALSE(auction.IsCallLegal(CallOf("X"))) << "South: its partner bid last";
    Calls(auction, "P");
    EXPECT_TRUE(auction.IsCallLegal(CallOf("X"))) << "West";

    auction.Start(S::North);
    Calls(auction, "1H X");
    EXPECT_TRUE(auction.IsCallLegal(CallOf("XX"))) << "South";
    EXPECT_FALSE(auction.IsCallLegal(CallOf("X"))) << "a second double";
    // A redouble belongs to the side that was doubled. East doubled, so South could redouble, but
    // after South's pass the turn is with West, the doubler's partner.
    Calls(auction, "P");
    EXPECT_FALSE(auction.IsCallLegal(CallOf("XX"))) << "West";
}

TEST(BridgeAIAuction, CallsBySeat) {
    BridgeAIAuction auction;
    auction.Start(S::North);
    Calls(auction, "1C P 1H P 2H");
    // Five calls from North go round the table once and come back, so North made calls 1 and 5 and
    // the others one each. That is why North's second call must equal call 5 of the auction.
    EXPECT_EQ(auction.GetCallCountMadeBySeat(S::North), 2);
    for (const S& seat : {S::East, S::South, S::West}) EXPECT_EQ(auction.GetCallCountMadeBySeat(seat), 1);
    EXPECT_EQ(auction.GetCallMadeBySeat(S::North, 2), auction.GetCall(5));
    EXPECT_EQ(auction.GetCallMadeBySeat(S::South, 1), CallOf("1H"));
    auction.Start(S::West);
    Calls(auction, "P P");
    EXPECT_EQ(auction.GetCurrentCallSeat(), S::East);
}

// Builds the longest legal auction: three passes, then 35 bids that each bring nine calls (bid,
// two passes, double, two passes, redouble, two passes), then one last pass. That is 3 + 35 * 9 +
// 1 = 319 calls, which the test expects BRIDGEAI_MAX_CALLS to equal.
TEST(BridgeAIAuction, TheLongestAuctionFitsAndNothingGoesPastIt) {
    BridgeAIAuction auction;
    auction.Start(S::East);
    std::string calls = "P P P";
    for (int level = 1; level <= 7; level++)
        for (const char* d : {"C", "D", "H", "S", "NT"})
            calls += " " + std::to_string(level) + d + " P P X P P XX P P";
    calls += " P";
    Calls(auction, calls);
    EXPECT_EQ(auction.GetCallCount(), BRIDGEAI_MAX_CALLS);
    EXPECT_FALSE(auction.IsAuctionInProgress());
    EXPECT_EQ(auction.GetContract().GetType(), BridgeAIContract::Redoubled);
    // Nine calls per bid move the bidding on by one seat each time, so North bids 1C, East 1D,
    // South 1H, West 1S and North 1NT. The final 7NT is the 35th bid and falls to South, whose
    // partner North named notrump first and so declares.
    EXPECT_EQ(auction.GetDeclarer(), S::East.GetNext().GetNext().GetNext()) << "the fourth seat opened 1C";
    auction.MakeCall(BridgeAICall(BridgeAICall::Pass));  // reported and dropped
    EXPECT_EQ(auction.GetCallCount(), BRIDGEAI_MAX_CALLS);
    BridgeAIAuction copy = auction;
    EXPECT_TRUE(copy == auction);
}

// North, East, South, West.
BridgeAIPlay NewPlay(const char* north, const char* east, const char* south, const char* west,
                     const BridgeAIDenomination& trump, const S& leader) {
    // The four hands alone make the play initialized; Initialize then sets who leads and what is
    // trump. The hand strings list spades, hearts, diamonds and clubs in that order, separated by
    // dots.
    BridgeAIPlay play;
    const char* hands[4] = {north, east, south, west};
    for (int i = 0; i < 4; i++) play.SetHand(S::FromIndex(i), AIHandOf(hands[i]));
    EXPECT_TRUE(play.IsInitialized());
    play.Initialize(leader, trump);
    return play;
}

const char* const kNorth = "A5432.A5.5432.A5";
const char* const kEast = "K6.K6432.A6.6432";
const char* const kSouth = "Q7.Q7.KQJ7.KQJ87";
const char* const kWest = "JT98.JT98.T98.T9";

TEST(BridgeAIPlay, TrickWinners) {
    struct Case {
        BridgeAIDenomination trump;
        C cards[4];  // North leads
        S winner;
    };
    // South wins in each case, for a different reason: a low trump beats the ace led, the king of
    // the led suit beats a discarded ace, and the higher of two trumps beats the lower. In the
    // second case the club ace is the highest rank on the table but cannot win.
    const Case cases[] = {
        {B::SpadesDenomination,
         {C(C::AceRank, C::HeartsSuit), C(C::KingRank, C::HeartsSuit), C(C::TwoRank, C::SpadesSuit),
          C(C::QueenRank, C::HeartsSuit)},
         S::South},
        {B::NotrumpDenomination,
         {C(C::FiveRank, C::DiamondsSuit), C(C::AceRank, C::ClubsSuit), C(C::KingRank, C::DiamondsSuit),
          C(C::TwoRank, C::DiamondsSuit)},
         S::South},
        {B::HeartsDenomination,
         {C(C::AceRank, C::SpadesSuit), C(C::ThreeRank, C::HeartsSuit), C(C::JackRank, C::HeartsSuit),
          C(C::KingRank, C::SpadesSuit)},
         S::South},
    };
    for (const Case& c : cases) {
        // Each seat holds its card; the rest of the led suit goes to the seats that follow it,
        // so a seat that plays another suit is void in it.
        const BridgeAISuit led(c.cards[0].m_nSuit);
        BridgeAIHand hands[4];
        BridgeAICardBunch rest;
        rest.Fill();
        for (int seat = 0; seat < 4; seat++) {
            hands[seat].AddCard(c.cards[seat]);
            rest.RemoveCard(c.cards[seat]);
        }
        BridgeAIRankBunch ledRest = rest.GetRanksInSuit(led);
        rest.RemoveRanks(led, ledRest);
        // Cards of the led suit go round only among seats that followed. The leader is one of
        // them, so the loop ends. In the third case 11 spades are left for North and West, which
        // gives them 6 and 5 more and keeps both below 13 cards.
        for (int seat = 0; !ledRest.IsEmpty(); seat = (seat + 1) % 4) {
            if (c.cards[seat].m_nSuit != led.m_nValue) continue;
            const BridgeAIRank rank = ledRest.GetHighestRank();
            ledRest.RemoveRank(rank);
            hands[seat].AddCard(C(rank, led));
        }
        // By now the rest holds no card of the led suit, so filling the hands up to 13 cannot undo
        // a void. IsCardPlayLegal below depends on that for the ruffs and the discard.
        for (BridgeAIHand& hand : hands)
            while (hand.CountCards() < 13) hand.AddCard(rest.RemoveFirstCard());
        BridgeAIPlay play;
        for (int seat = 0; seat < 4; seat++) play.SetHand(S::FromIndex(seat), hands[seat]);
        play.Initialize(S::North, c.trump);
        for (const C& card : c.cards) {
            EXPECT_TRUE(play.IsCardPlayLegal(card));
            play.PlayCard(card);
        }
        EXPECT_EQ(play.GetTrickWinner(1), c.winner);
        EXPECT_EQ(play.GetTrickLead(2), c.winner);
        EXPECT_EQ(play.GetCurrentPlaySeat(), c.winner);
    }
}

TEST(BridgeAIPlay, FollowSuitWinnersAndTakingBack) {
    BridgeAIPlay play = NewPlay(kNorth, kEast, kSouth, kWest, B::SpadesDenomination, S::North);
    EXPECT_EQ(play.GetStatus(), BridgeAIPlay::INITIALIZED);
    EXPECT_TRUE(play.IsCardPlayLegal(C(C::AceRank, C::HeartsSuit))) << "the first card is always legal";
    play.PlayCard(C(C::AceRank, C::HeartsSuit));
    EXPECT_EQ(play.GetStatus(), BridgeAIPlay::PLAYING);
    EXPECT_FALSE(play.IsCardPlayLegal(C(C::SixRank, C::SpadesSuit))) << "East holds hearts";
    play.PlayCard(C(C::KingRank, C::HeartsSuit));
    EXPECT_EQ(play.GetCurrentPlaySeat(), S::South);
    play.PlayCard(C(C::QueenRank, C::HeartsSuit));
    play.PlayCard(C(C::JackRank, C::HeartsSuit));
    EXPECT_EQ(play.GetTrickWinner(1), S::North);
    EXPECT_EQ(play.GetTrickLead(2), S::North);
    // Trick 2 goes to West's eight of hearts.
    play.PlayCard(C(C::FiveRank, C::HeartsSuit));
    play.PlayCard(C(C::SixRank, C::HeartsSuit));
    play.PlayCard(C(C::SevenRank, C::HeartsSuit));
    play.PlayCard(C(C::EightRank, C::HeartsSuit));
    EXPECT_EQ(play.GetTrickWinner(2), S::West);
    // Trick 3, West leads a heart: North and South are void; South ruffs with the two.
    play.PlayCard(C(C::NineRank, C::HeartsSuit));
    EXPECT_TRUE(play.IsCardPlayLegal(C(C::TwoRank, C::SpadesSuit))) << "North has no heart left";
    play.PlayCard(C(C::TwoRank, C::SpadesSuit));
    play.PlayCard(C(C::FourRank, C::HeartsSuit));
    EXPECT_EQ(play.GetCurrentPlaySeat(), S::South);
    play.PlayCard(C(C::SevenRank, C::SpadesSuit));
    EXPECT_EQ(play.GetTrickWinner(3), S::South) << "the higher trump";
    EXPECT_EQ(play.CountTricksWon(S::South), 1);

    // Taking back through each count of the trick.
    play.PlayCard(C(C::KingRank, C::DiamondsSuit));  // South leads trick 4
    play.PlayCard(C(C::TenRank, C::DiamondsSuit));
    EXPECT_EQ(play.GetCurrentPlaySeat(), S::North);
    play.UnplayLastCard();  // two plays
    EXPECT_EQ(play.GetPlaysCurrentRound(), 1);
    EXPECT_TRUE(play.GetHandPointer(S::West)->ContainsUnplayedCard(C(C::TenRank, C::DiamondsSuit)));
    play.UnplayLastCard();  // one play
    EXPECT_EQ(play.GetPlaysCurrentRound(), 0);
    EXPECT_EQ(play.GetCurrentRound(), 4);
    play.UnplayLastCard();  // a trick just completed
    EXPECT_EQ(play.GetCurrentRound(), 3);
    EXPECT_EQ(play.GetPlaysCurrentRound(), 3);
    EXPECT_TRUE(play.GetHandPointer(S::South)->ContainsUnplayedCard(C(C::SevenRank, C::SpadesSuit)));
    play.UnplayLastCard();  // three plays
    EXPECT_EQ(play.GetPlaysCurrentRound(), 2);
    EXPECT_TRUE(play.GetHandPointer(S::East)->ContainsUnplayedCard(C(C::FourRank, C::HeartsSuit)));
}

TEST(BridgeAIPlay, TheOpeningLeadTakenBackAndAFinishedPlay) {
    BridgeAIPlay play = NewPlay(kNorth, kEast, kSouth, kWest, B::NotrumpDenomination, S::West);
    const BridgeAIPlay fresh = play;
    play.PlayCard(C(C::JackRank, C::SpadesSuit));
    EXPECT_FALSE(play == fresh);
    play.UnplayLastCard();
    EXPECT_EQ(play.GetStatus(), BridgeAIPlay::INITIALIZED);
    EXPECT_EQ(play.GetHandPointer(S::West)->CountUnplayedCards(), 13);
    // Taking back the only card must restore the whole state, not just the hand: the play compares
    // equal to the copy made before the lead.
    EXPECT_TRUE(play == fresh);
    play.UnplayLastCard();  // nothing played: reported, nothing changes
    EXPECT_EQ(play.GetStatus(), BridgeAIPlay::INITIALIZED);

    // Play every trick out with the first legal card.
    while (!play.IsPlayFinished()) {
        const BridgeAIHand& hand = *play.GetHandPointer(play.GetCurrentPlaySeat());
        // Unplayed cards are numbered from 1. The break is needed because PlayCard changes both
        // this hand and the seat to play, so going on would offer cards from the wrong seat.
        for (int i = 1; i <= hand.CountUnplayedCards(); i++) {
            const C card = hand.GetUnplayedCard(i);
            if (play.IsCardPlayLegal(card)) {
                play.PlayCard(card);
                break;
            }
        }
    }
    int total = 0;
    for (int i = 0; i < 4; i++) total += play.CountTricksWon(S::FromIndex(i));
    EXPECT_EQ(total, 13);
    // The last card leaves no current trick behind, so taking it back has to reopen trick 13 with
    // three cards in it and turn the finished play into a running one.
    play.UnplayLastCard();
    EXPECT_EQ(play.GetStatus(), BridgeAIPlay::PLAYING);
    EXPECT_EQ(play.GetCurrentRound(), 13);
    EXPECT_EQ(play.GetPlaysCurrentRound(), 3);

    BridgeAIHand twelve = AIHandOf(kNorth);
    twelve.RemoveCard(C(C::AceRank, C::SpadesSuit));
    BridgeAIPlay partial = NewPlay(kNorth, kEast, kSouth, kWest, B::NotrumpDenomination, S::West);
    // Replacing one hand by a 12-card one sends a play that was ready back to INITIALIZING, so
    // readiness follows the hands as they are now.
    partial.SetHand(S::North, twelve);
    EXPECT_EQ(partial.GetStatus(), BridgeAIPlay::INITIALIZING);
    EXPECT_FALSE(partial.IsInitialized());
}

TEST(BridgeAIDealAndScore, HandsComeBackSortedAndSidesAreChecked) {
    const BridgeAIHand north = AIHandOf(kNorth), east = AIHandOf(kEast), south = AIHandOf(kSouth),
                       west = AIHandOf(kWest);
    // The hands are passed starting with South, each paired with the seat pointer at the same
    // index. Reading North back therefore shows that the deal goes by seat and not by position in
    // the array.
    const BridgeAIHand* hands[4] = {&south, &west, &north, &east};
    const S seats[4] = {S::South, S::West, S::North, S::East};
    const S* seatPointers[4] = {&seats[0], &seats[1], &seats[2], &seats[3]};
    const BridgeAIDeal deal(hands, seatPointers);
    const BridgeAIHand got = deal.GetHand(S::North);
    EXPECT_TRUE(got == north);
    EXPECT_TRUE(got.m_bcCards[0] == C(C::AceRank, C::SpadesSuit));
    EXPECT_TRUE(got.m_bcCards[1] == C(C::FiveRank, C::SpadesSuit));
    // The returned hand runs from spades to clubs and from high to low within a suit, so North's
    // lowest club comes last, at index 12.
    EXPECT_TRUE(got.m_bcCards[12] == C(C::FiveRank, C::ClubsSuit));

    BridgeAIScore score;
    EXPECT_FALSE(score.IsVulnerable(BridgeAISide::NorthSouth));
    score.SetVulnerable(BridgeAISide::EastWest, true);
    score.SetPartScore(BridgeAISide::NorthSouth, 40);
    EXPECT_TRUE(score.IsVulnerable(BridgeAISide::EastWest));
    EXPECT_EQ(score.GetPartScore(BridgeAISide::NorthSouth), 40);
    // A side outside the two real ones must not keep a part score: after setting 70 it still reads
    // as 0.
    score.SetPartScore(BridgeAISide(5), 70);
    EXPECT_EQ(score.GetPartScore(BridgeAISide(5)), 0);
}

}  // namespace bridgeaiauctionplay_tests
