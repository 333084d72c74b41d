// The classic Cribbage table: one game object holding the deck, the seats, the crib, the trick,
// the table's pictures and dialogs and the hand's flags, advanced by the room script's numbered
// states through a hand: deal, discards, cut, pegging with Go, counting, muggins and quick counts.
// Every deal and play passes through a move message; a game in progress is saved in 152 bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "Card/cribbage/cribbagegamedata.h"
#include "Card/cribbage/older/cribbagedeck.h"
#include "Card/cribbage/older/cribboard.h"
#include "Card/cribbage/older/cribgamelink.h"
#include "Card/cribbage/older/cribhand.h"
#include "Card/cribbage/older/cribplayer.h"
#include "Card/cribbage/older/cribsaverecord.h"
#include "Card/cribbage/older/cribtrick.h"

class CribHandScoreDialog;
class CribQuickCountsDialog;
class CribRoomHooks;
class CribStandingsDialog;
class CribTray;
class GoButton;
class MugginsScoreDialog;
class QuickMugginsScoreDialog;
class RoomCrib;
class StockDisplay;
class kivText;
class kivView;

constexpr int CRIB_CLASSIC_GAME_NUMBER = 25;
constexpr int CRIB_CLASSIC_ROOM_ID = 3102500;

// The move message: a kind and up to 55 bytes of data.
enum : uint8_t {
    CRIB_MOVE_NONE = 0,
    CRIB_MOVE_SEEDAI = 1,
    CRIB_MOVE_DEAL = 2,
    CRIB_MOVE_PLAY = 3,
};
enum : uint8_t {
    CRIB_PLAY_CRIB = 0,
    CRIB_PLAY_CARD = 1,
    CRIB_PLAY_GO = 2,
};
constexpr size_t CRIB_MOVE_SIZE = 56;
struct CribMove {
    uint8_t bytes[CRIB_MOVE_SIZE] = {};
};

// The room script's further states.
enum : int {
    CRIB_STATE_START_HAND = 0,
    CRIB_STATE_DEAL_MOVE = 1,
    CRIB_STATE_DEAL = 2,
    CRIB_STATE_COMPUTER_DISCARDS = 4,
    CRIB_STATE_CUT = 6,
    CRIB_STATE_NEXT_TURN = 10,
    CRIB_STATE_COUNT_START = 11,
    CRIB_STATE_QUICK_HAND = 12,
    CRIB_STATE_QUICK_CRIB = 13,
    CRIB_STATE_QUICK_COUNTS = 14,
    CRIB_STATE_QUICK_END = 15,
    CRIB_STATE_COUNT_HAND = 16,
    CRIB_STATE_HAND_DONE = 18,
    CRIB_STATE_NEXT_HAND = 19,
    CRIB_STATE_RESTART = 21,
};

// The quick-count pass's record.
struct CribQuickInfo {
    bool savedFirstHandCounted = false;
    int savedScores[2] = {};
    int finalScorePlayers[5] = {-1, -1, -1, -1, -1};
    int finalScores[5] = {-1, -1, -1, -1, -1};
    int finalScoreCount = 0;
    int savedCurrentPlayer = 0;
    int guesses[2] = {-1, -1};
    int curGuess = 0;
};

class Cribbage_Game : public CribGameLink {
public:
    Cribbage_Game(RoomCrib& room, CribRoomHooks& hooks);
    ~Cribbage_Game() override;
    Cribbage_Game(const Cribbage_Game&) = delete;
    Cribbage_Game& operator=(const Cribbage_Game&) = delete;

    // ---- What the room asks of its table.
    void RunState(int state);
    void NewGame() { NewGame(true); }
    bool IsGameOver() const { return m_bGameOver; }
    // Puts back what a newly seated figure's plaque lacks: its seat's peg colour and the dealer's tag.
    void Refresh();
    void OnButtonClicked(int32_t) {}
    bool WriteSavedGame(uint8_t* data, size_t size) const;
    bool ReadSavedGame(const uint8_t* data, size_t size);

