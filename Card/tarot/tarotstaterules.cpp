// The trick play of a tarot hand: turns, legal cards, the winner with the excuse's rules, the
// trick history and won piles, the claim, and what the play shows of the hands.
#include <cstdio>
#include <string>

#include "Card/tarot/tarotstate.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"

// Judges each trick from its number, its leader and the cards indexed by seat, so the same code
// serves the live table and the stored history. A turn runs from GetNextPlayer through IsLegalPlay
// and PlayCard to RecordTrick, which must read the table before ClearTrick empties it. RecordTrick
// leaves the trick number alone, and the history walks stop short of that number. Trick counts are
// not stored but replayed from the records, while card counts come from the won piles. What a seat
// can still hold is deduced from the tricks, a shown poignee and the won piles.
#define TAROT_RULES_ASSERT(text) Assert(text, "tarotstate", __LINE__)

namespace tarot_rules {

// Whether card a beats card b in a trick of the led suit: the higher of one suit, a trump over
// anything else, the led suit over the other plain suits and the excuse. The excuse beats
// nothing.
bool Beats(CardCode a, CardCode b, int led) {
    // Tested first, so an empty slot or the excuse can never win a comparison.
    if (!IsRealCard(a) || GetSuit(a) == TAROT_EXCUSE) return false;
    // Any real card other than the excuse beats an empty slot, which lets an unfinished trick be
    // judged.
    if (!IsRealCard(b)) return true;
    if (GetSuit(a) == GetSuit(b)) return GetRank(a) > GetRank(b);
    if (GetSuit(a) == TAROT_TRUMPS) return true;
    if (GetSuit(b) == TAROT_TRUMPS) return false;
    // Two different suits remain here, neither of them trumps. The one that is not the led suit
    // loses even with the higher rank, and so does the excuse.
    return GetSuit(a) == led;
}

}  // namespace tarot_rules

// Walks the seats from the leader and gives the first without a card on the table. -1 means that
// the trick is complete, or that the trick number lies outside 1 to 18, as it does after the last
// trick.
int TarotState::GetNextPlayer() const {
    if (m_live.m_nTrickNumber < 1 || m_live.m_nTrickNumber > TAROT_NUM_TRICKS) return -1;
    int seat = m_live.m_nLeader;
    for (int n = 0; n < TAROT_NUM_PLAYERS; n++, seat = GetNextSeat(seat))
        if (m_live.m_aSeats[seat].m_wCardPlayed == EMPTY_CARD) return seat;
    return -1;
}

bool TarotState::IsTrickComplete() const {
    for (const TarotSeat& seat : m_live.m_aSeats)
        if (seat.m_wCardPlayed == EMPTY_CARD) return false;
    return true;
}

bool TarotState::IsTrickStarted() const {
    for (const TarotSeat& seat : m_live.m_aSeats)
        if (seat.m_wCardPlayed != EMPTY_CARD) return true;
    return false;
}

// Empties the table only; hands, records and won piles stay as they are. RecordTrick copies its
// cards from these slots, so it has to run before this.
void TarotState::ClearTrick() {
    for (TarotSeat& seat : m_live.m_aSeats) seat.m_wCardPlayed = EMPTY_CARD;
}

