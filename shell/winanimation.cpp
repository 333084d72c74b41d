/*
 * Plays a win animation as a script of numbered states over one main sprite and a table of extra
 * actors. Start picks a variant, sets up the main sprite with any name text or extra sprite, and
 * attaches a script. Each time that script is cued, HandleState runs the variant's scene function
 * for the current state, which changes sprites, plays sounds and names the state to follow. The
 * scenes share the actor table, a counter, a target position and the main sprite's alpha, all of
 * which Start resets. When a variant reaches its last state, the animation is stopped and its
 * script is deleted with it.
 */
#include "shell/winanimation.h"

#include <cstring>
#include <initializer_list>

#include "kivlib/kivcycle.h"
#include "kivlib/kivmotion.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivroom.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"
#include "kivlib/platform/resman.h"
#include "shell/look/picturenumbers.h"
#include "shell/look/soundnumbers.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/shell.h"

namespace {

// clang-format off
constexpr WinAnimationVariant kVariants[kWinAnimationVariants] = {
    {pictures::kWinYouWin,       sounds::kCelebration,         200, 163,  15},
    {pictures::kWinWreath,       sounds::kCelebrationWithName, 224, 100,   8},
    {pictures::kWinNameTrophy,   sounds::kCelebrationWithName, 261,  87,   8},
    {pictures::kWinChampion,     sounds::kCelebrationDrumRoll,  80,  60,   4},
    {pictures::kWinConfettiRain, sounds::kCelebrationShimmer,    0,   0,   8},
    {pictures::kWinRocket,       sounds::kRocketLaunch,         80,  60,   8},
    {pictures::kWinStageFrame,   0,                             80,  60,  15},
    {pictures::kWinMedalFigure,  sounds::kPiecesFlyTogether,    80,  60,   8},
    {pictures::kWinWalker,       sounds::kJauntyWalk,           80,  60,   8},
    {pictures::kWinLetters,      0,                             80,  60,   8},
    {pictures::kWinPodiumStage,  0,                             80,  60,   8},
    {pictures::kWinSunrise,      0,                             80,  60,   8},
    {pictures::kWinStageBack,    0,                             80,  60,   8},
    {pictures::kWinBalloonFirst, sounds::kConfetti,             80,  60,   8},
};
// clang-format on

constexpr int32_t kMainPriority = 2000;
constexpr int32_t kNameFont = 70;

// The scene's sprites by role, as slots of the actor table.
enum WinSlot {
    // Names share numbers because one variant at a time fills the table. This slot holds the
    // additional sprite of variants 3 and 4.
    kExtraProp = 0,
    // Variant 5.
    kRocket = 0,
    kBurst = 1,
    // Variant 6: pictures A0..A3, wipes B0..B3, backdrop C and cover D.
    kPanel = 0,
    // Panel i and its wipe sit four slots apart: 0 with 4, up to 3 with 7.
    kWipe = 4,
    kBackdrop = 8,
    kCover = 9,
    // Variant 7: the main figure M and the pieces P0..P2; variants 8 and 10 show the pieces too.
    kFigure = 0,
    // Variants 8 and 10 have no main figure and place the pieces from kPiece - 1, that is in slots
    // 0 to 2, which leaves slot 3 free for the walker or the stage.
    kPiece = 1,
    // Variant 8: the walker.
    kWalker = 3,
    // Variant 9: layers L0..L4.
    kLayer = 0,
    // Variant 10: S0, S1 and the figures Q and R (pieces in 0..2).
    kStage = 3,
    kStep = 4,
    kLeader = 5,
    kFollower = 6,
    // Variant 11: X and Y.
    kGlow = 0,
    kPop = 1,
    // Variant 12: F0..F8.
    kFrame = 0,
    // Variant 13: risers B0..B11, sparks C0..C11, fallers D0..D2.
    kRiser = 0,
    kSpark = 12,
    // Twelve risers take 0 to 11, twelve sparks 12 to 23 and three fallers 24 to 26, so the actor
    // table must hold at least 27 slots.
    kFaller = 24,
};

// Null when there is no current room or when it is not a Room.
Room* ShownRoom() {
    return dynamic_cast<Room*>(KIVroom);
}

void Play(int sound) {
    if (KIVshell) KIVshell->PlayOggSound(sound, nullptr, false, 5, true, 1.0f, 0.5f, nullptr);
}

// The scene's pictures and sounds, loaded ahead of their first use.
void Preload(std::initializer_list<int> sounds, std::initializer_list<int> pictures) {
    ResourceManager* resources = pApp ? pApp->m_poResourceManager : nullptr;
    // Preloading is optional: without a resource manager the scene goes on.
    if (!resources) return;
    for (int n : sounds) resources->PreloadResource(kResOGG, n, 0);
    for (int n : pictures) resources->PreloadResource(kResTEX, n, 0);
}

// Both picture numbers are included, and everything between them is loaded, so the pictures of a
// scene must be numbered in one run.
void PreloadRange(std::initializer_list<int> sounds, int firstPicture, int lastPicture) {
    Preload(sounds, {});
    ResourceManager* resources = pApp ? pApp->m_poResourceManager : nullptr;
    if (!resources) return;
    for (int n = firstPicture; n <= lastPicture; ++n) resources->PreloadResource(kResTEX, n, 0);
}

// One state of a scene: the cycles and motions it starts cue this script when asked to.
class Scene {
public:
    // Holds references alone and owns nothing; HandleState builds one for each state it runs.
    Scene(WinAnimation& animation, kivScript& script) : a(animation), s(script) {}

