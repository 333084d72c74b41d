// The casino tournament dialog: a level by the entry bankroll it needs (and the prize it pays),
// and the game, chosen with the arrows; Start begins the tournament at the table.
#pragma once

#include "Card/poker/pokerdialogbox.h"

class PokerTournamentDialog;

class PokerTournButton : public kivButton {
public:
    PokerTournButton(PokerTournamentDialog* dialog, int level) : nLevel(level), owner(dialog) {}
    void Click() override;
    int nLevel;
    PokerTournamentDialog* owner;
};

class PokerLeftButton : public kivButton {
public:
    explicit PokerLeftButton(PokerTournamentDialog* dialog) : owner(dialog) {}
    void Click() override;
    PokerTournamentDialog* owner;
};

class PokerRightButton : public kivButton {
public:
    explicit PokerRightButton(PokerTournamentDialog* dialog) : owner(dialog) {}
    void Click() override;
    PokerTournamentDialog* owner;
};

class PokerTournamentStartButton : public kivButton {
public:
    PokerTournamentStartButton(PokerTournamentDialog* dialog, bool start) : owner(dialog), bStart(start) {}
    void Click() override;
    PokerTournamentDialog* owner;
    bool bStart;
};

class PokerTournamentDialog : public PokerDialogBox {
public:
    static constexpr int kLevels = 5;

    using PokerDialogBox::PokerDialogBox;
    void Init() override;
    void Open();
    // Starts the tournament of the chosen level and game; an unknown level does nothing.
    void StartTournament();
    void UpdateVariationText();
    // Start (true) or Cancel: the dialog goes and the answer is in the room's result slot.
    void Close(bool start);

    void ChooseLevel(int level);
    void StepVariation(int step);
    int GetLevel() const { return nLevel; }
    int GetChosenVariation() const { return nChosenVariation; }
    int GetRounds() const { return nRounds; }
    PokerTournButton* GetLevelButton(int i) const {
        return i >= 0 && i < kLevels ? pLevelButtons[i] : nullptr;
    }
    PokerLeftButton* GetLeftButton() const { return pLeftButton; }
    PokerRightButton* GetRightButton() const { return pRightButton; }
    PokerTournamentStartButton* GetStartButton() const { return pStartButton; }
    PokerTournamentStartButton* GetCancelButton() const { return pCancelButton; }
    kivText* GetVariationText() const { return pVariationText; }

    // Remembered from one tournament to the next.
    static int nLastTournamentLevel;
    static int nLastTournamentVariation;

private:
    PokerTournButton* pLevelButtons[kLevels] = {};
    kivText* pVariationText = nullptr;
    PokerLeftButton* pLeftButton = nullptr;
    PokerRightButton* pRightButton = nullptr;
    PokerTournamentStartButton* pStartButton = nullptr;
    PokerTournamentStartButton* pCancelButton = nullptr;
    int nRounds = 0;
    int nLevel = 0;
    int nChosenVariation = 1;
    int lEntryBankroll = 0;
};
