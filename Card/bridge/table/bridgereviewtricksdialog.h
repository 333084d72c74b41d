// The review of a Bridge hand's tricks: the last trick while the hand is played, or the whole
// hand as dealt after it, trick by trick, with who led and who won each trick, the auction's
// review and the replay of the hand from the trick shown. A passed-out hand shows its four
// hands and offers a new auction of the same deal.
#pragma once

#include "Card/bridge/table/bridgereviewtricksplayer.h"
#include "kivlib/kivdialogbox.h"

class BridgeTable;
class kivButton;
class kivRect;
class kivText;
class kivView;

// The dialog's buttons.
enum : int {
    BRIDGE_REVIEW_DONE = 1,
    BRIDGE_REVIEW_PREVIOUS = 2,
    BRIDGE_REVIEW_NEXT = 3,
    BRIDGE_REVIEW_REPLAY = 4,
    BRIDGE_REVIEW_AUCTION = 5,
};

class BridgeReviewTricksDialog : public kivDialogBox {
public:
    explicit BridgeReviewTricksDialog(BridgeTable& table);
    ~BridgeReviewTricksDialog() override;

    void Init() override;
    // keepSelection: the whole-hand review shows the trick it showed last instead of trick 1.
    void ShowReview(bool lastTrickOnly, bool keepSelection);
    void Update();
    // A click on a card of a hand: the whole hand's review shows that trick.
    void SelectTrick(int trick);
    void OnButtonClicked(int32_t id) override;
    void HandleEvent(kivEvent& event) override;

    bool IsLastTrickOnly() const { return m_bLastTrickOnly; }
    int GetSelectedTrick() const { return m_nSelectedTrick; }
    int GetLastTrick() const { return m_nLastTrick; }
    BridgeReviewTricksPlayer* GetPlayer(int seat) const { return m_apPlayers[seat]; }
    kivText* GetTitle() const { return m_pTitle; }
    kivText* GetHintBox() const { return m_pHintBox; }
    kivText* GetHistoryText() const { return m_pHistoryText; }
    kivView* GetTrickArea() const { return m_pTrickArea; }
    kivView* GetLeaderMark() const { return m_pLeaderMark; }
    kivView* GetWinnerMark() const { return m_pWinnerMark; }

private:
    void ShowRules(int pair, bool show);
    void PlaceMark(kivView* mark, int seat, bool leaderWon);

    BridgeTable& m_table;
    kivText* m_pTitle = nullptr;
    kivText* m_pHintBox = nullptr;
    kivView* m_pTrickArea = nullptr;
    kivText* m_pTrickLabel = nullptr;
    kivText* m_pHistoryText = nullptr;
    kivView* m_pLeaderMark = nullptr;
    kivView* m_pWinnerMark = nullptr;
    kivRect* m_apRules[2][2] = {};
    BridgeReviewTricksPlayer* m_apPlayers[BRIDGE_NUM_PLAYERS] = {};
    bool m_bLastTrickOnly = false;
    int m_nSelectedTrick = 1;
    int m_nLastTrick = 1;
};
