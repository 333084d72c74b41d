/*
 * Keeps the position of a Hearts game and the rules that change it, from passing to scoring,
 * options, saving and replay. A card goes through IsLegalPlay and PlayCard; when four lie on the
 * table FinishTrick stores them, makes the winner the leader and raises the trick number, and
 * ScoreHand adds up the hand. Beside the position lie learnt copies of hands, seats to move,
 * played cards and options, so a change must forget or update those that depend on it. m_handStart
 * keeps the hand's opening, and m_reviewSave the live position during a replay.
 */
#include "Card/hearts/heartsstate.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>

#include <cstring>

#include "Card/cardblock.h"
#include "Card/hearts/heartsseatview.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"

// A macro rather than a function, so that __LINE__ names the line of the check that failed.
#define HEARTS_ASSERT(text) Assert(text, "heartsstate", __LINE__)

namespace {

const CardCode QUEEN_OF_SPADES = MakeCard(QUEEN, SPADES);
const CardCode JACK_OF_DIAMONDS = MakeCard(JACK, DIAMONDS);
const CardCode TWO_OF_CLUBS = MakeCard(TWO, CLUBS);

// An empty slot is acceptable in a stored block; anything else must have one of the four suits and
// a rank from two to ace. Later code indexes suit counts by these cards.
bool IsStoredCard(CardCode card) {
    if (card == EMPTY_CARD) return true;
    return GetSuit(card) >= CLUBS && GetSuit(card) <= SPADES && GetRank(card) >= TWO &&
           GetRank(card) <= ACEHIGH;
}

bool IsSeatOrNone(int value) {
    return value >= -1 && value < HEARTS_NUM_PLAYERS;
}

bool IsFlag(int8_t value) {
    return value == 0 || value == 1;
}

// Far beyond any real game; a restored block past them is damaged.
const int32_t kMaxGamesStarted = 1000000;
// The limit also keeps the score bounds in IsUsableBlock small: 26 times 1000 is 26000, far from
// overflowing.
const int32_t kMaxHandNumber = 1000;

// Adds real cards to `seen`; false when one is there already.
bool AddDistinct(CardSet& seen, const CardCode* cards, int count) {
    // Empty slots are passed over, so several of them are no repeat. The set carries on from one
    // call to the next, which lets IsUsableBlock find a card that two seats both hold.
    for (int i = 0; i < count; i++) {
        if (!IsRealCard(cards[i])) continue;
        if (seen.Has(cards[i])) return false;
        seen.Add(cards[i]);
    }
    return true;
}

// No card after the first empty slot.
bool IsPacked(const CardCode* cards, int count) {
    // Looking at neighbours is enough: a card after a gap has an empty slot directly before it at
    // some point.
    for (int i = 1; i < count; i++)
        if (cards[i - 1] == EMPTY_CARD && cards[i] != EMPTY_CARD) return false;
    return true;
}

template <class IO, class Trick>
void TransferTrick(IO& io, Trick& trick) {
    io.Field(trick.m_nLeader);
    for (auto& card : trick.m_aCards) io.Field(card);
}

template <class IO, class Record>
void TransferPlayer(IO& io, Record& p) {
    io.Field(p.m_nScore);
    for (auto& card : p.m_aPassCards) io.Field(card);
    io.Field(p.m_bPassed);
    io.Pad(1);
    io.Field(p.m_nCardPlayed);
    for (auto& card : p.m_aHand) io.Field(card);
    io.Field(p.m_nMoonSuspect);
    io.Field(p.m_nQueensTaken);
}

}  // namespace

// The order of the fields and pads here is the order of the stored bytes. Moving, adding or
// dropping one changes how blocks saved earlier are read.
template <class IO, class Block>
void HeartsStateBlock::Transfer(IO& io, Block& b) {
    io.Field(b.m_nGamesStarted);
    io.Field(b.m_nHandNumber);
    io.Field(b.m_nTrickNumber);
    io.Field(b.m_nDealer);
    io.Field(b.m_nLeader);
    io.Field(b.m_nPassDirection);
    io.Field(b.m_bClaimOffered);
    io.Field(b.m_bHandScored);
    io.Field(b.m_bGameOverRecorded);
    io.Field(b.m_bStandingsShown);
    io.Field(b.m_bPassStarted);
    io.Field(b.m_bTrickRemarkDone);
    io.Field(b.m_bSweepStarted);
    io.Field(b.m_bPassDelayDone);
    io.Field(b.m_bPlayDelayDone);
    io.Field(b.m_bNewGame);
    io.Pad(2);
    for (auto& given : b.m_aGivenCards)
        for (auto& card : given) io.Field(card);
    for (auto& trick : b.m_aTricks) TransferTrick(io, trick);
    for (auto& player : b.m_aPlayers) TransferPlayer(io, player);
}

namespace {

// Every field against what a real game can reach.
bool IsUsableBlock(const HeartsStateBlock& b) {
    if (b.m_nGamesStarted < 0 || b.m_nGamesStarted > kMaxGamesStarted) return false;
    if (b.m_nHandNumber < 0 || b.m_nHandNumber > kMaxHandNumber) return false;
    for (int8_t flag :
         {b.m_bClaimOffered, b.m_bHandScored, b.m_bGameOverRecorded, b.m_bStandingsShown, b.m_bPassStarted,
          b.m_bTrickRemarkDone, b.m_bSweepStarted, b.m_bPassDelayDone, b.m_bPlayDelayDone, b.m_bNewGame})
        if (!IsFlag(flag)) return false;
    // Trick number 0 is before the deal, 1 to 13 the trick under way, and 14 a hand that is over.
    if (b.m_nTrickNumber < 0 || b.m_nTrickNumber > HEARTS_NUM_TRICKS + 1) return false;
    if (b.m_nDealer < 0 || b.m_nDealer >= HEARTS_NUM_PLAYERS) return false;
    if (b.m_nLeader < 0 || b.m_nLeader >= HEARTS_NUM_PLAYERS) return false;
    if (b.m_nPassDirection < HEARTS_PASS_LEFT || b.m_nPassDirection > HEARTS_PASS_NONE) return false;
    for (const auto& given : b.m_aGivenCards)
        for (CardCode card : given)
            if (!IsStoredCard(card)) return false;
    for (const auto& trick : b.m_aTricks) {
        if (!IsSeatOrNone(trick.m_nLeader)) return false;
        for (CardCode card : trick.m_aCards)
            if (!IsStoredCard(card)) return false;
    }
    // A hand moves a score at most 26 up (a moon shot against it) and 10 down (the jack of
    // diamonds), and gives the queen of spades to one seat.
    const int32_t hands = b.m_nHandNumber;
    int32_t queens = 0;
    const bool inPlay = b.m_nTrickNumber >= 1 && b.m_nTrickNumber <= HEARTS_NUM_TRICKS;
    // Shared by the four seats, so a card held by one and chosen or played by another is caught as
    // well.
    CardSet held;
    for (const auto& p : b.m_aPlayers) {
        // At hand number 3, for example, a score has to lie between -30 and 78.
        if (p.m_nScore > 26 * hands || p.m_nScore < -10 * hands) return false;
        if (p.m_nQueensTaken < 0 || p.m_nQueensTaken > hands) return false;
        queens += p.m_nQueensTaken;
        if (!IsFlag(p.m_bPassed)) return false;
        if (!IsSeatOrNone(p.m_nMoonSuspect)) return false;
        if (!IsStoredCard(p.m_nCardPlayed)) return false;
        // Cards lie on the table just during a trick; before the deal and after the hand each
        // seat's slot has to be empty.
        if (!inPlay && p.m_nCardPlayed != EMPTY_CARD) return false;
        for (CardCode card : p.m_aPassCards)
            if (!IsStoredCard(card)) return false;
        for (CardCode card : p.m_aHand)
            if (!IsStoredCard(card)) return false;
        if (!IsPacked(p.m_aHand, HEARTS_HAND_SIZE)) return false;
        // Each card once among the hands, the pass choices and the table.
        if (!AddDistinct(held, p.m_aHand, HEARTS_HAND_SIZE) ||
            !AddDistinct(held, p.m_aPassCards, HEARTS_PASS_COUNT) || !AddDistinct(held, &p.m_nCardPlayed, 1))
            return false;
    }
    // Each seat's count was within the number of hands, but a hand has one queen of spades, so the
    // sum is held to the same limit.
    if (queens > hands) return false;
    // Each card once in the finished tricks.
    CardSet played;
    // A set of its own, not the one used for the hands: a claim writes the remaining tricks and
    // leaves the hands as they were, so after it the same cards stand in both places.
    for (int t = 1; t < b.m_nTrickNumber && t <= HEARTS_NUM_TRICKS; t++)
        if (!AddDistinct(played, b.m_aTricks[t - 1].m_aCards, HEARTS_NUM_PLAYERS)) return false;
    return true;
}

int CountCards(const CardCode* cards, int count) {
    int n = 0;
    for (int i = 0; i < count; i++)
        if (cards[i] != EMPTY_CARD) n++;
    return n;
}

// The cards where the rules can play on from them: each finished trick whole, each seat holding
// one card fewer per finished trick, pass choices only before the exchange, the current trick
// played in seat order from its leader, and nothing dealt before the deal.
bool IsPlayableBlock(const HeartsStateBlock& b) {
    const int t = b.m_nTrickNumber;
    // Pass choices can exist just here: in trick 1, before the exchange has started.
    const bool passing = t == 1 && !b.m_bPassStarted;
    for (int k = 1; k <= HEARTS_NUM_TRICKS; k++) {
        const HeartsTrick& trick = b.m_aTricks[k - 1];
        const int cards = CountCards(trick.m_aCards, HEARTS_NUM_PLAYERS);
        // A finished trick needs its four cards and a leader.
        if (k < t && (cards != HEARTS_NUM_PLAYERS || trick.m_nLeader < 0)) return false;
        // The cards of the trick under way are kept with the players until the trick is recorded,
        // so its own entry and the later ones must still be empty.
        if (k >= t && cards != 0) return false;
    }
    for (const HeartsPlayerRecord& p : b.m_aPlayers) {
        const int held = CountCards(p.m_aHand, HEARTS_HAND_SIZE);
        const int chosen = CountCards(p.m_aPassCards, HEARTS_PASS_COUNT);
        const int onTable = p.m_nCardPlayed != EMPTY_CARD ? 1 : 0;
        if (chosen > 0 && !passing) return false;
        if (passing && onTable) return false;
        // A seat that has passed must have all its choices made. When nobody passes, the seats are
        // marked as passed without choosing, so that case is left out.
        if (passing && p.m_bPassed && b.m_nPassDirection != HEARTS_PASS_NONE && chosen != HEARTS_PASS_COUNT)
            return false;
        // Before the deal the hands are empty: the deal gives out the whole pack again. Once the
        // hand is over the hands no longer count (a claim leaves them as they were).
        const int expected = t == 0 ? 0 : HEARTS_HAND_SIZE + 1 - t;
        // In trick 5 each seat must account for 13 + 1 - 5 = 9 cards, counting those in the hand,
        // those chosen to pass and the one on the table.
        if (t <= HEARTS_NUM_TRICKS && held + chosen + onTable != expected) return false;
    }
    if (t >= 1 && t <= HEARTS_NUM_TRICKS) {
        // Seats that played this trick follow the leader without a gap.
        bool gap = false;
        // With leader 2 the walk goes 2, 3, 0, 1. Cards from seats 2 and 0 without one from seat 3
        // leave a gap, and the block is refused.
        for (int i = 0, seat = b.m_nLeader; i < HEARTS_NUM_PLAYERS;
             i++, seat = (seat + 1) % HEARTS_NUM_PLAYERS) {
            const bool played = b.m_aPlayers[seat].m_nCardPlayed != EMPTY_CARD;
            if (played && gap) return false;
            if (!played) gap = true;
        }
    }
    return true;
}

}  // namespace

