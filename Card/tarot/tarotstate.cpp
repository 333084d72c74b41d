/*
 * Keeps the state of a Tarot game and the rules around the play: bids, taker, chien and discard,
 * poignee, misere, chelem, saving, replaying and the stored options. The game lies in one block,
 * m_live, while m_handStart holds a copy made as a hand is set up and again before its first bid.
 * Saves write both blocks, and loading takes them only if each holds together alone and the two
 * belong to the same hand. A replay sets m_live aside in m_backup and rebuilds it from
 * m_handStart. The options live outside the blocks, in bytes the host owns.
 */
#include "Card/tarot/tarotstate.h"

#include <cstring>

#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"
#include "shell/card/logicaldeck.h"

// The code after a failed check copes with Assert returning: bad arguments are followed by an
// early return or a fallback value.
#define TAROT_ASSERT(text) Assert(text, "tarotstate", __LINE__)

namespace tarot_block {

// Deck type of the 78 tarot cards.
constexpr int kTarotDeckType = 14;

// The order of fields and pads is the saved layout of a seat. The pads keep the later fields at
// their places in the saved bytes, so they have to be passed over here too.
template <class IO, class Seat>
void TransferSeat(IO& io, Seat& s) {
    io.Field(s.m_nScore);
    io.Field(s.m_cBid);
    io.Pad(1);
    TransferCardPile(io, s.m_awHand);
    TransferCardPile(io, s.m_awPoignee);
    io.Field(s.m_wCardPlayed);
    TransferCardPile(io, s.m_awWon);
    io.Pad(2);
    io.Field(s.m_nPoignee);
    io.Field(s.m_bMisere);
    io.Field(s.m_bChelem);
    io.Pad(2);
}

using TarotIndexTable = CardIndexTable<TAROT_EXCUSE + 1>;

// TarotState::GetCardIndex looked up: the checks index every card slot of a block. A suit
// above the excuse has no card.
const TarotIndexTable& CardIndexes() {
    // Built on the first call and kept, since checking a block looks up hundreds of card slots.
    static const TarotIndexTable table(TarotState::GetCardIndex);
    return table;
}

// A card slot of a saved block: empty, or a tarot card.
bool IsTarotSlot(const TarotIndexTable& index, CardCode card) {
    return card == EMPTY_CARD || index(card) >= 0;
}

template <size_t N>
bool AllTarotSlots(const TarotIndexTable& index, const CardCode (&cards)[N]) {
    return index.AreSlotsOfPack(cards, N);
}

// The tricks are in step with the trick number: those before it recorded, the current one once
// it is swept (its record the cards on the table), none after it; up to the poignee the hand is
// at its first trick; from the declarations on, each seat holds a card for each trick still to
// play, counting the one it has on the table and a poignee on show.
bool AreTricksInStep(const TarotStateBlock& b) {
    const int trickNumber = b.m_nTrickNumber;
    // Before the deal there is no current trick, and IsFreshHand does the checking instead.
    if (trickNumber == 0) return true;
    // Bidding, chien and declarations all belong to the first trick, so an earlier phase with a
    // later trick number is contradictory.
    if (b.m_nPhase < TAROT_PHASE_PLAY && trickNumber != 1) return false;
    // A leader other than -1 marks a recorded trick. At trick 3, tricks 1 and 2 must be recorded,
    // trick 3 only once it is swept, and those after it not at all.
    for (int t = 1; t <= TAROT_NUM_TRICKS; t++)
        if ((b.m_aTricks[t - 1].m_nLeader != -1) !=
            (t < trickNumber || (t == trickNumber && b.m_bTrickSwept)))
            return false;
    // Once the last trick is over there is no current one, and the index below would run past the
    // array.
    if (trickNumber > TAROT_NUM_TRICKS) return true;
    const TarotTrick& current = b.m_aTricks[trickNumber - 1];
    const bool playing = b.m_nPhase >= TAROT_PHASE_DECLARATIONS && b.m_nPhase <= TAROT_PHASE_PLAY;
    for (int s = 0; s < TAROT_NUM_PLAYERS; s++) {
        const TarotSeat& seat = b.m_aSeats[s];
        if (b.m_bTrickSwept && seat.m_wCardPlayed != current.m_awCards[s]) return false;
        if (!playing) continue;
        int held = CountPackedCards(seat.m_awHand, TAROT_HAND_SLOTS) + (seat.m_wCardPlayed != EMPTY_CARD);
        // The cards of a poignee on show have been moved out of the hand, so they are added back
        // to reach the expected count.
        if (b.m_nPhase == TAROT_PHASE_POIGNEE && s == b.m_nPoigneeSeat)
            held += CountPackedCards(seat.m_awPoignee, TAROT_POIGNEE_SLOTS);
        // At trick 1 a seat must account for its full hand, at trick 2 for one card fewer. A card
        // on the table still counts until the trick number moves on.
        if (held != TAROT_NUM_TRICKS + 1 - trickNumber) return false;
    }
    return true;
}

}  // namespace tarot_block

// One walk over the fields serves every kind of IO, so reading and writing cannot drift apart. The
// order is the saved layout: moving, adding or dropping a field or pad shifts everything after it
// in the saved bytes.
template <class IO, class Block>
void TarotStateBlock::Transfer(IO& io, Block& b) {
    io.Field(b.m_nGameCount);
    io.Field(b.m_nHandNumber);
    io.Field(b.m_nTrickNumber);
    io.Field(b.m_nDealer);
    io.Field(b.m_nLeader);
    io.Field(b.m_nTaker);
    io.Field(b.m_bClaimOffered);
    io.Field(b.m_bHandScored);
    io.Field(b.m_bGameOverHandled);
    io.Field(b.m_bTrickSwept);
    io.Field(b.m_bPauseDone);
    io.Pad(3);
    io.Field(b.m_nEvent);
    io.Field(b.m_nEventSeat);
    io.Field(b.m_nActiveSeat);
    io.Field(b.m_bExcuseOwed);
    io.Pad(3);
    io.Field(b.m_nPhase);
    io.Field(b.m_nPoigneeSeat);
    io.Field(b.m_nPoigneeLevel);
    io.Field(b.m_bReserved);
    io.Pad(1);
    TransferCardPile(io, b.m_awChien);
    TransferCardPile(io, b.m_awOriginalChien);
    TransferCardPile(io, b.m_awTakerHand);
    TransferCardPile(io, b.m_awDeck);
    io.Pad(2);
    for (auto& trick : b.m_aTricks) {
        io.Field(trick.m_nLeader);
        TransferCardPile(io, trick.m_awCards);
    }
    for (auto& seat : b.m_aSeats) tarot_block::TransferSeat(io, seat);
    for (auto& line : b.m_aszSummary) io.Bytes(line, TAROT_LINE_SIZE);
    for (auto& score : b.m_anHandScore) io.Field(score);
}

