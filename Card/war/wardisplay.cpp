/*
 * Draws the War table and answers where its hints belong. Init makes the seats' displays and the
 * two effect actors, and has to run before the methods that walk the seats. Refresh then sets
 * everything from the state, while the shown card counts are kept apart from it so that
 * AdjustCardCount can change them step by step. Reset halts whatever is moving. The hint methods
 * all start from the seat whose human is to play.
 */
#include "Card/war/wardisplay.h"

#include <string>

#include "Card/war/warcarddisplay.h"
#include "Card/war/warpictures.h"
#include "Card/war/warplayacardscript.h"
#include "Card/war/warroom.h"
#include "Card/war/wartable.h"
#include "kivlib/kivcycle.h"
#include "kivlib/kivmotion.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivscript.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/random.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "shell/shell.h"

namespace war_display_detail {

constexpr int kExplosionPriority = 2000;
// One above the explosion, so the helicopter passes over it.
constexpr int kHelicopterPriority = 2001;
constexpr int kHelicopterCycleTicks = 20;
constexpr int kHelicopterStepTicks = 10;
constexpr int kHelicopterStartX = 900;
constexpr int kHelicopterEndX = -150;
// A war's hit lands on the target unit; a miss falls short, somewhere in its range.
constexpr int kHitX[WAR_NUM_UNITS] = {492, 575, 654};
// Both ends belong to the range: unit 0's misses fall from x 473 to 507, around its hit at 492.
constexpr int kMissLeft[WAR_NUM_UNITS] = {473, 554, 636};
constexpr int kMissRight[WAR_NUM_UNITS] = {507, 589, 670};

// Hints: the stock pointer and its messages; the features under the pointer.
constexpr int kHintPlayHere = 1000349;
constexpr int kHintPlayShown = 1000350;
constexpr int kHintOwnTableCard = 1000509;
constexpr int kHintOwnStock = 1000351;
constexpr int kHintOtherStock = 1000352;
constexpr int kHintOwnUnit = 1000356;
constexpr int kHintOwnWreck = 1000357;
constexpr int kHintOtherUnit = 1000358;
constexpr int kHintOtherWreck = 1000359;

// A pile is made of the stock and its card displays, so the pointer may be over either.
bool IsStockFeature(WarStockDisplay* stock, kivFeature* feature) {
    if (!stock) return false;
    if (feature == stock) return true;
    for (int i = 0; i < WAR_PILE_SIZE; i++)
        if (stock->GetCardDisplay(i) == feature) return true;
    return false;
}

}  // namespace war_display_detail

// The seats' displays are owned here and were made in Init.
WarDisplay::~WarDisplay() {
    for (WarPlayerDisplay*& player : m_apPlayers) {
        delete player;
        player = nullptr;
    }
}

// Gives null for a seat out of range, such as -1, and for a seat before Init.
WarPlayerDisplay* WarDisplay::GetPlayer(int seat) const {
    return seat >= 0 && seat < WAR_NUM_PLAYERS ? m_apPlayers[seat] : nullptr;
}

void WarDisplay::Init() {
    using namespace war_display_detail;
    if (KIVshell) KIVshell->SetWindowTitle(GetString("SID_WAR_WAR"));
    m_table.GetRoom().SetPicture(WAR_TABLE_PICTURE);
    for (int seat = 0; seat < WAR_NUM_PLAYERS; seat++) {
        m_apPlayers[seat] = new WarPlayerDisplay(m_table);
        m_apPlayers[seat]->Init(seat);
    }
    kivPlane* plane = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    // The seats' displays exist by now even without a plane; only the explosion and the helicopter
    // stay null, and their users test for that.
    if (!plane) return;
    m_pExplosion = plane->AddActor(nullptr, -1, WAR_EXPLOSION_MISS2, 0, 0, kExplosionPriority, nullptr,
                                   nullptr, nullptr, 0, 255, false);
    m_pExplosion->Hide();
    m_pHelicopter = plane->AddActor(nullptr, -1, WAR_HELICOPTER, 0, 0, kHelicopterPriority, nullptr, nullptr,
                                    nullptr, 0, 255, false);
    m_pHelicopter->Hide();
}

// Brings the shown counts back to the state's, dropping any difference that AdjustCardCount built
// up, and ends a helicopter flight that is under way.
void WarDisplay::Refresh() {
    for (int seat = 0; seat < WAR_NUM_PLAYERS; seat++) {
        m_anShownCount[seat] = m_table.GetState().GetCardCount(seat, WAR_PILE_HAND);
        m_apPlayers[seat]->Refresh();
    }
    if (m_pExplosion) m_pExplosion->Hide();
    if (m_pHelicopter) {
        // The motion goes before the helicopter is hidden, so that no flight runs on unseen and
        // cues a script later.
        m_pHelicopter->SetMotion(nullptr);
        m_pHelicopter->SetCycle(nullptr);
        m_pHelicopter->Hide();
    }
}

void WarDisplay::Hide() {
    for (WarPlayerDisplay* player : m_apPlayers) player->Hide();
}