// Any reason without a text, HEARTS_LEGAL among them, gives a null pointer, so the caller has to
// test for it before looking the text up.
const char* GetIllegalReasonKey(int reason) {
    switch (reason) {
        case HEARTS_ILLEGAL_HEARTSNOTBROKEN:
            return "SID_HEARTS_HEARTSNOTBROKEN";
        case HEARTS_ILLEGAL_MUSTFOLLOWSUIT:
            return "SID_HEARTS_MUSTFOLLOWSUIT";
        case HEARTS_ILLEGAL_NOHEARTSFIRST:
            return "SID_HEARTS_NOHEARTSFIRST";
        case HEARTS_ILLEGAL_NOQUEENFIRST:
            return "SID_HEARTS_NOQUEENFIRST";
        case HEARTS_ILLEGAL_MUSTLEAD2CLUBS:
            return "SID_HEARTS_MUSTLEAD2CLUBS";
        default:
            return nullptr;
    }
}

bool HeartsStateBlock::IsUsable(const HeartsStateBlock& b) {
    // The order matters: IsPlayableBlock uses the leader as an index, which is in range because
    // IsUsableBlock has checked it.
    return IsUsableBlock(b) && IsPlayableBlock(b);
}

// Instantiated in this source, after Transfer and IsUsable, because the body of the Transfer
// template is visible here.
template struct CardStateBlock<HeartsStateBlock, HEARTS_STATE_BLOCK_SIZE>;

// The default answer is the suspect the watcher already has, so a host that does not override this
// leaves the moon watch unchanged.
int HeartsStateHost::UpdateMoonTracking(const HeartsSeatView& watcher, int seat, int skill) {
    return watcher.GetMoonSuspect(watcher.GetSeat());
}

// Gives one bit per seat: computer players in seats 1 and 3 make binary 1010, which is 10.
unsigned HeartsStateHost::GetComputerSeats() {
    unsigned seats = 0;
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
        if (IsPlayerAI(seat)) seats |= 1u << seat;
    return seats;
}

// Writes the entries of the watching seats and leaves the others alone, so the caller fills the
// array beforehand.
void HeartsStateHost::WatchPlay(const HeartsState& state, int seat, unsigned watchers, int skill,
                                int suspects[HEARTS_NUM_PLAYERS]) {
    std::optional<HeartsSeatView> first;
    for (int watcher = 0; watcher < HEARTS_NUM_PLAYERS; watcher++) {
        if (!(watchers >> watcher & 1)) continue;
        // The first watcher's view is built from the state and later ones from that view. The
        // optional puts the building off until a watcher is found.
        if (!first) {
            first.emplace(state, watcher);
            suspects[watcher] = UpdateMoonTracking(*first, seat, skill);
            continue;
        }
        suspects[watcher] = UpdateMoonTracking(HeartsSeatView(*first, watcher), seat, skill);
    }
}

HeartsState::HeartsState(HeartsStateHost* host) : m_pHost(host) {}

void HeartsState::SetHost(HeartsStateHost* host) {
    // The remembered legal card and the held options rest on what the old host answered, so
    // neither may outlive it.
    ForgetLegalPlay();
    ForgetHeldOptions();
    m_pHost = host;
}

HeartsStateHost& HeartsState::Host() const {
    return HostOrDefault(m_pHost);
}

bool HeartsState::WriteSavedGame(uint8_t* data, size_t size) const {
    return WriteStateBlockPair(m_live, m_handStart, data, size);
}

bool HeartsState::ReadSavedGame(const uint8_t* data, size_t size) {
    // Forgotten before reading, so that nothing learnt from the old position is left whether the
    // read succeeds or fails.
    ForgetLearntPosition();
    if (!ReadStateBlockPair(m_live, m_handStart, data, size)) return false;
    // Reached after a successful read, so the snapshot starts out equal to the restored position.
    m_snapshot = m_live;
    return true;
}

// ---- Life cycle and hands ----

void HeartsState::Init() {
    m_live.m_nGamesStarted = 0;
    // NewGame raises the count to 1, which the line after it takes back: IsGameOver reads a count
    // of 0 as no game in progress.
    NewGame();
    // A freshly opened room has no game in progress.
    m_live.m_nGamesStarted = 0;
}

void HeartsState::NewGame() {
    ForgetLegalPlay();
    ForgetTable();
    m_live.m_nGamesStarted++;
    m_live.m_nHandNumber = 1;
    // Must be set before NewHand, which leaves the pass direction alone while this flag is on.
    // StartFirstDeal chooses the direction later, so the passing option can still be changed until
    // then.
    m_live.m_bNewGame = 1;
    Host().ClearRestartFlag();
    m_live.m_nDealer = static_cast<int8_t>(RandomInt(HEARTS_NUM_PLAYERS));
    m_live.m_nLeader = static_cast<int8_t>(GetNextPlayer(m_live.m_nDealer));
    // None is the last of the four directions, so under alternating passing the first deal steps
    // from it round to left.
    m_live.m_nPassDirection = HEARTS_PASS_NONE;
    for (auto& p : m_live.m_aPlayers) {
        p.m_nScore = 0;
        p.m_nQueensTaken = 0;
    }
    m_live.m_bHandScored = 0;
    m_live.m_bGameOverRecorded = 0;
    m_live.m_bStandingsShown = 0;
    // Last, because NewHand copies the position into m_handStart, and the scores, dealer and
    // leader have to be in it by then.
    NewHand();
}

void HeartsState::NewHand() {
    ForgetLearntPosition();
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
        HeartsPlayerRecord& p = m_live.m_aPlayers[seat];
        p.m_bPassed = 0;
        ClearCards(p.m_aPassCards, HEARTS_PASS_COUNT);
        ClearCards(m_live.m_aGivenCards[seat], HEARTS_PASS_COUNT);
        ClearCards(p.m_aHand, HEARTS_HAND_SIZE);
        // The computer player's moon watch starts afresh.
        p.m_nMoonSuspect = -1;
    }
    for (auto& trick : m_live.m_aTricks) {
        ClearCards(trick.m_aCards, HEARTS_NUM_PLAYERS);
        trick.m_nLeader = -1;
    }
    // Comes after the loop above, which clears the passed flags: when nobody passes,
    // SetPassDirection sets them again, and in the other order they would be lost.
    if (!m_live.m_bNewGame) SetPassDirection();
    m_live.m_bPassStarted = 0;
    m_live.m_bTrickRemarkDone = 0;
    m_live.m_bSweepStarted = 0;
    m_live.m_bPassDelayDone = 0;
    m_live.m_bPlayDelayDone = 0;
    m_live.m_bClaimOffered = 0;
    m_live.m_nTrickNumber = 0;
    ClearCardsPlayed();
    // The opening is copied once everything is reset. Saving writes it beside the live position,
    // and ShowTrickPosition starts from it.
    m_handStart = m_live;
}

void HeartsState::SetPassDirection() {
    ForgetLegalPlay();
    ForgetTable();
    switch (GetPassingOption()) {
        case HEARTS_PASSING_NEVER:
            m_live.m_nPassDirection = HEARTS_PASS_NONE;
            break;
        case HEARTS_PASSING_ALWAYSLEFT:
            m_live.m_nPassDirection = HEARTS_PASS_LEFT;
            break;
        // Takes the alternating option and also any stored value that is neither of the other two.
        default:
            m_live.m_nPassDirection = static_cast<int8_t>(GetNextPassDirection());
            break;
    }
    // With no passing the seats count as having passed already, so none of them is waited for.
    if (m_live.m_nPassDirection == HEARTS_PASS_NONE)
        for (auto& p : m_live.m_aPlayers) p.m_bPassed = 1;
}

void HeartsState::StartFirstDeal() {
    // The option is read at this moment, not at the start of the game, and clearing the flag
    // afterwards lets later hands choose their direction in NewHand.
    SetPassDirection();
    m_live.m_bNewGame = 0;
}

void HeartsState::EndDeal() {
    ForgetLearntPosition();
    m_live.m_nTrickNumber = 1;
    // No trick is finished yet: what the state knows of the finished tricks is learnt here and
    // kept, as at the end of a trick.
    GetPlayedCards();
    // Either of these flags lets GetPlayedCards answer without comparing the tricks again. The
    // held one is set there from m_bStep, the kept one here and wherever a finished trick is added
    // to what is known.
    m_bHistoryHeld = false;
    m_bHistoryKept = true;
}

// Steps through the four directions, none included, and wraps: after none comes left again.
int HeartsState::GetNextPassDirection() const {
    return (m_live.m_nPassDirection + 1) % 4;
}

int HeartsState::GetPassTarget(int seat) const {
    switch (m_live.m_nPassDirection) {
        case HEARTS_PASS_LEFT:
            return (seat + 1) % HEARTS_NUM_PLAYERS;
        case HEARTS_PASS_RIGHT:
            // Adding 3 is one seat back without a negative remainder: seat 0 passes to seat 3, and
            // seat 1 to seat 0.
            return (seat + 3) % HEARTS_NUM_PLAYERS;
        case HEARTS_PASS_ACROSS:
            return (seat + 2) % HEARTS_NUM_PLAYERS;
        default:
            // Without a direction there is no one to pass to; after the assertion the seat itself
            // is returned, so the result is still a valid index.
            HEARTS_ASSERT("false");
            return seat;
    }
}

