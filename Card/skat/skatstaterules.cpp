// Seat order, the skat, card order, legality, tricks, piles and the Kontra window.
#include "Card/skat/skatstate.h"
#include "kivlib/platform/kivassert.h"

namespace skat_rules {

// The ring the suits sort in, colours alternating.
constexpr int kSortRing[4] = {CLUBS, HEARTS, SPADES, DIAMONDS};
// Jacks and trump suits from the highest.
constexpr int kJackOrder[4] = {CLUBS, SPADES, HEARTS, DIAMONDS};

// Lower means stronger: clubs gives 0, diamonds 3. A suit outside the table gives 4, so it ranks
// behind every real jack.
int JackRank(int suit) {
    for (int i = 0; i < 4; i++)
        if (kJackOrder[i] == suit) return i;
    return 4;
}

}  // namespace skat_rules

// Who acts after seat depends on the stage. In the first duel the turn bounces between forehand
// and the seat after it; in the second it goes to the next seat that has not passed; in other
// stages it simply goes round, so seat 2 is followed by 0.
int SkatState::GetNextPlayer(int seat) const {
    switch (GetGameStage()) {
        case SKAT_GS_AUCTION_FM:
            return seat != GetForehand() ? GetForehand() : (seat + 1) % SKAT_NUM_PLAYERS;
        case SKAT_GS_AUCTION_MR: {
            // Passed seats are skipped until a live one turns up or the walk is back at seat.
            // Coming back means nobody else is left in the auction, which the caller must have
            // ruled out.
            int next = (seat + 1) % SKAT_NUM_PLAYERS;
            while (next != seat && m_live.m_players[next].m_bPassed) next = (next + 1) % SKAT_NUM_PLAYERS;
            if (next == seat) Assert("curPlayer != nextPlayer", "skatstate", __LINE__);
            return next;
        }
        default:
            return (seat + 1) % SKAT_NUM_PLAYERS;
    }
}

// The bidder names values and the responder holds or passes. In the first duel the bidder is
// whoever is not forehand, in the second it is the dealer. Before any bid there is no bidder, so
// that stage answers false without asserting.
bool SkatState::IsCurrentPlayerBidder() const {
    switch (GetGameStage()) {
        case SKAT_GS_AUCTION_FM:
            return GetCurrentPlayer() != GetForehand();
        case SKAT_GS_AUCTION_MR:
            return GetCurrentPlayer() == GetDealer();
        case SKAT_GS_NO_BIDS_YET:
            return false;
        default:
            Assert("false", "skatstate", __LINE__);
            return true;
    }
}

// The mirror of IsCurrentPlayerBidder, but valid only in the two duel stages. In the second duel
// the responder is the survivor of the first, hence the test that the seat has not passed.
bool SkatState::IsCurrentPlayerResponder() const {
    switch (GetGameStage()) {
        case SKAT_GS_AUCTION_FM:
            return GetCurrentPlayer() == GetForehand();
        case SKAT_GS_AUCTION_MR:
            return GetCurrentPlayer() != GetDealer() && !HasPassed(GetCurrentPlayer());
        default:
            Assert("false", "skatstate", __LINE__);
            return true;
    }
}

// Gives the other party of the running duel, or -1 outside the auction. In the second duel any
// seat but the dealer faces the dealer; the dealer faces the one other seat that is still in.
int SkatState::GetAuctionOpponent(int seat) const {
    if (GetGameStage() == SKAT_GS_AUCTION_FM)
        return seat == GetForehand() ? (GetForehand() + 1) % SKAT_NUM_PLAYERS : GetForehand();
    if (GetGameStage() != SKAT_GS_AUCTION_MR) return -1;
    if (seat != GetDealer()) return GetDealer();
    for (int i = 0; i < SKAT_NUM_PLAYERS; i++)
        if (i != GetDealer() && !m_live.m_players[i].m_bPassed) return i;
    Assert("i != SKAT_NUM_PLAYERS", "skatstate", __LINE__);
    return -1;
}

int SkatState::GetNumPassed() const {
    int count = 0;
    for (const SkatPlayerRecord& p : m_live.m_players) count += p.m_bPassed ? 1 : 0;
    return count;
}

// The seat is tested first so that the host is not asked about a negative one.
bool SkatState::IsCurrentPlayerHuman() const {
    return GetCurrentPlayer() >= 0 && Host().IsPlayerHuman(GetCurrentPlayer());
}

bool SkatState::IsSpeakingSeat(int seat) const {
    return Host().IsPlayerAI(seat) || Host().CanCharacterTalk(seat);
}

// Trick numbers start at 1, and 0 stands for the current trick. Forehand leads the first trick;
// after that the winner of the trick before leads.
int SkatState::GetLeader(int trick) const {
    if (trick == 0) trick = GetTrickNumber();
    if (!InRange(trick, 0, GetTrickNumber()))
        Assert("trick >= 0 && trick <= GetTrickNumber()", "skatstate", __LINE__);
    if (trick <= 1) return GetForehand();
    // Checked only after the first-trick return, so the leader can be asked for before play has
    // begun.
    if (GetGameStage() < SKAT_GS_PLAYING) Assert("GetGameStage() >= SKAT_GS_PLAYING", "skatstate", __LINE__);
    if (trick > SKAT_NUM_TRICKS + 1) return GetForehand();
    // Winners are stored from index 0, so the leader of trick 5 is m_trickWinner[3], the winner of
    // trick 4. The trick number one past the last is still valid here and yields the winner of the
    // last trick.
    return m_live.m_trickWinner[trick - 2];
}

