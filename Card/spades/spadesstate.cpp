/*
 * Keeps the position of a Spades game and decides whether saved bytes describe a possible one. The
 * live block is the game as it stands, the hand-start block is what a replay is rebuilt from, and
 * a stash holds the live block while a replay runs. Saved bytes are read into two spare blocks,
 * each is checked for ranges, cards and step flags, then the pair is compared, and only then do
 * they replace the position. NewGame sets the scores and dealer and goes on to NewHand, which
 * empties the hand and takes the first hand-start copy. Options and statistics are not kept in the
 * blocks but in the host's profile block.
 */
#include "Card/spades/spadesstate.h"

#include <cstring>

#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"

#define SPADES_ASSERT(text) Assert(text, "spadesstate", __LINE__)

namespace spades_block {

template <class IO, class Trick>
void TransferTrick(IO& io, Trick& t) {
    io.Field(t.m_nLeader);
    TransferCardPile(io, t.m_aCards);
}

template <class IO, class Seat>
void TransferSeat(IO& io, Seat& s) {
    io.Field(s.m_nBid);
    io.Field(s.m_bDoubleNil);
    io.Field(s.m_nCardPlayed);
    TransferCardPile(io, s.m_aHand);
    io.Field(s.m_bLongSuit);
    io.Pad(1);
}

// After the deal and the pack count, with no claim: each seat holds, with its card on the table,
// one card for each trick still to play (counts), and the bids and the cards on the table are
// in turn.
bool AreHandsInStep(const SpadesStateBlock& b, const int (&counts)[SPADES_NUM_PLAYERS]) {
    const int trickNumber = b.m_nTrickNumber;
    // Trick 1 leaves 13 cards per seat and trick 13 leaves 1. The count includes a card on the
    // table: in trick 5 a seat that has played holds 8 and has 1 down, which makes 9.
    const int left = trickNumber > SPADES_NUM_TRICKS ? 0 : SPADES_NUM_TRICKS + 1 - trickNumber;
    for (int count : counts)
        if (count != left) return false;
    if (trickNumber > SPADES_NUM_TRICKS) return true;
    // The bids so far run from the dealer round; play starts once all four are in, the cards on
    // the table from the leader round.
    int bids = 0;
    for (int n = 0, seat = b.m_nDealer; n < SPADES_NUM_PLAYERS; n++, seat = (seat + 1) % SPADES_NUM_PLAYERS) {
        if (b.m_aSeats[seat].m_nBid == -1) break;
        bids++;
    }
    int onTable = 0;
    for (int n = 0, seat = b.m_nLeader; n < SPADES_NUM_PLAYERS; n++, seat = (seat + 1) % SPADES_NUM_PLAYERS) {
        if (b.m_aSeats[seat].m_nCardPlayed == EMPTY_CARD) break;
        onTable++;
    }
    // Each run stopped at its first gap; taking away all bids and cards leaves zero only if none
    // lies beyond the gap. With dealer 2, bids from seats 2 and 0 but none from seat 3 give a run
    // of 1 against 2 bids, so -1, and the position is refused.
    for (const SpadesSeat& seat : b.m_aSeats) {
        bids -= seat.m_nBid != -1;
        onTable -= seat.m_nCardPlayed != EMPTY_CARD;
    }
    if (bids != 0 || onTable != 0) return false;
    // From trick 2 on every seat must have bid. In trick 1 a seat may still be without a bid, but
    // then it has no card on the table.
    for (const SpadesSeat& seat : b.m_aSeats)
        if (seat.m_nBid == -1 && (trickNumber > 1 || seat.m_nCardPlayed != EMPTY_CARD)) return false;
    return true;
}

}  // namespace spades_block