// The reason is set to TAROT_LEGAL at once and changed only by a broken rule. A false result that
// still carries TAROT_LEGAL therefore means the question could not be judged: no such seat, a card
// not held, or no led card on the table. GetLegalPlays applies the same rules to a whole hand, so
// a change here has to be made there too.
bool TarotState::IsLegalPlay(int seat, CardCode card, int* reason) const {
    int unused = 0;
    int& why = reason ? *reason : unused;
    why = TAROT_LEGAL;
    if (!IsSeat(seat) || !IsRealCard(card)) {
        TAROT_RULES_ASSERT("false");
        return false;
    }
    // One pass over the hand: whether it holds the card (as HasCard), the suits of its cards of
    // rank 1 to 21 (as CountTarotCardsOfSuit), and its highest trump.
    const CardCode* hand = GetHand(seat);
    const int rank = GetRank(card), suit = GetSuit(card);
    bool held = false;
    uint64_t suits = 0;
    int topTrump = 0;
    // Hands are packed from the front, so the first empty slot ends the hand.
    for (int i = 0; i < TAROT_HAND_SLOTS && hand[i] != EMPTY_CARD; i++) {
        const int r = GetRank(hand[i]), s = GetSuit(hand[i]);
        if ((rank == ANY_RANK || r == rank) && (suit == ANY_SUIT || s == suit)) held = true;
        if (r < 1 || r > 21) continue;
        // A shift by 64 or more is undefined, so such a suit gets no bit and is counted separately
        // below.
        if (s < 64) suits |= uint64_t{1} << s;
        if (s == TAROT_TRUMPS && r > topTrump) topTrump = r;
    }
    if (!held) {
        TAROT_RULES_ASSERT("false");
        return false;
    }
    const int leader = m_live.m_nLeader;
    // The leader and the excuse are settled before the led card is looked up, because a leader
    // plays to an empty table.
    if (seat == leader || GetSuit(card) == TAROT_EXCUSE) return true;
    CardCode led = GetPlayerCardPlayed(leader);
    if (led == EMPTY_CARD) {
        TAROT_RULES_ASSERT("false");
        return false;
    }
    if (GetSuit(led) == TAROT_EXCUSE) {
        // The seat after an excuse lead plays freely and sets the suit for the other two.
        const int next = GetNextSeat(leader);
        if (seat == next) return true;
        led = GetPlayerCardPlayed(next);
        if (led == EMPTY_CARD) {
            TAROT_RULES_ASSERT("false");
            return false;
        }
    }
    const int ledSuit = GetSuit(led);
    // Stays 0 while no trump is on the table, and then no trump can count as too low.
    int high = 0;
    for (const TarotSeat& s : m_live.m_aSeats)
        if (GetSuit(s.m_wCardPlayed) == TAROT_TRUMPS && GetRank(s.m_wCardPlayed) > high)
            high = GetRank(s.m_wCardPlayed);
    // A wildcard or a suit number past the mask has no bit to test, so the hand is counted
    // instead.
    const bool holdsLed = ledSuit == ANY_SUIT || ledSuit >= 64
                              ? CountTarotCardsOfSuit(hand, TAROT_HAND_SLOTS, ledSuit) > 0
                              : (suits >> ledSuit & 1) != 0;
    const bool holdsTrump = (suits >> TAROT_TRUMPS & 1) != 0;
    // The duty to go higher binds only a hand that can do so. With trump 9 on the table, a hand
    // whose trumps are 5 and 7 may play either, while one with 5 and 14 must play the 14.
    const bool holdsHigher = topTrump > high;
    const bool trump = GetSuit(card) == TAROT_TRUMPS;
    // The order of the tests decides which reason is given: following suit comes first, then going
    // over the highest trump, then trumping at all.
    if (GetSuit(card) != ledSuit) {
        if (holdsLed) {
            why = TAROT_REASON_MUSTFOLLOWSUIT;
            return false;
        }
        if (trump && GetRank(card) < high && holdsHigher) {
            why = TAROT_REASON_MUSTOVERTRUMP;
            return false;
        }
        if (!trump && holdsTrump) {
            why = TAROT_REASON_MUSTTRUMP;
            return false;
        }
        // With no card of the led suit, what gets here is a trump that is high enough or the
        // discard of a hand without trumps.
        return true;
    }
    // Only a trump lead gets a trump this far. After a lead of trump 12, a hand with 10 and 15 is
    // refused the 10.
    if (trump && GetRank(card) < high && holdsHigher) {
        why = TAROT_REASON_MUSTOVERTRUMP;
        return false;
    }
    return true;
}

// Fills one entry of both arrays for each card held and returns how many are legal; entries past
// the last card are not written. The hand and the table are read once rather than once per card,
// and the results have to match IsLegalPlay.
int TarotState::GetLegalPlays(int seat, bool legal[TAROT_HAND_SLOTS], int reasons[TAROT_HAND_SLOTS]) const {
    const CardCode* hand = GetHand(seat);
    int cards = 0;
    while (cards < TAROT_HAND_SLOTS && hand[cards] != EMPTY_CARD) cards++;
    // IsLegalPlay's facts of the hand and the table, read once. A position they do not settle
    // (no seat, a card not of the deck, the led card missing) is asked card by card.
    bool settled = IsSeat(seat);
    uint64_t suits = 0;
    int topTrump = 0;
    for (int i = 0; i < cards && settled; i++) {
        const int r = GetRank(hand[i]), s = GetSuit(hand[i]);
        if (!IsRealCard(hand[i])) settled = false;
        if (r < 1 || r > 21) continue;
        if (s < 64) suits |= uint64_t{1} << s;
        if (s == TAROT_TRUMPS && r > topTrump) topTrump = r;
    }
    const int leader = m_live.m_nLeader;
    // Free means that nothing binds the seat: it leads, or it follows an excuse lead and sets the
    // suit itself.
    bool free = seat == leader;
    CardCode led = EMPTY_CARD;
    if (settled && !free) {
        led = GetPlayerCardPlayed(leader);
        if (led != EMPTY_CARD && GetSuit(led) == TAROT_EXCUSE) {
            const int next = GetNextSeat(leader);
            free = seat == next;
            led = free ? led : GetPlayerCardPlayed(next);
        }
        // Without a led card the answers still differ by card, since IsLegalPlay allows the excuse
        // and refuses the rest. The slow path below keeps that difference.
        if (!free && led == EMPTY_CARD) settled = false;
    }
    int count = 0;
    if (!settled) {
        for (int i = 0; i < cards; i++) {
            // IsLegalPlay writes the reason itself, so this entry ends as TAROT_LEGAL unless a
            // rule was broken.
            reasons[i] = TAROT_LEGAL;
            legal[i] = IsLegalPlay(seat, hand[i], &reasons[i]);
            count += legal[i] ? 1 : 0;
        }
        return count;
    }
    // The 0 for a free seat is a filler: holdsLed is then false and the loop below tests free
    // before it compares suits.
    const int ledSuit = free ? 0 : GetSuit(led);
    int high = 0;
    for (const TarotSeat& s : m_live.m_aSeats)
        if (GetSuit(s.m_wCardPlayed) == TAROT_TRUMPS && GetRank(s.m_wCardPlayed) > high)
            high = GetRank(s.m_wCardPlayed);
    const bool holdsLed = !free && (ledSuit == ANY_SUIT || ledSuit >= 64
                                        ? CountTarotCardsOfSuit(hand, TAROT_HAND_SLOTS, ledSuit) > 0
                                        : (suits >> ledSuit & 1) != 0);
    const bool holdsTrump = (suits >> TAROT_TRUMPS & 1) != 0;
    const bool holdsHigher = topTrump > high;
    for (int i = 0; i < cards; i++) {
        const int suit = GetSuit(hand[i]);
        const bool trump = suit == TAROT_TRUMPS;
        int why = TAROT_LEGAL;
        // The chain keeps IsLegalPlay's order, so a card that breaks several rules gets the same
        // reason from both. The overtrump test needs no look at the led suit, as it applies alike
        // to following a trump lead and to trumping a plain one.
        if (free || suit == TAROT_EXCUSE)
            why = TAROT_LEGAL;
        else if (suit != ledSuit && holdsLed)
            why = TAROT_REASON_MUSTFOLLOWSUIT;
        else if (trump && GetRank(hand[i]) < high && holdsHigher)
            why = TAROT_REASON_MUSTOVERTRUMP;
        else if (suit != ledSuit && !trump && holdsTrump)
            why = TAROT_REASON_MUSTTRUMP;
        reasons[i] = why;
        legal[i] = why == TAROT_LEGAL;
        count += legal[i] ? 1 : 0;
    }
    return count;
}

