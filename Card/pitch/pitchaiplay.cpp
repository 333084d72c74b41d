// The Pitch computer player's card play: the bidder's and the defenders' leads, following, and
// discarding.
#include "Card/pitch/pitchai.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"

// Chooses one card for a seat, working from that seat's view of the table. ChooseCard sets up the
// seat's state and lets PickCard route the question to a bidder's lead, a defender's lead or the
// shared following rules; it then checks the answer for legality. The following rules run from
// costly winners down to cheap discards, and an empty card means that a step has no answer and the
// next one is tried. The steps share the view, the trump suit and the cached legal cards and trick
// winner, so they work only between set-up and the end of ChooseCard. Random draws break ties and
// make lower skills err, so asking the same question twice can give two answers.
#define PITCH_AI_PLAY_ASSERT(text) Assert(text, "pitchai", __LINE__)

namespace pitch_aiplay {

// The first card of the list that is not empty.
CardCode FirstOf(std::initializer_list<CardCode> cards) {
    for (CardCode card : cards)
        if (card != EMPTY_CARD) return card;
    return EMPTY_CARD;
}

bool IsQueenUp(CardCode card) {
    return card != EMPTY_CARD && GetRank(card) >= QUEEN;
}

// An empty card is never below anything. Callers can therefore pass LowTrump(2) without first
// checking that they hold two trumps.
bool Below(CardCode card, int rank) {
    return card != EMPTY_CARD && GetRank(card) < rank;
}

// False for an empty card, so a missing second or third trump simply fails the test.
bool IsRank(CardCode card, int rank) {
    return card != EMPTY_CARD && GetRank(card) == rank;
}

}  // namespace pitch_aiplay

// The skill passed in is the one the whole decision is made at. The view is borrowed for this call
// alone and must outlive it.
CardCode PitchAICore::ChooseCard(const PitchSeatView& view, int skill) {
    SetUp(view, skill);
    CardCode card = PickCard();
    // The strategy's answer is checked here rather than in each helper. A wrong answer asserts, is
    // counted, and is replaced by the first legal card in hand order; the result stays empty only
    // when no card in the hand is legal.
    if (card == EMPTY_CARD || !view.IsLegalPlay(card)) {
        PITCH_AI_PLAY_ASSERT("false");
        m_nFallbacks++;
        card = EMPTY_CARD;
        for (int i = 0; i < PITCH_HAND_SIZE && card == EMPTY_CARD; i++)
            if (Hand()[i] != EMPTY_CARD && view.IsLegalPlay(Hand()[i])) card = Hand()[i];
        if (card == EMPTY_CARD) PITCH_AI_PLAY_ASSERT("false");
    }
    // The view belongs to the caller, so the pointer is dropped here. The helpers that read the
    // hand or the table cannot be used again until the next set-up.
    m_pView = nullptr;
    return card;
}

CardCode PitchAICore::PickCard() {
    CardCode legal[PITCH_HAND_SIZE];
    // A forced card is returned before any strategy runs, so it costs none of the random draws
    // made there.
    if (CountLegalCards(legal) == 1) return legal[0];
    const bool bidder = m_nSeat == m_pView->GetHighBidder();
    CardCode card;
    // An empty card at the leader's seat means the trick has not begun and this seat leads. Being
    // the bidder matters only for a lead; both roles follow by the same rules.
    if (m_pView->GetPlayerCardPlayed(m_pView->GetLeader()) != EMPTY_CARD)
        card = ChooseFollow();
    else
        card = bidder ? ChooseBidderLead() : ChooseDefenderLead();
    if (card == EMPTY_CARD) PITCH_AI_PLAY_ASSERT("card != EMPTY_CARD");
    return card;
}

// The view is asked once a decision and later calls copy the stored list. Only the first entries,
// up to the returned count, are written; the rest of the caller's array is left as it was.
int PitchAICore::CountLegalCards(CardCode legal[PITCH_HAND_SIZE]) const {
    if (m_nLegalCount < 0) m_nLegalCount = m_pView->GetLegalPlays(m_aLegal);
    for (int i = 0; i < m_nLegalCount; i++) legal[i] = m_aLegal[i];
    return m_nLegalCount;
}

int PitchAICore::GetWinnerIfPlayed(CardCode card) const {
    // The trick's winner so far is found once a decision.
    if (m_nTableWinner == -2) {
        const int leader = m_pView->GetLeader();
        const CardCode led = m_pView->GetPlayerCardPlayed(leader);
        m_nTableWinner = -1;
        if (led != EMPTY_CARD) {
            m_nTableLedSuit = GetSuit(led);
            m_nTableWinner = leader;
            m_wTableBest = led;
            // Seats are visited in playing order, and the best card so far is replaced only by one
            // that sorts after it. The one remaining card is thus enough for later comparisons,
            // whichever card of the hand is being tried.
            for (int seat = PitchState::NextSeat(leader); seat != leader; seat = PitchState::NextSeat(seat)) {
                const CardCode played = m_pView->GetPlayerCardPlayed(seat);
                if (played != EMPTY_CARD &&
                    CardSortsAfterWithTwoSuitsLast(played, m_wTableBest, m_nTableLedSuit, m_nTrump)) {
                    m_nTableWinner = seat;
                    m_wTableBest = played;
                }
            }
        }
    }
    // With nothing led yet, whatever this seat plays is winning for the moment.
    if (m_nTableWinner == -1) return m_nSeat;
    return CardSortsAfterWithTwoSuitsLast(card, m_wTableBest, m_nTableLedSuit, m_nTrump) ? m_nSeat
                                                                                         : m_nTableWinner;
}

