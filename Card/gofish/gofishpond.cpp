/*
 * Animates the pond's fish, crab, bottles, starfish and bubbles, and turns clicks on fish and
 * bottles into the scripts that carry the game on. A fish's script moves between state 1 (new
 * pass), 2 (glide), 3 (turn) and 4 (swim stroke). Fish, crab and bubbles share a common beat: each
 * remembers the exact tick its next act is due but wakes on the beat at or after it. The game
 * stage ties them together: while a human must fish, fish shy from the pointer and the crab
 * points, until a click on a fish starts the fishing script and moves the stage on.
 */
#include "Card/gofish/gofishpond.h"

#include <algorithm>

#include "Card/gofish/gofishanimations.h"
#include "Card/gofish/gofishdisplay.h"
#include "Card/gofish/gofishgame.h"
#include "Card/gofish/gofishroom.h"
#include "Card/gofish/gofishstate.h"
#include "Card/gofish/gofishtable.h"
#include "kivlib/kivcycle.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/random.h"
#include "kivlib/platform/timeddrawing.h"
#include "kivlib/platform/timer.h"
#include "kivlib/platform/wakesources.h"
#include "shell/character/character.h"
#include "shell/shell.h"

namespace {

// Lanes are 45 pixels apart from y = 160, so lane 2 swims at 250. A fish keeps its lane for good,
// as the script changes only x.
constexpr int kLaneTop = 160;
constexpr int kLaneStep = 45;
constexpr int kStartRight = 25;
constexpr int kStartLeft = 760;
// Past these a fish turns back or decides to leave; a leaving fish swims on to the gone limits
// below before its pass ends.
constexpr int kTurnRightAfter = 560;
constexpr int kTurnLeftBefore = 100;
constexpr int kGoneRight = 810;
constexpr int kGoneLeft = -100;
// The pointer scares a fish this far ahead of its middle, and lets it calm beyond this.
constexpr int kShyAhead = 75;
constexpr int kCalmDistance = 100;

// These lists agree with GetFishSpeedClass: slow kinds take 9 or more ticks a step, medium ones 5
// to 8 and fast ones fewer. A change of speed in the kind table may mean moving a kind here.
constexpr int kSlowKinds[] = {6, 7, 8, 9, 10, 11, 12};
constexpr int kMediumKinds[] = {0, 1, 2, 16};
constexpr int kFastKinds[] = {3, 4, 5, 13, 14, 15};

const GoFishFishKind& Kind(int kind) {
    return GOFISH_FISH_KIND_TABLE[std::clamp(kind, 0, GOFISH_FISH_KINDS - 1)];
}

// The human must fish now: the fish watch the pointer and the crab points.
bool HumanMustFish(const GoFishState& state) {
    return state.GetGoFishGameStage() == GOFISH_GS_GO_FISH && state.IsCurrentPlayerHuman();
}

}  // namespace

// Picks the class with strictly the fewest fish, so the pond stays mixed. Counts of 1, 2, 2 give
// the slow pool; a tie for the fewest, such as 1, 1, 2, gives any kind.
GoFishFishPool PickFishPool(int slow, int medium, int fast) {
    if (slow < medium && slow < fast) return GOFISH_POOL_SLOW;
    if (medium < slow && medium < fast) return GOFISH_POOL_MEDIUM;
    if (fast < slow && fast < medium) return GOFISH_POOL_FAST;
    return GOFISH_POOL_ANY;
}

int PickFishKind(GoFishFishPool pool) {
    switch (pool) {
        case GOFISH_POOL_SLOW:
            DebugLog("Generating Slow Fish...\n");
            return kSlowKinds[RandomInt(std::size(kSlowKinds))];
        case GOFISH_POOL_MEDIUM:
            DebugLog("Generating Medium Fish...\n");
            return kMediumKinds[RandomInt(std::size(kMediumKinds))];
        case GOFISH_POOL_FAST:
            DebugLog("Generating Fast Fish...\n");
            return kFastKinds[RandomInt(std::size(kFastKinds))];
        default:
            DebugLog("Generating Random Fish...\n");
            return RandomInt(GOFISH_FISH_KINDS);
    }
}

