// The Hearts computer player. One object serves every computer seat; each decision points it
// at that seat's hand and recomputes what it needs. It reads only what the seat may see: its
// own hand, the cards on the table, the finished tricks and the scores.
#pragma once

#include <cstdint>

#include "Card/hearts/heartsstate.h"
#include "kivlib/kivlib.h"
#include "shell/card/cardcode.h"

enum HeartsPlayType {
    HEARTS_AI_HIGHESTHEART = 0,
    HEARTS_AI_HIGHESTUNDERQUEEN = 1,
    HEARTS_AI_LOWESTNONPOINTCARD = 2,
    HEARTS_AI_HIGHESTOFANYPOINTCARD = 3,
    HEARTS_AI_QUEENSPADES = 4,
    HEARTS_AI_HIGHEST = 5,
    HEARTS_AI_SECONDHIGHEST = 6,
    HEARTS_AI_LOWEST = 7,
    HEARTS_AI_SECONDLOWEST = 8,
    HEARTS_AI_MOSTDANGEROUSSPADE = 9,
    HEARTS_AI_JUSTOVER = 10,
    HEARTS_AI_JUSTUNDER = 11,
    HEARTS_AI_LOWESTGUAR = 12,
    HEARTS_AI_LOWESTOFANYSUIT = 13,
    HEARTS_AI_GETRIDOFLEAD = 14,
    HEARTS_AI_NOTQUEEN = 15,
    HEARTS_AI_HIGHESTDIAMONDORJACK = 16,
    HEARTS_AI_JACKDIAMONDS = 17,
};

enum HeartsSkill { HEARTS_SKILL_BEGINNER = 1, HEARTS_SKILL_INTERMEDIATE = 2, HEARTS_SKILL_EXPERT = 3 };

class HeartsAI : public kivObject {
public:
    // A null state means the room's global one.
    explicit HeartsAI(HeartsState* state = nullptr);
    ~HeartsAI() override = default;

    void Init() {}
    void NewHand();
    void UpdateMoonTracking(int watcher, int seat, int skill);
    void ChoosePassCards(int seat, int skill, CardCode cards[HEARTS_PASS_COUNT]);
    CardCode ChooseCard(int seat, int skill);
    CardCode PlayLeadType(int seat, int suit, int type, int fallbackType, int avoidQueen);
    CardCode PlayFollowType(int suit, int type, int fallbackType);
    static const char* GetPlayTypeName(int playType);

    // How often ChooseCard had to fall back on the first legal card (its rules gave an
    // illegal or empty card); self-play checks it stays 0.
    int GetFallbackCount() const { return m_nFallbackCount; }
    // The play type that produced the last card, -1 for the two of clubs or a forced card.
    int GetLastPlayType() const { return m_nLastPlayType; }

private:
    HeartsState& State() const { return *m_pState; }
    void SetSeat(int seat, int skill);
    bool Bonus() const { return State().GetJackDiamondsIsBonus(); }
    bool Expert() const { return m_nSkill == HEARTS_SKILL_EXPERT; }
    bool QueenPlayed() const { return State().IsCardPlayed(QUEEN, SPADES); }
    bool JackPlayed() const { return State().IsCardPlayed(JACK, DIAMONDS); }
    int GetMoonSuspect(int seat) const { return State().Live().m_aPlayers[seat].m_nMoonSuspect; }
    void SetMoonSuspect(int seat, int suspect) { State().Live().m_aPlayers[seat].m_nMoonSuspect = suspect; }
    static const char* GetDirectionName(int seat);

    // Measures over the seat's hand and what it can see.
    bool MyHandHasCard(int rank, int suit) const;
    int CountMyCards(int suit) const;
    int CountMyCardsInRange(int suit, int low, int high) const;
    CardCode GetMyLowest(int suit, int n) const;
    CardCode GetMyHighest(int suit, int n) const;
    int GetMyLowestRank(int suit, int n = 1) const { return GetRank(GetMyLowest(suit, n)); }
    int GetMyHighestRank(int suit, int n = 1) const { return GetRank(GetMyHighest(suit, n)); }
    CardCode GetMyLowestOutside(int s1, int s2 = -1, int s3 = -1) const;
    CardCode GetMyLowestCard() const;
    int CountOnTable(int suit) const;
    bool IsOnTable(int rank, int suit) const;
    int CountCardsOnTable() const;
    int CountPlayersToPlay() const;
    int GetLedSuit() const;
    int GetHighestOnTable() const;
    int GetSeatWinningTable() const;
    bool IsWinningRank(int rank, int suit) const;
    int GetPointsOnTable(bool withJack) const;
    int GetPointsPlayed() const;
    bool OthersHoldNone(int suit) const;
    bool CannotHold(int seat, int suit) const { return State().CannotHoldSuit(seat, suit); }
    bool VoidIn(int seat, int suit) const { return CannotHold(seat, suit) || OthersHoldNone(suit); }
    int CountVoidToPlay(int suit) const;
    bool IsOut(int rank, int suit) const;
    int CountOutAbove(int suit, int rank) const;
    int CountOutBelow(int suit, int rank) const;
    bool CanDumpPoints(int seat) const;
    int CountSafeOpponents(int me) const;
    int CountSafeVoidOpponents(int me, int suit) const;
    bool NoDumpRisk(int me, int suit) const;
    bool IsMoonThreat() const;
    int GetFirstSeatAlone() const;
    bool IsSuspected(int me) const;
    bool HasPlayed(int seat) const { return State().GetPlayerCardPlayed(seat) != EMPTY_CARD; }
    int GetSuitStrength(int suit) const;
    void ComputeSuitStrengths();
    void AnalyseHand();