// Counts from 1 for the leader up to 4 for the last player. A seat three steps after the leader
// gets 1 + 3 = 4.
int PitchAICore::GetTrickPosition() const {
    int position = 1;
    for (int seat = m_pView->GetLeader(); seat != m_nSeat; seat = PitchState::NextSeat(seat)) position++;
    return position;
}

// The noise is drawn afresh on each call: a beginner adds 2 half of the time, an intermediate adds
// 1 a quarter of the time, and an expert sees the exact sum. Two calls within one condition can
// therefore differ, so store the result where one value must hold throughout.
int PitchAICore::EstimateTrickPoints() const {
    int points = 0;
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++)
        points += PitchState::GetZazoRuvoPoints(m_pView->GetPlayerCardPlayed(seat));
    if (IsBeginner() && CoinFlip()) points += 2;
    if (IsIntermediate() && RandomInt(4) == 0) points += 1;
    return points;
}

CardCode PitchAICore::ChooseRandomLegalCard() const {
    CardCode legal[PITCH_HAND_SIZE];
    const int count = CountLegalCards(legal);
    return count > 0 ? legal[RandomInt(count)] : EMPTY_CARD;
}

// Takes the highest card outside trump. On equal ranks a suit that has been led before replaces
// the earlier choice, otherwise a coin decides.
CardCode PitchAICore::ChooseHighLead() const {
    CardCode first = EMPTY_CARD;
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        const CardCode card = GetHighestCardOfSuit(suit);
        if (suit == m_nTrump || card == EMPTY_CARD) continue;
        if (first == EMPTY_CARD || GetRank(card) > GetRank(first) ||
            (GetRank(card) == GetRank(first) && (m_pView->GetSuitLedCount(suit) > 0 || CoinFlip())))
            first = card;
    }
    // An eight, a nine or a jack and up is led at once. A ten, or a best card of seven or lower,
    // first goes through a second search limited to suits already led, where equal ranks go to the
    // suit led more often.
    if (first != EMPTY_CARD && GetRank(first) > SEVEN && GetRank(first) != TEN) return first;
    CardCode led = EMPTY_CARD;
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        const CardCode card = GetHighestCardOfSuit(suit);
        if (suit == m_nTrump || card == EMPTY_CARD || m_pView->GetSuitLedCount(suit) == 0) continue;
        if (led == EMPTY_CARD || GetRank(card) > GetRank(led)) {
            led = card;
        } else if (GetRank(card) == GetRank(led)) {
            const int ours = m_pView->GetSuitLedCount(suit);
            const int kept = m_pView->GetSuitLedCount(GetSuit(led));
            if (ours > kept || (ours == kept && CoinFlip())) led = card;
        }
    }
    if (led != EMPTY_CARD) return led;
    // Only trumps in hand: the highest card.
    return first != EMPTY_CARD ? first : HighTrump(1);
}

// Takes the lowest card outside trump. Between equal ranks it prefers the suit whose ten has
// already been taken, since a low lead there can no longer draw that ten; if both or neither are
// gone, a coin decides.
CardCode PitchAICore::ChooseLowLead() const {
    const auto tenTaken = [&](int suit) { return Taken(MakeCard(TEN, suit)); };
    CardCode first = EMPTY_CARD;
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        const CardCode card = GetLowestCardOfSuit(suit);
        if (suit == m_nTrump || card == EMPTY_CARD) continue;
        if (first == EMPTY_CARD || GetRank(card) < GetRank(first)) {
            first = card;
        } else if (GetRank(card) == GetRank(first)) {
            const bool ours = tenTaken(suit);
            const bool kept = tenTaken(GetSuit(first));
            if (ours && !kept)
                first = card;
            else if (!(kept && !ours) && CoinFlip())
                first = card;
        }
    }
    // The lowest side card being a ten means that no side card is below ten. The search then turns
    // round and looks for the highest candidate, stepping over each ten to the next card of its
    // suit. Holding ten and queen of one suit and a lone king of another, it leads the king.
    if (first != EMPTY_CARD && GetRank(first) != TEN) return first;
    CardCode kept = EMPTY_CARD;
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        const CardCode lowest = GetLowestCardOfSuit(suit);
        if (suit == m_nTrump || lowest == EMPTY_CARD) continue;
        if (kept == EMPTY_CARD) kept = lowest;
        const CardCode candidate = GetRank(lowest) == TEN ? GetNthLowestCardOfSuit(suit, 2) : lowest;
        if (candidate == EMPTY_CARD) continue;
        if (GetRank(candidate) > GetRank(kept) ||
            (GetRank(candidate) == GetRank(kept) && candidate != kept && (tenTaken(suit) || CoinFlip())))
            kept = candidate;
    }
    if (kept != EMPTY_CARD) return kept;
    return first != EMPTY_CARD ? first : LowTrump(1);
}

