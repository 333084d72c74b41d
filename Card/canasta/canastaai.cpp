#include "Card/canasta/canastaai.h"

#include <algorithm>
#include <bit>
#include <cstddef>

#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"

#define CANASTA_AI_ASSERT(text) Assert(text, "canastaai", __LINE__)

namespace canasta_ai {

// Character situations. At the game's end the winning side speaks: a computer that beat the
// human's side, or one on the human's side.
constexpr int kLineComputerGeneral = 1063;
constexpr int kLineHumanGeneral = 1064;
constexpr int kLineSaysNo = 1106;
constexpr int kLineTie = 1126;
constexpr int kLineCloseWinOverHuman = 1138;
constexpr int kLineBigWinOverHuman = 1139;
constexpr int kLineWinOverHuman = 1140;
constexpr int kLineCloseWinWithHuman = 1144;
constexpr int kLineBigWinWithHuman = 1145;
constexpr int kLineWinWithHuman = 1146;
constexpr int kLineSaysYes = 1149;
constexpr int kLineComputerWentOut = 4017;
constexpr int kLineComputerCanasta = 4018;
constexpr int kLineComputerBigPile = 4019;
constexpr int kLineAsks = 4020;
constexpr int kLineHumanWentOut = 4021;
constexpr int kLineHumanCanasta = 4022;
constexpr int kLineHumanBigPile = 4023;

bool IsRankRow(int row) {
    return row >= CANASTA_FIRST_RANK_ROW && row <= CANASTA_LAST_RANK_ROW;
}

// Removes the first card of `rank` from a plan's hand.
bool TakeFromHand(CanastaMeldPlan& plan, int rank) {
    for (int i = 0; i < CANASTA_MAX_CARDS && plan.m_aHand[i] != EMPTY_CARD; i++) {
        if (GetRank(plan.m_aHand[i]) != rank) continue;
        // The packed cards after it move down one place.
        for (; i + 1 < CANASTA_MAX_CARDS && plan.m_aHand[i + 1] != EMPTY_CARD; i++)
            plan.m_aHand[i] = plan.m_aHand[i + 1];
        plan.m_aHand[i] = EMPTY_CARD;
        return true;
    }
    return false;
}

// The ranks in a mask of rank rows, by table.
struct RankCounts {
    uint8_t count[1 << 11] = {};
    constexpr RankCounts() {
        for (int i = 1; i < 1 << 11; i++) count[i] = static_cast<uint8_t>(count[i >> 1] + (i & 1));
    }
};
constexpr RankCounts kRankCounts;

int CountRanks(unsigned mask) {
    return kRankCounts.count[mask >> CANASTA_FIRST_RANK_ROW & 0x7FFu];
}

// The second draws taken by a run of one draw for each rank of `ranks`, in order, where each pair
// of `pairs` (ranks of `ranks`) draws again after a first over 2: a pair's first draw comes after
// the ranks below it and the second draws before it, so only the pairs wait on a draw.
[[gnu::always_inline]] inline int SecondDraws(const uint32_t* ahead, unsigned ranks, unsigned pairs) {
    int extra = 0;
    for (; pairs != 0; pairs &= pairs - 1) {
        const int below = CountRanks(ranks & ((1u << std::countr_zero(pairs)) - 1u));
        extra += ahead[below + extra] > 2 ? 1 : 0;
    }
    return extra;
}

// A beginner's quick draw's term, by kind (a single card, a pair under 10 cards on the pile, a pair
// from 10 on) and the next two draws, as ScoreRank works them out: a table, so that the choices on
// the draws make no branches.
struct QuickTerms {
    int16_t term[300] = {};
    constexpr QuickTerms() {
        for (int first = 0; first < 10; first++) {
            for (int second = 0; second < 10; second++) {
                const int at = first * 10 + second;
                term[at] = static_cast<int16_t>(first <= 3 ? -10 : 0);
                term[100 + at] = static_cast<int16_t>(first <= 2 ? -10 : 50);
                term[200 + at] = static_cast<int16_t>(first <= 2 ? 100 : second <= 2 ? -10 : 50);
            }
        }
    }
};
constexpr QuickTerms kQuickTerms;

// The score term of a single card that draws nothing, as SinglesTerm counts it, by its row's total,
// the target's total (at least the row's) and whether the partner melded two of the rank: the
// target's rows, other rows of 5, then a row of 4 under a target of 5 and the partner's pairs.
struct SingleTerms {
    int16_t term[7][7][2] = {};
    constexpr SingleTerms() {
        for (int total = 3; total <= 6; total++) {
            for (int target = total; target <= 6; target++) {
                for (int pair = 0; pair < 2; pair++) {
                    const bool ten = (total == 4 && target == 5) || pair != 0;
                    term[total][target][pair] = static_cast<int16_t>(total == target ? -150
                                                                     : total == 5    ? -120
                                                                     : ten           ? -10
                                                                                     : 0);
                }
            }
        }
    }
};
constexpr SingleTerms kSingleTerms;

// Clears the kept term and safe discards of a rank no longer held, which draws nothing.
template <class Plan>
void ClearRank(Plan& plan, int rank) {
    plan.drawn = static_cast<uint16_t>(plan.drawn & ~(1u << rank));
    plan.termSum -= plan.term[rank];
    plan.safeSum = static_cast<int16_t>(plan.safeSum - plan.safe[rank]);
    plan.term[rank] = 0;
    plan.safe[rank] = 0;
}

// The same for a set of ranks.
template <class Plan>
void ClearRanks(Plan& plan, unsigned ranks) {
    for (; ranks != 0; ranks &= ranks - 1) ClearRank(plan, std::countr_zero(ranks));
}

// What a rank row's term draws on an unfrozen pile, as ScoreRank, in four sets of 16 bits: a single
// card on a row of 3 (a draw under a target of 4 or more), on a row of 4 (under a target of 6), a
// pair that reads a second draw after a first over 2, and one draw. By the row's kind (bit 0: the
// partner melded two of the rank, bit 1: the opponents melded three or more of it and the danger is
// under 2, bit 2: 10 cards or more on the pile), cards held (to 5) and row total (to 7).
constexpr uint64_t kDrawSpread = 0x0001000100010001ull;
struct DrawKinds {
    uint64_t kinds[8][6][8] = {};
    constexpr DrawKinds() {
        for (int kind = 0; kind < 8; kind++) {
            const bool partner = (kind & 1) != 0;
            const bool theirs = (kind & 2) != 0;
            const bool big = (kind & 4) != 0;
            for (int total = 0; total < 8; total++) {
                if (!partner && total == 3) kinds[kind][1][total] = 1;
                if (!partner && total == 4) kinds[kind][1][total] = 1ull << 16;
                if (big && !partner && total >= 3)
                    kinds[kind][2][total] = 1ull << 32;
                else if (big || (!partner && total >= 3))
                    kinds[kind][2][total] = 1ull << 48;
                if (theirs && (total < 3 || total > 6))
                    kinds[kind][3][total] = kinds[kind][4][total] = 1ull << 48;
            }
        }
    }
};
constexpr DrawKinds kDrawKinds;

// The held-at-least sets 1 to 4 a row is in, by how many it is in (to 5), for its bit times this.
constexpr uint64_t kHeldSets[6] = {
    0, 0x1ull, 0x10001ull, 0x100010001ull, 0x1000100010001ull, 0x1000100010001ull};

}  // namespace canasta_ai

int CanastaAI::DrawCall(int limit) {
    if (m_pDrawLog) return DrawLogged(limit);
    if (m_pRandom) return static_cast<int>(m_pRandom->GetRandom(static_cast<uint32_t>(limit)));
    return RandomInt(limit);
}

// Out of line and cold: only the score check keeps its draws, and the plan score, flattened, would
// take it in.
[[gnu::noinline, gnu::cold]] int CanastaAI::DrawLogged(int limit) {
    // A check's draws: kept as drawn, then given again in the same order.
    DrawLog* log = m_pDrawLog;
    if (log->replay) {
        if (log->next >= log->count || log->limit[log->next] != limit) {
            log->failed = true;
            return 0;
        }
        return log->value[log->next++];
    }
    const int value = log->run && limit > 0
                          ? static_cast<int>(log->run->Uniform(static_cast<uint32_t>(limit)))
                      : m_pRandom ? static_cast<int>(m_pRandom->GetRandom(static_cast<uint32_t>(limit)))
                                  : RandomInt(limit);
    if (log->count < DrawLog::kSize) {
        log->limit[log->count] = limit;
        log->value[log->count++] = value;
    } else {
        log->failed = true;
    }
    return value;
}

kivrandom::UniformRun* CanastaAI::LoggedRun() const {
    // A replay gives its draws one at a time, so that the check reads them the other way too.
    return m_pDrawLog && !m_pDrawLog->replay ? m_pDrawLog->run : nullptr;
}

[[gnu::noinline, gnu::cold]] void CanastaAI::TakeLogged(int count) {
    DrawLog* log = m_pDrawLog;
    for (int i = 0; i < count; i++) {
        if (log->count < DrawLog::kSize) {
            log->limit[log->count] = 10;
            log->value[log->count++] = static_cast<int>(log->run->Peek(i));
        } else {
            log->failed = true;
        }
    }
    log->run->Skip(count);
}

void CanastaAI::Prepare(int seat, int skill, CanastaMeldPlan& plan) {
    m_nSeat = seat & 3;
    m_nPartner = CanastaState::GetPartnerSeat(m_nSeat);
    m_nLeftOpponent = CanastaState::NextSeat(m_nSeat);
    m_nRightOpponent = CanastaState::GetPartnerSeat(m_nLeftOpponent);
    m_nTeam = CanastaState::GetTeam(m_nSeat);
    m_nOpponentTeam = 1 - m_nTeam;
    m_nSkill = skill < CANASTA_SKILL_BEGINNER || skill > CANASTA_SKILL_EXPERT ? CANASTA_SKILL_EXPERT : skill;
    const CanastaSeatView view = View();
    m_bFrozen = view.IsPileFrozen();
    m_nDanger = GetDangerLevel();
    ReadTableFacts();
    plan = CanastaMeldPlan();
    for (int row = CANASTA_ROW_BLACK_THREES; row < CANASTA_MELD_ROWS; row++) {
        if (row == CANASTA_ROW_RED_THREES) continue;
        const CardCode* cards = view.GetMeldRow(m_nTeam, row);
        plan.m_aRows[row][CANASTA_PLAN_TOTAL] =
            static_cast<int8_t>(CanastaState::CountCards(cards, CANASTA_ROW_SIZE));
        plan.m_aRows[row][CANASTA_PLAN_TWOS] =
            static_cast<int8_t>(CanastaState::CountRank(cards, CANASTA_ROW_SIZE, TWO));
        plan.m_aRows[row][CANASTA_PLAN_JOKERS] =
            static_cast<int8_t>(CanastaState::CountRank(cards, CANASTA_ROW_SIZE, JOKER));
    }
    CopyCards(plan.m_aHand, view.GetHand(), CANASTA_MAX_CARDS);
    m_bestPlan = plan;
    m_nBestScore = 0;
    m_bFound = false;
}

int CanastaAI::GetDangerLevel() const {
    const CanastaSeatView view = View();
    const int draws = view.GetDrawCount();
    if (!view.GetHasMelded(m_nOpponentTeam)) return draws > 35 ? 1 : 0;
    int largest = 0;
    for (int row = CANASTA_FIRST_RANK_ROW; row <= CANASTA_LAST_RANK_ROW; row++)
        if (view.CountRow(m_nOpponentTeam, row) > largest) largest = view.CountRow(m_nOpponentTeam, row);
    if (largest >= 6) return 2;
    if (largest == 5) {
        if (view.CountHand(m_nLeftOpponent) <= 5 || view.CountHand(m_nRightOpponent) <= 5) return 2;
        return draws > 48 ? 2 : 1;
    }
    return draws > 40 ? 1 : 0;
}

bool CanastaAI::AddToPlan(CanastaMeldPlan& plan, int rank, int row) {
    if (!canasta_ai::TakeFromHand(plan, rank)) return false;
    plan.m_aRows[row][CANASTA_PLAN_TOTAL]++;
    if (rank == TWO) plan.m_aRows[row][CANASTA_PLAN_TWOS]++;
    if (rank == JOKER) plan.m_aRows[row][CANASTA_PLAN_JOKERS]++;
    return true;
}

bool CanastaAI::AddWildToRow(CanastaMeldPlan& plan, int wildRank, int row) {
    if (plan.Total(row) < 2 || plan.Naturals(row) < 2 || plan.Wilds(row) >= 3) return false;
    return AddToPlan(plan, wildRank, row);
}

int CanastaAI::GetPlanMeldValue(const CanastaMeldPlan& plan) {
    int points = 0;
    for (int row = CANASTA_FIRST_RANK_ROW; row <= CANASTA_LAST_RANK_ROW; row++)
        points += plan.Naturals(row) * CanastaState::GetCardPoints(MakeCard(row, CLUBS)) +
                  20 * plan.Twos(row) + 50 * plan.Jokers(row);
    return points + 5 * plan.Naturals(CANASTA_ROW_BLACK_THREES);
}

int CanastaAI::CountPlanNaturalCanastas(const CanastaMeldPlan& plan) {
    int count = 0;
    for (int row = CANASTA_FIRST_RANK_ROW; row <= CANASTA_LAST_RANK_ROW; row++)
        if (plan.Total(row) >= 7 && plan.Wilds(row) == 0) count++;
    return count;
}

int CanastaAI::CountPlanMixedCanastas(const CanastaMeldPlan& plan) {
    int count = 0;
    for (int row = CANASTA_FIRST_RANK_ROW; row <= CANASTA_LAST_RANK_ROW; row++)
        if (plan.Total(row) >= 7 && plan.Wilds(row) > 0) count++;
    return count;
}

// Taking the discard pile.

bool CanastaAI::ShouldTakeDiscardPile(int seat, CanastaMeldPlan& plan, int skill) {
    Prepare(seat, skill, plan);
    return TakeDecision(plan, false);
}

bool CanastaAI::ShouldTakeDiscardPileFromEmptyStock(int seat, CanastaMeldPlan& plan, int skill) {
    Prepare(seat, skill, plan);
    return TakeDecision(plan, true);
}

