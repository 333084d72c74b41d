/*
 * Holds the position of a Crazy Eights game and applies its rules: piles, hands, turn, suit in
 * force, penalties and scores. NewGame runs into NewHand, the caller then deals the hands, and
 * FinishDeal turns the rest of the deck into the draw pile and the up-card. From there a turn is
 * made of DrawCard, PlayCard, SetChosenSuit and the two pass methods, which work on the live block
 * and leave an event and a status message for the display. AdvanceTurn moves the turn on, and
 * SetPenalty guards what the next seat owes. Saved games are written from a separate snapshot
 * block, and the options are read from the host's data.
 */
#include "Card/crazyeights/crazyeightsstate.h"

#include <cstring>

#include "Card/cardblock.h"
#include "Card/crazyeights/crazyeightsswitches.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"
#include "shell/card/logicaldeck.h"

#define CRAZY_ASSERT(text) Assert(text, "crazystate", __LINE__)

namespace {

// The deck of the game: 52 cards, ace low.
constexpr int kStateDeckTypeAceLow = 5;
constexpr int kDrawFive = 100;  // a draw-five penalty is 100 + cards still to draw

bool IsPackCard(CardCode card) {
    return GetSuit(card) >= CLUBS && GetSuit(card) <= SPADES && GetRank(card) >= 1 && GetRank(card) <= KING;
}

// Gives each card of the pack its own slot: the ace of clubs is (0 * 13) + 1 - 1 = 0 and the king
// of clubs 12. The card must have passed IsPackCard, or the index can fall outside the table.
int PackIndex(CardCode card) {
    return (GetSuit(card) - CLUBS) * 13 + GetRank(card) - 1;
}

// One template serves both reading and writing, so the two cannot drift apart. The order of the
// fields and the Pad calls are the saved layout: moving one shifts everything after it and makes
// existing saves unreadable.
template <class IO, class Seat>
void TransferSeat(IO& io, Seat& s) {
    for (auto& card : s.m_aHand) io.Field(card);
    io.Field(s.m_nScore);
    io.Field(s.m_nPreviousScore);
    io.Field(s.m_nPlayedInARow);
    io.Field(s.m_bHasDrawn);
    io.Pad(3);
    io.Field(s.m_nLargestHand);
    for (auto& flag : s.m_abNamedSuit) io.Field(flag);
    for (auto& flag : s.m_abCouldNotFollow) io.Field(flag);
    io.Pad(2);
    for (auto& value : s.m_anReserved) io.Field(value);
}

}  // namespace

// The same rule as for a seat holds here: field order and padding are the format of the saved
// game. A new field needs room in the layout, as the block has the fixed size
// CRAZY_STATE_BLOCK_SIZE.
template <class IO, class Block>
void CrazyStateBlock::Transfer(IO& io, Block& b) {
    io.Field(b.m_nGamesStarted);
    io.Field(b.m_nHandNumber);
    io.Field(b.m_nDealer);
    io.Field(b.m_nCurrentSeat);
    io.Field(b.m_nChosenSuit);
    io.Field(b.m_nPenalty);
    io.Field(b.m_nDirection);
    io.Field(b.m_nPasses);
    io.Field(b.m_bHumanActed);
    io.Field(b.m_nReserved33);
    io.Field(b.m_nDrawnCard);
    for (auto& card : b.m_aDrawPile) io.Field(card);
    io.Field(b.m_nDrawTop);
    for (auto& card : b.m_aDiscardPile) io.Field(card);
    io.Field(b.m_nDiscardTop);
    io.Field(b.m_bStatisticsRecorded);
    io.Field(b.m_nReserved253);
    io.Field(b.m_bThinkingPauseTaken);
    io.Field(b.m_bResultsShown);
    io.Field(b.m_nActiveSeat);
    io.Field(b.m_nLastEvent);
    io.Field(b.m_nEventSeat);
    io.Field(b.m_nDrawnThisTurn);
    io.Field(b.m_nTwosInARow);
    io.Field(b.m_nStatusMessage);
    io.Field(b.m_bAnnounce);
    io.Field(b.m_bHotSeatPromptNeeded);
    io.Field(b.m_bHotSeatPromptShown);
    io.Pad(1);
    for (auto& seat : b.m_aSeats) TransferSeat(io, seat);
}

// The base template is instantiated here because the body of Transfer is visible only in this
// source file.
template struct CardStateBlock<CrazyStateBlock, CRAZY_STATE_BLOCK_SIZE>;