// Moves the card from the hand to the seat's place on the table. Neither the turn nor the legality
// is tested here; GetNextPlayer and IsLegalPlay answer those. The trick number and the leader stay
// unchanged until the trick is recorded.
void TarotState::PlayCard(int seat, CardCode card) {
    if (!IsSeat(seat)) {
        TAROT_RULES_ASSERT("false");
        return;
    }
    if (m_live.m_aSeats[seat].m_wCardPlayed != EMPTY_CARD)
        TAROT_RULES_ASSERT("GetPlayerCardPlayed(p) == EMPTY_CARD");
    RemoveCard(GetHand(seat), TAROT_HAND_SLOTS, card);
    m_live.m_aSeats[seat].m_wCardPlayed = card;
}

// Returns the winning seat, or -1 when the card that sets the suit is missing. Cards are indexed
// by seat, not by order of play, and other empty places simply lose, so a trick in progress gives
// the seat winning so far. The last argument is the number of tricks the leader's side won
// earlier, and it matters only for an excuse led into the last trick.
int TarotState::FindTrickWinner(int trick, int leader, const CardCode cards[TAROT_NUM_PLAYERS],
                                int leaderRoleTricks) const {
    if (!IsSeat(leader) || cards[leader] == EMPTY_CARD) {
        TAROT_RULES_ASSERT("false");
        return -1;
    }
    int led = GetSuit(cards[leader]);
    int best = leader;
    if (led == TAROT_EXCUSE) {
        // Led into the last trick by a side that won the other 17, the excuse wins it.
        if (trick == TAROT_NUM_TRICKS && leaderRoleTricks == TAROT_NUM_TRICKS - 1) return leader;
        // Otherwise an excuse lead cannot win, so the next seat becomes the first candidate and
        // its card sets the suit.
        best = GetNextSeat(leader);
        if (cards[best] == EMPTY_CARD) {
            TAROT_RULES_ASSERT("false");
            return -1;
        }
        led = GetSuit(cards[best]);
    }
    int seat = GetNextSeat(best);
    // Visits the three seats other than the first candidate. With a plain 10 led, then trump 3,
    // the 12 of the led suit and trump 8, the best card goes from the 10 to trump 3, stays there
    // past the 12 and ends at trump 8.
    for (int n = 0; n < TAROT_NUM_PLAYERS - 1; n++, seat = GetNextSeat(seat))
        if (tarot_rules::Beats(cards[seat], cards[best], led)) best = seat;
    return best;
}

// Judges the table with the current leader. RecordTrick replaces that leader with the winner, so
// ask before recording the trick.
int TarotState::GetTrickWinner() const {
    const int leader = m_live.m_nLeader;
    if (GetPlayerCardPlayed(leader) == EMPTY_CARD) {
        TAROT_RULES_ASSERT("false");
        return 0;
    }
    CardCode cards[TAROT_NUM_PLAYERS];
    for (int s = 0; s < TAROT_NUM_PLAYERS; s++) cards[s] = GetPlayerCardPlayed(s);
    return FindTrickWinner(m_live.m_nTrickNumber, leader, cards, CountTricksWonByRole(GetRole(leader)));
}

// Replays the history for the count on each call. A caller trying many cards can work the count
// out once and use the other overload.
bool TarotState::WouldWinTrick(int seat, CardCode card) const {
    return WouldWinTrick(seat, card, CountTricksWonByRole(GetRole(m_live.m_nLeader)));
}

