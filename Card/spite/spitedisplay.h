// The Spite and Malice table on screen: both seats (characters, plaques and hands), a display for
// each of the 26 piles, a stand-in card and a mark for a King on each center pile, the buttons
// that fan out the human's hold piles, and the results dialog. Refresh lays everything out again
// from the rules state; the deal, move and refill scripts fly the cards that move.
#pragma once

#include <cstdint>
#include <memory>

#include "Card/spite/spitepiledisplay.h"
#include "Card/spite/spitestate.h"
#include "kivlib/kivlib.h"

class CardDisplay;
class SpiteCardDisplay;
class SpiteExpandButton;
class SpitePlayerDisplay;
class SpiteStandingsDialog;
class SpiteTable;
class kivView;

class SpiteDisplay : public kivObject {
public:
    explicit SpiteDisplay(SpiteTable& table);
    ~SpiteDisplay() override;

    void Init();
    void Refresh();
    // Both seats' plaque scores only.
    void UpdatePlaques();
    // Stops what runs on the table: the animation, the room script's timer, the characters'
    // animations and the sounds; the results are put away.
    void Reset();
    void OnButtonClicked(int32_t /*id*/) {}
    void ShowStandings();
    void HideStandings();
    // Folds every fanned pile back; refreshes when one was fanned.
    void CollapsePiles();

    // Where a seat's character stands, and where its k-th hand card lies (k counts the cards it
    // holds, from the left) with its priority.
    static SpitePoint GetSeatPosition(int seat);
    static SpitePoint GetHandCardPosition(int seat, int k);
    static int GetHandCardPriority(int k) { return 10 + 2 * k; }
    // Where the expand button of seat 0's hold pile `hold` (1-4) sits.
    static SpitePoint GetExpandButtonPosition(int hold);

    // The pile the dragged card lies over most; -1 for none.
    int FindDropPile(const CardDisplay& card) const;

    SpitePileDisplay* GetPile(int pile) const;
    SpiteExpandButton* GetExpandButton(int hold) const;
    SpiteStandingsDialog* GetStandingsDialog() const { return m_pStandings.get(); }
    CardDisplay* GetKingCard(int center) const;
    kivView* GetKingOverlay(int center) const;
    SpitePlayerDisplay* GetPlayer(int seat) const;

private:
    void CreatePileDisplays();
    void RefreshKingOverlays();

    SpiteTable& m_table;
    SpitePlayerDisplay* m_apPlayers[SPITE_NUM_PLAYERS] = {};
    SpitePileDisplay* m_apPiles[SPITE_NUM_PILES] = {};
    SpiteCardDisplay* m_apKingCards[SPITE_CENTER_PILES] = {};
    kivView* m_apKingViews[SPITE_CENTER_PILES] = {};
    SpiteExpandButton* m_apExpand[SPITE_HOLD_PILES] = {};
    std::unique_ptr<SpiteStandingsDialog> m_pStandings;
};
