#include "Card/spite/spitedisplay.h"

#include "Card/spite/spitecarddisplay.h"
#include "Card/spite/spiteexpandbutton.h"
#include "Card/spite/spiteinput.h"
#include "Card/spite/spitepictures.h"
#include "Card/spite/spiteplayerdisplay.h"
#include "Card/spite/spiteroom.h"
#include "Card/spite/spitestandingsdialog.h"
#include "Card/spite/spitetable.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivscript.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"
#include "shell/shell.h"

namespace spite_display_detail {

constexpr int kKingCardPriority = 400;
constexpr int kKingViewPriority = 401;
constexpr int kExpandPriority = 5;
constexpr int kExpandFont = 31;
constexpr int kExpandIdBase = 99;

// The hands start right of the figures' shoulders.
constexpr int kHandX = 118;

struct SpitePilePlace {
    int x, y;
    bool visible, faceUp, topFaceUp, count;
};

// Maps a pile number to its place and to how its cards show. Piles in a row are 99 apart, so pile
// 7 stands at x = 405 + 99 = 504. Other functions here repeat these coordinates for the hands,
// holds and centers and must change with them. An unknown number gets a hidden place at 0, 0.
SpitePilePlace PlaceOf(int pile) {
    if (pile == SPITE_STOCK) return {170, 220, true, false, false, true};
    if (pile >= 1 && pile <= 5) return {kHandX + 20 * (pile - 1), 10, false, false, false, false};
    if (pile >= 6 && pile <= 9) return {405 + 99 * (pile - 6), 20, true, true, true, false};
    if (pile == 10) return {305, 20, true, false, true, true};
    if (pile >= 11 && pile <= 15) return {kHandX + 20 * (pile - 11), 395, false, true, true, false};
    if (pile >= 16 && pile <= 19) return {405 + 99 * (pile - 16), 400, true, true, true, false};
    if (pile == 20) return {305, 400, true, false, true, true};
    if (pile >= 21 && pile <= 24) return {330 + 99 * (pile - 21), 220, true, true, true, false};
    return {0, 0, false, false, false, false};
}

}  // namespace spite_display_detail

SpiteDisplay::SpiteDisplay(SpiteTable& table) : m_table(table) {}

// Deletes what Init made and this class holds by raw pointer. The standings dialog belongs to a
// unique_ptr, and the expand buttons, added to the main plane, are not deleted here.
SpiteDisplay::~SpiteDisplay() {
    for (SpitePlayerDisplay*& player : m_apPlayers) {
        delete player;
        player = nullptr;
    }
    for (SpitePileDisplay*& pile : m_apPiles) {
        delete pile;
        pile = nullptr;
    }
    for (SpiteCardDisplay*& card : m_apKingCards) {
        delete card;
        card = nullptr;
    }
    for (kivView*& view : m_apKingViews) {
        delete view;
        view = nullptr;
    }
}

SpitePoint SpiteDisplay::GetSeatPosition(int seat) {
    if (seat == 1) return {20, 30};
    // A seat other than 0 or 1 asserts, then gets seat 0's place.
    if (seat != 0) Assert("false", "spitedisplay", __LINE__);
    return {20, 414};
}

// k counts from 0, so the third card of seat 0 is at x = 118 + 40 = 158, matching PlaceOf for pile
// 13.
SpitePoint SpiteDisplay::GetHandCardPosition(int seat, int k) {
    return {spite_display_detail::kHandX + 20 * k, seat == 1 ? 10 : 395};
}

// Hold counts from 1. The button is centered across the card's width, with its bottom edge 6 above
// the top of the pile.
SpitePoint SpiteDisplay::GetExpandButtonPosition(int hold) {
    const SpitePoint pile = {405 + 99 * (hold - 1), 400};
    return {pile.x + (kCardWidth - SPITE_EXPAND_BUTTON_WIDTH) / 2, pile.y - SPITE_EXPAND_BUTTON_HEIGHT - 6};
}

