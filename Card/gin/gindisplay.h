// The Gin table: the two seats with their figures and hands, the stock and the discard pile, the
// Knock and Pass buttons, the score panel and the standings sheet. It keeps no game data: Refresh
// redraws the whole table from the position, and the human's clicks and drags become moves of the
// turn flow once the rules allow them.
#pragma once

#include "Card/gin/ginstate.h"
#include "kivlib/kivlib.h"

class GinPileDisplay;
class GinPlayerDisplay;
class GinScoreDisplay;
class GinStandingsDialog;
class GinTable;
class kivButton;
struct TutorialPointer;

struct GinPoint {
    int x = 0;
    int y = 0;
};

// The table's buttons.
enum GinButton : int {
    GIN_BUTTON_KNOCK = 1000,
    GIN_BUTTON_PASS = 1001,
};

class GinDisplay : public kivObject {
public:
    explicit GinDisplay(GinTable& table) : m_table(table) {}
    ~GinDisplay() override;

    void Init();
    void Refresh();
    void UpdateScores();
    void HideAll();
    // The sheet after a scored (or tied) hand; its OK lets the flow go on.
    void ShowStandings();
    void HideStandings();
    // Stops everything that runs on the table: a running animation (its move is dropped), the
    // room script's timer, the figures, the sounds and the hand cards' motions.
    void Reset();
    void OnButtonClicked(int id);

    // Where a seat's figure stands, where card `index` of its hand lies (in play, or in the
    // showdown once the hand is over) and that card's priority.
    static GinPoint GetPlayerPosition(int seat);
    GinPoint GetCardPosition(int seat, int index) const;
    static int GetCardPriority(int seat, int index) { return 2 * index + 10; }

    // The tutorial: the position of a topic's step, the scripted move of a step, the step that
    // waits for the human's own move, the pointers at the cards a step talks about, and what
    // that step accepts.
    void SetUpTutorialItem(int topic, int step);
    void RunTutorialAction(int topic, int step);
    void SetTutorialExpectedStep(int topic, int step);
    void OnTutorialMoveMade() {}
    void GetTutorialPointers(int topic, int step, int nextStep, TutorialPointer* pointers);
    void EndTutorial();
    int GetTutorialStep() const { return m_nTutorialStep; }
    bool IsTutorialPassStep() const;
    bool IsTutorialDiscardStep() const;
    bool IsTutorialStockStep() const;
    bool IsTutorialDiscardsStep() const;
    bool IsTutorialKnockStep() const;
    bool IsTutorialDiscard(CardCode card) const;

    GinPlayerDisplay* GetPlayer(int seat) const {
        return GinState::IsSeat(seat) ? m_apPlayers[seat] : nullptr;
    }
    GinScoreDisplay* GetScore() const { return m_pScore; }
    GinStandingsDialog* GetStandings() const { return m_pStandings; }
    kivButton* GetKnockButton() const { return m_pKnock; }
    kivButton* GetPassButton() const { return m_pPass; }
    GinPileDisplay* GetStock() const { return m_pStock; }
    GinPileDisplay* GetDiscards() const { return m_pDiscards; }

private:
    GinTable& m_table;
    int m_nTutorialStep = 0;
    GinPlayerDisplay* m_apPlayers[GIN_NUM_PLAYERS] = {};
    GinScoreDisplay* m_pScore = nullptr;
    GinStandingsDialog* m_pStandings = nullptr;
    kivButton* m_pKnock = nullptr;
    kivButton* m_pPass = nullptr;
    GinPileDisplay* m_pStock = nullptr;
    GinPileDisplay* m_pDiscards = nullptr;
};
