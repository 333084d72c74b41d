// The game of Euchre at one table: the deck, the four players and their hands, the trick, the
// bidding and the hand's flags. Every decision reaches it as a move message that ProcessMove
// applies; the room script steps a hand through its numbered states (RunState).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "Card/cardblock.h"
#include "Card/euchre/ai/euchreai.h"
#include "Card/euchre/euchrecard.h"
#include "Card/euchre/euchregamedata.h"
#include "Card/euchre/euchrehooks.h"
#include "Card/euchre/euchreplayer.h"
#include "Card/euchre/euchrerules.h"
#include "Card/euchre/euchreseatview.h"
#include "Card/euchre/euchretrick.h"

class kivEvent;
class kivScript;
class VIniFile;

// The move message: a type byte and up to 27 payload bytes.
enum EuchreMoveType : uint8_t {
    EMOVE_NONE = 0,
    EMOVE_SEEDAI = 1,
    EMOVE_DEAL = 2,
    EMOVE_CHOOSETRUMP = 3,
    EMOVE_DISCARD = 4,
    EMOVE_PLAY = 5,
};
constexpr int EUCHRE_MOVE_SIZE = 28;

// The room script's states.
enum EuchreScriptState : int {
    EUCHRE_STATE_START_HAND = 0,
    EUCHRE_STATE_DEAL_SOUND = 1,
    EUCHRE_STATE_DEAL = 2,
    EUCHRE_STATE_TURN_UP = 3,
    EUCHRE_STATE_REQUEST_BID = 4,
    EUCHRE_STATE_HANDLE_BID = 5,
    EUCHRE_STATE_SIT_OUT = 6,
    EUCHRE_STATE_PICK_UP = 7,
    EUCHRE_STATE_START_PLAY = 8,
    EUCHRE_STATE_REQUEST_PLAY = 9,
    EUCHRE_STATE_CARD_ARRIVED = 10,
    EUCHRE_STATE_FINISH_TRICK = 11,
    EUCHRE_STATE_AFTER_TRICK = 12,
    EUCHRE_STATE_SCORE_HAND = 13,
    EUCHRE_STATE_END_GAME = 14,
    EUCHRE_STATE_ALONE_LINE = 15,
    EUCHRE_STATE_COLLECT = 16,
    EUCHRE_STATE_STANDINGS = 17,
    EUCHRE_STATE_CELEBRATE = 18,
    EUCHRE_STATE_THROWN_IN = 19,
    EUCHRE_STATE_THROWN_IN_STANDINGS = 20,
};

// Sounds.
constexpr int EUCHRE_SOUND_SHUFFLE = 4001;
constexpr int EUCHRE_SOUND_CARD = 4002;
constexpr int EUCHRE_SOUND_PLAY = 4020;
constexpr int EUCHRE_SOUND_MARCH_HUMAN = 4028;
constexpr int EUCHRE_SOUND_RIGHT_BOWER = 4029;
constexpr int EUCHRE_SOUND_MARCH = 4031;

// Checkpoints: a whole position in a fixed record. History entry 0 is the deal with the up card
// shown, 1 the start of play, k = 2..6 the position after trick k - 1. A saved game is the
// snapshot and a copy of the history.
constexpr int EUCHRE_HISTORY_CHECKPOINTS = 7;
constexpr size_t EUCHRE_CHECKPOINT_SIZE = 916;
constexpr int EUCHRE_SAVE_RECORDS = 8;
constexpr size_t EUCHRE_SAVE_BLOCK_SIZE = EUCHRE_SAVE_RECORDS * EUCHRE_CHECKPOINT_SIZE;
struct EuchreCheckpoint {
    uint8_t bytes[EUCHRE_CHECKPOINT_SIZE] = {};
};
// A history entry not yet written is all zero.
inline bool IsBlankEuchreRecord(const uint8_t* bytes) {
    for (size_t i = 0; i < EUCHRE_CHECKPOINT_SIZE; ++i)
        if (bytes[i] != 0) return false;
    return true;
}
// No card played by the seat in the trick.
constexpr CardCode EUCHRE_NO_CARD = 0xFFFF;
// Where the up card's pile of four lies: left of the table's middle, leaving room for either
// bidding box between it and East's hand.
constexpr int EUCHRE_UP_PILE_X = 335;
constexpr int EUCHRE_UP_PILE_Y = 197;
// The discard tray, and where a card put into it lies.
constexpr int EUCHRE_TRAY_VIEW_X = 265;
constexpr int EUCHRE_TRAY_VIEW_Y = 182;
constexpr int EUCHRE_TRAY_X = 353;
constexpr int EUCHRE_TRAY_Y = 208;

