// The Tarot trick review: the trick family's review over a hand of 18 tricks drawn with the tarot
// deck, each card with its points, beside the taker's bid and the chien; while the
// original-chien button is held, the chien as dealt and the taker's hand before its discard.
#pragma once

#include "Card/trick/trickholdbutton.h"
#include "Card/trick/trickreviewdialog.h"

class TarotTable;
class kivGroupBox;

class TarotReviewTricksDialog : public TrickReviewDialog {
public:
    explicit TarotReviewTricksDialog(TarotTable& table);

    TarotTable& GetTable() const { return m_table; }
    // While the button is held: the chien as dealt and the taker's hand before the discard.
    void ShowOriginal(bool on);
    bool IsShowingOriginal() const { return m_bShowOriginal; }

    int GetTrickNumber() const override;
    int GetTrickLeader(int trick) const override;
    CardCode GetTrickCard(int trick, int seat) const override;
    int GetTrickWinner(int trick, char* text, size_t textSize) const override;
    void GetShownHand(int seat, int trick, CardCode* cards) const override;
    int GetFaceView(CardCode card, int variant) const override;
    int GetFaceCel(CardCode card) const override;

    TrickReviewCardDisplay* GetChienCard(int n) const { return m_apChien[n]; }
    TrickHoldButton* GetOriginalChienButton() const { return m_pOriginal; }
    kivText* GetTakerText() const { return m_pTaker; }
    kivText* GetBidText() const { return m_pBid; }

private:
    TrickReviewPlayer* MakePlayer(int seat) override;
    void AddGameControls() override;
    void ShowGameControls(bool wholeHand) override;
    const char* GetFirstTrickReplayKey() const override { return "SID_CARD_REPLAYTRICKBIDDING_FORMAT"; }
    const char* GetFirstTrickQuestionKey() const override { return "SID_CARD_ASKREPLAYREBID"; }
    void BeforeReplay() override;
    void StartReplay(int trick, bool again) override;

    TarotTable& m_table;
    bool m_bShowOriginal = false;
    kivGroupBox* m_pBidBox = nullptr;
    kivGroupBox* m_pChienBox = nullptr;
    kivText* m_pTaker = nullptr;
    kivText* m_pBid = nullptr;
    TrickReviewCardDisplay* m_apChien[6] = {};
    TrickHoldButton* m_pOriginal = nullptr;
};