// Instantiated here because the body of the Transfer template is defined in this file.
template struct CardStateBlock<TarotStateBlock, TAROT_STATE_BLOCK_SIZE>;

// Decides whether a loaded block can be played on from. The single values are checked before the
// tricks and the pack, because those later checks use the trick number and the seats to index
// arrays.
bool TarotStateBlock::IsUsable(const TarotStateBlock& b) {
    using namespace tarot_block;
    if (!IsSavedCount(b.m_nGameCount) || !IsSavedCount(b.m_nHandNumber)) return false;
    // The trick number runs from 0, not yet dealt, to one past the last trick, when all have been
    // played. The taker may be -1 for none, but there must be a dealer and a leader.
    if (!InRange(b.m_nTrickNumber, 0, TAROT_NUM_TRICKS + 1) || !InRange(b.m_nDealer, 0, 3) ||
        !InRange(b.m_nLeader, 0, 3) || !InRange(b.m_nTaker, -1, 3))
        return false;
    for (uint8_t flag : {b.m_bClaimOffered, b.m_bHandScored, b.m_bGameOverHandled, b.m_bTrickSwept,
                         b.m_bPauseDone, b.m_bExcuseOwed})
        if (!IsStoredFlag(flag)) return false;
    if (!InRange(b.m_nEvent, TAROT_EVENT_NONE, TAROT_EVENT_GAMEOVER) || b.m_nEvent == 0) return false;
    for (int32_t seat : {b.m_nEventSeat, b.m_nActiveSeat, b.m_nPoigneeSeat})
        if (!InRange(seat, -1, 3)) return false;
    if (!InRange(b.m_nPhase, 0, TAROT_PHASE_HANDOVER) || !InRange(b.m_nPoigneeLevel, 0, 3)) return false;
    // Every card slot is empty or a tarot card. HoldsWholePack, which the block must pass too,
    // reads some of them as cards of the pack, and only the others are looked at here: before
    // the deal it reads them all; after, the won piles always, the hands, the table and the
    // poignee on show while the tricks are played, and the chien until the hand is scored.
    const TarotIndexTable& index = CardIndexes();
    const bool dealt = b.m_nTrickNumber != 0;
    const bool played = b.m_nTrickNumber > TAROT_NUM_TRICKS;
    if (dealt && (!AllTarotSlots(index, b.m_awOriginalChien) || !AllTarotSlots(index, b.m_awTakerHand) ||
                  !AllTarotSlots(index, b.m_awDeck)))
        return false;
    for (const TarotTrick& trick : b.m_aTricks)
        if (!InRange(trick.m_nLeader, -1, 3) || (dealt && !AllTarotSlots(index, trick.m_awCards)))
            return false;
    // Every scoring line ends within its slot. The lines are mostly empty, so reading each to its
    // end costs less than comparing them with passed's.
    for (const auto& line : b.m_aszSummary) {
        int length = 0;
        while (length < TAROT_LINE_SIZE && line[length] != 0) length++;
        // No end within the slot means that reading the line as text would run on into the next
        // one.
        if (length == TAROT_LINE_SIZE) return false;
    }
    // The scores, and a hand's scores, sum to zero: what one seat gains the others lose.
    int32_t handSum = 0, sum = 0;
    // With one taker against three defenders, 150 for the taker is balanced by three times -50.
    for (int32_t score : b.m_anHandScore) {
        if (!InRange(score, -TAROT_SCORE_LIMIT, TAROT_SCORE_LIMIT)) return false;
        handSum += score;
    }
    for (int s = 0; s < TAROT_NUM_PLAYERS; s++) {
        const TarotSeat& seat = b.m_aSeats[s];
        if (!InRange(seat.m_nScore, -TAROT_SCORE_LIMIT, TAROT_SCORE_LIMIT)) return false;
        sum += seat.m_nScore;
        if (!InRange(seat.m_cBid, TAROT_BID_NONE, TAROT_BID_GARDECONTRE) || !InRange(seat.m_nPoignee, -1, 3))
            return false;
        if (!IsStoredFlag(seat.m_bMisere) || !IsStoredFlag(seat.m_bChelem)) return false;
        if (!dealt) continue;
        // This poignee is left to HoldsWholePack, which counts its cards as part of the pack while
        // they are on show.
        const bool shown = !played && b.m_nPhase == TAROT_PHASE_POIGNEE && s == b.m_nPoigneeSeat;
        if ((played && !AllTarotSlots(index, seat.m_awHand)) ||
            ((played || b.m_bTrickSwept) && !IsTarotSlot(index, seat.m_wCardPlayed)) ||
            (!shown && !AllTarotSlots(index, seat.m_awPoignee)))
            return false;
    }
    if (handSum != 0 || sum != 0 || (dealt && b.m_bHandScored && !AllTarotSlots(index, b.m_awChien)))
        return false;
    // A block before the deal has to look just like a new hand, so nothing of an earlier hand can
    // come in with it.
    if ((b.m_nTrickNumber == 0 && !IsFreshHand(b)) || !AreTricksInStep(b)) return false;
    return HoldsWholePack(b);
}

// Mirrors the values NewHand sets, so a field that is reset there belongs here too. The game-over
// flag is not looked at, because NewHand leaves it alone and only NewGame clears it. The card
// slots are left to HoldsWholePack.
bool TarotStateBlock::IsFreshHand(const TarotStateBlock& b) {
    if (b.m_nTaker != -1 || b.m_nLeader != TarotState::GetNextSeat(b.m_nDealer) ||
        b.m_nPhase != TAROT_PHASE_DEAL)
        return false;
    for (uint8_t flag :
         {b.m_bClaimOffered, b.m_bHandScored, b.m_bTrickSwept, b.m_bPauseDone, b.m_bExcuseOwed})
        if (flag != 0) return false;
    if (b.m_nEvent != TAROT_EVENT_NONE || b.m_nEventSeat != -1 || b.m_nActiveSeat != -1 ||
        b.m_nPoigneeSeat != -1 || b.m_nPoigneeLevel != 0)
        return false;
    for (const TarotTrick& trick : b.m_aTricks)
        if (trick.m_nLeader != -1) return false;
    for (const TarotSeat& seat : b.m_aSeats)
        if (seat.m_cBid != TAROT_BID_NONE || seat.m_nPoignee != -1 || seat.m_bMisere || seat.m_bChelem)
            return false;
    for (const auto& line : b.m_aszSummary)
        for (char c : line)
            if (c != 0) return false;
    for (int32_t score : b.m_anHandScore)
        if (score != 0) return false;
    return true;
}

