// The computer player in Ramsch: the jacks are the only trumps and every seat takes as few
// points as it can. The lead, the middle and end hand, and the card thrown when void.
#include "Card/skat/skatai.h"
#include "Card/skat/skatstate.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"

namespace skat_ai_ramsch {

// Picks the card a computer seat plays in Ramsch, with one entry point each for leading, playing
// second and playing last. The two following hands first ask GetRamschMoonDefence; an empty card
// from it, as from GetRamschExitCard, means that the next rule decides. Suits are judged by a few
// shared tests: who holds the lowest card in play, how wide the gaps between the held cards are,
// and whether others can still follow. The methods are const and read hand and table through
// members, so both must be up to date before a call.
constexpr int kSuits[4] = {CLUBS, DIAMONDS, HEARTS, SPADES};
// Plain ranks in trick order, lowest first; the low five alone.
constexpr int kPlainOrder[7] = {SEVEN, 8, 9, QUEEN, KING, 10, ACEHIGH};
constexpr int kLowFive[5] = {SEVEN, 8, 9, QUEEN, KING};

int Points(CardCode card) {
    return card == EMPTY_CARD ? 0 : SkatState::GetCardPoints(GetRank(card));
}

bool IsAceOrTen(CardCode card) {
    return card != EMPTY_CARD && (GetRank(card) == ACEHIGH || GetRank(card) == 10);
}

}  // namespace skat_ai_ramsch

bool SkatAICore::IHaveLowestCardInThisSuit(int suit) const {
    // Cards of the current trick still count as in play here. The result is 0 when the suit is
    // gone, and the range test turns that into false before Has is asked.
    const int r = GetLowestUnplayedRank(suit);
    return InRange(r, SEVEN, ACEHIGH) && Has(r, suit);
}

int SkatAICore::CountUnplayedCardsBetween(int suit, int low, int high) const {
    if (low == high) {
        Assert("firstRank != secondRank", "skatai", __LINE__);
        return 0;
    }
    int lowInd = SkatState::GetRankOrder(low, false), highInd = SkatState::GetRankOrder(high, false);
    if (lowInd > highInd) {
        Assert("highInd > lowInd", "skatai", __LINE__);
        const int t = lowInd;
        lowInd = highInd, highInd = t;
    }
    int missing = 0, played = 0;
    for (int rank : skat_ai_ramsch::kPlainOrder) {
        const int order = SkatState::GetRankOrder(rank, false);
        const CardCode card = MakeCard(rank, suit);
        if (order > lowInd && order < highInd && !IsMine(card)) missing++;
        if (order >= lowInd && order <= highInd && IsPlayedCard(card)) played++;
    }
    // Holding the 7 and the queen with the 9 played, missing counts the 8 and the 9, played counts
    // the 9, and one card is left. The played count includes both ends, so the ends should be
    // cards that are still held.
    const int unplayed = missing - played;
    if (unplayed < 0) Assert("unplayedCards >= 0", "skatai", __LINE__);
    return unplayed;
}

bool SkatAICore::IsSuitRiskyInRamsch(int suit) const {
    int ranks[8];
    int n = 0;
    for (int rank : skat_ai_ramsch::kPlainOrder)
        if (Has(rank, suit)) ranks[n++] = rank;
    if (n == 0) return false;
    const bool lowest = IHaveLowestCardInThisSuit(suit);
    // By number this covers the ten, queen, king and ace. Such a lone card is a risk unless it is
    // the lowest of its suit still in play.
    if (n == 1) return ranks[0] >= 10 && !lowest;
    if (ranks[0] > 8 && !lowest) return true;
    // Checks the gaps between the five lowest held cards. With 7, 8 and king, and both the 9 and
    // the queen out, the gap above the 8 holds two cards and the suit is risky. With 7, 9 and king
    // the gaps hold one card each, and it is not.
    for (int i = 0; i + 1 < n && i < 4; i++)
        if (CountUnplayedCardsBetween(suit, ranks[i], ranks[i + 1]) > 1) return true;
    return false;
}

