// The computer player following suit and discarding: the follow analysis and the rules, in order.
#include <bit>

#include "Card/hearts/heartsai.h"
#include "Card/hearts/heartsaidecision.h"
#include "kivlib/platform/kivassert.h"

#define AI_ASSERT(text) Assert(text, "heartsai", __LINE__)

// ---- Analysis ----

int HeartsAIDecision::GetDuckValue(int suit) const {
    if (CountMyCards(suit) == 0) return 0;
    // Asked again for the same suit within a decision: worked out once.
    if (m_nDuckValuesKnown >> suit & 1) return m_aDuckValue[suit];
    const int d = CountPlayersToPlay() - (CountSafeOpponents() + 1);
    int value = 0;
    // My lowest four of the suit, lowest first.
    unsigned ranks = Mine().ranks[suit];
    for (int n = 1; n <= 4 && ranks != 0; n++, ranks &= ranks - 1) {
        const int f = CountOutBelow(suit, std::countr_zero(ranks));
        if (n == 1) {
            if (f >= d) value = f - d + 1;
        } else {
            const int need = n * d + 1;
            if (f - need >= 0) value += f - need + 1;
        }
    }
    m_aDuckValue[suit] = value == 1 ? 0 : value;
    m_nDuckValuesKnown |= 1u << suit;
    return m_aDuckValue[suit];
}

int HeartsAIDecision::ChooseDiscardPreference() const {
    int best = SPADES;
    int bestValue = GetDuckValue(SPADES);
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        if (CountMyCards(suit) == 0) continue;
        const int value = GetDuckValue(suit);
        if (value >= bestValue) {
            best = suit;
            bestValue = value;
        }
    }
    return best;
}

bool HeartsAIDecision::AreSpadesEndangeredNow() const {
    const Holding& h = m_holding;
    if (QueenPlayed() || (!h.queenSpades && !h.kingSpades && !h.aceSpades)) return false;
    int n = 1;
    for (int other = 0; other < HEARTS_NUM_PLAYERS; other++)
        if (other != m_nSeat && !HasPlayed(other) && !CannotHold(other, SPADES) && !OthersHoldNone(SPADES))
            n++;
    const int o = CountOutAbove(SPADES, 1);
    if (o < n - 1) n = o + 1;
    const int p = h.queenSpades ? h.kingSpades + h.aceSpades : 0;
    if (n != 0 && o / n < p + h.lowSpades) return false;
    return true;
}

int HeartsAIDecision::GetShedValue(const FollowAnalysis& a, int suit) const {
    if (CountMyCards(suit) == 0) return 0;
    if (suit == SPADES && a.spadesEndangered) return 0;
    if (suit == HEARTS && a.heartDuckValue != 0) return 0;
    const int k = CountSafeOpponents();
    if (CountVoidToPlay(suit) - k > 0) return 0;
    const int p = CountPlayersToPlay();
    const int t = suit == a.ledSuit ? CountOnTable(suit) : 0;
    const int o = CountOutAbove(suit, 1);
    const int n = a.suitCount[suit];
    if (p - k <= 1) return 0;
    if ((t + o) / (p - k) >= n) return t + o - (p - k) * n;
    return 0;
}

int HeartsAIDecision::ChooseDiscardSuit(const FollowAnalysis& a) const {
    if (m_nMoonSuspect == m_nSeat) {
        int best = -1, bestStrength = 99;
        for (int suit : {SPADES, CLUBS, DIAMONDS})
            if (CountMyCards(suit) > 0 && Strength(suit) < bestStrength) {
                best = suit;
                bestStrength = Strength(suit);
            }
        return best != -1 ? best : HEARTS;
    }
    int best = -1, bestValue = -1;
    for (int suit : {HEARTS, SPADES}) {
        const int value = GetShedValue(a, suit);
        if (value > 0 && value > bestValue) {
            best = suit;
            bestValue = value;
        }
        if (suit == HEARTS && (m_view.GetRules().pointsOnFirstTrick || m_view.GetTrickNumber() > 1) &&
            a.moonThreat && m_nSeat != GetFirstSeatAlone() &&
            CountOutAbove(HEARTS, GetMyHighestRank(HEARTS)) < 5)
            break;
    }
    if (best != -1) return best;
    if (Bonus() && QueenPlayed() && !JackPlayed() && a.preferredSuit == DIAMONDS &&
        MyHandHasCard(JACK, DIAMONDS) && a.ledSuit != 0)
        return ChoosePreferredSuit(a.plan, DIAMONDS, true);
    return a.preferredSuit;
}

