// The Tarot computer player. One object serves the three computer seats: each decision names the
// seat and the skill, rebuilds the seat's view of the table (nothing is carried between
// decisions) and answers from it: the bid from the hand's guaranteed points and evaluation, the
// poignee and misere, the chien discard by elimination, the card by the taker's or the
// defenders' routines, and the characters' remarks. Weaker skills miscount and guess at random;
// every draw comes from the application's seeded generator.
#pragma once

#include "Card/tarot/tarotplayer.h"
#include "Card/tarot/tarotseatview.h"
#include "Card/tarot/tarotstate.h"
#include "kivlib/kivlib.h"

// The reasoning, in a class without virtual functions: a decision makes a great many member
// calls and reads, none through a polymorphic object.
class TarotAICore {
public:
    // Card types of PlayCardOfType.
    enum PlayType {
        PLAY_LOWEST = 1,
        PLAY_HIGHEST = 2,
        PLAY_NTH_LIVE = 3,
        PLAY_HIGH_SPOT = 4,
        PLAY_SPOT_WINNER = 5,
        PLAY_BELOW_NTH = 6,
        PLAY_NTH_IF_SPOT = 7,
        PLAY_BELOW_NTH_OR_HIGH_SPOT = 8,
        PLAY_NTH_OR_HIGH_SPOT = 9,
        PLAY_SEQUENCE_BOTTOM = 10,
        PLAY_CHEAPEST_WINNER = 11,
        PLAY_LOW_SPOT = 12,
    };
    static constexpr int kFloor = -1000000;

    explicit TarotAICore(const TarotState& state)
        : m_state(state), m_aViews{{state, 0}, {state, 1}, {state, 2}, {state, 3}} {}

    void Init() {}

    // The decisions TarotAI answers the flow with.
    int ChooseBid(int seat, int skill);
    void ChooseDiscards(int seat, int skill, CardCode discards[TAROT_CHIEN_SIZE]);
    TarotDeclaration Declare(int seat, int skill);
    CardCode ChooseCard(int seat, int skill);
    bool ChooseLine(int event, LineRequest& line);

    // The view of the table for a decision; exposed for the tests.
    void SetUp(int seat, int skill);
    int GetSkill() const { return m_nSkill; }
    // Cards the routines named that the rules refused, replaced by the first legal card.
    int GetFallbackCount() const { return m_nFallbacks; }
    int GetLedSuit() const { return m_nLedSuit; }
    int GetPartner1() const { return m_nPartner1; }
    int GetPartner2() const { return m_nPartner2; }
    bool HasHumanPartner() const;
    bool IsVoid(int seat, int suit);
    bool IsCardLive(CardCode card) const;
    int EvaluateBid();
    int GetGuaranteedPoints() const;
    void SelectDiscards(CardCode out[TAROT_CHIEN_SIZE]);
    CardCode SelectCard();
    bool ShouldPlayExcuse();
    CardCode ChooseTrumpLead();
    CardCode ChooseDefenderTrumpLead();
    void FinishDiscards(CardCode* pool, CardCode* keep, CardCode* out);
    // The expert's garde (2), petite (1) or nothing (0) from the bid evaluation E (with its 700).
    static int ExpertBidFromEvaluation(int e, int bouts, bool lastAfterAllPassed);

    static int PickUniqueMaximum(int* values, int first, int last, int floor);
    // Ranks of a suit run from 1 to this.
    static int TopRank(int suit) { return suit == TAROT_TRUMPS ? 21 : suit == TAROT_EXCUSE ? 1 : 14; }

private:
    bool IsBeginner() const { return m_nSkill == 1; }
    bool IsIntermediate() const { return m_nSkill == 2; }
    bool IsExpert() const { return m_nSkill >= 3; }
    // The random answer of a weaker skill, or -1 when the judgement is made.
    int RandomJudgement() const;
    int CountError(int count) const;