int GetFishSpeedClass(int kind) {
    // Speed is ticks per step, so a larger number means a slower fish. The results 0, 1 and 2
    // index the counts in NewPass.
    const int speed = Kind(kind).speed;
    return speed >= 9 ? 0 : speed >= 5 ? 1 : 2;
}

// ---- GoFishFishScript

void GoFishFishScript::StartPass(int kind, int direction) {
    m_nKind = std::clamp(kind, 0, GOFISH_FISH_KINDS - 1);
    m_nDirection = direction >= 0 ? 1 : -1;
    const GoFishFishKind& k = Kind(m_nKind);
    m_pFish->SetView(GOFISH_FISH_VIEW + m_nKind);
    m_pFish->SetPosition(m_nDirection > 0 ? kStartRight : kStartLeft, m_pFish->GetY());
    m_pFish->SetCel(m_nDirection > 0 ? k.right0 : k.left0);
    m_nStep = 0;
    m_bExcited = false;
    m_pFish->SetCatchable(true);
    m_pFish->SetLeaving(false);
    m_pFish->SetSwimming(true);
    m_pFish->SetAlpha(255);
    m_pFish->Show();
    SetNextStateTicks(2, k.speed);
}

void GoFishFishScript::NewPass() {
    GoFishTable& table = m_pFish->GetTable();
    // With no stock left no timer is set, so a fish that has swum out does not come back.
    if (!table.GetState().IsStockAvailable()) return;
    int counts[3] = {};
    for (int f = 0; f < GOFISH_POND_FISH; f++) {
        GoFishFish* fish = table.GetDisplay().GetFish(f);
        GoFishFishScript* script = fish ? fish->GetFishScript() : nullptr;
        // Counts the classes now in the pond, so that the new fish comes from the rarest one.
        if (script && fish->IsSwimming()) counts[GetFishSpeedClass(script->GetKind())]++;
    }
    const int kind = PickFishKind(PickFishPool(counts[0], counts[1], counts[2]));
    StartPass(kind, RandomInt(2) == 0 ? -1 : 1);
}

void GoFishFishScript::Move(int dx) {
    m_pFish->SetPosition(m_pFish->GetX() + dx, m_pFish->GetY());
}

// State 2: the fish glides without a stroke, and at every eighth counted step decides whether to
// go on leaving, turn, or make a stroke.
void GoFishFishScript::Swim(int delay, int xStep) {
    const GoFishFishKind& k = Kind(m_nKind);
    m_nStep++;
    if (m_nKind >= 10 && m_nKind <= 12) m_pFish->SetCel(m_nDirection > 0 ? k.right0 : k.left0);
    const int x = m_pFish->GetX();
    int next = 2;
    // SwimCycle counts in m_nStep too. A calm fish of kind 0 takes three stroke steps, so its
    // fifth glide step brings the count to 8. Kinds 3 to 5 decide at every step.
    const bool eighth = m_nStep >= 8 || (m_nKind >= 3 && m_nKind <= 5);
    if (eighth) {
        m_nStep = 0;
        if (m_pFish->IsLeaving() && (x > kGoneRight || x < kGoneLeft)) {
            m_pFish->SetCatchable(false);
            // Out of sight, the fish waits 60 to 459 ticks before state 1 starts a new pass.
            SetNextStateTicks(1, RandomInt(400) + 60);
            return;
        }
        const bool atEdge =
            (m_nDirection > 0 && x > kTurnRightAfter) || (m_nDirection < 0 && x < kTurnLeftBefore);
        if (m_pFish->IsLeaving()) {
            next = 2;
        } else if (atEdge) {
            // At an edge 7 fish in 50 leave instead of turning. Once the stock is gone they all
            // do, which empties the pond.
            if (RandomInt(50) < 7 || !m_pFish->GetTable().GetState().IsStockAvailable()) {
                m_pFish->SetLeaving(true);
            } else {
                next = 3;
                m_pFish->SetCel(m_nDirection > 0 ? k.toLeft0 : k.toRight0);
            }
        } else {
            next = 4;
            m_pFish->SetCel(m_nDirection > 0 ? k.right0 : k.left0);
        }
    }
    SetNextStateTicks(next, delay);
    // The move comes after the decisions, so the limits above are tested against the place where
    // the step began.
    Move(xStep * m_nDirection);
}

