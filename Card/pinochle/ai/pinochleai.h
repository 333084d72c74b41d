// The Pinochle computer player of all five variations: the bid and trump, the meld finder, and
// the card to play. It reads the table only as its seat sees it: its own hand, the cards
// played, the melds shown, the turned-up card, and what the plays have shown of each hand
// (voids, the highest card held); the counts "in all hands" are the pack less what has left
// the hands. Between calls it keeps nothing but scratch values.
#pragma once

#include <cstdint>

#include "Card/pinochle/pinochlegame.h"

class Random;

// A draw below the limit; context is the draw's own.
using PinochleDraw = int (*)(void* context, int limit);

// A plain class without virtual members.
class PinochleAI {
public:
    // The random suit orders and the bid's coin are draws of this generator, or of the draw
    // given with SetDraw.
    explicit PinochleAI(Random* random) { SetRandom(random); }
    void SetRandom(Random* random);
    void SetDraw(PinochleDraw draw, void* context) {
        m_pfnDraw = draw;
        m_pDrawContext = context;
    }

    // The auction: the bid, 0 to pass; the hand's value with its best trump in trumpChoice.
    int ChooseBid(PinochleGame& game, int player);
    int EstimateBid(PinochleGame& game, int player);
    // The whole meld of a player; its points.
    int CountMeld(PinochleGame& game, int player);
    // The next meld the hand (a human's: his picked cards) allows, recorded; its points, 0 for none.
    int FindNextMeld(PinochleGame& game, int player);
    // The card to play.
    PinochleCard* ChooseCard(PinochleGame& game, int player);
    int CountCardsPlayed(const PinochleGame& game) const;

    // Knowledge, from what the seat has seen (public for the tests).
    bool IsLikelyVoid(int p, int suit) const;
    int HighestPossible(int p, int suit) const;
    int HighestOutstanding(int suit) const;
    int CountSuitInAllHands(int suit) const;
    int CountOfPowerInAllHands(int power, int suit) const { return m_inHands[suit][power]; }
    int CountMeldedOfSuit(int p, int suit) const;
    int CountMeldedOfPower(int power, int suit, int p) const { return m_shown[p][suit][power]; }
    int CountHidden(int p) const { return m_hidden[p]; }
    int CountInHandOfPower(int power, int suit) const { return m_mine[suit][power]; }
    bool OpponentsOutOf(int suit) const;
    bool BothOpponentsMayHold(int suit) const;
    bool IsSafeFromNextPlayer(int suit) const;
    bool IsSafeToLead(int suit) const;
    bool IsBoss(const PinochleCard* card) const;
    // Whether a card (by suit and power) beats the led card.
    static bool Beats(int suit, int power, int ledSuit, int ledPower, int trump);
    // The bid for a hand worth `estimate` (with the variation's allowance added) against the
    // high bid, by what the neighbours have done.
    struct BidSeats {
        bool opponentBidding = false;
        bool opponentsPassed = false;
        bool partnerBidding = false;
        int partnerScore = 0;
        int nextScore = 0;
    };
    int DecideBid(int type, int estimate, int highBid, const BidSeats& seats) const;
    // Takes in the table as the seat sees it; every decision starts here.
    void Observe(const PinochleGame& game, int me);

    // The rows of suit orders.
    static const int kSuitOrders[24][4];

private:
    // Two-hand: how many of the card (by power) the seat cannot see: the opponent's unmelded
    // cards and the stock.
    int Unseen(int power, int suit) const;
    int CountMine(int suit) const;

    // Pickers over the hand under decision.
    PinochleCard* PlayHighOrLow(int suit, int which) const;
    PinochleCard* LowestNonTrump() const;
    PinochleCard* MinimalCardAbove(int suit, int power) const;
    PinochleCard* MinimalCounterAbove(int suit, int power) const;
    PinochleCard* HighestNonCounter(int suit) const;
    PinochleCard* LowestUnkept(int suit) const;
    PinochleCard* LowestUnkeptNonTrump() const;
    PinochleCard* LowestUnkeptOfLongestSuit() const;
    PinochleCard* MinimalUnkeptAbove(int suit, int power) const;
    PinochleCard* Lowest(int suit = 0) const { return PlayHighOrLow(suit, 1); }
    PinochleCard* Highest(int suit = 0) const { return PlayHighOrLow(suit, 0); }
    const int* RandomSuitOrder() const;
    void CountSuits(const PinochleGame& game);
    bool Holds(int suit) const { return CountMine(suit) > 0; }

