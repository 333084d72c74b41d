// The Canasta computer player: whether to take the discard pile, the initial meld, going out and
// the partner question, the melds of a turn (exhaustive depth-first searches over copies of a
// plan, scored by a hand-tuned plan score), the discard by a safety rating, and the characters'
// lines. It decides only from its seat's view and never changes the position.
#pragma once

#include "Card/canasta/canastameldplan.h"
#include "Card/canasta/canastaseatview.h"
#include "Card/canasta/canastastate.h"
#include "kivlib/kivlib.h"
#include "kivlib/platform/randomstream.h"
#include "shell/linerequest.h"

#include <limits>

class Random;

class CanastaAI : public kivObject {
public:
    explicit CanastaAI(const CanastaState& state) : m_state(state) {}

    void Init() {}
    // The generator of the player's draws; null: the application's.
    void SetRandom(Random* random) { m_pRandom = random; }
    // Tests: every plan the searches score also has its running facts and its ranks' kept terms
    // and ratings read afresh; a difference is an assertion.
    void SetCheckScores(bool check) { m_bCheckScores = check; }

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
    // The times the last turn search passed over the plans under one of its plans.
    int GetPassCount() const { return m_nPasses; }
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
    // A plan as the searches walk it: the rows as in a plan, the hand counted by rank and running
    // totals. Its hand is the search's first hand with the first cards of each rank taken out, in
    // order, as `AddToPlan` takes them; black threes leave only all together.
    struct SearchPlan {
        int8_t rows[CANASTA_MELD_ROWS][3];
        int8_t held[16];
        int8_t hand;
        int8_t blackThrees;
        int8_t natural;  // canastas among rows 4 to 14
        int8_t mixed;
        int8_t open;   // rows 4 to 14 holding cards
        int8_t cards;  // cards in rows 4 to 14
        int8_t wilds;
        int16_t points;  // the meld value
        // The rows' shares of the plan facts, kept as rows change: rows by total (3 to 6) for
        // the plan score's target, rows that may be the discard rating's target by naturals
        // (expert) or total (none for a beginner, whose discard target is the target), and sums.
        uint16_t byTotal[7];
        uint16_t byTarget[8];
        // Rows of 3 to 6 cards with room for a wild card, by naturals (2 to 6) and total (3 to
        // 6).
        uint16_t wildRows[20];
        // Ranks whose score term reads the target (a single card to a row of 3 to 6), and ranks
        // whose rating may read the discard target; rows under 7 cards by naturals (expert), and
        // ranks by cards held: at least 1 to 4 (16 bits each, from the low end) and at least 5.
        uint16_t singles;
        uint16_t nearable;
        uint16_t byNaturals[8];
        uint16_t heldAtLeast5;
        // As last scored: the single cards' terms, the safe discards of ranks 4 to 14 (the sum of
        // `safe`) and of twos, threes and jokers. Kept beside the sets, where they fill the
        // space before the next word, so that a plan is copied in 256 bytes.
        int16_t singlesTerm;
        int16_t safeSum;
        int8_t otherSafeCount;
        uint64_t heldAtLeast;
        int8_t loose;
        int8_t keptWildCanastas;
        int16_t rowTerms;
        // The ranks' score terms and safe discards as last scored (none while `key` is 0), with
        // what they read beyond their own counts (`RankBits`) as masks of ranks: the target's
        // bit, the small-target bit, the discard target's bit, and the plan's common bits. The
        // rows changed since, the ranks whose term drew a random number and the ranks whose bits
        // differ are scored again. A single card's term reads only the target masks, or draws
        // (a beginner's): `SinglesTerm` sums those that do not draw. A beginner's single cards and
        // pairs that draw are drawn for every plan: their `term` is 0, their terms not kept.
        uint32_t key;
        uint16_t changed;
        uint16_t drawn;
        uint16_t targetBit;
        uint16_t smallTargetBit;
        uint16_t nearBit;
        uint8_t common;
        int16_t term[16];
        int8_t safe[16];
        int termSum;
        // The terms of canastas and wild cards kept, as last scored.
        int fixedTerms;
        // The ratings of twos, threes and jokers (bits 0 to 2: safe) for `otherKey`.
        uint16_t otherKey;
        uint8_t otherSafe;
        int Total(int row) const { return rows[row][CANASTA_PLAN_TOTAL]; }
        int Twos(int row) const { return rows[row][CANASTA_PLAN_TWOS]; }
        int Jokers(int row) const { return rows[row][CANASTA_PLAN_JOKERS]; }
        int Wilds(int row) const { return Twos(row) + Jokers(row); }
        int Naturals(int row) const { return Total(row) - Wilds(row); }
        unsigned HeldAtLeast(int count) const {
            return count >= 5 ? heldAtLeast5
                              : static_cast<unsigned>(heldAtLeast >> 16 * (count - 1) & 0xFFFFu);
        }
    };
    // Every variant the searches make is a copy, in sixteen-byte moves up to 256 bytes and a
    // slower string move past them.
    static_assert(sizeof(SearchPlan) <= 256);