void GoFishFishScript::Turn(int delay, int every) {
    const GoFishFishKind& k = Kind(m_nKind);
    m_nStep++;
    // Swimming right the fish turns to the left, and the other way round.
    const int first = m_nDirection > 0 ? k.toLeft0 : k.toRight0;
    const int last = m_nDirection > 0 ? k.toLeft1 : k.toRight1;
    // A last cel of 0 lies below the first, so such a turn has just the first cel. Kind 0 turning
    // left shows cel 10 alone; turning right it shows 4, 5 and 6.
    const int end = last < first ? first : last;
    int next = 3;
    if (m_nStep % every == 0) {
        const int cel = m_pFish->GetCel();
        if (cel < first || cel > end) {
            m_pFish->SetCel(first);
        } else if (cel < end) {
            m_pFish->SetCel(cel + 1);
        } else {
            // The direction flips only after the last cel, because the turn's range above is
            // chosen by the old direction at each step.
            m_nDirection = -m_nDirection;
            m_pFish->SetCel(m_nDirection > 0 ? k.right0 : k.left0);
            next = 2;
        }
    }
    SetNextStateTicks(next, delay);
}

// State 4: one stroke through the swimming cels while moving. Kind 0 going right starts from cel
// 6, set by Swim, shows 7, 8 and 9, and returns to gliding.
void GoFishFishScript::SwimCycle(int delay, int xStep, int every) {
    const GoFishFishKind& k = Kind(m_nKind);
    m_nStep++;
    const int first = m_nDirection > 0 ? k.right0 : k.left0;
    const int last = m_nDirection > 0 ? k.right1 : k.left1;
    int next = 4;
    if (m_nStep % every == 0) {
        const int cel = std::clamp(m_pFish->GetCel() + 1, first, last);
        m_pFish->SetCel(cel);
        if (cel >= last) next = 2;
    }
    SetNextStateTicks(next, delay);
    const bool doubled = m_nKind >= 6 && m_nKind <= 9;
    Move(xStep * m_nDirection * (doubled ? 2 : 1));
}

void GoFishFishScript::SetNextStateTicks(int32_t state, int32_t ticks) {
    // During HandleState's loop the wait is only noted down, so that the loop can run the next
    // step at once if it is already due. Outside the loop the real timer is set.
    if (!m_bStepping) {
        kivScript::SetNextStateTicks(state, ticks);
        return;
    }
    SetNextState(state);
    m_nStepTicks = ticks;
}

void GoFishFishScript::HandleState() {
    // The step sets its own timer: its drawing asks for no step after it.
    stepwake::TimedDrawingScope timed;
    const int32_t now = GetEngineGameTime();
    // Woken on the beat, the step runs as of the tick it was due; called at any other time, now.
    int32_t at = m_nDueTick <= now && now - m_nDueTick < kGoFishFishBeat ? m_nDueTick : now;
    int state = GetState();
    m_bStepping = true;
    // Runs each step that has fallen due. If a fish with 1-tick steps is due at 100 and woken at
    // 103, still within a beat, it steps for 100, 101, 102 and 103 and is next due at 104. The
    // count of steps is capped at the beat's length.
    for (int steps = 1;; steps++) {
        m_nStepTicks = -1;
        Step(state);
        // The step set no wait, as when NewPass finds no stock; nothing further is scheduled.
        if (m_nStepTicks < 0) break;
        at += m_nStepTicks;
        state = GetNextState();
        if (at > now || state == 0 || steps >= kGoFishFishBeat) break;
        SetState(state);
    }
    m_bStepping = false;
    if (m_nStepTicks < 0) return;
    // The exact tick is kept, not the beat it is rounded up to; otherwise every wait would grow
    // and the fish would slow down.
    m_nDueTick = at;
    kivScript::SetNextStateTicks(GetNextState(), std::max(1, GoFishBeatFrom(at) - now));
}

