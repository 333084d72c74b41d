// The review of a Bridge hand's tricks: the trick family's review with the auction's review
// and the replay of the hand from the trick shown. A passed-out hand shows its four hands and
// offers a new auction of the same deal.
#pragma once

#include "Card/bridge/table/bridgereviewtricksplayer.h"
#include "Card/trick/trickreviewdialog.h"

class BridgeTable;

// The dialog's buttons.
enum : int {
    BRIDGE_REVIEW_DONE = TRICK_REVIEW_DONE,
    BRIDGE_REVIEW_PREVIOUS = TRICK_REVIEW_PREVIOUS,
    BRIDGE_REVIEW_NEXT = TRICK_REVIEW_NEXT,
    BRIDGE_REVIEW_REPLAY = TRICK_REVIEW_REPLAY,
    BRIDGE_REVIEW_AUCTION = TRICK_REVIEW_GAME,
};

class BridgeReviewTricksDialog : public TrickReviewDialog {
public:
    explicit BridgeReviewTricksDialog(BridgeTable& table);

    // The family's names, as the table says them.
    void ShowReview(bool lastTrickOnly, bool keepSelection) { Open(lastTrickOnly, keepSelection); }
    void SelectTrick(int trick) { GoToTrick(trick); }
    int GetSelectedTrick() const { return GetHandTrick(); }
    BridgeReviewTricksPlayer* GetPlayer(int seat) const {
        return static_cast<BridgeReviewTricksPlayer*>(GetReviewPlayer(seat));
    }
    kivText* GetHintBox() const { return GetReplayHelp(); }
    kivText* GetHistoryText() const { return GetTrickResult(); }
    kivView* GetLeaderMark() const { return GetLeaderMarker(); }
    kivView* GetWinnerMark() const { return GetWinnerMarker(); }

    int GetTrickNumber() const override;
    CardCode GetTrickCard(int trick, int seat) const override;
    int GetTrickLeader(int trick) const override;
    // The trick's line from the state's history of the hand.
    int GetTrickWinner(int trick, char* text, size_t textSize) const override;
    // The hands as dealt, sorted with the contract's trumps first.
    void GetShownHand(int seat, int trick, CardCode* cards) const override;

private:
    // A passed-out hand has no tricks: its deal is offered again.
    bool IsDealOnly() const override;
    const char* GetWholeHandTitleKey() const override;
    const char* GetDealReplayHelpKey() const override { return "SID_BRIDGE_REBIDINSTRUCTIONS"; }
    TrickReviewPlayer* MakePlayer(int seat) override;
    // The auction's review.
    void AddGameControls() override;
    void ShowGameControls(bool wholeHand) override;
    void OnGameButton() override;
    // Trick 1 is replayed with or without a new auction.
    const char* GetFirstTrickReplayKey() const override { return "SID_CARD_REPLAYTRICKBIDDING_FORMAT"; }
    const char* GetFirstTrickQuestionKey() const override { return "SID_CARD_ASKREPLAYREBID"; }
    void StartReplay(int trick, bool again) override;
    void BeforeReplay() override;

    BridgeTable& m_table;
};
