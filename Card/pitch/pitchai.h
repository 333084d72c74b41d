// The Pitch computer player: bids from estimates of winning High, Low, Jack and Game in each
// suit, weighed by skill; plays by role (the bidder or a defender, leading or following) to
// protect and capture the point cards; and picks the characters' remarks. Lower skills forget
// what was played and sometimes play at random. It decides from one seat's view and draws from
// the application's seeded generator.
#pragma once

#include "Card/pitch/pitchplayer.h"
#include "Card/pitch/pitchseatview.h"
#include "Card/pitch/pitchstate.h"
#include "shell/card/cardset.h"

// The reasoning, in a plain class without virtual members. PitchAI below hands the flow's
// questions to it.
class PitchAICore {
public:
    explicit PitchAICore(const PitchState& state) : m_state(state) {}
    PitchAICore(const PitchAICore&) = delete;
    PitchAICore& operator=(const PitchAICore&) = delete;

    void Init() {}

    // The player's decisions for the seat.
    int ChooseBid(int seat, int skill);
    CardCode ChooseCard(int seat, int skill);
    bool ChooseLine(int event, LineRequest& line, bool& smudgeRemarkMade);

    // The decisions from a seat's view.
    int ChooseBid(const PitchSeatView& view, int skill);
    CardCode ChooseCard(const PitchSeatView& view, int skill);
    // Cards chosen by the fallback (the first legal card) after the decision gave none legal.
    int GetFallbackCount() const { return m_nFallbacks; }
    // The suit the seat's last bid estimate favoured, 0 none.
    int GetIntendedTrump(int seat) const;
    // The skill a decision for the seat is made at: computer defenders of a computer bidder
    // play as experts.
    bool ShouldPlayExpert(const PitchSeatView& view) const;

    // Counting primitives.
    static double Factorial(int n);
    static double FactorialReal(double x);
    static double Permutations(int n, int k);
    static double Combinations(int n, int a, int b);
    static double Multinomial(int n, int a, int b, int d);

    // The estimates, for the seat set up last.
    double NoneHeldChance(int count, int suit) const;
    double NoneHeldByLaterSeatsChance(int count, int suit) const;
    double TopCardChance(CardCode card) const;
    double BottomCardChance(CardCode card) const;
    double LowGuardChance(CardCode card) const;
    double LowCaptureChance(CardCode card) const;
    double JackSafetyChance(int suit) const;
    double SuitTricksEstimate(int suit, int count) const;
    // The totals of the four suits: the intended trump is the best, whose total is returned.
    // Draws nothing, so a fresh estimate after a restore names the same suit.
    double EstimateSuits();
    // The bid and the intended trump; the best suit's total in `total` when given.
    int EstimateBid(double* total = nullptr);

private:
    void SetUp(const PitchSeatView& view, int skill);
    bool IsBeginner() const { return m_nSkill == 1; }
    bool IsIntermediate() const { return m_nSkill == 2; }
    bool IsExpert() const { return m_nSkill == 3; }
    bool CoinFlip() const;

    // My hand; its cards and size are read once a decision, at set-up.
    const CardCode* Hand() const { return m_pView->GetHand(); }
    int HandSize() const { return m_nHandSize; }
    int CountMyCardsInRange(int suit, int low, int high) const;
    int CountMyCards(int suit) const;
    int CountMyTrumps() const { return m_nTrump == 0 ? 0 : CountMyCards(m_nTrump); }
    bool HoldsCard(int rank, int suit) const;
    CardCode GetNthHighestCardOfSuit(int suit, int n) const;
    CardCode GetNthLowestCardOfSuit(int suit, int n) const;
    CardCode GetHighestCardOfSuit(int suit) const { return GetNthHighestCardOfSuit(suit, 1); }
    CardCode GetLowestCardOfSuit(int suit) const { return GetNthLowestCardOfSuit(suit, 1); }
    CardCode Trump(int rank) const;
    CardCode LowTrump(int n) const { return GetNthLowestCardOfSuit(m_nTrump, n); }
    CardCode HighTrump(int n) const { return GetNthHighestCardOfSuit(m_nTrump, n); }
    int GetSuitGamePoints(int suit) const;
    int CountMyOtherCardsInRange(int low, int high) const;
    bool SuitHeadedBelow(int rank) const;
    int CountSuitsHeadedBy(int rank) const;

