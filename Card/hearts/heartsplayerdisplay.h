// One seat of the Hearts table: its hand fan, its card on the table, the cards it passed, and
// its name plate with the score.
#pragma once

#include "Card/hearts/heartsstate.h"
#include "kivlib/kivlib.h"

class HeartsCardDisplay;
class kivText;
class kivView;

// The plate under a seat that has no figure of its own: name, score and the dealer's tag.
struct HeartsSeatPlate {
    kivView* plate = nullptr;
    kivText* name = nullptr;
    kivText* score = nullptr;
    kivView* dealerTag = nullptr;
};

class HeartsPlayerDisplay : public kivObject {
public:
    HeartsPlayerDisplay() = default;
    ~HeartsPlayerDisplay() override;

    void Init(int seat);
    void Refresh();
    // The dealer's tag on this seat's plate.
    void ShowDealerTag(bool show);
    void HideCards();

    int GetSeat() const { return m_nSeat; }
    HeartsCardDisplay* GetHandCard(int n) const { return m_apHand[n]; }
    HeartsCardDisplay* GetTrickCard() const { return m_pTrickCard; }
    HeartsCardDisplay* GetPassedCard(int n) const { return m_apPassed[n]; }
    // The hand display that shows the card; null when none does.
    HeartsCardDisplay* FindHandCard(CardCode card) const;
    const HeartsSeatPlate& GetPlate() const { return m_plate; }

private:
    void RefreshPlate(const HeartsState& state);

    int m_nSeat = 0;
    HeartsCardDisplay* m_apHand[HEARTS_HAND_SIZE] = {};
    HeartsCardDisplay* m_pTrickCard = nullptr;
    HeartsCardDisplay* m_apPassed[HEARTS_PASS_COUNT] = {};
    HeartsSeatPlate m_plate;
};