    // The hand.
    const CardCode* Hand() const { return m_pHand; }
    static int CountBouts(const CardCode* cards, int count);
    bool HoldsCard(int rank, int suit) const;
    bool HoldsCardCode(CardCode card) const;
    int CountMyCardsOfSuit(int suit) const;
    int CountMyCardsInRange(int suit, int low, int high) const;
    CardCode GetMyNthLowestCardOfSuit(int n, int suit) const;
    CardCode GetMyNthHighestCardOfSuit(int n, int suit) const;
    CardCode GetMyHighestCardOfSuit(int suit) const { return GetMyNthHighestCardOfSuit(1, suit); }
    CardCode GetMyLowestCardOfSuit(int suit) const;
    CardCode GetNthLowestTrump(int n) const;
    CardCode GetLowestTrump() const { return GetNthLowestTrump(1); }
    bool CanWinTrick() const;
    // TarotState::IsLegalPlay, answered from SelectCard's pass over the hand once it is made.
    bool IsLegal(CardCode card, int* reason) const;
    bool WouldWinTrick(CardCode card) const;
    int GetTrickPoints() const;
    int WhoPlayedCard(CardCode card) const;
    int GetPositionInTrick() const;
    int GetSeatsAfterTaker(int seat) const;
    // What the play has shown: TarotState::IsKnownVoid, kept for the decision.
    bool IsKnownVoid(int seat, int suit) const;
    bool SeatHasPlayed(int seat) const { return m_view->GetPlayerCardPlayed(seat) != EMPTY_CARD; }

    // Live cards.
    void MarkGoneCards();
    CardCode GetNthHighestLiveCard(int n, int suit) const;
    bool HoldsNthHighestLive(int n, int suit) const;
    int GetMyTopLivePosition(int suit) const;
    int GetLivePosition(CardCode card) const;
    bool IsMyNthHighestLiveMth(int a, int b, int suit) const;
    int CountLiveCardsExact(int suit) const;
    int CountLiveCards(int suit) const { return CountError(CountLiveCardsExact(suit)); }
    int CountGoneCards(int suit) const { return (suit == TAROT_TRUMPS ? 21 : 14) - CountLiveCards(suit); }
    int CountMasters(int suit) const;
    CardCode GetSequenceBottom(CardCode card) const;
    int GetKnownCountOfSuit(int suit) const;
    bool IsKingFromChien(int suit) const;

    // Other seats.
    int CountCardsOfSuitPlayed(int seat, int suit) const;
    int CountSuitLeads(int seat, int suit) const;
    int CountTricksLedInSuit(int suit) const;
    int GetLongestSuitPlayed(int seat) const;
    int EffectiveLedSuit(const TarotTrick& trick, int* leader) const;

    // Hand classes.
    int GetTrumpClass(const CardCode* cards, int count) const;
    int GetTopTrumpClass() const;
    bool CanPlayLongTrumps() const;

    // Bidding.
    int GetBiddingPosition() const;
    bool IsLastAfterAllPassed() const;
    int CountTopTrumpRun(int gaps) const;
    int DecidePoignee() const;
    bool DecideMisere() const;

    // The discard.
    bool KeepCard(CardCode card, CardCode* pool, CardCode* keep, CardCode* out);
    bool KeepCardPair(CardCode first, CardCode second, CardCode* pool, CardCode* keep, CardCode* out);
    bool KeepCardsOfSuit(int suit, int high, int low, CardCode* pool, CardCode* keep, CardCode* out);
    bool KeepHonours(int suit, CardCode* pool, CardCode* keep, CardCode* out);
    bool ChooseDiscardSuits(int* longSuit, int order[3]) const;
    int ChooseLongSuit(const CardCode* cards, int count) const;
    int GetSuitLengthScore(const CardCode* cards, int count, int suit) const;
    static int GetLowCardMask(const CardCode* cards, int count, int suit);
    int GetSuitKeepScore(int suit) const;
    bool KeepByPatterns(CardCode* pool, CardCode* keep, CardCode* out, int longSuit, const int order[3],
                        bool haveVoidSuit, int table);
    bool KeepSuitsInOrder(CardCode* pool, CardCode* keep, CardCode* out, int longSuit, const int order[3]);

    // Card play.
    CardCode PlayCardOfType(int type, int n, int suit);
    CardCode Lowered(CardCode card) const;
    CardCode PlayLowest(int suit) const;
    bool TakerShouldPlayExcuse();
    CardCode ChooseTakerDiscard();
    CardCode ChooseDefenderDiscard();

    // The taker.
    CardCode TakerLead();
    CardCode TakerFollow();
    CardCode CashMaster() const;
    CardCode LeadStrongestSuit();
    CardCode LeadWithFewTrumps();
    CardCode LeadMasterSuit();
    int ScoreSuitAgainstLastTrumps(int seat, int suit);
    int ScoreMasterSuit(int suit);
    bool HasLongTrumps() const;
    int MatchMasterPattern(int suit) const;
    int ScoreSuitMasters(int suit) const;
    CardCode LeadFromSuit(int suit);
    CardCode LeadLongSuit(int suit);
    int MatchLongSuitRow(int suit, int* type, int* n) const;
    CardCode TakerFollowMiddle();
    CardCode TakerFollowTrumpLead();
    CardCode TakerFollowSuit();
    CardCode TakerRuff();
    CardCode TakerPlayLast();

