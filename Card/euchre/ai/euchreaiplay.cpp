/*
 * Picks the card to play to a trick. ChoosePlay sets up the view and position flags, has
 * BuildKnowledge work out which cards are unplayed and how many of each suit are unseen, then goes
 * to the lead or the follow rules. Those rules are ordered lists where the first match wins, so
 * moving a test changes the play. Small search helpers return 0 for no card, which lets the rules
 * fall through to the next idea. Whatever is chosen passes through Legal before it leaves.
 */
#include "Card/euchre/ai/euchreai.h"
#include "kivlib/platform/debuglog.h"

namespace euchreai_play {

// The ranks a suit's unplayed list is drawn from, highest first, 0-ended.
constexpr int kTrumpRanks[] = {EUCHRE_RIGHT_RANK, EUCHRE_LEFT_RANK, 14, 13, 12, 10, 9, 0};
// No jack is listed, because the jack of this suit is the left bower and stands in the trump list.
constexpr int kNextSuitRanks[] = {14, 13, 12, 10, 9, 0};
constexpr int kOtherRanks[] = {14, 13, 12, 11, 10, 9, 0};

}  // namespace euchreai_play

// Turns a list rank back into a real card: the two bower ranks become jacks, the left one from the
// suit of the same colour.
uint8_t EuchreAI::EntryCard(int suit, int rank) const {
    if (suit == m_nTrump) {
        if (rank == EUCHRE_RIGHT_RANK) return EuchrePack(EUCHRE_JACK, m_nTrump);
        if (rank == EUCHRE_LEFT_RANK) return EuchrePack(EUCHRE_JACK, m_nNextSuit);
    }
    return EuchrePack(rank, suit);
}

// Joins the voids in the view with those this seat worked out for itself. Deductions are stored
// per observing seat because they rest on that seat's own hand and must not help another.
bool EuchreAI::IsVoid(int player, int suit) const {
    return m_v->voids[player][suit] || m_abDeducedVoid[m_v->seat][player][suit];
}

void EuchreAI::MarkVoid(int player, int suit) {
    m_abDeducedVoid[m_v->seat][player][suit] = true;
}

int EuchreAI::CountInSuit(int suit) const {
    return suit >= 0 && suit < 4 ? m_anSuitCount[suit] : 0;
}

// Needs the masks and counts from Begin. The unplayed lists run highest first and still include
// this seat's own cards, so entry 0 is the best card left in a suit. The unseen counts leave out
// the own hand and every card whose place is known.
void EuchreAI::BuildKnowledge() {
    using namespace euchreai_play;
    for (int suit = 0; suit < 4; ++suit) {
        const int* ranks = suit == m_nTrump      ? kTrumpRanks
                           : suit == m_nNextSuit ? kNextSuitRanks
                                                 : kOtherRanks;
        int n = 0;
        for (; *ranks; ++ranks)
            if (!IsPlayed(EntryCard(suit, *ranks))) m_anUnplayed[suit][n++] = *ranks;
        // Zeros fill the rest of the row, and the list walks stop on them.
        for (; n < 8; ++n) m_anUnplayed[suit][n] = 0;
    }
    const bool dealer = m_v->seat == m_v->dealer;
    // The cards of each suit in the finished tricks and on the table, in one pass.
    int shown[4] = {};
    const auto show = [&](uint8_t card) {
        const int suit = Effective(card);
        if (suit >= 0 && suit < 4) ++shown[suit];
    };
    for (int i = 0; i < m_v->playedCount; ++i) show(m_v->played[i]);
    for (int i = 0; i < m_v->trickCount; ++i) show(m_v->trick[i]);
    for (int suit = 0; suit < 4; ++suit) {
        int total = CountInSuit(suit) + shown[suit];
        const bool upOfSuit = Effective(m_v->upCard) == suit;
        // A card turned down in the first round is out of play, so it is not unseen.
        if (!FirstRound() && upOfSuit) ++total;
        if (FirstRound() && dealer && m_v->ownDiscard && Effective(m_v->ownDiscard) == suit) ++total;
        // The partner is known to hold the up card, so no opponent does. Holding three trumps with
        // three more shown, this makes 7 of 7, and both opponents are marked void although the
        // partner still has one.
        if (FirstRound() && !dealer && upOfSuit && m_v->dealer == Partner() && UpCardUnplayed()) ++total;
        const int whole = suit == m_nTrump ? 7 : suit == m_nNextSuit ? 5 : 6;
        m_anUnseen[suit] = whole - total;
        if (total >= whole) {
            MarkVoid(LeftOpponent(), suit);
            MarkVoid(RightOpponent(), suit);
        }
    }
    m_nUnseenTrumps = m_anUnseen[m_nTrump];
}

