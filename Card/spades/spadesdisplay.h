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
class SpadesScoreDisplay;
class SpadesStandingsDialog;
class SpadesTable;
class kivView;

// The table's buttons: the bid panel's nil (0), numbers (1 to 13) and Show hand, the review of
// the last trick and the end of a replay.
enum SpadesButton : int {
    SPADES_BUTTON_NIL = 0,
    SPADES_BUTTON_SHOWHAND = 100,
    SPADES_BUTTON_REVIEW = 103,
    SPADES_BUTTON_END_REPLAY = 104,
};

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
    // The message box for a refused play; nothing for reason 0 or an unknown one.
    void ShowInvalidPlay(int reason);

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
    kivView* GetBrokenIndicator() const { return m_pBroken; }

private:
    SpadesTable& m_table;
    TrickSeatDisplays<SpadesPlayerDisplay, SPADES_NUM_PLAYERS> m_players;
    SpadesScoreDisplay* m_pScore = nullptr;
    SpadesBidDisplay* m_pBid = nullptr;
    kivView* m_pBroken = nullptr;
    SpadesStandingsDialog* m_pStandings = nullptr;
    SpadesStandingsDialog* m_pReplayStandings = nullptr;
};