    // ---- Options of the signed-in player's block.
    CribbageGameData GetSettings() const;
    void StoreSettings(const CribbageGameData& data);
    int GetFirstDealerOption() const { return GetSettings().m_nFirstDealer; }
    bool IsQuickCountOn() const { return GetSettings().m_bQuickCount != 0; }
    void SetPegColourOption(int colour);
    void SetTrackOption(int track);

    // ---- Seats.
    int GetCurrentPlayerIndex() const { return m_nCurPlayerIndex; }
    void SetCurrentPlayerIndex(int index) { m_nCurPlayerIndex = index; }
    int GetDealer() const;
    bool AreBothHuman() const;
    bool AreBothHumanOrNone() const;

    // ---- Hand set-up and game end.
    void StartHand();
    void SetUpHand();
    void ResetHands();
    void NewDeal();
    void BuildTable();
    void ChooseDealer();
    void SetDealer(int choice);
    // A won game counted and the standings shown, or a restart (asked first unless silent).
    void NewGame(bool silent);
    void ApplyDisplaySettings();

    // ---- Moves.
    void SendMove(uint8_t kind, const uint8_t* data, size_t length);
    void ProcessMove(const CribMove& move);
    // The move's diagnostic text.
    static void DescribeMove(const CribMove& move, char* text, size_t size);
    const CribMove& GetLastMove() const { return m_lastMove; }

    // ---- Saving.
    void SaveState();
    void RestoreState();
    // False while the show is under way: a counted hand holds the starter, which the saved
    // record keeps in one place only.
    bool IsSaveOffered() const;
    CribSaveRecord& GetSaveRecord() { return m_save; }

    // ---- The hand flow.
    void SendDeal();
    void DealCardTo(CribHand* hand, kivScript* dealScript);
    void ContinueHand();
    void ComputerDiscards();
    void HumanDiscards();
    void CutStarter();
    void PeggingTurn();
    void AfterPlay();
    void NextPeggingTurn();
    void HandleGo();
    void CountHand();
    void CountCrib();
    void ShowMugginsDialog(int points, bool isCrib);
    int CountRows() const;
    void MarkOpponentCards();
    void SendCribCardsOf(int seat);

    // ---- Announcements and captions.
    void Announce(int event, kivScript* script, bool aboutOther);
    void ShowScoreCaption(bool heels, bool go, int goSide);
    void HideScoreTexts();
    void ClearPendingEvents();
    void ClearPeggingItems();
    void ClearHandCounts() { m_counts = {}; }
    int GetPendingEvent(int i) const { return i >= 0 && i < 2 ? m_pendingEvents[i] : -1; }
    kivText* GetCaptionText(int line) const {
        return line >= 0 && line < 3 ? m_pCaptionTexts[line] : nullptr;
    }
    kivView* GetCaption() const { return m_pCaption; }

    // ---- Muggins and quick counts.
    void UpdateQuickCountMode();
    bool IsQuickCountMode() const { return m_bQuickCountMode; }
    void QuickStart();
    void QuickHandPoints();
    void QuickCribPoints();
    void QuickEnd();
    void ShowQuickMugginsDialog(int points, bool isCrib);
    // entry - points; the counting seat and its opponent gain as muggins rules.
    int JudgeMuggins(int points, int guess, bool fromQuickPass);
    void ApplyQuickGuess(int points, int guess, bool isCrib);
    void ContinueAfterCount(int rows);
    CribQuickInfo& GetQuickInfo() { return m_quick; }
    int GetPegPoints() const { return m_nPegPoints; }

    // ---- Debugging deal and rewards.
    void ApplyDebugDeal();
    void ApplyDebugHand(const char* key, int seat);
    void ApplyDebugUpCard();
    void AwardCribRewards(int kind, int seat, int points, bool isCrib);
    // The run of the last play (for the pegging triggers) and the runs of the last count.
    int GetLastRunLength() const { return m_nPegRun; }

