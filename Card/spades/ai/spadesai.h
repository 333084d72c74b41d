// The Spades computer player. One object serves every computer seat: before each bid or card
// it takes a fresh snapshot of what that seat may see (its own hand and dealt cards, the bids,
// the tricks and the cards on the table, the scores) and every rule reads that snapshot. The
// weaker skill levels misjudge counts through the application's seeded generator. Bidding
// fills a worksheet per seat (SpadesBidThoughts) that card play reads until the seat bids again.
#pragma once

#include <cstdint>

#include "Card/spades/ai/spadesbidthoughts.h"
#include "Card/spades/spadesplayer.h"
#include "Card/spades/spadesstate.h"
#include "kivlib/kivlib.h"
#include "shell/card/cardcode.h"

// The goals of card play.
enum SpadesGoal {
    SPADES_G_DUCK = 0,
    SPADES_G_TAKE = 1,
    SPADES_G_NIL = 2,
    SPADES_G_COVER_NIL = 3,
    SPADES_G_SET_NIL = 4,
};

// The key of a suit or card that is no candidate.
constexpr int32_t SPADES_INVALID_KEY = -1000000;

// The reasoning, in a plain class without virtual members. SpadesAI below hands the flow's
// questions to it.
class SpadesAICore {
public:
    explicit SpadesAICore(const SpadesState& state);
    ~SpadesAICore();
    SpadesAICore(const SpadesAICore&) = delete;
    SpadesAICore& operator=(const SpadesAICore&) = delete;

    // Creates and clears one worksheet per seat.
    void Init();
    // After a restored game: each seat's worksheet written again from its dealt cards, as its
    // bid wrote it (a nil bid writes none).
    void Restore();

    // The player's decisions. A bid of 100 is double nil.
    int ChooseBid(int seat, int skill);
    CardCode ChooseCard(int seat, int skill);
    bool ChooseLine(int event, LineRequest& line, int seat, bool firstDown, bool secondDown);

    // How often the last-resort legality guard, or an assertion, was reached; self-play checks
    // that both stay 0.
    int GetFallbackCount() const { return m_nFallbacks; }
    int GetAssertCount() const { return m_nAsserts; }
    const SpadesBidThoughts* GetThoughts(int seat) const {
        return seat >= 0 && seat < SPADES_NUM_PLAYERS ? m_apThoughts[seat] : nullptr;
    }

    // The snapshot and the operations the rules share; public for the tests.
    void SetUp(int seat, int skill);
    int GetSkill() const { return m_nSkill; }
    int GetMark(int slot) const { return slot >= 0 && slot < SPADES_HAND_SIZE ? m_anMark[slot] : 0; }
    CardCode GetHandCard(int slot) const {
        return slot >= 0 && slot < SPADES_HAND_SIZE ? m_aHand[slot] : EMPTY_CARD;
    }
    bool Beginner() const { return m_nSkill == 1; }
    bool Intermediate() const { return m_nSkill == 2; }
    bool Advanced() const { return m_nSkill == 3; }
    bool MoreAdvanced() const { return m_nSkill == 3; }

    // Counting over my hand.
    int CountMyCards(int suit) const;
    int CountMyCardsInRange(int suit, int low, int high) const;
    int SumMyRanks(int suit) const;
    bool HoldsCard(CardCode card) const {
        return card != EMPTY_CARD && HoldsCard(GetRank(card), GetSuit(card));
    }
    // A rank and suit of the pack's range are read off my hand's bits.
    bool HoldsCard(int rank, int suit) const {
        return rank >= 0 && rank < 16 && suit >= 0 && suit <= SPADES ? IsMine(rank, suit)
                                                                     : FindMyCard(rank, suit) >= 0;
    }
    int FindMyCard(int rank, int suit) const;
    CardCode GetMyNthHighestCardOfSuit(int n, int suit) const;
    CardCode GetMyNthLowestCardOfSuit(int n, int suit) const;
    CardCode GetMyHighestCardOfSuit(int suit) const { return GetMyNthHighestCardOfSuit(1, suit); }
    CardCode GetMyLowestCardOfSuit(int suit) const { return GetMyNthLowestCardOfSuit(1, suit); }
    CardCode GetMyNthHighestSpade(int n) const { return GetMyNthHighestCardOfSuit(n, SPADES); }
    CardCode GetMyNthLowestSpade(int n) const { return GetMyNthLowestCardOfSuit(n, SPADES); }
    CardCode GetMyHighestSpade() const { return GetMyNthHighestCardOfSuit(1, SPADES); }
    CardCode GetMyLowestSpade() const { return GetMyNthLowestCardOfSuit(1, SPADES); }
    static CardCode GetNthHighestCardOfSuit(int n, int suit, int count, const CardCode* cards);
    static CardCode GetNthLowestCardOfSuit(int n, int suit, int count, const CardCode* cards);

