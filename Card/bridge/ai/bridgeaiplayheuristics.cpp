// The fixed scoring rules of the play engine: a tiny random start, then one of six rule sets
// by contract kind (notrump or trumps) and role (declaring side, either defender).
#include <algorithm>
#include <bit>

#include "Card/bridge/ai/bridgeaicheck.h"
#include "Card/bridge/ai/bridgeaiplayerplaysituation.h"
#include "kivlib/platform/random.h"

namespace {

// Ranks run from 1, the ace, to 13, so a smaller number is a higher card and 14 lies below every
// real one. An absent card therefore loses a `<` test without a special case: with no card missing
// in a suit, rMiss(1) is 14 and each card held beats it.
constexpr int kNoRank = 14;

// The ranks of one suit the rules read, gathered once per rating: the nth highest rank
// (from 1; kNoRank past the count) of each group, and the standing of every rank against the
// cards played.
struct SuitFacts {
    // Kept beside the list because Terms falls back on it for the lowest card when nOwn is 0.
    BridgeAIRankBunch own;
    int nOwn = 0, nDD = 0, nMiss = 0, nPlayed = 0;
    int ownRank[14] = {}, ddRank[14] = {}, missRank[14] = {};
    int standing[14] = {};

    // The counts start at zero and only grow, so this must run once on a fresh SuitFacts; a second
    // call would append to the first reading. Facts guards that with m_bRead.
    void Read(const BridgeAIPlayerPlaySituation& sit, int x) {
        // The sets keep their suits from spades.
        const int nSet = GetSuitFromIndex(x).m_nValue - BRIDGEAI_SPADES;
        own = sit.m_bcbOwnCards.m_brbSuits[nSet];
        if (sit.m_bSetsAsBits) {
            ReadBits(sit, nSet * 13);
            return;
        }
        const BridgeAIRankBunch& dd = sit.m_bcbDummyOrDeclarerCards.m_brbSuits[nSet];
        const BridgeAIRankBunch& miss = sit.m_bcbMissingCards.m_brbSuits[nSet];
        const BridgeAIRankBunch& played = sit.m_bcbPlayedCards.m_brbSuits[nSet];
        for (int& r : ownRank) r = kNoRank;
        for (int& r : ddRank) r = kNoRank;
        for (int& r : missRank) r = kNoRank;
        for (int i = 0; i < 13; ++i) {
            const int rank = i + 1;
            // A rank's standing: 1 plus the higher ranks not yet played.
            standing[rank] = rank - nPlayed;
            if (own.m_bCardRankBag[i]) ownRank[++nOwn] = rank;
            if (dd.m_bCardRankBag[i]) ddRank[++nDD] = rank;
            if (miss.m_bCardRankBag[i]) missRank[++nMiss] = rank;
            // Counted after the standing is set, so a played rank does not shift its own standing.
            // With ace and king played, nPlayed is 2 when rank 3 is reached and the queen stands
            // 1, the top card left.
            if (played.m_bCardRankBag[i]) ++nPlayed;
        }
    }

    // The same from the situation's bits, the suit's 13 from `shift` on, index 0 the ace.
    void ReadBits(const BridgeAIPlayerPlaySituation& sit, int shift) {
        constexpr uint64_t kSuit = 0x1FFF;
        // The shift binds tighter than the mask: the suits below are dropped first, then 13 bits
        // are kept.
        const unsigned ownBits = static_cast<unsigned>(sit.m_nOwnBits >> shift & kSuit);
        const unsigned ddBits = static_cast<unsigned>(sit.m_nVisibleBits >> shift & kSuit);
        const unsigned missBits = static_cast<unsigned>(sit.m_nMissingBits >> shift & kSuit);
        const unsigned playedBits = static_cast<unsigned>(sit.m_nPlayedBits >> shift & kSuit);
        for (int& r : ownRank) r = kNoRank;
        for (int& r : ddRank) r = kNoRank;
        for (int& r : missRank) r = kNoRank;
        // `b &= b - 1` clears the lowest set bit, so the ranks come out from the highest card
        // down, as in Read. Bits 0, 3 and 8 give ownRank[1..3] = 1, 4, 9 and nOwn = 3.
        for (unsigned b = ownBits; b != 0; b &= b - 1) ownRank[++nOwn] = std::countr_zero(b) + 1;
        for (unsigned b = ddBits; b != 0; b &= b - 1) ddRank[++nDD] = std::countr_zero(b) + 1;
        for (unsigned b = missBits; b != 0; b &= b - 1) missRank[++nMiss] = std::countr_zero(b) + 1;
        for (int i = 0; i < 13; ++i) {
            standing[i + 1] = i + 1 - nPlayed;
            nPlayed += static_cast<int>(playedBits >> i & 1u);
        }
    }
};

// Every suit's facts for one rating, each read when first asked for.
class Facts {
public:
    // Only a reference is kept, and a suit once read is not refreshed, so the situation must
    // outlive this object and its cards must not change while it is in use.
    explicit Facts(const BridgeAIPlayerPlaySituation& sit) : m_sit(sit) {}

    // A suit index that is none reads as clubs (reported).
    const SuitFacts& Of(int x) const {
        if (x < 0 || x >= 4) x = GetIndexFromSuit(GetSuitFromIndex(x));
        if (!m_bRead[x]) {
            m_suits[x].Read(m_sit, x);
            m_bRead[x] = true;
        }
        return m_suits[x];
    }

private:
    const BridgeAIPlayerPlaySituation& m_sit;
    mutable SuitFacts m_suits[4];
    mutable bool m_bRead[4] = {};
};

// The n-th entry (from 1) of a rank list; kNoRank past 13.
int Nth(const int ranks[14], int n) {
    return n >= 1 && n <= 13 ? ranks[n] : kNoRank;
}

// What the rules read for one candidate card c.
struct Terms {
    const BridgeAIPlayerPlaySituation& sit;
    const Facts& facts;
    BridgeAICard c;
    int S = 0;   // suit index of c
    int L = -1;  // led suit
    int T = -1;  // trump suit
    // Rank and standing of c. In both a larger number is a weaker card, so adding a fraction of sc
    // to a score favours the cheaper of two otherwise equal cards.
    int rc = kNoRank;
    int sc = kNoRank;
    // Rank of the card winning the trick so far, kNoRank while leading. `rW < rc` says that c
    // cannot beat it only when both cards are of one suit, which is why the trump rules test
    // bWTrump before comparing.
    int rW = kNoRank;
    bool bWTrump = false;
    // Position in the trick, counted from 0 for the lead. Partner's card is thus 0 for third hand
    // and 1 for fourth hand, which is what the `winner == 0` and `winner == 1` tests below ask.
    int winner = -1;
    bool lowest = false;

