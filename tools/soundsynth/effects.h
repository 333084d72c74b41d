// The program's sound effects, each made by a small recipe under its resource number.
#pragma once

#include <string>
#include <vector>

#include "tools/soundsynth/synth.h"

namespace synth {

struct EffectInfo {
    int number;
    const char* name;
};

// Every effect, in number order.
std::vector<EffectInfo> ListEffects();
// Renders and masters one effect; false for a number that is not an effect.
bool RenderEffect(int number, Mix& out);

}  // namespace synth