// Tells whether the card would be ahead of those already on the table. Seats still to play may
// beat it later.
bool TarotState::WouldWinTrick(int seat, CardCode card, int leaderRoleTricks) const {
    const int leader = m_live.m_nLeader;
    if (GetPlayerCardPlayed(leader) == EMPTY_CARD) {
        TAROT_RULES_ASSERT("false");
        return true;
    }
    if (!IsSeat(seat) || GetPlayerCardPlayed(seat) != EMPTY_CARD) {
        TAROT_RULES_ASSERT("false");
        return false;
    }
    // The card is tried on a copy, so neither the table nor the hand changes.
    CardCode cards[TAROT_NUM_PLAYERS];
    for (int s = 0; s < TAROT_NUM_PLAYERS; s++) cards[s] = GetPlayerCardPlayed(s);
    cards[seat] = card;
    // An excuse lead whose follower is still to play: this card sets the suit.
    if (GetSuit(cards[leader]) == TAROT_EXCUSE && cards[GetNextSeat(leader)] == EMPTY_CARD &&
        !(m_live.m_nTrickNumber == TAROT_NUM_TRICKS && leaderRoleTricks == TAROT_NUM_TRICKS - 1))
        return GetSuit(card) != TAROT_EXCUSE;
    return FindTrickWinner(m_live.m_nTrickNumber, leader, cards, leaderRoleTricks) == seat;
}

// Compares as if the card had been led, so it beats any lower card of its suit and every card of
// another plain suit, but no trump unless it is a trump itself.
bool TarotState::CardBeats(CardCode card, CardCode other) {
    return tarot_rules::Beats(card, other, GetSuit(card));
}

// Stores the trick in the history, shares its cards out to the won piles and makes the winner the
// next leader. It needs a complete trick, though its entry test looks only at the lead. The trick
// number is not advanced and the table not cleared, so a second call for the same trick would add
// the cards to the piles again. Each output pointer may be null.
int TarotState::RecordTrick(bool* boutTaken, bool* trumpPlayed, bool* winnerTrumped, int* points) {
    bool bout = false, trumps = false, winnerTrumps = false;
    int sum = 0;
    const auto report = [&] {
        if (boutTaken) *boutTaken = bout;
        if (trumpPlayed) *trumpPlayed = trumps;
        if (winnerTrumped) *winnerTrumped = winnerTrumps;
        if (points) *points = sum;
    };
    // Written once up front, so the outputs hold false and 0 on the paths that return -1. The
    // lambda reads the variables by reference, so the call at the end writes the final values.
    report();
    const int trick = m_live.m_nTrickNumber;
    const int leader = m_live.m_nLeader;
    CardCode cards[TAROT_NUM_PLAYERS];
    for (int s = 0; s < TAROT_NUM_PLAYERS; s++) cards[s] = GetPlayerCardPlayed(s);
    if (trick < 1 || trick > TAROT_NUM_TRICKS || !IsSeat(leader) || cards[leader] == EMPTY_CARD) {
        TAROT_RULES_ASSERT("false");
        return -1;
    }
    // The history replay covers only tricks below the current number, so this one is not counted
    // among those won before it.
    const int winner = FindTrickWinner(trick, leader, cards, CountTricksWonByRole(GetRole(leader)));
    if (winner == -1) {
        TAROT_RULES_ASSERT("false");
        return -1;
    }
    TarotTrick& record = m_live.m_aTricks[trick - 1];
    // The old leader has to be saved before m_nLeader takes the winner, because every later
    // judgement of this trick starts from it.
    record.m_nLeader = leader;
    CopyCards(record.m_awCards, cards, TAROT_NUM_PLAYERS);
    m_live.m_nLeader = winner;
    int excuseSeat = -1;
    CardCode* pile = m_live.m_aSeats[winner].m_awWon;
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++) {
        const CardCode card = cards[seat];
        if (GetSuit(card) == TAROT_TRUMPS) {
            trumps = true;
            if (seat == winner) winnerTrumps = true;
        }
        // The excuse is held back from the winner's pile, since its place depends on the trick
        // number and its owner. Points are in tenths, so 5 is half a point.
        if (card == TAROT_EXCUSE_CARD) {
            sum += 5;
            excuseSeat = seat;
            continue;
        }
        AddCard(pile, TAROT_DECK_SIZE, card);
        sum += GetCardValue(card);
        if (IsBout(card)) bout = true;
    }
    if (excuseSeat != -1) {
        // In the last trick the excuse stays with the winner and counts as a bout taken. In
        // earlier tricks it does not set that flag.
        if (trick == TAROT_NUM_TRICKS) {
            AddCard(pile, TAROT_DECK_SIZE, TAROT_EXCUSE_CARD);
            bout = true;
            if (winner == TAROT_SOUTH) Reward(TAROT_REWARD_EXCUSELAST);
        } else {
            // The excuse goes back to its owner; the side that wins it owes half a point.
            AddCard(m_live.m_aSeats[excuseSeat].m_awWon, TAROT_DECK_SIZE, TAROT_EXCUSE_CARD);
            if (excuseSeat == TAROT_SOUTH) Reward(TAROT_REWARD_EXCUSEBACK);
            // Partners owe each other nothing, so the debt arises only when the winner and the
            // owner of the excuse are on different sides.
            if (GetRole(winner) != GetRole(excuseSeat)) m_live.m_bExcuseOwed = 1;
        }
    }
    report();
    return winner;
}

