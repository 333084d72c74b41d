/*
 * Holds a War game in one record, plays it a card at a time and checks a saved record before it is
 * used. PlayCard moves the top card to the table; when both seats have turned one up, it either
 * collects the table for the winner or lays war cards, and EndTurn then tests for the end and
 * counts the turn. Piles stay packed from index 0, which the counting, taking and adding of cards
 * rely on. The player's options lie outside the record, in a block owned by the host, and are read
 * again at each use.
 */
#include "Card/war/warstate.h"

#include <cstdlib>
#include <cstring>

#include "Card/war/wargamedata.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"
#include "shell/card/logicaldeck.h"

#define WAR_ASSERT(text) Assert(text, "warstate", __LINE__)

namespace war_state_detail {

// The order of the calls is the saved layout, so moving one breaks existing saves. A seat takes
// 332 bytes: 312 for its 156 cards, 4 for the wars won, 3 flags with 1 byte of padding, and 12 for
// the aims. With 16 bytes before the two seats and 12 after them, the record comes to 692.
template <class IO, class Seat>
void TransferSeat(IO& io, Seat& s) {
    TransferCardPile(io, s.m_aHand);
    TransferCardPile(io, s.m_aBattle);
    TransferCardPile(io, s.m_aWar);
    io.Field(s.m_nWarsWon);
    for (auto& destroyed : s.m_abUnitDestroyed) io.Field(destroyed);
    io.Pad(1);
    for (auto& aim : s.m_anUnitAim) io.Field(aim);
}

// Cards 0 to n - 1 are real, the rest empty; each card is taken from the pack once.
bool IsPackedPile(const CardCode* pile, CardPackCount<WAR_PILE_SIZE>& pack) {
    // The pack is shared by the six piles of a record, so a card found in two different piles is
    // refused as well as one found twice in the same pile.
    const CardIndexTable<SPADES + 1>& indexes = AcesHighCardIndexes();
    return CheckPackedCards(pile, WAR_PILE_SIZE, &pack,
                            [&indexes](CardCode card) { return indexes(card); }) >= 0;
}

int PileLength(const CardCode* pile) {
    return CountPackedCards(pile, WAR_PILE_SIZE);
}

}  // namespace war_state_detail

template <class IO, class Block>
void WarRecord::Transfer(IO& io, Block& b) {
    io.Field(b.m_nGamesDealt);
    io.Field(b.m_nTurn);
    io.Field(b.m_nResult);
    io.Field(b.m_bGameOverTalked);
    io.Field(b.m_bGameOverShown);
    io.Field(b.m_bComputerWaited);
    io.Pad(1);
    for (auto& seat : b.m_aSeats) war_state_detail::TransferSeat(io, seat);
    io.Field(b.m_nMargin);
    io.Field(b.m_nTies);
    io.Field(b.m_bAceCaptured);
    io.Pad(3);
}

