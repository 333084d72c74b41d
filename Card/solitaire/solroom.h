// The room one solitaire type is played in: a table room without seats whose table holds the
// type's game (made by the variant factory) and runs the room script's states that deal, play
// and end it; the room forwards the shell's commands and shows the rollover help over the piles
// and the stock.
#pragma once

#include "Card/cardtableroom.h"
#include "Card/solitaire/solitairehost.h"
#include "Card/solitaire/soltable.h"

class RoomSol;
class SolArcadeStandingsDialog;
class SolNewGameDialog;
class SolScoreDisplay;
class SolitaireHost;
class SolCard;
class SolHand;
class Solitaire_Game;
class kivText;

// The variant factory: the class of each type that has one. A type without a class is never
// created.
using SolVariantFactory = Solitaire_Game* (*)(SolitaireHost& host);
void SetSolitaireVariant(int type, SolVariantFactory factory);
SolVariantFactory GetSolitaireVariant(int type);

// The table of variant classes is process-wide: the collection fills it when its room opens, and
// a test may put classes of its own in place. A scope takes the table as it finds it and puts it
// back when it ends, so that whatever ran inside it (a test) leaves no class behind.
class SolitaireVariantScope {
public:
    SolitaireVariantScope();
    ~SolitaireVariantScope();
    SolitaireVariantScope(const SolitaireVariantScope&) = delete;
    SolitaireVariantScope& operator=(const SolitaireVariantScope&) = delete;

private:
    static constexpr int kTypes = 50;
    SolVariantFactory m_apSaved[kTypes] = {};
};

// What the solitaire game asks of the room it is played in.
class SolRoomHost final : public SolitaireHost, public CardRoomHost, public CardTableLink<SolTable> {
public:
    SolRoomHost(CardTableRoomCore& room, int game) : CardRoomHost(room, game), m_core(room) {}

    int GetRoomScriptState() override;
    void SetRoomScriptState(int state, int ticks) override;
    void StartRoomChildScript(kivScript* script) override;
    void DropRoomChildScript() override;
    void EnableSaveMenu(bool enabled) override;
    void EnableUndoItem(bool enabled) override;
    bool IsUndoItemEnabled() override;
    bool AreSoundsOn() override;
    int32_t GetGameTime() override;
    int GetCardBack() override;
    void ShowStockHelp(int x, int y, int count) override;
    void ShowRedealText(const char* formatKey, int value, int x, int y) override;
    void HideRedealText() override;
    // The rewards warning's 2 keeps the move.
    bool ConfirmFirstUndo() override;
    void ShowResultPanel(const char* title, const char* scoreLine, const char* timeLine) override;
    void HideResultPanel() override;
    void OfferNewGame() override;
    void ShowArcadeStandings(bool end) override;
    void RefreshHighScoresTag() override;
    void RecordHighScore(int type, int score) override;
    // Before a restored game: no card marked, no deal running, no dialog or result over the table.
    void ResetDisplay();

private:
    RoomSol& SolRoom() const;

    CardTableRoomCore& m_core;
};

