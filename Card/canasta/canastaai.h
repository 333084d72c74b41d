// The Canasta computer player: whether to take the discard pile, the initial meld, going out and
// the partner question, the melds of a turn (exhaustive depth-first searches over copies of a
// plan, scored by a hand-tuned plan score), the discard by a safety rating, and the characters'
// lines. It decides only from its seat's view and never changes the position.
#pragma once

#include "Card/canasta/canastameldplan.h"
#include "Card/canasta/canastaseatview.h"
#include "Card/canasta/canastastate.h"
#include "kivlib/kivlib.h"
#include "shell/linerequest.h"

class Random;

class CanastaAI : public kivObject {
public:
    explicit CanastaAI(const CanastaState& state) : m_state(state) {}

    void Init() {}
    // The generator of the player's draws; null: the application's.
    void SetRandom(Random* random) { m_pRandom = random; }

    bool ShouldTakeDiscardPile(int seat, CanastaMeldPlan& plan, int skill);
    // False ends the hand.
    bool ShouldTakeDiscardPileFromEmptyStock(int seat, CanastaMeldPlan& plan, int skill);
    bool ShouldAskToGoOut(int seat, int skill);
    bool AnswerGoOut(int answeringSeat, int skill);
    // The plan of the team's rows after the turn; returns the discard, none when the plan melds
    // the whole hand.
    CardCode PlanTurn(int seat, CanastaMeldPlan& plan, int skill);
    // The line for a table event of the seat; false when nobody speaks.
    bool ChooseLine(int event, int seat, LineRequest& line);
    // Whether South could go out now with its hand.
    bool CanSouthGoOut();

    // The discard choice.
    CardCode ChooseDiscard(const CanastaMeldPlan& plan);
    int RateDiscard(CardCode card, const CanastaMeldPlan& plan);
    int CountSafeDiscards(const CanastaMeldPlan& plan);

    // The decision's seat and plan, for the tests.
    void Prepare(int seat, int skill, CanastaMeldPlan& plan);
    int GetDangerLevel() const;
    const CanastaMeldPlan& GetBestPlan() const { return m_bestPlan; }
    int GetBestScore() const { return m_nBestScore; }
    int ScorePlan(const CanastaMeldPlan& plan);
    // A hand of more than 25 cards is melded down to 25 before the search.
    void MeldDownLargeHand(CanastaMeldPlan& plan) const;

    // Plan operations.
    static bool AddToPlan(CanastaMeldPlan& plan, int rank, int row);
    static bool AddWildToRow(CanastaMeldPlan& plan, int wildRank, int row);
    static int GetPlanMeldValue(const CanastaMeldPlan& plan);
    static int CountPlanNaturalCanastas(const CanastaMeldPlan& plan);
    static int CountPlanMixedCanastas(const CanastaMeldPlan& plan);
    static int CountPlanHand(const CanastaMeldPlan& plan) {
        return CanastaState::CountCards(plan.m_aHand, CANASTA_MAX_CARDS);
    }
    static int CountPlanRank(const CanastaMeldPlan& plan, int rank) {
        return CanastaState::CountRank(plan.m_aHand, CANASTA_MAX_CARDS, rank);
    }

    bool IsBeginner() const { return m_nSkill == CANASTA_SKILL_BEGINNER; }
    bool IsIntermediate() const { return m_nSkill == CANASTA_SKILL_INTERMEDIATE; }
    bool IsExpert() const { return m_nSkill == CANASTA_SKILL_EXPERT; }
    bool MoreAdvanced() const { return IsExpert(); }

private:
    CanastaSeatView View() const { return CanastaSeatView(m_state, m_nSeat); }
    int Draw(int limit);
    bool TakeDecision(CanastaMeldPlan& plan, bool emptyStock);

    // Searches.
    void StartSearch();
    void SearchInitialMeld(const CanastaMeldPlan& plan, int rank, int takeRow);
    bool AddWildToBestMeld(CanastaMeldPlan& plan, int wildRank) const;
    bool RecordInitialMeld(const CanastaMeldPlan& plan, int takeRow);
    bool IsOpeningTimely(const CanastaMeldPlan& plan, bool takingPile);
    void SearchGoOut(const CanastaMeldPlan& plan, int rank);
    bool AddWildForGoOut(CanastaMeldPlan& plan, int wildRank, bool fallback) const;
    bool MeldBlackThreesToGoOut(CanastaMeldPlan& plan) const;
    void RecordGoOut(const CanastaMeldPlan& plan);
    void SearchMelds(const CanastaMeldPlan& plan, int rank);
    bool RecordMelds(const CanastaMeldPlan& plan);
    // The variants of one rank for a search: `offer` gets each and says whether to search on.
    template <class Offer>
    void TryRankVariants(const CanastaMeldPlan& plan, int rank, Offer offer);

    // What the seat's view shows for one decision, read once by Prepare: the searches score
    // many plans against the same table.
    struct TableFacts {
        int pile = 0;
        int stock = 0;
        CardCode bottom = EMPTY_CARD;
        int minimum = 50;
        bool ourMelded = false;
        bool theirMelded = false;
        bool ourCanasta = false;
        bool theirCanasta = false;
        bool theirRowOfSix = false;
        bool partnerHuman = false;
        int leftHeld = 0;
        int opponentNaturalRanks = 0;
        // By rank.
        int theirTotal[16] = {};
        int theirNaturals[16] = {};
        int ourNaturals[16] = {};
        int ourTwos[16] = {};
        int ourJokers[16] = {};
        int leftPicked[16] = {};
        int leftPassed[16] = {};
        int leftDiscarded[16] = {};
        int partnerPicked[16] = {};
        int rightPicked[16] = {};
        int partnerMelded[16] = {};
        int pileRank[16] = {};
    };
    // What one plan holds, read once for all the cards rated against it.
    struct PlanFacts {
        int inHand[16] = {};
        int blackThrees = 0;
        int natural = 0;
        int mixed = 0;
        int rows = 0;  // rows 4 to 14 holding cards
        bool melded = false;
        int loose = 0;  // naturals of ranks whose row and hand together hold fewer than 4
    };
    void ReadTableFacts();
    void ReadPlanFacts(const CanastaMeldPlan& plan, PlanFacts& facts) const;
    int RateCard(CardCode card, const CanastaMeldPlan& plan, const PlanFacts& facts);
    int CountSafeDiscards(const CanastaMeldPlan& plan, const PlanFacts& facts);

    const CanastaState& m_state;
    Random* m_pRandom = nullptr;
    int m_nDraws = 0;  // random draws made, so that a rating without one can be reused
    TableFacts m_facts;
    int m_nSeat = 0;
    int m_nPartner = 2;
    int m_nLeftOpponent = 1;
    int m_nRightOpponent = 3;
    int m_nTeam = 0;
    int m_nOpponentTeam = 1;
    int m_nDanger = 0;
    int m_nSkill = CANASTA_SKILL_EXPERT;
    bool m_bFrozen = false;
    CanastaMeldPlan m_bestPlan;
    int m_nBestScore = 0;
    bool m_bFound = false;
};
