/*
 * Runs the decorations of a player's figure as small state machines kept in SpaceMakerItem
 * records. PressDecoration and StepDecoration change the record and collect sounds without playing
 * them, and DecorationCel turns the record into a cel. ClickDecoration and AnimateDecoration find
 * the part and its record, call these, play the sounds and set the cel. What m_nFrame means
 * depends on the item: it counts up, counts down, or carries a direction in its sign. The cuckoo
 * clock has its own step function and is drawn with six extra views.
 */
#include "shell/decorations.h"

#include <algorithm>
#include <ctime>

#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/random.h"
#include "shell/character/character.h"
#include "shell/look/soundnumbers.h"
#include "shell/player.h"
#include "shell/rewards.h"

namespace {

bool In(int id, int low, int high) {
    return id >= low && id <= high;
}

int Chime() {
    return sounds::kChime + RandomInt(sounds::kChimeCount);
}

void Toggle(SpaceMakerItem& item) {
    item.state = item.state == 0 ? 1 : 0;
}

// Counts m_nFrame up to k; true on the frame the step is taken.
bool Every(SpaceMakerItem& item, int k) {
    if (++item.m_nFrame < k) return false;
    item.m_nFrame = 0;
    return true;
}

void DecorationsReport(int line) {
    Assert("false", "shell/decorations", line);
}

void PlaySounds(const DecorationSounds& sounds) {
    if (!KIVshell) return;
    for (int number : sounds.stop) KIVshell->StopSound(number, true);
    for (int number : sounds.play)
        KIVshell->PlayOggSound(number, nullptr, false, 5, true, 1.0f, 0.5f, nullptr);
}

// The record and decoration part of a player's slot; null (and reported) when either is missing.
CharacterPart* FindPart(Player* player, int slot, SpaceMakerItem** item) {
    if (!player || !player->m_pCharacter || !player->rewards || slot < 0 || slot >= kMaxDecorations)
        return nullptr;
    CharacterPart* part = player->m_pCharacter->FindDecorationPart(slot);
    if (part) *item = &player->rewards->spaceMakerData[slot];
    return part;
}

bool InMainPlane(kivPlane* plane) {
    return KIVshell && plane == KIVshell->GetMainPlane();
}

}  // namespace

// Some items loop on the frame count: for 10028 in state 1 at frame 37, 37 / 4 = 9 and 9 % 8 gives
// cel 1. For the other ids listed the state is itself the cel, and an id not listed shows cel 0.
int DecorationCel(const SpaceMakerItem& item) {
    const int id = item.m_nItem, s = item.state, f = item.m_nFrame;
    if (In(id, 10028, 10031)) return s == 1 ? (f / 4) % 8 : 0;
    if (id == 10032 || id == 10213) return s == 1 ? (f / 4) % 6 : 0;
    if (id == 10046) return s == 1 ? (f / 4) % 12 : 0;
    if (id == 10212) return s == 1 ? (f / 8) % 8 : 0;
    if (id == 10033 || id == 10034 || In(id, 10036, 10038) || id == 10042 || id == 10043 || id == 10045 ||
        id == 10047 || In(id, 10056, 10075) || In(id, 10080, 10082) || id == 10211 || id == 10214 ||
        id == 10218)
        return s;
    return 0;
}

