// The room Euchre is played in: it opens the game, runs the room script's numbered states, owns
// the score panel, the trick board and the standings, and answers the room's questions (seats,
// whose turn, partners, quiet moments).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "Card/cardtableroom.h"
#include "Card/euchre/euchregame.h"
#include "Card/euchre/euchrehooks.h"

class EuchreScoreDisplay;
class EuchreTableDisplay;
class EuchreStandingsDialog;
class PassTakeOrAloneDialog;
class PickTrumpDialog;
class RoomEuchre;
class ScoreBoard;

// The room's answers to the Euchre game.
class EuchreRoomHooks final : public CardTableRoomHooks<EuchreHooks, Euchre_Game> {
public:
    EuchreRoomHooks(CardTableRoomCore& room, int game);

    void SetScriptState(int state, int ticks) override;
    int GetScriptState() override;
    int GetCurrentScriptState() override;
    void CueRoomScript(int ticks) override { SetScriptState(GetScriptState(), ticks); }
    void WaitForCue() override { SetScriptState(GetScriptState(), -1); }
    // The animation runs as the room script's child; the room script's next state stays.
    void StartAnimation(kivScript* script) override;
    void EndAnimation() override;
    const char* GetText(const char* key) override;
    void SetPlaqueText(int seat, const char* text) override;
    void MarkCurrentPlayer(int seat) override;
    void ShowGettingStarted() override;
    void ShowStandings(bool gameOver) override;
    void UpdateScoreBoard() override;
    void ShowBidDialog(int kind) override;
    void ShowCharacter(int seat) override;
    void PlaySoundThenCue(int sound, int priority) override;
    void ShowUpCardPile(CardCode card) override;
    void ShowDiscardTray() override;
    void HideDiscardTray() override;
    void EnableDiscardOkay(bool enable) override;
    bool IsOverDiscardTray(int x, int y) override;
    void CloseBidDialogs() override;
    void EnableSave(bool enable) override;
    void RefreshTableButtons() override;
    void OpenTrickReview(bool lastTrickOnly, bool keepTrick) override;
    void ResetCharacterAnimations() override;
    void HideStandings() override;
    void ResetDisplay() override;

private:
    RoomEuchre& Room() const;
};

// The saved game: the snapshot and the trick history.
struct EuchreSavedGame {
    static bool Accepts(const uint8_t* data, size_t size) {
        return Euchre_Game::IsUsableSaveBlock(data, size);
    }
};

class RoomEuchre : public CardTableRoom<Euchre_Game, EuchreRoomHooks, EuchreSavedGame, EUCHRE_SAVE_BLOCK_SIZE,
                                        CardTableStateFlow> {
public:
    RoomEuchre();
    ~RoomEuchre() override;

    void Init() override;
    void UpdateGameMenuItems() override;
    int32_t GetGameMenuId() override;
    // 100055 reviews the last trick, 100057 ends a replay.
    void DoMenuCommand(int32_t command, int32_t menu) override;
    void BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                           int base) override;
    // Stores the page's options; a change of the card sorting re-sorts the hands at once.
    void ApplySettings(SettingsDialog* dialog, int base) override;
    bool SettingsNeedRestart(SettingsDialog* dialog, int base) override;
    void BuildGettingStarted(GettingStartedDialog* dialog) override;
    int GetPlaqueLayout() override { return 2; }
    // The tutorial panel keeps clear of the score panel, the hands and the tricks board, which
    // stands above it when West declares.
    CardRoomPoint GetCardTutorialPanelPosition() override { return {4, 474}; }
    CardSeatPlace GetSeatPlace(int seat) override;
    bool IsQuietMoment() override;
    Character* GetActiveCharacter() override;
    int GetPartnerSeat(int seat) override { return EuchrePartnerSeat(seat); }
    // The score display and every plaque show the new names; the flow is not cued.
    void OnPlayersChanged(int restart, int character) override;
    // Every card takes the new back, and the up card's pile shows again.
    void OnCardDesignChanged() override;

    // Nothing to save before the first deal nor while a full trick goes to its winner.
    bool IsSaveWithheld() override { return !GetGame() || !GetGame()->CanSave(); }
    Euchre_Game* GetGame() const { return GetTable(); }
    void SetScriptState(int state, int ticks) { CueScriptState(state, ticks); }
    void ShowStandingsDialog();
    // How many times the standings were shown in this room.
    int GetStandingsShown() const { return m_nStandingsShown; }
    void UpdateBoards();
    ScoreBoard* GetScoreBoard() const { return m_pScoreBoard; }
    EuchreStandingsDialog* GetStandingsDialog() const { return m_pStandings; }
    EuchreScoreDisplay* GetScoreDisplay() const { return m_pScoreDisplay.get(); }
    // The human's bidding dialog: kind 1 the first round, 2 the second.
    void ShowBidDialog(int kind);
    // The bidding dialog up now; null while none is.
    PassTakeOrAloneDialog* GetPassTakeDialog() const { return m_pPassTake; }
    PickTrumpDialog* GetPickTrumpDialog() const { return m_pPickTrump; }
    EuchreTableDisplay* GetTableDisplay() const { return m_pTableDisplay.get(); }
    void CloseBidDialogs();
    void HideStandings();

private:
    // A human pass: no move is sent; the room script handles the bid at once.
    void PassBid();
    void SendBid(int bid, bool alone);

    PassTakeOrAloneDialog* m_pPassTake = nullptr;
    PickTrumpDialog* m_pPickTrump = nullptr;
    ScoreBoard* m_pScoreBoard = nullptr;
    EuchreStandingsDialog* m_pStandings = nullptr;
    std::unique_ptr<EuchreScoreDisplay> m_pScoreDisplay;
    std::unique_ptr<EuchreTableDisplay> m_pTableDisplay;
    int m_nStandingsShown = 0;
};

// The game of the shell's current room when that is a Euchre room that has been set up.
Euchre_Game* FindOpenEuchreGame();