bool CanastaAI::TakeDecision(CanastaMeldPlan& plan, bool emptyStock) {
    const CanastaSeatView view = View();
    const CardCode top = view.GetDiscardPileTopCard();
    if (top == EMPTY_CARD) return false;
    const int r = GetRank(top);
    if (r == TWO || r == THREE || r == JOKER) return false;
    const int naturals = CountPlanRank(plan, r);
    const int wilds = CanastaState::CountWildCards(plan.m_aHand, CANASTA_MAX_CARDS);
    const int pile = view.GetDiscardPileCount();
    const int hand = CountPlanHand(plan);
    if (!view.GetHasMelded(m_nTeam)) {
        if (naturals < 2) return false;
        CanastaMeldPlan withTop = plan;
        AddCard(withTop.m_aHand, CANASTA_MAX_CARDS, top);
        SearchInitialMeld(StartSearch(withTop), CANASTA_LAST_RANK_ROW, r);
        EndSearch();
        if (!m_bFound) return false;
        if (!emptyStock && IsExpert() && !IsOpeningTimely(m_bestPlan, true)) return false;
        plan = m_bestPlan;
        return true;
    }
    const int row = plan.Total(r);
    const bool canasta = CountPlanNaturalCanastas(plan) + CountPlanMixedCanastas(plan) > 0;
    if (m_bFrozen && naturals < 2) return false;
    if (!m_bFrozen && row < 3 && (naturals == 0 || (naturals == 1 && wilds == 0))) return false;
    if (hand + pile <= 4 && hand > 1 && !canasta && (m_bFrozen || row == 0) &&
        (naturals >= 2 || (naturals == 1 && wilds > 0)) && naturals + row + wilds + 1 < 7)
        return false;
    if (hand == 1 && pile == 1 && row >= 3 && !canasta && naturals + row + 1 < 7) return false;
    if (!emptyStock) {
        const CardCode bottom = view.GetDiscardPile()[0];
        if (!IsBeginner() &&
            ((pile == 1 && (naturals < 2 || hand < 8)) ||
             (pile == 2 && !CanastaState::IsWildCard(bottom) && (naturals < 2 || hand < 7)))) {
            if (row + naturals < 4) return false;
            if (row + naturals == 4) {
                for (int other = CANASTA_FIRST_RANK_ROW; other <= CANASTA_LAST_RANK_ROW; other++) {
                    if (other == r) continue;
                    const int reach = plan.Total(other) + CountPlanRank(plan, other);
                    if (reach == 5 || reach == 6) return false;
                }
            }
            if (row >= 7) return false;
        }
        if (!IsBeginner() && (pile == 3 || pile == 4) && row < 3 && naturals == 1) return false;
    } else if (!IsBeginner() && row < 3 && pile <= 4) {
        const int theirs = view.CountHand(m_nLeftOpponent) + view.CountHand(m_nRightOpponent);
        const int ours = view.CountHand(m_nSeat) + view.CountHand(m_nPartner);
        if (theirs * 12 >= ours * 10 && wilds < 2 && !CanastaState::HasJoker(plan.m_aHand, CANASTA_MAX_CARDS))
            return false;
    }
    // The top card into its row, and the naturals or wild card the take needs.
    plan.m_aRows[r][CANASTA_PLAN_TOTAL]++;
    bool ok = true;
    if (m_bFrozen) {
        ok = AddToPlan(plan, r, r) && AddToPlan(plan, r, r);
    } else if (plan.Total(r) < 3) {
        if (naturals >= 2)
            ok = AddToPlan(plan, r, r) && AddToPlan(plan, r, r);
        else
            ok = AddToPlan(plan, r, r) &&
                 AddToPlan(plan, CanastaState::HasJoker(plan.m_aHand, CANASTA_MAX_CARDS) ? JOKER : TWO, r);
    }
    if (!ok) {
        CANASTA_AI_ASSERT("false");
        return false;
    }
    return true;
}

// Search plans.

CanastaAI::SearchPlan CanastaAI::MakeSearchPlan(const CanastaMeldPlan& plan) const {
    SearchPlan p = {};
    for (int row = 0; row < CANASTA_MELD_ROWS; row++)
        for (int column = 0; column < 3; column++) p.rows[row][column] = plan.m_aRows[row][column];
    for (int i = 0; i < CANASTA_MAX_CARDS && plan.m_aHand[i] != EMPTY_CARD; i++) {
        p.held[GetRank(plan.m_aHand[i]) & 15]++;
        p.hand++;
        if (CanastaState::IsBlackThree(plan.m_aHand[i])) p.blackThrees++;
    }
    for (int row = CANASTA_FIRST_RANK_ROW; row <= CANASTA_LAST_RANK_ROW; row++) {
        if (p.Total(row) > 0) p.open++;
        if (p.Total(row) >= 7) (p.Wilds(row) == 0 ? p.natural : p.mixed)++;
        p.cards = static_cast<int8_t>(p.cards + p.Total(row));
        p.wilds = static_cast<int8_t>(p.wilds + p.Wilds(row));
        CountRowFacts<0, true>(p, row, 1);
    }
    p.points = static_cast<int16_t>(GetPlanMeldValue(plan));
    return p;
}

// Inlined: it runs twice for every plan the searches make.
template <int Skill, bool HeldSets>
[[gnu::always_inline]] inline void CanastaAI::CountRowFacts(SearchPlan& p, int row, int sign) const {
    const TableFacts& t = m_facts;
    const bool beginner = SkillIs<Skill>(CANASTA_SKILL_BEGINNER);
    const bool expert = SkillIs<Skill>(CANASTA_SKILL_EXPERT);
    const int total = p.Total(row);
    const int held = p.held[row];
    const int wilds = p.Wilds(row);
    const int naturals = total - wilds;
    const auto bit = static_cast<uint16_t>(1u << row);
    // A bit is set and cleared by the same test of the same row.
    if (total >= 3 && total <= 6) {
        p.byTotal[total] ^= bit;
        if (naturals >= 2 && wilds < 3) {
            const int set = (naturals - 2) * 4 + total - 3;
            p.wildRows[set] ^= bit;
        }
        if (held == 1) p.singles ^= bit;
    }
    if (expert && total < 7) p.byNaturals[naturals] ^= bit;
    if (HeldSets) {
        p.heldAtLeast ^= canasta_ai::kHeldSets[held < 0 ? 0 : held > 5 ? 5 : held] * bit;
        if (held >= 5) p.heldAtLeast5 ^= bit;
    }
    const bool ours = total > 0 || (expert && held >= 3 && t.ourMelded);
    if (!m_bFrozen && ours && total < 7 && t.theirNaturals[row] == 0) p.nearable ^= bit;
    if (expert) {
        const int reach = naturals + held;
        if (reach >= 3 && reach <= 7) p.byTarget[naturals] ^= bit;
    } else if (!beginner) {
        const int size = total + held;
        if (size >= 3 && size <= 6) p.byTarget[total] ^= bit;
    }
    int rowTerms = 0;
    if (total + held < 4) p.loose = static_cast<int8_t>(p.loose + sign * held);
    if (!beginner && total >= 8 && t.ourNaturals[row] < naturals) rowTerms -= 100 * naturals;
    if (expert) {
        if (total >= 7 && wilds > 0 && p.Twos(row) == t.ourTwos[row] && p.Jokers(row) == t.ourJokers[row])
            p.keptWildCanastas = static_cast<int8_t>(p.keptWildCanastas + sign);
        if (total >= 3 && (p.Twos(row) == 1 || p.Jokers(row) == 1)) rowTerms -= 91;
        if (total >= 4 && wilds == 0) rowTerms += 1;
    }
    p.rowTerms = static_cast<int16_t>(p.rowTerms + sign * rowTerms);
}

template <int Skill>
bool CanastaAI::AddToSearch(SearchPlan& p, int rank, int row) const {
    if (p.held[rank] == 0) return false;
    CountRowFacts<Skill, false>(p, row, -1);
    // A natural leaves the held-at-least set of its old count; a wild card leaves its row's count.
    const int held = p.held[rank]--;
    if (rank == row) {
        const auto bit = uint64_t{1} << row;
        if (held <= 4)
            p.heldAtLeast ^= bit << 16 * (held - 1);
        else if (held == 5)
            p.heldAtLeast5 = static_cast<uint16_t>(p.heldAtLeast5 ^ bit);
    }
    p.hand--;
    int8_t* r = p.rows[row];
    const bool wild = rank == TWO || rank == JOKER;
    if (r[CANASTA_PLAN_TOTAL] >= 7) (p.Wilds(row) == 0 ? p.natural : p.mixed)--;
    if (r[CANASTA_PLAN_TOTAL] == 0) p.open++;
    r[CANASTA_PLAN_TOTAL]++;
    if (rank == TWO) r[CANASTA_PLAN_TWOS]++;
    if (rank == JOKER) r[CANASTA_PLAN_JOKERS]++;
    if (r[CANASTA_PLAN_TOTAL] >= 7) (p.Wilds(row) == 0 ? p.natural : p.mixed)++;
    p.cards++;
    if (wild) p.wilds++;
    p.points = static_cast<int16_t>(p.points + (rank == JOKER ? 50
                                                : rank == TWO ? 20
                                                              : m_facts.rowPoints[row]));
    CountRowFacts<Skill, false>(p, row, 1);
    p.changed = static_cast<uint16_t>(p.changed | 1u << row);
    return true;
}

// Inlined into the searches, which place a natural for most plans they make.
template <int Skill>
[[gnu::always_inline]] inline bool CanastaAI::AddNaturalToSearch(SearchPlan& p, int row) const {
    const int held = p.held[row];
    if (held == 0) return false;
    const TableFacts& t = m_facts;
    const bool beginner = SkillIs<Skill>(CANASTA_SKILL_BEGINNER);
    const bool expert = SkillIs<Skill>(CANASTA_SKILL_EXPERT);
    int8_t* r = p.rows[row];
    const int total = r[CANASTA_PLAN_TOTAL];
    const int twos = r[CANASTA_PLAN_TWOS];
    const int jokers = r[CANASTA_PLAN_JOKERS];
    const int wilds = twos + jokers;
    const int naturals = total - wilds;
    const int after = total + 1;
    const auto bit = static_cast<uint16_t>(1u << row);
    // The row's sets as CountRowFacts keeps them, before and after, by total, naturals and held
    // cards (one fewer); its size for the discard target, total and held together, stays. Most
    // naturals go to a row of 3 to 5 cards, which stays among the rows of 3 to 6 and under 7.
    if (total >= 3 && total <= 5) {
        p.byTotal[total] ^= bit;
        p.byTotal[after] ^= bit;
        // With room for a wild card it has a natural at least.
        if (wilds < 3) {
            const int set = (naturals - 2) * 4 + total - 3;
            if (naturals >= 2) p.wildRows[set] ^= bit;
            p.wildRows[set + 5] ^= bit;
        }
        if (held == 1 || held == 2) p.singles ^= bit;
    } else {
        if (total == 6) {
            p.byTotal[total] ^= bit;
            if (naturals >= 2 && wilds < 3) p.wildRows[(naturals - 2) * 4 + total - 3] ^= bit;
            if (held == 1) p.singles ^= bit;
        }
        if (after >= 3 && after <= 6) {
            p.byTotal[after] ^= bit;
            if (naturals >= 1 && wilds < 3) p.wildRows[(naturals - 1) * 4 + after - 3] ^= bit;
            if (held == 2) p.singles ^= bit;
        }
        // A row of ours under 7 cards: it changes only as an empty row opens (one the expert did
        // not count already) or as a row of 6 leaves.
        if ((total == 0 || total == 6) && !m_bFrozen && t.theirNaturals[row] == 0 &&
            !(total == 0 && expert && held >= 3 && t.ourMelded))
            p.nearable ^= bit;
        if (total == 0) p.open++;
        // A canasta keeps its kind.
        if (total == 6) (wilds == 0 ? p.natural : p.mixed)++;
    }
    if (expert) {
        if (total < 7) p.byNaturals[naturals] ^= bit;
        if (after < 7) p.byNaturals[naturals + 1] ^= bit;
    }
    if (expert) {
        const int reach = naturals + held;
        if (reach >= 3 && reach <= 7) {
            p.byTarget[naturals] ^= bit;
            p.byTarget[naturals + 1] ^= bit;
        }
    } else if (!beginner) {
        const int size = total + held;
        if (size >= 3 && size <= 6) {
            p.byTarget[total] ^= bit;
            p.byTarget[after] ^= bit;
        }
    }
    if (total + held < 4) p.loose--;
    // The rows' terms and the expert's kept wild card canastas change only from 2 to 4 cards and
    // from 6 on.
    if (!beginner && after >= 8) {
        const auto big = [&](int cards, int naturalsThen) {
            return cards >= 8 && t.ourNaturals[row] < naturalsThen ? -100 * naturalsThen : 0;
        };
        p.rowTerms = static_cast<int16_t>(p.rowTerms + big(after, naturals + 1) - big(total, naturals));
    }
    if (expert) {
        if (total == 2 && (twos == 1 || jokers == 1)) p.rowTerms = static_cast<int16_t>(p.rowTerms - 91);
        if (total == 3 && wilds == 0) p.rowTerms = static_cast<int16_t>(p.rowTerms + 1);
        if (total == 6 && wilds > 0 && twos == t.ourTwos[row] && jokers == t.ourJokers[row])
            p.keptWildCanastas++;
    }
    // The natural leaves the held-at-least set of its old count.
    p.held[row] = static_cast<int8_t>(held - 1);
    if (held <= 4)
        p.heldAtLeast ^= uint64_t{bit} << 16 * (held - 1);
    else if (held == 5)
        p.heldAtLeast5 = static_cast<uint16_t>(p.heldAtLeast5 ^ bit);
    p.hand--;
    r[CANASTA_PLAN_TOTAL] = static_cast<int8_t>(after);
    p.cards++;
    p.points = static_cast<int16_t>(p.points + t.rowPoints[row]);
    p.changed = static_cast<uint16_t>(p.changed | bit);
    return true;
}