    // Null for a slot that is empty or out of range, which is why the helpers below test it before
    // use.
    kivActor* At(int slot) { return a.GetActor(slot); }
    void Show(int slot) {
        if (kivActor* actor = At(slot)) actor->Show();
    }
    void Hide(int slot) {
        if (kivActor* actor = At(slot)) actor->Hide();
    }
    void Cel(int slot, int cel) {
        if (kivActor* actor = At(slot)) actor->SetCel(cel);
    }
    // Takes over the cycle, which callers pass straight from new. With no actor to receive it, it
    // is deleted here so that it does not leak.
    void Cycle(int slot, kivCycle* cycle, bool hideWhenDone = false) {
        kivActor* actor = At(slot);
        if (!actor) {
            delete cycle;
            return;
        }
        actor->SetCycle(cycle);
        if (hideWhenDone) cycle->SetHideWhenDone(true);
    }
    void NoCycle(int slot) {
        if (kivActor* actor = At(slot)) actor->SetCycle(nullptr);
    }
    // With cue set the script is told when the actor arrives, and the state pairs the move with
    // NextWhenCued. Without it the move runs on its own, and the state needs another way forward,
    // such as Next.
    void Move(int slot, int x, int y, bool cue) {
        if (kivActor* actor = At(slot)) actor->SetMotion(new kivMotionTo(cue ? &s : nullptr, x, y, false));
    }
    // A negative value leaves that setting alone: Pace(slot, 4, -1) changes the interval and keeps
    // the step size.
    void Pace(int slot, int interval, int size) {
        kivActor* actor = At(slot);
        if (!actor) return;
        if (interval >= 0) actor->SetStepInterval(interval);
        if (size >= 0) actor->SetStepSize(size);
    }
    void SetX(int slot, int x) {
        if (kivActor* actor = At(slot)) actor->SetX(x);
    }
    void Alpha(int slot, int alpha) {
        if (kivActor* actor = At(slot)) actor->SetAlpha(alpha);
    }
    kivScript* Cue() { return &s; }
    // Goes on by time, whether or not the cycles and moves in progress have finished.
    void Next(int state, int ticks) { s.SetNextStateTicks(state, ticks); }
    // Just names the state to follow. Something else has to cue the script, be it a cycle, a move
    // or SetTimer, or the scene stands still.
    void NextWhenCued(int state) { s.SetNextState(state); }