// Returns true when the new state is to be saved, which ClickDecoration then does. The item may
// have changed on false too, so the cel is set either way.
bool PressDecoration(SpaceMakerItem& item, DecorationSounds& sounds) {
    const int id = item.m_nItem;
    if (In(id, 10028, 10031)) {
        if (item.state == 0) {
            sounds.play.push_back(sounds::kBobbing);
            item.state = 1;
            item.m_nFrame = 0;
        }
    } else if (id == 10032 || id == 10212 || id == 10213) {
        if (item.state == 0) {
            sounds.play.push_back(sounds::kMachineRunning);
        } else {
            sounds.stop.push_back(sounds::kMachineRunning);
            sounds.play.push_back(sounds::kMachineStops);
        }
        Toggle(item);
        item.m_nFrame = 0;
    } else if (id == 10033) {
        if (item.state == 0) {
            // Picks one of three loops, starting at state 1, 13 or 24, and a factor of 3 to 6 for
            // its length. StepDecoration spends 6 frames on a state, so 60 frames are one round of
            // states 1 to 10 and 72 one round of 24 to 35.
            const int act = RandomInt(3), times = RandomInt(4) + 3;
            item.state = act == 0 ? 1 : act == 1 ? 13 : 24;
            item.m_nFrame = (act == 2 ? 72 : 60) * times;
        }
    } else if (id == 10034) {
        sounds.play.push_back(Chime());
        // The sign says how the cycle ends: with a positive count it repeats, with a negative one
        // it finishes and rests at state 0.
        item.m_nFrame = item.state == 0 ? 6 : -6;
    } else if (id == 10036 || id == 10037) {
        sounds.play.push_back(sounds::kDialTurned);
        item.state = item.state + 1 >= 7 ? 0 : item.state + 1;
        return true;
    } else if (id == 10038 || id == 10214) {
        item.state = item.state < 3 ? item.state + 1 : 0;
        sounds.play.push_back(sounds::kTurnedANotch);
        return true;
    } else if (id == 10045 || id == 10047 || id == 10062 || id == 10063) {
        sounds.play.push_back(Chime());
        // StepDecoration moves the state on while it is not 0, and Toggle takes any such state
        // back to 0, so a press stops the item wherever it is.
        Toggle(item);
        item.m_nFrame = 0;
        return true;
    } else if (id == 10046) {
        if (item.state == 0)
            sounds.play.push_back(sounds::kMusicBox);
        else
            sounds.stop.push_back(sounds::kMusicBox);
        Toggle(item);
        item.m_nFrame = 0;
    } else if (In(id, 10056, 10061) || id == 10211) {
        sounds.play.push_back(Chime());
        Toggle(item);
        return true;
    } else if (In(id, 10064, 10068) || id == 10218) {
        sounds.play.push_back(item.state == 0 ? sounds::kSwitchedOn : sounds::kSwitchedOff);
        Toggle(item);
        return true;
    } else if (id == 10069 || id == 10070) {
        // States 1 to 15 are the lit loop; from 16 on the lamp goes out, which StepDecoration
        // plays once to its end. A press during that leaves the state alone.
        if (item.state == 0) {
            item.state = 1;
            sounds.play.push_back(sounds::kLampLit);
        } else if (item.state <= 15) {
            item.state = 16;
            sounds.play.push_back(sounds::kLampGoingOut);
        }
        item.m_nFrame = 0;
    } else if (In(id, 10071, 10075)) {
        sounds.play.push_back(Chime());
        if (item.state == 0) {
            item.state = 1;
        } else if (item.state <= 87) {
            // States 1 to 44 loop and 45 to 87 lead back to 0, and the change goes to the mirrored
            // place. State 10 becomes 79, a second press turns 79 into 10 again, and state 1 gives
            // 88, which is past the end and becomes 0.
            item.state = 89 - item.state;
            if (item.state > 87) item.state = 0;
        }
        item.m_nFrame = 0;
    } else if (id == 10080) {
        if (item.state < 4) {
            sounds.play.push_back(sounds::kBuildingUp + std::min(item.state, sounds::kBuildingUpCount - 1));
            ++item.state;
            return true;
        }
    } else if (id == 10081) {
        if (item.state < 3) {
            sounds.play.push_back(sounds::kGlass + item.state);
            ++item.state;
            return true;
        }
        sounds.play.push_back(sounds::kGlassFull);
    } else if (id == 10082) {
        if (item.state < 5) {
            static const int kGrowth[5] = {sounds::kPlink, sounds::kPlink + 1, sounds::kPlink + 2,
                                           sounds::kPlink + 2, sounds::kPlink + 3};
            sounds.play.push_back(kGrowth[item.state]);
            ++item.state;
            return true;
        }
    }
    return false;
}

