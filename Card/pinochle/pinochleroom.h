// The room Pinochle is played in: it owns the table, runs the game's states from its room
// script, and answers the game's hooks: the characters and their plaques, the score board, the
// stock, and the human's bid, trump, meld and standings, each asked at the script's next step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "Card/cardtableroom.h"
#include "Card/pinochle/pinhumanbiddingdialog.h"
#include "Card/pinochle/pinmelddialog.h"
#include "Card/pinochle/pinochlereviewtricksdialog.h"
#include "Card/pinochle/pinochlestandingsdialog.h"
#include "Card/pinochle/pinochletable.h"
#include "Card/pinochle/pintrumpdialog.h"

class PinochleRoomHooks final : public CardTableRoomHooks<PinochleComputerHooks, PinochleTable> {
public:
    using CardTableRoomHooks::CardTableRoomHooks;
    ~PinochleRoomHooks();

    void ShowStandings(bool gameOver) override;
    void ResetDisplay() override;
    void RefreshDisplay() override;
    void ShowBiddingDialog(int player) override;
    void HideBiddingDialog() override;
    void ShowTrumpDialog(int player, const char* promptKey) override;
    void OpenMeldBox(int player, bool afterTrick) override;
    void SetPlaqueText(int seat, const char* key, int value) override;
    void MarkCurrentPlayer(int seat) override;
    void ShowCharacter(int seat, int x, int y, bool shown) override;
    void UpdateScoreBoard() override;
    void UpdateStock(int count) override;
    void EnableMeldDone(bool enabled) override;
    void CloseMeldBox() override;
    void ShowPlayersMeld(int player) override;
    bool StartDealAnimation() override;
    bool StartSweepAnimation(int winner) override;
    // Opened over the standings when they are still to be shown.
    void OpenTrickReview(bool lastTrickOnly, bool keepTrick) override;

    // Asks the human what the game waits for, if anything; true when it asked.
    bool RunPendingQuestion();
    // Null until first shown; the four-handed standings are the dialog of that game.
    PinochleStandingsDialog* GetStandingsDialog() const { return m_pStandings.get(); }
    PinochleReviewTricksDialog* GetReviewDialog() const { return m_pReview.get(); }
    // Null until first asked.
    PinHumanBiddingDialog* GetBiddingDialog() const { return m_pBidding.get(); }
    PinTrumpDialog* GetTrumpDialog() const { return m_pTrump; }
    PinMeldDialog* GetMeldBox() const { return m_pMeldBox.get(); }
    bool IsAsking() const { return m_bAsking; }
    // Where the game placed the seat's character.
    PinochlePoint GetCharacterPlace(int seat) const;

protected:
    PinochleAI* GetComputerPlayer() override;

private:
    enum Question { kNoQuestion, kBid, kTrump, kMeld, kMeldAfterTrick, kMeldReview, kStandings };
    void Ask(Question question, int player);
    // The dialogs of the game type, made anew when it changed.
    PinochleStandingsDialog& StandingsDialog(PinochleGame& game);
    PinochleReviewTricksDialog& ReviewDialog(PinochleGame& game);
    void AskBid(PinochleGame& game);
    void AskTrump(PinochleGame& game);
    void AskStandings(PinochleGame& game);
    // A dialog closed with its answer.
    void Answered();
    void CloseTrumpDialog();
    // The human's meld box, made on first use.
    PinMeldDialog& MeldBox(PinochleGame& game);
    // The melds of the table: OK closes the meld box and play begins.
    void AskMeldReview(PinochleGame& game);
    // Each seat's meld, one line each.
    void FormatMeld(PinochleGame& game, char* text, size_t size);

    Question m_question = kNoQuestion;
    // The question's box is up.
    bool m_bAsking = false;
    std::unique_ptr<PinochleStandingsDialog> m_pStandings;
    bool m_bFourHandStandings = false;
    std::unique_ptr<PinochleReviewTricksDialog> m_pReview;
    // The review opens over the standings once they are up.
    bool m_bReviewAfterStandings = false;
    std::unique_ptr<PinHumanBiddingDialog> m_pBidding;
    std::unique_ptr<PinMeldDialog> m_pMeldBox;
    // Modal, made for each question and disposed when answered.
    PinTrumpDialog* m_pTrump = nullptr;
    int m_nQuestionPlayer = -1;
    const char* m_pszTrumpPrompt = "";
    PinochlePoint m_aCharacterPlaces[PINOCHLE_MAX_PLAYERS] = {};
};

// The room script runs the question the human is to answer before the game's next state.
struct PinochleRoomFlow {
    static constexpr bool kHeldAtStart = true;
    static void Run(CardTableRoomCore& room, PinochleTable* table, int state);
    static void Resume(CardTableRoomCore& room) { room.CueRoomScript(0); }
};

// A saved game is taken when its position and checkpoints read as Pinochle positions.
struct PinochleSaveCheck {
    static bool Accepts(const uint8_t* data, size_t size) { return IsUsablePinochleSaveBlock(data, size); }
    // With the options saved beside it: the variation they name (their default when they do not
    // read) fits the block.
    static bool AcceptsWithOptions(const uint8_t* data, size_t size, const uint8_t* options,
                                   size_t optionsSize);
};

// The table gives no hints of its own: its display answers the hint questions with nothing (the
// meld box explains its tiles itself).
class PinochleRoom
    : public CardHintTableRoom<CardTableRoom<PinochleTable, PinochleRoomHooks, PinochleSaveCheck,
                                             PINOCHLE_SAVE_BLOCK_SIZE, PinochleRoomFlow>> {
public:
    PinochleRoom();

    // Save is offered only while the game waits for the human's card; the review of the last
    // trick once a trick is done.
    void Doit() override;
    bool IsSaveWithheld() override;
    int32_t GetGameMenuId() override;
    void DoMenuCommand(int32_t command, int32_t menu) override;
    // The table's review (100) and end-replay (101) buttons.
    void OnButtonClicked(int32_t id) override;

    void Init() override;
    void BuildGettingStarted(GettingStartedDialog* dialog) override;
    CardSeatPlace GetSeatPlace(int seat) override;
    // The name above the plaque's line of bids and scores.
    int GetPlaqueLayout() override { return 2; }
    // Bottom left, clear of the score board and West's hand; with the double pack, where South's
    // figure sits, bottom right under East's hand.
    CardRoomPoint GetCardTutorialPanelPosition() override;
    void BuildSettingsPage(kivTab*, kivTab*, SettingsDialog* dialog, int) override;
    bool SettingsNeedRestart(SettingsDialog* dialog, int) override;
    void ApplySettings(SettingsDialog* dialog, int) override;
    // The new figures take their seats beside the hands as they lie, and the plaques show the
    // scores at once; the flow is not cued.
    void OnPlayersChanged(int restart, int character) override;
};
