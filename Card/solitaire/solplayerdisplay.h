// The signed-in player's character and name beside the solitaire table. Nothing creates one
// yet; the game and the options page use it when it exists.
#pragma once

#include "kivlib/kivlib.h"

class kivFeature;
class kivText;

class SolPlayerDisplay : public kivObject {
public:
    SolPlayerDisplay() = default;
    ~SolPlayerDisplay() override;
    SolPlayerDisplay(const SolPlayerDisplay&) = delete;
    SolPlayerDisplay& operator=(const SolPlayerDisplay&) = delete;

    // Player 0's character at (695, 4) and the name below it, shown.
    void Refresh();
    void Hide();
    kivText* GetNameText() const { return m_pNameText; }

private:
    kivFeature* m_pFeature = nullptr;
    kivText* m_pNameText = nullptr;
};