// Returns true when the cel has to be set again; m_nFrame counts the calls.
bool StepDecoration(SpaceMakerItem& item, DecorationSounds& sounds) {
    const int id = item.m_nItem;
    if (In(id, 10028, 10032) || id == 10046 || id == 10212 || id == 10213) {
        // Ends after 160 calls, or 200 for 10046. For 10028 to 10031 that is 40 cels of 4 frames,
        // five rounds of eight.
        if (item.state == 1 && ++item.m_nFrame >= 4 * (id == 10046 ? 50 : 40)) {
            item.state = 0;
            item.m_nFrame = 0;
            sounds.stop.push_back(sounds::kMachineRunning);
        }
        return true;
    }
    if (id == 10033) {
        if (item.state > 0) {
            --item.m_nFrame;
            if (item.m_nFrame % 6 == 0) {
                // The wraps keep the item in its own loop: 1 to 10, 13 to 21 or 24 to 35. The
                // splash comes at the start of a loop and about its middle.
                int next = item.state + 1;
                if (next == 11) next = 1;
                if (next == 22) next = 13;
                if (next == 36) next = 24;
                item.state = next;
                if (next == 1 || next == 6 || next == 13 || next == 18 || next == 24 || next == 30)
                    sounds.play.push_back(sounds::kSplash);
            }
            if (item.m_nFrame <= 0) item.state = 0;
        }
        return true;
    }
    if (id == 10034) {
        // At rest both are 0. Otherwise the count moves towards 0 from either side, 6 calls to a
        // state.
        if (item.state <= 0 && item.m_nFrame == 0) return false;
        const bool negative = item.m_nFrame < 0;
        item.m_nFrame += negative ? 1 : -1;
        if (item.m_nFrame != 0) return false;
        ++item.state;
        if (item.state >= 19) {
            // The cycle ends: from a press that stopped it (negative) it rests; else it runs on.
            item.state = 0;
            item.m_nFrame = negative ? 0 : 6;
        } else {
            item.m_nFrame = negative ? -6 : 6;
        }
        return true;
    }
    if (id == 10042) {
        if (!Every(item, 10)) return false;
        const int s = item.state;
        // States 1 to 35, 36 to 62 and 63 to 99 are three sequences, drawn with 7, 2 and 1 chances
        // in 10. The first two draw their successor directly at their end; the third goes through
        // state 0.
        if (s == 0 || s == 35 || s == 62) {
            const int r = RandomInt(10);
            item.state = r <= 6 ? 1 : r <= 8 ? 36 : 63;
        } else if (s == 80) {
            sounds.play.push_back(sounds::kBird + RandomInt(sounds::kBirdCount));
            item.state = 81;
        } else if (s == 99) {
            item.state = 0;
        } else {
            ++item.state;
        }
        return true;
    }
    if (id == 10043) {
        const bool fast = item.state >= 213 && item.state <= 525;
        if (!Every(item, fast ? 2 : 5)) return false;
        const int s = item.state;
        if (s == 0) {
            // At rest one draw in 100 starts a sequence. Of the 20 values of r, 0 to 3 lead to
            // states 1 to 64, and 17 alone to the long run from 213 to 525. The end states listed
            // below lead back to rest.
            if (RandomInt(100) == 1) {
                const int r = RandomInt(20);
                item.state = r <= 3    ? 1
                             : r <= 7  ? 65
                             : r <= 11 ? 85
                             : r <= 13 ? 117
                             : r <= 16 ? 182
                             : r == 17 ? 213
                                       : 526;
            }
        } else if (s == 64 || s == 84 || s == 116 || s == 181 || s == 212 || s == 525 || s == 547) {
            item.state = 0;
        } else {
            ++item.state;
        }
        return true;
    }
    if (id == 10045) {
        if (item.state <= 0 || !Every(item, 8)) return false;
        item.state = item.state + 1 == 12 ? 1 : item.state + 1;
        return true;
    }
    if (id == 10047) {
        if (item.state <= 0 || !Every(item, 60)) return false;
        item.state = item.state % 3 + 1;
        return true;
    }
    if (id == 10062 || id == 10063) {
        if (item.state <= 0 || !Every(item, 20)) return false;
        int next;
        // Draws until the state differs, so the picture changes each time.
        do next = RandomInt(10) + 1;
        while (next == item.state);
        item.state = next;
        return true;
    }
    if (id == 10069 || id == 10070) {
        if (item.state <= 0 || !Every(item, 11)) return false;
        // The loop wraps before 16, so the lamp goes out only after a press has set 16. That ends
        // at 23 or 20, depending on the item.
        item.state = item.state + 1 == 16 ? 1 : item.state + 1;
        if (item.state >= (id == 10069 ? 23 : 20)) item.state = 0;
        return true;
    }
    if (In(id, 10071, 10075)) {
        if (item.state <= 0 || !Every(item, 11)) return false;
        item.state = item.state + 1 == 45 ? 1 : item.state + 1;
        if (item.state >= 88) item.state = 0;
        return true;
    }
    return false;
}

