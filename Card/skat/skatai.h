// The Skat computer player: hand evaluation, the bid, hand or pick-up, the contract and its
// announcement, resigning, the skat discard, Kontra and Re, and the card to play. Every
// decision works on a copy of the seat's own cards and reads the rules state only for what the
// seat may know; it never writes to the state.
#pragma once

#include <bit>

#include "Card/skat/skatplayer.h"
#include "shell/card/cardcode.h"

constexpr int SKAT_AI_SLOTS = 12;

// The bits set in a card set, counted in registers: std::popcount calls a library routine on
// processors it may not assume to count bits.
constexpr int SkatBitCount(uint32_t bits) {
    bits = bits - ((bits >> 1) & 0x55555555u);
    bits = (bits & 0x33333333u) + ((bits >> 2) & 0x33333333u);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0Fu;
    return static_cast<int>((bits * 0x01010101u) >> 24);
}
static_assert(SkatBitCount(0) == 0 && SkatBitCount(0xFFFFFFFFu) == 32 && SkatBitCount(0x80010101u) == 4);

// The computer player's decisions and evaluations, in a plain class without virtual members;
// SkatAI puts it behind SkatPlayer.
class SkatAICore {
public:
    SkatAICore() = default;

    // The decisions of SkatPlayer.
    int GetBid(const SkatState& s, int seat, int skill);
    bool WantsRamschGrandBid(const SkatState& s, int seat);
    bool WantsHandGame(const SkatState& s, int seat);
    void ChooseSkatDiscards(const SkatState& s, int seat, CardCode* first, CardCode* second);
    int ChooseContract(const SkatState& s, int seat);
    int ChooseAnnouncement(const SkatState& s, int seat);
    bool WantsToResign(const SkatState& s, int seat);
    bool WantsKontra(const SkatState& s, int seat, int skill);
    bool WantsRe(const SkatState& s, int seat, int skill);
    CardCode ChooseCard(const SkatState& s, int seat, int skill);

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
    // The discard priority the last ChooseSkatDiscards gave the card; 0 when not held.
    int GetDiscardPriority(CardCode card) const;
    int GetPossibleWinningGame() const;
    float GetDefenderTrumpStrength() const;
    int GetNullDefenceScore() const;
    bool IsSuitRiskyInRamsch(int suit) const;
    bool IsOpenSideSuitBeatable(const SkatState& s, int declarer, int trump) const;
    bool CanBeatNullOuvert(const SkatState& s, int declarer) const;
    // Trick knowledge: cards neither played nor in a skat the seat knows (its own included).
    int CountLeftInSuit(int suit, bool withJack) const;
    int HowManyJacksLeft() const;
    int HowManyTrumpDoIHave() const;
    int HowManyTrumpLeft() const;
    // The highest (lowest) rank of a suit still in play, the current trick's cards included.
    int GetHighestUnplayedRank(int suit) const;
    int GetLowestUnplayedRank(int suit) const;
    int GetHighestUnplayedJackSuit() const;
    int CountUnplayedBelow(int suit, int rank) const;
    int GetTopOfLowSequence(int suit) const;
    bool IsSuitSafeToLead(int suit) const;
    bool CanOthersFollowSuit(int suit, bool withJack) const;
    bool OthersMayHoldTrumps() const;
    bool AmIShortOfTrumps() const;
    bool IHaveHighestCardInThisSuit(int suit) const;
    // Defender only.
    bool IsSuitSafeFromRuff(int suit) const;
    bool IsCardSafeToSmear(CardCode card) const;
    bool CanPartnerRuff(int suit) const;
    bool HaveIMoreThanHalfTheTrumpsLeft() const;
    bool IsDeclarerOutOfSuit(int suit, bool withJack) const;
    bool IsPartnerOutOfSuit(int suit, bool withJack) const;