    // What has been played, and memory with noise. Taken and played read the sets made at
    // set-up.
    bool Taken(CardCode card) const;
    bool Played(CardCode card) const;
    int CountTrumpsTakenInRange(int low) const;
    bool BelievesVoid(int seat, int suit) const;
    bool BelievesVoidInTrump(int seat) const { return BelievesVoid(seat, m_nTrump); }
    bool AllOthersBelievedVoid() const;
    bool RemembersLowerCardPlayed(CardCode card) const;
    bool IsThreat(int seat) const;
    bool IsFarBehind(int seat) const;
    bool IsFarAhead(int seat) const;

    // Card play.
    CardCode PickCard();
    int GetWinnerIfPlayed(CardCode card) const;
    bool WouldWin(CardCode card) const { return card != EMPTY_CARD && GetWinnerIfPlayed(card) == m_nSeat; }
    int GetTrickPosition() const;
    int EstimateTrickPoints() const;
    int CountLegalCards(CardCode legal[PITCH_HAND_SIZE]) const;
    CardCode ChooseRandomLegalCard() const;
    CardCode ChooseHighLead() const;
    CardCode ChooseLowLead() const;
    CardCode ChooseBidderLead();
    CardCode ChooseDefenderLead() const;
    CardCode ChooseFollow() const;
    CardCode ChooseFollowWithTrumps(int led, int position) const;
    CardCode ChooseFollowHigh(int led, int position) const;
    CardCode ChooseFollowOrDiscard() const;
    CardCode ChooseDiscard() const;
    // The jack of trump as the bidder's only-trumps lead allows it.
    bool MayLeadTrumpJack() const;

    const PitchState& m_state;
    const PitchSeatView* m_pView = nullptr;
    int m_nSeat = 0;
    int m_nSkill = 2;
    int m_nTrump = 0;
    int m_anIntendedTrump[PITCH_NUM_PLAYERS] = {};
    int m_nFallbacks = 0;
    CardSet m_hand;
    int m_nHandSize = 0;
    CardSet m_taken;   // every taken pile
    CardSet m_played;  // the taken piles and the trick on the table
    // The legal cards of the decision, worked out at its first asking; -1 before.
    mutable int m_nLegalCount = -1;
    mutable CardCode m_aLegal[PITCH_HAND_SIZE] = {};
    // The trick's winner so far and its card, for GetWinnerIfPlayed: -2 not yet found, -1 no
    // card led.
    mutable int m_nTableWinner = -2;
    mutable int m_nTableLedSuit = 0;
    mutable CardCode m_wTableBest = EMPTY_CARD;
    // NoneHeldChance's counts by suit (0 for none), one bit a suit once known.
    mutable int m_nNoneHeldKnown = 0;
    mutable int m_anNoneHeldUnseen[5] = {};
    mutable int m_anNoneHeldHeld[5] = {};
};

// The Pitch computer player the flow asks: each decision passed on to the core.
class PitchAI : public PitchPlayer, public PitchAICore {
public:
    explicit PitchAI(const PitchState& state) : PitchAICore(state) {}

    using PitchAICore::ChooseBid;
    using PitchAICore::ChooseCard;
    int ChooseBid(int seat, int skill) override { return PitchAICore::ChooseBid(seat, skill); }
    CardCode ChooseCard(int seat, int skill) override { return PitchAICore::ChooseCard(seat, skill); }
    bool ChooseLine(int event, LineRequest& line, bool& smudgeRemarkMade) override {
        return PitchAICore::ChooseLine(event, line, smudgeRemarkMade);
    }
};
