/*
 * Runs a seat's figure as a state machine: a handled state changes the portrait and expression
 * parts or the made face, then names the next state and its delay. At rest it goes from idle to a
 * blink or, for computer players, now and then an idle animation, and back. Speech runs from the
 * wait through lead-in, sound start, lip sync and lead-out to the end state, which leads into a
 * blink. Blinks, animations and speech share m_cues and m_nPairIndex, so the list must be filled
 * and the index reset before a frames state starts. A separate cycle class moves the portrait
 * during talking views, with its own list and index.
 */
#include "shell/character/characterscript.h"

#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/VSoundManager.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"
#include "kivlib/platform/timeddrawing.h"
#include "kivlib/platform/timer.h"
#include "shell/character/character.h"
#include "shell/characterfigures.h"
#include "shell/face.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/shell.h"

namespace {

constexpr const char* kScriptSource = "..\\shell\\character.cpp";

VSoundManager* Sounds() {
    return pApp ? pApp->m_poSoundManager : nullptr;
}

// SpeechElapsedMs uses Sounds() without a null test once this has returned true, so the null test
// here must stay.
bool HasSoundDevice() {
    VSoundManager* sounds = Sounds();
    return sounds && sounds->IsActive() && !sounds->IsSoundUnavailable();
}

// An id without a table entry gives 0, which ChooseBlinkVariant turns into variant 0.
int BlinkCount(int characterId) {
    for (const CharacterFigure& figure : kCharacterFigures)
        if (figure.id == characterId) return figure.blinks;
    return 0;
}

// Blink variant 0 three times in four, else any of the character's blinks.
int ChooseBlinkVariant(int characterId) {
    if (RandomInt(4) != 0) return 0;
    int count = BlinkCount(characterId);
    // This draw can give 0 as well: with 4 blinks, variant 0 comes up 3/4 + 1/16 of the time, or
    // 13 in 16.
    return count > 0 ? RandomInt(count) : 0;
}

}  // namespace

void ShowFigureAtRest(Character& figure) {
    const int type = figure.GetPlayerType();
    CharacterPart* portrait = figure.GetPortraitPart();
    CharacterPart* expression = figure.GetExpressionPart();
    FaceCreatorFace* face = figure.GetFace();
    // Shown and not hidden since: a show leaves the portrait, or a made face, showing.
    const bool shown =
        portrait && expression &&
        (type == PLAYER_HUMAN_CUSTOM_FACE ? face && !face->AreAllFeaturesHidden() : portrait->IsVisible());
    // An empty seat takes the full show even when its portrait is visible.
    if (!shown || type == PLAYER_EMPTY) {
        figure.Show(true, 0);
        return;
    }
    // Show is not called on this path, so speech has to be stopped here, before the resting
    // pictures go back.
    figure.StopSpeaking(true);
    if (type == PLAYER_HUMAN_CUSTOM_FACE) {
        // A made face draws itself, so the portrait and expression parts are left alone.
        face->Refresh();
        return;
    }
    int picture = 0;
    if (type == PLAYER_HUMAN) {
        Shell* shell = GetShell();
        // The stock face's picture depends on the side the figure sits on; without a shell it
        // falls back to 0.
        picture = shell ? shell->GetPremadeFaceNumber(figure.GetPlayer()->GetGameSettings()->m_nStockFace,
                                                      figure.IsOnLeftSide())
                        : 0;
    } else {
        picture = figure.GetSidePicture();
        // A talking view may have left a cycle on the portrait, which would go on setting cels
        // over the resting one.
        portrait->SetCycle(nullptr);
        expression->SetCycle(nullptr);
    }
    // Each of these draws again only what it changes.
    portrait->SetView(picture);
    // The view is set first because the last cel is that of the current view. At rest the portrait
    // shows its last cel and the expression cel 0.
    portrait->SetCel(portrait->GetLastCel());
    expression->SetView(picture);
    expression->SetCel(0);
    portrait->Show();
    expression->Show();
}