void SkatState::ClearPlayedCards() {
    for (SkatPlayerRecord& p : m_live.m_players) ClearCards(p.m_playedCard, SKAT_NUM_TRICKS);
}

// The mark for an unwon trick has to be -1, because 0 is a real seat; TrickPileOf relies on the
// negative value.
void SkatState::ClearTrickWinners() {
    for (int32_t& winner : m_live.m_trickWinner) winner = -1;
}

void SkatState::ClearVoids() {
    for (auto& seat : m_live.m_voids)
        for (SkatVoidEntry& entry : seat) entry = SkatVoidEntry();
}

// Resets the pass flag, the hand and the played cards only. The original hand, the contract and
// the Kontra and skat marks in the record stay as they are.
void SkatState::ClearPlayer(int seat) {
    SkatPlayerRecord& p = Seat(seat);
    p.m_bPassed = 0;
    ClearCards(p.m_hand, SKAT_HAND_SLOTS);
    ClearCards(p.m_playedCard, SKAT_NUM_TRICKS);
}

// A hit in the hand gives its hand slot, a hit in the skat gives 0 or 1 as an index into the skat.
// The two overlap, so with includeSkat the result tells whether the card is there, not where. An
// empty card is looked for in the hand only.
int SkatState::FindCardInHand(int seat, CardCode card, bool includeSkat) const {
    const int slot = FindCard(Seat(seat).m_hand, SKAT_HAND_SLOTS, card);
    if (slot >= 0 || !includeSkat || card == EMPTY_CARD) return slot;
    if (m_live.m_skat[0] == card) return 0;
    if (m_live.m_skat[1] == card) return 1;
    return -1;
}

bool SkatState::IsCardInHand(int seat, int rank, int suit, bool includeSkat) const {
    if (!InRange(rank, TWO, ACEHIGH) || !InRange(suit, CLUBS, SPADES))
        Assert("rank >= TWO && rank <= ACEHIGH && suit >= CLUBS && suit <= SPADES", "skatstate", __LINE__);
    return HasCardCode(seat, MakeCard(rank, suit), includeSkat);
}

// Answers from the cards as dealt, whatever has been discarded or played since. Ramsch is
// excluded: PickUpSkat records no original skat while a Ramsch stage is running.
bool SkatState::HadCardOriginally(int seat, CardCode card, bool includeSkat) const {
    if (GetGameStage() <= SKAT_GS_DEAL_CARDS || GetContract() == SKATCT_RAMSCH)
        Assert("GetGameStage() > SKAT_GS_DEAL_CARDS && GetContract() != SKATCT_RAMSCH", "skatstate",
               __LINE__);
    if (HasCard(Seat(seat).m_originalHand, SKAT_HAND_SIZE, card)) return true;
    if (!includeSkat) return false;
    // Two empty slots mean that no pick-up has been recorded, so the current skat is used as the
    // dealt one. Once a record exists the current skat must not be used, since it may hold
    // discards.
    if (m_live.m_originalSkat[0] != EMPTY_CARD || m_live.m_originalSkat[1] != EMPTY_CARD)
        return m_live.m_originalSkat[0] == card || m_live.m_originalSkat[1] == card;
    return m_live.m_skat[0] == card || m_live.m_skat[1] == card;
}

int SkatState::CountRankInHand(int seat, int rank) const {
    int count = 0;
    // Covers the extra slots too, so the count is right while the skat cards are in the hand.
    for (CardCode card : Seat(seat).m_hand)
        if (card != EMPTY_CARD && GetRank(card) == rank) count++;
    return count;
}

bool SkatState::HasCardBeenPlayed(int rank, int suit) const {
    const CardCode card = MakeCard(rank, suit);
    for (const SkatPlayerRecord& p : m_live.m_players) {
        for (CardCode played : p.m_playedCard) {
            // Cards are stored by trick number from index 0, so the first empty slot ends this
            // seat's list. The search then goes on with the next seat.
            if (played == EMPTY_CARD) break;
            if (played == card) return true;
        }
    }
    return false;
}

// Moves both skat cards into the hand, which needs two free slots, and ends any claim to a hand
// game. Discard is the counterpart that refills the skat.
void SkatState::PickUpSkat(int seat) {
    if (!InRange(GetGameStage(), SKAT_GS_RAMSCH_GRAND_BID, SKAT_GS_CHOOSE_CONTRACT))
        Assert("GetGameStage() >= SKAT_GS_RAMSCH_GRAND_BID && GetGameStage() <= SKAT_GS_CHOOSE_CONTRACT",
               "skatstate", __LINE__);
    // Both cards are copied out first, because SetSkat empties the slots just below.
    const CardCode first = m_live.m_skat[0];
    const CardCode second = m_live.m_skat[1];
    SetSkat(EMPTY_CARD, EMPTY_CARD);
    SetTookSkat(seat, true);
    // The record is written once, for the first pick-up outside Ramsch. Without the test for empty
    // slots a later pick-up would overwrite the dealt cards with discards, and HadCardOriginally
    // would answer wrongly.
    if (GetRamschStage() == RAMSCH_GS_NONE && m_live.m_originalSkat[0] == EMPTY_CARD &&
        m_live.m_originalSkat[1] == EMPTY_CARD)
        SetOriginalSkat(first, second);
    AddCard(Seat(seat).m_hand, SKAT_HAND_SLOTS, first);
    AddCard(Seat(seat).m_hand, SKAT_HAND_SLOTS, second);
    SetHandGame(false);
}