    WinAnimation& a;
    kivScript& s;
};

// Variants 0 to 4.
void StandardScene(Scene& sc, int state) {
    WinAnimation& a = sc.a;
    const int v = a.GetVariant();
    switch (state) {
        case 0:
            // A forward cycle repeats and is given no script to cue, so the timer ends this state
            // after 200 ticks. The other variants run to the last cel and let that cue state 1.
            if (v == 2) {
                // The name shows on the picture for a fixed time.
                a.Show();
                a.SetCycle(new kivCycleForward());
                sc.s.SetTimer(200);
            } else {
                // Start has already shown the picture of variant 1.
                if (v != 1) a.Show();
                a.SetCycle(new kivCycleForwardToEnd(sc.Cue()));
            }
            Play(a.GetSound());
            sc.NextWhenCued(1);
            break;
        case 1:
            // In variant 1 the name stays hidden until the picture has played to its end.
            if (v == 1 && a.GetNameText()) a.GetNameText()->Show();
            // Variants 3 and 4 jump to state 3, where the scene stops, and so skip the fade.
            // Variant 1 holds the name for 200 ticks before fading; variants 0 and 2 start fading
            // almost at once.
            if (v == 4)
                sc.Next(3, 0);
            else if (v == 3)
                sc.Next(3, 60);
            else if (v == 1)
                sc.Next(2, 200);
            else
                sc.Next(2, 2);
            break;
        case 2:
            // The fade counts down from the 255 set by Start: 205, 155, 105, 55, 5. The test is
            // for equality, so the start value and the step of 50 must be changed together or 5 is
            // never met.
            if (a.GetAlpha() == 5) {
                sc.NextWhenCued(3);
            } else {
                a.SetAlpha(a.GetAlpha() - 50);
                if (a.GetNameText()) a.GetNameText()->SetAlpha(a.GetAlpha());
                sc.NextWhenCued(2);
            }
            // Cues whichever state was named above, so each step of the fade lasts 2 ticks.
            sc.s.SetTimer(2);
            break;
        default:
            break;
    }
}

// A rocket rises, a burst flashes where it arrives, and the rocket drops out again. States 3 and 4
// alternate to make the flashing; state 6 ends the scene.
void RocketScene(Scene& sc, int state) {
    WinAnimation& a = sc.a;
    // Stands before the switch, so the request is made in every state, not just the first.
    Preload({sounds::kRocketRising, sounds::kTwinkling, sounds::kFireworkBurst},
            {pictures::kWinRocket, pictures::kWinRocketBurst});
    switch (state) {
        case 0:
            a.m_nCount = 0;
            a.MakeActor(kRocket, pictures::kWinRocket, 80, 449, 59000);
            Play(sounds::kRocketRising);
            sc.Show(kRocket);
            sc.Pace(kRocket, 2, 10);
            sc.Next(1, 30);
            break;
        case 1:
            sc.Move(kRocket, 80, 120, false);
            // The rise is not cued: the burst follows 90 ticks later, wherever the rocket is by
            // then.
            sc.Next(2, 90);
            break;
        case 2:
            a.MakeActor(kBurst, pictures::kWinRocketBurst, 80, 120, 60000);
            Play(sounds::kTwinkling);
            sc.Show(kBurst);
            sc.Cycle(kBurst, new kivCycleForwardWithCue(sc.Cue()));
            sc.NextWhenCued(3);
            break;
        case 3:
            // The cycle must go before a cel is set by hand, or it would keep changing the cel.
            sc.NoCycle(kBurst);
            Play(sounds::kFireworkBurst);
            sc.Cel(kBurst, 44);
            sc.Next(4, 30);
            break;
        case 4:
            // The counter rises after the test. Visits with 0, 1 and 2 go back to state 3 and the
            // visit with 3 leaves, so cel 44 is set four times and cel 25 three times.
            if (a.m_nCount == 3) {
                sc.Next(5, 0);
            } else {
                sc.Cel(kBurst, 25);
                sc.Next(3, 30);
            }
            a.m_nCount++;
            break;
        case 5:
            sc.Hide(kBurst);
            // Cued, so that the scene does not end before the rocket has reached its place at the
            // bottom.
            sc.Move(kRocket, 80, 460, true);
            sc.NextWhenCued(6);
            break;
        default:
            break;
    }
}

// Shows four panels in turn, each brought in by its wipe. States 1 and 2 handle the first; after
// that each odd state runs a wipe and the even state after it swaps the panels. State 9 ends the
// scene.
void PanelsScene(Scene& sc, int state) {
    WinAnimation& a = sc.a;
    Preload({sounds::kPanelDrumRoll, sounds::kPanelCymbalSwell, sounds::kPanelRoll, sounds::kPanelHit,
             sounds::kPanelFinale},
            {pictures::kWinPanelFirst, pictures::kWinPanelFirst + 1, pictures::kWinPanelFirst + 2,
             pictures::kWinPanelFirst + 3, pictures::kWinWipeFirst, pictures::kWinWipeFirst + 1,
             pictures::kWinWipeFirst + 2, pictures::kWinWipeFirst + 3, pictures::kWinStageFrame,
             pictures::kWinClosedCurtain});
    switch (state) {
        case 0:
            for (int i = 0; i < 4; ++i) {
                // Everything is created up front, but just the backdrop and the cover are shown;
                // panels and wipes wait for their states. Each wipe has a priority one above its
                // panel.
                a.MakeActor(kPanel + i, pictures::kWinPanelFirst + i, 80, 60, 60000);
                a.MakeActor(kWipe + i, pictures::kWinWipeFirst + i, 80, 60, 60001);
            }
            a.MakeActor(kBackdrop, pictures::kWinStageFrame, 80, 60, 59001);
            sc.Show(kBackdrop);
            a.MakeActor(kCover, pictures::kWinClosedCurtain, 80, 60, 59000);
            sc.Show(kCover);
            sc.Next(1, 30);
            break;
        case 1:
            Play(sounds::kPanelDrumRoll);
            Play(sounds::kPanelCymbalSwell);
            sc.Show(kWipe);
            sc.Cycle(kWipe, new kivCycleForwardWithCue(sc.Cue()));
            sc.NextWhenCued(2);
            break;
        case 2:
            // Cuts the drum roll alone; the cymbal swell begun with it is left to play.
            if (KIVshell) KIVshell->StopSound(sounds::kPanelDrumRoll, true);
            sc.Hide(kCover);
            sc.Hide(kWipe);
            sc.NoCycle(kWipe);
            sc.Show(kPanel);
            sc.Next(3, 120);
            break;
        case 3:
        case 5:
        case 7: {
            // States 3, 5 and 7 give wipes 1, 2 and 3.
            const int i = (state - 1) / 2;
            Play(state == 7 ? sounds::kPanelFinale : sounds::kPanelRoll);
            sc.Show(kWipe + i);
            sc.Cycle(kWipe + i, new kivCycleForwardWithCue(sc.Cue()));
            sc.NextWhenCued(state + 1);
            break;
        }
        case 4:
        case 6:
        case 8: {
            // States 4, 6 and 8 give panels 1, 2 and 3, matching the wipe of the state before.
            const int i = (state - 2) / 2;
            // State 7 played the finale instead of the roll, so state 8 has no roll to stop.
            if (state != 8 && KIVshell) KIVshell->StopSound(sounds::kPanelRoll, true);
            if (state == 4) Play(sounds::kPanelHit);
            // The old panel stays up while the wipe runs and is replaced in the same step that
            // removes the wipe, so there is no gap between the two.
            sc.Hide(kPanel + i - 1);
            sc.Hide(kWipe + i);
            sc.NoCycle(kWipe + i);
            sc.Show(kPanel + i);
            // The last panel stays for 210 ticks; the others go on to the next wipe after 1.
            sc.Next(state + 1, state == 8 ? 210 : 1);
            break;
        }
        default:
            break;
    }
}

// A figure and three pieces move together at 0,0, the figure flickers in two rounds, and they part
// again. The state numbers are not in running order: 0, 1, 2, then 30 and 40 in turn, 50, then 3
// and 4 in turn, then 5 to 8.
void PiecesScene(Scene& sc, int state) {
    WinAnimation& a = sc.a;
    PreloadRange({sounds::kPiecesFlyTogether, sounds::kPiecesJoin}, pictures::kWinMedalFigure,
                 pictures::kWinMedalPieceFirst + 2);
    switch (state) {
        case 0:
            a.m_nCount = 0;
            a.MakeActor(kFigure, pictures::kWinMedalFigure, 0, 209, 60000);
            sc.Show(kFigure);
            sc.Pace(kFigure, 3, 10);
            a.MakeActor(kPiece, pictures::kWinMedalPieceFirst, 0, -103, 60000);
            a.MakeActor(kPiece + 1, pictures::kWinMedalPieceFirst + 1, -103, 0, 59000);
            a.MakeActor(kPiece + 2, pictures::kWinMedalPieceFirst + 2, 103, 0, 59000);
            for (int i = 0; i < 3; ++i) {
                // At equal intervals the pieces cover 103 in about 18 steps of 6 and the figure
                // 209 in about 21 steps of 10, so they meet at nearly the same time.
                sc.Pace(kPiece + i, 3, 6);
                sc.Show(kPiece + i);
            }
            Play(a.GetSound());
            sc.Next(1, 30);
            break;
        case 1:
            // Relies on the figure and the pieces lying in neighbouring slots, 0 to 3.
            for (int slot = kFigure; slot <= kPiece + 2; ++slot) sc.Move(slot, 0, 0, false);
            sc.Next(2, 90);
            break;
        case 2:
            Play(sounds::kPiecesJoin);
            sc.Cycle(kFigure, new kivCycleForwardTo(3, sc.Cue()));
            sc.NextWhenCued(30);
            break;
        case 30:
            sc.NoCycle(kFigure);
            sc.Cel(kFigure, 4);
            sc.Next(40, 10);
            break;
        case 40:
            // Counts 0 to 3 go back to state 30, and count 4 leaves. The increment below still
            // runs then, so the second round starts from 5.
            if (a.m_nCount == 4) {
                sc.Next(50, 0);
            } else {
                sc.Cel(kFigure, 5);
                sc.Next(30, 10);
            }
            a.m_nCount++;
            break;
        case 50:
            sc.Cycle(kFigure, new kivCycleForwardTo(6, sc.Cue()));
            sc.NextWhenCued(3);
            break;
        case 3:
            sc.NoCycle(kFigure);
            sc.Cel(kFigure, 7);
            sc.Next(4, 10);
            break;
        case 4:
            // The counter was not reset: it comes in at 5, so counts 5 to 12 give eight more
            // flickers before 13 leaves. Changing the limit in state 40 changes this number too.
            if (a.m_nCount == 13) {
                sc.Next(5, 0);
            } else {
                sc.Cel(kFigure, 8);
                sc.Next(3, 10);
            }
            a.m_nCount++;
            break;
        case 5:
            sc.Cycle(kFigure, new kivCycleReverseTo(0, sc.Cue()));
            sc.Next(6, 30);
            break;
        case 6:
            // These moves are not cued; the 6 ticks here and the 60 of state 7 are the time the
            // parts have to leave before state 8 ends the scene.
            sc.Move(kFigure, 0, 209, false);
            sc.Move(kPiece, 0, -103, false);
            sc.Move(kPiece + 1, -103, 0, false);
            sc.Move(kPiece + 2, 103, 0, false);
            sc.Next(7, 6);
            break;
        case 7:
            sc.Next(8, 60);
            break;
        default:
            break;
    }
}

// A walker crosses the picture in front of the three pieces, which stand where variant 7 brings
// them together. States 5 and 6 repeat as his steps; states 10 to 12 play a run of cels at three
// places further and further left.
void WalkerScene(Scene& sc, int state) {
    WinAnimation& a = sc.a;
    Preload({sounds::kJauntyWalk}, {pictures::kWinWalker, pictures::kWinMedalPieceFirst,
                                    pictures::kWinMedalPieceFirst + 1, pictures::kWinMedalPieceFirst + 2});
    switch (state) {
        case 0:
            for (int i = 0; i < 3; ++i) {
                a.MakeActor(kPiece - 1 + i, pictures::kWinMedalPieceFirst + i, 0, 0, 60000);
                sc.Pace(kPiece - 1 + i, 3, 6);
                sc.Show(kPiece - 1 + i);
            }
            a.MakeActor(kWalker, pictures::kWinWalker, 129, 60, 60000);
            sc.Pace(kWalker, 5, 7);
            sc.Show(kWalker);
            sc.Move(kWalker, 90, 60, false);
            sc.Next(1, 60);
            break;
        case 1:
            sc.Cel(kWalker, 1);
            // The new pace is set before the move of state 2, which is made at this speed.
            sc.Pace(kWalker, 2, 8);
            sc.Next(2, 30);
            break;
        case 2:
            sc.Move(kWalker, 111, 60, false);
            Play(a.GetSound());
            sc.Next(3, 30);
            break;
        case 3:
            sc.Cel(kWalker, 22);
            sc.SetX(kWalker, 166);
            sc.Pace(kWalker, 4, -1);
            sc.Cycle(kWalker, new kivCycleForwardTo(28, sc.Cue()));
            sc.NextWhenCued(4);
            break;
        case 4:
            // Hidden while his position jumps to -18, so the jump is not seen.
            sc.Hide(kWalker);
            sc.Pace(kWalker, 6, -1);
            sc.SetX(kWalker, -18);
            sc.Show(kWalker);
            sc.Cel(kWalker, 5);
            sc.Move(kWalker, -54, 60, false);
            sc.Next(5, 6);
            break;
        case 5:
            sc.Cel(kWalker, 2);
            // Measured from where he stands now, not from the last target, since the moves are not
            // cued and may be unfinished when this state comes.
            if (kivActor* walker = sc.At(kWalker)) a.m_nTargetX = walker->GetX() - 8;
            sc.Next(6, 4);
            break;
        case 6:
            sc.Cel(kWalker, 3);
            // Each round aims 8 further left. From -150 the next target is -158, which is past the
            // limit, so the walk ends without making that move.
            if (a.m_nTargetX < -156) {
                sc.Next(7, 6);
            } else {
                sc.Move(kWalker, a.m_nTargetX, 60, false);
                sc.Next(5, 6);
            }
            break;
        case 7:
            // The loop can end at differing places, so he is set to a fixed one that the next
            // poses can rely on.
            sc.SetX(kWalker, -156);
            sc.Cel(kWalker, 4);
            sc.Next(8, 6);
            break;
        case 8:
            sc.Cel(kWalker, 6);
            sc.Next(9, 6);
            break;
        case 9:
            sc.Cel(kWalker, 7);
            sc.Next(10, 15);
            break;
        case 10:
            sc.Cycle(kWalker, new kivCycleForwardTo(28, sc.Cue()));
            sc.NextWhenCued(11);
            break;
        case 11:
        case 12:
            // Each repeat lies 137 further left: -156, then -293, then -430.
            sc.SetX(kWalker, state == 11 ? -293 : -430);
            sc.Cel(kWalker, 22);
            sc.Cycle(kWalker, new kivCycleForwardTo(28, sc.Cue()));
            sc.NextWhenCued(state + 1);
            break;
        case 13:
            sc.Hide(kWalker);
            sc.Next(14, 15);
            break;
        default:
            break;
    }
}

// The first layer plays in stretches, to cel 13, 18, 48 and then the end. The cue at the end of a
// stretch brings in the next layer, so the layers stay in step with it. Afterwards all five fade
// together.
void LayersScene(Scene& sc, int state) {
    WinAnimation& a = sc.a;
    PreloadRange({sounds::kLayersFirst, sounds::kLayersSecond, sounds::kLayersThird, sounds::kLayersAll},
                 pictures::kWinLetters, pictures::kWinFireworks);
    switch (state) {
        case 0:
            a.MakeActor(kLayer, pictures::kWinLetters, 0, 0, 60000);
            a.MakeActor(kLayer + 1, pictures::kWinRays, 0, 0, 55000);
            a.MakeActor(kLayer + 2, pictures::kWinConfettiLeft, 110, 60, 50000);
            a.MakeActor(kLayer + 3, pictures::kWinConfettiRight, 110, 60, 50000);
            a.MakeActor(kLayer + 4, pictures::kWinFireworks, 80, 60, 50000);
            Play(sounds::kLayersFirst);
            sc.Show(kLayer);
            sc.Show(kLayer + 1);
            sc.Cycle(kLayer, new kivCycleForwardTo(13, sc.Cue()));
            // Given no cue, because the first layer alone decides when state 1 comes; a second cue
            // would push the script on early.
            sc.Cycle(kLayer + 1, new kivCycleForwardToEnd());
            sc.NextWhenCued(1);
            break;
        case 1:
        case 2:
            Play(state == 1 ? sounds::kLayersSecond : sounds::kLayersThird);
            sc.Cycle(kLayer, new kivCycleForwardTo(state == 1 ? 18 : 48, sc.Cue()));
            // State 1 brings in slot 2 and state 2 brings in slot 3; slot 1 has been showing since
            // state 0.
            sc.Show(kLayer + 1 + state);
            sc.Cycle(kLayer + 1 + state, new kivCycleForwardToEnd());
            sc.NextWhenCued(state + 1);
            break;
        case 3:
            Play(sounds::kLayersAll);
            sc.Cycle(kLayer, new kivCycleForwardToEnd());
            sc.Show(kLayer + 4);
            // From here the cue comes from the last layer, and the first one runs out on its own.
            sc.Cycle(kLayer + 4, new kivCycleForwardToEnd(sc.Cue()));
            sc.NextWhenCued(4);
            break;
        case 4:
            sc.Next(5, 30);
            break;
        case 5:
            // Ten steps of 25 lead from 255 to exactly 5, where the equality test ends the fade.
            if (a.GetAlpha() == 5) {
                sc.NextWhenCued(6);
            } else {
                a.SetAlpha(a.GetAlpha() - 25);
                // The main sprite's alpha serves as the counter of the fade, and the layers copy
                // it.
                for (int i = 0; i < 5; ++i) sc.Alpha(kLayer + i, a.GetAlpha());
                sc.NextWhenCued(5);
            }
            sc.s.SetTimer(7);
            break;
        default:
            break;
    }
}

// One figure walks in, brings out a second, strikes three times and walks off. States 1 to 3
// repeat as the walk, and states 14 to 19 are the three strikes. State 28 ends the scene.
void FiguresScene(Scene& sc, int state) {
    WinAnimation& a = sc.a;
    Preload({sounds::kTwoFiguresStart, sounds::kTwoFiguresBonk, sounds::kTwoFiguresBonkHigher,
             sounds::kTwoFiguresBonkHighest, sounds::kTwoFiguresTaDa},
            {pictures::kWinMedalPieceFirst, pictures::kWinMedalPieceFirst + 1,
             pictures::kWinMedalPieceFirst + 2, pictures::kWinPodiumStage, pictures::kWinPodium,
             pictures::kWinPodiumWalker, pictures::kWinPodiumTrophy});
    // Shortens the many cel changes below; it captures the scene by reference and is used within
    // this call.
    auto cel = [&sc](int slot, int c) { sc.Cel(slot, c); };
    switch (state) {
        case 0:
            for (int i = 0; i < 3; ++i) {
                a.MakeActor(kPiece - 1 + i, pictures::kWinMedalPieceFirst + i, 0, 0, 60000);
                sc.Pace(kPiece - 1 + i, 3, 6);
                sc.Show(kPiece - 1 + i);
            }
            a.MakeActor(kStage, pictures::kWinPodiumStage, 70, 60, 50000);
            a.MakeActor(kStep, pictures::kWinPodium, 50, 58, 55000);
            a.MakeActor(kLeader, pictures::kWinPodiumWalker, 250, 60, 59000);
            a.MakeActor(kFollower, pictures::kWinPodiumTrophy, 40, 60, 60000);
            sc.Show(kStage);
            sc.Show(kStep);
            sc.Show(kLeader);
            sc.Pace(kLeader, 6, 10);
            sc.Pace(kFollower, 6, 8);
            Play(sounds::kTwoFiguresStart);
            sc.Next(1, 60);
            break;
        case 1:
            if (kivActor* q = sc.At(kLeader)) {
                // Each pass sets the leader 36 further left. From 250 the targets are 214, 178,
                // 142, 106, 70 and 34; the last is not above 55, so state 3 goes on to state 4.
                a.m_nTargetX = q->GetX() - 36;
                q->InitView(pictures::kWinPodiumWalker, a.m_nTargetX, 60, 59000, 0);
            }
            cel(kLeader, 1);
            sc.Next(2, 4);
            break;
        case 2:
            sc.Cycle(kLeader, new kivCycleForwardTo(5, sc.Cue()));
            sc.NextWhenCued(3);
            break;
        case 3:
            if (a.m_nTargetX > 55) {
                sc.Move(kLeader, a.m_nTargetX, 60, false);
                sc.Next(1, 13);
            } else {
                sc.Next(4, 10);
            }
            break;
        case 4:
            sc.Cycle(kLeader, new kivCycleForwardTo(7, sc.Cue()));
            sc.NextWhenCued(5);
            break;
        case 5:
            sc.Next(6, 18);
            break;
        case 6:
        case 7:
            cel(kLeader, state == 6 ? 8 : 7);
            sc.Next(state + 1, 10);
            break;
        case 8:
            cel(kLeader, 8);
            sc.Show(kFollower);
            // Runs beside the leader without a cue; state 9 follows after 10 ticks either way.
            sc.Cycle(kFollower, new kivCycleForwardTo(9, nullptr));
            sc.Next(9, 10);
            break;
        case 9:
            sc.Cycle(kLeader, new kivCycleForwardTo(13, sc.Cue()));
            sc.NextWhenCued(10);
            break;
        case 10:
            sc.Next(11, 10);
            break;
        case 11:
            cel(kLeader, 14);
            cel(kFollower, 12);
            sc.Next(12, 30);
            break;
        case 12:
            sc.Pace(kFollower, 2, -1);
            // Cued, so that the strikes begin once the follower is in place.
            sc.Move(kFollower, 55, 51, true);
            cel(kLeader, 15);
            sc.NextWhenCued(13);
            break;
        case 13:
            sc.Next(14, 10);
            break;
        case 14:
        case 16:
        case 18:
            // States 14, 16 and 18 are the strikes, each with its own sound, and the odd states
            // between them return the leader to cel 15. Each pose lasts 10 ticks.
            Play(state == 14   ? sounds::kTwoFiguresBonk
                 : state == 16 ? sounds::kTwoFiguresBonkHigher
                               : sounds::kTwoFiguresBonkHighest);
            cel(kLeader, 16);
            sc.Next(state + 1, 10);
            break;
        case 15:
        case 17:
        case 19:
            cel(kLeader, 15);
            sc.Next(state + 1, 10);
            break;
        case 20:
            sc.Move(kFollower, 40, 60, true);
            cel(kLeader, 14);
            sc.NextWhenCued(21);
            break;
        case 21:
            sc.Next(22, 15);
            break;
        case 22:
            sc.Cycle(kFollower, new kivCycleForwardToEnd());
            sc.Pace(kLeader, -1, 4);
            cel(kLeader, 15);
            sc.Next(23, 6);
            break;
        case 23:
            // Uses the same place and priority the follower was created with.
            if (kivActor* r = sc.At(kFollower)) r->InitView(pictures::kWinPodiumTrophy, 40, 60, 60000, 0);
            sc.Next(24, 6);
            break;
        case 24:
            Play(sounds::kTwoFiguresTaDa);
            cel(kLeader, 17);
            sc.Pace(kLeader, -1, 10);
            sc.Next(25, 6);
            break;
        case 25:
            sc.Cycle(kLeader, new kivCycleForwardToEnd(sc.Cue()));
            sc.NextWhenCued(26);
            break;
        case 26:
            sc.Pace(kLeader, 2, -1);
            // The walk off is cued, and state 27 then waits another 90 ticks before the scene
            // ends.
            sc.Move(kLeader, -220, 60, true);
            sc.NextWhenCued(27);
            break;
        case 27:
            sc.Next(28, 90);
            break;
        default:
            break;
    }
}

// A glow fades in and plays through, a second sprite opens and closes twice over it, and the glow
// fades out. The main sprite's alpha counts both fades, so the second depends on the value the
// first leaves behind.
void GlowScene(Scene& sc, int state) {
    WinAnimation& a = sc.a;
    Preload({sounds::kFadeIn, sounds::kHarpSweep, sounds::kMagicShimmer, sounds::kSceneEnds},
            {pictures::kWinSunrise, pictures::kWinFireworksSmall});
    switch (state) {
        case 0:
            a.MakeActor(kGlow, pictures::kWinSunrise, 80, 60, 55000);
            a.MakeActor(kPop, pictures::kWinFireworksSmall, 80, 60, 60000);
            // The glow starts invisible, although the main sprite's alpha is still 255 from Start.
            sc.Alpha(kGlow, 0);
            sc.Show(kGlow);
            if (sc.At(kGlow)) sc.At(kGlow)->SetCycleSpeed(6);
            if (sc.At(kPop)) sc.At(kPop)->SetCycleSpeed(8);
            Play(sounds::kFadeIn);
            sc.Next(1, 6);
            break;
        case 1:
            // Byte arithmetic: from 255 the sum wraps to 49, then climbs to 249.
            if (a.GetAlpha() == 249) {
                // State 100 stands between states 1 and 2.
                sc.NextWhenCued(100);
            } else {
                a.SetAlpha(static_cast<uint8_t>(a.GetAlpha() + 50));
                sc.Alpha(kGlow, a.GetAlpha());
                sc.NextWhenCued(1);
            }
            sc.s.SetTimer(7);
            break;
        case 100:
            Play(sounds::kHarpSweep);
            // The fade stopped at 249, so the glow is made fully opaque before it plays.
            sc.Alpha(kGlow, 255);
            sc.Cycle(kGlow, new kivCycleForwardToEnd(sc.Cue()));
            sc.NextWhenCued(2);
            break;
        case 2:
            sc.Next(3, 60);
            break;
        case 3:
        case 6:
            // States 3 to 5 and 6 to 8 are the same round played twice; the sound belongs to the
            // first.
            if (state == 3) Play(sounds::kMagicShimmer);
            sc.Show(kPop);
            sc.Cycle(kPop, new kivCycleForwardToEnd(sc.Cue()));
            sc.NextWhenCued(state + 1);
            break;
        case 4:
        case 7:
            sc.Cel(kPop, 0);
            sc.Next(state + 1, 6);
            break;
        case 5:
        case 8:
            sc.Cel(kPop, 8);
            sc.Cycle(kPop, new kivCycleReverseToZero(sc.Cue()));
            sc.NextWhenCued(state + 1);
            break;
        case 9:
            sc.Hide(kPop);
            Play(sounds::kSceneEnds);
            sc.Next(10, 30);
            break;
        case 10:
            // Continues from the 249 left by state 1: nine steps of 25 give exactly 24. A
            // different end value there would make this test miss.
            if (a.GetAlpha() == 24) {
                // An alpha of 24 would still show faintly, so the glow is cleared completely.
                sc.Alpha(kGlow, 0);
                sc.NextWhenCued(11);
            } else {
                a.SetAlpha(a.GetAlpha() - 25);
                sc.Alpha(kGlow, a.GetAlpha());
                sc.NextWhenCued(10);
            }
            sc.s.SetTimer(7);
            break;
        case 11:
            sc.Next(12, 60);
            break;
        default:
            break;
    }
}

// Nine sprites build a stage, two of them playing in step while others are swapped on and off.
// States 6 to 14 blink the lights, state 15 leaves them off for 120 ticks, and state 16 ends the
// scene.
void StageScene(Scene& sc, int state) {
    WinAnimation& a = sc.a;
    PreloadRange({sounds::kLayeredScene, sounds::kBlinking, sounds::kPop}, pictures::kWinStageBack,
                 pictures::kWinSpotlight);
    // clang-format off
    static const int32_t kViews[9] = {pictures::kWinStageBack, pictures::kWinStageFloor, pictures::kWinSparkles, pictures::kWinCurtainLeft, pictures::kWinCurtainRight, pictures::kWinBulbs, pictures::kWinBulbsLit, pictures::kWinRisingCup, pictures::kWinSpotlight};
    // Matched to kViews by index, so both tables must keep the same order and length.
    static const int32_t kPriorities[9] = {50000, 51000, 52000, 53000, 53000, 54000, 55000, 56000, 60000};
    // clang-format on
    switch (state) {
        case 0:
            for (int i = 0; i < 9; ++i) a.MakeActor(kFrame + i, kViews[i], 80, 60, kPriorities[i]);
            // Frames 2, 4 and 6 are created but left hidden until states 3 and 4 show them.
            for (int i : {0, 1, 3, 5, 7, 8}) sc.Show(kFrame + i);
            Play(sounds::kLayeredScene);
            sc.Next(1, 6);
            break;
        case 1:
            // Both sprites run to cel 11, but just one of them may cue, or the script would be
            // pushed on twice. In state 2 the other one carries the cue.
            sc.Cycle(kFrame + 8, new kivCycleForwardTo(11, nullptr));
            sc.Cycle(kFrame + 7, new kivCycleForwardTo(11, sc.Cue()));
            sc.NextWhenCued(2);
            break;
        case 2:
            sc.Cycle(kFrame + 8, new kivCycleForwardTo(15, sc.Cue()));
            sc.Cycle(kFrame + 7, new kivCycleForwardTo(15, nullptr));
            Play(sounds::kBlinking);
            sc.NextWhenCued(3);
            break;
        case 3:
            // Goes on when this sprite has really reached cel 15; otherwise the state names itself
            // again and waits for a further cue.
            if (sc.At(kFrame + 8) && sc.At(kFrame + 8)->GetCel() == 15) {
                sc.Hide(kFrame + 3);
                sc.Show(kFrame + 4);
                sc.Cycle(kFrame + 7, new kivCycleForwardTo(18, sc.Cue()));
                sc.Cycle(kFrame + 8, new kivCycleForwardToEnd());
                sc.NextWhenCued(4);
            } else {
                sc.NextWhenCued(3);
            }
            break;
        case 4:
            Play(sounds::kPop);
            sc.Hide(kFrame + 5);
            sc.Show(kFrame + 6);
            sc.Show(kFrame + 2);
            sc.Next(5, 6);
            break;
        case 5:
            sc.Cycle(kFrame + 7, new kivCycleForwardToEnd());
            sc.Hide(kFrame + 6);
            sc.Show(kFrame + 5);
            sc.Hide(kFrame + 2);
            sc.Next(6, 15);
            break;
        case 15:
            sc.Hide(kFrame + 6);
            sc.Show(kFrame + 5);
            sc.Hide(kFrame + 2);
            sc.Next(16, 120);
            break;
        default:
            // Even states switch the lights on and odd ones off, so they come on five times, at 6,
            // 8, 10, 12 and 14. State 14 leaves them on, and state 15 puts them out.
            if (state >= 6 && state <= 14) {
                // The lights blink every 15 ticks.
                const bool on = state % 2 == 0;
                if (on) {
                    sc.Show(kFrame + 6);
                    sc.Hide(kFrame + 5);
                    sc.Show(kFrame + 2);
                } else {
                    sc.Hide(kFrame + 6);
                    sc.Show(kFrame + 5);
                    sc.Hide(kFrame + 2);
                }
                sc.Next(state + 1, 15);
            }
            break;
    }
}

// Twelve risers, twelve sparks and three fallers get random places and speeds in state 0 and are
// set going in state 1. When the last riser is done, state 2 fades the risers out, and state 3
// ends the scene.
void BalloonsScene(Scene& sc, int state) {
    WinAnimation& a = sc.a;
    PreloadRange({sounds::kConfetti}, pictures::kWinBalloonFirst, pictures::kWinStreamer);
    kivPlane* plane = a.GetPlane();
    // Without a plane an area of 800 by 600 is assumed.
    const int width = plane ? plane->GetWidth() : 800;
    const int height = plane ? plane->GetHeight() : 600;
    switch (state) {
        case 0:
            for (int i = 0; i < 12; ++i) {
                // Starts close to the middle on either side, from 381 to 419.
                const int x = RandomInt(2) == 1 ? 400 + RandomInt(20) : 400 - RandomInt(20);
                // Starts at the bottom edge or below it, with more spread for later ones: the
                // first exactly at the edge, the twelfth up to 4 * 11 * 9 = 396 lower. They
                // therefore do not rise in one row.
                const int y = height + 4 * i * RandomInt(10);
                kivActor* b =
                    a.MakeActor(kRiser + i, pictures::kWinBalloonFirst + i, x, y, 1990 + RandomInt(20));
                // Used without a null test: MakeActor gives null for an index outside the table,
                // so the table must cover all the slots used here.
                b->Show();
                b->SetCycleSpeed(RandomInt(15));
                // Gives 2, 4 or 6, never 0.
                b->SetStepInterval(2 * RandomInt(3) + 2);
                b->SetStepSize(30);
                b->SetCel(RandomInt(7));
                b->SetCycle(new kivCycleOscillate());
            }
            for (int j = 0; j < 12; ++j) {
                const int x = RandomRange(-200, 200);
                kivActor* c =
                    a.MakeActor(kSpark + j, pictures::kWinSparkFirst + j, x, 0, 1990 + RandomInt(20));
                c->Show();
                c->SetCycleSpeed(10 + RandomInt(6));
                c->SetStepInterval(RandomInt(3));
                c->SetStepSize(RandomInt(3));
            }
            for (int k = 0; k < 3; ++k) {
                // Starts at -200, -350 and -500, so the three come into view one after another.
                kivActor* d = a.MakeActor(kFaller + k, pictures::kWinStreamer, 80, -200 - 150 * k,
                                          1990 + RandomInt(20));
                d->SetStepSize(30);
                d->SetCel(RandomInt(3));
                d->SetCycle(new kivCycleOscillate());
                d->Show();
            }
            sc.Next(1, 2);
            break;
        case 1:
            Play(a.GetSound());
            for (int k = 0; k < 3; ++k) {
                sc.Pace(kFaller + k, 8 + RandomInt(3), -1);
                sc.Move(kFaller + k, 10, 600, false);
            }
            for (int i = 0; i < 12; ++i) {
                sc.Move(kRiser + i, RandomInt(width), -100, false);
                sc.Pace(kRiser + i, 4 + RandomInt(4), -1);
            }
            // The last riser is given the longest interval, 12 against 4 to 7 for the others, and
            // its move is issued again with a cue. One cue is enough to start the fade, and the
            // slowest riser is the one to give it.
            sc.Pace(kRiser + 11, 12, -1);
            sc.Move(kRiser + 11, RandomInt(width), -100, true);
            a.SetCycle(new kivCycleForward());
            // Each spark plays once and then hides itself, without cueing the script.
            for (int j = 0; j < 12; ++j) sc.Cycle(kSpark + j, new kivCycleForwardToEnd(), true);
            sc.NextWhenCued(2);
            break;
        case 2:
            // Same countdown as in StandardScene, from 255 to exactly 5, here with 5 ticks a step
            // and copied to the risers alone.
            if (a.GetAlpha() == 5) {
                sc.NextWhenCued(3);
            } else {
                a.SetAlpha(a.GetAlpha() - 50);
                for (int i = 0; i < 12; ++i) sc.Alpha(kRiser + i, a.GetAlpha());
                sc.NextWhenCued(2);
            }
            sc.s.SetTimer(5);
            break;
        default:
            break;
    }
}

// The state after which each scene stops, silencing its sounds first where it must.
bool IsLastState(int variant, int state, bool& silence) {
    // HandleState asks this before it runs a scene, so the state named here never reaches the
    // scene function. A scene that gains or loses states needs its number changed here. Variants 0
    // to 4 and 13 share the default, state 3.
    silence = false;
    switch (variant) {
        case 5:
            silence = true;
            return state == 6;
        case 6:
            silence = true;
            return state == 9;
        case 7:
            return state == 8;
        case 8:
            return state == 14;
        case 9:
            silence = true;
            return state == 6;
        case 10:
            return state == 28;
        case 11:
            return state == 12;
        case 12:
            return state == 16;
        default:
            return state == 3;
    }
}

}  // namespace