    // Moon watch.
    bool ShouldShootMoon(int seat) const;
    bool IsMoonHand() const;

    // Passing.
    void AssignPassPriorities();
    void SelectPassCards();
    void ChoosePassSlot(int slot);
    bool IsPassSlotChosen(int slot) const;
    int CountPriority(int priority) const;
    void TryVoidSuit(int suit);
    bool MayVoidDiamonds();
    bool KeepDiamond(CardCode card) const;

    // Leading.
    CardCode ChooseLead(int seat);
    CardCode ChooseMoonLead(int seat);
    void AnalyseLead(int seat);
    bool ComputeMayLeadHearts() const;
    bool AreSpadesEndangered() const;
    void ComputeLongestSuit();
    void OrderSuits();
    int ChoosePreferredSuit(int excluded, bool allowHearts) const;
    bool HoldsMaster(int suit) const;
    int GetExitSuit(int seat) const;
    int GetExitValue(int suit, int seat) const;
    bool PlanJackLead(int seat);
    bool CanLoseLead(int seat, int suit) const;
    bool CanRunSuit(int seat, int suit) const;
    bool CanRunHearts() const;
    bool IsQueenSafe(int seat, int suit) const;
    CardCode GetRidOfLead(int seat) const;
    CardCode SelectLeadCard(int seat, int suit, int type);
    CardCode SelectFollowCard(int suit, int type);
    CardCode SearchCandidates(int suit, int type, bool lead);
    bool AllHearts() const { return CountMyCards(HEARTS) == CountMyCards(ANY_SUIT); }

    // Following and discarding.
    CardCode ChooseFollowOrDiscard(int seat);
    void AnalyseFollow(int seat);
    CardCode ChooseFollowCard(int seat);
    CardCode ChooseDiscard(int seat);
    bool AreSpadesEndangeredNow(int seat) const;
    int ChooseDiscardPreference(int seat) const;
    int GetDuckValue(int seat, int suit) const;
    int ChooseDiscardSuit(int seat) const;
    int GetShedValue(int seat, int suit) const;
    bool PlanJackFollow(int seat);
    bool KeepCardCondition() const;
    void LogPlay(int seat, CardCode card, int type) const;

    HeartsState* m_pState;
    int m_nSeat = -1;
    int m_nFallbackCount = 0;
    int m_nLastPlayType = -1;

    int32_t m_aPassIndex[HEARTS_PASS_COUNT] = {-1, -1, -1};
    CardCode* m_pHand = nullptr;
    int32_t m_nSkill = HEARTS_SKILL_INTERMEDIATE;
    int32_t m_aSuitStrength[5] = {};
    int32_t m_aSuitCount[5] = {};
    int32_t m_nLowSpades = 0;
    int32_t m_nHasQueenSpades = 0, m_nHasKingSpades = 0, m_nHasAceSpades = 0;
    int32_t m_nHighSpades = 0;
    int32_t m_nClubAverage = 0, m_nDiamondAverage = 0;
    int32_t m_nHasJackDiamonds = 0, m_nHasQueenDiamonds = 0, m_nHasKingDiamonds = 0, m_nHasAceDiamonds = 0;
    CardCode m_nKeepCard = EMPTY_CARD;
    int32_t m_nPassCount = 0;
    int32_t m_nPreferredPassSuit = -1;
    int32_t m_bSpadesEndangered = 0;
    int32_t m_nLongestSuit = -1, m_nPrevLongestSuit = -1;
    int8_t m_bMayLeadHearts = 0;
    int32_t m_nSafeOpponents = 0;
    int32_t m_aSuitOrder[4] = {};
    int32_t m_aSuitOrderValue[4] = {};
    int32_t m_nSafestSuit = -1, m_nNextSafestSuit = -1;
    int32_t m_nPreferredSuit = -1;
    int32_t m_nHighestSpade = 0;
    int32_t m_nHighestDiamond = 0;
    int8_t m_bSuspected = 0;
    int32_t m_nMasterSuit = -1, m_nExitSuit = -1;
    int8_t m_bJackPlan = 0;
    int32_t m_nLedSuit = 0, m_nLedCount = 0, m_nLedBelow = 0, m_nLedAbove = 0;
    int32_t m_bLastToPlay = 0;
    int8_t m_bNoOneCanFollow = 0, m_bNoDumpRiskInLed = 0, m_bCanTakeCheaply = 0, m_bSuspectHasPlayed = 0,
           m_bCanBeBeaten = 0, m_bWillWinTrick = 0, m_bHasOtherThanLoneQueen = 0, m_bSuspectCanBeStopped = 0,
           m_bMoonThreat = 0;
    int32_t m_nDiscardSuit = -1, m_nHeartDuckValue = 0, m_nLongestHeldSuit = -1, m_nSecondHeldSuit = -1;
    int32_t m_aPassPriority[HEARTS_HAND_SIZE] = {};
};

// The one computer player of the Hearts room; null while no Hearts room exists.
extern HeartsAI* pHeartsAI;