// Lays two cards from a full hand into the skat. Calling it before PickUpSkat trips the hand size
// assertion.
bool SkatState::Discard(int seat, CardCode card1, CardCode card2) {
    if (!InRange(GetGameStage(), SKAT_GS_RAMSCH_GRAND_BID, SKAT_GS_CHOOSE_CONTRACT))
        Assert("GetGameStage() >= SKAT_GS_RAMSCH_GRAND_BID && GetGameStage() <= SKAT_GS_CHOOSE_CONTRACT",
               "skatstate", __LINE__);
    if (GetPlayerHandSize(seat) != SKAT_HAND_SLOTS)
        Assert("GetPlayerHandSize(p) == SKAT_HAND_SIZE + SKAT_SKAT_SIZE", "skatstate", __LINE__);
    // Jacks may not be laid away in Ramsch. This is the one refusal reported to the caller, and it
    // comes before anything is changed, so another pair can be tried.
    if (GetRamschStage() != RAMSCH_GS_NONE && (GetRank(card1) == JACK || GetRank(card2) == JACK))
        return false;
    if (!IsCardInHand(seat, GetRank(card1), GetSuit(card1), false))
        Assert("IsCardInHand(p, GetRank(card1), GetSuit(card1))", "skatstate", __LINE__);
    if (!IsCardInHand(seat, GetRank(card2), GetSuit(card2), false))
        Assert("IsCardInHand(p, GetRank(card2), GetSuit(card2))", "skatstate", __LINE__);
    SetSkat(card1, card2);
    RemoveCard(Seat(seat).m_hand, SKAT_HAND_SLOTS, card1);
    RemoveCard(Seat(seat).m_hand, SKAT_HAND_SLOTS, card2);
    return true;
}

bool SkatState::DeclarerDiscardsSlots(int slot1, int slot2) {
    const int seat = GetDeclarer();
    // Both slots are turned into cards before Discard removes either one, so the first removal
    // cannot shift what the second slot means.
    return Discard(seat, GetHandCard(seat, slot1), GetHandCard(seat, slot2));
}

// Card order.

int SkatState::GetTrumpSuit(int contract) {
    // Grand and Ramsch give TRUMPS, meaning that jacks alone are trumps. Null and an unset
    // contract give 0, no trump suit at all.
    switch (contract) {
        case SKATCT_CLUBS:
            return CLUBS;
        case SKATCT_SPADES:
            return SPADES;
        case SKATCT_HEARTS:
            return HEARTS;
        case SKATCT_DIAMONDS:
            return DIAMONDS;
        case SKATCT_GRAND:
        case SKATCT_RAMSCH:
            return TRUMPS;
        default:
            return 0;
    }
}

int SkatState::GetContractForSuit(int suit) {
    switch (suit) {
        case CLUBS:
            return SKATCT_CLUBS;
        case DIAMONDS:
            return SKATCT_DIAMONDS;
        case HEARTS:
            return SKATCT_HEARTS;
        case SPADES:
            return SKATCT_SPADES;
        default:
            return 0;
    }
}

// A jack is a trump in every contract but Null, even before a contract is set. The printed suit
// counts only when the contract names one: the range test keeps 0 and TRUMPS from being compared
// with a card's suit.
bool SkatState::IsTrump(CardCode card) const {
    if (card == EMPTY_CARD || GetContract() == SKATCT_NULL) return false;
    if (GetRank(card) == JACK) return true;
    const int trump = GetTrumpSuit(GetContract());
    return InRange(trump, CLUBS, SPADES) && GetSuit(card) == trump;
}

int SkatState::GetRankOrder(int rank, bool nullOrder) {
    if (rank < SEVEN) {
        Assert("rank >= SEVEN", "skatstate", __LINE__);
        return 0;
    }
    // Null uses the natural order, so the ten gets 3 and stays below the jack with 4.
    if (nullOrder) return rank - SEVEN;
    // The place of 7, 8, 9, 10, jack, queen, king and ace in 7 8 9 Q K 10 A J.
    constexpr int kPlace[] = {0, 1, 2, 5, 7, 3, 4, 6};
    // Outside Null the ten gets 5 and so beats the king with 4 and the queen with 3, losing only
    // to the ace with 6 and the jack with 7. A rank above the ace gives 0, the same as a seven.
    return rank <= ACEHIGH ? kPlace[rank - SEVEN] : 0;
}

// Clubs beat spades, spades beat hearts, hearts beat diamonds. The suits must differ, as no jack
// can meet itself.
bool SkatState::JackBeats(int suit1, int suit2) {
    if (suit1 == 0 || suit2 == 0 || suit1 == suit2)
        Assert("suit1 && suit2 && suit1 != suit2", "skatstate", __LINE__);
    return skat_rules::JackRank(suit1) < skat_rules::JackRank(suit2);
}

