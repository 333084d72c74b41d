// The whole position of a War game and its rules: two seats' hands, the cards each has turned up
// and laid face down in the battle going on, the wars won and the battlefield units. One fixed
// record holds it all; a snapshot copy, taken at each step of the turn flow, is the saved game.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardblock.h"
#include "Card/cardgamehost.h"
#include "kivlib/kivlib.h"
#include "shell/card/cardcode.h"

constexpr int WAR_NUM_PLAYERS = 2;
constexpr int WAR_PILE_SIZE = 52;
constexpr int WAR_NUM_UNITS = 3;
constexpr int WAR_WAR_CARDS = 3;
constexpr int WAR_HAND_AT_DEAL = 26;
constexpr size_t WAR_RECORD_SIZE = 692;

enum WarSeat { WAR_SOUTH = 0, WAR_NORTH = 1 };

enum WarPileType { WAR_PILE_HAND = 0, WAR_PILE_BATTLE = 1, WAR_PILE_WAR = 2 };

enum WarResult { WAR_RESULT_NONE = 0, WAR_RESULT_SOUTH = 1, WAR_RESULT_NORTH = 2, WAR_RESULT_TIE = 3 };

// The turn hints: the human turns up a card, or answers after a war.
constexpr int WAR_HINT_PLAY = 1000347;
constexpr int WAR_HINT_ANSWER = 1000348;

struct WarSeatRecord {
    CardCode m_aHand[WAR_PILE_SIZE] = {};    // index 0 is the top card
    CardCode m_aBattle[WAR_PILE_SIZE] = {};  // face-up cards of this battle, in order
    CardCode m_aWar[WAR_PILE_SIZE] = {};     // face-down war cards of this battle, in order
    int32_t m_nWarsWon = 0;                  // battles won while war cards lay on the table
    uint8_t m_abUnitDestroyed[WAR_NUM_UNITS] = {};
    int32_t m_anUnitAim[WAR_NUM_UNITS] = {};  // target unit minus own unit, -2 to 2
};

// The position. Its 692-byte little-endian layout is the save block of a War game.
struct WarRecord : CardStateBlock<WarRecord, WAR_RECORD_SIZE> {
    int32_t m_nGamesDealt = 0;
    int32_t m_nTurn = 0;
    int32_t m_nResult = WAR_RESULT_NONE;
    uint8_t m_bGameOverTalked = 0;
    uint8_t m_bGameOverShown = 0;
    uint8_t m_bComputerWaited = 0;
    WarSeatRecord m_aSeats[WAR_NUM_PLAYERS];
    int32_t m_nMargin = 0;  // winning rank minus losing rank of the last decided battle
    int32_t m_nTies = 0;    // wars declared since last cleared
    uint8_t m_bAceCaptured = 0;

    template <class IO, class Block>
    static void Transfer(IO& io, Block& b);
    // False for a record the rules cannot play on: a card outside the deck or twice, not all 52
    // cards, a gap in a pile, battle piles out of step, or a value out of its range.
    static bool IsUsable(const WarRecord& b);
};
extern template struct CardStateBlock<WarRecord, WAR_RECORD_SIZE>;

// One play as the rules made it: the seat that played, the battle's winner (-1 while undecided),
// whether the ranks were close, the card turned up and the war cards laid (two seats by three,
// EMPTY_CARD where none).
struct WarPlay {
    int seat = -1;
    int winner = -1;
    bool close = false;
    CardCode card = EMPTY_CARD;
    CardCode warCards[WAR_NUM_PLAYERS][WAR_WAR_CARDS] = {};
};

// The rules state asks what every card game's host answers: the seats, the signed-in player's
// block of game 16 and the room's restart flag.
using WarStateHost = CardGameHost;

class WarState : public kivObject {
public:
    explicit WarState(WarStateHost* host = nullptr) : m_pHost(host) {}

    void SetHost(WarStateHost* host) { m_pHost = host; }
    WarStateHost& Host() const { return HostOrDefault(m_pHost); }