// Looks through the hands as they are now, so it has to be asked after the exchange: a two of
// clubs chosen to be passed has left its hand and would not be found. Without the rule, or without
// the card, the seat after the dealer leads.
int HeartsState::GetFirstLeader() const {
    if (GetTwoOfClubsLeads()) {
        for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
            if (HasCard(m_live.m_aPlayers[seat].m_aHand, HEARTS_HAND_SIZE, TWO_OF_CLUBS)) return seat;
        HEARTS_ASSERT("false");
    }
    return GetNextPlayer(m_live.m_nDealer);
}

void HeartsState::SetLeader(int seat) {
    ForgetLegalPlay();
    // Who has still to pass or play does not depend on the leader, so that knowledge stays. The
    // known winner is dropped, and the first seat to move is found again from the new leader.
    m_nTableKnown &= kSeatsKnown;
    m_live.m_nLeader = static_cast<int8_t>(seat);
    SeatsFromWaiting();
}

void HeartsState::SetPassed(int seat) {
    if (!IsValidSeat(seat)) {
        HEARTS_ASSERT("p >= 0 && p < HEARTS_NUM_PLAYERS");
        return;
    }
    ForgetLegalPlay();
    m_live.m_aPlayers[seat].m_bPassed = 1;
    // Takes the seat's bit out of the waiting seats instead of going through all the players
    // again.
    m_nWaitingToPass = static_cast<uint8_t>(m_nWaitingToPass & ~(1u << seat));
    SeatsFromWaiting();
}

// Returns how many cards were written. Slots beyond them are left untouched, so a caller that
// needs them empty clears them itself. The counts are indexed by suit.
int HeartsState::WriteSorted(CardCode* hand, CardSet cards, int counts[5]) {
    // One loop over the cards, each suit's ranks in sixteen bits of one word in the order
    // written, and each suit counted as it is written: no loop per suit whose end the cards
    // decide.
    static constexpr int kSuitOrder[4] = {CLUBS, DIAMONDS, SPADES, HEARTS};
    uint64_t ranks = 0;
    for (int i = 0; i < 4; i++) ranks |= static_cast<uint64_t>(cards.RanksOf(kSuitOrder[i])) << (16 * i);
    for (int suit = 0; suit < 5; suit++) counts[suit] = 0;
    int n = 0;
    // Clearing the lowest set bit in each round takes the cards in ascending order and ends after
    // the last one.
    for (; ranks != 0; ranks &= ranks - 1, n++) {
        // The bit number holds both parts of the card: bit 18 is 18 >> 4 = 1, the second suit in
        // the order, diamonds, and 18 & 15 = 2, the rank code.
        const int at = std::countr_zero(ranks);
        const int suit = kSuitOrder[at >> 4];
        hand[n] = MakeCard(at & 15, suit);
        counts[suit]++;
    }
    return n;
}

// Also closes gaps: cards are gathered from any slot and written back from the first one, with the
// empty slots at the end.
void HeartsState::SortHand(CardCode* hand) {
    CardSet held;
    for (int i = 0; i < HEARTS_HAND_SIZE; i++) {
        if (hand[i] == EMPTY_CARD) continue;
        // Anything but distinct cards of the pack takes the general sort.
        if (!CardSet::IsPackCard(hand[i]) || held.Has(hand[i])) {
            // A set would merge two equal cards into one and so lose a card, which the general
            // sort does not.
            SortCardsWithTrump(hand, HEARTS_HAND_SIZE, HEARTS);
            return;
        }
        held.Add(hand[i]);
    }
    int counts[5];
    for (int n = WriteSorted(hand, held, counts); n < HEARTS_HAND_SIZE; n++) hand[n] = EMPTY_CARD;
}

int HeartsState::GetSeatOfPlayer(int n) {
    if (n >= 0 && n < HEARTS_NUM_PLAYERS) return n;
    HEARTS_ASSERT("p >= 0 && p < HEARTS_NUM_PLAYERS");
    return 0;
}

int HeartsState::GetPositionOfSeat(int n) {
    if (n >= 0 && n < HEARTS_NUM_PLAYERS) return n;
    HEARTS_ASSERT("p >= 0 && p < HEARTS_NUM_PLAYERS");
    return 0;
}

int HeartsState::GetScore(int seat) const {
    if (!IsValidSeat(seat)) {
        HEARTS_ASSERT("p >= 0 && p < HEARTS_NUM_PLAYERS");
        return 0;
    }
    return m_live.m_aPlayers[seat].m_nScore;
}

const CardCode* HeartsState::GetHand(int seat) const {
    if (!IsValidSeat(seat)) {
        HEARTS_ASSERT("p >= 0 && p < HEARTS_NUM_PLAYERS");
        return nullptr;
    }
    return m_live.m_aPlayers[seat].m_aHand;
}

CardCode* HeartsState::GetHand(int seat) {
    // The caller may write through the pointer, so the remembered legal card is dropped before it
    // is handed out.
    ForgetLegalPlay();
    return const_cast<CardCode*>(static_cast<const HeartsState*>(this)->GetHand(seat));
}

void HeartsState::SetHand(int seat, const CardCode* cards, int count) {
    ForgetLegalPlay();
    if (!IsValidSeat(seat) || count < 0 || count > HEARTS_HAND_SIZE) {
        HEARTS_ASSERT("false");
        return;
    }
    // Distinct cards of the pack go straight from their set (which then holds each of them);
    // anything else takes the sort.
    CardSet set;
    for (int i = 0; i < count; i++) set.Add(cards[i]);
    // A repeated card makes the set smaller than the count: 13 cards with two alike give 12, and
    // the hand goes to the sort below instead.
    if (set.Count() == count) {
        WriteHand(seat, set);
        return;
    }
    CardCode* hand = m_live.m_aPlayers[seat].m_aHand;
    // The copy fills just the first count slots, so what an earlier, longer hand left behind them
    // has to go first.
    ClearCards(hand, HEARTS_HAND_SIZE);
    CopyCards(hand, cards, count);
    SortHand(hand);
}

// Writes the hand and what is learnt of it together, so it need not be learnt again. The set must
// hold 13 cards at most, because WriteSorted does not check the room it has.
void HeartsState::WriteHand(int seat, CardSet cards) {
    CardCode* hand = m_live.m_aPlayers[seat].m_aHand;
    HeartsHandCards& held = m_aHandCards[seat];
    held.set = cards;
    int counts[5];
    const int n = WriteSorted(hand, cards, counts);
    for (int suit = CLUBS; suit <= SPADES; suit++) held.count[suit] = static_cast<int8_t>(counts[suit]);
    held.slots = static_cast<int8_t>(n);
    for (int i = n; i < HEARTS_HAND_SIZE; i++) hand[i] = EMPTY_CARD;
    std::memcpy(m_aHandSeen[seat], hand, sizeof m_aHandSeen[seat]);
}

// Bit i of the result stands for slot i, so a card in slot 2 alone gives 4. Asked for EMPTY_CARD
// it gives the free slots. The first slot must be the lowest lane of its word, hence the demand
// for little-endian order.
inline unsigned HeartsState::SlotsHolding(const CardCode* hand, CardCode card) {
    static_assert(std::endian::native == std::endian::little);
    // Four slots a word: a slot that holds the card is a zero sixteen-bit lane of the word xor
    // the card in every lane.
    const uint64_t pattern = card * 0x0001000100010001ull;
    const auto lanes = [&](int at) {
        uint64_t word;
        std::memcpy(&word, hand + at, 8);
        // Adding 0x7FFF to a lane's low bits sets its top bit unless they are all zero: 0 gives
        // 0x7FFF and 1 gives 0x8000. After the complement a top bit remains just in lanes that
        // matched the card.
        constexpr uint64_t kLow = 0x7FFF7FFF7FFF7FFFull;
        const uint64_t x = word ^ pattern;
        // The top bit of each lane that is zero, exactly (no borrow across lanes).
        const uint64_t zero = ~(((x & kLow) + kLow) | x | kLow);
        // The four top bits gathered into bits 48 to 51 by one multiply.
        return static_cast<unsigned>(((zero >> 15) * 0x0001000200040008ull) >> 48 & 15);
    };
    return lanes(0) | lanes(4) << 4 | lanes(8) << 8 |
           static_cast<unsigned>(hand[HEARTS_HAND_SIZE - 1] == card) << 12;
}

// The card has to be in the hand and the hand already learnt. For a card that is not there each
// slot would keep its own card, and the clearing of the last slot could then drop a different one.
inline void HeartsState::TakeFromHand(int seat, CardCode card) {
    CardCode* hand = m_live.m_aPlayers[seat].m_aHand;
    // Every slot weighed alike rather than a loop stopping where the card happens to lie: each
    // slot takes its own card or the next one's, four slots a word, the hand read as words from
    // its first slot and from its second, and a mask keeping the slots before the card. Wide
    // copies at a moving offset through a buffer would read back bytes still on their way to
    // memory, which stalls. The hand as learnt is written alongside.
    const auto load = [hand](int byte) {
        uint64_t word;
        std::memcpy(&word, reinterpret_cast<const unsigned char*>(hand) + byte, 8);
        return word;
    };
    // The place of the card decides how many slots each word keeps. At slot 5 the first word keeps
    // 4, the second 5 - 4 = 1 and takes three from the next slots, and the third keeps none.
    const int at = std::countr_zero(SlotsHolding(hand, card));
    // The six words are read before anything is stored, since the stores overlap the later reads.
    // The last read starts at byte 18 and ends with the hand's 26th byte.
    const uint64_t own0 = load(0), own1 = load(8), own2 = load(16);
    const uint64_t next0 = load(2), next1 = load(10), next2 = load(18);
    CardCode* seen = m_aHandSeen[seat];
    // By how many of a word's slots come before the card's: the slots that keep their own card.
    static constexpr uint64_t kKeep[5] = {0, 0xFFFF, 0xFFFFFFFF, 0xFFFFFFFFFFFF, ~uint64_t{0}};
    const auto store = [&](int k, uint64_t own, uint64_t next) {
        // Read from a table rather than chosen by comparisons, which the card's place would decide.
        const uint64_t keep = kKeep[std::clamp(at - 4 * k, 0, 4)];
        const uint64_t word = (own & keep) | (next & ~keep);
        std::memcpy(hand + 4 * k, &word, 8);
        std::memcpy(seen + 4 * k, &word, 8);
    };
    store(0, own0, next0);
    store(1, own1, next1);
    store(2, own2, next2);
    // The last slot is always free once a card has left.
    hand[HEARTS_HAND_SIZE - 1] = EMPTY_CARD;
    seen[HEARTS_HAND_SIZE - 1] = EMPTY_CARD;
    HeartsHandCards& held = m_aHandCards[seat];
    // Keeps set, suit count and slot count in step with the shortened hand, so that the next
    // legality check can use them without learning the hand again.
    held.set.Remove(card);
    held.count[GetSuit(card)]--;
    held.slots--;
}