// The jack may go once two taken trumps count from the queen up. One is enough if trump has been
// led twice, or if two other high cards are held and it has not. With three cards or fewer, one
// other high card will do before the second trump lead, even with none taken.
bool PitchAICore::MayLeadTrumpJack() const {
    const int taken = CountTrumpsTakenInRange(QUEEN);
    const int others = CountMyOtherCardsInRange(QUEEN, ACEHIGH);
    const int led = m_pView->GetSuitLedCount(m_nTrump);
    return taken > 1 || (taken > 0 && led > 1) || (taken > 0 && others > 1 && led < 2) ||
           (HandSize() <= 3 && others > 0 && led < 2);
}

CardCode PitchAICore::ChooseBidderLead() {
    using namespace pitch_aiplay;
    // A full hand means the bidder's opening lead. The trump must be set before the trumps are
    // counted, because CountMyTrumps gives 0 while no trump is named.
    if (HandSize() == PITCH_HAND_SIZE) {
        // The intended trump lives only here; after a restore it is estimated afresh.
        if (m_anIntendedTrump[m_nSeat] == 0) EstimateSuits();
        m_nTrump = m_anIntendedTrump[m_nSeat];
    }
    const int trumps = CountMyTrumps();
    // A smudge bid leads from the top each time. The test stands before the random slips below, so
    // no skill level departs from it.
    if (m_pView->GetBid(m_nSeat) == PITCH_BID_SMUDGE) return trumps == 0 ? ChooseHighLead() : HighTrump(1);
    if (HandSize() == PITCH_HAND_SIZE && trumps > 0) {
        const int h1 = GetRank(HighTrump(1));
        const int h2 = GetRank(HighTrump(2));
        const int h3 = GetRank(HighTrump(3));
        // The opening lead avoids giving up a top jack or ten. Jack, seven, three leads the seven;
        // jack, ten, five leads the five; jack, ten, three leads the ten, because a three is kept
        // back. Hands that match none of these go on to the general rules.
        if (h1 != JACK && h1 != TEN) return HighTrump(1);
        if (h2 >= 4 && h2 <= 9) return HighTrump(2);
        if (h1 == JACK && h2 == TEN) return h3 > 3 ? HighTrump(3) : HighTrump(2);
    }
    if (trumps == 0) {
        if ((IsBeginner() && CoinFlip()) || (IsIntermediate() && RandomInt(5) == 0))
            return ChooseRandomLegalCard();
        return ChooseHighLead();
    }
    // With trumps in hand a beginner plays at random one time in three and an intermediate one in
    // ten. Experts draw nothing here.
    if ((IsBeginner() && RandomInt(3) == 0) || (IsIntermediate() && RandomInt(10) == 0))
        return ChooseRandomLegalCard();
    const int others = HandSize() - trumps;
    const int led = m_pView->GetSuitLedCount(m_nTrump);
    const bool queenUp = CountMyCardsInRange(m_nTrump, QUEEN, ACEHIGH) > 0;
    const CardCode highest = HighTrump(1);
    const CardCode lowest = LowTrump(1);
    const CardCode second = LowTrump(2);
    // No rank lies between ten and jack, so the ten beats and loses to the same cards in other
    // hands. Leading it does the jack's work and keeps the jack.
    const bool tenUnderJack = IsRank(highest, JACK) && IsRank(HighTrump(2), TEN);
    if (others == 0) {
        // Past this line the highest trump is a jack or a ten. The next choice is the
        // second-lowest trump: from jack, eight, three the eight goes, keeping both the jack and a
        // three that may score Low.
        if (queenUp || Below(highest, TEN)) return highest;
        if (Below(second, TEN)) return second;
        // Once a lower trump is remembered as played, the lowest one held cannot be Low and is
        // free to be led.
        if (RemembersLowerCardPlayed(lowest)) return lowest;
        if (Below(lowest, SIX)) {
            if (tenUnderJack) return HighTrump(2);
            if (Trump(JACK) != EMPTY_CARD && MayLeadTrumpJack()) return Trump(JACK);
            if (Trump(TEN) != EMPTY_CARD) return Trump(TEN);
        }
        return lowest;
    }
    if (others == 1) {
        CardCode single = EMPTY_CARD;
        for (int i = 0; i < PITCH_HAND_SIZE; i++)
            if (Hand()[i] != EMPTY_CARD && GetSuit(Hand()[i]) != m_nTrump) single = Hand()[i];
        if (Below(single, TEN)) return single;
        // With one trump, highest and lowest are the same card. The side card, a ten or better
        // here, is led only when that trump is below five, trump has been led at most twice, the
        // others are not all thought void, and no lower trump is remembered.
        if (trumps == 1) {
            if (led > 2 || AllOthersBelievedVoid()) return highest;
            if (Trump(JACK) != EMPTY_CARD && CountTrumpsTakenInRange(QUEEN) > 0) return highest;
            if (Trump(TEN) != EMPTY_CARD && CountTrumpsTakenInRange(JACK) > 0) return highest;
            if (RemembersLowerCardPlayed(lowest)) return lowest;
            if (Below(highest, FIVE)) return single;
            return highest;
        }
        if (queenUp || Below(highest, TEN)) return highest;
        if (Below(second, TEN)) return second;
        if (RemembersLowerCardPlayed(lowest)) return lowest;
        if (Below(lowest, SIX)) {
            if (tenUnderJack) return HighTrump(2);
            const int taken = CountTrumpsTakenInRange(QUEEN);
            if (Trump(JACK) != EMPTY_CARD && (taken >= 2 || (taken == 1 && led > 1))) return Trump(JACK);
            if (Trump(TEN) != EMPTY_CARD && CountTrumpsTakenInRange(JACK) >= 2) return Trump(TEN);
            return highest;
        }
        return lowest;
    }
    // Trump is worth drawing only while it has been led fewer than three times and someone may
    // still hold one. Otherwise control drops to the side suits at the end.
    if (led < 3 && !AllOthersBelievedVoid()) {
        if (trumps == 1) {
            const int kings = CountMyOtherCardsInRange(KING, ACEHIGH);
            // A lone trump is held back in favour of a low side lead when no king or ace stands
            // beside it, or just one in a hand of more than three cards. With one king and three
            // cards left, the trump is considered.
            if (kings < 2 && (HandSize() > 3 || kings == 0)) return ChooseLowLead();
            if (IsQueenUp(highest)) return highest;
            if (IsRank(highest, JACK) && CountTrumpsTakenInRange(QUEEN) > 0) return highest;
            if (IsRank(highest, TEN) && CountTrumpsTakenInRange(JACK) >= 2) return highest;
            if (RemembersLowerCardPlayed(lowest)) return lowest;
            if (Below(lowest, SIX)) {
                // The high lead is stored because choosing it can flip coins; a second call might
                // name another card than the one tested.
                const CardCode high = ChooseHighLead();
                return Below(high, KING) ? ChooseLowLead() : high;
            }
            return lowest;
        }
        if (queenUp || Below(highest, TEN)) return highest;
        if (Below(second, TEN)) return second;
        if (RemembersLowerCardPlayed(lowest)) return lowest;
        if (Below(lowest, SIX)) {
            if (tenUnderJack) return HighTrump(2);
            const int taken = CountTrumpsTakenInRange(QUEEN);
            // Nearly the test in MayLeadTrumpJack, but at least one high trump must have been
            // taken, even in a short hand.
            const int s = CountMyOtherCardsInRange(QUEEN, ACEHIGH);
            if (Trump(JACK) != EMPTY_CARD &&
                (taken > 1 || (taken == 1 && (led > 1 || s > 1 || (HandSize() <= 3 && s > 0)))))
                return Trump(JACK);
            if (Trump(TEN) != EMPTY_CARD && CountTrumpsTakenInRange(JACK) >= 2) return Trump(TEN);
            return ChooseLowLead();
        }
        return lowest;
    }
    // Rank is the outer loop, so an ace in the last suit goes before a king in the first.
    for (int rank : {ACEHIGH, KING})
        for (int suit = CLUBS; suit <= SPADES; suit++)
            if (suit != m_nTrump && IsRank(GetHighestCardOfSuit(suit), rank))
                return GetHighestCardOfSuit(suit);
    return ChooseLowLead();
}

