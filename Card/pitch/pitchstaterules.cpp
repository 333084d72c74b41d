// The bids and the trick rules of Pitch.
#include <cstdio>
#include <string>

#include "Card/pitch/pitchstate.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"

#define PITCH_RULES_ASSERT(text) Assert(text, "pitchstate", __LINE__)

// The result is -1 while no seat has bid and 0 once there are passes but no bid, because -1 marks
// a seat still to speak.
int PitchState::GetHighestBid() const {
    int best = -1;
    for (const PitchSeat& seat : m_live.m_aSeat)
        if (seat.m_cBid > best) best = seat.m_cBid;
    return best;
}

// The walk starts after the dealer and needs a strictly higher bid, so of equal bids the earliest
// in turn wins. When everyone has passed it still names a seat, the first to pass, since 0 beats
// the starting -1.
int PitchState::GetHighBidder() const {
    int best = -1;
    int bidder = -1;
    int seat = NextSeat(m_live.m_cDealer);
    for (int n = 0; n < PITCH_NUM_PLAYERS; n++, seat = NextSeat(seat)) {
        if (m_live.m_aSeat[seat].m_cBid > best) {
            best = m_live.m_aSeat[seat].m_cBid;
            bidder = seat;
        }
    }
    const int dealerBid = m_live.m_aSeat[m_live.m_cDealer].m_cBid;
    // The dealer comes last in the walk, so a tie goes to the earlier seat: with a bid of 3 and a
    // dealer's 3 the first bidder is kept, and this line gives the hand to the dealer if matching
    // is allowed. The floor of 2 keeps a passing dealer from taking a hand of passes.
    if (dealerBid >= 2 && dealerBid >= best && GetDealerMayMatch()) bidder = m_live.m_cDealer;
    return bidder;
}

// The bid is judged for the seat FindNextBidder returns, so the answer holds for the seat whose
// turn it is to bid and no other.
bool PitchState::IsLegalBid(int bid) const {
    const int h = GetHighestBid();
    const bool dealer = FindNextBidder() == m_live.m_cDealer;
    const PitchGameData options = ReadGameData();
    // Here a seat may pass or go over the high bid: after a 3, that leaves 0 or 4 and up. The
    // minimum of 2 matters while the highest is -1 or 0.
    if (!dealer || (!options.m_bDealerMustBid && !options.m_bDealerMayMatch))
        return bid == 0 || (bid > h && bid >= 2);
    if (!options.m_bDealerMustBid) return bid == 0 || (bid >= h && bid >= 2);
    if (bid < 2) return false;
    return options.m_bDealerMayMatch ? bid >= h : bid > h;
}

void PitchState::SetBid(int seat, int bid, bool record) {
    if (!IsLegalBid(bid)) PITCH_RULES_ASSERT("false");
    StoreBid(seat, bid, record);
}

void PitchState::StoreBid(int seat, int bid, bool record) {
    if (!IsSeat(seat)) {
        PITCH_RULES_ASSERT("false");
        return;
    }
    // This runs before South's bid is written, so GetHighestBid still gives the bid of the others.
    // After an earlier 2, a 3 from South sets both flags; written first, South's own bid would set
    // m_bSouthOvercalled by itself.
    if (seat == PITCH_SOUTH && bid >= 2) {
        if (GetHighestBid() >= 2) m_live.m_bSouthOvercalled = 1;
        m_live.m_bSouthBid = 1;
    }
    m_live.m_aSeat[seat].m_cBid = static_cast<int8_t>(bid);
    // Until the first card falls the lead follows the high bidder, so it is worked out again after
    // each bid. Later tricks have other leaders and must not be touched.
    if (!IsTrickStarted() && m_live.m_cTrickNumber == 1) {
        const int high = GetHighBidder();
        if (IsSeat(high)) m_live.m_cLeader = static_cast<int8_t>(high);
    }
    // A smudge ends the bidding: seats still at -1 are turned into passes, which leaves nobody to
    // speak.
    if (bid == PITCH_BID_SMUDGE)
        for (PitchSeat& other : m_live.m_aSeat)
            if (other.m_cBid == -1) other.m_cBid = 0;
    if (record) {
        m_live.m_nLastEvent = PITCH_EVENT_BID;
        m_live.m_nLastEventSeat = seat;
    }
}

