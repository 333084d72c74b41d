// The rules of play of SpadesState: legality, tricks, the history and what it shows, the claim.
#include <cstdio>
#include <string>

#include "Card/spades/spadesstate.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"

// Works out what may be played, who takes a trick and what the play has revealed, all from the
// live block. A card moves from hand to table in PlayCard, RecordTrick copies the full table into
// the trick records, and the history questions replay those records rather than keep counters.
// Their loops stop below the live trick number, so a recorded trick counts as history only once
// that number moves on. A claim fills the remaining records in one go, so scoring and history read
// claimed tricks like played ones.
#define SPADES_RULES_ASSERT(text) Assert(text, "spadesstate", __LINE__)

// The reason is written only for the two rule refusals, so a caller sets it beforehand.
// ignoreAssert silences only the report for an empty or face-down card; a wrong turn, a card not
// in the hand or a missing lead is reported regardless.
bool SpadesState::IsLegalPlay(int seat, CardCode card, int* reason, bool ignoreAssert) const {
    if (seat != GetCurrentPlayer() || !IsSeat(seat)) {
        SPADES_RULES_ASSERT("false");
        return false;
    }
    if (card == EMPTY_CARD || card == FACE_DOWN_CARD) {
        if (!ignoreAssert) SPADES_RULES_ASSERT("ignoreAssert");
        return false;
    }
    const CardCode* hand = GetHand(seat);
    if (!HasCard(hand, SPADES_HAND_SIZE, card)) {
        SPADES_RULES_ASSERT("false");
        return false;
    }
    const int leader = m_live.m_nLeader;
    if (seat == leader) {
        // A spade lead before spades are broken passes only when the spade count equals the hand
        // count: 4 spades in 4 cards may lead one, 3 in 4 may not. The current trick is left out
        // because the leader opens it.
        if (GetSuit(card) == SPADES && !AreSpadesBroken(false) &&
            CountCardsOfSuit(hand, SPADES_HAND_SIZE, SPADES) != CountPackedCards(hand, SPADES_HAND_SIZE)) {
            if (reason) *reason = SPADES_ILLEGAL_NOTBROKEN;
            return false;
        }
        return true;
    }
    const CardCode led = GetPlayerCardPlayed(leader);
    if (led == EMPTY_CARD) {
        SPADES_RULES_ASSERT("false");
        return false;
    }
    if (GetSuit(card) != GetSuit(led) && CountCardsOfSuit(hand, SPADES_HAND_SIZE, GetSuit(led)) > 0) {
        if (reason) *reason = SPADES_ILLEGAL_MUSTFOLLOW;
        return false;
    }
    return true;
}

// Must stay in step with IsLegalPlay, whose two rules it applies with the suit counts taken once
// for the whole hand.
int SpadesState::GetLegalPlays(int seat, CardCode legal[SPADES_HAND_SIZE]) const {
    const int leader = m_live.m_nLeader;
    const CardCode* hand = GetHand(seat);
    int count = 0;
    if (seat != GetCurrentPlayer() || !IsSeat(seat) ||
        (seat != leader && GetPlayerCardPlayed(leader) == EMPTY_CARD)) {
        // The rules report on these: each card is asked apart.
        for (int i = 0; i < SPADES_HAND_SIZE; i++) {
            // The conditions that lead here also make IsLegalPlay refuse the card, so the count
            // stays 0 and the loop serves only to raise its reports.
            int reason = 0;
            if (hand[i] != EMPTY_CARD && IsLegalPlay(seat, hand[i], &reason, true)) legal[count++] = hand[i];
        }
        return count;
    }
    // The leader may not open with a spade before they are broken while holding another suit; a
    // follower holding the led suit follows it.
    bool spadesBarred = false;
    // 0 means no suit has to be followed, either because the seat leads or because it is void in
    // the led suit; this relies on no suit having the code 0.
    int followed = 0;
    if (seat == leader) {
        spadesBarred = !AreSpadesBroken(false) && CountCardsOfSuit(hand, SPADES_HAND_SIZE, SPADES) !=
                                                      CountPackedCards(hand, SPADES_HAND_SIZE);
    } else {
        const int led = GetSuit(GetPlayerCardPlayed(leader));
        if (CountCardsOfSuit(hand, SPADES_HAND_SIZE, led) > 0) followed = led;
    }
    for (int i = 0; i < SPADES_HAND_SIZE; i++) {
        const CardCode card = hand[i];
        if (card == EMPTY_CARD || card == FACE_DOWN_CARD) continue;
        const int suit = GetSuit(card);
        if ((spadesBarred && suit == SPADES) || (followed != 0 && suit != followed)) continue;
        legal[count++] = card;
    }
    return count;
}

