/*
 * Derives the score fields of a player situation from its seat and score, and copies them between
 * situations. SetScoreSituation needs both inputs set first; CopyScoreSituation moves only the
 * four derived values.
 */
#include "Card/bridge/ai/bridgeaiplayersituation.h"

#include "Card/bridge/ai/bridgeaicheck.h"

void SetScoreSituation(BridgeAIPlayerSituation& bpais) {
    // Both checks are evaluated before the return, so each can fail separately; on failure the
    // four fields keep their old values.
    const bool haveSeat = BRIDGE_CHECK(bpais.m_pbsSeat.IsSeat(), "bpais.m_pbsSeat != 0");
    const bool haveScore = BRIDGE_CHECK(bpais.m_pbsScore != nullptr, "bpais.m_pbsScore != 0");
    if (!haveSeat || !haveScore) return;
    const BridgeAISide side = bpais.m_pbsSeat.GetSide();
    bpais.m_bVulnerable = bpais.m_pbsScore->IsVulnerable(side);
    bpais.m_bOpponentsVulnerable = bpais.m_pbsScore->IsVulnerable(side.GetOpponents());
    bpais.m_nPartScore = bpais.m_pbsScore->GetPartScore(side);
    bpais.m_nOpposingPartScore = bpais.m_pbsScore->GetPartScore(side.GetOpponents());
}

void CopyScoreSituation(const BridgeAIPlayerSituation& source, BridgeAIPlayerSituation& target) {
    target.m_bVulnerable = source.m_bVulnerable;
    target.m_bOpponentsVulnerable = source.m_bOpponentsVulnerable;
    target.m_nPartScore = source.m_nPartScore;
    target.m_nOpposingPartScore = source.m_nOpposingPartScore;
}
