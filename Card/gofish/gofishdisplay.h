// The Go Fish table: the four seats, a pool of 52 card displays that each refresh hands out
// again from the first, the book effects, the standings and the pond. It keeps no game data:
// Refresh rebuilds the table from the live position.
#pragma once

#include <map>

#include "Card/carddealonbutton.h"
#include "Card/gofish/gofishplayerdisplay.h"
#include "Card/gofish/gofishpond.h"
#include "Card/gofish/gofishstate.h"
#include "kivlib/kivlib.h"

class Character;
class GoFishCardDisplay;
class GoFishStandingsDialog;
class GoFishTable;
class kivButton;
class kivFeature;
class kivScript;

constexpr int GOFISH_CARD_POOL = 52;

class GoFishDisplay : public kivObject {
public:
    explicit GoFishDisplay(GoFishTable& table) : m_table(table) {}
    ~GoFishDisplay() override;

    void Init();
    void Refresh();
    // Stops everything that moves before a new or restored game.
    void Reset();
    void StartPond();
    void StopPond();
    void ShowStandings(bool gameOver);
    // The game-over standings were put away with Esc: the button deals the next game.
    void ShowNextGameButton();
    void OnButtonClicked(int32_t id);
    void HideBalloons();
    GoFishSeatLayout GetSeatLayout(int seat) const;
    static GoFishSeatLayout GetPositionLayout(int position, bool showAllHands);

    // The next free card display of the pool, advanced; null, reported, when none is left.
    GoFishCardDisplay* TakeCardDisplay();
    GoFishCardDisplay* GetPoolCard(int i) const {
        return i >= 0 && i < GOFISH_CARD_POOL ? m_apPool[i] : nullptr;
    }
    int GetNextFreeCard() const { return m_nNextFree; }

    GoFishPlayerDisplay* GetPlayer(int seat) const;
    GoFishFish* GetFish(int f) const { return f >= 0 && f < GOFISH_POND_FISH ? m_apFish[f] : nullptr; }
    int FindFish(const GoFishFish* fish) const;
    GoFishCrab* GetCrab() const { return m_pCrab; }
    GoFishStarfish* GetStarfish() const { return m_pStarfish; }
    kivProp* GetBookEffect(int j) const { return j >= 0 && j < 4 ? m_apBookEffects[j] : nullptr; }
    GoFishStandingsDialog* GetStandings() const { return m_pStandings; }
    kivButton* GetNextGameButton() const { return m_nextGame.GetButton(); }
    bool IsShowAllHands() const { return m_bShowAllHands; }

    // The hint id for the feature under the pointer while a human is to act; 0 for none. Only
    // reads the table.
    int GetHoverHint(kivFeature* feature) const;
    // The hints of the hint id, written through the room's hint output: pointers at what to
    // click, or a move demonstrated with the demonstration pointer.
    void ShowHint(int hintId);
    void ShowHintPointer(int hintId);

    // A sound of the table (Shell::PlayGameSound); `cue`, when given, is cued when it ends.
    void PlaySound(int sound, kivScript* cue = nullptr);
    // How often the table has played the sound since the display was made.
    int CountSoundsPlayed(int sound) const;

private:
    // A random card of the current player's hand; null when it holds none.
    GoFishCardDisplay* GetRandomHandCard() const;
    // The character of a random computer seat among 1 to 3 that holds cards; null when none.
    Character* GetRandomAskableCharacter() const;
    // Where the hint of the id points (or, in a demonstration, clicks) and with which pointer;
    // false for an id that shows only its message, or with nothing to point at.
    bool GetHintPlace(int hintId, bool demonstration, int* picture, GoFishPoint* at) const;

    GoFishTable& m_table;
    CardDealOnButton m_nextGame;
    GoFishPlayerDisplay* m_apPlayers[GOFISH_NUM_PLAYERS] = {};
    GoFishCardDisplay* m_apPool[GOFISH_CARD_POOL] = {};
    int m_nNextFree = 0;
    kivProp* m_apBookEffects[4] = {};
    GoFishFish* m_apFish[GOFISH_POND_FISH] = {};
    GoFishCrab* m_pCrab = nullptr;
    GoFishStarfish* m_pStarfish = nullptr;
    GoFishStandingsDialog* m_pStandings = nullptr;
    bool m_bShowAllHands = false;
    std::map<int, int> m_soundsPlayed;
};
