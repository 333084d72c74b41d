/*
 * Keeps the position in one block and a copy of it, the snapshot, and carries out the turn actions
 * as edits of the block. NewGame leads into NewHand, which leaves an empty table with a deal
 * pending; after the deal TurnUpFirstDiscard starts the pile. A turn then runs from a stock draw
 * or a pick, through MeldCard for the cards laid, to Discard, which calls NextTurn. The snapshot
 * is retaken where a take-back must stop, so UndoTurn is a plain copy. At the hand's end
 * ComputeScores comes before ApplyScores, and the next NewHand follows. The first half moves the
 * block to and from bytes and tests a block for contradictions.
 */
#include "Card/rummy500/rummystate.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "Card/cardlogline.h"
#include "Card/rummy500/rummygame.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/random.h"
#include "kivlib/stringlookup.h"
#include "shell/card/cardset.h"

// Takes a message, not a condition: each use stands behind its own test, so the code after it must
// still cope with the failed case.
#define RUMMY_STATE_ASSERT(text) Assert(text, "rummystate", __LINE__)

namespace rummy_state {

constexpr int kThreeAcesSound = 3124000;
constexpr int kSoundPriority = 5;

// One walk over the fields serves both directions, with IO deciding whether a field is read or
// written. The order and the pads are the saved layout, so the reserved fields have to stay in
// their places too.
template <class IO, class Record>
void TransferPlayer(IO& io, Record& p) {
    io.Field(p.m_nReserved0);
    io.Field(p.m_aReserved4[0]);
    io.Field(p.m_aReserved4[1]);
    io.Field(p.m_nTotal);
    io.Field(p.m_nMeldPoints);
    io.Field(p.m_nPreviousTotal);
    io.Field(p.m_nReserved24);
    io.Field(p.m_bTookOrMelded);
    io.Field(p.m_bMovesFull);
    io.Field(p.m_bHasDrawn);
    io.Field(p.m_bHasPassed);
    io.Field(p.m_bDoneMelding);
    io.Field(p.m_bDrewFromStock);
    io.Field(p.m_nDiscardStarter);
    io.Field(p.m_nNumTaken);
    for (auto& card : p.m_aHand) io.Field(card);
    for (auto& card : p.m_aKnownCards) io.Field(card);
    for (auto& card : p.m_aDiscarded) io.Field(card);
    io.Field(p.m_nLastDrawn);
    io.Pad(2);
}

template <class IO, class Score>
void TransferScore(IO& io, Score& s) {
    io.Field(s.m_bComputedScores);
    // The flag's one byte and these three bring the next four-byte field to a multiple of four
    // from the record's start.
    io.Pad(3);
    io.Field(s.m_nHandWinner);
    io.Field(s.m_nHandLoser);
    io.Field(s.m_nGameWinner);
    io.Field(s.m_nReserved);
    io.Field(s.m_bGameOver);
    io.Pad(3);
    for (auto& seat : s.m_aSeats) {
        io.Field(seat.m_nNewTotal);
        io.Field(seat.m_nOldTotal);
        io.Field(seat.m_nReserved);
        io.Field(seat.m_nCardsLeft);
        io.Field(seat.m_nHandMeldPoints);
        io.Field(seat.m_nBonus);
        io.Field(seat.m_nPenalty);
    }
    io.Field(s.m_bBonus0);
    io.Field(s.m_bBonus1);
    io.Field(s.m_bPenalty0);
    io.Field(s.m_bPenalty1);
}

// Moves every slot of the array, used or not, so the block's size does not depend on how many
// moves the turn has. The count follows the array.
template <class IO, class List>
void TransferMoves(IO& io, List& list) {
    for (auto& move : list.m_aMoves) {
        io.Field(move.m_nKind);
        io.Field(move.m_nMeld);
        io.Field(move.m_nCard);
        io.Pad(2);
        io.Field(move.m_nPoints);
        io.Field(move.m_nHandPosition);
    }
    io.Field(list.m_nNumMoves);
    io.Field(list.m_nUnused);
}

bool IsPackCardCode(CardCode card) {
    return StandardCardIndex(card, true) >= 0;
}

using RummyPack = CardPackCount<RUMMY_PILE_SIZE>;

// Cards packed from the front, each of the pack; with `pack`, each taken from it.
int CheckCards(const CardCode* cards, int capacity, RummyPack* pack) {
    // Gives the number of cards, or a negative value for a bad array. The pack is passed for the
    // places a card can really be in, so that a card found in two of them is refused; lists that
    // repeat cards held elsewhere pass null.
    return CheckPackedCards(cards, capacity, pack,
                            [](CardCode card) { return StandardCardIndex(card, true); });
}

// A total within the limit the scoring holds it to, and this hand's points on top.
bool IsScore(int32_t value) {
    return InRange(value, -kRummyScoreLimit - kRummyMostHandPoints, kRummyScoreLimit + kRummyMostHandPoints);
}

bool IsHandPoints(int32_t value) {
    return InRange(value, 0, kRummyMostHandPoints);
}

bool IsCardOrEmpty(CardCode card) {
    return card == EMPTY_CARD || IsPackCardCode(card);
}

// Takes the seat's hand out of `pack` and reports its size in `held`, which is a usable count only
// when the result is true.
bool IsUsablePlayer(const RummyPlayerRecord& p, RummyPack& pack, int& held) {
    // The total is the last hand's total with this hand's meld points: the hand's score makes
    // it the new last total as the next hand clears the meld points.
    if (!InRange(p.m_nPreviousTotal, -kRummyScoreLimit, kRummyScoreLimit) || !IsHandPoints(p.m_nMeldPoints) ||
        p.m_nTotal != p.m_nPreviousTotal + p.m_nMeldPoints)
        return false;
    for (uint8_t flag : {p.m_bTookOrMelded, p.m_bMovesFull, p.m_bHasDrawn, p.m_bHasPassed, p.m_bDoneMelding,
                         p.m_bDrewFromStock})
        if (!IsStoredFlag(flag)) return false;
    if (!InRange(p.m_nNumTaken, 0, RUMMY_PILE_SIZE)) return false;
    if (!IsCardOrEmpty(p.m_nDiscardStarter) || !IsCardOrEmpty(p.m_nLastDrawn)) return false;
    // The hand goes through the shared pack, so a card that is also in the stock, the pile, a meld
    // or the other hand fails here.
    held = CheckCards(p.m_aHand, RUMMY_FULL_HAND_SIZE, &pack);
    if (held < 0) return false;
    // The known cards are copies of cards in the hand. Passing the pack would count them a second
    // time and refuse a good position, so the loop below tests instead that the hand holds each of
    // them.
    const int known = CheckCards(p.m_aKnownCards, RUMMY_FULL_HAND_SIZE, nullptr);
    if (known < 0) return false;
    for (int i = 0; i < known; i++)
        if (!HasCard(p.m_aHand, RUMMY_FULL_HAND_SIZE, p.m_aKnownCards[i])) return false;
    // A history of what the seat threw away: the same cards may now lie in the pile, a hand or a
    // meld, so just the form of the list is tested.
    return CheckCards(p.m_aDiscarded, RUMMY_FULL_HAND_SIZE, nullptr) >= 0;
}

bool IsUsableScore(const RummyHandScore& s) {
    for (uint8_t flag :
         {s.m_bComputedScores, s.m_bGameOver, s.m_bBonus0, s.m_bBonus1, s.m_bPenalty0, s.m_bPenalty1})
        if (!IsStoredFlag(flag)) return false;
    // -1 stands for no seat, as in a hand without a winner.
    for (int32_t seat : {s.m_nHandWinner, s.m_nHandLoser, s.m_nGameWinner})
        if (!InRange(seat, -1, 1)) return false;
    // Cards left, bonus and penalty are amounts from zero up; a negative penalty is refused.
    for (const RummySeatScore& seat : s.m_aSeats)
        if (!InRange(seat.m_nNewTotal, -kRummyScoreLimit, kRummyScoreLimit) || !IsScore(seat.m_nOldTotal) ||
            !IsHandPoints(seat.m_nCardsLeft) || !IsHandPoints(seat.m_nHandMeldPoints) ||
            !IsHandPoints(seat.m_nBonus) || !IsHandPoints(seat.m_nPenalty))
            return false;
    return true;
}

// The event numbers have gaps (0, 2, 3, 5, 11), so they are compared one by one; a range test
// would let 1 or 4 through.
bool IsEvent(int32_t event) {
    return event == RUMMY_EVENT_NONE || event == RUMMY_EVENT_PASS || event == RUMMY_EVENT_HAND_WON ||
           event == RUMMY_EVENT_GAME_WON || event == RUMMY_EVENT_BIG_MOVE || event == RUMMY_EVENT_THREE_ACES;
}

// The melds: packed cards, the non-empty ones first, each with a slot of its own on the table.
bool AreUsableMelds(const RummyStateBlock& b, RummyPack& pack, int& melded) {
    bool emptySeen = false;
    // One column more than a row has: ChooseMeldSlot answers RUMMY_MELD_COLUMNS when its row is
    // full, and the range test below accepts that column.
    bool slotUsed[RUMMY_MELD_ROWS][RUMMY_MELD_COLUMNS + 1] = {};
    melded = 0;
    for (int i = 0; i < RUMMY_MAX_MELDS; i++) {
        const int n = CheckCards(b.m_aMelds[i], RUMMY_MELD_SIZE, &pack);
        if (n < 0) return false;
        const int32_t row = b.m_aMeldSlots[i][0];
        const int32_t column = b.m_aMeldSlots[i][1];
        // An empty meld must have no slot, since FindMeldAtSlot would otherwise report a place on
        // the table as taken by nothing.
        if (n == 0) {
            emptySeen = true;
            if (row != -1 || column != -1) return false;
            continue;
        }
        if (emptySeen) return false;
        if (!InRange(row, 0, RUMMY_MELD_ROWS - 1) || !InRange(column, 0, RUMMY_MELD_COLUMNS)) return false;
        if (slotUsed[row][column]) return false;
        slotUsed[row][column] = true;
        melded += n;
    }
    return true;
}

}  // namespace rummy_state