namespace {

// Negative values are a draw-two chain that can still be answered with another draw-two card, two
// cards for each one played. Once the seat starts drawing, the rest is counted as a positive
// number: -8 becomes 7, the highest plain count. A draw-five runs from 105 down to 101.
bool IsStoredPenalty(int32_t p) {
    return p == -2 || p == -4 || p == -6 || p == -8 || InRange(p, 0, 7) ||
           InRange(p, kDrawFive + 1, kDrawFive + 5);
}

// Marks the card in `seen`; false for a card that is not of the pack or was seen before.
bool TakeCard(CardCode card, bool seen[CRAZY_PILE_SIZE]) {
    if (!IsPackCard(card) || seen[PackIndex(card)]) return false;
    seen[PackIndex(card)] = true;
    return true;
}

// The top is an index, so -1 stands for an empty pile and passes with no card looked at. The range
// test comes first because the loop trusts the top as its bound.
bool IsUsablePile(const CardCode* pile, int32_t top, bool seen[CRAZY_PILE_SIZE]) {
    if (!InRange(top, -1, CRAZY_PILE_SIZE - 1)) return false;
    for (int i = 0; i <= top; i++)
        if (!TakeCard(pile[i], seen)) return false;
    return true;
}

bool IsUsableBlock(const CrazyStateBlock& b) {
    const int seatHigh = CRAZY_NUM_PLAYERS - 1;
    // The dealer and the current seat are used as array indexes, so they must be real seats. The
    // active seat and the event seat may also be -1, which stands for no seat.
    if (!InRange(b.m_nDealer, 0, seatHigh) || !InRange(b.m_nCurrentSeat, 0, seatHigh)) return false;
    if (!InRange(b.m_nActiveSeat, -1, seatHigh) || !InRange(b.m_nEventSeat, -1, seatHigh)) return false;
    if (!InRange(b.m_nChosenSuit, -1, SPADES) || !IsStoredPenalty(b.m_nPenalty)) return false;
    if (!InRange(b.m_nDirection, CRAZY_FORWARD, CRAZY_REVERSED)) return false;
    if (!InRange(b.m_nPasses, 0, CRAZY_PASSES_TO_BLOCK)) return false;
    if (!InRange(b.m_nLastEvent, CRAZY_EVENT_NONE, CRAZY_EVENT_HANDWON)) return false;
    if (!InRange(b.m_nStatusMessage, CRAZY_STATUS_NONE, CRAZY_STATUS_TIE)) return false;
    if (!IsSavedCount(b.m_nGamesStarted) || !IsSavedCount(b.m_nHandNumber) ||
        !IsSavedCount(b.m_nDrawnThisTurn) || !IsSavedCount(b.m_nTwosInARow))
        return false;
    if (b.m_nDrawnCard != EMPTY_CARD && !IsPackCard(b.m_nDrawnCard)) return false;
    // One table is shared by both piles and all hands, so a card that turns up in two places is
    // refused wherever the second copy lies.
    bool seen[CRAZY_PILE_SIZE] = {};
    if (!IsUsablePile(b.m_aDrawPile, b.m_nDrawTop, seen)) return false;
    if (!IsUsablePile(b.m_aDiscardPile, b.m_nDiscardTop, seen)) return false;
    for (const CrazySeatRecord& s : b.m_aSeats) {
        if (!IsSavedCount(s.m_nScore) || !IsSavedCount(s.m_nPreviousScore) ||
            !IsSavedCount(s.m_nPlayedInARow))
            return false;
        // A hand is packed: its cards, then empty slots only.
        bool ended = false;
        // A gap inside a hand has to be refused because other methods stop at the first empty
        // slot: a card behind it would not be scored, and an empty first slot would read as a hand
        // played out.
        for (CardCode card : s.m_aHand) {
            if (card == EMPTY_CARD) {
                ended = true;
            } else if (ended || !TakeCard(card, seen)) {
                return false;
            }
        }
    }
    return true;
}

// Cards the rules can play on from: before the deal (both piles empty) the hands are empty too,
// as the deal gives out a whole pack; after it every card of the pack is in a hand or a pile
// and an up-card lies on the discards.
bool IsPlayableBlock(const CrazyStateBlock& b) {
    int inHands = 0;
    for (const CrazySeatRecord& s : b.m_aSeats)
        for (CardCode card : s.m_aHand)
            if (card != EMPTY_CARD) inHands++;
    if (b.m_nDrawTop < 0 && b.m_nDiscardTop < 0) return inHands == 0;
    // The tops are indexes, so each pile needs one added to give its count. After a deal to two
    // seats, 14 cards in hands, a draw top of 36 and a discard top of 0 make 14 + 37 + 1 = 52.
    return b.m_nDiscardTop >= 0 && inHands + b.m_nDrawTop + 1 + b.m_nDiscardTop + 1 == CRAZY_PILE_SIZE;
}

}  // namespace

// Picks a seat by trying random ones until a computer player turns up. The limit of 1000 tries
// makes the loop end when there is none, and the caller then gets -1.
int CrazyStateHost::GetRandomAIPlayer() {
    for (int i = 0; i < 1000; i++) {
        const int seat = RandomInt(CRAZY_NUM_PLAYERS);
        if (IsPlayerAI(seat)) return seat;
    }
    return -1;
}

// The ranges are checked first, then the card counts, so the second test can rely on pile tops
// within bounds and on hands without gaps.
bool CrazyStateBlock::IsUsable(const CrazyStateBlock& b) {
    return IsUsableBlock(b) && IsPlayableBlock(b);
}

CrazyState::CrazyState(CrazyStateHost* host) : m_pHost(host) {}

CrazyStateHost& CrazyState::Host() const {
    return HostOrDefault(m_pHost);
}

// What is written is the snapshot, not the live block, so moves made since the snapshot was taken
// are not in the saved game.
bool CrazyState::WriteSavedGame(uint8_t* data, size_t size) const {
    return m_snapshot.Write(data, size);
}

bool CrazyState::ReadSavedGame(const uint8_t* data, size_t size) {
    // The data goes into a local block first, so input that Read refuses leaves the running game
    // untouched.
    CrazyStateBlock block;
    if (!block.Read(data, size)) return false;
    m_live = block;
    m_snapshot = block;
    // The reshuffle count is not among the stored fields, so it starts again from 0 after loading.
    m_nReshuffles = 0;
    return true;
}

bool CrazyState::IsMauMauRules() {
    return GetCrazySwitches().mauMauRules;
}

// Maps a special effect to the rank or suit that triggers it under the rules in force. Callers
// compare cards with the result, so one path in PlayCard serves both rule sets: the draw-two
// branch answers to a two normally and to a seven in Mau-Mau.
int CrazyState::GetSpecialValue(int kind) {
    if (IsMauMauRules()) {
        switch (kind) {
            case CRAZY_RANK_WILD:
                return JACK;
            case CRAZY_RANK_DRAWTWO:
                return SEVEN;
            case CRAZY_RANK_SKIP:
                return EIGHT;
            case CRAZY_RANK_DRAWFIVE:
            case CRAZY_SUIT_DRAWFIVE:
            case CRAZY_RANK_REVERSE:
                // No card matches: no draw-five queen, no reverse king.
                return -1;
            default:
                CRAZY_ASSERT("false");
                return 0;
        }
    }
    switch (kind) {
        case CRAZY_RANK_WILD:
            return EIGHT;
        case CRAZY_RANK_DRAWTWO:
            return TWO;
        case CRAZY_RANK_SKIP:
            return JACK;
        case CRAZY_RANK_DRAWFIVE:
            return QUEEN;
        case CRAZY_SUIT_DRAWFIVE:
            return SPADES;
        case CRAZY_RANK_REVERSE:
            return KING;
        default:
            CRAZY_ASSERT("false");
            return 0;
    }
}