// clang-format off
void ChooseStockFaceBlink(int picture, CueList& out) {
    // CueList reads these lists as cel and ticks in turn, so each needs an even number of bytes;
    // the size is halved to count pairs.
    static const uint8_t kA[] = {1, 5, 2, 5, 1, 5};
    static const uint8_t kB[] = {1, 5, 2, 5, 3, 5, 2, 5, 1, 5, 7, 5, 8, 5, 7, 5};
    static const uint8_t kC[] = {4, 5, 5, 5, 6, 5, 5, 5, 4, 5, 7, 5, 8, 5, 7, 5};
    static const uint8_t kD[] = {3, 60};
    static const uint8_t kE[] = {3, 5, 4, 5, 3, 5};
    static const uint8_t kF[] = {5, 15, 6, 15, 7, 15, 8, 15};
    static const uint8_t kG[] = {3, 15, 4, 15, 3, 15, 4, 15, 3, 15, 4, 15};
    static const uint8_t kH[] = {5, 5, 6, 5, 5, 5};
    static const uint8_t kJ[] = {4, 5, 5, 5, 4, 5};
    // clang-format on
    auto use = [&out](const uint8_t* list, int size) { out.Assign(list, size); };
    switch (picture) {
        // These pictures get an empty list, so CS_STOCK_FRAMES finds no pair and goes straight
        // back to rest.
        case 1012012:
        case 1012016:
        case 1012025:
        case 1012027:
            out.Clear();
            return;
        case 1012038:
            RandomInt(2) == 0 ? use(kB, sizeof kB) : use(kC, sizeof kC);
            return;
        case 1012041:
        case 1012042:
            RandomInt(3) == 0 ? use(kD, sizeof kD) : use(kA, sizeof kA);
            return;
        case 1012049: {
            // One draw is kept and tested twice, which gives each list a third; drawing again for
            // the second test would change the odds.
            int draw = RandomInt(3);
            draw == 0 ? use(kA, sizeof kA) : draw == 1 ? use(kE, sizeof kE) : use(kF, sizeof kF);
            return;
        }
        case 1012050:
            RandomInt(2) == 0 ? use(kA, sizeof kA) : use(kG, sizeof kG);
            return;
        case 1012053:
            RandomInt(2) == 0 ? use(kA, sizeof kA) : use(kH, sizeof kH);
            return;
        case 1012065:
            RandomInt(2) == 0 ? use(kA, sizeof kA) : use(kJ, sizeof kJ);
            return;
        default:
            use(kA, sizeof kA);
            return;
    }
}

CharacterScript::CharacterScript(Character* character) : m_pCharacter(character) {}

// The state methods use the character and its player without null tests, relying on this check at
// the top of HandleState.
bool CharacterScript::IsFigureLive() {
    Player* player = m_pCharacter ? m_pCharacter->GetPlayer() : nullptr;
    if (!player || player->IsEmpty()) return false;
    Shell* shell = GetShell();
    Room* room = shell ? shell->GetCurrentRoom() : nullptr;
    return room && room->ShowsCharacters();
}

// The slack follows the state being entered, not the one being handled. If several states are
// named in one handling, the last one decides, as it does for the timer.
void CharacterScript::SetNextStateTicks(int32_t state, int32_t ticks) {
    switch (state) {
        case CS_IDLE:
        case CS_BLINK:
        case CS_BLINK_AT_ONCE:
        case CS_BLINK_FRAMES:
        case CS_STOCK_BLINK:
        case CS_STOCK_FRAMES:
            m_nTimerSlack = stepwake::kJoinTicks;
            break;
        default:
            m_nTimerSlack = 0;
            break;
    }
    kivScript::SetNextStateTicks(state, ticks);
}

// During a handling only the due tick is noted: at game time 1000, SetTimer(3) stores 1003, and
// the step is requested when HandleState is left. Outside a handling the base class does the whole
// job.
int32_t CharacterScript::SetTimer(int32_t ticks) {
    if (m_nHandling == 0) return kivScript::SetTimer(ticks);
    m_nTimer = GetEngineGameTime() + ticks;
    return m_nTimer;
}

