// The computer player in Null: the declarer takes no trick, the defenders make it take one. Ranks
// in their natural order with the jack in its suit; an open declarer's cards are read.
#include "Card/skat/skatai.h"
#include "Card/skat/skatstate.h"
#include "kivlib/platform/kivassert.h"

namespace skat_ai_null {

// Every suit scan below runs in this order, so where a rule keeps the first match or compares
// strictly, a tie goes to the earlier suit. Reordering the array changes which card is played.
// Several scans also use 0 for "no suit yet", so no suit constant may be 0.
constexpr int kSuits[4] = {CLUBS, DIAMONDS, HEARTS, SPADES};

}  // namespace skat_ai_null

// The declarer's open hand.

bool SkatAICore::DeclarerHolds(int rank, int suit) const {
    // In a closed game this is false for every card, so each count or rank built on it comes out
    // as 0.
    return m_pState->IsOpenAnnounced() &&
           m_pState->HasCardCode(m_pState->GetDeclarer(), MakeCard(rank, suit), false);
}

int SkatAICore::CountDeclarerSuit(int suit, bool withJack) const {
    // Null has no trump suit, so asking for one is a caller's mistake.
    if (suit == TRUMPS) {
        Assert("suit != TRUMPS", "skatai", __LINE__);
        return 0;
    }
    int n = 0;
    for (int rank = SEVEN; rank <= ACEHIGH; rank++)
        if ((withJack || rank != JACK) && DeclarerHolds(rank, suit)) n++;
    // Without jacks in their suits, all four belong to the trump suit. The Null rules here pass
    // true and never reach this.
    if (!withJack && suit == TrumpSuitOf())
        for (int jack : skat_ai_null::kSuits) n += DeclarerHolds(JACK, jack) ? 1 : 0;
    // Cross-checks the cards seen against the recorded voids; a suit marked void must count to
    // nothing.
    if (n && m_pState->IsVoid(m_pState->GetDeclarer(), suit)) Assert("n == 0", "skatai", __LINE__);
    return n;
}

// The k-th lowest (from 0) of the declarer's cards of a suit in Null order; repeated asks stay
// on the highest.
int SkatAICore::GetDeclarerNthLowestNullRank(int suit, int k) const {
    // Holding seven, nine and king, k = 1 gives the nine and k = 5 the king. An empty suit gives
    // 0, which is lower than any rank, so callers must first know that the declarer holds the
    // suit.
    int last = 0;
    for (int rank = SEVEN; rank <= ACEHIGH; rank++) {
        if (!DeclarerHolds(rank, suit)) continue;
        last = rank;
        if (k-- == 0) return rank;
    }
    return last;
}

// For a defender in an open game, what is left can only be with the partner or in the skat. In a
// closed game the declarer's cards are among the unseen too.
bool SkatAICore::IsUnseenNull(int rank, int suit) const {
    const CardCode card = MakeCard(rank, suit);
    return !IsMine(card) && !IsPlayedCard(card) && !DeclarerHolds(rank, suit);
}

int SkatAICore::CountUnseenInSuit(int suit) const {
    // Once the partner is known to be void, unseen cards of the suit cannot be his, so they do not
    // count.
    if (m_pState->IsVoid(GetPartner(), suit)) return 0;
    int n = 0;
    for (int rank = SEVEN; rank <= ACEHIGH; rank++) n += IsUnseenNull(rank, suit) ? 1 : 0;
    return n;
}

int SkatAICore::GetNthLowestUnseenRank(int suit, int k) const {
    // This 0 would pass any "lower than the declarer's card" test, so callers compare
    // CountUnseenInSuit with k first.
    if (m_pState->IsVoid(GetPartner(), suit)) return 0;
    int last = 0;
    for (int rank = SEVEN; rank <= ACEHIGH; rank++) {
        if (!IsUnseenNull(rank, suit)) continue;
        last = rank;
        if (k-- == 0) return rank;
    }
    return last;
}

// The declarer's lead.