template <int Skill>
[[gnu::always_inline]] inline void CanastaAI::AddWildToSearch(SearchPlan& p, int wildRank, int set) const {
    const TableFacts& t = m_facts;
    const bool beginner = SkillIs<Skill>(CANASTA_SKILL_BEGINNER);
    const bool expert = SkillIs<Skill>(CANASTA_SKILL_EXPERT);
    // The highest row of the set, its naturals and total as the set tells them.
    const int row = 31 - std::countl_zero(unsigned{p.wildRows[set]});
    const int naturals = (set >> 2) + 2;
    const int total = (set & 3) + 3;
    const int wilds = total - naturals;
    int8_t* r = p.rows[row];
    const int held = p.held[row];
    const auto bit = static_cast<uint16_t>(1u << row);
    // The counts next to each other are changed apart, so that they stay single byte moves.
    p.hand--;
    p.wilds++;
    // The row's sets as CountRowFacts keeps them, before and after: by total, and with room for
    // a wild card, it moves up one; its naturals and held cards stay, so by naturals and as a
    // single card it changes only where it leaves the rows under 7 cards.
    p.byTotal[total] ^= bit;
    p.wildRows[set] ^= bit;
    if (total < 6) {
        p.byTotal[total + 1] ^= bit;
        if (wilds < 2) p.wildRows[set + 1] ^= bit;
    } else {
        if (held == 1) p.singles ^= bit;
        if (expert) p.byNaturals[naturals] ^= bit;
        if (!m_bFrozen && t.theirNaturals[row] == 0) p.nearable ^= bit;
    }
    if (!beginner && !expert) {
        const int size = total + held;
        if (size <= 6) p.byTarget[total] ^= bit;
        if (size + 1 <= 6) p.byTarget[total + 1] ^= bit;
    }
    if (expert) {
        const int twos = r[CANASTA_PLAN_TWOS];
        const int jokers = r[CANASTA_PLAN_JOKERS];
        const int nowTwos = twos + (wildRank == TWO ? 1 : 0);
        const int nowJokers = jokers + (wildRank == JOKER ? 1 : 0);
        const int before = (twos == 1 || jokers == 1 ? -91 : 0) + (total >= 4 && wilds == 0 ? 1 : 0);
        const int now = nowTwos == 1 || nowJokers == 1 ? -91 : 0;
        p.rowTerms = static_cast<int16_t>(p.rowTerms + now - before);
        if (total == 6 && nowTwos == t.ourTwos[row] && nowJokers == t.ourJokers[row]) p.keptWildCanastas++;
    }
    p.held[wildRank]--;
    r[CANASTA_PLAN_TOTAL] = static_cast<int8_t>(total + 1);
    r[wildRank == TWO ? CANASTA_PLAN_TWOS : CANASTA_PLAN_JOKERS]++;
    if (total == 6) p.mixed++;
    p.cards++;
    p.points = static_cast<int16_t>(p.points + (wildRank == JOKER ? 50 : 20));
    p.changed = static_cast<uint16_t>(p.changed | bit);
}

void CanastaAI::SetSearchRoot(const CanastaMeldPlan& plan) {
    m_nRootCards = 0;
    for (int8_t& held : m_aRootHeld) held = 0;
    for (int i = 0; i < CANASTA_MAX_CARDS && plan.m_aHand[i] != EMPTY_CARD; i++) {
        const int rank = GetRank(plan.m_aHand[i]) & 15;
        m_aRootHand[i] = plan.m_aHand[i];
        m_aRootOrdinal[i] = static_cast<uint8_t>(m_aRootHeld[rank]++);
        m_nRootCards++;
    }
}

bool CanastaAI::IsRootCardHeld(int index, const SearchPlan& plan) const {
    const CardCode card = m_aRootHand[index];
    const int rank = GetRank(card) & 15;
    if (rank == THREE) return plan.blackThrees > 0 || !CanastaState::IsBlackThree(card);
    return m_aRootOrdinal[index] >= m_aRootHeld[rank] - plan.held[rank];
}

void CanastaAI::MakePlan(const SearchPlan& search, CanastaMeldPlan& plan) const {
    for (int row = 0; row < CANASTA_MELD_ROWS; row++)
        for (int column = 0; column < 3; column++) plan.m_aRows[row][column] = search.rows[row][column];
    int count = 0;
    for (int i = 0; i < m_nRootCards; i++)
        if (IsRootCardHeld(i, search)) plan.m_aHand[count++] = m_aRootHand[i];
    for (int i = count; i < CANASTA_MAX_CARDS; i++) plan.m_aHand[i] = EMPTY_CARD;
}

// The searches.

CanastaAI::SearchPlan CanastaAI::StartSearch(const CanastaMeldPlan& plan) {
    SetSearchRoot(plan);
    m_nBestScore = 0;
    m_bFound = false;
    return MakeSearchPlan(plan);
}

void CanastaAI::EndSearch() {
    if (m_bFound) MakePlan(m_bestSearch, m_bestPlan);
}

void CanastaAI::RecordBest(const SearchPlan& plan, int score) {
    if (score <= m_nBestScore) return;
    m_nBestScore = score;
    m_bestSearch = plan;
    m_bFound = true;
}

template <int Skill, class Offer>
[[gnu::always_inline]] inline void CanastaAI::TryRankVariants(SearchPlan& one, int rank, Offer offer) {
    if (!AddNaturalToSearch<Skill>(one, rank)) return;
    if (one.Total(rank) >= 3) {
        offer(one, kStepNatural);
        return;
    }
    const bool three = one.held[rank] >= 2;
    const bool wild = one.held[rank] >= 1 && one.held[TWO] + one.held[JOKER] > 0;
    if (three) {
        // Made in `one` itself where no wild card's variant follows.
        SearchPlan copy;
        SearchPlan& variant = wild ? (copy = one, copy) : one;
        AddToSearch<Skill>(variant, rank, rank);
        AddToSearch<Skill>(variant, rank, rank);
        offer(variant, kStepAny);
    }
    if (wild) {
        AddToSearch<Skill>(one, rank, rank);
        AddToSearch<Skill>(one, one.held[JOKER] > 0 ? JOKER : TWO, rank);
        offer(one, kStepAny);
    }
}

template <class Offer>
void CanastaAI::TryRankVariantsOf(const SearchPlan& plan, int rank, Offer offer) {
    // A rank row, so that placing it skips the wild cards' cases.
    if (!canasta_ai::IsRankRow(rank) || plan.held[rank] == 0) return;
    SearchPlan one = plan;
    TryRankVariants<0>(one, rank, offer);
}

void CanastaAI::SearchInitialMeld(const SearchPlan& plan, int rank, int takeRow) {
    if (rank < TWO) return;
    if (rank <= THREE) {
        SearchPlan copy = plan;
        if (AddWildToBestMeld(copy, rank == THREE ? JOKER : TWO) && !RecordInitialMeld(copy, takeRow))
            SearchInitialMeld(copy, rank, takeRow);
    } else {
        TryRankVariantsOf(plan, rank, [&](const SearchPlan& variant, PlanStep) {
            if (!RecordInitialMeld(variant, takeRow)) SearchInitialMeld(variant, rank, takeRow);
        });
    }
    SearchInitialMeld(plan, rank - 1, takeRow);
}

bool CanastaAI::AddWildToBestMeld(SearchPlan& plan, int wildRank) const {
    int best = -1;
    for (int row = CANASTA_LAST_RANK_ROW; row >= CANASTA_FIRST_RANK_ROW; row--) {
        if (plan.Total(row) < 3 || plan.Wilds(row) > 2) continue;
        if (best < 0 || plan.Naturals(row) > plan.Naturals(best) ||
            (plan.Naturals(row) == plan.Naturals(best) && plan.Total(row) > plan.Total(best)))
            best = row;
    }
    return best >= 0 && AddToSearch(plan, wildRank, best);
}

bool CanastaAI::RecordInitialMeld(const SearchPlan& plan, int takeRow) {
    if (plan.points < m_facts.minimum) return false;
    // Fewer than two cards kept only with a take whose pile leaves the seat a card to discard
    // and one to hold: the last card may be melded only with two cards still on the pile.
    const int kept = plan.hand;
    if (kept < 2 && (takeRow == 0 || kept + m_facts.pile < 3)) return false;
    if (takeRow != 0 && plan.Naturals(takeRow) < 3) return false;
    RecordBest(plan, 1000 - 3 * plan.cards - 2 * plan.wilds - 3 * plan.open);
    return true;
}

bool CanastaAI::IsOpeningTimely(const CanastaMeldPlan& plan, bool takingPile) {
    if (takingPile && !MoreAdvanced()) CANASTA_AI_ASSERT("!drawingDiscard || MoreAdvanced()");
    const CanastaSeatView view = View();
    if (view.GetHasMelded(m_nTeam)) CANASTA_AI_ASSERT("!GetHasMelded(m_nTeam)");
    if (takingPile || IsBeginner()) return true;
    const int turn = (view.GetDrawCount() + 3) / 4;
    const int used = CANASTA_DEAL_SIZE - CountPlanHand(plan);
    if (turn >= 5) return true;
    const int minimum = view.GetMinimumMeld(m_nTeam);
    static const int kLow[4] = {5, 6, 7, 7};
    static const int kMiddle[4] = {6, 6, 7, 8};
    static const int kHigh[4] = {6, 7, 8, 9};
    const int* limits = minimum == 15 || minimum == 50 ? kLow
                        : minimum == 90                ? kMiddle
                        : minimum == 120               ? kHigh
                                                       : nullptr;
    if (turn < 1 || !limits) {
        CANASTA_AI_ASSERT("false");
        return true;
    }
    return used <= limits[turn - 1];
}

void CanastaAI::SearchGoOut(const SearchPlan& plan, int rank) {
    if (rank < 1) return;
    if (rank > TWO) {
        // Naturals of the ranks already passed can no longer be placed; one may be discarded.
        int stranded = 0;
        for (int above = rank + 1; above <= CANASTA_LAST_RANK_ROW; above++)
            if (above >= CANASTA_FIRST_RANK_ROW) stranded += plan.held[above];
        if (stranded > 1) return;
    }
    if (rank == 1) {
        SearchPlan copy = plan;
        MeldBlackThreesToGoOut(copy);
        RecordGoOut(copy);
        return;
    }
    if (rank <= THREE) {
        SearchPlan copy = plan;
        if (AddWildForGoOut(copy, rank == THREE ? JOKER : TWO, true)) {
            RecordGoOut(copy);
            SearchGoOut(copy, rank);
        }
    } else {
        TryRankVariantsOf(plan, rank, [&](const SearchPlan& variant, PlanStep) {
            RecordGoOut(variant);
            SearchGoOut(variant, rank);
        });
    }
    SearchGoOut(plan, rank - 1);
}

template <int Skill>
bool CanastaAI::AddWildForGoOut(SearchPlan& plan, int wildRank, bool fallback) const {
    if (plan.held[wildRank] == 0) return false;
    // The row of 3 to 6 cards with the most naturals (2 to 6), then the most cards, then the
    // highest rank: the last set holding a row, read four sets at a time.
    for (int first = 16; first >= 0; first -= 4) {
        const uint16_t* sets = plan.wildRows + first;
        const uint64_t four =
            uint64_t{sets[0]} | uint64_t{sets[1]} << 16 | uint64_t{sets[2]} << 32 | uint64_t{sets[3]} << 48;
        if (four == 0) continue;
        const int set = first + ((63 - std::countl_zero(four)) >> 4);
        AddWildToSearch<Skill>(plan, wildRank, set);
        return true;
    }
    if (!fallback) return false;
    for (int row = CANASTA_FIRST_RANK_ROW; row <= CANASTA_LAST_RANK_ROW; row++)
        if (plan.Total(row) >= 7 && plan.Wilds(row) < 3) return AddToSearch<Skill>(plan, wildRank, row);
    return false;
}

bool CanastaAI::MeldBlackThreesToGoOut(SearchPlan& plan) const {
    const int threes = plan.blackThrees;
    if (threes < 3 || plan.hand - threes > 1) return false;
    if (plan.natural + plan.mixed == 0) return false;
    plan.held[THREE] = static_cast<int8_t>(plan.held[THREE] - threes);
    plan.hand = static_cast<int8_t>(plan.hand - threes);
    plan.rows[CANASTA_ROW_BLACK_THREES][CANASTA_PLAN_TOTAL] =
        static_cast<int8_t>(plan.Total(CANASTA_ROW_BLACK_THREES) + threes);
    plan.points = static_cast<int16_t>(plan.points + 5 * threes);
    plan.blackThrees = 0;
    return true;
}

void CanastaAI::RecordGoOut(const SearchPlan& plan) {
    if (plan.hand > 1) return;
    const int natural = plan.natural;
    const int mixed = plan.mixed;
    if (natural + mixed == 0) return;
    const int value = plan.points;
    if (!m_facts.ourMelded && value < m_facts.minimum) return;
    // A last card that is a black three while the row of black threes is open cannot be thrown.
    RecordBest(plan, value + 500 * natural + 300 * mixed);
}

void CanastaAI::MeldDownLargeHand(CanastaMeldPlan& plan) const {
    constexpr int kLimit = 25;
    if (CountPlanHand(plan) <= kLimit) return;
    const CanastaSeatView view = View();
    const auto lay = [&](int rank, int count) {
        for (int i = 0; i < count; i++)
            if (!AddToPlan(plan, rank, rank)) CANASTA_AI_ASSERT("false");
        return CountPlanHand(plan) <= kLimit;
    };
    const auto theirRow = [&](int rank) { return view.CountRow(m_nOpponentTeam, rank) > 0; };
    for (int rank = CANASTA_LAST_RANK_ROW; rank >= CANASTA_FIRST_RANK_ROW; rank--) {
        const int held = CountPlanRank(plan, rank);
        if (plan.Total(rank) < 7 && plan.Total(rank) + held >= 7 && lay(rank, 7 - plan.Total(rank))) return;
    }
    for (int rank = CANASTA_LAST_RANK_ROW; rank >= CANASTA_FIRST_RANK_ROW; rank--)
        if (CountPlanRank(plan, rank) > 5 && lay(rank, 4)) return;
    for (int rank = CANASTA_LAST_RANK_ROW; rank >= CANASTA_FIRST_RANK_ROW; rank--)
        if (CountPlanRank(plan, rank) == 5 && lay(rank, 3)) return;
    if (CountPlanRank(plan, ACEHIGH) > 2 && lay(ACEHIGH, CountPlanRank(plan, ACEHIGH))) return;
    for (int rank = KING; rank >= CANASTA_FIRST_RANK_ROW; rank--)
        if (CountPlanRank(plan, rank) == 4 && !theirRow(rank) && lay(rank, 3)) return;
    for (int rank = KING; rank >= CANASTA_FIRST_RANK_ROW; rank--)
        if (CountPlanRank(plan, rank) == 3 && !theirRow(rank) && lay(rank, 3)) return;
    for (int rank = KING; rank >= CANASTA_FIRST_RANK_ROW; rank--)
        if (CountPlanRank(plan, rank) == 4 && lay(rank, 3)) return;
    for (int rank = KING; rank >= CANASTA_FIRST_RANK_ROW; rank--)
        if (CountPlanRank(plan, rank) == 3 && lay(rank, 3)) return;
    for (int rank = CANASTA_LAST_RANK_ROW; rank >= CANASTA_FIRST_RANK_ROW; rank--)
        if (plan.Total(rank) >= 3 && CountPlanRank(plan, rank) > 0 && lay(rank, CountPlanRank(plan, rank)))
            return;
}