// Whether to play for the jack of diamonds; sets the card to keep for it.
bool HeartsAIDecision::PlanJackFollow(const FollowAnalysis& fa, CardCode& keep) const {
    if (!PlaysForJack()) return false;
    const int led = fa.ledSuit;
    const int a = 13 - m_view.CountSuitPlayed(DIAMONDS) - CountOnTable(DIAMONDS) - CountMyCards(DIAMONDS);
    int v = 0, t = 0, tv = 0;
    for (int other = 0; other < HEARTS_NUM_PLAYERS; other++) {
        if (other == m_nSeat) continue;
        if (CannotHold(other, DIAMONDS)) v++;
        if (!HasPlayed(other)) {
            t++;
            if (CannotHold(other, DIAMONDS)) tv++;
        }
    }
    const bool r = IsQueenSafe(led, fa.canTakeCheaply);
    if (IsOnTable(JACK, DIAMONDS)) {
        if (GetMyHighestRank(led) > GetHighestOnTable() && !IsOnTable(QUEEN, SPADES)) {
            keep = GetMyHighest(led, 1);
            return r;
        }
        return false;
    }
    const int per = v == 3 ? a : a / (3 - v);
    const int highestDiamond = GetMyHighestRank(DIAMONDS);
    if (highestDiamond > QUEEN - 1 && per <= CountMyCards(DIAMONDS)) {
        keep = GetMyHighest(DIAMONDS, 1);
        const bool master = CountOutAbove(DIAMONDS, highestDiamond) == 0;
        const int x = a - (t - tv);
        if (master && led == DIAMONDS && r && x < 3 && t - tv > 0) return true;
        const int m =
            MyHandHasCard(QUEEN, DIAMONDS) + MyHandHasCard(KING, DIAMONDS) + MyHandHasCard(ACEHIGH, DIAMONDS);
        const int y = (t - tv) + (m - 1) * (3 - v);
        if (m > 0 && master && led == DIAMONDS && r && x - y < 3 && t - tv > 0) return true;
        return false;
    }
    for (int suit : {CLUBS, HEARTS, SPADES}) {
        if (suit == SPADES && !QueenPlayed()) continue;
        const int high = GetMyHighestRank(suit);
        if (high != 0 && CountOutAbove(suit, high) == 0 && !OthersHoldNone(suit)) {
            keep = GetMyHighest(suit, 1);
            break;
        }
    }
    return false;
}

HeartsAIDecision::FollowAnalysis HeartsAIDecision::AnalyseFollow() {
    FollowAnalysis a;
    for (int suit = CLUBS; suit <= SPADES; suit++) a.suitCount[suit] = CountMyCards(suit);
    if (m_view.GetCardOnTable(m_view.GetLeader()) == EMPTY_CARD)
        AI_ASSERT("heartsState->GetPlayerCardPlayed(heartsState->GetLeader()) != EMPTY_CARD");
    const int led = GetLedSuit();
    a.ledSuit = led;
    a.ledCount = led ? a.suitCount[led] : 0;
    // A lone card of the led suit is played whatever else holds: the first rule takes it.
    if (a.ledCount == 1) return a;
    const int high = GetHighestOnTable();
    a.high = high;
    a.ledAbove = led ? CountMyCardsInRange(led, high + 1, ACEHIGH) : 0;
    a.ledBelow = a.ledCount - a.ledAbove;
    a.reach = a.ledCount == a.ledBelow   ? Reach::AllBelow
              : a.ledCount != a.ledAbove ? Reach::Mixed
                                         : Reach::AllAbove;
    a.suspect = m_nMoonSuspect;
    a.tablePoints = GetPointsOnTable(true);
    a.tablePointsNoJack = GetPointsOnTable(false);

    if (a.ledCount > 0 && GetMyLowestRank(led) > high)
        a.willWinTrick =
            CountOutAbove(led, GetMyLowestRank(led)) == 0 || CountVoidToPlay(led) == CountPlayersToPlay();
    const int suspect = a.suspect;
    // How the trick may go is read by the rules for my cards of the led suit above the table,
    // and by the jack plan (whether the trick is taken cheaply), not otherwise.
    const bool above = a.reach != Reach::AllBelow;
    if (above || PlaysForJack()) {
        a.safeOpponents = CountSafeOpponents();
        a.noDumpRiskInLed = NoDumpRisk(led);
        a.lastToPlay = CountPlayersToPlay() == 1;
        if (a.lastToPlay) {
            a.canTakeCheaply = true;
        } else {
            const int need = Expert() ? 6 : CountPlayersToPlay() - a.safeOpponents;
            a.canTakeCheaply = a.noDumpRiskInLed && CountOutAbove(led, 1) >= need;
        }
    }
    a.suspectHasPlayed = suspect >= 0 && HasPlayed(suspect);
    // The rules of each policy read only their own measures.
    if (a.ledCount == 0) {
        // Only a discard reads the plan of the suits, and whether my high spades are in danger
        // (a follow's one rule that asks works it out itself).
        a.spadesEndangered = AreSpadesEndangeredNow();
        a.plan = PlanSuits(m_view.AreHeartsBroken() || AllHearts());
        a.moonThreat = IsMoonThreat();
        a.preferredSuit = ChooseDiscardPreference();
        a.heartDuckValue = GetDuckValue(HEARTS);
        a.discardSuit = ChooseDiscardSuit(a);
        if (suspect != m_nSeat && suspect != -1)
            a.suspectCanBeStopped =
                !VoidIn(suspect, led) ||
                CountOutAbove(led, high) - CountMyCardsInRange(led, high + 1, ACEHIGH) > 0;
        int best = 0;
        for (int suit = CLUBS; suit <= SPADES; suit++)
            if (a.suitCount[suit] > best) {
                if (a.longestHeldSuit != -1) a.secondHeldSuit = a.longestHeldSuit;
                a.longestHeldSuit = suit;
                best = a.suitCount[suit];
            }
        const int spades = a.suitCount[SPADES];
        a.hasOtherThanLoneQueen = a.suitCount[CLUBS] > 0 || a.suitCount[DIAMONDS] > 0 || spades > 1 ||
                                  (spades == 1 && !m_holding.queenSpades);
    } else if (above) {
        a.noOneCanFollow = true;
        if (CountOutAbove(led, 1) != 0)
            for (int other = 0; other < HEARTS_NUM_PLAYERS; other++)
                if (other != m_nSeat && !HasPlayed(other) && !VoidIn(other, led)) a.noOneCanFollow = false;
        a.canBeBeaten = CountOutAbove(led, GetMyHighestRank(led)) > 0;
        a.jackRule = led == DIAMONDS && Bonus() && MyHandHasCard(JACK, DIAMONDS);
        a.jackMaster = CountOutAbove(DIAMONDS, JACK) == 0;
    }
    a.jackPlan = PlanJackFollow(a, a.keepCard);
    return a;
}

