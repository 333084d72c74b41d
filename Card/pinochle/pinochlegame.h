// The whole Pinochle table in one object: the deck, the four players, the auction, trump, the
// trick in play and the scores. Every change of a hand travels as a PinochleMove to
// ProcessMove. The room script's numbered states each call one operation (RunState); the
// game sets the next state and its pause through the hooks, so a headless driver runs the same
// steps the room will.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/pinochle/pinochlecard.h"
#include "Card/pinochle/pinochlegamedata.h"
#include "Card/pinochle/pinochlehooks.h"
#include "Card/pinochle/pinochlemove.h"
#include "Card/pinochle/pinochleplayer.h"
#include "Card/pinochle/pinochlestate.h"
#include "kivlib/platform/random.h"

enum PinochleLineState {
    PSL_GAMEOVER = 0,
    PSL_GETGOING = 1,
    PSL_BID = 2,
    PSL_CHOOSETRUMP = 3,
    PSL_MELD = 4,
    PSL_CARDPLAYED = 5,
    PSL_TRICKOVER = 6,
    PSL_HANDOVER = 7,
    PSL_DIX = 8,
};

// Reasons IsLegalPlay refuses a card.
enum PinochlePlayReason {
    PINOCHLE_MUST_FOLLOW = 0,
    PINOCHLE_MUST_BEAT = 1,
    PINOCHLE_MUST_TRUMP = 2,
    PINOCHLE_MUST_BEAT_TRUMP = 3,
};

constexpr int PINOCHLE_MAX_PLAYERS = 4;

struct PinochlePoint {
    int x = 0;
    int y = 0;
};

struct PinochleRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool Contains(int x, int y, int w, int h) const {
        return x >= left && y >= top && x + w <= left + width && y + h <= top + height;
    }
};

// The score board's marks of the high bid: a frame over the bidder's name line, the bid and a
// frame over his side's score.
struct PinochleBidMarker {
    bool shown = false;
    PinochleRect nameFrame;
    PinochlePoint bidText;
    PinochleRect scoreFrame;
};

// What a click or a drop on a card of the human's hand did.
enum PinochleCardAction {
    PINOCHLE_CARD_IGNORED = 0,
    PINOCHLE_CARD_PLAYED = 1,
    PINOCHLE_CARD_REFUSED = 2,
    PINOCHLE_CARD_TOGGLED = 3,
    PINOCHLE_CARD_RETURNED = 4,
};
// The room script's states that the game sets.
constexpr int PINOCHLE_STATE_NONE = -1;

// Not an engine object: it has no virtual member (see PinochlePlayer).
class PinochleGame {
public:
    explicit PinochleGame(PinochleHooks* hooks);
    ~PinochleGame();
    PinochleGame(const PinochleGame&) = delete;
    PinochleGame& operator=(const PinochleGame&) = delete;

    void Setup();
    void NewGame();
    void StartNextGame() { NewGame(); }
    void SetSeed(int32_t seed) { m_random.SetSeed(seed); }
    // The generator seeded from the application's, as when a table opens.
    void ReseedGenerator() { m_random.SetSeed(RandomInt(0x7fffffff)); }
    Random& GetRandom() { return m_random; }

    // The room script: runs the state's operation.
    void RunState(int state);
    // The state the game asked for next, PINOCHLE_STATE_NONE when it waits for a move.
    int GetNextState() const { return m_nNextState; }
    // Runs the pending state, if any; false when none was pending.
    bool Step();

    // Variation.
    int GetGameType() const;
    static const char* GetGameTypeName(int type);
    int GetNumberOfPlayers() const;
    int GetCardsPerHand() const;
    int GetDeckSize() const;
    int GetTricksPerHand() const;
    int GetInitialHighBid() const;
    bool IsAuctionGame() const;
    bool IsTwoHand() const { return GetGameType() == PGT_TWOHANDPINOCHLE; }
    bool IsTeamGame() const;

    // Seats.
    int GetPlayerAtPosition(int position) const;
    int GetNextPlayer(int player) const;
    int GetNextPosition(int position) const;
    int GetTrickNumber() const { return trickNumber; }
    bool PlayerIsHumanAtThisGame(const PinochlePlayer* player) const;
    PinochlePlayer* GetPlayer(int index) const { return index >= 0 && index < 4 ? players[index] : nullptr; }
    int IndexOf(const PinochlePlayer* player) const;
    PinochleHooks& GetHooks() const { return m_hooks; }
    uint8_t* GetGameData() const { return m_hooks.GetGameData(); }

