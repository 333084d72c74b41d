// One seat of the Hearts table: its hand fan, its card on the table, the cards it passed, and
// its figure, whose name plaque carries the score.
#pragma once

#include "Card/hearts/heartsstate.h"
#include "kivlib/kivlib.h"

class HeartsCardDisplay;
class HeartsTable;

class HeartsPlayerDisplay : public kivObject {
public:
    explicit HeartsPlayerDisplay(HeartsTable& table) : m_table(table) {}
    ~HeartsPlayerDisplay() override;

    void Init(int seat);
    // The figure with the score on its plaque, the card on the table, the hand and the passed
    // cards.
    void Refresh();
    // The figure and the score on its plaque only.
    void RefreshCharacter(const HeartsState& state);
    void HideCards();

    int GetSeat() const { return m_nSeat; }
    HeartsCardDisplay* GetHandCard(int n) const { return m_apHand[n]; }
    HeartsCardDisplay* GetTrickCard() const { return m_pTrickCard; }
    HeartsCardDisplay* GetPassedCard(int n) const { return m_apPassed[n]; }
    // The hand display that shows the card; null when none does.
    HeartsCardDisplay* FindHandCard(CardCode card) const;

private:
    HeartsTable& m_table;
    int m_nSeat = 0;
    HeartsCardDisplay* m_apHand[HEARTS_HAND_SIZE] = {};
    HeartsCardDisplay* m_pTrickCard = nullptr;
    HeartsCardDisplay* m_apPassed[HEARTS_PASS_COUNT] = {};
};