void GoFishFishScript::Step(int state) {
    if (state == 0) return;
    if (!m_pFish->IsSwimming()) {
        // A fish that is not swimming keeps its state and looks again every 30 ticks.
        SetNextStateTicks(state, 30);
        return;
    }
    const GoFishFishKind& k = Kind(m_nKind);
    const GoFishState& rules = m_pFish->GetTable().GetState();
    const bool catchable = m_pFish->IsCatchable();
    if (catchable && HumanMustFish(rules)) {
        kivPlane* plane = KIVshell ? KIVshell->GetMainPlane() : nullptr;
        // Without a plane the pointer counts as far away, so no fish is scared.
        const int mx = plane ? plane->GetMouseX() : -1000;
        const int my = plane ? plane->GetMouseY() : -1000;
        const int x = m_pFish->GetX(), y = m_pFish->GetY();
        const int hw = m_pFish->GetWidth() / 2, hh = m_pFish->GetHeight() / 2;
        m_bExcited = true;
        const bool turning = state == 3;
        // A fish swimming toward the pointer turns round. A turn already under way is left alone,
        // or it would start over at each step.
        if (m_nDirection > 0 && !turning && mx >= x + hw && mx <= x + hw + kShyAhead &&
            my >= y + hh - kCalmDistance && my <= y + hh + kCalmDistance) {
            // One before the turn's first cel: Turn sees a cel outside its range and begins with
            // the first. For kind 0 that is 9, then 10.
            m_pFish->SetCel(k.toLeft0 - 1);
            state = 3;
        } else if (m_nDirection < 0 && !turning && mx >= x - kShyAhead && mx <= x + hw &&
                   my >= y + hh - kCalmDistance && my <= y + kCalmDistance) {
            m_pFish->SetCel(k.toRight0 - 1);
            state = 3;
        } else if (mx < x - kCalmDistance || mx > x + kCalmDistance || my > y + kCalmDistance ||
                   my < y - kCalmDistance) {
            m_bExcited = false;
        }
    }
    int delay, xStep, every;
    // Excited fish hurry, and so do all that can be caught once the stock is gone. Kind 0 goes
    // from 2 pixels every 8 ticks to 5 every 4; kinds 13 to 15 take 6, 7 and 8 pixels.
    if (catchable && (m_bExcited || !rules.IsStockAvailable())) {
        delay = k.speed / 2;
        xStep = m_nKind >= 13 && m_nKind <= 15 ? m_nKind - 7 : 5;
        every = 1;
    } else if (catchable) {
        delay = k.speed;
        xStep = 2;
        // The quickest kinds change cel only every fourth or second step, since their steps come
        // too fast for a new cel each time.
        every = k.speed <= 2 ? 4 : k.speed <= 6 ? 2 : 1;
    } else {
        delay = 10;
        xStep = 2;
        every = 1;
    }
    // Half of a speed of 1 is 0, which would leave the time standing still in HandleState's loop.
    delay = std::max(1, delay);
    switch (state) {
        case 1:
            NewPass();
            break;
        case 2:
            Swim(delay, xStep);
            break;
        case 3:
            Turn(delay, every);
            break;
        case 4:
            SwimCycle(delay, xStep, every);
            break;
        default:
            break;
    }
}

// ---- GoFishFish

void GoFishFish::Create(int lane) {
    // The view is only a start; StartPass sets the real kind. The script idles in state 0, where
    // Step does nothing, until a pass is started.
    InitView(GOFISH_FISH_VIEW + GOFISH_FISH_KINDS - 1, 0, kLaneTop + kLaneStep * lane, 3, -1);
    Hide();
    SetScript(new GoFishFishScript(this));
    GetScript()->SetNextStateTicks(0, -1);
}

GoFishFishScript* GoFishFish::GetFishScript() const {
    // The cast relies on Create having set a GoFishFishScript; no other type of script may be
    // given to a fish.
    return static_cast<GoFishFishScript*>(GetScript());
}