// Checks that the 78 cards are all there, each once, by collecting them from the places where a
// card can lie at this point of the hand. A place that only repeats cards held elsewhere, such as
// the original chien or the trick records, must be left out, or its cards would count twice.
bool TarotStateBlock::HoldsWholePack(const TarotStateBlock& b) {
    const tarot_block::TarotIndexTable& table = tarot_block::CardIndexes();
    const auto index = [&table](CardCode card) { return table(card); };
    // Before the deal the shuffled deck holds every card and every other place is empty.
    if (b.m_nTrickNumber == 0) {
        CardPackCount<TAROT_DECK_SIZE> deck(1);
        if (!deck.TakeAll(b.m_awDeck, TAROT_DECK_SIZE, index)) return false;
        if (!AreSlotsEmpty(b.m_awChien, TAROT_CHIEN_SIZE) ||
            !AreSlotsEmpty(b.m_awOriginalChien, TAROT_CHIEN_SIZE) ||
            !AreSlotsEmpty(b.m_awTakerHand, TAROT_HAND_SIZE))
            return false;
        for (const TarotTrick& trick : b.m_aTricks)
            if (!AreSlotsEmpty(trick.m_awCards, TAROT_NUM_PLAYERS)) return false;
        for (const TarotSeat& seat : b.m_aSeats)
            if (!AreSlotsEmpty(seat.m_awHand, TAROT_HAND_SLOTS) ||
                !AreSlotsEmpty(seat.m_awPoignee, TAROT_POIGNEE_SLOTS) || seat.m_wCardPlayed != EMPTY_CARD ||
                !AreSlotsEmpty(seat.m_awWon, TAROT_DECK_SIZE))
                return false;
        return true;
    }
    CardPackBits<TAROT_DECK_SIZE> pack;
    int count = 0;
    // Adds the cards of a packed array to the count; false for a bad array.
    const auto take = [&](const CardCode* cards, int capacity) {
        // A negative answer marks a bad array. It spoils the running count too, but every caller
        // gives up at once on false.
        const int taken = CheckPackedCards(cards, capacity, &pack, index);
        count += taken;
        return taken >= 0;
    };
    const bool played = b.m_nTrickNumber > TAROT_NUM_TRICKS;
    for (int s = 0; s < TAROT_NUM_PLAYERS; s++) {
        const TarotSeat& seat = b.m_aSeats[s];
        if (!take(seat.m_awWon, TAROT_DECK_SIZE)) return false;
        // After the last trick the hands and the table are no longer a source of cards; the won
        // piles hold what was played.
        if (played) continue;
        if (!take(seat.m_awHand, TAROT_HAND_SLOTS)) return false;
        // A recorded trick lies in its winner's pile before the table is cleared.
        if (!b.m_bTrickSwept && !take(&seat.m_wCardPlayed, 1)) return false;
        // A shown poignee stays listed after its cards go back to the hand.
        if (b.m_nPhase == TAROT_PHASE_POIGNEE && s == b.m_nPoigneeSeat &&
            !take(seat.m_awPoignee, TAROT_POIGNEE_SLOTS))
            return false;
    }
    // Until the hand is scored the chien is a place of its own: after the last trick, 72 cards in
    // the won piles and 6 here make 78. Once it is scored, those 6 are expected in the won piles.
    if (!b.m_bHandScored && !take(b.m_awChien, TAROT_CHIEN_SIZE)) return false;
    return count == TAROT_DECK_SIZE && pack.IsWhole();
}

TarotState::TarotState(CardGameHost* host) : m_pHost(host) {}

CardGameHost& TarotState::Host() const {
    return HostOrDefault(m_pHost);
}

// The start of the hand is saved beside the live block, so a restored game can still replay its
// hand.
bool TarotState::WriteSavedGame(uint8_t* data, size_t size) const {
    return WriteStateBlockPair(m_live, m_handStart, data, size);
}

// Both blocks are read into local copies and checked first, so a refused save leaves the current
// game as it was.
bool TarotState::ReadSavedGame(const uint8_t* data, size_t size) {
    TarotStateBlock live, start;
    if (!ReadStateBlockPair(live, start, data, size) || !StartsTheHand(start, live)) return false;
    m_live = live;
    m_handStart = start;
    return true;
}

// Whether start is the hand start belonging to live: the same game, the same hand or one ahead,
// and scores that differ only by a hand already scored. For live hand 3, start may be hand 3, or
// hand 4 if not yet dealt. A seat that started at 100 and scored 60 must stand at 160 once the
// hand is scored and at 100 before that.
bool TarotState::StartsTheHand(const TarotStateBlock& start, const TarotStateBlock& live) {
    // A passed-out hand is dealt again under its own number from a new hand's start.
    const int64_t ahead = int64_t{start.m_nHandNumber} - live.m_nHandNumber;
    // The difference was taken in 64 bits, so two extreme hand numbers cannot overflow it.
    if (start.m_nGameCount != live.m_nGameCount || ahead < 0 || ahead > 1 ||
        (ahead == 1 && start.m_nTrickNumber != 0))
        return false;
    // The scores move only as the hand is scored, each by its hand score.
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++)
        if (live.m_aSeats[seat].m_nScore !=
            start.m_aSeats[seat].m_nScore + (live.m_bHandScored ? live.m_anHandScore[seat] : 0))
            return false;
    return true;
}

void TarotState::Reward(int event) {
    if (m_pRewards) m_pRewards->OnRewardEvent(event);
}

// There is room for one event only, so a later one replaces an earlier one that has not been
// remarked on yet.
void TarotState::SetEvent(int event, int seat) {
    m_live.m_nEvent = event;
    m_live.m_nEventSeat = seat;
}