// A figure that is not live is left as it is: nothing is drawn and no next state is named.
void CharacterScript::HandleState() {
    if (!IsFigureLive()) return;
    // Every state asks for the step of the next: the figure's frames ask for no step after them.
    stepwake::TimedDrawingScope timed;
    // A timer set on the way and replaced (a figure put at rest, then its next frame) asks for no
    // step of its own.
    struct Handling {
        CharacterScript& script;
        // A count, not a flag: should HandleState be entered again from within, the inner exit
        // asks for nothing and the outermost one makes the request.
        explicit Handling(CharacterScript& s) : script(s) { ++script.m_nHandling; }
        ~Handling() {
            // Running in a destructor, this covers every return of the switch. It is declared
            // after the drawing scope and so destroyed before it, which puts the request inside
            // that scope.
            if (--script.m_nHandling == 0 && script.m_nTimer != 0)
                stepwake::RequestStepWithin(script.m_nTimer, script.m_nTimerSlack);
        }
    } handling(*this);
    Character& c = *m_pCharacter;
    CharacterPart* portrait = c.GetPortraitPart();
    CharacterPart* expression = c.GetExpressionPart();
    // The helper methods called below use both parts without testing them again.
    if (!portrait || !expression) return;
    Shell* shell = GetShell();
    const int type = c.GetPlayerType();
    const int id = c.GetCharacterId();

    switch (GetState()) {
        case CS_IDLE:
            Idle();
            return;
        // Both states choose a blink in the same way; CS_BLINK_AT_ONCE also cues the first frame
        // in the same step.
        case CS_BLINK:
        case CS_BLINK_AT_ONCE:
            // A made face borrows NAOMI's blinks. A stock face does not blink yet but waits
            // another 180 to 359 ticks; coming from Idle, which already waited as long, its blink
            // is chosen 360 to 718 ticks after rest.
            if (type == PLAYER_HUMAN_CUSTOM_FACE)
                c.PlayFaceBlink(NAOMI, ChooseBlinkVariant(NAOMI), nullptr);
            else if (type == PLAYER_HUMAN)
                Next(CS_STOCK_BLINK, 180 + RandomInt(180));
            else
                c.Blink(ChooseBlinkVariant(id), nullptr);
            // The frames a tick after the blink's choice, without a step between: chosen a tick
            // later, they start now.
            if (GetState() == CS_BLINK_AT_ONCE && GetNextState() == CS_BLINK_FRAMES) Cue();
            return;
        case CS_BLINK_FRAMES:
            BlinkFrames();
            return;
        case CS_IDLE_PICK: {
            int count = Character::CountIdleAnimations(id);
            // Without this return RandomInt would be asked to choose among no entries.
            if (count == 0) {
                Next(CS_IDLE, 0);
                return;
            }
            int pick = RandomInt(count);
            int seen = 0;
            for (const CharacterAnimation& entry : kCharacterAnimations) {
                // The index counts this character's entries alone, since seen moves on only when
                // the id matches. With pick 1, the first match is passed over and raises seen to
                // 1, and the second is played.
                if (entry.id != id || seen++ != pick) continue;
                c.PlayAnimation(entry.picture, RandomInt(entry.variants), nullptr, -1, 0);
                break;
            }
            return;
        }
        case CS_ANIMATION_START:
            // A pending reply marks the animation as a reaction. The reply stays set here, because
            // AnimationFrames speaks it once the cues run out.
            if (m_nReplySituation != -1 && shell && shell->HasUnusedLine(id, GENERIC_I_GOT_WHAPPED, -1)) {
                // The yelp plays without mouth movement.
                int line = shell->ChooseCharacterLine(id, GENERIC_I_GOT_WHAPPED, -1);
                if (line != -1)
                    shell->PlayOggSound(line, nullptr, true, kSpeechPriority, true, 1.0f, kCharacterPan,
                                        nullptr);
            }
            Next(CS_ANIMATION_FRAMES, 0);
            return;
        case CS_ANIMATION_FRAMES:
            AnimationFrames();
            return;
        case CS_WAIT_TO_SPEAK: {
            const int seat = c.GetPlayer()->GetSeat();
            if (shell && shell->IsOtherCharacterTalking(seat)) {
                // The check is repeated a tick later instead of moving on, so that two figures do
                // not talk at once.
                SetTimer(1);
                return;
            }
            Next(CS_LEAD_IN, 0);
            return;
        }
        case CS_LEAD_IN:
            LeadIn();
            return;
        case CS_LEAD_IN_FRAMES:
            // Each cel stands for 3 ticks, the last one too: with a last cel of 4, LeadIn shows
            // cel 0 and the sound state is named 15 ticks later.
            if (portrait->GetCel() >= portrait->GetLastCel()) {
                Next(CS_SOUND_START, 0);
            } else {
                portrait->SetCel(portrait->GetCel() + 1);
                Next(CS_LEAD_IN_FRAMES, 3);
            }
            return;
        case CS_SOUND_START:
            StartSound();
            return;
        case CS_LIP_SYNC:
            LipSync();
            return;
        case CS_LEAD_OUT:
            LeadOut();
            return;
        case CS_LEAD_OUT_FRAMES:
            // The lead-in in reverse: LeadOut starts at the last cel and this counts down to 0.
            if (portrait->GetCel() <= 0) {
                Next(CS_END_OF_SPEECH, 0);
            } else {
                portrait->SetCel(portrait->GetCel() - 1);
                Next(CS_LEAD_OUT_FRAMES, 3);
            }
            return;
        case CS_END_OF_SPEECH:
            // The finished sound is left alone; the figure is reset and the waiting script cued.
            c.m_bKeepSound = 1;
            // The keep flag is raised for this call and dropped right after it, so that a later
            // show does not inherit it.
            c.Show(true, 0);
            c.m_bKeepSound = 0;
            c.m_pSpeechSound = nullptr;
            // With no delay, a computer figure blinks right after its line, while a stock face
            // still waits inside CS_BLINK.
            Next(CS_BLINK, 0);
            return;
        case CS_STOCK_BLINK:
            // The list depends on the picture now in the expression part, so the resting picture
            // must already be set there.
            ChooseStockFaceBlink(expression->GetView(), m_cues);
            m_nPairIndex = 0;
            Next(CS_STOCK_FRAMES, 0);
            return;
        case CS_STOCK_FRAMES:
            if (m_nPairIndex < m_cues.PairCount()) {
                expression->SetCel(m_cues.Cel(m_nPairIndex));
                expression->Show();
                // The ticks are read before the index moves on, so the delay belongs to the cel
                // just drawn.
                Next(CS_STOCK_FRAMES, m_cues.Ticks(m_nPairIndex));
                ++m_nPairIndex;
                return;
            }
            ShowFigureAtRest(c);
            // What the idle state would choose at the next tick, chosen now.
            SetState(CS_IDLE);
            Idle(1);
            return;
        default:
            return;
    }
}