// The deck read once for a position: each slot's card and packed code, and a card's slot found
// from the card's address, without asking the card. A table read again keeps its addresses
// while every slot holds the card it held (the deck's slots move only as it is shuffled).
struct EuchreDeckTable {
    // The first of the slots read that holds the card; -1 for none.
    int IndexOf(const kivObject* card) const {
        if (!card) return -1;
        for (int at = Place(card);; at = (at + 1) % kPlaces) {
            if (m_apKeys[at] == card) return m_anValues[at] - 1;
            if (!m_apKeys[at]) return -1;
        }
    }

    const kivObject* cards[EUCHRE_DECK_SIZE] = {};
    uint8_t codes[EUCHRE_DECK_SIZE] = {};  // 0 for a slot without a card
    int marked = -1;                       // the last slot whose card lies in the discard tray
    bool whole = false;                    // 24 slots, each with a card

    // The cards of the hands, the trick, the finished tricks and the card played, as the slots
    // that hold them (-1 for a card of no slot), read with a whole deck while each list fits its
    // room; `placed` says they were read.
    static constexpr int kHandRoom = 8;
    int8_t handSlots[EUCHRE_NUM_PLAYERS][kHandRoom] = {};
    int handCounts[EUCHRE_NUM_PLAYERS] = {};
    int8_t trickSlots[EUCHRE_NUM_PLAYERS] = {};
    int trickCount = 0;
    int8_t playedSlots[EUCHRE_DECK_SIZE] = {};
    int playedCount = 0;
    int8_t playedCardSlot = -1;  // the card played last, in flight or arrived; -1 for none
    bool placed = false;

private:
    friend class Euchre_Game;
    // Open addressing by address: a slot + 1 in values, 0 for an empty place.
    static constexpr int kPlaces = 64;
    // Where the search for a card's address starts.
    static int Place(const kivObject* card) {
        return static_cast<int>((reinterpret_cast<uintptr_t>(card) >> 4) * 0x9E3779B97F4A7C15ull >> 58);
    }
    const kivObject* m_apKeys[kPlaces] = {};
    int8_t m_anValues[kPlaces] = {};
    // Each slot's card as the card it is, beside cards, and its discard-tray mark.
    const EuchreCard* m_apCards[EUCHRE_DECK_SIZE] = {};
    const bool* m_apInTray[EUCHRE_DECK_SIZE] = {};
    bool m_bBuilt = false;  // the addresses are those of cards
};

// The records of positions a self-play's check found usable, with and without the computer
// player's area: a position whose record holds the same bytes as the last one passed, or the
// same up to the state the flow goes on at, is checked again only where the state is read.
struct EuchrePassedRecords {
    // What the check of the last record passed counted, for the checks of its state.
    struct Counts {
        int held[EUCHRE_NUM_PLAYERS] = {};
        int played = 0;
        int onTable = 0;
    };
    // Two records each: the last passed, and the one being checked.
    EuchreCheckpoint records[2][2];
    Counts counts[2];
    int last[2] = {};
    bool passed[2] = {};
};

// A point of the table.
struct EuchrePoint {
    int x = 0;
    int y = 0;
};

class Euchre_Game {
public:
    explicit Euchre_Game(EuchreHooks& hooks);
    ~Euchre_Game();
    Euchre_Game(const Euchre_Game&) = delete;
    Euchre_Game& operator=(const Euchre_Game&) = delete;

