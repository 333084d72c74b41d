// The computer player following suit and discarding.
#include <algorithm>

#include "Card/hearts/heartsai.h"
#include "kivlib/platform/kivassert.h"

#define AI_ASSERT(text) Assert(text, "heartsai", __LINE__)

CardCode HeartsAI::ChooseFollowOrDiscard(int seat) {
    AnalyseFollow(seat);
    return m_nLedCount > 0 ? ChooseFollowCard(seat) : ChooseDiscard(seat);
}

int HeartsAI::GetDuckValue(int seat, int suit) const {
    if (CountMyCards(suit) == 0) return 0;
    const int d = CountPlayersToPlay() - (CountSafeOpponents(seat) + 1);
    int value = 0;
    for (int n = 1; n <= 4; n++) {
        const CardCode card = GetMyLowest(suit, n);
        if (card == EMPTY_CARD) break;
        const int f = CountOutBelow(suit, GetRank(card));
        if (n == 1) {
            if (f >= d) value = f - d + 1;
        } else {
            const int need = n * d + 1;
            if (f - need >= 0) value += f - need + 1;
        }
    }
    return value == 1 ? 0 : value;
}

int HeartsAI::ChooseDiscardPreference(int seat) const {
    int best = SPADES;
    int bestValue = GetDuckValue(seat, SPADES);
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        if (CountMyCards(suit) == 0) continue;
        const int value = GetDuckValue(seat, suit);
        if (value >= bestValue) {
            best = suit;
            bestValue = value;
        }
    }
    return best;
}

bool HeartsAI::AreSpadesEndangeredNow(int seat) const {
    if (QueenPlayed() || (!m_nHasQueenSpades && !m_nHasKingSpades && !m_nHasAceSpades)) return false;
    int n = 1;
    for (int other = 0; other < HEARTS_NUM_PLAYERS; other++)
        if (other != seat && !HasPlayed(other) && !CannotHold(other, SPADES) && !OthersHoldNone(SPADES)) n++;
    const int o = CountOutAbove(SPADES, 1);
    if (o < n - 1) n = o + 1;
    const int p = m_nHasQueenSpades ? m_nHasKingSpades + m_nHasAceSpades : 0;
    if (n != 0 && o / n < p + m_nLowSpades) return false;
    return true;
}

int HeartsAI::GetShedValue(int seat, int suit) const {
    if (CountMyCards(suit) == 0) return 0;
    if (suit == SPADES && m_bSpadesEndangered) return 0;
    if (suit == HEARTS && m_nHeartDuckValue != 0) return 0;
    const int k = CountSafeOpponents(seat);
    if (CountVoidToPlay(suit) - k > 0) return 0;
    const int p = CountPlayersToPlay();
    const int t = suit == m_nLedSuit ? CountOnTable(suit) : 0;
    const int o = CountOutAbove(suit, 1);
    const int n = m_aSuitCount[suit];
    if (p - k <= 1) return 0;
    if ((t + o) / (p - k) >= n) return t + o - (p - k) * n;
    return 0;
}

int HeartsAI::ChooseDiscardSuit(int seat) const {
    if (GetMoonSuspect(seat) == seat) {
        int best = -1, bestStrength = 99;
        for (int suit : {SPADES, CLUBS, DIAMONDS})
            if (CountMyCards(suit) > 0 && m_aSuitStrength[suit] < bestStrength) {
                best = suit;
                bestStrength = m_aSuitStrength[suit];
            }
        return best != -1 ? best : HEARTS;
    }
    int best = -1, bestValue = -1;
    for (int suit : {HEARTS, SPADES}) {
        const int value = GetShedValue(seat, suit);
        if (value > 0 && value > bestValue) {
            best = suit;
            bestValue = value;
        }
        if (suit == HEARTS && (State().GetPointsOnFirstTrick() || State().GetTrickNumber() > 1) &&
            m_bMoonThreat && seat != GetFirstSeatAlone() &&
            CountOutAbove(HEARTS, GetMyHighestRank(HEARTS)) < 5)
            break;
    }
    if (best != -1) return best;
    if (Bonus() && QueenPlayed() && !JackPlayed() && m_nPreferredSuit == DIAMONDS &&
        MyHandHasCard(JACK, DIAMONDS) && m_nLedSuit != 0)
        return ChoosePreferredSuit(DIAMONDS, true);
    return m_nPreferredSuit;
}

