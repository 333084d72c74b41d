// The Pinochle trick review on the trick family's review: the last trick, or every trick of the
// hand with each player's hand as it was dealt (two-hand: as it stood at the trick, then the
// cards played from the stock's end), equal cards told apart by their order, the button that
// shows the melded cards while it is held, and the replay of the hand from a trick.
#pragma once

#include <functional>
#include <memory>

#include "Card/pinochle/pinochlereviewtricksplayer.h"
#include "Card/trick/trickholdbutton.h"
#include "Card/trick/trickreviewdialog.h"

class PinochleGame;

class PinochleReviewTricksDialog final : public TrickReviewDialog {
public:
    // `beforeReplay`: the table's dialogs go before a replay.
    PinochleReviewTricksDialog(PinochleGame& game, std::function<void()> beforeReplay);
    ~PinochleReviewTricksDialog() override;

    // The variation this review was built for: its tricks and players.
    bool FitsGame() const;

    int GetTrickNumber() const override;
    int GetTrickLeader(int trick) const override;
    CardCode GetTrickCard(int trick, int seat) const override;
    int GetTrickWinner(int trick, char* text, size_t textSize) const override;
    void GetShownHand(int seat, int trick, CardCode* cards) const override;
    int GetTrickOfHandCard(const TrickReviewCardDisplay& card) const override;

    // Shows the melded cards (the others covered) or the trick again.
    void ShowMeldCards(bool shown);
    bool IsShowingMeld() const { return m_bShowMeld; }
    // Whether the card at the seat's shown hand place was melded.
    bool IsMelded(int seat, int place) const;
    // Whether it lies raised while the melded cards are shown (two-hand: always): the dix traded
    // for the turned-up card, the turned-up card its owner kept, two-hand's first melded card.
    bool IsRaised(int seat, int place) const;
    PinochleGame& GetGame() const { return m_game; }
    // Two-hand: the turned-up trump card of the trick shown, up to the stock's end.
    TrickReviewCardDisplay* GetTrumpCard() const { return m_pTrumpCard.get(); }
    // How many copies of the card the seat played before the trick (in two-hand's last tricks,
    // from the stock's end).
    int CountPlayedBefore(int seat, CardCode card, int trick) const;
    kivButton* GetShowMeldButton() const { return m_pShowMeld; }

private:
    TrickReviewPlayer* MakePlayer(int seat) override { return new PinochleReviewTricksPlayer(*this, seat); }
    void AddGameControls() override;
    void ShowGameControls(bool wholeHand) override;
    const char* GetFirstTrickReplayKey() const override;
    const char* GetFirstTrickQuestionKey() const override;
    void BeforeReplay() override;
    void StartReplay(int trick, bool again) override;
    bool AsksAboutBidding() const;
    // At most one copy of the turned-up card in the seat's list gets its marks.
    void MarkTrumpCard(int seat, const CardCode* cards, int count, bool ascending) const;

    PinochleGame& m_game;
    std::function<void()> m_beforeReplay;
    const int m_nGameType;
    // Held down: the melded cards are shown.
    TrickHoldButton* m_pShowMeld = nullptr;
    bool m_bShowMeld = false;
    // The melded flags of the hands last shown, by seat and place.
    mutable bool m_aMelded[4][kTrickReviewMaxHand] = {};
    mutable bool m_aRaised[4][kTrickReviewMaxHand] = {};
    std::unique_ptr<TrickReviewCardDisplay> m_pTrumpCard;
};