void WarDisplay::RefreshCharacters() {
    for (WarPlayerDisplay* player : m_apPlayers) player->RefreshCharacter();
    // A change of 0 keeps the count but writes it again on the plaque of a character that may be
    // new.
    for (int seat = 0; seat < WAR_NUM_PLAYERS; seat++) AdjustCardCount(seat, 0);
}

// Stops the scripts first and the motions after, so that no script step starts a new motion in
// between. Nothing is hidden and no count is set right here; Refresh does that.
void WarDisplay::Reset() {
    WarRoom& room = m_table.GetRoom();
    if (kivScript* script = room.GetScript()) {
        script->SetScript(nullptr);
        script->ClearTimer();
    }
    if (Shell* shell = GetShell()) shell->ResetCharacterAnimations();
    for (WarPlayerDisplay* player : m_apPlayers) player->StopMotions();
    if (m_pHelicopter) {
        m_pHelicopter->SetMotion(nullptr);
        m_pHelicopter->SetCycle(nullptr);
    }
}

void WarDisplay::PlayCardAnimation(const WarPlay& play) {
    m_table.GetRoom().StartAnimation(new WarPlayACardScript(m_table, play));
}

// Changes only what is shown, never the state. The plaque is written only when the seat has both a
// profile and a character, but the pile is redrawn either way.
void WarDisplay::AdjustCardCount(int seat, int delta) {
    WarPlayerDisplay* player = GetPlayer(seat);
    if (!player) return;
    int& count = m_anShownCount[seat];
    // The count stops at 0: 2 shown cards with a change of -3 leave 0.
    count = std::max(0, count + delta);
    if (Shell* shell = GetShell())
        if (Player* profile = shell->GetPlayer(seat); profile && shell->GetPlayerCharacter(seat))
            profile->SetPlaqueText(std::to_string(count).c_str());
    if (WarStockDisplay* stock = player->GetStock()) stock->ShowCards(count, FACE_DOWN_CARD);
}

void WarDisplay::ChooseExplosion(int* view, WarPoint* point, int seat, int unit, bool war) {
    using namespace war_display_detail;
    const WarSeatGeometry& at = WarPlayerDisplay::GetGeometry(seat);
    // An unknown unit is treated as unit 0, which keeps the table lookups below in range.
    if (unit < 0 || unit >= WAR_NUM_UNITS) unit = 0;
    // A war's hit has a fixed place: for unit 1 it is x 575 at the seat's own height.
    if (war) {
        *view = WAR_EXPLOSION_HIT;
        *point = {kHitX[unit], at.warExplosionY};
        return;
    }
    *view = RandomInt(2) != 0 ? WAR_EXPLOSION_MISS1 : WAR_EXPLOSION_MISS2;
    // The + 1 lets the right end come up too: for unit 0, 473 plus 0 to 34 gives 473 to 507. The
    // height is drawn in the same way, so the seat's bottom must not lie above its top.
    point->x = kMissLeft[unit] + RandomInt(kMissRight[unit] - kMissLeft[unit] + 1);
    point->y = at.explosionTop + RandomInt(at.explosionBottom - at.explosionTop + 1);
}

// Flies over the losing seat's side and cues `script` when the flight is done. The end of the game
// decides the sound before the number of lost units does; with no unit lost and the game still
// going on, there is no sound.
void WarDisplay::FlyHelicopter(int losingSeat, int destroyedUnits, bool replace, kivScript* script) {
    using namespace war_display_detail;
    const int y = WarPlayerDisplay::GetGeometry(losingSeat).helicopterY;
    const WarState& state = m_table.GetState();
    int sound = 0;
    if (state.IsGameOver())
        sound = state.DidHumanWin() ? WAR_SOUND_HUMAN_WON : WAR_SOUND_COMPUTER_WON;
    else if (destroyedUnits == 1)
        sound = replace ? WAR_SOUND_REPLACE : WAR_SOUND_LOST_ONE;
    else if (destroyedUnits == 2)
        sound = RandomInt(2) != 0 ? WAR_SOUND_LOST_MANY : WAR_SOUND_TWO_LOST;
    else if (destroyedUnits > 2)
        sound = WAR_SOUND_LOST_MANY;
    if (sound) m_table.GetHooks().PlaySound(sound, 5);
    if (!m_pHelicopter) {
        // Without the helicopter there is no flight to wait for, so the script is cued at once;
        // otherwise it would wait for good.
        if (script) script->Cue();
        return;
    }
    m_pHelicopter->SetCycleSpeed(kHelicopterCycleTicks);
    // The turning picture cues nobody; the flight's end is told by the motion alone.
    m_pHelicopter->SetCycle(new kivCycleForwardWithCue(nullptr));
    m_pHelicopter->SetPosition(kHelicopterStartX, y);
    m_pHelicopter->Show();
    m_pHelicopter->SetStepInterval(kHelicopterStepTicks);
    // The flight goes left at a constant height, from x 900 to -150. The helicopter is not hidden
    // on arrival; Refresh does that.
    m_pHelicopter->SetMotion(new kivMotionTo(script, kHelicopterEndX, y, false));
}