    // Card pickers: a card of the served seat's hand, or EMPTY_CARD; never one of another suit.
    int GetHighestRankInSuitInHand(int suit, bool nullOrder) const;
    int GetLowestRankInSuitInHand(int suit, bool nullOrder) const;
    int GetNextHigherRankInHand(int suit, int rank, bool nullOrder) const;
    int GetNextLowerRankInHand(int suit, int rank, bool nullOrder) const;
    int GetSecondLowestRankInHand(int suit, bool nullOrder) const;
    int GetThirdLowestRankInHand(int suit, bool nullOrder) const;
    int GetFourthLowestRankInHand(int suit, bool nullOrder) const;
    CardCode GetMyHighestCardInThisSuit(int suit, bool nullOrder) const;
    CardCode GetLowestCardInThisSuit(int suit, bool nullOrder) const;
    bool HaveICardBelow(int suit, int rank, bool nullOrder) const;
    CardCode GetMyCardJustBelow(int suit, int rank, bool nullOrder) const;
    bool CanIBeatRankInSuit(int suit, int rank) const;
    // limit 100: no upper limit.
    bool HasCardJustAbove(int suit, int rank, int limit) const;
    CardCode GetCardJustAbove(int suit, int rank, int limit) const;
    CardCode GetMyHighestCountingCardInThisSuitHigherThanThisRank(int suit, int rank) const;
    CardCode GetMyLowestCardAbove(int suit, int rank) const;
    CardCode GetTheHighestCountingCardInThisSuit(int suit, bool nullOrder) const;
    CardCode GetLowestCountingTrump() const;
    CardCode GetTheLowestCard(bool nullOrder = false) const;
    CardCode GetTheLowestTrumpThatStillWins() const;
    CardCode GetHighestCountingUnsafeTrump() const;
    bool DoIHaveHigherJack(int suit) const;
    bool DoIHaveLowerJack(int suit) const;
    // Suit 0: my lowest jack.
    CardCode GetTheLowestJackHigherThanThisSuit(int suit) const;
    CardCode GetTheHighestJackLowerThanThisSuit(int suit) const;
    // Side card with most points, else the unsafe trump; a defender's smear: a safe ace or ten first.
    CardCode GetTheHighestCountingCard(bool nullOrder = false) const;
    CardCode GetTheHighestCountingUnsafeCard() const;
    CardCode GetTheLowestSingleton() const;
    CardCode GetTheLowestSingletonOrLowestCard() const;
    CardCode GetDefenderLowNonMasterCard() const;
    bool HasLowSingleton() const;
    CardCode GetLowestNonTrumpSingletonBelowTen() const;
    // 100 when every suit is void; 0 when no suit qualifies.
    int GetMyLongestSuit() const;
    int GetMyShortestSuit() const;
    int GetMyShortestSuitWithManyLeft() const;

private:
    struct Candidate {
        int contract = 0;
        int value = 0;
    };
    // Everything the highest biddable value reads: a seat's auction asks again with the same.
    struct BidKey {
        const SkatState* state = nullptr;
        uint32_t hand = 0;
        uint32_t original = 0;  // the seat's cards as dealt
        int skill = 0;
        int liveTrump = 0;
        int stage = 0;
        int contract = 0;
        bool ramsch = false;
        bool noBid = false;
        bool leader = false;
        bool always = false;
        bool operator==(const BidKey&) const = default;
    };
    struct BidMemo {
        BidKey key;
        int value = 0;
        bool valid = false;
    };
    bool GetBidKey(BidKey* key) const;
    void NoteHand();
    // The card's bit, or -1 for a card outside the 32.
    static int CardBit(CardCode card);
    uint32_t SuitBits(int suit) const { return (m_handBits >> (8 * (suit - CLUBS))) & 0xFF; }
    static bool IsPackCard(int rank, int suit) {
        return rank >= SEVEN && rank <= ACEHIGH && suit >= CLUBS && suit <= SPADES;
    }
    int CountMySuit(int suit, bool withJack) const;
    int CountMyRank(int rank) const;
    // The bits hold every pack card of the slots; only another code needs the slots.
    bool Has(int rank, int suit) const {
        if (IsPackCard(rank, suit)) return (SuitBits(suit) >> (rank - SEVEN)) & 1;
        return !m_bPlainHand && HasOther(rank, suit);
    }
    bool HasOther(int rank, int suit) const;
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