bool GoFishFish::FilterEvent(kivEvent& event) {
    if (IsHidden() || event.m_nType != EVENT_MOUSE_DOWN || event.m_bClaimed) return false;
    return m_table.GetState().IsStockAvailable() && IsHit(event);
}

void GoFishFish::Clicked(kivEvent& event) {
    event.m_bClaimed = true;
    // The click is used up even when it cannot catch anything, outside the human's fishing turn or
    // on a fish already gone.
    if (!HumanMustFish(m_table.GetState()) || !m_bCatchable) return;
    GoFishGame& game = m_table.GetGame();
    GoFishRoom& room = m_table.GetRoom();
    if (game.IsBusy()) {
        // The "Go Fish" animation is cut short.
        for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++) {
            GoFishBottle* bottle = m_table.GetDisplay().GetPlayer(seat)->GetBottle();
            bottle->SetBlinking(false);
            // Blinking must be off first, as a blinking bottle sets its own cel at each step and
            // would override the resting one.
            bottle->Rest();
        }
        game.SetBusy(false);
        room.GetHooks().StopSound(GOFISH_SOUND_BOTTLE_UNCORKED);
        room.GetHooks().StopSound(GOFISH_SOUND_BOTTLE_BUBBLING);
    }
    game.SetBusy(true);
    room.StartScript(new GoFishFishForCardsScript(m_table, this));
    // The new stage makes HumanMustFish false, so a second click on a fish does not start another
    // fishing script.
    m_table.GetState().SetGoFishGameStage(GOFISH_GS_FISHING, true);
}

// ---- GoFishCrab

void GoFishCrab::Create(int x, int y, int priority) {
    InitView(GOFISH_CRAB_VIEW, x, y, priority, -1);
    Show();
}

void GoFishCrab::Reset() {
    if (GetView() == GOFISH_CRAB_POINTING_VIEW) {
        SetView(GOFISH_CRAB_VIEW);
        // Undoes the rise of the pointing picture. A crab walking at y = 400 points at 358 and
        // must come back to 400, or it would climb a little each time.
        SetPosition(GetX(), GetY() + GOFISH_CRAB_RISE);
    }
    m_nCelStep = 1;
    m_nLoopBackCel = 0;
    m_nPauseEnd = 0;
    SetCel(0);
    Show();
}

void GoFishCrab::Doit() {
    kivActor::Doit();
    const int stage = m_state.GetGoFishGameStage();
    // The range test relies on the order of the stages in their enum; outside it the crab neither
    // acts nor asks for steps.
    if (stage < GOFISH_GS_CHECKING_BOOKS || stage > GOFISH_GS_REFILLED) return;
    // The crab acts on the fish's beat and asks for the step of its next act: its drawing asks
    // for no step after it.
    stepwake::TimedDrawingScope timed;
    const int32_t now = GetEngineGameTime();
    const bool pointing = GetView() == GOFISH_CRAB_POINTING_VIEW;
    if (HumanMustFish(m_state) && m_state.IsStockAvailable()) {
        // Waits for cel 0, so the walking loop is finished before the picture changes.
        if (!pointing && GetCel() == 0) {
            SetView(GOFISH_CRAB_POINTING_VIEW);
            SetPosition(GetX(), GetY() - GOFISH_CRAB_RISE);
            m_nDueTick = now + kPointingTicks;
            m_nCelStep = 1;
            m_nLoopBackCel = GOFISH_CRAB_POINT_LOOP_CEL;
        }
    } else if (pointing) {
        // The turn to fish is over, so a pause in the waving ends at once. The crab plays on to
        // the loop-back cel, 12, then steps backward to cel 0, where the walking picture returns.
        m_nPauseEnd = 0;
        if (GetCel() == 0 && m_nCelStep < 0) {
            SetView(GOFISH_CRAB_VIEW);
            SetPosition(GetX(), GetY() + GOFISH_CRAB_RISE);
            m_nCelStep = 1;
            SetCel(0);
            m_nLoopBackCel = 0;
        } else if (GetCel() == m_nLoopBackCel) {
            m_nCelStep = -1;
        }
    }
    // The next act comes on the beat at or after it is due. A beat further ahead than any pause
    // is from a clock that went back.
    const int32_t due = std::max(m_nPauseEnd, m_nDueTick);
    const int32_t beat = GoFishBeatFrom(due);
    if (now < beat && beat - now <= kLongestPauseTicks + kGoFishFishBeat) {
        stepwake::RequestStepAt(beat);
        return;
    }
    // The acts due since then, each the crab's interval after the one before, as the fish take
    // their steps: its pace does not depend on the beat.
    int32_t at = now - due < kGoFishFishBeat ? due : now;
    // The loop below runs only while no pause is set, so the one that has ended is cleared; an act
    // that starts a new pause stops the loop.
    m_nPauseEnd = 0;
    for (int acts = 0; at <= now && m_nPauseEnd == 0 && acts < kGoFishFishBeat; acts++) {
        const bool walking = GetView() == GOFISH_CRAB_VIEW;
        Act(walking, at);
        at += walking ? kWalkingTicks : kPointingTicks;
    }
    m_nDueTick = at;
    stepwake::RequestStepAt(GoFishBeatFrom(std::max(m_nPauseEnd, m_nDueTick)));
}

