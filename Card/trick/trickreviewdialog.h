// The review of a trick game's hand: the last trick while the hand is played, or the whole hand
// after it, trick by trick, with who led and who won each trick and the replay of the hand from
// the trick shown. A hand with no tricks shows its hands as dealt. The game answers what was
// played, lays out its seats and adds its own controls.
#pragma once

#include <cstddef>

#include "Card/trick/trickreviewlayout.h"
#include "Card/trick/trickreviewplayer.h"
#include "kivlib/kivdialogbox.h"
#include "shell/card/cardcode.h"

class CardTableHooks;
class kivButton;
class kivRect;
class kivText;
class kivView;

// The dialog's own controls; a game's control may take TRICK_REVIEW_GAME.
enum : int {
    TRICK_REVIEW_TITLE = 0,
    TRICK_REVIEW_DONE = 1,
    TRICK_REVIEW_PREVIOUS = 2,
    TRICK_REVIEW_NEXT = 3,
    TRICK_REVIEW_REPLAY = 4,
    TRICK_REVIEW_GAME = 5,
};

class TrickReviewDialog : public kivDialogBox {
public:
    // `tricks`: the tricks of a hand, as many as a hand's cards.
    TrickReviewDialog(CardTableHooks& hooks, const TrickReviewLayout& layout, int tricks);
    ~TrickReviewDialog() override;

    void Init() override;
    // keepTrick: the whole-hand review shows the trick it showed last instead of trick 1.
    void Open(bool lastTrickOnly, bool keepTrick);
    // Shows the current trick again.
    void Update();
    // The whole-hand review moves to a trick (a click on a card of a hand).
    void GoToTrick(int trick);
    void OnButtonClicked(int32_t id) override;
    void HandleEvent(kivEvent& event) override;

    bool IsLastTrickOnly() const { return m_bLastTrickOnly; }
    // The trick the current form shows.
    int GetShownTrick() const { return m_bLastTrickOnly ? m_nLastTrick : m_nHandTrick; }
    // The whole-hand review's trick (0 for a hand with no tricks) and the last trick's number.
    int GetHandTrick() const { return m_nHandTrick; }
    int GetLastTrick() const { return m_nLastTrick; }
    const TrickReviewLayout& GetLayout() const { return m_layout; }
    int GetTrickCount() const { return m_nTricks; }
    TrickReviewPlayer* GetReviewPlayer(int seat) const { return m_apPlayers[seat]; }
    kivText* GetTitle() const { return m_pTitle; }
    kivText* GetReplayHelp() const { return m_pReplayHelp; }
    kivText* GetTrickResult() const { return m_pTrickResult; }
    kivView* GetTrickArea() const { return m_pTrickArea; }
    kivView* GetLeaderMarker() const { return m_pLeaderMarker; }
    kivView* GetWinnerMarker() const { return m_pWinnerMarker; }
    // The trick in which the card was played; -1 when it was not.
    int GetTrickOfCard(CardCode card) const;
    // The trick a click on a card of a hand goes to (a game whose pack holds a card twice tells
    // the copies apart).
    virtual int GetTrickOfHandCard(const TrickReviewCardDisplay& card) const;

    // What the game answers of its hand. The trick being played (the last trick is the one
    // before it), a trick's leader and cards, and its winner (-1 while it is open) with the
    // line that tells the trick.
    virtual int GetTrickNumber() const = 0;
    virtual int GetTrickLeader(int trick) const = 0;
    virtual CardCode GetTrickCard(int trick, int seat) const = 0;
    virtual int GetTrickWinner(int trick, char* text, size_t textSize) const = 0;
    // The seat's hand in the order shown, as many cards as tricks (EMPTY_CARD for a gap); trick
    // 0: the hand as dealt.
    virtual void GetShownHand(int seat, int trick, CardCode* cards) const = 0;
    // The picture and frame of a face the game draws itself (a deck of its own); 0 and -1: the
    // card design's.
    virtual int GetFaceView(CardCode card, int variant) const { return 0; }
    virtual int GetFaceCel(CardCode card) const { return -1; }

protected:
    virtual TrickReviewPlayer* MakePlayer(int seat) { return new TrickReviewPlayer(*this, seat); }
    // The game's own controls, made after the seats.
    virtual void AddGameControls() {}
    // Shows or hides them for the form shown.
    virtual void ShowGameControls(bool wholeHand) {}
    virtual void OnGameButton() {}
    // A hand with no tricks (passed out): the review shows the hands as dealt.
    virtual bool IsDealOnly() const { return false; }
    virtual const char* GetWholeHandTitleKey() const { return "SID_CARD_REVIEWTRICKS"; }
    // The replay's help over trick 1, and the question asked before replaying from it (null:
    // none); the help over a hand with no tricks.
    virtual const char* GetFirstTrickReplayKey() const = 0;
    virtual const char* GetFirstTrickQuestionKey() const { return nullptr; }
    virtual const char* GetDealReplayHelpKey() const { return ""; }
    // The replay: the table's dialogs go, then the hand is played again from the trick (`again`:
    // the answer to the question).
    virtual void BeforeReplay() {}
    virtual void StartReplay(int trick, bool again) = 0;

    CardTableHooks& m_hooks;

private:
    void ShowDealOnly();
    void PlaceMarker(kivView* marker, int seat, bool winnerAlsoLed);
    void ShowRule(kivRect* const rule[2], bool show);
    TrickPoint TrickCardPosition(int seat) const;

    const TrickReviewLayout& m_layout;
    const int m_nTricks;
    TrickReviewPlayer* m_apPlayers[kTrickReviewMaxSeats] = {};
    kivText* m_pTitle = nullptr;
    kivView* m_pTrickArea = nullptr;
    kivText* m_pTrickHeading = nullptr;
    kivText* m_pTrickResult = nullptr;
    kivView* m_pLeaderMarker = nullptr;
    kivView* m_pWinnerMarker = nullptr;
    kivText* m_pReplayHelp = nullptr;
    kivRect* m_apHorizontalRule[2] = {};
    kivRect* m_apVerticalRule[2] = {};
    bool m_bLastTrickOnly = false;
    int m_nHandTrick = 1;
    int m_nLastTrick = 1;
};