// An unknown variant gives the first row, without the assertion that Start makes.
const WinAnimationVariant& GetWinAnimationVariant(int variant) {
    return kVariants[variant >= 0 && variant < kWinAnimationVariants ? variant : 0];
}

WinAnimation::WinAnimation() = default;

// The caller is dropped without being cued, unlike in Stop.
WinAnimation::~WinAnimation() {
    DeleteSceneParts();
    m_poCaller = nullptr;
    if (KIVshell) KIVshell->StopAllSounds(false);
}

kivActor* WinAnimation::GetActor(int index) const {
    return index >= 0 && index < kWinAnimationActors ? m_apActors[index] : nullptr;
}

// Puts a new actor into the slot and deletes the one there before, so a pointer kept from an
// earlier call is no longer valid. The table owns the result, and DeleteSceneParts frees it.
kivActor* WinAnimation::MakeActor(int index, int32_t view, int32_t x, int32_t y, int32_t priority) {
    if (index < 0 || index >= kWinAnimationActors) {
        KIV_ASSERT(false);
        return nullptr;
    }
    delete m_apActors[index];
    auto* actor = new kivActor;
    actor->SetPlane(m_poPlane);
    actor->SetView(view);
    actor->InitView(view, x, y, priority, 0);
    m_apActors[index] = actor;
    return actor;
}

