// The computer player leading a trick: the lead analysis and the lead rules, in order.
#include <algorithm>

#include "Card/hearts/heartsai.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"

#define AI_ASSERT(text) Assert(text, "heartsai", __LINE__)
#include "Card/hearts/heartsaidecision.h"

namespace {

const CardCode kLeadQueenOfSpades = MakeCard(QUEEN, SPADES);

}  // namespace

// ---- Analysis ----

// Suits from weakest to strongest; hearts last while they may not be led.
void HeartsAIDecision::OrderSuits(LeadAnalysis& a) const {
    int* order = a.suitOrder;
    int value[4] = {};
    for (int p = 0; p < 4; p++) {
        const int suit = CLUBS + p;
        int v = Strength(suit);
        if (CountMyCards(suit) == 0) v = 11;
        if (suit == HEARTS && !a.plan.mayLeadHearts) v = -99;
        order[p] = suit;
        value[p] = v;
    }
    for (int p = 0; p < 3; p++)
        for (int q = p + 1; q < 4; q++)
            if (value[q] < value[p]) {
                std::swap(value[p], value[q]);
                std::swap(order[p], order[q]);
            }
    for (int p = 0; p < 4; p++) {
        if (value[p] != -99) continue;
        for (int q = p + 1; q < 4; q++)
            if (value[q] != -99) {
                order[p] = order[q];
                break;
            }
    }
    a.safestSuit = -1;
    a.nextSafestSuit = -1;
    for (int p = 0; p < 4; p++) {
        if (value[p] == -99) continue;
        a.safestSuit = order[p];
        a.nextSafestSuit = p < 3 ? order[p + 1] : -1;
        break;
    }
}

bool HeartsAIDecision::HoldsMaster(int suit) const {
    const int high = GetMyHighestRank(suit);
    return high != 0 && CountOutAbove(suit, high) == 0;
}

int HeartsAIDecision::GetExitValue(int suit) const {
    const int b = CountMyCards(suit);
    if (b == 0) return -1;
    const int o = CountOutAbove(suit, 1);
    const int p = CountPlayersToPlay();
    const int s = CountSafeVoidOpponents(suit);
    return o - b * std::min(o, p - s);
}

int HeartsAIDecision::GetExitSuit(const SuitPlan& plan) const {
    int best = -1, bestValue = 0;
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        bool allowed = true;
        if (suit == DIAMONDS)
            allowed =
                !Bonus() || JackPlayed() || !MyHandHasCard(JACK, DIAMONDS) || CountMyCards(DIAMONDS) > 2;
        else if (suit == HEARTS)
            allowed = GetMyHighestRank(HEARTS) < 7 && plan.mayLeadHearts;
        else if (suit == SPADES)
            allowed = QueenPlayed() || plan.highestSpade < QUEEN;
        if (!allowed) continue;
        const int value = GetExitValue(suit);
        if (value > bestValue) {
            best = suit;
            bestValue = value;
        }
    }
    return best;
}

// Whether to lead for the jack of diamonds; sets the card to keep for it.
bool HeartsAIDecision::PlanJackLead(const SuitPlan& plan, CardCode& keep) const {
    if (!Bonus() || JackPlayed() || m_nSkill == HEARTS_SKILL_BEGINNER) return false;
    if (plan.highestDiamond > 10 && !MyHandHasCard(JACK, DIAMONDS)) keep = GetMyHighest(DIAMONDS, 1);
    if (!MyHandHasCard(QUEEN, DIAMONDS) && !QueenPlayed()) return false;
    if (keep != EMPTY_CARD && CountOutAbove(DIAMONDS, plan.highestDiamond) == 0 &&
        5 - CountVoidToPlay(DIAMONDS) >= 13 - m_view.CountSuitPlayed(DIAMONDS) - CountMyCards(DIAMONDS))
        return true;
    if (m_view.GetTrickNumber() <= 11) return false;
    if (!MyHandHasCard(JACK, DIAMONDS)) {
        for (int suit : {CLUBS, HEARTS, SPADES}) {
            const int r = GetMyHighestRank(suit);
            if (CountOutAbove(suit, r) == 0) {
                keep = MakeCard(r, suit);
                return true;
            }
        }
    }
    return false;
}