// Legality is not tested here, so IsLegalPlay has to be asked first, while the card is still in
// the hand and the seat is still the one to act. Setting the table card is what moves the turn on.
void SpadesState::PlayCard(int p, CardCode card) {
    if (p != GetCurrentPlayer()) SPADES_RULES_ASSERT("p == GetCurrentPlayer()");
    if (!IsSeat(p)) return;
    if (GetPlayerCardPlayed(p) != EMPTY_CARD) SPADES_RULES_ASSERT("GetPlayerCardPlayed(p) == EMPTY_CARD");
    RemoveCard(m_live.m_aSeats[p].m_aHand, SPADES_HAND_SIZE, card);
    m_live.m_aSeats[p].m_nCardPlayed = card;
}

// Seats without a card are skipped, so an unfinished trick yields the seat winning so far.
int SpadesState::FindTrickWinner(int leader, const CardCode cards[SPADES_NUM_PLAYERS]) const {
    if (!IsSeat(leader) || cards[leader] == EMPTY_CARD) {
        SPADES_RULES_ASSERT("false");
        return -1;
    }
    int best = leader;
    const int led = GetSuit(cards[leader]);
    // Goes round from the leader, so with leader 1 the seats come as 2, 3, 0. If 1 leads the ten
    // of hearts, 2 plays the queen, 3 discards a club and 0 plays the two of spades, best moves
    // from 1 to 2 to 0.
    for (int seat = NextSeat(leader); seat != leader; seat = NextSeat(seat))
        if (cards[seat] != EMPTY_CARD &&
            CardSortsAfterWithTwoSuitsLast(cards[seat], cards[best], led, SPADES))
            best = seat;
    return best;
}

int SpadesState::GetTrickWinner() const {
    const int leader = m_live.m_nLeader;
    // With nothing led yet the leader is the answer, which also keeps FindTrickWinner from
    // reporting an empty lead.
    if (GetPlayerCardPlayed(leader) == EMPTY_CARD) return leader;
    CardCode cards[SPADES_NUM_PLAYERS];
    for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++) cards[seat] = m_live.m_aSeats[seat].m_nCardPlayed;
    return FindTrickWinner(leader, cards);
}

// Neither clears the table nor advances the trick number. Call it once per trick: a second call
// would store the winner as the leader, since the live leader has already changed.
int SpadesState::RecordTrick() {
    const int trick = m_live.m_nTrickNumber;
    if (trick < 1 || trick > SPADES_NUM_TRICKS) {
        SPADES_RULES_ASSERT("false");
        return -1;
    }
    SpadesTrick& record = m_live.m_aTricks[trick - 1];
    record.m_nLeader = m_live.m_nLeader;
    for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++)
        record.m_aCards[seat] = m_live.m_aSeats[seat].m_nCardPlayed;
    // Has to run while the live leader is still the seat that led, because the led suit comes from
    // that seat's card.
    const int winner = GetTrickWinner();
    if (IsSeat(winner)) m_live.m_nLeader = static_cast<int8_t>(winner);
    return winner;
}

// The winner is worked out anew from the record on each call, and a null text skips the
// formatting, which is how the counting methods use it. On -1 for a missing or unplayed record the
// text is left untouched.
int SpadesState::GetTrickSummary(int trick, char* text, size_t textSize) const {
    const SpadesTrick* record = GetTrick(trick);
    if (!record || !IsSeat(record->m_nLeader)) return -1;
    const int winner = FindTrickWinner(record->m_nLeader, record->m_aCards);
    if (text && textSize > 0) {
        const std::string line = FormatText(
            GetString("SID_SPADES_TRICKHISTORY_FORMAT"),
            {Host().GetPlayerName(record->m_nLeader), IsSeat(winner) ? Host().GetPlayerName(winner) : ""});
        std::snprintf(text, textSize, "%s", line.c_str());
    }
    return winner;
}

int SpadesState::GetTricksWon(int seat) const {
    int won = 0;
    // The current trick is excluded: at trick number 5 tricks 1 to 4 count, and at 14, when the
    // hand is over, the second bound keeps the loop to 13.
    for (int t = 1; t < m_live.m_nTrickNumber && t <= SPADES_NUM_TRICKS; t++)
        if (GetTrickSummary(t, nullptr) == seat) won++;
    return won;
}

void SpadesState::CountTricksWon(int won[SPADES_NUM_PLAYERS]) const {
    for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++) won[seat] = 0;
    for (int t = 1; t < m_live.m_nTrickNumber && t <= SPADES_NUM_TRICKS; t++) {
        const int winner = GetTrickSummary(t, nullptr);
        if (winner >= 0 && winner < SPADES_NUM_PLAYERS) won[winner]++;
    }
}

