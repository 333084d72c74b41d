// The SpaceFlight table on screen: the seats with their hands, each team's safeties, distance
// and battle piles with its light years, engines and warp drive, the draw pile, the name of the
// card under the pointer and the standings. It keeps no game data: Refresh lays the table out
// again from the state, lending the pool's cards to the hands.
#pragma once

#include <cstdint>
#include <memory>

#include "Card/spaceflight/spaceflightplayerdisplay.h"
#include "Card/spaceflight/spaceflightstate.h"
#include "kivlib/kivlib.h"

class SpaceFlightCardDisplay;
class SpaceFlightStandingsDialog;
class SpaceFlightStockDisplay;
class SpaceFlightTable;
class kivText;

class SpaceFlightDisplay : public kivObject {
public:
    explicit SpaceFlightDisplay(SpaceFlightTable& table);
    ~SpaceFlightDisplay() override;

    void Build();
    void Refresh();
    void RefreshCharacters();
    void OnButtonClicked(int32_t /*id*/) {}
    // The message text shows the card's name; empty for anything but one of the 19 cards.
    void ShowCardName(CardCode card);
    // The standings after a hand or the game; OK goes on with the flow.
    void ShowStandings(bool gameOver);
    void HideStandings();
    // Ends what moves before a new or restored game.
    void Reset();
    void StartDeal();
    void StartDraw(int count);

    static SpaceFlightSeatLayout GetSeatLayout(int seat);
    static SpaceFlightPoint GetSafetySlotPosition(int team, int slot);
    static CardCode GetSafetySlotCard(int slot) { return MakeCard(slot + 1, SAFETY_CARD); }

    // The next card of the pool during a redraw; null when the pool is spent.
    SpaceFlightCardDisplay* NextPoolCard();
    SpaceFlightCardDisplay* GetPoolCard(int i) const;
    SpaceFlightPlayerDisplay* GetPlayer(int seat) const;
    SpaceFlightCardDisplay* GetSafetySlot(int team, int slot) const;
    SpaceFlightStockDisplay* GetDistancePile(int team) const { return m_apDistance[team]; }
    SpaceFlightStockDisplay* GetBattlePile(int team) const { return m_apBattle[team]; }
    SpaceFlightStockDisplay* GetDrawPile() const { return m_pDrawPile; }
    kivText* GetLightYearsText(int team) const { return m_apLightYears[team]; }
    kivText* GetEnginesText(int team) const { return m_apEngines[team]; }
    kivText* GetWarpDriveText(int team) const { return m_apWarpDrive[team]; }
    kivText* GetMessageText() const { return m_pMessage; }
    SpaceFlightStandingsDialog* GetStandingsDialog() const { return m_pStandings.get(); }

private:
    void ShowPile(SpaceFlightStockDisplay* pile, SpaceFlightPoint at, const CardCode* cards, int count);

    SpaceFlightTable& m_table;
    int m_nNextPoolCard = 0;
    SpaceFlightCardDisplay* m_apPool[SPACE_FLIGHT_DECK_SIZE] = {};
    SpaceFlightPlayerDisplay* m_apPlayers[SPACE_FLIGHT_NUM_SEATS] = {};
    SpaceFlightStockDisplay* m_pDrawPile = nullptr;
    SpaceFlightCardDisplay* m_apSafeties[SPACE_FLIGHT_NUM_TEAMS][SPACE_FLIGHT_NUM_SAFETIES] = {};
    SpaceFlightStockDisplay* m_apDistance[SPACE_FLIGHT_NUM_TEAMS] = {};
    SpaceFlightStockDisplay* m_apBattle[SPACE_FLIGHT_NUM_TEAMS] = {};
    kivText* m_apLightYears[SPACE_FLIGHT_NUM_TEAMS] = {};
    kivText* m_apEngines[SPACE_FLIGHT_NUM_TEAMS] = {};
    kivText* m_apWarpDrive[SPACE_FLIGHT_NUM_TEAMS] = {};
    kivText* m_pMessage = nullptr;
    // What the texts show, so that a redraw sets only what changed.
    int m_anShownLightYears[SPACE_FLIGHT_NUM_TEAMS] = {-1, -1};
    int m_anShownEngines[SPACE_FLIGHT_NUM_TEAMS] = {-1, -1};
    int m_anShownWarpDrive[SPACE_FLIGHT_NUM_TEAMS] = {-1, -1};
    CardCode m_nShownName = FACE_DOWN_CARD;
    CardCode m_nNameToShow = EMPTY_CARD;
    bool m_bRefreshing = false;
    std::unique_ptr<SpaceFlightStandingsDialog> m_pStandings;
};