// Diamonds led, a card to keep for the jack, a jack plan, and others still to follow.
bool HeartsAIDecision::KeepCardCondition(const FollowAnalysis& a) const {
    return a.ledSuit == DIAMONDS && a.keepCard != EMPTY_CARD && a.jackPlan && !a.lastToPlay &&
           !a.noOneCanFollow;
}

CardCode HeartsAIDecision::ChooseFollowOrDiscard() {
    using D = HeartsAIDecision;
    const FollowAnalysis a = AnalyseFollow();
    m_plan = a.plan;
    m_nKeepCard = a.keepCard;
    // clang-format off
    if (a.ledCount > 0) {
        // The follow policy in order: its first two rules, then the rules of where my cards of
        // the led suit stand, as each of the others proposes nothing elsewhere.
        if (const Proposal card = FirstProposal<&D::FollowWithOnlyCard, &D::DropQueenUnderHighSpade>(a))
            return *card;
        Proposal card;
        switch (a.reach) {
            case Reach::AllBelow:
                // Every card I hold of the led suit is below the table.
                card = FirstProposal<
                    &D::BelowShooterDucks,
                    &D::BelowCleanTrickAgainstShooter,
                    &D::BelowLeaveTrickToShooter,
                    &D::BelowShedHighest>(a);
                break;
            case Reach::Mixed:
                // Some are above the table and some below.
                card = FirstProposal<
                    &D::MixedShooter,
                    &D::MixedJack,
                    &D::MixedDuckPoints,
                    &D::MixedTakeBonus,
                    &D::MixedJackAgainstShooter,
                    &D::MixedKeepPlan,
                    &D::MixedTakeCheaplyWhenLast,
                    &D::MixedTakeCheaplyInSpades,
                    &D::MixedTakeCheaply,
                    &D::MixedDuck,
                    &D::MixedBeforeShooter,
                    &D::MixedAfterShooter>(a);
                break;
            case Reach::AllAbove:
                // Every one is above the table.
                card = FirstProposal<
                    &D::AboveShooter,
                    &D::AboveJack,
                    &D::AboveJackAgainstShooter,
                    &D::AboveKeepPlan,
                    &D::AboveDuckPoints,
                    &D::AboveDuckCleanTrick,
                    &D::AboveTake,
                    &D::AboveAfterShooter,
                    &D::AbovePointsBeforeShooter,
                    &D::AboveCleanBeforeShooter,
                    &D::AboveSecondHighest>(a);
                break;
        }
        if (card) return *card;
        AI_ASSERT("false");
        return EMPTY_CARD;
    }
    // The discard policy in order: its first rule, then the rules of suspecting nobody or of
    // watching a shooter, as each of those proposes nothing in the other case.
    if (const Proposal card = FirstProposal<&D::DiscardForTheMoon>(a)) return *card;
    const Proposal card = a.suspect == -1
        ? FirstProposal<
            &D::DiscardOnFirstTrick,
            &D::DiscardQueen,
            &D::DiscardEndangeredSpade,
            &D::DiscardDuckingHeart,
            &D::DiscardHeartAgainstMoonThreat,
            &D::DiscardHeartOnLoneTaker,
            &D::DiscardFromDiscardSuit>(a)
        : FirstProposal<
            &D::DiscardBeforeShooter,
            &D::DiscardUnderShooter,
            &D::DiscardWhileShooterWatches>(a);
    // clang-format on
    if (card) return *card;
    AI_ASSERT("false");
    return EMPTY_CARD;
}