    // Options, read from the signed-in player's block each time.
    EuchreGameData GetOptions() const;
    int GetPointsNeededToWin() const { return GetOptions().GetPointsNeededToWin(); }
    int GetCardSorting() const { return GetOptions().m_nCardSorting; }
    bool IsStickTheDealer() const { return GetOptions().m_bStickTheDealer != 0; }
    bool IsLeftAlwaysLeads() const { return GetOptions().m_bLeftAlwaysLeads != 0; }

    // Seats and positions.
    EuchrePlayer* GetPlayer(int seat) const;
    EuchrePlayer* GetPlayerAtPosition(int position) const;
    int GetPlayerPosition(const EuchrePlayer* player) const { return player ? player->GetPosition() : -1; }
    static int GetPreviousPosition(int position);
    static int GetNextSeat(int seat) { return EuchreNextSeat(seat); }
    void SetCurrentPlayer(int index);
    void SetTurn(int index);
    EuchrePlayer* GetCurrentPlayer() const { return currentPlayer; }

    // Layout.
    static EuchrePoint GetCharacterPosition(int position);
    static EuchrePoint GetTrickCardPosition(int position);
    static EuchrePoint GetHandCardPosition(int position, int n, int handSize, bool faceUp, bool flip);
    static int GetHandCardPriority(int position, int n, int handSize, bool faceUp, bool flip);
    bool IsShowAllHands() const;

    // Moves.
    void SendMove(uint8_t type, const uint8_t* data, int length);
    void SendDeal();
    void SendChooseTrump(int bid, bool alone);
    void SendDiscard(int handIndex);
    void SendPlay(int handIndex);
    int ProcessMove(const uint8_t* message);
    void DescribeMove(const uint8_t* message, char* buffer, size_t size);

    // The room script.
    void RunState(int state);
    void StartHand();
    void ResetDeck();
    void CreateTableObjects();
    void AdvanceDealer();
    // The next card of the deck to the hand; with a script it flies there and cues the script.
    void DealCardToHand(EuchreHand& hand, kivScript* script);
    // All hands laid out and the debugging deal applied; the room script goes on at 3.
    void FinishDeal();
    int GetDealSeat() const { return m_nDealSeat; }
    void AdvanceDealSeat() { m_nDealSeat = EuchreNextSeat(m_nDealSeat); }
    void TurnUpCard(bool takeFromDeck);
    void ShowUpCard(bool shown);
    void RequestBid();
    void HandleBid();
    void ShowBidText(int bid);
    void ClearPlaques();
    void SitOutPartner();
    void PickUpUpCard();
    // The up card lies in the dealer's hand: a computer dealer discards, a human one chooses.
    void OnUpCardInHand();
    void ApplyDiscard();
    // The first player of the hand, once the dealer has discarded; the room script goes on at 8.
    void GiveLead();
    void StartPlay();
    void RequestPlay();
    void OnCardArrived();
    void AfterTrickCollected();
    void ScoreHand();
    void EndGame();
    void ShowStandings();
    // The standings' title: the replay's, the winners', a thrown-in hand's or the standings'.
    const char* GetStandingsTitleKey() const;
    // The column of the winners once the game is over (0 we, 1 they); -1 before, or in a replay.
    int GetStandingsWinnerColumn() const;
    void ShowTricksWon();
    void Speak(int situation);
    void AwardRewards(int kind, EuchrePlayer* player);
    bool HoldsTopFiveTrumps(const EuchrePlayer* player) const;
    bool IsHandThrownIn() const { return !declarer && bidRound == 3; }
    static int GetSuitColour(int suit) { return EuchreSuitColour(suit); }
    EuchrePlayer* GetHandWinner() const;
    // The trick being played, from 1.
    int GetTrickNumber() const { return trick.tricksPlayed + 1; }
    int GetTrump() const { return trick.GetTrump(); }
    // The settings file's debugging deal, once the twenty cards are dealt.
    void ApplyDebuggingDeal();
    // The card is played: it leaves the hand and flies to the trick (room script state 10 next).
    void PlayCard(EuchreCard* card, bool fromHand);
    // The human's mouse on one of the cards; true when the game took the event.
    bool HandleCardEvent(EuchreCard& card, kivEvent& event);
    bool IsCardLocked(const EuchreCard& card) const;
    // The human dealer's discard tray: a card goes in or comes out (the only one it holds), and
    // OK discards it.
    void PutInDiscardTray(EuchreCard& card);
    void TakeOutOfDiscardTray(EuchreCard& card);
    void ConfirmDiscard();
    int GetDiscardTrayCount() const { return m_nTrayCount; }