bool SkatState::SuitSortsAbove(int suit1, int suit2, int contract) {
    if (suit1 == 0 || suit2 == 0 || suit1 == suit2)
        Assert("suit1 && suit2 && suit1 != suit2", "skatstate", __LINE__);
    // CardBeats settles trumps before it asks here, so only three suits matter, and the start is
    // turned to keep their colours alternating. With hearts as trumps the walk is spades,
    // diamonds, clubs; starting at 0 would put clubs and spades side by side. For clubs and
    // diamonds the plain ring already works.
    const int start = contract == SKATCT_HEARTS ? 2 : contract == SKATCT_SPADES ? 3 : 0;
    for (int i = 0; i < 4; i++) {
        const int suit = skat_rules::kSortRing[(start + i) % 4];
        if (suit == suit1) return true;
        if (suit == suit2) return false;
    }
    return false;
}

// Tells whether a beats b, going from the strongest rule to the weakest: jacks, trump suit, suit
// led, then rank. A ledSuit of 0 means none. With sortMode, plain cards of different suits are
// ordered by suit instead of rank, which suits a hand display but not a trick.
bool SkatState::CardBeats(CardCode a, CardCode b, int contract, int ledSuit, bool sortMode) {
    if (!InRange(contract, SKATCT_NONE, SKATCT_RAMSCH))
        Assert("contract >= 0 && contract <= 7", "skatstate", __LINE__);
    // Testing b first makes two empty cards compare as false, so SortCards does not swap them. An
    // empty a beats any real card, which pushes empty slots to the end of a sorted hand.
    if (b == EMPTY_CARD) return false;
    if (a == EMPTY_CARD) return true;
    const bool isNull = contract == SKATCT_NULL;
    const bool result = GetRankOrder(GetRank(a), isNull) > GetRankOrder(GetRank(b), isNull);
    // With no contract yet, cards are ordered as in Grand, with only the jacks above the suits.
    if (contract == SKATCT_NONE) contract = SKATCT_GRAND;
    const int suitA = GetSuit(a);
    const int suitB = GetSuit(b);
    if (!isNull) {
        const bool jackA = GetRank(a) == JACK;
        const bool jackB = GetRank(b) == JACK;
        if (jackA && jackB) return JackBeats(suitA, suitB);
        // Exactly one of the two is a jack here, so a wins if the jack is its own.
        if (jackA || jackB) return jackA;
        if (contract != SKATCT_GRAND) {
            const int trump = GetTrumpSuit(contract);
            if (suitA == trump && suitB == trump) return result;
            if (suitA == trump || suitB == trump) return suitA == trump;
        }
    }
    // Trumps are already dealt with, so a led suit of TRUMPS decides nothing between two plain
    // cards and is skipped. Otherwise the card that follows beats the one that does not: with
    // spades led, the spade seven beats the heart ace.
    if (ledSuit != 0 && ledSuit != TRUMPS && (suitA == ledSuit || suitB == ledSuit)) {
        if (suitA == ledSuit && suitB == ledSuit) return result;
        return suitA == ledSuit;
    }
    if (sortMode && suitA != suitB) return SuitSortsAbove(suitA, suitB, contract);
    return result;
}

// A bubble sort that moves the stronger card to the right, so the weakest card ends up first, the
// strongest last, and empty slots behind them all. Using count passes is enough for any starting
// order.
void SkatState::SortCards(CardCode* cards, int count, int contract) {
    for (int pass = 0; pass < count; pass++) {
        for (int j = 0; j + 1 < count; j++) {
            if (CardBeats(cards[j], cards[j + 1], contract, 0, true)) {
                const CardCode swap = cards[j];
                cards[j] = cards[j + 1];
                cards[j + 1] = swap;
            }
        }
    }
}

int SkatState::GetLedSuit(bool asTrumpSuit, int trick) const {
    // As in GetLeader, 0 means the current trick. Here the number must also be a playable trick;
    // once the last one is finished the current number is too high and the result is 0.
    if (trick <= 0) trick = GetTrickNumber();
    if (!InRange(trick, 1, SKAT_NUM_TRICKS)) {
        Assert("trick >= 1 && trick <= SKAT_NUM_TRICKS", "skatstate", __LINE__);
        return 0;
    }
    const int leader = GetLeader(trick);
    if (!IsSeat(leader)) return 0;
    const CardCode lead = m_live.m_players[leader].m_playedCard[trick - 1];
    if (lead == EMPTY_CARD) return 0;
    if (IsTrump(lead)) {
        // A trump lead is reported as TRUMPS or, on request, as the trump suit. With hearts as
        // trumps and the club jack led, asTrumpSuit false gives TRUMPS and true gives HEARTS,
        // never CLUBS. In Grand and Ramsch there is no such suit to give.
        if (GetContract() == SKATCT_GRAND || GetContract() == SKATCT_RAMSCH || !asTrumpSuit) return TRUMPS;
        return GetTrumpSuit(GetContract());
    }
    return GetSuit(lead);
}

// Play.