void GoFishCrab::Act(bool walking, int32_t tick) {
    if (walking) {
        // Walking moves 2 pixels an act and turns back beyond 500 or 275, and also by chance in 2
        // acts of 100.
        if ((m_nDirection > 0 && GetX() > 500) || (m_nDirection < 0 && GetX() < 275) || RandomInt(100) < 2)
            m_nDirection = -m_nDirection;
        SetPosition(GetX() + 2 * m_nDirection, GetY());
    }
    int cel = GetCel() + m_nCelStep;
    // Past the last cel the loop restarts: walking goes 0 to 5 and back to 0, pointing goes up to
    // 15 and back to 12. Stepping backward stops at 0, where Doit changes the picture.
    if (cel > GetLastCel()) cel = m_nLoopBackCel;
    if (cel < 0) cel = 0;
    SetCel(cel);
    Show();
    // The chance of a pause comes at the loop-back cel, so the crab rests in the same pose each
    // time. The pause is counted from the act's own tick, not from the time it was drawn.
    if (cel == m_nLoopBackCel && RandomInt(100) < 35)
        m_nPauseEnd = tick + kShortestPauseTicks + RandomInt(kLongestPauseTicks - kShortestPauseTicks);
}

// ---- GoFishBottle

void GoFishBottle::Create(int seat, bool clickable, int priority) {
    m_nSeat = seat;
    m_bClickable = clickable;
    InitView(GOFISH_BOTTLE_VIEW + seat, 0, 0, priority, -1);
    // The glass is see-through: a click on any part of the bottle counts.
    SetPixelHitTest(true);
    SetHitAlphaThreshold(64);
    Rest();
}

void GoFishBottle::Rest() {
    // The cycle goes first, or it would go on changing the cel. With ten cels the last is 9, the
    // blink, and the bottle rests on 8.
    SetCycle(nullptr);
    SetCel(std::max(0, GetLastCel() - 1));
    Show();
}

void GoFishBottle::SetBlinking(bool blinking) {
    // Stopping leaves the present cel, which may be the blink, so callers turning it off follow
    // with Rest.
    m_bBlinking = blinking;
    m_nBlinkCount = 0;
}

void GoFishBottle::Doit() {
    if (!m_bBlinking) {
        kivProp::Doit();
        return;
    }
    // The blink counts steps.
    stepwake::RequestPolling();
    m_nBlinkCount++;
    const int last = GetLastCel();
    // Counts 1 to 14 show the resting cel and 15 to 29 the blink; from 30 the pattern repeats.
    // kivProp's own step is skipped while blinking.
    SetCel(m_nBlinkCount % 30 > 14 ? last : std::max(0, last - 1));
}

bool GoFishBottle::FilterEvent(kivEvent& event) {
    if (IsHidden() || !m_bClickable || m_table.GetGame().IsBusy() || event.m_nType != EVENT_MOUSE_DOWN ||
        event.m_bClaimed)
        return false;
    return IsHit(event);
}

