// The trick review: the last trick during play, or the whole hand trick by trick after it, with
// who led and who took each trick, the pass shown while a button is held, and the replay of the
// hand from the trick shown.
#pragma once

#include "Card/hearts/heartsreviewtricksplayer.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivdialogbox.h"

class HeartsReviewTricksDialog;
class HeartsTable;
class kivRect;

// The dialog's own controls.
constexpr int HEARTS_REVIEW_TITLE = 0;
constexpr int HEARTS_REVIEW_DONE = 1;
constexpr int HEARTS_REVIEW_PREVIOUS = 2;
constexpr int HEARTS_REVIEW_NEXT = 3;
constexpr int HEARTS_REVIEW_REPLAY = 4;

// Shows the pass while it is held down.
class HeartsShowPassButton : public kivButton {
public:
    explicit HeartsShowPassButton(HeartsReviewTricksDialog& dialog) : m_dialog(dialog) {}
    void OnLeftDown(kivEvent& event) override;
    void OnLeftUp(kivEvent& event) override;

private:
    HeartsReviewTricksDialog& m_dialog;
};

class HeartsReviewTricksDialog : public kivDialogBox {
public:
    explicit HeartsReviewTricksDialog(HeartsTable& table);
    ~HeartsReviewTricksDialog() override;

    void Init() override;
    // keepTrick: the whole-hand review shows the trick it showed last instead of trick 1.
    void Open(bool lastTrickOnly, bool keepTrick);
    void ShowTrick(bool showPass);
    // The whole-hand review moves to a trick (a click on a card of the hand).
    void GoToTrick(int trick);
    void OnButtonClicked(int32_t id) override;
    void HandleEvent(kivEvent& event) override;

    bool IsLastTrickOnly() const { return m_bLastTrickOnly; }
    // The trick the current form shows.
    int GetShownTrick() const { return m_bLastTrickOnly ? m_nLastTrick : m_nHandTrick; }
    HeartsReviewTricksPlayer* GetPlayer(int seat) const { return m_apPlayers[seat]; }
    kivButton* GetShowPassButton() const { return m_pShowPass; }
    kivView* GetLeaderMarker() const { return m_pLeaderMarker; }
    kivView* GetWinnerMarker() const { return m_pWinnerMarker; }
    kivText* GetReplayHelp() const { return m_pReplayHelp; }
    kivText* GetTrickResult() const { return m_pTrickResult; }
    kivText* GetPassText() const { return m_pPassText; }

private:
    void PlaceMarker(kivView* marker, int seat, bool winnerAlsoLed);
    void ShowRule(kivRect* const rule[2], bool show);

    HeartsTable& m_table;
    HeartsReviewTricksPlayer* m_apPlayers[HEARTS_NUM_PLAYERS] = {};
    kivView* m_pTrickArea = nullptr;
    kivText* m_pTrickHeading = nullptr;
    kivText* m_pTrickResult = nullptr;
    kivView* m_pLeaderMarker = nullptr;
    kivView* m_pWinnerMarker = nullptr;
    kivText* m_pPassText = nullptr;
    HeartsShowPassButton* m_pShowPass = nullptr;
    kivText* m_pReplayHelp = nullptr;
    kivRect* m_apHorizontalRule[2] = {};
    kivRect* m_apVerticalRule[2] = {};
    bool m_bLastTrickOnly = false;
    int m_nHandTrick = 1;
    int m_nLastTrick = 1;
};