// Reads up to the first empty slot, so the hand is expected to be packed and a card behind a gap
// is not seen. It is const because it changes just the learnt copies, never the position.
void HeartsState::LearnHand(int seat) const {
    const CardCode* hand = m_live.m_aPlayers[seat].m_aHand;
    HeartsHandCards cards;
    int slots = 0;
    for (; slots < HEARTS_HAND_SIZE && hand[slots] != EMPTY_CARD; slots++) {
        const CardCode card = hand[slots];
        const int suit = GetSuit(card);
        // A card of no ordinary suit still fills a slot but is left out of the suit counts, whose
        // index it could overrun.
        if (suit >= CLUBS && suit <= SPADES) cards.count[suit]++;
        cards.set.Add(card);
    }
    cards.slots = static_cast<int8_t>(slots);
    m_aHandCards[seat] = cards;
    std::memcpy(m_aHandSeen[seat], hand, sizeof m_aHandSeen[seat]);
}

CardCode HeartsState::GetPlayerCardPlayed(int p) const {
    if (!IsValidSeat(p)) {
        HEARTS_ASSERT("p >= 0 && p < HEARTS_NUM_PLAYERS");
        return EMPTY_CARD;
    }
    return m_live.m_aPlayers[p].m_nCardPlayed;
}

const HeartsTrick* HeartsState::GetTrick(int trick) const {
    if (trick < 1 || trick > HEARTS_NUM_TRICKS) {
        HEARTS_ASSERT("false");
        return nullptr;
    }
    // Tricks are numbered from 1 and stored from 0.
    return &m_live.m_aTricks[trick - 1];
}

// ---- Passing ----

bool HeartsState::IsPassCardSelected(int seat, CardCode card) const {
    if (!IsValidSeat(seat)) {
        HEARTS_ASSERT("p >= 0 && p < HEARTS_NUM_PLAYERS");
        return false;
    }
    if (!IsRealCard(card)) {
        HEARTS_ASSERT("card != EMPTY_CARD");
        return false;
    }
    for (CardCode c : m_live.m_aPlayers[seat].m_aPassCards)
        if (c == card) return true;
    return false;
}

void HeartsState::SelectPassCard(int seat, CardCode card) {
    ForgetLegalPlay();
    if (!IsValidSeat(seat) || !IsRealCard(card) || IsPassCardSelected(seat, card)) {
        HEARTS_ASSERT("false");
        return;
    }
    HeartsPlayerRecord& p = m_live.m_aPlayers[seat];
    // A card the hand does not hold would be a card made from nothing. A card of the pack is
    // held when the learnt hand has it; any other card is looked for.
    const bool learnt = GetHandCards(seat).set.Has(card);
    if (!learnt && FindCard(p.m_aHand, HEARTS_HAND_SIZE, card) < 0) {
        HEARTS_ASSERT("false");
        return;
    }
    // The card leaves the hand once a free slot has been found for it, so a fourth choice is
    // refused with the hand unchanged.
    for (CardCode& slot : p.m_aPassCards) {
        if (slot == EMPTY_CARD) {
            slot = card;
            // TakeFromHand updates the learnt hand too, which works for a card that the learnt set
            // has; any other card goes the general way.
            if (learnt)
                TakeFromHand(seat, card);
            else
                RemoveCard(p.m_aHand, HEARTS_HAND_SIZE, card);
            return;
        }
    }
    HEARTS_ASSERT("false");  // a fourth card
}

void HeartsState::UnselectPassCard(int seat, CardCode card) {
    ForgetLegalPlay();
    if (!IsValidSeat(seat) || !IsRealCard(card)) {
        HEARTS_ASSERT("false");
        return;
    }
    HeartsPlayerRecord& p = m_live.m_aPlayers[seat];
    for (CardCode& slot : p.m_aPassCards) {
        if (slot == card) {
            // Choices may have a gap after this, for example the middle one of three.
            // SelectPassCard takes the first empty slot, so the next choice fills it.
            slot = EMPTY_CARD;
            AddCard(p.m_aHand, HEARTS_HAND_SIZE, card);
            return;
        }
    }
    HEARTS_ASSERT("false");
}

void HeartsState::ExchangePassedCards() {
    ForgetLegalPlay();
    ForgetTable();
    m_bSnapshotHistoryDue = true;
    // When every hand is packed with distinct cards of the pack and the passed cards are more of
    // them, each hand afterwards is the set of its cards and those it receives.
    CardSet hands[HEARTS_NUM_PLAYERS], all;
    int incoming[HEARTS_NUM_PLAYERS] = {};
    // Stays true while the quick way would give the same result as moving the cards one by one.
    // The loops below just look; nothing in the position changes until it is decided.
    bool plain = true;
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
        const HeartsHandCards& held = GetHandCards(seat);
        // The filled slots as bits: ten packed cards give 0x3FF, which equals (1 << 10) - 1. A
        // card behind a gap sets a higher bit and fails the test, and a repeated card fails
        // because the set counts fewer cards than slots.
        const unsigned filled = ~SlotsHolding(m_live.m_aPlayers[seat].m_aHand, EMPTY_CARD) & 0x1FFFu;
        plain &=
            held.set.Count() == held.slots && filled == (1u << held.slots) - 1 && (all & held.set).Empty();
        hands[seat] = held.set;
        all = all | held.set;
    }
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS && plain; seat++) {
        // With no direction each seat stands for itself here, since GetPassTarget would assert.
        const int target = m_live.m_nPassDirection == HEARTS_PASS_NONE ? seat : GetPassTarget(seat);
        for (CardCode card : m_live.m_aPlayers[seat].m_aPassCards) {
            if (card == EMPTY_CARD) continue;
            plain &= CardSet::IsPackCard(card) && !all.Has(card);
            all.Add(card);
            incoming[target]++;
        }
    }
    // Makes sure that no hand would overflow: 10 cards left and 3 coming in just fill the 13
    // slots.
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
        plain &= m_aHandCards[seat].slots + incoming[seat] <= HEARTS_HAND_SIZE;
    if (plain) {
        for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
            HeartsPlayerRecord& p = m_live.m_aPlayers[seat];
            const int target = GetPassTarget(seat);
            for (int i = 0; i < HEARTS_PASS_COUNT; i++) {
                const CardCode card = p.m_aPassCards[i];
                if (card != EMPTY_CARD) hands[target].Add(card);
                // The given cards are remembered after the choices are cleared. ShowTrickPosition
                // needs them to carry out the same exchange again.
                m_live.m_aGivenCards[seat][i] = card;
                p.m_aPassCards[i] = EMPTY_CARD;
            }
            p.m_bPassed = 1;
        }
        // Written in a loop of its own, because a seat's set is complete only when the seat
        // passing to it has had its turn above.
        for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) WriteHand(seat, hands[seat]);
        return;
    }
    // The general way, for hands that are not plain: each card is added to the receiving hand,
    // which is then sorted.
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
        HeartsPlayerRecord& p = m_live.m_aPlayers[seat];
        int target = GetPassTarget(seat);
        CardCode* receiving = m_live.m_aPlayers[target].m_aHand;
        for (int i = 0; i < HEARTS_PASS_COUNT; i++) {
            CardCode card = p.m_aPassCards[i];
            if (card != EMPTY_CARD) AddCard(receiving, HEARTS_HAND_SIZE, card);
            m_live.m_aGivenCards[seat][i] = card;
            p.m_aPassCards[i] = EMPTY_CARD;
        }
        SortHand(receiving);
        p.m_bPassed = 1;
    }
}

int HeartsState::CountPassCardsChosen(int seat) const {
    if (!IsValidSeat(seat)) return 0;
    int chosen = 0;
    for (CardCode card : m_live.m_aPlayers[seat].m_aPassCards)
        if (card != EMPTY_CARD) chosen++;
    return chosen;
}

// ---- Turn and trick ----

bool HeartsState::IsCurrentPlayerHuman() const {
    int seat = GetCurrentPlayer();
    if (seat == -1) {
        HEARTS_ASSERT("false");
        return false;
    }
    return Host().IsPlayerHuman(seat);
}

// Goes round from the leader and keeps the latest seat with a card down. With leader 3 and cards
// from 3 and 0 the answer is 0; with no card on the table it is -1.
int HeartsState::GetLastPlayerToPlay() const {
    int last = -1;
    for (int i = 0, seat = m_live.m_nLeader; i < HEARTS_NUM_PLAYERS; i++, seat = GetNextPlayer(seat))
        if (m_live.m_aPlayers[seat].m_nCardPlayed != EMPTY_CARD) last = seat;
    return last;
}

bool HeartsState::IsLegalPlay(int seat, CardCode card, int* reason) const {
    // The last card found legal is answered at once. Every change to the position that could make
    // it illegal has to call ForgetLegalPlay.
    if (seat == m_nLegalSeat && card == m_nLegalCard) {
        if (reason) *reason = HEARTS_LEGAL;
        return true;
    }
    const bool legal = CheckLegalPlay(seat, card, reason);
    // Remembered just within a step and just when legal; a refusal is worked out anew each time,
    // so that its reason is filled in.
    if (legal && m_bStep) {
        m_nLegalSeat = seat;
        m_nLegalCard = card;
    }
    return legal;
}

