/*
 * Translates between stored option values and the item numbers of the radio groups. Reading maps
 * an unlisted value to an item that exists, and applying writes the chosen values over a copy of
 * the stored data. The restart test applies the choice first and compares the results, so both use
 * the same mapping.
 */
#include "Card/spite/spitesettingschoice.h"

namespace spite_settings_detail {

int TargetOfItem(int item) {
    return item == 0 ? 25 : item == 1 ? 50 : item == 2 ? 100 : 0;
}

}  // namespace spite_settings_detail

SpiteSettingsChoice ReadSpiteSettingsChoice(const SpiteGameData& stored) {
    SpiteSettingsChoice choice;
    choice.skillItem = stored.m_nSkillLevel - 1;
    choice.centersItem = stored.m_nCenterPiles == 3 ? 0 : 1;
    const int target = stored.m_nMatchTarget;
    // A target other than 50 or 100 shows as 25.
    choice.targetItem = target == 50 ? 1 : target == 100 ? 2 : 0;
    choice.scoringItem = (stored.m_nScoringMode & 0xFF) == SPITE_SINGLE_GAMES ? 0 : 1;
    return choice;
}

SpiteGameData ApplySpiteSettingsChoice(const SpiteSettingsChoice& choice, const SpiteGameData& stored) {
    SpiteGameData data = stored;
    data.m_nSkillLevel = choice.skillItem + 1;
    data.m_nCenterPiles = 3 + (choice.centersItem != 0 ? 1 : 0);
    // Single games leave the stored target as it was.
    if (choice.scoringItem != 0) {
        data.m_nScoringMode = SPITE_MATCH_PLAY;
        data.m_nMatchTarget = spite_settings_detail::TargetOfItem(choice.targetItem);
    } else {
        data.m_nScoringMode = SPITE_SINGLE_GAMES;
    }
    return data;
}

bool SpiteSettingsNeedRestart(const SpiteSettingsChoice& choice, const SpiteGameData& stored,
                              bool gameInProgress) {
    if (!gameInProgress) return false;
    const SpiteGameData chosen = ApplySpiteSettingsChoice(choice, stored);
    if (chosen.m_nCenterPiles != stored.m_nCenterPiles) return true;
    // The low byte alone holds the mode compared here, as in the reading above.
    if (chosen.m_nScoringMode != (stored.m_nScoringMode & 0xFF)) return true;
    if (chosen.m_nScoringMode == SPITE_SINGLE_GAMES) return false;
    // A stored 75 reads as item 0 and applies as 25, so it counts as changed.
    return chosen.m_nMatchTarget != stored.m_nMatchTarget;
}
