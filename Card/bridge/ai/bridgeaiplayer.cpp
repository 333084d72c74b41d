/*
 * Turns the player's strength into an index that picks the number of trial deals to keep and to
 * play out, so stronger players sample more layouts.
 */
#include "Card/bridge/ai/bridgeaiplayer.h"

#include "Card/bridge/ai/bridgeaicheck.h"

// Strengths other than the first two use the last entry.
int BridgeAIPlayer::StrengthIndex() const {
    BRIDGE_CHECK(m_nStrength.m_nValue >= BEGINNER.m_nValue, "m_nStrength >= BEGINNER");
    BRIDGE_CHECK(m_nStrength.m_nValue <= ADVANCED.m_nValue, "m_nStrength <= ADVANCED");
    if (m_nStrength == BEGINNER) return 0;
    if (m_nStrength == INTERMEDIATE) return 1;
    return 2;
}

int BridgeAIPlayer::GetTrialCount() const {
    static const int counts[] = {75, 150, 450};
    return counts[StrengthIndex()];
}

int BridgeAIPlayer::GetTrialsToUse() const {
    static const int counts[] = {5, 10, 20};
    return counts[StrengthIndex()];
}