    // Card play: the routing.
    CardCode FirstLegalCard() const;
    CardCode ChooseCardToPlay() const;
    CardCode ChooseLeadCard() const;
    CardCode ChooseMiddleHandCard() const;
    CardCode ChooseEndHandCard() const;
    // Positions, roles and the current trick.
    int LeaderSeat() const;
    int MiddleSeat() const;
    int EndSeat() const;
    bool IsThisASuitGame() const;
    int GetPartner() const;
    bool DoesSoloistPlaySecond() const;
    bool DoesSoloistPlayEnd() const;
    bool DidSoloistLead() const;
    int TrumpSuitOf() const;
    bool IsAnnounced() const;
    CardCode LeadCard() const;
    CardCode MiddleCard() const;
    int CardsInTrick() const;
    int SuitAsPlayed(CardCode card, bool trumpAsSuit) const;
    int GetRankOfLeadCard() const;
    int GetPointsOfLeadCard() const;
    int GetSuitOfLeadCard(bool trumpAsSuit) const;
    bool AmIEndHand() const;
    int GetRankOfMiddleCard() const;
    int GetPointsOfMiddleCard() const;
    int GetSuitOfMiddleCard(bool trumpAsSuit) const;
    bool IsLeadCardWinning() const;
    int GetHighestRankPlayed() const;
    int GetTablePoints() const;
    bool MiddlemanTrumpedLead() const;
    bool IsLeadCardHighest() const;
    // Cards out and who holds them.
    bool IsInPlay(CardCode card) const;
    bool IsPlayedCard(CardCode card) const;
    bool IsMine(CardCode card) const;
    bool KnowsSkat() const;
    bool IsKnownSkatCard(int rank, int suit) const;
    bool IsLeft(CardCode card) const;
    bool IAmVoidInSuit(int suit, bool withJack) const;
    bool IsOtherOutOfSuit(int seat, int suit, bool withJack) const;
    bool IsEndHandOutOfSuit(int suit) const;
    bool CanEndHandRuff(int suit) const;
    bool IHoldHighestTrump() const;
    bool IsMemberOfSuit(CardCode card, int suit, bool nullOrder) const;
    int OrderOf(int rank, bool nullOrder) const;
    CardCode MyHighestJack() const;
    CardCode MyLowestJack() const;
    CardCode FirstHeldThatBeats(const int* order, int suit, int rank) const;
    bool IsMyTrump(CardCode card) const;
    int TrumpOrder(CardCode* order) const;
    bool IsLowRankHeld(int suit) const;
    // The declarer in suit and grand games.
    bool IsMyLowestTrumpLow() const;
    int CountMyTopTrumps() const;
    bool ShouldDrawTrumps() const;
    bool IsSuitSafeToCash(int suit) const;
    CardCode GetSoloistLeadInSuitGame() const;
    CardCode GetSoloistLeadInGrandGame() const;
    CardCode GetSoloistLeadInAnnouncedGrandGame() const;
    CardCode GetSoloistPlaysMiddleInSuitGame() const;
    CardCode GetSoloistPlaysMiddleInGrandGame() const;
    CardCode GetSoloistPlaysEndInASuitGame() const;
    CardCode GetSoloistPlaysEndInGrandGame() const;
    // The defenders.
    CardCode GetDefenderLeadWhenSoloistPlaysSecondInSuitGame() const;
    CardCode GetDefenderLeadWhenSoloistPlaysEndInSuitGame() const;
    CardCode GetDefenderLeadWhenSoloistPlaysSecondInGrandGame() const;
    CardCode GetDefenderLeadWhenSoloistPlaysEndInGrandGame() const;
    CardCode GetDefenderLeadInGrandOuvertGame() const;
    bool AceWaits(int suit, int bound) const;
    CardCode GetDefenderPlaysMiddleAndPartnerLedInSuitGame() const;
    CardCode GetDefenderPlaysMiddleHandAndSoloistLedInSuitGame() const;
    CardCode GetDefenderPlaysMiddleAndSoloistLedInGrandGame() const;
    CardCode GetDefenderPlaysMiddleAndPartnerLedInGrandGame() const;
    CardCode GetDefenderPlaysEndAndSoloistLedInASuitGame() const;
    CardCode GetDefenderPlaysEndAndPartnerLedInASuitGame() const;
    CardCode GetDefenderPlaysEndAndSoloistLedInGrandGame() const;
    CardCode GetDefenderPlaysEndAndPartnerLedInGrandGame() const;
    // Null.
    bool DeclarerHolds(int rank, int suit) const;
    int CountDeclarerSuit(int suit, bool withJack) const;
    int GetDeclarerNthLowestNullRank(int suit, int k) const;
    bool IsUnseenNull(int rank, int suit) const;
    int CountUnseenInSuit(int suit) const;
    int GetNthLowestUnseenRank(int suit, int k) const;
    CardCode GetSoloistLeadInNullGame() const;
    CardCode GetDefenderLeadInNullGame() const;
    CardCode GetDefenderLeadInNullOuvertGame() const;
    CardCode GetSoloistNullDiscard() const;
    CardCode GetDefenderNullDiscard() const;
    CardCode NullDiscard() const;
    CardCode GetSoloistPlaysMiddleInNullGame() const;
    CardCode GetSoloistPlaysEndInNullGame() const;
    CardCode GetDefenderPlaysMiddleAndPartnerLedInNullGame() const;
    CardCode GetDefenderPlaysMiddleAndSoloistLedInNullGame() const;
    CardCode GetDefenderPlaysEndAndPartnerLedInNullGame() const;
    CardCode GetDefenderPlaysEndAndSoloistLedInNullGame() const;
    // Ramsch.
    bool IHaveLowestCardInThisSuit(int suit) const;
    int CountUnplayedCardsBetween(int suit, int low, int high) const;
    bool IsRamschSuitSafe(int suit) const;
    CardCode GetHighestCardLowerThanAllOpponents(int suit) const;
    bool HasOnePlayerTakenAllTricks() const;
    CardCode GetRamschExitCard() const;
    CardCode GetPlayerLeadInRamschGame() const;
    CardCode GetRamschMoonDefence() const;
    CardCode GetPlayerPlaysMiddleInRamschGame() const;
    CardCode GetPlayerPlaysEndInRamschGame() const;
    CardCode GetRamschDiscard() const;

