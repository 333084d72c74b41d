/*
 * Holds the fixed table of reward triggers and works out what one is worth under a player's
 * options. The base value is scaled by skill first and then, in match play, by the match target as
 * well.
 */
#include "Card/spite/spiterewards.h"

namespace spite_rewards_detail {

// clang-format off
constexpr SpiteRewardRow kRows[] = {
    {264, "SID_SPITE_REWARDS_TRIGGERNAME1", "SID_SPITE_REWARDS_TRIGGERDESC1", 200, {50, 100, 200}, {200, 400, 800}},
    {265, "SID_SPITE_REWARDS_TRIGGERNAME3", "SID_SPITE_REWARDS_TRIGGERDESC3", 200, {50, 100, 100}, {100, 100, 100}},
    {266, "SID_SPITE_REWARDS_TRIGGERNAME4", "SID_SPITE_REWARDS_TRIGGERDESC4", 250, {50, 100, 100}, {100, 100, 100}},
    {267, "SID_SPITE_REWARDS_TRIGGERNAME5", "SID_SPITE_REWARDS_TRIGGERDESC5", 300, {50, 100, 100}, {100, 100, 100}},
    {268, "SID_SPITE_REWARDS_TRIGGERNAME6", "SID_SPITE_REWARDS_TRIGGERDESC6", 350, {50, 100, 100}, {100, 100, 100}},
    {269, "SID_SPITE_REWARDS_TRIGGERNAME7", "SID_SPITE_REWARDS_TRIGGERDESC7", 500, {50, 100, 100}, {100, 100, 100}},
    {270, "SID_SPITE_REWARDS_TRIGGERNAME8", "SID_SPITE_REWARDS_TRIGGERDESC8", 100, {100, 100, 100}, {100, 100, 100}},
    {271, "SID_SPITE_REWARDS_TRIGGERNAME9", "SID_SPITE_REWARDS_TRIGGERDESC9", 150, {100, 100, 100}, {100, 100, 100}},
    {272, "SID_SPITE_REWARDS_TRIGGERNAME10", "SID_SPITE_REWARDS_TRIGGERDESC10", 150, {100, 100, 100}, {100, 100, 100}},
};
// clang-format on

}  // namespace spite_rewards_detail

std::span<const SpiteRewardRow> GetSpiteRewardRows() {
    return spite_rewards_detail::kRows;
}

int PriceSpiteReward(int trigger, const SpiteGameData& options) {
    for (const SpiteRewardRow& row : spite_rewards_detail::kRows) {
        if (row.id != trigger) continue;
        // A skill level outside 1 to 3 is priced as 2, which also keeps the index into
        // skillPercent within its three entries.
        const int skill =
            options.m_nSkillLevel >= 1 && options.m_nSkillLevel <= 3 ? options.m_nSkillLevel : 2;
        // Trigger 264 at skill 3 gives 200 * 200 / 100 = 400; in match play to 100 that becomes
        // 400 * 800 / 100 = 3200.
        int value = row.base * row.skillPercent[skill - 1] / 100;
        if ((options.m_nScoringMode & 0xFF) == SPITE_MATCH_PLAY) {
            const int target = options.m_nMatchTarget;
            // In match play a target other than 25, 50 or 100 has no column, and the reward is
            // then worth 0.
            const int column = target == 25 ? 0 : target == 50 ? 1 : target == 100 ? 2 : -1;
            value = column < 0 ? 0 : value * row.targetPercent[column] / 100;
        }
        return value;
    }
    return 0;
}