// The reason is set to legal first and changed only when a held card breaks the follow rule, so an
// empty card or a wrong turn returns false with PITCH_LEGAL. Callers must go by the return value.
// A null reason is accepted.
bool PitchState::IsLegalPlay(int seat, CardCode card, int* reason) const {
    int ignored = 0;
    int& why = reason ? *reason : ignored;
    why = PITCH_LEGAL;
    if (seat != GetCurrentPlayer() || card == FACE_DOWN_CARD) {
        PITCH_RULES_ASSERT("false");
        return false;
    }
    if (card == EMPTY_CARD) return false;
    const CardCode* hand = GetHand(seat);
    if (!HasCard(hand, PITCH_HAND_SIZE, card)) {
        PITCH_RULES_ASSERT("false");
        return false;
    }
    if (seat == m_live.m_cLeader) return true;
    const int led = GetLedSuit();
    if (led == 0) {
        PITCH_RULES_ASSERT("false");
        return false;
    }
    const int trump = m_live.m_cTrump;
    // Trump may be played even with the led suit in hand. With hearts led, spades trump and a hand
    // of a heart, a spade and a club, the heart and the spade pass and the club is refused.
    if (GetSuit(card) == trump || GetSuit(card) == led) return true;
    if (CountCardsOfSuit(hand, PITCH_HAND_SIZE, led) == 0) return true;
    if (led == trump)
        why = PITCH_ILLEGAL_FOLLOWTRUMP;
    else if (CountCardsOfSuit(hand, PITCH_HAND_SIZE, trump) == 0)
        why = PITCH_ILLEGAL_FOLLOWSUIT;
    else
        why = PITCH_ILLEGAL_FOLLOWSUITORTRUMP;
    return false;
}

// Follows the rules of IsLegalPlay but counts the led suit once instead of once per card. Entries
// of legal past the returned count are left unwritten.
int PitchState::GetLegalPlays(int seat, CardCode legal[PITCH_HAND_SIZE]) const {
    if (seat != GetCurrentPlayer()) return 0;
    const CardCode* hand = GetHand(seat);
    const bool leads = seat == m_live.m_cLeader;
    const int led = leads ? 0 : GetLedSuit();
    const int trump = m_live.m_cTrump;
    // Without the led suit in hand every card goes.
    const bool anyCard = leads || (led != 0 && CountCardsOfSuit(hand, PITCH_HAND_SIZE, led) == 0);
    int count = 0;
    for (int i = 0; i < PITCH_HAND_SIZE; i++) {
        const CardCode card = hand[i];
        if (card == EMPTY_CARD) continue;
        // A card the rules report on (face down, or no suit led) takes the full check.
        const bool takes = card == FACE_DOWN_CARD || (led == 0 && !leads)
                               ? IsLegalPlay(seat, card, nullptr)
                               : anyCard || GetSuit(card) == trump || GetSuit(card) == led;
        if (takes) legal[count++] = card;
    }
    return count;
}

void PitchState::PlayCard(int seat, CardCode card, bool record) {
    if (seat != GetCurrentPlayer()) PITCH_RULES_ASSERT("p == GetCurrentPlayer()");
    if (GetPlayerCardPlayed(seat) != EMPTY_CARD) PITCH_RULES_ASSERT("GetPlayerCardPlayed(p) == EMPTY_CARD");
    if (!IsLegalPlay(seat, card, nullptr)) PITCH_RULES_ASSERT("false");
    if (!IsSeat(seat) || card == EMPTY_CARD) return;
    PitchSeat& s = m_live.m_aSeat[seat];
    RemoveCard(s.m_awHand, PITCH_HAND_SIZE, card);
    s.m_wTrickCard = card;
    AddCard(s.m_awPlayed, PITCH_NUM_TRICKS, card);
    const int leader = m_live.m_cLeader;
    if (m_live.m_cTrump == 0 && seat == leader) {
        m_live.m_cTrump = static_cast<int8_t>(GetSuit(card));
        if (record) {
            m_live.m_nLastEvent = PITCH_EVENT_TRUMP;
            m_live.m_nLastEventSeat = seat;
        }
        // With trump known, only the winning bid still matters, so bids of 2, 3, 0 and 0 become 0,
        // 3, 0 and 0. The high bidder is looked up before the loop because it is found from the
        // bids being cleared.
        const int high = GetHighBidder();
        for (int other = 0; other < PITCH_NUM_PLAYERS; other++)
            if (other != high) m_live.m_aSeat[other].m_cBid = 0;
    }
    const int led = GetLedSuit();
    // A card of neither the led suit nor trump proves the hand is out of the led suit. A trump
    // proves nothing, as it may be played with the led suit in hand.
    if (seat != leader && led != 0 && GetSuit(card) != led && GetSuit(card) != m_live.m_cTrump)
        s.m_abShowedOut[led] = 1;
    // The last card of the trick brings this about, so a trick is counted once. The range check
    // keeps the suit a valid index.
    if (IsTrickComplete() && led >= CLUBS && led <= SPADES) {
        m_live.m_acSuitLedCount[led]++;
        if (record && m_live.m_cTrickNumber != PITCH_NUM_TRICKS) {
            m_live.m_nLastEvent = PITCH_EVENT_TRICK;
            m_live.m_nLastEventSeat = GetTrickWinner();
        }
    }
}