void GoFishBottle::Clicked(kivEvent& event) {
    event.m_bClaimed = true;
    // The click counts only while the game waits for "Go Fish"; at other stages it is just used
    // up.
    if (m_table.GetState().GetGoFishGameStage() != GOFISH_GS_WAITING_FOR_GO_FISH) return;
    auto* script = new GoFishAskForCardsScript(m_table);
    m_table.GetRoom().StartScript(script);
    // Set after the script is started, so that it is taken up at state 5 rather than at its
    // beginning.
    script->SetNextStateTicks(5, 0);
    m_table.GetDisplay().HideBalloons();
    SetBlinking(false);
    Rest();
}

// ---- GoFishStarfish

void GoFishStarfish::Create(int x, int y, int priority) {
    InitView(GOFISH_STARFISH_VIEW, x, y, priority, -1);
    Hide();
    RestartScript();
}

void GoFishStarfish::RestartScript() {
    SetScript(new GoFishStarfishScript);
}

bool GoFishStarfish::FilterEvent(kivEvent& event) {
    // A running cycle blocks further clicks, so the animation cannot be restarted halfway.
    if (IsHidden() || GetCycle() || event.m_nType != EVENT_MOUSE_DOWN || event.m_bClaimed) return false;
    return (event.m_nModifiers & MOD_LEFT_BUTTON) && IsHit(event);
}

void GoFishStarfish::OnLeftDown(kivEvent& event) {
    event.m_bClaimed = true;
    Shell* shell = GetShell();
    // The script is handed to the cycle to be told of its end, and then puts the starfish back to
    // rest.
    if (shell && shell->AreAnimationsOn()) SetCycle(new kivCycleForwardToEnd(GetScript()));
}

void GoFishStarfishScript::HandleState() {
    if (auto* prop = dynamic_cast<kivProp*>(GetClient())) {
        // Clearing the cycle is what makes the starfish clickable again, since FilterEvent refuses
        // while one is set.
        prop->SetCycle(nullptr);
        prop->SetCel(0);
    }
    SetNextStateTicks(0, -1);
}

// ---- GoFishBubbleScript

void GoFishBubbleScript::HandleState() {
    // One bubble's life: state 0 places and shows it, state 1 moves it on a cel every 15 ticks,
    // and the last state hides it. With six cels, cel 5 appears after 75 ticks and the bubble is
    // hidden after 105.
    auto* bubble = dynamic_cast<kivActor*>(GetClient());
    if (!bubble) return;
    // Each state sets the timer of the next: its drawing asks for no step after it.
    stepwake::TimedDrawingScope timed;
    const int32_t now = GetEngineGameTime();
    // Woken on the beat, the state runs as of the tick it was due; called at any other time, now.
    const int32_t at = m_nDueTick <= now && now - m_nDueTick < kGoFishFishBeat ? m_nDueTick : now;
    int next = 0, ticks = 0;
    switch (GetState()) {
        case 0: {
            const GoFishPoint point = m_player.GetBubblePoint();
            bubble->SetView(GOFISH_BUBBLE_VIEW + RandomInt(2));
            bubble->SetPosition(point.x, point.y);
            bubble->SetPriority(5000);
            bubble->SetCel(0);
            bubble->Show();
            next = 1, ticks = 15;
            break;
        }
        case 1:
            next = 2, ticks = 15;
            if (bubble->GetCel() < bubble->GetLastCel()) {
                bubble->SetCel(bubble->GetCel() + 1);
                next = 1;
            }
            break;
        default:
            bubble->Hide();
            // A rest of 300 to 600 ticks in whole steps of 60, so the seats' bubbles do not rise
            // together.
            next = 0, ticks = RandomInt(6) * 60 + 300;
            break;
    }
    // The next state comes on the fish's beat, at the beat's tick at or after it is due.
    m_nDueTick = at + ticks;
    SetNextStateTicks(next, GoFishBeatFrom(m_nDueTick) - now);
}