template <int Skill>
void CanastaAI::SearchTurnMelds(const CanastaMeldPlan& start) {
    // The plan score's draws, all of 10, picked out a block at a time through the search.
    kivrandom::UniformRun run(10);
    m_pRun = &run;
    m_nPasses = 0;
    SearchPlan first = StartSearch(start);
    m_nBestScore = ScoreSearchPlan<Skill>(first);
    m_bestSearch = first;
    m_bFound = true;
    SearchMelds<Skill>(first, CANASTA_LAST_RANK_ROW);
    m_pRun = nullptr;
}

// Flattened: each call makes and scores a plan. The ranks held at or below `rank` are tried in
// turn in a loop rather than a call each, and a plan is searched on only where it holds a card the
// search could place. A beginner's or an intermediate's plan with one rank left to place besides
// wild cards is searched on without a call (the expert's test of it mispredicted more than the
// call cost), and so is a beginner's that holds only wild cards to place (the other skills'
// searches ran faster keeping that call).
template <int Skill>
[[gnu::flatten]] void CanastaAI::SearchMelds(SearchPlan& plan, int rank) {
    constexpr bool beginner = Skill == CANASTA_SKILL_BEGINNER;
    constexpr bool oneRankInLine = Skill != CANASTA_SKILL_EXPERT;
    if (beginner && PassSubtree<Skill>(plan, rank)) return;
    const auto onward = [this](SearchPlan& variant, int held) [[gnu::always_inline]] {
        if (beginner && HeldRanksTo(variant, held) == 0)
            SearchWilds<Skill>(variant, held);
        else if (HasMeldsLeft(variant, held))
            SearchMelds<Skill>(variant, held);
    };
    // The variants of `held` from a copy of `from`, each recorded and then given to `then`.
    const auto tryRank = [this](const SearchPlan& from, int held, auto then) [[gnu::always_inline]] {
        SearchPlan one = from;
        TryRankVariants<Skill>(one, held, [&](SearchPlan& variant, PlanStep step) [[gnu::always_inline]] {
            if (RecordMelds<Skill>(variant, step)) then(variant, held);
        });
    };
    for (unsigned ranks = HeldRanksTo(plan, rank); ranks != 0;) {
        const int held = 31 - std::countl_zero(ranks);
        ranks ^= 1u << held;
        if constexpr (!oneRankInLine) {
            tryRank(plan, held, onward);
            continue;
        }
        tryRank(plan, held, [&](SearchPlan& variant, int from) [[gnu::always_inline]] {
            // As the call would search it: its one rank, then its wild cards.
            const unsigned left = HeldRanksTo(variant, from);
            if (left != 0 && (left & (left - 1)) == 0) {
                tryRank(variant, 31 - std::countl_zero(left), onward);
                SearchWilds<Skill>(variant, from);
            } else {
                onward(variant, from);
            }
        });
    }
    SearchWilds<Skill>(plan, rank);
}

// The wild cards' variants of a plan, the last made in the plan itself, which is not read after it.
template <int Skill>
[[gnu::always_inline]] inline void CanastaAI::SearchWilds(SearchPlan& plan, int rank) {
    const auto searchOn = [this](SearchPlan& variant, int from, PlanStep step) {
        if (RecordMelds<Skill>(variant, step) && HasMeldsLeft(variant, from))
            SearchMelds<Skill>(variant, from);
    };
    const bool twos = rank >= TWO && plan.held[TWO] > 0;
    if (rank >= THREE && plan.held[JOKER] > 0) {
        if (!twos) {
            if (AddWildForGoOut<Skill>(plan, JOKER, false)) searchOn(plan, THREE, kStepJoker);
            return;
        }
        SearchPlan copy = plan;
        if (AddWildForGoOut<Skill>(copy, JOKER, false)) searchOn(copy, THREE, kStepJoker);
    }
    if (twos && AddWildForGoOut<Skill>(plan, TWO, false)) searchOn(plan, TWO, kStepTwo);
}

template <int Skill>
[[gnu::always_inline]] inline bool CanastaAI::RecordMelds(SearchPlan& plan, PlanStep step) {
    if (plan.hand < 2) return false;
    if constexpr (Skill >= CANASTA_SKILL_BEGINNER) {
        if (step != kStepAny) {
            int score;
            if (m_bCheckScores)
                score = CheckVariant<Skill>(plan, step);
            else if (!ScoreVariant<Skill>(plan, step, score))
                score = ScoreSearchPlan<Skill>(plan);
            RecordBest(plan, score);
            return true;
        }
    }
    RecordBest(plan, ScoreSearchPlan<Skill>(plan));
    return true;
}

// A bound of a beginner's plans under a plan: the highest term each rank row's term could take
// over its counts there, the canastas as they are, the wild cards' weights at their best, and the
// safe discards as if every card held but a joker or a two (which a beginner never rates safe)
// were one.
template <int Skill>
int CanastaAI::SubtreeTop(const SearchPlan& plan, int rank) const {
    const TableFacts& t = m_facts;
    const int twos = plan.held[TWO];
    const int jokers = plan.held[JOKER];
    const int wilds = twos + jokers;
    const int pairTop = m_bFrozen ? (t.pile > 9 ? 200 : 100) : t.pile >= 10 ? 100 : 50;
    // A rank's highest term held `held` times on a row of `low` to `high` cards, as ScoreRank.
    const auto top = [&](int row, int held, int low, int high) {
        if (held == 1) return low <= 4 || high >= 7 ? 0 : low == 5 ? -120 : -150;
        if (held == 2) return !m_bFrozen && t.pile < 10 && (t.partnerPairs >> row & 1u) ? -100 : pairTop;
        if (held == 3 || held == 4) return low >= 3 && high <= 6 ? -100 : m_bFrozen ? 50 : 20;
        if (held >= 5 && held <= 8) return held <= 6 ? -300 : -1000;
        return 0;
    };
    int terms = 0;
    int safe = plan.held[THREE];
    for (int row = CANASTA_FIRST_RANK_ROW; row <= CANASTA_LAST_RANK_ROW; row++) {
        const int held = plan.held[row];
        const int total = plan.Total(row);
        const int placed = row <= rank ? held : 0;
        if (total < 7 && total + placed + wilds >= 7) return std::numeric_limits<int>::max();
        safe += held;
        int best = top(row, held, total, total + wilds);
        for (int more = 1; more <= placed; more++)
            best = std::max(best, top(row, held - more, total + more, total + more + wilds));
        terms += best;
    }
    int wildTop = std::numeric_limits<int>::min();
    for (int two = 0; two <= twos; two++) {
        for (int joker = 0; joker <= jokers; joker++) {
            const int many = two + joker >= 5 ? 1 : 0;
            wildTop = std::max(wildTop, two * t.perTwo[many] + joker * t.perJoker[many]);
        }
    }
    const int nat = plan.natural;
    const int mixed = plan.mixed;
    const int canastas = t.perNatural * nat + t.perMixed * mixed +
                         (nat > 0     ? t.firstNatural
                          : mixed > 0 ? t.firstMixed
                                      : 0);
    return terms + wildTop + canastas + SafeAndHandTerms<Skill>(plan, safe);
}

template <int Skill>
[[gnu::noinline]] bool CanastaAI::PassSubtree(const SearchPlan& plan, int rank) {
    // Only the search's own run on an unfrozen pile: a check's log scores every plan, and on a
    // frozen pile a pair's draws read another way.
    if (Skill != CANASTA_SKILL_BEGINNER || m_bCheckScores || !m_pRun || m_bFrozen) return false;
    if (canasta_ai::CountRanks(HeldRanksTo(plan, rank)) < kPassRanks) return false;
    if (SubtreeTop<Skill>(plan, rank) > m_nBestScore) return false;
    m_nPasses++;
    DrawPlan d;
    MakeDrawPlan(plan, d);
    PassMelds(d, rank);
    return true;
}

[[gnu::always_inline]] inline void CanastaAI::SetDrawRow(DrawPlan& plan, int row) const {
    const int held = plan.held[row];
    const int total = plan.total[row];
    const auto& kinds = canasta_ai::kDrawKinds;
    const unsigned kind = m_aDrawKind[row];
    plan.kinds = (plan.kinds & ~(canasta_ai::kDrawSpread << row)) |
                 kinds.kinds[kind][held > 5 ? 5 : held][total > 7 ? 7 : total] << row;
    const uint32_t bit = 1u << row;
    const uint32_t sizes = (total >= 4 && total <= 6 ? bit : 0u) | (total == 6 ? bit << 16 : 0u);
    plan.totals = (plan.totals & ~(bit | bit << 16)) | sizes;
    plan.heldRows = static_cast<uint16_t>(held > 0 ? plan.heldRows | bit : plan.heldRows & ~bit);
}

[[gnu::always_inline]] inline int CanastaAI::DrawRowKey(const DrawPlan& plan, int row) {
    const int total = plan.total[row];
    const int wilds = plan.wilds[row];
    const int naturals = total - wilds;
    if (total < 3 || total > 6 || naturals < 2 || wilds >= 3) return -1;
    return ((naturals - 2) * 4 + total - 3) << 4 | row;
}

[[gnu::always_inline]] inline void CanastaAI::AddToDrawPlan(DrawPlan& plan, int row, int card) const {
    plan.held[card]--;
    plan.hand--;
    plan.total[row]++;
    if (card != row) plan.wilds[row]++;
    SetDrawRow(plan, row);
    // The wild cards' row: a row's key only grows with a card more, or it leaves.
    const int key = DrawRowKey(plan, row);
    if (key > plan.wildRow) {
        plan.wildRow = static_cast<int16_t>(key);
    } else if (key < 0 && (plan.wildRow & 15) == row) {
        plan.wildRow = -1;
        for (int other = CANASTA_FIRST_RANK_ROW; other <= CANASTA_LAST_RANK_ROW; other++)
            plan.wildRow = static_cast<int16_t>(std::max<int>(plan.wildRow, DrawRowKey(plan, other)));
    }
}

[[gnu::always_inline]] inline void CanastaAI::TakePlanDraws(const DrawPlan& plan) {
    // The single cards of rows of 3 draw under a target of 4 or more, of rows of 4 under a target
    // of 6.
    const uint64_t kinds = plan.kinds;
    const unsigned four = (plan.totals & 0xFFFFu) != 0 ? 0xFFFFu : 0u;
    const unsigned six = (plan.totals >> 16) != 0 ? 0xFFFFu : 0u;
    const auto pairs = static_cast<unsigned>(kinds >> 32 & 0xFFFFu);
    const unsigned all = (static_cast<unsigned>(kinds) & four) | (static_cast<unsigned>(kinds >> 16) & six) |
                         pairs | static_cast<unsigned>(kinds >> 48);
    kivrandom::UniformRun* run = m_pRun;
    if (run->Ready(kivrandom::UniformRun::kAhead)) {
        if (m_facts.pile < 10) {
            run->Skip(canasta_ai::CountRanks(all));
            return;
        }
        run->Skip(canasta_ai::CountRanks(all) + canasta_ai::SecondDraws(run->Ahead(), all, pairs));
        return;
    }
    for (unsigned rest = all; rest != 0; rest &= rest - 1) {
        const unsigned bit = rest & (0u - rest);
        if (run->Uniform(10) > 2 && (pairs & bit) != 0) run->Uniform(10);
    }
}

void CanastaAI::MakeDrawPlan(const SearchPlan& plan, DrawPlan& d) {
    d = DrawPlan();
    const TableFacts& t = m_facts;
    for (int row = CANASTA_FIRST_RANK_ROW; row <= CANASTA_LAST_RANK_ROW; row++) {
        const unsigned bit = 1u << row;
        m_aDrawKind[row] = static_cast<uint8_t>(((t.partnerPairs & bit) != 0 ? 1u : 0u) |
                                                (t.theirNaturals[row] >= 3 && m_nDanger != 2 ? 2u : 0u) |
                                                (t.pile >= 10 ? 4u : 0u));
        d.total[row] = static_cast<int8_t>(plan.Total(row));
        d.wilds[row] = static_cast<int8_t>(plan.Wilds(row));
    }
    for (int i = 0; i < 16; i++) d.held[i] = plan.held[i];
    d.hand = plan.hand;
    d.wildRow = -1;
    for (int row = CANASTA_FIRST_RANK_ROW; row <= CANASTA_LAST_RANK_ROW; row++) {
        SetDrawRow(d, row);
        d.wildRow = static_cast<int16_t>(std::max<int>(d.wildRow, DrawRowKey(d, row)));
    }
}

void CanastaAI::PassMelds(const DrawPlan& plan, int rank) {
    for (unsigned ranks = plan.heldRows & ((2u << rank) - 1u); ranks != 0;) {
        const int row = 31 - std::countl_zero(ranks);
        ranks ^= 1u << row;
        // As TryRankVariants.
        DrawPlan one = plan;
        AddToDrawPlan(one, row, row);
        if (one.total[row] >= 3) {
            PassRecorded(one, row);
            continue;
        }
        const bool wild = one.held[row] >= 1 && one.held[TWO] + one.held[JOKER] > 0;
        if (one.held[row] >= 2) {
            DrawPlan three = one;
            AddToDrawPlan(three, row, row);
            AddToDrawPlan(three, row, row);
            PassRecorded(three, row);
        }
        if (wild) {
            AddToDrawPlan(one, row, row);
            AddToDrawPlan(one, row, one.held[JOKER] > 0 ? JOKER : TWO);
            PassRecorded(one, row);
        }
    }
    DrawPlan wilds = plan;
    PassWilds(wilds, rank);
}

void CanastaAI::PassWilds(DrawPlan& plan, int rank) {
    // As AddWildForGoOut, to the row `wildRow` names.
    const auto add = [this](DrawPlan& p, int wildRank) {
        if (p.held[wildRank] == 0 || p.wildRow < 0) return false;
        AddToDrawPlan(p, p.wildRow & 15, wildRank);
        return true;
    };
    const bool twos = rank >= TWO && plan.held[TWO] > 0;
    if (rank >= THREE && plan.held[JOKER] > 0) {
        if (!twos) {
            if (add(plan, JOKER)) PassRecorded(plan, THREE);
            return;
        }
        DrawPlan copy = plan;
        if (add(copy, JOKER)) PassRecorded(copy, THREE);
    }
    if (twos && add(plan, TWO)) PassRecorded(plan, TWO);
}

