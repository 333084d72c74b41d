#include "Card/pinochle/pinochledealanimation.h"

#include "Card/cardtableroom.h"
#include "Card/pinochle/pinochlecardview.h"
#include "Card/pinochle/pinochletable.h"
#include "Card/trick/tricksweepscript.h"

namespace pinochle_deal_animation {

// The pace setting of moving cards, and the ticks between two cards.
constexpr int kCardPace = 4;
constexpr int kCardTicks = 2;

}  // namespace pinochle_deal_animation

PinochleDealAnimation::PinochleDealAnimation(CardTableRoomCore& room, PinochleTable& table)
    : m_room(room), m_table(table) {
    const PinochleGame& game = table.GetGame();
    // The last deck place is dealt first.
    for (int i = game.deck ? game.deck->Size() - 1 : -1; i >= 0 && m_nCount < 80; --i) {
        const PinochleCard* card = game.deck->CardAt(i);
        if (card->owner && card->place.shown) m_aOrder[m_nCount++] = i;
    }
    PinochleDisplay& display = table.GetDisplay();
    display.HoldBackCards(true);
    for (int n = 0; n < m_nCount; ++n)
        if (PinochleCardView* view = display.GetCardView(m_aOrder[n])) view->Hide();
}

PinochleDealAnimation::~PinochleDealAnimation() {
    m_table.GetDisplay().HoldBackCards(false);
}

void PinochleDealAnimation::HandleState() {
    using namespace pinochle_deal_animation;
    PinochleGame& game = m_table.GetGame();
    PinochleDisplay& display = m_table.GetDisplay();
    const int pace = GetShellPace(kCardPace);
    // A cue from elsewhere (a sound's end) only makes a state run early: each one checks.
    switch (GetState()) {
        case 0: {
            // The next card flies from the dealer's seat; at pace 0 every card is put at once.
            const PinochlePlayer* dealer = game.GetPlayer(game.dealer);
            const PinochlePoint from = game.GetPlaquePosition(dealer ? dealer->position : 0);
            while (m_nNext < m_nCount) {
                const int place = m_aOrder[m_nNext++];
                PinochleCardView* view = display.GetCardView(place);
                const PinochleCard* card = game.deck->CardAt(place);
                if (!view) continue;
                view->SetPosition(from.x, from.y);
                view->Show();
                MoveTrickCard(view, {card->place.x, card->place.y}, pace, nullptr);
                if (pace != 0) break;
            }
            SetNextStateTicks(m_nNext < m_nCount ? 0 : 1, m_nNext < m_nCount ? kCardTicks : 1);
            break;
        }
        case 1:
            // Waits for the last flights to land.
            for (int n = 0; n < m_nNext; ++n)
                if (PinochleCardView* view = display.GetCardView(m_aOrder[n]); view && view->GetMotion()) {
                    SetNextStateTicks(1, 1);
                    return;
                }
            if (m_nNext < m_nCount) {
                SetNextStateTicks(0, 0);
                return;
            }
            display.HoldBackCards(false);
            display.Refresh();
            // Deletes this script: nothing is touched afterwards.
            m_room.EndAnimation();
            break;
        default:
            break;
    }
}