// Index 0 is the highest unplayed card of the suit, 1 the next; gives 0 if another seat has it or
// it is otherwise not in this hand.
uint8_t EuchreAI::HeldAt(int k, int suit) const {
    const int rank = m_anUnplayed[suit][k];
    if (k >= 8 || rank == 0) return 0;
    const uint8_t card = EntryCard(suit, rank);
    return Holds(card) ? card : 0;
}

// Compares by Rank rather than printed rank, so bowers sort above the ace. Passing 0 as the
// exception leaves nothing out.
uint8_t EuchreAI::GetHighestOfSuit(int suit, uint8_t except) const {
    uint8_t best = 0;
    for (int i = 0; i < m_v->handSize; ++i) {
        const uint8_t card = m_v->hand[i];
        if (card == except || Effective(card) != suit) continue;
        if (!best || Rank(card) > Rank(best)) best = card;
    }
    return best;
}

uint8_t EuchreAI::GetLowestOfSuit(int suit) const {
    uint8_t best = 0;
    for (int i = 0; i < m_v->handSize; ++i) {
        const uint8_t card = m_v->hand[i];
        if (Effective(card) != suit) continue;
        if (!best || Rank(card) < Rank(best)) best = card;
    }
    return best;
}

uint8_t EuchreAI::GetHighestSideCard() {
    uint8_t best = 0;
    for (int i = 0; i < m_v->handSize; ++i) {
        const uint8_t card = m_v->hand[i];
        if (Effective(card) == m_nTrump) continue;
        if (!best || EuchrePackedRank(card) > EuchrePackedRank(best) ||
            (EuchrePackedRank(card) == EuchrePackedRank(best) && Flip()))
            best = card;
    }
    return best;
}

// With bossOnly the first lone card that tops its suit is returned in suit order, without a coin
// flip; otherwise the highest lone side card wins.
uint8_t EuchreAI::GetSideSingleton(bool bossOnly) {
    uint8_t best = 0;
    for (int suit = 0; suit < 4; ++suit) {
        if (suit == m_nTrump || CountInSuit(suit) != 1) continue;
        const uint8_t card = GetHighestOfSuit(suit);
        if (bossOnly) {
            if (Rank(card) == m_anUnplayed[suit][0]) return card;
            continue;
        }
        if (!best || EuchrePackedRank(card) > EuchrePackedRank(best) ||
            (EuchrePackedRank(card) == EuchrePackedRank(best) && Flip()))
            best = card;
    }
    return best;
}

// The list runs downwards, so the last held card still above the rank is the cheapest. With 14, 13
// and 10 unplayed and 14 and 13 in hand, beating a 10 returns the 13.
uint8_t EuchreAI::GetCheapestWinner(int suit, int rank) const {
    uint8_t cheapest = 0;
    for (int k = 0; k < 8 && m_anUnplayed[suit][k] > rank; ++k)
        if (const uint8_t card = HeldAt(k, suit)) cheapest = card;
    return cheapest;
}

// Cards in this seat's own hand are counted too. Cards already on the table are not, since Begin
// marks them as played.
int EuchreAI::CountHigherUnplayed(uint8_t card) const {
    const int suit = Effective(card);
    int count = 0;
    for (int k = 0; k < 8 && m_anUnplayed[suit][k] != 0; ++k)
        if (m_anUnplayed[suit][k] > Rank(card)) ++count;
    return count;
}

uint8_t EuchreAI::GetBossCard(uint8_t except) {
    uint8_t found = 0;
    for (int suit = 0; suit < 4; ++suit) {
        const uint8_t card = GetHighestOfSuit(suit, except);
        if (!card || EuchrePackedRank(card) != m_anUnplayed[suit][0]) continue;
        if (!found || Flip()) found = card;
    }
    return found;
}

