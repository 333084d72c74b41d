/*
 * Shows one seat's hand and score from the game state. Refresh chooses between the hand-order
 * layout of play and the grouped showdown, and both set cards through PlaceCard, which ties
 * display index to table position. Init must run first, since it creates the card displays that
 * the other methods use unchecked.
 */
#include "Card/gin/ginplayerdisplay.h"

#include "Card/gin/gincarddisplay.h"
#include "Card/gin/gindisplay.h"
#include "Card/gin/ginroom.h"
#include "Card/gin/gintable.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/player.h"
#include "shell/shell.h"

namespace gin_player_display {

constexpr int kCharacterPriority = 100;
// The extra room after each meld and after the lay-offs in the showdown.
constexpr int kBlockGap = 60;

Character* CharacterOf(int seat) {
    Shell* shell = GetShell();
    return shell ? shell->GetPlayerCharacter(seat) : nullptr;
}

// Walks the groups of a grouping: each call gets the group's first card and its size.
template <class Visit>
void ForEachGroup(const CardCode* grouping, Visit visit) {
    // Groups lie one after another with a single empty slot between them, and an empty slot where
    // a group should start ends the walk. Groups of 3, 4 and 1 cards start at 0, 4 and 9. The size
    // bound covers a grouping that fills the array.
    for (int at = 0; at < GIN_GROUPING_SIZE && grouping[at] != EMPTY_CARD;) {
        const int size = GinState::GroupSize(grouping, at);
        visit(grouping + at, size);
        at += size + 1;
    }
}

}  // namespace gin_player_display

// The seat owns its card displays, which Init allocates.
GinPlayerDisplay::~GinPlayerDisplay() {
    for (GinCardDisplay*& card : m_apHand) {
        delete card;
        card = nullptr;
    }
}

// Without a shell or character the figure is skipped, but the card displays are still made. Call
// it once per object, because it overwrites m_apHand without deleting earlier displays.
void GinPlayerDisplay::Init(int seat) {
    m_nSeat = seat;
    if (Character* character = gin_player_display::CharacterOf(seat)) {
        character->SetPriority(gin_player_display::kCharacterPriority);
        const GinPoint at = GinDisplay::GetPlayerPosition(seat);
        character->SetPosition(at.x, at.y);
    }
    for (GinCardDisplay*& card : m_apHand) card = new GinCardDisplay(m_table, seat);
}

void GinPlayerDisplay::PlaceCard(int index, CardCode card, int dx) {
    if (index < 0 || index >= m_table.GetState().CountHand(m_nSeat)) {
        Assert("false", "gindisplay", __LINE__);
        return;
    }
    GinCardDisplay* display = m_apHand[index];
    const GinDisplay& table = m_table.GetDisplay();
    const GinPoint at = table.GetCardPosition(m_nSeat, index);
    display->m_nCard = card;
    display->SetPosition(at.x + dx, at.y);
    display->SetPriority(GinDisplay::GetCardPriority(m_nSeat, index));
    display->Show();
}

void GinPlayerDisplay::Refresh() {
    UpdateScore();
    const GinState& state = m_table.GetState();
    // The showdown needs at least GIN_DEAL_SIZE cards in the hand; a finished hand with fewer
    // falls through to the ordinary layout.
    if (state.IsHandOver() && state.CountHand(m_nSeat) > GIN_DEAL_SIZE - 1) {
        LayOutShowdown();
        return;
    }
    Shell* shell = GetShell();
    const bool showAll = shell && shell->IsShowAllHands();
    const CardCode* hand = state.Player(m_nSeat).m_aHand;
    // Cards must fill the front slots without holes, because PlaceCard rejects an index at or
    // beyond the hand count.
    for (int slot = 0; slot < GIN_HAND_SIZE; slot++) {
        if (hand[slot] == EMPTY_CARD) {
            m_apHand[slot]->m_nCard = EMPTY_CARD;
            m_apHand[slot]->Hide();
            continue;
        }
        // Seat 1 gets the face-down code in place of the real card, so FindCard cannot find its
        // cards by value while they are hidden.
        PlaceCard(slot, m_nSeat == 1 && !showAll ? FACE_DOWN_CARD : hand[slot], 0);
    }
}

