// The in-game reward tag of a game room, as the room base sees it: made when a game room opens
// while rewards are enabled, told when the game starts or stops earning. The rewards module
// gives the tag itself through the factory; without one a room has no tag.
#pragma once

#include "kivlib/kivview.h"

class RewardTagDisplay : public kivProp {
public:
    // Builds the tag's parts; false when it cannot.
    virtual bool Create() = 0;
    // Whether the tag shows that the game earns rewards.
    virtual bool IsEnabled() = 0;
    virtual void SetIdleText(bool canEarn) = 0;
};

using RewardTagFactory = RewardTagDisplay* (*)();
void SetRewardTagFactory(RewardTagFactory factory);
// A new tag from the factory; null without one.
RewardTagDisplay* MakeRewardTag();