    // The table.
    bool IsNilBid(int seat) const;
    bool IsNilSet(int seat) const;
    bool IsNilIntact(int seat) const { return IsNilBid(seat) && !IsNilSet(seat); }
    bool IsUnplayed(CardCode card) const;
    CardCode GetNthHighestUnplayed(int n, int suit);
    CardCode GetNthLowestUnplayed(int n, int suit);
    int GetPositionFromTop(CardCode card, bool ignoreAssert);
    int GetPositionFromBottom(CardCode card, bool ignoreAssert);
    bool IsMyCardNthUnplayed(int myN, int n, int suit);
    bool IsNthUnplayedMine(int n, int suit);
    int GetMyHighestPosition(int suit);
    CardCode GetTopOfMySequence(CardCode card) const;
    CardCode GetBottomOfMySequence(CardCode card) const;
    int CountOutstandingAbove(int suit, int rank) const;
    int CountOutstandingBelow(int suit, int rank) const;
    int CountTimesLed(int suit) const;
    int GetLedSuit(int trick) const;
    int CountTricksWonWithSuit(int suit) const;
    void GetHandAtTrick(CardCode out[SPADES_HAND_SIZE], int trick) const;
    bool WasPlayedBefore(CardCode a, CardCode b) const;
    bool WasNthHighestWhenPlayed(int n, CardCode card) const;
    int GetSeatThatPlayed(CardCode card) const;
    int GetPositionInTrick() const;
    int GetTrickWinnerSoFar() const { return m_state.GetTrickWinner(); }
    bool IsPartnerWinning() const;
    bool WouldSeatWinTrick(int seat, CardCode card);
    bool WouldWinTrick(CardCode card) { return WouldSeatWinTrick(m_nMe, card); }
    bool WouldWinTrick(int rank, int suit) { return WouldSeatWinTrick(m_nMe, MakeCard(rank, suit)); }
    bool CanWinTrick();
    bool CardSetsOpponentNil(CardCode card) const;
    bool CardWinsAsLast(CardCode card) const;
    bool BeatsCardsPlayed(CardCode card, int ledSuit) const;
    static int GetContractValue(int bid, bool doubleNil);
    bool HaveWeMadeBid() const;
    bool HaveTheyMadeBid() const;
    bool HasTeamMade(int seat) const;
    // The same with the tricks each seat has won counted.
    bool HasTeamMade(int seat, const int (&won)[SPADES_NUM_PLAYERS]) const;

    // Perception with the skill's errors.
    bool IsSuitHeldOnlyByMe(int suit);
    int GetRankAmongUnplayed(CardCode card);
    int CountUnplayed(int suit);
    int CountPlayed(int suit) { return 13 - CountUnplayed(suit); }
    int GetDealtLength(int suit);
    int CountMyTopWinners(int suit);
    int CountCardsPlayedBy(int seat, int suit);
    int CountTimesLedBy(int seat, int suit);
    bool IsVoid(int seat, int suit);

    // Nil judgements.
    int CountSafeLowCards(int suit, bool oneCover);
    bool IsSuitSafeForNil(int suit, const CardCode* cards, int count, CardCode without);
    bool IsMySuitSafeForNil(int suit) {
        return IsSuitSafeForNil(suit, m_aHand, SPADES_HAND_SIZE, EMPTY_CARD);
    }
    CardCode GetNilEscapeCard(int suit);
    int GetLowestUnderplayRank(int suit);
    int GetNilCeiling(int nilSeat, int suit);
    bool IsNilSafeInSuit(int nilSeat, int suit) { return GetNilCeiling(nilSeat, suit) <= 2; }
    bool IsNilFairlySafeInSuit(int nilSeat, int suit);
    int CountLeadsNextWentUnder(int seat, int suit) const;
    int CountLeadsNextWentOver(int seat, int suit) const;
    int CountLeadsThirdOverSecond(int seat, int suit) const;
    int CountLeadsThirdUnderSecond(int seat, int suit) const;