// ---- Following ----

HeartsAIDecision::Proposal HeartsAIDecision::FollowWithOnlyCard(const FollowAnalysis& a) {
    if (a.ledCount != 1) return {};
    return Follow(a, HEARTS_AI_HIGHEST);
}

HeartsAIDecision::Proposal HeartsAIDecision::DropQueenUnderHighSpade(const FollowAnalysis& a) {
    if (a.ledSuit != SPADES || m_view.GetTrickNumber() > 10 || a.high <= QUEEN || !m_holding.queenSpades)
        return {};
    return PlayQueenOfSpades();
}

HeartsAIDecision::Proposal HeartsAIDecision::BelowShooterDucks(const FollowAnalysis& a) {
    if (a.reach != Reach::AllBelow || !Shooting(a) || a.tablePoints != 0) return {};
    return Follow(a, HEARTS_AI_LOWEST, HEARTS_AI_SECONDLOWEST);
}

// A clean trick while another seat shoots: points go where they stop the shooter.
HeartsAIDecision::Proposal HeartsAIDecision::BelowCleanTrickAgainstShooter(const FollowAnalysis& a) {
    if (a.reach != Reach::AllBelow || !Suspecting(a) || a.tablePoints != 0) return {};
    const bool queen = a.ledSuit == SPADES && m_holding.queenSpades;
    if (a.suspect != GetSeatWinningTable() && a.suspectHasPlayed) {
        if (queen) return PlayQueenOfSpades();
        if (a.ledSuit == HEARTS) return Follow(a, HEARTS_AI_HIGHEST);
    }
    if (queen && AreSpadesEndangeredNow()) return PlayQueenOfSpades();
    return Follow(a, HEARTS_AI_SECONDHIGHEST, HEARTS_AI_HIGHEST);
}

HeartsAIDecision::Proposal HeartsAIDecision::BelowLeaveTrickToShooter(const FollowAnalysis& a) {
    if (a.reach != Reach::AllBelow || !Suspecting(a)) return {};
    if (a.suspect != GetSeatWinningTable() && a.suspectHasPlayed) return {};
    return Follow(a, HEARTS_AI_SECONDHIGHEST, HEARTS_AI_LOWEST);
}

HeartsAIDecision::Proposal HeartsAIDecision::BelowShedHighest(const FollowAnalysis& a) {
    if (a.reach != Reach::AllBelow) return {};
    if (a.ledSuit == SPADES && m_holding.queenSpades) return PlayQueenOfSpades();
    return Follow(a, HEARTS_AI_HIGHEST);
}

HeartsAIDecision::Proposal HeartsAIDecision::MixedShooter(const FollowAnalysis& a) {
    if (a.reach != Reach::Mixed || !Shooting(a)) return {};
    if (a.tablePoints != 0) {
        if (!a.lastToPlay && !a.noOneCanFollow) return Follow(a, HEARTS_AI_LOWESTGUAR, HEARTS_AI_HIGHEST);
        return Follow(a, HEARTS_AI_JUSTOVER);
    }
    return a.canTakeCheaply ? Follow(a, HEARTS_AI_LOWEST, HEARTS_AI_SECONDLOWEST)
                            : Follow(a, HEARTS_AI_JUSTOVER, HEARTS_AI_HIGHEST);
}

// The jack of diamonds on a low diamond trick that stays cheap.
HeartsAIDecision::Proposal HeartsAIDecision::MixedJack(const FollowAnalysis& a) {
    if (a.reach != Reach::Mixed || a.suspect != -1 || !a.jackRule || a.high >= JACK || a.tablePoints >= 10)
        return {};
    if (!a.lastToPlay && !(a.jackMaster && a.canTakeCheaply) &&
        !(a.noOneCanFollow && IsQueenSafe(a.ledSuit, a.canTakeCheaply)))
        return {};
    return PlayFollowType(DIAMONDS, HEARTS_AI_JACKDIAMONDS, -1);
}