    static uint8_t EncodeCard(const PinochleCard* card);
    static void DecodeCard(uint8_t code, int* rank, int* suit);
    static const char* GetMoveTypeName(int type);

    // Moves.
    void SendMove128(int type, const uint8_t* values);
    void SendMove(int type, int value);
    void SendBid(int bid);
    void SendPlay(uint8_t code, int handIndex);
    void SendMeld(PinochlePlayer* player);
    void ProcessMove(const PinochleMove& move);
    void SetReadyForMessages(bool ready) { readyForMessages = ready; }

    // Hand flow.
    void Continue();
    // Checkpoint 1: trick 1 before its first card.
    void SaveFirstTrickCheckpoint();
    void FindCurrentPlayer();
    void FinishTrickOrDeal(bool shuffle);
    void DealScript();
    bool IsDealing() const;
    void DealCard(PinochlePlayer* receiver);
    void TurnUpTrump(PinochleCard* card);
    void TurnUpTrumpTwoHand(PinochleCard* card);
    void RequestBid(bool delay);
    void MakeComputerBid(PinochlePlayer* player);
    bool BiddingDone();
    void RequestTrump();
    void CheckDix();
    bool AllDixChecked() const;
    void OfferDixTrade();
    void AnnounceDixTrade();
    void ExchangeDix();
    void FinishDixExchange();
    void RequestMeld(bool delay);
    void MeldForComputer(PinochlePlayer* player);
    bool AllPlayersMelded() const;
    void CloseMeldBox();
    void MeldForTrickWinner();
    void MeldAfterTrick();
    // The two-hand meld box after a trick is done: the human's meld is in his list.
    void FinishMeldAfterTrick();
    void DrawFromStock();
    void WaitForDraw();
    void FinishLastDraw();
    void PlaceDrawnCards();
    void FinishDraw();
    int GetStockCount() const;

    // Trick play.
    void RequestPlay(bool delay);
    void PlayForPlayer(PinochlePlayer* player);
    bool IsLegalPlay(const PinochleCard* card, int* reason) const;
    // Whether the card may be played now: two-hand tricks 1 to 12 take any card.
    bool MayPlay(const PinochleCard* card, int* reason) const;
    bool MayClaimRest(int player) const;
    bool HoldsAllWinners(int player) const;
    bool CardHolds(const PinochleCard* c, const PinochleCard* d) const;
    void PlayOutHand();
    bool CardBeats(const PinochleCard* x, const PinochleCard* best) const;
    PinochlePlayer* GetTrickWinner() const;
    bool IsTrickComplete() const;
    void CollectTrick();
    void FinishTrick();
    void FinishTrickTwoHand();
    bool IsTrumpLed() const;
    int GetWinningRankOfLedSuit() const;
    bool IsTrickTrumped() const;
    bool WasTrumpedBefore(int player) const;
    int GetHighestPlayedInSuit(int suit) const;
    int GetHighestPlayedInSuitBefore(int suit, int player) const;
    int CountCountersPlayed() const;
    int GetCountersOutstanding() const;
    int GetTeamPotential(const PinochlePlayer* player) const;
    bool IsBiddingTeam(const PinochlePlayer* player) const;
    bool HasMadeBid(const PinochlePlayer* player) const;
    bool OpponentsWentSet(const PinochlePlayer* player) const;
    bool BiddingTeamWentSet(const PinochlePlayer* player) const;
    int ScoreMeldListForPlayer(const PinochlePlayer* player) const;
    bool IsHumanTurnToAct() const;

    // Scoring and the end.
    void ScoreHand();
    void EndHand(int step);
    void EndGame();
    void RecordGameStatistics(bool counted, bool won);
    void AwardRewards(int kind, int value = 0);
    bool IsGameOver() const;
    // The standings dialog's OK.
    void CloseStandings() { EndHand(3); }