bool HeartsAI::PlanJackFollow(int seat) {
    if (!Bonus() || JackPlayed() || MyHandHasCard(JACK, DIAMONDS) || m_nSkill == HEARTS_SKILL_BEGINNER)
        return false;
    const int led = m_nLedSuit;
    const int a = 13 - State().CountSuitPlayed(DIAMONDS) - CountOnTable(DIAMONDS) - CountMyCards(DIAMONDS);
    int v = 0, t = 0, tv = 0;
    for (int other = 0; other < HEARTS_NUM_PLAYERS; other++) {
        if (other == seat) continue;
        if (CannotHold(other, DIAMONDS)) v++;
        if (!HasPlayed(other)) {
            t++;
            if (CannotHold(other, DIAMONDS)) tv++;
        }
    }
    const bool r = IsQueenSafe(seat, led);
    if (IsOnTable(JACK, DIAMONDS)) {
        if (GetMyHighestRank(led) > GetHighestOnTable() && !IsOnTable(QUEEN, SPADES)) {
            m_nKeepCard = GetMyHighest(led, 1);
            return r;
        }
        return false;
    }
    const int per = v == 3 ? a : a / (3 - v);
    if (m_nHighestDiamond > QUEEN - 1 && per <= CountMyCards(DIAMONDS)) {
        m_nKeepCard = GetMyHighest(DIAMONDS, 1);
        const bool master = CountOutAbove(DIAMONDS, m_nHighestDiamond) == 0;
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
            m_nKeepCard = GetMyHighest(suit, 1);
            break;
        }
    }
    return false;
}

void HeartsAI::AnalyseFollow(int seat) {
    for (int suit = CLUBS; suit <= SPADES; suit++) m_aSuitCount[suit] = CountMyCards(suit);
    if (State().GetPlayerCardPlayed(State().GetLeader()) == EMPTY_CARD)
        AI_ASSERT("heartsState->GetPlayerCardPlayed(heartsState->GetLeader()) != EMPTY_CARD");
    const int led = GetLedSuit();
    const int high = GetHighestOnTable();
    m_nLedSuit = led;
    m_nLedCount = led ? m_aSuitCount[led] : 0;
    m_nLedAbove = led ? CountMyCardsInRange(led, high + 1, ACEHIGH) : 0;
    m_nLedBelow = m_nLedCount - m_nLedAbove;

    m_bWillWinTrick = false;
    if (m_nLedCount > 0 && GetMyLowestRank(led) > high)
        m_bWillWinTrick =
            CountOutAbove(led, GetMyLowestRank(led)) == 0 || CountVoidToPlay(led) == CountPlayersToPlay();
    m_bMoonThreat = IsMoonThreat();
    m_nPreferredSuit = ChooseDiscardPreference(seat);
    m_nHeartDuckValue = GetDuckValue(seat, HEARTS);
    m_bSpadesEndangered = AreSpadesEndangeredNow(seat);
    m_bMayLeadHearts = ComputeMayLeadHearts();
    m_nHighestDiamond = GetMyHighestRank(DIAMONDS);
    m_nHighestSpade = GetMyHighestRank(SPADES);
    ComputeLongestSuit();
    m_nKeepCard = EMPTY_CARD;
    m_nDiscardSuit = ChooseDiscardSuit(seat);

    const int suspect = GetMoonSuspect(seat);
    m_bSuspectCanBeStopped = false;
    if (suspect != seat && suspect != -1)
        m_bSuspectCanBeStopped = !VoidIn(suspect, led) ||
                                 CountOutAbove(led, high) - CountMyCardsInRange(led, high + 1, ACEHIGH) > 0;
    m_nSafeOpponents = CountSafeOpponents(seat);
    m_bNoDumpRiskInLed = NoDumpRisk(seat, led);
    m_bLastToPlay = CountPlayersToPlay() == 1;
    if (m_bLastToPlay) {
        m_bCanTakeCheaply = true;
    } else {
        const int a = Expert() ? 6 : CountPlayersToPlay() - m_nSafeOpponents;
        m_bCanTakeCheaply = m_bNoDumpRiskInLed && CountOutAbove(led, 1) >= a;
    }
    m_nLongestHeldSuit = -1;
    m_nSecondHeldSuit = -1;
    int best = 0;
    for (int suit = CLUBS; suit <= SPADES; suit++)
        if (m_aSuitCount[suit] > best) {
            if (m_nLongestHeldSuit != -1) m_nSecondHeldSuit = m_nLongestHeldSuit;
            m_nLongestHeldSuit = suit;
            best = m_aSuitCount[suit];
        }
    if (CountOutAbove(led, 1) == 0) {
        m_bNoOneCanFollow = true;
    } else {
        m_bNoOneCanFollow = true;
        for (int other = 0; other < HEARTS_NUM_PLAYERS; other++)
            if (other != seat && !HasPlayed(other) && !VoidIn(other, led)) m_bNoOneCanFollow = false;
    }
    const int spades = m_aSuitCount[SPADES];
    m_bHasOtherThanLoneQueen = m_aSuitCount[CLUBS] > 0 || m_aSuitCount[DIAMONDS] > 0 || spades > 1 ||
                               (spades == 1 && !m_nHasQueenSpades);
    m_bSuspectHasPlayed = suspect >= 0 && HasPlayed(suspect);
    m_bCanBeBeaten = m_nLedCount > 0 && CountOutAbove(led, GetMyHighestRank(led)) > 0;
    m_bJackPlan = PlanJackFollow(seat);
}

