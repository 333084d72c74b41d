// The Canasta table: the four seats with their figures and hands, the stock and the discard pile
// with their bases, both teams' meld racks, the Undo, Ask partner and End hand buttons, the
// frozen-pile marker, the score panel and the standings. It keeps no game data: Refresh redraws
// the whole table from the position, and the human's clicks and drops become moves of the turn
// flow once the rules allow them.
#pragma once

#include "Card/canasta/canastastate.h"
#include "kivlib/kivlib.h"

class CanastaMeldDisplay;
class CanastaMeldRackDisplay;
class CanastaPileDisplay;
class CanastaPlayerDisplay;
class CanastaScoreDisplay;
class CanastaStandingsDialog;
class CanastaTable;
class kivButton;
class kivRect;
class kivView;
struct TutorialPointer;

struct CanastaPoint {
    int x = 0;
    int y = 0;
};

// Where a seat's figure and hand go.
struct CanastaSeatLayout {
    int characterX, characterY;  // the figure
    int cardsX, cardsY;          // the first card
    int emptyX, emptyY;          // where a card flies to an empty hand
    int cardOffsetX, cardOffsetY;
    int rowStep;  // from one row of the fan to the next
    int maxRows;
    int maxSize;  // the longest a row may grow, in pixels
};

enum CanastaButton : int {
    CANASTA_BUTTON_UNDO = 1000,
    CANASTA_BUTTON_END_HAND = 1001,
    CANASTA_BUTTON_ASK = 1002,
};

class CanastaDisplay : public kivObject {
public:
    explicit CanastaDisplay(CanastaTable& table) : m_table(table) {}
    ~CanastaDisplay() override;

    void Init();
    void Refresh();
    // Stops what runs on the table: a running animation (the state keeps what it applied), the
    // room script's timer, the figures, and the motions of the hands' cards and the pile.
    void Reset();
    void OnButtonClicked(int id);
    // The modal standings after a scored hand (its OK lets the flow go on), or the tutorial's
    // form without OK.
    void ShowStandings(bool modal);
    void HideStandings();
    void PlaceCharacters();
    void HideTable();
    // Every meld view takes the pointer again.
    void ResetMeldHighlights();
    // A refused move's message: the reason's text under its caption.
    void ShowInvalidMoveMessage(int reason);

    static void GetSeatLayout(int seat, CanastaSeatLayout& layout);
    // Where the team's meld view of a row lies.
    static CanastaPoint GetMeldSpot(int team, int row);
    // The rack's view of a row, for a team 0 or 1 and a row 2 to 14; null otherwise.
    CanastaMeldDisplay* GetMeld(int team, int row) const;
    // The point lies in the area a discard is dropped on.
    static bool IsInDiscardArea(int x, int y);

    // The tutorial's step that waits for the human's move; 0 outside it.
    int GetTutorialState() const { return m_nTutorialState; }
    void SetTutorialState(int state) { m_nTutorialState = state; }
    // What the tutorial's waiting step accepts: a draw, the pile's take, the card (a click when
    // meldOnly), the card on a row; and the accepted move passes the step.
    bool IsTutorialDrawStep() const;
    bool IsTutorialPileTakeStep() const;
    bool IsTutorialCardAllowed(CardCode card, bool meldOnly) const;
    bool IsTutorialMeldAllowed(CardCode card, int row) const;
    bool IsTutorialDiscardAllowed(CardCode card) const;
    void StepTutorial();

    // The lesson's side (canastadisplaytutorial.cpp): the table of a step rebuilt from the stacked
    // hand with the lesson's characters seated, the computer moves of the next step, the move the
    // human is to make and the pointers at it.
    void SetUpTutorialItem(int lesson, int step);
    void RunTutorialAction(int lesson, int nextStep);
    void SetTutorialExpectedStep(int lesson, int step) { m_nTutorialState = step; }
    void OnTutorialMoveMade() {}
    void GetTutorialPointers(int lesson, int step, int nextStep, TutorialPointer* pointers);
    bool IsShowAllHands() const { return m_bShowAllHands; }

    CanastaPlayerDisplay* GetPlayer(int seat) const { return m_apPlayers[seat & 3]; }
    CanastaMeldRackDisplay* GetRack(int team) const { return m_apRacks[team & 1]; }
    CanastaScoreDisplay* GetScore() const { return m_pScore; }
    CanastaStandingsDialog* GetStandings(bool modal) const { return m_apStandings[modal ? 0 : 1]; }
    CanastaPileDisplay* GetStock() const { return m_pStock; }
    CanastaPileDisplay* GetDiscards() const { return m_pDiscards; }
    kivView* GetPileBase(int pile) const { return m_apBases[pile & 1]; }
    kivButton* GetUndoButton() const { return m_pUndo; }
    kivButton* GetAskButton() const { return m_pAsk; }
    kivButton* GetEndHandButton() const { return m_pEndHand; }
    kivButton* GetFrozenMarker() const { return m_pFrozen; }

private:
    void RefreshButtons();
    void AskHumanPartner();

    CanastaTable& m_table;
    CanastaPlayerDisplay* m_apPlayers[CANASTA_NUM_SEATS] = {};
    CanastaScoreDisplay* m_pScore = nullptr;
    CanastaStandingsDialog* m_apStandings[2] = {};
    CanastaPileDisplay* m_pStock = nullptr;
    CanastaPileDisplay* m_pDiscards = nullptr;
    CanastaMeldRackDisplay* m_apRacks[CANASTA_NUM_TEAMS] = {};
    kivView* m_apBases[2] = {};
    kivButton* m_pUndo = nullptr;
    kivButton* m_pAsk = nullptr;
    kivButton* m_pEndHand = nullptr;
    kivButton* m_pFrozen = nullptr;
    kivRect* m_pDropArea = nullptr;
    int m_nTutorialState = 0;
    bool m_bShowAllHands = false;
};
