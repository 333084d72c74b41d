/*
 * Stores, checks and steps the position of a four-seat Pitch game. One transfer routine fixes the
 * byte layout of a position, and a chain of checks accepts a loaded block only if ranges, cards,
 * bids and step flags agree with each other. PitchState works on m_live, keeps the start of the
 * hand in m_handStart, and parks the real game in m_stash while a replay runs in m_live. NewGame
 * leads into NewHand, which leaves trick number 0 and empty hands; once cards are dealt,
 * GetNextBidder takes the hand-start copy again. Turn queries derive the seat to act from bids and
 * table cards, and options are fetched through the host at each call.
 */
#include "Card/pitch/pitchstate.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"

#define PITCH_ASSERT(text) Assert(text, "pitchstate", __LINE__)

namespace pitch_block {

// The order of these calls is the byte layout of a seat, so a field moved or added here changes
// what saved games hold. With two-byte cards a seat takes 1 + 1 + 2 + 12 + 48 + 12 + 5 bytes and
// one of padding, 82 in all.
template <class IO, class Seat>
void TransferSeat(IO& io, Seat& s) {
    io.Field(s.m_cScore);
    io.Field(s.m_cBid);
    io.Field(s.m_wTrickCard);
    TransferCardPile(io, s.m_awHand);
    TransferCardPile(io, s.m_awTaken);
    TransferCardPile(io, s.m_awPlayed);
    for (auto& flag : s.m_abShowedOut) io.Field(flag);
    io.Pad(1);
}

// Every field's value in its range: the counts, the trick, seats, suits, flags, event, bids and
// scores.
bool FieldsInRange(const PitchStateBlock& b) {
    // Results are gathered with &= rather than returned early. Flags are tested by OR-ing them
    // together: zeros and ones can only give 0 or 1, while a flag of 2 or more leaves a higher bit
    // set and fails the comparison.
    bool in = b.m_nGameCount >= 0 && b.m_nGameCount <= kSavedCountLimit;
    in &= b.m_nHandNumber >= 0 && b.m_nHandNumber <= kSavedCountLimit;
    in &= b.m_cTrickNumber >= 0 && b.m_cTrickNumber <= PITCH_NUM_TRICKS + 1;
    in &= b.m_cDealer >= 0 && b.m_cDealer <= 3;
    in &= b.m_cLeader >= 0 && b.m_cLeader <= 3;
    in &= b.m_cTrump >= 0 && b.m_cTrump <= SPADES;
    // Slot 0 belongs to no suit and is not looked at here; IsFreshHand and HasStepsInPlace require
    // it to be zero.
    for (int suit = CLUBS; suit <= SPADES; suit++)
        in &= b.m_acSuitLedCount[suit] >= 0 && b.m_acSuitLedCount[suit] <= PITCH_NUM_TRICKS;
    // A stored flag is 0 or 1.
    in &= (b.m_bHandScored | b.m_bGameOverHandled | b.m_bTrickSwept | b.m_bBidPaused | b.m_bPlayPaused |
           b.m_bSmudgeRemarkMade | b.m_bStandingsShown | b.m_bSouthOvercalled | b.m_bSouthBid) <= 1;
    in &= b.m_nTurnSeat >= -1 && b.m_nTurnSeat <= 3;
    in &= b.m_nHighWinner >= -1 && b.m_nHighWinner <= 3;
    in &= b.m_nLowWinner >= -1 && b.m_nLowWinner <= 3;
    in &= b.m_nJackWinner >= -1 && b.m_nJackWinner <= 3;
    in &= b.m_nGameWinner >= -1 && b.m_nGameWinner <= 3;
    in &= b.m_nLastEventSeat >= -1 && b.m_nLastEventSeat <= 3;
    in &= b.m_nLastEvent >= PITCH_EVENT_NONE && b.m_nLastEvent <= PITCH_EVENT_GAMEOVER;
    // A score has an upper limit only, since sets can push it down as far as its signed byte goes.
    for (const PitchSeat& seat : b.m_aSeat) {
        // A bid is -1, 0 or 2 to the smudge.
        in &= seat.m_cBid == -1 || seat.m_cBid == 0 || (seat.m_cBid >= 2 && seat.m_cBid <= PITCH_BID_SMUDGE);
        in &= seat.m_cScore <= PITCH_MAX_WINNING_SCORE;
        in &= (seat.m_abShowedOut[0] | seat.m_abShowedOut[1] | seat.m_abShowedOut[2] | seat.m_abShowedOut[3] |
               seat.m_abShowedOut[4]) <= 1;
    }
    return in;
}

}  // namespace pitch_block