CardCode PitchAICore::ChooseDefenderLead() const {
    using namespace pitch_aiplay;
    const int trumps = CountMyTrumps();
    const int others = HandSize() - trumps;
    CardCode pool[PITCH_HAND_SIZE];
    int count = 0;
    if (IsBeginner()) {
        // A beginner leads any side card at random and touches trump only when nothing else is
        // held.
        for (int i = 0; i < PITCH_HAND_SIZE; i++)
            if (Hand()[i] != EMPTY_CARD && (others == 0 || GetSuit(Hand()[i]) != m_nTrump))
                pool[count++] = Hand()[i];
        return count > 0 ? pool[RandomInt(count)] : EMPTY_CARD;
    }
    const bool queenUp = CountMyCardsInRange(m_nTrump, QUEEN, ACEHIGH) > 0;
    if (others > 0) {
        // With two cards left and at least one outside trump, a trump of queen or better is led;
        // failing that, the best side card.
        if (HandSize() == 2) return queenUp ? HighTrump(1) : ChooseHighLead();
        // An expert keeps its tens back while trumps are still out; holding nothing else, it
        // leads one all the same.
        const bool keepTens =
            IsExpert() && (m_pView->GetSuitLedCount(m_nTrump) < 3 || m_pView->GetHighestBid() > 3);
        // The second pass runs only if the first found nothing but tens, and it admits them. Since
        // a side card is held here, the pool is not empty when the random index is drawn.
        for (int pass = 0; pass < 2 && count == 0; pass++)
            for (int i = 0; i < PITCH_HAND_SIZE; i++) {
                const CardCode card = Hand()[i];
                if (card == EMPTY_CARD || GetSuit(card) == m_nTrump) continue;
                if (pass == 0 && keepTens && GetRank(card) == TEN) continue;
                pool[count++] = card;
            }
        return pool[RandomInt(count)];
    }
    const CardCode highest = HighTrump(1);
    const CardCode lowest = LowTrump(1);
    // Only trumps are held from here on. A queen or better, or a hand with nothing from ten up,
    // leads its highest; the lines inside deal with a top jack or ten.
    if (!queenUp && !Below(highest, TEN)) {
        if (Below(LowTrump(2), TEN)) return LowTrump(2);
        if (!RemembersLowerCardPlayed(lowest) && Below(lowest, SIX)) {
            const int led = m_pView->GetSuitLedCount(m_nTrump);
            if (IsRank(highest, JACK) && IsRank(HighTrump(2), TEN)) return HighTrump(2);
            const int queens = CountTrumpsTakenInRange(QUEEN);
            if (Trump(JACK) != EMPTY_CARD && (queens > 1 || (queens == 1 && led > 1))) return Trump(JACK);
            const int jacks = CountTrumpsTakenInRange(JACK);
            // Stricter than the bidder's all-trump lead, which gives up the ten without a count: a
            // defender waits for two taken trumps counted from the jack up, or for one when trump
            // has been led three times.
            if (Trump(TEN) != EMPTY_CARD && (jacks > 1 || (jacks == 1 && led > 2))) return Trump(TEN);
        }
        return lowest;
    }
    return highest;
}