bool WarRecord::IsUsable(const WarRecord& b) {
    using war_state_detail::IsPackedPile;
    using war_state_detail::PileLength;
    // Games and turns start at 1 because NewGame steps both while dealing. The widest margin is an
    // ace over a two.
    if (!InRange(b.m_nGamesDealt, 1, kSavedCountLimit) || !InRange(b.m_nTurn, 1, kSavedCountLimit) ||
        !InRange(b.m_nResult, 0, 3) || !IsSavedCount(b.m_nTies) || !InRange(b.m_nMargin, 0, ACEHIGH - TWO) ||
        !IsStoredFlag(b.m_bGameOverTalked) || !IsStoredFlag(b.m_bGameOverShown) ||
        !IsStoredFlag(b.m_bComputerWaited) || !IsStoredFlag(b.m_bAceCaptured))
        return false;
    // The game-over stages run in order once the game is over; the computer waits only in a
    // game in progress.
    const bool over = b.m_nResult != WAR_RESULT_NONE;
    if ((b.m_bGameOverShown && !b.m_bGameOverTalked) || (b.m_bGameOverTalked && !over) ||
        (b.m_bComputerWaited && over))
        return false;
    CardPackCount<WAR_PILE_SIZE> pack(1);
    for (const WarSeatRecord& seat : b.m_aSeats) {
        if (!IsPackedPile(seat.m_aHand, pack) || !IsPackedPile(seat.m_aBattle, pack) ||
            !IsPackedPile(seat.m_aWar, pack) || !IsSavedCount(seat.m_nWarsWon))
            return false;
        for (int unit = 0; unit < WAR_NUM_UNITS; unit++)
            if (!IsStoredFlag(seat.m_abUnitDestroyed[unit]) || !InRange(seat.m_anUnitAim[unit], -2, 2))
                return false;
    }
    // With no card taken twice, a whole pack also proves that none is missing.
    if (!pack.IsWhole()) return false;
    // Every battle or war ends a turn after the deal's (a turn at the saved limit has stopped
    // there).
    if (b.m_nTurn < kSavedCountLimit && b.m_nTies > b.m_nTurn - 1) return false;
    // North turns up first: its battle pile is as long as south's or one longer. Every pair of
    // face-up cards before the last was a tie, and so was the last pair of a battle still on the
    // table with both cards turned up; each tie laid at most three war cards a seat.
    const WarSeatRecord& south = b.m_aSeats[WAR_SOUTH];
    const WarSeatRecord& north = b.m_aSeats[WAR_NORTH];
    const int southUp = PileLength(south.m_aBattle), northUp = PileLength(north.m_aBattle);
    if (northUp != southUp && northUp != southUp + 1) return false;
    // Only full pairs are compared. With two cards up for north and one for south, the pair at
    // index 0 must be tied and north's second card still waits for its answer.
    for (int i = 0; i < southUp; i++)
        if (GetRank(south.m_aBattle[i]) != GetRank(north.m_aBattle[i])) return false;
    const int ties = southUp;
    for (const WarSeatRecord& seat : b.m_aSeats)
        if (PileLength(seat.m_aWar) > WAR_WAR_CARDS * ties) return false;
    // In a game in progress the seat to turn up a card holds one: a war always leaves each seat a
    // card, and an empty hand ends the game when the battle is decided or tied.
    if (!over) {
        // With level piles north plays and south must answer, so both need a card. With north one
        // ahead, only south is tested: north may have just turned up its last card.
        const int toPlay = northUp == southUp ? WAR_NORTH : WAR_SOUTH;
        if (b.m_aSeats[toPlay].m_aHand[0] == EMPTY_CARD) return false;
        if (northUp == southUp && south.m_aHand[0] == EMPTY_CARD) return false;
    }
    return true;
}

// Transfer is a template defined in this file, so the block's code has to be instantiated here for
// other files to link to.
template struct CardStateBlock<WarRecord, WAR_RECORD_SIZE>;

// A refused save leaves the snapshot as it was. The repetition checkpoint is not part of the
// record, so the search starts afresh after a load.
bool WarState::ReadSavedGame(const uint8_t* data, size_t size) {
    if (!m_live.Read(data, size)) return false;
    m_snapshot = m_live;
    ResetRepetition();
    return true;
}

void WarState::Init() {
    m_live.m_nGamesDealt = 0;
    NewGame();
}

void WarState::ClearSeats() {
    for (WarSeatRecord& seat : m_live.m_aSeats) seat = WarSeatRecord();
    ResetRepetition();
}

// The old result has to be cleared before EndTurn, since CheckGameOver does nothing once a result
// is set. That closing EndTurn makes the turn 1 and stores the deal as the first repetition
// checkpoint.
void WarState::NewGame() {
    m_live.m_nGamesDealt = StepSavedCount(m_live.m_nGamesDealt);
    m_live.m_nTurn = 0;
    m_live.m_nResult = WAR_RESULT_NONE;
    m_live.m_bGameOverTalked = m_live.m_bGameOverShown = m_live.m_bComputerWaited = 0;
    Host().ClearRestartFlag();
    ClearSeats();
    LogicalDeck deck;
    deck.Build(0);
    deck.Shuffle(true);
    // Cards are added at the bottom, so the first card dealt to a seat is the first it plays.
    for (int i = 0; i < WAR_PILE_SIZE; i++)
        AddPlayerCard(i % WAR_NUM_PLAYERS, WAR_PILE_HAND, deck.DealCard());
    m_live.m_nMargin = m_live.m_nTies = 0;
    m_live.m_bAceCaptured = 0;
    EndTurn();
}