    // The searches' plan making and scoring are compiled for each skill (Skill 1 to 3), where the
    // skill's tests are answered at compile time; Skill 0 reads the decision's skill.
    template <int Skill>
    bool SkillIs(int skill) const {
        return (Skill > 0 ? Skill : m_nSkill) == skill;
    }

    CanastaSeatView View() const { return CanastaSeatView(m_state, m_nSeat); }
    int Draw(int limit) {
        m_nDraws++;
        // The generator's draws are the same made inline or through `m_pRandom` or the application.
        if (m_pRun && limit > 0) return static_cast<int>(m_pRun->Uniform(static_cast<uint32_t>(limit)));
        return DrawCall(limit);
    }
    int DrawCall(int limit);
    int DrawLogged(int limit);
    // The next draws of 10 looked at before they are taken, where the search's run can (false
    // otherwise: the draws are made one at a time); a term then takes those it reads. A check's
    // log looks ahead as it keeps its draws, and gives them again one at a time. While the draws
    // are put off, a term reads from `m_nAhead` on, and the rank loop takes them all at its end.
    static constexpr int kPeeked = 4;
    bool PeekDraws(int (&draws)[kPeeked]) {
        kivrandom::UniformRun* run = DrawRun();
        if (!run || !run->Ready(m_nAhead + kPeeked)) return false;
        for (int i = 0; i < kPeeked; i++) draws[i] = static_cast<int>(run->Peek(m_nAhead + i));
        return true;
    }
    void TakeDraws(int count) {
        m_nDraws += count;
        if (m_bPutOff)
            m_nAhead += count;
        else
            CommitDraws(count);
    }
    // Takes the next `count` draws of the run that were looked at.
    void CommitDraws(int count) {
        if (m_pRun)
            m_pRun->Skip(count);
        else
            TakeLogged(count);
    }
    kivrandom::UniformRun* DrawRun() const { return m_pRun ? m_pRun : LoggedRun(); }
    kivrandom::UniformRun* LoggedRun() const;
    void TakeLogged(int count);
    bool TakeDecision(CanastaMeldPlan& plan, bool emptyStock);

    // Search plans.
    SearchPlan MakeSearchPlan(const CanastaMeldPlan& plan) const;
    template <int Skill = 0>
    bool AddToSearch(SearchPlan& plan, int rank, int row) const;
    // The same for a natural on its own row, and for a wild card held on the highest row of a set
    // of `wildRows` (a row of 3 to 6 cards with 2 naturals or more and room for it).
    template <int Skill>
    bool AddNaturalToSearch(SearchPlan& plan, int row) const;
    template <int Skill>
    void AddWildToSearch(SearchPlan& plan, int wildRank, int set) const;
    // Adds a rank row's share of the plan facts, or takes it away (sign -1).
    // HeldSets: also its held-at-least sets, which a change of its own count updates otherwise.
    template <int Skill, bool HeldSets>
    void CountRowFacts(SearchPlan& plan, int row, int sign) const;
    // The plan's hand order for the search plans read from it.
    void SetSearchRoot(const CanastaMeldPlan& plan);
    bool IsRootCardHeld(int index, const SearchPlan& plan) const;
    void MakePlan(const SearchPlan& search, CanastaMeldPlan& plan) const;