// The order of these calls, pads included, is the byte layout of a saved block. Moving, adding or
// dropping a field changes what existing saved games read as, and the total has to match
// SPADES_STATE_BLOCK_SIZE.
template <class IO, class Block>
void SpadesStateBlock::Transfer(IO& io, Block& b) {
    io.Field(b.m_nGamesStarted);
    io.Field(b.m_nHandNumber);
    io.Field(b.m_nTrickNumber);
    io.Field(b.m_nDealer);
    io.Field(b.m_nLeader);
    for (auto& bags : b.m_anBags) io.Field(bags);
    io.Pad(3);
    for (auto& bags : b.m_anTotalBags) io.Field(bags);
    for (auto& flag : b.m_abBagPenalty) io.Field(flag);
    io.Pad(2);
    for (auto& score : b.m_anScore) io.Field(score);
    io.Field(b.m_bClaimOffered);
    io.Field(b.m_bStandingsShown);
    io.Field(b.m_bHandScored);
    io.Field(b.m_bGameEndHandled);
    io.Field(b.m_bTrickRemarkDone);
    io.Field(b.m_bTrickSweepStarted);
    io.Field(b.m_bBidPauseDone);
    io.Field(b.m_bPlayPauseDone);
    io.Field(b.m_nSeatToAct);
    io.Bytes(b.m_aaLines, sizeof b.m_aaLines);
    for (auto& team : b.m_aanValues)
        for (auto& value : team) io.Field(value);
    for (auto& trick : b.m_aTricks) spades_block::TransferTrick(io, trick);
    for (auto& seat : b.m_aSeats) spades_block::TransferSeat(io, seat);
}

// Instantiated here because the body of Transfer is visible only in this source file.
template struct CardStateBlock<SpadesStateBlock, SPADES_STATE_BLOCK_SIZE>;

// Cheap range checks come first and the card and step checks last, since those use the trick
// number, dealer and leader as array indexes.
bool SpadesStateBlock::IsUsable(const SpadesStateBlock& b) {
    using namespace spades_block;
    if (!IsSavedCount(b.m_nGamesStarted) || !IsSavedCount(b.m_nHandNumber)) return false;
    // Trick 0 is the hand before the deal, 1 to 13 the tricks, and 14 the hand played out or
    // claimed.
    if (!InRange(b.m_nTrickNumber, 0, 14) || !InRange(b.m_nDealer, 0, 3) || !InRange(b.m_nLeader, 0, 3))
        return false;
    if (!InRange(b.m_nSeatToAct, -1, 3)) return false;
    for (int team = 0; team < SPADES_NUM_TEAMS; team++) {
        if (!InRange(b.m_anBags[team], 0, 19) || !IsSavedCount(b.m_anTotalBags[team])) return false;
        if (!InRange(b.m_anScore[team], -SPADES_SCORE_LIMIT, SPADES_SCORE_LIMIT)) return false;
        if (!IsStoredFlag(b.m_abBagPenalty[team])) return false;
        for (int32_t value : b.m_aanValues[team])
            if (value != SPADES_NO_VALUE && !InRange(value, -SPADES_SCORE_LIMIT, SPADES_SCORE_LIMIT))
                return false;
        // A line without a terminator inside its buffer would make the standings read past it when
        // they set the text.
        for (const char* line : b.m_aaLines[team])
            if (!std::memchr(line, 0, SPADES_LINE_SIZE)) return false;
    }
    // From the first hand's scoring on, each team's score is the sum of its last standings. The
    // game after a finished one starts with hand 2, nothing scored and nothing carried, beside
    // the finished game's standings until its first hand is scored.
    bool nextGame = !b.m_bHandScored && b.m_nHandNumber == 2;
    for (int team = 0; team < SPADES_NUM_TEAMS; team++)
        nextGame = nextGame && b.m_anScore[team] == 0 && b.m_anBags[team] == 0 && b.m_anTotalBags[team] == 0;
    if (b.m_bHandScored || b.m_nHandNumber > 1)
        for (int team = 0; team < SPADES_NUM_TEAMS; team++) {
            const int32_t* values = b.m_aanValues[team];
            // Summed in 64 bits so that adding several values cannot wrap before the comparison.
            // Values 0, 52, blank, 1, blank and 53 pass with a score of 53.
            int64_t sum = values[0];
            for (int i = 1; i < SPADES_STANDINGS_LINES - 1; i++)
                if (values[i] != SPADES_NO_VALUE) sum += values[i];
            if (values[0] == SPADES_NO_VALUE || sum != values[SPADES_STANDINGS_LINES - 1] ||
                (sum != b.m_anScore[team] && !nextGame))
                return false;
        }
    for (uint8_t flag : {b.m_bClaimOffered, b.m_bStandingsShown, b.m_bHandScored, b.m_bGameEndHandled,
                         b.m_bTrickRemarkDone, b.m_bTrickSweepStarted, b.m_bBidPauseDone, b.m_bPlayPauseDone})
        if (!IsStoredFlag(flag)) return false;
    // A bid of -1 means the seat has not bid yet; 0 is a real bid.
    for (const SpadesSeat& seat : b.m_aSeats)
        if (!InRange(seat.m_nBid, -1, 13) || !IsStoredFlag(seat.m_bDoubleNil) ||
            !IsStoredFlag(seat.m_bLongSuit))
            return false;
    for (const SpadesTrick& trick : b.m_aTricks)
        if (!InRange(trick.m_nLeader, -1, 3)) return false;
    return HoldsWholePack(b) && HasStepsInPlace(b);
}