// MakeActor deletes whatever a slot holds, so no slot may keep an old pointer after this.
void WinAnimation::DeleteSceneParts() {
    delete m_poNameText;
    m_poNameText = nullptr;
    DeleteEach(m_apActors);
}

// Takes -1 for a random variant; another number out of range asserts and plays variant 0. The
// caller is kept until Stop cues it, and the seat chooses whose name is shown.
void WinAnimation::Start(kivScript* caller, int seat, int variant) {
    m_bRunning = true;
    if (variant == -1) variant = RandomInt(kWinAnimationVariants);
    if (variant < 0 || variant >= kWinAnimationVariants) {
        KIV_ASSERT(false);
        variant = 0;
    }
    m_nVariant = variant;
    // A scene left over from an earlier start goes first.
    DeleteSceneParts();
    m_nCount = 0;
    m_nTargetX = 0;
    kivProp::Init();
    const WinAnimationVariant& row = kVariants[variant];
    m_nView = row.view;
    m_nSound = row.sound;
    m_poCaller = caller;
    // Stays empty when there is no shell, the seat is out of range or the seat has no player.
    m_sWinnerName.clear();
    Shell* shell = GetShell();
    if (shell && seat >= 0 && seat < shell->GetPlayerSlotCount())
        if (Player* player = shell->GetPlayer(seat)) {
            const char* name = player->GetGameSettings()->m_szName;
            // The length is bounded by the array, so a name that fills it without a terminator is
            // not read past its end.
            m_sWinnerName.assign(name, strnlen(name, sizeof(player->GetGameSettings()->m_szName)));
        }

    InitView(m_nView, row.x, row.y, kMainPriority, -1);
    SetCel(0);
    // The fades count down from this value and test for an exact end, so it must be 255 at each
    // start.
    SetAlpha(255);

    if (variant == 3 || variant == 4) {
        kivActor* extra =
            MakeActor(kExtraProp, variant == 3 ? pictures::kWinChampionBackdrop : pictures::kWinVictoryDrop,
                      variant == 3 ? 80 : 0, variant == 3 ? 60 : 0, kMainPriority - 1);
        extra->Show();
        if (variant == 4) {
            // Variant 4 raises its additional sprite above the main one and plays it once; in
            // variant 3 it stays one priority below and keeps still.
            extra->SetPriority(kMainPriority + 1);
            extra->SetCycle(new kivCycleForwardToEnd());
        }
    }
    if (variant == 1 || variant == 2) {
        m_poNameText = new kivText;
        m_poNameText->SetPlane(m_poPlane);
        m_poNameText->Init();
        m_poNameText->SetFont(kNameFont, -1, kDefaultFontColor);
        m_poNameText->SetWidth(130);
        m_poNameText->SetHeight(15);
        m_poNameText->SetTextClipped(m_sWinnerName.c_str());
        m_poNameText->SetPriority(kMainPriority + 1);
        m_poNameText->SetAlignment(ALIGN_HCENTER | ALIGN_VCENTER);
        // Variant 2 shows the name at once. Variant 1 shows the picture now and leaves the name to
        // state 1 of its scene.
        if (variant == 2) {
            m_poNameText->SetPosition(338, 412);
            m_poNameText->Show();
        } else {
            m_poNameText->SetPosition(340, 280);
            m_poNameText->Hide();
            Show();
        }
    }
    SetCycleSpeed(row.cycleSpeed);
    // Attached last, because the scene functions read the variant, sound, alpha and name text set
    // above.
    SetScript(new WinAnimationScript);
}