    // What a seat may know when it decides.
    EuchreSeatView MakeSeatView(int seat) const;

    // The table contract.
    bool IsGameOver() const { return freshGame; }
    void NewGame() { EndGame(); }
    void Refresh();
    // 100 reviews the last trick, 101 ends a replay.
    void OnButtonClicked(int32_t id);
    size_t GetSavedGameSize() const { return EUCHRE_SAVE_BLOCK_SIZE; }
    // The snapshot and the history; a restore resumes a card in flight by asking for it again.
    bool WriteSavedGame(uint8_t* data, size_t size);
    bool ReadSavedGame(const uint8_t* data, size_t size);
    // Whether a saved block can be restored: each record is one play could have made.
    static bool IsUsableSaveBlock(const uint8_t* data, size_t size);
    static bool IsUsableCheckpoint(const EuchreCheckpoint& record);
    // Nothing to save before the first deal; the record keeps three cards of a trick, so a full
    // trick of four on its way to the winner is no position to save either (the room disables
    // saving at both).
    bool CanSave() const { return dealer && trick.Size() <= 3; }
    // Whether the position as it would be saved now is one a saved game accepts (true where the
    // position cannot be saved); the computer player's area is left out unless asked for. With a
    // table, the deck as ReadDeck read it in this position.
    bool IsPositionUsable(bool withComputer) const;
    bool IsPositionUsable(bool withComputer, const EuchreDeckTable& table) const;
    // The same, beside the records passed before, which keep the record when it passes.
    bool IsPositionUsable(bool withComputer, const EuchreDeckTable& table, EuchrePassedRecords& passed) const;
    // The deck's cards and codes, read once for the record and the checks of one position; a
    // table read before keeps its addresses when the slots hold the same cards.
    void ReadDeck(EuchreDeckTable& table) const;
    // The checkpoints of the trick history written since the last call, a bit each.
    uint32_t TakeHistoryChanges() {
        const uint32_t changes = m_nHistoryChanges;
        m_nHistoryChanges = 0;
        return changes;
    }

    // Checkpoints and replay.
    void TakeSnapshot();
    void SaveCheckpoint(int trickNumber);
    void RestoreCheckpoint(int trickNumber);
    // The snapshot becomes the position. A saved game's options go into the player's block and
    // its history becomes the game's; a checkpoint of the history (a replay) leaves both alone.
    void ApplySnapshot(bool savedGame);
    // The hand as first played comes back, with its standings and review.
    void EndReplay();
    // The hand is played again from the trick's checkpoint (0: from the bidding).
    void StartReplay(int trickNumber);
    const EuchreCheckpoint& GetSnapshot() const { return snapshot[0]; }
    EuchreCheckpoint& GetSnapshotRecord() { return snapshot[0]; }
    const EuchreCheckpoint& GetHistory(int k) const { return history[k]; }
    // The history's questions: the seat leading trick k (1..5), the seat winning it (with its
    // line), the card a seat played to it (EUCHRE_NO_CARD for none), the trick a card was
    // played in (6 for none), a card of a live hand.
    int GetTrickLeader(int k) const;
    int GetTrickHistoryText(int k, char* buffer, size_t size) const;
    CardCode GetCardPlayedInTrick(int k, int seat) const;
    int GetTrickOfCard(CardCode code) const;
    CardCode GetHandCardCode(int seat, int index) const;
    static CardCode CodeOf(uint8_t packed);
    // A new card sorting goes into every checkpoint of the history.
    void SetHistorySorting(int sorting);