// Among unled suits where this hand has the top card, prefers the one with most unseen cards, as
// opponents are likelier to have to follow than to trump. Suits are tried from 3 down, so a tie
// keeps the higher number.
uint8_t EuchreAI::GetBossSideLead() const {
    uint8_t found = 0;
    int mostUnseen = -1;
    for (int suit = 3; suit >= 0; --suit) {
        if (suit == m_nTrump || SuitLed(suit)) continue;
        const uint8_t card = GetHighestOfSuit(suit);
        if (!card || Rank(card) != m_anUnplayed[suit][0]) continue;
        if (m_anUnseen[suit] > mostUnseen) {
            mostUnseen = m_anUnseen[suit];
            found = card;
        }
    }
    return found;
}

// Mode 0 looks for the side suit with most unseen cards, other modes for the fewest. The suit is
// fixed before the hand is checked, so the result is 0 unless this seat holds that suit's
// second-highest unplayed card.
uint8_t EuchreAI::GetSecondBestLead(int mode) {
    int best = mode == 0 ? 0 : 9;
    int chosen = -1;
    for (int suit = 0; suit < 4; ++suit) {
        if (suit == m_nTrump) continue;
        const int unseen = m_anUnseen[suit];
        if (mode == 0 ? unseen > best : unseen < best) {
            chosen = suit;
            best = unseen;
        } else if (unseen == best && Flip()) {
            chosen = suit;
        }
    }
    return chosen >= 0 ? HeldAt(1, chosen) : 0;
}

uint8_t EuchreAI::GetLedSuitHighCard() {
    uint8_t best = 0;
    for (int suit = 0; suit < 4; ++suit) {
        if (suit == m_nTrump || !SuitLed(suit)) continue;
        const uint8_t card = GetHighestOfSuit(suit);
        if (!card) continue;
        if (!best || EuchrePackedRank(card) > EuchrePackedRank(best) ||
            (EuchrePackedRank(card) == EuchrePackedRank(best) && Flip()))
            best = card;
    }
    return best;
}

// Does not skip trump. It relies on being reached only from a hand without trumps, as
// ChooseLeadWithoutTrump arranges.
uint8_t EuchreAI::GetUnledSuitLead() {
    uint8_t found = 0;
    for (int suit = 0; suit < 4; ++suit) {
        if (SuitLed(suit)) continue;
        const uint8_t card = GetHighestOfSuit(suit);
        if (card && (!found || Flip())) found = card;
    }
    return found;
}

uint8_t EuchreAI::GetPartnerSuitLead() {
    uint8_t best = 0;
    for (int suit = 0; suit < 4; ++suit) {
        if (suit == m_nTrump || m_v->suitLeader[suit] != Partner()) continue;
        const uint8_t card = GetHighestOfSuit(suit);
        if (!card) continue;
        if (!best || EuchrePackedRank(card) > EuchrePackedRank(best) ||
            (EuchrePackedRank(card) == EuchrePackedRank(best) && Flip()))
            best = card;
    }
    return best;
}

// Assumes the hand can follow suit. If a side lead has been trumped, no card of the led suit can
// win.
bool EuchreAI::CanBeatWinner() const {
    if (m_bTrumpLed) return Rank(GetHighestOfSuit(m_nTrump)) > Rank(m_pWinningCard);
    if (Effective(m_pWinningCard) == m_nTrump) return false;
    return EuchrePackedRank(GetHighestOfSuit(m_nLeadSuit)) > EuchrePackedRank(m_pWinningCard);
}

// If the lowest trump has as many unplayed trumps above it as there are others in hand, nobody
// else holds a higher one. Both bowers and the ace give 3 = 1 + 2; right bower and ace with the
// left still out give 2 against 3.
bool EuchreAI::AreTrumpsAllTop() const {
    const uint8_t lowest = GetLowestOfSuit(m_nTrump);
    return lowest && m_nTrumpCount == 1 + CountHigherUnplayed(lowest);
}