HeartsAIDecision::Proposal HeartsAIDecision::MixedDuckPoints(const FollowAnalysis& a) {
    if (a.reach != Reach::Mixed || a.suspect != -1 || a.tablePoints <= 0) return {};
    // Last to a spade trick with the king or ace and barely any lower spade: take it now.
    if (a.ledSuit == SPADES && a.lastToPlay && (m_holding.kingSpades || m_holding.aceSpades) &&
        !m_holding.queenSpades && CountMyCardsInRange(SPADES, 2, JACK) <= 1 && a.tablePoints <= 12 &&
        !QueenPlayed())
        return PlayFollowType(SPADES, HEARTS_AI_HIGHEST, HEARTS_AI_SECONDHIGHEST);
    return Follow(a, HEARTS_AI_JUSTUNDER);
}

// The jack of diamonds is on the table: take it when nothing worse can come.
HeartsAIDecision::Proposal HeartsAIDecision::MixedTakeBonus(const FollowAnalysis& a) {
    if (a.reach != Reach::Mixed || a.suspect != -1 || a.tablePoints >= 0 ||
        GetMyHighestRank(a.ledSuit) <= a.high)
        return {};
    if (!a.lastToPlay && !a.noOneCanFollow && !QueenPlayed() && !m_holding.queenSpades) return {};
    return Follow(a, HEARTS_AI_HIGHEST, HEARTS_AI_SECONDHIGHEST);
}

HeartsAIDecision::Proposal HeartsAIDecision::MixedJackAgainstShooter(const FollowAnalysis& a) {
    if (a.reach != Reach::Mixed || !Suspecting(a) || !a.jackRule || a.high >= JACK) return {};
    if (!a.lastToPlay && !a.noOneCanFollow && !a.jackMaster) return {};
    return PlayFollowType(DIAMONDS, HEARTS_AI_JACKDIAMONDS, -1);
}

HeartsAIDecision::Proposal HeartsAIDecision::MixedKeepPlan(const FollowAnalysis& a) {
    if (a.reach != Reach::Mixed || Shooting(a) || !KeepCardCondition(a)) return {};
    return Follow(a, HEARTS_AI_HIGHESTDIAMONDORJACK);
}

HeartsAIDecision::Proposal HeartsAIDecision::MixedTakeCheaplyWhenLast(const FollowAnalysis& a) {
    if (a.reach != Reach::Mixed || a.suspect != -1 || !a.canTakeCheaply) return {};
    if (!a.lastToPlay && !a.noOneCanFollow) return {};
    if (a.ledSuit == SPADES && a.high > QUEEN && m_holding.queenSpades) return PlayQueenOfSpades();
    // An expert with others still to come keeps low while the queen is out.
    if (Expert() && !a.lastToPlay && a.noOneCanFollow && !m_holding.queenSpades && !QueenPlayed()) return {};
    return Follow(a, HEARTS_AI_HIGHEST, HEARTS_AI_SECONDHIGHEST);
}

HeartsAIDecision::Proposal HeartsAIDecision::MixedTakeCheaplyInSpades(const FollowAnalysis& a) {
    if (a.reach != Reach::Mixed || a.suspect != -1 || !a.canTakeCheaply || a.lastToPlay || a.noOneCanFollow ||
        a.ledSuit != SPADES)
        return {};
    if (a.high > QUEEN)
        return PlayFollowType(SPADES, m_holding.queenSpades ? HEARTS_AI_QUEENSPADES : HEARTS_AI_JUSTUNDER,
                              -1);
    return PlayFollowType(SPADES, HEARTS_AI_HIGHESTUNDERQUEEN, HEARTS_AI_HIGHEST);
}

HeartsAIDecision::Proposal HeartsAIDecision::MixedTakeCheaply(const FollowAnalysis& a) {
    if (a.reach != Reach::Mixed || a.suspect != -1 || !a.canTakeCheaply || a.lastToPlay || a.noOneCanFollow ||
        a.ledSuit == SPADES)
        return {};
    const bool lowCards = a.ledBelow < 3 && (a.ledBelow != 2 || a.ledAbove < 2);
    if (Expert() && !QueenPlayed() && !m_holding.queenSpades && !lowCards) return {};
    return Follow(a, HEARTS_AI_HIGHEST, HEARTS_AI_SECONDHIGHEST);
}

HeartsAIDecision::Proposal HeartsAIDecision::MixedDuck(const FollowAnalysis& a) {
    if (a.reach != Reach::Mixed || a.suspect != -1) return {};
    return Follow(a, HEARTS_AI_JUSTUNDER);
}