// The cards are indexed by seat, not by order of play. A card replaces the best so far only if it
// sorts after it under the led suit and trump, and empty seats are passed over, so an unfinished
// trick gives the seat ahead at the moment.
int PitchState::FindWinner(int leader, const CardCode cards[PITCH_NUM_PLAYERS], int trump) const {
    if (!IsSeat(leader) || cards[leader] == EMPTY_CARD) return -1;
    const int led = GetSuit(cards[leader]);
    int best = leader;
    int seat = NextSeat(leader);
    for (int n = 1; n < PITCH_NUM_PLAYERS; n++, seat = NextSeat(seat))
        if (cards[seat] != EMPTY_CARD && CardSortsAfterWithTwoSuitsLast(cards[seat], cards[best], led, trump))
            best = seat;
    return best;
}

int PitchState::GetTrickWinner() const {
    CardCode cards[PITCH_NUM_PLAYERS];
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++) cards[seat] = m_live.m_aSeat[seat].m_wTrickCard;
    return FindWinner(m_live.m_cLeader, cards, m_live.m_cTrump);
}

void PitchState::CollectTrick(int winner) {
    if (!IsSeat(winner)) {
        PITCH_RULES_ASSERT("false");
        return;
    }
    // The cards are copied: the trick stays on the table and the trick number stays as it is, so
    // clearing and advancing are left to the caller.
    for (const PitchSeat& seat : m_live.m_aSeat)
        if (seat.m_wTrickCard != EMPTY_CARD)
            AddCard(m_live.m_aSeat[winner].m_awTaken, PITCH_TAKEN_SIZE, seat.m_wTrickCard);
    // With the last trick in, every pile takes the order the table shows it in, so a game's
    // bytes do not depend on whether a table was looking.
    if (m_live.m_cTrickNumber == PITCH_NUM_TRICKS)
        for (PitchSeat& seat : m_live.m_aSeat)
            SortCardsWithTrump(seat.m_awTaken, PITCH_TAKEN_SIZE, GetTrump());
}

int PitchState::GetLedSuit() const {
    return GetSuit(GetPlayerCardPlayed(m_live.m_cLeader));
}

int PitchState::CountTrickPointCards() const {
    int count = 0;
    for (const PitchSeat& seat : m_live.m_aSeat) {
        const CardCode card = seat.m_wTrickCard;
        if (card == EMPTY_CARD) continue;
        const int rank = GetRank(card);
        if (rank == TEN ||
            (GetSuit(card) == m_live.m_cTrump && (rank == ACEHIGH || rank == JACK || rank == TWO)))
            count++;
    }
    return count;
}

bool PitchState::IsCardTaken(CardCode card) const {
    if (GetRank(card) == ANY_RANK) PITCH_RULES_ASSERT("rank != ANY_RANK");
    if (GetSuit(card) == ANY_SUIT) PITCH_RULES_ASSERT("suit != ANY_SUIT");
    for (const PitchSeat& seat : m_live.m_aSeat)
        if (HasCard(seat.m_awTaken, PITCH_TAKEN_SIZE, card)) return true;
    return false;
}

bool PitchState::IsCardInTrick(CardCode card) const {
    if (GetRank(card) == ANY_RANK) PITCH_RULES_ASSERT("rank != ANY_RANK");
    if (GetSuit(card) == ANY_SUIT) PITCH_RULES_ASSERT("suit != ANY_SUIT");
    for (const PitchSeat& seat : m_live.m_aSeat)
        if (seat.m_wTrickCard == card) return true;
    return false;
}