// A reason without a text of its own, CRAZY_LEGAL included, gives null, so the caller has to test
// the result.
const char* CrazyState::GetIllegalReasonKey(int reason) {
    switch (reason) {
        case CRAZY_ILLEGAL_MUSTDRAWPENALTY:
            return "SID_CRAZY_MUSTDRAWPENALTY";
        case CRAZY_ILLEGAL_MUSTPLAY2:
            return "SID_CRAZY_MUSTPLAY2";
        case CRAZY_ILLEGAL_MUSTMATCH:
            return "SID_CRAZY_MUSTMATCH";
        case CRAZY_ILLEGAL_CHOOSESUIT:
            return "SID_CRAZY_CHOOSESUIT_MESSAGE";
        default:
            return nullptr;
    }
}

// The table is indexed by the status value, so its order must follow the CRAZY_STATUS constants.
// DrawCard also computes indexes into it: CRAZY_STATUS_DRAWMORE + 3 has to land on
// SID_CRAZY_DRAW3MORE.
const char* CrazyState::GetStatusMessageKey(int index) {
    // clang-format off
    static const char* const keys[] = {
        "",
        "SID_CRAZY_CHOOSESUIT_MESSAGE", "SID_CRAZY_DIRECTIONREVERSED", "SID_CRAZY_PLAYERSKIPPED",
        "SID_CRAZY_DRAW2", "SID_CRAZY_DRAW4", "SID_CRAZY_DRAW6", "SID_CRAZY_DRAW8", "SID_CRAZY_DRAW5",
        "SID_CRAZY_DRAW1MORE", "SID_CRAZY_DRAW2MORE", "SID_CRAZY_DRAW3MORE", "SID_CRAZY_DRAW4MORE",
        "SID_CRAZY_DRAW5MORE", "SID_CRAZY_DRAW6MORE", "SID_CRAZY_DRAW7MORE",
        "SID_CRAZY_WINS_FORMAT", "SID_CRAZY_TIE",
    };
    // clang-format on
    if (index < 0 || index > CRAZY_STATUS_TIE) return nullptr;
    return keys[index];
}

// ---- Set-up and phases ----

void CrazyState::Init() {
    m_live = CrazyStateBlock();
    m_live.m_nGamesStarted = 0;
    m_live.m_nDealer = 3;
    m_snapshot = m_live;
    m_nReshuffles = 0;
}

// Clears the scores and the marks of the previous game but lets the count of games started run on;
// Init is what sets that back to 0.
void CrazyState::NewGame() {
    m_live.m_nGamesStarted++;
    m_live.m_nHandNumber = 1;
    m_live.m_bHumanActed = 0;
    Host().ClearRestartFlag();
    for (CrazySeatRecord& s : m_live.m_aSeats) {
        s.m_nScore = 0;
        s.m_nPreviousScore = 0;
    }
    m_live.m_bStatisticsRecorded = 0;
    m_live.m_nReserved253 = 0;
    m_live.m_bThinkingPauseTaken = 0;
    m_live.m_bResultsShown = 0;
    // The number drawn need not be an occupied seat, as NewHand moves the dealer on to the next
    // one that is. With seats 0 and 2 taken, a 1 makes seat 2 the dealer and a 0 does the same.
    m_live.m_nDealer = RandomInt(CountOccupiedSeats());
    NewHand();
}

// Empties the table for a deal without touching the scores. The hands stay empty until the caller
// fills them, and FinishDeal must follow to lay out the piles.
void CrazyState::NewHand() {
    m_live.m_nDrawTop = -1;
    m_live.m_nDiscardTop = -1;
    m_live.m_nDirection = CRAZY_FORWARD;
    m_live.m_nChosenSuit = -1;
    m_live.m_nPasses = 0;
    m_nReshuffles = 0;
    SetPenalty(0);
    // The deal passes on by one occupied seat and the seat after the dealer begins. Both steps go
    // forward, whatever direction the last hand ended in.
    m_live.m_nDealer = GetNextSeat(m_live.m_nDealer, false);
    m_live.m_nCurrentSeat = GetNextSeat(m_live.m_nDealer, false);
    m_live.m_nActiveSeat = -1;
    m_live.m_nLastEvent = CRAZY_EVENT_NONE;
    m_live.m_nEventSeat = -1;
    m_live.m_nDrawnThisTurn = 0;
    m_live.m_nTwosInARow = 0;
    m_live.m_nStatusMessage = CRAZY_STATUS_NONE;
    m_live.m_bAnnounce = 0;
    m_live.m_bHotSeatPromptNeeded = 0;
    m_live.m_bHotSeatPromptShown = 0;
    m_live.m_nDrawnCard = EMPTY_CARD;
    ClearCards(m_live.m_aDrawPile, CRAZY_PILE_SIZE);
    ClearCards(m_live.m_aDiscardPile, CRAZY_PILE_SIZE);
    for (CrazySeatRecord& s : m_live.m_aSeats) {
        // The whole array is cleared because a hand has no stored length; its first empty slot
        // marks the end.
        ClearCards(s.m_aHand, CRAZY_PILE_SIZE);
        for (int suit = CLUBS; suit <= SPADES; suit++) {
            s.m_abNamedSuit[suit] = 0;
            s.m_abCouldNotFollow[suit] = 0;
            s.m_anReserved[suit] = 5;
        }
        s.m_nPlayedInARow = 0;
        s.m_bHasDrawn = 0;
        s.m_nLargestHand = 5;
    }
}

int CrazyState::GetDealHandSize() const {
    return CountOccupiedSeats() == 2 ? 7 : 5;
}

// Expects the hands to be dealt already: all that is left in the deck becomes the draw pile, and
// the last card pushed is turned up. Only a wild up-card has an effect here; a draw-two or a queen
// of spades turned up this way sets no penalty.
void CrazyState::FinishDeal(LogicalDeck& deck) {
    while (!deck.IsEmpty()) PushDrawPile(deck.DealCard());
    if (GetDrawPileCount() > 0) {
        const CardCode upcard = PopDrawPile();
        PushDiscard(upcard);
        // A wild first up-card names its own suit.
        if (GetRank(upcard) == GetSpecialValue(CRAZY_RANK_WILD)) m_live.m_nChosenSuit = GetSuit(upcard);
    }
    SetHotSeatPrompt();
    SortHands();
}

// ---- Seats ----