HeartsAIDecision::Proposal HeartsAIDecision::MixedBeforeShooter(const FollowAnalysis& a) {
    if (a.reach != Reach::Mixed || !Suspecting(a) || a.suspectHasPlayed) return {};
    const int p = a.tablePoints;
    if (p == 0) return Follow(a, HEARTS_AI_JUSTUNDER, HEARTS_AI_LOWEST);
    if (GetPointsPlayed() >= 24) return Follow(a, HEARTS_AI_HIGHEST);
    if (p < 13)
        return a.canBeBeaten ? Follow(a, HEARTS_AI_LOWESTGUAR, HEARTS_AI_HIGHEST)
                             : Follow(a, HEARTS_AI_SECONDHIGHEST, HEARTS_AI_HIGHEST);
    return Follow(a, HEARTS_AI_JUSTUNDER);
}

HeartsAIDecision::Proposal HeartsAIDecision::MixedAfterShooter(const FollowAnalysis& a) {
    if (a.reach != Reach::Mixed || !Suspecting(a)) return {};
    const int p = a.tablePoints;
    const bool shooterWins = a.suspect == GetSeatWinningTable();
    if (p == 0)
        return shooterWins ? Follow(a, HEARTS_AI_JUSTOVER, HEARTS_AI_JUSTUNDER)
                           : Follow(a, HEARTS_AI_JUSTUNDER, HEARTS_AI_JUSTOVER);
    if (a.tablePointsNoJack < 13)
        return !shooterWins || (GetPointsPlayed() < 14 && p > 12) ? Follow(a, HEARTS_AI_JUSTUNDER)
                                                                  : Follow(a, HEARTS_AI_JUSTOVER);
    if (GetPointsPlayed() + a.tablePointsNoJack == 26) return Follow(a, HEARTS_AI_JUSTOVER);
    return p > 12 ? Follow(a, HEARTS_AI_JUSTUNDER) : Follow(a, HEARTS_AI_JUSTOVER);
}

HeartsAIDecision::Proposal HeartsAIDecision::AboveShooter(const FollowAnalysis& a) {
    if (a.reach != Reach::AllAbove || !Shooting(a)) return {};
    if (!a.lastToPlay && !a.noOneCanFollow && (!a.canTakeCheaply || a.tablePoints != 0))
        return Follow(a, HEARTS_AI_LOWESTGUAR, HEARTS_AI_HIGHEST);
    return Follow(a, HEARTS_AI_LOWEST, HEARTS_AI_SECONDLOWEST);
}

HeartsAIDecision::Proposal HeartsAIDecision::AboveJack(const FollowAnalysis& a) {
    if (a.reach != Reach::AllAbove || a.suspect != -1 || !a.jackRule || a.tablePoints >= 10) return {};
    if (!a.lastToPlay && !(a.jackMaster && a.canTakeCheaply) &&
        !(a.noOneCanFollow && IsQueenSafe(a.ledSuit, a.canTakeCheaply)))
        return {};
    return PlayFollowType(DIAMONDS, HEARTS_AI_JACKDIAMONDS, -1);
}

HeartsAIDecision::Proposal HeartsAIDecision::AboveJackAgainstShooter(const FollowAnalysis& a) {
    if (a.reach != Reach::AllAbove || !Suspecting(a) || !a.jackRule) return {};
    if (!a.lastToPlay && !a.noOneCanFollow && !a.jackMaster) return {};
    return PlayFollowType(DIAMONDS, HEARTS_AI_JACKDIAMONDS, -1);
}

HeartsAIDecision::Proposal HeartsAIDecision::AboveKeepPlan(const FollowAnalysis& a) {
    if (a.reach != Reach::AllAbove || Shooting(a) || !KeepCardCondition(a)) return {};
    return Follow(a, HEARTS_AI_HIGHESTDIAMONDORJACK);
}

HeartsAIDecision::Proposal HeartsAIDecision::AboveDuckPoints(const FollowAnalysis& a) {
    const int p = a.tablePoints;
    if (a.reach != Reach::AllAbove || a.suspect != -1 || p == 0 || a.lastToPlay || a.noOneCanFollow ||
        a.willWinTrick)
        return {};
    if (p < 0 && (m_holding.queenSpades || QueenPlayed())) return {};
    return Follow(a, HEARTS_AI_LOWEST, HEARTS_AI_SECONDLOWEST);
}

HeartsAIDecision::Proposal HeartsAIDecision::AboveDuckCleanTrick(const FollowAnalysis& a) {
    if (a.reach != Reach::AllAbove || a.suspect != -1 || a.tablePoints != 0 || a.lastToPlay ||
        a.noOneCanFollow)
        return {};
    if (!a.canTakeCheaply) return Follow(a, HEARTS_AI_LOWEST, HEARTS_AI_SECONDLOWEST);
    if (a.ledSuit == SPADES) return PlayFollowType(SPADES, HEARTS_AI_HIGHESTUNDERQUEEN, HEARTS_AI_HIGHEST);
    return {};
}

