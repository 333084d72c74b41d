// The Hearts table: every seat's cards, plate and score, the pass panel, the hearts-broken
// indicator, the table buttons and the drop area. It keeps no game data: Refresh rebuilds the
// whole table from the live position.
#pragma once

#include "Card/hearts/heartsplayerdisplay.h"
#include "Card/hearts/heartsstate.h"
#include "Card/trick/trickhandfan.h"
#include "Card/trick/trickseatdisplays.h"
#include "Card/trick/tricktabledisplay.h"

class HeartsPassDisplay;
class HeartsReviewTricksDialog;
class HeartsStandingsDialog;
class HeartsTable;
struct CardTutorialPlay;
struct TutorialPointer;
class kivView;

using HeartsPoint = TrickPoint;

constexpr int HEARTS_BROKEN_VIEW = 3103000;
// Menu item of the review of the last trick.
constexpr int HEARTS_CMD_REVIEW_LAST_TRICK = 100055;

class HeartsDisplay : public TrickTableDisplay {
public:
    explicit HeartsDisplay(HeartsTable& table) : m_table(table) {}
    ~HeartsDisplay() override;

    void Init();
    void Refresh();
    void ShowPassPanel();
    void HidePassPanel();
    // The standings after a hand (the replay's own while a hand is replayed); the room script
    // goes on once they are closed.
    void ShowStandings();
    void HideStandings();
    // Stops everything that moves before a new, restored or replayed position.
    void Reset();
    void OnButtonClicked(int id);
    // The message box for a refused play or pass; nothing for reason 0 or an unknown one.
    void ShowInvalidPlay(int reason);

    static HeartsPoint GetSeatPosition(int seat);
    static HeartsPoint GetTrickCardPosition(int seat);
    static HeartsPoint GetPassCardPosition(int seat, int i);
    static HeartsPoint GetHandCardPosition(int seat, int n, int handSize, bool faceUp, bool flip);
    static int GetHandCardOrder(int seat, int n, int handSize, bool faceUp, bool flip);
    // Where the seat's name plaque lies (the deal starts there).
    static HeartsPoint GetPlaquePosition(int seat);

    // The tutorial (heartstutorial.cpp). The position at the start of a lesson's step, rebuilt
    // from the lesson's script with the tutorial's opponents seated, and shown.
    void SetUpTutorialItem(int lesson, int step);
    // Starts the step's animation: the deal, the pass, scripted plays, sweeps, a remark.
    void RunTutorialAction(int lesson, int step);
    // The step whose scripted card (or, for the pass step, the pass) South must now play.
    void SetTutorialExpectedStep(int lesson, int step);
    // The expected step stays until the next row sets it.
    void OnTutorialMoveMade() {}
    int GetTutorialExpectedStep() const { return m_nTutorialExpectedStep; }
    // Whether the card is the one South must now play or pass; only South asks.
    bool IsTutorialPlay(int seat, CardCode card) const;
    // The scripted play of a step; null when the step has none.
    static const CardTutorialPlay* FindTutorialPlay(int step);
    void PlayTutorialCard(int seat, int rank, int suit);
    // Points at the card in South's hand; the pointer is left alone when the hand lacks it.
    void PointAtSouthCard(int rank, int suit, TutorialPointer& pointer);
    void GetTutorialPointers(int lesson, int step, int nextStep, TutorialPointer* pointers);
    // The seat's character speaks for the situation; the room script goes on when it is done.
    void SayTutorialLine(int seat, int situation);
    void EndTutorial();

    HeartsPlayerDisplay* GetPlayer(int seat) const;
    // Every seat's figure and plaque, the cards left as they are.
    void RefreshFigures();
    HeartsPassDisplay* GetPassDisplay() const { return m_pPass; }
    HeartsStandingsDialog* GetStandings() const { return m_pStandings; }
    HeartsStandingsDialog* GetReplayStandings() const { return m_pReplayStandings; }
    HeartsReviewTricksDialog* GetReviewDialog() const { return m_pReview; }
    kivView* GetBrokenIndicator() const { return m_pBroken; }
    kivButton* GetReviewButton() const { return GetReviewTrickButton(); }

private:
    HeartsTable& m_table;
    TrickSeatDisplays<HeartsPlayerDisplay, HEARTS_NUM_PLAYERS> m_players;
    HeartsPassDisplay* m_pPass = nullptr;
    kivView* m_pBroken = nullptr;
    HeartsStandingsDialog* m_pStandings = nullptr;
    HeartsStandingsDialog* m_pReplayStandings = nullptr;
    HeartsReviewTricksDialog* m_pReview = nullptr;
    int m_nTutorialExpectedStep = 0;
};