// Serves every direction of transfer, as IO decides what Field does with the reference it gets.
// The fields before the seats take 54 bytes, four seats of 82 add 328, and the final padding of 2
// brings the block to PITCH_STATE_BLOCK_SIZE, 384. A new field has to take its room from padding
// or the size changes.
template <class IO, class Block>
void PitchStateBlock::Transfer(IO& io, Block& b) {
    io.Field(b.m_nGameCount);
    io.Field(b.m_nHandNumber);
    io.Field(b.m_cTrickNumber);
    io.Field(b.m_cDealer);
    io.Field(b.m_cLeader);
    io.Field(b.m_cTrump);
    for (auto& count : b.m_acSuitLedCount) io.Field(count);
    io.Field(b.m_bHandScored);
    io.Field(b.m_bGameOverHandled);
    io.Field(b.m_bTrickSwept);
    io.Field(b.m_bBidPaused);
    io.Field(b.m_bPlayPaused);
    io.Field(b.m_bSmudgeRemarkMade);
    io.Field(b.m_bStandingsShown);
    io.Field(b.m_nTurnSeat);
    io.Field(b.m_nHighWinner);
    io.Field(b.m_nLowWinner);
    io.Field(b.m_nJackWinner);
    io.Field(b.m_nGameWinner);
    io.Field(b.m_nLastEvent);
    io.Field(b.m_nLastEventSeat);
    io.Field(b.m_bSouthOvercalled);
    io.Field(b.m_bSouthBid);
    for (auto& seat : b.m_aSeat) pitch_block::TransferSeat(io, seat);
    io.Pad(2);
}

// The header declares this instantiation extern, so its code is generated here, where the body of
// Transfer is visible.
template struct CardStateBlock<PitchStateBlock, PITCH_STATE_BLOCK_SIZE>;

// The range check has to come first: the later checks use the dealer and leader as seat numbers
// and the trick number in card counts. HasStepsInPlace passes trick 0 without looking, so
// IsFreshHand covers the step fields of an undealt hand.
bool PitchStateBlock::IsUsable(const PitchStateBlock& b) {
    if (!pitch_block::FieldsInRange(b)) return false;
    if (b.m_cTrickNumber == 0 && !IsFreshHand(b)) return false;
    return HoldsWholePack(b) && HasStepsInPlace(b);
}

