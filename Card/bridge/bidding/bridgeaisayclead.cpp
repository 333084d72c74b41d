// The opening lead: a suit chosen by scores from the holding and the auction, then one card
// of each suit still in question by fixed holding rules.
#include <initializer_list>

#include "Card/bridge/ai/bridgeaicheck.h"
#include "Card/bridge/bidding/bridgeaiplayersayc.h"

namespace bridgeaisayclead {

using Lead = BridgeAIPlayerSAYCLeadSituation;

// A suit's holding, highest rank first.
struct Holding {
    // Only the first `count` entries are filled; Highest and Lowest need at least one card,
    // FourthHighest at least four.
    BridgeAIRank ranks[13];
    int count = 0;
    BridgeAIRankBunch bunch;

    explicit Holding(const BridgeAIRankBunch& held) : bunch(held) {
        // The loop runs from ace down to two, which is what keeps `ranks` sorted; the accessors
        // below rely on that order instead of searching.
        for (int v = BRIDGEAI_ACE; v <= BRIDGEAI_TWO; v++)
            if (held.ContainsRank(BridgeAIRank(v))) ranks[count++] = BridgeAIRank(v);
    }
    int Count() const { return count; }
    bool Has(const BridgeAIRank& r) const { return bunch.ContainsRank(r); }
    bool Has(std::initializer_list<BridgeAIRank> all) const {
        for (const BridgeAIRank& r : all)
            if (!Has(r)) return false;
        return true;
    }
    BridgeAIRank Highest() const { return ranks[0]; }
    BridgeAIRank Lowest() const { return ranks[count - 1]; }
    BridgeAIRank FourthHighest() const { return ranks[3]; }
    // Adds the given weight for each of king, queen, jack and ten held. The ace is left out
    // because the callers treat it separately.
    int Points(int k, int q, int j, int t) const {
        return (Has(BridgeAICard::KingRank) ? k : 0) + (Has(BridgeAICard::QueenRank) ? q : 0) +
               (Has(BridgeAICard::JackRank) ? j : 0) + (Has(BridgeAICard::TenRank) ? t : 0);
    }
};

constexpr BridgeAIRank A = BridgeAICard::AceRank, K = BridgeAICard::KingRank, Q = BridgeAICard::QueenRank,
                       J = BridgeAICard::JackRank, T = BridgeAICard::TenRank, N9 = BridgeAICard::NineRank,
                       E8 = BridgeAICard::EightRank;

// Length dominates at ten points a card, and honours separate suits of similar length: K Q 7 5 2
// scores 50 + 3 + 2 = 55, while A J 6 3 scores 40 + 4 + 1 = 45.
int NotrumpScore(const Lead& s, int suit, const Holding& h) {
    int score = 10 * h.Count() + (h.Has(A) ? 4 : 0) + h.Points(3, 2, 1, 0);
    // The two bonuses do not add up: a suit partner showed in competition gets 50 and skips the 25
    // for merely having shown it.
    if (s.m_bSuitShownInCompetition[suit])
        score += 50;
    else if (s.m_bSuitShown[suit][LEADSEAT_PARTNER])
        score += 25;
    // Holding both ace and king halves the deductions for suits the opponents have shown. A suit
    // shown by both declarer and dummy loses both amounts, 30 in total or 15 with ace and king.
    const bool aceKing = h.Has({A, K});
    if (s.m_bSuitShown[suit][LEADSEAT_DECLARER]) score -= aceKing ? 10 : 20;
    if (s.m_bSuitShown[suit][LEADSEAT_DUMMY]) score -= aceKing ? 5 : 10;
    return score;
}

// The first matching branch sets the score, so the order of the tests is the order of priority.
// Below the competition, ace-king and singleton branches, the bands overlap only through the
// honour points and the deductions at the end.
int SuitContractScore(const Lead& s, int suit, const Holding& h, int trump) {
    // Trumps get a flat score whatever the holding. That beats an ace without the king, which
    // reaches at most 10 + 3 + 2 + 1 = 16, but loses to an unshown suit of small cards at 43 minus
    // its length.
    if (suit == trump) return 20;
    int score;
    // A near sequence counts too: K Q 10 and Q J 9 qualify as well as K Q J. Any ace rules it out,
    // so an ace-high suit falls to the ace branches.
    const bool sequence = !h.Has(A) && ((h.Has({K, Q}) && (h.Has(J) || h.Has(T))) ||
                                        (h.Has({Q, J}) && (h.Has(T) || h.Has(N9))) ||
                                        (h.Has({J, T}) && (h.Has(N9) || h.Has(E8))) || h.Has({T, N9, E8}));
    // Two touching cards without the third that would make a sequence. The ace need not be
    // excluded here because the ace branch is tested before this one is used.
    const bool touching = h.Has({K, Q}) || h.Has({Q, J}) || h.Has({J, T}) || h.Has({T, N9});
    if (s.m_bSuitShownInCompetition[suit])
        score = 100;
    else if (h.Has({A, K}))
        score = 90 + h.Points(0, 3, 2, 1);
    else if (h.Count() == 1)
        score = 80;
    else if (sequence)
        score = 70 + h.Points(3, 2, 1, 0);
    else if (s.m_bSuitShown[suit][LEADSEAT_PARTNER])
        score = 60;
    else if (h.Has(A))
        score = 10 + h.Points(0, 3, 2, 1);
    else if (touching)
        score = 50 + h.Points(4, 3, 2, 1);
    else if (!h.Has(K) && !h.Has(Q) && !h.Has(J) && !h.Has(T))
        score = 43 - h.Count();
    else
        score = 30 + h.Points(4, 3, 2, 1);
    // Suits at 80 or more, namely competition suits, ace-king and singletons, keep their score
    // even when the opponents have shown them. Others drop by 40 per opponent: K Q 5 scores 57,
    // and 17 once declarer has shown the suit, which puts it behind a trump at 20.
    if (score < 80) {
        if (s.m_bSuitShown[suit][LEADSEAT_DECLARER]) score -= 40;
        if (s.m_bSuitShown[suit][LEADSEAT_DUMMY]) score -= 40;
    }
    return score;
}

// Picks the card once the suit is settled. The tests run from specific to general, and the holding
// must not be empty.
BridgeAIRank NotrumpCard(const Holding& h) {
    const int n = h.Count();
    if (n <= 2) return h.Highest();
    // These three-card sequences are tested before length, so Q J 10 5 2 leads the queen and not
    // the fourth highest.
    if (h.Has({A, K, Q}) || h.Has({K, Q, J}) || h.Has({Q, J, T})) return h.Highest();
    if (n == 3) return h.Highest() < T ? h.Lowest() : h.Highest();
    // Four-card suits look for interior and broken sequences first: A J 10 9 leads the jack and A
    // K J 4 the king. With no match the lowest card goes, which in four cards is also the fourth
    // highest.
    if (n == 4) {
        const BridgeAIRank top = h.Highest();
        if (h.Has({A, K, J}) && !h.Has(Q)) return K;
        if (h.Has({A, Q, J}) && !h.Has(K)) return Q;
        if (h.Has({A, J, T, N9})) return J;
        if (h.Has({A, T, N9, E8})) return T;
        if (h.Has({K, Q, J}) && !h.Has(A)) return K;
        if (h.Has({K, Q, T, N9})) return Q;
        if (h.Has({K, J, T, N9})) return J;
        if (h.Has({K, T, N9, E8})) return T;
        if (h.Has({Q, J, T}) && top == Q) return Q;
        if (h.Has({Q, T, N9, E8})) return T;
        if (h.Has({J, T, N9}) && top == J) return J;
        if (h.Has({T, N9, E8}) && top == T) return T;
        return h.Lowest();
    }
    // Five cards or more: K 9 7 5 2 leads the 5.
    return h.FourthHighest();
}

// The order matters: ace-king is tested before the lone ace, so three or more cards headed by both
// lead the king, while a doubleton ace-king has already returned the ace. An ace without the king
// is led itself, so a low card never leaves a suit of three or more headed by the ace.
BridgeAIRank SuitContractCard(const Holding& h) {
    const int n = h.Count();
    if (n <= 2) return h.Highest();
    if (h.Has({A, K})) return K;
    if (h.Has(A)) return A;
    if (h.Has({K, Q})) return K;
    if (h.Has({Q, J})) return Q;
    if (h.Has({J, T})) return J;
    if (h.Has({T, N9})) return T;
    // Without an ace or touching honours, three cards lead the lowest, and longer suits the fourth
    // highest: K J 7 3 leads the 3.
    if (n == 3) return h.Lowest();
    return h.FourthHighest();
}

// The index of a card among the hand's unplayed cards; -1 when not held.
int CardIndex(const BridgeAIHand& hand, const BridgeAICard& card) {
    // GetUnplayedCard counts from 1, while the plausibility marks count from 0, hence the `i - 1`.
    for (int i = 1; i <= hand.CountUnplayedCards(); i++) {
        const BridgeAICard held = hand.GetUnplayedCard(i);
        if (held.m_nSuit == card.m_nSuit && held.m_nRank == card.m_nRank) return i - 1;
    }
    return -1;
}

}  // namespace bridgeaisayclead