bool SkatState::IsLegalPlay(int seat, CardCode card, int ledSuit) const {
    if (!IsSeat(seat)) {
        Assert("p >= 0 && p < SKAT_NUM_PLAYERS", "skatstate", __LINE__);
        return false;
    }
    // A hand being finished early is let through, because PlayOutHand checks its cards here too.
    if (GetGameStage() != SKAT_GS_PLAYING && !GetRequestedFinishHandEarly())
        Assert("GetGameStage() == SKAT_GS_PLAYING", "skatstate", __LINE__);
    if (card == EMPTY_CARD || GetRank(card) < SEVEN) return false;
    if (GetLeader(0) == seat) return true;
    // A suit passed in takes precedence over the one read from the table; 0 asks for the table. If
    // nothing has been led, any card will do.
    const int led = ledSuit != 0 ? ledSuit : GetLedSuit(false, 0);
    if (led == 0) return true;
    auto follows = [&](CardCode c) {
        // A trump never follows its printed suit. With clubs led in Grand, the club jack does not
        // follow and does not oblige its holder to play it.
        if (led == TRUMPS) return IsTrump(c);
        return !IsTrump(c) && GetSuit(c) == led;
    };
    if (follows(card)) return true;
    const SkatPlayerRecord& p = m_live.m_players[seat];
    // The card does not follow, so it is legal only if no other card in the hand could. The loop
    // covers the normal hand size, which assumes the skat has been laid away.
    for (int i = 0; i < SKAT_HAND_SIZE; i++)
        if (p.m_hand[i] != EMPTY_CARD && p.m_hand[i] != card && follows(p.m_hand[i])) return false;
    return true;
}

int SkatState::GetLegalCards(int seat, CardCode* legal) const {
    if (!IsSeat(seat)) {
        Assert("p >= 0 && p < SKAT_NUM_PLAYERS", "skatstate", __LINE__);
        return 0;
    }
    // Writes the playable cards to legal in hand order and returns how many. The buffer needs room
    // for SKAT_HAND_SIZE cards. The rules match IsLegalPlay and must be changed together with it.
    const CardCode* hand = m_live.m_players[seat].m_hand;
    bool any = false;
    for (int i = 0; i < SKAT_HAND_SIZE; i++)
        any = any || (hand[i] != EMPTY_CARD && GetRank(hand[i]) >= SEVEN);
    // An empty hand returns before the stage check, so asking about it outside play does not
    // assert.
    if (!any) return 0;
    if (GetGameStage() != SKAT_GS_PLAYING && !GetRequestedFinishHandEarly())
        Assert("GetGameStage() == SKAT_GS_PLAYING", "skatstate", __LINE__);
    // The leader, the suit led and whether the hand can follow it, once for all the cards.
    const int led = GetLeader(0) == seat ? 0 : GetLedSuit(false, 0);
    auto follows = [&](CardCode c) {
        if (led == TRUMPS) return IsTrump(c);
        return !IsTrump(c) && GetSuit(c) == led;
    };
    bool canFollow = false;
    if (led != 0)
        for (int i = 0; i < SKAT_HAND_SIZE && !canFollow; i++)
            canFollow = hand[i] != EMPTY_CARD && follows(hand[i]);
    int count = 0;
    for (int i = 0; i < SKAT_HAND_SIZE; i++) {
        const CardCode card = hand[i];
        if (card == EMPTY_CARD || GetRank(card) < SEVEN) continue;
        // The leader has led set to 0 and may play anything, as may a hand that cannot follow.
        if (led == 0 || !canFollow || follows(card)) legal[count++] = card;
    }
    return count;
}

// An illegal card leaves everything unchanged. A legal one is only put down: finding the winner
// and noting voids are separate steps.
bool SkatState::PlayCard(int seat, CardCode card) {
    if (!IsLegalPlay(seat, card, 0)) return false;
    SetPlayedCard(seat, card, 0);
    return true;
}

// Compares the card with what the other seats have put down in this trick, so a seat still to play
// may yet beat it. The leader gets false.
bool SkatState::IsWinningCard(int seat, CardCode card) const {
    if (GetLeader(0) == seat) return false;
    const int led = GetLedSuit(false, 0);
    for (int other = 0; other < SKAT_NUM_PLAYERS; other++) {
        if (other == seat) continue;
        const CardCode played = GetPlayedCard(other, 0);
        if (played != EMPTY_CARD && !CardBeats(card, played, GetContract(), led, false)) return false;
    }
    return true;
}

bool SkatState::IsTrickOver() const {
    if (GetGameStage() != SKAT_GS_PLAYING && !IsHandOver())
        Assert("GetGameStage() == SKAT_GS_PLAYING", "skatstate", __LINE__);
    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++)
        if (GetPlayedCard(seat, 0) == EMPTY_CARD) return false;
    return true;
}

// Needs all three cards on the table, since CardBeats lets an empty card win. Seats 0 and 1 are
// compared first, then the better one with seat 2. Two discards are compared by rank alone, but
// that does no harm: the card led then beats whichever comes through.
int SkatState::FindTrickWinner() const {
    const int led = GetLedSuit(false, 0);
    const int contract = GetContract();
    int winner = CardBeats(GetPlayedCard(0, 0), GetPlayedCard(1, 0), contract, led, false) ? 0 : 1;
    if (!CardBeats(GetPlayedCard(winner, 0), GetPlayedCard(2, 0), contract, led, false)) winner = 2;
    return winner;
}

