// What a trick game's table display shares: the window's title, the setting that shows every
// hand, the buttons that review the last trick and end a replay where the card room puts them,
// the drop area over the middle of the table, the dealer's tag, and stopping what moves.
#pragma once

#include <cstdint>

#include "kivlib/kivlib.h"

class CardRoom;
class kivButton;
class kivRect;

class TrickTableDisplay : public kivObject {
public:
    bool IsShowAllHands() const { return m_bShowAllHands; }
    kivButton* GetReviewTrickButton() const { return m_pReviewTrickButton; }
    kivButton* GetEndReplayButton() const { return m_pEndReplayButton; }
    // Where a card dragged from South's hand is played.
    kivRect* GetDropArea() const { return m_pDropArea; }

protected:
    // A dialog of the table made from `args`, initialised and hidden.
    template <class Dialog, class... Args>
    static Dialog* MakeHiddenDialog(Args&&... args) {
        Dialog* dialog = new Dialog(args...);
        dialog->Init();
        dialog->Hide();
        return dialog;
    }
    // The window's title and the show-all-hands setting.
    void InitTable(const char* titleKey);
    // The two table buttons and the drop area on the main plane, hidden; nothing without one.
    void AddTableButtons(const CardRoom& room, int32_t reviewId, int32_t endReplayId);
    // The dealer's tag (none for -1); the review of the last trick (its button and menu item
    // `reviewItem`) once a trick is done outside the tutorial; End replay while a hand is
    // replayed.
    void RefreshTable(CardRoom& room, int dealer, int trickNumber, int32_t reviewItem);
    // Stops the room script's animation and the characters'.
    static void StopAnimations(CardRoom& room);

private:
    kivButton* m_pReviewTrickButton = nullptr;
    kivButton* m_pEndReplayButton = nullptr;
    kivRect* m_pDropArea = nullptr;
    bool m_bShowAllHands = false;
};