// The player after declarer leads. The auction pointer must already be set.
void BridgeAIPlayerSAYC::SetLeader(BridgeAIPlayerSAYCLeadSituation& s) {
    using namespace bridgeaisayclead;
    s.m_pbsSeat = s.m_pbaAuction->GetDeclarer().GetNext();
}

// Works out the other seats from the leader's, so SetLeader has to run first.
void BridgeAIPlayerSAYC::InferLeadSuits(BridgeAIPlayerSAYCLeadSituation& s) {
    using namespace bridgeaisayclead;
    const BridgeAIAuction& auction = *s.m_pbaAuction;
    const BridgeAISeat leader = s.m_pbsSeat;
    const BridgeAISeat declarer = leader.GetPrevious();
    const BridgeAISeat dummy = leader.GetNext();
    const BridgeAISeat partner = leader.GetPartner();
    // The opponents' bids are read through their own understanding when one is given, otherwise
    // through this player's; the leader's and partner's bids are always read through this
    // player's.
    BridgeAIPlayer& opponents = s.m_pbpaiOpponentUnderstanding ? *s.m_pbpaiOpponentUnderstanding : *this;
    for (int i = 0; i < 4; i++) {
        const BridgeAISuit suit = GetSuitFromIndex(i);
        s.m_bSuitShown[i][LEADSEAT_DECLARER] = opponents.HasShownSuit(auction, suit, declarer);
        s.m_bSuitShown[i][LEADSEAT_DUMMY] = opponents.HasShownSuit(auction, suit, dummy);
        s.m_bSuitShown[i][LEADSEAT_LEADER] = HasShownSuit(auction, suit, leader);
        s.m_bSuitShown[i][LEADSEAT_PARTNER] = HasShownSuit(auction, suit, partner);
        s.m_bSuitShownInCompetition[i] = HasShownSuitForLead(auction, suit, partner);
    }
}

