// The Crazy Eights computer player: which card to play (or to draw instead), which suit to name
// after a wild card, and which remark a character makes after a game event. Each decision is
// handed a CrazySeatView of the deciding seat, so it sees only what that seat may see.
#pragma once

#include "Card/crazyeights/crazyeightsseatview.h"
#include "Card/crazyeights/crazyeightsstate.h"
#include "kivlib/kivlib.h"
#include "shell/linerequest.h"

// The moment a remark is about, as the turn flow sees it once the cards are on the table.
struct CrazyRemarkFacts {
    int event = CRAZY_EVENT_NONE;
    int seat = -1;                      // the event's seat
    int fallbackSpeaker = -1;           // a random computer seat, for an event without a seat
    bool victimHasNoLegalPlay = false;  // after a two or the queen: the next player must draw
    int handPoints = 0;                 // after a won hand: the points left in every hand
};

class CrazyAI : public kivObject {
public:
    CrazyAI() = default;
    ~CrazyAI() override = default;

    void Init() {}
    // A legal card of the seat's hand, or EMPTY_CARD to draw.
    CardCode ChooseCard(const CrazySeatView& view, int skill);
    // A suit 1 to 4.
    int ChooseSuit(const CrazySeatView& view, int skill);
    // True when a remark should be said; fills the request.
    bool ChooseLine(const CrazySeatView& table, const CrazyRemarkFacts& facts, LineRequest* request);

    // Points the beliefs and values below at a seat's view (which must outlive their use);
    // ChooseCard and ChooseSuit do it first.
    void SetSeat(const CrazySeatView& view, int skill);
    bool SeatWantsSuit(int seat, CardCode card);
    bool SeatLacksSuit(int seat, CardCode card);
    int GetCardValue(CardCode card);

private:
    // What a card's value is made of apart from the beliefs, which the intermediate player
    // draws afresh each time: the opponents in the order they play after it, what a belief
    // about each is worth, and the rest of the value.
    struct Weighing {
        CardCode card = EMPTY_CARD;
        bool special = false;  // the beliefs are decided by the card itself
        int count = 0;
        int order[3] = {-1, -1, -1};
        int weight[3] = {};
        int rest = 0;
    };

    bool IsExpert() const { return m_nSkill >= CRAZY_SKILL_EXPERT; }
    bool IsVeryCrazy() const { return m_pView->GetGameType() == CRAZY_GAMETYPE_VERYCRAZY; }
    // Steps 1 and 2 of the two belief tests: whether they decide, whatever the seat.
    bool IsSpecialCard(CardCode card, bool veryCrazy) const;
    bool WantsSuit(int seat, CardCode card, bool special);
    bool LacksSuit(int seat, CardCode card, bool special);
    void Weigh(CardCode card, Weighing& w) const;
    int ValueOf(const Weighing& w);
    CardCode ChooseSimpleCard();
    CardCode ChooseWeighedCard();
    int ChooseSimpleSuit() const;
    int ChooseWeighedSuit();
    // Highest value first; the beliefs are drawn afresh at every comparison.
    void SortByValue(CardCode* cards, int count);

    const CrazySeatView* m_pView = nullptr;
    int32_t m_nSeat = -1;
    int32_t m_nSkill = CRAZY_SKILL_BEGINNER;
};