// Only the game count needs a start value here; NewGame and NewHand set the rest.
void TarotState::Init() {
    m_live.m_nGameCount = 0;
}

void TarotState::NewGame() {
    // The count stops at the limit, since a larger one would make IsUsable refuse the saved game.
    if (m_live.m_nGameCount < kSavedCountLimit) m_live.m_nGameCount++;
    m_live.m_nHandNumber = 0;
    // NewHand moves the deal on before dealing, so the first dealer is the seat after the one
    // drawn.
    m_live.m_nDealer = RandomInt(TAROT_NUM_PLAYERS);
    // Scores and the game-over flag are cleared before NewHand, because it copies the whole block
    // into m_handStart and the copy must hold the new game's values.
    for (TarotSeat& seat : m_live.m_aSeats) seat.m_nScore = 0;
    m_live.m_bGameOverHandled = 0;
    NewHand();
    Host().ClearRestartFlag();
}

void TarotState::NewHand() {
    if (m_live.m_nHandNumber < kSavedCountLimit) m_live.m_nHandNumber++;
    // Zero means that the deck is shuffled but not dealt, the state IsFreshHand checks for.
    m_live.m_nTrickNumber = 0;
    // With -1 this only clears the seat; the copies and the change of lead happen for a real
    // taker.
    SetTaker(-1);
    m_live.m_nDealer = GetNextSeat(m_live.m_nDealer);
    m_live.m_nLeader = GetNextSeat(m_live.m_nDealer);
    m_live.m_bHandScored = m_live.m_bClaimOffered = m_live.m_bTrickSwept = m_live.m_bPauseDone = 0;
    m_live.m_nEvent = TAROT_EVENT_NONE;
    m_live.m_nEventSeat = m_live.m_nActiveSeat = -1;
    m_live.m_bExcuseOwed = 0;
    m_live.m_nPhase = TAROT_PHASE_DEAL;
    m_live.m_nPoigneeSeat = -1;
    m_live.m_nPoigneeLevel = 0;
    ClearCards(m_live.m_awChien, TAROT_CHIEN_SIZE);
    ClearCards(m_live.m_awOriginalChien, TAROT_CHIEN_SIZE);
    ClearCards(m_live.m_awTakerHand, TAROT_HAND_SIZE);
    ShuffleDeck();
    for (TarotTrick& trick : m_live.m_aTricks) {
        trick.m_nLeader = -1;
        ClearCards(trick.m_awCards, TAROT_NUM_PLAYERS);
    }
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++) {
        TarotSeat& s = m_live.m_aSeats[seat];
        s.m_cBid = TAROT_BID_NONE;
        ClearCards(s.m_awHand, TAROT_HAND_SLOTS);
        ClearCards(s.m_awPoignee, TAROT_POIGNEE_SLOTS);
        ClearCards(s.m_awWon, TAROT_DECK_SIZE);
        // Called with -1 and false, these setters play no sound and set no event, so the event
        // cleared above stays cleared. The -1 means that the seat has not been asked yet.
        SetPoignee(seat, -1);
        SetMisere(seat, false);
        SetChelem(seat, false);
        s.m_wCardPlayed = EMPTY_CARD;
    }
    // The lines and hand scores of the last hand stay until now.
    std::memset(m_live.m_aszSummary, 0, sizeof m_live.m_aszSummary);
    for (int32_t& score : m_live.m_anHandScore) score = 0;
    // This must come last: whatever is still unset here would be carried into replays and saves of
    // the hand.
    m_handStart = m_live;
}

// Shuffles a newly built deck and lays all 78 cards out in m_awDeck, so the order of the deal is
// part of the saved block.
void TarotState::ShuffleDeck() {
    LogicalDeck deck;
    deck.Build(tarot_block::kTarotDeckType);
    deck.Shuffle(true);
    for (CardCode& card : m_live.m_awDeck) card = deck.DealCard();
}

// A line out of range answers an empty text, so callers may look at its first character without a
// check.
const char* TarotState::GetSummaryLine(int line) const {
    return line >= 0 && line < TAROT_SUMMARY_LINES ? m_live.m_aszSummary[line] : "";
}

CardCode TarotState::GetPlayerCardPlayed(int seat) const {
    return IsSeat(seat) ? m_live.m_aSeats[seat].m_wCardPlayed : EMPTY_CARD;
}

int TarotState::GetRole(int seat) const {
    if (m_live.m_nTaker == -1) return TAROT_ROLE_NONE;
    return seat == m_live.m_nTaker ? TAROT_ROLE_TAKER : TAROT_ROLE_DEFENSE;
}

bool TarotState::IsRoleHuman(int role) const {
    if (m_live.m_nTaker == -1) {
        TAROT_ASSERT("false");
        return false;
    }
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++)
        if (GetRole(seat) == role && Host().IsPlayerHuman(seat)) return true;
    return false;
}

// Answers the seat to bid next, or -1 when the auction is over or the hand is not at its first
// trick. The auction goes once round from the seat after the dealer. TAROT_BID_NONE means that the
// seat has not spoken, so a pass has to be stored as some other value or the seat would be asked
// again.
int TarotState::FindNextBidder() const {
    if (m_live.m_nTrickNumber != 1) return -1;
    // A garde contre ends the auction: nobody bids after it.
    for (const TarotSeat& seat : m_live.m_aSeats)
        if (seat.m_cBid == TAROT_BID_GARDECONTRE) return -1;
    int seat = GetNextSeat(m_live.m_nDealer);
    for (int n = 0; n < TAROT_NUM_PLAYERS; n++, seat = GetNextSeat(seat))
        if (m_live.m_aSeats[seat].m_cBid == TAROT_BID_NONE) return seat;
    return -1;
}

int TarotState::GetNextBidder() {
    const int seat = FindNextBidder();
    // The first bidder's turn is the moment to renew the hand-start copy: the cards are dealt and
    // nobody has bid, which is where a replay with new bids begins. Asking again before that seat
    // bids just repeats the copy.
    if (seat != -1 && seat == GetNextSeat(m_live.m_nDealer)) m_handStart = m_live;
    return seat;
}