    // ---- The dialogs.
    void ShowStandings();
    void ShowQuickCounts();
    void ForgetHandScoreDialog() { m_pHandScoreDialog = nullptr; }
    void ForgetMugginsDialog() { m_pMugginsDialog = nullptr; }
    void ForgetQuickMugginsDialog() { m_pQuickMugginsDialog = nullptr; }
    void ForgetQuickCountsDialog() { m_pQuickCountsDialog = nullptr; }
    CribHandScoreDialog* GetHandScoreDialog() const { return m_pHandScoreDialog; }
    MugginsScoreDialog* GetMugginsDialog() const { return m_pMugginsDialog; }
    QuickMugginsScoreDialog* GetQuickMugginsDialog() const { return m_pQuickMugginsDialog; }
    CribQuickCountsDialog* GetQuickCountsDialog() const { return m_pQuickCountsDialog; }
    CribStandingsDialog* GetStandingsDialog() const { return m_pStandingsDialog; }
    // Any of the five is showing.
    bool IsDialogOpen() const;

    // ---- The table's objects.
    Cribbage_Deck* GetDeck() const { return m_pDeck.get(); }
    CribTray* GetTray() const { return m_pTray; }
    GoButton* GetGoButton() const { return m_pGoButton; }
    kivView* GetBoard() const { return m_pBoard; }
    kivText* GetCountText() const { return m_pCountText; }
    StockDisplay* GetStock() const { return m_pStock; }
    const CribCountParts& GetHandCounts() const { return m_counts; }
    int GetRunCount() const { return m_nRunCount; }
    int GetHandNumber() const { return m_nHandNumber; }
    int GetGameNumber() const { return m_nGameNumber; }
    bool IsWonGame() const { return bWonGame; }
    bool IsMatchWon() const { return m_bMatchWon; }
    bool IsHumanMayAct() const { return m_bHumanMayAct; }
    RoomCrib& GetRoom() const { return m_room; }
    CribRoomHooks& GetHooks() const { return m_hooks; }
    // The room script's next state after `ticks` (0 the next frame, -1 none).
    void SetNext(int state, int ticks = -1);
    void CueAfter(int ticks);
    void ThinkTime();
    // The child script of the room script, which goes on when it ends.
    void RunChild(kivScript* script);

    // ---- CribGameLink.
    CribTrick* GetTrick() override { return m_pTrick.get(); }
    CribPlayer* GetPlayer(int seat) override;
    CribPlayer* GetCurrentPlayer() override { return m_pCurPlayer; }
    CribPlayer* GetOtherPlayer() override { return m_pOtherPlayer; }
    CribHand* GetCrib() override { return m_pCrib.get(); }
    CribCard* GetStarter() override { return m_pStarter; }
    kivList* GetPlayed() override { return &m_played; }
    int GetSkillLevel() override;
    bool IsMugginsOn() override { return GetSettings().m_bMuggins != 0; }
    int GetCardSortingOption() override { return GetSettings().m_nCardSorting; }
    int GetPegColourOption() override { return GetSettings().m_nOlderPegColor == 1 ? 1 : 0; }
    int GetTrackOption() override { return GetSettings().m_nOlderTrack == 1 ? 1 : 0; }
    bool IsSevenGameMatch() override { return GetSettings().m_bSevenGameMatch != 0; }
    bool IsHandDealt() override { return m_bHandDealt; }
    bool IsRestoring() override { return m_bRestoring; }
    void SetCardPending(bool pending) override { m_bCardPending = pending; }
    bool TakeLastCardPending() override;
    void SetWonGame() override { bWonGame = true; }
    void SetMatchWon() override { m_bMatchWon = true; }
    int GetSkunkLevel() override;
    void SetHandCounts(const CribCountParts& parts) override { m_counts = parts; }
    void RecordPeggingEvent(int event) override;
    int GetScriptState() override;
    void SetNextScriptState(int state) override { SetNext(state); }
    void CueScript() override { CueAfter(0); }
    kivScript* GetRoomScript() override;
    void DropChildScript() override;
    bool CanActOnCard(CribCard* card) override;
    void OnCardClicked(CribCard* card) override;
    void OnCardDragStart(CribCard* card) override;
    void SendPlayCard(CribCard* card) override;
    void SendCribCards(int seat, int index1, int index2) override;
    int GetTrayCount() override;
    bool IsOverTray(int x, int y) override;
    void AddCardToTray(CribCard* card) override;
    void ShowCrib() override;
    void SwitchCurrentPlayer() override;
    void ShowHandScoreDialog(bool crib) override;
    void Announce(int seat, int situation, kivScript* cue) override;
    void ShowMessage(const char* textKey, const char* captionKey) override;
    void SetPlaqueTag(int seat, int view) override;
    void SetCountText(int count) override;
    bool IsPlayerHuman(int seat) override;
    bool IsDemoRunning() override;
    bool CanTalk(int seat) override;
    int GetPace() override;
    bool AreAnimationsOn() override;
    void PlaySound(int sound, kivScript* cue) override;
    int RandomInt(int limit) override;

private:
    void SayEvent(int speaker, int event, kivScript* script);
    // The card's position in the deck; -1 when none.
    int8_t DeckIndexOf(const CribCard* card) const;
    void StopMotions();
    // The muggins, hand-score and quick-count dialogs still open are disposed of.
    void DisposeOpenDialogs();
    void SaveProfile();
    void SwitchCurrentPlayerTo(int index);
    void TellTurn(int seat);