// The cheapest winner has no own card between it and the current winner, so a gap above 1 means
// another seat may hold a card in between. Over a ten with ace, king and queen unplayed, a king
// gives 3 - 1 = 2 and is worth it; a queen gives 3 - 2 = 1 and is not.
bool EuchreAI::IsOvertakeWorthwhile() const {
    const uint8_t winner = GetCheapestWinner(Effective(m_pWinningCard), Rank(m_pWinningCard));
    return winner && CountHigherUnplayed(m_pWinningCard) - CountHigherUnplayed(winner) > 1;
}

bool EuchreAI::IsWinnerSafe(uint8_t card) const {
    const bool trumpCard = Effective(card) == m_nTrump;
    const int faceSuit = EuchrePackedSuit(card);
    int rank = EuchrePackedRank(card) + 1;
    if (trumpCard && rank == EUCHRE_JACK) rank = 12;
    const int top = trumpCard ? EUCHRE_RIGHT_RANK : EUCHRE_ACE;
    // For trumps the step from 10 goes straight to 12, because the jack has its own rank above the
    // ace.
    for (; rank <= top; rank = trumpCard && rank == 10 ? 12 : rank + 1) {
        uint8_t above = EuchrePack(rank, faceSuit);
        if (rank == EUCHRE_LEFT_RANK) above = EuchrePack(EUCHRE_JACK, EuchreNextSuit(faceSuit));
        if (rank == EUCHRE_RIGHT_RANK) above = EuchrePack(EUCHRE_JACK, faceSuit);
        if (IsPlayed(above)) continue;
        if (Holds(above) || !FirstRound() || !UpCardUnplayed()) continue;
        if (above != m_v->upCard) return false;
        // The dealer holds the up card: safe once he has played to this trick.
        bool dealerPlayed = false;
        for (int i = 0; i < m_v->trickCount && i < EUCHRE_NUM_PLAYERS; ++i)
            dealerPlayed = dealerPlayed || m_v->firstSeats[i] == m_v->dealer;
        if (!dealerPlayed) return false;
    }
    return true;
}

// Meant for a king or ace turned up, as its caller checks. At most three trumps then rank above
// it, both bowers and perhaps the ace, so looking at the first three entries is enough to count
// those held here.
bool EuchreAI::OthersHoldTrumpAboveUpCard() const {
    const int upRank = EuchrePackedRank(m_v->upCard);
    int above = 0;
    for (int k = 0; k < 8 && m_anUnplayed[m_nTrump][k] != 0; ++k)
        if (m_anUnplayed[m_nTrump][k] > upRank) ++above;
    int held = 0;
    for (int k = 0; k < 3; ++k) {
        const uint8_t card = HeldAt(k, m_nTrump);
        if (card &&
            (EuchrePackedRank(card) == EUCHRE_JACK || (EuchrePackedRank(card) == EUCHRE_ACE && upRank == 13)))
            ++held;
    }
    return above != held;
}

// Last gate before a card is played. A card that is not held, including 0, or that fails to follow
// suit is replaced by the first playable one, and the fallback counter goes up. An empty hand
// gives 0.
uint8_t EuchreAI::Legal(uint8_t card) {
    // The follow-suit rule, as the trick applies it.
    const bool held = Holds(card);
    const bool follows =
        m_v->ledSuit < 0 || Effective(card) == m_v->ledSuit || CountInSuit(m_v->ledSuit) == 0;
    if (held && follows) return card;
    ++m_nFallbacks;
    for (int i = 0; i < m_v->handSize; ++i)
        if (m_v->ledSuit < 0 || CountInSuit(m_v->ledSuit) == 0 || Effective(m_v->hand[i]) == m_v->ledSuit)
            return m_v->hand[i];
    return m_v->handSize > 0 ? m_v->hand[0] : 0;
}

// The order matters: BuildKnowledge reads what Begin fills, and both choosers read the position
// flags, trump count and lists set here.
uint8_t EuchreAI::ChoosePlay(const EuchreSeatView& view) {
    Begin(view);
    m_bSecondToPlay = view.trickCount == 1;
    m_bThirdToPlay = view.trickCount == 2;
    m_bFourthToPlay = view.trickCount == 3;
    m_nTrumpCount = CountInSuit(m_nTrump);
    BuildKnowledge();
    const uint8_t card = view.trickCount == 0 ? ChooseLead() : ChooseFollow();
    return Legal(card);
}

