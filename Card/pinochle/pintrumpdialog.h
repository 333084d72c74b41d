// The high bidder names trump: four suit buttons (keys c, d, h and s) and the prompt, in a modal
// dialog. In the double pack a suit without its king and queen in hand is refused with a message.
#pragma once

#include <cstdint>
#include <functional>

#include "kivlib/kivdialogbox.h"

class PinochleGame;
class kivButton;
class kivText;

class PinTrumpDialog : public kivDialogBox {
public:
    // `answered` runs when a suit is taken, before the move is sent; it disposes of the dialog.
    PinTrumpDialog(PinochleGame& game, std::function<void()> answered);

    void Init() override;
    // The suits enabled and the prompt's text.
    void ShowDialog(const char* prompt);
    void OnButtonClicked(int32_t id) override;

    // suit 1 clubs to 4 spades.
    kivButton* GetSuitButton(int suit) { return GetButton(suit); }
    kivText* GetPromptText() const { return m_pPrompt; }

private:
    PinochleGame& m_game;
    std::function<void()> m_answered;
    kivText* m_pPrompt = nullptr;
};
