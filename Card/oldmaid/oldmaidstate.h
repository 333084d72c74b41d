// The whole position of an Old Maid game and the rules questions about it: four hands of
// animal cards and the troll, dealer and turn, the human's selection and the tutorial hints.
// Runs without any display; cards enter and leave hands through the operations below.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardblock.h"
#include "Card/cardgamehost.h"
#include "kivlib/kivlib.h"
#include "shell/card/cardcode.h"

constexpr int OLDMAID_NUM_PLAYERS = 4;
constexpr int OLDMAID_HAND_SLOTS = 14;
constexpr int OLDMAID_DECK_SIZE = 41;
// The deck type of the 41 cards: ranks 1 to 10 in four suits and the troll.
constexpr int OLDMAID_DECK_TYPE = 12;
constexpr int OLDMAID_TROLL_RANK = 15;
constexpr int OLDMAID_TROLL_SUIT = 1;
constexpr size_t OLDMAID_STATE_BLOCK_SIZE = 152;
// Turns 1 to 4 are the pair-matching round.
constexpr int OLDMAID_PAIR_MATCHING_TURNS = 4;

// The tutorial voice hints, stopped whenever the turn passes.
constexpr int OLDMAID_SOUND_PAIR_HINT = 4054;
constexpr int OLDMAID_SOUND_PICK_HINT = 4055;

// Hint ids of the state: the game is over, not the human's turn, a pair to lay down.
constexpr int OLDMAID_HINT_GAME_OVER = 1000017;
constexpr int OLDMAID_HINT_NOT_YOUR_TURN = 1000534;
constexpr int OLDMAID_HINT_PAIR = 1000310;

enum OldMaidSeat { OLDMAID_SOUTH = 0, OLDMAID_WEST = 1, OLDMAID_NORTH = 2, OLDMAID_EAST = 3 };

inline CardCode OldMaidTroll() {
    return MakeCard(OLDMAID_TROLL_RANK, OLDMAID_TROLL_SUIT);
}
// The card's place 0 to 40 in the deck; -1 for a card outside it.
int GetOldMaidDeckIndex(CardCode card);

// Cards of the deck met so far. Add is false for a card outside the deck or met before.
struct OldMaidCardSet {
    uint64_t m_nBits = 0;
    int m_nCount = 0;
    bool Add(CardCode card);
    bool IsWholeDeck() const { return m_nCount == OLDMAID_DECK_SIZE; }
};

struct OldMaidSeatCards {
    CardCode m_aCards[OLDMAID_HAND_SLOTS] = {};  // slots 0 to n-1, no gaps
    int8_t m_bHeldTroll = 0;                     // the seat has held the troll in this game
};

// The position. Its 152-byte little-endian layout is what saved games hold.
struct OldMaidStateBlock : CardStateBlock<OldMaidStateBlock, OLDMAID_STATE_BLOCK_SIZE> {
    int32_t m_nGameCount = 0;  // games started since the room was opened
    int32_t m_nHandCount = 0;
    int32_t m_nTurnCount = 0;  // turns begun in this game
    int8_t m_bFreshGame = 0;   // from a new game until the first click on a card
    int8_t m_nDealer = 0;
    int8_t m_nCurrentPlayer = 0;
    int8_t m_bDealPending = 0;  // until the deal has given out the last card
    int8_t m_bPickedThisTurn = 0;
    int32_t m_nSelected1 = -1;  // slots of the current seat's hand, -1 none
    int32_t m_nSelected2 = -1;
    int8_t m_bPairHintGiven = 0;
    int8_t m_bPickHintGiven = 0;
    OldMaidSeatCards m_aSeats[OLDMAID_NUM_PLAYERS];

    template <class IO, class Block>
    static void Transfer(IO& io, Block& b);
    // False, and Read changes nothing, for a record that holds a value the state cannot use
    // (a seat, slot or counter out of range, a card outside the deck or twice, a gap in a hand,
    // or after the deal a rank held an odd number of times or the troll missing).
    static bool IsUsable(const OldMaidStateBlock& b);
};
extern template struct CardStateBlock<OldMaidStateBlock, OLDMAID_STATE_BLOCK_SIZE>;

// The rules state asks only what every card game's host answers (its game block is the
// OLDMAID_GAME_DATA_SIZE bytes of game 3). The room installs its own.
using OldMaidStateHost = CardGameHost;

class OldMaidState : public kivObject {
public:
    explicit OldMaidState(OldMaidStateHost* host = nullptr) : m_pHost(host) {}

    // A null host goes back to the defaults of OldMaidStateHost.
    void SetHost(OldMaidStateHost* host) { m_pHost = host; }
    OldMaidStateHost& Host() const { return HostOrDefault(m_pHost); }

    // The live block every operation works on, and the snapshot taken at each step's start.
    OldMaidStateBlock& Live() { return m_live; }
    const OldMaidStateBlock& Live() const { return m_live; }
    const OldMaidStateBlock& Snapshot() const { return m_snapshot; }
    void TakeSnapshot() { m_snapshot = m_live; }