bool HeartsState::CheckLegalPlay(int seat, CardCode card, int* reason) const {
    if (reason) *reason = HEARTS_LEGAL;
    // Legality is a question about the seat to move; for any other seat the answer is false with
    // an assertion, and the reason stays HEARTS_LEGAL.
    if (seat != GetCurrentPlayer() || !IsValidSeat(seat)) {
        HEARTS_ASSERT("p == GetCurrentPlayer()");
        return false;
    }
    if (!IsRealCard(card)) {
        HEARTS_ASSERT("card != EMPTY_CARD");
        return false;
    }
    // The hand is packed: the card is held when it comes before the first free slot.
    const HeartsHandCards& held = GetHandCards(seat);
    if (!held.set.Has(card)) {
        HEARTS_ASSERT("false");
        return false;
    }
    const int cards = held.slots, hearts = held.count[HEARTS];
    const bool firstTrick = m_live.m_nTrickNumber == 1;
    auto refuse = [reason](int why) {
        if (reason) *reason = why;
        return false;
    };

    if (seat == m_live.m_nLeader) {
        const HeartsRules& rules = GetRules();
        // The fixed lead comes before the other rules for the leader: while it applies, no other
        // card gets as far as the test for broken hearts.
        if (firstTrick && rules.twoOfClubsLeads && card != TWO_OF_CLUBS)
            return refuse(HEARTS_ILLEGAL_MUSTLEAD2CLUBS);
        const bool heart = GetSuit(card) == HEARTS, queen = firstTrick && card == QUEEN_OF_SPADES;
        if ((heart || queen) &&
            !GetPlayedCards().AreHeartsBrokenBefore(m_live.m_nTrickNumber, rules.queenBreaksHearts)) {
            // A hand of nothing but hearts may lead one although they are not broken, since it has
            // no other choice.
            if (heart && hearts < cards) return refuse(HEARTS_ILLEGAL_HEARTSNOTBROKEN);
            // The queen may open the first trick if the rest of the hand is hearts: with 12 hearts
            // beside her, 12 + 1 is not below 13 and she is allowed.
            if (queen && hearts + 1 < cards) return refuse(HEARTS_ILLEGAL_NOQUEENFIRST);
        }
        return true;
    }

    const CardCode led = m_live.m_aPlayers[m_live.m_nLeader].m_nCardPlayed;
    if (led == EMPTY_CARD) {
        HEARTS_ASSERT("GetPlayerCardPlayed(p) != EMPTY_CARD");
        return false;
    }
    const int ledSuit = GetSuit(led);
    // Following suit is enough in any trick, so a player holding spades may put the queen on a
    // spade lead even in the first one. The tests below concern discards.
    if (GetSuit(card) == ledSuit) return true;
    const bool holdsLed =
        ledSuit >= CLUBS && ledSuit <= SPADES ? held.count[ledSuit] > 0 : ledSuit == ANY_SUIT;
    if (holdsLed) return refuse(HEARTS_ILLEGAL_MUSTFOLLOWSUIT);
    if (firstTrick && !GetRules().pointsOnFirstTrick) {
        // Points are refused in the first trick while the hand has a card without any. With 12
        // hearts and the queen of spades all 13 cards count, so one of them has to be let through.
        // The jack of diamonds is no point card here.
        const int pointCards = hearts + (held.set.Has(QUEEN_OF_SPADES) ? 1 : 0);
        if (pointCards < cards) {
            if (GetSuit(card) == HEARTS) return refuse(HEARTS_ILLEGAL_NOHEARTSFIRST);
            if (card == QUEEN_OF_SPADES) return refuse(HEARTS_ILLEGAL_NOQUEENFIRST);
        }
    }
    return true;
}

bool HeartsState::PlayCard(int seat, CardCode card) {
    // The one legality check guards the commit, whoever asks for it.
    if (!IsLegalPlay(seat, card, nullptr)) {
        HEARTS_ASSERT("false");
        return false;
    }
    // After the check, which may itself have remembered this very card as legal; it is about to
    // leave the hand.
    ForgetLegalPlay();
    // Learnt already unless the hand changed since (a legal card asked again within a step is
    // not checked afresh): the card leaves the hand as learnt.
    GetHandCards(seat);
    TakeFromHand(seat, card);
    m_live.m_aPlayers[seat].m_nCardPlayed = card;
    // The legality check worked out the seats to move in the trick under way: the seat has played.
    m_nTableKnown &= kSeatsKnown;
    // The other seats' bits are still right, so taking out this one is enough. The known winner
    // was dropped above because the new card may take the trick.
    m_nWaitingToPlay = static_cast<uint8_t>(m_nWaitingToPlay & ~(1u << seat));
    m_nSeatToPlay = static_cast<int8_t>(FirstFromLeader(m_nWaitingToPlay));
    // Every other computer seat watches the card, all in one question to the host.
    HeartsStateHost& host = Host();
    // The player does not watch itself: with computers in seats 1, 2 and 3 and seat 2 playing, 14
    // without 4 leaves 10, which is seats 1 and 3.
    const unsigned watchers = host.GetComputerSeats() & 15u & ~(1u << seat);
    if (watchers == 0) return true;
    int suspects[HEARTS_NUM_PLAYERS];
    // Filled with the present suspects first, since WatchPlay writes just the watchers' entries.
    for (int s = 0; s < HEARTS_NUM_PLAYERS; s++) suspects[s] = m_live.m_aPlayers[s].m_nMoonSuspect;
    // Asked after the card is on the table, so that the watchers' views are built from the
    // position that includes it.
    host.WatchPlay(*this, seat, watchers, GetSkillLevel(), suspects);
    // Each watcher's suspect taken without a branch on whether it changed; one that is no seat
    // is refused as SetMoonSuspect refuses it.
    for (int other = 0; other < HEARTS_NUM_PLAYERS; other++) {
        int32_t& suspect = m_live.m_aPlayers[other].m_nMoonSuspect;
        const int32_t now = suspects[other];
        const bool watching = (watchers >> other & 1) != 0;
        if (!IsSeatOrNone(now)) {
            // Goes through SetMoonSuspect for its assertion; the value is refused and the old
            // suspect stays.
            if (watching && now != suspect) SetMoonSuspect(other, now);
            continue;
        }
        suspect = watching ? now : suspect;
    }
    return true;
}

// Checks the turn and that the card is held, but none of the rules about following suit or
// breaking hearts, and no computer player is asked to watch. A script can thus play cards that
// PlayCard would refuse.
bool HeartsState::PlayScriptedCard(int seat, CardCode card) {
    ForgetLegalPlay();
    if (!IsValidSeat(seat) || seat != GetPlayerToPlay() || !IsRealCard(card)) {
        HEARTS_ASSERT("false");
        return false;
    }
    HeartsPlayerRecord& p = m_live.m_aPlayers[seat];
    if (FindCard(p.m_aHand, HEARTS_HAND_SIZE, card) < 0) {
        HEARTS_ASSERT("false");
        return false;
    }
    RemoveCard(p.m_aHand, HEARTS_HAND_SIZE, card);
    p.m_nCardPlayed = card;
    // PlayCard adjusts what it knows of the table; here it is dropped and worked out again when
    // next asked for.
    ForgetTable();
    return true;
}

// Copies the table into the trick's entry and leaves the cards lying, so clearing them and moving
// on are up to the caller.
void HeartsState::RecordTrick() {
    ForgetLearntPosition();
    const int t = m_live.m_nTrickNumber;
    if (t < 1 || t > HEARTS_NUM_TRICKS) {
        HEARTS_ASSERT("false");
        return;
    }
    HeartsTrick& trick = m_live.m_aTricks[t - 1];
    trick.m_nLeader = m_live.m_nLeader;
    // The four cards gathered and stored at once: the learning of the trick reads them back as
    // one word at once, which four separate stores would stall.
    CardCode cards[HEARTS_NUM_PLAYERS];
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) cards[seat] = m_live.m_aPlayers[seat].m_nCardPlayed;
    uint64_t word;
    static_assert(sizeof cards == sizeof word && sizeof trick.m_aCards == sizeof word);
    std::memcpy(&word, cards, sizeof word);
    std::memcpy(trick.m_aCards, &word, sizeof word);
}

void HeartsState::ClearCardsPlayed() {
    ForgetLegalPlay();
    for (auto& p : m_live.m_aPlayers) p.m_nCardPlayed = EMPTY_CARD;
    ForgetTable();
}

bool HeartsState::FinishTrick() {
    ForgetLegalPlay();
    const int t = m_live.m_nTrickNumber;
    if (t < 1 || t > HEARTS_NUM_TRICKS || !IsTrickComplete()) {
        HEARTS_ASSERT("false");
        return false;
    }
    // Found while the cards are still on the table and before anything changes, so a failure
    // leaves the trick as it was.
    const int winner = GetCurrentTrickWinner();
    if (!IsValidSeat(winner)) {
        HEARTS_ASSERT("false");
        return false;
    }
    GetPlayedCards();  // up to date with the tricks before this one
    // RecordTrick reads the leader, the trick number and the cards on the table, so it has to run
    // before the lines below change all three.
    RecordTrick();
    m_live.m_nLeader = static_cast<int8_t>(winner);
    ClearCardsPlayed();
    m_live.m_nTrickNumber++;
    ForgetTable();
    // Adds this one trick to the history brought up to date above instead of learning every trick
    // again. Recording the trick dropped the learnt position, so the kept flag has to be set once
    // more.
    m_played.AddTrick(t, m_live.m_aTricks[t - 1], winner);
    m_bHistoryHeld = false;
    m_bHistoryKept = true;
    return true;
}

// Cards are indexed by seat, not by order of play. There is no trump: with the nine of clubs led,
// the ten of clubs takes the trick and the ace of hearts does not. Empty slots are passed over, so
// an unfinished trick gives the winner so far.
int HeartsState::GetTrickWinner(int leader, const CardCode cards[HEARTS_NUM_PLAYERS]) const {
    if (!IsValidSeat(leader) || cards[leader] == EMPTY_CARD) {
        HEARTS_ASSERT("false");
        return -1;
    }
    const int ledSuit = GetSuit(cards[leader]);
    int best = leader;
    for (int i = 1, seat = (leader + 1) & 3; i < HEARTS_NUM_PLAYERS; i++, seat = (seat + 1) & 3) {
        CardCode card = cards[seat];
        // Both of the led suit: the higher rank wins.
        if (card != EMPTY_CARD && GetSuit(card) == ledSuit && GetRank(card) > GetRank(cards[best]))
            best = seat;
    }
    return best;
}

void HeartsState::WorkOutSeats() const {
    // The seats still to move gathered as bits, the first from the leader found by rotating
    // them: no branch on where the walk stops.
    unsigned passing = 0, playing = 0;
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
        // A seat waits to pass while its flag is 0 and to play while its table slot is empty. The
        // two sets are kept apart, and SeatsFromWaiting then finds who comes first from the
        // leader.
        passing |= static_cast<unsigned>(m_live.m_aPlayers[seat].m_bPassed == 0) << seat;
        playing |= static_cast<unsigned>(m_live.m_aPlayers[seat].m_nCardPlayed == EMPTY_CARD) << seat;
    }
    m_nWaitingToPass = static_cast<uint8_t>(passing);
    m_nWaitingToPlay = static_cast<uint8_t>(playing);
    SeatsFromWaiting();
    m_nTableKnown |= kSeatsKnown;
}

