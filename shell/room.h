// The base of every screen of the program, over the engine's room. So far it answers the
// built-in screen-mode commands and what the shell's navigation asks of the current room; the
// menus, dialogs and game hooks join it with the screens.
#pragma once

#include <cstdint>

#include "kivlib/kivroom.h"

class Player;
class kivScript;

// Built-in menu commands handled here.
enum : int32_t {
    CMD_FULL_SCREEN = 100039,  // View menu, windowed: go full screen
    CMD_WINDOW = 100040,       // View menu, full screen: go back to the window
    CMD_DESKTOP = 100041,      // View menu, full screen that cannot switch: go to the desktop
    CMD_TOGGLE_SCREEN = -100,  // Alt+Enter
};

class FMResourceManager;

class Room : public kivRoom {
public:
    ~Room() override;

    void DoMenuCommand(int32_t command, int32_t menu) override;
    // The View menu offers the other screen mode: Full Screen in a window; Window, or Desktop
    // where the mode cannot change, in full screen.
    virtual void UpdateScreenModeMenu();
    // Added to the window title and expanded for "%g"; "" here.
    virtual const char* GetTitleSuffix() { return ""; }
    virtual bool IsGameOver() { return false; }
    // True when the room may be left: at once when no game is under way, else when the player
    // answers Yes to the game-in-progress question.
    virtual bool ConfirmLeaveGame();
    // The sign-in dialog, so that another player can sign in (mode, flags, game, variation,
    // whether a seat is being filled).
    virtual void OpenLoginDialog(int mode, int flags, int game, int variation, bool forSeat) {}

    // Menus (roommenus.cpp). Definitions come from the registered games first, then the
    // shell's table, then the built-in tables.
    bool GetMenuBarItems(int32_t& x, int32_t& y, const kivMenuBarItem*& table) override;
    void GetMenuBarViews(int32_t& left, int32_t& right) override;
    bool GetMenuItemIds(int32_t menuId, kivMenuDef& def) override;
    bool GetMenuItemDef(int32_t itemId, kivMenuItemDef& def) override;
    bool PrepareMenu(kivMenu* menu, int32_t menuId) override;
    // Game rooms get the bar with the game's File, Games, View and Help menus.
    virtual bool UsesGameMenuBar() { return false; }
    // The room's game can be started again and has a game menu of its own.
    virtual bool HasGameMenu() { return true; }
    virtual bool HasNoGame() { return true; }
    virtual bool IsGameInProgress() { return !IsGameOver(); }
    virtual void NewGame(bool keepSettings) {}
    virtual bool HasTutorial() { return false; }
    virtual void UpdateGameMenuItems() {}
    // The seat pop-up menu for a seat's player, at (x, y).
    void ShowSeatMenu(int32_t x, int32_t y, Player* player);
    Player* GetSeatPlayer() const { return m_pSeatPlayer; }
    bool IsSeatMenuOpen() const { return m_bSeatMenuOpen != 0; }
    // What the menu commands open; the screens that have these fill them in.
    virtual void OpenStatisticsDialog() {}
    virtual void OpenHighScores(int category, int count) {}
    virtual void OpenSettingsDialog(int page, bool fromFaceCommand) {}
    virtual void OpenFaceCreator(const char* faceFile) {}
    virtual void OpenSaveDialog() {}
    virtual void OpenRestoreDialog() {}
    virtual void OpenRewardsDialog() {}
    virtual void OpenEnvironmentDialog() {}
    virtual void OpenBackgroundsDialog() {}
    virtual void OpenCardsDialog() {}
    virtual void OpenSpacemakerDialog() {}
    virtual void ShowGettingStarted(bool fromMenu, bool firstTime) {}
    virtual void StartTutorial() {}
    virtual void OpenLegendDialog() {}
    virtual void OpenSetupWizard(kivScript* caller) {}
    virtual void OpenAboutDialog() {}
    virtual void PlayWinAnimation(kivScript* caller, int how, int variant) {}
    // The remembered seat: emptied, or given a computer character.
    virtual void ClearPlayer() {}
    virtual void ChooseCharacter(int character, bool ask) {}

    // The face maker's piece catalogue, read when first needed and kept while the room lives.
    FMResourceManager* GetFaceResourceManager();

protected:
    Player* m_pSeatPlayer = nullptr;
    uint8_t m_bSeatMenuOpen = 0;

private:
    FMResourceManager* m_poFaceResources = nullptr;
};