// Must run after the card is down and before the turn moves on, because it reads the current
// player's card in the current trick. A leader shows no void, so that case returns early.
void SkatState::NoteVoidAfterPlay() {
    if (GetGameStage() != SKAT_GS_PLAYING) Assert("GetGameStage() == SKAT_GS_PLAYING", "skatstate", __LINE__);
    const int leader = GetLeader(0);
    if (!IsSeat(leader) || GetPlayedCard(leader, 0) == EMPTY_CARD || GetCurrentPlayer() == leader) return;
    int led = GetLedSuit(false, 0);
    const CardCode card = GetPlayedCard(GetCurrentPlayer(), 0);
    if (card == EMPTY_CARD) {
        Assert("card != EMPTY_CARD", "skatstate", __LINE__);
        return;
    }
    if (led == TRUMPS ? IsTrump(card) : (!IsTrump(card) && GetSuit(card) == led)) return;
    // In a suit contract a trump void is filed under the real suit: with hearts as trumps, failing
    // to follow the club jack marks HEARTS. In Grand and Ramsch it stays under TRUMPS.
    if (led == TRUMPS && GetContract() != SKATCT_GRAND && GetContract() != SKATCT_RAMSCH)
        led = GetLedSuit(true, 0);
    // An existing entry is left alone, so the first time the void showed is not overwritten.
    if (!IsVoid(GetCurrentPlayer(), led)) SetVoid(GetCurrentPlayer(), led, true, 0);
}

int SkatState::FindTrickOfCard(int seat, CardCode card) const {
    if (GetGameStage() < SKAT_GS_PLAYING) Assert("GetGameStage() >= SKAT_GS_PLAYING", "skatstate", __LINE__);
    // Gives the trick number counted from 1, so index 0 becomes trick 1. Unplayed slots hold the
    // empty card, which is why that card must not be matched.
    for (int t = 0; t < SKAT_NUM_TRICKS; t++)
        if (Seat(seat).m_playedCard[t] == card && card != EMPTY_CARD) return t + 1;
    return -1;
}

bool SkatState::IsHandOver() const {
    // Null is lost with the declarer's first trick, and an announced Schwarz with the defenders'
    // first one, so neither needs the remaining cards.
    if (GetContract() == SKATCT_NULL && GetPileCardCount(SKAT_DECLARER_PILE) > 0) return true;
    if (GetContract() != SKATCT_RAMSCH && IsSchwarzAnnounced() && GetPileCardCount(SKAT_OPPONENT_PILE) > 0)
        return true;
    if (GetGameStage() >= SKAT_GS_SCORING) return true;
    if (GetGameStage() == SKAT_GS_PLAYING) {
        // Has to come before the hand sizes: PlayOutHand puts the cards back into the hands but
        // leaves the trick number past the last.
        if (GetTrickNumber() > SKAT_NUM_TRICKS) return true;
        for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++)
            if (GetPlayerHandSize(seat) > 0) return false;
        return true;
    }
    return false;
}

// Points and piles.

int SkatState::GetCardPoints(int rank) {
    // From seven to ace: the ten counts 10, jack 2, queen 3, king 4, ace 11. That makes 30 a suit
    // and 120 in the pack, the total GetPilePoints relies on.
    constexpr int kPoints[] = {0, 0, 0, 10, 2, 3, 4, 11};
    if (!InRange(rank, SEVEN, ACEHIGH)) {
        Assert("rank >= SEVEN && rank <= ACEHIGH", "skatstate", __LINE__);
        return 0;
    }
    return kPoints[rank - SEVEN];
}

int SkatState::GetTrickPoints(int trick) const {
    int points = 0;
    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++) {
        const CardCode card = GetPlayedCard(seat, trick);
        // Seats that have not played yet add nothing, so an unfinished trick gives the points
        // lying there so far.
        if (card != EMPTY_CARD) points += GetCardPoints(GetRank(card));
    }
    return points;
}

int SkatState::GetSkatPoints() const {
    int points = 0;
    for (CardCode card : m_live.m_skat)
        if (card != EMPTY_CARD) points += GetCardPoints(GetRank(card));
    return points;
}

int SkatState::GetCardsTakenBy(int seat) const {
    int count = 0;
    // Only finished tricks count, hence the strict test against the current number. The second
    // bound stops at the last trick once the number has moved past it. Two tricks won give 6
    // cards.
    for (int t = 1; t < GetTrickNumber() && t <= SKAT_NUM_TRICKS; t++)
        if (m_live.m_trickWinner[t - 1] == seat) count += SKAT_NUM_PLAYERS;
    return count;
}

int SkatState::GetPointsTakenBy(int seat, bool withSkat) const {
    // The skat is added for whichever seat is asked about, so the caller must pass withSkat only
    // for the one entitled to it.
    int points = withSkat ? GetSkatPoints() : 0;
    for (int t = 1; t < GetTrickNumber() && t <= SKAT_NUM_TRICKS; t++)
        if (m_live.m_trickWinner[t - 1] == seat) points += GetTrickPoints(t);
    return points;
}

// The pile of finished trick t: 0 the declarer's, 1 the defenders', -1 not won.
int SkatState::TrickPileOf(int trick) const {
    // Trick numbers start at 1, so 0 must not be passed: it would read before the first winner.
    const int winner = m_live.m_trickWinner[trick - 1];
    if (winner < 0) return -1;
    return winner == GetDeclarer() ? SKAT_DECLARER_PILE : SKAT_OPPONENT_PILE;
}

