// The Rummy 500 table: both seats' hands beside their figures, the stock, the discard pile
// spread so every card can be seen and picked, the melds in two rows, the take-back and Pass
// buttons and the standings dialog. It keeps no game data: Refresh redraws the whole table from
// the position.
#pragma once

#include "kivlib/kivlib.h"

class RummyDiscardsDisplay;
class RummyMeldsDisplay;
class RummyPlayerDisplay;
class RummyStandingsDialog;
class RummyStockDisplay;
class RummyTable;
class kivButton;

struct RummyPoint {
    int x = 0;
    int y = 0;
};

// The table's buttons.
enum RummyButton : int {
    RUMMY_BUTTON_UNDO_TURN = 1000,
    RUMMY_BUTTON_UNDO_CARD = 1010,
    RUMMY_BUTTON_PASS = 1020,
};

class RummyDisplay : public kivObject {
public:
    explicit RummyDisplay(RummyTable& table) : m_table(table) {}
    ~RummyDisplay() override;

    void Init();
    void Refresh();
    void UpdateScores();
    void HidePlayers();
    // The hand's results; their OK lets the flow go on.
    void ShowStandings();
    bool IsStandingsHidden() const;
    // Stops everything that runs on the table: a running animation (its move is dropped), the
    // room script's timer, the figures, the sounds and the cards' motions.
    void Reset();
    void OnButtonClicked(int id);
    // The last pointer position the table's plane saw.
    void GetMousePosition(int* x, int* y) const;

    // Where a seat's figure stands, where card `index` of its hand lies and that card's
    // priority; the spacing of the computer's hand and of the discard pile for n cards.
    static RummyPoint GetSeatPosition(int seat);
    RummyPoint GetHandCardPosition(int seat, int index) const;
    static RummyPoint GetHandCardPosition(int seat, int index, int count);
    static int GetOpponentCardStep(int count);
    static int GetHandCardPriority(int seat, int index) { return index * 4 + 10; }
    static int GetDiscardStep(int count);

    RummyPlayerDisplay* GetPlayer(int seat) const;
    RummyStandingsDialog* GetStandings() const { return m_pStandings; }
    RummyStockDisplay* GetStock() const { return m_pStock; }
    RummyDiscardsDisplay& GetDiscards() const { return *m_pDiscards; }
    RummyMeldsDisplay& GetMelds() const { return *m_pMelds; }
    kivButton* GetButton(int id) const;

private:
    RummyTable& m_table;
    RummyPlayerDisplay* m_apPlayers[2] = {};
    RummyStandingsDialog* m_pStandings = nullptr;
    RummyStockDisplay* m_pStock = nullptr;
    RummyDiscardsDisplay* m_pDiscards = nullptr;
    RummyMeldsDisplay* m_pMelds = nullptr;
    kivButton* m_apButtons[3] = {};
};