bool SkatAICore::IsRamschSuitSafe(int suit) const {
    if (IHaveLowestCardInThisSuit(suit) && CanOthersFollowSuit(suit, false)) return true;
    const int low = GetLowestRankInSuitInHand(suit, false);
    if (low == 0) return false;
    // Counts the low cards still to come that my lowest card would beat. One is tolerated: the 8
    // passes with the 7 out, but the 9 fails with the 7 and the 8 out.
    int beaten = 0;
    for (int rank : skat_ai_ramsch::kLowFive)
        if (!IsPlayedCard(MakeCard(rank, suit)) &&
            SkatState::GetRankOrder(low, false) > SkatState::GetRankOrder(rank, false))
            beaten++;
    return beaten <= 1 && IsSuitSafeToLead(suit);
}

CardCode SkatAICore::GetHighestCardLowerThanAllOpponents(int suit) const {
    if (!IHaveLowestCardInThisSuit(suit)) return EMPTY_CARD;
    const int low = GetLowestRankInSuitInHand(suit, false);
    CardCode answer = EMPTY_CARD;
    // Walks up from my lowest card, steps over played cards and stops at the first one that is
    // neither mine nor played. With 7, 8 and queen the answer is the 8 while the 9 is out, and the
    // queen once the 9 is gone. Ten and ace are not considered, so a suit held with these alone
    // gives an empty card.
    for (int rank : skat_ai_ramsch::kLowFive) {
        if (SkatState::GetRankOrder(rank, false) < SkatState::GetRankOrder(low, false)) continue;
        const CardCode card = MakeCard(rank, suit);
        if (IsMine(card))
            answer = card;
        else if (!IsPlayedCard(card))
            break;
    }
    return answer;
}

bool SkatAICore::HasOnePlayerTakenAllTricks() const {
    const SkatState& s = *m_pState;
    const int taker = s.GetTrickWinner(1);
    if (!SkatState::IsSeat(taker)) return false;
    // Stops before the current trick, which has no winner yet. After a single finished trick the
    // answer is true.
    for (int t = 2; t < s.GetTrickNumber(); t++)
        if (s.GetTrickWinner(t) != taker) return false;
    return true;
}