// States 1 to 4 open the door, 5 to 7 move the bird, and 4 to 1 with a negative count close the
// door again. At state 0 the count just swings between 0 and -1.
void StepCuckooClock(SpaceMakerItem& item, int hour, int minute, int32_t* lastHour,
                     DecorationSounds& sounds) {
    // lastHour lets the clock strike once in an hour although the minute stays 0 for many calls;
    // when it is null, no strike starts.
    if (minute == 0 && item.state == 0 && lastHour && *lastHour != hour) {
        item.state = 1;
        item.m_nFrame = 8;
        *lastHour = hour;
        return;
    }
    // Taken before the count moves, as a closing count that reaches 0 has lost its sign.
    const bool closing = item.m_nFrame < 0;
    item.m_nFrame += closing ? 1 : -1;
    if (item.state >= 5 && item.state <= 7 && item.m_nFrame % 8 == 0) {
        // One call every 40 frames: states 6 (with the call), 7, 6, 5, 5.
        const int c = item.m_nFrame % 40;
        if (c >= 24) {
            ++item.state;
            if (c == 32) sounds.play.push_back(sounds::kCuckoo);
        } else if (c > 8) {
            --item.state;
        } else {
            item.state = 5;
        }
        if (item.m_nFrame == 0) {
            item.m_nFrame = -8;
            item.state = 4;
        }
    } else if (item.state >= 1 && item.state <= 4 && item.m_nFrame == 0) {
        if (closing) {
            --item.state;
            item.m_nFrame = item.state < 1 ? 0 : -8;
        } else if (++item.state > 4) {
            // At 3 o'clock the count is 120: it passes 112, 72 and 32, where the remainder by 40
            // is 32, and so calls three times. Noon and midnight give 480, twelve calls.
            item.m_nFrame = hour % 12 == 0 ? 480 : 40 * (hour % 12);
        } else {
            item.m_nFrame = 8;
        }
    }
}

CuckooClockCels GetCuckooClockCels(int hour, int minute) {
    const bool half = minute >= 30;
    CuckooClockCels cels;
    // A stays within 128 to 151 and B within 152 to 175; before noon A runs up and B down, after
    // noon the reverse. At 3:45 they are 128 + 6 + 1 = 135 and 175 - 6 - 1 = 168, at 15:45 they
    // are 144 and 159.
    if (hour < 12) {
        cels.halfHourA = 128 + 2 * hour + (half ? 1 : 0);
        cels.halfHourB = 175 - 2 * hour - (half ? 1 : 0);
    } else {
        cels.halfHourA = 175 - 2 * hour - (half ? 1 : 0);
        cels.halfHourB = 128 + 2 * hour + (half ? 1 : 0);
    }
    // Five cels an hour, one for 12 minutes: 3:45 gives 68 + 15 + 3 = 86, and the minute hand is 8
    // + 45 = 53.
    cels.hourHand = 68 + 5 * (hour % 12) + minute / 12;
    cels.minuteHand = 8 + minute;
    return cels;
}

void GetDecorationTime(int& hour, int& minute) {
    plat::Platform* platform = GetAppPlatform();
    std::time_t seconds = platform ? std::time_t(platform->GetClock().CalendarSeconds()) : 0;
    std::tm local = {};
    // A failed conversion gives 0:00. Without a platform the time is that of second 0 in the local
    // zone.
    if (!localtime_r(&seconds, &local)) local = {};
    hour = local.tm_hour;
    minute = local.tm_min;
}

int GetDecorationCel(Player* player, int slot) {
    SpaceMakerItem* item = nullptr;
    if (!FindPart(player, slot, &item)) {
        DecorationsReport(__LINE__);
        return 0;
    }
    return DecorationCel(*item);
}

void OnDecorationPressed(Player* player, int slot) {
    Character* character = player ? player->m_pCharacter : nullptr;
    if (!character || !character->GetPortraitPart()) {
        DecorationsReport(__LINE__);
        return;
    }
    // The portrait's plane tells where the figure is shown: in the main plane the press works the
    // decoration, in the space maker's it selects the row, elsewhere it does nothing.
    kivPlane* plane = character->GetPortraitPart()->GetPlane();
    if (InMainPlane(plane))
        ClickDecoration(player, slot);
    else if (plane && plane == GetSpacemakerPlane())
        SelectSpacemakerRow(slot);
}

void ClickDecoration(Player* player, int slot) {
    SpaceMakerItem* item = nullptr;
    CharacterPart* part = FindPart(player, slot, &item);
    if (!part) {
        DecorationsReport(__LINE__);
        return;
    }
    DecorationSounds sounds;
    const bool save = PressDecoration(*item, sounds);
    PlaySounds(sounds);
    part->SetCel(DecorationCel(*item));
    if (save) player->rewards->SaveDecorations();
}

