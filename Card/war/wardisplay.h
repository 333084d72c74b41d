// The War table: both seats (hands, table rows, units and figures), the explosion and the
// helicopter. It keeps no game data: Refresh lays the table out from the state, and each play
// is animated by a WarPlayACardScript run as the room script's child.
#pragma once

#include <cstdint>

#include "Card/war/warplayerdisplay.h"
#include "Card/war/warstate.h"
#include "kivlib/kivlib.h"

class WarTable;
class kivActor;
class kivFeature;
class kivScript;

class WarDisplay : public kivObject {
public:
    explicit WarDisplay(WarTable& table) : m_table(table) {}
    ~WarDisplay() override;

    void Init();
    void Refresh();
    void Hide();
    void RefreshCharacters();
    // Stops the play animation and everything that moves.
    void Reset();
    void OnButtonClicked(int32_t /*id*/) {}
    void PlayCardAnimation(const WarPlay& play);
    // The number of cards the seat's hand shows, on its plaque and its pile.
    void AdjustCardCount(int seat, int delta);
    int GetShownCardCount(int seat) const { return m_anShownCount[seat == WAR_NORTH ? 1 : 0]; }
    // The explosion of a shot at the loser's target unit: a hit on a war, else a miss short of it.
    static void ChooseExplosion(int* view, WarPoint* point, int seat, int unit, bool war);
    // Flies the helicopter over the losing side; it cues `script` on arrival.
    void FlyHelicopter(int losingSeat, int destroyedUnits, bool replace, kivScript* script);
    // The game-over message box.
    void ShowGameOver();

    // Hints for a human whose turn it is: the stock's hint and its pointers, and the hint over a
    // feature (with a second one for a wreck).
    void ShowHint();
    void ShowHintPointer();
    int GetHoverHint(kivFeature* feature, int* second = nullptr) const;

    WarPlayerDisplay* GetPlayer(int seat) const;
    kivActor* GetExplosion() const { return m_pExplosion; }
    kivActor* GetHelicopter() const { return m_pHelicopter; }

private:
    // The turn seat when it is a human's; -1 otherwise.
    int GetHumanTurnSeat() const;
    WarPoint GetStockHintPoint(int seat) const;

    WarTable& m_table;
    WarPlayerDisplay* m_apPlayers[WAR_NUM_PLAYERS] = {};
    kivActor* m_pExplosion = nullptr;
    kivActor* m_pHelicopter = nullptr;
    int m_anShownCount[WAR_NUM_PLAYERS] = {};
};