    // Meld.
    int MeldStep(PinochlePlayer& player, int type, int suit, bool repeat, int groupShare);

    // The four-player games.
    PinochleCard* LeadBossAce() const;
    PinochleCard* FollowCheapest() const;
    PinochleCard* BeginnerThird() const;
    PinochleCard* BeginnerLast() const;
    PinochleCard* TeamExpertLead() const;
    PinochleCard* TeamExpertSecond() const;
    PinochleCard* TeamExpertThird() const;
    PinochleCard* TeamIntermediateThird() const;
    PinochleCard* TeamLast() const;
    PinochleCard* FourHandExpertLead() const;
    PinochleCard* FourHandExpertSecond() const;
    PinochleCard* FourHandExpertThird() const;
    PinochleCard* FourHandIntermediateLate() const;
    bool PartnerWillWin(int suit) const;

    // Two-handed play.
    PinochleCard* ChooseTwoHandCard(PinochleGame& game, int player, int position);
    int MarkMeldKeepers(PinochlePlayer& player);
    void MarkFutureKeepers(PinochlePlayer& player);
    bool CardCounts(int rank, int suit, int meldClass) const;
    bool PinochleStillPossible() const;
    bool RunStillPossible() const;
    bool AroundStillPossible(int rank) const;
    bool MarriageStillPossible(int suit) const;
    void ClearKeepers() const;
    PinochleCard* TwoHandIntermediateLead(PinochlePlayer& player);
    PinochleCard* TwoHandIntermediateFollow(PinochlePlayer& player);
    PinochleCard* TwoHandExpertLead(PinochlePlayer& player);
    PinochleCard* TwoHandExpertFollow(PinochlePlayer& player);
    PinochleCard* TwoHandExpertEndLead() const;
    PinochleCard* TwoHandEndFollow() const;
    bool IsSureWinner(int suit, int power) const;
    bool OpponentHoldsBetter(int suit) const;
    PinochleCard* LowestLosingLead() const;
    PinochleCard* TwoCardEndgame() const;
    int OpponentHighest(int suit) const;
    int OpponentCount(int suit) const;

    // The card the rules chose, or the nearest legal one when the rules' card may not be played.
    PinochleCard* MakeLegal(PinochleCard* card) const;

    int Draw(int limit) const { return m_pfnDraw && limit > 0 ? m_pfnDraw(m_pDrawContext, limit) : 0; }

    PinochleDraw m_pfnDraw = nullptr;
    void* m_pDrawContext = nullptr;
    // The decision's table.
    const PinochleGame* m_pGame = nullptr;
    PinochleHand* hand = nullptr;
    int m_nMe = 0;
    int skill = 2;
    int ledSuit = 0;
    int ledSuitCount = 0;
    int trumpCount = 0;
    int trump = 0;
    int suitCount[5] = {};
    // By suit and power (1 nine .. 6 ace): copies in all hands, in mine, shown by each player.
    int8_t m_inHands[5][7] = {};
    int8_t m_mine[5][7] = {};
    int8_t m_shown[4][5][7] = {};
    int8_t m_hidden[4] = {};
    // m_inHands's start, the pack's cards counted, and the pack and card set-up count it holds for.
    int8_t m_pack[5][7] = {};
    const PinochleDeck* m_pPackCounted = nullptr;
    int m_nPackSize = -1;
    uint32_t m_nPackSetups = 0;
};

// The power of a rank (nine 1 .. ace 6) and back.
int PinochleRankPower(int rank);
int PinochlePowerRank(int power);
