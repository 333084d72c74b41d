// The Tarot computer player's card: routing to the taker's and the defenders' routines, the
// excuse's moment, the card types the routines name, and the discards of a seat that can
// neither follow nor trump.
#include "Card/tarot/tarotai.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"

// Chooses the card a computer seat plays to a trick. ChooseCard prepares the seat and checks the
// final answer, while SelectCard records which cards are legal, considers the excuse, and hands
// over to the lead or follow routine of the seat's role. Those routines can express a choice as a
// card type, which PlayCardOfType turns into a held card of a suit. If the named card is not
// legal, SelectCard moves up to a higher trump or falls back to the first legal card. The choices
// rest on the hand, suit and trick state of the seat, so SetUp has to run before them.
#define TAROT_PLAY_ASSERT(text) Assert(text, "tarotai", __LINE__)

namespace tarot_aiplay {

// Rows by position 2 to 4, columns by trumps held: 4 or more, 3, 2, 1. -1 never.
constexpr int kExcuseVoidClass0[3][4] = {{-1, -1, 15, 25}, {-1, 10, 20, 30}, {15, 25, 35, 45}};
// Where the class 0 table has a limit, this one is 10 higher. In third position with two trumps
// the excuse is played up to 20 points for class 0 and up to 30 here.
constexpr int kExcuseVoidClass12[3][4] = {{-1, 5, 25, 35}, {10, 20, 30, 40}, {25, 35, 45, 55}};

}  // namespace tarot_aiplay

CardCode TarotAICore::ChooseCard(int seat, int skill) {
    SetUp(seat, skill);
    const CardCode card = SelectCard();
    int reason = 0;
    if (card == EMPTY_CARD || !HoldsCardCode(card) || !m_view->IsLegalPlay(card, &reason)) {
        TAROT_PLAY_ASSERT("false");
        return EMPTY_CARD;
    }
    return card;
}

CardCode TarotAICore::SelectCard() {
    CardCode legal = EMPTY_CARD;
    bool ok[TAROT_HAND_SLOTS];
    int reasons[TAROT_HAND_SLOTS];
    const int legalCount = m_view->GetLegalPlays(ok, reasons);
    // Stores each answer by card index, so that later lookups do not depend on hand slots. The
    // first legal card is remembered as the fallback.
    for (int i = 0; i < TAROT_HAND_SLOTS && m_pHand[i] != EMPTY_CARD; i++) {
        const int index = TarotState::GetCardIndex(m_pHand[i]);
        if (index >= 0) {
            m_abLegal[index] = ok[i];
            m_anLegalReason[index] = static_cast<int8_t>(reasons[i]);
        }
        if (ok[i] && legal == EMPTY_CARD) legal = m_pHand[i];
    }
    // The hand's answers stand for the rest of the decision.
    m_bLegalKnown = true;
    if (legalCount == 1) return legal;
    if (HoldsCardCode(m_nExcuse) && ShouldPlayExcuse()) return m_nExcuse;
    const bool leading = m_nLeader == m_nMe;
    const bool taker = m_nRole == TAROT_ROLE_TAKER;
    CardCode card = EMPTY_CARD;
    const CardCode led = m_view->GetPlayerCardPlayed(m_nLeader);
    // A led excuse sets no suit, so the second player in effect leads. A defender leads normally
    // after a partner's excuse, and a beginner does so after the taker's too; other defenders have
    // a separate answer to the taker's excuse.
    if (!leading && GetPositionInTrick() == 2 && led == m_nExcuse) {
        if (taker)
            card = TakerLead();
        else if (m_view->GetRole(m_nLeader) == TAROT_ROLE_DEFENSE || IsBeginner())
            card = DefenderLead();
        else
            card = DefenderAnswerTakerExcuse();
    } else if (taker) {
        card = leading ? TakerLead() : TakerFollow();
    } else {
        card = leading ? DefenderLead() : DefenderFollow();
    }
    int reason = 0;
    if (HoldsCardCode(card)) {
        if (IsLegal(card, &reason)) return card;
        // The routine named a trump that is too low. Climbing one rank at a time finds the
        // cheapest held trump that the rules accept.
        if (reason == TAROT_REASON_MUSTOVERTRUMP) {
            if (GetSuit(card) != TAROT_TRUMPS) TAROT_PLAY_ASSERT("GetSuit(card) == TAROT_TRUMPS");
            for (int rank = GetRank(card) + 1; rank <= 21; rank++) {
                const CardCode higher = MakeCard(rank, TAROT_TRUMPS);
                if (HoldsCardCode(higher) && IsLegal(higher, &reason)) return higher;
            }
        }
    }
    // The legality guard: a routine named no card the rules accept.
    TAROT_PLAY_ASSERT("false");
    m_nFallbacks++;
    char text[CARD_TEXT_SIZE] = {};
    if (card != EMPTY_CARD) GetCardText(text, GetRank(card), GetSuit(card), true);
    DebugLog("TAROT AI FALLBACK: seat %d, trick %d, card %s\n", m_nMe, m_view->GetTrickNumber(), text);
    return legal;
}