CardCode SkatAICore::GetSoloistLeadInNullGame() const {
    using namespace skat_ai_null;
    const bool ouvert = m_pState->IsOpenAnnounced();
    for (int suit : kSuits) {
        const int n = CountMySuit(suit, true), low = GetLowestRankInSuitInHand(suit, true);
        const int top = GetHighestUnplayedRank(suit);
        if (n == 1 && (low == 8 || (ouvert && low == 9)) && CountLeftInSuit(suit, true) > 1 && top > 8)
            return MakeCard(low, suit);
    }
    // Gives up the nine while a higher card is still out and keeps the seven, which can never beat
    // another card of its suit.
    if (ouvert)
        for (int suit : kSuits)
            if (CountMySuit(suit, true) == 2 && Has(SEVEN, suit) && Has(9, suit) &&
                GetHighestUnplayedRank(suit) > 9)
                return MakeCard(9, suit);
    // Starting at SEVEN means a suit qualifies only if its low run reaches higher. Six or more
    // cards are passed over, since at most two of the suit's eight are then held elsewhere.
    int bestSuit = 0, bestTop = SEVEN;
    for (int suit : kSuits) {
        const int n = CountMySuit(suit, true);
        if (n == 0 || n >= 6) continue;
        const int top = GetTopOfLowSequence(suit);
        if (top > bestTop) bestTop = top, bestSuit = suit;
    }
    // If nobody else can follow, the lead is sure to take the trick, which loses the game for the
    // declarer.
    if (bestSuit && CanOthersFollowSuit(bestSuit, true)) return MakeCard(bestTop, bestSuit);
    for (int suit : kSuits)
        if (CountMySuit(suit, true) == 1 && Has(SEVEN, suit) && CountLeftInSuit(suit, true) > 1 &&
            GetHighestUnplayedRank(suit) > SEVEN)
            return MakeCard(SEVEN, suit);
    for (int suit : kSuits)
        if (CountMySuit(suit, true) < 4 && Has(SEVEN, suit) && Has(9, suit) &&
            GetHighestUnplayedRank(suit) > 9)
            return MakeCard(9, suit);
    return GetTheLowestCard(true);
}

// The defenders' leads.

CardCode SkatAICore::GetDefenderLeadInNullGame() const {
    using namespace skat_ai_null;
    // Each group is tried over all suits before the next one loosens the test. With clubs eight
    // and king and a lone nine of hearts, both suits still open to the declarer, group 0 leads the
    // eight of clubs because it has the lower bottom card.
    for (int group = 0; group < 4; group++) {
        int best = 0;
        for (int suit : kSuits) {
            const int n = CountMySuit(suit, true);
            if (n == 0) continue;
            const bool declarerIn = !IsDeclarerOutOfSuit(suit, true);
            const bool fits = group == 0   ? declarerIn && n < 4
                              : group == 1 ? n == 1
                              : group == 2 ? n <= 2
                                           : declarerIn;
            if (fits &&
                (best == 0 || GetLowestRankInSuitInHand(suit, true) < GetLowestRankInSuitInHand(best, true)))
                best = suit;
        }
        if (best) return GetLowestCardInThisSuit(best, true);
    }
    // Reached only when the declarer is out of every suit held and each of them has at least three
    // cards.
    return GetTheLowestCard(true);
}

CardCode SkatAICore::GetDefenderLeadInNullOuvertGame() const {
    using namespace skat_ai_null;
    const bool second = DoesSoloistPlaySecond(), end = DoesSoloistPlayEnd();
    // The rule is the outer loop, so an early rule met in the last suit beats a later rule met in
    // the first.
    for (int rule = 0; rule < 6; rule++) {
        for (int suit : kSuits) {
            const int mine = CountMySuit(suit, true), theirs = CountDeclarerSuit(suit, true);
            const int unseen = CountUnseenInSuit(suit);
            const CardCode lowest = GetLowestCardInThisSuit(suit, true);
            switch (rule) {
                case 0: {
                    // Both defenders must be able to stay under the declarer's lowest card. With
                    // an eight here, declarer's lowest a nine and the seven unseen, the eight is
                    // led and the nine has to win. If the lowest unseen card were the ten, the
                    // partner might have to take the trick, so the rule fails.
                    if (!mine || !theirs) break;
                    const int d = GetDeclarerNthLowestNullRank(suit, 0);
                    if (GetLowestRankInSuitInHand(suit, true) < d &&
                        (unseen == 0 || GetNthLowestUnseenRank(suit, 0) < d))
                        return lowest;
                    break;
                }
                case 1:
                case 2:
                case 3: {
                    // The same idea for a later round, comparing the cards at index rule. Take
                    // rule 1 with eight and ten here, declarer seven and queen, unseen nine and
                    // king. With the declarer second, c is the nine, under the queen, so the eight
                    // is led; with the declarer last, c is the king and the rule fails.
                    if (mine <= rule || theirs <= rule) break;
                    const int d = GetDeclarerNthLowestNullRank(suit, rule);
                    int my = GetLowestRankInSuitInHand(suit, true);
                    for (int k = 0; k < rule; k++) my = GetNextHigherRankInHand(suit, my, true);
                    // Left at 0, c always passes, so in rule 3, or with too few unseen cards, only
                    // the two known hands decide.
                    int c = 0;
                    if (rule < 3 && second && unseen > rule - 1) c = GetNthLowestUnseenRank(suit, rule - 1);
                    if (rule < 3 && end && unseen > rule) c = GetNthLowestUnseenRank(suit, rule);
                    if (my < d && c < d) return lowest;
                    break;
                }
                case 4:
                    // With nothing unseen the partner cannot follow and is free to discard.
                    if (mine && theirs && unseen == 0) return GetMyHighestCardInThisSuit(suit, true);
                    break;
                default:
                    if (mine == 1) return lowest;
                    break;
            }
        }
    }
    return GetTheLowestCard(true);
}