    RoomCrib& m_room;
    CribRoomHooks& m_hooks;
    CribSaveRecord m_save;
    CribMove m_lastMove;
    MugginsScoreDialog* m_pMugginsDialog = nullptr;
    CribStandingsDialog* m_pStandingsDialog = nullptr;
    CribHandScoreDialog* m_pHandScoreDialog = nullptr;
    CribQuickCountsDialog* m_pQuickCountsDialog = nullptr;
    QuickMugginsScoreDialog* m_pQuickMugginsDialog = nullptr;
    std::unique_ptr<Cribbage_Deck> m_pDeck;
    std::unique_ptr<CribTrick> m_pTrick;
    std::unique_ptr<CribPlayer> players[2];
    std::unique_ptr<CribHand> m_pCrib;
    CribTray* m_pTray = nullptr;
    GoButton* m_pGoButton = nullptr;
    CribCountParts m_counts;
    int m_nRunCount = 0;
    int8_t m_nPegFifteen = 0;
    int8_t m_nPegThirtyOne = 0;
    int8_t m_nPegPairs = 0;
    int8_t m_nPegRun = 0;
    int8_t m_nPegLastCard = 0;
    kivView* m_pBoard = nullptr;
    kivView* m_pCaption = nullptr;
    kivText* m_pCaptionTexts[3] = {};
    kivView* m_pCountPicture = nullptr;
    kivText* m_pCountText = nullptr;
    StockDisplay* m_pStock = nullptr;
    CribCard* m_pStarter = nullptr;
    CribPlayer* m_pCurPlayer = nullptr;
    CribPlayer* m_pOtherPlayer = nullptr;
    kivList m_played;
    int32_t m_pendingEvents[2] = {-1, -1};
    int32_t m_nPendingEvents = 0;
    bool m_bGameOver = true;
    bool m_bCardPending = false;
    bool m_bHandDealt = false;
    bool m_bFirstHandCounted = false;
    bool m_bHumanMayAct = false;
    bool bWonGame = false;
    bool m_bMatchWon = false;
    bool m_bChooseFirstDealer = true;
    bool m_bLastCardPending = false;
    bool m_bRestoring = false;
    bool m_bQuickCountMode = false;
    bool m_bGettingStartedShown = false;
    int32_t m_nHandNumber = 0;
    int32_t m_nGameNumber = 1;
    int32_t m_nPegPoints = 0;
    int32_t m_nCurPlayerIndex = 0;
    // The seat last told of its turn between two humans.
    int m_nToldSeat = -1;
    CribQuickInfo m_quick;
};

// The classic Cribbage game of the shell's current room; null outside it.
Cribbage_Game* FindOpenCribGame();
