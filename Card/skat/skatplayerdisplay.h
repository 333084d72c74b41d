// One seat of the Skat table: its figure with the plaque's tags and the status under its name
// (the bid, pass, declarer with the contract icon, defender), its hand of up to 12 cards with the
// marks of the legal and winning cards, and its card in the current trick. The cards are taken
// from the display's pool on every update.
#pragma once

#include "Card/skat/skatstate.h"
#include "kivlib/kivlib.h"

class SkatCardDisplay;
class SkatTable;
class kivText;
class kivView;

class SkatPlayerDisplay : public kivObject {
public:
    explicit SkatPlayerDisplay(SkatTable& table) : m_table(table) {}
    ~SkatPlayerDisplay() override;

    void Init(int seat);
    // nameOnly: the figure and its name only; reveal: the hand face up.
    void Update(bool nameOnly, bool reveal);
    // The status under the name; auctionView shows the auction's even during play.
    void UpdateStatus(bool auctionView);
    void LayoutStatus(bool withIcon);
    void UpdatePlaqueTags();

    int GetSeat() const { return m_nSeat; }
    SkatCardDisplay* GetHandCard(int n) const { return m_apHand[n]; }
    SkatCardDisplay* GetTrickCard() const { return m_pTrickCard; }
    // Hand cards shown by the last update.
    int GetHandCardCount() const { return m_nHandCount; }
    kivView* GetMarker(int n) const { return m_apMarkers[n]; }
    kivText* GetStatus(int line) const { return m_apStatus[line]; }
    kivView* GetContractIcon() const { return m_pIcon; }
    // Whether the hand lies face up now.
    bool IsHandFaceUp(bool reveal) const;

private:
    SkatTable& m_table;
    int m_nSeat = 0;
    int m_nHandCount = 0;
    SkatCardDisplay* m_apHand[SKAT_HAND_SLOTS] = {};
    SkatCardDisplay* m_pTrickCard = nullptr;
    kivView* m_apMarkers[SKAT_HAND_SIZE] = {};
    kivText* m_apStatus[2] = {};
    kivView* m_pIcon = nullptr;
};
