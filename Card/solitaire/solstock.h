// The face-down stock of the solitaire types that have one: a small stack of backs that draws
// the deck's next cards onto the game's waste pile, one undoable move per click, and takes the
// waste back when the game recycles it.
#pragma once

#include <array>
#include <cstdint>

#include "kivlib/kivview.h"
#include "shell/card/carddisplay.h"

class Solitaire_Game;
class kivEvent;
class kivPlane;

constexpr int kSolStockImages = 1024;

// The card image the stock draws its backs with.
class SolCardDisplay : public CardDisplay {
public:
    // Owned by no player; the shell's main plane when no plane is given.
    explicit SolCardDisplay(kivPlane* plane = nullptr) : CardDisplay(-1, plane) {}
    int GetCardView() override { return CardDisplay::GetCardView(); }
    // 0 face down; else the suit's base (13 clubs, 26 diamonds, 39 hearts, 0 others) + rank - 1.
    int GetCardCel() override;
    int GetDragPriority() override { return 1060; }
};

class SolStock : public kivActor {
public:
    explicit SolStock(Solitaire_Game& game);
    ~SolStock() override;

    void Init() override;
    void Hide() override;
    void HandleEvent(kivEvent& event) override;
    void SetPosition(int32_t x, int32_t y) override;

    void SetDrawCount(int n) { m_nDrawCount = n; }
    int GetDrawCount() const { return m_nDrawCount; }
    void SetCount(int n) { m_nCount = n; }
    int GetCount() const { return m_nCount; }
    bool IsBusy() const { return m_bBusy; }

    bool CanDraw();
    // Turns the draw count onto the waste; true when it got to the end, where it shows the
    // playable cards.
    bool DrawCards();
    // The waste back into the stock in deck order, one move.
    void RecycleWaste();
    // A card image owned by no player, in the stock's plane.
    SolCardDisplay* NewCardImage();
    void Redraw();
    // Hidden (and the game told) when empty; else the backs drawn and shown.
    void Refresh();
    int GetShownImages() const;

private:
    Solitaire_Game& m_game;
    std::array<SolCardDisplay*, kSolStockImages> m_apImages{};
    std::array<kivView*, kSolStockImages> m_apEdges{};
    // Images and edges 0..m_nImagesMade-1 exist; none beyond.
    int m_nImagesMade = 0;
    // The backs the last Redraw laid, and the place and priority it laid them at; -1 once
    // Hide has hidden them.
    int m_nLaidCount = -1;
    int32_t m_nLaidX = 0;
    int32_t m_nLaidY = 0;
    int m_nLaidPriority = 0;
    int32_t m_nX = 0;
    int32_t m_nY = 0;
    bool m_bBusy = false;
    int32_t m_nDrawCount = 0;
    int32_t m_nCount = 0;
    bool m_bPressed = false;
};