int SkatState::GetPileCardCount(int pile) const {
    // After the defenders concede, everything they have not won goes to the declarer, skat and
    // unplayed cards included. With 6 cards in the defenders' pile the declarer has 32 - 6 = 26.
    if (pile == SKAT_DECLARER_PILE && DidDefendersConcede())
        return SKAT_DECK_SIZE - GetPileCardCount(SKAT_OPPONENT_PILE);
    int count = 0;
    for (int t = 1; t < GetTrickNumber() && t <= SKAT_NUM_TRICKS; t++)
        if (TrickPileOf(t) == pile) count += SKAT_NUM_PLAYERS;
    return count;
}

int SkatState::GetPilePoints(int pile, bool withSkat) const {
    // The same rule in points: defenders with 25 leave the declarer 95. The skat is already part
    // of that, so withSkat changes nothing here.
    if (pile == SKAT_DECLARER_PILE && DidDefendersConcede())
        return 120 - GetPilePoints(SKAT_OPPONENT_PILE, false);
    int points = withSkat ? GetSkatPoints() : 0;
    for (int t = 1; t < GetTrickNumber() && t <= SKAT_NUM_TRICKS; t++)
        if (TrickPileOf(t) == pile) points += GetTrickPoints(t);
    return points;
}

bool SkatState::HasAnnouncement(int value) const {
    if (!InRange(value, 1, SKATA_OPEN)) Assert("value >= 1 && value <= SKATA_OPEN", "skatstate", __LINE__);
    // Announcements are bit flags. A value with several bits set is true only if all of them are
    // announced.
    return (m_live.m_nAnnouncements & value) == value;
}

// Before play the order comes from the contract kept in seat 0's record, so a hand can be sorted
// before the real contract stands.
int SkatState::GetSortOrder() const {
    return GetGameStage() < SKAT_GS_PLAYING ? m_live.m_players[0].m_nContract : GetContract();
}

int SkatState::GetSchieberamschSkatHolder() const {
    if (GetGameStage() < SKAT_GS_PLAYING || GetRamschStage() <= RAMSCH_GS_EXCHANGE_SKAT ||
        GetRamschVersion() != SKATR_SCHIEBERAMSCH)
        Assert("GetRamschVersion() == SKATR_SCHIEBERAMSCH", "skatstate", __LINE__);
    // Adding the number of players before taking 1 off keeps the value from going negative: dealer
    // 0 gives seat 2.
    int seat = (GetDealer() + SKAT_NUM_PLAYERS - 1) % SKAT_NUM_PLAYERS;
    for (int i = 0; i < SKAT_NUM_PLAYERS; i++, seat = (seat + 1) % SKAT_NUM_PLAYERS)
        if (m_live.m_players[seat].m_bLookedAtSkat) return seat;
    // Getting here means no seat looked at the skat, which must agree with three passes.
    if (GetRamschNumSkatPasses() != 3) Assert("GetRamschNumSkatPasses() == 3", "skatstate", __LINE__);
    return -1;
}

// Finishing early, concessions, Kontra.

bool SkatState::CanClaimRemainingTricks(int seat) const {
    // The trick first: the option is read from the profile block.
    return InRange(GetTrickNumber(), 6, 9) && !GetRequestedFinishHandEarly() && GetFinishEarly() &&
           GetLeader(0) == seat && GetPlayedCard(seat, 0) == EMPTY_CARD && WinsAllRemainingTricks(seat);
}

// Asks whether every card in the hand would hold if led now, against every card the others have.
// This is stricter than needed: outside Null, ace and king with the ten still out fail, though the
// ace might draw the ten. Must be asked before the current trick is led.
bool SkatState::WinsAllRemainingTricks(int seat) const {
    if (!IsSeat(seat) || GetPlayedCard(GetLeader(0), 0) != EMPTY_CARD) {
        Assert("false", "skatstate", __LINE__);
        return false;
    }
    const CardCode* mine = m_live.m_players[seat].m_hand;
    for (int i = 0; i < SKAT_HAND_SIZE; i++) {
        if (mine[i] == EMPTY_CARD) continue;
        const int led = IsTrump(mine[i]) ? TRUMPS : GetSuit(mine[i]);
        for (int other = 0; other < SKAT_NUM_PLAYERS; other++) {
            if (other == seat) continue;
            const CardCode* theirs = m_live.m_players[other].m_hand;
            for (int j = 0; j < SKAT_HAND_SIZE; j++)
                if (theirs[j] != EMPTY_CARD && CardBeats(theirs[j], mine[i], GetContract(), led, false))
                    return false;
        }
    }
    return true;
}