// Outside trick TAROT_NUM_TRICKS - 1 only a taker who is not leading gets past this method with a
// yes. Defenders can still throw the excuse through ChooseDefenderDiscard.
bool TarotAICore::ShouldPlayExcuse() {
    if (!HoldsCardCode(m_nExcuse)) return false;
    const bool leading = m_nLeader == m_nMe;
    if (m_view->GetTrickNumber() == TAROT_NUM_TRICKS - 1) {
        // A side that has not won TAROT_NUM_TRICKS - 2 tricks plays the excuse now. A side that
        // has won that many keeps it back if its other card can take this trick: when leading,
        // that card must be the highest live one of its suit.
        if (m_view->CountTricksWonByRole(m_nRole) < TAROT_NUM_TRICKS - 2) return true;
        CardCode other = EMPTY_CARD;
        for (int i = 0; i < TAROT_HAND_SLOTS && m_pHand[i] != EMPTY_CARD; i++)
            if (m_pHand[i] != m_nExcuse) other = m_pHand[i];
        if (other == EMPTY_CARD) return true;
        if (!leading) return !WouldWinTrick(other);
        return GetNthHighestLiveCard(1, GetSuit(other)) != other;
    }
    if (leading) return false;
    if (m_nRole == TAROT_ROLE_TAKER) return TakerShouldPlayExcuse();
    return false;
}

// Weighs the points in the trick against limits that mostly grow with the seat's position. The
// tests run from trumps led, through opponents out of trumps and a void in the led suit, to a lone
// high card, and the first that applies decides. Class is taken from the starting hand, not from
// the trumps left now.
bool TarotAICore::TakerShouldPlayExcuse() {
    using namespace tarot_aiplay;
    const int p = GetPositionInTrick();
    const int points = GetTrickPoints();
    const bool canWin = CanWinTrick();
    if (m_nTrumps == 0 && !canWin) return true;
    if (m_nLedSuit == TAROT_TRUMPS) {
        if (!canWin) return true;
        // With the petit on the table and a winning card in hand, the taker goes for the trick
        // instead of the excuse.
        if (m_bPetitOnTable) return false;
        if (!HoldsCardCode(m_nPetit)) {
            const CardCode lead = ChooseTrumpLead();
            if (lead != EMPTY_CARD && WouldWinTrick(lead)) return false;
        }
        // For a strong starting hand the limit is 35 points in second position, 40 in third and 45
        // in fourth.
        if (GetTrumpClass(m_aStartHand, TAROT_HAND_SLOTS) != 0 && points <= 25 + 5 * p) return true;
        if (GetTrumpClass(m_aStartHand, TAROT_HAND_SLOTS) != 0) return false;
        const CardCode cheapest = PlayCardOfType(PLAY_CHEAPEST_WINNER, 0, TAROT_TRUMPS);
        const CardCode third = GetNthHighestLiveCard(3, TAROT_TRUMPS);
        // Saves a high trump: the cheapest winner must be at least as high as the third highest
        // live trump. In third position the limit is then 20 points, or 30 with three trumps or
        // fewer.
        if (cheapest != EMPTY_CARD && third != EMPTY_CARD && GetRank(cheapest) >= GetRank(third) &&
            (points <= 5 + 5 * p || (m_nTrumps <= 3 && points <= 15 + 5 * p)))
            return true;
        return m_nTrumps <= 2 && p != 2 && points <= 25 + 5 * p;
    }
    if (m_nLedSuit < CLUBS || m_nLedSuit > SPADES) return false;
    if (m_anVoidOthers[TAROT_TRUMPS] == 3) {
        if (!canWin && CountMasters(m_nLedSuit) == m_anSuitCount[m_nLedSuit]) return true;
        // With two trumps the limit is 25 in fourth position and 25 - 10 = 15 in second, where two
        // players are still to come.
        const int t = m_nTrumps <= 1 ? 35 : m_nTrumps == 2 ? 25 : 15;
        if (points <= t - 5 * (4 - p)) return true;
    }
    if (m_anSuitCount[m_nLedSuit] == 0) {
        // Cheap tricks only: up to 5 points in second position, 10 in third and 15 in fourth.
        if (points <= 5 * p - 5) {
            if (m_nTrumps + m_anSuitCount[TAROT_EXCUSE] == CountPackedCards(m_pHand, TAROT_HAND_SLOTS))
                return true;
            // Stays true for the last player, because the next seat is then the leader and the
            // loop has nothing to check.
            bool allVoid = true;
            for (int s = TarotState::GetNextSeat(m_nMe); s != m_nLeader; s = TarotState::GetNextSeat(s)) {
                if (SeatHasPlayed(s)) TAROT_PLAY_ASSERT("tarotState->GetPlayerCardPlayed(p) == EMPTY_CARD");
                if (!IsVoid(s, m_nLedSuit)) allVoid = false;
            }
            if (allVoid) return true;
        }
        if (p < 2 || p > 4) return false;
        const int column = m_nTrumps >= 4 ? 0 : m_nTrumps == 3 ? 1 : m_nTrumps == 2 ? 2 : 3;
        int limit = -1;
        if (GetTrumpClass(m_aStartHand, TAROT_HAND_SLOTS) == 0)
            limit = kExcuseVoidClass0[p - 2][column];
        else if (GetTrumpClass(m_aStartHand, TAROT_HAND_SLOTS) != 0)
            limit = kExcuseVoidClass12[p - 2][column];
        return limit >= 0 && points <= limit;
    }
    if (GetTrumpClass(m_aStartHand, TAROT_HAND_SLOTS) == 0 &&
        GetTrumpClass(m_aStartHand, TAROT_HAND_SLOTS) == 0 && m_anSuitCount[m_nLedSuit] == 1) {
        const CardCode only = GetMyHighestCardOfSuit(m_nLedSuit);
        // The lone card is the top live one of its suit yet would lose this trick, so the excuse
        // rescues a cavalier, dame or roi. With two known cards of the suit, the bid must be no
        // higher than garde.
        if (GetNthHighestLiveCard(1, m_nLedSuit) == only && !WouldWinTrick(only) && GetRank(only) >= 12) {
            const int known = GetKnownCountOfSuit(m_nLedSuit);
            return known < 2 || (known == 2 && m_view->GetTakerBid() <= TAROT_BID_GARDE);
        }
    }
    return false;
}

