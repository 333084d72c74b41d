/*
 * Shows one seat's side of the War table by copying the game state into drawable objects. Init has
 * to run first, because it creates the card and stock displays that later calls reuse. Refresh
 * then lays everything out from the state, overriding whatever a play's animation left behind.
 * Between refreshes an animation can aim units, step their firing cels and stop motions through
 * the smaller methods. Aims and wrecks live in the state, not here, so a redraw does not lose
 * them.
 */
#include "Card/war/warplayerdisplay.h"

#include <string>

#include "Card/war/warcarddisplay.h"
#include "Card/war/warpictures.h"
#include "Card/war/warroom.h"
#include "Card/war/wartable.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "shell/player.h"
#include "shell/shell.h"

namespace war_player_detail {

// clang-format off
const WarSeatGeometry kGeometry[WAR_NUM_PLAYERS] = {
    {{39, 304}, 294, {200, 419}, {{419, 305}, {501, 305}, {583, 305}}, {{476, 411}, {558, 411}, {640, 411}},
     WAR_UNIT_SOUTH, WAR_WRECK_SOUTH, 447, 357, 376, 290, 430},
    {{39, 164}, 174, {200, 12}, {{429, 69}, {511, 69}, {593, 69}}, {{473, -20}, {555, -20}, {637, -20}},
     WAR_UNIT_NORTH, WAR_WRECK_NORTH, 127, 204, 223, 10, -80},
};
// First cels of aims -2 to 2.
constexpr int kAimCels[WAR_NUM_PLAYERS][5] = {{17, 13, 1, 5, 9}, {9, 5, 1, 13, 17}};
// clang-format on

constexpr int kCharacterPriority = 100;
constexpr int kStockPriority = 10;
constexpr int kUnitPriority = 1000;
// The first cels in kAimCels are four apart, so each aim has four cels of its own.
constexpr int kFiringFrames = 4;

// Null without a shell; Init then creates no units or marks.
kivPlane* WarMainPlane() {
    return KIVshell ? KIVshell->GetMainPlane() : nullptr;
}

}  // namespace war_player_detail

// Only the cards and the stock are deleted here. The units and marks came from the plane's
// AddActor and AddView.
WarPlayerDisplay::~WarPlayerDisplay() {
    for (WarCardDisplay*& card : m_apCards) {
        delete card;
        card = nullptr;
    }
    delete m_pStock;
}

// Any seat other than north gets south's geometry, so an odd seat number cannot index outside the
// table.
const WarSeatGeometry& WarPlayerDisplay::GetGeometry(int seat) {
    return war_player_detail::kGeometry[seat == WAR_NORTH ? WAR_NORTH : WAR_SOUTH];
}

// Slots are 20 pixels apart, with 10 more after slot 4 and after every fourth slot from there.
// Slot 4 lies at 149 + 80 = 229 and slot 5 at 149 + 100 + 10 = 259.
int WarPlayerDisplay::GetTableSlotX(int slot) {
    if (slot < 2) return 149 + 20 * slot;
    return 149 + 20 * slot + 10 * ((slot - 1) / 4);
}

void WarPlayerDisplay::Init(int seat) {
    using namespace war_player_detail;
    m_nSeat = seat;
    Shell* shell = GetShell();
    if (Character* character = shell ? shell->GetPlayerCharacter(seat) : nullptr)
        character->SetPriority(kCharacterPriority);
    kivPlane* plane = WarMainPlane();
    // One display is made for each slot the pile can fill. Refresh only changes their faces and
    // hides the spare ones, so later code uses these pointers without a null check.
    for (WarCardDisplay*& card : m_apCards) card = new WarCardDisplay(seat, plane);
    m_pStock = new WarStockDisplay(m_table, seat);
    m_pStock->SetPlane(plane);
    m_pStock->Init();
    m_pStock->SetPriority(kStockPriority);
    // Without a plane the unit and mark pointers stay null, which is why the other methods test
    // them but not the cards.
    if (!plane) return;
    const WarSeatGeometry& at = GetGeometry(seat);
    for (int unit = 0; unit < WAR_NUM_UNITS; unit++) {
        m_apUnits[unit] = plane->AddActor(nullptr, -1, at.liveView, at.units[unit].x, at.units[unit].y,
                                          kUnitPriority, nullptr, nullptr, nullptr, 0, 255, true);
        // Units and marks stay hidden until RefreshUnits gives them a view and a place.
        m_apUnits[unit]->Hide();
        m_apMarks[unit] =
            plane->AddView(nullptr, -1, WAR_UNIT_MARK, at.marks[unit].x, at.marks[unit].y, 0, 0, 255, false);
        m_apMarks[unit]->Hide();
    }
}