// Splits by who made trump: this seat, the partner or the opponents. Here u is the count of unseen
// trumps and f the number of opponents known to be out of them, so limits such as 3 - f tighten as
// opponents run dry.
uint8_t EuchreAI::ChooseLead() {
    const int n = m_v->handSize;
    const int t = m_nTrumpCount;
    const int u = m_nUnseenTrumps;
    const int f = (IsVoid(LeftOpponent(), m_nTrump) ? 1 : 0) + (IsVoid(RightOpponent(), m_nTrump) ? 1 : 0);
    const int seat = m_v->seat;
    if (n == 1) return m_v->hand[0];
    const uint8_t highestTrump = GetHighestOfSuit(m_nTrump);
    const uint8_t lowestTrump = GetLowestOfSuit(m_nTrump);
    if (IsDeclarer(seat)) {
        if (t == 0) return ChooseLeadWithoutTrump();
        if (n == t) return highestTrump;
        if (n == 2 && t == 1 && SideTricks() == 3) return highestTrump;
        // Neither opponent can trump now, so side cards that top their suits are cashed before
        // anything else.
        if (f == 2) {
            for (int suit = 0; suit < 4; ++suit) {
                if (suit == m_nTrump) continue;
                const uint8_t card = GetHighestOfSuit(suit);
                if (card && Rank(card) == m_anUnplayed[suit][0]) return card;
            }
            return m_v->alone ? ChooseLeadWithoutTrump() : lowestTrump;
        }
        if (HeldAt(0, m_nTrump) && HeldAt(1, m_nTrump)) {
            // Remembers to lead trump again next time, when this hand may no longer hold the two
            // top ones. The flag is kept per seat and is used up by the next such lead.
            if (n >= 4 && u >= 2 && f < 2) m_abDrawTrumpAgain[seat] = true;
            return highestTrump;
        }
        if (u != 0 && m_abDrawTrumpAgain[seat]) {
            m_abDrawTrumpAgain[seat] = false;
            return highestTrump;
        }
        m_abDrawTrumpAgain[seat] = false;
        const bool top = HeldAt(0, m_nTrump) != 0;
        if (top && HeldAt(2, m_nTrump) && u <= 3 - f) return highestTrump;
        // Gives up a high trump to force out the one card above it, after which the next one is
        // top.
        if (m_nSkill >= 2 && t >= 3 && !top && HeldAt(1, m_nTrump) && HeldAt(2, m_nTrump))
            return highestTrump;
        if (t == 1 && top && (u <= 3 - f || n == 2)) return highestTrump;
        const uint8_t q = GetSideSingleton(true);
        // The top trump goes first so that fewer trumps are left to beat the winning side
        // singleton later.
        if (top && q) return highestTrump;
        if (q) return q;
        // Skipped on a lone hand, where the partner sits out.
        if (m_nSkill >= 2 && !m_v->alone && !IsVoid(Partner(), m_nTrump))
            if (const uint8_t card = GetPartnerSuitLead()) return card;
        return GetHighestSideCard();
    }
    if (IsDeclarer(Partner())) {
        if (t == 0) return ChooseLeadWithoutTrump();
        if (n == t) return highestTrump;
        if (HeldAt(0, m_nTrump) && f != 2) return highestTrump;
        const int upRank = EuchrePackedRank(m_v->upCard);
        // The dealer plays next and is known to hold the king or ace. A low trump puts him under
        // pressure before the partner, who made trump and may hold one of the higher cards, has to
        // play.
        if (m_nSkill >= 2 && FirstRound() && m_v->firstSeats[1] == m_v->dealer && UpCardUnplayed() &&
            m_v->declarer != m_v->dealer && (upRank == 13 || upRank == EUCHRE_ACE) &&
            Rank(m_v->upCard) < m_anUnplayed[m_nTrump][0] && !IsVoid(m_v->declarer, m_nTrump) &&
            OthersHoldTrumpAboveUpCard())
            return lowestTrump;
        if (t >= 2 && f != 2) return lowestTrump;
        // A hand with the top trump gets here only when both opponents are out of trump; otherwise
        // the earlier test has led it.
        if (HeldAt(0, m_nTrump) && HeldAt(1, m_nTrump)) return highestTrump;
        if (const uint8_t card = GetSideSingleton(true)) return card;
        if (const uint8_t card = GetSideSingleton(false)) return card;
        return GetHighestSideCard();
    }
    // The opponents made trump.
    if (t != 0 && IsVoid(Partner(), m_nTrump)) {
        if (const uint8_t card = HeldAt(0, m_nTrump)) return card;
        if (t >= 2 && GetBossCard(0) && u <= 2 - f) return highestTrump;
    }
    // The partner holds the up card, now the best trump left, so a low lead lets him win and draw
    // the one trump that may still be unseen.
    if (t != 0 && !IsVoid(Partner(), m_nTrump) && m_nSkill >= 2 && FirstRound() && m_v->dealer == Partner() &&
        UpCardUnplayed() && Rank(m_v->upCard) == m_anUnplayed[m_nTrump][0] && u <= 1 &&
        (t >= 2 || GetBossCard(highestTrump)))
        return lowestTrump;
    if (const uint8_t card = GetBossSideLead()) return card;
    if (const uint8_t card = GetSecondBestLead(0)) return card;
    if (m_nSkill >= 2)
        if (const uint8_t card = GetLedSuitHighCard()) return card;
    if (const uint8_t card = GetHighestSideCard()) return card;
    // Reached only with no side card left, since the line above returns any it finds.
    return highestTrump;
}