bool PitchStateBlock::HasStepsInPlace(const PitchStateBlock& b) {
    const int trickNumber = b.m_cTrickNumber;
    if (trickNumber == 0) return true;
    // Each seat's bid and table card read once, as bits: seat s is bit s.
    unsigned hasBid = 0, onTable = 0;
    // Starts at 0, so seats that have not bid (-1) and seats that passed both leave it at 0;
    // allPassed relies on that.
    int highest = 0;
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++) {
        const PitchSeat& s = b.m_aSeat[seat];
        hasBid |= (s.m_cBid != -1 ? 1u : 0u) << seat;
        onTable |= (s.m_wTrickCard != EMPTY_CARD ? 1u : 0u) << seat;
        highest = s.m_cBid > highest ? s.m_cBid : highest;
    }
    // The seats of `in` are a run from `first` round the table.
    const auto isRun = [](int first, unsigned in) {
        // Counts set bits from `first` until the first gap, then compares with the number of bits
        // set. With first = 3 and seats 3 and 0 set, the run is 2 of 2 and passes; with seats 3
        // and 1 set it stops at 1 of 2 and fails. An empty set passes as a run of 0.
        int run = 0;
        for (int n = 0, seat = first; n < PITCH_NUM_PLAYERS && (in >> seat & 1) != 0;
             n++, seat = (seat + 1) % PITCH_NUM_PLAYERS)
            run++;
        return run == std::popcount(in);
    };
    if (!isRun((b.m_cDealer + 1) % PITCH_NUM_PLAYERS, hasBid) || !isRun(b.m_cLeader, onTable)) return false;
    const int bids = std::popcount(hasBid);
    const int cards = std::popcount(onTable);
    const bool biddingOver = bids == PITCH_NUM_PLAYERS;
    const bool allPassed = biddingOver && highest == 0;
    // A hand ends in two ways: trick number 7 after the last trick, or four passes, which leave
    // the trick number at 1. The checks below treat both alike except for the number of tricks
    // expected.
    const bool handOver = allPassed || trickNumber > PITCH_NUM_TRICKS;
    const bool full = cards == PITCH_NUM_PLAYERS;
    // While a bid is missing, the hand must still be at trick 1 with an empty table and no pause
    // for play.
    if (!biddingOver && (trickNumber != 1 || cards != 0 || b.m_bPlayPaused)) return false;
    if (b.m_bBidPaused && biddingOver) return false;
    if (b.m_bPlayPaused && (handOver || full)) return false;
    if (b.m_bTrickSwept && (!full || handOver)) return false;
    // The taken piles hold the tricks done and, once it is swept, the one on the table.
    const int collected = handOver ? (allPassed ? 0 : PITCH_NUM_TRICKS) : trickNumber - 1 + b.m_bTrickSwept;
    int taken = 0;
    for (const PitchSeat& s : b.m_aSeat) taken += CountPackedCards(s.m_awTaken, PITCH_TAKEN_SIZE);
    // In trick 3 with four cards on the table but no sweep yet, 3 - 1 + 0 = 2 tricks are
    // collected, so 8 cards must be taken. After the sweep it is 3 tricks and 12 cards, though the
    // same four cards still lie on the table.
    if (taken != PITCH_NUM_PLAYERS * collected) return false;
    if (!handOver && (b.m_bHandScored || b.m_bStandingsShown || b.m_bGameOverHandled)) return false;
    if ((b.m_bStandingsShown || b.m_bGameOverHandled) && !b.m_bHandScored) return false;
    // A trick's led suit is counted as its fourth card is played.
    int led = 0;
    for (int suit = CLUBS; suit <= SPADES; suit++) led += b.m_acSuitLedCount[suit];
    // Differs from `collected` between the fourth card and the sweep: a full trick 3 counts as 3
    // led suits at once, while the taken piles still hold 2 tricks.
    const int done = allPassed                        ? 0
                     : trickNumber > PITCH_NUM_TRICKS ? PITCH_NUM_TRICKS
                                                      : trickNumber - 1 + (full ? 1 : 0);
    return led == done && b.m_acSuitLedCount[0] == 0;
}

// Must agree with what NewHand and ClearTrick set: a value changed there but not here makes every
// save from before the deal unreadable. The last event, its seat and m_bSouthBid are not tested,
// because NewHand carries them over from the hand before.
bool PitchStateBlock::IsFreshHand(const PitchStateBlock& b) {
    if (b.m_cTrump != 0 || b.m_cLeader != PitchState::NextSeat(b.m_cDealer) || b.m_nTurnSeat != -1)
        return false;
    for (int8_t count : b.m_acSuitLedCount)
        if (count != 0) return false;
    for (uint8_t flag : {b.m_bHandScored, b.m_bGameOverHandled, b.m_bTrickSwept, b.m_bBidPaused,
                         b.m_bPlayPaused, b.m_bSmudgeRemarkMade, b.m_bStandingsShown, b.m_bSouthOvercalled})
        if (flag != 0) return false;
    for (int32_t seat : {b.m_nHighWinner, b.m_nLowWinner, b.m_nJackWinner, b.m_nGameWinner})
        if (seat != -1) return false;
    for (const PitchSeat& seat : b.m_aSeat) {
        if (seat.m_cBid != -1) return false;
        for (uint8_t flag : seat.m_abShowedOut)
            if (flag != 0) return false;
    }
    return true;
}