// Here n is the next free display and gap the shift gathered so far. With a set of 3, a run of 4
// and 3 deadwood cards, displays 0-2 shift by 0, 3-6 by 60 and 7-9 by 120.
void GinPlayerDisplay::LayOutShowdown() {
    using gin_player_display::ForEachGroup;
    using gin_player_display::kBlockGap;
    const GinState& state = m_table.GetState();
    // All are hidden first because only the displays placed below are shown again.
    for (GinCardDisplay* card : m_apHand) card->Hide();
    const int other = GinState::Opponent(m_nSeat);
    CardCode grouping[GIN_GROUPING_SIZE];
    CardCode otherGrouping[GIN_GROUPING_SIZE];
    int deadwood = 0;
    int otherDeadwood = 0;
    state.FindBestGrouping(m_nSeat, state.Player(m_nSeat).m_aHand, &deadwood, grouping);
    state.FindBestGrouping(other, state.Player(other).m_aHand, &otherDeadwood, otherGrouping);
    int n = 0;
    int gap = 0;
    // Sets, then runs, each meld followed by a gap.
    for (bool sets : {true, false}) {
        // Each pass visits every group but places only cards of its own kind; a group that places
        // nothing adds no gap.
        ForEachGroup(grouping, [&](const CardCode* group, int size) {
            bool placed = false;
            for (int i = 0; i < size; i++) {
                int start = 0;
                const bool in = sets ? GinState::IsInSet(grouping, group[i], &start)
                                     : GinState::IsInRun(grouping, group[i], &start);
                if (!in) continue;
                PlaceCard(n++, group[i], gap);
                placed = true;
            }
            if (placed) gap += kBlockGap;
        });
    }
    // The cards laid off on the knocker's melds, when the knocker did not go gin.
    bool laidOff[GIN_GROUPING_SIZE] = {};
    // Lay-offs apply only to the seat facing the knocker, and not when the knocker has zero
    // deadwood.
    if (state.GetKnocker() == other && otherDeadwood != 0) {
        bool any = false;
        ForEachGroup(grouping, [&](const CardCode* group, int size) {
            if (size != 1 || !GinState::IsDeadwoodCard(grouping, group[0])) return;
            if (!GinState::CanLayOff(group[0], grouping, otherGrouping)) return;
            // The group pointer points into grouping, so its offset identifies the card, and the
            // last pass uses the same offset to avoid placing it twice.
            laidOff[group - grouping] = true;
            PlaceCard(n++, group[0], gap);
            any = true;
        });
        if (any) gap += kBlockGap;
    }
    // What remains are single cards that were not laid off; melds have a size above one and are
    // skipped.
    ForEachGroup(grouping, [&](const CardCode* group, int size) {
        if (size != 1 || laidOff[group - grouping]) return;
        PlaceCard(n++, group[0], gap);
    });
}

void GinPlayerDisplay::UpdateScore() {
    Shell* shell = GetShell();
    Character* character = gin_player_display::CharacterOf(m_nSeat);
    if (!shell || !character) return;
    character->Show(false, 0);
    const GinState& state = m_table.GetState();
    const GinPlayerRecord& p = state.Player(m_nSeat);
    const int value = state.IsGameWon() ? p.m_nGameTotal : p.m_nHandsTotal;
    if (Player* player = shell->GetPlayer(m_nSeat); player && character->GetPlaque())
        player->SetPlaqueText(FormatText(GetString("SID_GIN_SCORE_FORMAT"), {value}).c_str());
}

void GinPlayerDisplay::Hide() {
    if (Character* character = gin_player_display::CharacterOf(m_nSeat)) character->Hide(true);
    for (GinCardDisplay* card : m_apHand) card->Hide();
}

void GinPlayerDisplay::StopMotions() {
    for (GinCardDisplay* card : m_apHand) card->SetMotion(nullptr);
}

// The search stops at the hand count because a display hidden by the showdown keeps its old card
// code and could otherwise match.
GinCardDisplay* GinPlayerDisplay::FindCard(CardCode card) const {
    GinCardDisplay* found = nullptr;
    const int count = m_table.GetState().CountHand(m_nSeat);
    for (int i = 0; i < count; i++)
        if (m_apHand[i]->m_nCard == card) found = m_apHand[i];
    return found;
}