// Plays the rest of the hand for a claimer who is on lead and wins every trick, so winners are
// written without comparing cards. WinsAllRemainingTricks is the test that makes this valid.
void SkatState::PlayOutHand() {
    CardCode saved[SKAT_NUM_PLAYERS][SKAT_HAND_SLOTS];
    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++)
        CopyCards(saved[seat], m_live.m_players[seat].m_hand, SKAT_HAND_SLOTS);
    const int claimer = GetCurrentPlayer();
    for (int k = GetTrickNumber(); k <= SKAT_NUM_TRICKS; k++) {
        // Each round leads from slot 0, so that slot must hold a card every time round.
        const CardCode lead = m_live.m_players[claimer].m_hand[0];
        const int led = IsTrump(lead) ? TRUMPS : GetSuit(lead);
        SetPlayedCard(claimer, lead, 0);
        // The next round depends on this: GetLeader reads it to tell who led, and IsLegalPlay
        // would otherwise treat the wrong seat as free to play anything.
        SetTrickWinner(claimer, k);
        for (int other = 0; other < SKAT_NUM_PLAYERS; other++) {
            if (other == claimer) continue;
            const CardCode* hand = m_live.m_players[other].m_hand;
            int j = 0;
            while (j < SKAT_HAND_SIZE && !IsLegalPlay(other, hand[j], led)) j++;
            if (j >= SKAT_HAND_SIZE) {
                Assert("j < SKAT_HAND_SIZE", "skatstate", __LINE__);
                continue;
            }
            SetPlayedCard(other, hand[j], 0);
        }
        // Moved on only after all three cards are down, because a trick argument of 0 means the
        // current trick.
        m_live.m_nTrickNumber = static_cast<int8_t>(k + 1);
        if (k < SKAT_NUM_TRICKS && !IsReplaying()) {
            // Index k holds the state at the start of trick k + 1, so the last trick leaves none
            // behind. The early finish request is cleared in the copy, not in the live state.
            m_tricks[k] = m_live;
            m_tricks[k].m_bRequestedFinishHandEarly = 0;
            StampSnapshot(k + 1);
        }
    }
    m_live.m_nTrickNumber = SKAT_NUM_TRICKS + 1;
    // The live hands get back the cards held at the claim, while the played cards, winners and
    // snapshots keep the tricks played out above.
    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++)
        CopyCards(m_live.m_players[seat].m_hand, saved[seat], SKAT_HAND_SLOTS);
}

bool SkatState::CanSchenkenNow() const {
    return GetGameStage() == SKAT_GS_PLAYING && GetAllowSchenken() && IsCurrentPlayerHuman() &&
           GetCurrentPlayer() != GetDeclarer() && GetContract() != SKATCT_RAMSCH;
}

bool SkatState::CanResignNow() const {
    // Only the declarer may give up, after taking the skat and before naming a contract.
    if (GetContract() == SKATCT_RAMSCH || GetRamschStage() != RAMSCH_GS_NONE || IsHandGame() ||
        GetGameStage() != SKAT_GS_CHOOSE_CONTRACT || GetCurrentPlayer() != GetDeclarer())
        return false;
    return GetSkatSpoiledMatadors();
}

bool SkatState::CanKontraNow(bool force) const {
    if (GetGameStage() != SKAT_GS_PLAYING || !GetAllowKontra() || GetContract() == SKATCT_RAMSCH)
        return false;
    // force lifts the demand for a human player and nothing else; all other conditions still hold.
    if (!force && !IsCurrentPlayerHuman()) return false;
    const int seat = GetCurrentPlayer();
    const int multiplier = m_live.m_nMultiplier;
    // The multiplier shows whose call is due: at 1 a defender may say Kontra, at 2 the declarer
    // may answer Re. Any other value closes the window.
    if (multiplier != (seat == GetDeclarer() ? 2 : 1)) return false;
    if (GetKontraOnlyOnBid18() && !HasCurrentPlayerBid()) return false;
    // Kontra belongs to the first trick. The answer may also come in the second, since the
    // declarer may already have played when Kontra was called. Either way the caller must not have
    // played to the current trick.
    if (GetTrickNumber() > 2 || (GetTrickNumber() == 2 && multiplier != 2)) return false;
    return GetPlayedCard(seat, 0) == EMPTY_CARD;
}

int SkatState::GetKontraPlayer() const {
    if (GetGameStage() < SKAT_GS_PLAYING || GetTrickNumber() <= 1 || GetContract() == SKATCT_RAMSCH)
        return -1;
    // A Kontra trick of 0 means the seat made no call. The first defender with a call is returned,
    // and nothing is reported before the second trick.
    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++)
        if (seat != GetDeclarer() && m_live.m_players[seat].m_nKontraTrick != 0) return seat;
    return -1;
}

int SkatState::GetRePlayer() const {
    if (GetGameStage() < SKAT_GS_PLAYING || GetTrickNumber() <= 1 || GetContract() == SKATCT_RAMSCH)
        return -1;
    return m_live.m_players[GetDeclarer()].m_nKontraTrick != 0 ? GetDeclarer() : -1;
}

bool SkatState::DidDeclarerResign() const {
    // The test for a seat of 0 or more keeps an unset conceding player from matching the declarer.
    return GetGameStage() >= SKAT_GS_CHOOSE_CONTRACT && GetRamschStage() == RAMSCH_GS_NONE &&
           GetConcedingPlayer() >= 0 && GetConcedingPlayer() == GetDeclarer();
}

bool SkatState::DidDefendersConcede() const {
    // True only where the Schenken option is on and the conceding seat is a defender.
    // GetPileCardCount and GetPilePoints use it to hand the rest of the pack to the declarer.
    return GetGameStage() >= SKAT_GS_CHOOSE_CONTRACT && GetRamschStage() == RAMSCH_GS_NONE &&
           GetAllowSchenken() && GetConcedingPlayer() >= 0 && GetConcedingPlayer() != GetDeclarer();
}