// Searches the records whatever the live trick number is, so it finds a trick as soon as
// RecordTrick has stored it, but not a card that is only on the table.
int SpadesState::GetTrickOfCard(CardCode card, bool assertMissing) const {
    for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++)
        for (int t = 1; t <= SPADES_NUM_TRICKS; t++)
            if (m_live.m_aTricks[t - 1].m_aCards[seat] == card) return t;
    if (assertMissing) SPADES_RULES_ASSERT("false");
    return -1;
}

bool SpadesState::WasCardPlayed(int rank, int suit) const {
    if (rank == ANY_RANK) SPADES_RULES_ASSERT("rank != ANY_RANK");
    if (suit == ANY_SUIT) SPADES_RULES_ASSERT("suit != ANY_SUIT");
    // A range of one rank asks for a single card. Only finished tricks are searched, so a card on
    // the table does not count as played yet.
    return CountCardsPlayed(suit, rank, rank) > 0;
}

int SpadesState::CountCardsPlayed(int suit, int lowRank, int highRank) const {
    int count = 0;
    for (int t = 1; t < m_live.m_nTrickNumber && t <= SPADES_NUM_TRICKS; t++)
        count +=
            CountCardsInRange(m_live.m_aTricks[t - 1].m_aCards, SPADES_NUM_PLAYERS, suit, lowRank, highRank);
    return count;
}

// Strictly before the given trick: for trick 4 it looks at 1 to 3, and never at a trick the live
// number has not passed.
bool SpadesState::WereSpadesPlayedBefore(int trick) const {
    for (int t = 1; t < trick && t < m_live.m_nTrickNumber && t <= SPADES_NUM_TRICKS; t++)
        for (CardCode card : m_live.m_aTricks[t - 1].m_aCards)
            if (card != EMPTY_CARD && GetSuit(card) == SPADES) return true;
    return false;
}

bool SpadesState::IsSpadeInCurrentTrickOnly() const {
    if (WereSpadesPlayedBefore(m_live.m_nTrickNumber)) return false;
    for (const SpadesSeat& seat : m_live.m_aSeats)
        if (seat.m_nCardPlayed != EMPTY_CARD && GetSuit(seat.m_nCardPlayed) == SPADES) return true;
    return false;
}

bool SpadesState::AreSpadesBroken(bool countCurrentTrick) const {
    return WereSpadesPlayedBefore(m_live.m_nTrickNumber) ||
           (countCurrentTrick && IsSpadeInCurrentTrickOnly());
}

// A follower reveals a void only in the suit led, by playing another. A leader reveals one by
// leading a spade when no earlier trick held any: IsLegalPlay allows that only from a hand of
// nothing but spades, so the seat is out of the other three suits.
bool SpadesState::ShowedOutInTrick(int trick, int seat, int suit, int leader,
                                   const CardCode cards[SPADES_NUM_PLAYERS]) const {
    if (!IsSeat(seat) || !IsSeat(leader) || cards[leader] == EMPTY_CARD) return false;
    const int led = GetSuit(cards[leader]);
    if (seat == leader)
        return !WereSpadesPlayedBefore(trick) && led == SPADES && suit >= CLUBS && suit <= HEARTS;
    if (cards[seat] == EMPTY_CARD || led != suit) return false;
    return GetSuit(cards[seat]) != led;
}

bool SpadesState::HasShownOut(int seat, int suit) const {
    const int current = m_live.m_nTrickNumber;
    for (int t = 1; t < current && t <= SPADES_NUM_TRICKS; t++) {
        const SpadesTrick& record = m_live.m_aTricks[t - 1];
        if (ShowedOutInTrick(t, seat, suit, record.m_nLeader, record.m_aCards)) return true;
    }
    // Before the deal and after the last trick there is no current trick to judge; otherwise the
    // cards on the table count as evidence too.
    if (current < 1 || current > SPADES_NUM_TRICKS) return false;
    CardCode cards[SPADES_NUM_PLAYERS];
    for (int s = 0; s < SPADES_NUM_PLAYERS; s++) cards[s] = m_live.m_aSeats[s].m_nCardPlayed;
    return ShowedOutInTrick(current, seat, suit, m_live.m_nLeader, cards);
}

// Covers the given trick as well as those before it, and that trick must already be finished.
bool SpadesState::HadShownOutBy(int trick, int seat, int suit) const {
    if (trick >= m_live.m_nTrickNumber) {
        SPADES_RULES_ASSERT("false");
        return false;
    }
    for (int t = 1; t <= trick && t <= SPADES_NUM_TRICKS; t++) {
        const SpadesTrick& record = m_live.m_aTricks[t - 1];
        if (ShowedOutInTrick(t, seat, suit, record.m_nLeader, record.m_aCards)) return true;
    }
    return false;
}