HeartsAIDecision::LeadAnalysis HeartsAIDecision::AnalyseLead() {
    LeadAnalysis a;
    // Holding only hearts and the queen of spades does not free a heart lead: the rules refuse
    // it until the queen has fallen, so she leads first.
    a.plan = PlanSuits(m_view.AreHeartsBroken() || AllHearts());
    a.safeOpponents = CountSafeOpponents();
    a.preferredSuit = ChoosePreferredSuit(a.plan, -1, false);
    // The rules of each moon watch (ChooseLead) read only their own measures.
    const bool shooting = m_nMoonSuspect == m_nSeat;
    if (shooting) {
        OrderSuits(a);
        a.suspected = IsSuspected();
    } else {
        a.exitSuit = GetExitSuit(a.plan);
    }
    if (!shooting && m_nMoonSuspect != -1) {
        if ((a.plan.highestSpade < QUEEN || QueenPlayed()) && HoldsMaster(SPADES))
            a.masterSuit = SPADES;
        else if (HoldsMaster(CLUBS))
            a.masterSuit = CLUBS;
        else if (HoldsMaster(DIAMONDS))
            a.masterSuit = DIAMONDS;
    }
    // The card kept for the jack is one every selector avoids.
    a.jackPlan = PlanJackLead(a.plan, a.keepCard);
    return a;
}

bool HeartsAIDecision::CanLoseLead(const LeadAnalysis& a, int suit) const {
    if (suit < CLUBS || suit > SPADES || CountMyCards(suit) == 0) return false;
    if (suit == HEARTS && !a.plan.mayLeadHearts) return false;
    return CountOutAbove(suit, 1) >= CountPlayersToPlay() - a.safeOpponents - CountCardsOnTable() + 1 &&
           NoDumpRisk(suit);
}

bool HeartsAIDecision::CanRunSuit(const LeadAnalysis& a, int suit) const {
    if (suit < CLUBS || suit > SPADES) return false;
    const int b = CountMyCards(suit);
    if (b == 0 || (suit == HEARTS && !a.plan.mayLeadHearts)) return false;
    int e = QueenPlayed() ? 1 : 3;
    if (Expert() && !m_holding.queenSpades && b > 2)
        e += m_view.GetPassDirection() == HEARTS_PASS_NONE ? b - 3 : 2 * b - 5;
    return CountOutAbove(suit, 1) >= CountPlayersToPlay() + e - a.safeOpponents - CountCardsOnTable() &&
           NoDumpRisk(suit);
}

bool HeartsAIDecision::CanRunHearts(const LeadAnalysis& a) const {
    if (CountMyCards(HEARTS) == 0 || !a.plan.mayLeadHearts) return false;
    if (!QueenPlayed() && CountMyCards(SPADES) > 0 && CountOutAbove(SPADES, GetMyLowestRank(SPADES)) != 0)
        return false;
    const int o = CountOutAbove(HEARTS, 1);
    const int k = CountPlayersToPlay() - CountVoidToPlay(HEARTS);
    int c = k != 1 ? o / (k - 1) + 1 : 0;
    if (c == 0) return true;
    c = std::min(c, CountMyCards(HEARTS));
    return CountOutAbove(HEARTS, GetMyHighestRank(HEARTS, c)) == 0;
}

// ---- Rules ----

// The jack of diamonds as the top diamond, when the queen of spades cannot fall on it.
HeartsAIDecision::Proposal HeartsAIDecision::LeadSafeJack(const LeadAnalysis& a) {
    if (!Bonus() || !MyHandHasCard(JACK, DIAMONDS)) return {};
    // As when following a diamond lead: nobody can dump points and enough diamonds are out.
    const bool canTakeCheaply =
        NoDumpRisk(DIAMONDS) &&
        CountOutAbove(DIAMONDS, 1) >= (Expert() ? 6 : CountPlayersToPlay() - a.safeOpponents);
    if (!IsQueenSafe(DIAMONDS, canTakeCheaply) || CountOutAbove(DIAMONDS, JACK) != 0) return {};
    return PlayLeadType(DIAMONDS, HEARTS_AI_JACKDIAMONDS, -1, -1);
}

// Shooting the moon: run the hearts when they are sure winners.
HeartsAIDecision::Proposal HeartsAIDecision::MoonRunHearts(const LeadAnalysis& a) {
    if (m_nMoonSuspect != m_nSeat || !CanRunHearts(a)) return {};
    if (!m_view.GetRules().pointsOnFirstTrick && m_view.GetTrickNumber() <= 1) return {};
    return PlayLeadType(HEARTS, HEARTS_AI_HIGHEST, -1, -1);
}

