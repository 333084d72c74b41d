// The Spades table: every seat's figure, hand and played card, the partnerships' score panel,
// the spades-broken indicator, the bid panel, the table buttons and the drop area. It keeps no
// game data: Refresh rebuilds the whole table from the live position.
#pragma once

#include "Card/spades/spadesplayerdisplay.h"
#include "Card/spades/spadesstate.h"
#include "Card/trick/trickpoint.h"
#include "Card/trick/trickseatdisplays.h"
#include "Card/trick/tricktabledisplay.h"

class SpadesBidDisplay;
class SpadesReviewTricksDialog;
class SpadesScoreDisplay;
class SpadesStandingsDialog;
class SpadesTable;
class kivView;
struct TutorialPointer;

// The table's buttons: the bid panel's nil (0), numbers (1 to 13) and Show hand, the review of
// the last trick and the end of a replay.
enum SpadesButton : int {
    SPADES_BUTTON_NIL = 0,
    SPADES_BUTTON_SHOWHAND = 100,
    SPADES_BUTTON_REVIEW = 103,
    SPADES_BUTTON_END_REPLAY = 104,
};

// The reason ShowInvalidPlay gives for a tutorial move that is not the one expected.
constexpr int SPADES_TUTORIAL_WRONG_MOVE = 3;

// Menu item of the review of the last trick.
constexpr int SPADES_CMD_REVIEW_LAST_TRICK = 100055;

class SpadesDisplay : public TrickTableDisplay {
public:
    explicit SpadesDisplay(SpadesTable& table) : m_table(table) {}
    ~SpadesDisplay() override;

    void Init();
    void Refresh();
    void ShowCharacters();
    void ShowBidDisplay();
    void HideBidDisplay();
    // The standings after a hand (the replay's own while a hand is replayed); the room script
    // goes on once they are closed.
    void ShowStandings();
    void HideStandings();
    // Stops everything that moves before a new, restored or replayed position.
    void Reset();
    void OnButtonClicked(int id);
    // The message box for a refused play or, for SPADES_TUTORIAL_WRONG_MOVE, a tutorial move
    // that is not the expected one; nothing for reason 0 or an unknown one.
    void ShowInvalidPlay(int reason);

    // The tutorial (spadestutorial.cpp). The position at the start of a topic's step, rebuilt
    // from the tutorial's script with its characters seated, and shown.
    void SetUpTutorialItem(int topic, int step);
    // The step's action: the deal, a computer bid, scripted plays and sweeps, a remark.
    void RunTutorialAction(int topic, int step);
    // The step whose bid or card South must now make.
    void SetTutorialExpectedStep(int topic, int step);
    // The expected step stays until the next row sets it up.
    void OnTutorialMoveMade() {}
    int GetTutorialExpectedStep() const { return m_nTutorialStep; }
    // Whether the bid or card is the one South must now make; only South asks.
    bool IsTutorialPlay(int seat, int cardOrBid) const;
    // The tutorial's row is in the tricks topic, whose hands lie face up; the tutorial's deal
    // is running.
    bool IsShowingTricksTopic() const;
    bool IsDealingInTutorial() const;
    void GetTutorialPointers(int topic, int step, int nextStep, TutorialPointer* pointers);
    // The scoring topic's standings are the tutorial's until it ends.
    void ClearTutorialStandingsMark();

    // Layout by table position (0 south, 1 west, 2 north, 3 east).
    static TrickPoint GetCharacterPosition(int position);
    static TrickPoint GetPlayedCardPosition(int position);
    static TrickPoint GetHandCardPosition(int position, int n, int handSize, bool faceUp, bool flip);
    static int GetHandCardPriority(int position, int n, int handSize, bool faceUp, bool flip);

    SpadesPlayerDisplay* GetPlayer(int seat) const;
    SpadesBidDisplay* GetBidDisplay() const { return m_pBid; }
    SpadesScoreDisplay* GetScoreDisplay() const { return m_pScore; }
    SpadesStandingsDialog* GetStandings() const { return m_pStandings; }
    SpadesStandingsDialog* GetReplayStandings() const { return m_pReplayStandings; }
    SpadesReviewTricksDialog* GetReviewDialog() const { return m_pReview; }
    kivView* GetBrokenIndicator() const { return m_pBroken; }

private:
    void OnBid(int seat, int bid);
    void ShowTutorialMessage();
    void PlayTutorialCard(int seat, int rank, int suit);
    // Points at the card in South's hand; the pointer is left alone when the hand lacks it.
    void PointAtSouthCard(int rank, int suit, TutorialPointer& pointer);
    // A computer seat's remark on its bid, or a fixed situation; the room script goes on when
    // it is said.
    void SayTutorialRemark(int event, int seat);
    void SayTutorialLine(int seat, int situation);

    SpadesTable& m_table;
    TrickSeatDisplays<SpadesPlayerDisplay, SPADES_NUM_PLAYERS> m_players;
    SpadesScoreDisplay* m_pScore = nullptr;
    SpadesBidDisplay* m_pBid = nullptr;
    kivView* m_pBroken = nullptr;
    SpadesStandingsDialog* m_pStandings = nullptr;
    SpadesStandingsDialog* m_pReplayStandings = nullptr;
    SpadesReviewTricksDialog* m_pReview = nullptr;
    int m_nTutorialStep = 0;
};