void WarState::EndTurn() {
    CheckGameOver();
    m_live.m_nTurn = StepSavedCount(m_live.m_nTurn);
}

// An unknown type gives the hand and an invalid seat gives south: a wrong argument still reaches a
// real pile, not memory outside the record.
CardCode* WarState::Pile(int seat, int type) {
    WarSeatRecord& s = Seat(seat);
    return type == WAR_PILE_BATTLE ? s.m_aBattle : type == WAR_PILE_WAR ? s.m_aWar : s.m_aHand;
}

const CardCode* WarState::Pile(int seat, int type) const {
    const WarSeatRecord& s = Seat(seat);
    return type == WAR_PILE_BATTLE ? s.m_aBattle : type == WAR_PILE_WAR ? s.m_aWar : s.m_aHand;
}

int WarState::GetCardCount(int seat, int type) const {
    return war_state_detail::PileLength(Pile(seat, type));
}

CardCode WarState::GetPlayerCard(int seat, int type, int index) const {
    if (index < 0 || index >= WAR_PILE_SIZE) return EMPTY_CARD;
    return Pile(seat, type)[index];
}

// The card goes to the first free place, the bottom of the pile. A full pile drops the card after
// the assertion.
void WarState::AddPlayerCard(int seat, int type, CardCode card) {
    CardCode* pile = Pile(seat, type);
    const int i = GetCardCount(seat, type);
    if (i >= WAR_PILE_SIZE) {
        WAR_ASSERT("false");
        return;
    }
    pile[i] = card;
    for (int j = i + 1; j < WAR_PILE_SIZE; j++)
        if (pile[j] != EMPTY_CARD) WAR_ASSERT("GetPlayerCard(p, type, i) == EMPTY_CARD");
}

CardCode WarState::TakeTopCard(int seat) {
    CardCode* hand = Pile(seat, WAR_PILE_HAND);
    const CardCode c = hand[0];
    if (c == EMPTY_CARD) {
        WAR_ASSERT("c != EMPTY_CARD");
        return EMPTY_CARD;
    }
    // Moving the pile up keeps it packed. The move leaves the last place holding its old card, so
    // that place is emptied to avoid a duplicate when the hand was full.
    std::memmove(hand, hand + 1, (WAR_PILE_SIZE - 1) * sizeof(CardCode));
    hand[WAR_PILE_SIZE - 1] = EMPTY_CARD;
    return c;
}

CardCode WarState::GetLastCard(int seat, int type) const {
    const int n = GetCardCount(seat, type);
    if (n == 0) {
        WAR_ASSERT("false");
        return EMPTY_CARD;
    }
    return Pile(seat, type)[n - 1];
}

int WarState::GetCurrentPlayer() const {
    return GetCardCount(WAR_NORTH, WAR_PILE_BATTLE) <= GetCardCount(WAR_SOUTH, WAR_PILE_BATTLE) ? WAR_NORTH
                                                                                                : WAR_SOUTH;
}