int HeartsState::WorkOutTrickWinner() const {
    const int leader = m_live.m_nLeader;
    const CardCode led = m_live.m_aPlayers[leader].m_nCardPlayed;
    if (led == EMPTY_CARD) {
        HEARTS_ASSERT("GetPlayerCardPlayed(p) != EMPTY_CARD");
        // The leader is returned without being marked as known, so the question is worked out
        // again once a card has been led.
        return leader;
    }
    // GetTrickWinner, reading the table in place; each card is weighed by masks, not branches
    // (the compiler turns a select here into a branch the cards decide).
    const unsigned ledSuit = static_cast<unsigned>(GetSuit(led));
    int best = leader;
    unsigned bestRank = static_cast<unsigned>(GetRank(led));
    for (int i = 1, seat = (leader + 1) & 3; i < HEARTS_NUM_PLAYERS; i++, seat = (seat + 1) & 3) {
        // The rank for a card of the led suit, 256 or more for any other card or an empty slot;
        // it beats the best when it lies between the best rank and 256.
        const unsigned key = m_live.m_aPlayers[seat].m_nCardPlayed ^ (ledSuit << 8);
        // One unsigned comparison tests both ends. With best rank 9, a key of 12 gives 2 < 246 and
        // wins; a key of 5 wraps to a huge number, and 268, a card of another suit, gives 258, so
        // both lose.
        const unsigned take = 0u - static_cast<unsigned>(key - bestRank - 1 < 255u - bestRank);
        // The mask is all ones or zero: the exclusive or then turns best into seat, or leaves it
        // alone.
        best ^= (best ^ seat) & static_cast<int>(take);
        bestRank ^= (bestRank ^ key) & take;
    }
    m_nTableWinner = static_cast<int8_t>(best);
    m_nTableKnown |= kWinnerKnown;
    return best;
}

// The trick under way is not counted. Before the deal the number is 0 and the result is held at 0
// instead of -1; after the hand 14 gives 13.
int HeartsState::GetFinishedTrickCount() const {
    int n = m_live.m_nTrickNumber - 1;
    return n < 0 ? 0 : (n > HEARTS_NUM_TRICKS ? HEARTS_NUM_TRICKS : n);
}

int HeartsState::GetFinishedTrickWinner(int trick) const {
    return GetPlayedCards().GetWinner(trick);
}

// Does not check the trick number, which has to be from 1 to 13. The sum can be negative: a trick
// with the jack bonus and one heart is worth -9.
int HeartsState::GetFinishedTrickPoints(int trick, bool withBonus) const {
    int points = 0;
    for (CardCode card : m_live.m_aTricks[trick - 1].m_aCards) points += GetCardPoints(card, withBonus);
    return points;
}

int HeartsState::GetTrickResult(int trick, char* text, size_t textSize, int* points, bool withBonus) const {
    if (trick < 1 || trick > GetFinishedTrickCount()) {
        HEARTS_ASSERT("false");
        return -1;
    }
    const int winner = GetFinishedTrickWinner(trick);
    const int sum = GetFinishedTrickPoints(trick, withBonus);
    // Both outputs are optional: points and text may each be null, and the winner is returned
    // either way.
    if (points) *points = sum;
    if (text && textSize > 0) {
        const int leader = m_live.m_aTricks[trick - 1].m_nLeader;
        const char* leaderName = Host().GetPlayerName(leader);
        const char* winnerName = winner >= 0 ? Host().GetPlayerName(winner) : "";
        const std::string line =
            FormatText(GetString("SID_HEARTS_TRICKHISTORY_FORMAT"),
                       {leaderName ? leaderName : "", winnerName ? winnerName : "", sum});
        // Cuts the line to the buffer if it is too long and always ends it with a zero.
        std::snprintf(text, textSize, "%s", line.c_str());
    }
    return winner;
}

int HeartsState::GetTrickOfCard(CardCode card) const {
    for (int t = 1; t <= HEARTS_NUM_TRICKS; t++)
        for (CardCode c : m_live.m_aTricks[t - 1].m_aCards)
            if (c == card && card != EMPTY_CARD) return t;
    HEARTS_ASSERT("false");
    return -1;
}

// Plays out the rest of the hand on paper: the seat leads its cards suit by suit, and each other
// seat follows if it can or throws another card. The tricks are written as if played, so scoring
// needs no special case.
void HeartsState::ClaimRemainingTricks(int seat) {
    ForgetLearntPosition();
    if (!IsValidSeat(seat)) {
        HEARTS_ASSERT("p >= 0 && p < HEARTS_NUM_PLAYERS");
        return;
    }
    // The claimed tricks are learnt as they are written, after the tricks before them.
    GetPlayedCards();
    m_bHistoryHeld = false;
    // Works on copies, so the hands in the position stay as they were at the claim.
    // IsPlayableBlock allows for that once the hand is over.
    CardCode hands[HEARTS_NUM_PLAYERS][HEARTS_HAND_SIZE];
    for (int s = 0; s < HEARTS_NUM_PLAYERS; s++)
        CopyCards(hands[s], m_live.m_aPlayers[s].m_aHand, HEARTS_HAND_SIZE);
    // The first trick to fill is taken before the number jumps to 14, which marks the hand as
    // finished.
    int t = m_live.m_nTrickNumber;
    m_live.m_nTrickNumber = HEARTS_NUM_TRICKS + 1;
    for (int suit : {CLUBS, DIAMONDS, HEARTS, SPADES}) {
        for (;;) {
            int index = FindCard(hands[seat], HEARTS_HAND_SIZE, ANY_RANK, suit);
            if (index < 0) break;
            if (t < 1 || t > HEARTS_NUM_TRICKS) {
                HEARTS_ASSERT("false");  // more cards than tricks left
                return;
            }
            HeartsTrick& trick = m_live.m_aTricks[t - 1];
            trick.m_nLeader = seat;
            trick.m_aCards[seat] = hands[seat][index];
            RemoveCard(hands[seat], HEARTS_HAND_SIZE, trick.m_aCards[seat]);
            for (int other = 0; other < HEARTS_NUM_PLAYERS; other++) {
                if (other == seat) continue;
                int i = FindCard(hands[other], HEARTS_HAND_SIZE, ANY_RANK, suit);
                // The seat has none of the suit led, so any card it still holds will do.
                if (i < 0) i = FindCard(hands[other], HEARTS_HAND_SIZE, ANY_RANK, ANY_SUIT);
                if (i < 0) {
                    HEARTS_ASSERT("false");
                    trick.m_aCards[other] = EMPTY_CARD;
                    continue;
                }
                trick.m_aCards[other] = hands[other][i];
                RemoveCard(hands[other], HEARTS_HAND_SIZE, trick.m_aCards[other]);
            }
            // Each trick is learnt at once with its winner worked out from the cards, so the
            // history is complete when it is marked as kept below.
            m_played.AddTrick(t, trick, GetTrickWinner(seat, trick.m_aCards));
            t++;
        }
    }
    ForgetTable();
    m_bHistoryKept = true;
}

bool HeartsState::CanClaimRemainingTricks(int seat) const {
    // The option is asked last: the turn flow asks before every play.
    if (!IsValidSeat(seat) || seat != m_live.m_nLeader) return false;
    if (m_live.m_aPlayers[seat].m_nCardPlayed != EMPTY_CARD) return false;
    // Claims are open from trick 6 to trick 12. In trick 13 each seat has one card left and there
    // is nothing to shorten.
    if (m_live.m_nTrickNumber <= 5 || m_live.m_nTrickNumber >= HEARTS_NUM_TRICKS) return false;
    return GetAllowFinishEarly() && HoldsAllWinners(seat);
}

bool HeartsState::HoldsAllWinners(int p) const {
    if (!IsValidSeat(p)) {
        HEARTS_ASSERT("p >= 0 && p < HEARTS_NUM_PLAYERS");
        return false;
    }
    if (GetPlayerCardPlayed(p) != EMPTY_CARD) {
        HEARTS_ASSERT("GetPlayerCardPlayed(p) == EMPTY_CARD");
        return false;
    }
    // Each of the seat's cards beats every card the others hold of its suit: for each suit,
    // nothing the others hold is above the seat's lowest card of it. Weighed on rank bits, with
    // no branch on the cards.
    CardSet others;
    // The seat's own cards are left out of the union by adding an empty set in its place.
    for (int other = 0; other < HEARTS_NUM_PLAYERS; other++) {
        const CardSet held = GetHandCards(other).set;
        others = others | (other != p ? held : CardSet());
    }
    const CardSet mine = GetHandCards(p).set;
    unsigned beaten = 0;
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        // The seat's lowest rank as a bit (none when it holds none of the suit), and every rank
        // above it.
        const unsigned ranks = mine.RanksOf(suit), lowest = ranks & (0u - ranks);
        // With ranks 0b10100 the lowest is 0b100, and the mask keeps bit 3 and above, where a held
        // card would beat it. In a suit the seat lacks, lowest is 0, the mask comes out as 0 and
        // nothing counts as beaten.
        beaten |= others.RanksOf(suit) & ~((lowest << 1) - 1);
    }
    return beaten == 0;
}

// ---- Points and scores ----

int HeartsState::GetCardPoints(CardCode card, bool withBonus) const {
    // The jack has to be asked about apart from the rest: it is worth -10 under the bonus rule and
    // 0 otherwise, and without withBonus it falls through to 0 below.
    if (card == JACK_OF_DIAMONDS && withBonus) return GetJackDiamondsIsBonus() ? -10 : 0;
    // A heart or the queen, counted without a branch on the card; no other card (nor an empty
    // slot or a face-down card) counts.
    return (GetSuit(card) == HEARTS) + 13 * (card == QUEEN_OF_SPADES);
}

int HeartsState::GetPointsTaken(int seat, bool withBonus) const {
    return GetPlayedCards().GetPointsTaken(seat, withBonus && GetJackDiamondsIsBonus());
}

bool HeartsState::HasTakenPoints(int seat) const {
    return GetPlayedCards().HasTakenPoints(seat, GetJackDiamondsIsBonus());
}

bool HeartsState::HasTakenJackOfDiamonds(int seat) const {
    return GetJackDiamondsIsBonus() && GetPlayedCards().TookJackOfDiamonds(seat);
}

bool HeartsState::TakesJackOfDiamondsNow(int seat) const {
    // The trick's winner can be asked for just when a card has been led, so an empty table is
    // answered first.
    if (!GetJackDiamondsIsBonus() || GetPlayerCardPlayed(m_live.m_nLeader) == EMPTY_CARD) return false;
    if (GetCurrentTrickWinner() != seat) return false;
    bool onTable = false;
    for (const auto& p : m_live.m_aPlayers) onTable |= p.m_nCardPlayed == JACK_OF_DIAMONDS;
    return onTable;
}

bool HeartsState::TakesQueenOfSpadesNow(int seat) const {
    if (GetPlayerCardPlayed(m_live.m_nLeader) == EMPTY_CARD) return false;
    if (GetCurrentTrickWinner() != seat) return false;
    bool onTable = false;
    for (const auto& p : m_live.m_aPlayers) onTable |= p.m_nCardPlayed == QUEEN_OF_SPADES;
    return onTable;
}