CardCode PitchAICore::ChooseFollow() const {
    bool canWin = false;
    // Finds whether some card held could take the trick as it stands. If none can, the two winning
    // strategies are skipped and the cheapest card is sought directly.
    for (int i = 0; i < PITCH_HAND_SIZE; i++)
        if (WouldWin(Hand()[i])) canWin = true;
    const int led = m_pView->GetLedSuit();
    const int position = GetTrickPosition();
    CardCode card = EMPTY_CARD;
    if (canWin && CountMyTrumps() > 0) card = ChooseFollowWithTrumps(led, position);
    if (canWin && card == EMPTY_CARD) card = ChooseFollowHigh(led, position);
    if (card == EMPTY_CARD) card = ChooseFollowOrDiscard();
    // The last player never gives the jack or ten of trump to a trick it does not win.
    if (position == 4 && GetSuit(card) == m_nTrump && (GetRank(card) == JACK || GetRank(card) == TEN) &&
        !WouldWin(card)) {
        CardCode legal[PITCH_HAND_SIZE];
        const int count = CountLegalCards(legal);
        CardCode other = EMPTY_CARD;
        // The replacement is the lowest rank among the other legal cards, whatever its suit. If
        // there is no other, the jack or ten has to go.
        for (int i = 0; i < count; i++) {
            const CardCode c = legal[i];
            if (GetSuit(c) == m_nTrump && (GetRank(c) == JACK || GetRank(c) == TEN)) continue;
            if (other == EMPTY_CARD || GetRank(c) < GetRank(other)) other = c;
        }
        if (other != EMPTY_CARD) card = other;
    }
    return card;
}

