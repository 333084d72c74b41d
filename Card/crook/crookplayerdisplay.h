// One seat of the Crook table: its character and its hand, laid out by its table position.
#pragma once

#include "Card/crook/crookstate.h"
#include "kivlib/kivlib.h"

class CrookCardDisplay;
class CrookTable;

struct CrookPoint {
    int x = 0;
    int y = 0;
};

// Where a table position puts its character and its hand.
struct CrookSeatLayout {
    CrookPoint character;
    CrookPoint firstCard;
    bool horizontal = true;
    bool compact = false;
};

class CrookPlayerDisplay : public kivObject {
public:
    explicit CrookPlayerDisplay(CrookTable& table) : m_table(table) {}

    void Init(int seat);
    // The character, its plaque, and unless charactersOnly the hand from the display's pool.
    void Refresh(bool charactersOnly);
    void Hide();
    // The picture variant of a card at this seat: the side seats lie on their side.
    int GetCardVariant(bool faceDown) const;
    // Where a card dealt to hand slot `slot` lands.
    CrookPoint GetDealTarget(int slot) const;
    // Where the n-th taken card would lie.
    CrookPoint GetTakenPilePoint(int n) const;
    CrookSeatLayout GetLayout() const;
    CrookCardDisplay* GetCard(int i) const { return i >= 0 && i < CROOK_HAND_SIZE ? m_apShown[i] : nullptr; }
    int GetSeat() const { return m_nSeat; }

private:
    CrookTable& m_table;
    int m_nSeat = 0;
    CrookCardDisplay* m_apShown[CROOK_HAND_SIZE] = {};
};