CardCode SkatAICore::GetRamschExitCard() const {
    using namespace skat_ai_ramsch;
    // A red jack goes first as long as a higher jack is in play to take it. In Ramsch the lowest
    // counting trump is my lowest jack.
    if ((HasJack(DIAMONDS) || HasJack(HEARTS)) && !IHaveHighestCardInThisSuit(TRUMPS)) {
        DebugLog("GetLowestCountingTrumpAsExitCard\n");
        return GetLowestCountingTrump();
    }
    // Step 0 wants a lone card that is the lowest of its suit, step 1 a suit without risky gaps
    // whose low end is mine, step 2 a 7, 8 or 9 in a suit that is safe to lead. The four suits are
    // compared within a step before the next begins; the one with the most cards left wins, the
    // earlier suit on a tie.
    for (int step = 0; step < 3; step++) {
        int best = 0;
        for (int suit : kSuits) {
            if (CountMySuit(suit, false) == 0) continue;
            bool fits = false;
            if (step < 2) {
                fits = IHaveLowestCardInThisSuit(suit) && CanOthersFollowSuit(suit, false);
                if (fits && step == 0) fits = CountMySuit(suit, false) == 1;
                if (fits && step == 1) {
                    const CardCode top = GetHighestCardLowerThanAllOpponents(suit);
                    fits = !IsSuitRiskyInRamsch(suit) && top != EMPTY_CARD && GetRank(top) != ACEHIGH;
                }
            } else {
                // Comparing by number is enough: with a 7, 8 or 9 in the hand, the lowest rank is
                // one of these. The last test makes sure that a higher card of the suit is still
                // in play.
                fits = (Has(SEVEN, suit) || Has(8, suit) || Has(9, suit)) && IsSuitSafeToLead(suit) &&
                       GetLowestRankInSuitInHand(suit, false) < GetHighestUnplayedRank(suit);
            }
            if (fits && (best == 0 || CountLeftInSuit(suit, false) > CountLeftInSuit(best, false)))
                best = suit;
        }
        if (best == 0) continue;
        if (step == 1) return GetHighestCardLowerThanAllOpponents(best);
        if (step == 2) DebugLog("GetLowestCardInThisSuitAsExitCard\n");
        return GetLowestCardInThisSuit(best, false);
    }
    const bool spadesOut = !IsPlayedCard(MakeCard(JACK, SPADES)) && !HasJack(SPADES);
    const bool heartsOut = !IsPlayedCard(MakeCard(JACK, HEARTS)) && !HasJack(HEARTS);
    const bool clubsOut = !IsPlayedCard(MakeCard(JACK, CLUBS)) && !HasJack(CLUBS);
    // A jack is led when a higher one is out: a red jack under the spade jack, the diamond jack
    // under the heart jack, or the spade jack under the club jack. The last case needs exactly two
    // jacks left, my own counted.
    if (((HasJack(DIAMONDS) || HasJack(HEARTS)) && spadesOut) || (HasJack(DIAMONDS) && heartsOut) ||
        (HasJack(SPADES) && clubsOut && HowManyJacksLeft() == 2)) {
        DebugLog("GetLowestCountingTrumpAsExitCard\n");
        return GetLowestCountingTrump();
    }
    return EMPTY_CARD;
}