bool CrazyState::IsSeatEmpty(int seat) const {
    return !IsValidSeat(seat) || Host().IsPlayerEmpty(seat);
}

int CrazyState::CountOccupiedSeats() const {
    int n = 0;
    for (int seat = 0; seat < CRAZY_NUM_PLAYERS; seat++)
        if (!IsSeatEmpty(seat)) n++;
    return n;
}

int CrazyState::CountHumanSeats() const {
    int n = 0;
    for (int seat = 0; seat < CRAZY_NUM_PLAYERS; seat++)
        if (!IsSeatEmpty(seat) && Host().IsPlayerHuman(seat)) n++;
    return n;
}

bool CrazyState::IsCurrentSeatHuman() const {
    return Host().IsPlayerHuman(m_live.m_nCurrentSeat);
}

void CrazyState::SetCurrentPlayer(int seat) {
    StoreSeat(m_live.m_nCurrentSeat, seat, CRAZY_NUM_PLAYERS,
              "newPlayer >= 0 && newPlayer < CRAZY_NUM_PLAYERS");
}

// Finds the next occupied seat, going backwards by adding 3 modulo 4, so seat 0 reversed leads to
// 3. The double modulo brings a negative seat into range first. The starting seat is tried last,
// so a lone player follows himself.
int CrazyState::GetNextSeat(int seat, bool reversed) const {
    const int step = reversed ? CRAZY_NUM_PLAYERS - 1 : 1;
    int next = (seat % CRAZY_NUM_PLAYERS + CRAZY_NUM_PLAYERS) % CRAZY_NUM_PLAYERS;
    for (int i = 0; i < CRAZY_NUM_PLAYERS; i++) {
        next = (next + step) % CRAZY_NUM_PLAYERS;
        if (!IsSeatEmpty(next)) return next;
    }
    // Reached only when every seat is empty; the value returned then is simply the seat the search
    // started from.
    CRAZY_ASSERT("false");
    return next;
}

int CrazyState::GetNextSeatInDirection(int seat) const {
    return GetNextSeat(seat, m_live.m_nDirection == CRAZY_REVERSED);
}

const CardCode* CrazyState::GetHand(int seat) const {
    if (!IsValidSeat(seat)) {
        CRAZY_ASSERT("seat >= 0 && seat < CRAZY_NUM_PLAYERS");
        return nullptr;
    }
    return m_live.m_aSeats[seat].m_aHand;
}

// Shares the range check of the const version. Casting the const away is allowed because this
// overload is called on an object that is not const.
CardCode* CrazyState::GetHand(int seat) {
    return const_cast<CardCode*>(static_cast<const CrazyState*>(this)->GetHand(seat));
}

int CrazyState::CountCardsInHand(int seat) const {
    if (!IsValidSeat(seat)) return 0;
    return CountPackedCards(m_live.m_aSeats[seat].m_aHand, CRAZY_PILE_SIZE);
}

// ---- Queries ----

bool CrazyState::IsGameOver() const {
    // True while nothing is at stake: no occupied seat has a score and the discards hold at most
    // the up-card. A single non-zero score is enough to make it false.
    for (int seat = 0; seat < CRAZY_NUM_PLAYERS; seat++)
        if (!IsSeatEmpty(seat) && m_live.m_aSeats[seat].m_nScore != 0) return false;
    return GetDiscardCount() <= 1;
}

bool CrazyState::IsHandOver() const {
    // Before the deal every hand is empty, which would look like a win, so a table without an
    // up-card is ruled out first.
    if (GetDiscardCount() == 0) return false;
    if (m_live.m_nPasses >= CRAZY_PASSES_TO_BLOCK) return true;
    // Hands are packed: an empty hand has no first card.
    for (int seat = 0; seat < CRAZY_NUM_PLAYERS; seat++)
        if (m_live.m_aSeats[seat].m_aHand[0] == EMPTY_CARD && !IsSeatEmpty(seat)) return true;
    return false;
}

// Ask only when IsHandOver is true. A blocked hand has no winner and gives -1; with cards still in
// all hands and no block, the search falls through to the assertion.
int CrazyState::GetHandWinner() const {
    if (m_live.m_nPasses >= CRAZY_PASSES_TO_BLOCK) return -1;
    // Only an occupied seat can go out; an empty seat holds no cards either.
    for (int seat = 0; seat < CRAZY_NUM_PLAYERS; seat++)
        if (!IsSeatEmpty(seat) && CountCardsInHand(seat) == 0) return seat;
    CRAZY_ASSERT("false");
    return 0;
}

int CrazyState::GetGameWinner() const {
    const int target = GetScoreTarget();
    for (int seat = 0; seat < CRAZY_NUM_PLAYERS; seat++) {
        if (IsSeatEmpty(seat)) continue;
        const int score = m_live.m_aSeats[seat].m_nScore;
        // The test for a positive score matters when the target is 0: without it the first
        // occupied seat would win at once with no points. With that target, any seat that has
        // scored wins, so one won hand can decide the game.
        if (score > 0 && score >= target) return seat;
    }
    return -1;
}

bool CrazyState::IsGameWinnerHuman() const {
    const int winner = GetGameWinner();
    return winner != -1 && Host().IsPlayerHuman(winner);
}

// What a card left in hand is worth. Normally an eight counts 50, jack to king 10 and the others
// their rank, so an ace is 1 and a seven 7. In Mau-Mau a jack counts 50, a seven or eight 25 and
// everything else 1.
int CrazyState::GetCardPoints(CardCode card) const {
    if (!IsRealCard(card)) return 0;
    const int rank = GetRank(card);
    if (IsMauMauRules()) {
        if (rank == SEVEN || rank == EIGHT) return 25;
        return rank == JACK ? 50 : 1;
    }
    if (rank == GetSpecialValue(CRAZY_RANK_WILD)) return 50;
    if (rank >= JACK && rank <= KING) return 10;
    return rank;
}

int CrazyState::GetHandPoints(int seat) const {
    if (IsSeatEmpty(seat)) return 0;
    int points = 0;
    for (CardCode card : m_live.m_aSeats[seat].m_aHand) {
        if (card == EMPTY_CARD) break;
        points += GetCardPoints(card);
    }
    return points;
}

