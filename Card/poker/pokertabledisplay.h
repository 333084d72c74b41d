// What the poker table shows besides its seats: the pot's amount on its panel with the chips
// thrown into it, and the hand count; and the eight seat displays.
#pragma once

#include <array>
#include <memory>

#include "Card/poker/pokerseatdisplay.h"

class PokerTable;
class kivText;
class kivView;

class PokerTableDisplay {
public:
    static constexpr int kChipPictures = 50;

    explicit PokerTableDisplay(PokerTable& table);
    ~PokerTableDisplay();
    PokerTableDisplay(const PokerTableDisplay&) = delete;
    PokerTableDisplay& operator=(const PokerTableDisplay&) = delete;

    PokerSeatDisplay& GetSeat(int seat) { return *m_seats[static_cast<size_t>(seat & 7)]; }
    // The pot's money text, "$0" before a pot.
    const char* GetPotText() const;
    kivText* GetPotTextFeature() const { return m_pPotText; }
    kivView* GetPotPicture() const { return m_pPotPicture; }
    kivText* GetHandCountText() const { return m_pHandCountText; }
    kivView* GetChipPicture(int index) const {
        return index >= 0 && index < kChipPictures ? m_apChips[index] : nullptr;
    }

    // -1 hides the pot.
    void ShowPot(int dollars);
    void ShowChipPicture(int index, int view);
    void HideChipPictures();
    void ShowHandCount(int played, int limit);
    void ShowTournamentTitle(const char* title);
    // The mark between the cards of a four-card widow.
    void ShowWidowSplitMarker(int x, int y);
    void HideWidowSplitMarker();
    kivView* GetWidowSplitMarker() const { return m_pSplitMarker; }
    // Every seat's cards, captions and bankrolls as the table holds them now.
    void Refresh();
    // Stops what moves on the table: nothing moves but the cards, which are placed at once.
    void Reset() {}

private:
    PokerTable& m_table;
    std::array<std::unique_ptr<PokerSeatDisplay>, 8> m_seats;
    kivText* m_pPotText = nullptr;
    kivView* m_pPotPicture = nullptr;
    kivText* m_pHandCountText = nullptr;
    kivView* m_pSplitMarker = nullptr;
    kivView* m_apChips[kChipPictures] = {};
};