// The slots have no default in the class, and zeros would put every empty meld at row 0, column 0.
RummyStateBlock::RummyStateBlock() {
    for (auto& slot : m_aMeldSlots) slot[0] = slot[1] = -1;
}

// The order of these calls is the saved format: a field added, dropped or moved shifts what
// follows it in a saved game. The snapshot is not part of it.
template <class IO, class Block>
void RummyStateBlock::Transfer(IO& io, Block& b) {
    using namespace rummy_state;
    io.Field(b.m_nGameNumber);
    io.Field(b.m_nHandNumber);
    io.Field(b.m_nTurnNumber);
    io.Field(b.m_nDealer);
    io.Field(b.m_bDealing);
    io.Pad(3);
    io.Field(b.m_nCurrentPlayer);
    io.Field(b.m_nActivePlayer);
    io.Field(b.m_bDealPending);
    io.Pad(3);
    io.Field(b.m_nPendingEvent);
    io.Field(b.m_nEventPlayer);
    for (auto& card : b.m_aStock) io.Field(card);
    for (auto& card : b.m_aDiscards) io.Field(card);
    io.Field(b.m_nFirstUpCard);
    for (auto& meld : b.m_aMelds)
        for (auto& card : meld) io.Field(card);
    for (auto& slot : b.m_aMeldSlots) {
        io.Field(slot[0]);
        io.Field(slot[1]);
    }
    TransferMoves(io, b.m_moves);
    io.Field(b.m_bStandingsShown);
    io.Field(b.m_bGameOverDone);
    io.Field(b.m_bHandOverDone);
    io.Field(b.m_bThinkPauseDone);
    io.Field(b.m_bThreeAcesSaid);
    io.Pad(3);
    TransferScore(io, b.m_scores);
    for (auto& player : b.m_aPlayers) TransferPlayer(io, player);
}