// Only the seat about to lead can claim, before it plays a card. Tricks 6 to 12 mean it still
// holds 8 down to 2 cards. The comparison of hands comes last, after the cheaper conditions, and
// needs the claimant's table card to be empty.
bool SpadesState::CanClaimTricks(int seat) const {
    const int trick = m_live.m_nTrickNumber;
    return GetFinishEarly() && seat == m_live.m_nLeader && IsSeat(seat) &&
           GetPlayerCardPlayed(seat) == EMPTY_CARD && trick >= 6 && trick <= 12 && HoldsOnlyWinners(seat);
}

// Compares the real hands, the partner's included. A heart queen fails if another seat holds the
// king, and even a club ace fails if another seat holds the two of spades. Hands are packed from
// the front, so the first empty slot ends each one.
bool SpadesState::HoldsOnlyWinners(int p) const {
    if (!IsSeat(p)) {
        SPADES_RULES_ASSERT("p >= 0 && p < SPADES_NUM_PLAYERS");
        return false;
    }
    if (GetPlayerCardPlayed(p) != EMPTY_CARD) SPADES_RULES_ASSERT("GetPlayerCardPlayed(p) == EMPTY_CARD");
    for (CardCode c : m_live.m_aSeats[p].m_aHand) {
        if (c == EMPTY_CARD) break;
        for (int other = 0; other < SPADES_NUM_PLAYERS; other++) {
            if (other == p) continue;
            for (CardCode d : m_live.m_aSeats[other].m_aHand) {
                if (d == EMPTY_CARD) break;
                if (GetSuit(d) == SPADES && GetSuit(c) != SPADES) return false;
                if (GetSuit(d) == GetSuit(c) && GetRank(d) > GetRank(c)) return false;
            }
        }
    }
    return true;
}

CardCode SpadesState::TakeCardOfSuit(int suit, CardCode cards[SPADES_HAND_SIZE]) {
    for (int i = 0; i < SPADES_HAND_SIZE && cards[i] != EMPTY_CARD; i++) {
        if (suit != ANY_SUIT && GetSuit(cards[i]) != suit) continue;
        // Kept before the removal, which changes the array; returning at once means the loop never
        // continues over the altered hand.
        const CardCode card = cards[i];
        RemoveCard(cards, SPADES_HAND_SIZE, card);
        return card;
    }
    return EMPTY_CARD;
}

// Does not check the claim itself: CanClaimTricks must have accepted it, or the records could
// credit tricks to other seats.
void SpadesState::ClaimTricks(int seat) {
    if (!IsSeat(seat)) return;
    // Cards are dealt out from copies, so the live hands keep what they held at the claim.
    CardCode hands[SPADES_NUM_PLAYERS][SPADES_HAND_SIZE];
    for (int s = 0; s < SPADES_NUM_PLAYERS; s++)
        CopyCards(hands[s], m_live.m_aSeats[s].m_aHand, SPADES_HAND_SIZE);
    // Read before the trick number becomes 14, the mark of a finished hand. A claim at trick 11
    // with three cards fills records 11 to 13.
    int k = m_live.m_nTrickNumber;
    m_live.m_nTrickNumber = SPADES_NUM_TRICKS + 1;
    // Spades come last, so the claimant's first recorded spade lead falls when only spades are
    // left, as ShowedOutInTrick assumes of such a lead.
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        while (k >= 1 && k <= SPADES_NUM_TRICKS &&
               CountCardsOfSuit(hands[seat], SPADES_HAND_SIZE, suit) > 0) {
            SpadesTrick& record = m_live.m_aTricks[k - 1];
            record.m_aCards[seat] = TakeCardOfSuit(suit, hands[seat]);
            for (int other = 0; other < SPADES_NUM_PLAYERS; other++) {
                if (other == seat) continue;
                // The others follow suit if they can and otherwise give up their first card, so
                // the records show no false voids. Running out here means a hand was shorter than
                // the claimant's.
                CardCode card = TakeCardOfSuit(suit, hands[other]);
                if (card == EMPTY_CARD) card = TakeCardOfSuit(ANY_SUIT, hands[other]);
                if (card == EMPTY_CARD) SPADES_RULES_ASSERT("card != EMPTY_CARD");
                record.m_aCards[other] = card;
            }
            record.m_nLeader = seat;
            k++;
        }
    }
}

#undef SPADES_RULES_ASSERT
