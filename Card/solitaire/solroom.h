// The room one solitaire type is played in: the variant factory makes the type's game, the room
// script deals, plays and ends it, the room forwards the shell's commands and shows the rollover
// help over the piles and the stock.
#pragma once

#include <memory>

#include "Card/cardroom.h"
#include "kivlib/kivscript.h"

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

// Room script: 0 the first deal, 1 a new deal, 2 and 3 the deal script, 4 the end-of-move test,
// 5 the finish of an automatic move, 6 a win, 7 the high-score tag, 8 the result.
class RoomSolScript : public kivScript {
public:
    explicit RoomSolScript(RoomSol& room) : m_room(room) {}
    void ChangeState(int32_t state) override;

private:
    RoomSol& m_room;
};

class RoomSol : public CardRoom {
public:
    RoomSol();
    ~RoomSol() override;

    void Init() override;
    void HandleEvent(kivEvent& event) override;
    void Doit() override;
    void ModalDoit() override;
    bool OnMenuBarCreated() override;
    void DoMenuCommand(int32_t command, int32_t menu) override;
    void UpdateGameMenuItems() override;
    bool HasMenuBar() override { return true; }
    // The table has no seat: the player's figure is never shown over the cards.
    bool ShowsCharacters() override { return false; }
    bool UsesGameMenuBar() override { return true; }
    bool IsGameOver() override;
    void NewGame(bool keepSettings) override;
    bool CanRestore() override { return false; }
    int GetSaveStateSize() override;
    void SaveState(void* block) override;
    void RestoreState(const void* block) override;
    // A block shorter than the saved type's record is read as if zero-filled to its size.
    void RestoreSavedState(const void* block, int size) override;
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

    // Makes the type's game (none when the type has no class yet), names the window after it
    // and stores it as the player's type.
    Solitaire_Game* CreateSolitaireGame(int type);
    Solitaire_Game* GetGame() const { return m_pGame; }
    SolitaireHost& GetHost();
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
    // One state of the room script.
    void RunState(int state);

    bool m_bGettingStartedShown = false;
    bool m_bResigned = false;

private:
    bool IsRolloverHelpOn();
    // The card count at (x, y).
    void PlaceHelp(int x, int y, int count);
    // The help text in a box of its usual width at (x, y), wider where its text needs it.
    void ShowHelpAt(int x, int y);
    void DisableUndoWhereNone(int type);
    // Restores a record of `size` bytes (negative: as long as the record).
    void RestoreRecord(const void* block, int size);
    // Deletes the dialogs over the table.
    void DropDialogs(bool doneOnly);

    std::unique_ptr<SolitaireHost> m_pHost;
    Solitaire_Game* m_pGame = nullptr;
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