void CanastaAI::PassRecorded(const DrawPlan& plan, int from) {
    // As RecordMelds, then the search on.
    if (plan.hand < 2) return;
    TakePlanDraws(plan);
    if ((plan.heldRows & ((2u << from) - 1u)) != 0) {
        PassMelds(plan, from);
    } else if ((from >= THREE && plan.held[JOKER] > 0) || plan.held[TWO] > 0) {
        DrawPlan wilds = plan;
        PassWilds(wilds, from);
    }
}

// Going out and the partner question.

bool CanastaAI::ShouldAskToGoOut(int seat, int skill) {
    CanastaMeldPlan plan;
    Prepare(seat, skill, plan);
    SearchGoOut(StartSearch(plan), CANASTA_LAST_RANK_ROW);
    EndSearch();
    const CanastaSeatView view = View();
    if (!m_bFound || view.CountHand(m_nSeat) <= 1) return false;
    if (IsBeginner()) return true;
    const int partner = view.CountHand(m_nPartner);
    if (view.GetDrawPileCount() > 3) {
        if ((view.HasCanasta(m_nOpponentTeam) || partner < 3) && partner < 8)
            return partner * 100 >=
                   (view.CountHand(m_nLeftOpponent) + view.CountHand(m_nRightOpponent)) * 155;
        return true;
    }
    return partner > view.CountHand(m_nSeat) && partner >= 9;
}

bool CanastaAI::AnswerGoOut(int answeringSeat, int skill) {
    CanastaMeldPlan plan;
    Prepare(answeringSeat, skill, plan);
    const CanastaSeatView view = View();
    if (CanastaState::CountWildCards(plan.m_aHand, CANASTA_MAX_CARDS) >= 2) return false;
    const int asker = view.CountHand(m_nPartner);
    for (int row = CANASTA_FIRST_RANK_ROW; row <= CANASTA_LAST_RANK_ROW; row++) {
        const int total = plan.Total(row);
        const int reach = total + CountPlanRank(plan, row);
        // An empty row counts too: the naturals in hand would start a canasta of their own.
        if (total <= 5 && reach > 5 && asker > 3) return false;
        if (total == 6 && reach > 6) return false;
    }
    return true;
}

bool CanastaAI::CanSouthGoOut() {
    CanastaMeldPlan plan;
    Prepare(CANASTA_SOUTH, m_state.GetSkillSetting(), plan);
    SearchGoOut(StartSearch(plan), CANASTA_LAST_RANK_ROW);
    EndSearch();
    return m_bFound;
}

CardCode CanastaAI::PlanTurn(int seat, CanastaMeldPlan& plan, int skill) {
    CanastaMeldPlan table;
    Prepare(seat, skill, table);
    const CanastaSeatView view = View();
    if (view.GetPartnerAnswer() != 0) {
        SearchGoOut(StartSearch(table), CANASTA_LAST_RANK_ROW);
        EndSearch();
        if (m_bFound) {
            plan = m_bestPlan;
            return plan.m_aHand[0];
        }
    }
    CanastaMeldPlan start = table;
    if (!view.GetHasMelded(m_nTeam)) {
        SearchInitialMeld(StartSearch(table), CANASTA_LAST_RANK_ROW, 0);
        EndSearch();
        if (!m_bFound || (!IsBeginner() && !IsOpeningTimely(m_bestPlan, false))) {
            plan = table;
            return ChooseDiscard(plan);
        }
        start = m_bestPlan;
    }
    MeldDownLargeHand(start);
    if (IsBeginner())
        SearchTurnMelds<CANASTA_SKILL_BEGINNER>(start);
    else if (IsIntermediate())
        SearchTurnMelds<CANASTA_SKILL_INTERMEDIATE>(start);
    else
        SearchTurnMelds<CANASTA_SKILL_EXPERT>(start);
    EndSearch();
    plan = m_bestPlan;
    return ChooseDiscard(plan);
}

// The plan score.

int CanastaAI::ScorePlan(const CanastaMeldPlan& plan) {
    SetSearchRoot(plan);
    SearchPlan search = MakeSearchPlan(plan);
    return ScoreSearchPlan(search);
}

[[gnu::always_inline]] inline CanastaAI::RankMemo* CanastaAI::FindMemo(int rank, const SearchPlan& plan,
                                                                       uint32_t key) {
    const int held = plan.held[rank];
    const int total = plan.Total(rank);
    const int wilds = plan.Wilds(rank);
    if (held > 8 || total > 11 || wilds > 3 || wilds < 0) return nullptr;
    RankMemo* memo = &m_aMemo[((((rank - CANASTA_FIRST_RANK_ROW) * 9 + held) * 12 + total) * 4 + wilds) * 2];
    if (memo[0].key == key) return memo;
    const RankMemo other = memo[1];
    memo[1] = memo[0];
    if (other.key == key) {
        memo[0] = other;
    } else {
        memo[0] = RankMemo();
        memo[0].key = key;
    }
    return memo;
}

template <int Skill>
void CanastaAI::ReadPlanFacts(const SearchPlan& plan, PlanFacts& f) const {
    const TableFacts& t = m_facts;
    f.melded = t.ourMelded || plan.points >= t.minimum;
    f.canasta = plan.natural + plan.mixed > 0;
    // The largest row, the highest of equal ones.
    for (int total = 6; total >= 3 && f.target < 0; total--)
        if (plan.byTotal[total] != 0) f.target = std::bit_width(unsigned{plan.byTotal[total]}) - 1;
    // A beginner's discard target is the target: its rows by size are the rows by total.
    if (SkillIs<Skill>(CANASTA_SKILL_BEGINNER))
        f.discardTarget = f.target;
    else
        for (int size = 7; size >= 0 && f.discardTarget < 0; size--)
            if (plan.byTarget[size] != 0) f.discardTarget = std::bit_width(unsigned{plan.byTarget[size]}) - 1;
    f.loose = plan.loose;
    f.keptWildCanastas = plan.keptWildCanastas;
    f.rowTerms = plan.rowTerms;
    f.targetTotal = f.target >= 0 ? plan.Total(f.target) : -1;
    f.expert = SkillIs<Skill>(CANASTA_SKILL_EXPERT);
    if (f.discardTarget >= 0)
        f.discardSize = f.expert ? plan.Naturals(f.discardTarget) : plan.Total(f.discardTarget);
    const int hand = plan.hand;
    const unsigned handSize = hand <= 7 ? 0 : hand <= 9 ? 1 : 2;
    f.common = static_cast<uint8_t>(handSize | (f.canasta ? 4u : 0u) | (f.melded ? 8u : 0u));
    // The plan key: all that ranks' terms and ratings read beyond their own counts.
    f.key = static_cast<uint32_t>(f.target + 1) | static_cast<uint32_t>(f.targetTotal + 1) << 4 |
            static_cast<uint32_t>(f.discardTarget + 1) << 8 |
            static_cast<uint32_t>(f.discardSize & 15) << 12 | uint32_t{f.common} << 16 | m_nGeneration << 20;
}

// The discard choice and ratings read plan facts for the decision's skill.
template void CanastaAI::ReadPlanFacts<0>(const SearchPlan& plan, PlanFacts& facts) const;

// One rank's term of the plan score, for a rank held 1 to 8 times. Inlined: a beginner's search
// draws terms again for most plans.
template <int Skill>
[[gnu::always_inline]] inline int CanastaAI::ScoreRank(int rank, const SearchPlan& plan, const PlanFacts& f) {
    const TableFacts& t = m_facts;
    const bool beginner = SkillIs<Skill>(CANASTA_SKILL_BEGINNER);
    const bool intermediate = SkillIs<Skill>(CANASTA_SKILL_INTERMEDIATE);
    const bool expert = SkillIs<Skill>(CANASTA_SKILL_EXPERT);
    const int left = plan.held[rank];
    const int row = plan.Total(rank);
    const int pile = t.pile;
    const int partnerMelded = t.partnerMelded[rank];
    const int targetTotal = f.target >= 0 ? plan.Total(f.target) : -1;
    if constexpr (Skill == CANASTA_SKILL_BEGINNER) {
        int draws[kPeeked];
        if (PeekDraws(draws)) {
            int taken = 0;
            const int term = BeginnerTerm(rank, plan, f, draws, taken);
            TakeDraws(taken);
            return term;
        }
    }
    int score = 0;
    if (left == 1) {
        if (row < 3 || row > 6) return 0;
        if (rank == f.target || row == targetTotal)
            score -= 150;
        else if (row == 5)
            score -= 120;
        else if ((row == 4 && targetTotal <= 5) || partnerMelded >= 2 || (beginner && Draw(10) <= 3))
            score -= 10;
    } else if (left == 2) {
        if (!m_bFrozen || (beginner && Draw(10) != 0)) {
            if (pile < 10 || (beginner && Draw(10) > 2)) {
                if (partnerMelded >= 2)
                    score -= 100;
                else if (beginner && row >= 3 && Draw(10) <= 2)
                    score -= 10;
                else
                    score += 50;
            } else {
                score += 100;
            }
        } else {
            score += pile > 9 ? 200 : 100;
        }
    } else if (left <= 4) {
        if (row >= 3 && row <= 6) return -100;
        const int theirs = t.theirNaturals[rank];
        const int hand = plan.hand;
        if (theirs < 3) {
            if (!m_bFrozen) {
                if (!f.canasta) score += 10;
                score += hand <= 7 ? 10 : hand <= 9 ? -100 : -200;
            } else if (expert) {
                score += 75;
            } else if (beginner && Draw(10) <= 2) {
                score -= 10;
            } else {
                score += 50;
            }
        } else if (!m_bFrozen) {
            if (m_nDanger == 2)
                score -= 50;
            else if ((beginner || intermediate) && Draw(10) <= 3)
                score -= 10;
            else
                score += 10;
        }
    } else {
        score -= left <= 6 ? 300 : 1000;
    }
    return score;
}

// Inlined into ScoreRank.
[[gnu::always_inline]] inline int CanastaAI::BeginnerTerm(int rank, const SearchPlan& plan,
                                                          const PlanFacts& f, const int (&d)[kPeeked],
                                                          int& taken) const {
    const TableFacts& t = m_facts;
    const int left = plan.held[rank];
    const int row = plan.Total(rank);
    const int pile = t.pile;
    const int partnerMelded = t.partnerMelded[rank];
    const int targetTotal = f.target >= 0 ? plan.Total(f.target) : -1;
    // The choices on the draws are sums of 0 or 1 times a difference, and a draw's test is the
    // sign of an unsigned difference, which the compiler cannot turn back into a branch.
    const auto low = [&d](int at, int top) {
        return static_cast<int>((static_cast<unsigned>(d[at]) - static_cast<unsigned>(top + 1)) >> 31);
    };
    taken = 0;
    if (left == 1) {
        if (row < 3 || row > 6) return 0;
        if (rank == f.target || row == targetTotal) return -150;
        if (row == 5) return -120;
        if ((row == 4 && targetTotal <= 5) || partnerMelded >= 2) return -10;
        taken = 1;
        return -10 * low(0, 3);
    }
    if (left == 2) {
        // On a frozen pile a first draw of 0 keeps the pair; from a pile of 10 the next draw of 0
        // to 2 does; then the partner's two, or a last draw of 0 to 2 on a row of 3 or more.
        const int first = m_bFrozen ? 1 : 0;
        const int last = first + (pile >= 10 ? 1 : 0);
        const int frozenKeep = m_bFrozen ? low(0, 0) : 0;
        const int pileKeep = pile >= 10 ? low(first, 2) : 0;
        const int lastDraw = partnerMelded < 2 && row >= 3 ? 1 : 0;
        const int laid = partnerMelded >= 2 ? -100 : 50 - 60 * (lastDraw & low(last, 2));
        const int kept = laid + pileKeep * (100 - laid);
        const int count = last + (lastDraw & (pileKeep ^ 1));
        taken = count + frozenKeep * (1 - count);
        return kept + frozenKeep * ((pile > 9 ? 200 : 100) - kept);
    }
    if (left <= 4) {
        if (row >= 3 && row <= 6) return -100;
        const int hand = plan.hand;
        if (t.theirNaturals[rank] < 3) {
            if (!m_bFrozen) return (f.canasta ? 0 : 10) + (hand <= 7 ? 10 : hand <= 9 ? -100 : -200);
            taken = 1;
            return 50 - 60 * low(0, 2);
        }
        if (m_bFrozen) return 0;
        if (m_nDanger == 2) return -50;
        taken = 1;
        return 10 - 20 * low(0, 3);
    }
    return left <= 6 ? -300 : -1000;
}

// Flattened, and kept out of the flattened search, whose frame it would crowd: the searches score
// every plan they make.
template <int Skill>
[[gnu::flatten]] [[gnu::noinline]] int CanastaAI::ScoreSearchPlan(SearchPlan& plan) {
    const TableFacts& t = m_facts;
    const bool expert = SkillIs<Skill>(CANASTA_SKILL_EXPERT);
    PlanFacts f;
    ReadPlanFacts<Skill>(plan, f);
    const int nat = plan.natural;
    const int mixed = plan.mixed;
    const int drawnTerms = ScoreRanks<Skill>(plan, f);
    if (m_bCheckScores) CheckScores(plan, f);
    const int termSum = plan.termSum + drawnTerms;
    const int singles = SinglesTerm(plan);
    int score = termSum + singles;
    // Canastas, and wild cards kept, by the decision's weights.
    score += t.perNatural * nat + t.perMixed * mixed +
             (nat > 0     ? t.firstNatural
              : mixed > 0 ? t.firstMixed
                          : 0);
    if (expert && t.perKept != 0) {
        const int w = f.keptWildCanastas;
        score += t.perKept * (!t.ourCanasta && nat == 0 && mixed > 0 && w > 0 ? w - 1 : w);
    }
    const int twos = plan.held[TWO];
    const int jokers = plan.held[JOKER];
    const int many = twos + jokers >= 5 ? 1 : 0;
    score += twos * t.perTwo[many] + jokers * t.perJoker[many];
    // Safe discards.
    const int others = CountOtherSafeDiscards(plan, f);
    // What a plan one natural on from this one may keep.
    plan.otherSafeCount = static_cast<int8_t>(others);
    plan.fixedTerms = score - termSum - singles;
    plan.singlesTerm = static_cast<int16_t>(singles);
    return score + SafeAndHandTerms<Skill>(plan, plan.safeSum + others);
}