CardCode SkatAICore::GetPlayerLeadInRamschGame() const {
    using namespace skat_ai_ramsch;
    DebugLog("GetPlayerLeadInRamschGame()\n");
    const SkatState& s = *m_pState;
    // t is the number of finished tricks and also the index of the last one. Index 0 means the
    // trick on the table, so t must be at least 1 before the last trick is looked up.
    const int t = s.GetTrickNumber() - 1;
    // The suit another seat led last is left alone by the opening rules. After a jack lead this is
    // TRUMPS, which matches none of the four plain suits.
    int avoid = 0;
    if (t >= 1 && s.GetLeader(t) != m_nSeat) {
        const CardCode led = s.GetPlayedCard(s.GetLeader(t), t);
        avoid = GetRank(led) == JACK ? TRUMPS : GetSuit(led);
    }
    // The winner of a trick leads the next one, so a seat on lead cannot face another seat that
    // has won them all.
    if (s.GetShootTheMoon() && t > 3 && HasOnePlayerTakenAllTricks() && s.GetTrickWinner(1) != m_nSeat)
        Assert("false", "skatai", __LINE__);
    // From the fifth trick on, or at skill 1 and below, the exit card comes first. Otherwise the
    // opening rules are tried before the same search is made further down.
    if (t > 3 || m_nSkill <= 1) {
        const CardCode exit = GetRamschExitCard();
        if (exit != EMPTY_CARD) return exit;
    }
    if (t <= 3) {
        // Rules are the outer loop, so an earlier rule in the last suit beats a later rule in the
        // first. Rule 4 looks at the jacks and therefore stands outside the suit loop.
        for (int rule = 0; rule < 7; rule++) {
            if (rule == 4) {
                if (HasJack(CLUBS) && CountJacks() == 1 && HowManyJacksLeft() > 2 &&
                    IsSuitSafeToLead(TRUMPS)) {
                    DebugLog("GetLowestCountingTrump(open with a single club jack)\n");
                    return GetLowestCountingTrump();
                }
                continue;
            }
            for (int suit : kSuits) {
                if (suit == avoid) continue;
                const int n = CountMySuit(suit, false);
                if (n == 0) continue;
                const int low = GetLowestRankInSuitInHand(suit, false);
                const int second = GetSecondLowestRankInHand(suit, false);
                switch (rule) {
                    case 0:
                        if (n == 1 && (low == 9 || low == QUEEN || low == KING) && IsSuitSafeToLead(suit)) {
                            DebugLog("GetLowestCardInThisSuit(Play a single Nine, Queen or King)\n");
                            return MakeCard(low, suit);
                        }
                        break;
                    case 1:
                        if (n == 3 && IsSuitSafeToLead(suit)) {
                            DebugLog("GetMiddleOfASuitWithThreeCards\n");
                            return MakeCard(second, suit);
                        }
                        break;
                    case 2: {
                        const int high = GetHighestRankInSuitInHand(suit, false);
                        // From queen and 8 the queen is led; a pair topped by a ten or an ace is
                        // left to the later rules.
                        if (n == 2 && IsSuitSafeToLead(suit) && high != 10 && high != ACEHIGH) {
                            DebugLog("GetHigherOfASuitWithTwoCards\n");
                            return MakeCard(high, suit);
                        }
                        break;
                    }
                    case 3:
                        if (n == 4 && IsSuitSafeToLead(suit)) {
                            DebugLog("GetSecondLowestOfASuitWithFourCards\n");
                            return MakeCard(second, suit);
                        }
                        break;
                    case 5:
                        // Needs at least the 7 and the 8, since a 7 without the 8 gives SEVEN and
                        // a suit without the 7 gives -1.
                        if (GetTopOfLowSequence(suit) > SEVEN && CanOthersFollowSuit(suit, false)) {
                            DebugLog("GetLowestCardInThisSuit(hold all the low cards in sequence)\n");
                            return MakeCard(low, suit);
                        }
                        break;
                    default:
                        if (n >= 2 && IsSuitSafeToLead(suit) && second != 10 && second != ACEHIGH &&
                            second != GetHighestUnplayedRank(suit)) {
                            DebugLog("Play a card next highest to the lowest card of a suit\n");
                            return MakeCard(second, suit);
                        }
                        break;
                }
            }
        }
    }
    const CardCode exit = GetRamschExitCard();
    if (exit != EMPTY_CARD) return exit;
    // The first group with a fitting suit decides, and within a group the suit with the most cards
    // left.
    for (int group = 0; group < 4; group++) {
        int best = 0;
        for (int suit : kSuits) {
            if (CountMySuit(suit, false) == 0) continue;
            bool fits = false;
            switch (group) {
                case 0:
                    fits = GetHighestCardLowerThanAllOpponents(suit) != EMPTY_CARD &&
                           CanOthersFollowSuit(suit, false);
                    break;
                case 1:
                    // Adds the suits whose lowest card in play is my ten or ace, which
                    // GetHighestCardLowerThanAllOpponents leaves out.
                    fits = IHaveLowestCardInThisSuit(suit) && CanOthersFollowSuit(suit, false);
                    break;
                case 2:
                    fits = IsRamschSuitSafe(suit);
                    break;
                default:
                    fits = GetHighestRankInSuitInHand(suit, false) != GetHighestUnplayedRank(suit) &&
                           CanOthersFollowSuit(suit, false);
                    break;
            }
            if (fits && (best == 0 || CountLeftInSuit(suit, false) > CountLeftInSuit(best, false)))
                best = suit;
        }
        if (best == 0) continue;
        if (group == 0) {
            DebugLog("GetHighestCardLowerThanAllOpponents(bestSuit) One\n");
            return GetHighestCardLowerThanAllOpponents(best);
        }
        return GetLowestCardInThisSuit(best, false);
    }
    DebugLog("GetTheLowestCard The End\n");
    return GetTheLowestCard(false);
}