    // The table's face: seats, positions, layouts, the score board, clicks.
    void SeatPlayers(bool keepCards);
    PinochlePoint GetPlaquePosition(int position) const;
    PinochlePoint GetPlayedCardPosition(int position) const;
    PinochlePoint GetDrawnCardPosition(int position) const;
    PinochlePoint GetHandCardPosition(int position, int n, int size, bool faceUp, bool reversed) const {
        return GetHandCardPosition(GetGameType(), position, n, size, faceUp, reversed);
    }
    // The same in a game of that type, read once for a whole hand.
    PinochlePoint GetHandCardPosition(int type, int position, int n, int size, bool faceUp,
                                      bool reversed) const;
    static int GetHandCardPriority(int n, int size, bool forward) { return 2 * (forward ? n : size - n - 1); }
    static PinochlePoint GetMeldTilePosition(bool top, int card, int group, int groups);
    static int GetMeldTilePriority(int card, int group, int groups);
    PinochlePoint GetTrumpCardPosition() const;
    PinochleRect GetPlayArea() const;
    bool IsInPlayArea(int x, int y, int width, int height) const {
        return GetPlayArea().Contains(x, y, width, height);
    }
    PinochleBidMarker GetBidMarker() const;
    // Face or back by the seat's orientation; shown.
    void ShowCardFace(PinochleCard* card, bool faceUp) const { ShowCardFace(card, faceUp, IsTwoHand()); }
    static void ShowCardFace(PinochleCard* card, bool faceUp, bool twoHand);
    void LayOutAllHands();
    void UpdateScoreDisplay();
    void ShowInvalidPlay(int reason);
    // The message of a refused card's reason; null for another reason.
    static const char* GetInvalidPlayKey(int reason);
    // The human may act on the card now (a press is not ignored).
    bool IsCardActive(const PinochleCard* card) const;
    // The meld box takes the human's picks: a left click selects.
    bool IsEnteringMeld() const { return !AllPlayersMelded() && meldBoxMode == 1; }
    // A click that plays: the card is sent when it may be played, else the reason is shown.
    int ClickCard(PinochleCard* card);
    // A dragged card released on itself: played when in the play area and allowed.
    int DropCard(PinochleCard* card, bool inPlayArea);
    // Toggles a card's pick; the meld box's done button follows the picks.
    int ToggleCardSelection(PinochleCard* card);

    // The position record, checkpoints, the saved game and replay.
    // Fills the record from the table; the number of players written.
    int GetCurrentState(PinochleState& state) const;
    // Rebuilds the table from the record and goes on from there (Continue).
    void SetCurrentState(const PinochleState& state);
    // currentState from the table, the saved checkpoints from the live ones.
    void TakeSnapshot();
    // The table from currentState; the live checkpoints from the saved ones unless in replay.
    void RestoreFromSnapshot();
    void SaveCheckpoint(int t);
    void RestoreCheckpoint(int t);
    // A restored trick with every card on the table goes on from where its end stood: its points
    // to take, the trick to collect, or its cards to gather.
    void GoOnWithCompleteTrick();
    // A restored two-hand trick taken before the draw: the winner's meld, if not made, then the
    // draw.
    void MeldAndDrawOnRestore(int step);
    // A restored hand whose dealer checked the dix last: he takes the turned up card.
    void ExchangeDixOnRestore();
    bool AnyCardOnTable() const;
    void GoOnAfterCard();
    // Back to the hand as it was played: its end, the standings and every trick in review.
    void EndReplay();
    // The room's commands: 100 reviews the last trick, 101 ends a replay after asking.
    void HandleCommand(int command);
    // Copies the saved block (snapshot first) out; false for a wrong size.
    bool WriteSaveBlock(uint8_t* data, size_t size);
    // Takes a usable block and restores it; the variation follows the block's pack and players,
    // and the generator is seeded again as when the table opens.
    bool ReadSaveBlock(const uint8_t* data, size_t size);
    const PinochleState& GetCheckpoint(int t) const { return liveCheckpoints[t]; }
    // Counts the writes of the live checkpoints: while it stands still, their bytes do.
    uint32_t GetCheckpointWrites() const { return m_nCheckpointWrites; }
    // The human may save: the game waits for his card.
    bool IsSaveOffered() const { return m_bSaveOffered; }

