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
#include "Card/pinochle/pinochlequestiondialog.h"
#include "Card/pinochle/pinochletable.h"
#include "Card/pinochle/pintrumpdialog.h"

class PinochleRoomHooks final : public CardTableRoomHooks<PinochleComputerHooks, PinochleTable>,
                                public PinochleAnswerTarget {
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
    void ShowCharacter(int seat, int x, int y, bool shown) override;
    void UpdateScoreBoard() override;
    void UpdateStock(int count) override;
    void EnableMeldDone(bool enabled) override;
    void CloseMeldBox() override;

    // Asks the human what the game waits for, if anything; true when it asked.
    bool RunPendingQuestion();
    void OnAnswer(int32_t answer) override;
    // Null until the first question.
    PinochleQuestionDialog* GetQuestionDialog() const { return m_pQuestion.get(); }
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
    PinochleQuestionDialog& QuestionDialog();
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
    // Each seat's (or side's) number, one line each.
    void FormatScores(PinochleGame& game, bool meld, char* text, size_t size);

    Question m_question = kNoQuestion;
    // The question's box is up.
    bool m_bAsking = false;
    std::unique_ptr<PinochleQuestionDialog> m_pQuestion;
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
};

class PinochleRoom final : public CardTableRoom<PinochleTable, PinochleRoomHooks, PinochleSaveCheck,
                                                PINOCHLE_SAVE_BLOCK_SIZE, PinochleRoomFlow> {
public:
    PinochleRoom();

    // Save is offered only while the game waits for the human's card.
    void Doit() override;

    void Init() override;
    void BuildGettingStarted(GettingStartedDialog* dialog) override;
    CardSeatPlace GetSeatPlace(int seat) override;
    // Bottom left, clear of the score board and West's hand.
    CardRoomPoint GetCardTutorialPanelPosition() override { return {4, 436}; }
    void BuildSettingsPage(kivTab*, kivTab*, SettingsDialog* dialog, int) override;
    bool SettingsNeedRestart(SettingsDialog* dialog, int) override;
    void ApplySettings(SettingsDialog* dialog, int) override;
};
