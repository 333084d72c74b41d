// The Pitch table: every seat's figure, hand, played card and pile of taken cards, the score
// panel, the trump indicator, the bid dialog, the standings, the trick review, the table buttons
// and the drop area. It keeps no game data: Refresh rebuilds the whole table from the live
// position.
#pragma once

#include "Card/pitch/pitchplayerdisplay.h"
#include "Card/pitch/pitchstate.h"
#include "Card/trick/trickpoint.h"
#include "Card/trick/trickseatdisplays.h"
#include "Card/trick/tricktabledisplay.h"

class PitchBidDialog;
class PitchReviewTricksDialog;
class PitchScoreDisplay;
class PitchStandingsDialog;
class PitchTable;
class kivView;

// The table's buttons: the bid dialog's smudge (-1), pass (0) and numbers (2 to 4), the review
// of the last trick and the end of a replay.
enum PitchButton : int {
    PITCH_BUTTON_SMUDGE = -1,
    PITCH_BUTTON_PASS = 0,
    PITCH_BUTTON_REVIEW = 100,
    PITCH_BUTTON_END_REPLAY = 101,
};

// Menu item of the review of the last trick.
constexpr int PITCH_CMD_REVIEW_LAST_TRICK = 100055;

class PitchDisplay : public TrickTableDisplay {
public:
    explicit PitchDisplay(PitchTable& table) : m_table(table) {}
    ~PitchDisplay() override;

    void Init();
    void Refresh();
    void ShowCharacters();
    void ShowBidDialog();
    void HideBidDialog();
    // The standings after a hand; the room script goes on once they are closed.
    void ShowStandings();
    void HideStandings();
    // Stops everything that moves before a new, restored or replayed position.
    void Reset();
    void OnButtonClicked(int id);
    // The message box for a refused play; nothing for reason 0 or an unknown one.
    void ShowInvalidPlay(int reason);

    // Layout by seat (0 south, 1 west, 2 north, 3 east).
    static TrickPoint GetCharacterPosition(int seat);
    static TrickPoint GetPlayedCardPosition(int seat);
    static TrickPoint GetHandCardPosition(int seat, int n, int handSize, bool faceUp, bool flip);
    static int GetHandCardPriority(int seat, int n, int handSize, bool faceUp);
    // Two rows of twelve.
    static TrickPoint GetTakenCardPosition(int seat, int n, int takenSize, bool flip);

    PitchPlayerDisplay* GetPlayer(int seat) const;
    PitchBidDialog* GetBidDialog() const { return m_pBid; }
    PitchScoreDisplay* GetScoreDisplay() const { return m_pScore; }
    PitchStandingsDialog* GetStandings() const { return m_pStandings; }
    PitchReviewTricksDialog* GetReviewDialog() const { return m_pReview; }
    kivView* GetTrumpView() const { return m_pTrump; }
    kivView* GetTrumpLabel() const { return m_pTrumpLabel; }

private:
    PitchTable& m_table;
    TrickSeatDisplays<PitchPlayerDisplay, PITCH_NUM_PLAYERS> m_players;
    PitchScoreDisplay* m_pScore = nullptr;
    PitchBidDialog* m_pBid = nullptr;
    PitchStandingsDialog* m_pStandings = nullptr;
    kivView* m_pTrump = nullptr;
    kivView* m_pTrumpLabel = nullptr;
    PitchReviewTricksDialog* m_pReview = nullptr;
};