// Chooses what the figure does next, its delay counted from `after` ticks on: the idle state as
// it would run that much later, without a step of its own.
void CharacterScript::Idle(int32_t after) {
    Character& c = *m_pCharacter;
    Shell* shell = GetShell();
    // A hidden figure, or one in the sync viewer, does nothing but look again about every 8
    // seconds (500 ticks).
    if ((shell && shell->GetCurrentRoomNum() == SHELL_ROOM_SYNC_VIEWER) || c.IsHidden()) {
        Next(CS_IDLE, after + 500);
        return;
    }
    // The draw comes before the memory and attitude tests, so a computer figure uses up a random
    // number even when those rule the animation out.
    if (c.GetPlayerType() == PLAYER_COMPUTER && RandomInt(30) == 0 && shell && !shell->IsLowMemory() &&
        shell->GetAttitudeLevel() > 0) {
        // A timer of 0 runs at the next step, as one of 1 does.
        Next(CS_IDLE_PICK, after > 0 ? after + 1 : 0);
        return;
    }
    // The second wait is one tick longer to make up for the tick saved by showing the first frame
    // at once. With after at 1 and a draw of 0, the waits are 181 and 182.
    if (c.GetPlayerType() == PLAYER_HUMAN)
        Next(CS_BLINK, after + 180 + RandomInt(180));
    else
        Next(CS_BLINK_AT_ONCE, after + 181 + RandomInt(180));
}