// Goes round from the first bidder and takes only a strictly higher bid, so the earliest seat with
// the best bid keeps it. Only bids above 0 count: if there is none, the answer is 0 and the seat
// -1.
int TarotState::GetHighestBid(int* seatOut) const {
    int best = 0;
    int bestSeat = -1;
    int seat = GetNextSeat(m_live.m_nDealer);
    for (int n = 0; n < TAROT_NUM_PLAYERS; n++, seat = GetNextSeat(seat))
        if (m_live.m_aSeats[seat].m_cBid > best) {
            best = m_live.m_aSeats[seat].m_cBid;
            bestSeat = seat;
        }
    if (seatOut) *seatOut = bestSeat;
    return best;
}

int TarotState::GetTakerBid() const {
    if (m_live.m_nTaker == -1) {
        TAROT_ASSERT("false");
        return 0;
    }
    return m_live.m_aSeats[m_live.m_nTaker].m_cBid;
}

void TarotState::SetBid(int seat, int bid) {
    if (!IsSeat(seat) || !InRange(bid, TAROT_BID_NONE, TAROT_BID_GARDECONTRE)) {
        TAROT_ASSERT("false");
        return;
    }
    m_live.m_aSeats[seat].m_cBid = static_cast<int8_t>(bid);
}

// Records the taker and settles what follows from it: the announcements, the lead and the cards as
// dealt. It has to run before the chien goes into the taker's hand, because the copies made here
// are what the review shows as the original cards.
void TarotState::SetTaker(int seat) {
    if (seat != -1 && !IsSeat(seat)) {
        TAROT_ASSERT("false");
        return;
    }
    m_live.m_nTaker = seat;
    if (seat == -1) return;
    // Only the taker's chelem counts: an outbid announcer's is dropped here.
    for (int other = 0; other < TAROT_NUM_PLAYERS; other++)
        if (other != seat) m_live.m_aSeats[other].m_bChelem = 0;
    // Otherwise the lead stays with the seat after the dealer, as NewHand set it.
    if (GetTakerLeads() || m_live.m_aSeats[seat].m_bChelem) m_live.m_nLeader = seat;
    CopyCards(m_live.m_awOriginalChien, m_live.m_awChien, TAROT_CHIEN_SIZE);
    CopyCards(m_live.m_awTakerHand, m_live.m_aSeats[seat].m_awHand, TAROT_HAND_SIZE);
    // The chien is announced only up to a garde; with the two higher bids the taker does not pick
    // it up, so there is nothing to remark on.
    if (GetHighestBid() <= TAROT_BID_GARDE) SetEvent(TAROT_EVENT_CHIEN, seat);
}

// Values are in tenths of a point, which keeps the half points whole. The pack comes to 910, the
// game's 91 points: seven bouts and rois at 45 make 315, the other court cards 140, 100 and 60,
// and the remaining 59 cards at 5 make 295.
int TarotState::GetCardValue(CardCode card) {
    if (IsBout(card) || IsRoi(card)) return 45;
    if (GetSuit(card) >= CLUBS && GetSuit(card) <= SPADES) {
        switch (GetRank(card)) {
            case 13:
                return 35;
            case 12:
                return 25;
            case 11:
                return 15;
        }
    }
    return 5;
}

bool TarotState::IsBout(CardCode card) {
    return card == TAROT_PETIT || card == TAROT_TWENTYONE || card == TAROT_EXCUSE_CARD;
}

bool TarotState::IsRoi(CardCode card) {
    return GetSuit(card) >= CLUBS && GetSuit(card) <= SPADES && GetRank(card) == 14;
}

// The trump test also rules out the petit and the twenty-one, so of the bouts only the excuse
// needs a test of its own.
bool TarotState::IsPlainDiscard(CardCode card) {
    return GetSuit(card) != TAROT_TRUMPS && GetSuit(card) != TAROT_EXCUSE && !IsRoi(card);
}

// Answers whether the card may go from the hand into the chien, with the reason for a refusal if
// asked. The card must still be in the hand, so it has to be tested before it is moved. With
// plainOnly a trump is refused without a reason, even where the rules would force one.
bool TarotState::CanDiscard(CardCode card, const CardCode chien[TAROT_CHIEN_SIZE],
                            const CardCode hand[TAROT_HAND_SLOTS], int* reason, bool plainOnly) const {
    int unused = 0;
    int& why = reason ? *reason : unused;
    why = TAROT_LEGAL;
    if (!IsRealCard(card) || !HasCard(hand, TAROT_HAND_SLOTS, card)) {
        TAROT_ASSERT("false");
        return false;
    }
    // The chien holds the discards made so far, so a full one refuses any further card before its
    // kind matters.
    const int inChien = CountTarotCardsOfSuit(chien, TAROT_CHIEN_SIZE, ANY_SUIT);
    if (inChien >= TAROT_CHIEN_SIZE) {
        why = TAROT_REASON_TOOMANYDISCARDS;
        return false;
    }
    if (IsBout(card) || IsRoi(card)) {
        why = TAROT_REASON_NOBOUTKING;
        return false;
    }
    const bool trump = GetSuit(card) == TAROT_TRUMPS;
    if (plainOnly) return !trump;
    if (!trump) return true;
    int plain = 0;
    // The hand is packed, so the first empty slot ends it. With 2 cards in the chien and 3 plain
    // ones left, 2 + 3 is below 6 and a trump may go; with 4 plain ones left it may not.
    for (int i = 0; i < TAROT_HAND_SLOTS && hand[i] != EMPTY_CARD; i++)
        if (IsPlainDiscard(hand[i])) plain++;
    // A trump goes only when the plain cards left cannot fill the chien.
    if (inChien + plain < TAROT_CHIEN_SIZE) return true;
    why = TAROT_REASON_NOTRUMPDISCARD;
    return false;
}

bool TarotState::ChienHasTrump() const {
    return CountTarotCardsOfSuit(m_live.m_awChien, TAROT_CHIEN_SIZE, TAROT_TRUMPS) > 0;
}

bool TarotState::WasInOriginalChien(CardCode card) const {
    return IsRealCard(card) && HasCard(m_live.m_awOriginalChien, TAROT_CHIEN_SIZE, card);
}

void TarotState::SortTarotCards(CardCode* cards, int count) {
    SortCardsWithTrump(cards, count, TAROT_TRUMPS);
}