bool PitchStateBlock::HoldsWholePack(const PitchStateBlock& b) {
    const int trickNumber = b.m_cTrickNumber;
    // Before the deal every place is empty: the deal fills the hands.
    if (trickNumber == 0) {
        for (const PitchSeat& seat : b.m_aSeat)
            if (seat.m_wTrickCard != EMPTY_CARD || !AreSlotsEmpty(seat.m_awHand, PITCH_HAND_SIZE) ||
                !AreSlotsEmpty(seat.m_awPlayed, PITCH_NUM_TRICKS) ||
                !AreSlotsEmpty(seat.m_awTaken, PITCH_TAKEN_SIZE))
                return false;
        return true;
    }
    const CardIndexTable<SPADES + 1>& table = AcesHighCardIndexes();
    const auto index = [&table](CardCode card) { return table(card); };
    // The dealt cards: each seat's hand and the cards it played, six in all, each card once.
    CardPackBits<52> dealt;
    // Kept apart from `dealt`, which also takes in the cards still in hand; only the played ones
    // are compared with the piles and the table at the end.
    CardPackBits<52> played;
    int playedCount = 0;
    for (const PitchSeat& seat : b.m_aSeat) {
        const int held = CheckPackedCards(seat.m_awHand, PITCH_HAND_SIZE, &dealt, index);
        const int gone = CheckPackedCards(seat.m_awPlayed, PITCH_NUM_TRICKS, &dealt, index);
        if (held < 0 || gone < 0) return false;
        // A seat has played either every trick before the current one or the current one too. In
        // trick 3 that means 2 or 3 cards gone and 4 or 3 held; at trick number 7 it means all 6
        // gone.
        if (held + gone != PITCH_HAND_SIZE || gone > trickNumber || gone + 1 < trickNumber) return false;
        // A card on the table is the seat's last card played.
        if (seat.m_wTrickCard != EMPTY_CARD && (gone == 0 || seat.m_awPlayed[gone - 1] != seat.m_wTrickCard))
            return false;
        for (int i = 0; i < gone; i++) played.Add(index(seat.m_awPlayed[i]));
        playedCount += gone;
    }
    // The cards played lie in the taken piles, each once, or on the table (a trick joins its
    // winner's pile before the table is cleared). Trump is set by the first card of the hand.
    if ((b.m_cTrump == 0) != (playedCount == 0)) return false;
    CardPackBits<52> gathered;
    for (const PitchSeat& seat : b.m_aSeat)
        if (CheckPackedCards(seat.m_awTaken, PITCH_TAKEN_SIZE, &gathered, index) < 0) return false;
    // Added without a duplicate check, since after a sweep the table cards are already in the
    // winner's pile. The final comparison then fails if a played card is in neither place or a
    // gathered card was never played.
    for (const PitchSeat& seat : b.m_aSeat)
        if (seat.m_wTrickCard != EMPTY_CARD) gathered.Add(index(seat.m_wTrickCard));
    return gathered == played;
}

PitchState::PitchState(CardGameHost* host) : m_pHost(host) {}

CardGameHost& PitchState::Host() const {
    return HostOrDefault(m_pHost);
}

bool PitchState::WriteSavedGame(uint8_t* data, size_t size) const {
    return WriteStateBlockPair(m_live, m_handStart, data, size);
}