HeartsAIDecision::Proposal HeartsAIDecision::AboveTake(const FollowAnalysis& a) {
    if (a.reach != Reach::AllAbove || a.suspect != -1) return {};
    return Follow(a, HEARTS_AI_HIGHEST, HEARTS_AI_SECONDHIGHEST);
}

HeartsAIDecision::Proposal HeartsAIDecision::AboveAfterShooter(const FollowAnalysis& a) {
    if (a.reach != Reach::AllAbove || !Suspecting(a) || !a.suspectHasPlayed) return {};
    const int p = a.tablePoints;
    if (p != 0) {
        const int h = a.lastToPlay || a.noOneCanFollow || p < 0 ? HEARTS_AI_HIGHEST : HEARTS_AI_LOWEST;
        return Follow(a, h, h + 1);
    }
    if (a.canTakeCheaply && a.ledSuit != SPADES) return Follow(a, HEARTS_AI_HIGHEST);
    return Follow(a, HEARTS_AI_LOWEST, HEARTS_AI_SECONDLOWEST);
}

HeartsAIDecision::Proposal HeartsAIDecision::AbovePointsBeforeShooter(const FollowAnalysis& a) {
    const int p = a.tablePoints;
    if (a.reach != Reach::AllAbove || !Suspecting(a) || p == 0 || !a.canBeBeaten) return {};
    const int taken = m_view.GetPointsTaken(a.suspect, false);
    if (a.tablePointsNoJack < 13) {
        if (taken < 18)
            return p < 0 ? Follow(a, HEARTS_AI_HIGHEST, HEARTS_AI_SECONDHIGHEST)
                         : Follow(a, HEARTS_AI_LOWEST, HEARTS_AI_SECONDLOWEST);
        return Follow(a, HEARTS_AI_HIGHEST);
    }
    return taken < 10 ? Follow(a, HEARTS_AI_LOWEST) : Follow(a, HEARTS_AI_HIGHEST);
}

HeartsAIDecision::Proposal HeartsAIDecision::AboveCleanBeforeShooter(const FollowAnalysis& a) {
    if (a.reach != Reach::AllAbove || !Suspecting(a) || a.tablePoints != 0 || !a.canBeBeaten) return {};
    if (a.ledSuit == SPADES) {
        if (QueenPlayed()) return PlayFollowType(SPADES, HEARTS_AI_HIGHEST, -1);
        if (m_holding.queenSpades) return Follow(a, HEARTS_AI_LOWESTGUAR, HEARTS_AI_HIGHEST);
        return Follow(a, HEARTS_AI_HIGHESTUNDERQUEEN, HEARTS_AI_LOWEST);
    }
    if (a.canTakeCheaply) return Follow(a, HEARTS_AI_SECONDHIGHEST);
    if (QueenPlayed() || m_holding.queenSpades) return Follow(a, HEARTS_AI_HIGHEST);
    return Follow(a, HEARTS_AI_LOWEST);
}

HeartsAIDecision::Proposal HeartsAIDecision::AboveSecondHighest(const FollowAnalysis& a) {
    if (a.reach != Reach::AllAbove || !Suspecting(a)) return {};
    return Follow(a, HEARTS_AI_SECONDHIGHEST, HEARTS_AI_HIGHEST);
}

// ---- Discarding ----

// The queen of spades goes without a word in the log.
CardCode HeartsAIDecision::DiscardQueenOfSpades() {
    m_nLastPlayType = HEARTS_AI_QUEENSPADES;
    return MakeCard(QUEEN, SPADES);
}

// Shooting the moon on a clean trick: shed low, keep the hearts.
HeartsAIDecision::Proposal HeartsAIDecision::DiscardForTheMoon(const FollowAnalysis& a) {
    if (!Shooting(a) || a.tablePoints != 0 || !a.hasOtherThanLoneQueen) return {};
    if (a.discardSuit >= CLUBS && a.discardSuit <= SPADES)
        return PlayFollowType(a.discardSuit, HEARTS_AI_LOWEST, -1);
    return PlayFollowType(0, HEARTS_AI_LOWESTNONPOINTCARD, -1);
}

// No points on the first trick: the top of the longest side suit.
HeartsAIDecision::Proposal HeartsAIDecision::DiscardOnFirstTrick(const FollowAnalysis& a) {
    if (a.suspect != -1 || m_view.GetTrickNumber() != 1 || m_view.GetRules().pointsOnFirstTrick) return {};
    int best = -1, bestCount = 0;
    for (int suit : {CLUBS, DIAMONDS, SPADES})
        if (a.suitCount[suit] > bestCount) {
            best = suit;
            bestCount = a.suitCount[suit];
        }
    if (best != -1) return PlayFollowType(best, HEARTS_AI_HIGHEST, HEARTS_AI_SECONDHIGHEST);
    return PlayFollowType(HEARTS, HEARTS_AI_HIGHEST, -1);
}