// The excuse counts as a trump here, so nine trumps and the excuse give level 1. Only the hand is
// counted, so the answer drops once the cards have been moved to the poignee on show.
int TarotState::GetPoigneeLevel(int seat) const {
    if (!IsSeat(seat)) return 0;
    const CardCode* hand = GetHand(seat);
    const int n = CountTarotCardsOfSuit(hand, TAROT_HAND_SLOTS, TAROT_TRUMPS) +
                  CountTarotCardsOfSuit(hand, TAROT_HAND_SLOTS, TAROT_EXCUSE);
    if (n >= 15) return 3;
    if (n >= 13) return 2;
    if (n >= 10) return 1;
    return 0;
}

int TarotState::GetPoigneeSize(int level) {
    switch (level) {
        case 1:
            return 10;
        case 2:
            return 13;
        case 3:
            return 15;
    }
    // An unknown level still gets a usable size, the smallest one.
    TAROT_ASSERT("false");
    return 10;
}

// Answers whether the seat now showing a poignee may add this card to it. A full poignee is
// refused first, then the kind of card decides.
bool TarotState::CanShowInPoignee(int seat, int level, CardCode card, int* reason) const {
    int unused = 0;
    int& why = reason ? *reason : unused;
    why = TAROT_LEGAL;
    if (!IsSeat(seat) || seat != m_live.m_nPoigneeSeat || !IsRealCard(card) ||
        !HasCard(GetHand(seat), TAROT_HAND_SLOTS, card)) {
        TAROT_ASSERT("false");
        return false;
    }
    const int size = GetPoigneeSize(level);
    const CardCode* shown = m_live.m_aSeats[seat].m_awPoignee;
    if (CountTarotCardsOfSuit(shown, TAROT_POIGNEE_SLOTS, ANY_SUIT) >= size) {
        why = TAROT_REASON_TOOMANYPOIGNEE;
        return false;
    }
    if (GetSuit(card) == TAROT_TRUMPS) return true;
    if (GetSuit(card) == TAROT_EXCUSE) {
        // The excuse only completes a poignee the trumps cannot.
        const int trumps = CountTarotCardsOfSuit(GetHand(seat), TAROT_HAND_SLOTS, TAROT_TRUMPS) +
                           CountTarotCardsOfSuit(shown, TAROT_POIGNEE_SLOTS, TAROT_TRUMPS);
        // Trumps still in the hand and those already shown are added, so the answer does not
        // change as cards are moved across. At level 2, which needs 13, a seat with 12 trumps may
        // show the excuse and one with 13 may not.
        if (trumps < size) return true;
        why = TAROT_REASON_NOEXCUSEPOIGNEE;
        return false;
    }
    why = TAROT_REASON_NONTRUMPPOIGNEE;
    return false;
}

// Picks the cards to show for a seat and moves them from the hand to the poignee on show, where
// they stay until ReturnPoigneeCards. The level itself is recorded by SetPoignee. With trumps 1 to
// 12 and level 1, the trumps 2 to 11 are shown and the petit and the 12 stay hidden.
void TarotState::DeclarePoignee(int seat, int level) {
    if (!IsSeat(seat)) {
        TAROT_ASSERT("false");
        return;
    }
    const int size = GetPoigneeSize(level);
    CardCode* hand = GetHand(seat);
    CardCode* shown = m_live.m_aSeats[seat].m_awPoignee;
    ClearCards(shown, TAROT_POIGNEE_SLOTS);
    CardCode sorted[TAROT_HAND_SLOTS];
    // The loop below walks over a sorted copy, because each card it moves is taken out of the
    // hand.
    CopyCards(sorted, hand, TAROT_HAND_SLOTS);
    SortCardsWithTrump(sorted, TAROT_HAND_SLOTS, TAROT_TRUMPS);
    int moved = 0;
    const auto move = [&](CardCode card) {
        RemoveCard(hand, TAROT_HAND_SLOTS, card);
        AddCard(shown, TAROT_POIGNEE_SLOTS, card);
        moved++;
    };
    // The lowest trumps above the petit are shown first, then the petit, then the excuse.
    for (int i = 0; i < TAROT_HAND_SLOTS && sorted[i] != EMPTY_CARD && moved < size; i++)
        if (GetSuit(sorted[i]) == TAROT_TRUMPS && GetRank(sorted[i]) >= 2) move(sorted[i]);
    if (moved < size && HasCard(hand, TAROT_HAND_SLOTS, TAROT_PETIT)) move(TAROT_PETIT);
    if (moved < size && HasCard(hand, TAROT_HAND_SLOTS, TAROT_EXCUSE_CARD)) move(TAROT_EXCUSE_CARD);
    SortTarotCards(shown, TAROT_POIGNEE_SLOTS);
    // Fewer cards than the level needs means that the seat did not qualify for it.
    if (moved < size) TAROT_ASSERT("false");
}

// Puts the shown cards back in the hand so that they can be played. With keepShown the list stays
// as a record of what was shown, and from then on its cards are listed in two places.
void TarotState::ReturnPoigneeCards(int seat, bool keepShown) {
    if (!IsSeat(seat)) {
        TAROT_ASSERT("false");
        return;
    }
    CardCode* shown = m_live.m_aSeats[seat].m_awPoignee;
    CardCode* hand = GetHand(seat);
    // A kept list can be returned a second time, so cards already in the hand are passed over
    // rather than added twice.
    for (int i = 0; i < TAROT_POIGNEE_SLOTS && shown[i] != EMPTY_CARD; i++)
        if (!HasCard(hand, TAROT_HAND_SLOTS, shown[i])) AddCard(hand, TAROT_HAND_SLOTS, shown[i]);
    SortTarotCards(hand, TAROT_HAND_SLOTS);
    if (!keepShown) ClearCards(shown, TAROT_POIGNEE_SLOTS);
}

// Records the answer to the poignee question: -1 not asked yet, 0 asked with none declared, 1 to 3
// the size shown. Only a real poignee makes a sound and an event.
void TarotState::SetPoignee(int seat, int level) {
    if (!IsSeat(seat) || !InRange(level, -1, 3)) {
        TAROT_ASSERT("false");
        return;
    }
    m_live.m_aSeats[seat].m_nPoignee = level;
    if (level <= 0) return;
    Host().PlaySound(TAROT_DECLARE_SOUND, 5);
    SetEvent(TAROT_EVENT_POIGNEE, seat);
}