int WarState::PlayCard(int* winner, bool* close, CardCode* played,
                       CardCode warCards[WAR_NUM_PLAYERS][WAR_WAR_CARDS]) {
    *winner = -1;
    *close = false;
    for (int seat = 0; seat < WAR_NUM_PLAYERS; seat++)
        for (int j = 0; j < WAR_WAR_CARDS; j++) warCards[seat][j] = EMPTY_CARD;
    // Any play ends the computer's pause: a game saved in it may come back with a human in that
    // seat, and the pause must not outlive the game.
    m_live.m_bComputerWaited = 0;
    // The seat is read before its card is laid, because the added card changes whose turn it is.
    const int p = GetCurrentPlayer();
    *played = TakeTopCard(p);
    AddPlayerCard(p, WAR_PILE_BATTLE, *played);
    // After north's card the piles stand at 1 and 0, and the play ends without EndTurn. An empty
    // hand is not tested here, since a seat's last card can still win the battle.
    if (GetCardCount(WAR_SOUTH, WAR_PILE_BATTLE) != GetCardCount(WAR_NORTH, WAR_PILE_BATTLE)) return p;

    const int r0 = GetRank(GetLastCard(WAR_SOUTH, WAR_PILE_BATTLE));
    const int r1 = GetRank(GetLastCard(WAR_NORTH, WAR_PILE_BATTLE));
    // Read before CollectCards empties the war piles. For the close flag, ranks 9 and 7 qualify on
    // their own, while 7 and 5 qualify only in a war.
    const bool warOn = GetCardCount(WAR_SOUTH, WAR_PILE_WAR) > 0 || GetCardCount(WAR_NORTH, WAR_PILE_WAR) > 0;
    *close = r0 != r1 && std::abs(r0 - r1) <= 2 && (r0 >= 8 || r1 >= 8 || warOn);
    if (r0 != r1) {
        const int w = r0 > r1 ? WAR_SOUTH : WAR_NORTH;
        // The war is counted before EndTurn, whose CheckGameOver compares the count with the
        // target.
        if (warOn) Seat(w).m_nWarsWon = StepSavedCount(Seat(w).m_nWarsWon);
        CollectCards(w);
        *winner = w;
        m_live.m_nMargin = std::abs(r0 - r1);
    } else {
        // A seat that cannot turn up a card for the war loses here, the tied cards on the table.
        CheckGameOver();
        // This return skips EndTurn, so neither the turn nor the ties advance for a tie that ends
        // the game.
        if (IsGameOver()) return p;
        // A hand of 3 lays two cards and keeps one; a hand of 1 lays none. South lays all its
        // cards before north.
        for (int seat = 0; seat < WAR_NUM_PLAYERS; seat++)
            for (int j = 0; j < WAR_WAR_CARDS; j++) {
                // The last card stays in the hand for the next face-up play.
                if (GetCardCount(seat, WAR_PILE_HAND) <= 1) continue;
                warCards[seat][j] = TakeTopCard(seat);
                AddPlayerCard(seat, WAR_PILE_WAR, warCards[seat][j]);
            }
        m_live.m_nTies = StepSavedCount(m_live.m_nTies);
    }
    EndTurn();
    return p;
}

WarPlay WarState::PlayCard() {
    WarPlay play;
    play.seat = PlayCard(&play.winner, &play.close, &play.card, play.warCards);
    return play;
}

// The winner's own cards go under its hand first, then the loser's: a fixed seat order would
// favour one seat over a whole game.
void WarState::CollectCards(int winner) {
    m_live.m_bAceCaptured = 0;
    for (int seat : {winner, 1 - winner}) {
        CardCode* battle = Pile(seat, WAR_PILE_BATTLE);
        CardCode* war = Pile(seat, WAR_PILE_WAR);
        // Face-up and war cards alternate by index. After one full war a seat's cards go under in
        // the order battle 0, war 0, battle 1, war 1, war 2.
        for (int i = 0; i < WAR_PILE_SIZE; i++) {
            if (battle[i] != EMPTY_CARD) {
                AddPlayerCard(winner, WAR_PILE_HAND, battle[i]);
                battle[i] = EMPTY_CARD;
            }
            if (war[i] != EMPTY_CARD) {
                // Only an ace among the loser's face-down cards sets the flag; a beaten face-up
                // ace does not.
                if (seat != winner && GetRank(war[i]) == ACEHIGH) m_live.m_bAceCaptured = 1;
                AddPlayerCard(winner, WAR_PILE_HAND, war[i]);
                war[i] = EMPTY_CARD;
            }
        }
    }
}