// The seat's lowest card of the suit: the petit stays back while other trumps remain.
CardCode TarotAICore::PlayLowest(int suit) const {
    return GetMyLowestCardOfSuit(suit);
}

CardCode TarotAICore::Lowered(CardCode card) const {
    return card == EMPTY_CARD ? card : GetSequenceBottom(card);
}

// Turns a card type into a card the seat holds. n counts live cards of the suit from the top and
// must be 1 to 21 for the types that use it. When the wanted card is missing, the lowest card of
// the suit is the answer, so a caller that needs a winner has to test for it.
CardCode TarotAICore::PlayCardOfType(int type, int n, int suit) {
    const auto nth = [&]() -> CardCode {
        const CardCode card = n > 0 && n <= 21 ? GetNthHighestLiveCard(n, suit) : EMPTY_CARD;
        if (card == EMPTY_CARD) TAROT_PLAY_ASSERT("false");
        return card;
    };
    const auto highSpot = [&]() -> CardCode {
        for (int rank = 10; rank >= 1; rank--)
            if (HoldsCard(rank, suit)) return Lowered(MakeCard(rank, suit));
        return PlayLowest(suit);
    };
    const auto belowNth = [&](CardCode limit) -> CardCode {
        for (int rank = GetRank(limit) - 1; rank >= 1; rank--)
            if (HoldsCard(rank, suit)) return Lowered(MakeCard(rank, suit));
        return PlayLowest(suit);
    };
    CardCode card = EMPTY_CARD;
    switch (type) {
        case PLAY_LOWEST:
            card = PlayLowest(suit);
            break;
        case PLAY_HIGHEST:
            card = GetMyHighestCardOfSuit(suit);
            break;
        case PLAY_NTH_LIVE:
            card = nth();
            break;
        case PLAY_HIGH_SPOT:
            card = highSpot();
            break;
        case PLAY_SPOT_WINNER: {
            CardCode spot = EMPTY_CARD;
            for (int rank = 10; rank >= 1 && spot == EMPTY_CARD; rank--)
                if (HoldsCard(rank, suit)) spot = Lowered(MakeCard(rank, suit));
            if (spot == EMPTY_CARD || !WouldWinTrick(spot)) return PlayLowest(suit);
            // The spot is played only if the next live card under it would also outrank the suit's
            // cards on the table. If the spot is the 9, below is the 7 and the 8 lies on the
            // table, the lowest card is played.
            const CardCode below = GetLivePosition(spot) < 21
                                       ? GetNthHighestLiveCard(GetLivePosition(spot) + 1, suit)
                                       : EMPTY_CARD;
            for (int s = 0; s < TAROT_NUM_PLAYERS && below != EMPTY_CARD; s++) {
                const CardCode table = m_view->GetPlayerCardPlayed(s);
                if (table != EMPTY_CARD && GetSuit(table) == suit && GetRank(table) > GetRank(below))
                    return PlayLowest(suit);
            }
            card = spot;
            break;
        }
        case PLAY_BELOW_NTH: {
            const CardCode limit = nth();
            card = limit == EMPTY_CARD ? PlayLowest(suit) : belowNth(limit);
            break;
        }
        case PLAY_NTH_IF_SPOT: {
            const CardCode limit = nth();
            if (limit == EMPTY_CARD) return PlayLowest(suit);
            card = GetRank(limit) <= 10 ? limit : belowNth(limit);
            break;
        }
        case PLAY_BELOW_NTH_OR_HIGH_SPOT: {
            const CardCode limit = nth();
            if (limit == EMPTY_CARD) return PlayLowest(suit);
            // For a limit of dame, belowNth could offer the cavalier or valet; highSpot starts at
            // the 10 and holds both back.
            card = GetRank(limit) >= 12 ? highSpot() : belowNth(limit);
            break;
        }
        case PLAY_NTH_OR_HIGH_SPOT: {
            const CardCode limit = nth();
            if (limit == EMPTY_CARD) return PlayLowest(suit);
            card = GetRank(limit) <= 10 || suit == TAROT_TRUMPS ? limit : highSpot();
            break;
        }
        case PLAY_SEQUENCE_BOTTOM: {
            const CardCode limit = nth();
            card = limit == EMPTY_CARD ? PlayLowest(suit) : Lowered(limit);
            break;
        }
        case PLAY_CHEAPEST_WINNER:
            // Trumps are searched from 2, so the petit is not offered as a winner here, though
            // PlayLowest can still return it when nothing wins.
            for (int rank = suit == TAROT_TRUMPS ? 2 : 1; rank <= TopRank(suit); rank++) {
                const CardCode candidate = MakeCard(rank, suit);
                if (HoldsCardCode(candidate) && WouldWinTrick(candidate)) return candidate;
            }
            return PlayLowest(suit);
        case PLAY_LOW_SPOT:
            // Picks the lowest held card from 6 to 10, and only in a suit that
            // ScoreGuardedSuitLead accepts; otherwise the lowest card goes.
            if (suit >= CLUBS && suit <= SPADES && ScoreGuardedSuitLead(suit) != kFloor) {
                for (int rank = 6; rank <= 10; rank++)
                    if (HoldsCard(rank, suit)) return MakeCard(rank, suit);
            }
            return PlayLowest(suit);
        default:
            TAROT_PLAY_ASSERT("false");
            return PlayLowest(suit);
    }
    // A live card the seat does not hold is no choice: its lowest card instead.
    if (!HoldsCardCode(card)) return PlayLowest(suit);
    return card;
}

