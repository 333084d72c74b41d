// The box on the table that asks the human what the game waits for: a bid or a pass, the trump
// suit, or OK on the standings. It does not hold the game up; a click answers through the room.
#pragma once

#include <cstdint>

#include "kivlib/kivdialogbox.h"

class kivButton;

// The buttons: the four suits, then the main and the second answer.
enum PinochleAnswer : int32_t {
    PINOCHLE_ANSWER_CLUBS = 1,
    PINOCHLE_ANSWER_SPADES = 4,
    PINOCHLE_ANSWER_MAIN = 5,
    PINOCHLE_ANSWER_SECOND = 6,
    PINOCHLE_ANSWER_PROMPT = 7,
};

class PinochleAnswerTarget {
public:
    virtual void OnAnswer(int32_t answer) = 0;

protected:
    ~PinochleAnswerTarget() = default;
};

class PinochleQuestionDialog : public kivDialogBox {
public:
    explicit PinochleQuestionDialog(PinochleAnswerTarget& target);
    void Init() override;
    // The title, the prompt, the main answer's label, the second's (null: none) and the suits.
    void Ask(const char* title, const char* prompt, const char* main, const char* second, bool suits);
    void OnButtonClicked(int32_t id) override;
    kivButton* GetAnswerButton(int32_t answer) { return GetButton(answer); }

private:
    PinochleAnswerTarget& m_target;
};