// Both blocks are read into locals and assigned only after they have been checked as a pair, so a
// failed load leaves the running game as it was. The stash is not part of a save and is not
// touched.
bool PitchState::ReadSavedGame(const uint8_t* data, size_t size) {
    PitchStateBlock live, start;
    if (!ReadStateBlockPair(live, start, data, size) || !StartsTheHand(start, live)) return false;
    m_live = live;
    m_handStart = start;
    return true;
}

bool PitchState::StartsTheHand(const PitchStateBlock& start, const PitchStateBlock& live) {
    if (start.m_nGameCount != live.m_nGameCount || start.m_nHandNumber != live.m_nHandNumber ||
        start.m_cDealer != live.m_cDealer)
        return false;
    // The hand starts before its first bid.
    for (const PitchSeat& seat : start.m_aSeat)
        if (seat.m_cBid != -1) return false;
    // The scores move only as the hand is scored, each by no more than its points.
    if (!live.m_bHandScored) {
        // Before scoring, not even one score may differ from the start of the hand.
        for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++)
            if (live.m_aSeat[seat].m_cScore != start.m_aSeat[seat].m_cScore) return false;
        return true;
    }
    // A state with no host, made once a thread: only its live block is read, with the default
    // options.
    static thread_local PitchState probe;
    probe.m_live = live;
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++) {
        // The move must lie between 0 and the hand's points, whichever sign they have: 3 points
        // allow a move of 0 to 3, and a set of 4 allows -4 to 0. A seat that starts at -126 and is
        // set by 4 stops at -128, so its move of -2 is accepted. IsSavedPosition narrows the short
        // moves further, as it knows the winning score.
        const int moved = live.m_aSeat[seat].m_cScore - start.m_aSeat[seat].m_cScore;
        const int points = probe.GetHandPoints(seat);
        if (moved < std::min(points, 0) || moved > std::max(points, 0)) return false;
        // A set at the floor of the score's byte stops there.
        if (moved != points && points < 0 && live.m_aSeat[seat].m_cScore != INT8_MIN) return false;
    }
    return true;
}

// Resets the game count alone; the rest of the position is set up by NewGame.
void PitchState::Init() {
    m_live.m_nGameCount = 0;
}

void PitchState::NewGame() {
    // The count stops at the limit FieldsInRange accepts, so a long run of games can still be
    // saved and read back.
    if (m_live.m_nGameCount < kSavedCountLimit) m_live.m_nGameCount++;
    m_live.m_nHandNumber = 0;
    m_live.m_bGameOverHandled = 0;
    m_live.m_nLastEvent = PITCH_EVENT_NONE;
    m_live.m_nLastEventSeat = -1;
    // NewHand moves the deal on by one seat before it is used: a draw of 3 makes seat 0 the first
    // dealer and seat 1 the first leader.
    m_live.m_cDealer = static_cast<int8_t>(RandomInt(PITCH_NUM_PLAYERS));
    // Scores must be cleared before NewHand, which copies the live block into m_handStart.
    for (PitchSeat& seat : m_live.m_aSeat) seat.m_cScore = 0;
    m_live.m_bSouthBid = 0;
    NewHand();
    Host().ClearRestartFlag();
}

