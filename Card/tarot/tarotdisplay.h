// The Tarot table as the player sees it on the 800 by 600 main plane: the four seats with their
// figures, plaques, hands of up to 24 cards and played cards, the score, count and card-value
// panels, the chien and poignee panels, the standings, the table buttons and the play area. It
// keeps no game data: Refresh rebuilds the table from the rules state.
#pragma once

#include "Card/tarot/tarotplayerdisplay.h"
#include "Card/tarot/tarotstate.h"
#include "Card/trick/trickpoint.h"
#include "Card/trick/trickseatdisplays.h"
#include "Card/trick/tricktabledisplay.h"

class TarotBidDialog;
class TarotCardValueDisplay;
class TarotChienDisplay;
class TarotCountDisplay;
class TarotDeclarationsDialog;
class TarotPoigneeDisplay;
class TarotReviewTricksDialog;
class TarotScoreDisplay;
class TarotStandingsDialog;
class TarotTable;

// The main plane's buttons: the panels' OK and Cancel, the Chelem box, the review of the last
// trick and the end of a replay.
enum TarotButton : int {
    TAROT_BUTTON_OK = 1000,
    TAROT_BUTTON_CANCEL = 1001,
    TAROT_BUTTON_CHELEM = 1002,
    TAROT_BUTTON_REVIEW = 1003,
    TAROT_BUTTON_END_REPLAY = 1005,
};

// Menu item of the review of the last trick.
constexpr int TAROT_CMD_REVIEW_LAST_TRICK = 100055;

class TarotDisplay : public TrickTableDisplay {
public:
    explicit TarotDisplay(TarotTable& table) : m_table(table) {}
    ~TarotDisplay() override;

    void Init();
    // Also opens or closes the bid and declarations dialogs of a human seat.
    void Refresh();
    void ShowCharacters();
    void Hide();
    // The standings after a hand (after a replayed hand, the replay's); the flow goes on once
    // they are closed.
    void ShowStandings();
    void HideStandings();
    // Stops everything that moves before a new, restored or replayed position.
    void Reset();
    void OnButton(int id);
    // The message box for a refused play, discard or poignee card; nothing for other reasons.
    void ShowInvalidPlay(int reason);

    TarotPlayerDisplay* GetPlayer(int seat) const;
    TarotScoreDisplay* GetScoreDisplay() const { return m_pScore; }
    TarotCountDisplay* GetCountDisplay() const { return m_pCount; }
    TarotCardValueDisplay* GetCardValueDisplay() const { return m_pCardValues; }
    TarotChienDisplay* GetChienDisplay() const { return m_pChien; }
    TarotPoigneeDisplay* GetPoigneeDisplay() const { return m_pPoignee; }
    TarotBidDialog* GetBidDialog() const { return m_pBid; }
    TarotDeclarationsDialog* GetDeclarationsDialog() const { return m_pDeclarations; }
    TarotStandingsDialog* GetStandings() const { return m_pStandings; }
    TarotStandingsDialog* GetReplayStandings() const { return m_pReplayStandings; }
    TarotReviewTricksDialog* GetReviewDialog() const { return m_pReview; }

    static TrickPoint GetCharacterPosition(int seat);
    static TrickPoint GetPlayedCardPosition(int seat);
    // A hand of at most 18 cards is spaced wide, one of up to 24 (the taker's with the chien)
    // narrow, but South's face-up one in two wide rows; face-up hands run left to right at south and north,
    // top to bottom at west and bottom to top at east.
    static TrickPoint GetHandCardPosition(int seat, int index, int handSize, bool faceUp, bool flip);
    // Consecutive cards differ by 2, so that a card's shading fits between it and the next.
    static int GetHandCardPriority(int seat, int index, int handSize, bool faceUp, bool flip);
    // The caption and text keys of the message for a refused play, discard or poignee card
    // (TarotReason); false for a reason that shows nothing.
    static bool GetInvalidPlayKeys(int reason, const char** caption, const char** text);

private:
    TarotTable& m_table;
    TrickSeatDisplays<TarotPlayerDisplay, TAROT_NUM_PLAYERS> m_players;
    TarotScoreDisplay* m_pScore = nullptr;
    TarotCountDisplay* m_pCount = nullptr;
    TarotCardValueDisplay* m_pCardValues = nullptr;
    TarotChienDisplay* m_pChien = nullptr;
    TarotPoigneeDisplay* m_pPoignee = nullptr;
    TarotBidDialog* m_pBid = nullptr;
    TarotDeclarationsDialog* m_pDeclarations = nullptr;
    TarotStandingsDialog* m_pStandings = nullptr;
    TarotStandingsDialog* m_pReplayStandings = nullptr;
    TarotReviewTricksDialog* m_pReview = nullptr;
};