    EuchreHooks& GetHooks() const { return m_hooks; }
    bool HasDeck() const { return deck != nullptr; }
    Euchre_Deck& GetDeck() { return *deck; }
    EuchreTrick& GetTrick() { return trick; }
    const EuchreTrick& GetTrick() const { return trick; }
    EuchreAI& GetAI() { return ai; }
    const kivList& GetPlayedCards() const { return playedCards; }
    EuchreCard* GetPlayedCard() const { return cardPlayed; }

    // Players as the flow leaves them; not owned.
    EuchrePlayer* currentPlayer = nullptr;
    EuchrePlayer* declarer = nullptr;
    EuchrePlayer* dealer = nullptr;
    EuchreCard* rightBower = nullptr;
    EuchreCard* leftBower = nullptr;
    EuchreCard* upCard = nullptr;
    EuchreCard* discard = nullptr;
    bool freshGame = false;
    bool awaitingHumanPlay = false;
    bool cardInMotion = false;
    bool dealComplete = false;
    bool alone = false;
    bool newGamePending = true;
    bool gameOver = false;
    bool makerHoldsTopFive = false;
    bool upCardShown = false;
    int bidRound = 1;
    int bid = EUCHRE_BID_PASS;
    // The seats of the first trick, recorded when play starts.
    int firstSeats[EUCHRE_NUM_PLAYERS] = {-1, -1, -1, -1};

private:
    // The computer player's area is left blank unless asked for.
    void WriteRecord(EuchreCheckpoint& record, bool withComputer = true) const;
    void WriteRecord(EuchreCheckpoint& record, bool withComputer, const EuchreDeckTable& table) const;

    // Puts the cards of the trick in the record back on the table.
    void RestoreTrickCards(const uint8_t* record);
    // A restored bidding position goes on: a computer's bid waiting is applied, the human's box
    // opens again, or the next seat is asked.
    void ResumeBidding(int32_t next);
    // The partner who sits out a lone hand; null otherwise.
    EuchrePlayer* SittingOut() const;
    // A bid the rules allow in the round (a stuck dealer must name a suit, never the up card's).
    bool IsBidAllowed(int value) const;
    void SetNext(int state, int ticks) { m_hooks.SetScriptState(state, ticks); }
    void Say(int situation);
    void LayOutHands();
    // The card moves to a point, cueing the room script at the end; at once without a pace.
    void MoveCard(EuchreCard& card, EuchrePoint to, int stepInterval, bool cue);

    EuchreHooks& m_hooks;
    std::unique_ptr<Euchre_Deck> deck;
    EuchreTrick trick;
    std::unique_ptr<EuchrePlayer> players[EUCHRE_NUM_PLAYERS];
    EuchreAI ai;
    kivList playedCards;
    EuchreCard* cardPlayed = nullptr;
    bool m_bAskAgain = false;
    bool m_bGettingStartedShown = false;
    int m_nDealSeat = 0;
    int m_nTrayCount = 0;
    uint32_t m_nHistoryChanges = ~0u;
    // The show-all-hands setting as last read, and the settings it was read from.
    mutable bool m_bShowAllHands = false;
    mutable const VIniFile* m_pShowAllSettings = nullptr;
    mutable uint64_t m_nShowAllRevision = 0;
    mutable DecodedBlock<EuchreGameData, EUCHRE_GAME_DATA_SIZE> m_options;
    // The deck as the game's own records last read it, its addresses kept between them.
    mutable EuchreDeckTable m_recordDeck;
    // Record 0 the snapshot, 1..7 a copy of the history: the saved game's block.
    EuchreCheckpoint snapshot[EUCHRE_SAVE_RECORDS];
    EuchreCheckpoint history[EUCHRE_HISTORY_CHECKPOINTS];
    // The history of the hand as first played, kept while it is replayed.
    EuchreCheckpoint handHistory[EUCHRE_HISTORY_CHECKPOINTS];
};