// A pile is read up to its first empty slot, as IsCardTaken reads it.
CardSet PitchState::GetTakenCards() const {
    CardSet taken;
    for (const PitchSeat& seat : m_live.m_aSeat)
        taken = taken | CardSet::Of(seat.m_awTaken, PITCH_TAKEN_SIZE);
    return taken;
}

CardSet PitchState::GetTrickCards() const {
    CardSet trick;
    for (const PitchSeat& seat : m_live.m_aSeat) trick.Add(seat.m_wTrickCard);
    return trick;
}

CardCode PitchState::GetMyHighestCardOfSuit(int seat, int suit) const {
    const CardCode* hand = GetHand(seat);
    for (int rank = ACEHIGH; rank >= TWO; rank--)
        if (HasCard(hand, PITCH_HAND_SIZE, rank, suit)) return MakeCard(rank, suit);
    return EMPTY_CARD;
}

int PitchState::GetHandSize(int seat) const {
    return IsSeat(seat) ? CountPackedCards(m_live.m_aSeat[seat].m_awHand, PITCH_HAND_SIZE) : 0;
}

int PitchState::GetTakenCardCount(int seat) const {
    if (!IsSeat(seat)) return 0;
    int count = 0;
    for (CardCode card : m_live.m_aSeat[seat].m_awTaken)
        if (card != EMPTY_CARD) count++;
    return count;
}

int PitchState::GetPlayedCardCount(int seat) const {
    if (!IsSeat(seat)) return 0;
    int count = 0;
    for (CardCode card : m_live.m_aSeat[seat].m_awPlayed)
        if (card != EMPTY_CARD) count++;
    return count;
}

int PitchState::GetTotalPlayedCount() const {
    int count = 0;
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++) count += GetPlayedCardCount(seat);
    return count;
}

CardCode PitchState::GetPlayerCard(int seat, int trick) const {
    if (!IsSeat(seat) || trick < 1 || trick > PITCH_NUM_TRICKS) return EMPTY_CARD;
    // Tricks are numbered from 1 and a seat plays one card to each, so trick 3 is slot 2.
    return m_live.m_aSeat[seat].m_awPlayed[trick - 1];
}

int PitchState::GetTrickOfCard(CardCode card, bool assertMissing) const {
    for (const PitchSeat& seat : m_live.m_aSeat)
        for (int t = 0; t < PITCH_NUM_TRICKS; t++)
            if (seat.m_awPlayed[t] == card) return t + 1;
    if (assertMissing) PITCH_RULES_ASSERT("false");
    return -1;
}

// The leader of a later trick is the winner of the one before, found by working back to the first
// trick, which the high bidder led. For trick 3 this asks for the winner of 2, which asks for the
// winner of 1.
int PitchState::GetTrickLead(int trick) const {
    if (trick <= 1) return GetHighBidder();
    return GetTrickSummary(trick - 1, nullptr);
}

int PitchState::GetTrickSummary(int trick, char* text, size_t textSize) const {
    if (trick < 1 || trick > PITCH_NUM_TRICKS) return -1;
    const int leader = GetTrickLead(trick);
    CardCode cards[PITCH_NUM_PLAYERS];
    int points = 0;
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++) {
        cards[seat] = GetPlayerCard(seat, trick);
        points += GetZazoRuvoPoints(cards[seat]);
    }
    const int winner = FindWinner(leader, cards, m_live.m_cTrump);
    if (text && textSize > 0) {
        const std::string line = FormatText(GetString("SID_PITCH_TRICKHISTORY_FORMAT"),
                                            {IsSeat(leader) ? Host().GetPlayerName(leader) : "",
                                             IsSeat(winner) ? Host().GetPlayerName(winner) : "", points});
        std::snprintf(text, textSize, "%s", line.c_str());
    }
    return winner;
}

int PitchState::GetZazoRuvoPoints(CardCode card) {
    switch (GetRank(card)) {
        case TEN:
            return 10;
        case JACK:
            return 1;
        case QUEEN:
            return 2;
        case KING:
            return 3;
        case ACEHIGH:
            return 4;
        default:
            return 0;
    }
}

#undef PITCH_RULES_ASSERT