// Ends the animation early or at its last state. The caller is cued through its timer and then
// forgotten, so a second Stop does not cue it again.
void WinAnimation::Stop() {
    Hide();
    SetCycle(nullptr);
    // The script may be the one calling: nothing of it is used after this.
    SetScript(nullptr);
    Shell* shell = GetShell();
    // Music comes back if it is switched on and a number was saved; -1 stands for none.
    if (shell && shell->IsMusicOn() && m_nMusicToResume != -1) shell->ResumeMusic(m_nMusicToResume);
    DeleteSceneParts();
    if (m_poCaller) {
        m_poCaller->SetTimer(0);
        m_poCaller = nullptr;
    }
    m_bRunning = false;
}

// Runs once for each state. The check for the last state comes before the scene, because stopping
// removes the script this method belongs to.
void WinAnimationScript::HandleState() {
    auto* animation = dynamic_cast<WinAnimation*>(GetClient());
    if (!animation) return;
    const int state = m_nState;
    const int variant = animation->GetVariant();
    bool silence = false;
    if (IsLastState(variant, state, silence)) {
        if (silence && KIVshell) KIVshell->StopAllSounds(false);
        // Stopping deletes this script: nothing may follow.
        Room* room = ShownRoom();
        // When the room holds this animation the stop goes through the room; any other animation
        // stops itself.
        if (room && room->GetWinAnimation() == animation)
            room->StopWinAnimation(false);
        else
            animation->Stop();
        return;
    }
    Scene scene(*animation, *this);
    switch (variant) {
        case 5:
            RocketScene(scene, state);
            break;
        case 6:
            PanelsScene(scene, state);
            break;
        case 7:
            PiecesScene(scene, state);
            break;
        case 8:
            WalkerScene(scene, state);
            break;
        case 9:
            LayersScene(scene, state);
            break;
        case 10:
            FiguresScene(scene, state);
            break;
        case 11:
            GlowScene(scene, state);
            break;
        case 12:
            StageScene(scene, state);
            break;
        case 13:
            BalloonsScene(scene, state);
            break;
        default:
            StandardScene(scene, state);
            break;
    }
}