void SpiteDisplay::Init() {
    using namespace spite_display_detail;
    if (KIVshell) KIVshell->SetWindowTitle(GetString("SID_SPITE_SPITE"));
    for (int seat = 0; seat < SPITE_NUM_PLAYERS; seat++) {
        m_apPlayers[seat] = new SpitePlayerDisplay(m_table);
        m_apPlayers[seat]->Init(seat);
    }
    // Without a shell there is no plane, and the expand buttons are not made; this is why Refresh
    // tests each button before showing it.
    kivPlane* plane = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    for (int center = 0; center < SPITE_CENTER_PILES; center++) {
        SpiteCardDisplay* card = new SpiteCardDisplay(m_table, -1);
        card->m_nCard = MakeCard(2, 3);
        card->SetPosition(330 + 99 * center, 220);
        card->SetPriority(kKingCardPriority);
        card->Hide();
        m_apKingCards[center] = card;
        auto* view = new kivView();
        view->SetPlane(plane);
        view->InitView(SPITE_KING_OVERLAY, 330 + 99 * center, 220, kKingViewPriority, -1);
        view->Hide();
        m_apKingViews[center] = view;
    }
    if (plane)
        for (int hold = 1; hold <= SPITE_HOLD_PILES; hold++) {
            const SpitePoint at = GetExpandButtonPosition(hold);
            auto* button = new SpiteExpandButton(m_table, SpiteHoldPile(0, hold));
            // Holds count from 1, so the first button gets id 100.
            plane->AddButton(button, kExpandIdBase + hold, SPITE_EXPAND_BUTTON, at.x, at.y, kExpandPriority,
                             "", kExpandFont, -1, -1, -1, 0);
            button->Hide();
            m_apExpand[hold - 1] = button;
        }
    CreatePileDisplays();
    m_pStandings = std::make_unique<SpiteStandingsDialog>(m_table);
    m_pStandings->Init();
    m_pStandings->Hide();
}

void SpiteDisplay::CreatePileDisplays() {
    using namespace spite_display_detail;
    for (int pile = 0; pile < SPITE_NUM_PILES; pile++) {
        m_apPiles[pile] = new SpitePileDisplay(m_table);
        m_apPiles[pile]->CreateCards(pile);
        const SpitePilePlace place = PlaceOf(pile);
        m_apPiles[pile]->Place(place.x, place.y, place.visible, place.faceUp, place.topFaceUp, place.count);
    }
}

SpitePileDisplay* SpiteDisplay::GetPile(int pile) const {
    return pile >= 0 && pile < SPITE_NUM_PILES ? m_apPiles[pile] : nullptr;
}

SpiteExpandButton* SpiteDisplay::GetExpandButton(int hold) const {
    return hold >= 1 && hold <= SPITE_HOLD_PILES ? m_apExpand[hold - 1] : nullptr;
}

CardDisplay* SpiteDisplay::GetKingCard(int center) const {
    return center >= 1 && center <= SPITE_CENTER_PILES ? m_apKingCards[center - 1] : nullptr;
}

kivView* SpiteDisplay::GetKingOverlay(int center) const {
    return center >= 1 && center <= SPITE_CENTER_PILES ? m_apKingViews[center - 1] : nullptr;
}

SpitePlayerDisplay* SpiteDisplay::GetPlayer(int seat) const {
    return seat == 0 || seat == 1 ? m_apPlayers[seat] : nullptr;
}

// The order matters: the piles are drawn first, because hiding the last center must come after its
// Draw, and the King overlays take their positions from the drawn top cards.
void SpiteDisplay::Refresh() {
    const SpiteState& state = m_table.GetState();
    for (SpitePlayerDisplay* player : m_apPlayers) player->Refresh();
    const int dealer = state.Live().m_nDealer;
    if (dealer == 0 || dealer == 1)
        m_table.GetRoom().MarkCurrentPlayer(dealer);
    else
        m_table.GetRoom().ClearCurrentPlayerMark();
    for (SpitePileDisplay* pile : m_apPiles) pile->Draw();
    if (state.GetCenterPileCount() < SPITE_CENTER_PILES)
        m_apPiles[SpiteCenterPile(SPITE_CENTER_PILES)]->HideAll();
    RefreshKingOverlays();
    for (SpiteExpandButton* button : m_apExpand)
        if (button) button->Show();
}