// Matches the extern declaration in the header, so the reading and writing code is built here,
// where the Transfer template's body is.
template struct CardStateBlock<RummyStateBlock, RUMMY_STATE_BLOCK_SIZE>;

// The range checks come first because later steps rely on them: the current player picks a player
// record and the move count bounds a loop. After that the cards of all places go through one pack,
// which finds duplicates between them.
bool RummyStateBlock::IsUsable(const RummyStateBlock& b) {
    using namespace rummy_state;
    for (int32_t count : {b.m_nGameNumber, b.m_nHandNumber, b.m_nTurnNumber})
        if (!IsSavedCount(count)) return false;
    // Only the active player may be -1, the block's starting value. Dealer and current player are
    // used as seats.
    if (!InRange(b.m_nDealer, 0, 1) || !InRange(b.m_nCurrentPlayer, 0, 1) ||
        !InRange(b.m_nActivePlayer, -1, 1))
        return false;
    if (!IsEvent(b.m_nPendingEvent) || !InRange(b.m_nEventPlayer, -1, 1)) return false;
    for (uint8_t flag : {b.m_bDealing, b.m_bDealPending, b.m_bStandingsShown, b.m_bGameOverDone,
                         b.m_bHandOverDone, b.m_bThinkPauseDone, b.m_bThreeAcesSaid})
        if (!IsStoredFlag(flag)) return false;
    if (!IsCardOrEmpty(b.m_nFirstUpCard) || !IsUsableScore(b.m_scores)) return false;
    const RummyMoveList& moves = b.m_moves;
    if (!InRange(moves.m_nNumMoves, 0, RUMMY_RECORDED_MOVES)) return false;
    // Just the moves within the count are tested; slots past it may hold anything.
    for (int i = 0; i < moves.m_nNumMoves; i++) {
        const RummyMove& move = moves.m_aMoves[i];
        if (move.m_nKind != RUMMY_MOVE_LAY || !InRange(move.m_nMeld, 0, RUMMY_MAX_MELDS - 1) ||
            !IsPackCardCode(move.m_nCard) || !InRange(move.m_nHandPosition, 0, RUMMY_FULL_HAND_SIZE - 1) ||
            !IsHandPoints(move.m_nPoints))
            return false;
    }
    // Shared by the stock, the pile, the melds and both hands. Each check takes its cards out, so
    // a second appearance of a card fails, and at the end the pack shows whether the whole deck is
    // accounted for.
    RummyPack pack(1);
    const int stock = CheckCards(b.m_aStock, RUMMY_PILE_SIZE, &pack);
    const int discards = CheckCards(b.m_aDiscards, RUMMY_PILE_SIZE, &pack);
    if (stock < 0 || discards < 0) return false;
    int melded = 0;
    if (!AreUsableMelds(b, pack, melded)) return false;
    int total = stock + discards + melded;
    int held[RUMMY_NUM_PLAYERS] = {};
    for (int seat = 0; seat < RUMMY_NUM_PLAYERS; seat++) {
        if (!IsUsablePlayer(b.m_aPlayers[seat], pack, held[seat])) return false;
        total += held[seat];
    }
    // The seat to play names its starter from the pile before it takes it; once taken, the
    // starter stays in its hand until it is on a meld (it may discard only then).
    const RummyPlayerRecord& current = b.m_aPlayers[b.m_nCurrentPlayer];
    if (current.m_nDiscardStarter != EMPTY_CARD) {
        const CardCode starter = current.m_nDiscardStarter;
        const bool onMeld = std::any_of(std::begin(b.m_aMelds), std::end(b.m_aMelds), [&](const auto& meld) {
            return HasCard(meld, RUMMY_MELD_SIZE, starter);
        });
        if (current.m_bHasDrawn ? !HasCard(current.m_aHand, RUMMY_FULL_HAND_SIZE, starter) && !onMeld
                                : !HasCard(b.m_aDiscards, RUMMY_PILE_SIZE, starter))
            return false;
    }
    // The cards taken from the pile this turn: none before the seat draws or after a stock draw;
    // else the starter and the cards above it, each still in the hand after the starter among
    // the cards the other seat saw arrive, or laid this turn.
    if (current.m_nNumTaken != 0) {
        if (!current.m_bHasDrawn || current.m_bDrewFromStock || current.m_nDiscardStarter == EMPTY_CARD)
            return false;
        const int known = CountPackedCards(current.m_aKnownCards, RUMMY_FULL_HAND_SIZE);
        const int at = FindCard(current.m_aKnownCards, RUMMY_FULL_HAND_SIZE, current.m_nDiscardStarter);
        // With six known cards and the starter third among them, `at` is 2 and `seen` is 6 - 2 =
        // 4. With the starter gone from the list, the whole list is the upper bound.
        const int seen = at >= 0 ? known - at : known;
        // Cards laid this turn make up for those gone from the hand. Once m_bMovesFull is set the
        // move list no longer counts every laid card, so the comparison would refuse good
        // positions and is left out.
        if (!current.m_bMovesFull && current.m_nNumTaken > seen + moves.m_nNumMoves) return false;
    }
    // A pending deal deals the whole pack: no card is out yet.
    if (b.m_bDealPending && (b.m_nFirstUpCard != EMPTY_CARD || total != 0)) return false;
    // Once the first card is turned up the deal is complete; before, the deal may be under way:
    // the stock is laid with the turned card, and no hand holds more than the deal gives.
    if (b.m_nFirstUpCard != EMPTY_CARD) return pack.IsWhole();
    return stock == 0 && discards == 0 && melded == 0 && held[0] <= RUMMY_DEAL_SIZE &&
           held[1] <= RUMMY_DEAL_SIZE;
}