void CharacterScript::BlinkFrames() {
    Character& c = *m_pCharacter;
    const int type = c.GetPlayerType();
    // Stock faces blink through CS_STOCK_FRAMES, so none should arrive here; if one does, no next
    // state is named.
    if (type == PLAYER_HUMAN) {
        Assert("false", kScriptSource, __LINE__);
        return;
    }
    if (m_nPairIndex < m_cues.PairCount()) {
        const int cel = m_cues.Cel(m_nPairIndex);
        if (type == PLAYER_HUMAN_CUSTOM_FACE) {
            // The brow shape is passed along with each cel so that the blink keeps it. With no
            // face to draw, the pair still takes its ticks.
            if (c.GetFace()) c.GetFace()->SetExpression(cel, c.m_nBrowShape);
        } else {
            const int picture = c.GetSidePicture();
            CharacterPart* portrait = c.GetPortraitPart();
            CharacterPart* expression = c.GetExpressionPart();
            // The resting portrait is set again with every frame, so a blink can follow a state
            // that left another picture there.
            portrait->SetView(picture);
            portrait->SetCel(portrait->GetLastCel());
            expression->SetView(picture);
            expression->SetCel(cel);
            expression->Show();
        }
        Next(CS_BLINK_FRAMES, m_cues.Ticks(m_nPairIndex));
        ++m_nPairIndex;
        return;
    }
    ShowFigureAtRest(c);
    // What the idle state would choose at the next tick, chosen now.
    SetState(CS_IDLE);
    Idle(1);
}

void CharacterScript::AnimationFrames() {
    Character& c = *m_pCharacter;
    Shell* shell = GetShell();
    CharacterPart* portrait = c.GetPortraitPart();
    if (m_nPairIndex < m_cues.PairCount()) {
        const int id = c.GetCharacterId();
        // A kind 1 character has a second picture for the right side, numbered one above the left
        // one.
        const bool mirrored = shell && shell->GetCharacterKind(id) == 1 && c.IsOnRightSide();
        portrait->SetView(m_nAnimationView + (mirrored ? 1 : 0));
        portrait->SetCel(m_cues.Cel(m_nPairIndex));
        // The animation is drawn by the portrait alone; ShowFigureAtRest brings the expression
        // back.
        c.GetExpressionPart()->Hide();
        Next(CS_ANIMATION_FRAMES, m_cues.Ticks(m_nPairIndex));
        ++m_nPairIndex;
        if (m_nImpactSound != 0 && shell && shell->AreSoundsOn()) {
            shell->PlayOggSound(m_nImpactSound, nullptr, false, kImpactSoundPriority, true, 1.0f,
                                kCharacterPan, nullptr);
            // Cleared once played, so the impact is heard with one frame and not with each.
            m_nImpactSound = 0;
        }
        return;
    }
    if (m_nReplySituation == -1) {
        ShowFigureAtRest(c);
        Next(CS_BLINK, 0);
        return;
    }
    const int reply = m_nReplySituation;
    // Taken out before use, so that the next animation does not yelp or answer again.
    m_nReplySituation = -1;
    int line = shell && shell->HasUnusedLine(c.GetCharacterId(), reply, -1)
                   ? shell->ChooseCharacterLine(c.GetCharacterId(), reply, -1)
                   : -1;
    // With no unused line for the situation, the reaction ends as a plain animation does.
    if (line == -1) {
        ShowFigureAtRest(c);
        Next(CS_BLINK, 0);
        return;
    }
    // This branch names no next state itself and leaves that to PlayLine.
    c.PlayLine(line, -1, nullptr, 0, true);
}

// The first cue's cel carries the offset in steps of 32: a cel of 70 gives 2, and anything below
// 32 gives -1. The count is tested before Cel(0) because an emptied list still holds its old
// bytes.
int CharacterScript::ZibboLeadInOffset() const {
    if (m_pCharacter->GetCharacterId() != ZIBBO || m_cues.PairCount() == 0 || m_cues.Cel(0) < 32) return -1;
    return m_cues.Cel(0) / 32;
}

void CharacterScript::LeadIn() {
    Character& c = *m_pCharacter;
    CharacterPart* portrait = c.GetPortraitPart();
    if (c.GetCharacterId() == BISCUIT) {
        portrait->SetView(kBiscuitTalkingPicture);
        c.GetExpressionPart()->Hide();
        // The talking picture stands for 3 ticks before the sound starts.
        Next(CS_SOUND_START, 3);
        return;
    }
    int offset = ZibboLeadInOffset();
    if (offset >= 0) {
        // The offset chooses one of several pictures: 2 gives kZibboLeadInPicture + 2. Cel 0 is
        // set here because CS_LEAD_IN_FRAMES counts up from it.
        portrait->SetView(kZibboLeadInPicture + offset);
        portrait->SetCel(0);
        c.GetExpressionPart()->Hide();
        Next(CS_LEAD_IN_FRAMES, 3);
        return;
    }
    Next(CS_SOUND_START, 0);
}

