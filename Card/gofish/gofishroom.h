// The room Go Fish is played in: it builds the table (the rules state, the turn flow, the
// computer player and the display), answers what they ask of a room, and drives the flow from
// its room script.
#pragma once

#include <cstdint>
#include <vector>

#include "Card/cardtableroom.h"
#include "Card/gofish/gofishroomhooks.h"
#include "Card/gofish/gofishtable.h"

class GoFishFish;
class GoFishRoom;

// The room script, whose animation scripts run as its child. A child that ends (or is replaced)
// is only detached at once and deleted at the room's next frame, so a script may end itself
// inside its own state.
class GoFishRoomScript : public CardTableRoomScript {
public:
    explicit GoFishRoomScript(GoFishRoom& room);
    ~GoFishRoomScript() override;

    // Detaches the child, to be deleted later.
    void RetireChild();
    // The child becomes this one; the old child is retired.
    void StartChild(kivScript* child);
    void DeleteRetired();
    bool HasRetired() const { return !m_retired.empty(); }

private:
    std::vector<kivScript*> m_retired;
};

// The room's answers to the Go Fish turn flow and computer player: the animations, the pond,
// the bottles and balloons, and the standings.
class GoFishTableHooks final : public CardTableRoomHooks<GoFishRoomHooks, GoFishTable> {
public:
    using CardTableRoomHooks::CardTableRoomHooks;

    // An animation replaces (and retires) the one running.
    void StartAnimation(kivScript* script) override;
    void StartDealAnimation() override;
    void StartRemoveFourOfAKindAnimation(int i1, int i2, int i3, int i4) override;
    void StartAskForCardsAnimation() override;
    void StartFishForCardsAnimation(int fish) override;
    void StartRefillEmptyHandAnimation() override;

    void RefreshDisplay() override;
    void StartPond() override;
    void HideBalloons() override;
    void StartBottleBlinking(int seat) override;
    void ShowStandings(bool gameOver) override;

    bool IsFishCatchable(int fish) override;
    bool IsFishHidden(int fish) override;
    int GetFishX(int fish) override;
    bool IsSpeechOn() override;
    bool IsFirstPlayerHuman() override;

private:
    GoFishFish* Fish(int fish) const;
};

class GoFishRoom
    : public CardHintTableRoom<
          CardTableRoom<GoFishTable, GoFishTableHooks, GoFishStateBlock, GOFISH_STATE_BLOCK_SIZE>> {
public:
    GoFishRoom();
    ~GoFishRoom() override;

    void Init() override;
    void Doit() override;
    void UpdateGameMenuItems() override;
    // No confirmation is needed before the human has clicked a card.
    bool IsGameOver() override;
    // A damaged block is refused with the game left as it was; a good one restores the table,
    // its pond and a waiting bottle.
    void RestoreState(const void* block) override;
    bool HasOwnBackground() override { return true; }
    // The seats' names and books again; the game goes on as it was.
    void OnPlayersChanged(int restart, int character) override;
    // The table's own cards and its animations do not follow the card design or the animation
    // switch while they run.
    void OnCardDesignChanged() override {}
    void StopAnimations() override {}
    void BuildGettingStarted(GettingStartedDialog* dialog) override;
    int GetPlaqueLayout() override { return 2; }
    CardSeatPlace GetSeatPlace(int seat) override;
    Character* GetActiveCharacter() override;
    // The hints by the state's hint id.
    int GetHintId() const override;
    // The seat with the most books at game over, -1 before it or on a tie.
    int GetSoleWinner() const;

    void BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                           int base) override;
    bool SettingsNeedRestart(SettingsDialog* dialog, int base) override { return false; }
    void ApplySettings(SettingsDialog* dialog, int base) override;

    // The script becomes the room script's child; when it ends, the flow takes its next step.
    void StartScript(kivScript* script);
    // Ends the running script: the room script goes on after `ticks` (as its timer, or with
    // state 1 when `toFlow`), and the script is dropped.
    void EndScript(int ticks, bool toFlow);
    GoFishRoomScript* GetRoomScript() const;

protected:
    CardTableRoomScript* MakeRoomScript() override;
};

// The table of the shell's current room when that is a Go Fish room that has been set up; null
// otherwise. For what is asked from outside the room.
GoFishTable* FindOpenGoFishTable();