// Shooting the moon while others suspect it: give the lead away in the weakest suit possible.
HeartsAIDecision::Proposal HeartsAIDecision::MoonLoseLeadWhenSuspected(const LeadAnalysis& a) {
    if (m_nMoonSuspect != m_nSeat || !a.suspected) return {};
    for (int p = 0; p < 4; p++) {
        const int suit = a.suitOrder[p];
        if (!CanLoseLead(a, suit)) continue;
        if (suit != HEARTS) return PlayLeadType(suit, HEARTS_AI_LOWEST, -1, -1);
        if (p < 3 && CanLoseLead(a, a.suitOrder[p + 1]))
            return PlayLeadType(a.suitOrder[p + 1], HEARTS_AI_LOWEST, -1, -1);
        return PlayLeadType(HEARTS, HEARTS_AI_HIGHEST, -1, -1);
    }
    // The strongest suit held: suits not held sort last.
    int last = 3;
    while (last > 0 && CountMyCards(a.suitOrder[last]) == 0) last--;
    return PlayLeadType(a.suitOrder[last], HEARTS_AI_HIGHEST, -1, -1);
}

// Shooting the moon unsuspected: lead the safest suit, low when the lead can be lost.
HeartsAIDecision::Proposal HeartsAIDecision::MoonLeadSafestSuit(const LeadAnalysis& a) {
    if (m_nMoonSuspect != m_nSeat) return {};
    if (a.safestSuit != HEARTS) {
        if (CanLoseLead(a, a.safestSuit))
            return PlayLeadType(a.safestSuit, HEARTS_AI_LOWEST, HEARTS_AI_SECONDLOWEST, HEARTS_AI_NOTQUEEN);
        return PlayLeadType(a.safestSuit, HEARTS_AI_HIGHEST, HEARTS_AI_SECONDHIGHEST, HEARTS_AI_NOTQUEEN);
    }
    if (a.nextSafestSuit != -1 && CanLoseLead(a, a.nextSafestSuit))
        return PlayLeadType(a.nextSafestSuit, HEARTS_AI_LOWEST, HEARTS_AI_SECONDLOWEST, HEARTS_AI_NOTQUEEN);
    return PlayLeadType(HEARTS, HEARTS_AI_SECONDHIGHEST, -1, -1);
}

// Against a shooter: cash a sure winner.
HeartsAIDecision::Proposal HeartsAIDecision::LeadMasterAgainstShooter(const LeadAnalysis& a) {
    if (m_nMoonSuspect == -1 || m_nMoonSuspect == m_nSeat || a.masterSuit == -1) return {};
    if (QueenPlayed()) return PlayLeadType(a.masterSuit, HEARTS_AI_HIGHEST, -1, -1);
    return PlayLeadType(a.masterSuit, HEARTS_AI_SECONDHIGHEST, HEARTS_AI_HIGHEST, -1);
}

HeartsAIDecision::Proposal HeartsAIDecision::LeadJackPlan(const LeadAnalysis& a) {
    if (m_nMoonSuspect == m_nSeat || !a.jackPlan || a.keepCard == EMPTY_CARD) return {};
    return PlayLeadType(GetSuit(a.keepCard), HEARTS_AI_HIGHESTDIAMONDORJACK, HEARTS_AI_HIGHEST, -1);
}

HeartsAIDecision::Proposal HeartsAIDecision::LeadToExit(const LeadAnalysis& a) {
    const int exit = a.exitSuit;
    if (m_nMoonSuspect != -1 || exit == -1) return {};
    if (CanLoseLead(a, exit))
        return PlayLeadType(exit, exit == HEARTS ? HEARTS_AI_LOWEST : HEARTS_AI_HIGHEST, -1, -1);
    const int low = GetMyLowestRank(exit);
    if ((QueenPlayed() || m_holding.queenSpades || CountOutBelow(exit, low) == 0) &&
        (exit != HEARTS || GetMyLowestRank(HEARTS) < 6) &&
        (CountOutAbove(exit, low) > 0 || CountOutAbove(exit, 1) >= 8))
        return PlayLeadType(exit, HEARTS_AI_LOWEST, HEARTS_AI_LOWEST, HEARTS_AI_NOTQUEEN);
    return {};
}

HeartsAIDecision::Proposal HeartsAIDecision::LeadExitAgainstShooter(const LeadAnalysis& a) {
    if (m_nMoonSuspect == -1 || m_nMoonSuspect == m_nSeat || a.exitSuit == -1) return {};
    return PlayLeadType(a.exitSuit, CanLoseLead(a, a.exitSuit) ? HEARTS_AI_HIGHEST : HEARTS_AI_LOWEST, -1,
                        -1);
}

HeartsAIDecision::Proposal HeartsAIDecision::LeadHearts(const LeadAnalysis& a) {
    if (m_nMoonSuspect == m_nSeat || a.preferredSuit != HEARTS) return {};
    return PlayLeadType(HEARTS, AllHearts() ? HEARTS_AI_LOWEST : HEARTS_AI_GETRIDOFLEAD, -1, -1);
}