    // Trick outlook from my worksheet, in hundredths of a trick.
    int GetSuitOutlook(int suit, bool excludeRuffable);
    int GetSpadeOutlook() const;
    int GetMyTrickOutlook();
    int GetPartnerOvertricks() const;
    int GetPartnerLostHonours() const;
    int GetPartnerTrickOutlook() const;
    bool HaveTrickToSpare();
    bool IsShortOfTricks();
    bool MayOpponentRuff(int suit);
    int GetWinChance(CardCode card) const;
    int GetSafeWinChance(CardCode card);
    bool IsExpectedWinner(CardCode card) { return HoldsCard(card) && GetSafeWinChance(card) > 0; }

    // The highest key above floor among keys[first..last] (the first of equals); its index when
    // it is unique, else -1. With clearOthers every other key becomes floor.
    static int FindUniqueBest(int32_t* keys, int first, int last, int32_t floor, bool clearOthers);
    CardCode PickCard(int rule, int n, int suit);
    bool OpponentsLeadBy(int points) const;
    bool WeLeadBy(int points) const { return !OpponentsLeadBy(-points); }

    // Bidding.
    int BidFromHand(const CardCode* cards, int count, int otherBids);
    int GetBidPosition() const;
    static int RoundTricks(int e);
    bool WantsDoubleNil(int otherBids) const;
    bool WantsNil();
    int GetSpadeNilClass();
    int GetSideSuitNilClass(int suit);
    int32_t NilDangerKey(int suit);
    int32_t LongSafeKey(int suit);
    int32_t NilExitKey(int suit);
    int EstimateTricks(SpadesBidThoughts& thoughts, const CardCode* cards);
    int AdjustBid(int e, int otherBids);

    // Card play.
    CardCode ChooseCardForGoal();
    int MarkCards();
    int ChooseGoal(int sure);
    int NeedTricks(int sure);
    bool OpponentsAboutToWin(bool oppMade, bool oppCan, bool weMade, bool weCan) const;
    CardCode LeadForContract(int goal);
    CardCode FollowForContract(int goal);
    CardCode DiscardForContract(int goal, int sure);
    bool IsTrickRuffed(int ledSuit, bool lookAhead);
    bool MayRuff(int seat, int suit);
    bool GetHoldBack() const { return m_bHoldBack; }

    // Playing my own nil.
    CardCode LeadForMyNil();
    CardCode FollowForMyNil();
    CardCode DiscardForMyNil();
    CardCode LeadSafestForNil();
    int32_t ShortSuitLeadKey(int suit);
    int32_t NilShortSuitKey(int suit);

    // Covering partner's nil.
    CardCode LeadToCoverNil();
    CardCode FollowToCoverNil();

    // Setting an opponent's nil.
    CardCode LeadToSetNil();
    CardCode FollowToSetNil();

private:
    struct CoverKeys {
        int32_t partnerVoid[5], partnerSafe[5], overtake[5], unsafe[5], leadBelow[5];
    };

    int CheckFailed(const char* text, int line);
    // The count with the skill's error, as CountUnplayed errs, at least 0.
    int Blur(int value);
    void RateCard(int slot, int rank, int suit);
    int HighestOutstandingRankAtOrBelow(int rank, int suit) const;
    bool IsDone(int rank, int suit) const { return (m_anDone[suit] >> rank & 1) != 0; }
    bool IsOnTable(int rank, int suit) const { return (m_anTable[suit] >> rank & 1) != 0; }
    bool IsMine(int rank, int suit) const { return (m_anMine[suit] >> rank & 1) != 0; }
    int CountLeadsBy(int seat, int suit, int kind) const;
    bool CardWonTrickForMe(CardCode card) const;
    int GetTrickWinnerOf(int trick) const;
    CardCode FirstLegalCard();
    bool IsLegal(CardCode card) const;
    CardCode LowestLosingOrHighest(int suit);

    // Cover-nil parts.
    bool CanLeadSpade() const;
    int GetLeadSafetyClass(int suit);
    int32_t GetTopCardsMask(int suit);
    bool HasLowLeadForPartner(int suit);
    void ComputeCoverKeys(CoverKeys& k, int lastSuit);
    int32_t CoverKeyOvertake(int suit);
    int32_t CoverKeyLeadBelow(int suit);
    CardCode CeilingCard(int suit);
    CardCode UnplayedJustBelow(CardCode card);
    CardCode FollowAfterNilPartner();
    CardCode FollowBeforeNilPartner();
    CardCode CoverFollowRule();
    CardCode DiscardToCoverNil();
    CardCode DiscardWithSpadesToCoverNil();
    CardCode DiscardWithoutSpadesToCoverNil();
    CardCode DiscardWhilePartnerWins();
    int32_t DiscardKeyDefault(int slot);
    int32_t DiscardKeyShort(int slot);
    int32_t DiscardKeySpare(int slot);