void CharacterScript::StartSound() {
    Character& c = *m_pCharacter;
    Shell* shell = GetShell();
    // Cleared before playing, so a sound that does not start leaves null, which LipSync and
    // SpeechElapsedMs take as no sound.
    c.m_pSpeechSound = nullptr;
    // Without mouth cues the line skips lip sync and lead-out, and the length returned by the
    // sound is the wait until the end state.
    if (m_cues.PairCount() == 0) {
        int length = shell ? shell->PlayOggSound(m_nLineNumber, nullptr, m_bCompressed != 0, kSpeechPriority,
                                                 true, 1.0f, kCharacterPan, &c.m_pSpeechSound)
                           : 0;
        Next(CS_END_OF_SPEECH, length);
        return;
    }
    // Without a sound device the mouth follows the wall clock alone.
    if (shell && HasSoundDevice())
        shell->PlayOggSound(m_nLineNumber, nullptr, m_bCompressed != 0, kSpeechPriority, true, 1.0f,
                            kCharacterPan, &c.m_pSpeechSound);
    // SpeechElapsedMs counts from this moment when there is no sound device.
    c.m_nSpeechStart = RoomClockMs();
    if (c.m_nTalkingView != 0) {
        CharacterPart* portrait = c.GetPortraitPart();
        // The right side uses the next picture number, but the cycle below gets the plain one, so
        // both sides share one cue list.
        portrait->SetView(c.m_nTalkingView + (c.IsOnRightSide() ? 1 : 0));
        portrait->SetCycle(new CharacterAnimationCycle(&c, c.m_nTalkingView, 0, nullptr));
    }
    Next(CS_LIP_SYNC, 0);
}

int64_t CharacterScript::SpeechElapsedMs() {
    if (!HasSoundDevice()) return static_cast<int64_t>(RoomClockMs()) - m_pCharacter->m_nSpeechStart;
    VSoundManager* sounds = Sounds();
    int channel =
        m_pCharacter->m_pSpeechSound ? sounds->FindChannelByResource(m_pCharacter->m_pSpeechSound) : -1;
    // A sound without a channel counts as 0 ms, so the mouth seems to run ahead and LipSyncStepAt
    // stretches the pairs.
    return channel >= 0 ? sounds->GetChannelElapsed(channel) : 0;
}

void CharacterScript::LipSync() {
    Character& c = *m_pCharacter;
    Shell* shell = GetShell();
    CharacterPart* portrait = c.GetPortraitPart();
    CharacterPart* expression = c.GetExpressionPart();
    // With a sound device the mouth stops when the sound does, even with pairs left; without one
    // the cues run to their end.
    const bool playing =
        !HasSoundDevice() || (c.m_pSpeechSound && KIVshell->IsResourcePlaying(c.m_pSpeechSound));
    if (m_nPairIndex < m_cues.PairCount() && playing) {
        const int cel = m_cues.Cel(m_nPairIndex);
        // Among human players only a made face can speak, and only in a room that allows it with
        // talking faces on. Anything else asserts and names no next state.
        if (c.GetPlayer()->IsHuman()) {
            Room* room = shell ? shell->GetCurrentRoom() : nullptr;
            if (c.GetPlayerType() != PLAYER_HUMAN_CUSTOM_FACE || !shell->HasTalkingFaces() || !room ||
                !room->AllowsSpeech() || !c.GetFace()) {
                Assert("false", kScriptSource, __LINE__);
                return;
            }
            c.GetFace()->SetExpression(cel, c.m_nBrowShape);
        } else {
            const int picture = c.GetSidePicture();
            // With a talking view the portrait belongs to its cycle, so only the expression is
            // changed; touching the portrait would disturb the cycle's cels.
            if (c.m_nTalkingView == 0) {
                portrait->SetView(picture);
                portrait->SetCel(portrait->GetLastCel());
                expression->SetView(picture);
            } else {
                expression->SetView(c.m_nTalkingView + (c.IsOnRightSide() ? 1 : 0));
            }
            expression->SetCel(cel);
            expression->Show();
        }
        // The pair's time is corrected from how far the sound has got. A 6-tick pair due at tick
        // 60 stays 2 ticks if the sound is at 64; at 72 it is 6 ticks too late, gets 0 and the
        // next follows at once.
        const LipSyncStep step = LipSyncStepAt(m_cues, m_nPairIndex, ElapsedTicks(SpeechElapsedMs()));
        Next(CS_LIP_SYNC, step.duration);
        ++m_nPairIndex;
        // A mouth well behind the sound skips ahead within this tick.
        if (step.nextAtOnce) Cue();
        return;
    }
    // The mouth is done but the talking view may still be moving, so this looks again every 2
    // ticks until the portrait has no cycle.
    if (c.m_nTalkingView != 0 && portrait->GetCycle()) {
        Next(CS_LIP_SYNC, 2);
        return;
    }
    Next(CS_LEAD_OUT, 0);
}