int BridgeAIPlayerSAYC::AssertCorrectLeadCount(const BridgeAIPlayerSAYCLeadSituation& s) {
    using namespace bridgeaisayclead;
    int n = 0;
    for (int mark : s.m_nLeadPlausibilities) n += mark == CORRECT ? 1 : 0;
    return n;
}

// Scores the four suits, then marks one card in the best suit and one in each suit that comes
// close. The other cards keep INCORRECT from the reset, even those equal in value to the marked
// one.
void BridgeAIPlayerSAYC::MarkOpeningLeads(BridgeAIPlayerSAYCLeadSituation& s) {
    using namespace bridgeaisayclead;
    const BridgeAIHand& hand = *s.m_pbhLeadHand;
    for (int32_t& mark : s.m_nLeadPlausibilities) mark = INCORRECT;
    BRIDGE_CHECK(hand.CountUnplayedCards() == 13, "bsaycpails.m_pbhLeadHand->CountUnplayedCards() == 13");
    const BridgeAIContract contract = s.m_pbaAuction->GetContract();
    const BridgeAIDenomination denomination = contract.GetBid().GetDenomination();
    const bool notrump = denomination == BridgeAIBid::NotrumpDenomination;
    // The value -1 matches no suit index, so no suit is taken for trumps at notrump.
    const int trump = notrump ? -1 : GetIndexFromSuit(denomination.GetSuit());

    int scores[4];
    for (int i = 0; i < 4; i++) {
        const Holding h(hand.GetUnplayedCardsInSuit(GetSuitFromIndex(i)));
        if (h.Count() == 0)
            scores[i] = -1000;
        else
            scores[i] = notrump ? NotrumpScore(s, i, h) : SuitContractScore(s, i, h, trump);
    }
    int best = 0;
    // On equal scores the higher suit index wins, because the comparison is `>=`.
    for (int i = 1; i < 4; i++)
        if (scores[i] >= scores[best]) best = i;
    // Distances from the best score. At notrump with a best suit of 55, a suit at 48 is 7 behind
    // and plausible, one at 45 is 10 behind and unlikely, and one at 40 is 15 behind and left
    // unmarked. A void at -1000 is always too far behind to be marked.
    const int plausibleBelow = notrump ? 8 : 12;
    const int unlikelyBelow = notrump ? 15 : 24;
    for (int i = 0; i < 4; i++) {
        const int distance = scores[best] - scores[i];
        int mark = i == best                   ? CORRECT
                   : distance < plausibleBelow ? PLAUSIBLE
                   : distance < unlikelyBelow  ? UNLIKELY
                                               : 0;
        if (mark == INCORRECT) continue;
        const BridgeAISuit suit = GetSuitFromIndex(i);
        const Holding h(hand.GetUnplayedCardsInSuit(suit));
        if (!BRIDGE_CHECK(h.Count() > 0, "nCount > 0")) continue;
        const BridgeAIRank rank = notrump ? NotrumpCard(h) : SuitContractCard(h);
        const int index = CardIndex(hand, BridgeAICard(rank, suit));
        if (BRIDGE_CHECK(index >= 0 && index < 13, "nCardIndex < 14")) s.m_nLeadPlausibilities[index] = mark;
    }
    BRIDGE_CHECK(AssertCorrectLeadCount(s) == 1, "AssertCorrectLeadCount(bsaycpails) == 1");
}

