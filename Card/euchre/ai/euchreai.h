// The Euchre computer player: the first-round order-up, the second-round suit (with the stuck
// dealer's forced choice), the dealer's discard and the card to lead or play. Each decision
// reads only its seat's view; between decisions it keeps, per seat, what that seat worked out
// this hand (the voids it deduced, a declarer's intent to lead trump again).
#pragma once

#include <cstdint>

#include "Card/euchre/euchreseatview.h"

// Where each field lies in the computer player's checkpoint area (EuchreAI::kStateSize bytes);
// bytes 40 to 43 are the game's.
namespace euchreai_state {
constexpr int kDeducedVoids = 0;  // a bit per deciding seat, player and suit: 8 bytes
constexpr int kTrump = 32;
constexpr int kLeadSuit = 36;
constexpr int kDealerBonus = 52;
constexpr int kDrawTrumpAgain = 56;
constexpr int kTrumpLed = 57;
constexpr int kSkill = 60;
constexpr int kSecondToPlay = 72;
constexpr int kThirdToPlay = 76;
constexpr int kFourthToPlay = 80;
constexpr int kTopTrumps = 84;
constexpr int kUnplayed = 112;
constexpr int kHoldingValue = 224;
constexpr int kNextSuit = 732;
constexpr int kTrumpCount = 736;
constexpr int kUnseenTrumps = 740;
constexpr int kUnseen = 744;
constexpr int kListLength = 7;
}  // namespace euchreai_state

class EuchreAI {
public:
    static constexpr int kPass = 255;

    EuchreAI();
    // Coin flips come from a stream of this object's own, seeded here, instead of the
    // application's generator (tests); 0 goes back to the application's.
    void SetFlipSeed(int32_t seed) { m_nFlipStream = seed; }
    // A new hand: every seat forgets what it worked out.
    void Reset();

    // 4 order up, a suit 0..3 in the second round, or kPass; alone is written every time.
    int ChooseBid(const EuchreSeatView& view, bool* alone);
    // The index in the dealer's six cards of the card to discard.
    int ChooseDiscard(const EuchreSeatView& view);
    // The card to lead or play (one of the view's hand).
    uint8_t ChoosePlay(const EuchreSeatView& view);

    // What the last bid decision rated the hand.
    int GetLastBidStrength() const { return m_nLastBidStrength; }
    // The voids the seat worked out; with the shown ones, what it uses.
    bool HasDeducedVoid(int seat, int player, int suit) const { return m_abDeducedVoid[seat][player][suit]; }
    // Decisions that found no rule and fell back on a legal card (none expected).
    int GetFallbackCount() const { return m_nFallbacks; }

    // The knowledge kept between decisions, written into (and read from) a checkpoint's
    // computer-player area of kStateSize bytes. Its references to players, cards and hands are
    // written as 0: the game keeps them as seats and cards beside the area.
    static constexpr int kStateSize = 760;
    void WriteState(uint8_t* area) const;
    void ReadState(const uint8_t* area);
    uint8_t GetWinningCard() const { return m_pWinningCard; }
    void SetWinningCard(uint8_t card) { m_pWinningCard = card; }

    // Parts of a decision, open to tests.
    int RateTrumpHolding(int suit, int upRank, bool promote);
    // The value of a trump holding by its mask (0..126), as every computer player rates it.
    static int GetHoldingValue(int mask);
    int ChooseForcedTrump(int turnedDownSuit) const;

private:
    struct Held {
        uint8_t card = 0;
        explicit operator bool() const { return card != 0; }
    };

    void Begin(const EuchreSeatView& view);
    bool Flip();
    int RateSideSuits(int trump, int turnedRank) const;
    int RateSideSuit(int suit, int trump, int turnedRank) const;
    int RateUpCard(int rank) const;
    int CountTrumpsFor(int trump) const;