// A low spade under a high one of mine, to draw the queen out.
HeartsAIDecision::Proposal HeartsAIDecision::LeadSpadeUnderQueen(const LeadAnalysis& a) {
    if (m_nMoonSuspect != -1 || a.preferredSuit != SPADES || a.plan.highestSpade < QUEEN) return {};
    const int low = GetMyLowestRank(SPADES);
    if (low >= QUEEN || CountOutAbove(SPADES, low) == 0) return {};
    return PlayLeadType(SPADES, HEARTS_AI_LOWEST, HEARTS_AI_LOWEST, HEARTS_AI_NOTQUEEN);
}

HeartsAIDecision::Proposal HeartsAIDecision::LeadSpadeUnderOwnQueen(const LeadAnalysis& a) {
    if (m_nMoonSuspect == -1 || m_nMoonSuspect == m_nSeat || a.preferredSuit != SPADES ||
        a.plan.highestSpade != QUEEN)
        return {};
    return PlayLeadType(SPADES, HEARTS_AI_LOWEST, HEARTS_AI_LOWEST, HEARTS_AI_NOTQUEEN);
}

HeartsAIDecision::Proposal HeartsAIDecision::RunPreferredSuit(const LeadAnalysis& a) {
    const int preferred = a.preferredSuit;
    if (m_nMoonSuspect != -1 || !CanRunSuit(a, preferred)) return {};
    if (!QueenPlayed() && preferred == SPADES && a.plan.highestSpade >= QUEEN) return {};
    return PlayLeadType(preferred, HEARTS_AI_HIGHEST, -1, -1);
}

// An expert without the queen of spades leads spades below her to force her out.
HeartsAIDecision::Proposal HeartsAIDecision::DrawOutTheQueen(const LeadAnalysis& a) {
    if (m_nMoonSuspect != -1 || !Expert() || QueenPlayed() || CountMyCards(SPADES) == 0 ||
        m_holding.queenSpades)
        return {};
    int mayHold = 0;
    for (int s = 0; s < HEARTS_NUM_PLAYERS; s++)
        if (!CannotHold(s, SPADES)) mayHold++;
    if (CountMyCardsInRange(SPADES, 1, QUEEN) < CountOutAbove(SPADES, 1) &&
        (a.plan.highestSpade >= QUEEN || mayHold <= 2))
        return {};
    return PlayFollowType(SPADES, HEARTS_AI_HIGHESTUNDERQUEEN, -1);
}

HeartsAIDecision::Proposal HeartsAIDecision::LeadPreferredAgainstShooter(const LeadAnalysis& a) {
    if (m_nMoonSuspect == -1 || m_nMoonSuspect == m_nSeat) return {};
    const int preferred = a.preferredSuit;
    if (CanLoseLead(a, preferred)) return PlayLeadType(preferred, HEARTS_AI_HIGHEST, -1, -1);
    return PlayLeadType(preferred, HEARTS_AI_GETRIDOFLEAD, -1, -1);
}

CardCode HeartsAIDecision::ChooseLead() {
    using D = HeartsAIDecision;
    const LeadAnalysis a = AnalyseLead();
    m_plan = a.plan;
    m_nKeepCard = a.keepCard;
    // The lead policy in order, split by the moon watch: each rule left out of a list proposes
    // nothing while the seat shoots the moon, suspects nobody, or suspects another seat.
    // clang-format off
    const Proposal card = m_nMoonSuspect == m_nSeat
        ? FirstProposal<
            &D::LeadSafeJack,
            &D::MoonRunHearts,
            &D::MoonLoseLeadWhenSuspected,
            &D::MoonLeadSafestSuit>(a)
        : m_nMoonSuspect == -1
        ? FirstProposal<
            &D::LeadSafeJack,
            &D::LeadJackPlan,
            &D::LeadToExit,
            &D::LeadHearts,
            &D::LeadSpadeUnderQueen,
            &D::RunPreferredSuit,
            &D::DrawOutTheQueen>(a)
        : FirstProposal<
            &D::LeadSafeJack,
            &D::LeadMasterAgainstShooter,
            &D::LeadJackPlan,
            &D::LeadExitAgainstShooter,
            &D::LeadHearts,
            &D::LeadSpadeUnderOwnQueen,
            &D::LeadPreferredAgainstShooter>(a);
    // clang-format on
    // The first rule that applies decides; when it has no card that may be led, the lead is
    // given away, which always finds one.
    if (card && IsRealCard(*card) && m_view.MayPlay(*card)) return *card;
    return PlayLeadType(a.preferredSuit, HEARTS_AI_GETRIDOFLEAD, -1, -1);
}

#undef AI_ASSERT