void AnimateDecoration(Player* player, int slot, int clockIndex) {
    SpaceMakerItem* item = nullptr;
    CharacterPart* part = FindPart(player, slot, &item);
    if (!part) {
        DecorationsReport(__LINE__);
        return;
    }
    DecorationSounds sounds;
    if (item->m_nItem == kCuckooClockItem) {
        Character* character = player->m_pCharacter;
        // Tested before the clock is stepped, so that a preview does not use up the hour's strike.
        CharacterPart* expression = character->GetExpressionPart();
        // The preview of the space maker shows the clock at rest.
        if (!expression || !InMainPlane(expression->GetPlane())) return;
        int hour = 0, minute = 0;
        GetDecorationTime(hour, minute);
        RewardsCuckooClock* clock = character->GetClock(clockIndex);
        StepCuckooClock(*item, hour, minute, clock ? &clock->m_nLastHour : nullptr, sounds);
        PlaySounds(sounds);
        if (clock) clock->Update(slot, clockIndex);
        return;
    }
    const bool refresh = StepDecoration(*item, sounds);
    PlaySounds(sounds);
    if (refresh) part->SetCel(DecorationCel(*item));
}

// RewardsCuckooClock

RewardsCuckooClock::RewardsCuckooClock() = default;

RewardsCuckooClock::~RewardsCuckooClock() {
    for (kivView* view : {m_pHalfHourViewA, m_pHalfHourViewB, m_pHourHand, m_pMinuteHand, m_pDoor, m_pBird})
        delete view;
}

void RewardsCuckooClock::Init(Player* player) {
    m_player = player;
    kivPlane* plane = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    if (player && player->m_pCharacter && player->m_pCharacter->GetExpressionPart())
        plane = player->m_pCharacter->GetExpressionPart()->GetPlane();
    SetPlane(plane);
    InitView(kCuckooClockOverlay, 0, 0, 0, -1);
    // The clock's own view stays hidden; the six views made below are what is drawn.
    kivView::Hide();
    for (kivView** view :
         {&m_pHalfHourViewA, &m_pHalfHourViewB, &m_pHourHand, &m_pMinuteHand, &m_pDoor, &m_pBird}) {
        *view = new kivView;
        (*view)->SetPlane(plane);
        (*view)->InitView(kCuckooClockOverlay, 0, 0, 1, -1);
        (*view)->Hide();
    }
}

void RewardsCuckooClock::Update(int slot, int clockIndex) {
    index = slot;
    m_nClockIndex = clockIndex;
    if (!m_player || !m_player->m_pCharacter || !m_player->rewards || slot < 0 || slot >= kMaxDecorations)
        return;
    CharacterPart* part = m_player->m_pCharacter->FindDecorationPart(slot);
    if (!part) return;
    part->SetView(kCuckooClockOverlay);
    int hour = 0, minute = 0;
    GetDecorationTime(hour, minute);
    int i = 0;
    for (kivView* view : {m_pHalfHourViewA, m_pHalfHourViewB, m_pHourHand, m_pMinuteHand, m_pDoor, m_pBird}) {
        if (!view) continue;
        view->SetPosition(part->GetX(), part->GetY());
        view->SetPriority(part->GetPriority() + (i++ < 4 ? 1 : 2));
    }
    const CuckooClockCels cels = GetCuckooClockCels(hour, minute);
    const int cel[4] = {cels.halfHourA, cels.halfHourB, cels.hourHand, cels.minuteHand};
    kivView* dials[4] = {m_pHalfHourViewA, m_pHalfHourViewB, m_pHourHand, m_pMinuteHand};
    for (int d = 0; d < 4; ++d)
        if (dials[d]) {
            dials[d]->SetCel(cel[d]);
            dials[d]->Show();
        }
    int state = m_player->rewards->spaceMakerData[slot].state;
    // A state out of range is reported and drawn as closed, but the record is left as it is.
    if (state < 0 || state > 7) {
        Assert("m_player->rewards->spaceMakerData[index].state == 0", "shell/decorations", __LINE__);
        state = 0;
    }
    if (!m_pDoor || !m_pBird) return;
    // Cel 1 is the door at rest. States 5 to 7 hold it at cel 4, where opening left it, while the
    // bird shows the cel of its state.
    m_pDoor->SetCel(state == 0 ? 1 : state <= 4 ? state : 4);
    m_pDoor->Show();
    if (state >= 5) {
        m_pBird->SetCel(state);
        m_pBird->Show();
    } else {
        m_pBird->Hide();
    }
}

void RewardsCuckooClock::Hide() {
    kivView::Hide();
    for (kivView* view : {m_pHalfHourViewA, m_pHalfHourViewB, m_pHourHand, m_pMinuteHand, m_pDoor, m_pBird})
        if (view) view->Hide();
}