class RoomSol : public CardTableRoom<SolTable, SolRoomHost, void, kTableSavedSize, CardTableStateFlow,
                                     CardTableRoomCore> {
public:
    RoomSol();
    ~RoomSol() override;

    void Init() override;
    void HandleEvent(kivEvent& event) override;
    void Doit() override;
    void ModalDoit() override;
    int32_t GetGameMenuId() override;
    void DoMenuCommand(int32_t command, int32_t menu) override;
    void UpdateGameMenuItems() override;
    // The table has no seat: the player's figure is never shown over the cards.
    bool ShowsCharacters() override { return false; }
    // The table's deal, not the room's new game: a restored game stays restored.
    void NewGame(bool keepSettings) override;
    // A saved block is taken when the saved type's variant takes its record (read as
    // RestoreSavedState reads it); the type is the one in the saved profile block, else the
    // player's.
    bool AcceptsSavedState(const void* block, int size) override;
    bool AcceptsSavedGameState(const void* block, int size, const void* gameBlock, int gameSize) override;
    // The game enables and disables Save itself: the dialog opens while it is enabled.
    void OpenSaveDialog() override;
    void OpenRestoreDialog() override { ShowSaveRestoreDialog(false); }
    bool HasOwnBackground() override;
    void OnCardDesignChanged() override;
    int GetPlaqueView(bool alternate) override { return 0; }
    // The options page, its restart test and its apply (solitaireoptionspage.cpp).
    void BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                           int base) override;
    bool SettingsNeedRestart(SettingsDialog* dialog, int base) override;
    void ApplySettings(SettingsDialog* dialog, int base) override;
    void BuildGettingStarted(GettingStartedDialog* dialog) override;
    // A change on the open options page that deals a new game at once.
    bool ChangeNeedsNewDeal();
    int GetRoomCardBack() override { return 0; }
    // A corner of the table where no pile reaches and no button lies, else a place on the bottom
    // edge beside the buttons.
    CardRoomPoint GetCardTutorialPanelPosition() override;
    void PlaceCardTutorialPanel();

    // The game on the table; null while none is made.
    Solitaire_Game* GetGame() const { return GetTable() ? GetTable()->GetGame() : nullptr; }
    SolitaireHost& GetHost() { return GetHooks(); }
    // Over these piles the help shows the card count instead of the name.
    static bool IsWastePile(int type, int pile);

    // The help text over a pile, the stock or a waste pile; nothing with rollover help off.
    void ShowPileHelp(int x, int y, int kind);
    void ShowStockHelp(int x, int y, int count);
    void ShowCountHelp(int x, int y, int count);
    void HideHelp();
    kivText* GetHelpText() const { return m_pHelpText; }
    // The redeal count beside the stock.
    void ShowRedealText(const char* formatKey, int value, int x, int y);
    void HideRedealText();
    kivText* GetRedealText() const { return m_pRedealText; }
    void EnableTypeMenuItems();
    // Every type's menu item but the type's, and undo where the type has it.
    void ShowTypeInMenus(int type);
    SolScoreDisplay* GetScoreDisplay() const { return m_pScoreDisplay; }
    // The New Game dialog over the result; null when none is up.
    SolNewGameDialog* GetNewGameDialog() const { return m_pNewGameDialog; }
    void OfferNewGame();
    // The arcade standings over the table; null when none is up.
    SolArcadeStandingsDialog* GetStandingsDialog() const { return m_pStandingsDialog; }
    void ShowArcadeStandings(bool end);

    // The room script's state and its next state after `ticks` (negative: no timer).
    void SetScriptState(int state, int ticks);
    // Ends the deal script; while the room steps, once the step is over.
    void DropChildScript();
    // Deletes the dialogs over the table.
    void DropDialogs(bool doneOnly);

    bool m_bGettingStartedShown = false;
    bool m_bResigned = false;
    // The tutorial panel has been placed clear of the first deal.
    bool m_bPanelPlaced = false;

private:
    bool IsRolloverHelpOn();
    // The card count at (x, y).
    void PlaceHelp(int x, int y, int count);
    // The help text in a box of its usual width at (x, y), wider where its text needs it.
    void ShowHelpAt(int x, int y);
    void DisableUndoWhereNone(int type);

    kivText* m_pHelpText = nullptr;
    kivText* m_pRedealText = nullptr;
    SolScoreDisplay* m_pScoreDisplay = nullptr;
    SolNewGameDialog* m_pNewGameDialog = nullptr;
    SolArcadeStandingsDialog* m_pStandingsDialog = nullptr;
    bool m_bStepping = false;
    bool m_bDropChild = false;
};

// What lies under the pointer on a solitaire table: the hovered pile (the higher index where
// two overlap) and whether its name is wanted, and the top-most card under the pointer.
struct SolRolloverHit {
    SolHand* pPile = nullptr;
    SolCard* pCard = nullptr;
    bool bPileHelp = false;
};
SolRolloverHit FindSolRolloverHit(Solitaire_Game& game, int x, int y);

// The solitaire room while it is the shell's room; null otherwise.
RoomSol* FindOpenSolitaireRoom();