RummyState::RummyState(RummyHooks* hooks) : m_pHooks(hooks) {}

// Without hooks a shared do-nothing object answers, so callers use the result with no null test.
RummyHooks& RummyState::Hooks() const {
    static RummyNoHooks none;
    return m_pHooks ? *m_pHooks : none;
}

bool RummyState::ReadSavedGame(const uint8_t* data, size_t size) {
    if (!m_block.Read(data, size)) return false;
    m_snapshot = m_block;
    return true;
}

// Without a block from the hooks the options have the defaults of RummyGameData, so the option
// queries still get an answer.
RummyGameData RummyState::ReadGameData() const {
    RummyGameData data;
    if (const uint8_t* block = Hooks().GetGameData()) data.Read(block, RUMMY_GAME_DATA_SIZE);
    return data;
}

// Writes straight into the hooks' block; with no block the change is dropped without a report.
void RummyState::WriteGameData(const RummyGameData& data) {
    if (uint8_t* block = Hooks().GetGameData()) data.Write(block, RUMMY_GAME_DATA_SIZE);
}

void RummyState::Init() {
    m_block = RummyStateBlock();
    // NewHand switches the dealer before it deals, so the seat drawn here is the opponent of the
    // first hand's dealer.
    m_block.m_nDealer = RandomInt(RUMMY_NUM_PLAYERS);
    m_snapshot = m_block;
}

// Draws the dealer again and leaves the rest of the position alone. It has to come before NewHand,
// which turns the drawn seat into its opponent and takes a new snapshot.
void RummyState::ChooseDealer() {
    m_block.m_nDealer = RandomInt(RUMMY_NUM_PLAYERS);
}

bool RummyState::IsUntouched() const {
    // NewHand opens the first turn at once, so an untouched game stands in its first turn with
    // nothing drawn.
    const RummyStateBlock& b = m_block;
    // After Init alone the answer is false, as the game number is still 0 until NewGame.
    return b.m_nGameNumber == 1 && b.m_nHandNumber == 1 && b.m_nTurnNumber <= 1 &&
           !Player(b.m_nCurrentPlayer).m_bHasDrawn && !Player(b.m_nCurrentPlayer).m_bHasPassed;
}

void RummyState::NewGame() {
    Hooks().ClearRestartFlag();
    RummyStateBlock& b = m_block;
    b.m_bGameOverDone = 0;
    b.m_nGameNumber = StepSavedCount(b.m_nGameNumber);
    // NewHand steps this to 1 for the first hand.
    b.m_nHandNumber = 0;
    ClearMelds();
    for (RummyPlayerRecord& p : b.m_aPlayers) {
        p.m_aReserved4[0] = p.m_aReserved4[1] = 0;
        // Total, meld points and previous total are cleared together because the total must equal
        // the other two added up; IsUsablePlayer refuses a block where it does not.
        p.m_nTotal = 0;
        p.m_nMeldPoints = 0;
        p.m_nPreviousTotal = 0;
        p.m_bHasPassed = 0;
        p.m_nDiscardStarter = EMPTY_CARD;
    }
    b.m_bStandingsShown = 0;
    NewHand();
    // This comes after the snapshot NextTurn took inside NewHand; TurnUpFirstDiscard takes a new
    // one once the cards are dealt.
    b.m_scores.Reset();
}

// Empties the table for a new deal and opens turn 1, but deals nothing itself: it leaves
// m_bDealPending set. The last hand's scores must have been applied before, because the meld
// points are wiped here.
void RummyState::NewHand() {
    RummyStateBlock& b = m_block;
    b.m_bDealing = 0;
    b.m_nDealer = Opponent(b.m_nDealer);
    b.m_nHandNumber = StepSavedCount(b.m_nHandNumber);
    // From 0 NextTurn steps to turn 1, where it does not switch seats, so the dealer's opponent
    // set below plays first.
    b.m_nTurnNumber = 0;
    b.m_nCurrentPlayer = b.m_nActivePlayer = Opponent(b.m_nDealer);
    b.m_nPendingEvent = RUMMY_EVENT_NONE;
    b.m_nEventPlayer = -1;
    ClearCards(b.m_aStock, RUMMY_PILE_SIZE);
    ClearCards(b.m_aDiscards, RUMMY_PILE_SIZE);
    b.m_nFirstUpCard = EMPTY_CARD;
    for (RummyPlayerRecord& p : b.m_aPlayers) {
        // The total stays as it is, so it has to equal the previous total by now. ApplyScores or
        // NewGame sees to that.
        p.m_nMeldPoints = 0;
        ClearCards(p.m_aHand, RUMMY_FULL_HAND_SIZE);
        ClearCards(p.m_aKnownCards, RUMMY_FULL_HAND_SIZE);
        ClearCards(p.m_aDiscarded, RUMMY_FULL_HAND_SIZE);
        p.m_nLastDrawn = EMPTY_CARD;
        // Cleared here and not in NextTurn: Pass may call NextTurn at once, and IsHandOver must
        // still find the flag afterwards.
        p.m_bHasPassed = 0;
    }
    ClearMelds();
    b.m_bHandOverDone = 0;
    NextTurn();
    // Set after NextTurn, so the snapshot taken there does not hold it.
    b.m_bDealPending = 1;
}

// Must follow the deal, when the stock is in place, and runs once a hand: a second call finds the
// pile filled and changes nothing.
void RummyState::TurnUpFirstDiscard() {
    RummyStateBlock& b = m_block;
    if (CountDiscards() != 0) {
        RUMMY_STATE_ASSERT("false");
        return;
    }
    const CardCode card = PopLastCard(b.m_aStock, RUMMY_PILE_SIZE);
    // From now on IsUsable demands a whole pack across the table; while this is empty it takes the
    // deal for pending or under way.
    b.m_nFirstUpCard = card;
    AddCard(b.m_aDiscards, RUMMY_PILE_SIZE, card);
    // The deal and the turned card are where a take-back of the first turn returns to.
    m_snapshot = m_block;
}

