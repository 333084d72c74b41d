// Room 30, the solitaire chooser: a board of game buttons, one per type, each with a favourite
// box, an information panel about the game under the pointer, and a button back to the main
// menu. A game button starts the solitaire collection on its type; the favourite marks feed the
// favourites menu.
#pragma once

#include <array>
#include <functional>

#include "Card/cardgamehost.h"
#include "Card/cardroom.h"
#include "Card/solitaire/solitaireroominterface.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivcheckbox.h"

class Room0Sol;
class SolGameInfo;
class kivText;
class kivView;

constexpr int kChooserPositions = 51;
constexpr int kMaxSolitaireFavorites = 20;

class GameTypeButton : public kivButton {
public:
    // Position 0..50; the main-menu button keeps -1.
    explicit GameTypeButton(int position) : m_nPosition(position == 0 ? -1 : position) {}
    void Click() override;
    // A press after the highlight plays the button sound.
    void SetState(int32_t state) override;
    // Moving onto a game fills the panel; a new game under the pointer plays its group's sound.
    void HandleEvent(kivEvent& event) override;
    int GetPosition() const { return m_nPosition; }

private:
    int m_nPosition;
};

class SolFavoriteButton : public kivCheckBox {
public:
    explicit SolFavoriteButton(GameTypeButton* button) : m_pButton(button) {}
    // A 21st favourite is refused.
    void Click() override;
    void HandleEvent(kivEvent& event) override;
    int GetPosition() const { return m_pButton ? m_pButton->GetPosition() : -1; }

private:
    GameTypeButton* m_pButton;
};

// The panel: the game's picture, name, decks, difficulty, description, favourite mark and
// win/attempts line.
class SolGameInfo : public kivObject {
public:
    ~SolGameInfo() override;
    void Init();
    // Nothing for position 0.
    void ShowGame(int position);

    kivView* GetPicture() const { return m_pPicture; }
    kivText* GetNameText() const { return m_pName; }
    kivText* GetDeckText() const { return m_pDecks; }
    kivText* GetDifficultyText() const { return m_pDifficulty; }
    kivText* GetDescriptionText() const { return m_pDescription; }
    kivText* GetWinText() const { return m_pWins; }
    kivText* GetFavoriteText() const { return m_pFavorite; }
    int GetShownPosition() const { return m_nShown; }

private:
    kivView* m_pPicture = nullptr;
    kivText* m_pName = nullptr;
    kivText* m_pDecks = nullptr;
    kivText* m_pDescription = nullptr;
    kivText* m_pDifficulty = nullptr;
    kivText* m_pWins = nullptr;
    kivText* m_pFavorite = nullptr;
    int m_nShown = -1;
};

class Room0Sol : public CardRoom {
public:
    Room0Sol();
    ~Room0Sol() override;

    // No menu bar, music or tutorial panel.
    void Init() override;
    bool IsGameOver() override { return true; }
    bool HasMenuBar() override { return false; }

    int CountFavorites() const;
    // The checked boxes become the favourites (Klondike alone when none is checked), saved once.
    void StoreFavorites();
    void LoadFavorites();
    bool IsFavoriteChecked(int type) const;

    GameTypeButton* GetGameButton(int position) const { return m_apButtons[position]; }
    SolFavoriteButton* GetFavoriteBox(int position) const { return m_apBoxes[position]; }
    SolGameInfo* GetInfo() const { return m_pInfo; }
    // The profile the favourites and statistics come from: the signed-in player's unless set.
    CardGameHost& GetProfileHost() { return m_pProfileHost ? *m_pProfileHost : m_shellHost; }
    void SetProfileHost(CardGameHost* host) { m_pProfileHost = host; }
    void PlaySound(int number);
    int m_nLastHovered = -1;
    // Plays the chooser's sounds; the shell's game sounds unless set.
    std::function<void(int)> m_playSound;

private:
    std::array<GameTypeButton*, kChooserPositions> m_apButtons{};
    std::array<SolFavoriteButton*, kChooserPositions> m_apBoxes{};
    SolGameInfo* m_pInfo = nullptr;
    SolitaireShellHost m_shellHost;
    CardGameHost* m_pProfileHost = nullptr;
};

// The chooser while it is the shell's room; null otherwise.
Room0Sol* GetSolitaireChooser();
// Where a position's favourite box sits.
void GetFavoriteBoxPosition(int position, int& x, int& y);
// The chooser's picture of a type, its name, decks, difficulty and description; 0 or "" when the
// type has no record.
int GetSolitaireGamePicture(int type);
const char* GetSolitaireGameName(int type);
int GetSolitaireGameDecks(int type);
const char* GetSolitaireGameDifficulty(int type);
const char* GetSolitaireGameDescription(int type);
// For the card shell's table: room 30.
Room* CreateSolitaireChooser();
