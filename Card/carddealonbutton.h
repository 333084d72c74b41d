// The button under a table that deals on once the player put a finished hand's result box away
// with Esc: the hand stays on the table until it is pressed.
#pragma once

#include <cstdint>

class kivButton;
class kivEvent;

class CardDealOnButton {
public:
    // Adds the button (124 wide), hidden, to the main plane (nothing without one).
    void Init(int32_t id, int32_t x, int32_t y, int32_t priority, const char* label);
    // False when there is no button to wait on: the caller deals on at once.
    bool Show();
    void Hide();
    // True when id is this button while shown: it hides, and the caller deals on.
    bool TakeClick(int32_t id);
    kivButton* GetButton() const { return m_pButton; }

private:
    kivButton* m_pButton = nullptr;
    int32_t m_nId = -1;
};

// True for an unclaimed Esc key, which is then claimed.
bool ClaimEscapeKey(kivEvent& event);