// Checks that the step flags fit the trick number and the cards. It needs a trick number already
// known to lie between 0 and 14.
bool SpadesStateBlock::HasStepsInPlace(const SpadesStateBlock& b) {
    const int trickNumber = b.m_nTrickNumber;
    const bool handOver = trickNumber > SPADES_NUM_TRICKS;
    // Scoring, standings and the end of the game belong to a finished hand, and the standings can
    // be up only once the hand is scored.
    if (!handOver && (b.m_bHandScored || b.m_bStandingsShown || b.m_bGameEndHandled)) return false;
    if (b.m_bStandingsShown && !b.m_bHandScored) return false;
    if (handOver) return !b.m_bTrickRemarkDone && !b.m_bTrickSweepStarted;
    const auto isEmpty = [](const SpadesTrick& trick) {
        return trick.m_nLeader == -1 && AreSlotsEmpty(trick.m_aCards, SPADES_NUM_PLAYERS);
    };
    // Before the deal nothing has been bid, recorded, claimed or paused for.
    if (trickNumber == 0) {
        for (const SpadesSeat& seat : b.m_aSeats)
            if (seat.m_nBid != -1) return false;
        for (const SpadesTrick& trick : b.m_aTricks)
            if (!isEmpty(trick)) return false;
        return !b.m_bClaimOffered && !b.m_bTrickRemarkDone && !b.m_bTrickSweepStarted && !b.m_bBidPauseDone &&
               !b.m_bPlayPauseDone;
    }
    // Tricks still to come must be blank: in trick 5 these are tricks 6 to 13, stored in slots 5
    // to 12.
    for (int t = trickNumber + 1; t <= SPADES_NUM_TRICKS; t++)
        if (!isEmpty(b.m_aTricks[t - 1])) return false;
    bool tableFull = true;
    for (const SpadesSeat& seat : b.m_aSeats) tableFull = tableFull && seat.m_nCardPlayed != EMPTY_CARD;
    // The remark on a trick is made only with all four cards on the table.
    if (b.m_bTrickRemarkDone && !tableFull) return false;
    const SpadesTrick& current = b.m_aTricks[trickNumber - 1];
    // The sweep is what records the trick. Until it starts the current slot is blank; from then on
    // it has a leader and the same four cards that still lie on the table.
    if (!b.m_bTrickSweepStarted) return isEmpty(current);
    if (!b.m_bTrickRemarkDone || current.m_nLeader == -1) return false;
    for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++)
        if (current.m_aCards[seat] != b.m_aSeats[seat].m_nCardPlayed) return false;
    return true;
}

