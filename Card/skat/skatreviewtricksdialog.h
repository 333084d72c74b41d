// The Skat trick review: the trick family's review over a hand of ten tricks with three seats,
// each trick card with its points, beside the bid (declarer and contract) and the skat; while
// the dealt-skat button is held, the skat and the hands as dealt. A hand given up (the
// declarer resigned or the defenders conceded) shows the hands without tricks.
#pragma once

#include "Card/skat/skatdialoghost.h"
#include "Card/trick/trickholdbutton.h"
#include "Card/trick/trickreviewdialog.h"

class SkatReviewTricksCardDisplay;
class SkatState;
class kivGroupBox;
class kivRect;

class SkatReviewTricksDialog : public TrickReviewDialog {
public:
    explicit SkatReviewTricksDialog(SkatDialogHost& host);
    ~SkatReviewTricksDialog() override;

    // The last trick alone, or the whole hand (from trick 1 unless keepTrick).
    void Open(bool lastTrickOnly, bool keepTrick);
    // Shows the trick again; dealtSkat: the skat and the hands as dealt.
    void ShowTrick(bool dealtSkat);
    bool IsShowingDealtSkat() const { return m_bDealtSkat; }
    // The last trick played (at most ten).
    int GetLastPlayedTrick() const;

    int GetTrickNumber() const override;
    int GetTrickLeader(int trick) const override;
    CardCode GetTrickCard(int trick, int seat) const override;
    int GetTrickWinner(int trick, char* text, size_t textSize) const override;
    void GetShownHand(int seat, int trick, CardCode* cards) const override;

    SkatState& GetState() const;
    SkatReviewTricksCardDisplay* GetSkatCard(int n) const { return m_apSkat[n]; }
    TrickHoldButton* GetDealtSkatButton() const { return m_pDealtSkat; }
    kivText* GetBidText() const { return m_pBidText; }
    kivGroupBox* GetBidBox() const { return m_pBidBox; }
    kivGroupBox* GetSkatBox() const { return m_pSkatBox; }
    kivText* GetConcededText() const { return m_pConceded; }

private:
    TrickReviewPlayer* MakePlayer(int seat) override;
    void AddGameControls() override;
    void ShowGameControls(bool wholeHand) override;
    bool IsDealOnly() const override;
    const char* GetFirstTrickReplayKey() const override { return "SID_CARD_REPLAYTRICKBIDDING_FORMAT"; }
    const char* GetFirstTrickQuestionKey() const override { return "SID_CARD_ASKREPLAYREBID"; }
    const char* GetDealReplayHelpKey() const override { return "SID_SKAT_REPLAYHANDINSTRUCTIONS"; }
    void BeforeReplay() override;
    void StartReplay(int trick, bool again) override;
    void ShowConceded();

    SkatDialogHost& m_host;
    SkatDialogTableHooks m_tableHooks;
    bool m_bDealtSkat = false;
    kivGroupBox* m_pBidBox = nullptr;
    kivGroupBox* m_pSkatBox = nullptr;
    kivText* m_pBidText = nullptr;
    kivText* m_pConceded = nullptr;
    SkatReviewTricksCardDisplay* m_apSkat[2] = {};
    // Held down: the skat and the hands as dealt.
    TrickHoldButton* m_pDealtSkat = nullptr;
    // The etched rule under the column.
    kivRect* m_apColumnRule[2] = {};
};