    const SkatState* m_pState = nullptr;
    int m_nSeat = 0;
    int m_nSkill = 2;
    int m_nLiveTrump = -1;  // the contract's trump suit once it is declared, else -1
    bool m_bRamschOn = false;
    bool m_bKnowsSkat = false;
    CardCode m_knownSkat[2] = {};
    CardCode m_hand[SKAT_AI_SLOTS] = {};
    // The held cards as bits, suit s (CLUBS..SPADES) in byte s - 1 and rank r (SEVEN..ACEHIGH)
    // at bit r - SEVEN of it; they answer the hand queries while m_bPlainHand.
    uint32_t m_handBits = 0;
    bool m_bPlainHand = true;  // every card one of the 32, none twice
    // What the table has shown, as the same bits: the cards played, the current trick's among
    // them, and the current trick's alone.
    uint32_t m_playedBits = 0;
    uint32_t m_trickBits = 0;
    uint32_t m_leftBits = 0;  // neither played nor in a skat the seat knows
    int m_priority[SKAT_AI_SLOTS] = {};
    BidMemo m_bidMemo[3];  // by seat
    // The evaluations the bid, the contract and the discard's probes ask for again and again,
    // each worked out once for the cards held (and the live trump): NoteHand forgets them.
    struct HandFacts {
        float sideTricks[TRUMPS - CLUBS + 1] = {};  // by trump suit CLUBS..TRUMPS
        float suitStrength[SPADES - CLUBS + 1] = {};
        float handStrength = 0;
        int nullLosers = 0;
        unsigned sideTricksKnown = 0;  // bit trump - CLUBS
        unsigned suitStrengthKnown = 0;
        bool handStrengthKnown = false;
        bool nullLosersKnown = false;
    };
    mutable HandFacts m_facts;
    float WorkOutSideSuitTricks(int trumpSuit) const;
    float WorkOutSuitGameStrength(int suit) const;
    float WorkOutHandStrength() const;
};

class SkatAI : public SkatPlayer, public SkatAICore {
public:
    SkatAI() = default;

    // SkatPlayer.
    int GetBid(const SkatState& s, int seat, int skill) override {
        return SkatAICore::GetBid(s, seat, skill);
    }
    bool WantsRamschGrandBid(const SkatState& s, int seat) override {
        return SkatAICore::WantsRamschGrandBid(s, seat);
    }
    bool WantsHandGame(const SkatState& s, int seat) override { return SkatAICore::WantsHandGame(s, seat); }
    void ChooseSkatDiscards(const SkatState& s, int seat, CardCode* first, CardCode* second) override {
        SkatAICore::ChooseSkatDiscards(s, seat, first, second);
    }
    int ChooseContract(const SkatState& s, int seat) override { return SkatAICore::ChooseContract(s, seat); }
    int ChooseAnnouncement(const SkatState& s, int seat) override {
        return SkatAICore::ChooseAnnouncement(s, seat);
    }
    bool WantsToResign(const SkatState& s, int seat) override { return SkatAICore::WantsToResign(s, seat); }
    bool WantsKontra(const SkatState& s, int seat, int skill) override {
        return SkatAICore::WantsKontra(s, seat, skill);
    }
    bool WantsRe(const SkatState& s, int seat, int skill) override {
        return SkatAICore::WantsRe(s, seat, skill);
    }
    CardCode ChooseCard(const SkatState& s, int seat, int skill) override {
        return SkatAICore::ChooseCard(s, seat, skill);
    }
};