// The flag tells the history that all four cards lie on the table while the trick is not yet
// recorded.
bool HeartsState::NoOtherPlayerHasPoints(int seat) const {
    const bool tableComplete =
        m_live.m_nTrickNumber >= 1 && m_live.m_nTrickNumber <= HEARTS_NUM_TRICKS && GetPlayerToPlay() == -1;
    return GetPlayedCards().NoOtherSeatHasPoints(seat, GetJackDiamondsIsBonus(), tableComplete);
}

bool HeartsState::IsOnePlayerRunning(int* seat) const {
    const HeartsPlayedCards& played = GetPlayedCards();
    const bool bonus = GetJackDiamondsIsBonus();
    int runner = -1;
    int count = 0;
    for (int s = 0; s < HEARTS_NUM_PLAYERS; s++) {
        // Under the bonus rule the jack alone counts as having taken something, so a second seat
        // that took just the jack stops the run.
        if (played.HasTakenPoints(s, bonus) || (bonus && played.TookJackOfDiamonds(s))) {
            runner = s;
            count++;
        }
    }
    if (count != 1) return false;
    const int points = played.GetPointsTaken(runner, false);
    // Hearts alone give 13, so 20 points or more include the queen. From 8 to 19 points the run
    // still counts as long as the queen of spades has not been played in a finished trick.
    if (points > 19 || (points > 7 && !played.GetPlayed().Has(QUEEN, SPADES))) {
        if (seat) *seat = runner;
        return true;
    }
    return false;
}

bool HeartsState::HasShotTheMoon(int seat) const {
    // Counted without the bonus, since the jack would bring the 26 down to 16. When the bonus is
    // in force the shooter must have taken the jack as well.
    if (GetPointsTaken(seat, false) != 26) return false;
    return !GetJackDiamondsIsBonus() || HasTakenJackOfDiamonds(seat);
}

// Adds to the totals each time it is called, so it has to run once per hand, after the last trick
// is recorded.
void HeartsState::ScoreHand() {
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
        // A shooter may be found after earlier seats were scored. Those added 0: the shooter has
        // the 26 points and, under the bonus rule, the jack, so leaving early gives the right
        // totals.
        if (HasShotTheMoon(seat)) {
            // The shooter's own score stays as it was, its jack bonus included.
            for (int other = 0; other < HEARTS_NUM_PLAYERS; other++)
                if (other != seat)
                    m_live.m_aPlayers[other].m_nScore = AddClamped(m_live.m_aPlayers[other].m_nScore, 26);
            return;
        }
        m_live.m_aPlayers[seat].m_nScore =
            AddClamped(m_live.m_aPlayers[seat].m_nScore, GetPointsTaken(seat, true));
    }
}

bool HeartsState::IsGameEndReached() const {
    // Under the bonus rule the game ends at 50 instead of 100, so changing that option can by
    // itself change the answer.
    const int target = GetJackDiamondsIsBonus() ? 50 : 100;
    for (const auto& p : m_live.m_aPlayers)
        if (p.m_nScore >= target) return true;
    return false;
}

bool HeartsState::IsWinner(int seat) const {
    if (!IsValidSeat(seat) || !IsGameEndReached()) return false;
    // The lowest total wins, and an equal one does not rule a seat out, so several seats can be
    // winners; IsTie counts on that.
    for (const auto& p : m_live.m_aPlayers)
        if (p.m_nScore < m_live.m_aPlayers[seat].m_nScore) return false;
    return true;
}

bool HeartsState::IsTie() const {
    int winners = 0;
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
        if (IsWinner(seat)) winners++;
    return winners >= 2;
}

bool HeartsState::IsGameOver() const {
    // While saving is blocked the game does not count as over, whatever the position says.
    if (Host().IsSaveBlocked()) return false;
    if (m_live.m_nGamesStarted == 0) return true;
    if (m_live.m_nHandNumber != 1) return false;
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
        if (Host().IsPlayerHuman(seat) && m_live.m_aPlayers[seat].m_bPassed) return false;
    return true;
}

int HeartsState::GetQueensTaken(int seat) const {
    if (!IsValidSeat(seat)) {
        HEARTS_ASSERT("p >= 0 && p < HEARTS_NUM_PLAYERS");
        return 0;
    }
    return m_live.m_aPlayers[seat].m_nQueensTaken;
}

void HeartsState::SetQueensTaken(int seat, int n) {
    if (!IsValidSeat(seat)) {
        HEARTS_ASSERT("p >= 0 && p < HEARTS_NUM_PLAYERS");
        return;
    }
    m_live.m_aPlayers[seat].m_nQueensTaken = n;
}

void HeartsState::AddQueenTaken(int seat) {
    if (!IsValidSeat(seat)) {
        HEARTS_ASSERT("p >= 0 && p < HEARTS_NUM_PLAYERS");
        return;
    }
    m_live.m_aPlayers[seat].m_nQueensTaken = AddClamped(m_live.m_aPlayers[seat].m_nQueensTaken, 1);
}

// True when this seat alone kept another from taking all the points: it won a single trick with
// points, just one other seat has any, and its share is below 13, so without the queen. The
// variant asks for the seat that did it with the jack alone.
bool HeartsState::SpoiledMoonShot(int seat, bool jackVariant) const {
    if (!IsValidSeat(seat)) return false;
    int pointTricks[HEARTS_NUM_PLAYERS] = {};
    for (int t = 1; t <= GetFinishedTrickCount(); t++) {
        const int winner = GetFinishedTrickWinner(t);
        // The bonus cannot cancel a trick to 0: the three cards beside the jack are worth 0 to 3,
        // or 13 to 15 with the queen, and never 10.
        if (IsValidSeat(winner) && GetFinishedTrickPoints(t, true) != 0) pointTricks[winner]++;
    }
    int seatsWithPoints = 0;
    for (int n : pointTricks)
        if (n > 0) seatsWithPoints++;
    if (pointTricks[seat] != 1 || seatsWithPoints != 2 || GetPointsTaken(seat, false) >= 13) return false;
    // Exactly -10 means that the jack came with no heart.
    if (jackVariant) return GetJackDiamondsIsBonus() && GetPointsTaken(seat, true) == -10;
    return !HasTakenJackOfDiamonds(seat);
}

bool HeartsState::TookOnlyCleanTricks(int seat) const {
    int won = 0;
    for (int t = 1; t <= GetFinishedTrickCount(); t++) {
        if (GetFinishedTrickWinner(t) != seat) continue;
        // The jack of diamonds' -10 counts as points here.
        for (CardCode card : m_live.m_aTricks[t - 1].m_aCards)
            if (GetCardPoints(card, true) != 0) return false;
        won++;
    }
    // At least four tricks are needed, so a seat that took few or none does not qualify.
    return won > 3;
}

// ---- Played-card knowledge ----

bool HeartsState::IsCardPlayed(int rank, int suit) const {
    if (rank == ANY_RANK) {
        HEARTS_ASSERT("rank != ANY_RANK");
        return false;
    }
    if (suit == ANY_SUIT) {
        HEARTS_ASSERT("suit != ANY_SUIT");
        return false;
    }
    return GetPlayedCards().GetPlayed().Has(rank, suit);
}

int HeartsState::CountCardsPlayed(int suit, int lowRank, int highRank) const {
    // A whole suit is answered by the count of that suit; a narrower range has to be cut out of
    // the set of played cards.
    if (lowRank <= TWO && highRank >= ACEHIGH) return GetPlayedCards().CountPlayed(suit);
    return (GetPlayedCards().GetPlayed() & CardSet::Range(suit, lowRank, highRank)).Count();
}

bool HeartsState::BreaksHearts(CardCode card) const {
    return IsRealCard(card) &&
           (GetSuit(card) == HEARTS || (card == QUEEN_OF_SPADES && GetQueenBreaksHearts()));
}

bool HeartsState::AreHeartsBrokenBefore(int trick) const {
    return GetPlayedCards().AreHeartsBrokenBefore(trick, GetQueenBreaksHearts());
}

bool HeartsState::AreHeartsBrokenInTrick() const {
    // Asks whether this very trick breaks hearts, so once they were broken earlier the answer is
    // false.
    if (AreHeartsBrokenBefore(m_live.m_nTrickNumber)) return false;
    for (const auto& p : m_live.m_aPlayers)
        if (BreaksHearts(p.m_nCardPlayed)) return true;
    return false;
}

bool HeartsState::AreHeartsBroken(bool withCurrentTrick) const {
    return AreHeartsBrokenBefore(m_live.m_nTrickNumber) || (withCurrentTrick && AreHeartsBrokenInTrick());
}

bool HeartsState::ShowedOutInTrick(int trick, int seat, int suit, int leader,
                                   const CardCode cards[HEARTS_NUM_PLAYERS]) const {
    // Whether hearts were broken matters for the leader alone: leading a heart before that shows
    // that the hand had nothing else.
    const bool brokenBefore = seat == leader && AreHeartsBrokenBefore(trick);
    return suit >= 0 && suit < 8 &&
           (HeartsPlayedCards::SuitsShownOutInTrick(seat, leader, cards, brokenBefore) >> suit & 1) != 0;
}

bool HeartsState::IsKnownVoid(int seat, int suit) const {
    if (GetPlayedCards().ShowedOut(seat, suit, GetQueenBreaksHearts())) return true;
    // The history covers finished tricks; the one on the table is looked at below, where an early
    // discard may already show a void.
    if (m_live.m_nTrickNumber < 1 || m_live.m_nTrickNumber > HEARTS_NUM_TRICKS) return false;
    CardCode table[HEARTS_NUM_PLAYERS];
    for (int s = 0; s < HEARTS_NUM_PLAYERS; s++) table[s] = m_live.m_aPlayers[s].m_nCardPlayed;
    return ShowedOutInTrick(m_live.m_nTrickNumber, seat, suit, m_live.m_nLeader, table);
}

bool HeartsState::WasKnownVoidBy(int trick, int seat, int suit) const {
    // Answers for finished tricks just as they stood at the time, so the trick has to lie before
    // the one under way.
    if (trick >= m_live.m_nTrickNumber || trick > HEARTS_NUM_TRICKS) {
        HEARTS_ASSERT("false");
        return false;
    }
    for (int t = 1; t <= trick; t++) {
        const HeartsTrick& entry = m_live.m_aTricks[t - 1];
        if (ShowedOutInTrick(t, seat, suit, entry.m_nLeader, entry.m_aCards)) return true;
    }
    return false;
}

bool HeartsState::CannotHoldSuit(int seat, int suit) const {
    // Once all 13 cards of a suit are in the played tricks nobody can hold one, even a seat that
    // never failed to follow.
    return IsKnownVoid(seat, suit) || CountSuitPlayed(suit) == HEARTS_HAND_SIZE;
}

