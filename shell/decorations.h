// What the decorations beside a figure do: the cel each shows, its reaction to a press, its
// animation frame by frame, and the cuckoo clock that follows the computer's local time.
#pragma once

#include <cstdint>
#include <vector>

#include "kivlib/kivview.h"
#include "shell/look/picturenumbers.h"

class Player;
class kivPlane;
struct SpaceMakerItem;

constexpr int kCuckooClockItem = 10041;
// The clock's overlay: hands, half-hour dials, door and bird are cels of this picture.
constexpr int kCuckooClockOverlay = pictures::kCuckooClockOverlay;

// The sounds a step asks for: played, and stopped.
struct DecorationSounds {
    std::vector<int> play;
    std::vector<int> stop;
};

// The rules on a decoration's record alone.
int DecorationCel(const SpaceMakerItem& item);
// A press in a room; true when the record's change is worth saving.
bool PressDecoration(SpaceMakerItem& item, DecorationSounds& sounds);
// One frame; true when the part should show its cel again.
bool StepDecoration(SpaceMakerItem& item, DecorationSounds& sounds);
// One frame of the cuckoo clock at the hour (0 to 23) and minute; lastHour is the clock
// object's hour of its last call, or null when the character has no clock object.
void StepCuckooClock(SpaceMakerItem& item, int hour, int minute, int32_t* lastHour, DecorationSounds& sounds);

// The operations the figure calls for a player's decoration slot.
int GetDecorationCel(Player* player, int slot);
void OnDecorationPressed(Player* player, int slot);
void ClickDecoration(Player* player, int slot);
void AnimateDecoration(Player* player, int slot, int clockIndex);
// The open space maker's plane (null while it is closed) and its row selection for a record.
kivPlane* GetSpacemakerPlane();
void SelectSpacemakerRow(int slot);
// The local hour and minute the clocks show.
void GetDecorationTime(int& hour, int& minute);

// The overlay of one drawn cuckoo clock: dials, hands, door and bird over the clock's picture.
class RewardsCuckooClock : public kivView {
public:
    RewardsCuckooClock();
    ~RewardsCuckooClock() override;
    RewardsCuckooClock(const RewardsCuckooClock&) = delete;
    RewardsCuckooClock& operator=(const RewardsCuckooClock&) = delete;

    void Init(Player* player);
    void Update(int slot, int clockIndex);
    void Hide() override;

    kivView* m_pHalfHourViewA = nullptr;
    kivView* m_pHalfHourViewB = nullptr;
    kivView* m_pHourHand = nullptr;
    kivView* m_pMinuteHand = nullptr;
    kivView* m_pDoor = nullptr;
    kivView* m_pBird = nullptr;
    Player* m_player = nullptr;
    int32_t index = -1;
    int32_t m_nClockIndex = -1;
    int32_t m_nLastHour = -1;
};

// The overlay cels for the hour and minute: half-hour dials A and B, hour and minute hands.
struct CuckooClockCels {
    int halfHourA, halfHourB, hourHand, minuteHand;
};
CuckooClockCels GetCuckooClockCels(int hour, int minute);