template <int Skill>
[[gnu::always_inline]] inline int CanastaAI::SafeAndHandTerms(const SearchPlan& plan, int safe) const {
    const bool beginner = SkillIs<Skill>(CANASTA_SKILL_BEGINNER);
    const bool expert = SkillIs<Skill>(CANASTA_SKILL_EXPERT);
    const int hand = plan.hand;
    // Per card on the pile by the safe discards (to 3), halved with a black three held.
    static constexpr int8_t kPerPile[2][4] = {{20, 10, 4, 0}, {10, 5, 2, 0}};
    const int blackThree = plan.blackThrees > 0 ? 1 : 0;
    int score = 10 * safe - kPerPile[blackThree][safe < 3 ? safe : 3] * m_facts.pile;
    if (!beginner && hand < 7) score -= (expert ? 100 : 75) + (6 - hand) * (expert ? 50 : 40);
    return score + plan.rowTerms;
}

template <int Skill>
void CanastaAI::DecodePlanFacts(const SearchPlan& plan, PlanFacts& f) const {
    const uint32_t key = plan.key;
    f.target = static_cast<int>(key & 15u) - 1;
    f.targetTotal = static_cast<int>(key >> 4 & 15u) - 1;
    f.discardTarget = static_cast<int>(key >> 8 & 15u) - 1;
    f.discardSize = static_cast<int>(key >> 12 & 15u);
    f.common = static_cast<uint8_t>(key >> 16 & 15u);
    f.melded = (f.common & 8u) != 0;
    f.canasta = (f.common & 4u) != 0;
    f.loose = plan.loose;
    f.keptWildCanastas = plan.keptWildCanastas;
    f.rowTerms = plan.rowTerms;
    f.expert = SkillIs<Skill>(CANASTA_SKILL_EXPERT);
    f.key = key;
}

template <int Skill>
[[gnu::always_inline]] inline const CanastaAI::PlanFacts& CanastaAI::FactsOf(const SearchPlan& plan,
                                                                             const PlanFacts* f,
                                                                             PlanFacts& local) const {
    if (f) return *f;
    DecodePlanFacts<Skill>(plan, local);
    return local;
}

template <int Skill>
[[gnu::always_inline]] inline int CanastaAI::MemoTerm(int rank, const SearchPlan& plan, const PlanFacts* f,
                                                      RankMemo* memo, unsigned bits, bool& drew) {
    const unsigned termSlot = bits >> 4 & 3u;
    if (memo && (memo->knownTerms >> termSlot & 1u)) return memo->term[termSlot];
    const int draws = m_nDraws;
    PlanFacts local;
    const int term = ScoreRank<Skill>(rank, plan, FactsOf<Skill>(plan, f, local));
    drew = draws != m_nDraws;
    if (memo && !drew) {
        memo->term[termSlot] = static_cast<int16_t>(term);
        memo->knownTerms = static_cast<uint8_t>(memo->knownTerms | 1u << termSlot);
    }
    return term;
}

template <int Skill>
[[gnu::noinline]] bool CanastaAI::ScoreMissedRank(int rank, const SearchPlan& plan, RankMemo* memo,
                                                  unsigned bits, int& term, int& rating) {
    PlanFacts f;
    ReadPlanFacts<Skill>(plan, f);
    const int held = plan.held[rank];
    bool drew = false;
    if (held >= 2 && held <= 8) term = MemoTerm<Skill>(rank, plan, &f, memo, bits, drew);
    const unsigned ratingSlot = bits >> 6 & 1u;
    if (memo && (memo->knownRatings >> ratingSlot & 1u)) {
        rating = memo->rating[ratingSlot];
    } else {
        rating = RateRank(rank, plan, f);
        if (memo) {
            memo->rating[ratingSlot] = static_cast<int8_t>(rating);
            memo->knownRatings = static_cast<uint8_t>(memo->knownRatings | 1u << ratingSlot);
        }
    }
    return drew;
}

template <int Skill>
[[gnu::always_inline]] inline void CanastaAI::RescoreRank(SearchPlan& plan, int rank) {
    // As ScoreRanks for a rank scored again without a quick draw.
    const int held = plan.held[rank];
    int term = 0;
    int safe = 0;
    bool drew = false;
    if (held > 0) {
        const unsigned bits = MaskBits(rank, plan);
        RankMemo* memo = FindMemo(rank, plan, (bits & 0x8Fu) | m_nGeneration << 8);
        const unsigned termSlot = bits >> 4 & 3u;
        const unsigned ratingSlot = bits >> 6 & 1u;
        const bool termed = held >= 2 && held <= 8;
        int rating = 0;
        if (memo && (!termed || (memo->knownTerms >> termSlot & 1u)) &&
            (memo->knownRatings >> ratingSlot & 1u)) {
            if (termed) term = memo->term[termSlot];
            rating = memo->rating[ratingSlot];
        } else {
            drew = ScoreMissedRank<Skill>(rank, plan, memo, bits, term, rating);
        }
        if (rating > 0) safe = held;
    }
    const auto bit = static_cast<uint16_t>(1u << rank);
    plan.termSum += term - plan.term[rank];
    plan.term[rank] = static_cast<int16_t>(term);
    plan.safeSum = static_cast<int16_t>(plan.safeSum + safe - plan.safe[rank]);
    plan.safe[rank] = static_cast<int8_t>(safe);
    plan.drawn = static_cast<uint16_t>(drew ? plan.drawn | bit : plan.drawn & ~bit);
}

// The common facts after one card more on a row of under 7 cards since the plan was scored with
// `key`: they stay unless the hand's size class changed (from 8 to 7 cards, from 10 to 9), the
// meld reached the minimum, or a canasta makes the ratings draw. The canastas stay and the meld
// only grows.
[[gnu::always_inline]] inline bool CanastaAI::CommonFactsStay(const SearchPlan& plan, uint32_t key) const {
    const int hand = plan.hand;
    const uint32_t melded = key >> 19 & 1u;
    const uint32_t canasta = key >> 18 & 1u;
    return !(hand == 7 || hand == 9 || (!melded && plan.points >= m_facts.minimum) ||
             (m_facts.ratingDraws && canasta));
}

template <int Skill>
[[gnu::always_inline]] inline bool CanastaAI::ScoreVariant(SearchPlan& plan, PlanStep step, int& score) {
    score = step == kStepNatural ? ScoreNaturalVariant<Skill>(plan)
                                 : ScoreWildVariant<Skill>(plan, step == kStepJoker ? JOKER : TWO);
    return score != kNoScore;
}

// Out of the flattened search.
template <int Skill>
[[gnu::noinline]] int CanastaAI::ScoreWildVariant(SearchPlan& plan, int wildRank) {
    // A wild card placed on the plan's target row, of 3 to 5 cards, since the plan was last
    // scored: the target stays and its total grows, the discard target moves only to that row,
    // the common facts stay; the target masks change, the discard target's may, and the wild
    // cards kept.
    const uint32_t key = plan.key;
    const unsigned changed = plan.changed;
    const bool beginner = SkillIs<Skill>(CANASTA_SKILL_BEGINNER);
    // A beginner's ranks that drew draw again below; another skill's are left to the whole score.
    if (key == 0 || changed == 0 || (!beginner && plan.drawn != 0)) return kNoScore;
    const TableFacts& t = m_facts;
    const bool expert = SkillIs<Skill>(CANASTA_SKILL_EXPERT);
    const int row = std::countr_zero(changed);
    const int target = static_cast<int>(key & 15u) - 1;
    const int total = plan.Total(row);
    if (row != target || total > 6) return kNoScore;
    if constexpr (Skill == CANASTA_SKILL_BEGINNER) {
        // A beginner's discard target is the target, its size the target's total: both grow by one,
        // to 4 to 6 cards.
        if (!CommonFactsStay(plan, key)) return kNoScore;
        plan.key =
            (key & ~0xF0F0u) | static_cast<uint32_t>(total + 1) << 4 | static_cast<uint32_t>(total) << 12;
        // The masks as ScoreRanks sets them: the row is one of the target's total. The row and the
        // ranks whose discard-target bit changed are scored again.
        const unsigned singles = plan.singles;
        const unsigned rows = plan.byTotal[total];
        const unsigned targets = rows & singles;
        const unsigned small = singles & plan.byTotal[4] & -static_cast<unsigned>(total == 5);
        const unsigned near = rows & plan.nearable & plan.HeldAtLeast(1) & -static_cast<unsigned>(total >= 5);
        unsigned rescore = changed | (near ^ plan.nearBit);
        plan.targetBit = static_cast<uint16_t>(targets);
        plan.smallTargetBit = static_cast<uint16_t>(small);
        plan.nearBit = static_cast<uint16_t>(near);
        plan.changed = 0;
        // Scored again among the ranks that drew and the quick draws, in rank order; the plan facts
        // are decoded only where a rank needs them. The row's kept term and safe discards are
        // cleared, and scored again where its rank is held.
        canasta_ai::ClearRanks(plan, changed);
        if (plan.held[row] == 0) rescore &= ~changed;
        const int singlesTerm = SinglesTerm(plan);
        plan.singlesTerm = static_cast<int16_t>(singlesTerm);
        // The wild cards kept, one fewer of the rank placed: by its weight unless that takes them
        // under five.
        const int twos = plan.held[TWO];
        const int jokers = plan.held[JOKER];
        const bool two = wildRank == TWO;
        const int many = twos + jokers >= 5 ? 1 : 0;
        if (twos + jokers != 4) {
            plan.fixedTerms -= two ? t.perTwo[many] : t.perJoker[many];
        } else {
            const int lastTwos = twos + (two ? 1 : 0);
            plan.fixedTerms += twos * t.perTwo[0] + jokers * t.perJoker[0] - lastTwos * t.perTwo[1] -
                               (4 - twos + (two ? 0 : 1)) * t.perJoker[1];
        }
        // The safe twos, threes and jokers (bits 0 to 2): one fewer where the rank placed is safe.
        const int others = plan.otherSafeCount - (plan.otherSafe >> (two ? 0 : 2) & 1);
        plan.otherSafeCount = static_cast<int8_t>(others);
        const auto rest = [&] {
            return plan.termSum + singlesTerm + plan.fixedTerms +
                   SafeAndHandTerms<Skill>(plan, plan.safeSum + others);
        };
        const int drawnTerms = ScoreRankLoop<Skill>(plan, nullptr, rescore, rest());
        return rest() + drawnTerms;
    }
    int discardTarget = static_cast<int>(key >> 8 & 15u) - 1;
    int discardSize = static_cast<int>(key >> 12 & 15u);
    if (!expert) {
        // The row's size grew by one: it may enter its discard-target set or leave it.
        const int size = total + plan.held[row];
        const bool in = size >= 3 && size <= 6;
        if (discardTarget == row) {
            if (!in) return kNoScore;
            discardSize = total;
        } else if (in && (total > discardSize || (total == discardSize && row > discardTarget))) {
            discardTarget = row;
            discardSize = total;
        }
    }
    if (!CommonFactsStay(plan, key)) return kNoScore;
    plan.key = static_cast<uint32_t>(target + 1) | static_cast<uint32_t>(total + 1) << 4 |
               static_cast<uint32_t>(discardTarget + 1) << 8 | static_cast<uint32_t>(discardSize & 15) << 12 |
               (key & ~0xFFFFu);
    // The masks as ScoreRanks sets them; the row and the ranks whose discard-target bit changed
    // are scored again.
    const unsigned singles = plan.singles;
    const unsigned targets = (1u << target | plan.byTotal[total]) & singles;
    const unsigned small = total <= 5 ? singles & plan.byTotal[4] & ~targets : 0u;
    unsigned near = 0;
    if (discardTarget >= 0) {
        const unsigned at = 1u << discardTarget;
        if (expert)
            near = (at | plan.byNaturals[discardSize]) &
                   (discardSize >= 5 ? 0xFFFFu : plan.HeldAtLeast(5 - discardSize));
        else if (discardSize >= 5)
            near = at | plan.byTotal[discardSize];
        near &= plan.nearable & plan.HeldAtLeast(1);
    }
    unsigned rescore = changed | (near ^ plan.nearBit);
    plan.targetBit = static_cast<uint16_t>(targets);
    plan.smallTargetBit = static_cast<uint16_t>(small);
    plan.nearBit = static_cast<uint16_t>(near);
    plan.changed = 0;
    for (; rescore != 0; rescore &= rescore - 1) RescoreRank<Skill>(plan, std::countr_zero(rescore));
    const int singlesTerm = SinglesTerm(plan);
    plan.singlesTerm = static_cast<int16_t>(singlesTerm);
    // The wild cards kept, one fewer of the rank placed.
    const int twos = plan.held[TWO];
    const int jokers = plan.held[JOKER];
    const int lastTwos = twos + (wildRank == TWO ? 1 : 0);
    const int lastJokers = jokers + (wildRank == JOKER ? 1 : 0);
    const int many = twos + jokers >= 5 ? 1 : 0;
    const int lastMany = lastTwos + lastJokers >= 5 ? 1 : 0;
    plan.fixedTerms += twos * t.perTwo[many] + jokers * t.perJoker[many] - lastTwos * t.perTwo[lastMany] -
                       lastJokers * t.perJoker[lastMany];
    const unsigned safeOthers = plan.otherSafe;
    const int others = ((safeOthers & 1u) ? twos : 0) + ((safeOthers & 2u) ? plan.held[THREE] : 0) +
                       ((safeOthers & 4u) ? jokers : 0);
    plan.otherSafeCount = static_cast<int8_t>(others);
    return plan.termSum + singlesTerm + plan.fixedTerms +
           SafeAndHandTerms<Skill>(plan, plan.safeSum + others);
}