// When at most one trump is unseen or both opponents are out, suits nearly exhausted are tried;
// otherwise an unled suit is preferred, where opponents are likelier to follow. The last line
// needs a side card in hand, which each caller in ChooseLead makes sure of.
uint8_t EuchreAI::ChooseLeadWithoutTrump() {
    if (const uint8_t card = GetBossSideLead()) return card;
    const bool bothVoid = IsVoid(LeftOpponent(), m_nTrump) && IsVoid(RightOpponent(), m_nTrump);
    if (bothVoid || m_nUnseenTrumps < 2) {
        if (const uint8_t card = GetSecondBestLead(3)) return card;
        if (m_nSkill >= 2 && !m_v->alone && !IsVoid(Partner(), m_nTrump))
            if (const uint8_t card = GetPartnerSuitLead()) return card;
    } else if (const uint8_t card = GetUnledSuitLead()) {
        return card;
    }
    return GetHighestSideCard();
}

// Stores the lead suit and winning card first, because CanBeatWinner and ChooseWhenVoid read them
// from the members. Past the CanBeatWinner test the hand has at least two cards of the led suit
// and its highest beats the winner, so what remains is how much to spend.
uint8_t EuchreAI::ChooseFollow() {
    if (m_v->handSize == 1) return m_v->hand[0];
    m_nLeadSuit = m_v->ledSuit;
    m_pWinningCard = m_v->winningCard;
    m_bTrumpLed = m_nLeadSuit == m_nTrump;
    const int led = m_nLeadSuit;
    const int count = CountInSuit(led);
    if (count == 0) return ChooseWhenVoid();
    const uint8_t lowest = GetLowestOfSuit(led);
    const uint8_t highest = GetHighestOfSuit(led);
    if (count == 1) return highest;
    if (!CanBeatWinner()) return lowest;
    const int w = Rank(m_pWinningCard);
    const int winnerSeat = m_v->winnerSeat;
    const uint8_t cheapest = GetCheapestWinner(led, w);
    const uint8_t cheapestOrLowest = cheapest ? cheapest : lowest;
    const uint8_t up = m_v->upCard;
    const int* top = m_anUnplayed[m_nTrump];
    if (OurSideMade()) {
        if (winnerSeat == Partner()) {
            if (m_bFourthToPlay) return lowest;
            if (m_v->handSize != 2) {
                // The next opponent cannot follow, so a higher card of this suit would not hinder
                // him.
                if (!m_v->alone && IsVoid(LeftOpponent(), led)) return lowest;
                if (m_nSkill >= 2 && FirstRound() && LeftOpponent() == m_v->dealer && UpCardUnplayed() &&
                    Effective(up) == led && Rank(up) > Rank(highest))
                    return lowest;
            }
            return highest;
        }
        // The last player needs only just enough to win; earlier ones play high because others can
        // still beat them.
        return m_bFourthToPlay ? cheapestOrLowest : highest;
    }
    const int declarer = m_v->declarer;
    if (winnerSeat == declarer) {
        if (m_bFourthToPlay) return cheapestOrLowest;
        if (!m_bTrumpLed) return highest;
        // The dealer's up card is known to beat the current winner, so only a card above it is
        // worth spending. If a queen is winning and the ace was turned up, a king would still lose
        // to it, and the lowest goes instead.
        if (m_nSkill >= 2 && !m_v->alone && UpCardUnplayed() && m_v->dealer == EuchrePartnerSeat(declarer) &&
            Rank(up) > w) {
            const uint8_t over = GetCheapestWinner(led, Rank(up));
            return Rank(highest) > Rank(up) && over ? over : lowest;
        }
        return cheapestOrLowest;
    }
    const bool dealerFirst = m_v->dealer == m_v->firstSeats[0];
    if (winnerSeat == EuchrePartnerSeat(declarer)) {
        if (m_bFourthToPlay) return cheapestOrLowest;
        if (m_bThirdToPlay) {
            if (m_bTrumpLed) {
                if (Rank(highest) == top[0]) return highest;
                // The first two seats have already played, so a dealer among them can no longer
                // use the top trump he still holds, and the second-best card does the work of the
                // best.
                if (m_nSkill >= 2 && FirstRound() && (dealerFirst || m_v->dealer == m_v->firstSeats[1]) &&
                    UpCardUnplayed() && Rank(highest) == top[1] && Rank(up) == top[0])
                    return highest;
            } else if (!IsVoid(declarer, led)) {
                return highest;
            }
            return cheapestOrLowest;
        }
        if (m_bTrumpLed) {
            const bool upUnder = FirstRound() && dealerFirst && UpCardUnplayed();
            if (Rank(highest) == top[0] ||
                (m_nSkill >= 2 && upUnder && Rank(highest) == top[1] && Rank(up) == top[0])) {
                // The up card is taken off the unseen count because its holder has already played
                // to this trick.
                const int k = m_nUnseenTrumps - (upUnder ? 1 : 0);
                return k == 1 ? highest : cheapestOrLowest;
            }
            // Keeps the second-best trump back from a better one that may still fall on it.
            if (Rank(highest) == top[1]) return lowest;
            // One of the two trumps above is the up card, held by a seat that has already played,
            // so the third best is treated like the second best above.
            if (m_nSkill >= 2 && upUnder && Rank(highest) == top[2] &&
                (Rank(up) == top[0] || Rank(up) == top[1]))
                return lowest;
            return cheapestOrLowest;
        }
        return !IsVoid(declarer, led) ? highest : cheapestOrLowest;
    }
    // The partner is winning against the makers.
    if (m_bFourthToPlay) return lowest;
    if (m_bTrumpLed) {
        // The declarer has already played, so only his partner can still come over the top, and
        // the up card matters if that partner dealt.
        if (m_v->firstSeats[1] == declarer) {
            if (m_nSkill <= 1) return highest;
            if (!m_v->alone && FirstRound() && UpCardUnplayed() &&
                m_v->dealer == EuchrePartnerSeat(declarer) && Rank(up) > w) {
                const uint8_t over = GetCheapestWinner(led, Rank(up));
                return Rank(highest) > Rank(up) && over ? over : lowest;
            }
            return lowest;
        }
        if (IsWinnerSafe(m_pWinningCard)) return lowest;
        if (m_nUnseenTrumps == 1 && !IsVoid(declarer, m_nTrump) && Rank(highest) == top[0]) return highest;
        if (w <= 12 || Rank(highest) >= EUCHRE_ACE) return highest;
        return lowest;
    }
    // The fourth entry can be negative, and it must be tested before it is used as a seat index.
    if (m_v->firstSeats[3] >= 0 && IsVoid(m_v->firstSeats[3], m_nTrump)) return lowest;
    return IsOvertakeWorthwhile() ? highest : lowest;
}

