// One pile of the Spite and Malice table on screen: its base, its cards lying slightly askew with
// an edge beside each, and for the stock and the payoff piles a badge with the card count. A
// hold pile can be fanned out in rows of five. Hand slots are laid out by their seat's hand.
#pragma once

#include <vector>

#include "kivlib/kivlib.h"

class SpiteCardDisplay;
class SpiteTable;
class kivText;
class kivView;

struct SpitePoint {
    int x = 0;
    int y = 0;
};

class SpitePileDisplay : public kivObject {
public:
    explicit SpitePileDisplay(SpiteTable& table) : m_table(table) {}
    ~SpitePileDisplay() override;

    // One card display for each card the pile can hold.
    void CreateCards(int pile);
    void Place(int x, int y, bool visible, bool faceUp, bool topFaceUp, bool showCount);
    void Draw();
    void DrawExpanded();
    void HideAll();
    void SetTopFaceUp(bool faceUp) { m_bTopFaceUp = faceUp; }

    // The display of the pile's top card; null when the pile is empty.
    SpiteCardDisplay* GetTopCardDisplay() const;
    SpiteCardDisplay* GetCardDisplay(int k) const;
    // Where the top card lies, and where a card put on it would.
    SpitePoint GetTopCardPosition() const;
    SpitePoint GetNextCardPosition() const;
    int GetPile() const { return m_nPile; }
    int GetX() const { return m_nX; }
    int GetY() const { return m_nY; }
    bool IsShown() const { return m_bVisible; }
    kivView* GetBase() const { return m_pBase; }
    kivText* GetCountText() const { return m_pCountText; }

    // The sums of the first `count` steps of the piles' jitter.
    static int SumJitterX(int count);
    static int SumJitterY(int count);

private:
    int CardCount() const;
    void HideFrom(int k);

    SpiteTable& m_table;
    int m_nPile = -1;
    int m_nX = 0;
    int m_nY = 0;
    bool m_bVisible = false;
    bool m_bFaceUp = false;
    bool m_bTopFaceUp = false;
    bool m_bShowCount = false;
    std::vector<SpiteCardDisplay*> m_apCards;
    std::vector<kivView*> m_apEdges;
    kivView* m_pBase = nullptr;
    kivView* m_pBadge = nullptr;
    kivText* m_pCountText = nullptr;
};