// Returns the winner of a recorded trick, or -1 when it has no record, and writes a line of text
// only if given a buffer. The trick is judged again from its record, so the current table plays no
// part.
int TarotState::GetTrickSummary(int trick, char* text, size_t textSize) const {
    if (trick < 1 || trick > TAROT_NUM_TRICKS) {
        TAROT_RULES_ASSERT("false");
        return -1;
    }
    const TarotTrick& record = m_live.m_aTricks[trick - 1];
    if (record.m_nLeader == -1) return -1;
    const int role = GetRole(record.m_nLeader);
    int count = 0;
    // Counts the earlier tricks won by the side that led this one. Passing 0 for them is enough,
    // because each comes before the last trick and the count matters only there.
    for (int t = 1; t < trick; t++) {
        const TarotTrick& earlier = m_live.m_aTricks[t - 1];
        if (earlier.m_nLeader == -1) continue;
        const int won = FindTrickWinner(t, earlier.m_nLeader, earlier.m_awCards, 0);
        if (won != -1 && GetRole(won) == role) count++;
    }
    const int winner = FindTrickWinner(trick, record.m_nLeader, record.m_awCards, count);
    if (!text || textSize == 0 || winner == -1) return winner;
    int points = 0;
    int excuseSeat = -1;
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++) {
        points += GetCardValue(record.m_awCards[seat]);
        if (record.m_awCards[seat] == TAROT_EXCUSE_CARD) excuseSeat = seat;
    }
    // Values are in tenths of a point. The excuse is worth 4.5, so taking 40 from its 45 leaves
    // the half point that stays with the winner.
    if (excuseSeat != -1 && GetRole(excuseSeat) != GetRole(winner)) points -= 40;
    std::string line =
        FormatText(GetString("SID_TAROT_TRICKHISTORY_FORMAT"),
                   {Host().GetPlayerName(record.m_nLeader), Host().GetPlayerName(winner), points / 10.0});
    if (excuseSeat != -1) {
        if (trick == TAROT_NUM_TRICKS)
            line += GetString(count == TAROT_NUM_TRICKS - 1 && excuseSeat == record.m_nLeader
                                  ? "SID_TAROT_EXCUSEWINSSLAM"
                                  : "SID_TAROT_EXCUSELASTTRICK");
        else
            line += GetString(GetRole(excuseSeat) == GetRole(winner) ? "SID_TAROT_EXCUSEWON"
                                                                     : "SID_TAROT_EXCUSERETURNED");
    } else if (trick == TAROT_NUM_TRICKS && HasCard(record.m_awCards, TAROT_NUM_PLAYERS, TAROT_PETIT)) {
        line += GetString("SID_TAROT_PETITAUBOUTBONUS");
    }
    // The text is cut to fit the buffer and always terminated. Passing it through %s keeps a
    // percent sign in a player's name from being read as a format.
    std::snprintf(text, textSize, "%s", line.c_str());
    return winner;
}

// The winners of the finished tricks in order: each is judged with the tricks its leader's side
// won before it (which only the excuse led into the last trick needs).
template <class Visit>
void TarotState::VisitTrickWinners(Visit visit) const {
    // Indexed by role, so GetRole must give 0 to 2 for each leader and winner.
    int wonByRole[3] = {};
    // The current trick is left out. The second bound is needed because the number passes 18 once
    // the hand is over.
    for (int trick = 1; trick < m_live.m_nTrickNumber && trick <= TAROT_NUM_TRICKS; trick++) {
        const TarotTrick& record = m_live.m_aTricks[trick - 1];
        if (record.m_nLeader == -1) continue;
        const int winner =
            FindTrickWinner(trick, record.m_nLeader, record.m_awCards, wonByRole[GetRole(record.m_nLeader)]);
        if (winner == -1) continue;
        // Raised only after the trick is judged, so each trick sees the count as it stood before
        // it.
        wonByRole[GetRole(winner)]++;
        visit(winner);
    }
}

// Counts from the records on every call, so no stored total has to be kept in step with the
// history.
int TarotState::GetTricksWon(int seat) const {
    int count = 0;
    VisitTrickWinners([&](int winner) { count += winner == seat ? 1 : 0; });
    return count;
}

int TarotState::CountTricksWonByRole(int role) const {
    int count = 0;
    VisitTrickWinners([&](int winner) { count += GetRole(winner) == role ? 1 : 0; });
    return count;
}

// Searches all the records without regard to the trick number, so a trick is found as soon as
// RecordTrick has stored it. Cards still on the table give -1. The test for a real card keeps an
// empty card from matching an unfilled record.
int TarotState::GetTrickOfCard(CardCode card) const {
    if (!IsRealCard(card)) return -1;
    for (int trick = 1; trick <= TAROT_NUM_TRICKS; trick++)
        for (CardCode played : m_live.m_aTricks[trick - 1].m_awCards)
            if (played == card) return trick;
    return -1;
}

int TarotState::GetPetitTrick() const {
    return GetTrickOfCard(TAROT_PETIT);
}

// Counts cards in the seat's pile, not cards of the tricks it won. The two differ for the excuse,
// which goes back to its owner before the last trick.
int TarotState::CountWonCards(int seat, int suit, int low, int high) const {
    if (!IsSeat(seat)) return 0;
    return CountCardsInRange(GetWon(seat), TAROT_DECK_SIZE, suit, low, high);
}

int TarotState::CountTakerWonCards(int suit, int low, int high) const {
    if (m_live.m_nTaker == -1) {
        TAROT_RULES_ASSERT("false");
        return 0;
    }
    return CountWonCards(m_live.m_nTaker, suit, low, high);
}