// Out of the flattened search.
template <int Skill>
[[gnu::noinline]] int CanastaAI::ScoreNaturalVariant(SearchPlan& plan) {
    // One natural placed on its row of 2 to 5 cards since the plan was last scored, the plan's
    // targets and common facts unchanged: only that rank's term, rating and masks' bits change,
    // and the canastas, the wild cards and the other safe discards stay as they were.
    const unsigned changed = plan.changed;
    const uint32_t key = plan.key;
    const bool beginner = SkillIs<Skill>(CANASTA_SKILL_BEGINNER);
    // A beginner's ranks that drew draw again below; another skill's are left to the whole score.
    if (key == 0 || changed == 0 || (!beginner && plan.drawn != 0)) return kNoScore;
    const int rank = std::countr_zero(changed);
    const int total = plan.Total(rank);
    const int held = plan.held[rank];
    // The row's loose naturals and open count stay as they were.
    if (static_cast<unsigned>(total - 3) > 3u || total + held < 4) return kNoScore;
    const TableFacts& t = m_facts;
    const bool expert = SkillIs<Skill>(CANASTA_SKILL_EXPERT);
    const int target = static_cast<int>(key & 15u) - 1;
    const int targetTotal = static_cast<int>(key >> 4 & 15u) - 1;
    const int discardTarget = static_cast<int>(key >> 8 & 15u) - 1;
    const int discardSize = static_cast<int>(key >> 12 & 15u);
    const int naturals = plan.Naturals(rank);
    if constexpr (Skill == CANASTA_SKILL_BEGINNER) {
        // The targets stay where the row neither reaches nor is one. A beginner's discard target
        // is the target; the key's low byte orders rows by total, then rank.
        if ((static_cast<unsigned>(total + 1) << 4 | static_cast<unsigned>(rank + 1)) >= (key & 0xFFu))
            return kNoScore;
    } else {
        if (rank == target || total > targetTotal || (total == targetTotal && rank > target)) return kNoScore;
        if (expert) {
            const int reach = naturals + held;
            if (reach >= 3 && reach <= 7 &&
                (rank == discardTarget || naturals > discardSize ||
                 (naturals == discardSize && rank > discardTarget)))
                return kNoScore;
        } else {
            const int size = total + held;
            if (size >= 3 && size <= 6 &&
                (rank == discardTarget || total > discardSize ||
                 (total == discardSize && rank > discardTarget)))
                return kNoScore;
        }
    }
    if (!CommonFactsStay(plan, key)) return kNoScore;
    // The rank's bits in the masks, as ScoreRanks sets them.
    const auto bit = static_cast<uint16_t>(1u << rank);
    if constexpr (Skill == CANASTA_SKILL_BEGINNER) {
        // The row was under the target's total: its target and discard-target bits were clear. A
        // single card now on the target's total is one of its rows; a single card before, the
        // rank used up, leaves its term.
        const unsigned pair = t.partnerPairs >> rank & 1u;
        const bool onTarget = total == targetTotal;
        const unsigned single = held == 1 ? 1u : 0u;
        const unsigned small =
            (single & static_cast<unsigned>((total << 3 | targetTotal) == (4 << 3 | 5))) != 0 ? 1u : 0u;
        const unsigned near = (held > 0 && onTarget && targetTotal >= 5 ? 1u : 0u) &
                              static_cast<unsigned>(plan.nearable >> rank);
        const auto& terms = canasta_ai::kSingleTerms.term;
        plan.targetBit = static_cast<uint16_t>(plan.targetBit | (single & (onTarget ? 1u : 0u)) << rank);
        plan.smallTargetBit = static_cast<uint16_t>((plan.smallTargetBit & ~bit) | small << rank);
        plan.nearBit = static_cast<uint16_t>(plan.nearBit | near << rank);
        plan.changed = 0;
        int singles = plan.singlesTerm;
        // The rank's kept term and safe discards cleared, its term scored again below where it
        // may draw another way.
        unsigned rescore = 0;
        if (held == 0) {
            singles -= terms[total - 1][targetTotal][pair];
            canasta_ai::ClearRank(plan, rank);
        } else {
            if (single) singles += terms[total][targetTotal][pair];
            plan.termSum -= plan.term[rank];
            plan.term[rank] = 0;
            plan.drawn = static_cast<uint16_t>(plan.drawn & ~bit);
            // A single card's term and a pair's on the row are drawn with the quick draws or
            // drawn for none; a rating draws nothing.
            if (held <= 2 && !(held == 2 && (pair != 0 || m_bFrozen))) {
                const unsigned bits = MaskBits(rank, plan);
                KeepRankSafe<Skill>(plan, nullptr, rank,
                                    FindMemo(rank, plan, (bits & 0x8Fu) | m_nGeneration << 8), bits);
            } else {
                rescore = bit;
            }
        }
        // The ranks that drew and the quick draws, in rank order.
        plan.singlesTerm = static_cast<int16_t>(singles);
        const auto rest = [&] {
            return plan.termSum + singles + plan.fixedTerms +
                   SafeAndHandTerms<Skill>(plan, plan.safeSum + plan.otherSafeCount);
        };
        const int drawnTerms = ScoreRankLoop<Skill>(plan, nullptr, rescore, rest());
        return rest() + drawnTerms;
    }
    const bool single = held == 1;
    const bool targetBit = single && total == targetTotal;
    const bool smallBit = single && targetTotal <= 5 && total == 4 && !targetBit;
    bool nearBit = false;
    if (held > 0 && discardTarget >= 0 && (plan.nearable & bit)) {
        if (expert)
            nearBit = naturals == discardSize && (discardSize >= 5 || held >= 5 - discardSize);
        else
            nearBit = discardSize >= 5 && total == discardSize;
    }
    // The single cards' terms, as SinglesTerm counts them: the rank's share before and after.
    const bool pair = (t.partnerPairs & bit) != 0;
    int singles = plan.singlesTerm;
    if (single) {
        const bool five = total == 5 && !targetBit;
        singles -= targetBit ? 150 : five ? 120 : smallBit || pair ? 10 : 0;
    } else if (held == 0 && total >= 4) {
        // A single card before, on a row of one card fewer.
        const bool wasTarget = (plan.targetBit & bit) != 0;
        const bool wasFive = total == 6 && !wasTarget;
        singles += wasTarget ? 150 : wasFive ? 120 : (plan.smallTargetBit & bit) || pair ? 10 : 0;
    }
    plan.targetBit = static_cast<uint16_t>(targetBit ? plan.targetBit | bit : plan.targetBit & ~bit);
    plan.smallTargetBit =
        static_cast<uint16_t>(smallBit ? plan.smallTargetBit | bit : plan.smallTargetBit & ~bit);
    plan.nearBit = static_cast<uint16_t>(nearBit ? plan.nearBit | bit : plan.nearBit & ~bit);
    plan.changed = 0;
    RescoreRank<Skill>(plan, rank);
    plan.singlesTerm = static_cast<int16_t>(singles);
    return plan.termSum + singles + plan.fixedTerms +
           SafeAndHandTerms<Skill>(plan, plan.safeSum + plan.otherSafeCount);
}

// Scores a plan both ways, the whole score on a copy, and compares what they find and keep.
template <int Skill>
[[gnu::noinline, gnu::cold]] int CanastaAI::CheckVariant(SearchPlan& plan, PlanStep step) {
    const SearchPlan last = plan;
    // The variant's draws are kept and given again to the whole score.
    DrawLog log;
    log.run = m_pRun;
    m_pRun = nullptr;
    m_pDrawLog = &log;
    int score = 0;
    if (!ScoreVariant<Skill>(plan, step, score)) {
        m_pDrawLog = nullptr;
        m_pRun = log.run;
        return ScoreSearchPlan<Skill>(plan);
    }
    const int draws = m_nDraws;
    log.replay = true;
    SearchPlan whole = last;
    const int expected = ScoreSearchPlan<Skill>(whole);
    const bool sameDraws = !log.failed && log.next == log.count;
    m_nDraws = draws;
    m_pDrawLog = nullptr;
    m_pRun = log.run;
    PlanFacts f;
    ReadPlanFacts<Skill>(plan, f);
    CheckScores(plan, f);
    if (!sameDraws || score != expected || f.key != plan.key || whole.key != plan.key ||
        whole.termSum != plan.termSum || whole.safeSum != plan.safeSum || whole.targetBit != plan.targetBit ||
        whole.smallTargetBit != plan.smallTargetBit || whole.nearBit != plan.nearBit ||
        whole.drawn != plan.drawn || whole.otherSafeCount != plan.otherSafeCount ||
        whole.fixedTerms != plan.fixedTerms || whole.singlesTerm != plan.singlesTerm)
        CANASTA_AI_ASSERT("plan scored from the last");
    return score;
}

// Out of the flattened plan score: only the tests turn it on.
[[gnu::noinline, gnu::cold]] void CanastaAI::CheckScores(const SearchPlan& plan, const PlanFacts& f) {
    CanastaMeldPlan whole;
    MakePlan(plan, whole);
    const SearchPlan fresh = MakeSearchPlan(whole);
    PlanFacts g;
    ReadPlanFacts(fresh, g);
    if (g.key != f.key || g.loose != f.loose || g.keptWildCanastas != f.keptWildCanastas ||
        g.rowTerms != f.rowTerms || fresh.natural != plan.natural || fresh.mixed != plan.mixed ||
        fresh.open != plan.open || fresh.points != plan.points || fresh.hand != plan.hand)
        CANASTA_AI_ASSERT("running plan facts");
    const bool drawing = m_facts.ratingDraws && f.canasta;
    int terms = 0;
    int safes = 0;
    int singles = 0;
    for (int rank = CANASTA_FIRST_RANK_ROW; rank <= CANASTA_LAST_RANK_ROW; rank++) {
        terms += plan.term[rank];
        safes += plan.safe[rank];
        const int held = plan.held[rank];
        if (held > 0 && MaskBits(rank, plan) != RankBits(rank, plan, f)) CANASTA_AI_ASSERT("rank bits");
        // A term that drew cannot be read again without drawing.
        const bool single = held == 1;
        if (single && !(plan.drawn & 1u << rank)) singles += ScoreRank(rank, plan, f);
        if (!(plan.drawn & 1u << rank) && held >= 1 && held <= 8 &&
            (single ? plan.term[rank] != 0 : ScoreRank(rank, plan, f) != plan.term[rank]))
            CANASTA_AI_ASSERT("kept score term");
        const bool safe = held > 0 && !(drawing && m_facts.ratingDraw[rank]) && RateRank(rank, plan, f) > 0;
        if (plan.safe[rank] != (safe ? held : 0)) CANASTA_AI_ASSERT("kept safe discards");
    }
    if (terms != plan.termSum || safes != plan.safeSum) CANASTA_AI_ASSERT("kept sums");
    if (singles != SinglesTerm(plan)) CANASTA_AI_ASSERT("single cards' terms");
}

int CanastaAI::SinglesTerm(const SearchPlan& plan) const {
    // As ScoreRank for a single card that draws nothing: the target's rows, other rows of 5, then
    // rows of 4 under a target of at most 5 and ranks the partner melded two of.
    const unsigned target = plan.targetBit;
    const unsigned five = plan.singles & plan.byTotal[5] & ~target;
    const unsigned ten = plan.smallTargetBit | (plan.singles & ~target & ~five & m_facts.partnerPairs);
    using canasta_ai::CountRanks;
    return -150 * CountRanks(target) - 120 * CountRanks(five) - 10 * CountRanks(ten);
}

bool CanastaAI::IsNearable(int rank, int total, int held) const {
    const bool ours = total > 0 || (IsExpert() && held >= 3 && m_facts.ourMelded);
    return !m_bFrozen && ours && total < 7 && m_facts.theirNaturals[rank] == 0;
}

uint8_t CanastaAI::RankBits(int rank, const SearchPlan& plan, const PlanFacts& f) const {
    const int total = plan.Total(rank);
    const int held = plan.held[rank];
    // The hand's size only for a rank of 3 or 4 cards held; the canasta also where a rating may read it.
    unsigned bits = 0x80u | (f.common & 8u);
    if (held == 3 || held == 4) bits |= f.common & 7u;
    if (m_facts.smallPile) bits |= f.common & 4u;
    // The target bits only where the score term reads them: a single card to a row of 3 to 6.
    if (held == 1 && total >= 3 && total <= 6) {
        if (rank == f.target || total == f.targetTotal) bits |= 0x10u;
        // The small target tells only a row of 4 that is not the target.
        if (f.targetTotal <= 5 && total == 4 && !(bits & 0x10u)) bits |= 0x20u;
    }
    // The discard target's bit only where the rating may read it: an unfrozen pile, a rank of
    // ours under 7 cards that the opponents have not melded.
    if (IsNearable(rank, total, held)) {
        const int target = f.discardTarget;
        const int naturals = plan.Naturals(rank);
        const bool near =
            f.expert
                ? target >= 0 && (rank == target || naturals == f.discardSize) && held + f.discardSize > 4
                : target >= 0 && (rank == target || total == f.discardSize) && f.discardSize >= 5;
        if (near) bits |= 0x40u;
    }
    return static_cast<uint8_t>(bits);
}

uint8_t CanastaAI::MaskBits(int rank, const SearchPlan& plan) const {
    const int held = plan.held[rank];
    unsigned bits = 0x80u | (plan.common & 8u);
    if (held == 3 || held == 4) bits |= plan.common & 7u;
    if (m_facts.smallPile) bits |= plan.common & 4u;
    bits |= (plan.targetBit >> rank & 1u) << 4 | (plan.smallTargetBit >> rank & 1u) << 5 |
            (plan.nearBit >> rank & 1u) << 6;
    return static_cast<uint8_t>(bits);
}

// Inlined into the plan score, its one caller.
template <int Skill>
[[gnu::always_inline]] inline int CanastaAI::ScoreRanks(SearchPlan& plan, const PlanFacts& f) {
    unsigned rescore = plan.changed;
    if (plan.key != f.key || rescore != 0) {
        // The ranks whose target, small-target and discard-target bits are set (as RankBits sets
        // them, for ranks held); a rank is scored again where its discard-target bit or a common
        // bit it reads has changed. The target bits tell only single cards' terms (SinglesTerm).
        unsigned target = 0;
        if (f.target >= 0) target = (1u << f.target | plan.byTotal[f.targetTotal]) & plan.singles;
        const unsigned smallTarget = f.targetTotal <= 5 ? plan.singles & plan.byTotal[4] & ~target : 0u;
        unsigned near = 0;
        const int size = f.discardSize;
        if (f.discardTarget >= 0) {
            const unsigned at = 1u << f.discardTarget;
            if (f.expert)
                near = (at | plan.byNaturals[size]) & (size >= 5 ? 0xFFFFu : plan.HeldAtLeast(5 - size));
            else if (size >= 5)
                near = at | plan.byTotal[size];
            near &= plan.nearable & plan.HeldAtLeast(1);
        }
        const unsigned common = plan.common ^ f.common;
        const unsigned held34 = plan.HeldAtLeast(3) & ~plan.HeldAtLeast(5);
        if (plan.key == 0 || (common & 8u) || ((common & 4u) && m_facts.smallPile))
            rescore |= kRankRowBits;
        else if (common & 7u)
            rescore |= held34;
        rescore |= near ^ plan.nearBit;
        plan.targetBit = static_cast<uint16_t>(target);
        plan.smallTargetBit = static_cast<uint16_t>(smallTarget);
        plan.nearBit = static_cast<uint16_t>(near);
        plan.common = f.common;
        plan.key = f.key;
    }
    plan.changed = 0;
    // Ranks no longer held score nothing and draw nothing: cleared first, out of the draws' order.
    const unsigned gone = rescore & ~plan.HeldAtLeast(1);
    canasta_ai::ClearRanks(plan, gone);
    return ScoreRankLoop<Skill>(plan, &f, rescore & ~gone);
}