// Accounts for all 52 cards, each once, across hands, table and finished tricks. In trick 3 the
// seats have 11 each with the table counted, 44 in all, and the two finished tricks add the other
// 8.
bool SpadesStateBlock::HoldsWholePack(const SpadesStateBlock& b) {
    const int trickNumber = b.m_nTrickNumber;
    // Before the deal every place is empty: the deal fills the hands.
    if (trickNumber == 0) {
        for (const SpadesSeat& seat : b.m_aSeats)
            if (!AreSlotsEmpty(seat.m_aHand, SPADES_HAND_SIZE) || seat.m_nCardPlayed != EMPTY_CARD)
                return false;
        return true;
    }
    const CardIndexTable<SPADES + 1>& table = AcesHighCardIndexes();
    const auto index = [&table](CardCode card) { return table(card); };
    CardPackBits<52> held;
    int heldCount = 0;
    int counts[SPADES_NUM_PLAYERS] = {};
    for (int s = 0; s < SPADES_NUM_PLAYERS; s++) {
        const SpadesSeat& seat = b.m_aSeats[s];
        // A negative count means the hand itself was refused.
        counts[s] = CheckPackedCards(seat.m_aHand, SPADES_HAND_SIZE, &held, index);
        if (counts[s] < 0) return false;
        if (seat.m_nCardPlayed != EMPTY_CARD && !held.Take(index(seat.m_nCardPlayed))) return false;
        counts[s] += seat.m_nCardPlayed != EMPTY_CARD;
        heldCount += counts[s];
    }
    // The finished tricks: after a claim they hold the whole pack and the hands keep what they
    // held; otherwise they hold what the hands and the table do not.
    const bool claimed = trickNumber > SPADES_NUM_TRICKS && heldCount > 0;
    // After a claim the same card stands both in a hand and in a trick, so the tricks are counted
    // in a pack of their own; in the shared one they would look like duplicates.
    CardPackBits<52> claimedPack;
    CardPackBits<52>& played = claimed ? claimedPack : held;
    // The current trick is left out even if its sweep has recorded it, because its cards were
    // already counted on the table.
    for (int t = 1; t < trickNumber && t <= SPADES_NUM_TRICKS; t++) {
        const SpadesTrick& trick = b.m_aTricks[t - 1];
        if (!InRange(trick.m_nLeader, 0, 3)) return false;
        for (CardCode card : trick.m_aCards)
            if (!played.Take(index(card))) return false;
    }
    if (!played.IsWhole()) return false;
    // Claimed hands still hold cards after trick 13, so the count per seat does not apply.
    if (claimed) return true;
    return spades_block::AreHandsInStep(b, counts);
}

SpadesState::SpadesState(CardGameHost* host) : m_pHost(host) {}

CardGameHost& SpadesState::Host() const {
    return HostOrDefault(m_pHost);
}

bool SpadesState::WriteSavedGame(uint8_t* data, size_t size) const {
    return WriteStateBlockPair(m_live, m_handStart, data, size);
}

bool SpadesState::IsSavedPosition(const SpadesStateBlock& live, const SpadesStateBlock& start) {
    return SpadesStateBlock::IsUsable(live) && SpadesStateBlock::IsUsable(start) &&
           StartsTheHand(start, live);
}

bool SpadesState::ReadSavedGame(const uint8_t* data, size_t size) {
    // Read into local blocks, so refused bytes leave the current position untouched.
    SpadesStateBlock live, start;
    if (!ReadStateBlockPair(live, start, data, size) || !IsSavedPosition(live, start)) return false;
    m_live = live;
    m_handStart = start;
    return true;
}

// Ties the two blocks to one hand. If a hand began at 120 and scored up to 186, the live block's
// first standings value must be 120; before scoring the live score itself must still be 120.
bool SpadesState::StartsTheHand(const SpadesStateBlock& start, const SpadesStateBlock& live) {
    // The scores move only as the hand is scored, from the scores its standings start with.
    for (int team = 0; team < SPADES_NUM_TEAMS; team++)
        if ((live.m_bHandScored ? live.m_aanValues[team][0] : live.m_anScore[team]) != start.m_anScore[team])
            return false;
    return true;
}

// Seats and players share one numbering. A bad number raises the assertion and becomes 0, so the
// result is still a valid index.
int SpadesState::SeatToPlayer(int seat) {
    if (IsSeat(seat)) return seat;
    SPADES_ASSERT("false");
    return 0;
}

int SpadesState::PlayerToSeat(int player) {
    if (IsSeat(player)) return player;
    SPADES_ASSERT("false");
    return 0;
}

// Only the count of games is reset, which is enough for IsGameUnstarted to answer true; NewGame
// sets the rest.
void SpadesState::Init() {
    m_live.m_nGamesStarted = 0;
}