// Runs when no card of the led suit is held, so any card is legal and the choice is between
// trumping and throwing off. It relies on the members ChooseFollow has stored.
uint8_t EuchreAI::ChooseWhenVoid() {
    if (m_nTrumpCount == 0) return ChooseThrowOff();
    const int led = m_nLeadSuit;
    const uint8_t lowestTrump = GetLowestOfSuit(m_nTrump);
    if (m_v->winnerSeat == Partner()) {
        const int higher = CountHigherUnplayed(m_pWinningCard);
        if (m_bFourthToPlay || IsVoid(LeftOpponent(), led) || higher == 0) return ChooseThrowOff();
        const int fourth = m_v->firstSeats[3];
        // With just one higher card out and a last player who may have to follow, defenders trust
        // the partner's card. The declarer does so only from skill 2 and with a bid strength of 30
        // or less; at 31 he trumps.
        if (higher == 1 && !(fourth >= 0 && IsVoid(fourth, led))) {
            if (!IsDeclarer(m_v->seat)) return ChooseThrowOff();
            if (m_nSkill >= 2 && m_v->bidStrength <= 30) return ChooseThrowOff();
        }
        return lowestTrump;
    }
    if (m_bThirdToPlay || m_bFourthToPlay) {
        if (Effective(m_pWinningCard) == m_nTrump) {
            // A trump that cannot win would be wasted, so a side card goes instead.
            if (Rank(m_pWinningCard) >= Rank(GetHighestOfSuit(m_nTrump))) return ChooseThrowOff();
            const uint8_t over = GetCheapestWinner(m_nTrump, Rank(m_pWinningCard));
            return over ? over : lowestTrump;
        }
        return lowestTrump;
    }
    if (m_nSkill >= 2 && m_v->dealer == Partner() && FirstRound() && UpCardUnplayed() &&
        m_anUnplayed[led][0] == EuchrePackedRank(m_v->upCard))
        return ChooseThrowOff();
    // These trumps cannot be beaten later, so a defender keeps them and lets a side card go.
    if (!OurSideMade() && AreTrumpsAllTop()) return ChooseThrowOff();
    return lowestTrump;
}

