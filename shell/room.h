// The base of every screen of the program, over the engine's room. So far it answers the
// built-in screen-mode commands and what the shell's navigation asks of the current room; the
// menus, dialogs and game hooks join it with the screens.
#pragma once

#include <cstdint>

#include "kivlib/kivroom.h"

class HighScoresTag;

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
    // Shows the other screen mode in the View menu; there is no menu bar yet.
    virtual void UpdateScreenModeMenu() {}
    // Added to the window title and expanded for "%g"; "" here.
    virtual const char* GetTitleSuffix() { return ""; }
    virtual bool IsGameOver() { return false; }
    // True when the room may be left: at once when no game is under way, else when the player
    // answers Yes to the game-in-progress question.
    virtual bool ConfirmLeaveGame();
    // The sign-in dialog, so that another player can sign in (mode, flags, game, variation,
    // whether a seat is being filled).
    virtual void OpenLoginDialog(int mode, int flags, int game, int variation, bool forSeat) {}
    // The face maker's piece catalogue, read when first needed and kept while the room lives.
    FMResourceManager* GetFaceResourceManager();

    // A press ends the high-score view and the attract mode before the planes see it.
    void HandleEvent(kivEvent& event) override;
    // Opens the high-score view once (nothing when its table cannot be read) and shows it.
    void OpenHighScores(bool staged, int stage);
    // On: the room script runs the attract mode, when the game keeps high scores; off: stops it.
    void SetHighScoresAttractMode(bool on, int firstDelay);
    bool IsHighScoresAttractMode() const { return m_bHighScoresAttractMode; }
    // Shows the best entry on the table, when the game shows a tag; false when it does not.
    bool ShowHighScoresTag(bool inGame);
    HighScoresTag* GetHighScoresTag() const { return m_poHighScoresTag; }

    // A lesson is running, the game is a replay, or it was restored from a saved game: no
    // rewards then.
    virtual bool IsTutorialRunning() { return false; }
    virtual bool IsReplay() { return false; }
    virtual bool IsRestoredGame() { return false; }

private:
    FMResourceManager* m_poFaceResources = nullptr;
    bool m_bHighScoresAttractMode = false;
    HighScoresTag* m_poHighScoresTag = nullptr;
};