    // The knowledge of a play decision.
    void BuildKnowledge();
    bool IsPlayed(uint8_t card) const { return card < 64 && (m_nPlayedMask >> card & 1) != 0; }
    bool Holds(uint8_t card) const { return card < 64 && (m_nHandMask >> card & 1) != 0; }
    int Effective(uint8_t card) const { return EuchreEffectiveSuit(card, m_nTrump); }
    int Rank(uint8_t card) const { return EuchreTrickRank(card, m_nTrump); }
    bool IsVoid(int player, int suit) const;
    void MarkVoid(int player, int suit);
    int Partner() const { return EuchrePartnerSeat(m_v->seat); }
    int LeftOpponent() const { return EuchreNextSeat(m_v->seat); }
    int RightOpponent() const { return EuchrePartnerSeat(LeftOpponent()); }
    bool IsDeclarer(int seat) const { return seat == m_v->declarer; }
    bool OurSideMade() const { return IsDeclarer(m_v->seat) || IsDeclarer(Partner()); }
    int SideTricks() const { return m_v->tricksWon[m_v->seat] + m_v->tricksWon[Partner()]; }
    bool FirstRound() const { return m_v->bidRound == 1; }
    bool UpCardUnplayed() const { return !m_v->upCardPlayed; }
    // The card of an entry of a suit's unplayed list.
    uint8_t EntryCard(int suit, int rank) const;
    // Held(k, suit).
    uint8_t HeldAt(int k, int suit) const;
    int UnplayedCount(int suit) const;
    int CountInSuit(int suit) const;

    uint8_t GetHighestOfSuit(int suit, uint8_t except = 0) const;
    uint8_t GetLowestOfSuit(int suit) const;
    uint8_t GetHighestSideCard();
    uint8_t GetLowestSideCard();
    uint8_t GetLowestSideSingleton();
    uint8_t GetSideSingleton(bool bossOnly);
    uint8_t GetCheapestWinner(int suit, int rank) const;
    int CountHigherUnplayed(uint8_t card) const;
    uint8_t GetBossCard(uint8_t except);
    uint8_t GetBossSideLead() const;
    uint8_t GetSecondBestLead(int mode);
    uint8_t GetLedSuitHighCard();
    uint8_t GetUnledSuitLead();
    uint8_t GetPartnerSuitLead();
    bool CanBeatWinner() const;
    bool AreTrumpsAllTop() const;
    bool IsOvertakeWorthwhile() const;
    bool IsWinnerSafe(uint8_t card) const;
    bool OthersHoldTrumpAboveUpCard() const;
    bool SuitLed(int suit) const { return m_v->suitLeader[suit] >= 0; }

    uint8_t ChooseLead();
    uint8_t ChooseLeadWithoutTrump();
    uint8_t ChooseFollow();
    uint8_t ChooseWhenVoid();
    uint8_t ChooseThrowOff();
    uint8_t Legal(uint8_t card);

    int32_t m_nFlipStream = 0;
    int m_anHoldingValue[127] = {};
    // Per deciding seat.
    bool m_abDrawTrumpAgain[EUCHRE_NUM_PLAYERS] = {};
    bool m_abDeducedVoid[EUCHRE_NUM_PLAYERS][EUCHRE_NUM_PLAYERS][4] = {};
    int m_nFallbacks = 0;
    int m_nLastBidStrength = -1;

    // The decision in progress.
    const EuchreSeatView* m_v = nullptr;
    int m_nTrump = -1;
    int m_nNextSuit = -1;
    int m_nSkill = 2;
    int m_nDealerBonus = 0;
    int m_nTrumpCount = 0;
    int m_nUnseenTrumps = 0;
    int m_anUnseen[4] = {};
    // Unplayed ranks of each suit, highest first, 0-ended; for trump 16 and 15 are the bowers.
    int m_anUnplayed[4][8] = {};
    int m_nLeadSuit = -1;
    // Facts of the decision's view, set once by Begin: a bit per packed card held, a bit per
    // packed card played (the finished tricks, the trick on the table and, in the first round,
    // the dealer's own discard), and the cards held of each suit as trump makes them.
    uint64_t m_nHandMask = 0;
    uint64_t m_nPlayedMask = 0;
    int m_anSuitCount[4] = {};
    uint8_t m_pWinningCard = 0;
    bool m_bTrumpLed = false;
    bool m_bSecondToPlay = false;
    bool m_bThirdToPlay = false;
    bool m_bFourthToPlay = false;
};