int CrazyState::GetScore(int seat) const {
    return IsValidSeat(seat) ? m_live.m_aSeats[seat].m_nScore : 0;
}

CardCode CrazyState::GetUpcard() const {
    return GetDiscard(0);
}

// Depth 0 is the top card and larger depths go down the pile. With no discards the top is -1, so
// even depth 0 gives EMPTY_CARD, and GetUpcard does the same.
CardCode CrazyState::GetDiscard(int depth) const {
    if (depth < 0 || depth > m_live.m_nDiscardTop) return EMPTY_CARD;
    return m_live.m_aDiscardPile[m_live.m_nDiscardTop - depth];
}

bool CrazyState::IsInDiscardPile(CardCode card) const {
    for (int i = 0; i <= m_live.m_nDiscardTop; i++)
        if (m_live.m_aDiscardPile[i] == card) return true;
    return false;
}

CardCode CrazyState::PeekDrawPile() const {
    if (m_live.m_nDrawTop < 0) {
        CRAZY_ASSERT("false");
        return EMPTY_CARD;
    }
    return m_live.m_aDrawPile[m_live.m_nDrawTop];
}

// Counts what could still be drawn, including cards that a reshuffle would bring back. With an
// empty draw pile, 6 discards and a reshuffle left, the answer is 5.
int CrazyState::GetDrawableCount() const {
    int n = GetDrawPileCount();
    // The up-card never goes back into the draw pile.
    if (CanReshuffle() && GetDiscardCount() > 1) n += GetDiscardCount() - 1;
    return n;
}

// A chosen suit of -1 means that the up-card's own suit counts. While a wild card waits for its
// suit, ANY_SUIT is returned as it is.
int CrazyState::GetSuitInForce() const {
    return m_live.m_nChosenSuit == -1 ? GetSuit(GetUpcard()) : m_live.m_nChosenSuit;
}

namespace {

// The legality check with the rules it reads looked up once, for a whole hand.
class CrazyLegalTest {
public:
    // The values are copied from the state when the test is built, so it goes stale after any
    // move; build a new one instead of keeping it.
    explicit CrazyLegalTest(const CrazyState& state)
        : m_nChosenSuit(state.GetChosenSuit()),
          m_nPenalty(state.GetPenalty()),
          m_nDrawTwo(CrazyState::GetSpecialValue(CRAZY_RANK_DRAWTWO)),
          m_nWild(CrazyState::GetSpecialValue(CRAZY_RANK_WILD)),
          m_nUpRank(GetRank(state.GetUpcard())),
          m_nSuit(state.GetSuitInForce()) {}

    // Why the card is refused now; CRAZY_LEGAL when it may be played.
    int Refusal(CardCode card) const {
        // A seat that owes a suit names it before anything else.
        if (m_nChosenSuit == ANY_SUIT) return CRAZY_ILLEGAL_CHOOSESUIT;
        // Cards already being drawn cannot be answered, so a positive penalty refuses every card
        // and leaves drawing as the only move.
        if (m_nPenalty > 0) return CRAZY_ILLEGAL_MUSTDRAWPENALTY;
        // An open draw-two chain lets only another card of that rank through. Such a card then
        // passes the match below by rank, since the up-card is one too.
        if (m_nPenalty < 0 && GetRank(card) != m_nDrawTwo) return CRAZY_ILLEGAL_MUSTPLAY2;
        if (!IsPackCard(card)) return CRAZY_ILLEGAL_MUSTMATCH;
        if (GetRank(card) == m_nWild || GetRank(card) == m_nUpRank || GetSuit(card) == m_nSuit)
            return CRAZY_LEGAL;
        return CRAZY_ILLEGAL_MUSTMATCH;
    }

private:
    int m_nChosenSuit;
    int m_nPenalty;
    int m_nDrawTwo;
    int m_nWild;
    int m_nUpRank;
    int m_nSuit;
};

}  // namespace

bool CrazyState::IsLegalPlay(CardCode card, int* reason) const {
    const int why = CrazyLegalTest(*this).Refusal(card);
    if (reason) *reason = why;
    return why == CRAZY_LEGAL;
}

bool CrazyState::HasNoLegalPlay() const {
    // While a suit is owed Refusal turns down every card, yet the seat is not stuck: it still has
    // to name the suit. Without this line it would be taken for a seat that must draw or pass.
    if (m_live.m_nChosenSuit == ANY_SUIT) return false;
    const CrazyLegalTest test(*this);
    for (CardCode card : Current().m_aHand) {
        if (card == EMPTY_CARD) break;
        if (test.Refusal(card) == CRAZY_LEGAL) return false;
    }
    return true;
}

// Passing is forced only when both ways out are closed: nothing to draw, not even after a
// reshuffle, and no card to play.
bool CrazyState::MustCurrentPlayerPass() const {
    return GetDrawableCount() == 0 && HasNoLegalPlay();
}

// Under the normal rules a seat may draw even with a playable card in hand; Mau-Mau lets it draw
// only when it has none.
bool CrazyState::MayDraw() const {
    return !IsMauMauRules() || HasNoLegalPlay();
}

// With two occupied seats, seat 1 takes position 2, the place that seat 2 has otherwise. Invalid
// seats give -1.
int CrazyState::GetSeatPosition(int seat) const {
    switch (seat) {
        case 0:
            return 0;
        case 1:
            return CountOccupiedSeats() == 2 ? 2 : 1;
        case 2:
            return 2;
        case 3:
            return 3;
        default:
            return -1;
    }
}

// ---- Changes ----

void CrazyState::SetEvent(int event, int seat) {
    m_live.m_nLastEvent = event;
    m_live.m_nEventSeat = seat;
}

void CrazyState::SetHotSeatPrompt() {
    // The prompt is wanted only when a human is to move and shares the game with another human.
    // Clearing the shown flag makes it due again at each new turn.
    m_live.m_bHotSeatPromptNeeded = IsCurrentSeatHuman() && CountHumanSeats() > 1;
    m_live.m_bHotSeatPromptShown = 0;
}