// Call this once for each position with a clear table. The repetition test stores checkpoints as
// it runs, so a second call on the same position can match the one just stored and declare a tie.
// That test comes last, so an empty hand or a reached target decides first.
void WarState::CheckGameOver() {
    if (IsGameOver()) return;
    const bool southEmpty = GetCardCount(WAR_SOUTH, WAR_PILE_HAND) == 0;
    const bool northEmpty = GetCardCount(WAR_NORTH, WAR_PILE_HAND) == 0;
    const int target = GetWarsToWin();
    if (southEmpty && northEmpty)
        m_live.m_nResult = WAR_RESULT_TIE;
    else if (northEmpty)
        m_live.m_nResult = WAR_RESULT_SOUTH;
    else if (target != 0 && GetWarsWon(WAR_SOUTH) >= target)
        m_live.m_nResult = WAR_RESULT_SOUTH;
    else if (southEmpty)
        m_live.m_nResult = WAR_RESULT_NORTH;
    else if (target != 0 && GetWarsWon(WAR_NORTH) >= target)
        m_live.m_nResult = WAR_RESULT_NORTH;
    else if (IsRepeatedPosition()) {
        m_live.m_nResult = WAR_RESULT_TIE;
        DebugLog("WAR: position repeated at turn %d, game tied\n", m_live.m_nTurn);
    }
}

bool WarState::IsTableClear() const {
    for (int seat = 0; seat < WAR_NUM_PLAYERS; seat++)
        if (GetCardCount(seat, WAR_PILE_BATTLE) > 0 || GetCardCount(seat, WAR_PILE_WAR) > 0) return false;
    return true;
}

bool WarState::IsRepeatedPosition() {
    // With the table clear, the two hands in order are the whole card position, so only they need
    // comparing.
    if (!IsTableClear()) return false;
    const size_t bytes = sizeof m_aCheckpoint[0];
    // With a limit, the wars won are part of the position: a round that wins wars moves on.
    const bool counted = GetWarsToWin() != 0;
    // A span of 0 means no checkpoint is stored yet.
    bool same = m_nCheckpointSpan > 0;
    for (int seat = 0; seat < WAR_NUM_PLAYERS && same; seat++)
        same = std::memcmp(m_aCheckpoint[seat], Seat(seat).m_aHand, bytes) == 0 &&
               (!counted || m_anCheckpointWars[seat] == Seat(seat).m_nWarsWon);
    if (same) return true;
    // Counting the deal as position 0, checkpoints fall on positions 0, 1, 3, 7 and 15. The
    // growing span lets one checkpoint at last outlast a cycle of any length.
    if (++m_nCheckpointAge >= m_nCheckpointSpan) {
        for (int seat = 0; seat < WAR_NUM_PLAYERS; seat++) {
            std::memcpy(m_aCheckpoint[seat], Seat(seat).m_aHand, bytes);
            m_anCheckpointWars[seat] = Seat(seat).m_nWarsWon;
        }
        m_nCheckpointAge = 0;
        m_nCheckpointSpan = m_nCheckpointSpan == 0 ? 1 : m_nCheckpointSpan * 2;
    }
    return false;
}

// Gives -1 both for a tie and for a game still going on, so IsGameOver is needed to tell them
// apart.
int WarState::GetWinner() const {
    return m_live.m_nResult == WAR_RESULT_SOUTH   ? WAR_SOUTH
           : m_live.m_nResult == WAR_RESULT_NORTH ? WAR_NORTH
                                                  : -1;
}

bool WarState::DidHumanWin() const {
    const int winner = GetWinner();
    return winner >= 0 && Host().IsPlayerHuman(winner);
}

// The turn stays at 1 until a battle is decided or a war is laid. Before that only a human's own
// card counts: a computer north may have opened while a human south still holds 26.
bool WarState::IsUntouched() const {
    if (m_live.m_nTurn > 1) return false;
    for (int seat = 0; seat < WAR_NUM_PLAYERS; seat++)
        if (Host().IsPlayerHuman(seat) && GetCardCount(seat, WAR_PILE_HAND) < WAR_HAND_AT_DEAL) return false;
    return true;
}