void WarDisplay::ShowGameOver() {
    const WarState& state = m_table.GetState();
    WarRoomHooks& hooks = m_table.GetHooks();
    std::string text;
    // The tie is asked before the winner, as a tie has no winner's name to put into the text.
    if (state.GetResult() == WAR_RESULT_TIE) {
        text = GetString("SID_WAR_TIE");
    } else if (state.GetWinner() >= 0) {
        text = FormatText(GetString("SID_WAR_WINS_FORMAT"), {hooks.GetPlayerName(state.GetWinner())});
    } else {
        // Reached only when the game has neither a tie nor a winner; no box is shown then.
        Assert("false", "wardisplay", __LINE__);
        return;
    }
    hooks.ShowMessageBox(text.c_str(), GetString("SID_GENERIC_GAMEOVER"), plat::MB_OK);
}

// Gives -1 when the game is over or a computer is to play, and the hint methods then do nothing.
int WarDisplay::GetHumanTurnSeat() const {
    const WarState& state = m_table.GetState();
    const int seat = state.GetCurrentPlayer();
    return !state.IsGameOver() && m_table.GetHooks().IsPlayerHuman(seat) ? seat : -1;
}

// The seat must be valid, as it is not checked here. The point lies 10 above the middle of a card.
WarPoint WarDisplay::GetStockHintPoint(int seat) const {
    WarStockDisplay* stock = m_apPlayers[seat]->GetStock();
    const WarSeatGeometry& at = WarPlayerDisplay::GetGeometry(seat);
    WarPoint point{at.stock.x + kCardWidth / 2, at.stock.y + kCardHeight / 2 - 10};
    // With cards in the pile the point follows the top card, which may lie away from the pile's
    // base; an empty pile keeps the base from the geometry.
    if (stock && stock->GetVisibleCount() > 0)
        point = {stock->GetTopCardX() + kCardWidth / 2, stock->GetTopCardY() + kCardHeight / 2 - 10};
    return point;
}

void WarDisplay::ShowHint() {
    using namespace war_display_detail;
    const int seat = GetHumanTurnSeat();
    if (seat < 0) return;
    WarRoom& room = m_table.GetRoom();
    const WarPoint at = GetStockHintPoint(seat);
    room.ShowHint(CARD_HINT_POINTER, kHintPlacePointer, at.x, at.y, nullptr, 0);
    room.ShowHint(CARD_HINT_MESSAGE, kHintPlayHere, 0, 0, nullptr, 0);
}

// Acts out a click in order: the pointer moves to the pile, the message appears, then the button
// is pressed and released.
void WarDisplay::ShowHintPointer() {
    using namespace war_display_detail;
    const int seat = GetHumanTurnSeat();
    if (seat < 0) return;
    WarRoom& room = m_table.GetRoom();
    const WarPoint at = GetStockHintPoint(seat);
    room.ShowHint(CARD_HINT_MOVE, 0, at.x, at.y, nullptr, 0);
    room.ShowHint(CARD_HINT_MESSAGE, kHintPlayShown, 0, 0, nullptr, 0);
    room.ShowHint(CARD_HINT_PRESS, 0, 0, 0, nullptr, 0);
    room.ShowHint(CARD_HINT_RELEASE, 0, 0, 0, nullptr, 0);
}

// Returns the hint for the feature under the pointer, 0 for none, and fills `second` with an extra
// one when a unit is a wreck. Own and other are told from the human whose turn it is, so the same
// unit changes its hint when the turn passes between two humans.
int WarDisplay::GetHoverHint(kivFeature* feature, int* second) const {
    using namespace war_display_detail;
    if (second) *second = 0;
    const int seat = GetHumanTurnSeat();
    // A null feature is turned away here, since the comparisons below would match it with any
    // empty slot.
    if (seat < 0 || !feature) return 0;
    const WarState& state = m_table.GetState();
    for (int owner = 0; owner < WAR_NUM_PLAYERS; owner++) {
        const WarPlayerDisplay* player = m_apPlayers[owner];
        const bool own = owner == seat;
        // The other seat's table card is recognised but gets no hint, and the search ends there.
        for (int i = 0; i < WAR_PILE_SIZE; i++)
            if (player->GetTableCard(i) == feature) return own ? kHintOwnTableCard : 0;
        if (IsStockFeature(player->GetStock(), feature)) return own ? kHintOwnStock : kHintOtherStock;
        for (int unit = 0; unit < WAR_NUM_UNITS; unit++) {
            if (player->GetUnit(unit) != feature) continue;
            // The wreck's hint comes on top of the unit's own, which is returned in either case.
            if (second && state.IsUnitDestroyed(owner, unit)) *second = own ? kHintOwnWreck : kHintOtherWreck;
            return own ? kHintOwnUnit : kHintOtherUnit;
        }
    }
    return 0;
}