// Moves one card from the draw pile to the current hand; a penalty of several cards takes one call
// for each. It does not refill the pile, so when that is empty the caller has to run
// ReshuffleDiscards first.
CardCode CrazyState::DrawCard() {
    m_live.m_nDrawnCard = EMPTY_CARD;
    m_live.m_nStatusMessage = CRAZY_STATUS_NONE;
    const int seat = m_live.m_nCurrentSeat;
    if (IsCurrentSeatHuman()) m_live.m_bHumanActed = 1;
    CrazySeatRecord& s = Current();
    // A full hand is checked before the pop, so no card leaves the pack.
    if (GetDrawPileCount() == 0 || CountCardsInHand(seat) >= CRAZY_PILE_SIZE) {
        CRAZY_ASSERT("false");
        return EMPTY_CARD;
    }
    const int penalty = m_live.m_nPenalty;
    const CardCode card = PopDrawPile();
    AddCard(s.m_aHand, CRAZY_PILE_SIZE, card);
    if (penalty == 0) {
        const int upSuit = GetSuit(GetUpcard());
        // Just one flag ends up set: the suit of the present up-card. What an earlier draw
        // recorded for the other suits is wiped.
        for (int suit = CLUBS; suit <= SPADES; suit++) s.m_abCouldNotFollow[suit] = suit == upSuit;
        // Asked after the new card has joined the hand, so drawing a playable card means that the
        // seat is not stuck.
        const bool stuck = HasNoLegalPlay();
        if (stuck) {
            m_live.m_nDrawnThisTurn++;
            // The first two useless draws of a turn report one event and the third and later ones
            // the other; AdvanceTurn sets the count back to 0.
            SetEvent(m_live.m_nDrawnThisTurn <= 2 ? CRAZY_EVENT_DREWSTUCK : CRAZY_EVENT_DREWSTUCKLONG, seat);
        }
        // Mau-Mau allows one draw: a useless card ends the turn, a playable one waits for the
        // seat to play it or pass.
        if (IsMauMauRules()) {
            if (stuck)
                AdvanceTurn();
            else
                m_live.m_nDrawnCard = card;
        }
    }
    m_live.m_bAnnounce = 0;
    // Taking the first card accepts the chain: -4 becomes 3, and from then on no draw-two can be
    // played. When the count reaches 0 the turn stays with the seat, which may then play a card.
    if (penalty < 0) {
        // The first card of a draw-two obligation; the rest follow one per step.
        SetPenalty(-penalty - 1);
    } else if (penalty > 0) {
        const int left = penalty - 1;
        // A draw-five starts at 105, so the fifth card brings it to 100 and ends the turn. It also
        // ends early when no card can be drawn any more, as the seat could not pay the rest.
        if (left == kDrawFive || (left > kDrawFive && GetDrawableCount() == 0)) {
            // The draw-five victim loses the turn.
            AdvanceTurn();
            SetPenalty(0);
        } else {
            SetPenalty(left);
        }
    }
    // Takes the offset off so that both kinds of penalty share the messages: 104 and 4 each
    // announce four more cards. Zero and negative values set no message.
    int more = m_live.m_nPenalty;
    if (more >= kDrawFive) more -= kDrawFive;
    if (more > 0 && more < 8) m_live.m_nStatusMessage = CRAZY_STATUS_DRAWMORE + more;
    return card;
}

// Checks the card, moves it to the discards, then settles in this order: end of the hand, wild
// card, turn change, special effects. A refused card returns early with hands, piles and turn
// unchanged.
void CrazyState::PlayCard(CardCode card) {
    m_live.m_nDrawnCard = EMPTY_CARD;
    m_live.m_nStatusMessage = CRAZY_STATUS_NONE;
    CrazySeatRecord& s = Current();
    if (!IsRealCard(card) || FindCard(s.m_aHand, CRAZY_PILE_SIZE, card) < 0) {
        CRAZY_ASSERT("false");
        return;
    }
    // The commit asks the same legality check as the clicks and the computer player.
    if (!IsLegalPlay(card)) {
        CRAZY_ASSERT("IsLegalPlay(card)");
        return;
    }
    if (IsCurrentSeatHuman()) m_live.m_bHumanActed = 1;
    // Any card played breaks the run of passes, so only passes without a play between them can
    // block the hand.
    m_live.m_nPasses = 0;
    RemoveCard(s.m_aHand, CRAZY_PILE_SIZE, card);
    PushDiscard(card);
    // Cleared only after the legality check, which still needed the suit named earlier; from here
    // the new up-card's own suit counts.
    m_live.m_nChosenSuit = -1;
    s.m_abNamedSuit[GetSuit(card)] = 0;

    // Comes before the special cards, so a last card just ends the hand: a final eight asks for no
    // suit and a final two sets no penalty.
    if (IsHandOver()) {
        ScoreHand();
        SetPenalty(0);
        m_live.m_bAnnounce = 0;
        // Relies on ScoreHand having set the last event just above, so it has to stay after that
        // call.
        m_live.m_nStatusMessage =
            m_live.m_nLastEvent == CRAZY_EVENT_HANDWON ? CRAZY_STATUS_WINS : CRAZY_STATUS_TIE;
        return;
    }
    const int rank = GetRank(card);
    if (rank == GetSpecialValue(CRAZY_RANK_WILD)) {
        // The same seat stays current and names a suit.
        m_live.m_nChosenSuit = ANY_SUIT;
        SetPenalty(0);
        m_live.m_bAnnounce = 0;
        m_live.m_nStatusMessage = CRAZY_STATUS_CHOOSESUIT;
        return;
    }
    const int player = m_live.m_nCurrentSeat;
    // Saved now because SetPenalty(0) below wipes the chain that a further draw-two must build on.
    const int before = m_live.m_nPenalty;
    AdvanceTurn();
    SetPenalty(0);
    m_live.m_bAnnounce = 0;
    // The effects below belong to one game type; in the others a card only has to match, and the
    // turn has already moved on.
    if (!IsVeryCrazy()) return;

    if (rank == GetSpecialValue(CRAZY_RANK_DRAWTWO)) {
        // Each answer adds two cards: -2 becomes -4, then -6, then -8. The four cards of that rank
        // in the pack make -8 the limit.
        if (before < 0) {
            const int stacked = before - 2;
            SetPenalty(stacked);
            if (stacked == -8) {
                m_live.m_nStatusMessage = CRAZY_STATUS_DRAW8;
            } else if (stacked == -6) {
                m_live.m_nStatusMessage = CRAZY_STATUS_DRAW6;
            } else {
                if (stacked != -4) CRAZY_ASSERT("false");
                m_live.m_nStatusMessage = CRAZY_STATUS_DRAW4;
            }
        } else {
            SetPenalty(-2);
            m_live.m_nStatusMessage = CRAZY_STATUS_DRAW2;
        }
        SetEvent(CRAZY_EVENT_DRAWTWO, player);
        // SetPenalty may have turned the amount into 0 because no card is left to draw, and then
        // there is nothing to announce.
        m_live.m_bAnnounce = m_live.m_nPenalty != 0;
    } else if (rank == GetSpecialValue(CRAZY_RANK_SKIP)) {
        // The turn has already moved on once, so the current seat is the one that loses its turn.
        // The event must name it before the second step.
        SetEvent(CRAZY_EVENT_SKIP, m_live.m_nCurrentSeat);
        AdvanceTurn();
        m_live.m_bAnnounce = 1;
        m_live.m_nStatusMessage = CRAZY_STATUS_SKIPPED;
    } else if (rank == GetSpecialValue(CRAZY_RANK_DRAWFIVE) &&
               GetSuit(card) == GetSpecialValue(CRAZY_SUIT_DRAWFIVE)) {
        SetEvent(CRAZY_EVENT_DRAWFIVE, player);
        if (GetDrawableCount() > 0) {
            SetPenalty(kDrawFive + 5);
            m_live.m_nStatusMessage = CRAZY_STATUS_DRAW5;
        } else {
            // Nothing to draw: the next player just loses the turn.
            AdvanceTurn();
        }
        m_live.m_bAnnounce = m_live.m_nPenalty > 0;
    } else if (rank == GetSpecialValue(CRAZY_RANK_REVERSE)) {
        SetEvent(CRAZY_EVENT_REVERSE, player);
        // The turn has already gone one seat the old way, so two steps in the new direction are
        // needed. If seat 1 plays going forward, the turn is at 2, then goes back over 1 to seat
        // 0.
        m_live.m_nDirection = m_live.m_nDirection == CRAZY_FORWARD ? CRAZY_REVERSED : CRAZY_FORWARD;
        // Back past the player in the new direction; with two players the other one is next.
        AdvanceTurn();
        AdvanceTurn();
        m_live.m_bAnnounce = 1;
        m_live.m_nStatusMessage = CRAZY_STATUS_REVERSED;
    }
}