void CharacterScript::LeadOut() {
    Character& c = *m_pCharacter;
    CharacterPart* portrait = c.GetPortraitPart();
    // Cleared here, after LipSync has waited for the cycle, since that wait depends on it.
    c.m_nTalkingView = 0;
    if (c.GetCharacterId() == BISCUIT) {
        portrait->SetView(kBiscuitTalkingPicture);
        c.GetExpressionPart()->Hide();
        Next(CS_END_OF_SPEECH, 3);
        return;
    }
    // The line's cues are still loaded, so this finds the same picture as LeadIn did.
    int offset = ZibboLeadInOffset();
    if (offset >= 0) {
        portrait->SetView(kZibboLeadInPicture + offset);
        portrait->SetCel(portrait->GetLastCel());
        c.GetExpressionPart()->Hide();
        Next(CS_LEAD_OUT_FRAMES, 3);
        return;
    }
    Next(CS_END_OF_SPEECH, 0);
}

// CharacterAnimationCycle

CharacterAnimationCycle::CharacterAnimationCycle(Character* character, int view, int variant,
                                                 kivScript* caller)
    : kivCycle(caller), m_pCharacter(character) {
    // A missing list loads as an empty one without asserting; an oversized one asserts.
    if (!m_cues.Load(view + variant)) Assert("false", kScriptSource, 1969);
    // An empty list is due at once, and the first Doit then ends the cycle.
    m_nNextStep = GetEngineGameTime() + (m_cues.PairCount() > 0 ? m_cues.Ticks(0) : 0);
}

void CharacterAnimationCycle::Init(kivProp* prop, bool hideWhenDone) {
    kivCycle::Init(prop, hideWhenDone);
    // The first cel is shown here because Doit raises the index before drawing and so begins with
    // the second pair.
    if (prop && m_cues.PairCount() > 0) prop->SetCel(m_cues.Cel(0));
}

int32_t CharacterAnimationCycle::GetDueTick() const {
    // An inactive cycle, or one with no step set, reports no due tick and so asks for no step.
    return m_bActive && m_nNextStep != 0 ? m_nNextStep : stepwake::kNever;
}

bool CharacterAnimationCycle::IsTimeToStep() {
    if (m_nNextStep == 0 || GetEngineGameTime() < m_nNextStep) return false;
    // A true answer uses up the due tick, so the caller has to set a new one or end the cycle.
    m_nNextStep = 0;
    return true;
}

void CharacterAnimationCycle::Doit() {
    // Activity is tested first, so that an inactive cycle keeps its due tick.
    if (!IsActive() || !IsTimeToStep()) return;
    ++m_nIndex;
    if (m_nIndex >= m_cues.PairCount()) {
        CycleDone();
        return;
    }
    if (m_poClient) m_poClient->SetCel(m_cues.Cel(m_nIndex));
    // Counted from now and not from the old due tick, so a late step moves the rest of the list
    // back.
    m_nNextStep = GetEngineGameTime() + m_cues.Ticks(m_nIndex);
}

void CharacterAnimationCycle::CycleDone() {
    kivCycle::CycleDone();
}