    // Trick history from the live checkpoints; t counts tricks from 1.
    int GetTrickLeader(int t) const;
    // The card the player gave to trick t (0 when none was stored).
    CardCode GetTrickCard(int t, int player) const;
    // The trick of the player's n-th such card (n from 0); 25 when none.
    int FindTrickWithCard(CardCode card, int player, int n) const;
    int GetTrickPoints(CardCode card) const;
    // The points a trick's line shows: its cards and bonus; two-hand tricks 1 to 12 the meld
    // the winner made after it.
    int GetTrickHistoryPoints(int t) const;
    // The winner's seat; with a buffer, the line "who led, who took it, the points".
    int GetTrickHistoryLine(int t, char* text, int size) const;

    // Diagnostics.
    static const char* GetPositionName(int position);
    static void FormatCard(char* text, int size, int rank, int suit);
    static const char* GetLineStateName(int state);
    void DescribeMove(const PinochleMove& move, char* text, int size) const;
    void LogHands() const;
    void LogMeld(const PinochlePlayer* player) const;
    void LogDeal() const;

    // Table talk: the line for the state, then the next state after the line or the ticks.
    void ChooseLine(int lineState, bool script, int nextState, int ticks, int tieOrWin);
    bool IsNotableMeld(const PinochlePlayer* player) const;

    // Debugging deals.
    void ApplyPresetDeal();
    void StackDeck();
    void ReadStackedHand(char* buffer, int size) const;
    static bool ParseStackedCard(const char* text, int* rank, int* suit);

    bool playingOut = false;
    bool dealerStuck = false;
    PinochlePlayer* meldingPlayer = nullptr;
    const char* trumpPrompt = "SID_PINOCHLE_SELECTTRUMP";
    int meldBoxMode = 0;
    int16_t pendingLineState = -1;
    PinochleDeck* deck = nullptr;
    PinochlePlayer* players[PINOCHLE_MAX_PLAYERS] = {};
    PinochleHand* trickPile = nullptr;
    int16_t currentPlayer = -1;
    int16_t dealer = -1;
    int16_t leader = -1;
    int16_t previousLeader = -1;
    int16_t reserved = -1;
    int16_t handNumber = -1;
    int16_t trickNumber = -1;
    bool readyForMessages = false;
    bool waitingForHuman = false;
    bool humanHasActed = false;
    bool showAllHands = false;
    PinochlePlayer* saveWinner = nullptr;
    bool trumpChosen = false;
    PinochleCard* trumpCard = nullptr;
    int16_t trumpSuit = 0;
    int16_t highBidder = -1;
    int16_t highBid = 90;
    bool claimChecked = false;
    bool stackedDeck = false;
    // The winners of this hand's tricks, by trick.
    int8_t trickWinners[24] = {};
    // The saved game (currentState, savedCheckpoints), the hand's checkpoints as played, and
    // the last finished hand's.
    PinochleSavedGame saveBlock;
    PinochleState& currentState = saveBlock.currentState;
    PinochleState liveCheckpoints[PINOCHLE_HISTORY_CHECKPOINTS];
    PinochleState keptCheckpoints[PINOCHLE_HISTORY_CHECKPOINTS];

private:
    uint32_t m_nCheckpointWrites = 0;

    // The seat walks with the variation read once by the caller.
    int PlayerAtPosition(int position, bool twoHand) const;
    static int NextPosition(int position, bool twoHand);
    int NextPlayer(int player, bool twoHand) const;

    void SetNextState(int state, int ticks);
    void PlaceTrumpCard(PinochleCard* card) const;
    void PlaceDrawnCard(PinochleCard* card, PinochlePlayer* drawer, bool last) const;
    int Pause(int kind) const;
    void CreateDeck();
    void ResetTable();
    void AddTrickPoints(PinochlePlayer* winner);
    void CollectTrickCards();
    const PinochleCard* LedCard() const;
    PinochlePlayer* FirstWithoutMeld() const;

    // The deck of the variation's size, kept when it has that size already.
    void PrepareDeck();
    PinochleCard* TakeUnownedCard(uint8_t code, PinochlePlayer* owner) const;
    // The trick winners by trick, read back from the checkpoints.
    void ReadTrickWinners();

    PinochleHooks& m_hooks;
    // Seeded once from the application's generator, so a new table never restarts the stream.
    Random m_random{RandomInt(0x7fffffff)};
    int m_nNextState = PINOCHLE_STATE_NONE;
    bool m_bSaveOffered = false;
};