// A misere is a hand without trumps or without court cards. The excuse is no trump here, so a hand
// whose only special card is the excuse still qualifies.
bool TarotState::CanDeclareMisere(int seat) const {
    if (!IsSeat(seat) || !GetAllowMisere()) return false;
    const CardCode* hand = GetHand(seat);
    if (CountTarotCardsOfSuit(hand, TAROT_HAND_SLOTS, TAROT_TRUMPS) == 0) return true;
    // Ranks 11 to 14 are the court cards; a single one in any suit ends the claim.
    for (int suit = CLUBS; suit <= SPADES; suit++)
        if (CountCardsInRange(hand, TAROT_HAND_SLOTS, suit, 11, 14) > 0) return false;
    return true;
}

void TarotState::SetMisere(int seat, bool on) {
    if (!IsSeat(seat)) {
        TAROT_ASSERT("false");
        return;
    }
    m_live.m_aSeats[seat].m_bMisere = on ? 1 : 0;
    if (!on) return;
    Host().PlaySound(TAROT_DECLARE_SOUND, 5);
    // A seat may declare both at once, and the poignee's event is then kept rather than
    // overwritten.
    if (m_live.m_nEvent != TAROT_EVENT_POIGNEE) SetEvent(TAROT_EVENT_MISERE, seat);
}

void TarotState::SetChelem(int seat, bool on) {
    if (!IsSeat(seat)) {
        TAROT_ASSERT("false");
        return;
    }
    m_live.m_aSeats[seat].m_bChelem = on ? 1 : 0;
    if (!on) return;
    // The announcer leads the first trick only as the taker (SetTaker moves the lead otherwise).
    if (seat == m_live.m_nTaker) m_live.m_nLeader = seat;
    Host().PlaySound(TAROT_DECLARE_SOUND, 5);
    SetEvent(TAROT_EVENT_CHELEM, seat);
}

// Answers the next seat to be asked for a declaration, or -1 when nobody is left. It also changes
// the state: seats with nothing to declare are marked as asked on the way.
int TarotState::GetNextDeclarer() {
    if (m_live.m_nTrickNumber != 1) return -1;
    const auto asks = [&](int seat) {
        // Anything but -1 means that the seat has already answered.
        if (m_live.m_aSeats[seat].m_nPoignee != -1) return false;
        if (CanDeclarePoignee(seat) || CanDeclareMisere(seat)) return true;
        // Recording 0 here settles the seat without a question, so it is not considered again.
        SetPoignee(seat, 0);
        return false;
    };
    // When declaring comes with the first card, only the seat about to play is looked at, and the
    // others wait for their turn.
    if (!GetDeclareBeforePlaying()) {
        const int seat = GetNextPlayer();
        return seat != -1 && asks(seat) ? seat : -1;
    }
    int seat = GetNextSeat(m_live.m_nDealer);
    for (int n = 0; n < TAROT_NUM_PLAYERS; n++, seat = GetNextSeat(seat))
        if (asks(seat)) return seat;
    return -1;
}

// Finds a seat whose only trump is the petit, without the excuse, which is looked for only before
// the first card is played. It waits while a poignee is on show, because those trumps are out of
// the hand and the petit could wrongly seem to be alone.
int TarotState::GetPetitSecSeat() const {
    if (m_live.m_nTrickNumber != 1 || m_live.m_nPoigneeSeat != -1 || IsTrickStarted()) return -1;
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++) {
        const CardCode* hand = GetHand(seat);
        if (HasCard(hand, TAROT_HAND_SLOTS, TAROT_PETIT) &&
            CountTarotCardsOfSuit(hand, TAROT_HAND_SLOTS, TAROT_TRUMPS) == 1 &&
            CountTarotCardsOfSuit(hand, TAROT_HAND_SLOTS, TAROT_EXCUSE) == 0)
            return seat;
    }
    return -1;
}

// True while no human has bid in the first hand. Computer bids do not count, and a replay, marked
// by blocked saving, is not a new game.
bool TarotState::IsGameUnstarted() const {
    if (Host().IsSaveBlocked() || m_live.m_nHandNumber != 1) return false;
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++)
        if (Host().IsPlayerHuman(seat) && m_live.m_aSeats[seat].m_cBid != TAROT_BID_NONE) return false;
    return true;
}

// Takes the hand back to the start of the given trick and keeps the hand as played in m_backup for
// EndReplay. With trick 1 and rebid it stops at the hand-start copy, with the hands as dealt and
// no bids. Otherwise the taker, the declarations and the hands after the discard are put back, and
// the tricks before the given one are laid down again.
void TarotState::ReplayToTrick(int trick, bool rebid) {
    if (trick < 1 || trick > TAROT_NUM_TRICKS) {
        TAROT_ASSERT("false");
        return;
    }
    // The backup has to be made before m_live is overwritten, since the rest of the method reads
    // the played hand from it.
    m_backup = m_live;
    m_live = m_handStart;
    const TarotStateBlock& was = m_backup;
    if (!(trick == 1 && rebid)) {
        SetTaker(was.m_nTaker);
        // These follow SetTaker because it fills the original chien and the taker's hand from the
        // hand start; the recorded ones then replace them.
        CopyCards(m_live.m_awChien, was.m_awChien, TAROT_CHIEN_SIZE);
        CopyCards(m_live.m_awOriginalChien, was.m_awOriginalChien, TAROT_CHIEN_SIZE);
        CopyCards(m_live.m_awTakerHand, was.m_awTakerHand, TAROT_HAND_SIZE);
        for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++) {
            const TarotSeat& old = was.m_aSeats[seat];
            TarotSeat& s = m_live.m_aSeats[seat];
            s.m_cBid = old.m_cBid;
            SetPoignee(seat, old.m_nPoignee);
            SetMisere(seat, old.m_bMisere != 0);
            SetChelem(seat, old.m_bChelem != 0);
            CopyCards(s.m_awPoignee, old.m_awPoignee, TAROT_POIGNEE_SLOTS);
            // The hand after the discard: the cards the seat played in the hand.
            ClearCards(s.m_awHand, TAROT_HAND_SLOTS);
            // The hand is gathered from the recorded tricks, so only cards that were played in one
            // come back.
            for (const TarotTrick& played : was.m_aTricks)
                if (played.m_awCards[seat] != EMPTY_CARD)
                    AddCard(s.m_awHand, TAROT_HAND_SLOTS, played.m_awCards[seat]);
            SortTarotCards(s.m_awHand, TAROT_HAND_SLOTS);
        }
    }
    // For trick 4 this lays down tricks 1 to 3; for trick 1 it does nothing.
    for (int t = 1; t < trick; t++) {
        const TarotTrick& played = was.m_aTricks[t - 1];
        m_live.m_aTricks[t - 1] = played;
        for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++)
            RemoveCard(m_live.m_aSeats[seat].m_awHand, TAROT_HAND_SLOTS, played.m_awCards[seat]);
        for (CardCode card : played.m_awCards) {
            if (card == EMPTY_CARD) continue;
            // The owed card matters only if the excuse fell in one of the tricks laid down again;
            // otherwise the flag keeps its value from the hand start.
            if (card == TAROT_EXCUSE_CARD) m_live.m_bExcuseOwed = was.m_bExcuseOwed;
            // Each card goes to the seat whose pile held it in the played hand, rather than to the
            // winner of the trick, because the excuse can end up in a pile other than the
            // winner's.
            for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++)
                if (HasCard(was.m_aSeats[seat].m_awWon, TAROT_DECK_SIZE, card))
                    AddCard(m_live.m_aSeats[seat].m_awWon, TAROT_DECK_SIZE, card);
        }
    }
    m_live.m_nTrickNumber = trick;
    // A trick that was never played has no recorded leader, and the lead then stays as set above.
    if (was.m_aTricks[trick - 1].m_nLeader != -1) m_live.m_nLeader = was.m_aTricks[trick - 1].m_nLeader;
}