// Taking a trick from a seat that has taken them all, when the option is on.
CardCode SkatAICore::GetRamschMoonDefence() const {
    const SkatState& s = *m_pState;
    if (!s.GetShootTheMoon() || s.GetTrickNumber() <= 4 || !HasOnePlayerTakenAllTricks() ||
        IHaveHighestCardInThisSuit(TRUMPS))
        return EMPTY_CARD;
    if (s.GetTrickWinner(1) != LeaderSeat())
        Assert("winningPlayer == skatState->GetLeader()", "skatai", __LINE__);
    const CardCode lead = LeadCard();
    const int suit = GetSuit(lead);
    const bool middle = m_nSeat == MiddleSeat();
    // If the middle hand already beats the lead, the run of tricks is broken and the normal rules
    // can go on.
    if (!middle && !IsLeadCardWinning()) return EMPTY_CARD;
    if (GetRank(lead) == JACK) {
        if (DoIHaveHigherJack(suit)) return GetTheLowestJackHigherThanThisSuit(suit);
        if (CountJacks() == 0) return GetTheLowestCard(false);
        // My jacks are lower and cannot take the trick, so the normal rules choose which of them
        // to give.
        return EMPTY_CARD;
    }
    if (IAmVoidInSuit(suit, false)) {
        if (!middle) return GetTheLowestCard(false);
        return CountJacks() ? MyHighestJack() : GetTheLowestCard(false);
    }
    if (!middle && MiddlemanTrumpedLead()) {
        Assert("!MiddlemanTrumpedLead()", "skatai", __LINE__);
        return EMPTY_CARD;
    }
    const int rank = middle ? GetRank(lead) : GetHighestRankPlayed();
    // The limit 100 sets no upper bound: the lowest card of the suit that is enough takes the
    // trick.
    if (CanIBeatRankInSuit(suit, rank)) return GetCardJustAbove(suit, rank, 100);
    return GetLowestCardInThisSuit(suit, false);
}

CardCode SkatAICore::GetPlayerPlaysMiddleInRamschGame() const {
    if (TrumpSuitOf() != TRUMPS) Assert("trumpSuit == TRUMPS", "skatai", __LINE__);
    const CardCode moon = GetRamschMoonDefence();
    if (moon != EMPTY_CARD) return moon;
    const SkatState& s = *m_pState;
    const CardCode lead = LeadCard();
    const int r = GetRank(lead);
    if (r == JACK) {
        if (CountJacks() == 0) return GetRamschDiscard();
        // A jack must follow a jack. The highest one under the lead loses the trick; if mine are
        // higher, the lowest is played.
        return DoIHaveLowerJack(GetSuit(lead)) ? GetTheHighestJackLowerThanThisSuit(GetSuit(lead))
                                               : MyLowestJack();
    }
    const int suit = GetSuit(lead);
    if (IAmVoidInSuit(suit, false)) return GetRamschDiscard();
    // A risky suit may take a low lead early in the hand. At least two cards of the suit must be
    // outside my hand and the end hand must not have shown a void; an ace or a ten is held back.
    if (IsSuitRiskyInRamsch(suit) && r <= 9 && !s.IsVoid(EndSeat(), suit) && s.GetTrickNumber() < 6 &&
        CountMySuit(suit, false) + 1 < CountLeftInSuit(suit, false)) {
        const CardCode above = GetMyLowestCardAbove(suit, r);
        if (above != EMPTY_CARD && !skat_ai_ramsch::IsAceOrTen(above)) return above;
    }
    if (HaveICardBelow(suit, r, false)) return GetMyCardJustBelow(suit, r, false);
    const CardCode above = GetMyLowestCardAbove(suit, r);
    return above != EMPTY_CARD ? above : GetLowestCardInThisSuit(suit, false);
}

