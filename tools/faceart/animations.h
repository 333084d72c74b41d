// The characters' idle animations, reactions and game actions: four keyframes of the whole
// figure per animation, chosen by what the animation's name says, and its cue lists.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/faceart/draw.h"

namespace faceart {

std::vector<Pose> AnimationPoses(const char* name, const Face& face);
// The cue list of a variant: {cel, ticks} pairs over the keyframes.
std::vector<uint8_t> AnimationCues(int variant, int kind);

}  // namespace faceart