// Steps A to H of following while holding trumps; empty when none of them decides.
CardCode PitchAICore::ChooseFollowWithTrumps(int a, int b) const {
    using namespace pitch_aiplay;
    // Here a is the led suit and b this seat's place in the trick. The steps are in order of
    // priority and the first to decide wins. The caller has made sure a trump is held, so lowest
    // and highest exist, while second and third may be empty.
    const int t = m_nTrump;
    const int trumps = CountMyTrumps();
    const int led = m_pView->GetSuitLedCount(t);
    const bool last = b == 4;
    const CardCode lowest = LowTrump(1);
    const CardCode second = LowTrump(2);
    const CardCode third = LowTrump(3);
    const CardCode highest = HighTrump(1);
    // A: a low trump that may be Low lies in the trick.
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++) {
        const CardCode card = m_pView->GetPlayerCardPlayed(seat);
        if (seat == m_nSeat || GetSuit(card) != t || GetRank(card) >= GetRank(lowest)) continue;
        if (RemembersLowerCardPlayed(card)) continue;
        const int rank = GetRank(card);
        // How high a card still counts as a likely Low grows as the hand runs down. A four is
        // worth taking at any time, a five with fewer than four cards left, a seven once trump has
        // been led three times.
        if ((rank <= 4 || (rank <= 5 && HandSize() < 4) || (rank <= 7 && led >= 3)) && WouldWin(highest))
            return highest;
    }
    // B: the jack or ten of trump lies in the trick.
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++) {
        const CardCode card = m_pView->GetPlayerCardPlayed(seat);
        // The highest trump needs no winning test. The caller knows some card held can win, and
        // over a trump in the trick that can only be a higher trump.
        if (GetSuit(card) == t && (GetRank(card) == JACK || GetRank(card) == TEN)) return highest;
    }
    // C: the lowest trump wins and no later seat can take it.
    int e = 0;
    for (int seat = PitchState::NextSeat(m_nSeat); seat != m_pView->GetLeader();
         seat = PitchState::NextSeat(seat))
        if (m_pView->GetPlayerCardPlayed(seat) == EMPTY_CARD && BelievesVoidInTrump(seat)) e++;
    // L means that all seats still to play are believed out of trump, and M that exactly one may
    // have some. In second place with one later seat void, 4 - 2 = 2 differs from 1, so L fails,
    // but 2 + 1 = 3 makes M true. L also holds for the last player.
    const bool L = 4 - b == e;
    const bool M = b + e == 3;
    if (WouldWin(lowest) && !RemembersLowerCardPlayed(lowest) && GetRank(lowest) <= SEVEN && e < 3 &&
        (last || L || (M && led > 1)))
        return lowest;
    // D: the jack or ten of trump can be brought home.
    if (Trump(JACK) != EMPTY_CARD || Trump(TEN) != EMPTY_CARD) {
        int o = 0;
        for (int seat = PitchState::NextSeat(m_nSeat); seat != m_nSeat; seat = PitchState::NextSeat(seat))
            if (BelievesVoidInTrump(seat)) o++;
        CardCode stopped = EMPTY_CARD;
        for (CardCode card : {Trump(JACK), Trump(TEN)}) {
            if (card == EMPTY_CARD || !WouldWin(card) || e >= 3) continue;
            if (last && o < 3) return card;
            if ((o < 3 && (L || (M && led > 1))) || EstimateTrickPoints() > 3 ||
                (EstimateTrickPoints() > 2 && HandSize() <= 2)) {
                stopped = card;
                break;
            }
        }
        // With both cards held the ten is risked first. It wins wherever the jack does, as no rank
        // lies between them.
        if (stopped != EMPTY_CARD)
            return Trump(JACK) != EMPTY_CARD && Trump(TEN) != EMPTY_CARD ? Trump(TEN) : stopped;
    }
    // E: points worth a trump.
    if (a != t) {
        // The last player takes the trick with a card of the led suit from ten up when that is
        // enough, which saves the trump.
        const CardCode top = GetHighestCardOfSuit(a);
        if (WouldWin(top) && last && GetRank(top) >= TEN) return top;
    }
    const int others = HandSize() - trumps;
    if (EstimateTrickPoints() >= 6 || (EstimateTrickPoints() >= 5 && b == 4) ||
        (EstimateTrickPoints() >= 4 && others <= 1)) {
        if (trumps == 1) return lowest;
        // The third-lowest trump is used if it wins, otherwise the highest. An empty third fails
        // the winning test, so two trumps also end at the highest.
        const CardCode fallback = !WouldWin(third) ? highest : third;
        if (!last) {
            if (WouldWin(lowest) && !RemembersLowerCardPlayed(lowest) && (L || (M && led > 1))) return lowest;
            if (WouldWin(second)) return second;
            return fallback;
        }
        if (WouldWin(lowest)) return lowest;
        if (WouldWin(second)) return second;
        return fallback;
    }
    // F: trump led.
    if (a == t) {
        const bool pointsOut = !Taken(MakeCard(TEN, t)) || !Taken(MakeCard(JACK, t));
        // While the ten or jack of trump is still out and others have yet to play, a high trump
        // goes in from the top to catch it.
        if (CountMyCardsInRange(t, QUEEN, ACEHIGH) > 0 && pointsOut && !last)
            for (int rank : {ACEHIGH, KING, QUEEN})
                if (WouldWin(Trump(rank))) return Trump(rank);
        if (second != EMPTY_CARD) {
            // The lowest trump is not simply given up when it is the jack or ten; a queen or
            // better goes instead.
            if (IsRank(lowest, JACK) || (IsRank(lowest, TEN) && GetRank(second) > JACK)) return second;
            if (IsRank(lowest, TEN) && IsRank(second, JACK)) {
                if (trumps != 2) return third;
            } else if (!RemembersLowerCardPlayed(lowest)) {
                if (GetRank(second) >= TEN) {
                    // A four or higher is let go, but a two or three that may be Low is kept. From
                    // three, jack, king the king is played; from two, queen, king the queen.
                    if (GetRank(lowest) > THREE) return lowest;
                    if (trumps == 2 || IsRank(second, TEN) || IsRank(second, JACK)) return highest;
                    return second;
                }
                return second;
            }
        }
        return lowest;
    }
    // G: only trumps in hand.
    if (others == 0) {
        if (!last) {
            if (CountMyCardsInRange(t, QUEEN, ACEHIGH) > 0 || Below(highest, TEN)) return highest;
            if (Below(second, TEN)) return second;
            if (RemembersLowerCardPlayed(lowest)) return lowest;
            if (Below(lowest, SIX)) {
                if (IsRank(highest, JACK) && IsRank(HighTrump(2), TEN)) return HighTrump(2);
                if (Trump(JACK) != EMPTY_CARD && MayLeadTrumpJack()) return Trump(JACK);
                if (Trump(TEN) != EMPTY_CARD) return Trump(TEN);
            }
        } else if (RemembersLowerCardPlayed(lowest)) {
            // The last player saves the lowest trump's turn for later if the jack or ten can win
            // here, but only when a lower trump is remembered and Low is no longer at stake.
            if (WouldWin(Trump(JACK))) return Trump(JACK);
            if (WouldWin(Trump(TEN))) return Trump(TEN);
        }
        return lowest;
    }
    // H: the discard would cost something worth a trump.
    const CardCode w = ChooseFollowOrDiscard();
    const int rank = GetRank(w);
    if (!IsBeginner() &&
        (GetSuit(w) == t || rank == TEN || rank >= KING || (rank >= TEN && HandSize() == 2))) {
        if (trumps == 1) return WouldWin(lowest) ? lowest : EMPTY_CARD;
        if (IsRank(lowest, JACK)) return second;
        if (IsRank(lowest, TEN) && IsRank(second, JACK)) return trumps != 2 ? third : lowest;
        if (HandSize() == 2) return highest;
        if (!RemembersLowerCardPlayed(lowest)) {
            // The second-lowest goes if it is below ten, or if it is a queen or better shielding a
            // two or three among three or more trumps. Otherwise the highest goes, and the
            // possible Low stays in hand.
            if (Below(second, TEN) ||
                (GetRank(lowest) <= THREE && trumps > 2 && !IsRank(second, TEN) && !IsRank(second, JACK)))
                return second;
            return highest;
        }
        return lowest;
    }
    return EMPTY_CARD;
}