// Adds up the three piles of the seats other than the taker, which needs a taker to be set.
int TarotState::CountDefenseWonCards(int suit, int low, int high) const {
    if (m_live.m_nTaker == -1) {
        TAROT_RULES_ASSERT("false");
        return 0;
    }
    int count = 0;
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++)
        if (seat != m_live.m_nTaker) count += CountWonCards(seat, suit, low, high);
    return count;
}

int TarotState::CountAllWonCards(int suit, int low, int high) const {
    return CountTakerWonCards(suit, low, high) + CountDefenseWonCards(suit, low, high);
}

// Gives the owner of the pile, which need not be the seat that played the card. -1 means that the
// card is in no pile yet.
int TarotState::FindWonCardSeat(CardCode card) const {
    if (!IsRealCard(card)) return -1;
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++)
        if (HasCard(GetWon(seat), TAROT_DECK_SIZE, card)) return seat;
    return -1;
}

int TarotState::GetCardRole(CardCode card) const {
    const int seat = FindWonCardSeat(card);
    return seat == -1 ? -1 : GetRole(seat);
}

// The suit that rules a trick for the seats after its effective leader: the leader's, or after
// an excuse lead the next seat's, which then leads in effect. 0 when that card is missing.
int TarotState::LedSuitOf(int leader, const CardCode cards[TAROT_NUM_PLAYERS], int* effectiveLeader) const {
    *effectiveLeader = leader;
    // The effective leader is set even here, and callers take the 0 as a sign to draw no
    // conclusion.
    if (!IsSeat(leader) || cards[leader] == EMPTY_CARD) return 0;
    if (GetSuit(cards[leader]) != TAROT_EXCUSE) return GetSuit(cards[leader]);
    *effectiveLeader = GetNextSeat(leader);
    return GetSuit(cards[*effectiveLeader]);
}

// Gives an upper limit on the seat's trumps from what the play has shown, without reading its
// hand. The limit starts at 21, is lowered by the poignee, the finished tricks and the table, and
// then steps past trumps already won. 0 means that the seat can have no trump left.
int TarotState::GetHighestPossibleTrump(int seat) const {
    if (!IsSeat(seat)) return 0;
    int cap = 21;
    const TarotSeat& s = m_live.m_aSeats[seat];
    // A poignee shown with the excuse showed every trump the seat had.
    if (s.m_nPoignee > 0 && HasCard(s.m_awPoignee, TAROT_POIGNEE_SLOTS, TAROT_EXCUSE_CARD))
        cap = GetHighestRankOfSuit(s.m_awPoignee, TAROT_POIGNEE_SLOTS, TAROT_TRUMPS);
    for (int trick = 1; trick < m_live.m_nTrickNumber && trick <= TAROT_NUM_TRICKS; trick++) {
        const TarotTrick& record = m_live.m_aTricks[trick - 1];
        if (record.m_nLeader != -1) cap = CapTrumpByTrick(cap, seat, record.m_nLeader, record.m_awCards);
    }
    // The unfinished trick counts as well, so a discard lowers the limit as soon as it is on the
    // table.
    CardCode table[TAROT_NUM_PLAYERS];
    for (int other = 0; other < TAROT_NUM_PLAYERS; other++) table[other] = GetPlayerCardPlayed(other);
    cap = CapTrumpByTrick(cap, seat, m_live.m_nLeader, table);
    return BelowWonTrumps(cap, WonTrumpRanks());
}

// Bit r stands for trump r and bit 0 stays unused. The range test keeps the shift within the 32
// bits.
uint32_t TarotState::WonTrumpRanks() const {
    uint32_t won = 0;
    for (const TarotSeat& s : m_live.m_aSeats)
        for (int i = 0; i < TAROT_DECK_SIZE && s.m_awWon[i] != EMPTY_CARD; i++) {
            const int rank = GetRank(s.m_awWon[i]);
            if (GetSuit(s.m_awWon[i]) == TAROT_TRUMPS && rank >= 1 && rank <= 21) won |= uint32_t{1} << rank;
        }
    return won;
}

// Lowers the limit while the trump at it lies in a won pile. With 21, 20 and 18 won, a limit of 21
// falls to 19 and stops, since the 19 may still be held. A limit above 21 has no bit in the mask
// and is looked up in the piles.
int TarotState::BelowWonTrumps(int cap, uint32_t won) const {
    while (cap > 0 && (cap <= 21 ? (won >> cap & 1) != 0 : IsCardWon(MakeCard(cap, TAROT_TRUMPS)))) cap--;
    return cap;
}