// The type-16 keep-card condition: diamonds led, a keep card, a jack plan, and others still to
// follow.
bool HeartsAI::KeepCardCondition() const {
    return m_nLedSuit == DIAMONDS && m_nKeepCard != EMPTY_CARD && m_bJackPlan && !m_bLastToPlay &&
           !m_bNoOneCanFollow;
}

CardCode HeartsAI::ChooseFollowCard(int seat) {
    const int L = m_nLedSuit;
    const int S = GetMoonSuspect(seat);
    const int P = GetPointsOnTable(true);
    const int P0 = GetPointsOnTable(false);
    const bool Q = m_nHasQueenSpades;
    const int high = GetHighestOnTable();
    const bool queenPlayed = QueenPlayed();
    const bool jackRule = L == DIAMONDS && Bonus() && MyHandHasCard(JACK, DIAMONDS);
    const bool jackMaster = CountOutAbove(DIAMONDS, JACK) == 0;
    auto type = [&](int t, int f = -1) { return PlayFollowType(L, t, f); };
    auto queen = [&]() { return PlayFollowType(SPADES, HEARTS_AI_QUEENSPADES, -1); };
    auto jack = [&]() { return PlayFollowType(DIAMONDS, HEARTS_AI_JACKDIAMONDS, -1); };

    if (m_nLedCount == 1) return type(HEARTS_AI_HIGHEST);
    if (L == SPADES && State().GetTrickNumber() <= 10 && high > QUEEN && Q) return queen();

    if (m_nLedCount == m_nLedBelow) {
        if (S == seat && P == 0) return type(HEARTS_AI_LOWEST, HEARTS_AI_SECONDLOWEST);
        if (S != seat && S != -1 && P == 0) {
            if (S != GetSeatWinningTable() && m_bSuspectHasPlayed) {
                if (L == SPADES && Q) return queen();
                if (L == HEARTS) return type(HEARTS_AI_HIGHEST);
            }
            if (L == SPADES && Q && m_bSpadesEndangered) return queen();
            return type(HEARTS_AI_SECONDHIGHEST, HEARTS_AI_HIGHEST);
        }
        if (S != seat && S != -1 && (S == GetSeatWinningTable() || !m_bSuspectHasPlayed))
            return type(HEARTS_AI_SECONDHIGHEST, HEARTS_AI_LOWEST);
        if (L == SPADES && Q) return queen();
        return type(HEARTS_AI_HIGHEST);
    }

    if (m_nLedCount != m_nLedAbove) {
        if (S == seat) {
            if (P != 0) {
                if (!m_bLastToPlay && !m_bNoOneCanFollow)
                    return type(HEARTS_AI_LOWESTGUAR, HEARTS_AI_HIGHEST);
                return type(HEARTS_AI_JUSTOVER);
            }
            return m_bCanTakeCheaply ? type(HEARTS_AI_LOWEST, HEARTS_AI_SECONDLOWEST)
                                     : type(HEARTS_AI_JUSTOVER, HEARTS_AI_HIGHEST);
        }
        if (S == -1) {
            if (jackRule && high < JACK && P < 10 &&
                (m_bLastToPlay || (jackMaster && m_bCanTakeCheaply) ||
                 (m_bNoOneCanFollow && IsQueenSafe(seat, L))))
                return jack();
            if (P > 0) {
                if (L == SPADES && m_bLastToPlay && (m_nHasKingSpades || m_nHasAceSpades) && !Q &&
                    CountMyCardsInRange(SPADES, 2, JACK) <= 1 && P <= 12 && !queenPlayed)
                    return PlayFollowType(SPADES, HEARTS_AI_HIGHEST, HEARTS_AI_SECONDHIGHEST);
                return type(HEARTS_AI_JUSTUNDER);
            }
            if (P < 0 && GetMyHighestRank(L) > high &&
                (m_bLastToPlay || m_bNoOneCanFollow || queenPlayed || Q))
                return type(HEARTS_AI_HIGHEST, HEARTS_AI_SECONDHIGHEST);
            int t = HEARTS_AI_JUSTUNDER, f = -1;
            if (KeepCardCondition()) {
                t = HEARTS_AI_HIGHESTDIAMONDORJACK;
            } else if (m_bCanTakeCheaply) {
                if (m_bLastToPlay || m_bNoOneCanFollow) {
                    if (L == SPADES && high > QUEEN && Q) return queen();
                    if (!(Expert() && !m_bLastToPlay && m_bNoOneCanFollow && !Q && !queenPlayed)) {
                        t = HEARTS_AI_HIGHEST;
                        f = HEARTS_AI_SECONDHIGHEST;
                    }
                } else if (L == SPADES) {
                    if (high > QUEEN)
                        return PlayFollowType(SPADES, Q ? HEARTS_AI_QUEENSPADES : HEARTS_AI_JUSTUNDER, -1);
                    return PlayFollowType(SPADES, HEARTS_AI_HIGHESTUNDERQUEEN, HEARTS_AI_HIGHEST);
                } else if (!Expert() || queenPlayed || Q ||
                           (m_nLedBelow < 3 && (m_nLedBelow != 2 || m_nLedAbove < 2))) {
                    t = HEARTS_AI_HIGHEST;
                    f = HEARTS_AI_SECONDHIGHEST;
                }
            }
            return type(t, f);
        }
        // S is another seat.
        if (jackRule && high < JACK && (m_bLastToPlay || m_bNoOneCanFollow || jackMaster)) return jack();
        if (KeepCardCondition()) return type(HEARTS_AI_HIGHESTDIAMONDORJACK);
        const int winning = GetSeatWinningTable();
        if (!m_bSuspectHasPlayed) {
            if (P == 0) return type(HEARTS_AI_JUSTUNDER, HEARTS_AI_LOWEST);
            if (GetPointsPlayed() >= 24) return type(HEARTS_AI_HIGHEST);
            if (P < 13)
                return m_bCanBeBeaten ? type(HEARTS_AI_LOWESTGUAR, HEARTS_AI_HIGHEST)
                                      : type(HEARTS_AI_SECONDHIGHEST, HEARTS_AI_HIGHEST);
            return type(HEARTS_AI_JUSTUNDER);
        }
        if (P == 0)
            return S == winning ? type(HEARTS_AI_JUSTOVER, HEARTS_AI_JUSTUNDER)
                                : type(HEARTS_AI_JUSTUNDER, HEARTS_AI_JUSTOVER);
        if (P0 < 13)
            return S != winning || (GetPointsPlayed() < 14 && P > 12) ? type(HEARTS_AI_JUSTUNDER)
                                                                      : type(HEARTS_AI_JUSTOVER);
        if (GetPointsPlayed() + P0 == 26) return type(HEARTS_AI_JUSTOVER);
        return P > 12 ? type(HEARTS_AI_JUSTUNDER) : type(HEARTS_AI_JUSTOVER);
    }

    // Every card I hold of the led suit is above the table.
    if (S == seat) {
        if (!m_bLastToPlay && !m_bNoOneCanFollow && (!m_bCanTakeCheaply || P != 0))
            return type(HEARTS_AI_LOWESTGUAR, HEARTS_AI_HIGHEST);
        return type(HEARTS_AI_LOWEST, HEARTS_AI_SECONDLOWEST);
    }
    if (S == -1) {
        if (jackRule && P < 10 &&
            (m_bLastToPlay || (jackMaster && m_bCanTakeCheaply) ||
             (m_bNoOneCanFollow && IsQueenSafe(seat, L))))
            return jack();
        if (KeepCardCondition()) return type(HEARTS_AI_HIGHESTDIAMONDORJACK);
        if (P != 0 && !m_bLastToPlay && !m_bNoOneCanFollow && !m_bWillWinTrick &&
            (P >= 0 || (!Q && !queenPlayed)))
            return type(HEARTS_AI_LOWEST, HEARTS_AI_SECONDLOWEST);
        if (P == 0 && !m_bLastToPlay && !m_bNoOneCanFollow) {
            if (!m_bCanTakeCheaply) return type(HEARTS_AI_LOWEST, HEARTS_AI_SECONDLOWEST);
            if (L == SPADES) return PlayFollowType(SPADES, HEARTS_AI_HIGHESTUNDERQUEEN, HEARTS_AI_HIGHEST);
        }
        return type(HEARTS_AI_HIGHEST, HEARTS_AI_SECONDHIGHEST);
    }
    if (jackRule && (m_bLastToPlay || m_bNoOneCanFollow || jackMaster)) return jack();
    if (KeepCardCondition()) return type(HEARTS_AI_HIGHESTDIAMONDORJACK);
    if (m_bSuspectHasPlayed) {
        if (P != 0) {
            const int h = m_bLastToPlay || m_bNoOneCanFollow || P < 0 ? HEARTS_AI_HIGHEST : HEARTS_AI_LOWEST;
            return type(h, h + 1);
        }
        if (m_bCanTakeCheaply && L != SPADES) return type(HEARTS_AI_HIGHEST);
        return type(HEARTS_AI_LOWEST, HEARTS_AI_SECONDLOWEST);
    }
    if (P != 0 && m_bCanBeBeaten) {
        const int taken = State().GetPointsTaken(S, false);
        if (P0 < 13) {
            if (taken < 18)
                return P < 0 ? type(HEARTS_AI_HIGHEST, HEARTS_AI_SECONDHIGHEST)
                             : type(HEARTS_AI_LOWEST, HEARTS_AI_SECONDLOWEST);
            return type(HEARTS_AI_HIGHEST);
        }
        return taken < 10 ? type(HEARTS_AI_LOWEST) : type(HEARTS_AI_HIGHEST);
    }
    if (P == 0 && m_bCanBeBeaten) {
        if (L == SPADES) {
            if (queenPlayed) return PlayFollowType(SPADES, HEARTS_AI_HIGHEST, -1);
            if (Q) return type(HEARTS_AI_LOWESTGUAR, HEARTS_AI_HIGHEST);
            return type(HEARTS_AI_HIGHESTUNDERQUEEN, HEARTS_AI_LOWEST);
        }
        if (m_bCanTakeCheaply) return type(HEARTS_AI_SECONDHIGHEST);
        if (queenPlayed || Q) return type(HEARTS_AI_HIGHEST);
        return type(HEARTS_AI_LOWEST);
    }
    return type(HEARTS_AI_SECONDHIGHEST, HEARTS_AI_HIGHEST);
}