WarCardDisplay* WarPlayerDisplay::GetTableCard(int slot) const {
    return slot >= 0 && slot < WAR_PILE_SIZE ? m_apCards[slot] : nullptr;
}

kivActor* WarPlayerDisplay::GetUnit(int unit) const {
    return unit >= 0 && unit < WAR_NUM_UNITS ? m_apUnits[unit] : nullptr;
}

kivView* WarPlayerDisplay::GetMark(int unit) const {
    return unit >= 0 && unit < WAR_NUM_UNITS ? m_apMarks[unit] : nullptr;
}

int WarPlayerDisplay::CountVisibleTableCards() const {
    int n = 0;
    for (WarCardDisplay* card : m_apCards) n += card && card->IsVisible() ? 1 : 0;
    return n;
}

// Sets every card outright and ends its motion, so a call in the middle of an animation makes the
// cards jump to their final slots.
void WarPlayerDisplay::Refresh() {
    const WarState& state = m_table.GetState();
    const WarSeatGeometry& at = GetGeometry(m_nSeat);
    RefreshCharacter();
    if (m_pStock) {
        m_pStock->SetPriority(war_player_detail::kStockPriority);
        m_pStock->SetPosition(at.stock.x, at.stock.y);
        m_pStock->ShowCards(state.GetCardCount(m_nSeat, WAR_PILE_HAND), FACE_DOWN_CARD);
    }
    // Each face-up card, then up to three war cards face down after it.
    int k = 0, i = 0, j = 0;
    // Fills slot k and moves on to the next. The slot number doubles as the priority, and the
    // variant is taken from the stock so that the row matches the hand pile.
    const auto lay = [&](CardCode card, bool faceDown) {
        WarCardDisplay* display = m_apCards[k];
        display->m_nCard = card;
        display->m_bFaceDown = faceDown;
        display->m_nVariant = m_pStock ? m_pStock->m_nVariant : 0;
        display->SetMotion(nullptr);
        display->SetPriority(k);
        display->SetPosition(GetTableSlotX(k), at.tableY);
        display->Show();
        k++;
    };
    // i and j walk the two piles separately, and the row goes on until both are used up or the
    // slots are full. With two battle cards and three war cards, slot 0 gets the first battle
    // card, slots 1 to 3 the war cards and slot 4 the second battle card.
    while (k < WAR_PILE_SIZE && (state.GetPlayerCard(m_nSeat, WAR_PILE_BATTLE, i) != EMPTY_CARD ||
                                 state.GetPlayerCard(m_nSeat, WAR_PILE_WAR, j) != EMPTY_CARD)) {
        if (state.GetPlayerCard(m_nSeat, WAR_PILE_BATTLE, i) != EMPTY_CARD)
            lay(state.GetPlayerCard(m_nSeat, WAR_PILE_BATTLE, i++), false);
        // k is tested again here because the cards laid in this pass may already have filled the
        // last slot.
        for (int n = 0; n < WAR_WAR_CARDS && k < WAR_PILE_SIZE; n++)
            if (state.GetPlayerCard(m_nSeat, WAR_PILE_WAR, j) != EMPTY_CARD)
                lay(state.GetPlayerCard(m_nSeat, WAR_PILE_WAR, j++), true);
    }
    // Slots left over from a longer row must be stopped as well as hidden, or an old motion would
    // stay attached to the reused display.
    for (; k < WAR_PILE_SIZE; k++) {
        m_apCards[k]->SetMotion(nullptr);
        m_apCards[k]->Hide();
    }
    RefreshUnits();
}

