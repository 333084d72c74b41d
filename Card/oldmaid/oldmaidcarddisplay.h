// A card on the Old Maid table: an animal face, the troll or a back, in one of four
// orientations, with a highlight frame made on first use. A press on a card of the table is the
// human's move: a card taken from the previous seat, or the cards of a pair chosen.
#pragma once

#include <cstdint>

#include "kivlib/kivcycle.h"
#include "shell/card/carddisplay.h"

class OldMaidDisplay;
class kivView;

class OldMaidCardDisplay : public CardDisplay {
public:
    // A card of the table answers presses through its display; one without (the deal's flying
    // card) takes none.
    OldMaidCardDisplay(int owner, OldMaidDisplay* display, kivPlane* plane = nullptr);
    ~OldMaidCardDisplay() override;

    // Only an unclaimed press on the card, while no animation runs.
    bool FilterEvent(kivEvent& event) override;
    void OnLeftDown(kivEvent& event) override;
    // The same as a left press.
    void OnRightDown(kivEvent& event) override;
    void Show() override;
    // The highlight goes with the card.
    void Hide() override;
    int GetCardView() override;
    int GetCardCel() override;

    // The frame lies on the card, one priority above it.
    void SetHighlight(bool on);
    bool IsHighlighted() const;
    kivView* GetHighlight() const { return m_pHighlight; }
    // Fades the card out over 64 ticks and hides it; the caller, when given, is cued then.
    void StartFade(kivScript* caller);

    // Quarter turns clockwise, 0 upright.
    int32_t m_nOrientation = 0;

private:
    OldMaidDisplay* m_pDisplay;
    kivView* m_pHighlight = nullptr;
};

// Takes a view's opacity down by 4 every tick, whatever the prop's cycle speed; at the 64th tick
// the view is hidden and the cycle ends.
class OldMaidFadeCycle : public kivCycle {
public:
    static constexpr int kStep = 4;
    static constexpr int kTicks = 64;

    explicit OldMaidFadeCycle(kivScript* caller = nullptr) : kivCycle(caller) {}
    void Init(kivProp* prop, bool hideWhenDone) override;
    void Doit() override;
    int32_t GetDueTick() const override;

private:
    int32_t m_nCounter = 0;
};