    // The defenders.
    CardCode DefenderLead();
    CardCode DefenderAnswerTakerExcuse();
    bool IsTakersLongSuit(int suit);
    bool IsTakersFavouredSuit(int suit);
    int ScoreTakerSuit(int suit) const;
    bool IsTrumpRich();
    int CountTakerShortVoids();
    CardCode LeadIntoTakerVoid();
    CardCode LeadForPetit();
    CardCode LeadBeforeTaker();
    CardCode LeadGuardedSuit();
    int ScoreGuardedSuitLead(int suit);
    CardCode LeadUnplayedSuit();
    CardCode LeadDefault();
    CardCode LeadByHolding(bool strict);
    bool HasLedSuit(int seat, int suit) const;
    CardCode DefenderFollow();
    CardCode DefenderPlayTrump();
    bool DefenderShouldPlayExcuseNow() const;
    CardCode DefenderNoTrumpOnTrumpLead();
    CardCode DefenderFollowSuit();
    CardCode DefenderCannotFollow();
    CardCode GiveHonour(bool middleOnly);
    bool PartnerMayBeatTaker();
    bool PartnerStillToPlayNotVoid(int suit, bool mustTrump);
    bool HasPetitChance() const;

    const TarotState& m_state;
    TarotSeatView m_aViews[TAROT_NUM_PLAYERS];
    const TarotSeatView* m_view = &m_aViews[0];
    int m_nMe = 0;
    int m_nRole = TAROT_ROLE_NONE;
    int m_nPartner1 = 0;
    int m_nPartner2 = 0;
    const CardCode* m_pHand = nullptr;
    CardCode m_aStartHand[TAROT_HAND_SLOTS] = {};
    int m_nSkill = 2;
    int m_nBouts = 0;
    int m_nLeader = 0;
    int m_nLedSuit = 0;
    int m_nLedSuitTricks = 0;
    int m_nTaker = -1;
    CardCode m_nTakerCardPlayed = EMPTY_CARD;
    int m_nTrumps = 0;
    int m_nStartTrumps = 0;
    CardCode m_nPetit = TAROT_PETIT;
    CardCode m_nExcuse = TAROT_EXCUSE_CARD;
    bool m_bPetitOnTable = false;
    int m_anVoidOthers[7] = {};
    int m_anSuitCount[7] = {};
    int m_nOutsideTrumps = 0;
    int m_nFallbacks = 0;
    // Card indexes held and known gone, as bits.
    uint64_t m_anHeld[2] = {};
    uint8_t m_anKnownVoids[TAROT_NUM_PLAYERS] = {};  // bit s: void in suit s, this seat itself never
    uint64_t m_anGone[2] = {};
    // SelectCard's answers by card index, for the cards held.
    bool m_bLegalKnown = false;
    mutable int m_nLeaderRoleTricks = -1;  // WouldWinTrick's count, once it is made
    bool m_abLegal[TAROT_DECK_SIZE] = {};
    int8_t m_anLegalReason[TAROT_DECK_SIZE] = {};
    int m_anHeldOfSuit[7] = {};
    int m_anUnseenOfSuit[7] = {0, 14, 14, 14, 14, 21, 1};
};

class TarotAI : public kivObject, public TarotPlayer, public TarotAICore {
public:
    explicit TarotAI(const TarotState& state) : TarotAICore(state) {}
    ~TarotAI() override = default;

    // TarotPlayer.
    int ChooseBid(int seat, int skill) override { return TarotAICore::ChooseBid(seat, skill); }
    void ChooseDiscards(int seat, int skill, CardCode discards[TAROT_CHIEN_SIZE]) override {
        TarotAICore::ChooseDiscards(seat, skill, discards);
    }
    TarotDeclaration Declare(int seat, int skill) override { return TarotAICore::Declare(seat, skill); }
    CardCode ChooseCard(int seat, int skill) override { return TarotAICore::ChooseCard(seat, skill); }
    bool ChooseLine(int event, LineRequest& line) override { return TarotAICore::ChooseLine(event, line); }
};
