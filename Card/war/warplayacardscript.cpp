/*
 * Animates one play that the rules have already made: the card flies to the table, then either war
 * cards are laid or the battle is shown, the cards are turned up and the winner collects them.
 * HandleState is a state machine in which a step names its successor and how long to wait for it;
 * a wait of -1 means that a motion, sound, spoken line, fade or helicopter will cue the script
 * instead. The table's visible cards serve as working state and are counted afresh on entry. The
 * script finishes through End, which hands control back to the room script.
 */
#include "Card/war/warplayacardscript.h"

#include <algorithm>

#include "Card/war/warai.h"
#include "Card/war/warcarddisplay.h"
#include "Card/war/wardisplay.h"
#include "Card/war/wargame.h"
#include "Card/war/warpictures.h"
#include "Card/war/warroom.h"
#include "Card/war/wartable.h"
#include "kivlib/kivcycle.h"
#include "kivlib/kivmotion.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/kivassert.h"
#include "shell/shell.h"

namespace war_script_detail {

// The values follow the order of play, but steps are skipped: an undecided play goes from the
// war-card states straight to kRewards, and a plain battle goes from kDecided to kTurnUp without
// the shooting.
enum WarScriptState {
    kToTable = 0,
    kWarCards = 10,
    kWarLine = 15,
    kLayWarCard = 16,
    kDecided = 20,
    kTurnUp = 30,
    kCollect = 40,
    kBattleLine = 100,
    kAim = 105,
    kFire = 110,
    kExplode = 120,
    kExplosionCels = 130,
    kHelicopter = 140,
    kAfterHelicopter = 150,
    kReplace = 160,
    kReplaced = 170,
    kRewards = 1000,
    kDone = 1001,
};

constexpr int kFiringFrames = 5;
constexpr int kFrameTicks = 10;
constexpr int kCelTicks = 5;
constexpr int kAfterHitTicks = 60;
constexpr int kFadeStep = 10;
constexpr int kReplaceStepTicks = 15;
constexpr int kMinDecidedTicks = 30;
constexpr int kMinTurnUpTicks = 15;
constexpr int kFlyingPriority = 1000;

}  // namespace war_script_detail

// The loser is derived only for a decided play. The states that use it, from kBattleLine to
// kReplace, are reached through kDecided, which needs a winner.
WarPlayACardScript::WarPlayACardScript(WarTable& table, const WarPlay& play) : m_table(table), m_play(play) {
    if (play.winner >= 0) m_nLoser = play.winner == WAR_SOUTH ? WAR_NORTH : WAR_SOUTH;
}

void WarPlayACardScript::PlaySound(int sound, bool cue) {
    Shell* shell = GetShell();
    if (!shell) {
        // A caller that asked for a cue is waiting on it, so without a shell the timer supplies it
        // at once and the script does not hang.
        if (cue) SetTimer(0);
        return;
    }
    shell->PlayGameSound(sound, cue ? this : nullptr, false, 5, false, 1.0f, 0.5f, nullptr);
}

void WarPlayACardScript::MoveCardToTable(int seat, int slot, CardCode card, bool faceDown, int next) {
    WarDisplay& display = m_table.GetDisplay();
    WarPlayerDisplay* player = display.GetPlayer(seat);
    WarCardDisplay* shown = player ? player->GetTableCard(slot) : nullptr;
    PlaySound(WAR_SOUND_CARD, false);
    if (!shown) {
        SetNextStateTicks(next, 0);
        return;
    }
    const WarSeatGeometry& at = WarPlayerDisplay::GetGeometry(seat);
    shown->m_nCard = card;
    shown->m_bFaceDown = faceDown;
    shown->m_nVariant = seat == WAR_NORTH ? 2 : 0;
    shown->SetPosition(at.stock.x + 20, at.stock.y);
    shown->SetPriority(war_script_detail::kFlyingPriority + slot);
    shown->Show();
    const int x = WarPlayerDisplay::GetTableSlotX(slot);
    const int pace = m_table.GetHooks().GetPaceSetting(WAR_PACE_MOVE);
    // Below 1 the card jumps to its place and the next state follows without a wait. Otherwise the
    // step interval is at least 2, so a setting of 1 moves like 2.
    if (pace < 1) {
        shown->SetPosition(x, at.tableY);
        SetNextStateTicks(next, 0);
    } else {
        shown->SetStepInterval(std::max(pace, 2));
        // The next state is set before the motion that will cue it, so the cue finds the right
        // state waiting.
        SetNextStateTicks(next, -1);
        shown->SetMotion(new kivMotionTo(this, x, at.tableY, false));
    }
    display.AdjustCardCount(seat, -1);
}