// Finds the least useful card when the hand is void in the led suit. Trumps go only when nothing
// else is left.
uint8_t EuchreAI::ChooseThrowOff() {
    const int sideCards = m_v->handSize - m_nTrumpCount;
    if (sideCards == 0) return GetLowestOfSuit(m_nTrump);
    if (sideCards == 1) {
        for (int i = 0; i < m_v->handSize; ++i)
            if (Effective(m_v->hand[i]) != m_nTrump) return m_v->hand[i];
    }
    if (m_nTrumpCount >= 1) {
        const uint8_t singleton = GetLowestSideSingleton();
        // With a trump still in hand, dropping a lone card up to the queen opens another suit to
        // trump.
        if (singleton && EuchrePackedRank(singleton) <= 12) return singleton;
    }
    const uint8_t lowest = GetLowestSideCard();
    if (EuchrePackedRank(lowest) <= 12 || m_nSkill <= 1) return lowest;
    // Every side card is a king or an ace.
    auto holds = [this](int rank, int suit) { return Holds(EuchrePack(rank, suit)); };
    // The passes form the outer loop, so their order outranks suit order: a king whose ace stays
    // behind, then kings and aces of suits already led, then other kings, and an ace from an unled
    // suit last. With king and ace of one suit and a lone king of a led suit, the first king goes.
    for (int pass = 0; pass < 5; ++pass)
        for (int suit = 0; suit < 4; ++suit) {
            if (suit == m_nTrump) continue;
            const bool king = holds(13, suit);
            const bool ace = holds(EUCHRE_ACE, suit);
            if (pass == 0 && king && ace) return EuchrePack(13, suit);
            if (pass == 1 && king && SuitLed(suit)) return EuchrePack(13, suit);
            if (pass == 2 && ace && SuitLed(suit)) return EuchrePack(EUCHRE_ACE, suit);
            if (pass == 3 && king) return EuchrePack(13, suit);
            if (pass == 4 && ace) return EuchrePack(EUCHRE_ACE, suit);
        }
    return lowest;
}