// Puts back the hand that ReplayToTrick set aside; whatever was played in the replay is dropped.
void TarotState::EndReplay() {
    m_live = m_backup;
}

// Without a data block from the host, the default options apply.
TarotGameData TarotState::ReadGameData() const {
    if (const uint8_t* block = Host().GetGameData()) return m_gameData.Read(block);
    return TarotGameData();
}

// Without a block there is nowhere to write, and the change is dropped.
void TarotState::WriteGameData(const TarotGameData& data) {
    if (uint8_t* block = Host().GetGameData()) data.Write(block, TAROT_GAME_DATA_SIZE);
}

// Each setter reads the whole data, changes one field and writes it all back, so the other options
// and counts keep their values.
template <class Change>
void TarotState::ChangeGameData(Change change) {
    TarotGameData data = ReadGameData();
    change(data);
    WriteGameData(data);
}

void TarotState::SetSortAscending(bool on) {
    ChangeGameData([&](TarotGameData& d) { d.m_bSortAscending = on ? 1 : 0; });
}
void TarotState::SetFinishEarly(bool on) {
    ChangeGameData([&](TarotGameData& d) { d.m_bFinishEarly = on ? 1 : 0; });
}
void TarotState::SetTakerLeads(bool on) {
    ChangeGameData([&](TarotGameData& d) { d.m_bTakerLeads = on ? 1 : 0; });
}
void TarotState::SetAllowMisere(bool on) {
    ChangeGameData([&](TarotGameData& d) { d.m_bAllowMisere = on ? 1 : 0; });
}
void TarotState::SetDeclareBeforePlaying(bool on) {
    ChangeGameData([&](TarotGameData& d) { d.m_bDeclareBeforePlaying = on ? 1 : 0; });
}
void TarotState::SetShowPointsTaken(bool on) {
    ChangeGameData([&](TarotGameData& d) { d.m_bShowPointsTaken = on ? 1 : 0; });
}
void TarotState::SetShowCardValues(bool on) {
    ChangeGameData([&](TarotGameData& d) { d.m_bShowCardValues = on ? 1 : 0; });
}
void TarotState::SetShowLegalPlays(bool on) {
    ChangeGameData([&](TarotGameData& d) { d.m_bShowLegalPlays = on ? 1 : 0; });
}
void TarotState::SetEndOfGameType(int type) {
    ChangeGameData([&](TarotGameData& d) { d.m_nEndOfGame = type; });
}
void TarotState::SetNumberOfHands(int hands) {
    ChangeGameData([&](TarotGameData& d) { d.m_nHands = hands; });
}
void TarotState::SetWinningScore(int score) {
    ChangeGameData([&](TarotGameData& d) { d.m_nWinningScore = score; });
}
void TarotState::SetSkillLevel(int level) {
    ChangeGameData([&](TarotGameData& d) { d.m_nSkillLevel = level; });
}
// The counts of games, slams and poignees share the data block with the options and go through the
// same round, so adding one means reading the count first.
void TarotState::SetGamesPlayed(int count) {
    ChangeGameData([&](TarotGameData& d) { d.m_nGamesPlayed = count; });
}
void TarotState::SetGamesWon(int count) {
    ChangeGameData([&](TarotGameData& d) { d.m_nGamesWon = count; });
}
void TarotState::SetSlamsBid(int count) {
    ChangeGameData([&](TarotGameData& d) { d.m_nSlamsBid = count; });
}
void TarotState::SetSlamsMade(int count) {
    ChangeGameData([&](TarotGameData& d) { d.m_nSlamsMade = count; });
}
void TarotState::SetPoigneesDeclared(int count) {
    ChangeGameData([&](TarotGameData& d) { d.m_nPoigneesDeclared = count; });
}

#undef TAROT_ASSERT

// Each block is checked alone before the two are compared. In a game of 8 hands a live hand 9 is
// refused, but a start numbered 9 may go with a live hand 8 that was passed out, so only the live
// number is held to the limit.
bool TarotState::IsSavedPosition(const TarotStateBlock& live, const TarotStateBlock& start,
                                 const TarotGameData& options) {
    if (!TarotStateBlock::IsUsable(live) || !TarotStateBlock::IsUsable(start) || !StartsTheHand(start, live))
        return false;
    // A hand dealt again starts under the next number (StartsTheHand) and keeps its own.
    return options.m_nEndOfGame != TAROT_END_HANDS || live.m_nHandNumber <= options.m_nHands;
}

// Answers for the raw bytes alone, without touching a game in progress. The options are needed
// because the limit on the number of hands is kept there and not in the saved blocks.
bool TarotSavedGame::AcceptsWithOptions(const uint8_t* data, size_t size, const uint8_t* options,
                                        size_t optionsSize) {
    return AcceptsStateBlockPair<TarotStateBlock, TarotGameData>(data, size, options, optionsSize,
                                                                 TarotState::IsSavedPosition);
}
