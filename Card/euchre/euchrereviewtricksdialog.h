// The Euchre trick review: the trick family's review over a hand of five tricks, with a button
// that, while held, shows the dealer's discard (raising the card he picked up) or the turned-down
// up card; a hand all four passed twice shows the dealt hands and the up card.
#pragma once

#include "Card/trick/trickholdbutton.h"
#include "Card/trick/trickreviewdialog.h"

class Euchre_Game;
class TrickReviewCardDisplay;

class EuchreReviewTricksDialog : public TrickReviewDialog {
public:
    explicit EuchreReviewTricksDialog(Euchre_Game& game);
    ~EuchreReviewTricksDialog() override;

    int GetTrickNumber() const override;
    int GetTrickLeader(int trick) const override;
    CardCode GetTrickCard(int trick, int seat) const override;
    int GetTrickWinner(int trick, char* text, size_t textSize) const override;
    void GetShownHand(int seat, int trick, CardCode* cards) const override;

    // The trick shown again with the dealer's discard or the up card in view, or neither.
    void ShowTrick(bool showDiscard, bool showUpCard);
    kivButton* GetShowDiscardButton() const { return m_pShowDiscard; }
    TrickReviewCardDisplay* GetUpCardDisplay() const { return m_pUpCard; }
    TrickReviewCardDisplay* GetDiscardCard(int seat) const { return m_apDiscard[seat]; }
    kivText* GetDiscardCaption() const { return m_pDiscardCaption; }

private:
    void AddGameControls() override;
    void ShowGameControls(bool wholeHand) override;
    bool IsDealOnly() const override;
    const char* GetWholeHandTitleKey() const override;
    const char* GetFirstTrickReplayKey() const override { return "SID_CARD_REPLAYTRICKBIDDING_FORMAT"; }
    const char* GetFirstTrickQuestionKey() const override { return "SID_CARD_ASKREPLAYREBID"; }
    const char* GetDealReplayHelpKey() const override { return "SID_EUCHRE_REBIDINSTRUCTIONS"; }
    void BeforeReplay() override;
    void StartReplay(int trick, bool again) override;
    CardCode UpCardCode() const;

    Euchre_Game& m_game;
    // Held down: the discard, or the up card.
    TrickHoldButton* m_pShowDiscard = nullptr;
    TrickReviewCardDisplay* m_pUpCard = nullptr;
    TrickReviewCardDisplay* m_apDiscard[4] = {};
    kivText* m_pDiscardCaption = nullptr;
};