// Returns the limit as one trick leaves it, never higher than it came in. It relies on the rules
// of IsLegalPlay: a card says something about the hand only if its seat was bound when playing it.
int TarotState::CapTrumpByTrick(int cap, int seat, int leader,
                                const CardCode cards[TAROT_NUM_PLAYERS]) const {
    if (!IsSeat(seat) || seat == leader || cards[seat] == EMPTY_CARD || cards[seat] == TAROT_EXCUSE_CARD)
        return cap;
    int from = leader;
    const int led = LedSuitOf(leader, cards, &from);
    // The seat after an excuse lead played freely, so its card proves nothing. The same goes for a
    // trick whose suit is not set yet.
    if (from == seat || led == 0) return cap;
    int high = 0;
    // Only trumps played before this seat's turn count, because a later one put no duty on it.
    for (int other = from; other != seat; other = GetNextSeat(other))
        if (GetSuit(cards[other]) == TAROT_TRUMPS && GetRank(cards[other]) > high)
            high = GetRank(cards[other]);
    const int suit = GetSuit(cards[seat]);
    if (led != TAROT_TRUMPS && suit == led) return cap;
    // Neither following nor trumping is legal only for a hand without trumps.
    if (suit != led && suit != TAROT_TRUMPS) return 0;
    // Playing under the highest trump shows that the seat holds nothing above it. If a 9 falls
    // after a 15, the limit becomes 14, as the 15 itself is on the table. A limit already below 15
    // stays.
    if (suit == TAROT_TRUMPS && GetRank(cards[seat]) < high && cap >= high) return high - 1;
    return cap;
}

// Trumps are answered through the limit, which also uses the poignee and the won piles. A plain
// suit needs one trick in which the seat failed to follow it.
bool TarotState::IsKnownVoid(int seat, int suit) const {
    if (suit == TAROT_TRUMPS) return GetHighestPossibleTrump(seat) == 0;
    for (int trick = 1; trick < m_live.m_nTrickNumber && trick <= TAROT_NUM_TRICKS; trick++) {
        const TarotTrick& record = m_live.m_aTricks[trick - 1];
        if (record.m_nLeader != -1 && ShowedOutInTrick(seat, suit, record.m_nLeader, record.m_awCards))
            return true;
    }
    CardCode table[TAROT_NUM_PLAYERS];
    for (int other = 0; other < TAROT_NUM_PLAYERS; other++) table[other] = GetPlayerCardPlayed(other);
    return ShowedOutInTrick(seat, suit, m_live.m_nLeader, table);
}

// Answers IsKnownVoid for every seat and suit in one pass, with one byte per seat and bit n set
// for suit n. The logic repeats that of CapTrumpByTrick and ShowedOutInTrick, so the three have to
// change together.
void TarotState::GetKnownVoids(uint8_t voids[TAROT_NUM_PLAYERS]) const {
    // The block is read through a plain reference, not through the state, a polymorphic object,
    // and the answers gathered in scalars rather than stored into an array.
    const TarotStateBlock& b = m_live;
    uint32_t found = 0;  // seat s's voids in bits 8 s to 8 s + 7
    int caps[TAROT_NUM_PLAYERS];
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++) {
        caps[seat] = 21;
        const TarotSeat& s = b.m_aSeats[seat];
        if (s.m_nPoignee > 0 && HasCard(s.m_awPoignee, TAROT_POIGNEE_SLOTS, TAROT_EXCUSE_CARD))
            caps[seat] = GetHighestRankOfSuit(s.m_awPoignee, TAROT_POIGNEE_SLOTS, TAROT_TRUMPS);
    }
    // What one trick shows of each seat: a plain suit not followed, and the trumps capped
    // (CapTrumpByTrick), the seats taken in the order they played from the effective leader with
    // the highest trump before each.
    const auto visit = [&found, &caps](int leader, const CardCode cards[TAROT_NUM_PLAYERS]) {
        if (!IsSeat(leader) || cards[leader] == EMPTY_CARD) return;
        // LedSuitOf.
        int from = leader;
        int led = GetSuit(cards[leader]);
        if (led == TAROT_EXCUSE) {
            from = GetNextSeat(leader);
            led = GetSuit(cards[from]);
        }
        if (led == 0) return;
        int high = 0;
        // Walks in playing order and raises the highest trump only after a seat has been judged,
        // so each seat is measured against the trumps it saw. After an excuse lead the walk ends
        // at the true leader, which the next test leaves out.
        for (int n = 0, seat = from; n < TAROT_NUM_PLAYERS; n++, seat = GetNextSeat(seat)) {
            const CardCode card = cards[seat];
            const int suit = GetSuit(card);
            if (seat != leader && seat != from && card != EMPTY_CARD && card != TAROT_EXCUSE_CARD) {
                if (led != TAROT_TRUMPS && led <= TAROT_EXCUSE && suit != led)
                    found |= (1u << led) << (8 * seat);
                // Following a plain suit says nothing about trumps. The empty branch keeps such a
                // card from reaching the two tests after it.
                if (led != TAROT_TRUMPS && suit == led) {
                } else if (suit != led && suit != TAROT_TRUMPS) {
                    caps[seat] = 0;
                } else if (suit == TAROT_TRUMPS && GetRank(card) < high && caps[seat] >= high) {
                    caps[seat] = high - 1;
                }
            }
            if (suit == TAROT_TRUMPS && GetRank(card) > high) high = GetRank(card);
        }
    };
    for (int trick = 1; trick < b.m_nTrickNumber && trick <= TAROT_NUM_TRICKS; trick++) {
        const TarotTrick& record = b.m_aTricks[trick - 1];
        if (record.m_nLeader != -1) visit(record.m_nLeader, record.m_awCards);
    }
    CardCode table[TAROT_NUM_PLAYERS];
    for (int other = 0; other < TAROT_NUM_PLAYERS; other++) table[other] = b.m_aSeats[other].m_wCardPlayed;
    visit(b.m_nLeader, table);
    // Gathered once for all four seats, since the won piles are the same for each of them.
    const uint32_t won = WonTrumpRanks();
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++) {
        voids[seat] = static_cast<uint8_t>(found >> (8 * seat));
        // The trump bit is set only here, because the walk above records plain suits alone.
        if (BelowWonTrumps(caps[seat], won) == 0) voids[seat] |= 1u << TAROT_TRUMPS;
    }
}