    // Set-nil parts.
    int32_t SetNilLeadScore(int slot, bool leftNil, bool rightNil);
    int32_t SetNilFollowScore(int slot, bool leftNil, bool rightNil);
    CardCode PickBestScoredCard(bool lead, bool leftNil, bool rightNil);
    int32_t LeadKeyOneNil(CardCode card, int nilSeat, bool leftNil, bool broken);
    int32_t LeadKeyBothNil(CardCode card);

    // Remarks.
    bool RemarkOnBid(LineRequest& line, int seat);
    bool RemarkOnCard(LineRequest& line, int seat);
    bool RemarkOnTrick(LineRequest& line);
    bool RemarkOnHand(LineRequest& line, bool firstDown, bool secondDown);
    bool NilMadeRemark(LineRequest& line, bool doubleNil);
    bool IsAI(int seat) const { return m_state.IsPlayerAI(seat); }
    bool Fill(LineRequest& line, int speaker, int situation, int general, double chance, double importance);

    const SpadesState& m_state;
    SpadesBidThoughts* m_apThoughts[SPADES_NUM_PLAYERS] = {};
    int m_nFallbacks = 0;
    int m_nAsserts = 0;

    // The snapshot.
    int m_nMe = 0;
    int m_nPartner = 2;
    CardCode m_aHand[SPADES_HAND_SIZE] = {};  // my cards, clubs to spades, rank ascending
    int m_anSuitCount[5] = {};
    int m_nLeftOpp = 1;
    int m_nRightOpp = 3;
    int m_nOurScore = 0, m_nOurBags = 0;
    int m_nTheirScore = 0, m_nTheirBags = 0;
    int m_nMyBid = -1, m_nPartnerBid = -1;
    int m_nOurBidTotal = 0, m_nTheirBidTotal = 0, m_nAllBids = 0;
    int m_nMyTricks = 0, m_nPartnerTricks = 0;
    int m_nLeftBid = -1, m_nRightBid = -1;
    int m_nLeftTricks = 0, m_nRightTricks = 0;
    CardCode m_nPartnerCard = EMPTY_CARD, m_nLeftCard = EMPTY_CARD, m_nRightCard = EMPTY_CARD;
    CardCode m_aDealtHand[SPADES_HAND_SIZE] = {};
    int m_nLeader = 0;
    int m_nLedSuit = 0;
    int m_nLedSuitTimes = 0;
    int m_nSkill = 3;
    bool m_bHoldBack = false;
    int m_anMark[SPADES_HAND_SIZE] = {};
    int m_nBidsBeforeMe = 0;
    int m_nTrick = 1;
    // By suit, one bit per rank: cards in completed tricks, on the table, in my hand.
    uint16_t m_anDone[5] = {};
    uint16_t m_anTable[5] = {};
    uint16_t m_anMine[5] = {};
    // My legal cards by suit, one bit per rank, worked out at the decision's first asking: 0 not
    // yet, 1 known, -1 asked of the rules card by card.
    mutable int m_nLegalKnown = 0;
    mutable uint16_t m_anLegal[5] = {};
    void FindLegalCards() const;
    // Between set-up and the decision's end the table cannot change: the tricks each seat won,
    // counted at set-up, and the legal cards stand for it.
    bool m_bDeciding = false;
    int m_anWon[SPADES_NUM_PLAYERS] = {};
    int TricksWon(int seat) const;
    // HasShownOut for a seat and suit, asked of the rules once a decision: a bit per seat and
    // suit, known and answered.
    mutable uint32_t m_nShownOutKnown = 0;
    mutable uint32_t m_nShownOut = 0;
    bool ShownOut(int seat, int suit) const;
    // CountCardsPlayedOfSuit by suit, asked of the rules once a decision; -1 not yet.
    int m_anPlayedOfSuit[5] = {};
    int PlayedOfSuit(int suit);
};

// The Spades computer player the flow asks: each decision passed on to the core.
class SpadesAI : public SpadesPlayer, public SpadesAICore {
public:
    explicit SpadesAI(const SpadesState& state) : SpadesAICore(state) {}

    int ChooseBid(int seat, int skill) override { return SpadesAICore::ChooseBid(seat, skill); }
    CardCode ChooseCard(int seat, int skill) override { return SpadesAICore::ChooseCard(seat, skill); }
    bool ChooseLine(int event, LineRequest& line, int seat, bool firstDown, bool secondDown) override {
        return SpadesAICore::ChooseLine(event, line, seat, firstDown, secondDown);
    }
};