void SpiteDisplay::RefreshKingOverlays() {
    const SpiteState& state = m_table.GetState();
    for (int center = 1; center <= SPITE_CENTER_PILES; center++) {
        SpiteCardDisplay* card = m_apKingCards[center - 1];
        kivView* view = m_apKingViews[center - 1];
        const SpitePile& pile = state.Pile(SpiteCenterPile(center));
        if (center <= state.GetCenterPileCount() && pile.IsTopKing()) {
            const SpitePoint at = m_apPiles[SpiteCenterPile(center)]->GetTopCardPosition();
            card->m_nCard = MakeCard(pile.GetValue(), GetSuit(pile.GetTopCard()));
            card->m_bFaceDown = false;
            card->SetPosition(at.x, at.y);
            card->Show();
            view->SetPosition(at.x, at.y);
            view->Show();
        } else {
            card->Hide();
            view->Hide();
        }
    }
}

void SpiteDisplay::UpdatePlaques() {
    for (SpitePlayerDisplay* player : m_apPlayers) player->UpdatePlaque();
}

void SpiteDisplay::Reset() {
    if (kivScript* script = m_table.GetRoom().GetScript()) {
        script->SetScript(nullptr);
        script->ClearTimer();
    }
    if (Shell* shell = GetShell()) shell->ResetCharacterAnimations();
    if (KIVshell) KIVshell->StopAllSounds(false);
    // Only the flags are cleared; unlike CollapsePiles, nothing is redrawn here, so a fanned pile
    // stays on the screen until the next Refresh.
    for (int pile = 0; pile < SPITE_NUM_PILES; pile++) m_table.GetState().Pile(pile).m_bExpanded = false;
    HideStandings();
}

void SpiteDisplay::ShowStandings() {
    if (m_pStandings) m_pStandings->ShowResults();
}

void SpiteDisplay::HideStandings() {
    if (m_pStandings) m_pStandings->Hide();
}

// Notes whether any pile was fanned before clearing the flags, so a press with nothing fanned
// costs no redraw.
void SpiteDisplay::CollapsePiles() {
    bool any = false;
    for (int pile = 0; pile < SPITE_NUM_PILES; pile++) {
        SpitePile& cards = m_table.GetState().Pile(pile);
        any = any || cards.m_bExpanded;
        cards.m_bExpanded = false;
    }
    if (any) Refresh();
}

int SpiteDisplay::FindDropPile(const CardDisplay& card) const {
    SpiteCardRect places[SPITE_NUM_PILES];
    // The cast is there for the size and position getters; the card is only read.
    auto& dragged = const_cast<CardDisplay&>(card);
    const int width = dragged.GetWidth() > 0 ? dragged.GetWidth() : kCardWidth;
    const int height = dragged.GetHeight() > 0 ? dragged.GetHeight() : kCardHeight;
    for (int pile = 0; pile < SPITE_NUM_PILES; pile++) {
        const SpitePileDisplay* display = m_apPiles[pile];
        int x = display->GetX(), y = display->GetY();
        // The visible top card gives the target, since it can lie away from the pile's own corner.
        // A pile with no visible top card uses that corner, so an empty one can still be a target.
        if (SpiteCardDisplay* top = display->GetTopCardDisplay(); top && top->IsVisible()) {
            x = top->GetX();
            y = top->GetY();
        }
        // Both edges are included, hence the - 1: a card 100 wide at x = 330 covers 330 to 429.
        places[pile] = {x, y, x + width - 1, y + height - 1};
    }
    const SpiteCardRect rect = {dragged.GetX(), dragged.GetY(), dragged.GetX() + width - 1,
                                dragged.GetY() + height - 1};
    return FindSpiteDropPile(rect, places, card.m_nOwner);
}