// Clears everything that belongs to one hand but deals no cards: the trick number stays 0 and the
// hands stay empty. Scores, the game count and the last event carry over.
void PitchState::NewHand() {
    for (PitchSeat& seat : m_live.m_aSeat) {
        ClearCards(seat.m_awHand, PITCH_HAND_SIZE);
        ClearCards(seat.m_awTaken, PITCH_TAKEN_SIZE);
        ClearCards(seat.m_awPlayed, PITCH_NUM_TRICKS);
        for (uint8_t& flag : seat.m_abShowedOut) flag = 0;
        seat.m_cBid = -1;
    }
    for (int8_t& count : m_live.m_acSuitLedCount) count = 0;
    if (m_live.m_nHandNumber < kSavedCountLimit) m_live.m_nHandNumber++;
    m_live.m_cTrickNumber = 0;
    m_live.m_cTrump = 0;
    m_live.m_bHandScored = 0;
    m_live.m_bSmudgeRemarkMade = 0;
    m_live.m_bStandingsShown = 0;
    // The dealer moves first because the leader is worked out from the new dealer.
    m_live.m_cDealer = static_cast<int8_t>(NextSeat(m_live.m_cDealer));
    m_live.m_cLeader = static_cast<int8_t>(NextSeat(m_live.m_cDealer));
    m_live.m_nHighWinner = m_live.m_nLowWinner = m_live.m_nJackWinner = m_live.m_nGameWinner = -1;
    m_live.m_bSouthOvercalled = 0;
    ClearTrick();
    // Has to be the last step, so that the copy includes the cleared trick and the new dealer and
    // leader.
    m_handStart = m_live;
}

// Empties the table and the step flags but leaves the leader and trick number to the caller. A
// played trick must be collected first, or its cards would be in no pile and HoldsWholePack would
// refuse the position.
void PitchState::ClearTrick() {
    m_live.m_bTrickSwept = 0;
    m_live.m_bBidPaused = 0;
    m_live.m_bPlayPaused = 0;
    m_live.m_nTurnSeat = -1;
    for (PitchSeat& seat : m_live.m_aSeat) seat.m_wTrickCard = EMPTY_CARD;
}

void PitchState::ReplayToTrick(int trick, bool rebid) {
    // Overwrites any earlier stash, so each replay must be closed with EndReplay before the next
    // one begins; otherwise the replayed position would take the place of the real game.
    m_stash = m_live;
    m_live = m_handStart;
    if (trick <= 0) return;
    // `rebid` matters for trick 1 alone; for a later trick the bids are restored whatever it says,
    // since cards cannot be played before the bidding is done.
    if (!(trick == 1 && rebid)) {
        // The stashed bids are those after the first lead: the others' already passes, so a
        // dealer who had to bid shows a pass the rules would refuse now.
        int seat = NextSeat(m_live.m_cDealer);
        for (int n = 0; n < PITCH_NUM_PLAYERS; n++, seat = NextSeat(seat))
            if (m_live.m_aSeat[seat].m_cBid == -1) StoreBid(seat, m_stash.m_aSeat[seat].m_cBid, false);
    }
    if (trick > PITCH_NUM_TRICKS + 1) trick = PITCH_NUM_TRICKS + 1;
    // With trick = 3 this replays tricks 1 and 2 and ends at trick number 3 with an empty table
    // and the winner of trick 2 leading. If the trick number is not in step with t, as with a
    // hand-start block from before the deal, nothing is played.
    for (int t = 1; t < trick && m_live.m_cTrickNumber == t; t++) {
        int seat = m_live.m_cLeader;
        for (int n = 0; n < PITCH_NUM_PLAYERS; n++, seat = NextSeat(seat)) {
            const CardCode card = m_stash.m_aSeat[seat].m_awPlayed[t - 1];
            // The real game had not got this far. The replay stops here, with the cards already
            // played in this trick left on the table.
            if (card == EMPTY_CARD) return;
            PlayCard(seat, card, false);
        }
        const int winner = GetTrickWinner();
        if (!IsSeat(winner)) return;
        m_live.m_cLeader = static_cast<int8_t>(winner);
        // CollectTrick must run before ClearTrick takes the cards off the table.
        CollectTrick(winner);
        ClearTrick();
        m_live.m_cTrickNumber++;
    }
}

// Valid only after ReplayToTrick, which fills the stash; whatever was done to the live block
// during the replay is dropped.
void PitchState::EndReplay() {
    m_live = m_stash;
}

int PitchState::GetSuitLedCount(int suit) const {
    return suit >= CLUBS && suit <= SPADES ? m_live.m_acSuitLedCount[suit] : 0;
}