CardCode HeartsAI::ChooseDiscard(int seat) {
    const int S = GetMoonSuspect(seat);
    const int P = GetPointsOnTable(true);
    const bool Q = m_nHasQueenSpades;
    const bool anyHearts = CountMyCards(HEARTS) > 0;
    auto queen = [&]() {
        m_nLastPlayType = HEARTS_AI_QUEENSPADES;
        return MakeCard(QUEEN, SPADES);
    };

    if (S == seat && P == 0 && m_bHasOtherThanLoneQueen) {
        if (m_nDiscardSuit >= CLUBS && m_nDiscardSuit <= SPADES)
            return PlayFollowType(m_nDiscardSuit, HEARTS_AI_LOWEST, -1);
        return PlayFollowType(0, HEARTS_AI_LOWESTNONPOINTCARD, -1);
    }
    if (S == -1) {
        if (State().GetTrickNumber() == 1 && !State().GetPointsOnFirstTrick()) {
            int best = -1, bestCount = 0;
            for (int suit : {CLUBS, DIAMONDS, SPADES})
                if (m_aSuitCount[suit] > bestCount) {
                    best = suit;
                    bestCount = m_aSuitCount[suit];
                }
            if (best != -1) return PlayFollowType(best, HEARTS_AI_HIGHEST, HEARTS_AI_SECONDHIGHEST);
            return PlayFollowType(HEARTS, HEARTS_AI_HIGHEST, -1);
        }
        if (Q) return queen();
        if (m_bSpadesEndangered) return PlayFollowType(SPADES, HEARTS_AI_MOSTDANGEROUSSPADE, -1);
        const int alone = GetFirstSeatAlone();
        if (m_nHeartDuckValue != 0) {
            if (m_bMoonThreat && seat != alone && CountMyCards(HEARTS) > 2)
                return PlayFollowType(HEARTS, HEARTS_AI_SECONDHIGHEST, HEARTS_AI_HIGHESTHEART);
            return PlayFollowType(HEARTS, HEARTS_AI_HIGHESTHEART, -1);
        }
        if (m_nDiscardSuit == HEARTS && m_bMoonThreat && seat != alone) {
            if (CountOutAbove(HEARTS, GetMyHighestRank(HEARTS)) > 4)
                return PlayFollowType(HEARTS, HEARTS_AI_HIGHEST, -1);
            return PlayFollowType(HEARTS, HEARTS_AI_SECONDHIGHEST, HEARTS_AI_HIGHEST);
        }
        if (alone != -1 && alone != GetSeatWinningTable() && anyHearts)
            return PlayFollowType(HEARTS, HEARTS_AI_HIGHESTHEART, -1);
        return PlayFollowType(m_nDiscardSuit, HEARTS_AI_HIGHEST, -1);
    }
    if (!HasPlayed(S)) {
        if (!m_bSuspectCanBeStopped) {
            if (Q) return queen();
            if (anyHearts) return PlayFollowType(HEARTS, HEARTS_AI_HIGHESTHEART, -1);
        }
        return PlayFollowType(m_nLongestHeldSuit, HEARTS_AI_SECONDHIGHEST, -1);
    }
    if (S == GetSeatWinningTable()) {
        if (!QueenPlayed() && m_nLongestHeldSuit == SPADES && m_aSuitCount[SPADES] == 1 &&
            State().GetPointsTaken(S, false) == 13)
            return PlayFollowType(0, HEARTS_AI_LOWESTOFANYSUIT, -1);
        const int suit =
            m_nLongestHeldSuit == HEARTS && m_nSecondHeldSuit != -1 ? m_nSecondHeldSuit : m_nLongestHeldSuit;
        return PlayFollowType(suit, HEARTS_AI_SECONDHIGHEST, HEARTS_AI_HIGHEST);
    }
    if (m_bSpadesEndangered) return PlayFollowType(SPADES, HEARTS_AI_MOSTDANGEROUSSPADE, -1);
    if (anyHearts) return PlayFollowType(HEARTS, HEARTS_AI_HIGHESTHEART, -1);
    if (Q) return queen();
    return PlayFollowType(m_nPreferredSuit, HEARTS_AI_HIGHEST, -1);
}