// The three steps depend on each other: the seat gives the suits shown, and those feed the scores.
// The situation keeps pointers to the arguments, so they must outlive it.
void BridgeAIPlayerSAYC::BuildLeadSituation(BridgeAIPlayerSAYCLeadSituation& s, const BridgeAIHand& hand,
                                            const BridgeAIAuction& auction, const BridgeAIScore& score,
                                            BridgeAIPlayer& opponentUnderstanding) {
    using namespace bridgeaisayclead;
    s.m_pbhLeadHand = &hand;
    s.m_pbaAuction = &auction;
    s.m_pbsScore = &score;
    s.m_pbpaiOpponentUnderstanding = &opponentUnderstanding;
    SetLeader(s);
    InferLeadSuits(s);
    MarkOpeningLeads(s);
}

BridgeAICard BridgeAIPlayerSAYC::ChooseOpeningLead(const BridgeAIHand& hand, const BridgeAIAuction& auction,
                                                   const BridgeAIScore& score,
                                                   BridgeAIPlayer& opponentUnderstanding) {
    using namespace bridgeaisayclead;
    BridgeAIPlayerSAYCLeadSituation s;
    BuildLeadSituation(s, hand, auction, score, opponentUnderstanding);
    // The mark at index i belongs to unplayed card i + 1, the same shift CardIndex makes.
    for (int i = 0; i < 13 && i < hand.CountUnplayedCards(); i++)
        if (s.m_nLeadPlausibilities[i] == CORRECT) return hand.GetUnplayedCard(i + 1);
    BRIDGE_CHECK(false, "0");
    return hand.GetUnplayedCard(1);
}

// Grades a lead by rebuilding the same marks ChooseOpeningLead picks from, so the card chosen
// there is CORRECT here. A card that is not in the hand gives ILLEGAL.
int BridgeAIPlayerSAYC::IsLeadPlausible(const BridgeAICard& lead, const BridgeAIHand& hand,
                                        const BridgeAIAuction& auction, const BridgeAIScore& score,
                                        BridgeAIPlayer& opponentUnderstanding) {
    using namespace bridgeaisayclead;
    BridgeAIPlayerSAYCLeadSituation s;
    BuildLeadSituation(s, hand, auction, score, opponentUnderstanding);
    const int index = CardIndex(hand, lead);
    return index >= 0 && index < 13 ? s.m_nLeadPlausibilities[index] : ILLEGAL;
}