// Step I: a card of the led suit from the ten up; empty when none decides.
CardCode PitchAICore::ChooseFollowHigh(int a, int b) const {
    if (a == m_nTrump || CountMyCardsInRange(a, TEN, ACEHIGH) == 0) return EMPTY_CARD;
    const bool last = b == 4;
    const bool holdsTrumps = CountMyTrumps() > 0;
    const CardCode ten = HoldsCard(TEN, a) ? MakeCard(TEN, a) : EMPTY_CARD;
    // Gives the first rank in the listed order that is both held and winning. The order is thus
    // the policy: downward spends the strongest card, upward the cheapest honour that does the
    // job. Neither list includes the ten.
    const auto firstWinner = [&](std::initializer_list<int> ranks) {
        for (int rank : ranks)
            if (HoldsCard(rank, a) && WouldWin(MakeCard(rank, a))) return MakeCard(rank, a);
        return EMPTY_CARD;
    };
    const auto downward = [&] { return firstWinner({ACEHIGH, KING, QUEEN, JACK}); };
    const auto upward = [&] { return firstWinner({JACK, QUEEN, KING, ACEHIGH}); };
    const auto orDiscard = [&](CardCode card) { return card != EMPTY_CARD ? card : ChooseFollowOrDiscard(); };
    // With nobody left to play, a winning ten is brought home before any other card is weighed.
    if (ten != EMPTY_CARD && WouldWin(ten) && last) return ten;
    if (!last) {
        // The suit's ten may still fall to this trick, so second place plays from the top. Third
        // place makes the effort only for more than one point, and saves its higher honours if it
        // has trumps to fall back on. Beginners act as if the ten were still out.
        if ((IsBeginner() || !Taken(MakeCard(TEN, a))) && ten == EMPTY_CARD) {
            if (b == 2) return orDiscard(downward());
            if (EstimateTrickPoints() <= 1) return ChooseFollowOrDiscard();
            if (holdsTrumps) return orDiscard(upward());
            return orDiscard(downward());
        }
        if (EstimateTrickPoints() <= 1) {
            const CardCode discard = ChooseFollowOrDiscard();
            if (GetRank(discard) < TEN) return discard;
        }
        return b == 3 || holdsTrumps ? upward() : downward();
    }
    // A trick worth less than two points is let go while more than two cards remain, provided the
    // card given up is below ten.
    if (EstimateTrickPoints() < 2 && HandSize() > 2) {
        const CardCode discard = ChooseFollowOrDiscard();
        if (GetRank(discard) < TEN) return discard;
    }
    return upward();
}

CardCode PitchAICore::ChooseFollowOrDiscard() const {
    using namespace pitch_aiplay;
    if ((IsBeginner() && CoinFlip()) || (IsIntermediate() && RandomInt(10) == 0))
        return ChooseRandomLegalCard();
    const int t = m_nTrump;
    const int a = m_pView->GetLedSuit();
    const int trumps = CountMyTrumps();
    const CardCode lowest = LowTrump(1);
    const CardCode second = LowTrump(2);
    if (trumps > 0 && trumps == HandSize()) {
        if (trumps == 1) return lowest;
        if (RemembersLowerCardPlayed(lowest)) return lowest;
        if (Below(second, TEN)) return second;
        // Both of the lowest two matter by now: the second is a ten or better and no lower trump
        // is remembered. A lowest trump of six or more is given up rather than that card.
        if (GetRank(lowest) > FIVE) return lowest;
        if (trumps == 2) return second;
        // At least three trumps are held and all but the lowest are ten or better, so one of these
        // is found. Queens, kings and aces go before the ten, and the jack last: three, ten, king
        // gives the king.
        return FirstOf({Trump(QUEEN), Trump(KING), Trump(ACEHIGH), Trump(TEN), Trump(JACK)});
    }
    if (CountMyCards(a) > 0) {
        if (a == t) {
            if (second != EMPTY_CARD) {
                // The same protection as when trump is led in the steps above. With only ten and
                // jack the ten is played; a third trump, a queen or better, spares both.
                if (IsRank(lowest, JACK) || (IsRank(lowest, TEN) && GetRank(second) > JACK)) return second;
                if (IsRank(lowest, TEN) && IsRank(second, JACK)) return trumps == 2 ? lowest : LowTrump(3);
            }
            if (RemembersLowerCardPlayed(lowest)) return lowest;
            if (Below(second, TEN)) return second;
            if (IsBeginner() && CoinFlip()) return HighTrump(1);
        } else if (CountMyCards(a) > 1 && IsRank(GetLowestCardOfSuit(a), TEN)) {
            // Steps over the ten to the next card of the suit, so that its points stay out of a
            // trick that may be lost.
            return GetNthLowestCardOfSuit(a, 2);
        }
        return GetLowestCardOfSuit(a);
    }
    return ChooseDiscard();
}