HeartsAIDecision::Proposal HeartsAIDecision::DiscardQueen(const FollowAnalysis& a) {
    if (a.suspect != -1 || !m_holding.queenSpades) return {};
    return DiscardQueenOfSpades();
}

HeartsAIDecision::Proposal HeartsAIDecision::DiscardEndangeredSpade(const FollowAnalysis& a) {
    if (a.suspect != -1 || !a.spadesEndangered) return {};
    return PlayFollowType(SPADES, HEARTS_AI_MOSTDANGEROUSSPADE, -1);
}

HeartsAIDecision::Proposal HeartsAIDecision::DiscardDuckingHeart(const FollowAnalysis& a) {
    if (a.suspect != -1 || a.heartDuckValue == 0) return {};
    if (a.moonThreat && m_nSeat != GetFirstSeatAlone() && CountMyCards(HEARTS) > 2)
        return PlayFollowType(HEARTS, HEARTS_AI_SECONDHIGHEST, HEARTS_AI_HIGHESTHEART);
    return PlayFollowType(HEARTS, HEARTS_AI_HIGHESTHEART, -1);
}

// Someone may be running for the moon: spread the hearts.
HeartsAIDecision::Proposal HeartsAIDecision::DiscardHeartAgainstMoonThreat(const FollowAnalysis& a) {
    if (a.suspect != -1 || a.discardSuit != HEARTS || !a.moonThreat || m_nSeat == GetFirstSeatAlone())
        return {};
    if (CountOutAbove(HEARTS, GetMyHighestRank(HEARTS)) > 4)
        return PlayFollowType(HEARTS, HEARTS_AI_HIGHEST, -1);
    return PlayFollowType(HEARTS, HEARTS_AI_SECONDHIGHEST, HEARTS_AI_HIGHEST);
}

// The one seat with all the points is not taking this trick: give its winner a heart.
HeartsAIDecision::Proposal HeartsAIDecision::DiscardHeartOnLoneTaker(const FollowAnalysis& a) {
    const int alone = GetFirstSeatAlone();
    if (a.suspect != -1 || alone == -1 || alone == GetSeatWinningTable() || CountMyCards(HEARTS) == 0)
        return {};
    return PlayFollowType(HEARTS, HEARTS_AI_HIGHESTHEART, -1);
}

HeartsAIDecision::Proposal HeartsAIDecision::DiscardFromDiscardSuit(const FollowAnalysis& a) {
    if (a.suspect != -1) return {};
    return PlayFollowType(a.discardSuit, HEARTS_AI_HIGHEST, -1);
}

HeartsAIDecision::Proposal HeartsAIDecision::DiscardBeforeShooter(const FollowAnalysis& a) {
    if (a.suspect == -1 || HasPlayed(a.suspect)) return {};
    if (!a.suspectCanBeStopped) {
        if (m_holding.queenSpades) return DiscardQueenOfSpades();
        if (CountMyCards(HEARTS) > 0) return PlayFollowType(HEARTS, HEARTS_AI_HIGHESTHEART, -1);
    }
    return PlayFollowType(a.longestHeldSuit, HEARTS_AI_SECONDHIGHEST, -1);
}

HeartsAIDecision::Proposal HeartsAIDecision::DiscardUnderShooter(const FollowAnalysis& a) {
    if (a.suspect == -1 || a.suspect != GetSeatWinningTable()) return {};
    if (!QueenPlayed() && a.longestHeldSuit == SPADES && a.suitCount[SPADES] == 1 &&
        m_view.GetPointsTaken(a.suspect, false) == 13)
        return PlayFollowType(0, HEARTS_AI_LOWESTOFANYSUIT, -1);
    const int suit =
        a.longestHeldSuit == HEARTS && a.secondHeldSuit != -1 ? a.secondHeldSuit : a.longestHeldSuit;
    return PlayFollowType(suit, HEARTS_AI_SECONDHIGHEST, HEARTS_AI_HIGHEST);
}

HeartsAIDecision::Proposal HeartsAIDecision::DiscardWhileShooterWatches(const FollowAnalysis& a) {
    if (a.suspect == -1) return {};
    if (a.spadesEndangered) return PlayFollowType(SPADES, HEARTS_AI_MOSTDANGEROUSSPADE, -1);
    if (CountMyCards(HEARTS) > 0) return PlayFollowType(HEARTS, HEARTS_AI_HIGHESTHEART, -1);
    if (m_holding.queenSpades) return DiscardQueenOfSpades();
    return PlayFollowType(a.preferredSuit, HEARTS_AI_HIGHEST, -1);
}

#undef AI_ASSERT