bool PitchState::HasShownOut(int seat, int suit) const {
    return IsSeat(seat) && suit >= CLUBS && suit <= SPADES && m_live.m_aSeat[seat].m_abShowedOut[suit] != 0;
}

CardCode PitchState::GetPlayerCardPlayed(int seat) const {
    return IsSeat(seat) ? m_live.m_aSeat[seat].m_wTrickCard : EMPTY_CARD;
}

// The bidding is asked first because GetNextPlayer looks only at table cards: during the bidding
// the table is empty and it would name the leader.
int PitchState::GetCurrentPlayer() const {
    const int bidder = FindNextBidder();
    return bidder >= 0 ? bidder : GetNextPlayer();
}

bool PitchState::IsCurrentPlayerHuman() const {
    const int seat = GetCurrentPlayer();
    // No seat is due before the deal, after trick 6, or while a full trick waits to be cleared, so
    // callers must ask only when a bid or a card is awaited.
    if (seat < 0) {
        PITCH_ASSERT("false");
        return false;
    }
    return Host().IsPlayerHuman(seat);
}

// Has no side effect, unlike GetNextBidder, so const queries can use it. The result -1 covers an
// undealt hand and a finished one as well as completed bidding, which means IsBiddingOver is also
// true before the deal.
int PitchState::FindNextBidder() const {
    if (m_live.m_cTrickNumber == 0 || m_live.m_cTrickNumber > PITCH_NUM_TRICKS) return -1;
    int seat = NextSeat(m_live.m_cDealer);
    for (int n = 0; n < PITCH_NUM_PLAYERS; n++, seat = NextSeat(seat))
        if (m_live.m_aSeat[seat].m_cBid == -1) return seat;
    return -1;
}

int PitchState::GetNextBidder() {
    const int seat = FindNextBidder();
    // If the seat after the dealer is next to bid, nobody has bid yet. The copy made by NewHand
    // has empty hands, so without this one a replay would have no cards to play. Asking again
    // before the first bid just repeats the copy.
    if (seat >= 0 && m_live.m_cTrickNumber == 1 && seat == NextSeat(m_live.m_cDealer)) m_handStart = m_live;
    return seat;
}

// Goes round from the leader to the first seat without a card: with leader 2 and cards from seats
// 2 and 3, seat 0 is next. A full table gives -1, as does a trick number outside 1 to 6.
int PitchState::GetNextPlayer() const {
    if (m_live.m_cTrickNumber == 0 || m_live.m_cTrickNumber > PITCH_NUM_TRICKS) return -1;
    int seat = m_live.m_cLeader;
    for (int n = 0; n < PITCH_NUM_PLAYERS; n++, seat = NextSeat(seat))
        if (m_live.m_aSeat[seat].m_wTrickCard == EMPTY_CARD) return seat;
    return -1;
}

bool PitchState::IsTrickStarted() const {
    for (const PitchSeat& seat : m_live.m_aSeat)
        if (seat.m_wTrickCard != EMPTY_CARD) return true;
    return false;
}

bool PitchState::IsGameOver() const {
    return GetMatchWinner() != -1;
}

// Takes the first seat, counted from 0, at or above the winning score. That score is read from the
// options on each call, so lowering the option during a game can produce a winner at once.
int PitchState::GetMatchWinner() const {
    const int target = GetWinningScore();
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++)
        if (m_live.m_aSeat[seat].m_cScore >= target) return seat;
    return -1;
}

bool PitchState::IsGameUnstarted() const {
    // A replay keeps the real game aside: leaving or restoring must ask first.
    if (Host().IsSaveBlocked() || m_live.m_nHandNumber != 1) return false;
    // Counts as unstarted as long as some human seat has yet to bid in the first hand, even if
    // other seats have bid.
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++)
        if (Host().IsPlayerHuman(seat) && m_live.m_aSeat[seat].m_cBid == -1) return true;
    return false;
}