    // Searches.
    SearchPlan StartSearch(const CanastaMeldPlan& plan);
    void EndSearch();
    void SearchInitialMeld(const SearchPlan& plan, int rank, int takeRow);
    bool AddWildToBestMeld(SearchPlan& plan, int wildRank) const;
    bool RecordInitialMeld(const SearchPlan& plan, int takeRow);
    bool IsOpeningTimely(const CanastaMeldPlan& plan, bool takingPile);
    void SearchGoOut(const SearchPlan& plan, int rank);
    template <int Skill = 0>
    bool AddWildForGoOut(SearchPlan& plan, int wildRank, bool fallback) const;
    bool MeldBlackThreesToGoOut(SearchPlan& plan) const;
    void RecordGoOut(const SearchPlan& plan);
    // The turn's meld search from the plan, its draws made inline.
    template <int Skill>
    void SearchTurnMelds(const CanastaMeldPlan& start);
    template <int Skill>
    void SearchMelds(SearchPlan& plan, int rank);
    // The plan's variants of one wild card more, a joker first while `rank` is 3 or more.
    template <int Skill>
    void SearchWilds(SearchPlan& plan, int rank);
    // A beginner's plans under a plan the search is to search on, where none of them can beat
    // the best: made with only what their draws read (rows, wild cards on them, cards held), in
    // the search's order, so that their draws are taken without the plans being scored.
    struct DrawPlan {
        // What the rows' terms draw (canasta_ai::kDrawKinds), by 16 bits a set; rows of 4 to 6
        // cards and (from bit 16) of 6; rows holding cards in hand.
        uint64_t kinds;
        uint32_t totals;
        uint16_t heldRows;
        // The row a wild card goes to, by its naturals, total and rank (DrawRowKey); -1: none.
        int16_t wildRow;
        int8_t total[16];
        int8_t wilds[16];
        int8_t held[16];
        int8_t hand;
    };
    // The highest score a plan under `plan`, searched on from `rank`, could reach whatever its
    // draws; the int's highest where a row could become a canasta.
    template <int Skill>
    int SubtreeTop(const SearchPlan& plan, int rank) const;
    // True where the plans under `plan` cannot beat the best: their draws are taken as the search
    // would take them.
    template <int Skill>
    bool PassSubtree(const SearchPlan& plan, int rank);
    // Under this many ranks left to place, the plans are made and scored rather than bounded.
    static constexpr int kPassRanks = 3;
    // As SearchMelds, SearchWilds and RecordMelds, taking each plan's draws.
    void PassMelds(const DrawPlan& plan, int rank);
    void PassWilds(DrawPlan& plan, int rank);
    void PassRecorded(const DrawPlan& plan, int from);
    void TakePlanDraws(const DrawPlan& plan);
    void MakeDrawPlan(const SearchPlan& plan, DrawPlan& d);
    void AddToDrawPlan(DrawPlan& plan, int row, int card) const;
    void SetDrawRow(DrawPlan& plan, int row) const;
    static int DrawRowKey(const DrawPlan& plan, int row);
    // How a plan the search records came from the plan last scored into it: any way, one
    // natural on, or one wild card on.
    enum PlanStep : uint8_t { kStepAny, kStepNatural, kStepJoker, kStepTwo };
    template <int Skill>
    bool RecordMelds(SearchPlan& plan, PlanStep step);
    // The rank rows from 4 to `rank` that the plan holds cards of.
    static unsigned HeldRanksTo(const SearchPlan& plan, int rank) {
        return plan.HeldAtLeast(1) & ((2u << rank) - 1u) & kRankRowBits;
    }
    // Whether the meld search from `rank` down has a card of the plan to place.
    static bool HasMeldsLeft(const SearchPlan& plan, int rank) {
        return HeldRanksTo(plan, rank) != 0 || (rank >= THREE && plan.held[JOKER] > 0) || plan.held[TWO] > 0;
    }
    void RecordBest(const SearchPlan& plan, int score);
    // The variants of one rank held, made from `one`, which is changed: one natural on, or a row
    // of three started with two more naturals or a natural and a wild card. `offer` gets each
    // with its step from `one` as it was.
    template <int Skill, class Offer>
    void TryRankVariants(SearchPlan& one, int rank, Offer offer);
    // The same from a copy of the plan, for any rank.
    template <class Offer>
    void TryRankVariantsOf(const SearchPlan& plan, int rank, Offer offer);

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
        // Whether a rating may read the plan's canasta (an unfrozen pile of at most one card).
        bool smallPile = false;
        // Ranks whose discard rating draws a random number once the plan holds a canasta.
        bool ratingDraws = false;
        bool ratingDraw[16] = {};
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
        uint16_t partnerPairs = 0;  // ranks the partner melded two or more of
        int rowPoints[16] = {};     // a natural's points by rank row
        int pileRank[16] = {};
        // The plan score's weights: per natural and mixed canasta, for the first canasta by its
        // kind (natural first), per expert canasta whose wild cards were all on the table, and
        // per two and joker kept with fewer than five wild cards and with five or more.
        int perNatural = 0;
        int perMixed = 0;
        int firstNatural = 0;
        int firstMixed = 0;
        int perKept = 0;
        int perTwo[2] = {};
        int perJoker[2] = {};
    };
    // The weights for the decision's skill and danger.
    void ReadScoreWeights();
    // What one plan shows beyond its rows and counts, read once for its score and ratings.
    struct PlanFacts {
        bool melded = false;
        bool canasta = false;
        int loose = 0;             // naturals of ranks whose row and hand together hold fewer than 4
        int target = -1;           // the plan score's row to complete
        int discardTarget = -1;    // the discard rating's row to complete
        int keptWildCanastas = 0;  // the expert's canastas whose wild cards were all on the table
        int rowTerms = 0;          // the plan score's terms of single rows
        int targetTotal = -1;
        int discardSize = 0;  // the discard target's naturals (expert) or total
        bool expert = false;
        uint8_t common = 0;  // the hand's size class, the canasta and the meld (as in RankBits)
        uint32_t key = 0;    // what ranks' terms and ratings read, with the generation
    };
    void ReadTableFacts();
    template <int Skill = 0>
    void ReadPlanFacts(const SearchPlan& plan, PlanFacts& facts) const;
    template <int Skill = 0>
    int ScoreSearchPlan(SearchPlan& plan);
    // The plan facts from the plan's key and running facts, while the key holds.
    template <int Skill>
    void DecodePlanFacts(const SearchPlan& plan, PlanFacts& facts) const;
    // What a variant's score returns where it cannot score the plan.
    static constexpr int kNoScore = std::numeric_limits<int>::min();
    // A plan one natural on from the plan last scored into it (`changed` its row), where that
    // leaves the targets and the common facts as they were, scored by that rank's change;
    // kNoScore otherwise, untouched.
    template <int Skill>
    int ScoreNaturalVariant(SearchPlan& plan);
    // A plan one wild card on (`changed` its row) to its target row, where that leaves the
    // common facts as they were, scored by what the card changes; kNoScore otherwise, untouched.
    template <int Skill>
    int ScoreWildVariant(SearchPlan& plan, int wildRank);
    // Whether the common facts stay after one card more on a row since the plan was scored.
    bool CommonFactsStay(const SearchPlan& plan, uint32_t key) const;
    // Either of the two for the step.
    template <int Skill>
    bool ScoreVariant(SearchPlan& plan, PlanStep step, int& score);
    // Tests: the same, with the whole score worked out on a copy and compared.
    template <int Skill>
    int CheckVariant(SearchPlan& plan, PlanStep step);
    // A rank's term and safe discards worked out again, as ScoreRanks does.
    template <int Skill>
    void RescoreRank(SearchPlan& plan, int rank);
    // The safe discards' and the hand's terms, and the rows' terms.
    template <int Skill>
    int SafeAndHandTerms(const SearchPlan& plan, int safe) const;
    // The score terms of the ranks changed since the plan was last scored, and of those that drew.
    // Returns the terms drawn and not kept.
    template <int Skill>
    int ScoreRanks(SearchPlan& plan, const PlanFacts& facts);
    // Its ranks' part, the masks set: the ranks to score again (all held: the others cleared),
    // those that drew and a beginner's quick draws, in rank order; returns the terms drawn and
    // not kept. Null facts: decoded from the plan's key where a rank reads them. `fixedScore`:
    // the plan's score without them where no rank is scored again (kNoScore: none given); a plan
    // that cannot beat the best then gets the highest its quick draws' terms could sum to.
    template <int Skill>
    int ScoreRankLoop(SearchPlan& plan, const PlanFacts* facts, unsigned rescore, int fixedScore = kNoScore);
    // One rank held of the loop other than a quick draw; PutOff: its draws read ahead (`m_nAhead`).
    // Returns its term where it is one of `unkept`, which keep 0.
    template <int Skill, bool PutOff>
    int ScoreLoopRank(SearchPlan& plan, const PlanFacts* facts, int rank, unsigned rescore,
                      unsigned drawSingles, unsigned unkept);
    // The facts given, or else decoded from the plan's key into `local`.
    template <int Skill>
    const PlanFacts& FactsOf(const SearchPlan& plan, const PlanFacts* facts, PlanFacts& local) const;
    void CheckScores(const SearchPlan& plan, const PlanFacts& facts);
    template <int Skill = 0>
    int ScoreRank(int rank, const SearchPlan& plan, const PlanFacts& facts);
    // A beginner's term as ScoreRank works it out, from the next draws looked at: the choices on
    // the draws are made without branches. `taken` is set to the draws it reads.
    int BeginnerTerm(int rank, const SearchPlan& plan, const PlanFacts& facts, const int (&draws)[kPeeked],
                     int& taken) const;
    // The score terms of the single cards that draw nothing, from the masks ScoreRanks set.
    int SinglesTerm(const SearchPlan& plan) const;
    int RateRank(int rank, const SearchPlan& plan, const PlanFacts& facts);
    // What a natural rank's score term and rating read of the plan beyond its own counts.
    uint8_t RankBits(int rank, const SearchPlan& plan, const PlanFacts& facts) const;
    // The same from the plan's masks as `ScoreRanks` last set them.
    uint8_t MaskBits(int rank, const SearchPlan& plan) const;
    // Whether a rank's rating may read the discard target.
    bool IsNearable(int rank, int total, int held) const;
    // The safe discards of twos, threes and jokers, and card by card of the ranks that draw.
    int CountOtherSafeDiscards(SearchPlan& plan, const PlanFacts& facts);

    // Memo of the score terms and ratings of ranks 4 to 14 drawn without a random number, by the
    // rank's hand count (to 8), row total (to 11) and wild cards, two entries each, the last used
    // first; an entry holds for its rank's common bits and generation, a term by its target and
    // small-target bits and a rating by its discard-target bit.
    struct RankMemo {
        uint32_t key = 0;
        uint8_t knownTerms = 0;
        uint8_t knownRatings = 0;
        int8_t rating[2] = {};
        int16_t term[4] = {};
    };
    static constexpr int kMemoRanks = CANASTA_LAST_RANK_ROW - CANASTA_FIRST_RANK_ROW + 1;
    static constexpr uint16_t kRankRowBits =
        ((1u << (CANASTA_LAST_RANK_ROW + 1)) - 1) & ~((1u << CANASTA_FIRST_RANK_ROW) - 1);
    RankMemo* FindMemo(int rank, const SearchPlan& plan, uint32_t key);
    // A rank's term from its memo entry (the entry given, or none), worked out and kept there where
    // it lacks it and draws nothing; drew set where it drew.
    template <int Skill>
    int MemoTerm(int rank, const SearchPlan& plan, const PlanFacts* f, RankMemo* memo, unsigned bits,
                 bool& drew);
    // A changed rank's safe discards, by its memo entry (the entry given, or none).
    template <int Skill>
    void KeepRankSafe(SearchPlan& plan, const PlanFacts* facts, int rank, RankMemo* memo, unsigned bits);
    // A rank's term and rating where its memo entry lacks one (the entry given, or none): true
    // where the term drew.
    template <int Skill>
    bool ScoreMissedRank(int rank, const SearchPlan& plan, RankMemo* memo, unsigned bits, int& term,
                         int& rating);

    const CanastaState& m_state;
    Random* m_pRandom = nullptr;
    kivrandom::UniformRun* m_pRun = nullptr;  // while the meld search draws a block at a time
    bool m_bCheckScores = false;
    // A check's draws, kept and given again.
    struct DrawLog {
        static constexpr int kSize = 256;
        kivrandom::UniformRun* run = nullptr;  // the search's run, set aside meanwhile
        int limit[kSize] = {};
        int value[kSize] = {};
        int count = 0;
        int next = 0;
        bool replay = false;
        bool failed = false;
    };
    DrawLog* m_pDrawLog = nullptr;
    // Random draws made, so that a term or rating without one can be reused; a beginner's quick
    // draws read ahead, which no term reuses, need not be counted.
    int m_nDraws = 0;
    bool m_bPutOff = false;
    int m_nAhead = 0;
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
    SearchPlan m_bestSearch = {};
    // The search's first hand: its cards, which of its rank each is (from 0) and the counts.
    CardCode m_aRootHand[CANASTA_MAX_CARDS] = {};
    uint8_t m_aRootOrdinal[CANASTA_MAX_CARDS] = {};
    int8_t m_aRootHeld[16] = {};
    int m_nRootCards = 0;
    uint32_t m_nGeneration = 1;    // a decision's stamp in the memo's keys
    uint8_t m_aDrawKind[16] = {};  // DrawPlan's row kinds for the decision
    int m_nPasses = 0;
    RankMemo m_aMemo[kMemoRanks * 9 * 12 * 4 * 2];
};