    Terms(const BridgeAIPlayerPlaySituation& s, const Facts& f, const BridgeAICard& card)
        : sit(s), facts(f), c(card) {
        S = GetSuitIndex(c.GetSuit());
        L = sit.m_nLedSuit;
        T = sit.m_nTrumpSuit;
        rc = c.m_nRank;
        sc = Standing(S, rc);
        winner = sit.m_nWinningCard;
        if (winner >= 0) {
            const BridgeAICard& w = sit.m_bcTrickCards[winner];
            rW = w.m_nRank;
            bWTrump = T != -1 && GetSuitIndex(w.GetSuit()) == T;
        }
        const SuitFacts& suit = facts.Of(S);
        // The list runs from high to low, so its last entry is the lowest card held. A singleton
        // counts as lowest too.
        lowest = rc == (suit.nOwn > 0 ? suit.ownRank[suit.nOwn] : suit.own.GetLowestRank().GetValue());
    }

    int Standing(int x, int rank) const {
        // An absent card must not gain standing from the cards played, so it stays 14 and sums or
        // comparisons over standings treat it as the weakest value.
        if (rank == kNoRank) return kNoRank;
        return rank >= 1 && rank <= 13 ? facts.Of(x).standing[rank] : rank;
    }

    int nOwn(int x) const { return facts.Of(x).nOwn; }
    int nDD(int x) const { return facts.Of(x).nDD; }
    int nMiss(int x) const { return facts.Of(x).nMiss; }
    int nPlayed(int x) const { return facts.Of(x).nPlayed; }
    int nOwn() const { return nOwn(S); }
    int nDD() const { return nDD(S); }
    int nMiss() const { return nMiss(S); }
    int nPlayed() const { return nPlayed(S); }
    int rOwn(int x, int n) const { return Nth(facts.Of(x).ownRank, n); }
    int sOwn(int n) const { return Standing(S, rOwn(S, n)); }
    int sDD(int n) const { return Standing(S, rDD(S, n)); }
    int sMiss(int n) const { return Standing(S, rMiss(n)); }
    int rMiss(int n) const { return Nth(facts.Of(S).missRank, n); }
    // A suit of -1 gives kNoRank here, whereas the count accessors pass it on to Facts::Of, which
    // reports it and reads clubs.
    int rMissOf(int x, int n) const { return x < 0 ? kNoRank : Nth(facts.Of(x).missRank, n); }
    int rDD(int x, int n) const { return x < 0 ? kNoRank : Nth(facts.Of(x).ddRank, n); }
    bool OfL() const { return S == L; }
    bool IsTrump() const { return T != -1 && S == T; }
    bool LIsTrumps() const { return T != -1 && L == T; }
    int WinnerSuit() const { return winner >= 0 ? GetSuitIndex(sit.m_bcTrickCards[winner].GetSuit()) : -1; }
    bool Shown(int suit, int hand) const { return sit.m_bSuitShown[suit][hand] != 0; }
    bool ShownOut(int hand, int suit) const { return suit >= 0 && sit.m_bShownOut[hand][suit] != 0; }
    // The suit of the card a hand played to trick 1; -1 when it has not played.
    int FirstTrickSuit(int hand) const {
        const BridgeAIHand& h = *sit.m_pbhHands[hand];
        return h.CountPlayedCards() > 0 ? GetSuitIndex(h.GetPlayedCard(1).GetSuit()) : -1;
    }
};

double AsReal(int value) {
    return static_cast<double>(value);
}

// ---- shared blocks ----

double NotrumpDiscardDeclaring(const Terms& t) {
    // The card with the higher score is preferred, so weak cards go first. The 0.25 for the lowest
    // card of a suit outweighs the rest: a higher card gets at most 0.12 + 0.06 over the base 0.2,
    // a lowest card at least 0.01 - 0.05 + 0.25.
    double add = AsReal(t.sc) / 100 + 0.2;
    const int s1 = t.sOwn(1);
    const int d1 = t.sDD(1);
    // A suit in which either hand has the top card left is kept by its combined length: 3 + 2
    // cards add 0.03, while 5 + 4 cards take off 0.01. A second-best card counts likewise only
    // with more than two cards beside or including it in that hand.
    if (s1 == 1 || d1 == 1) {
        add += AsReal(8 - t.nOwn() - t.nDD()) / 100;
    } else if ((s1 == 2 && t.nOwn() > 2) || (d1 == 2 && t.nDD() > 2)) {
        add += AsReal(8 - t.nOwn() - t.nDD()) / 100;
    }
    if (t.lowest) add += 0.25;
    return add;
}

// Taken off a defender's discard of a suit its side has set up (the seat holds the top card
// left, or partner has shown the suit), so that every card of another suit goes first: the
// rules alone can score a long suit's lowest card above a short suit's.
constexpr double kKeepSetUpSuit = 0.5;

double NotrumpDiscardDefender(const Terms& t) {
    double add = AsReal(t.sc) / 200 + 0.2 + AsReal(t.nOwn()) / 200;
    if (t.lowest) add += 0.25;
    const int s1 = t.sOwn(1);
    // The bonus goes to suits whose top card is worth no guard or has one to spare. A second-best
    // card with two cards, or a third-best with three, gets nothing (2 < 2 and 3 < 3 fail), but a
    // third-best with four cards does.
    if (s1 > 3 || s1 < t.nOwn()) add += t.sit.m_nPlaySeat == 3 ? 0.1 : 0.05;
    const int partner = t.sit.m_nOwnHand == DECLARER_LHO ? DECLARER_RHO : DECLARER_LHO;
    if (s1 == 1 || t.Shown(t.S, partner)) add -= kKeepSetUpSuit;
    return add;
}

// For following suit only, so rW and rc are comparable. Position 1 is partner: when it wins, the
// cheapest card is played. Otherwise a card that wins scores at least 0.46 and one that loses at
// most 0.4, so the trick is taken, and with the cheapest winner.
double DefenderNotrumpFourth(const Terms& t) {
    if (t.winner == 1) return AsReal(t.sc) / 100 + 0.75 + (t.lowest ? 0.1 : 0.0);
    if (t.rW < t.rc) return AsReal(t.sc) / 130 + 0.2 + (t.lowest ? 0.1 : 0.0);
    return AsReal(t.sc) / 100 + 0.45;
}

// Values leading from a suit whose remaining cards can be run. Each of the top two or three cards
// left, held in sequence from c, adds x, and larger sums follow once the suit is nearly exhausted
// elsewhere.
double RunAndUnblock(const Terms& t, double x) {
    double add = 0;
    // Cards of the suit either gone or in this hand; 13 less this is what the other three hands
    // still hold between them. At 13 nobody else can follow, and 5.0 puts the suit ahead of the
    // other lead terms.
    const int held = t.nPlayed() + t.nOwn();
    if (held == 13) add += 5.0;
    if (t.sc == 1) {
        add += x;
        if (t.sOwn(2) == 2) {
            add += x;
            if (t.sOwn(3) == 3) {
                add += x;
            } else if (t.sOwn(3) == 4) {
                add += 0.0125;
            }
        }
        // The top cards must be as many as the cards still out, so that they draw them all: one
        // out needs the top card, two need the top two, three the top three. With 8 played and 3
        // held, two are out, and standings 1 and 2 suffice.
        if (held == 12) add += 0.2;
        if (held == 11 && t.sOwn(2) == 2) add += 0.2;
        if (held == 10 && t.sOwn(3) == 3) add += 0.2;
    }
    return add;
}

// The top card left gets a flat 0.12; below it, small cards gain slightly, from 0.004 at standing
// 2 to 0.026 at 13. A middle card led where the other visible hand has a lone higher card loses
// 0.075, as it would fall under a card that must be played anyway.
double LeadLength(const Terms& t) {
    if (t.sc == 1) return 0.12;
    double add = AsReal(t.sc) * 0.002;
    if (t.nDD() == 1 && t.sDD(1) < t.sc && !t.lowest) add -= 0.075;
    return add;
}

// With trumps in this hand and cards of the suit opposite, shortening the suit prepares a ruff, so
// short suits gain. The gain doubles when this hand has the fewer trumps: a two-card suit gets
// 6/200 = 0.03, or 0.06.
double TrumpDiscardDeclaring(const Terms& t) {
    double add = t.sit.m_nPlaySeat == 1 ? AsReal(t.sc) / 260 + 0.2 : AsReal(t.sc) / 200 + 0.2;
    if (t.nOwn(t.T) > 0 && t.nDD() > 0) {
        add += AsReal(8 - t.nOwn()) / 200;
        if (t.nOwn(t.T) < t.nDD(t.T)) add += AsReal(8 - t.nOwn()) / 200;
    }
    if (t.lowest) add += 0.25;
    if (t.sOwn(1) > 3 || t.sOwn(1) < t.nOwn()) add += 0.05;
    return add;
}

// The direction of the length term turns on holding a trump. With one, short suits go first,
// towards a ruff: two cards give 0.06, five give 0.03. Without one, long suits go first: two cards
// give 0.02, five give 0.05.
double TrumpDiscardDefender(const Terms& t) {
    double add = AsReal(t.sc) / 200 + 0.2;
    add += t.nOwn(t.T) >= 1 ? AsReal(8 - t.nOwn()) / 100 : AsReal(t.nOwn()) / 100;
    if (t.lowest) add += 0.25;
    if (t.sOwn(1) > 3 || t.sOwn(1) < t.nOwn()) add += 0.05;
    return add;
}

// c of L, fourth hand; bLho scores following to the declarer's ruff more strongly.
double TrumpFourthFollow(const Terms& t, bool bLho) {
    if (t.winner == 1) return AsReal(t.sc) / 100 + 0.8;
    // Must come before the bWTrump test: when trumps are led the winning card is a trump as well,
    // but it can still be beaten by rank.
    if (t.LIsTrumps()) {
        if (t.rc < t.rW) return AsReal(t.sc) / 100 + 0.75;
        return AsReal(t.sc) / 100 + 0.55 + (t.lowest ? 0.05 : 0.0);
    }
    // The led suit has been ruffed, so no card of it can win and only cheapness counts.
    if (t.bWTrump) return bLho ? AsReal(t.sc) / 50 + 0.2 : AsReal(t.sc) / 100 + 0.2;
    if (t.rW < t.rc) return AsReal(t.sc) / 130 + 0.2 + (t.lowest ? 0.1 : 0.0);
    return AsReal(t.sc) / 100 + 0.45;
}

// A trump played to a plain-suit lead. When partner is winning, the ruff scores at most 0.28, less
// than the lowest card of a plain suit gets as a discard (over 0.4). Against an opponent's ruff
// only a higher trump is worth playing, and the cheapest one that wins scores best.
double TrumpFourthRuff(const Terms& t) {
    if (t.winner == 1) return AsReal(t.sc) / 100 + 0.15;
    if (t.bWTrump) return t.rc < t.rW ? AsReal(t.sc) / 100 + 0.75 : AsReal(t.sc) / 100 + 0.2;
    return AsReal(t.sc) / 100 + 0.75;
}

// Fourth hand in a trump contract for any role.
double TrumpFourth(const Terms& t, bool bDeclaring, bool bLho) {
    if (t.OfL()) return TrumpFourthFollow(t, bLho);
    if (t.IsTrump()) return TrumpFourthRuff(t);
    return bDeclaring ? TrumpDiscardDeclaring(t) : TrumpDiscardDefender(t);
}

// Ladder "if r(c) < d1 ... else s(c)/130 + 0.3" used by second hand and by third hand when the
// declarer wins.
double BeatDummyLadder(const Terms& t, const int d[5]) {
    // A card that cannot beat the winning one is ranked last, with the lowest preferred.
    if (t.rW < t.rc) return AsReal(t.sc) / 260 + 0.15 + (t.lowest ? 0.1 : 0.0);
    // Each rung asks how many of dummy's cards still beat c, and costs 0.05. Since sc / 260 adds
    // at most 0.05, a lower rung cannot overtake a higher one, and within a rung the cheapest card
    // wins. With d = {2, 9, 14, 14, 14} the ace takes the first rung and the queen (3) the second.
    if (t.rc < d[0]) return AsReal(t.sc) / 130 + 0.6;
    if (t.rc < d[1]) return AsReal(t.sc) / 260 + 0.55;
    if (t.rc < d[2]) return AsReal(t.sc) / 260 + 0.5;
    if (t.rc < d[3]) return AsReal(t.sc) / 260 + 0.45;
    if (t.rc < d[4]) return AsReal(t.sc) / 260 + 0.4;
    // Reached only when dummy has at least five cards above c, because unused entries of d are 14
    // and any real rank is below that.
    return AsReal(t.sc) / 130 + 0.3;
}

// Third hand for the declarer's left-hand opponent when partner's card wins, not over a
// dummy singleton (the first rule, r(W) < d1, is the caller's).
double PartnerWinsDummyLadder(const Terms& t, const int d[5]) {
    // The tests on rW and rc alternate, and their order matters: once partner's card already beats
    // dummy's next rank, a higher card of ours gains nothing and all remaining cards score by
    // cheapness. With d = {2, 8, 14, ...} and partner's ten (5), every card but the ace gets sc /
    // 130 + 0.4; with partner's five (10), the queen gets 0.45 + 3/260 for beating the 8.
    if (t.rc < d[0]) return AsReal(t.sc) / 130 + 0.5;
    if (t.rW < d[1]) return AsReal(t.sc) / 130 + 0.4;
    if (t.rc < d[1]) return AsReal(t.sc) / 260 + 0.45;
    if (t.rW < d[2]) return AsReal(t.sc) / 130 + 0.35;
    if (t.rc < d[2]) return AsReal(t.sc) / 260 + 0.4;
    if (t.rW < d[3]) return AsReal(t.sc) / 130 + 0.3;
    if (t.rc < d[3]) return AsReal(t.sc) / 260 + 0.35;
    if (t.rW < d[4]) return AsReal(t.sc) / 130 + 0.25;
    if (t.rc < d[4]) return AsReal(t.sc) / 260 + 0.3;
    return AsReal(t.sc) / 130 + 0.2;
}

// Third hand for the declarer's right-hand opponent when partner's card wins, after the
// first rule.
double PartnerWinsMissingLadder(const Terms& t, const int m[5]) {
    // Works like PartnerWinsDummyLadder, but against the missing cards, since the hand still to
    // play is not visible. The caller must already have handled rW < m[0].
    if (t.rc < m[0]) return AsReal(t.sc) / 260 + 0.5;
    if (t.rW < m[1]) return AsReal(t.sc) / 130 + 0.4;
    if (t.rc < m[1]) return AsReal(t.sc) / 260 + 0.45;
    if (t.rW < m[2]) return AsReal(t.sc) / 130 + 0.35;
    if (t.rc < m[2]) return AsReal(t.sc) / 260 + 0.4;
    if (t.rW < m[3]) return AsReal(t.sc) / 130 + 0.3;
    if (t.rc < m[3]) return AsReal(t.sc) / 260 + 0.35;
    if (t.rW < m[4]) return AsReal(t.sc) / 130 + 0.25;
    if (t.rc < m[4]) return AsReal(t.sc) / 260 + 0.3;
    return AsReal(t.sc) / 130 + 0.2;
}

// Third hand for the declarer's right-hand opponent when dummy's card wins; the divisor of
// the first step differs between notrump (300) and trumps (260).
double DummyWinsMissingLadder(const Terms& t, const int m[5], double firstDivisor) {
    // Unlike the partner ladders, this one first sorts out cards that cannot beat dummy's; these
    // reach at most 0.25, below every rung. The rungs then count the missing cards above c.
    if (t.rW < t.rc) return AsReal(t.sc) / 130 + 0.05 + (t.lowest ? 0.1 : 0.0);
    if (t.rc < m[0]) return AsReal(t.sc) / firstDivisor + 0.65;
    if (t.rc < m[1]) return AsReal(t.sc) / 300 + 0.6;
    if (t.rc < m[2]) return AsReal(t.sc) / 300 + 0.55;
    if (t.rc < m[3]) return AsReal(t.sc) / 300 + 0.5;
    if (t.rc < m[4]) return AsReal(t.sc) / 300 + 0.45;
    return AsReal(t.sc) / 300 + 0.4;
}

// With bVoidTest, a dummy that has shown out of the suit gives five times kNoRank, whatever the
// card lists hold. Callers must read d[0] == kNoRank as "no card there".
void DummyRanks(const Terms& t, int suit, bool bVoidTest, int d[5]) {
    const bool bVoid = bVoidTest && t.ShownOut(DUMMY, suit);
    for (int i = 0; i < 5; ++i) d[i] = bVoid ? kNoRank : t.rDD(suit, i + 1);
}

// These are ranks in the suit of c, so they may be set against rW only when c follows suit or the
// winning card is of the same suit.
void MissingRanks(const Terms& t, int m[5]) {
    for (int i = 0; i < 5; ++i) m[i] = t.rMiss(i + 1);
}

// Leading rules 1-4 of the declaring side in notrump and 4-7 in trumps share these.
double DeclaringLeadTops(const Terms& t) {
    double add = 0;
    const int nOwn = t.nOwn();
    const int nDD = t.nDD();
    const int sMiss1 = t.sMiss(1);
    if (t.nMiss() < nOwn + nDD) add += AsReal(nOwn + nDD - t.nMiss()) * 0.001;
    // sMiss1 - 1 is the number of top cards the two hands hold above the best missing one, so
    // longer runs score more. With the queen the best card out, sMiss1 is 3 and this adds 0.05 +
    // 0.03; with none out it is 14 and adds 0.05 + 0.14.
    if (t.sc < sMiss1) {
        if (sMiss1 > 2) add += 0.05;
        add += AsReal(sMiss1) * 0.01;
        // Winners are taken from the shorter hand first, so that they do not block the longer one.
        if (nOwn < nDD) add += 0.005;
    }
    if (t.sDD(1) < sMiss1) {
        if (sMiss1 > 2) add += 0.05;
        add += AsReal(sMiss1) * 0.01;
        if (nDD < nOwn) {
            add += 0.005;
            // The other hand holds the winner and fewer cards, so a low card is led towards it:
            // the lower c, the larger the term.
            if (sMiss1 < t.sc) add += AsReal(t.sc) * 0.01;
        }
    }
    // At most one missing card stands above the other hand's best.
    if (t.sDD(1) < t.sMiss(2)) add += 0.005;
    return add;
}

// ---- notrump ----

double DeclaringSideNotrump(const Terms& t) {
    const BridgeAIPlayerPlaySituation& sit = t.sit;
    switch (sit.m_nPlaySeat) {
        case 0: {
            double add = DeclaringLeadTops(t);
            if (t.sDD(1) < t.sMiss(3)) add += 0.0005;
            // The last term is at most 0.0012 and only orders cards within a suit, higher cards
            // first.
            add += AsReal(13 - t.nMiss()) / 1000 + AsReal(13 - t.sc) * 0.0001;
            // Suits shown by a defender are avoided, and so is the suit the declarer's left-hand
            // opponent played to trick 1. FirstTrickSuit gives -1 when that hand has not played,
            // which differs from every suit, so the bonus is then granted.
            if (!t.Shown(t.S, DECLARER_RHO)) add += 0.05;
            if (!t.Shown(t.S, DECLARER_LHO)) add += 0.05;
            if (t.S != t.FirstTrickSuit(DECLARER_LHO)) add += 0.05;
            return add;
        }
        case 1: {
            if (!t.OfL()) return NotrumpDiscardDeclaring(t);
            const int rDDW = t.rDD(t.WinnerSuit(), 1);
            const bool bSingleton = t.nDD(t.WinnerSuit()) == 1;
            const int rMiss1 = t.rMiss(1);
            // The other hand's only card in the suit already beats both the winning card and all
            // missing ones, so it takes the trick by itself and this hand just plays low.
            if (bSingleton && rDDW < rMiss1 && rDDW < t.rW) return AsReal(t.rc) / 130 + 0.25;
            if (sit.m_nOwnHand != DUMMY) {
                if (t.rW < t.rc) return AsReal(t.rc) / 260 + 0.3 + (t.lowest ? 0.1 : 0.0);
                // The other hand's top card beats everything missing, so this hand can play low
                // and leave the trick to it.
                if (rDDW < rMiss1) return AsReal(t.rc) / 100 + 0.45;
                if (t.rc < rDDW) return t.rc < rMiss1 ? AsReal(t.rc) / 260 + 0.55 : AsReal(t.rc) / 260 + 0.5;
                return AsReal(t.rc) / 260 + 0.45;
            }
            if (t.rW < t.rc) return AsReal(t.rc) / 260 + 0.25 + (t.lowest ? 0.1 : 0.0);
            if (rDDW < rMiss1) return AsReal(t.sc) / 100 + 0.45;
            if (t.rc < rDDW) return AsReal(t.sc) / 260 + 0.45;
            return AsReal(t.sc) / 260 + 0.4;
        }
        case 2: {
            if (!t.OfL()) return NotrumpDiscardDeclaring(t);
            const int rMiss1 = t.rMiss(1);
            const int rMiss2 = t.rMiss(2);
            const int sMiss1 = t.sMiss(1);
            if (t.winner == 0) {
                if (t.rW < rMiss1) {
                    // Partner's card cannot be beaten. Normally a low card follows, but when this
                    // hand is shorter and the top run covers the other hand's length, high cards
                    // go first to unblock: with nOwn 2, nDD 4 and sMiss1 5, standing 1 gets 12/65
                    // + 0.75 and standing 6 only 7/65 + 0.75.
                    return t.nOwn() < t.nDD() && t.nDD() < sMiss1 ? AsReal(13 - t.sc) / 65 + 0.75
                                                                  : AsReal(t.sc) / 65 + 0.75;
                }
                if (sMiss1 < 3) return AsReal(t.sc) / 200 + 0.4;
                if (t.rW < t.rc) return AsReal(t.sc) / 130 + 0.1 + (t.lowest ? 0.1 : 0.0);
                // Here the term is 13 - sc, so a stronger card is preferred; the next step ranks
                // below it and takes cards that only the best missing card can beat.
                if (t.rc < rMiss1) return AsReal(13 - t.sc) / 130 + 0.5;
                if (t.rc < rMiss2) return AsReal(13 - t.sc) / 130 + 0.4;
                return AsReal(t.sc) / 130 + 0.25;
            }
            if (sMiss1 < 3) {
                if (t.rW < t.rc) return AsReal(t.sc) / 130 + 0.3 + (t.lowest ? 0.1 : 0.0);
                // Only the best missing card can beat c, so this is a finesse; among such cards
                // the cheapest is preferred.
                if (t.rc < rMiss2) return AsReal(t.sc) / 100 + 0.55;
                return AsReal(t.sc) / 260 + 0.5;
            }
            if (t.rW < t.rc) return AsReal(t.sc) / 260 + 0.1 + (t.lowest ? 0.1 : 0.0);
            if (t.rc < rMiss1) return AsReal(13 - t.sc) / 130 + 0.5;
            if (t.rc < rMiss2) return AsReal(13 - t.sc) / 130 + 0.4;
            return AsReal(t.sc) / 130 + 0.25;
        }
        default: {
            BRIDGE_CHECK(sit.m_nPlaySeat == 3, "bpaips.m_nPlaySeat == 3");
            if (!t.OfL()) return NotrumpDiscardDeclaring(t);
            if (t.winner == 1) return AsReal(t.sc) / 100 + 0.45 + (t.lowest ? 0.1 : 0.0);
            if (t.rW < t.rc) return AsReal(t.sc) / 130 + 0.25 + (t.lowest ? 0.1 : 0.0);
            return AsReal(t.sc) / 100 + 0.55;
        }
    }
}

// As second hand the defender has dummy playing next, and as third hand dummy plays last, so in
// both seats c is measured against dummy's visible ranks. A leader instead weighs the whole suit.
double DeclarerLhoNotrump(const Terms& t) {
    const BridgeAIPlayerPlaySituation& sit = t.sit;
    switch (sit.m_nPlaySeat) {
        case 0: {
            // Absent cards count 14 each. The top three cards left give 44/500 = 0.088, a lone top
            // card 21/500 = 0.042.
            double add = AsReal(50 - t.sOwn(1) - t.sOwn(2) - t.sOwn(3)) / 500;
            add += AsReal(13 - t.nMiss()) / 100 + AsReal(13 - t.nDD() - t.nPlayed()) / 100;
            add += RunAndUnblock(t, 0.025);
            // Withheld only from a suit in which dummy has both of the two top cards left.
            if (t.sDD(1) != 1 || t.sDD(2) != 2) add += 0.2;
            // Dummy's best card is second or third best, so a low card is led through it.
            if (1 < t.sDD(1) && t.sDD(1) < 4) add += AsReal(t.sc) * 0.01;
            add += LeadLength(t);
            if (t.Shown(t.S, DECLARER_RHO)) add += 0.3;
            return add;
        }
        case 1: {
            if (!t.OfL()) return NotrumpDiscardDefender(t);
            int d[5];
            DummyRanks(t, t.WinnerSuit(), true, d);
            const bool bSingleton = t.nDD(t.WinnerSuit()) == 1 && !t.ShownOut(DUMMY, t.WinnerSuit());
            // Dummy's single card must be played and beats the card led. A card of ours that beats
            // it as well gets the higher base.
            if (bSingleton && d[0] < t.rW)
                return d[0] < t.rc ? AsReal(t.sc) / 130 + 0.25 : AsReal(t.sc) / 130 + 0.375;
            return BeatDummyLadder(t, d);
        }
        case 2: {
            if (!t.OfL()) return NotrumpDiscardDefender(t);
            int d[5];
            DummyRanks(t, t.WinnerSuit(), false, d);
            // d[1] == kNoRank with a real d[0] means exactly one card in dummy.
            const bool bSingleton = d[0] < kNoRank && d[1] == kNoRank;
            if (t.winner == 0) {
                if (t.rW < d[0]) return AsReal(t.sc) / 100 + 0.5;
                if (!bSingleton) return PartnerWinsDummyLadder(t, d);
                // The two bases are far enough apart for the divisor 39: a card under the
                // singleton reaches at most 0.3 + 13/39 = 0.633, less than any card over it.
                return t.rc < d[0] ? AsReal(t.sc) / 39 + 0.65 : AsReal(t.sc) / 39 + 0.3;
            }
            if (!bSingleton) return BeatDummyLadder(t, d);
            return t.rc < d[0] ? AsReal(t.sc) / 39 + 0.65 : AsReal(t.sc) / 39 + 0.3;
        }
        default:
            BRIDGE_CHECK(sit.m_nPlaySeat == 3, "bpaips.m_nPlaySeat == 3");
            return t.OfL() ? DefenderNotrumpFourth(t) : NotrumpDiscardDefender(t);
    }
}

// Dummy sits before this hand when partner leads, and the declarer plays after it in seats 1 and
// 2. The middle seat rules therefore use the missing cards instead of dummy's.
double DeclarerRhoNotrump(const Terms& t) {
    const BridgeAIPlayerPlaySituation& sit = t.sit;
    switch (sit.m_nPlaySeat) {
        case 0: {
            double add = AsReal(13 - t.nMiss()) / 100 + AsReal(13 - t.nDD() - t.nPlayed()) / 100;
            add += RunAndUnblock(t, 0.05);
            if (t.sDD(1) != 1 || t.sDD(2) != 2) add += 0.2;
            // The weaker dummy's best card, the better the lead: 0.015 when dummy has the top card
            // left, 0.21 when it has none.
            add += AsReal(t.sDD(1)) * 0.015;
            add += LeadLength(t);
            // Partner's shown suit and the suit it played to trick 1 are rewarded separately here,
            // so one suit can collect 0.5. The trump rules grant only one of the two.
            if (t.Shown(t.S, DECLARER_LHO)) add += 0.3;
            if (t.S == t.FirstTrickSuit(DECLARER_LHO)) add += 0.2;
            return add;
        }
        case 1:
            if (!t.OfL()) return NotrumpDiscardDefender(t);
            // A losing card scores at most 0.35 and a winning one more than that, so the card led
            // is covered whenever possible, with the cheapest card that does it.
            if (t.rW < t.rc) return AsReal(t.sc) / 260 + 0.2 + (t.lowest ? 0.1 : 0.0);
            return AsReal(t.sc) / 130 + 0.35;
        case 2: {
            if (!t.OfL()) return NotrumpDiscardDefender(t);
            int m[5];
            MissingRanks(t, m);
            if (t.winner == 0) {
                if (t.rW < m[0]) return AsReal(t.sc) / 100 + 0.7 + (t.lowest ? 0.1 : 0.0);
                return PartnerWinsMissingLadder(t, m);
            }
            return DummyWinsMissingLadder(t, m, 300);
        }
        default:
            BRIDGE_CHECK(sit.m_nPlaySeat == 3, "bpaips.m_nPlaySeat == 3");
            return t.OfL() ? DefenderNotrumpFourth(t) : NotrumpDiscardDefender(t);
    }
}

// ---- trumps ----

double DeclaringSideTrump(const Terms& t) {
    const BridgeAIPlayerPlaySituation& sit = t.sit;
    switch (sit.m_nPlaySeat) {
        case 0: {
            double add = 0;
            // The best trump standing in the two hands; 14 when neither holds one.
            const int sTop = std::min(t.Standing(t.T, t.rOwn(t.T, 1)), t.Standing(t.T, t.rDD(t.T, 1)));
            const int nMissT = t.nMiss(t.T);
            const int sMiss1 = t.sMiss(1);
            // Trumps are led only while at least sTop are missing. With the top trump in hand one
            // missing trump is enough; with only the second best, two must be out, so a round is
            // not spent on a lone higher trump.
            if (t.IsTrump() && nMissT >= sTop) {
                add += t.sc < sMiss1 ? 0.4 + AsReal(13 - t.sc) * 0.001 : 0.4 + AsReal(t.sc) * 0.001;
            }
            if (!t.IsTrump() && nMissT == 0) add += 0.5;
            if (!t.IsTrump() && nMissT > 0) {
                add += 0.05;
                // For each defender the bonus is lost only when it is out of the suit but not
                // known to be out of trumps, that is, when it could ruff.
                if (!t.ShownOut(DECLARER_RHO, t.S) || t.ShownOut(DECLARER_RHO, t.T)) add += 0.1;
                if (!t.ShownOut(DECLARER_LHO, t.S) || t.ShownOut(DECLARER_LHO, t.T)) add += 0.1;
            }
            add += DeclaringLeadTops(t);
            add += AsReal(50 - t.sOwn(1) - t.sOwn(2) - t.sOwn(3)) / 500;
            // From the declarer's hand towards a singleton: if that card beats all missing ones or
            // beats c, a low card is led; otherwise a high card is preferred.
            if (t.nDD() == 1 && sit.m_nOwnHand == DECLARER) {
                add += t.sDD(1) < sMiss1 || t.sDD(1) < t.sc ? AsReal(t.sc) / 250 : AsReal(13 - t.sc) / 1000;
            } else {
                add += AsReal(13 - t.sc) / 1000;
            }
            if (!t.Shown(t.S, DECLARER_RHO)) add += 0.02;
            if (!t.Shown(t.S, DECLARER_LHO)) add += 0.02;
            return add;
        }
        case 1: {
            const int L = t.L;
            const int rL = t.rDD(L, 1);
            const bool bSingleton = t.nDD(L) == 1;
            if (t.OfL()) {
                const int rMiss1 = t.rMiss(1);
                if (bSingleton && rL < rMiss1 && rL < t.rW) return AsReal(t.rc) / 130 + 0.25;
                if (sit.m_nOwnHand != DUMMY) {
                    if (t.rW < t.rc) return AsReal(t.sc) / 260 + 0.3 + (t.lowest ? 0.1 : 0.0);
                    if (rL < rMiss1) return AsReal(t.sc) / 260 + 0.45;
                    if (t.rc < rL)
                        return t.rc < rMiss1 ? AsReal(t.sc) / 260 + 0.55 : AsReal(t.sc) / 260 + 0.5;
                    return AsReal(t.sc) / 260 + 0.45;
                }
                if (t.rW < t.rc) return AsReal(t.sc) / 150 + 0.2 + (t.lowest ? 0.1 : 0.0);
                if (rL < rMiss1) return AsReal(t.sc) / 150 + 0.4;
                if (t.rc < rL) return AsReal(t.sc) / 260 + 0.45;
                return AsReal(t.sc) / 260 + 0.4;
            }
            if (!t.IsTrump()) return TrumpDiscardDeclaring(t);
            if (rL < t.rW) return AsReal(t.sc) / 200 + 0.8;
            if (rL < t.rMiss(1)) return AsReal(t.sc) / 260 + 0.35;
            return AsReal(t.sc) / 200 + 0.6;
        }
        case 2: {
            if (t.OfL()) {
                const int rMiss1 = t.rMiss(1);
                const int rMiss2 = t.rMiss(2);
                const int sMiss1 = t.sMiss(1);
                if (t.winner == 0) {
                    if (t.rW < rMiss1) {
                        return t.nOwn() < t.nDD() && t.nDD() < sMiss1 ? AsReal(13 - t.sc) / 65 + 0.75
                                                                      : AsReal(t.sc) / 65 + 0.75;
                    }
                    if (sMiss1 < 3) return AsReal(t.sc) / 200 + 0.4;
                    if (t.rW < t.rc) return AsReal(t.sc) / 260 + 0.1 + (t.lowest ? 0.1 : 0.0);
                    if (t.rc < rMiss1) return AsReal(13 - t.sc) / 65 + 0.5;
                    if (t.rc < rMiss2) return AsReal(13 - t.sc) / 130 + 0.4;
                    return AsReal(t.sc) / 130 + 0.25;
                }
                // False only when a plain-suit lead has been ruffed. In that case the ranks cannot
                // be compared and the line after this block plays low.
                if (!t.bWTrump || t.LIsTrumps()) {
                    if (sMiss1 < 3) {
                        if (t.rW < t.rc) return AsReal(t.sc) / 130 + 0.3 + (t.lowest ? 0.1 : 0.0);
                        if (t.rc < rMiss2) return AsReal(t.sc) / 130 + 0.55;
                        return AsReal(t.sc) / 260 + 0.5;
                    }
                    if (t.rW < t.rc) return AsReal(t.sc) / 260 + 0.1 + (t.lowest ? 0.1 : 0.0);
                    if (t.rc < rMiss1) return AsReal(13 - t.sc) / 65 + 0.5;
                    if (t.rc < rMiss2) return AsReal(13 - t.sc) / 130 + 0.4;
                    return AsReal(t.sc) / 130 + 0.25;
                }
                return AsReal(t.sc) / 50 + 0.15;
            }
            if (!t.IsTrump()) return TrumpDiscardDeclaring(t);
            // This card is a trump on a plain-suit lead, so a winning trump must be the opponent's
            // ruff, and only a higher one is worth playing.
            if (t.bWTrump) return t.rc < t.rW ? AsReal(t.sc) / 100 + 0.7 : AsReal(t.sc) / 100 + 0.2;
            if (t.winner == 1) return AsReal(t.sc) / 100 + 0.7;
            // Partner's lead is winning. If no missing card of the led suit beats it, the ruff
            // scores low so that a discard is preferred; otherwise ruffing in front of the last
            // hand pays.
            return t.rW < t.rMissOf(t.L, 1) ? AsReal(t.sc) / 100 + 0.25 : AsReal(t.sc) / 100 + 0.6;
        }
        default:
            BRIDGE_CHECK(sit.m_nPlaySeat == 3, "bpaips.m_nPlaySeat == 3");
            return TrumpFourth(t, true, false);
    }
}

// Common start of both defenders' leads in a trump contract. Plain suits earn most where dummy and
// declarer cannot ruff: each bonus is lost when that hand has shown out of the suit but not of
// trumps.
double DefenderTrumpLeadStart(const Terms& t, double x) {
    double add = 0;
    if (!t.IsTrump()) {
        add += 0.1;
        if (!t.ShownOut(DUMMY, t.S) || t.ShownOut(DUMMY, t.T)) add += 0.4;
        if (!t.ShownOut(DECLARER, t.S) || t.ShownOut(DECLARER, t.T)) add += 0.3;
        // Long cards run only when neither opposing hand can ruff them, so both must have shown
        // out of trumps first.
        if (t.ShownOut(DUMMY, t.T) && t.ShownOut(DECLARER, t.T)) add += RunAndUnblock(t, x);
    }
    if (t.sDD(1) != 1 || t.sDD(2) != 2) add += 0.1;
    return add;
}

// Follows the seat logic of DeclarerLhoNotrump, with ruffs by dummy, by the declarer and by this
// hand sorted out before any ranks are compared.
double DeclarerLhoTrump(const Terms& t) {
    const BridgeAIPlayerPlaySituation& sit = t.sit;
    switch (sit.m_nPlaySeat) {
        case 0: {
            double add = DefenderTrumpLeadStart(t, 0.05);
            if (1 < t.sDD(1) && t.sDD(1) < 4) add += AsReal(t.sc) * 0.01;
            add += LeadLength(t);
            if (t.Shown(t.S, DECLARER_RHO)) {
                add += 0.3;
            } else if (t.S == t.FirstTrickSuit(DECLARER_RHO)) {
                add += 0.2;
            }
            add += AsReal(50 - t.sOwn(1) - t.sOwn(2) - t.sOwn(3)) / 500;
            return add;
        }
        case 1: {
            if (!t.OfL()) return t.IsTrump() ? AsReal(t.sc) / 200 + 0.7 : TrumpDiscardDefender(t);
            int d[5];
            DummyRanks(t, t.L, true, d);
            const bool bSingleton = t.nDD(t.L) == 1 && !t.ShownOut(DUMMY, t.L);
            if (bSingleton && d[0] < t.rW)
                return d[0] < t.rc ? AsReal(t.sc) / 130 + 0.25 : AsReal(t.sc) / 130 + 0.375;
            // Dummy is out of the led suit and can ruff, so high cards are saved. Without this
            // step an empty d would put every card that beats the led one on the ladder's first
            // rung. It does not apply when partner has shown out of both the led suit and trumps.
            if (!t.LIsTrumps() && d[0] == kNoRank && t.nDD(t.T) > 0 &&
                !(t.ShownOut(DECLARER_RHO, t.L) && t.ShownOut(DECLARER_RHO, t.T))) {
                return AsReal(t.sc) / 130 + 0.4;
            }
            return BeatDummyLadder(t, d);
        }
        case 2: {
            int d[5];
            // The winning card's suit is used: it is the led suit until someone ruffs, after which
            // d holds dummy's trumps.
            DummyRanks(t, t.WinnerSuit(), false, d);
            const bool bSingleton = d[0] < kNoRank && d[1] == kNoRank;
            if (t.OfL()) {
                if (t.winner == 0) {
                    if (t.rW < d[0]) return AsReal(t.sc) / 100 + 0.75;
                    if (!bSingleton) return PartnerWinsDummyLadder(t, d);
                    return t.rc < d[0] ? AsReal(t.sc) / 39 + 0.65 : AsReal(t.sc) / 39 + 0.3;
                }
                if (!t.bWTrump || t.LIsTrumps()) {
                    if (!bSingleton) return BeatDummyLadder(t, d);
                    return t.rc < d[0] ? AsReal(t.sc) / 39 + 0.65 : AsReal(t.sc) / 39 + 0.3;
                }
                return AsReal(t.sc) / 50 + 0.2;
            }
            if (!t.IsTrump()) return TrumpDiscardDefender(t);
            if (!t.bWTrump) {
                // Partner's card is winning. If it already beats dummy's best card, the ruff
                // scores below the lowest discard; if not, ruffing is worth 0.6.
                if (t.winner == 0) return t.rW < d[0] ? AsReal(t.sc) / 100 + 0.25 : AsReal(t.sc) / 100 + 0.6;
                return AsReal(t.sc) / 100 + 0.75;
            }
            return t.rc < t.rW ? AsReal(t.sc) / 100 + 0.8 : AsReal(t.sc) / 100 + 0.2;
        }
        default:
            BRIDGE_CHECK(sit.m_nPlaySeat == 3, "bpaips.m_nPlaySeat == 3");
            return TrumpFourth(t, false, true);
    }
}

// Mirrors DeclarerRhoNotrump: missing cards stand in for the unseen declarer's hand, and ruffs are
// handled apart from following suit.
double DeclarerRhoTrump(const Terms& t) {
    const BridgeAIPlayerPlaySituation& sit = t.sit;
    switch (sit.m_nPlaySeat) {
        case 0: {
            double add = DefenderTrumpLeadStart(t, 0.05);
            add += AsReal(t.sDD(1)) * 0.015;
            add += LeadLength(t);
            if (t.Shown(t.S, DECLARER_LHO)) {
                add += 0.3;
            } else if (t.S == t.FirstTrickSuit(DECLARER_LHO)) {
                add += 0.2;
            }
            return add;
        }
        case 1:
            if (t.OfL()) {
                if (t.rW < t.rc) return AsReal(t.sc) / 260 + 0.2 + (t.lowest ? 0.1 : 0.0);
                return AsReal(t.sc) / 130 + 0.35;
            }
            return t.IsTrump() ? AsReal(t.sc) / 200 + 0.8 : TrumpDiscardDefender(t);
        case 2: {
            int m[5];
            MissingRanks(t, m);
            if (t.OfL()) {
                if (t.winner == 0) {
                    if (t.rW < m[0]) return AsReal(t.sc) / 100 + 0.75 + (t.lowest ? 0.1 : 0.0);
                    return PartnerWinsMissingLadder(t, m);
                }
                // Ranks decide only while the trick is unruffed or trumps were led; after dummy's
                // ruff a card of the led suit cannot win and the lowest goes.
                if (!t.bWTrump || t.LIsTrumps()) return DummyWinsMissingLadder(t, m, 260);
                return AsReal(t.sc) / 50 + 0.15;
            }
            if (!t.IsTrump()) return TrumpDiscardDefender(t);
            if (t.bWTrump) return t.rc < t.rW ? AsReal(t.sc) / 100 + 0.75 : AsReal(t.sc) / 100 + 0.2;
            if (t.winner == 1) return AsReal(t.sc) / 100 + 0.8;
            // Here c is a trump, so m holds trump ranks; the led suit's best missing card has to
            // be fetched separately to judge partner's lead.
            return t.rW < t.rMissOf(t.L, 1) ? AsReal(t.sc) / 100 + 0.25 : AsReal(t.sc) / 100 + 0.6;
        }
        default:
            BRIDGE_CHECK(sit.m_nPlaySeat == 3, "bpaips.m_nPlaySeat == 3");
            return TrumpFourth(t, false, false);
    }
}

}  // namespace

