// The Skat computer player: hand evaluation, the bid, hand or pick-up, the contract and its
// announcement, resigning, the skat discard, Kontra and Re, and the card to play. Every
// decision works on a copy of the seat's own cards and reads the rules state only for what the
// seat may know; it never writes to the state.
#pragma once

#include "Card/skat/skatplayer.h"
#include "shell/card/cardcode.h"

constexpr int SKAT_AI_SLOTS = 12;

class SkatAI : public SkatPlayer {
public:
    SkatAI() = default;

    // SkatPlayer.
    int GetBid(const SkatState& s, int seat, int skill) override;
    bool WantsRamschGrandBid(const SkatState& s, int seat) override;
    bool WantsHandGame(const SkatState& s, int seat) override;
    void ChooseSkatDiscards(const SkatState& s, int seat, CardCode* first, CardCode* second) override;
    int ChooseContract(const SkatState& s, int seat) override;
    int ChooseAnnouncement(const SkatState& s, int seat) override;
    bool WantsToResign(const SkatState& s, int seat) override;
    bool WantsKontra(const SkatState& s, int seat, int skill) override;
    bool WantsRe(const SkatState& s, int seat, int skill) override;
    CardCode ChooseCard(const SkatState& s, int seat, int skill) override;

    // The evaluation of the served seat's cards (Serve first); public for the tests.
    void Serve(const SkatState& s, int seat, int skill);
    // The evaluation of these cards instead of the seat's (the discard's probe).
    void ServeCards(const CardCode* cards, int count);
    float GetJackScore() const;
    float GetHandStrength() const;
    float GetSideSuitTricks(int trumpSuit) const;
    float GetSuitGameStrength(int suit) const;
    float GetShortSuitBonus() const;
    bool IsHandTooStrongForRamsch() const;
    bool IsSuitLongEnough(int suit) const;
    bool IsSuitGamePlayable(int suit) const;
    bool IsSuitHandGame(int suit) const;
    bool IsSuitSchneiderWorthy(int suit) const;
    bool IsSuitSchwarzWorthy(int suit) const;
    bool IsGrandPlayable() const;
    bool IsGrandHandGame() const;
    bool IsGrandSchneiderWorthy() const;
    bool IsGrandSchwarzWorthy() const;
    bool IsGrandOpenWorthy() const;
    int CountNullLosersInSuit(int suit) const;
    int CountNullLosers() const;
    bool IsNullHandWorthy() const;
    int GetHighestBiddableValue(int* contract) const;
    int ChooseContractType() const;
    int GetPossibleWinningGame() const;
    float GetDefenderTrumpStrength() const;
    int GetNullDefenceScore() const;
    bool IsSuitRiskyInRamsch(int suit) const;
    bool IsOpenSideSuitBeatable(const SkatState& s, int declarer, int trump) const;
    bool CanBeatNullOuvert(const SkatState& s, int declarer) const;
    // Trick knowledge: cards neither played nor in a skat the seat knows (its own included).
    int CountLeftInSuit(int suit, bool withJack) const;
    int HowManyJacksLeft() const;
    bool IsSuitSafeToLead(int suit) const;
    // Defender only.
    bool IsSuitSafeFromRuff(int suit) const;
    bool IsCardSafeToSmear(CardCode card) const;

    // Card pickers: a card of the served seat's hand, or EMPTY_CARD.
    CardCode GetLowestCountingTrump() const;
    CardCode GetTheLowestCard() const;
    CardCode GetTheLowestTrumpThatStillWins() const;
    CardCode GetHighestCountingUnsafeTrump() const;
    // Side card with most points, else the unsafe trump; a defender's smear: a safe ace or ten first.
    CardCode GetTheHighestCountingCard() const;
    CardCode GetTheHighestCountingUnsafeCard() const;

private:
    struct Candidate {
        int contract = 0;
        int value = 0;
    };
    int CountMySuit(int suit, bool withJack) const;
    int CountMyRank(int rank) const;
    bool Has(int rank, int suit) const;
    bool HasJack(int suit) const { return Has(JACK, suit); }
    int CountJacks() const { return CountMyRank(JACK); }
    bool AmILeader() const;
    bool IsCurrentTrump(int suit) const;
    int SuitTrumps(int suit) const;
    bool HasSuitWithRanks(int r1, int r2, int r3, int notR4, int notR5) const;
    bool HasBareCard(int rank1, int rank2) const;
    int CountAcesJacksAndLead() const { return CountMyRank(ACEHIGH) + CountJacks() + (AmILeader() ? 1 : 0); }
    int NextHigherNull(int suit, int rank) const;
    int GetExtras(int contract) const;
    int GetGameValue(int contract, int extras, bool withSkat) const;
    int GetSuitGameValue(int suit) const;
    int GetGrandGameValue() const;
    int GetNullGameValue() const;
    bool IsRamschOn() const;
    int Thresholds(float* strength, float* suit, bool requireNoBid) const;
    bool DiscardKeepsAGame(int first, int second);
    void PickDiscards(int planned, int* first, int* second);
    bool WantsToPassRamschSkat() const;

    // Card play.
    CardCode PlayRamsch(const CardCode* legal, int count) const;
    CardCode PlayNull(const CardCode* legal, int count) const;
    CardCode PlayDeclarer(const CardCode* legal, int count) const;
    CardCode PlayDefender(const CardCode* legal, int count) const;
    CardCode LeadAgainstOpenGrand() const;
    int Strength(CardCode card) const;
    int CardsInTrick() const;
    int TrickWinnerSoFar() const;
    int TrickPointsSoFar() const;
    int CountTrumpsOut() const;
    bool IsHighestOutstanding(CardCode card) const;
    bool IsOut(CardCode card) const;
    bool IsPlayedCard(CardCode card) const;
    bool IsMine(CardCode card) const;
    bool IsMyTrump(CardCode card) const;
    int TrumpSuitOf() const;
    bool OthersMayHoldTrumps() const;
    bool IHoldHighestTrump() const;
    int TrumpOrder(CardCode* order) const;
    bool IHaveLowestCardInThisSuit(int suit) const;
    bool KnowsSkat() const;
    bool IsLeft(CardCode card) const;
    bool IsOtherOutOfSuit(int seat, int suit, bool withJack) const;

    const SkatState* m_pState = nullptr;
    int m_nSeat = 0;
    int m_nSkill = 2;
    CardCode m_hand[SKAT_AI_SLOTS] = {};
    int m_priority[SKAT_AI_SLOTS] = {};
};
