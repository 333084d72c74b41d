// The Hearts trick review: the trick review of the trick family, with each card's points, the
// pass shown while a button is held, and the replay of the hand from the trick shown.
#pragma once

#include "Card/hearts/heartsreviewtricksplayer.h"
#include "Card/trick/trickholdbutton.h"
#include "Card/trick/trickreviewdialog.h"

class HeartsTable;

// The dialog's own controls.
constexpr int HEARTS_REVIEW_TITLE = TRICK_REVIEW_TITLE;
constexpr int HEARTS_REVIEW_DONE = TRICK_REVIEW_DONE;
constexpr int HEARTS_REVIEW_PREVIOUS = TRICK_REVIEW_PREVIOUS;
constexpr int HEARTS_REVIEW_NEXT = TRICK_REVIEW_NEXT;
constexpr int HEARTS_REVIEW_REPLAY = TRICK_REVIEW_REPLAY;

class HeartsReviewTricksDialog : public TrickReviewDialog {
public:
    explicit HeartsReviewTricksDialog(HeartsTable& table);

    // The trick again, with the pass shown or not.
    void ShowTrick(bool showPass);
    bool IsShowingPass() const { return m_bShowingPass; }

    HeartsTable& GetTable() const { return m_table; }
    HeartsReviewTricksPlayer* GetPlayer(int seat) const {
        return static_cast<HeartsReviewTricksPlayer*>(GetReviewPlayer(seat));
    }
    kivButton* GetShowPassButton() const { return m_pShowPass; }
    kivText* GetPassText() const { return m_pPassText; }

    // The played cards and the tricks' lines come from the state.
    int GetTrickNumber() const override;
    int GetTrickLeader(int trick) const override;
    CardCode GetTrickCard(int trick, int seat) const override;
    int GetTrickWinner(int trick, char* text, size_t textSize) const override;
    // Each hand is made of its cards in the tricks.
    void GetShownHand(int seat, int trick, CardCode* cards) const override;

private:
    // The seats show their cards' points and the pass.
    TrickReviewPlayer* MakePlayer(int seat) override;
    // The pass's button and banner.
    void AddGameControls() override;
    void ShowGameControls(bool wholeHand) override;
    // Trick 1 is replayed with or without the pass.
    const char* GetFirstTrickReplayKey() const override { return "SID_CARD_REPLAYTRICKPASSING_FORMAT"; }
    const char* GetFirstTrickQuestionKey() const override;
    void BeforeReplay() override;
    void StartReplay(int trick, bool again) override;

    HeartsTable& m_table;
    kivText* m_pPassText = nullptr;
    // Held down: the pass.
    TrickHoldButton* m_pShowPass = nullptr;
    bool m_bShowingPass = false;
};