const HeartsPlayedCards& HeartsState::GetPlayedCards() const {
    // Nothing can have changed while one of these is set, so the comparison with the stored tricks
    // is skipped. Code that alters the tricks must clear them.
    if (m_bHistoryHeld | m_bHistoryKept) return m_played;
    const int finished = GetFinishedTrickCount();
    if (!m_played.MatchesWhole(m_live.m_aTricks, finished) && !m_played.Matches(m_live.m_aTricks, finished)) {
        m_played.Clear();
        for (int t = 1; t <= finished; t++) {
            const HeartsTrick& entry = m_live.m_aTricks[t - 1];
            // A damaged or missing lead gets the winner -1 here, since GetTrickWinner would assert
            // on it.
            const bool led = IsValidSeat(entry.m_nLeader) && entry.m_aCards[entry.m_nLeader] != EMPTY_CARD;
            m_played.AddTrick(t, entry, led ? GetTrickWinner(entry.m_nLeader, entry.m_aCards) : -1);
        }
    }
    // Within a step the answer is held for the next call; outside one each call compares the
    // tricks again.
    m_bHistoryHeld = m_bStep;
    return m_played;
}

void HeartsState::SetMoonSuspect(int seat, int suspect) {
    if (!IsValidSeat(seat) || !IsSeatOrNone(suspect)) {
        HEARTS_ASSERT("false");
        return;
    }
    m_live.m_aPlayers[seat].m_nMoonSuspect = suspect;
}

// ---- Options ----

namespace {

// The option bytes as four words: comparing them is four loads, not a library call.
bool SameOptionBytes(const uint8_t* a, const uint8_t* b) {
    static_assert(HEARTS_GAME_DATA_SIZE == 32);
    uint64_t diff = 0;
    for (int i = 0; i < 32; i += 8) {
        uint64_t x, y;
        std::memcpy(&x, a + i, sizeof x);
        std::memcpy(&y, b + i, sizeof y);
        // Differences from the four words are gathered, so diff is 0 just when all 32 bytes agree.
        diff |= x ^ y;
    }
    return diff == 0;
}

HeartsRules RulesOf(const HeartsGameData& options) {
    HeartsRules rules;
    rules.queenBreaksHearts = options.m_bQueenBreaksHearts != 0;
    rules.pointsOnFirstTrick = options.m_bPointsOnFirstTrick != 0;
    rules.twoOfClubsLeads = options.m_bTwoOfClubsLeads != 0;
    rules.passing = options.m_nPassing;
    rules.jackDiamondsIsBonus = options.m_bJackDiamondsIsBonus != 0;
    rules.allowFinishEarly = options.m_bAllowFinishEarly != 0;
    return rules;
}

const HeartsGameData kDefaultOptions;
// Built from kDefaultOptions, so it has to stand after it: within one source, objects are
// initialised in the order they are defined.
const HeartsRules kDefaultOptionRules = RulesOf(kDefaultOptions);
// The tutorial's fixed rules.
const HeartsRules kTutorialRules;

}  // namespace

const HeartsGameData& HeartsState::ReadOptions() const {
    HeartsStateHost& host = Host();
    const uint8_t* block = host.GetGameData();
    const HeartsGameData* options = &kDefaultOptions;
    if (block) {
        // The block is decoded again only when its bytes changed.
        if (!m_bOptionsRead || !SameOptionBytes(block, m_aOptionBytes)) {
            // Starts from the defaults each time, so nothing of the options read before is carried
            // over.
            m_options = HeartsGameData();
            m_options.Read(block, HEARTS_GAME_DATA_SIZE);
            m_rules = RulesOf(m_options);
            std::memcpy(m_aOptionBytes, block, HEARTS_GAME_DATA_SIZE);
            m_bOptionsRead = true;
        }
        options = &m_options;
        // The rules of the same bytes are held with them, as ReadRules would find them.
        if (m_bStep) m_pHeldRules = host.IsTutorialRunning() ? &kTutorialRules : &m_rules;
    }
    // The held pointer is meant for the current step, in which the options do not change unless
    // WriteOptions runs, and that forgets it.
    if (m_bStep) m_pHeldOptions = options;
    return *options;
}

// Reads the host's block, lets the caller change one field and writes it all back, so the other
// options survive. The decoded copy is not updated here: ReadOptions notices that the bytes differ
// and decodes them again.
template <class Change>
void HeartsState::WriteOptions(Change change) {
    ForgetLegalPlay();
    ForgetHeldOptions();
    uint8_t* block = Host().GetGameData();
    if (!block) {
        HEARTS_ASSERT("false");
        return;
    }
    HeartsGameData data;
    data.Read(block, HEARTS_GAME_DATA_SIZE);
    change(data);
    data.Write(block, HEARTS_GAME_DATA_SIZE);
}

const HeartsRules& HeartsState::ReadRules() const {
    HeartsStateHost& host = Host();
    const HeartsRules* rules = &m_rules;
    // Stays null in the tutorial and when the host has no block. m_options does not speak for
    // those cases, so the options are then not held below.
    const uint8_t* block = nullptr;
    // The tutorial plays by fixed rules, whatever the player chose.
    if (host.IsTutorialRunning())
        rules = &kTutorialRules;
    else if (!(block = host.GetGameData()))
        rules = &kDefaultOptionRules;
    else if (!m_bOptionsRead || !SameOptionBytes(block, m_aOptionBytes))
        ReadOptions();  // the rules of the bytes last read, as long as they have not changed
    // The options of the same bytes are held with them, as ReadOptions would find them.
    if (m_bStep && block) m_pHeldOptions = &m_options;
    if (m_bStep) m_pHeldRules = rules;
    return *rules;
}
bool HeartsState::GetQueenBreaksHearts() const {
    return GetRules().queenBreaksHearts;
}
bool HeartsState::GetPointsOnFirstTrick() const {
    return GetRules().pointsOnFirstTrick;
}
bool HeartsState::GetTwoOfClubsLeads() const {
    return GetRules().twoOfClubsLeads;
}
int HeartsState::GetPassingOption() const {
    return GetRules().passing;
}
bool HeartsState::GetJackDiamondsIsBonus() const {
    return GetRules().jackDiamondsIsBonus;
}
bool HeartsState::GetAllowFinishEarly() const {
    return GetRules().allowFinishEarly;
}
bool HeartsState::GetSortAscending() const {
    // Sorting is a matter of display and not part of HeartsRules, so it follows the player's
    // choice even in the tutorial.
    return ReadOptions().m_bSortAscending != 0;
}

void HeartsState::SetQueenBreaksHearts(bool on) {
    WriteOptions([on](HeartsGameData& d) { d.m_bQueenBreaksHearts = on; });
}
void HeartsState::SetPointsOnFirstTrick(bool on) {
    WriteOptions([on](HeartsGameData& d) { d.m_bPointsOnFirstTrick = on; });
}
void HeartsState::SetTwoOfClubsLeads(bool on) {
    WriteOptions([on](HeartsGameData& d) { d.m_bTwoOfClubsLeads = on; });
}
void HeartsState::SetPassingOption(int option) {
    WriteOptions([option](HeartsGameData& d) { d.m_nPassing = option; });
}
void HeartsState::SetJackDiamondsIsBonus(bool on) {
    WriteOptions([on](HeartsGameData& d) { d.m_bJackDiamondsIsBonus = on; });
}
void HeartsState::SetAllowFinishEarly(bool on) {
    WriteOptions([on](HeartsGameData& d) { d.m_bAllowFinishEarly = on; });
}
void HeartsState::SetSortAscending(bool on) {
    WriteOptions([on](HeartsGameData& d) { d.m_bSortAscending = on; });
}
void HeartsState::SetSkillLevel(int level) {
    WriteOptions([level](HeartsGameData& d) { d.m_nSkillLevel = level; });
}

// ---- Hand replay ----

void HeartsState::ShowTrickPosition(int trick, bool showBeforePass) {
    ForgetLearntPosition();
    if (trick < 1 || trick > HEARTS_NUM_TRICKS) {
        HEARTS_ASSERT("false");
        return;
    }
    // There is one place for the saved position: calling this again without EndTrickReview between
    // would put the replayed position in it and lose the real one.
    m_reviewSave = m_live;
    m_live = m_handStart;
    // The hand starts before any card is chosen to pass; a human leader may have chosen some
    // when the start was taken, and they go back to the hand.
    for (HeartsPlayerRecord& p : m_live.m_aPlayers) {
        bool returned = false;
        for (CardCode& card : p.m_aPassCards) {
            if (card == EMPTY_CARD) continue;
            AddCard(p.m_aHand, HEARTS_HAND_SIZE, card);
            card = EMPTY_CARD;
            returned = true;
        }
        if (returned) SortHand(p.m_aHand);
    }
    const HeartsStateBlock& saved = m_reviewSave;
    // The hands before passing are shown just for trick 1 and when asked for; any later position
    // needs the exchange.
    if (m_handStart.m_nPassDirection != HEARTS_PASS_NONE && !(trick <= 1 && showBeforePass)) {
        for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
            HeartsPlayerRecord& p = m_live.m_aPlayers[seat];
            for (int i = 0; i < HEARTS_PASS_COUNT; i++) {
                const CardCode card = saved.m_aGivenCards[seat][i];
                if (card == EMPTY_CARD) continue;
                // The card moves from the hand to the pass choices, as if chosen by the player.
                // Left in the hand it would be there twice after the exchange.
                RemoveCard(p.m_aHand, HEARTS_HAND_SIZE, card);
                p.m_aPassCards[i] = card;
            }
        }
        m_live.m_bPassStarted = 1;
        ExchangePassedCards();
    }
    // For trick 4, tricks 1 to 3 are copied in and each hand loses the three cards it played in
    // them.
    for (int t = 1; t < trick; t++) {
        const HeartsTrick& entry = saved.m_aTricks[t - 1];
        m_live.m_aTricks[t - 1] = entry;
        for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
            if (entry.m_aCards[seat] != EMPTY_CARD)
                RemoveCard(m_live.m_aPlayers[seat].m_aHand, HEARTS_HAND_SIZE, entry.m_aCards[seat]);
    }
    m_live.m_nTrickNumber = static_cast<int8_t>(trick);
    // The leader was stored with the trick. A trick that was not played has -1 there, and the
    // leader of the opening stays.
    const int leader = saved.m_aTricks[trick - 1].m_nLeader;
    if (IsValidSeat(leader)) m_live.m_nLeader = static_cast<int8_t>(leader);
    ForgetTable();
}

void HeartsState::EndTrickReview() {
    ForgetLearntPosition();
    m_live = m_reviewSave;
}

#undef HEARTS_ASSERT