int WarState::GetTurnHintId() const {
    const int seat = GetCurrentPlayer();
    if (!Host().IsPlayerHuman(seat)) return 0;
    // The seat to play has a face-up card on the table only after a tie, so a filled battle pile
    // means a war is being answered.
    return GetCardCount(seat, WAR_PILE_BATTLE) > 0 ? WAR_HINT_ANSWER : WAR_HINT_PLAY;
}

int WarState::CountTableCards() const {
    int n = 0;
    for (int seat = 0; seat < WAR_NUM_PLAYERS; seat++)
        n += GetCardCount(seat, WAR_PILE_BATTLE) + GetCardCount(seat, WAR_PILE_WAR);
    return n;
}

void WarState::SetUnitDestroyed(int seat, int unit, bool destroyed) {
    if (IsSeat(seat) && unit >= 0 && unit < WAR_NUM_UNITS)
        Seat(seat).m_abUnitDestroyed[unit] = destroyed ? 1 : 0;
}

// An aim outside -2 to 2 is ignored; stored, it would make IsUsable refuse the saved game.
void WarState::SetUnitAim(int seat, int unit, int aim) {
    if (IsSeat(seat) && unit >= 0 && unit < WAR_NUM_UNITS && aim >= -2 && aim <= 2)
        Seat(seat).m_anUnitAim[unit] = aim;
}

int WarState::CountDestroyedUnits(int seat) const {
    int n = 0;
    for (int unit = 0; unit < WAR_NUM_UNITS; unit++) n += IsUnitDestroyed(seat, unit) ? 1 : 0;
    return n;
}

bool WarState::IsReplacementDue(int loser, int winner) const {
    const int target = GetWarsToWin();
    // The loser's live units are set against the wars the winner still needs. With a target of 6
    // and 2 won, 4 remain, so a loser with 2 live units gets one back; with 5 won, 1 remains and
    // it does not.
    return target == 0 || WAR_NUM_UNITS - CountDestroyedUnits(loser) < target - GetWarsWon(winner);
}

namespace war_state_detail {

// Without a block the caller gets a default WarGameData.
WarGameData ReadOptions(WarStateHost& host) {
    WarGameData data;
    if (const uint8_t* block = host.GetGameData()) data.Read(block, WAR_GAME_DATA_SIZE);
    return data;
}

void WriteOptions(WarStateHost& host, const WarGameData& data) {
    if (uint8_t* block = host.GetGameData()) data.Write(block, WAR_GAME_DATA_SIZE);
}

}  // namespace war_state_detail

// Read from the block at each call, so a changed target takes effect at the next CheckGameOver,
// even in a game in progress.
int WarState::GetWarsToWin() const {
    return war_state_detail::ReadOptions(Host()).m_nWarsToWin;
}

// The block is read, changed in one field and written back whole, which keeps the other options.
// Without a block the change is lost.
void WarState::SetWarsToWin(int wars) {
    WarGameData data = war_state_detail::ReadOptions(Host());
    data.m_nWarsToWin = wars;
    war_state_detail::WriteOptions(Host(), data);
}

bool WarState::GetHelicopterOption() const {
    return war_state_detail::ReadOptions(Host()).m_bHelicopter != 0;
}

void WarState::SetHelicopterOption(bool on) {
    WarGameData data = war_state_detail::ReadOptions(Host());
    data.m_bHelicopter = on ? 1 : 0;
    war_state_detail::WriteOptions(Host(), data);
}

int WarState::GetSpareSetting() const {
    return war_state_detail::ReadOptions(Host()).m_nSpare;
}

void WarState::SetSpareSetting(int value) {
    WarGameData data = war_state_detail::ReadOptions(Host());
    data.m_nSpare = value;
    war_state_detail::WriteOptions(Host(), data);
}

#undef WAR_ASSERT