    // Life cycle and turns.
    void Init();
    void NewGame();
    void NewHand();
    void NextTurn();
    bool IsPairMatchingPhase() const { return m_live.m_nTurnCount <= OLDMAID_PAIR_MATCHING_TURNS; }
    bool IsOneCardLeft() const { return CountAllCards() == 1; }
    bool IsGameOver() const { return IsOneCardLeft(); }
    // At game over the seat holding the last card; -1 before.
    int GetLoser() const;
    // The first seat holding the troll; -1 (asserted) when nobody does.
    int GetTrollHolder() const;
    // At game over, the loser is not a human seat.
    bool HasComputerLost() const;

    // The id of the hint for the human to act now: the game is over, not the human's turn, a
    // pair to lay down, or the pick hint of the character at the seat to pick from
    // (giverCharacter); 0 while the flow is busy and when there is nothing to say.
    int GetHintId(bool busy, int giverCharacter) const;
    // The pick hint of a computer character; 0 for a character without one.
    static int GetCharacterPickHint(int character);
    static bool IsCharacterPickHint(int hint);

    // Plain reads and writes.
    int GetGameCount() const { return m_live.m_nGameCount; }
    void SetGameCount(int n) { m_live.m_nGameCount = n; }
    int GetHandCount() const { return m_live.m_nHandCount; }
    void SetHandCount(int n) { m_live.m_nHandCount = n; }
    int GetTurnCount() const { return m_live.m_nTurnCount; }
    int GetDealer() const { return m_live.m_nDealer; }
    // A seat outside 0 to 3 is asserted and the old value kept.
    void SetDealer(int seat);
    int GetCurrentPlayer() const { return m_live.m_nCurrentPlayer; }
    void SetCurrentPlayer(int newPlayer);
    bool IsFreshGame() const { return m_live.m_bFreshGame != 0; }
    void SetFreshGame(int value) { m_live.m_bFreshGame = static_cast<int8_t>(value); }
    bool IsDealPending() const { return m_live.m_bDealPending != 0; }
    void SetDealPending(bool pending) { m_live.m_bDealPending = pending ? 1 : 0; }
    bool HasPickedThisTurn() const { return m_live.m_bPickedThisTurn != 0; }
    void SetPickedThisTurn() { m_live.m_bPickedThisTurn = 1; }
    bool WasPairHintGiven() const { return m_live.m_bPairHintGiven != 0; }
    void SetPairHintGiven() { m_live.m_bPairHintGiven = 1; }
    bool WasPickHintGiven() const { return m_live.m_bPickHintGiven != 0; }
    void SetPickHintGiven() { m_live.m_bPickHintGiven = 1; }
    bool HasHeldTroll(int seat) const;
    void SetHeldTroll(int seat, int value);

    // Hands: 14 slots a seat.
    const CardCode* GetHand(int seat) const;
    CardCode GetCard(int seat, int slot) const;
    void SetCard(int seat, int slot, CardCode card);
    int CountCards(int seat) const;
    int CountAllCards() const;
    // Appends a card at slot n; false (asserted) when the hand is full.
    bool AddCard(int seat, CardCode card);

    // Seats: South 0, West 1, North 2, East 3; a seat takes its card from its previous seat.
    static int NextSeat(int seat) { return (seat + 1) % OLDMAID_NUM_PLAYERS; }
    static int PreviousSeat(int seat) { return seat == 0 ? OLDMAID_NUM_PLAYERS - 1 : seat - 1; }
    bool IsCurrentPlayerHuman() const { return IsPlayerHuman(GetCurrentPlayer()); }
    bool IsPlayerHuman(int seat) const { return Host().IsPlayerHuman(seat); }
    bool IsPlayerComputer(int seat) const { return Host().IsPlayerAI(seat); }
    // Seat, player number and table position coincide; anything else is asserted and gives 0.
    static int ToPlayer(int seat);
    static int ToScreenSeat(int seat);

    // Cards and selection, in the current seat's hand.
    bool FindPair(int* first, int* second) const;
    int FindMatch(int slot) const;
    // Removes one card (second -1) or two, then closes the gaps.
    void RemoveCards(int seat, int slot, int second);
    void CompactHand(int seat);
    void ToggleSelection(int slot);
    bool IsSelected(int slot) const;
    int GetFirstSelected() const;

private:
    static bool IsValidSeat(int seat) { return seat >= 0 && seat < OLDMAID_NUM_PLAYERS; }
    static bool IsValidSlot(int slot) { return slot >= 0 && slot < OLDMAID_HAND_SLOTS; }
    void ClearSlot(int seat, int slot);

    OldMaidStateHost* m_pHost = nullptr;
    OldMaidStateBlock m_live;
    OldMaidStateBlock m_snapshot;
};