// Completes a wild card: PlayCard left the turn with the same seat, and it moves on only here. A
// suit out of range is refused and the seat still owes one.
void CrazyState::SetChosenSuit(int suit) {
    m_live.m_nStatusMessage = CRAZY_STATUS_NONE;
    if (GetChosenSuit() != ANY_SUIT) CRAZY_ASSERT("GetChosenSuit() == ANY_SUIT");
    if (GetRank(GetUpcard()) != GetSpecialValue(CRAZY_RANK_WILD))
        CRAZY_ASSERT("GetRank(GetUpcard()) == GetSpecialValue(CRAZY_RANK_WILD)");
    // The suit indexes the seat's flags.
    if (suit < CLUBS || suit > SPADES) {
        CRAZY_ASSERT("suit >= CLUBS && suit <= SPADES");
        return;
    }
    m_live.m_nChosenSuit = suit;
    Current().m_abNamedSuit[suit] = 1;
    // The event has to be set before AdvanceTurn, which would put the next seat in place of the
    // one that chose.
    SetEvent(CRAZY_EVENT_SUITNAMED, m_live.m_nCurrentSeat);
    AdvanceTurn();
}

void CrazyState::Pass() {
    m_live.m_nStatusMessage = CRAZY_STATUS_NONE;
    if (!MustCurrentPlayerPass()) CRAZY_ASSERT("MustCurrentPlayerPass()");
    // The count stops at the limit, because IsUsableBlock refuses a saved game with a higher one.
    if (m_live.m_nPasses < CRAZY_PASSES_TO_BLOCK) m_live.m_nPasses++;
    SetEvent(CRAZY_EVENT_PASS, m_live.m_nCurrentSeat);
    Current().m_nPlayedInARow = 0;
    AdvanceTurn();
    // The pass that reaches the limit ends the hand, and ScoreHand then records it as blocked
    // without giving points.
    if (IsHandOver()) ScoreHand();
}

// Ends the turn of a seat that drew a playable card and keeps it. The pass count is left alone, so
// such a pass does not bring the hand closer to a block.
void CrazyState::PassMauMau() {
    m_live.m_nDrawnCard = EMPTY_CARD;
    m_live.m_nStatusMessage = CRAZY_STATUS_NONE;
    SetEvent(CRAZY_EVENT_MAUMAUPASS, m_live.m_nCurrentSeat);
    AdvanceTurn();
}

// EMPTY_CARD stands for a draw. The result tells whether the turn is now with another seat: it is
// false after a wild card, a refused card or a card that ends the hand, and also after a skip
// between two players, where the turn comes back.
bool CrazyState::ApplyMove(CardCode card) {
    const int seat = m_live.m_nCurrentSeat;
    if (card == EMPTY_CARD)
        DrawCard();
    else
        PlayCard(card);
    return m_live.m_nCurrentSeat != seat;
}

// The seat has to change first, since the hot-seat prompt is worked out for the new current seat.
// The count of useless draws starts afresh for it.
void CrazyState::AdvanceTurn() {
    m_live.m_nCurrentSeat = GetNextSeatInDirection(m_live.m_nCurrentSeat);
    SortHands();
    m_live.m_nDrawnThisTurn = 0;
    SetHotSeatPrompt();
}

void CrazyState::SetPenalty(int value) {
    // A penalty nobody can pay is dropped: a positive one refuses every card, so with nothing to
    // draw the seat would have no move at all.
    m_live.m_nPenalty = GetDrawableCount() == 0 ? 0 : value;
}