void SpadesState::NewGame() {
    m_live.m_nGamesStarted = StepSavedCount(m_live.m_nGamesStarted);
    m_live.m_nHandNumber = 1;
    Host().ClearRestartFlag();
    m_live.m_nDealer = static_cast<int8_t>(RandomInt(SPADES_NUM_PLAYERS));
    // The seat after the dealer leads the first trick, although the bidding starts with the
    // dealer. Dealer 3 gives leader 0.
    m_live.m_nLeader = static_cast<int8_t>(NextSeat(m_live.m_nDealer));
    for (int team = 0; team < SPADES_NUM_TEAMS; team++) {
        m_live.m_anBags[team] = 0;
        m_live.m_anTotalBags[team] = 0;
        m_live.m_anScore[team] = 0;
    }
    m_live.m_bGameEndHandled = 0;
    m_live.m_bStandingsShown = 0;
    m_live.m_bHandScored = 0;
    // Has to come last, as NewHand copies the live block into the hand start, and the copy must
    // hold the zeroed scores.
    NewHand();
}

// Clears what belongs to one hand and keeps scores, bags, dealer, leader and hand number. It does
// not touch the scored, standings and game-end flags either; they must be clear already, or the
// position would fail HasStepsInPlace at trick 0.
void SpadesState::NewHand() {
    for (SpadesSeat& seat : m_live.m_aSeats) {
        seat.m_nBid = -1;
        // Set while there is no bid yet; GetNextBidder takes it, together with a bid of -1, as the
        // sign that the dealer has still to start.
        seat.m_bDoubleNil = 1;
        ClearCards(seat.m_aHand, SPADES_HAND_SIZE);
        seat.m_bLongSuit = 0;
    }
    for (SpadesTrick& trick : m_live.m_aTricks) {
        ClearCards(trick.m_aCards, SPADES_NUM_PLAYERS);
        trick.m_nLeader = -1;
    }
    m_live.m_abBagPenalty[0] = 0;
    m_live.m_abBagPenalty[1] = 0;
    m_live.m_bClaimOffered = 0;
    m_live.m_bTrickRemarkDone = 0;
    m_live.m_bTrickSweepStarted = 0;
    m_live.m_bBidPauseDone = 0;
    m_live.m_bPlayPauseDone = 0;
    m_live.m_nSeatToAct = -1;
    m_live.m_nTrickNumber = 0;
    ClearTrick();
    // This copy still has empty hands. GetNextBidder replaces it once the cards are dealt.
    m_handStart = m_live;
}

// Takes the cards off the table only; the recorded tricks stay.
void SpadesState::ClearTrick() {
    for (SpadesSeat& seat : m_live.m_aSeats) seat.m_nCardPlayed = EMPTY_CARD;
}

// Rebuilds the hand as it stood when the given trick began, from the hand-start block and the
// tricks recorded in the stash. EndReplay must follow before another call, since a second call
// would stash the replayed position over the real one.
void SpadesState::ReplayToTrick(int trick, bool dealOnly) {
    m_stash = m_live;
    m_live = m_handStart;
    // The bids are left out only for a replay that starts at the deal, so that they can be shown
    // anew.
    if (!(trick <= 1 && dealOnly)) {
        for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++) {
            m_live.m_aSeats[seat].m_nBid = m_stash.m_aSeats[seat].m_nBid;
            m_live.m_aSeats[seat].m_bDoubleNil = m_stash.m_aSeats[seat].m_bDoubleNil;
        }
    }
    // Held between 1 and 14, where 14 means that all tricks have been played.
    if (trick < 1) trick = 1;
    if (trick > SPADES_NUM_TRICKS + 1) trick = SPADES_NUM_TRICKS + 1;
    // For trick 3, tricks 1 and 2 are copied and their cards taken from the hands, which leaves 11
    // cards each.
    for (int t = 1; t < trick; t++) {
        const SpadesTrick& played = m_stash.m_aTricks[t - 1];
        m_live.m_aTricks[t - 1] = played;
        for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++)
            RemoveCard(m_live.m_aSeats[seat].m_aHand, SPADES_HAND_SIZE, played.m_aCards[seat]);
    }
    m_live.m_nTrickNumber = static_cast<int8_t>(trick);
    // The trick's recorded leader; a trick not yet recorded is led by the last trick's winner.
    int leader = trick <= SPADES_NUM_TRICKS ? m_stash.m_aTricks[trick - 1].m_nLeader : -1;
    if (!IsSeat(leader) && trick > 1) {
        const SpadesTrick& last = m_stash.m_aTricks[trick - 2];
        if (IsSeat(last.m_nLeader)) leader = FindTrickWinner(last.m_nLeader, last.m_aCards);
    }
    // With no leader found, as in a first trick not yet recorded, the one from the hand start
    // stays.
    if (IsSeat(leader)) m_live.m_nLeader = static_cast<int8_t>(leader);
}