    // The live record every operation works on, and the snapshot the flow takes at each step.
    WarRecord& Live() { return m_live; }
    const WarRecord& Live() const { return m_live; }
    const WarRecord& Snapshot() const { return m_snapshot; }
    void TakeSnapshot() { m_snapshot = m_live; }
    // The snapshot is the saved game; a saved record goes into the live record and the snapshot.
    bool WriteSavedGame(uint8_t* data, size_t size) const { return m_snapshot.Write(data, size); }
    bool ReadSavedGame(const uint8_t* data, size_t size);

    void Init();
    // Shuffles and deals 26 cards each, alternately from south.
    void NewGame();
    void EndTurn();

    // Piles.
    int GetCardCount(int seat, int type) const;
    CardCode GetPlayerCard(int seat, int type, int index) const;
    void AddPlayerCard(int seat, int type, CardCode card);
    CardCode TakeTopCard(int seat);
    CardCode GetLastCard(int seat, int type) const;
    // Empties every pile and sets the units live with aim 0.
    void ClearSeats();

    // North opens every battle: the seat to play is north while its battle pile is no longer
    // than south's.
    int GetCurrentPlayer() const;
    bool IsCurrentPlayerHuman() const { return Host().IsPlayerHuman(GetCurrentPlayer()); }
    // Plays the top card of the seat to play, ending any computer's pause; returns that seat.
    int PlayCard(int* winner, bool* close, CardCode* played,
                 CardCode warCards[WAR_NUM_PLAYERS][WAR_WAR_CARDS]);
    WarPlay PlayCard();
    void CollectCards(int winner);
    void CheckGameOver();

    int GetResult() const { return m_live.m_nResult; }
    bool IsGameOver() const { return m_live.m_nResult != WAR_RESULT_NONE; }
    int GetWinner() const;
    bool DidHumanWin() const;
    // Nothing is at stake before the first battle is decided.
    bool IsUntouched() const;
    int GetTurnHintId() const;
    int GetTurn() const { return m_live.m_nTurn; }
    int GetWarsWon(int seat) const { return Seat(seat).m_nWarsWon; }
    // Cards on the table in this battle, both seats.
    int CountTableCards() const;

    // Battlefield units.
    bool IsUnitDestroyed(int seat, int unit) const { return Seat(seat).m_abUnitDestroyed[unit] != 0; }
    void SetUnitDestroyed(int seat, int unit, bool destroyed);
    int GetUnitAim(int seat, int unit) const { return Seat(seat).m_anUnitAim[unit]; }
    void SetUnitAim(int seat, int unit, int aim);
    int CountDestroyedUnits(int seat) const;
    // After a war lost by `loser`: its destroyed unit comes back when the game plays until one
    // seat holds every card, or when it could not otherwise keep a unit to the end.
    bool IsReplacementDue(int loser, int winner) const;

    // Options of the signed-in player; the defaults without a block.
    int GetWarsToWin() const;
    void SetWarsToWin(int wars);
    bool GetHelicopterOption() const;
    void SetHelicopterOption(bool on);
    int GetSpareSetting() const;
    void SetSpareSetting(int value);

private:
    static bool IsSeat(int seat) { return seat >= 0 && seat < WAR_NUM_PLAYERS; }
    static bool IsPile(int type) { return type >= WAR_PILE_HAND && type <= WAR_PILE_WAR; }
    WarSeatRecord& Seat(int seat) { return m_live.m_aSeats[IsSeat(seat) ? seat : 0]; }
    const WarSeatRecord& Seat(int seat) const { return m_live.m_aSeats[IsSeat(seat) ? seat : 0]; }
    CardCode* Pile(int seat, int type);
    const CardCode* Pile(int seat, int type) const;
    bool IsTableClear() const;
    // The fixed pick-up order can go round forever (with a limit of wars, in a round that wins
    // none): a position met again at the start of a battle ends the game as a tie. Positions are
    // compared with a checkpoint moved at doubling distances, so a repetition is found within
    // twice its cycle.
    bool IsRepeatedPosition();
    void ResetRepetition() { m_nCheckpointAge = m_nCheckpointSpan = 0; }

    WarStateHost* m_pHost = nullptr;
    WarRecord m_live;
    WarRecord m_snapshot;
    CardCode m_aCheckpoint[WAR_NUM_PLAYERS][WAR_PILE_SIZE] = {};
    int m_anCheckpointWars[WAR_NUM_PLAYERS] = {};
    int m_nCheckpointAge = 0;
    int m_nCheckpointSpan = 0;
};