void WarPlayerDisplay::RefreshCharacter() {
    Shell* shell = GetShell();
    Character* character = shell ? shell->GetPlayerCharacter(m_nSeat) : nullptr;
    if (!character) return;
    const WarSeatGeometry& at = GetGeometry(m_nSeat);
    character->SetPosition(at.character.x, at.character.y);
    character->Show(false, 0);
    // The plaque shows the number of cards left in the hand pile, so it has to be refreshed
    // whenever that count changes.
    if (Player* player = shell->GetPlayer(m_nSeat))
        player->SetPlaqueText(
            std::to_string(m_table.GetState().GetCardCount(m_nSeat, WAR_PILE_HAND)).c_str());
}

int WarPlayerDisplay::GetAimCel(int unit) const {
    const int aim = m_table.GetState().GetUnitAim(m_nSeat, unit);
    // Aims run from -2 to 2, so adding 2 gives the index, and the state must hold no other value.
    // South's unit 0 aiming at unit 2 has aim 2 and gets cel 9; the same aim at north gives cel
    // 17, as the rows are mirrored.
    return war_player_detail::kAimCels[m_nSeat == WAR_NORTH ? 1 : 0][aim + 2];
}

void WarPlayerDisplay::RefreshUnits() {
    const WarState& state = m_table.GetState();
    const WarSeatGeometry& at = GetGeometry(m_nSeat);
    for (int unit = 0; unit < WAR_NUM_UNITS; unit++) {
        if (kivActor* actor = m_apUnits[unit]) {
            if (state.IsUnitDestroyed(m_nSeat, unit)) {
                actor->SetView(at.wreckView);
                actor->SetCel(0);
            } else {
                actor->SetView(at.liveView);
                actor->SetCel(GetAimCel(unit));
            }
            // Restores full opacity in case an animation changed it.
            actor->SetAlpha(255);
            actor->SetPosition(at.units[unit].x, at.units[unit].y);
            actor->Show();
        }
        if (kivView* mark = m_apMarks[unit]) {
            mark->SetPosition(at.marks[unit].x, at.marks[unit].y);
            mark->Show();
        }
    }
}

// Starts at a random unit and takes the first live one, wrapping round. The odds are uneven once a
// unit is gone: with unit 1 destroyed, starts 1 and 2 both give unit 2.
int WarPlayerDisplay::PickLiveUnit() const {
    const WarState& state = m_table.GetState();
    const int r = RandomInt(WAR_NUM_UNITS);
    for (int n = 0; n < WAR_NUM_UNITS; n++) {
        const int unit = (r + n) % WAR_NUM_UNITS;
        if (!state.IsUnitDestroyed(m_nSeat, unit)) return unit;
    }
    Assert("false", "wardisplay", __LINE__);
    return -1;
}

// Stores the aim as an offset, so unit 2 facing target 0 gets -2. It goes into the state before
// the redraw, because GetAimCel reads it from there.
void WarPlayerDisplay::AimUnit(int unit, int target) {
    m_table.GetState().SetUnitAim(m_nSeat, unit, target - unit);
    RefreshUnits();
}

// Adds the frame to the aim's first cel: an aim starting at cel 5 shows cels 5 to 8 for frames 0
// to 3, then 5 again from frame 4 on.
void WarPlayerDisplay::SetUnitFrame(int unit, int frame) {
    kivActor* actor = GetUnit(unit);
    if (!actor) return;
    actor->SetCel(GetAimCel(unit) + (frame < war_player_detail::kFiringFrames ? frame : 0));
}

void WarPlayerDisplay::Hide() {
    Shell* shell = GetShell();
    if (Character* character = shell ? shell->GetPlayerCharacter(m_nSeat) : nullptr) character->Hide(true);
    for (WarCardDisplay* card : m_apCards) card->Hide();
    if (m_pStock) m_pStock->Hide();
    for (kivActor* unit : m_apUnits)
        if (unit) unit->Hide();
    for (kivView* mark : m_apMarks)
        if (mark) mark->Hide();
}

// Sets no position or cel; a Refresh is needed to put things back in place.
void WarPlayerDisplay::StopMotions() {
    for (WarCardDisplay* card : m_apCards) card->SetMotion(nullptr);
    for (kivActor* unit : m_apUnits)
        if (unit) {
            unit->SetMotion(nullptr);
            unit->SetCycle(nullptr);
        }
}