void SpadesState::EndReplay() {
    m_live = m_stash;
}

// The first hand still counts as unstarted until a human seat has bid, even if computer seats
// have. A blocked save answers false before anything else is looked at.
bool SpadesState::IsGameUnstarted() const {
    if (Host().IsSaveBlocked()) return false;
    if (m_live.m_nGamesStarted == 0) return true;
    if (m_live.m_nHandNumber > 1) return false;
    for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++)
        if (IsPlayerHuman(seat) && m_live.m_aSeats[seat].m_nBid != -1) return false;
    return true;
}

// The result -1 stands both for a seat that has not bid and for a number that is no seat.
int SpadesState::GetBid(int seat) const {
    return IsSeat(seat) ? m_live.m_aSeats[seat].m_nBid : -1;
}

bool SpadesState::IsDoubleNil(int seat) const {
    return IsSeat(seat) && m_live.m_aSeats[seat].m_bDoubleNil != 0;
}

CardCode SpadesState::GetPlayerCardPlayed(int p) const {
    return IsSeat(p) ? m_live.m_aSeats[p].m_nCardPlayed : EMPTY_CARD;
}

CardCode SpadesState::GetPlayerCard(int p, int i) const {
    return IsSeat(p) && i >= 0 && i < SPADES_HAND_SIZE ? m_live.m_aSeats[p].m_aHand[i] : EMPTY_CARD;
}

// A number that is no seat gives seat 0's hand, so the result is not null but may belong to
// another seat.
const CardCode* SpadesState::GetHand(int seat) const {
    return m_live.m_aSeats[IsSeat(seat) ? seat : 0].m_aHand;
}

CardCode* SpadesState::GetHand(int seat) {
    return m_live.m_aSeats[IsSeat(seat) ? seat : 0].m_aHand;
}

// Tricks are numbered from 1: trick 13 is slot 12, and 0 or 14 gives null.
const SpadesTrick* SpadesState::GetTrick(int trick) const {
    return trick >= 1 && trick <= SPADES_NUM_TRICKS ? &m_live.m_aTricks[trick - 1] : nullptr;
}

// Bidding goes round from the dealer. The result is -1 once all four have bid or the hand is over.
// Trick 0 is not excluded, so before the deal the answer is the dealer.
int SpadesState::FindNextBidder() const {
    if (m_live.m_nTrickNumber > SPADES_NUM_TRICKS) return -1;
    int seat = m_live.m_nDealer;
    for (int n = 0; n < SPADES_NUM_PLAYERS; n++, seat = NextSeat(seat))
        if (m_live.m_aSeats[seat].m_nBid == -1) return seat;
    return -1;
}

// Besides finding the bidder, this takes the hand-start copy that replays use: after the deal, in
// trick 1, while the dealer has yet to bid. Without it that copy would keep the empty hands from
// NewHand. FindNextBidder gives the same answer without changing anything.
int SpadesState::GetNextBidder() {
    const int seat = FindNextBidder();
    if (seat >= 0 && seat == m_live.m_nDealer && m_live.m_nTrickNumber == 1 &&
        m_live.m_aSeats[seat].m_bDoubleNil)
        m_handStart = m_live;
    return seat;
}

// The first seat from the leader round with nothing on the table. A full table gives -1 until
// ClearTrick empties it. Bids are not looked at, so GetCurrentPlayer asks for a bidder first.
int SpadesState::GetNextPlayer() const {
    if (m_live.m_nTrickNumber > SPADES_NUM_TRICKS || !IsSeat(m_live.m_nLeader)) return -1;
    int seat = m_live.m_nLeader;
    for (int n = 0; n < SPADES_NUM_PLAYERS; n++, seat = NextSeat(seat))
        if (m_live.m_aSeats[seat].m_nCardPlayed == EMPTY_CARD) return seat;
    return -1;
}

int SpadesState::GetCurrentPlayer() const {
    const int bidder = FindNextBidder();
    return bidder >= 0 ? bidder : GetNextPlayer();
}