// Inlined into the plan score and a beginner's natural variant's.
template <int Skill>
[[gnu::always_inline]] inline int CanastaAI::ScoreRankLoop(SearchPlan& plan, const PlanFacts* f,
                                                           unsigned rescore, int fixedScore) {
    // A beginner's single card that SinglesTerm does not count draws its term.
    const unsigned drawSingles =
        SkillIs<Skill>(CANASTA_SKILL_BEGINNER)
            ? plan.singles & ~(plan.targetBit | plan.byTotal[5] | plan.smallTargetBit | m_facts.partnerPairs)
            : 0u;
    // Unchanged ranks whose term is one draw or two: a beginner's single card as above, and a
    // beginner's pair on a row of 3 to 6 cards while the pile is unfrozen and the partner has not
    // melded two of the rank. As ScoreRank: under 10 cards on the pile, -10 on a draw of 0 to 2,
    // else 50; from 10 on, 100 on a draw of 0 to 2, else -10 on a second draw of 0 to 2, else 50.
    // Their terms, drawn for every plan, are not kept (0); a changed rank's is drawn below too.
    unsigned pairs = 0;
    if (SkillIs<Skill>(CANASTA_SKILL_BEGINNER) && !m_bFrozen) {
        const unsigned rows = plan.byTotal[3] | plan.byTotal[4] | plan.byTotal[5] | plan.byTotal[6];
        pairs = plan.HeldAtLeast(2) & rows & ~(plan.HeldAtLeast(3) | m_facts.partnerPairs);
    }
    const int bigPile = m_facts.pile >= 10 ? 1 : 0;
    const unsigned unkept = pairs | drawSingles;
    const unsigned quick = unkept & ~rescore;
    plan.drawn = static_cast<uint16_t>(plan.drawn | quick);
    const unsigned redo = rescore | plan.drawn | drawSingles;
    kivrandom::UniformRun* run = Skill == CANASTA_SKILL_BEGINNER && quick != 0 ? DrawRun() : nullptr;
    if (run && run->Ready(kivrandom::UniformRun::kAhead)) {
        // The draws looked at ahead, taken together at the end: a quick draw's term and its count
        // without a branch on the draws. The ranks are rank rows, 11 at most, each reading 3
        // draws at most: within what the run looks ahead.
        const uint32_t* ahead = run->Ahead();
        std::size_t at = 0;
        int drawnTerms = 0;
        // A pair's kind in the table: under 10 cards on the pile or from 10 on.
        const unsigned pairKind = 100u * (1u + static_cast<unsigned>(bigPile));
        // From 10 on a pair reads a second draw after a first over 2.
        const bool seconds = bigPile && (pairs & quick) != 0;
        // The quick draws of a run of ranks, in a loop of their own. A rank's place is the last
        // one's on by one, or two for a pair whose first draw is over 2 where pairs read a second:
        // a compare of a draw read at the place already, without a branch. Without second draws
        // the places are a count.
        const auto quickRanks = [&](unsigned ranks) {
            if (!seconds) {
                for (; ranks != 0; ranks &= ranks - 1, at++) {
                    const unsigned pair = pairs >> std::countr_zero(ranks) & 1u;
                    drawnTerms +=
                        canasta_ai::kQuickTerms.term[pair * pairKind + ahead[at] * 10u + ahead[at + 1]];
                }
                return;
            }
            for (; ranks != 0; ranks &= ranks - 1) {
                const unsigned pair = pairs >> std::countr_zero(ranks) & 1u;
                const uint32_t first = ahead[at];
                drawnTerms += canasta_ai::kQuickTerms.term[pair * pairKind + first * 10u + ahead[at + 1]];
                at += 1u + (pair & static_cast<unsigned>(first > 2));
            }
        };
        const unsigned others = redo & ~quick;
        // Where no other rank is scored again, the plan's score is `fixedScore` and the quick
        // draws' terms. A plan that cannot beat the best even with each quick draw at its highest
        // term is not recorded: its draws are taken, not scored, and that highest sum is returned.
        // Only in the search's own run: a check's log scores every plan.
        const unsigned quickPairs = pairs & quick;
        const int most = (bigPile ? 100 : 50) * canasta_ai::CountRanks(quickPairs);
        if (others == 0 && fixedScore != kNoScore && m_pRun && fixedScore + most <= m_nBestScore) {
            if (!seconds) {
                at = static_cast<std::size_t>(canasta_ai::CountRanks(quick));
            } else {
                at = static_cast<std::size_t>(canasta_ai::CountRanks(quick) +
                                              canasta_ai::SecondDraws(ahead, quick, quickPairs));
            }
            CommitDraws(static_cast<int>(at));
            return most;
        }
        // Each other rank after the quick draws below it.
        unsigned done = 0;
        if (others != 0) {
            m_bPutOff = true;
            for (unsigned rest = others; rest != 0; rest &= rest - 1) {
                const int rank = std::countr_zero(rest);
                quickRanks(quick & ((1u << rank) - 1u) & ~done);
                done = (2u << rank) - 1u;
                m_nAhead = static_cast<int>(at);
                drawnTerms += ScoreLoopRank<Skill, true>(plan, f, rank, rescore, drawSingles, unkept);
                at = static_cast<std::size_t>(m_nAhead);
            }
            m_bPutOff = false;
            m_nAhead = 0;
        }
        quickRanks(quick & ~done);
        // The other ranks counted their draws as they took them; the quick draws need not be.
        CommitDraws(static_cast<int>(at));
        return drawnTerms;
    }
    // The ranks in order: a term may draw random numbers.
    int drawnTerms = 0;
    for (unsigned rest = redo; rest != 0; rest &= rest - 1) {
        const int rank = std::countr_zero(rest);
        if (quick >> rank & 1u) {
            const int draw = Draw(10);
            int term = draw <= 3 ? -10 : 0;
            if (pairs >> rank & 1u) {
                if (!bigPile)
                    term = draw <= 2 ? -10 : 50;
                else
                    term = draw <= 2 ? 100 : Draw(10) <= 2 ? -10 : 50;
            }
            drawnTerms += term;
            continue;
        }
        drawnTerms += ScoreLoopRank<Skill, false>(plan, f, rank, rescore, drawSingles, unkept);
    }
    return drawnTerms;
}

template <int Skill, bool PutOff>
[[gnu::always_inline]] inline int CanastaAI::ScoreLoopRank(SearchPlan& plan, const PlanFacts* f, int rank,
                                                           unsigned rescore, unsigned drawSingles,
                                                           unsigned unkept) {
    // A rank held: the loop cleared the others.
    const bool fresh = (rescore >> rank & 1u) != 0;
    const int held = plan.held[rank];
    const auto bit = static_cast<uint16_t>(1u << rank);
    int term = 0;
    bool drew = false;
    RankMemo* memo = nullptr;
    unsigned bits = 0;
    if (fresh) {
        bits = MaskBits(rank, plan);
        memo = FindMemo(rank, plan, (bits & 0x8Fu) | m_nGeneration << 8);
    }
    if (held == 1) {
        // As ScoreRank: a beginner's -10 on a draw of 0 to 3.
        drew = (drawSingles & bit) != 0;
        if (drew) {
            int draw = 0;
            if constexpr (PutOff) {
                draw = static_cast<int>(DrawRun()->Peek(m_nAhead));
                TakeDraws(1);
            } else {
                draw = Draw(10);
            }
            term = -10 * static_cast<int>(draw <= 3);
        }
    } else if (!fresh) {
        // Unchanged but drawn last time: it draws again, and its rating stands.
        const int draws = m_nDraws;
        PlanFacts local;
        term = ScoreRank<Skill>(rank, plan, FactsOf<Skill>(plan, f, local));
        drew = draws != m_nDraws;
    } else if (held <= 8) {
        term = MemoTerm<Skill>(rank, plan, f, memo, bits, drew);
    }
    const int kept = (unkept & bit) ? 0 : term;
    plan.termSum += kept - plan.term[rank];
    plan.term[rank] = static_cast<int16_t>(kept);
    plan.drawn = static_cast<uint16_t>(drew ? plan.drawn | bit : plan.drawn & ~bit);
    if (fresh) KeepRankSafe<Skill>(plan, f, rank, memo, bits);
    return term - kept;
}

template <int Skill>
[[gnu::always_inline]] inline void CanastaAI::KeepRankSafe(SearchPlan& plan, const PlanFacts* f, int rank,
                                                           RankMemo* memo, unsigned bits) {
    // The rank's safe discards; a rank that draws is rated card by card.
    const int held = plan.held[rank];
    int safe = 0;
    // The canasta's bit of the key, as the plan facts read it.
    const bool canasta = f ? f->canasta : (plan.key >> 18 & 1u) != 0;
    if (!(m_facts.ratingDraws && canasta && m_facts.ratingDraw[rank])) {
        const unsigned ratingSlot = bits >> 6 & 1u;
        int rating = 0;
        if (memo && (memo->knownRatings >> ratingSlot & 1u)) {
            rating = memo->rating[ratingSlot];
        } else {
            const int draws = m_nDraws;
            PlanFacts local;
            rating = RateRank(rank, plan, FactsOf<Skill>(plan, f, local));
            if (draws != m_nDraws) CANASTA_AI_ASSERT("draws == m_nDraws");
            if (memo) {
                memo->rating[ratingSlot] = static_cast<int8_t>(rating);
                memo->knownRatings = static_cast<uint8_t>(memo->knownRatings | 1u << ratingSlot);
            }
        }
        if (rating > 0) safe = held;
    }
    plan.safeSum = static_cast<int16_t>(plan.safeSum + safe - plan.safe[rank]);
    plan.safe[rank] = static_cast<int8_t>(safe);
}

// Character lines.

bool CanastaAI::ChooseLine(int event, int seat, LineRequest& line) {
    using namespace canasta_ai;
    CardGameHost& host = m_state.Host();
    const int e = seat & 3;
    const bool human = m_state.IsHuman(e);
    const auto westOrEast = [&] { return Draw(2) == 0 ? CANASTA_WEST : CANASTA_EAST; };
    line = LineRequest();
    line.m_dImportance = 1.0;
    int speaker = e;
    if (human) {
        speaker = host.GetRandomAIPlayer();
        if (speaker == CANASTA_NORTH && event != CANASTA_EVENT_GAME_OVER) speaker = westOrEast();
    }
    const int general = human ? kLineHumanGeneral : kLineComputerGeneral;
    line.m_nSpeaker = speaker;
    switch (event) {
        case CANASTA_EVENT_RED_THREE:
            if (human) line.m_nSpeaker = westOrEast();
            line.m_nSituation = general;
            line.m_nGeneralSituation = general;
            line.m_dGeneralChance = 0.25;
            line.m_dImportance = 0.5;
            break;
        case CANASTA_EVENT_INITIAL_MELD:
            line.m_nSituation = general;
            line.m_dImportance = m_state.Live().m_anMinimumMeld[CanastaState::GetTeam(e)] == 120 ? 0.75 : 0.5;
            break;
        case CANASTA_EVENT_BIG_PILE:
            line.m_nSituation = human ? kLineHumanBigPile : kLineComputerBigPile;
            line.m_nGeneralSituation = general;
            line.m_dImportance = 0.75;
            break;
        case CANASTA_EVENT_MEDIUM_PILE:
            line.m_nSituation = general;
            line.m_dImportance = 0.5;
            break;
        case CANASTA_EVENT_SMALL_PILE:
            line.m_nSituation = general;
            line.m_dImportance = 0.25;
            break;
        case CANASTA_EVENT_CANASTA:
            if (m_state.CountHand(e) == 0) return false;
            line.m_nSituation = human ? kLineHumanCanasta : kLineComputerCanasta;
            line.m_nGeneralSituation = general;
            line.m_dGeneralChance = 0.25;
            line.m_dImportance = 0.75;
            break;
        case CANASTA_EVENT_ASKS:
            line.m_nSpeaker = e;
            line.m_nSituation = kLineAsks;
            break;
        case CANASTA_EVENT_SAYS_NO:
            line.m_nSpeaker = e;
            line.m_nSituation = kLineSaysNo;
            break;
        case CANASTA_EVENT_SAYS_YES:
            line.m_nSpeaker = e;
            line.m_nSituation = kLineSaysYes;
            break;
        case CANASTA_EVENT_WENT_OUT:
            line.m_nSituation = human ? kLineHumanWentOut : kLineComputerWentOut;
            line.m_nGeneralSituation = general;
            line.m_dGeneralChance = 0.25;
            break;
        case CANASTA_EVENT_GAME_OVER: {
            const int team = CanastaState::GetTeam(e);
            const int d = m_state.Live().m_anScore[team] - m_state.Live().m_anScore[1 - team];
            const bool humanSide = m_state.IsHumanTeam(e);
            const int ours = human ? CanastaState::GetPartnerSeat(e) : e;
            const int next = CanastaState::NextSeat(e);
            const int theirs = m_state.IsHuman(next) ? CanastaState::GetPartnerSeat(next) : next;
            const auto randomOpponent = [&] {
                return Draw(2) == 0 ? next : CanastaState::GetPartnerSeat(next);
            };
            line.m_dGeneralChance = 0.25;
            line.m_nGeneralSituation = kLineComputerGeneral;
            const auto say = [&](int situation, int who) {
                line.m_nSituation = situation;
                line.m_nSpeaker = who;
            };
            if (d == 0) {
                line.m_nSituation = kLineTie;
                line.m_nGeneralSituation = -1;
            } else if (d >= 1500) {
                humanSide ? say(kLineBigWinWithHuman, ours) : say(kLineBigWinOverHuman, e);
            } else if (d <= -1500) {
                humanSide ? say(kLineBigWinOverHuman, randomOpponent()) : say(kLineBigWinWithHuman, theirs);
            } else if (d > 0 && d <= 400) {
                humanSide ? say(kLineCloseWinWithHuman, ours) : say(kLineCloseWinOverHuman, e);
            } else if (d < 0 && d >= -400) {
                humanSide ? say(kLineCloseWinOverHuman, randomOpponent())
                          : say(kLineCloseWinWithHuman, theirs);
            } else if (d > 0) {
                humanSide ? say(kLineWinWithHuman, ours) : say(kLineWinOverHuman, e);
            } else {
                humanSide ? say(kLineWinOverHuman, randomOpponent()) : say(kLineWinWithHuman, theirs);
            }
            break;
        }
        default:
            return false;
    }
    return line.m_nSpeaker >= 0;
}

#undef CANASTA_AI_ASSERT