// Opens the next turn: the seat changes, the turn's flags and move list are emptied and the
// snapshot is taken last, so that it holds the clean start. The flags of the seat that just played
// keep their values until its own next turn.
void RummyState::NextTurn() {
    RummyStateBlock& b = m_block;
    b.m_nTurnNumber = StepSavedCount(b.m_nTurnNumber);
    // Turn 1 belongs to the seat NewHand chose; the switch starts with turn 2.
    if (b.m_nTurnNumber > 1) b.m_nCurrentPlayer = Opponent(b.m_nCurrentPlayer);
    RummyPlayerRecord& p = Player(b.m_nCurrentPlayer);
    p.m_bTookOrMelded = 0;
    p.m_bMovesFull = 0;
    p.m_bHasDrawn = 0;
    p.m_bDoneMelding = 0;
    p.m_bDrewFromStock = 0;
    p.m_nDiscardStarter = EMPTY_CARD;
    p.m_nNumTaken = 0;
    b.m_bThinkPauseDone = 0;
    b.m_bThreeAcesSaid = 0;
    b.m_moves.Clear();
    m_snapshot = m_block;
}

// Hands are packed from the front, so an empty first place means an empty hand. That also holds
// before the deal, when the answer is true although nothing has been played.
bool RummyState::IsHandOver() const {
    for (int seat = 0; seat < RUMMY_NUM_PLAYERS; seat++)
        if (Player(seat).m_bHasPassed || Player(seat).m_aHand[0] == EMPTY_CARD) return true;
    return false;
}

// Gathers both seats' figures and leaves the totals as they are, so the standings can show old and
// new side by side. The total passed already includes the hand's meld points.
void RummyState::ComputeScores() {
    RummyHandResult seats[RUMMY_NUM_PLAYERS];
    for (int seat = 0; seat < RUMMY_NUM_PLAYERS; seat++) {
        const RummyPlayerRecord& p = Player(seat);
        seats[seat].total = p.m_nTotal;
        seats[seat].previousTotal = p.m_nPreviousTotal;
        seats[seat].cardsLeft = GetCardsValue(p.m_aHand);
        seats[seat].meldPoints = p.m_nMeldPoints;
        seats[seat].out = p.m_aHand[0] == EMPTY_CARD;
    }
    m_block.m_scores.Compute(seats, IsWinnerAddsPoints());
}

void RummyState::ApplyScores() {
    for (int seat = 0; seat < RUMMY_NUM_PLAYERS; seat++) {
        RummyPlayerRecord& p = Player(seat);
        // Both become the new total while the hand's meld points stay until NewHand clears them.
        // In between, the sum that IsUsablePlayer tests holds only for a seat with no meld points,
        // so NewHand should follow.
        p.m_nTotal = p.m_nPreviousTotal = m_block.m_scores.GetTotal(seat);
    }
}

CardCode RummyState::GetTopDiscard() const {
    const int n = CountDiscards();
    return n > 0 ? m_block.m_aDiscards[n - 1] : EMPTY_CARD;
}

// With the stock empty a seat that has not drawn may still pick from the pile, so the pass is a
// choice here. MustPass forces it when the option is on.
bool RummyState::CanPass(int seat) const {
    return !m_block.m_bDealing && !Player(seat).m_bHasDrawn && CountStock() == 0;
}

bool RummyState::MustPass(int seat) const {
    return IsPassOnEmptyStock() && !Player(seat).m_bHasDrawn && CountStock() == 0;
}

// EMPTY_CARD stands for the top card. On an empty pile that gives 0 - 1 = -1, the same answer as
// for a card not found.
int RummyState::FindDiscard(CardCode card) const {
    const int n = CountDiscards();
    if (card == EMPTY_CARD) return n - 1;
    for (int i = 0; i < n; i++)
        if (m_block.m_aDiscards[i] == card) return i;
    return -1;
}

// Counts the card and everything above it: in a pile of 9 with the card at index 6 that is 9 - 6 =
// 3. EMPTY_CARD answers 1 without a look at the pile.
int RummyState::GetDiscardTakeCount(CardCode card) const {
    if (card == EMPTY_CARD) return 1;
    const int index = FindDiscard(card);
    if (index < 0) return 0;
    const int n = CountDiscards();
    if (n <= index) RUMMY_STATE_ASSERT("n > starterIndex");
    return n - index;
}

// A positive offset goes toward the top: from index 4, offset -1 gives the card at 3, just below.
// Past either end the answer is EMPTY_CARD.
CardCode RummyState::GetDiscardNear(CardCode card, int offset) const {
    const int index = FindDiscard(card);
    if (index < 0) return EMPTY_CARD;
    const int at = index + offset;
    return at >= 0 && at < CountDiscards() ? m_block.m_aDiscards[at] : EMPTY_CARD;
}

// Builds the hand as it would be after a pick and leaves the real one alone. `out` needs room for
// RUMMY_FULL_HAND_SIZE cards; a negative index adds the whole pile.
void RummyState::GetHandWithDiscards(int seat, int index, CardCode* out) const {
    CopyCards(out, Player(seat).m_aHand, RUMMY_FULL_HAND_SIZE);
    const int n = CountDiscards();
    for (int i = index < 0 ? 0 : index; i < n; i++)
        AddCard(out, RUMMY_FULL_HAND_SIZE, m_block.m_aDiscards[i]);
}

// The move list belongs to the turn and not to a seat, so the answer means something for the
// current seat only.
bool RummyState::CanUndoMelds(int seat) const {
    return IsPlayerHuman(seat) && !m_block.m_moves.IsEmpty() && !Player(seat).m_bMovesFull;
}