// Discards when a seat cannot follow.

CardCode SkatAICore::GetSoloistNullDiscard() const {
    using namespace skat_ai_null;
    if (m_nSeat != m_pState->GetDeclarer()) Assert("me == skatState->GetDeclarer()", "skatai", __LINE__);
    int chosen = 0;
    for (int suit : kSuits) {
        const int n = CountMySuit(suit, true);
        if (n == 0 || !CanOthersFollowSuit(suit, true)) continue;
        const int below = CountUnplayedBelow(suit, GetHighestRankInSuitInHand(suit, true));
        // A singleton overwrites any earlier choice, so the last one that qualifies wins, while
        // two- and three-card suits only fill an empty choice. A lone king with nine and ten still
        // out below it has below = 2 and qualifies.
        if (n == 1 && (below > 1 || (below == 1 && IHaveHighestCardInThisSuit(suit))))
            chosen = suit;
        else if (!chosen && ((n == 2 && below > 2) || (n == 3 && below > 3)))
            chosen = suit;
    }
    return chosen ? GetTheHighestCountingCardInThisSuit(chosen, true) : GetTheHighestCountingCard(true);
}

CardCode SkatAICore::GetDefenderNullDiscard() const {
    using namespace skat_ai_null;
    if (m_nSeat == m_pState->GetDeclarer()) Assert("me != skatState->GetDeclarer()", "skatai", __LINE__);
    if (m_pState->IsOpenAnnounced()) {
        for (int suit : kSuits) {
            const int theirs = CountDeclarerSuit(suit, true), unseen = CountUnseenInSuit(suit);
            // Shedding a lone card leaves this seat void, so it can no longer take a trick away
            // from the declarer. With a lone king here, eight unseen and declarer's lowest a nine,
            // the king goes, and a later lead of the eight can leave the nine winning.
            if (CountMySuit(suit, true) != 1 || !theirs ||
                CountUnplayedBelow(suit, GetHighestRankInSuitInHand(suit, true)) <= 1)
                continue;
            if ((unseen > 0 && GetNthLowestUnseenRank(suit, 0) < GetDeclarerNthLowestNullRank(suit, 0)) ||
                (unseen > 1 && theirs > 1 &&
                 GetNthLowestUnseenRank(suit, 1) < GetDeclarerNthLowestNullRank(suit, 1)))
                return GetMyHighestCardInThisSuit(suit, true);
        }
        // With two cards in the suit, the comparison moves to the second-lowest ranks, so both
        // sides need at least two.
        for (int suit : kSuits)
            if (CountMySuit(suit, true) == 2 && CountUnseenInSuit(suit) > 1 &&
                CountDeclarerSuit(suit, true) > 1 &&
                GetNthLowestUnseenRank(suit, 1) < GetDeclarerNthLowestNullRank(suit, 1))
                return GetMyHighestCardInThisSuit(suit, true);
    }
    // Also serves open games where nothing above matched. Singletons in all suits come before
    // pairs; a singleton needs at least three unplayed cards below it, a pair four below its
    // higher card.
    for (int n = 1; n <= 2; n++)
        for (int suit : kSuits)
            if (CountMySuit(suit, true) == n &&
                CountUnplayedBelow(suit, GetHighestRankInSuitInHand(suit, true)) > n + 1)
                return GetMyHighestCardInThisSuit(suit, true);
    // Signals that no suit qualified; NullDiscard then picks the fallback card.
    return EMPTY_CARD;
}