void CrazyState::ScoreHand() {
    // The old scores are kept even when the hand turns out blocked, so previous and present score
    // are then equal.
    for (CrazySeatRecord& s : m_live.m_aSeats) s.m_nPreviousScore = s.m_nScore;
    const int winner = GetHandWinner();
    if (winner == -1) {
        SetEvent(CRAZY_EVENT_BLOCKED, -1);
        return;
    }
    SetEvent(CRAZY_EVENT_HANDWON, winner);
    int points = 0;
    // The winner's own hand is empty and adds 0, so the sum is what the others hold. Under the
    // normal rules, an eight in one hand and a queen and a three in another give 50 + 13 = 63
    // points.
    for (int seat = 0; seat < CRAZY_NUM_PLAYERS; seat++) points += GetHandPoints(seat);
    m_live.m_aSeats[winner].m_nScore += points;
}

// The limit holds for one hand, as NewHand sets the count back to 0. GetDrawableCount asks here
// too, so penalties and forced passes follow the same limit.
bool CrazyState::CanReshuffle() const {
    return IsReshuffleOn() && m_nReshuffles < CRAZY_MAX_RESHUFFLES;
}

bool CrazyState::ReshuffleDiscards() {
    // Refuses unless the draw pile is empty and at least one discard lies under the up-card, so a
    // call at any other time changes nothing.
    if (!CanReshuffle() || GetDrawPileCount() > 0 || GetDiscardCount() <= 1) return false;
    const CardCode upcard = GetUpcard();
    // A fresh shuffled pack, filtered down to the discards, puts them in a random order.
    LogicalDeck pack;
    pack.Build(kStateDeckTypeAceLow);
    pack.Shuffle(true);
    while (!pack.IsEmpty()) {
        const CardCode card = pack.DealCard();
        if (card != upcard && IsInDiscardPile(card)) PushDrawPile(card);
    }
    // The discards can be cleared only now, because the loop above looks each card up in them. The
    // up-card then goes back as the only discard.
    ClearCards(m_live.m_aDiscardPile, CRAZY_PILE_SIZE);
    m_live.m_nDiscardTop = -1;
    PushDiscard(upcard);
    m_nReshuffles++;
    return true;
}

void CrazyState::SortHands() {
    for (int seat = 0; seat < CRAZY_NUM_PLAYERS; seat++) {
        const int n = CountCardsInHand(seat);
        // Hands are packed, so sorting the cards alone orders the whole array.
        if (!IsSeatEmpty(seat) && n > 0) SortCardsBySuit(m_live.m_aSeats[seat].m_aHand, n);
    }
}

void CrazyState::PushDrawPile(CardCode card) {
    if (m_live.m_nDrawTop >= CRAZY_PILE_SIZE - 1) {
        CRAZY_ASSERT("false");
        return;
    }
    // The top is the index of the last card, so it is raised before storing: the first card takes
    // a top of -1 to 0.
    m_live.m_aDrawPile[++m_live.m_nDrawTop] = card;
}

CardCode CrazyState::PopDrawPile() {
    if (m_live.m_nDrawTop < 0) {
        CRAZY_ASSERT("false");
        return EMPTY_CARD;
    }
    const CardCode card = m_live.m_aDrawPile[m_live.m_nDrawTop];
    // The slot is blanked as the top goes down, so nothing above the top looks like a card.
    m_live.m_aDrawPile[m_live.m_nDrawTop--] = EMPTY_CARD;
    return card;
}

void CrazyState::PushDiscard(CardCode card) {
    if (m_live.m_nDiscardTop >= CRAZY_PILE_SIZE - 1) {
        CRAZY_ASSERT("false");
        return;
    }
    m_live.m_aDiscardPile[++m_live.m_nDiscardTop] = card;
}

// ---- Options ----

CrazyGameData CrazyState::ReadOptions() const {
    const uint8_t* block = Host().GetGameData();
    // The decoded options are reused as long as the host's bytes are the same. Comparing the bytes
    // catches a change made anywhere, with no need for the one who made it to report it.
    if (block && m_bOptionsRead && std::memcmp(block, m_aOptionBytes, CRAZY_GAME_DATA_SIZE) == 0)
        return m_readOptions;
    CrazyGameData data;
    data.Read(block, CRAZY_GAME_DATA_SIZE);
    // Without a block the caller gets the options as Read left them, and nothing is remembered, so
    // the next call looks at the host again.
    if (block) {
        std::memcpy(m_aOptionBytes, block, CRAZY_GAME_DATA_SIZE);
        m_readOptions = data;
        m_bOptionsRead = true;
    }
    return data;
}

// Decodes the host's whole block, lets the caller change one field and writes everything back, so
// the other options keep their values. If the block cannot be read, nothing is written. The
// remembered copy needs no update, as ReadOptions notices the changed bytes.
template <class Change>
void CrazyState::WriteOptions(Change change) {
    uint8_t* block = Host().GetGameData();
    CrazyGameData data;
    if (!data.Read(block, CRAZY_GAME_DATA_SIZE)) return;
    change(data);
    data.Write(block, CRAZY_GAME_DATA_SIZE);
}

int CrazyState::GetGameType() const {
    return ReadOptions().m_nGameType;
}
bool CrazyState::IsAutoDraw() const {
    return ReadOptions().m_bAutoDraw != 0;
}
bool CrazyState::IsReshuffleOn() const {
    return ReadOptions().m_bReshuffle != 0;
}
int CrazyState::GetScoreTarget() const {
    return ReadOptions().m_nScoreTarget;
}
int CrazyState::GetSkillLevel() const {
    return ReadOptions().m_nSkillLevel;
}
void CrazyState::SetGameType(int type) {
    WriteOptions([type](CrazyGameData& d) { d.m_nGameType = type; });
}
void CrazyState::SetAutoDraw(bool on) {
    WriteOptions([on](CrazyGameData& d) { d.m_bAutoDraw = on ? 1 : 0; });
}
// Takes a number, and any value but 0 is stored as 1.
void CrazyState::SetReshuffleOn(int on) {
    WriteOptions([on](CrazyGameData& d) { d.m_bReshuffle = on != 0 ? 1 : 0; });
}
// The target is stored as given, with no check here; 0 is the value for playing without a target.
void CrazyState::SetScoreTarget(int target) {
    WriteOptions([target](CrazyGameData& d) { d.m_nScoreTarget = target; });
}
void CrazyState::SetSkillLevel(int level) {
    WriteOptions([level](CrazyGameData& d) { d.m_nSkillLevel = level; });
}

#undef CRAZY_ASSERT