// The suit with the lowest score gives up its lowest card; without plain cards the lowest trump
// goes. The weights act as ranked criteria: an honour as lowest card costs most, then others
// possibly holding the suit, then high live cards in hand.
CardCode TarotAICore::ChooseTakerDiscard() {
    bool plain = false;
    for (int suit = CLUBS; suit <= SPADES; suit++)
        if (m_anSuitCount[suit] > 0) plain = true;
    if (!plain) return PlayCardOfType(PLAY_LOWEST, 0, TAROT_TRUMPS);
    int best = -1;
    int bestScore = 0;
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        if (m_anSuitCount[suit] == 0) continue;
        const int low = GetRank(GetMyNthLowestCardOfSuit(1, suit));
        // A valet as lowest card costs 1 << 22 and a roi 1 << 25. Even the valet outweighs the 1
        // << 21 for others holding the suit plus all the live card bits, so a suit with a low card
        // to throw is preferred.
        int score = low >= 11 ? 1 << (low + 11) : low;
        bool othersHold = false;
        for (int s = 0; s < TAROT_NUM_PLAYERS; s++)
            if (s != m_nMe && !IsVoid(s, suit)) othersHold = true;
        if (othersHold) score += 1 << 21;
        for (int i = 1; i <= 13; i++)
            if (HoldsNthHighestLive(i, suit)) score += 1 << (20 - i);
        score += suit;
        // Low rank and suit number can add up to the same total, as 3 + 2 and 4 + 1 do; the strict
        // comparison then keeps the earlier suit.
        if (best == -1 || score < bestScore) {
            best = suit;
            bestScore = score;
        }
    }
    return PlayCardOfType(PLAY_LOWEST, 0, best);
}