bool RummyState::IsStarterMelded() const {
    const RummyPlayerRecord& p = Player(m_block.m_nCurrentPlayer);
    // A pick of three cards always obliges; a single card does so just with the option on. A top
    // card taken by passing EMPTY_CARD to TakeDiscards leaves no starter, so the result is true
    // for it either way.
    const bool obliged = IsTopDiscardMustMeld() || p.m_nNumTaken > 1;
    return !obliged || p.m_nDiscardStarter == EMPTY_CARD || IsCardInMelds(p.m_nDiscardStarter);
}

bool RummyState::CanTakeDiscard(CardCode card) const {
    const int index = FindDiscard(card);
    return index >= 0 && CanTakeDiscardAt(index);
}

// Works on copies of the melds and the pile, so the position does not change. The `false` asks for
// seat 0; note that Build takes seat 1's hand first, while SetHandSizes takes seat 0's count
// first.
bool RummyState::CanTakeDiscardAt(int index) const {
    if (index < 0 || index >= CountDiscards()) return false;
    RummyMeldSet melds;
    CopyMelds(melds);
    RummyCardList pile;
    pile.CopyFrom(m_block.m_aDiscards);
    RummyCardLocations table;
    table.Build(melds, pile, Player(1).m_aHand, Player(0).m_aHand);
    table.SetHandSizes(CountHand(0), CountHand(1));
    return takeDis(false, pile, index, table);
}

// The end of the hand is tested first, so a late call after it is refused quietly, while a wrong
// seat during play asserts.
bool RummyState::CanAct(int seat) const {
    if (IsHandOver()) return false;
    if (seat != m_block.m_nCurrentPlayer) {
        RUMMY_STATE_ASSERT("false");
        return false;
    }
    return true;
}

void RummyState::SortHands() {
    for (RummyPlayerRecord& p : m_block.m_aPlayers) SortCardsByRank(p.m_aHand, RUMMY_FULL_HAND_SIZE);
}

void RummyState::DrawFromStock(int seat) {
    if (!CanAct(seat) || CountStock() == 0) return;
    RummyPlayerRecord& p = Player(seat);
    if (p.m_bHasDrawn) {
        RUMMY_STATE_ASSERT("!bHasDrawn");
        return;
    }
    const CardCode card = PopLastCard(m_block.m_aStock, RUMMY_PILE_SIZE);
    // Not added to m_aKnownCards, as the other seat has not seen this card.
    AddCard(p.m_aHand, RUMMY_FULL_HAND_SIZE, card);
    // Seat 1's hand is sorted at once; seat 0's waits for Discard, which sorts both.
    if (seat == 1) SortCardsByRank(p.m_aHand, RUMMY_FULL_HAND_SIZE);
    p.m_nLastDrawn = card;
    p.m_bHasDrawn = 1;
    p.m_bDrewFromStock = 1;
    // A take-back keeps the card the seat has seen.
    m_snapshot = m_block;
}

// EMPTY_CARD takes the top card with no pick test and records no starter or count. A named card
// takes itself and all above it. Unlike a stock draw this keeps the old snapshot, so UndoTurn puts
// the cards back on the pile.
void RummyState::TakeDiscards(int seat, CardCode card) {
    if (!CanAct(seat)) return;
    RummyStateBlock& b = m_block;
    RummyPlayerRecord& p = Player(seat);
    const int n = CountDiscards();
    if (n == 0 || p.m_bHasDrawn) {
        RUMMY_STATE_ASSERT("false");
        return;
    }
    if (card == EMPTY_CARD) {
        const CardCode top = PopLastCard(b.m_aDiscards, RUMMY_PILE_SIZE);
        AddCard(p.m_aHand, RUMMY_FULL_HAND_SIZE, top);
        AddCard(p.m_aKnownCards, RUMMY_FULL_HAND_SIZE, top);
        if (seat == 1) SortCardsByRank(p.m_aHand, RUMMY_FULL_HAND_SIZE);
        p.m_nLastDrawn = top;
        p.m_bHasDrawn = 1;
        p.m_bTookOrMelded = 1;
        return;
    }
    // The test covers seat 0 alone; a caller picking for seat 1 has to apply takeDis itself. The
    // option decides whether a message appears, not whether the pick is refused.
    if (seat == 0 && !CanTakeDiscard(card)) {
        if (IsWarnBadPick())
            Hooks().ShowMessageBox(GetString("SID_RUMMY_MESSAGE4"), GetString("SID_RUMMY_TITLE4"),
                                   plat::MB_OK);
        return;
    }
    if (DebugLogIsOn()) {
        char text[CARD_TEXT_SIZE];
        GetCardText(text, GetRank(card), GetSuit(card), false);
        DebugLog("Starter card = %s\n", text);
    }
    const int index = FindDiscard(card);
    if (index < 0) return;
    // Empties the pile from the starter to its end, so no gap is left. With 7 cards and index 4,
    // slots 4, 5 and 6 move to the hand and m_nNumTaken becomes 7 - 4 = 3.
    for (int i = index; i < n; i++) {
        AddCard(p.m_aHand, RUMMY_FULL_HAND_SIZE, b.m_aDiscards[i]);
        AddCard(p.m_aKnownCards, RUMMY_FULL_HAND_SIZE, b.m_aDiscards[i]);
        b.m_aDiscards[i] = EMPTY_CARD;
    }
    if (seat == 1) SortCardsByRank(p.m_aHand, RUMMY_FULL_HAND_SIZE);
    p.m_bHasDrawn = 1;
    p.m_bTookOrMelded = 1;
    p.m_nDiscardStarter = card;
    p.m_nNumTaken = n - index;
    p.m_nLastDrawn = EMPTY_CARD;
}