CardCode SkatAICore::NullDiscard() const {
    const CardCode card =
        m_nSeat == m_pState->GetDeclarer() ? GetSoloistNullDiscard() : GetDefenderNullDiscard();
    return card != EMPTY_CARD ? card : GetTheHighestCountingCard(true);
}

// Following.

CardCode SkatAICore::GetSoloistPlaysMiddleInNullGame() const {
    const int s = GetSuitOfLeadCard(false), r = GetRankOfLeadCard();
    if (IAmVoidInSuit(s, true)) return NullDiscard();
    // With nothing under the lead, the lowest card leaves the third seat the best chance to beat
    // it.
    return HaveICardBelow(s, r, true) ? GetMyCardJustBelow(s, r, true) : GetLowestCardInThisSuit(s, true);
}

CardCode SkatAICore::GetSoloistPlaysEndInNullGame() const {
    const int s = GetSuitOfLeadCard(false), w = GetHighestRankPlayed();
    if (IAmVoidInSuit(s, true)) return NullDiscard();
    // The last seat sees the whole trick, so any card under the highest one played avoids taking
    // it.
    return HaveICardBelow(s, w, true) ? GetMyCardJustBelow(s, w, true) : GetLowestCardInThisSuit(s, true);
}

CardCode SkatAICore::GetDefenderPlaysMiddleAndPartnerLedInNullGame() const {
    const int s = GetSuitOfLeadCard(false), r = GetRankOfLeadCard();
    if (IAmVoidInSuit(s, true)) return NullDiscard();
    const bool ouvert = m_pState->IsOpenAnnounced();
    const bool declarerHolds = ouvert && CountDeclarerSuit(s, true) > 0;
    const int low = GetLowestRankInSuitInHand(s, true);
    const int d = declarerHolds ? GetDeclarerNthLowestNullRank(s, 0) : 0;
    if (!HaveICardBelow(s, r, true) || IsDeclarerOutOfSuit(s, true)) {
        // The declarer still has to play. With the eight led, nine and king here and declarer's
        // lowest a jack, the nine keeps the trick under the jack, whereas the king would take it.
        // If the declarer's cards in the suit are not visible, the jack serves as the dividing
        // rank.
        const bool under = declarerHolds ? low < d && r < d : low < JACK && r < JACK;
        return under ? GetLowestCardInThisSuit(s, true) : GetMyHighestCardInThisSuit(s, true);
    }
    // In an open game, ducking makes sense only if the partner's lead is already under the
    // declarer's lowest card; otherwise the high card is shed.
    if (!ouvert || (declarerHolds && r < d)) {
        const CardCode below = GetMyCardJustBelow(s, r, true);
        if (below != EMPTY_CARD) return below;
    }
    return GetMyHighestCardInThisSuit(s, true);
}

CardCode SkatAICore::GetDefenderPlaysMiddleAndSoloistLedInNullGame() const {
    const int s = GetSuitOfLeadCard(false), r = GetRankOfLeadCard();
    if (IAmVoidInSuit(s, true)) return NullDiscard();
    const bool ouvert = m_pState->IsOpenAnnounced();
    if (HaveICardBelow(s, r, true) &&
        (!ouvert || CountUnseenInSuit(s) == 0 || r < GetNthLowestUnseenRank(s, 0)))
        return GetMyCardJustBelow(s, r, true);
    return GetMyHighestCardInThisSuit(s, true);
}

CardCode SkatAICore::GetDefenderPlaysEndAndPartnerLedInNullGame() const {
    const int s = GetSuitOfLeadCard(false);
    if (IAmVoidInSuit(s, true)) return NullDiscard();
    const int m = GetRankOfMiddleCard();
    // The declarer sits in the middle here. If his card is beating the partner's, staying just
    // under it leaves him the trick; otherwise a high card can go.
    if (!IsLeadCardWinning() && GetSuit(MiddleCard()) == s && HaveICardBelow(s, m, true))
        return GetMyCardJustBelow(s, m, true);
    return GetMyHighestCardInThisSuit(s, true);
}

CardCode SkatAICore::GetDefenderPlaysEndAndSoloistLedInNullGame() const {
    const int s = GetSuitOfLeadCard(false), r = GetRankOfLeadCard();
    if (IAmVoidInSuit(s, true)) return NullDiscard();
    // A lead still winning means the partner has not beaten the declarer, so ducking makes him
    // take the trick. Against a nine, holding eight and king, the eight is played.
    if (IsLeadCardWinning() && HaveICardBelow(s, r, true)) return GetMyCardJustBelow(s, r, true);
    return GetMyHighestCardInThisSuit(s, true);
}
