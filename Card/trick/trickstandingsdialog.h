// The frame of a trick game's standings: the picture, the title band, OK and the review of the
// tricks, the winner's and the replay's badges and the rule above the buttons. OK lets the turn
// flow go on or, at the end of a replay, brings back the hand as it was first played; the game
// fills the body and says what its review and the end of its replay are.
#pragma once

#include <cstdint>

#include "kivlib/kivdialogbox.h"

class CardTableHooks;
class kivButton;
class kivText;
class kivView;

struct TrickStandingsPlace {
    int32_t x = 0;
    int32_t y = 0;
    int32_t priority = 0;
};

struct TrickStandingsRule {
    int32_t x = 0;
    int32_t y = 0;
    int32_t length = 0;
};

// The dialog's picture, placed this far below the centre of the screen.
struct TrickStandingsPicture {
    int32_t picture = 0;
    int32_t offsetY = 0;
};

struct TrickStandingsButtons {
    TrickStandingsPlace ok;
    // OK's x when the review is not offered.
    int32_t okAloneX = 0;
    TrickStandingsPlace review;
    int32_t reviewId = 0;
};

struct TrickStandingsBadges {
    TrickStandingsPlace winner;
    TrickStandingsPlace replay;
};

struct TrickStandingsLayout {
    TrickStandingsPicture dialog;
    // The title's priority; it lies centred across the title band, as in every dialog.
    int32_t titlePriority = 1;
    TrickStandingsButtons buttons;
    TrickStandingsBadges badges;
    // The rule above the buttons.
    TrickStandingsRule rule;
};

class TrickStandingsDialog : public kivDialogBox {
public:
    static constexpr int32_t kOk = 0;
    static constexpr int32_t kTitle = 0;

    void OnButtonClicked(int32_t id) override;

    kivButton* GetOkButton() const { return m_pOkButton; }
    kivButton* GetReviewButton() const { return m_pReviewButton; }
    kivText* GetTitleText() const { return m_pTitle; }
    kivView* GetWinnerBadge() const { return m_pWinnerBadge; }
    kivView* GetReplayBadge() const { return m_pReplayBadge; }

protected:
    TrickStandingsDialog(CardTableHooks& hooks, const TrickStandingsLayout& layout);

    // The picture, the place on the screen, the title, the buttons and the badges (hidden).
    void AddFrame();
    // The rule above the buttons.
    void AddClosingRule();
    // Offers the review under its label `reviewKey` (null keeps it), or hides it; OK's label ends
    // the replay when `endsReplay`.
    void ShowButtons(bool review, const char* reviewKey, bool endsReplay);
    void ShowReplayBadge(bool replay);
    // The demonstration reads no standings: it goes on at once.
    void GoOnInDemo();

    // Opens the review of the hand's tricks; `replayEnded` when a replay has just ended.
    virtual void OpenReview(bool replayEnded) = 0;
    // Brings the hand back as it was first played and shows its standings again.
    virtual void EndReplay() = 0;
    // Whether OK during a replay ends it now.
    virtual bool IsReplayOver() { return true; }
    // Whether OK lets the turn flow go on.
    virtual bool LetsFlowGoOn() { return true; }

    CardTableHooks& m_hooks;

private:
    const TrickStandingsLayout& m_layout;
    kivButton* m_pOkButton = nullptr;
    kivButton* m_pReviewButton = nullptr;
    kivText* m_pTitle = nullptr;
    kivView* m_pWinnerBadge = nullptr;
    kivView* m_pReplayBadge = nullptr;
};
