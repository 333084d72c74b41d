// The Bridge table: each seat's figure, plaque and hand fan, the cards of the current trick,
// the dummy, the dealer's tag, the two table buttons and the drop area. It owns the Bridge
// dialogs (the bidding box, the live and review auctions, the play summary and the score sheet)
// and opens and closes them for the turn flow. It keeps no game data: Refresh rebuilds the table
// from the live hand.
#pragma once

#include "Card/bridge/bridgehandstate.h"
#include "Card/bridge/table/bridgeplayerdisplay.h"
#include "Card/trick/trickhandfan.h"
#include "Card/trick/trickseatdisplays.h"
#include "Card/trick/tricktabledisplay.h"

class BridgeAuctionDialog;
class BridgeCallDialog;
class BridgeCardDisplay;
class BridgePlaySummaryDialog;
class BridgeReviewTricksDialog;
class BridgeRubberScoreDialog;
class BridgeTable;
struct TutorialPointer;

using BridgePoint = TrickPoint;

// The table buttons.
enum : int {
    BRIDGE_BUTTON_REVIEW_TRICK = 2,
    BRIDGE_BUTTON_END_REPLAY = 3,
};

// Menu items the table switches.
constexpr int BRIDGE_CMD_REVIEW_LAST_TRICK = 100055;
constexpr int BRIDGE_CMD_REVIEW_AUCTION = 3111003;

class BridgeDisplay : public TrickTableDisplay {
public:
    explicit BridgeDisplay(BridgeTable& table) : m_table(table) {}
    ~BridgeDisplay() override;

    void Init();
    void Refresh();
    void ShowCharacters();
    // Stops everything that moves on the table.
    void Reset();
    void OnButtonClicked(int id);

    void ShowPlaySummary();
    void HidePlaySummary();
    // Hides both auctions, shows the live one, then fills and shows the bidding box.
    void ShowCallDialog();
    void HideCallDialog();
    void ShowAuction(bool review);
    void HideAuction();
    void RefreshAuction();
    void ShowRubberScore();
    void HideRubberScore();
    // The review of tricks: the last trick, or the whole hand (keeping its trick or from trick 1).
    void ShowReview(bool lastTrickOnly, bool keepSelection);
    // Every dialog of the table hidden.
    void HideDialogs();
    // The message for a refused play: 1 the follow-suit message; 2 what the tutorial's step asks
    // for; 0 nothing.
    void ShowInvalidPlay(int reason);

    // Layout. A position outside 0 to 3 is reported and taken as South.
    static BridgePoint GetCharacterPosition(int position);
    static BridgePoint GetTrickCardPosition(int position);
    static BridgePoint GetHandCardPosition(int position, int n, int handSize, bool faceUp, bool facingTable);
    static BridgePoint GetDummyCardPosition(int position, int n, int handSize, bool facingTable);
    static int GetHandCardPriority(int position, int n, int handSize, bool inOrder, bool facingTable);
    // The dummy's order from 0: each card lies on the one above it (or left of it), so every
    // strip shows its card's upright corner as the table reads it.
    static int GetDummyCardOrder(int position, int n, int handSize, bool facingTable);

    // The tutorial. Each row sets the table up as the lesson stands at its step; a scripted
    // transition animates the move into the next step; the step the human must complete is
    // remembered (0 when none).
    void SetUpTutorialItem(int lesson, int step);
    void RunTutorialAction(int lesson, int step);
    int GetTutorialStep() const { return m_nTutorialStep; }
    void SetTutorialExpectedStep(int lesson, int step) { m_nTutorialStep = step; }
    void OnTutorialMoveMade() { m_nTutorialStep = 0; }
    void GetTutorialPointers(int lesson, int step, int nextStep, TutorialPointer* pointers);
    // Whether the human's call or card is the one the remembered step asks for.
    bool IsExpectedTutorialAction(int seat, int value);
    // The lesson's spade contract: every hand lies face up.
    bool IsTutorialSpadeContract();
    void PlaceDialogsForTutorial();
    void RestoreDialogsAfterTutorial();

    BridgePlayerDisplay* GetPlayer(int seat) const;
    BridgePlaySummaryDialog* GetPlaySummary() const { return m_pPlaySummary; }
    BridgeCallDialog* GetCallDialog() const { return m_pCallDialog; }
    BridgeAuctionDialog* GetAuctionDialog() const { return m_pAuction; }
    BridgeAuctionDialog* GetAuctionReviewDialog() const { return m_pAuctionReview; }
    BridgeRubberScoreDialog* GetRubberScoreDialog() const { return m_pRubberScore; }
    BridgeReviewTricksDialog* GetReviewTricksDialog() const { return m_pReviewTricks; }

private:
    void TutorialCall(int seat, int call);
    void TutorialRemark(int kind, int seat);
    void TutorialSay(int seat, int line);
    void TutorialPlay(int seat, int rank, int suit);
    // The card's place on the table, kind 1; nothing when the seat does not show it.
    void GetCardPointer(int seat, int rank, int suit, TutorialPointer& pointer);

    BridgeTable& m_table;
    TrickSeatDisplays<BridgePlayerDisplay, BRIDGE_NUM_PLAYERS> m_players;
    BridgePlaySummaryDialog* m_pPlaySummary = nullptr;
    BridgeCallDialog* m_pCallDialog = nullptr;
    BridgeAuctionDialog* m_pAuction = nullptr;
    BridgeAuctionDialog* m_pAuctionReview = nullptr;
    BridgeRubberScoreDialog* m_pRubberScore = nullptr;
    BridgeReviewTricksDialog* m_pReviewTricks = nullptr;
    int m_nTutorialStep = 0;
};