// Expects that someone is due to act; with a full table or a finished hand it raises the assertion
// and answers false.
bool SpadesState::IsCurrentPlayerHuman() const {
    const int seat = GetCurrentPlayer();
    if (seat < 0) {
        SPADES_ASSERT("false");
        return false;
    }
    return IsPlayerHuman(seat);
}

int SpadesState::GetCurrentSkillLevel() const {
    if (IsCurrentPlayerHuman()) SPADES_ASSERT("!IsCurrentPlayerHuman()");
    const int seat = GetCurrentPlayer();
    // The computer partner of a human plays at level 3 whatever the option says. With a human
    // South and skill 1, North gets 3 while West and East get 1.
    if (seat >= 0 && (IsPlayerHuman(seat) || IsPlayerHuman(AcrossSeat(seat)))) return 3;
    return GetSkillLevel();
}

// Without a profile block the default options apply.
SpadesGameData SpadesState::ReadGameData() const {
    const uint8_t* block = Host().GetGameData();
    if (!block) return SpadesGameData();
    return m_gameData.Read(block);
}

void SpadesState::WriteGameData(const SpadesGameData& data) {
    if (uint8_t* block = Host().GetGameData()) data.Write(block, SPADES_GAME_DATA_SIZE);
}

// Reads the whole block, changes one field and writes all of it back, so the other options and
// statistics survive each setter. With no profile block the change is simply lost.
template <class Change>
void SpadesState::ChangeGameData(Change change) {
    SpadesGameData data = ReadGameData();
    change(data);
    WriteGameData(data);
}

// The tutorial plays under fixed rules: no early finish, 500 to win and -300 to lose. The getters
// answer so while it runs, and the stored options stay as they are.
bool SpadesState::GetFinishEarly() const {
    return !Host().IsTutorialRunning() && ReadGameData().m_bFinishEarly != 0;
}

int SpadesState::GetWinningScore() const {
    return Host().IsTutorialRunning() ? 500 : ReadGameData().m_nWinningScore;
}

int SpadesState::GetLosingScore() const {
    return Host().IsTutorialRunning() ? -300 : ReadGameData().m_nLosingScore;
}

bool SpadesState::GetSortAscending() const {
    return ReadGameData().m_bSortAscending != 0;
}

int SpadesState::GetSkillLevel() const {
    return ReadGameData().m_nSkillLevel;
}

void SpadesState::SetFinishEarly(bool on) {
    ChangeGameData([&](SpadesGameData& d) { d.m_bFinishEarly = on ? 1 : 0; });
}

void SpadesState::SetWinningScore(int score) {
    ChangeGameData([&](SpadesGameData& d) { d.m_nWinningScore = score; });
}

void SpadesState::SetLosingScore(int score) {
    ChangeGameData([&](SpadesGameData& d) { d.m_nLosingScore = score; });
}

void SpadesState::SetSortAscending(bool on) {
    ChangeGameData([&](SpadesGameData& d) { d.m_bSortAscending = on ? 1 : 0; });
}

void SpadesState::SetSkillLevel(int level) {
    ChangeGameData([&](SpadesGameData& d) { d.m_nSkillLevel = level; });
}

// The statistics setters store the number they are given as the new total; adding one is up to the
// caller.
void SpadesState::SetGamesPlayed(int n) {
    ChangeGameData([&](SpadesGameData& d) { d.m_nGamesPlayed = n; });
}

void SpadesState::SetGamesWon(int n) {
    ChangeGameData([&](SpadesGameData& d) { d.m_nGamesWon = n; });
}

void SpadesState::SetNilBids(int n) {
    ChangeGameData([&](SpadesGameData& d) { d.m_nNilBids = n; });
}

void SpadesState::SetNilBidsMade(int n) {
    ChangeGameData([&](SpadesGameData& d) { d.m_nNilBidsMade = n; });
}

void SpadesState::SetDoubleNilBids(int n) {
    ChangeGameData([&](SpadesGameData& d) { d.m_nDoubleNilBids = n; });
}

void SpadesState::SetDoubleNilBidsMade(int n) {
    ChangeGameData([&](SpadesGameData& d) { d.m_nDoubleNilBidsMade = n; });
}

#undef SPADES_ASSERT