CardCode SkatAICore::GetPlayerPlaysEndInRamschGame() const {
    using namespace skat_ai_ramsch;
    const CardCode moon = GetRamschMoonDefence();
    if (moon != EMPTY_CARD) return moon;
    const SkatState& s = *m_pState;
    const CardCode lead = LeadCard();
    const int w = GetHighestRankPlayed();
    if (GetRank(lead) == JACK) {
        if (CountJacks() == 0) return GetRamschDiscard();
        // The jack to stay under is the one that wins so far. If the lead does not win, the middle
        // card has beaten a jack and so is a jack itself.
        const int j = GetSuit(IsLeadCardWinning() ? lead : MiddleCard());
        return DoIHaveLowerJack(j) ? GetTheHighestJackLowerThanThisSuit(j) : MyHighestJack();
    }
    const int suit = GetSuit(lead);
    if (!IAmVoidInSuit(suit, false)) {
        // The suit led cannot win a trumped trick, so the highest card can go without taking it.
        if (MiddlemanTrumpedLead()) return GetMyHighestCardInThisSuit(suit, false);
        if (IsSuitRiskyInRamsch(suit) && GetTablePoints() < 5 && s.GetTrickNumber() < 6) {
            const CardCode above = GetMyLowestCardAbove(suit, w);
            if (above != EMPTY_CARD && !IsAceOrTen(above)) return above;
        }
        if (HaveICardBelow(suit, w, false)) return GetMyCardJustBelow(suit, w, false);
        return GetLowestCardInThisSuit(suit, false);
    }
    const CardCode middle = MiddleCard();
    if (MiddlemanTrumpedLead() && GetRank(middle) == JACK && DoIHaveLowerJack(GetSuit(middle)))
        return GetTheHighestJackLowerThanThisSuit(GetSuit(middle));
    const CardCode discard = GetRamschDiscard();
    // Takes a cheap trick with a jack if there is no ace or ten to throw, at most five points lie
    // on the table and an exit card is at hand for the next lead. It also takes the highest jack
    // or a second one.
    if (CountJacks() > 0 && !IsAceOrTen(discard) && GetTablePoints() <= 5 &&
        GetRamschExitCard() != EMPTY_CARD && (IHaveHighestCardInThisSuit(TRUMPS) || CountJacks() >= 2))
        return MyHighestJack();
    return discard;
}

CardCode SkatAICore::GetRamschDiscard() const {
    using namespace skat_ai_ramsch;
    CardCode single = EMPTY_CARD, risky = EMPTY_CARD, any = EMPTY_CARD;
    // My highest card with the most points in a suit: the ace, ten, king, queen, 9, 8, 7 in turn.
    auto richest = [&](int suit) {
        CardCode best = EMPTY_CARD;
        for (int rank :
             {static_cast<int>(ACEHIGH), 10, static_cast<int>(KING), static_cast<int>(QUEEN), 9, 8, 7})
            if (Has(rank, suit) && (best == EMPTY_CARD || Points(MakeCard(rank, suit)) > Points(best)))
                best = MakeCard(rank, suit);
        return best;
    };
    for (int suit : kSuits) {
        const CardCode card = richest(suit);
        if (card == EMPTY_CARD) continue;
        const bool isRisky = IsSuitRiskyInRamsch(suit);
        if (isRisky && CountMySuit(suit, false) == 1 && CountLeftInSuit(suit, false) > 1 &&
            (single == EMPTY_CARD || Points(card) > Points(single)))
            single = card;
        if (isRisky && (risky == EMPTY_CARD || Points(card) > Points(risky))) risky = card;
        if (any == EMPTY_CARD || Points(card) > Points(any)) any = card;
    }
    // An ace or ten from a risky suit goes before a lone lower card: with a lone risky king and a
    // ten in another risky suit, the ten is thrown.
    if (IsAceOrTen(single)) return single;
    if (IsAceOrTen(risky)) return risky;
    if (single != EMPTY_CARD) return single;
    if (risky != EMPTY_CARD) return risky;
    if (any != EMPTY_CARD) return any;
    // Reached when the hand holds no plain card, so the choice falls among the jacks.
    return GetTheHighestCountingCard(false);
}
