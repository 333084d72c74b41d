// The Crook table on screen: the seats, the row of table cards, the stock, the Match, Build and
// Discard buttons and the standings, all laid out again from the rules state by Refresh. Cards
// come from one pool handed out afresh at each refresh; the deal and refill scripts fly the
// dealt cards.
#pragma once

#include <cstdint>
#include <memory>

#include "Card/crook/crookplayerdisplay.h"
#include "Card/crook/crookstate.h"
#include "kivlib/kivlib.h"

class CrookCardDisplay;
class CrookStandingsDialog;
class CrookTable;
class StockDisplay;
class kivButton;
class kivText;

// The table buttons.
enum CrookButton { CROOK_BUTTON_DISCARD = 1, CROOK_BUTTON_MATCH = 2, CROOK_BUTTON_BUILD = 3 };

// The table row: a selected card is raised.
constexpr int CROOK_TABLE_Y = 263;
constexpr int CROOK_TABLE_SELECTED_Y = 253;

class CrookDisplay : public kivObject {
public:
    explicit CrookDisplay(CrookTable& table);
    ~CrookDisplay() override;

    void Init();
    void Refresh();
    // The seats' characters and plaques only.
    void RefreshCharacters();
    void OnButtonClicked(int32_t id);
    // A press on a disabled button: the reason it does nothing shows under the buttons until the
    // table changes.
    void ExplainDisabledButton(int32_t id);
    // The string key telling why the button is disabled for the human; null when it is not.
    static const char* GetDisabledReasonKey(const CrookState& state, int32_t id);
    // The layout of a table position.
    static CrookSeatLayout GetSeatLayout(int position, bool showAllHands);
    CrookSeatLayout GetSeatLayout(int seat) const;
    void ShowGameResults(bool continueAfter);
    void ShowHandResults(bool continueAfter);
    void HideStandings();
    // Stops whatever runs on the table: the deal, the flights and the characters' animations.
    void Reset();
    // Runs the deal of a new hand or the refill from the stock as the room script's child.
    void StartDeal();
    void StartRefill();

    // The next card of the pool during a refresh; null when the pool is spent.
    CrookCardDisplay* NextPoolCard();
    // The pool card that showed table card i at the last refresh; null when none.
    CrookCardDisplay* GetTableCard(int i) const;
    CrookPlayerDisplay* GetPlayer(int seat) const;
    kivButton* GetButton(int id) const;
    CrookStandingsDialog* GetStandingsDialog() const { return m_pStandings.get(); }
    StockDisplay* GetStock() const { return m_pStock; }
    kivText* GetReasonText() const { return m_pReason; }
    bool IsShowAllHands() const { return m_bShowAllHands; }

private:
    CrookTable& m_table;
    CrookPlayerDisplay* m_apPlayers[CROOK_NUM_PLAYERS] = {};
    CrookCardDisplay* m_apPool[CROOK_DECK_SIZE] = {};
    int m_nNextPoolCard = 0;
    CrookCardDisplay* m_apTableShown[CROOK_DECK_SIZE] = {};
    kivButton* m_apButtons[3] = {};
    std::unique_ptr<CrookStandingsDialog> m_pStandings;
    StockDisplay* m_pStock = nullptr;
    kivText* m_pReason = nullptr;
    bool m_bShowAllHands = false;
};