// Turns up one card per call, south's row before north's, and returns false once no visible card
// is face down. That false is what moves kTurnUp on to kCollect.
bool WarPlayACardScript::TurnUpNextCard() {
    for (int seat = 0; seat < WAR_NUM_PLAYERS; seat++) {
        WarPlayerDisplay* player = m_table.GetDisplay().GetPlayer(seat);
        for (int slot = 0; slot < WAR_PILE_SIZE; slot++) {
            WarCardDisplay* card = player->GetTableCard(slot);
            if (!card->IsVisible() || !card->m_bFaceDown) continue;
            card->m_bFaceDown = false;
            card->Show();
            PlaySound(WAR_SOUND_CARD, false);
            return true;
        }
    }
    return false;
}

bool WarPlayACardScript::CollectNextCard() {
    const WarSeatGeometry& to = WarPlayerDisplay::GetGeometry(m_play.winner);
    for (int seat = 0; seat < WAR_NUM_PLAYERS; seat++) {
        WarPlayerDisplay* player = m_table.GetDisplay().GetPlayer(seat);
        for (int slot = 0; slot < WAR_PILE_SIZE; slot++) {
            WarCardDisplay* card = player->GetTableCard(slot);
            // A card's own position tells whether it was collected: flown cards stop at stock.x +
            // 10 and fail this test the next time. With a stock at x 30, a card at 40 is skipped
            // and one at 200 is taken. Table slots must therefore lie to the right of that point.
            if (!card->IsVisible() || card->GetX() <= to.stock.x + 10) continue;
            card->SetPriority(0);
            const int pace = m_table.GetHooks().GetPaceSetting(WAR_PACE_MOVE);
            if (pace < 1) {
                card->Hide();
                SetNextStateTicks(war_script_detail::kCollect, 0);
            } else {
                card->SetStepInterval(std::max(pace, 2));
                SetNextStateTicks(war_script_detail::kCollect, -1);
                card->SetMotion(new kivMotionTo(this, to.stock.x + 10, to.stock.y, true));
            }
            PlaySound(WAR_SOUND_CARD, false);
            // The winner's shown count rises card by card, matching the drop of one per card in
            // MoveCardToTable.
            m_table.GetDisplay().AdjustCardCount(m_play.winner, 1);
            return true;
        }
    }
    return false;
}

void WarPlayACardScript::End() {
    WarRoom& room = m_table.GetRoom();
    // The room script is cued while this object still exists; nothing may touch a member after the
    // child is removed.
    room.CueRoomScript(0);
    // Last: removing the child deletes this script.
    if (kivScript* script = room.GetScript(); script && script->GetScript() == this)
        script->SetScript(nullptr);
}