PitchGameData PitchState::ReadGameData() const {
    const uint8_t* block = Host().GetGameData();
    if (!block) return PitchGameData();
    return m_gameData.Read(block);
}

// Without a block from the host the change is dropped, and later reads go on giving the default
// options.
void PitchState::WriteGameData(const PitchGameData& data) {
    if (uint8_t* block = Host().GetGameData()) data.Write(block, PITCH_GAME_DATA_SIZE);
}

// Reads the whole record, lets the caller alter it and writes it all back, so a setter for one
// option keeps the others and the statistics.
template <class Change>
void PitchState::ChangeGameData(Change change) {
    PitchGameData data = ReadGameData();
    change(data);
    WriteGameData(data);
}

void PitchState::SetSortAscending(bool on) {
    ChangeGameData([&](PitchGameData& d) { d.m_bSortAscending = on ? 1 : 0; });
}

// The value is narrowed to a signed byte. Callers must stay within PITCH_MAX_WINNING_SCORE, since
// FieldsInRange refuses positions with scores above it.
void PitchState::SetWinningScore(int score) {
    ChangeGameData([&](PitchGameData& d) { d.m_cWinningScore = static_cast<int8_t>(score); });
}

void PitchState::SetSkillLevel(int level) {
    ChangeGameData([&](PitchGameData& d) { d.m_nSkillLevel = level; });
}

void PitchState::SetDealerMustBid(bool on) {
    ChangeGameData([&](PitchGameData& d) { d.m_bDealerMustBid = on ? 1 : 0; });
}

void PitchState::SetDealerMayMatch(bool on) {
    ChangeGameData([&](PitchGameData& d) { d.m_bDealerMayMatch = on ? 1 : 0; });
}

#undef PITCH_ASSERT

bool PitchState::IsSavedPosition(const PitchStateBlock& live, const PitchStateBlock& start,
                                 const PitchGameData& options) {
    // Both blocks must be usable before StartsTheHand compares them, as it may work out hand
    // points from the live one. A start block that passes has no bids and so cannot be marked as
    // scored, which means the loop below requires all its scores to be under the winning score.
    if (!PitchStateBlock::IsUsable(live) || !PitchStateBlock::IsUsable(start) || !StartsTheHand(start, live))
        return false;
    for (const PitchStateBlock* b : {&live, &start})
        for (const PitchSeat& seat : b->m_aSeat)
            if (seat.m_cScore > options.m_cWinningScore ||
                (seat.m_cScore == options.m_cWinningScore && !b->m_bHandScored))
                return false;
    // Short of a hand's points only where the winning score stopped the scoring.
    if (!live.m_bHandScored) return true;
    // One seat at the winning score is enough to excuse short moves for all seats, because the
    // scoring stops there for everyone.
    bool stopped = false;
    for (const PitchSeat& seat : live.m_aSeat) stopped = stopped || seat.m_cScore >= options.m_cWinningScore;
    if (stopped) return true;
    // A state with no host, made once a thread: only its live block is read.
    static thread_local PitchState probe;
    probe.m_live = live;
    // Nobody reached the winning score, so each seat must have moved by exactly its points: 3
    // points with a move of 2 passes StartsTheHand but fails here. A score at the floor of its
    // byte is exempt, as it may have been cut off.
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++)
        if (live.m_aSeat[seat].m_cScore != INT8_MIN &&
            live.m_aSeat[seat].m_cScore - start.m_aSeat[seat].m_cScore != probe.GetHandPoints(seat))
            return false;
    return true;
}

// Accepts checks a save without any options; this one passes IsSavedPosition along, so the scores
// are also judged by the winning score stored beside the game.
bool PitchSavedGame::AcceptsWithOptions(const uint8_t* data, size_t size, const uint8_t* options,
                                        size_t optionsSize) {
    return AcceptsStateBlockPair<PitchStateBlock, PitchGameData>(data, size, options, optionsSize,
                                                                 PitchState::IsSavedPosition);
}
