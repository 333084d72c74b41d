// The card actor of the newer games and the pile drawn as one. A game derives its own card
// display and answers the three card questions (may the human act on it, it was clicked, it was
// dropped); its rules state decides.
#pragma once

#include <array>
#include <cstdint>

#include "kivlib/kivview.h"
#include "shell/card/cardcode.h"
#include "shell/card/cardpictures.h"

class kivEvent;
class kivPlane;

class CardDisplay : public kivActor {
public:
    // Joins the plane (the shell's main plane when none is given) at once, hidden.
    CardDisplay(int owner, kivPlane* plane);
    ~CardDisplay() override;

    // EMPTY_CARD hides the display; anything else shows its picture and frame.
    void Show() override;
    // A hidden card cannot be dragged on, so it lets go of the shared drag flag.
    void Hide() override;

    bool WantsLeftDown(kivEvent& event) override;
    bool WantsRightDown(kivEvent& event) override;
    void OnLeftDown(kivEvent& event) override;
    void OnRightDown(kivEvent& event) override;
    void OnLeftUp(kivEvent& event) override;
    void OnRightUp(kivEvent& event) override {}
    void OnMouseMove(kivEvent& event) override;

    virtual bool IsSelectable() { return false; }
    // A right click, or a left press and release with no drag between them.
    virtual void OnClick() {}
    // Games play the card or put it back at the start position and saved priority.
    virtual void OnDrop() {}
    virtual int GetCardView();
    virtual int GetCardCel();
    // Whether the card's picture now differs from the one the display shows.
    bool ShowsAnotherPicture() { return GetCardView() != GetView() || GetCardCel() != GetCel(); }
    virtual int GetDragPriority() { return 500; }

    // Where the last drag began, and the priority the card had then.
    int GetStartX() const { return m_nStartX; }
    int GetStartY() const { return m_nStartY; }
    int GetSavedPriority() const { return m_nSavedPriority; }

    CardCode m_nCard = FACE_DOWN_CARD;
    int32_t m_nOwner = 0;
    bool m_bFaceDown = false;
    // Added to the face set's picture number for faces; the frame of the card back.
    int32_t m_nVariant = 0;

private:
    int32_t m_nStartX = 0;
    int32_t m_nStartY = 0;
    int32_t m_nSavedPriority = 0;
    // Where the left press was, and whether the pointer has since left its neighbourhood.
    int32_t m_nPressX = 0;
    int32_t m_nPressY = 0;
    bool m_bDragged = false;
};

// True from a left press on any card display until its release.
bool IsCardBeingDragged();
// For the shell: the pointer capture was lost or the room changed, so no drag goes on.
void ClearCardDragging();

// A pile of identical cards drawn slightly ragged, with an edge line beside each card.
class StockDisplay : public kivActor {
public:
    // owner is not kept; variant goes to every card of the pile.
    StockDisplay(int owner, int variant);
    ~StockDisplay() override;

    void OnLeftDown(kivEvent& event) override;
    void OnLeftUp(kivEvent& event) override;
    void Init() override;
    void SetPosition(int32_t x, int32_t y) override;
    void Hide() override;
    bool IsHit(kivEvent& event) override;

    // Lays out count cards that all show card.
    virtual void ShowCards(int count, CardCode card);
    virtual bool IsSelectable() { return false; }
    virtual void OnClick() {}
    virtual CardDisplay* CreateCardDisplay(kivPlane* plane);
    virtual int GetEdgeView() { return kCardEdgeView; }

    int GetTopCardX();
    int GetTopCardY();
    // Sum of the first n steps of the jitter pattern.
    static int GetStackOffsetX(int n);
    static int GetStackOffsetY(int n);
    // Highest index of a visible card display + 1; 0 when none.
    int GetVisibleCount();
    // Where a card put on top would lie.
    int GetNextCardX();
    int GetNextCardY();
    // The visible card display with the highest index; with none visible, an assertion and
    // slot 0 (null when it was never made).
    CardDisplay* GetTopCardDisplay();

    CardDisplay* GetCardDisplay(int index) const;
    kivView* GetEdge(int index) const;

    int32_t m_nVariant = 0;

private:
    std::array<CardDisplay*, MAX_DECK_SIZE> m_apCards{};
    std::array<kivView*, MAX_DECK_SIZE> m_apEdges{};
};