void ApplyPlayHeuristics(BridgeAIPlayerPlaySituation& bpaips) {
    // Assignment discards the scores of an earlier rating. The draw is scaled to be far smaller
    // than the rule terms (50 gives -0.000005), so it only separates cards the rules rate alike.
    // It is taken before the lone-candidate return, so such a card still gets a fresh score and
    // uses up one draw.
    for (int i = 0; i < bpaips.m_nTestPlaySize; ++i) bpaips.m_dTestPlayScores[i] = RandomInt(100) * -1e-7;
    // A lone candidate is chosen whatever its score.
    if (bpaips.m_nTestPlaySize == 1) return;
    // Shared by all candidates, so each suit is gathered at most once per rating however many
    // cards of it are tested.
    const Facts facts(bpaips);
    for (int i = 0; i < bpaips.m_nTestPlaySize; ++i) {
        const Terms t(bpaips, facts, bpaips.TestPlayCard(i));
        double add = 0;
        const bool bDeclaring = bpaips.m_nOwnHand == DECLARER || bpaips.m_nOwnHand == DUMMY;
        // A trump suit of -1 means notrump. In both branches a hand that is neither on the
        // declaring side nor DECLARER_LHO is rated as the right-hand defender.
        if (bpaips.m_nTrumpSuit == -1) {
            add = bDeclaring                          ? DeclaringSideNotrump(t)
                  : bpaips.m_nOwnHand == DECLARER_LHO ? DeclarerLhoNotrump(t)
                                                      : DeclarerRhoNotrump(t);
        } else {
            add = bDeclaring                          ? DeclaringSideTrump(t)
                  : bpaips.m_nOwnHand == DECLARER_LHO ? DeclarerLhoTrump(t)
                                                      : DeclarerRhoTrump(t);
        }
        bpaips.m_dTestPlayScores[i] += add;
    }
}