void WarPlayACardScript::HandleState() {
    using namespace war_script_detail;
    WarDisplay& display = m_table.GetDisplay();
    WarState& state = m_table.GetState();
    WarRoomHooks& hooks = m_table.GetHooks();
    int visible[WAR_NUM_PLAYERS];
    for (int seat = 0; seat < WAR_NUM_PLAYERS; seat++)
        visible[seat] = display.GetPlayer(seat)->CountVisibleTableCards();
    // One card from each seat makes 2, a plain battle, so more than 2 means war cards are lying
    // there too. These flags change as cards are laid or hidden and hold for the current call
    // only.
    const int onTable = visible[WAR_SOUTH] + visible[WAR_NORTH];
    const bool war = onTable > 2;
    const bool many = onTable > 8;
    const bool decided = m_play.winner >= 0;
    switch (GetState()) {
        case kToTable:
            // The count taken before the card is shown is also the index of the next free slot:
            // with two cards out, the new one goes to slot 2.
            MoveCardToTable(m_play.seat, visible[m_play.seat], m_play.card, false,
                            decided ? kDecided : kWarCards);
            break;
        case kWarCards:
            // A play can also be undecided with no war cards to lay. It then skips the sound and
            // the remark, and kLayWarCard passes straight on to kRewards.
            if (m_play.warCards[WAR_SOUTH][0] != EMPTY_CARD || m_play.warCards[WAR_NORTH][0] != EMPTY_CARD) {
                SetNextStateTicks(kWarLine, -1);
                PlaySound(WAR_SOUND_WAR, true);
            } else {
                SetNextStateTicks(kLayWarCard, 0);
            }
            break;
        case kWarLine: {
            LineRequest line;
            SetNextStateTicks(kLayWarCard, -1);
            if (!m_table.GetAI().ChooseLine(WAR_REMARK_WAR, &line, war, -1, false, false) ||
                !hooks.SayLine(line, this, 0))
                SetNextStateTicks(kLayWarCard, 0);
            break;
        }
        case kLayWarCard:
            for (int seat = 0; seat < WAR_NUM_PLAYERS; seat++)
                for (CardCode& card : m_play.warCards[seat]) {
                    if (card == EMPTY_CARD) continue;
                    const CardCode laid = card;
                    // Emptying the entry in the script's own copy of the play marks it as laid, so
                    // the next pass finds the one after it. Laying one card per pass also lets the
                    // visible count supply the right slot each time.
                    card = EMPTY_CARD;
                    MoveCardToTable(seat, visible[seat], laid, true, kLayWarCard);
                    return;
                }
            SetNextStateTicks(kRewards, 0);
            break;
        case kDecided:
            // A war gets the full battle scene, and so does a close battle when animations are on.
            // The others just pause for at least 30 ticks: a setting of 10 gives 30, one of 50
            // stays 50.
            if (war || (m_play.close && hooks.AreAnimationsOn()))
                SetNextStateTicks(kBattleLine, 0);
            else
                SetNextStateTicks(kTurnUp, std::max(hooks.GetPaceSetting(WAR_PACE_PAUSE), kMinDecidedTicks));
            break;
        case kTurnUp:
            if (TurnUpNextCard())
                SetNextStateTicks(kTurnUp,
                                  std::max(hooks.GetPaceSetting(WAR_PACE_STEP) / 2, kMinTurnUpTicks));
            else
                SetNextStateTicks(kCollect, 0);
            break;
        case kCollect:
            if (!CollectNextCard()) SetNextStateTicks(kRewards, 0);
            break;
        case kBattleLine: {
            LineRequest line;
            SetNextStateTicks(kAim, -1);
            if (!m_table.GetAI().ChooseLine(WAR_REMARK_BATTLE, &line, many, m_play.winner, war,
                                            m_play.close) ||
                !hooks.SayLine(line, this, 0))
                SetNextStateTicks(kAim, 0);
            break;
        }
        case kAim:
            // Both picks are kept in members because later states depend on the same target: it is
            // hit, marked destroyed and perhaps replaced.
            m_nShooter = display.GetPlayer(m_play.winner)->PickLiveUnit();
            m_nTarget = display.GetPlayer(m_nLoser)->PickLiveUnit();
            display.GetPlayer(m_play.winner)->AimUnit(m_nShooter, m_nTarget);
            m_nFrame = 0;
            PlaySound(WAR_SOUND_FIRE, false);
            SetNextStateTicks(kFire, 0);
            break;
        case kFire:
            // Shows frames 0 to 4 for 10 ticks each, so the firing lasts 50 ticks before the
            // explosion.
            if (m_nFrame < kFiringFrames) {
                display.GetPlayer(m_play.winner)->SetUnitFrame(m_nShooter, m_nFrame++);
                SetNextStateTicks(kFire, kFrameTicks);
            } else {
                SetNextStateTicks(kExplode, 0);
            }
            break;
        case kExplode: {
            WarDisplay::ChooseExplosion(&m_nExplosionView, &m_explosionAt, m_nLoser, m_nTarget, war);
            m_nCel = 0;
            if (kivActor* explosion = display.GetExplosion()) {
                explosion->SetView(m_nExplosionView);
                explosion->SetCel(0);
                // The explosion pictures are anchored at their middle.
                explosion->SetPosition(m_explosionAt.x, m_explosionAt.y);
                explosion->Show();
            }
            PlaySound(WAR_SOUND_EXPLOSION, false);
            SetNextStateTicks(kExplosionCels, 0);
            break;
        }
        case kExplosionCels:
            // The unit turns into a wreck under the blast, at cel 6, which is 30 ticks in. A close
            // battle without a war runs the same cels but destroys nothing.
            if (m_nCel == WAR_EXPLOSION_HIT_CEL && war) {
                state.SetUnitDestroyed(m_nLoser, m_nTarget, true);
                display.GetPlayer(m_nLoser)->RefreshUnits();
            }
            if (m_nCel < WAR_EXPLOSION_CELS) {
                if (kivActor* explosion = display.GetExplosion()) explosion->SetCel(m_nCel);
                m_nCel++;
                SetNextStateTicks(kExplosionCels, kCelTicks);
            } else {
                if (kivActor* explosion = display.GetExplosion()) explosion->Hide();
                if (war)
                    SetNextStateTicks(kHelicopter, kAfterHitTicks);
                else
                    SetNextStateTicks(kTurnUp, 0);
            }
            break;
        case kHelicopter:
            // Asked after the hit has been recorded, and stored because both the helicopter and
            // the state after it need the same answer.
            m_bReplace = state.IsReplacementDue(m_nLoser, m_play.winner);
            if (state.GetHelicopterOption()) {
                SetNextStateTicks(kAfterHelicopter, -1);
                display.FlyHelicopter(m_nLoser, state.CountDestroyedUnits(m_nLoser), m_bReplace, this);
            } else {
                SetNextStateTicks(kAfterHelicopter, 0);
            }
            break;
        case kAfterHelicopter:
            if (state.GetHelicopterOption())
                if (kivActor* helicopter = display.GetHelicopter()) {
                    helicopter->SetCycle(nullptr);
                    helicopter->SetMotion(nullptr);
                    helicopter->Hide();
                }
            // Once the game is over the wreck stays, even if a replacement was due. Otherwise the
            // wreck fades out first, and the end of the fade cues kReplace.
            if (!m_bReplace || state.IsGameOver()) {
                SetNextStateTicks(kTurnUp, 0);
            } else if (kivActor* unit = display.GetPlayer(m_nLoser)->GetUnit(m_nTarget)) {
                SetNextStateTicks(kReplace, -1);
                unit->SetCycle(new kivCycleFade(this, kFadeStep, false, -1));
            } else {
                SetNextStateTicks(kReplace, 0);
            }
            break;
        case kReplace: {
            // The state is set back to live before the figure is rebuilt. The fade is then removed
            // and full alpha restored, or the new unit would come in with the wreck's faded look.
            state.SetUnitDestroyed(m_nLoser, m_nTarget, false);
            const WarSeatGeometry& at = WarPlayerDisplay::GetGeometry(m_nLoser);
            PlaySound(WAR_SOUND_ARRIVE, false);
            kivActor* unit = display.GetPlayer(m_nLoser)->GetUnit(m_nTarget);
            if (!unit) {
                SetNextStateTicks(kReplaced, 0);
                break;
            }
            unit->SetCycle(nullptr);
            unit->SetAlpha(255);
            unit->SetView(at.liveView);
            unit->SetCel(display.GetPlayer(m_nLoser)->GetAimCel(m_nTarget));
            // The new unit starts in its own column at the replacement height and drives to its
            // normal place; its arrival cues kReplaced.
            unit->SetPosition(at.units[m_nTarget].x, at.replacementY);
            unit->Show();
            unit->SetStepInterval(kReplaceStepTicks);
            SetNextStateTicks(kReplaced, -1);
            unit->SetMotion(new kivMotionTo(this, at.units[m_nTarget].x, at.units[m_nTarget].y, false));
            break;
        }
        case kReplaced:
            SetNextStateTicks(kTurnUp, 0);
            break;
        case kRewards:
            // Battle rewards need a winner and at least one tie. An undecided play skips the call,
            // which would otherwise zero the counters before the battle is settled.
            if (hooks.AreRewardsEnabled() && state.Live().m_nTies != 0 && decided)
                m_table.GetGame().CheckRewardTriggers(WAR_REWARDS_BATTLE, m_play.winner);
            SetNextStateTicks(kDone, 0);
            break;
        case kDone:
            End();
            break;
        default:
            Assert("false", "warplayacardscript", __LINE__);
            // An unknown state still ends through End, so the room script gets its cue and the
            // game goes on.
            End();
            break;
    }
}