// Unable to follow: a card of a suit other than trump, the cheapest there is.
CardCode PitchAICore::ChooseDiscard() const {
    const int t = m_nTrump;
    // Indexed by suit, with slot 0 unused. The trump slots stay at zero, and since each search
    // below skips suits with a zero count, no trump is discarded. The caller has already dealt
    // with a hand of trumps only.
    int points[5] = {};
    int counts[5] = {};
    for (int p = CLUBS; p <= SPADES; p++) {
        if (p == t) continue;
        counts[p] = CountMyCards(p);
        points[p] = GetSuitGamePoints(p);
    }
    // Keeps the card by rank, ties by fewer cards of its suit, then a coin flip.
    CardCode kept = EMPTY_CARD;
    // Suits without game points come first, as their lowest card costs nothing.
    for (int p = CLUBS; p <= SPADES; p++) {
        if (counts[p] == 0 || points[p] != 0) continue;
        const CardCode card = GetLowestCardOfSuit(p);
        if (kept == EMPTY_CARD || GetRank(card) < GetRank(kept)) {
            kept = card;
        } else if (GetRank(card) == GetRank(kept)) {
            const int keptCount = counts[GetSuit(kept)];
            if (counts[p] < keptCount || (counts[p] == keptCount && CoinFlip())) kept = card;
        }
    }
    if (kept != EMPTY_CARD) return kept;
    // The lowest card of the suit with the fewest points among the suits the test admits.
    const auto fewestPoints = [&](auto admits) {
        CardCode found = EMPTY_CARD;
        for (int p = CLUBS; p <= SPADES; p++) {
            if (counts[p] == 0 || !admits(p)) continue;
            const CardCode card = GetLowestCardOfSuit(p);
            const int keptPoints = found == EMPTY_CARD ? 0 : points[GetSuit(found)];
            if (found == EMPTY_CARD || points[p] < keptPoints || (points[p] == keptPoints && CoinFlip()))
                found = card;
        }
        return found;
    };
    bool pairs = false;
    for (int p = CLUBS; p <= SPADES; p++)
        if (counts[p] >= 2) pairs = true;
    // When each side suit is a single card, the suit's points are that card's points, so the
    // cheapest suit gives the cheapest card.
    if (!pairs) return fewestPoints([](int) { return true; });
    // A suit with a card from two to nine gives up its lowest, which carries no game points. If
    // ten-four counts 10 and king-seven counts 3, the seven goes and the four stays beside its
    // ten.
    kept = fewestPoints([&](int p) { return counts[p] >= 2 && CountMyCardsInRange(p, TWO, NINE) > 0; });
    if (kept != EMPTY_CARD) return kept;
    const auto lowestHonour = [&](bool withoutTen) {
        CardCode found = EMPTY_CARD;
        for (int p = CLUBS; p <= SPADES; p++) {
            if (counts[p] == 0 || (withoutTen && HoldsCard(TEN, p))) continue;
            // Ranks climb, so the first one held is the suit's lowest honour and the search moves
            // on to the next suit.
            for (int rank = JACK; rank <= ACEHIGH; rank++) {
                if (!HoldsCard(rank, p)) continue;
                if (found == EMPTY_CARD || rank < GetRank(found) || (rank == GetRank(found) && CoinFlip()))
                    found = MakeCard(rank, p);
                break;
            }
        }
        return found;
    };
    // Suits that hold a ten are left out at first, so an honour beside a ten is given up only when
    // no other suit has one.
    kept = lowestHonour(true);
    if (kept == EMPTY_CARD) kept = lowestHonour(false);
    if (kept != EMPTY_CARD) return kept;
    for (int p = CLUBS; p <= SPADES; p++)
        if (counts[p] > 0 && HoldsCard(TEN, p) && (kept == EMPTY_CARD || CoinFlip())) kept = MakeCard(TEN, p);
    if (kept == EMPTY_CARD) PITCH_AI_PLAY_ASSERT("false");
    return kept;
}

#undef PITCH_AI_PLAY_ASSERT