// Lays one card of the current seat's hand on a meld, scores it and records the move for
// UndoLastMeld. Whether the card fits the meld is not tested, so callers ask beforehand.
void RummyState::MeldCard(int meld, CardCode card) {
    RummyStateBlock& b = m_block;
    const int seat = b.m_nCurrentPlayer;
    RummyPlayerRecord& p = Player(seat);
    // Found before the card leaves the hand, so a take-back can return it to the same place.
    const int position = FindCard(p.m_aHand, RUMMY_FULL_HAND_SIZE, card);
    if (meld < 0 || meld >= RUMMY_MAX_MELDS || position < 0 || GetMeldSize(meld) >= RUMMY_MELD_SIZE) {
        RUMMY_STATE_ASSERT("false");
        return;
    }
    p.m_bTookOrMelded = 1;
    RemoveCard(p.m_aHand, RUMMY_FULL_HAND_SIZE, card);
    RemoveCard(p.m_aKnownCards, RUMMY_FULL_HAND_SIZE, card);
    if (b.m_aMeldSlots[meld][0] < 0) ChooseMeldSlot(&b.m_aMeldSlots[meld][0], &b.m_aMeldSlots[meld][1]);
    CardCode* cards = b.m_aMelds[meld];
    // The meld's size is also the index of its first free place. It is read again after the sort,
    // when it includes the new card.
    cards[GetMeldSize(meld)] = card;
    SortMeld(cards);
    const int size = GetMeldSize(meld);
    // Nothing scores until the third card, which brings the whole meld's value; later cards bring
    // their own. A meld worth 30 with three cards scores 0, 0 and 30, and a fourth card worth 10
    // adds 10.
    const int points = size == 3 ? GetMeldValue(meld) : size > 3 ? GetMeldCardValue(meld, card) : 0;
    p.m_nTotal += points;
    p.m_nMeldPoints += points;
    RummyMove move;
    move.m_nKind = RUMMY_MOVE_LAY;
    move.m_nMeld = meld;
    move.m_nCard = card;
    move.m_nPoints = points;
    move.m_nHandPosition = position;
    // A card past the list's room is laid all the same; the turn's single take-backs stop.
    if (b.m_moves.IsFull())
        p.m_bMovesFull = 1;
    else
        b.m_moves.Add(move);
    b.m_moves.Log();
    if (b.m_moves.HasThreeAcesOnOneMeld() && !b.m_bThreeAcesSaid) {
        Hooks().PlaySound(rummy_state::kThreeAcesSound, rummy_state::kSoundPriority);
        // The aces stay in the move list, so without this flag each further card laid in the turn
        // would play the sound again. NextTurn clears it.
        b.m_bThreeAcesSaid = 1;
        b.m_nPendingEvent = RUMMY_EVENT_THREE_ACES;
        b.m_nEventPlayer = seat;
        Hooks().CueRoomScript(0);
    } else if (points > 10) {
        // Reached from 11 points up; a card that scores exactly 10 raises no event.
        b.m_nPendingEvent = RUMMY_EVENT_BIG_MOVE;
        b.m_nEventPlayer = seat;
        Hooks().CueRoomScript(0);
    }
}

// Lays a list of cards, ended by EMPTY_CARD or the meld's full size, as a new meld, and does
// nothing when no meld is free. `cards` must not be the hand array itself, since MeldCard takes
// cards out of it during the loop.
void RummyState::AddMeld(const CardCode* cards) {
    const int meld = FindFreeMeld();
    if (meld < 0) return;
    RummyStateBlock& b = m_block;
    ChooseMeldSlot(&b.m_aMeldSlots[meld][0], &b.m_aMeldSlots[meld][1]);
    for (int i = 0; i < RUMMY_MELD_SIZE && cards[i] != EMPTY_CARD; i++) MeldCard(meld, cards[i]);
}

// Uses just the meld and card of the move; MeldCard works out the points and the hand position
// anew.
void RummyState::PlayMove(const RummyMoveList& moves, int index) {
    if (index < 0 || index >= moves.m_nNumMoves) {
        RUMMY_STATE_ASSERT("0");
        return;
    }
    const RummyMove& move = moves.m_aMoves[index];
    MeldCard(move.m_nMeld, move.m_nCard);
}

// Takes the card off the table only; returning it to the hand and taking back its points is the
// work of UndoLastMeld.
void RummyState::RemoveFromMeld(int meld, CardCode card) {
    if (meld < 0 || meld >= RUMMY_MAX_MELDS) return;
    CardCode* cards = m_block.m_aMelds[meld];
    for (int i = 0; i < RUMMY_MELD_SIZE; i++)
        if (cards[i] == card) cards[i] = EMPTY_CARD;
    SortMeld(cards);
    // A meld left without cards gives up its slot, so the place is free again and the empty meld
    // passes IsUsable.
    if (cards[0] == EMPTY_CARD) m_block.m_aMeldSlots[meld][0] = m_block.m_aMeldSlots[meld][1] = -1;
}

void RummyState::ClearMelds() {
    for (int i = 0; i < RUMMY_MAX_MELDS; i++) {
        ClearCards(m_block.m_aMelds[i], RUMMY_MELD_SIZE);
        m_block.m_aMeldSlots[i][0] = m_block.m_aMeldSlots[i][1] = -1;
    }
}

// Ends the turn; EMPTY_CARD does so without a discard. Whether a picked starter is on a meld is
// not tested here, so the caller asks IsStarterMelded first.
void RummyState::Discard(int seat, CardCode card) {
    if (!CanAct(seat)) return;
    RummyPlayerRecord& p = Player(seat);
    if (card != EMPTY_CARD) {
        if (!HasCard(p.m_aHand, RUMMY_FULL_HAND_SIZE, card)) {
            RUMMY_STATE_ASSERT("false");
            return;
        }
        RemoveCard(p.m_aHand, RUMMY_FULL_HAND_SIZE, card);
        RemoveCard(p.m_aKnownCards, RUMMY_FULL_HAND_SIZE, card);
        AddCard(m_block.m_aDiscards, RUMMY_PILE_SIZE, card);
        AddCard(p.m_aDiscarded, RUMMY_FULL_HAND_SIZE, card);
    }
    // Has to run before NextTurn, which empties the move list and hands the turn to the other
    // seat.
    if (IsPlayerHuman(seat) && m_pGame) m_pGame->CheckRewardTriggers(RUMMY_REWARDS_TURN);
    SortHands();
    NextTurn();
}