// Tells whether this trick proves the seat void in the suit. The leader, the seat that sets the
// suit after an excuse lead and a seat that played the excuse were not bound to follow, so they
// prove nothing.
bool TarotState::ShowedOutInTrick(int seat, int suit, int leader,
                                  const CardCode cards[TAROT_NUM_PLAYERS]) const {
    if (!IsSeat(seat) || seat == leader || cards[seat] == EMPTY_CARD || cards[seat] == TAROT_EXCUSE_CARD)
        return false;
    int from = leader;
    const int led = LedSuitOf(leader, cards, &from);
    if (from == seat || led == 0) return false;
    const int played = GetSuit(cards[seat]);
    // On a plain lead, a card that neither follows nor trumps proves that the seat has no trumps.
    // Any other void shows only when the suit asked about was the one led.
    if (suit == TAROT_TRUMPS && led != TAROT_TRUMPS) return played != led && played != TAROT_TRUMPS;
    return suit == led && played != led;
}

// A claim is open only to the seat about to lead, from trick 6 to trick 17. The excuse and the
// petit must already be in won piles, because ClaimTricks hands every remaining card to the
// claimer and applies none of RecordTrick's excuse handling.
bool TarotState::CanClaimTricks(int seat) const {
    if (!GetFinishEarly() || !IsSeat(seat) || seat != m_live.m_nLeader ||
        GetPlayerCardPlayed(seat) != EMPTY_CARD)
        return false;
    if (m_live.m_nTrickNumber < 6 || m_live.m_nTrickNumber > TAROT_NUM_TRICKS - 1) return false;
    if (!IsCardWon(TAROT_EXCUSE_CARD) || !IsCardWon(TAROT_PETIT)) return false;
    return HoldsOnlyWinners(seat);
}

// Reads the real hands of the other seats and compares each card held, as if it were led, with
// each of theirs. The test is stricter than play: one trump elsewhere defeats any plain card, even
// if its holder would have to follow suit. An empty hand passes.
bool TarotState::HoldsOnlyWinners(int seat) const {
    if (!IsSeat(seat) || GetPlayerCardPlayed(seat) != EMPTY_CARD) {
        TAROT_RULES_ASSERT("false");
        return false;
    }
    const CardCode* mine = GetHand(seat);
    for (int other = 0; other < TAROT_NUM_PLAYERS; other++) {
        if (other == seat) continue;
        const CardCode* theirs = GetHand(other);
        for (int i = 0; i < TAROT_HAND_SLOTS && mine[i] != EMPTY_CARD; i++)
            for (int j = 0; j < TAROT_HAND_SLOTS && theirs[j] != EMPTY_CARD; j++)
                if (tarot_rules::Beats(theirs[j], mine[i], GetSuit(mine[i]))) return false;
    }
    return true;
}

// Gives all remaining cards to the claimer and fills the history with tricks it wins. The
// conditions are not tested here; CanClaimTricks has to hold first. The tricks are built from
// copies, and the hands themselves are left as they are.
void TarotState::ClaimTricks(int seat) {
    if (!IsSeat(seat)) {
        TAROT_RULES_ASSERT("false");
        return;
    }
    CardCode hands[TAROT_NUM_PLAYERS][TAROT_HAND_SLOTS];
    for (int s = 0; s < TAROT_NUM_PLAYERS; s++) {
        CopyCards(hands[s], GetHand(s), TAROT_HAND_SLOTS);
        for (int i = 0; i < TAROT_HAND_SLOTS && hands[s][i] != EMPTY_CARD; i++)
            AddCard(m_live.m_aSeats[seat].m_awWon, TAROT_DECK_SIZE, hands[s][i]);
    }
    // Runs until the claimer's copy is empty. A claim at trick 15 with four cards fills records 15
    // to 18 and leaves the number at 19, after which GetNextPlayer gives -1.
    while (m_live.m_nTrickNumber >= 1 && m_live.m_nTrickNumber <= TAROT_NUM_TRICKS &&
           hands[seat][0] != EMPTY_CARD) {
        TarotTrick& record = m_live.m_aTricks[m_live.m_nTrickNumber - 1];
        record.m_nLeader = seat;
        const CardCode lead = hands[seat][0];
        int s = seat;
        for (int n = 0; n < TAROT_NUM_PLAYERS; n++, s = GetNextSeat(s)) {
            // The claimer plays its first card and the others their first card of that suit, or
            // failing that whatever is first in their hand. The duty to trump can be ignored,
            // because a valid claim means no card of theirs beats the lead.
            const int at = n == 0 ? 0 : FindCard(hands[s], TAROT_HAND_SLOTS, ANY_RANK, GetSuit(lead));
            const CardCode card = hands[s][at < 0 ? 0 : at];
            record.m_awCards[s] = card;
            RemoveCard(hands[s], TAROT_HAND_SLOTS, card);
        }
        m_live.m_nTrickNumber++;
    }
    m_live.m_nLeader = seat;
}

#undef TAROT_RULES_ASSERT
