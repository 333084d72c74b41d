// A card on the Go Fish table, taken from the display's pool of 52 at each refresh. A click on
// one of the human's own cards chooses the rank to ask for; a click on another seat's card
// chooses that seat.
#pragma once

#include "kivlib/kivcycle.h"
#include "shell/card/carddisplay.h"

class GoFishTable;
class kivView;

class GoFishCardDisplay : public CardDisplay {
public:
    explicit GoFishCardDisplay(GoFishTable& table);
    ~GoFishCardDisplay() override;

    bool FilterEvent(kivEvent& event) override;
    void OnLeftDown(kivEvent& event) override { Clicked(event); }
    void OnRightDown(kivEvent& event) override { Clicked(event); }
    void OnLeftUp(kivEvent& event) override {}
    void OnRightUp(kivEvent& event) override {}
    void OnMouseMove(kivEvent& event) override {}
    // The face by rotation, or the back (the compact one for a compact hand).
    int GetCardView() override;
    int GetCardCel() override;
    void Show() override;
    void Hide() override;
    void SetPosition(int32_t x, int32_t y) override;
    void SetPriority(int32_t priority) override;

    void SetHighlight(bool on);
    bool IsHighlightShown() const;
    // Fades to nothing and hides; the cycle cues `caller` at the end.
    void FadeOut(kivScript* caller);

    int m_nOwnerSeat = -1;  // -1 none
    int m_nIndex = -1;      // in the owner's hand, -1 none
    int m_nRotation = 0;    // 0 to 3
    bool m_bCompact = false;

private:
    void Clicked(kivEvent& event);
    void PlaceHighlight();

    GoFishTable& m_table;
    kivView* m_pHighlight = nullptr;
};

// Fades a prop out over 26 ticks, then hides it and cues its caller.
class GoFishFadeCycle : public kivCycle {
public:
    explicit GoFishFadeCycle(kivScript* caller = nullptr) : kivCycle(caller) {}
    void Init(kivProp* prop, bool hideWhenDone) override;
    void Doit() override;

    static constexpr int kAlphaStep = 10;

private:
    int m_nSteps = 0;
};