// Gives up the excuse first if it is held. Otherwise three stages score the suits, highest
// winning, and a later stage runs only when the earlier one found no suit.
CardCode TarotAICore::ChooseDefenderDiscard() {
    if (HoldsCardCode(m_nExcuse)) return m_nExcuse;
    const auto weight = [](int rank) { return rank == 11 ? 45 : rank == 12 ? 35 : rank == 13 ? 25 : 15; };
    int scores[5];
    const auto reset = [&] {
        for (int& score : scores) score = kFloor;
    };
    // Stage 1: suits the taker's play shows void in, with a low card to throw.
    reset();
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        if (m_anSuitCount[suit] == 0 || !IsKnownVoid(m_nTaker, suit)) continue;
        if (GetRank(GetMyNthLowestCardOfSuit(1, suit)) > 10) continue;
        // A suit without honours gets 1 << 29, above the 120 << 22 of all four honours. Otherwise
        // the weights decide: a lone valet (45) beats dame and roi (40) but loses to cavalier and
        // roi (50). Equal weights go to the longer suit.
        int score = CountMyCardsInRange(suit, 11, 14) == 0 ? 1 << 29 : 0;
        for (int rank = 11; rank <= 14; rank++)
            if (HoldsCard(rank, suit)) score += weight(rank) << 22;
        scores[suit] = score + (m_anSuitCount[suit] << 18) + suit;
    }
    int best = PickUniqueMaximum(scores, CLUBS, SPADES, kFloor);
    if (best != -1) return PlayCardOfType(PLAY_LOWEST, 0, best);
    reset();
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        if (m_anSuitCount[suit] == 0 || GetRank(GetMyNthLowestCardOfSuit(1, suit)) > 10) continue;
        // The same ranking for any suit with a low card, except that equal weights now favour the
        // shorter suit: two cards add 128 * 13, five only 128 * 10.
        int score = CountMyCardsInRange(suit, 11, 14) == 0 ? 1 << 18 : 0;
        for (int rank = 11; rank <= 14; rank++)
            if (HoldsCard(rank, suit)) score += weight(rank) << 11;
        scores[suit] = score + 128 * (15 - m_anSuitCount[suit]) + suit;
    }
    best = PickUniqueMaximum(scores, CLUBS, SPADES, kFloor);
    if (best != -1) return PlayCardOfType(PLAY_LOWEST, 0, best);
    reset();
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        if (m_anSuitCount[suit] == 0) continue;
        const bool takerVoid = m_nTaker != -1 && IsVoid(m_nTaker, suit);
        int score = 0;
        // Here the held suits have nothing below a valet. A lone valet adds 1 << 19, more than
        // cavalier, dame and roi together. The taker's long suit, once led more than once, misses
        // these large terms and so ranks behind the other suits.
        if (!IsTakersLongSuit(suit) || CountTricksLedInSuit(suit) <= 1) {
            for (int rank = 11; rank <= 14; rank++)
                if (HoldsCard(rank, suit)) score += 1 << (30 - rank);
            if (takerVoid) score += 32768;
        }
        for (int rank = 11; rank <= 14; rank++)
            if (HoldsCard(rank, suit)) score += 1 << (25 - rank);
        if (takerVoid) score += 1024;
        scores[suit] = score + 32 * (15 - m_anSuitCount[suit]) + suit;
    }
    best = PickUniqueMaximum(scores, CLUBS, SPADES, kFloor);
    if (best != -1) return PlayCardOfType(PLAY_LOWEST, 0, best);
    // Reached only when no plain suit has a card, since every held suit gets a score above.
    TAROT_PLAY_ASSERT("false");
    return PlayCardOfType(PLAY_LOWEST, 0, TAROT_TRUMPS);
}

#undef TAROT_PLAY_ASSERT