void RummyState::Pass() {
    RummyStateBlock& b = m_block;
    DebugLogString("Player passes!\n");
    // Kept in a local because NextTurn below changes the current player.
    const int seat = b.m_nCurrentPlayer;
    b.m_nPendingEvent = RUMMY_EVENT_PASS;
    b.m_nEventPlayer = seat;
    Player(seat).m_bHasPassed = 1;
    // Only a human's pass moves the turn on here. The pass flag survives NextTurn, so the hand
    // counts as over in both cases.
    if (IsPlayerHuman(seat)) NextTurn();
    Hooks().CueRoomScript(Hooks().GetPaceSetting(2));
}

// Returns to the start of the turn, or to just after a stock draw, as that retakes the snapshot.
// Cards, points, melds and move list come back together, so nothing needs reversing one by one.
void RummyState::UndoTurn() {
    m_block = m_snapshot;
    // NextTurn takes the snapshot without setting the active player, so the copy may still name
    // the other seat.
    m_block.m_nActivePlayer = m_block.m_nCurrentPlayer;
}

void RummyState::UndoLastMeld() {
    RummyStateBlock& b = m_block;
    RummyPlayerRecord& p = Player(b.m_nCurrentPlayer);
    // With m_bMovesFull set, the last recorded move is not the last card laid, so going back by
    // one would take the wrong card.
    if (b.m_moves.IsEmpty() || p.m_bMovesFull) return;
    // A copy, because RemoveLast changes the list while the move is still needed.
    const RummyMove move = b.m_moves.m_aMoves[b.m_moves.m_nNumMoves - 1];
    if (move.m_nCard == EMPTY_CARD) {
        RUMMY_STATE_ASSERT("false");
        return;
    }
    b.m_moves.RemoveLast();
    RemoveFromMeld(move.m_nMeld, move.m_nCard);
    // The position dates from just before the card was laid, so it fits only when moves are taken
    // back last first.
    InsertCardAt(p.m_aHand, RUMMY_FULL_HAND_SIZE, move.m_nCard, move.m_nHandPosition);
    AddCard(p.m_aKnownCards, RUMMY_FULL_HAND_SIZE, move.m_nCard);
    p.m_nTotal -= move.m_nPoints;
    p.m_nMeldPoints -= move.m_nPoints;
    if (b.m_nCurrentPlayer == 1) SortCardsByRank(p.m_aHand, RUMMY_FULL_HAND_SIZE);
    Hooks().RefreshDisplay();
}

// Counts from column 0 to the first free column; a meld beyond a gap would not be included.
int RummyState::CountRowCards(int row) const {
    int n = 0;
    for (int column = 0; column < RUMMY_MELD_COLUMNS; column++) {
        const int meld = FindMeldAtSlot(row, column);
        if (meld < 0) break;
        n += GetMeldSize(meld);
    }
    return n;
}

int RummyState::FindMeldAtSlot(int row, int column) const {
    for (int i = 0; i < RUMMY_MAX_MELDS; i++)
        if (m_block.m_aMeldSlots[i][0] == row && m_block.m_aMeldSlots[i][1] == column) return i;
    return -1;
}

// Takes the row with fewer cards, not fewer melds: with 7 cards in row 0 and 3 in row 1 it is row
// 1, and a tie goes to row 0. A full row gives column RUMMY_MELD_COLUMNS.
int RummyState::ChooseMeldSlot(int* row, int* column) const {
    const int chosen = CountRowCards(1) < CountRowCards(0) ? 1 : 0;
    int free = 0;
    while (free < RUMMY_MELD_COLUMNS && FindMeldAtSlot(chosen, free) >= 0) free++;
    *row = chosen;
    *column = free;
    return chosen;
}

void RummyState::CopyMelds(RummyMeldSet& out) const {
    for (int i = 0; i < RUMMY_MAX_MELDS; i++) out.SetMeld(i, m_block.m_aMelds[i]);
}

// Works at each comma: the letter just before it is the suit and the text from `last` gives the
// rank. In "10H," atoi reads 10 and stops at the H. A suit letter not in the list leaves suit 0.
void RummyState::ParseCardText(CardCode* out, int capacity, const char* text) {
    int n = 0;
    const char* at = text;
    int rank = 0;
    const char* last = text;
    while (*at) {
        if (*at == ',') {
            const char suitLetter = at > text ? at[-1] : 0;
            const char* const suits = "CDHS";
            int suit = 0;
            for (int s = 0; s < 4; s++)
                if (suits[s] == suitLetter) suit = s + 1;
            if (last[0] == 'J')
                rank = JACK;
            else if (last[0] == 'Q')
                rank = QUEEN;
            else if (last[0] == 'K')
                rank = KING;
            else if (last[0] == 'A')
                rank = ACEHIGH;
            else
                rank = std::atoi(last);
            // One place is held back for the closing EMPTY_CARD, so cards past capacity - 1 are
            // dropped.
            if (n < capacity - 1) out[n++] = MakeCard(rank, suit);
            last = at + 1;
        }
        at++;
    }
    // A card is stored when its comma is met, so a last card without one would be lost.
    if (at > text && at[-1] != ',') RUMMY_STATE_ASSERT("cards[cardsLength-1] == ','");
    for (int i = n; i < capacity; i++) out[i] = EMPTY_CARD;
}

void RummyState::LogCards(const CardCode* cards, int capacity) {
    if (!DebugLogIsOn()) return;
    CardLogLine line;
    for (int i = 0; i < capacity && cards[i] != EMPTY_CARD; i++) line.Add(" ").AddCard(cards[i]).Add(" ");
    line.Add("\n").Write();
}

#undef RUMMY_STATE_ASSERT
